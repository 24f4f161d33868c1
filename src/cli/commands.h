#pragma once

#include "cli/font_files.h"
#include "fonts/code_page.h"
#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "render/render_options.h"

#include <exception>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace glyvern {
struct GlyphOperation;
}

namespace glyvern::render {
class FontFace;
}

namespace glyvern::cli {

// The commands of glyvern-cli. Each reports what it did on out and throws glyvern::Error (or
// std::bad_alloc) on failure, having written nothing. set is 0 to 9, code 32 to 255. Those
// that take a FontFiles read and write every font file through it, so that the files that are
// not whole can be told of.

// The English message of a failure as glyvern-cli prints it: the editor's, with the system's
// reason added to a file that cannot be opened, which the editor's message leaves out.
std::string failureMessage(const std::exception& e);

// The table of sets and the file's size against its layout, or all of it as JSON.
void infoCommand(const std::string& fontFile, bool json, std::ostream& out);

// The format a picture file is written as: format when given, else PNG for a name ending in
// ".png" (in any case) and BMP for any other.
PictureFormat pictureFormat(const std::string& path, std::optional<PictureFormat> format);

// The glyph's picture, exactly as the editor's Save BMP or Save PNG writes it (format as
// pictureFormat chooses it).
void exportCommand(FontFiles& fonts, const std::string& fontFile, int set, int code,
                   const std::string& picture, std::optional<PictureFormat> format,
                   std::ostream& out);

// Replaces the glyph as the editor's Load BMP does (a BMP or a PNG picture, told by its
// content), then saves to output or in place. A format given must be the picture's.
void importCommand(FontFiles& fonts, const std::string& fontFile, int set, int code,
                   const std::string& picture, std::optional<PictureFormat> format,
                   const std::optional<std::string>& output, std::ostream& out);

// The set's sheet (see glyph_sheet.h), PNG or BMP by the name, with cells of cell's size or
// the smallest that fits.
void exportSheetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                        const std::string& sheet, std::optional<SheetCell> cell, std::ostream& out);

// Replaces the set's glyphs with those of a sheet in one safe save, to output or in place.
void importSheetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                        const std::string& sheet, const std::optional<std::string>& output,
                        std::ostream& out);

// All 224 pictures of a set as folder/032.bmp ... folder/255.bmp, creating the folder.
void exportSetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                      const std::string& folder, std::ostream& out);

// Replaces every glyph whose picture the folder holds; the first picture that fails stops it.
void importSetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                      const std::string& folder, const std::optional<std::string>& output,
                      std::ostream& out);

// Ten sets of empty glyphs: the heads-only layout.
void newCommand(const std::string& newFile, std::ostream& out);

// A complete font file rendered from a TrueType font: the characters of page at their codes.
void sampleCommand(const std::string& newFile, const std::string& fontPath, CodePage page,
                   std::ostream& out);

// Draws the glyphs of set that options choose from face (options.font opened), each code's
// character in options.codePage, then saves to output or in place. Characters the font lacks
// are left as they were and listed.
void renderCommand(FontFiles& fonts, const std::string& fontFile, int set,
                   const render::FontFace& face, const render::RenderOptions& options,
                   const std::optional<std::string>& output, std::ostream& out);

// Compares two font files glyph by glyph (see font_compare.h) and lists what differs, set by
// set, as text (each glyph named with its character in page) or as one JSON object (codes
// alone). Returns whether the fonts are the same.
bool diffCommand(const std::string& first, const std::string& second, bool json, CodePage page,
                 std::ostream& out);

// A run of character codes, first to last, both 32 to 255 and first <= last.
struct CodeRange {
    int first = 0;
    int last = 0;
    int count() const { return last - first + 1; }
};

// Copies set fromSet of fromFile (its header and all 224 glyphs) over set toSet of toFile, then
// saves to output or toFile in place. fromFile may be toFile.
void copySetCommand(FontFiles& fonts, const std::string& fromFile, int fromSet,
                    const std::string& toFile, int toSet, const std::optional<std::string>& output,
                    std::ostream& out);

// Copies the glyphs of codes of set fromSet of fromFile to set toSet of toFile, the first to
// code toCode and the others after it (the run must fit below 256), then saves to output or
// toFile in place. fromFile may be toFile, and the runs may overlap.
void copyCommand(FontFiles& fonts, const std::string& fromFile, int fromSet, CodeRange codes,
                 const std::string& toFile, int toSet, int toCode,
                 const std::optional<std::string>& output, std::ostream& out);

// The glyphs of codes in each of sets after operations (glyph_operations.h), each set on its
// own (same-height takes the tallest of that set's glyphs), then saves to output or in place;
// unless nothing changed and no output is given, which writes nothing. A glyph that would pass
// 255 pixels is a failure naming its code and set, and writes nothing.
void transformCommand(FontFiles& fonts, const std::string& fontFile, const std::vector<int>& sets,
                      const CodeRange& codes, const std::vector<GlyphOperation>& operations,
                      const std::optional<std::string>& output, std::ostream& out);

// The font a sample is drawn from when none is given.
std::string defaultSampleFont();

// The three-digit picture name of a code inside a set's folder: "065.bmp".
std::string pictureName(int code);

} // namespace glyvern::cli
