// glyvern-cli transform: the editor's glyph transforms over a run of codes of one set or of every
// set, saved in one safe write or not at all.
#include "cli/commands.h"

#include "drawing/glyph_operations.h"
#include "fonts/font_compare.h"
#include "platform/errors.h"

#include <ostream>

namespace glyvern::cli {

namespace {

std::string codesText(const CodeRange& codes) {
    if (codes.count() == 1)
        return "code " + std::to_string(codes.first);
    return "codes " + std::to_string(codes.first) + "-" + std::to_string(codes.last);
}

// The set's glyphs of codes after operations, put back in place; returns how many changed.
// Throws Error naming the set when a glyph would not fit.
int transformSet(TCharacterSet& set, int number, const CodeRange& codes,
                 const std::vector<GlyphOperation>& operations, const std::string& fontFile) {
    std::vector<TCharacter> glyphs;
    std::vector<int> codeList;
    for (int code = codes.first; code <= codes.last; ++code) {
        glyphs.push_back(set.Characters[code - FirstCharCode]);
        codeList.push_back(code);
    }
    std::vector<TCharacter> after;
    try {
        after = TransformGlyphs(glyphs, codeList, operations);
    } catch (const GlyphTooLargeError& e) {
        throw Error(std::string(e.what()) + " (set " + std::to_string(number) + "); " + fontFile +
                    " left as it was");
    }
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        TCharacter& glyph = set.Characters[codeList[i] - FirstCharCode];
        changed += GlyphsDiffer(glyph, after[i]) ? 1 : 0;
        glyph = std::move(after[i]);
    }
    return changed;
}

} // namespace

void transformCommand(FontFiles& fonts, const std::string& fontFile, const std::vector<int>& sets,
                      const CodeRange& codes, const std::vector<GlyphOperation>& operations,
                      const std::optional<std::string>& output, std::ostream& out) {
    TFontSets font = fonts.read(fontFile);
    int changed = 0;
    for (const int set : sets)
        changed += transformSet(*font[set], set, codes, operations, fontFile);
    const std::string setsText =
        sets.size() == 1 ? "set " + std::to_string(sets[0]) : std::string("every set");
    const std::string done =
        "transformed " + codesText(codes) + " of " + setsText + ": " +
        (changed == 0 ? std::string("nothing")
                      : std::to_string(changed) + (changed == 1 ? " glyph" : " glyphs")) +
        " changed";
    if (changed == 0 && !output) {
        out << done << "; " << fontFile << " left as it was\n";
        return;
    }
    const std::string target = output.value_or(fontFile);
    fonts.write(target, font);
    out << done << "; wrote " << target << "\n";
}

} // namespace glyvern::cli
