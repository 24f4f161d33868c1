// The transform operations' parser on any words, then the operations on a small glyph: a
// parse either refuses or gives operations whose description parses back to the same, and the
// transform either refuses a result over 255 or gives glyphs whose pixels fill their sizes.

#include "drawing/glyph_operations.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Words split at spaces, as a shell would give them.
std::vector<std::string> words(const uint8_t* data, size_t size) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == ' ') {
            if (!out.back().empty())
                out.emplace_back();
        } else {
            out.back() += static_cast<char>(data[i]);
        }
    }
    if (out.back().empty())
        out.pop_back();
    return out;
}

void fail(const char* what) {
    std::fprintf(stderr, "operations_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace glyvern;
    std::vector<GlyphOperation> operations;
    try {
        operations = ParseGlyphOperations(words(data, size));
    } catch (const OperationError&) {
        return 0;
    }
    for (const GlyphOperation& operation : operations) {
        std::vector<std::string> again;
        for (const std::string& word :
             words(reinterpret_cast<const uint8_t*>(DescribeOperation(operation).data()),
                   DescribeOperation(operation).size()))
            again.push_back(word);
        const std::vector<GlyphOperation> back = ParseGlyphOperations(again);
        if (back.size() != 1 || !(back.front() == operation))
            fail("a description does not parse back to its operation");
    }
    TCharacter glyph;
    glyph.Width = 5;
    glyph.Height = 4;
    glyph.Pixels = {0, 1, 0, 0x8000, 7, 0, 0, 9, 0, 0, 0x7FFF, 0, 3, 0, 0, 0, 0, 0, 4, 4};
    try {
        const std::vector<TCharacter> out =
            TransformGlyphs({glyph, TCharacter{}}, {65, 66}, operations);
        for (const TCharacter& c : out) {
            if (c.Pixels.size() != pixelCount(c))
                fail("a result's pixels do not fill its size");
        }
    } catch (const GlyphTooLargeError&) {
    }
    return 0;
}
