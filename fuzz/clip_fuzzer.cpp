// The clipboard's own formats on any bytes (one glyph, a run of glyphs, a whole set): each
// decoder either refuses or gives what encodes back to exactly the bytes it took. The first
// byte chooses the decoder, so one corpus serves all three.

#include "fonts/glyph_clip.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void expectSame(const std::vector<uint8_t>& again, const uint8_t* data, size_t size) {
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) {
        std::fprintf(stderr, "clip_fuzzer: decoded bytes do not encode back to themselves\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t which = data[0] % 3;
    ++data;
    --size;
    if (which == 0) {
        if (const auto glyph = glyvern::DecodeGlyphClip(data, size))
            expectSame(glyvern::EncodeGlyphClip(*glyph), data, size);
    } else if (which == 1) {
        if (const auto glyphs = glyvern::DecodeGlyphRunClip(data, size))
            expectSame(glyvern::EncodeGlyphRunClip(*glyphs), data, size);
    } else if (const auto set = glyvern::DecodeSetClip(data, size)) {
        expectSame(glyvern::EncodeSetClip(*set), data, size);
    }
    return 0;
}
