#pragma once

#include "fonts/code_page.h"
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
    std::string fontName;      // family and style, as the font names them
    int drawnCodes = 0;        // the codes the page gives a character (127 too), per set
    int missingCharacters = 0; // of those, the ones the font lacks, per set
};

// Character codes whose sample glyph is blank (all pixels 0, the set's height) under page, when
// the font has their character: the space, the no-break space and the zero-width spaces,
// joiners and marks of direction. A code the page leaves undefined is not blank but 0 × 0.
bool isBlankSampleCode(int code, CodePage page);

// Renders the characters of page, codes 32 to 255, from the font at fontPath (a file FreeType
// reads, or a fontconfig name) in each of the ten styles: ten renderSet calls. Every glyph is
// as wide as its ink and as high as its set's line from the font's metrics, baselines aligned.
// Code 127 is drawn as U+2302 (the PC's picture for it); a code the page leaves undefined and
// a character the font lacks are left 0 × 0, the latter counted in summary.
// Throws FileOpenError or FileReadError for the file, and Error when FreeType cannot use it.
TFontSets renderSampleFont(const std::string& fontPath, CodePage page, SampleSummary& summary);

} // namespace glyvern::cli
