#pragma once

#include "fonts/font_file.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace glyvern::cli {

// What `info` tells about one font set of a loaded file.
struct SetReport {
    uint8_t header = 0;
    uint64_t offset = 0;      // where the set's block starts in the file's layout
    uint64_t layoutBytes = 0; // the block's size as its glyph heads describe it
    uint64_t bytesInFile = 0; // how much of the block the file actually holds
    int glyphsWithPixels = 0; // glyphs at least 1 × 1
    int largestWidth = 0;     // over the glyphs with pixels
    int largestHeight = 0;
};

struct FontReport {
    // The file's size against its layout, what the ten blocks take (a save writes exactly
    // setsSize), and whether it is a whole font file.
    FontFileExtent extent;
    std::array<SetReport, SetCount> sets{};
};

// sets as the reader left them from a file of the extent it gave. A short file's missing
// glyphs are 0 × 0, so their heads count 3 bytes each towards the layout.
FontReport makeFontReport(const TFontSets& sets, const FontFileExtent& extent);

// A table of the sets, then a line on the file's size against its layout, and one on where it
// ends when it is not a whole font file.
void printFontReport(std::ostream& out, const std::string& path, const FontReport& report);

// The same as one JSON object on one line, with every glyph's width, height and extra byte.
void printFontReportJson(std::ostream& out, const std::string& path, const FontReport& report,
                         const TFontSets& sets);

// s as a JSON string literal; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string& s);

} // namespace glyvern::cli
