#pragma once

#include "fonts/font_file.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace glyvern::cli {

// "f.mul holds 6662 bytes, but its ten sets need 6762", and for a file that is no font file at
// all "fox.mul is not a font file: it holds 2048 bytes, but its ten sets need 19210": what every
// command says of a file that is not whole.
std::string extentText(const std::string& path, const FontFileExtent& extent);

// The font files one command reads and writes. Each is read as the editor loads it; those that
// are not whole font files are remembered, so that the command can say so once it is done.
class FontFiles {
public:
    // The whole file.
    TFontSets read(const std::string& path);
    // Every set's heads, and the pixels of pixelSet only (see ReadFontLayout).
    TFontSets readLayout(const std::string& path, int pixelSet);
    void write(const std::string& path, const TFontSets& sets);

    // How much of the file path the command read held, when that was not a whole font file.
    std::optional<FontFileExtent> shortfall(const std::string& path) const;

    // One warning line for each file read that is not whole, naming the file written from it.
    void printWarnings(std::ostream& err) const;

private:
    void note(const std::string& path, const FontFileExtent& extent);

    struct Shortfall {
        std::string path;
        FontFileExtent extent;
    };
    std::vector<Shortfall> shortfalls_;
    std::optional<std::string> written_;
};

} // namespace glyvern::cli
