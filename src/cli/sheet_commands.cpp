// The commands that move a whole set between a font file and one sheet picture, through the
// same sheet code as the editor's File menu.
#include "cli/commands.h"

#include "fonts/glyph_sheet.h"
#include "platform/bitmap.h"
#include "platform/errors.h"

#include <ostream>

namespace glyvern::cli {

namespace {

// Gives width before height, as in "16x16".
std::string cellText(const SheetCell& cell) {
    return std::to_string(cell.width) + "x" + std::to_string(cell.height);
}

} // namespace

void exportSheetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                        const std::string& sheet, std::optional<SheetCell> cell,
                        std::ostream& out) {
    // The set is passed along with the path, unlike the plain read in importSheetCommand, which
    // needs all the sets because it writes the file back.
    const TFontSets sets = fonts.readLayout(fontFile, set);
    const Bitmap picture = SheetFromSet(*sets[set], cell.value_or(SheetCell{}));
    picture.saveToFile(sheet, pictureFormat(sheet, std::nullopt));
    // The cell size is worked back from the picture, since the caller may have given none. A
    // picture of 256 x 224 pixels has 256 / 16 by 224 / 14, so cells of 16x16.
    out << "wrote " << sheet << ": set " << set << " as a sheet of 16 x 14 cells of "
        << cellText({picture.width() / SheetColumns, picture.height() / SheetRows}) << " pixels\n";
}

void importSheetCommand(FontFiles& fonts, const std::string& fontFile, int set,
                        const std::string& sheet, const std::optional<std::string>& output,
                        std::ostream& out) {
    TFontSets sets = fonts.read(fontFile);
    Bitmap picture;
    try {
        // Catch clauses are tried in order, so the open and read errors pass through unchanged
        // before the general Error clause, which puts the sheet's path in front of the message.
        LoadSheetPicture(sheet, picture);
    } catch (const FileOpenError&) {
        throw;
    } catch (const FileReadError&) {
        throw;
    } catch (const Error& e) {
        throw Error(sheet + ": " + e.what());
    }
    GlyphChange change = SheetChange(*sets[set], set, GlyphsFromSheet(*sets[set], picture, sheet));
    // Counted before apply, so the report does not depend on what apply does to the change. A
    // count of 0 is not refused: the file is still written and the report says 0 glyphs.
    const size_t changed = change.glyphs().size();
    change.apply(sets);
    const std::string target = output.value_or(fontFile);
    fonts.write(target, sets);
    out << "replaced " << changed << (changed == 1 ? " glyph" : " glyphs") << " of set " << set
        << " from " << sheet << "; wrote " << target << "\n";
}

} // namespace glyvern::cli
