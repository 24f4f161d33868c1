#include "render/render_options.h"

#include "fonts/font_set.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <cstdio>

namespace glyvern::render {

namespace {

void checkRange(const char* what, int value, int low, int high) {
    if (value < low || value > high)
        throw Error(std::string(what) + " must be " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not " + std::to_string(value));
}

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

void checkOptions(const RenderOptions& o) {
    checkRange("The outline", o.outline, 0, MaxOutline);
    if (o.shadow) {
        checkRange("The shadow's x offset", o.shadowX, -MaxShadowOffset, MaxShadowOffset);
        checkRange("The shadow's y offset", o.shadowY, -MaxShadowOffset, MaxShadowOffset);
    }
    if (o.faceIndex < 0)
        throw Error("The face index must be 0 or more, not " + std::to_string(o.faceIndex));
    if (o.lineHeight)
        checkRange("The line height", *o.lineHeight, 1, MaxGlyphSide);
    if (o.baseline)
        checkRange("The baseline", *o.baseline, 0, o.lineHeight.value_or(MaxGlyphSide));
    if (o.characters == CharacterChoice::Range) {
        const int last = FirstCharCode + CharacterCount - 1;
        checkRange("The first code of the range", o.rangeFrom, FirstCharCode, last);
        checkRange("The last code of the range", o.rangeTo, o.rangeFrom, last);
    }
}

bool isChosen(const RenderOptions& o, int code, bool emptyNow) {
    switch (o.characters) {
    case CharacterChoice::All:
        return true;
    case CharacterChoice::Missing:
        return emptyNow;
    case CharacterChoice::Range:
        return code >= o.rangeFrom && code <= o.rangeTo;
    }
    return false;
}

std::optional<uint16_t> parseColour(const std::string& text) {
    if (text.size() == 7 && text[0] == '#') {
        const auto rgb = hexValue(text.substr(1));
        if (rgb)
            return wordFromRgb(*rgb);
    } else if (text.size() == 6 && (text[0] == '0') && (text[1] == 'x' || text[1] == 'X')) {
        const auto word = hexValue(text.substr(2));
        if (word && *word <= 0x7FFF)
            return static_cast<uint16_t>(*word);
    }
    return std::nullopt;
}

std::string colourText(uint16_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgbFrom555(word)));
    return text;
}

} // namespace glyvern::render
