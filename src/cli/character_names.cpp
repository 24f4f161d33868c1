/*
 * Turns glyph codes, characters and code pages into short texts for messages and listings.
 * glyphName and codeCharacterList ask the page which character a code stands for, then use the
 * helpers to write it as UTF-8 or as a U+ number. They treat code 127 differently: glyphName gives
 * it no character, while codeCharacterList gives the picture drawn for it. Nothing here keeps
 * state or prints.
 */
#include "cli/character_names.h"

#include <cstdio>
#include <optional>

namespace glyvern::cli {

namespace {

constexpr int DeleteCode = 0x7F;
// What the renderer draws for code 127: the PC's picture of it.
constexpr char32_t DeletePicture = 0x2302;
constexpr char32_t DottedCircle = 0x25CC;

// Picks one to four bytes by the size of c: the lead byte holds the top bits and each later byte
// six more. U+2302 is below 0x10000, so it becomes 0xE2 0x8C 0x82.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// The combining marks of the scripts the ten pages write: 1258's tones, 1255's points, 1256's
// vowel signs, and 874's vowels and tones written above or below their consonant.
bool isMark(char32_t c) {
    struct Run {
        char32_t first, last;
    };
    constexpr Run Marks[] = {{0x0300, 0x036F}, {0x05B0, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
                             {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x064B, 0x065F}, {0x0E31, 0x0E31},
                             {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}};
    for (const Run& r : Marks)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// The soft hyphen and the zero-width spaces, joiners and marks of direction.
bool showsNothing(char32_t c) {
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F);
}

} // namespace

std::string unicodeName(char32_t c) {
    char name[16];
    // Pads to four digits but never cuts: 0x41 gives "U+0041" and 0x1F600 gives "U+1F600".
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string glyphName(int code, CodePage page) {
    const std::string name = "code " + std::to_string(code);
    const std::optional<char32_t> c =
        code == DeleteCode ? std::nullopt : page.character(static_cast<uint8_t>(code));
    if (!c)
        return name;
    if (showsNothing(*c))
        return name + " " + unicodeName(*c);
    // A combining mark joins the character before it, which without the circle would be the
    // opening quote.
    return name + " '" + (isMark(*c) ? utf8(DottedCircle) : "") + utf8(*c) + "'";
}

std::string codePageName(CodePage page) {
    return "code page " + std::to_string(page.number()) + " (" + page.script() + ")";
}

std::string codeCharacterList(const std::vector<int>& codes, CodePage page) {
    std::string text;
    for (const int code : codes) {
        const std::optional<char32_t> c =
            code == DeleteCode ? DeletePicture : page.character(static_cast<uint8_t>(code));
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
        // The comma goes in front of each entry but the first, so an empty list gives an empty
        // text.
        text += (text.empty() ? "" : ", ") + std::string(hex);
        if (c)
            text += " " + unicodeName(*c);
    }
    return text;
}

} // namespace glyvern::cli
