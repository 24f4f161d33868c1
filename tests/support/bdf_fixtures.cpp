/*
 * Builds small bitmap fonts as BDF text and works out, without a font library, the picture each
 * glyph should give. A BdfFont describes its glyphs as rows of characters; bdfText turns it into a
 * font file, while placedRows sets the same rows on the font's line. pictureOf turns a drawn
 * character into rows of the same kind, so a test can compare the two directly. In 1-bit fonts '#'
 * is ink; in 8-bit fonts '.' is 0 and a hex digit is a grey level.
 */
#include "support/bdf_fixtures.h"

#include <algorithm>
#include <cstdio>

namespace glyvern::test {

namespace {

// The digit must be 0 to 9 or lower-case a to f; nothing else is checked for.
int hexValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c - 'a' + 10;
}

// A BITMAP line: 1-bit rows packed from the top bit and padded to whole bytes, 8-bit rows a
// byte a pixel.
std::string bitmapLine(const std::string& row, int bitsPerPixel) {
    std::string hex;
    char byte[3];
    if (bitsPerPixel == 8) {
        for (char c : row) {
            // Multiplying by 0x11 doubles the digit, so 0 to f span 0 to 255: 'c' is 12 * 17 =
            // 204, written CC.
            const int grey = c == '.' ? 0 : hexValue(c) * 0x11;
            std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>(grey));
            hex += byte;
        }
        return hex;
    }
    // The row ".#..#." sets bits 0x40 and 0x08 and gives 48; the two places past its end stay 0 as
    // padding.
    for (size_t x = 0; x < row.size(); x += 8) {
        unsigned bits = 0;
        for (size_t k = 0; k < 8; ++k)
            if (x + k < row.size() && row[x + k] == '#')
                bits |= 0x80u >> k;
        std::snprintf(byte, sizeof byte, "%02X", bits);
        hex += byte;
    }
    return hex;
}

// The first row stands for all, so the rows of a glyph must be equally long.
int widthOf(const BdfGlyph& g) {
    return g.rows.empty() ? 0 : static_cast<int>(g.rows.front().size());
}

} // namespace

std::string bdfText(const BdfFont& f) {
    const std::string size = std::to_string(f.pixelSize);
    std::string t = "STARTFONT 2.1\n";
    t += "FONT -glyvern-" + f.family + "-medium-r-normal--" + size + "-120-75-75-c-80-iso10646-1\n";
    t += "SIZE " + size + " 75 75" +
         (f.bitsPerPixel != 1 ? " " + std::to_string(f.bitsPerPixel) : "") + "\n";
    t += "FONTBOUNDINGBOX 8 " + std::to_string(f.ascent + f.descent) + " 0 -" +
         std::to_string(f.descent) + "\n";
    // The count must match the property lines that follow, so change it when adding or removing
    // one.
    t += "STARTPROPERTIES 6\n";
    t += "FAMILY_NAME \"" + f.family + "\"\n";
    t += "PIXEL_SIZE " + size + "\n";
    t += "FONT_ASCENT " + std::to_string(f.ascent) + "\n";
    t += "FONT_DESCENT " + std::to_string(f.descent) + "\n";
    t += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n";
    t += "CHARS " + std::to_string(f.glyphs.size()) + "\n";
    for (const BdfGlyph& g : f.glyphs) {
        const std::string code = std::to_string(static_cast<unsigned>(g.code));
        t += "STARTCHAR C" + code + "\nENCODING " + code + "\n";
        t += "SWIDTH 600 0\nDWIDTH " + std::to_string(g.advance) + " 0\n";
        t += "BBX " + std::to_string(widthOf(g)) + " " + std::to_string(g.rows.size()) + " " +
             std::to_string(g.left) + " " + std::to_string(g.bottom) + "\nBITMAP\n";
        for (const std::string& row : g.rows)
            t += bitmapLine(row, f.bitsPerPixel) + "\n";
        t += "ENDCHAR\n";
    }
    return t + "ENDFONT\n";
}

BdfFont eightByThirteen() {
    BdfFont f;
    // After the code come the advance, the left offset, the bottom row's height above the baseline
    // and the rows from the top. The -2 of 'g' puts its last two rows below the baseline.
    f.glyphs = {
        {U' ', 8, 0, 0, {"."}},
        {U'.', 8, 3, 0, {"#"}},
        {U'A', 8, 1, 0, {"..##..", ".#..#.", "#....#", "#....#", "######", "#....#", "#....#"}},
        {U'g', 8, 1, -2, {".####", "#...#", "#...#", ".####", "....#", ".###."}},
    };
    return f;
}

std::vector<std::string> placedRows(const BdfFont& f, const BdfGlyph& g) {
    // Ink that reaches past the advance widens the picture.
    const int width = std::max(g.advance, g.left + widthOf(g));
    std::vector<std::string> rows(static_cast<size_t>(f.ascent + f.descent),
                                  std::string(static_cast<size_t>(width), '.'));
    // For 'g', with 6 rows and a bottom of -2, this is ascent - 4: four rows above the baseline
    // and two below.
    const int top = f.ascent - g.bottom - static_cast<int>(g.rows.size());
    for (size_t y = 0; y < g.rows.size(); ++y)
        for (size_t x = 0; x < g.rows[y].size(); ++x) {
            const char c = g.rows[y][x];
            // Grey counts as ink from digit 8, which is 136 of 255; a 7, which is 119, does not.
            const bool ink = f.bitsPerPixel == 1 ? c == '#' : c != '.' && hexValue(c) >= 8;
            if (ink)
                rows[static_cast<size_t>(top) + y][static_cast<size_t>(g.left) + x] = '#';
        }
    return rows;
}

std::vector<std::string> pictureOf(const TCharacter& glyph, uint16_t fill) {
    std::vector<std::string> rows;
    for (int y = 0; y < glyph.Height; ++y) {
        std::string row;
        for (int x = 0; x < glyph.Width; ++x) {
            const uint16_t w = glyph.Pixels[static_cast<size_t>(y) * glyph.Width + x];
            row += w == 0 ? '.' : w == fill ? '#' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace glyvern::test
