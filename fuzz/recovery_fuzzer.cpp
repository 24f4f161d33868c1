// The recovery point's decoder on any bytes: it must give a point or an Error, allocating no
// more than the bytes justify, and a point it gives must survive the encoder: its bytes decode
// to the same point, and encode to the same bytes again.

#include "document/recovery_store.h"
#include "platform/errors.h"

#include <cstdio>
#include <cstdlib>

namespace {

using glyvern::RecoveryPoint;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "recovery_fuzzer: %s\n", what);
    std::abort();
}

bool sameGlyphs(const RecoveryPoint& a, const RecoveryPoint& b) {
    if (a.glyphs.size() != b.glyphs.size())
        return false;
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
        const glyvern::GlyphReplacement& x = a.glyphs[i];
        const glyvern::GlyphReplacement& y = b.glyphs[i];
        if (x.set != y.set || x.index != y.index || x.glyph.Width != y.glyph.Width ||
            x.glyph.Height != y.glyph.Height || x.glyph.Extra != y.glyph.Extra ||
            x.glyph.Pixels != y.glyph.Pixels)
            return false;
    }
    return true;
}

bool sameHeaders(const RecoveryPoint& a, const RecoveryPoint& b) {
    if (a.headers.size() != b.headers.size())
        return false;
    for (size_t i = 0; i < a.headers.size(); ++i)
        if (a.headers[i].set != b.headers[i].set || a.headers[i].header != b.headers[i].header)
            return false;
    return true;
}

// The time is left out: a point's time past what QDateTime holds comes back as another.
bool samePoint(const RecoveryPoint& a, const RecoveryPoint& b) {
    return a.originalPath == b.originalPath && a.originalSize == b.originalSize &&
           a.originalModified == b.originalModified && a.number == b.number && sameGlyphs(a, b) &&
           sameHeaders(a, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RecoveryPoint point;
    try {
        point = glyvern::DecodeRecoveryPoint(data, size);
    } catch (const glyvern::Error&) {
        return 0;
    }
    const std::vector<uint8_t> bytes = glyvern::EncodeRecoveryPoint(point);
    RecoveryPoint back;
    try {
        back = glyvern::DecodeRecoveryPoint(bytes.data(), bytes.size());
    } catch (const glyvern::Error&) {
        fail("an encoded point does not decode");
    }
    if (!samePoint(point, back))
        fail("a decoded point encodes to another point");
    if (glyvern::EncodeRecoveryPoint(back) != bytes)
        fail("a point encodes differently once decoded again");
    return 0;
}
