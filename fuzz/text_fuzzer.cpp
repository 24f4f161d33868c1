// Text as the code pages take it, on any characters: the first byte chooses the page, every
// three bytes after it one character (surrogates and values past U+10FFFF among them). The
// composition must be stable, and every code given must stand for a character of the page.

#include "fonts/code_page.h"
#include "fonts/text_codes.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "text_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace glyvern;
    if (size == 0)
        return 0;
    const auto pages = CodePage::all();
    const CodePage page = pages[data[0] % pages.size()];
    std::u32string text;
    for (size_t i = 1; i + 3 <= size; i += 3)
        text.push_back(
            static_cast<char32_t>(data[i] | data[i + 1] << 8 | (data[i + 2] & 0x1F) << 16));

    const std::u32string composed = composeCanonically(text);
    if (composeCanonically(composed) != composed)
        fail("composing composed text changes it");
    for (const TextCode& t : encodeText(text, page)) {
        if (t.code < -1 || t.code > 255)
            fail("a code outside 0 to 255");
        if (t.code >= 0 && !page.character(static_cast<uint8_t>(t.code)))
            fail("a code the page leaves undefined");
        if (t.code < 0 && page.code(t.character))
            fail("a character the page has is named missing");
    }
    return 0;
}
