#include "fonts/windows_1252.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <optional>
#include <stdexcept>
#include <vector>

namespace glyvern {
namespace {

#ifdef _WIN32
// Windows's own table of its code page. It passes the five undefined codes through as the C1
// controls of the same number, so for those the test below stands alone.
std::optional<char32_t> systemWindows1252(uint8_t code) {
    if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D)
        return std::nullopt;
    const char in = static_cast<char>(code);
    wchar_t out[2] = {};
    if (::MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
        return std::nullopt;
    return static_cast<char32_t>(out[0]);
}
#else
// The C library's own table of the code page, or nothing where it has no character.
std::optional<char32_t> systemWindows1252(uint8_t code) {
    const iconv_t cd = ::iconv_open("UTF-32LE", "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP1252");
    char in[1] = {static_cast<char>(code)};
    unsigned char out[8] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<size_t>(-1))
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}
#endif

TEST(Windows1252, MatchesTheSystemsTableForEveryCode) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(windows1252ToUnicode(static_cast<uint8_t>(code)),
                  systemWindows1252(static_cast<uint8_t>(code)));
    }
}

TEST(Windows1252, LeavesExactlyFiveCodesUndefined) {
    std::vector<int> holes;
    for (int code = 0; code < 256; ++code)
        if (!windows1252ToUnicode(static_cast<uint8_t>(code)))
            holes.push_back(code);
    EXPECT_EQ(holes, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

} // namespace
} // namespace glyvern
