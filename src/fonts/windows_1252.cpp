#include "fonts/windows_1252.h"

namespace glyvern {

namespace {

// 0x80 to 0x9F: the one range where the page differs from Latin-1; 0 marks a hole.
constexpr char32_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 0x98
};

} // namespace

std::optional<char32_t> windows1252ToUnicode(uint8_t code) {
    if (code < 0x80 || code >= 0xA0)
        return char32_t{code};
    const char32_t c = High[code - 0x80];
    if (c == 0)
        return std::nullopt;
    return c;
}

} // namespace glyvern
