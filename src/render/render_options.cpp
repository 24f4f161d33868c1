#include "render/render_options.h"

#include "fonts/font_set.h"
#include "platform/colour_text.h"
#include "platform/errors.h"

namespace glyvern::render {

namespace {

void checkRange(const char* what, int value, int low, int high) {
    if (value < low || value > high)
        throw Error(std::string(what) + " must be " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not " + std::to_string(value));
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
    return parseColourText(text);
}

std::string colourText(uint16_t word) {
    return glyvern::colourText(word);
}

} // namespace glyvern::render
