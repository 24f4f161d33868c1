#pragma once

#include "fonts/font_file.h"

#include <cstdint>
#include <string>

namespace glyvern::cli {

// How one set of the sample is drawn.
struct SampleStyle {
    int pixelSize;   // the font's size in pixels (its em square)
    uint16_t colour; // 5-5-5 word of the ink, never 0 (0 is transparent)
    bool outline;    // a dark 1-pixel ring around the ink, for light backgrounds
};

// The ten styles of the sample, set 0 first.
const SampleStyle* sampleStyles();

struct SampleSummary {
    std::string fontName;  // family and style, as the font names them
    int missingCharacters; // of the 217 defined codes other than the blanks, per set
};

// Character codes whose sample glyph is blank (all pixels 0, the set's height): the space, the
// no-break space, and the five codes Windows-1252 leaves undefined.
bool isBlankSampleCode(int code);

// Renders the characters of Windows-1252, codes 32 to 255, from the font at fontPath (a file
// FreeType reads, or a fontconfig name) in each of the ten styles: ten renderSet calls. Every
// glyph is as wide as its ink and as high as its set's line from the font's metrics, baselines
// aligned. Code 127 is drawn as U+2302 (the PC's picture for it); a character the font lacks
// is left 0 × 0 and counted in summary.
// Throws FileOpenError or FileReadError for the file, and Error when FreeType cannot use it.
TFontSets renderSampleFont(const std::string& fontPath, SampleSummary& summary);

} // namespace glyvern::cli
