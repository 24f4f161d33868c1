#pragma once

#include "fonts/font_set.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

class QPainter;
class QRect;

namespace glyvern {

class Bitmap;

// The label of character code (32 to 255) as the grid shows it: the Windows-1252 character of
// the code. Codes that page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) and the control
// code 0x7F give an empty label.
QString characterLabel(int code);

// bitmap (either pixel format) as an image to draw: each pixel's 5-5-5 or 8-8-8 colour made
// opaque, except that pixels of bitmap.transparentColor are left fully transparent when
// bitmap.transparent is set.
QImage bitmapImage(const Bitmap& bitmap);
// The same into image, whose memory is reused when it has the right size already.
void bitmapImage(const Bitmap& bitmap, QImage& image);

// Draws the glyph cells of the font grid and keeps each glyph's image between paints, so a
// repaint converts only glyphs that changed. The cache holds the glyphs of one set at a time:
// drawing from another set index drops it. Whoever replaces a glyph or reloads the sets must
// call forget or clear before the next paint. Dropped images keep their memory, to be refilled
// by the next glyph of the same size.
class GlyphCellPainter {
public:
    static constexpr int LabelHeight = 14; // label character cell, internal leading included
    static inline const QColor LabelColor{0xC0, 0xC0, 0xC0};

    // Draws cell glyphIndex of set (set index setIndex) into rect on canvas: fills rect with a
    // solid brush in window, writes the cell's character in LabelColor at LabelHeight pixels in
    // gridFont's face, on one line against rect's right and bottom edges, then draws the glyph
    // (through CharacterToBitmap) at its own size from rect's top-left corner with black left
    // transparent. The glyph is neither scaled nor clipped to rect.
    void draw(QPainter& canvas, const QRect& rect, const QFont& gridFont, const QColor& window,
              const TCharacterSet& set, int setIndex, int glyphIndex);

    // The image drawn for glyphIndex of set, converted on first use.
    const QImage& glyphImage(const TCharacterSet& set, int setIndex, int glyphIndex);

    // Drops one glyph's image, or all of them.
    void forget(int glyphIndex);
    void clear();

    // The label font for gridFont: its face at the pixel size whose character cell is
    // LabelHeight pixels tall (the largest that is not taller).
    static QFont labelFont(const QFont& gridFont);

private:
    int setIndex_ = -1;
    std::array<QImage, CharacterCount> images_;
    std::array<bool, CharacterCount> current_{}; // images_[i] shows glyph i of setIndex_
    std::optional<QFont> gridFont_;              // the font labelFont_ was made for
    QFont labelFont_;
};

} // namespace glyvern
