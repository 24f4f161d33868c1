/*
 * Reads and writes a command's font files while remembering which of those read were not whole.
 * Both ways of reading hand the file's extent to note, and a write records its path. printWarnings
 * joins the two, so it has to run after the save for its text to name the written file.
 */
#include "cli/font_files.h"

#include "platform/errors.h"

#include <ostream>

namespace glyvern::cli {

std::string extentText(const std::string& path, const FontFileExtent& extent) {
    const std::string sizes = std::to_string(extent.fileSize) + " bytes, but its ten sets need " +
                              std::to_string(extent.setsSize);
    if (!extent.isFontFile())
        return path + " is not a font file: it holds " + sizes;
    return path + " holds " + sizes;
}

TFontSets FontFiles::read(const std::string& path) {
    TFontSets sets;
    // The read fills sets and its returned extent goes straight to note.
    note(path, ReadFontFile(path, sets));
    return sets;
}

TFontSets FontFiles::readLayout(const std::string& path, int pixelSet) {
    TFontSets sets;
    uint64_t fileSize = 0;
    note(path, ReadFontLayout(path, sets, pixelSet, fileSize));
    return sets;
}

void FontFiles::write(const std::string& path, const TFontSets& sets) {
    WriteFontFile(path, sets);
    // Set only once the write has returned, so a failed save is never described as complete.
    written_ = path;
}

std::optional<FontFileExtent> FontFiles::shortfall(const std::string& path) const {
    // Paths are compared as text, so two spellings of one file count as two files.
    for (const Shortfall& s : shortfalls_)
        if (s.path == path)
            return s.extent;
    return std::nullopt;
}

void FontFiles::printWarnings(std::ostream& err) const {
    for (const Shortfall& s : shortfalls_) {
        const std::string consequence = written_
                                            ? "what is missing was read as empty glyphs, and " +
                                                  *written_ + " has its ten sets complete"
                                            : std::string("what is missing reads as empty glyphs");
        err << "glyvern-cli: warning: "
            << withFullStop(extentText(s.path, s.extent) + "; " + consequence) << "\n";
    }
}

// A file read twice (the source of a copy that is its target too) is told of once.
void FontFiles::note(const std::string& path, const FontFileExtent& extent) {
    // Whole files are not recorded, so an empty list means no warnings.
    if (!extent.complete() && !shortfall(path))
        shortfalls_.push_back({path, extent});
}

} // namespace glyvern::cli
