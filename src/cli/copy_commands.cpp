// glyvern-cli copy-set and copy: sets and glyphs from one font file into another (or into
// another place of the same one), saved in one safe write.
#include "cli/commands.h"

#include "fonts/font_compare.h"

#include <ostream>

namespace glyvern::cli {

namespace {

// Puts glyph from over to, counting it in changed when that changes anything.
void copyGlyph(const TCharacter& from, TCharacter& to, int& changed) {
    if (GlyphsDiffer(from, to))
        ++changed;
    to = from;
}

// "the header and 3 glyphs changed", "1 glyph changed", "nothing changed".
std::string changeText(bool header, int glyphs) {
    const std::string count =
        glyphs > 0 ? std::to_string(glyphs) + (glyphs == 1 ? " glyph" : " glyphs") : "";
    if (header && glyphs > 0)
        return "the header and " + count + " changed";
    if (header)
        return "the header changed";
    if (glyphs > 0)
        return count + " changed";
    return "nothing changed";
}

std::string codesText(int first, int count) {
    if (count == 1)
        return "code " + std::to_string(first);
    return "codes " + std::to_string(first) + "-" + std::to_string(first + count - 1);
}

// Saves unless the copy changed nothing and would only rewrite toFile as it was.
void save(FontFiles& fonts, const std::string& toFile, const TFontSets& sets, bool header,
          int glyphs, const std::optional<std::string>& output, const std::string& what,
          std::ostream& out) {
    const std::string done = what + ": " + changeText(header, glyphs);
    if (!header && glyphs == 0 && !output) {
        out << done << "; " << toFile << " left as it was\n";
        return;
    }
    const std::string target = output.value_or(toFile);
    fonts.write(target, sets);
    out << done << "; wrote " << target << "\n";
}

} // namespace

// The source's set is read first, alone with its pixels (the others' are passed over, so any
// source fits in little memory), so that the source may be the target.
void copySetCommand(FontFiles& fonts, const std::string& fromFile, int fromSet,
                    const std::string& toFile, int toSet, const std::optional<std::string>& output,
                    std::ostream& out) {
    const TFontSets source = fonts.readLayout(fromFile, fromSet);
    TFontSets sets = fonts.read(toFile);
    const TCharacterSet& from = *source[fromSet];
    TCharacterSet& to = *sets[toSet];
    const bool header = from.Header != to.Header;
    to.Header = from.Header;
    int changed = 0;
    for (int i = 0; i < CharacterCount; ++i)
        copyGlyph(from.Characters[i], to.Characters[i], changed);
    const std::string what = "copied set " + std::to_string(fromSet) + " of " + fromFile +
                             " to set " + std::to_string(toSet) + " of " + toFile;
    save(fonts, toFile, sets, header, changed, output, what, out);
}

void copyCommand(FontFiles& fonts, const std::string& fromFile, int fromSet, CodeRange codes,
                 const std::string& toFile, int toSet, int toCode,
                 const std::optional<std::string>& output, std::ostream& out) {
    const TFontSets source = fonts.readLayout(fromFile, fromSet);
    TFontSets sets = fonts.read(toFile);
    const TCharacterSet& from = *source[fromSet];
    TCharacterSet& to = *sets[toSet];
    int changed = 0;
    for (int k = 0; k < codes.count(); ++k)
        copyGlyph(from.Characters[codes.first + k - FirstCharCode],
                  to.Characters[toCode + k - FirstCharCode], changed);
    const std::string what = "copied " + codesText(codes.first, codes.count()) + " of set " +
                             std::to_string(fromSet) + " of " + fromFile + " to " +
                             codesText(toCode, codes.count()) + " of set " + std::to_string(toSet) +
                             " of " + toFile;
    save(fonts, toFile, sets, false, changed, output, what, out);
}

} // namespace glyvern::cli
