/*
 * Checks drawing options before they are used and decides which character codes a drawing covers.
 * Each check throws at the first value out of range, so later checks can use earlier values as
 * bounds. The colour functions only pass on to the shared ones.
 */
#include "render/render_options.h"

#include "fonts/font_set.h"
#include "platform/colour_text.h"
#include "platform/errors.h"

namespace glyvern::render {

namespace {

// englishTemplate: "... must be %1 to %2, not %3", the low, the high and the value.
void checkRange(const char* englishTemplate, int value, int low, int high) {
    if (value < low || value > high)
        throw Error(Message(englishTemplate).arg(low).arg(high).arg(value));
}

} // namespace

void checkOptions(const RenderOptions& o) {
    checkRange(QT_TRANSLATE_NOOP("Messages", "The outline must be %1 to %2, not %3"), o.outline, 0,
               MaxOutline);
    // Offsets of a shadow that is off are not checked; the layout counts them as 0.
    if (o.shadow) {
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shadow's x offset must be %1 to %2, not %3"),
                   o.shadowX, -MaxShadowOffset, MaxShadowOffset);
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shadow's y offset must be %1 to %2, not %3"),
                   o.shadowY, -MaxShadowOffset, MaxShadowOffset);
    }
    if (o.faceIndex < 0)
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages", "The face index must be 0 or more, not %1"))
                .arg(o.faceIndex));
    if (o.lineHeight)
        checkRange(QT_TRANSLATE_NOOP("Messages", "The line height must be %1 to %2, not %3"),
                   *o.lineHeight, 1, MaxGlyphSide);
    // Comes after the line height, which is its upper bound when given: a line height of 20 allows
    // baselines 0 to 20, the last putting every row above the baseline.
    if (o.baseline)
        checkRange(QT_TRANSLATE_NOOP("Messages", "The baseline must be %1 to %2, not %3"),
                   *o.baseline, 0, o.lineHeight.value_or(MaxGlyphSide));
    if (o.characters == CharacterChoice::Range) {
        const int last = FirstCharCode + CharacterCount - 1;
        checkRange(
            QT_TRANSLATE_NOOP("Messages", "The first code of the range must be %1 to %2, not %3"),
            o.rangeFrom, FirstCharCode, last);
        // The first code, already checked, is the lower bound: 65 to 64 is refused, 65 to 65
        // chooses one character.
        checkRange(
            QT_TRANSLATE_NOOP("Messages", "The last code of the range must be %1 to %2, not %3"),
            o.rangeTo, o.rangeFrom, last);
    }
}

// Both ends of a range are included, and emptyNow matters only for Missing.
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
    // Qualified, since the bare name would find this function and call itself without end.
    return glyvern::colourText(word);
}

} // namespace glyvern::render
