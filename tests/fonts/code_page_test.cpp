#include "fonts/code_page.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyvern {
namespace {

#ifdef _WIN32
// Windows' own conversion of the page. Where a page leaves a code undefined, Windows passes some
// through as the C1 control or a private-use character of its own choosing; those are not
// characters of the page, so they read as nothing here.
std::optional<char32_t> systemCharacter(int page, uint8_t code) {
    const char in = static_cast<char>(code);
    wchar_t out[2] = {};
    if (::MultiByteToWideChar(static_cast<UINT>(page), MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1)
        return std::nullopt;
    const char32_t c = out[0];
    if ((c >= 0x80 && c <= 0x9F && c == code) || (c >= 0xE000 && c <= 0xF8FF))
        return std::nullopt;
    return c;
}
#else
// The C library follows unicode.org's tables, which lack what Windows has added since: the
// game is sent Windows' codes, so the pages follow Windows there.
std::optional<char32_t> addedByWindows(int page, uint8_t code) {
    if (page == 1255 && code == 0xCA)
        return U'\u05BA';
    return std::nullopt;
}

// The C library's own table of the page, or nothing where it has no character.
std::optional<char32_t> systemCharacter(int page, uint8_t code) {
    if (const auto added = addedByWindows(page, code))
        return added;
    const std::string name = "CP" + std::to_string(page);
    const iconv_t cd = ::iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no " + name);
    char in[1] = {static_cast<char>(code)};
    unsigned char out[16] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    size_t done = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
    // The pages with combining marks hold a character back in case a mark follows.
    if (done != static_cast<size_t>(-1))
        done = ::iconv(cd, nullptr, nullptr, &outp, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<size_t>(-1) || outLeft != sizeof out - 4)
        return std::nullopt;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}
#endif

TEST(CodePage, TheTenPagesInOrder) {
    std::vector<int> numbers;
    for (const CodePage& page : CodePage::all())
        numbers.push_back(page.number());
    EXPECT_EQ(numbers,
              (std::vector<int>{874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}));
    EXPECT_EQ(CodePage().number(), 1252);
    EXPECT_EQ(codePageNumbers(), "874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258");
    EXPECT_STREQ(CodePage::byNumber(1251)->script(), "Cyrillic");
    for (const int number : {0, 437, 1249, 1259, 65001, -1252})
        EXPECT_FALSE(CodePage::byNumber(number)) << number;
}

TEST(CodePage, EveryCodeOfEveryPageMatchesTheSystemsConversion) {
    for (const CodePage& page : CodePage::all()) {
        int defined = 0;
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(std::to_string(page.number()) + " code " + std::to_string(code));
            const auto mine = page.character(static_cast<uint8_t>(code));
            EXPECT_EQ(mine, systemCharacter(page.number(), static_cast<uint8_t>(code)));
            defined += mine ? 1 : 0;
        }
        // Each page writes most of its codes; a page of holes would be a broken table.
        EXPECT_GE(defined, 224) << page.number();
    }
}

TEST(CodePage, TheWayBackGivesEachCharactersCode) {
    for (const CodePage& page : CodePage::all()) {
        for (int code = 0; code < 256; ++code) {
            const auto c = page.character(static_cast<uint8_t>(code));
            if (c) {
                EXPECT_EQ(page.code(*c), code) << page.number() << " code " << code;
            }
        }
    }
}

TEST(CodePage, LettersOfOnePageAreNotInAnother) {
    struct Case {
        int page;
        char32_t character;
        std::optional<int> code;
    };
    const Case cases[] = {
        {1251, U'А', 0xC0},         {1251, U'я', 0xFF},
        {1251, U'À', std::nullopt}, {1252, U'А', std::nullopt},
        {1252, U'À', 0xC0},         {1250, U'Ą', 0xA5},
        {1250, U'ł', 0xB3},         {1253, U'Ω', 0xD9},
        {1254, U'ğ', 0xF0},         {1255, U'א', 0xE0},
        {1256, U'ع', 0xDA},         {1257, U'ž', 0xFE},
        {1258, U'đ', 0xF0},         {874, U'ก', 0xA1},
        {1252, U'€', 0x80},         {1252, U'\u0301', std::nullopt},
        {1258, U'\u0301', 0xEC},    {1252, 0x1F600, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto code = CodePage::byNumber(c.page)->code(c.character);
        EXPECT_EQ(code ? std::optional<int>(*code) : std::nullopt, c.code)
            << c.page << " U+" << std::hex << static_cast<uint32_t>(c.character);
    }
}

TEST(CodePage, EachLocalesLanguageGetsWindowsPage) {
    struct Case {
        const char* locale;
        int page;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", 1251}, {"uk_UA.UTF-8", 1251},
        {"bg_BG", 1251},       {"sr_RS", 1251},
        {"sr_RS@latin", 1250}, {"pl_PL.UTF-8", 1250},
        {"cs_CZ", 1250},       {"sk", 1250},
        {"hu_HU", 1250},       {"sl_SI", 1250},
        {"hr_HR", 1250},       {"ro_RO", 1250},
        {"el_GR.UTF-8", 1253}, {"tr_TR.UTF-8", 1254},
        {"he_IL", 1255},       {"ar_EG", 1256},
        {"fa_IR", 1256},       {"lt_LT", 1257},
        {"lv_LV", 1257},       {"et_EE", 1257},
        {"vi_VN", 1258},       {"th_TH.UTF-8", 874},
        {"uz_UZ", 1254},       {"uz_UZ@cyrillic", 1251},
        {"sr-Latn-RS", 1250},  {"sr-Cyrl-RS", 1251},
        {"az-Cyrl-AZ", 1251},  {"az-Latn-AZ", 1254},
        {"RU_ru", 1251},       {"ru-RU", 1251},
        {"en_US.UTF-8", 1252}, {"de_DE", 1252},
        {"pt_BR.UTF-8", 1252}, {"ja_JP.UTF-8", 1252},
        {"C", 1252},           {"C.UTF-8", 1252},
        {"POSIX", 1252},       {"", 1252},
        {"r", 1252},           {"rus", 1252},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codePageForLocale(c.locale).number(), c.page) << c.locale;
}

} // namespace
} // namespace glyvern
