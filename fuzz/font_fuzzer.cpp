// The font file reader on any bytes: it never fails on short data, and the writer gives back
// the bytes it read, with any missing tail filled with zeros and anything past set 9 dropped.

#include "fonts/font_file.h"
#include "platform/byte_source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    glyvern::MemorySource source(data, size);
    glyvern::TFontSets sets;
    glyvern::ReadFontData(source, sets);
    const std::vector<uint8_t> bytes = glyvern::FontFileBytes(sets);

    const size_t common = std::min(size, bytes.size());
    if (common > 0 && std::memcmp(bytes.data(), data, common) != 0) {
        std::fprintf(stderr, "font_fuzzer: the writer changed bytes the reader took\n");
        std::abort();
    }
    if (std::any_of(bytes.begin() + static_cast<ptrdiff_t>(common), bytes.end(),
                    [](uint8_t b) { return b != 0; })) {
        std::fprintf(stderr, "font_fuzzer: the tail past a short file is not zero\n");
        std::abort();
    }
    return 0;
}
