/*
 * Converts colour text to 16-bit words and back, with parsing settling the form by length and
 * prefix before hexValue sees the digits, so six at most reach it and its 32-bit value cannot
 * overflow.
 */
#include "platform/colour_text.h"

#include "platform/rgb555.h"

#include <cstdio>

namespace glyvern {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<uint32_t> hexValue(const std::string& digits) {
    uint32_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return value;
}

} // namespace

std::optional<uint16_t> parseColourText(const std::string& text) {
    if (text.size() == 7 && text[0] == '#') {
        const auto rgb = hexValue(text.substr(1));
        if (rgb)
            return wordFromRgb(*rgb);
    } else if (text.size() == 6 && (text[0] == '0') && (text[1] == 'x' || text[1] == 'X')) {
        const auto word = hexValue(text.substr(2));
        // 0x7C1F passes as it stands; 0x8000 is valid hex but has bit 15 set, so it gives nothing.
        if (word && *word <= 0x7FFF)
            return static_cast<uint16_t>(*word);
    }
    return std::nullopt;
}

std::string colourText(uint16_t word) {
    // "#", six digits and the closing NUL fill it exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgbFrom555(word)));
    return text;
}

} // namespace glyvern
