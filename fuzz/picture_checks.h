#pragma once

// What the BMP and PNG fuzzers check of a picture their reader gave, in one place.
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"

#include <cstdio>
#include <cstdlib>

namespace glyvern::fuzz {

// Round trips of pictures up to this many pixels; larger ones only load, which keeps the
// executions fast.
constexpr long RoundTripPixels = 1 << 16;

[[noreturn]] inline void fail(const char* fuzzer, const char* what) {
    std::fprintf(stderr, "%s: %s\n", fuzzer, what);
    std::abort();
}

inline bool sameWords(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.scanLine15(y)[x] != b.scanLine15(y)[x])
                return false;
    return true;
}

// A picture that fits a glyph must come back word for word through Load BMP and Save BMP.
inline void checkGlyphRoundTrip(const char* fuzzer, Bitmap& picture) {
    if (picture.width() > MaxGlyphSide || picture.height() > MaxGlyphSide)
        return;
    TCharacterSet set;
    SetCharacterFromBitmap(set, picture, 7);
    Bitmap glyph;
    CharacterToBitmap(set, 7, glyph);
    if (!sameWords(picture, glyph))
        fail(fuzzer, "a glyph exports different from the picture it was imported from");
}

} // namespace glyvern::fuzz
