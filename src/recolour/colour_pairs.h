#pragma once

#include "platform/errors.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyvern {

// A colour or FROM=TO pair that is not what the recolouring takes.
class ColourPairError : public std::invalid_argument, public CarriesMessage {
public:
    explicit ColourPairError(Message message)
        : std::invalid_argument(message.english()), CarriesMessage(std::move(message)) {}
};

// A colour as the recolouring takes it: 0x7fff (a 15-bit word, 0x0000 to 0x7fff, one to four
// hex digits) or #rrggbb (reduced to 5-5-5). Throws ColourPairError.
uint16_t parseRecolourColour(const std::string& text);

// "0x7fff": a colour word as the recolouring writes it, four lower-case hex digits.
std::string colourWordText(uint16_t word);

// One FROM=TO pair and its text as given.
struct ColourPair {
    uint16_t from = 0;
    uint16_t to = 0;
    std::string text;
};

// FROM=TO pairs as glyvern-cli recolour takes them, in the order given: each FROM a colour other
// than 0x0000 (which is transparent) and none recoloured twice. Throws ColourPairError naming
// the first pair that is wrong.
std::vector<ColourPair> parseColourPairs(const std::vector<std::string>& pairs);

} // namespace glyvern
