#pragma once

#include "fonts/code_page.h"
#include "fonts/font_set.h"
#include "ui/shared/Background.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPointF;
class QRect;

namespace glyvern {

class Bitmap;

// The label of character code (32 to 255) as the grid shows it: page's character of the code.
// Codes the page leaves undefined and the control code 0x7F give an empty label.
QString characterLabel(int code, CodePage page);

// A glyph's character in the quotation marks of the editor's language: 'A' in English, „A“ in
// German. Every text that quotes a character takes it from here.
QString quotedCharacter(const QString& character);

// How commands name the glyph of character code: its label quoted ('A'), or "code 129" when
// the code has no label.
QString glyphTitle(int code, CodePage page);

// "1251 — Cyrillic": how the editor names a code page, its script in the editor's language.
QString codePageName(CodePage page);

// bitmap (either pixel format) as an image to draw: each pixel's 5-5-5 or 8-8-8 colour made
// opaque, except that pixels of bitmap.transparentColor are left fully transparent when
// bitmap.transparent is set.
QImage bitmapImage(const Bitmap& bitmap);
// The same into image, whose memory is reused when it has the right size already.
void bitmapImage(const Bitmap& bitmap, QImage& image);

// Draws the glyph cells of the font grid and keeps each cell's image between paints, so a
// repaint converts only cells that changed. The cache holds the cells of one set at a time:
// drawing from another set index drops it. Whoever replaces a glyph or reloads the sets must
// call forget or clear before the next paint. Dropped images keep their memory, to be refilled
// by the next cell of the same size.
//
// A glyph is drawn at its own size from its cell's top-left corner, unclipped, and every cell
// painted after it (in reading order) covers its own rectangle. So all that ever shows of a
// glyph is the part inside its own cell and the pixels of the grid lines it runs over where no
// later glyph has a pixel of its own. Each cell is therefore drawn as one image of at most a
// pitch square: its glyph clipped to the cell, plus the lines right of and below the cell as
// all the glyphs reaching them leave them. The grid looks exactly as if every glyph were drawn
// whole, at a fraction of the pixels.
class GlyphCellPainter {
public:
    static constexpr int LabelHeight = 14; // label character cell, internal leading included
    static inline const QColor LabelColor{0xC0, 0xC0, 0xC0};

    // The grid the cells are drawn into: Columns × Rows cells of CellSide pixels square, each
    // followed by a 1-pixel line, glyph i in column i % Columns of row i / Columns.
    static constexpr int Columns = 16;
    static constexpr int Rows = 14;
    static constexpr int CellSide = 35;
    static constexpr int Pitch = CellSide + 1;
    // How many cells right or down a glyph can reach past its own.
    static constexpr int Reach = (MaxGlyphSide - 1) / Pitch;

    // Where a cell lies on the device, in device pixels from its corner snapped to a whole
    // device pixel: what a cell's image is made for. Each glyph pixel is scale device pixels
    // square; the cell's fill is own, the next cell's corner pitch away (the line between
    // them the rest); the corner of the cell k columns left lies left[k] device pixels left,
    // that of the cell k rows up up[k] above. The default is the grid's own pixels, ratio 1.
    struct CellGeometry {
        CellGeometry();
        // For a cell whose corner lands at device point corner (unrounded), a logical pixel
        // being unit device pixels, at device pixel ratio ratio.
        CellGeometry(const QPointF& corner, double unit, double ratio);

        double ratio = 1;
        int scale = 1;
        int ownWidth = CellSide, ownHeight = CellSide;
        int pitchWidth = Pitch, pitchHeight = Pitch;
        std::array<int, Reach + 1> left{}, up{};

        bool operator==(const CellGeometry& other) const;
        bool operator!=(const CellGeometry& other) const { return !(*this == other); }
    };

    // Draws cell glyphIndex of set (set index setIndex) into rect on canvas: fills rect with a
    // solid brush in window, writes the cell's character in LabelColor at LabelHeight pixels in
    // gridFont's face, on one line against rect's right and bottom edges, then draws what shows
    // of the glyphs there (see cellImage) from rect's top-left corner. rect must be the cell's
    // rectangle in the grid above, and the grid must paint its cells in reading order after
    // filling its lines. On a device whose pixel ratio is not 1, the glyphs' pixels are squares
    // of wholeScale(ratio) device pixels from the cell's corner snapped to a device pixel, and
    // the cells and lines they run over are the device pixels Qt fills for them.
    void draw(QPainter& canvas, const QRect& rect, const QFont& gridFont, const QColor& window,
              const TCharacterSet& set, int setIndex, int glyphIndex);
    // The same on background, the label in its labelColour; underGlyph, when given, draws on
    // the cell after the label and before the glyph, so that the glyph's pixels stay on top.
    void draw(QPainter& canvas, const QRect& rect, const QFont& gridFont,
              const Background& background, const TCharacterSet& set, int setIndex, int glyphIndex,
              const std::function<void()>& underGlyph = {});

    // The page whose characters label the cells; 1252 at first.
    void setCodePage(CodePage page) { codePage_ = page; }

    // The image drawn at the top-left corner of cell glyphIndex of set, made on first use: the
    // cell's glyph inside the cell, with black left transparent; then, in a last column and row
    // that are there only when anything shows on them, the grid lines right of and below the
    // cell as the glyphs drawn whole would leave them (the last glyph in reading order with a
    // pixel there, else transparent for the line colour). Null when nothing of any glyph shows.
    // The image is in the device pixels of geometry, its device pixel ratio geometry's; it is
    // made again when the same cell is asked for with another geometry.
    const QImage& cellImage(const TCharacterSet& set, int setIndex, int glyphIndex,
                            const CellGeometry& geometry = CellGeometry());

    // Drops what depends on one glyph (its own cell and the lines it may reach), or all of it.
    void forget(int glyphIndex);
    void clear();

    // The label font for gridFont: its face at the pixel size whose character cell is
    // LabelHeight pixels tall (the largest that is not taller).
    static QFont labelFont(const QFont& gridFont);

private:
    void makeCellImage(const TCharacterSet& set, int glyphIndex, const CellGeometry& geometry);

    int setIndex_ = -1;
    double ratio_ = 1; // the device pixel ratio of the cached images
    std::array<QImage, CharacterCount> images_;
    std::array<bool, CharacterCount> current_{};          // images_[i] shows cell i of setIndex_
    std::array<CellGeometry, CharacterCount> geometries_; // what images_[i] was made for
    std::vector<uint32_t> rightLine_, belowLine_;         // kept for the next cell made
    std::optional<QFont> gridFont_;                       // the font labelFont_ was made for
    QFont labelFont_;
    CodePage codePage_;
};

} // namespace glyvern
