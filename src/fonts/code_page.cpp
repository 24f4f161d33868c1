/*
 * Converts between characters and single-byte codes of the Windows ANSI pages, and picks a page
 * from a number, a locale name or the running system. A CodePage is just a pointer into
 * PageTables, and its position there also indexes the script names and the reverse tables.
 * Decoding reads the page's table directly, while encoding does a binary search in a sorted copy
 * built on first use. systemCodePage tries the system's own page number first and falls back to
 * the locale's language.
 */
#include "fonts/code_page.h"

#include "fonts/code_page_tables.h"
#include "platform/system_locale.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace glyvern {

namespace {

constexpr size_t PageCount = std::size(PageTables);

// The scripts, in the order of PageTables.
constexpr const char* Scripts[PageCount] = {
    QT_TRANSLATE_NOOP("CodePages", "Thai"),     QT_TRANSLATE_NOOP("CodePages", "Central European"),
    QT_TRANSLATE_NOOP("CodePages", "Cyrillic"), QT_TRANSLATE_NOOP("CodePages", "Western European"),
    QT_TRANSLATE_NOOP("CodePages", "Greek"),    QT_TRANSLATE_NOOP("CodePages", "Turkish"),
    QT_TRANSLATE_NOOP("CodePages", "Hebrew"),   QT_TRANSLATE_NOOP("CodePages", "Arabic"),
    QT_TRANSLATE_NOOP("CodePages", "Baltic"),   QT_TRANSLATE_NOOP("CodePages", "Vietnamese"),
};

// The default page is found by position, so the assertion stops the build if the tables are
// reordered and 1252 moves.
constexpr size_t WesternIndex = 3;
static_assert(PageTables[WesternIndex].number == 1252);

// Each page's characters above 0x7F with their codes, sorted by character: the way back.
struct Reverse {
    // Only the first count entries are meaningful; the rest stay zero, since a page may leave
    // codes undefined.
    std::array<std::pair<char32_t, uint8_t>, 128> entries{};
    size_t count = 0;
};

const std::array<Reverse, PageCount>& reverses() {
    static const std::array<Reverse, PageCount> all = [] {
        std::array<Reverse, PageCount> r{};
        for (size_t p = 0; p < PageCount; ++p) {
            // A zero in high marks an undefined code and is skipped, so no character maps back to
            // it. Index 0 stands for code 0x80.
            for (int i = 0; i < 128; ++i)
                if (const char32_t c = PageTables[p].high[i])
                    r[p].entries[r[p].count++] = {c, static_cast<uint8_t>(0x80 + i)};
            // Only the filled part is sorted; including the zero entries would bring them to the
            // front, inside the range that code() searches.
            std::sort(r[p].entries.begin(), r[p].entries.begin() + r[p].count);
        }
        return r;
    }();
    return all;
}

const std::array<CodePage, PageCount>& pages() {
    static const std::array<CodePage, PageCount> all = [] {
        std::array<CodePage, PageCount> p;
        // Dereferencing is sound here because the number comes from PageTables itself, so byNumber
        // finds it.
        for (size_t i = 0; i < PageCount; ++i)
            p[i] = *CodePage::byNumber(PageTables[i].number);
        return p;
    }();
    return all;
}

// The pointer must point into PageTables, as the subtraction has no meaning otherwise.
size_t indexOf(const CodePageTable* table) {
    return static_cast<size_t>(table - PageTables);
}

// The language of a locale name, lower case: "sr" of "sr_RS.UTF-8@latin".
std::string languageOf(std::string_view locale) {
    std::string language;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        // The cast to unsigned char matters: std::tolower is undefined for a negative char other
        // than EOF.
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return language;
}

// Whether the locale names the alphabet: as a POSIX modifier ("sr_RS@latin") or as a script
// in Windows' names ("sr-Latn-RS").
bool writtenIn(std::string_view locale, std::string_view modifier, std::string_view script) {
    // The modifier must be all that follows the '@', while the script need only start right after
    // the first dash, so "sr-Latn-RS" matches "Latn". Both comparisons are case-sensitive.
    const size_t at = locale.find('@');
    if (at != std::string_view::npos && locale.substr(at + 1) == modifier)
        return true;
    const size_t dash = locale.find('-');
    return dash != std::string_view::npos && locale.substr(dash + 1, script.size()) == script;
}

// The languages Windows writes with a page other than 1252, by ISO 639 code.
struct LanguagePage {
    const char* language;
    int page;
};
// Each page here must exist in PageTables, because codePageForLocale dereferences the lookup
// unchecked. A language not listed gets 1252.
constexpr LanguagePage LanguagePages[] = {
    {"th", 874},
    // Central European
    {"pl", 1250},
    {"cs", 1250},
    {"sk", 1250},
    {"hu", 1250},
    {"sl", 1250},
    {"hr", 1250},
    {"ro", 1250},
    {"sq", 1250},
    {"bs", 1250},
    {"hsb", 1250},
    {"dsb", 1250},
    {"tk", 1250},
    // Cyrillic
    {"ru", 1251},
    {"uk", 1251},
    {"be", 1251},
    {"bg", 1251},
    {"sr", 1251},
    {"mk", 1251},
    {"kk", 1251},
    {"ky", 1251},
    {"tt", 1251},
    {"ba", 1251},
    {"mn", 1251},
    {"tg", 1251},
    {"sah", 1251},
    {"el", 1253},
    // Turkish, and the Turkic languages Windows writes with Turkish letters
    {"tr", 1254},
    {"az", 1254},
    {"uz", 1254},
    {"he", 1255},
    {"yi", 1255},
    {"ar", 1256},
    {"fa", 1256},
    {"ur", 1256},
    {"ps", 1256},
    {"ug", 1256},
    {"ckb", 1256},
    {"sd", 1256},
    // Baltic
    {"lt", 1257},
    {"lv", 1257},
    {"et", 1257},
    {"vi", 1258},
};

} // namespace

CodePage::CodePage() : table_(&PageTables[WesternIndex]) {}

// The span views a function-local static array, so it stays valid after the call.
std::span<const CodePage> CodePage::all() {
    return pages();
}

std::optional<CodePage> CodePage::byNumber(int number) {
    for (const CodePageTable& t : PageTables)
        if (t.number == number)
            return CodePage(&t);
    return std::nullopt;
}

int CodePage::number() const {
    return table_->number;
}

const char* CodePage::script() const {
    return Scripts[indexOf(table_)];
}

std::optional<char32_t> CodePage::character(uint8_t code) const {
    if (code < 0x80)
        return char32_t{code};
    // Code 0x80 is high[0] and 0xFF is high[127].
    if (const char32_t c = table_->high[code - 0x80])
        return c;
    return std::nullopt;
}

std::optional<uint8_t> CodePage::code(char32_t c) const {
    if (c < 0x80)
        return static_cast<uint8_t>(c);
    const Reverse& r = reverses()[indexOf(table_)];
    const auto* end = r.entries.begin() + r.count;
    // Pairs compare by character first, so pairing c with code 0 lands on the first entry for c,
    // or on the next larger character when the page lacks it. Hence the equality test below.
    const auto* it = std::lower_bound(r.entries.begin(), end, std::pair<char32_t, uint8_t>{c, 0});
    if (it == end || it->first != c)
        return std::nullopt;
    return it->second;
}

std::string codePageNumbers() {
    std::string list;
    for (const CodePageTable& t : PageTables)
        list += (list.empty() ? "" : ", ") + std::to_string(t.number);
    return list;
}

CodePage codePageForLocale(std::string_view locale) {
    const std::string language = languageOf(locale);
    // Serbian, Uzbek and Azerbaijani are written in either alphabet; the locale says which.
    if (language == "sr" && writtenIn(locale, "latin", "Latn"))
        return *CodePage::byNumber(1250);
    // Without the Cyrillic mark both languages fall through to the table's 1254.
    if ((language == "uz" || language == "az") && writtenIn(locale, "cyrillic", "Cyrl"))
        return *CodePage::byNumber(1251);
    for (const LanguagePage& lp : LanguagePages)
        if (language == lp.language)
            return *CodePage::byNumber(lp.page);
    return CodePage::western();
}

CodePage systemCodePage() {
    // A system page outside the tables, such as 65001 for UTF-8, yields nothing here, and the
    // locale decides instead.
    if (const std::optional<CodePage> ansi = CodePage::byNumber(systemAnsiCodePage()))
        return *ansi;
    return codePageForLocale(systemLocaleName());
}

} // namespace glyvern
