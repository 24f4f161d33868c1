/*
 * Lays the 224 glyphs of a set out as one 15-bit picture of 16 × 14 equal cells and reads such a
 * picture back. The two directions agree through the outside colour: SheetOutsideColour picks one
 * no glyph uses, SheetFromSet fills everything around the glyphs with it, and GlyphsFromSheet
 * takes it from the bottom-right pixel and measures each glyph by it. SheetChange then reduces the
 * glyphs read to a GlyphChange holding those that differ from the set.
 */
#include "fonts/glyph_sheet.h"

#include "platform/bitmap.h"
#include "platform/errors.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <utility>

namespace glyvern {

namespace {

// The 15 colour bits of a pixel word. Colours are compared without bit 15, so a pixel that differs
// from the outside colour in that bit alone still counts as outside.
constexpr uint16_t ColourBits = 0x7FFF;

int codeOf(int index) {
    return index + FirstCharCode;
}

// The lower limit is the set's own default cell, which keeps glyphs from running into the next
// cell and leaves the bottom-right pixel of the sheet outside every glyph.
void checkCell(const TCharacterSet& set, SheetCell cell) {
    const SheetCell least = DefaultSheetCell(set);
    if (cell.width > MaxSheetCellSide || cell.height > MaxSheetCellSide)
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages",
                                      "A sheet cell can be at most %1 × %2 pixels, not %3 × %4"))
                .arg(MaxSheetCellSide)
                .arg(MaxSheetCellSide)
                .arg(cell.width)
                .arg(cell.height));
    if (cell.width < least.width || cell.height < least.height)
        throw Error(
            Message(QT_TRANSLATE_NOOP(
                        "Messages",
                        "A sheet cell of this set must be at least %1 × %2 pixels, not %3 × %4"))
                .arg(least.width)
                .arg(least.height)
                .arg(cell.width)
                .arg(cell.height));
}

} // namespace

SheetCell DefaultSheetCell(const TCharacterSet& set) {
    // One pixel more than the widest and the tallest glyph, so each cell keeps a free column at
    // its right and a free row at its bottom. Glyphs up to 12 wide and 17 high give 13 × 18; a set
    // of empty glyphs gives 1 × 1.
    SheetCell cell{1, 1};
    for (const TCharacter& c : set.Characters) {
        cell.width = std::max(cell.width, c.Width + 1);
        cell.height = std::max(cell.height, c.Height + 1);
    }
    return cell;
}

uint16_t SheetOutsideColour(const TCharacterSet& set) {
    // One bit for each of the 32768 colours, 4 KB in all, held on the heap rather than the stack.
    auto used = std::make_unique<std::bitset<ColourBits + 1>>();
    for (const TCharacter& c : set.Characters)
        for (uint16_t word : c.Pixels)
            used->set(word & ColourBits);
    if (!used->test(SheetMagenta))
        return SheetMagenta;
    // Searches from the highest colour down and stops before 0, which GlyphsFromSheet refuses as
    // an outside colour because glyphs use it for black or transparent pixels.
    for (uint16_t colour = ColourBits; colour > 0; --colour)
        if (!used->test(colour))
            return colour;
    throw Error(Message(QT_TRANSLATE_NOOP(
        "Messages",
        "This set uses every colour, so a sheet has none left for outside its glyphs")));
}

Bitmap SheetFromSet(const TCharacterSet& set, SheetCell cell) {
    // Both sides 0 ask for the default cell. With one side 0 the cell goes on to checkCell, which
    // refuses it as too small.
    if (cell.width == 0 && cell.height == 0)
        cell = DefaultSheetCell(set);
    checkCell(set, cell);
    const uint16_t outside = SheetOutsideColour(set);
    Bitmap sheet;
    sheet.setPixelFormat(PixelFormat::Pf15Bit);
    sheet.setSize(cell.width * SheetColumns, cell.height * SheetRows);
    // The whole picture is filled first; the glyphs are then copied over it, and what they leave
    // uncovered marks their edges.
    for (int y = 0; y < sheet.height(); ++y)
        std::fill_n(sheet.scanLine15(y), sheet.width(), outside);
    for (int i = 0; i < CharacterCount; ++i) {
        const TCharacter& c = set.Characters[i];
        // A glyph with a size but too few pixels, as ReadFontLayout can leave, keeps a blank cell.
        // An empty glyph passes this test, and the row loop below does nothing for it.
        if (c.Pixels.size() < pixelCount(c))
            continue;
        // Cells run left to right, then down. Glyph 33 (code 65) is in column 1, row 2, so with 13
        // × 18 cells it starts at x 13, y 36.
        const int left = (i % SheetColumns) * cell.width;
        const int top = (i / SheetColumns) * cell.height;
        for (int r = 0; r < c.Height && c.Width > 0; ++r) {
            const uint16_t* from = c.Pixels.data() + static_cast<size_t>(r) * c.Width;
            std::copy(from, from + c.Width, sheet.scanLine15(top + r) + left);
        }
    }
    return sheet;
}

namespace {

// With cells of at most 256 × 256 the largest sheet is 4096 × 3584 pixels, and the loader is given
// that limit.
const PictureUse SheetPicture{
    .maxWidth = SheetColumns * MaxSheetCellSide,
    .maxHeight = SheetRows * MaxSheetCellSide,
    .tooLarge = QT_TRANSLATE_NOOP("Messages", "Picture is %1 × %2 pixels; a sheet can be at most "
                                              "%3 × %4 (16 columns × 14 rows of cells of at most "
                                              "256 × 256)")};

} // namespace

void LoadSheetPicture(const std::string& path, Bitmap& sheet) {
    sheet.loadFromFile(path, SheetPicture);
}

namespace {

// The glyph one cell holds; old gives what the sheet cannot show.
TCharacter glyphFromCell(const Bitmap& sheet, int left, int top, SheetCell cell, uint16_t outside,
                         const TCharacter& old, int index, const std::string& sheetName) {
    int width = 0;
    int height = 0;
    for (int y = 0; y < cell.height; ++y) {
        const uint16_t* row = sheet.scanLine15(top + y) + left;
        // Scans each row from the right, so the first pixel that is not outside gives the row's
        // width and ends its search. The glyph gets the widest row and the last row with such a
        // pixel: one at x 4, y 6 makes it at least 5 wide and 7 high.
        for (int x = cell.width - 1; x >= 0; --x) {
            if ((row[x] & ColourBits) != outside) {
                width = std::max(width, x + 1);
                height = y + 1;
                break;
            }
        }
    }
    // A cell can be 256 wide, one more than a glyph. Drawing up to its edge is refused here,
    // before the cast to uint8_t would turn 256 into 0.
    if (width > MaxGlyphSide || height > MaxGlyphSide)
        throw Error(Message(QT_TRANSLATE_NOOP("Messages",
                                              "%1: the glyph of code %2 would be %3 × %4 pixels; "
                                              "a glyph can be at most %5 × %6"))
                        .arg(sheetName)
                        .arg(codeOf(index))
                        .arg(width)
                        .arg(height)
                        .arg(MaxGlyphSide)
                        .arg(MaxGlyphSide));
    // Width and height are set together, so width 0 means the whole cell is outside. If the old
    // glyph had pixels, the code goes on and makes a 0 × 0 glyph, which erases it.
    if (width == 0 && old.Pixels.empty())
        return old; // no pixels before or after: keep a space's width
    TCharacter glyph;
    glyph.Width = static_cast<uint8_t>(width);
    glyph.Height = static_cast<uint8_t>(height);
    // The sheet has no place for Extra, so it comes from the old glyph, even where GlyphFromBitmap
    // would set it to 0.
    glyph.Extra = old.Extra;
    glyph.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = sheet.scanLine15(top + y) + left;
        uint16_t* to = glyph.Pixels.data() + static_cast<size_t>(y) * width;
        // Outside pixels within the measured rectangle become 0; the others keep their whole word,
        // bit 15 included.
        for (int x = 0; x < width; ++x)
            to[x] = (row[x] & ColourBits) == outside ? 0 : row[x];
    }
    return glyph;
}

} // namespace

std::vector<TCharacter> GlyphsFromSheet(const TCharacterSet& set, Bitmap& sheet,
                                        const std::string& sheetName) {
    const int width = sheet.width();
    const int height = sheet.height();
    // Zero sides need their own test because 0 is a multiple of 16 and 14. A 208 × 252 picture
    // passes and gives cells of 13 × 18.
    if (width == 0 || height == 0 || width % SheetColumns != 0 || height % SheetRows != 0 ||
        width / SheetColumns > MaxSheetCellSide || height / SheetRows > MaxSheetCellSide)
        throw Error(Message(QT_TRANSLATE_NOOP("Messages",
                                              "%1 is %2 × %3 pixels; a sheet must be 16 columns × "
                                              "14 rows of equal cells of at most %4 × %5 pixels "
                                              "(a multiple of 16 wide and of 14 high)"))
                        .arg(sheetName)
                        .arg(width)
                        .arg(height)
                        .arg(MaxSheetCellSide)
                        .arg(MaxSheetCellSide));
    // Converts the caller's sheet in place, before the first scanLine15, and only once its size is
    // accepted.
    sheet.setPixelFormat(PixelFormat::Pf15Bit);
    const SheetCell cell{width / SheetColumns, height / SheetRows};
    // This pixel is in the cell of the last glyph, code 255. In a sheet from SheetFromSet it has
    // the outside colour, since a cell is at least one pixel larger than its glyph both ways.
    const uint16_t outside = sheet.scanLine15(height - 1)[width - 1] & ColourBits;
    // Bit 15 is already masked off, so a black pixel is refused whether that bit is set or not.
    if (outside == 0)
        throw Error(
            Message(QT_TRANSLATE_NOOP(
                        "Messages",
                        "%1: the bottom-right pixel (in the cell of code %2), which gives the "
                        "colour outside the glyphs, is transparent or black, which glyphs use "
                        "too; it must be a colour of its own"))
                .arg(sheetName)
                .arg(codeOf(CharacterCount - 1)));
    std::vector<TCharacter> glyphs;
    glyphs.reserve(CharacterCount);
    for (int i = 0; i < CharacterCount; ++i)
        glyphs.push_back(glyphFromCell(sheet, (i % SheetColumns) * cell.width,
                                       (i / SheetColumns) * cell.height, cell, outside,
                                       set.Characters[i], i, sheetName));
    return glyphs;
}

GlyphChange SheetChange(const TCharacterSet& set, int setIndex, std::vector<TCharacter> glyphs) {
    GlyphChange change;
    // Stops at the shorter of the two, so glyphs missing from the end of the list count as
    // unchanged.
    for (int i = 0; i < CharacterCount && i < static_cast<int>(glyphs.size()); ++i) {
        const TCharacter& old = set.Characters[i];
        TCharacter& glyph = glyphs[i];
        // Pixel words are compared whole, so a difference in bit 15 alone is recorded too. A sheet
        // read back unedited gives an empty change when every glyph comes back equal.
        if (glyph.Width != old.Width || glyph.Height != old.Height || glyph.Extra != old.Extra ||
            glyph.Pixels != old.Pixels)
            change.replace(setIndex, i, std::move(glyph));
    }
    return change;
}

} // namespace glyvern
