#pragma once

#include <cstdint>
#include <optional>

namespace glyvern {

// The Unicode character that Windows code page 1252 puts at code (0 to 255), or nothing for
// the five codes the page leaves undefined (0x81, 0x8D, 0x8F, 0x90 and 0x9D).
std::optional<char32_t> windows1252ToUnicode(uint8_t code);

} // namespace glyvern
