#pragma once

#include "cli/font_files.h"
#include "recolour/palette.h"
#include "recolour/recolour.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyvern::cli {

// A recolour or palette argument that is not what the command takes: a usage mistake.
class BadRecolourArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct RecolourRequest {
    SetScope scope;
    std::map<uint16_t, uint16_t> swatches;     // FROM colour to TO colour
    std::map<uint16_t, std::string> pairTexts; // FROM colour to its FROM=TO as given
    ColourAdjustments adjust;
};

// "0" to "9" as that set, "all" as every set (led by set 0).
SetScope parseScope(const std::string& text);

// The recolour command's SET, FROM=TO pairs (as parseColourPairs reads them) and adjustments;
// throws BadRecolourArgument.
RecolourRequest parseRecolourRequest(const std::string& setText,
                                     const std::vector<std::string>& pairs,
                                     const std::optional<std::string>& hue,
                                     const std::optional<std::string>& saturation,
                                     const std::optional<std::string>& brightness);

// Recolours the sets of the request as the colour editor's Apply does and saves to output or
// in place. A FROM colour the sets do not use, or a request that changes no pixel, is a failure
// and writes nothing.
void recolourCommand(FontFiles& fonts, const std::string& fontFile, const RecolourRequest& request,
                     const std::optional<std::string>& output, std::ostream& out);

// The colour editor's palette of the scope: each colour with its pixel count.
void paletteCommand(FontFiles& fonts, const std::string& fontFile, SetScope scope,
                    std::ostream& out);

} // namespace glyvern::cli
