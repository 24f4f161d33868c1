// glyvern-cli diff: what differs between two font files, glyph by glyph, read as a stream so
// that the largest files compare about as fast as the disk delivers them.
#include "cli/character_names.h"
#include "cli/commands.h"

#include "fonts/font_compare.h"
#include "fonts/font_file.h"

#include <ostream>

namespace glyvern::cli {

namespace {

// Only 1 takes the singular, so 0 gives the plural: "0 glyphs".
std::string counted(uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// std::to_string takes the bytes as integers, so 8 by 16 gives "8x16" and not two raw characters.
std::string sizeText(uint8_t width, uint8_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Index 0 in each pair is the first file and index 1 the second. The extra values go through int{}
// because a stream writes an 8-bit value as a character, not as a number. The index becomes a code
// by adding FirstCharCode, so index 33 is shown as code 65.
void printGlyph(std::ostream& out, int set, const GlyphDifference& g, CodePage page) {
    out << "set " << set << " " << glyphName(g.index + FirstCharCode, page) << ": "
        << sizeText(g.width[0], g.height[0]) << " -> " << sizeText(g.width[1], g.height[1])
        << ", extra " << int{g.extra[0]} << " -> " << int{g.extra[1]} << ", "
        << counted(g.pixels, "differing pixel word", "differing pixel words") << "\n";
}

// "1 header and 5 glyphs in 2 sets"
std::string summary(const FontDifference& d) {
    // Called only when the fonts differ. A set counts once in the total however much of it
    // differs: a set with a changed header and 2 changed glyphs, beside another with 3 changed
    // glyphs, gives "1 header and 5 glyphs in 2 sets".
    size_t headers = 0;
    size_t glyphs = 0;
    for (const SetDifference& s : d.sets) {
        headers += s.headerDiffers ? 1 : 0;
        glyphs += s.glyphs.size();
    }
    std::string text;
    if (headers > 0)
        text = counted(headers, "header", "headers");
    // The " and " is added only when a header count stands before it, so glyphs alone read "5
    // glyphs in 2 sets".
    if (glyphs > 0)
        text += (text.empty() ? "" : " and ") + counted(glyphs, "glyph", "glyphs");
    return text + " in " + counted(d.sets.size(), "set", "sets");
}

// How much of its sets a file the comparison found cut short holds, from its heads read again:
// only such a file pays for the second read.
FontFileExtent shortfall(const std::string& path) {
    TFontSets heads;
    uint64_t fileSize = 0;
    // The -1 leaves out every set's pixels, since the sizes in the heads are enough to work out
    // the layout.
    return ReadFontLayout(path, heads, -1, fileSize);
}

// Notes on cut files come first, because they explain differences listed below them that stem from
// missing bytes. The one-line verdict comes last.
void printText(std::ostream& out, const std::string& first, const std::string& second,
               const FontDifference& d, CodePage page) {
    const std::string names[2] = {first, second};
    for (int f = 0; f < 2; ++f)
        if (d.truncated[f])
            out << extentText(names[f], shortfall(names[f]))
                << "; its missing part compares as zeros\n";
    for (const SetDifference& s : d.sets) {
        if (s.headerDiffers)
            out << "set " << s.set << " header: " << int{s.header[0]} << " -> " << int{s.header[1]}
                << "\n";
        for (const GlyphDifference& g : s.glyphs)
            printGlyph(out, s.set, g, page);
    }
    if (d.same())
        out << first << " and " << second << " hold the same fonts\n";
    else
        out << first << " and " << second << " differ: " << summary(d) << "\n";
}

std::string pair(int a, int b) {
    return "[" + std::to_string(a) + "," + std::to_string(b) + "]";
}

// Writes the object piece by piece, putting a comma before every array element except the first.
// Each pair is [first file, second file], and a header that does not differ is null rather than a
// pair of equal numbers.
void printJson(std::ostream& out, const FontDifference& d) {
    const auto boolean = [](bool b) { return b ? "true" : "false"; };
    out << "{\"same\":" << boolean(d.same()) << ",\"truncated\":[" << boolean(d.truncated[0]) << ","
        << boolean(d.truncated[1]) << "],\"sets\":[";
    for (size_t i = 0; i < d.sets.size(); ++i) {
        const SetDifference& s = d.sets[i];
        out << (i > 0 ? "," : "") << "{\"set\":" << s.set
            << ",\"header\":" << (s.headerDiffers ? pair(s.header[0], s.header[1]) : "null")
            << ",\"glyphs\":[";
        for (size_t k = 0; k < s.glyphs.size(); ++k) {
            const GlyphDifference& g = s.glyphs[k];
            out << (k > 0 ? "," : "") << "{\"code\":" << g.index + FirstCharCode
                << ",\"width\":" << pair(g.width[0], g.width[1])
                << ",\"height\":" << pair(g.height[0], g.height[1])
                << ",\"extra\":" << pair(g.extra[0], g.extra[1]) << ",\"pixels\":" << g.pixels
                << "}";
        }
        out << "]}";
    }
    out << "]}\n";
}

} // namespace

bool diffCommand(const std::string& first, const std::string& second, bool json, CodePage page,
                 std::ostream& out) {
    // The comparison is finished before anything is printed, so if it throws, out has received
    // nothing.
    const FontDifference d = CompareFontFiles(first, second);
    if (json)
        printJson(out, d);
    else
        printText(out, first, second, d, page);
    return d.same();
}

} // namespace glyvern::cli
