#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glyvern {

struct CodePageTable;

// A Windows ANSI code page: which character the game shows for each code, decided by the
// Windows it runs on, not by the font file. The game runs under ten of them: 874 (Thai) and
// 1250 to 1258. Every one is ASCII below 0x80.
class CodePage {
public:
    // 1252, Western European: the page of most systems and of files with no other known.
    CodePage();
    static CodePage western() { return CodePage(); }

    // The ten, ascending by number.
    static std::span<const CodePage> all();
    // The page of that number, or nothing for a number that is not one of the ten.
    static std::optional<CodePage> byNumber(int number);

    int number() const;
    // The script the page writes, in English ("Cyrillic"); marked for translation in the
    // context "CodePages".
    const char* script() const;

    // The character of code (0 to 255), or nothing where the page leaves the code undefined.
    std::optional<char32_t> character(uint8_t code) const;
    // The code of c, or nothing when the page has no code for it.
    std::optional<uint8_t> code(char32_t c) const;

    bool operator==(const CodePage& other) const { return table_ == other.table_; }

private:
    explicit CodePage(const CodePageTable* table) : table_(table) {}
    const CodePageTable* table_;
};

// "874, 1250, 1251, ..., 1258": the numbers of the ten, for messages that list them.
std::string codePageNumbers();

// The page Windows uses for the language of a POSIX locale name ("ru_RU.UTF-8", "sr_RS@latin",
// "pl"): 1251 for Russian, 1250 for Polish, and so on; 1252 for the rest, for "C", "POSIX" and
// an empty name.
CodePage codePageForLocale(std::string_view locale);

// The page the game would run under on this system: Windows' ANSI code page when it is one of
// the ten, else the page of the system's locale (codePageForLocale of systemLocaleName).
CodePage systemCodePage();

} // namespace glyvern
