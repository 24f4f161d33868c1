/*
 * Turns FROM=TO texts into pairs of 15-bit colour words, and a word back into text for messages.
 * parseColourPairs splits a pair at its equals sign and gives both halves to parseRecolourColour,
 * which tells the two notations apart by length and prefix and leaves the digits to hexNumber. A
 * bad pair throws ColourPairError, so a caller gets the full list or nothing.
 */
#include "recolour/colour_pairs.h"

#include "platform/rgb555.h"
#include "recolour/palette.h"

#include <cstdio>

namespace glyvern {

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The hex digits of text as a number, or -1 when any is not one or there are none.
long hexNumber(const std::string& digits) {
    // Six digits come to 0xFFFFFF at most, so the sum below cannot overflow a 32-bit long.
    if (digits.empty() || digits.size() > 6)
        return -1;
    long value = 0;
    for (const char ch : digits) {
        const int d = hexDigit(ch);
        if (d < 0)
            return -1;
        // "7fff" runs through 7, 127 and 2047 to 32767.
        value = value * 16 + d;
    }
    return value;
}

} // namespace

std::string colourWordText(uint16_t word) {
    // "0x", four digits and the closing null take 7 of the 8 bytes, and a 16-bit word has no more
    // than four hex digits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", word);
    return text;
}

uint16_t parseRecolourColour(const std::string& text) {
    if (text.size() == 7 && text[0] == '#') {
        const long rgb = hexNumber(text.substr(1));
        // A bad digit gives -1, which skips the return and ends at the last throw.
        if (rgb >= 0)
            return wordFromRgb(static_cast<uint32_t>(rgb));
    } else if (text.size() > 2 && text.size() <= 6 && text[0] == '0' &&
               (text[1] == 'x' || text[1] == 'X')) {
        const long word = hexNumber(text.substr(2));
        // 0x8000 to 0xffff are well-formed but use bit 15, so they get their own message. The
        // comparison is signed: -1 passes it and falls to the last throw.
        if (word > ColourMask)
            throw ColourPairError(
                Message(QT_TRANSLATE_NOOP("Messages",
                                          "'%1' is not a colour: colours are 0x0000 "
                                          "to 0x7fff, and each pixel keeps its own bit 15"))
                    .arg(text));
        if (word >= 0)
            return static_cast<uint16_t>(word);
    }
    throw ColourPairError(
        Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a colour written as 0x7fff or #rrggbb"))
            .arg(text));
}

std::vector<ColourPair> parseColourPairs(const std::vector<std::string>& pairs) {
    std::vector<ColourPair> parsed;
    for (const std::string& pair : pairs) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos || pair.find('=', eq + 1) != std::string::npos)
            throw ColourPairError(
                Message(QT_TRANSLATE_NOOP(
                            "Messages",
                            "'%1' is not a FROM=TO pair such as 0x7fff=0x7c00 or #ffffff=#ffd700"))
                    .arg(pair));
        const uint16_t from = parseRecolourColour(pair.substr(0, eq));
        const uint16_t to = parseRecolourColour(pair.substr(eq + 1));
        // The test is on the parsed word, so 0x0 is refused as well as 0x0000.
        if (from == 0)
            throw ColourPairError(
                Message(QT_TRANSLATE_NOOP(
                            "Messages", "'%1' recolours 0x0000, which is transparent and stays so"))
                    .arg(pair));
        // Words are compared, not texts, so 0x1f and 0x001f count as the same colour.
        for (const ColourPair& earlier : parsed)
            if (earlier.from == from)
                throw ColourPairError(
                    Message(QT_TRANSLATE_NOOP("Messages",
                                              "colour %1 is recoloured twice ('%2' and '%3')"))
                        .arg(colourWordText(from))
                        .arg(earlier.text)
                        .arg(pair));
        parsed.push_back({from, to, pair});
    }
    return parsed;
}

} // namespace glyvern
