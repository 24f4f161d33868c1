/*
 * Turns a sample text into two rows of glyph images, as the set has them and as the recolouring
 * leaves them, and paints both rows at zoom 1 and 2 over the background. setSample does the
 * conversion once and keeps the images with their total width and greatest height. paintEvent only
 * magnifies and places them, so a change to the text, table or scope shows after another
 * setSample. Both rows hold one image per glyph in the same order.
 */
#include "ui/color_edit/RecolourPreview.h"

#include "fonts/text_codes.h"
#include "platform/rgb555.h"
#include "ui/shared/DevicePixels.h"

#include <QPainter>

#include <algorithm>

namespace glyvern {

namespace {

// The glyph as the grid draws it: colour 0 left out, everything else opaque.
QImage glyphImage(const TCharacter& glyph) {
    // A null image has width and height 0, so paintEvent moves on by nothing for such a glyph.
    if (glyph.Pixels.empty())
        return {};
    QImage image(glyph.Width, glyph.Height, QImage::Format_ARGB32);
    for (int y = 0; y < glyph.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < glyph.Width; ++x) {
            const uint16_t word = glyph.Pixels[static_cast<size_t>(y) * glyph.Width + x];
            // The test is on the masked word, so a word with bits only outside ColourMask is left
            // out too. The 0 written for it is a fully transparent pixel, through which the
            // background shows.
            line[x] = (word & ColourMask) == 0 ? 0 : 0xFF000000u | rgbFrom555(word);
        }
    }
    return image;
}

// The glyph index of each character of text that page has a code for.
std::vector<int> glyphIndexes(const QString& text, CodePage page) {
    std::vector<int> indexes;
    for (const TextCode& t : encodeText(text.toStdU32String(), page))
        if (t.code >= FirstCharCode)
            indexes.push_back(t.code - FirstCharCode);
    return indexes;
}

} // namespace

RecolourPreview::RecolourPreview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the background covers every pixel
}

void RecolourPreview::setBackground(const Background& background) {
    background_ = background;
    update();
}

void RecolourPreview::setSample(const TCharacterSet* set, const QString& text, CodePage page,
                                const RecolourTable& table, const GlyphSelection& inScope) {
    before_.clear();
    after_.clear();
    int width = 0;
    height_ = 0;
    if (set) {
        for (const int index : glyphIndexes(text, page)) {
            const TCharacter& glyph = set->Characters[index];
            before_.push_back(glyphImage(glyph));
            // A glyph out of scope repeats the image just added to before_, so that push has to
            // come first.
            after_.push_back(inScope.test(static_cast<size_t>(index))
                                 ? glyphImage(recolouredGlyph(glyph, table))
                                 : before_.back());
            width += glyph.Width;
            height_ = std::max(height_, int(glyph.Height));
        }
    }
    width_ = width;
    // Two rows at zoom 1 and two at zoom 2 make six heights, and the wider pair makes two widths.
    // A sample 50 wide and 12 high asks for 8 + 100 = 108 by 8 + 72 + 18 = 98.
    setMinimumSize(2 * Margin + 2 * width_, 2 * Margin + 6 * height_ + 3 * Gap);
    update();
}

// White is shown as the grid shows it: the window's own base colour.
void RecolourPreview::paintBackground(QPainter& painter) const {
    const Background shown = background_.kind() == Background::Kind::White
                                 ? Background::custom(palette().color(QPalette::Base))
                                 : background_;
    shown.paint(painter, rect());
}

void RecolourPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    // Laid out in device pixels, each glyph pixel a whole square of them at 1× and 2×.
    const qreal ratio = painterPixelRatio(p);
    const QPoint corner = devicePoint(p, QPointF(Margin, Margin));
    const int gap = qRound(Gap * ratio);
    int y = corner.y();
    for (const int zoom : {1, 2}) {
        const int side = wholeScale(zoom * ratio);
        for (const auto* row : {&before_, &after_}) {
            int x = corner.x();
            for (const QImage& image : *row) {
                const int w = image.width() * side;
                const int h = image.height() * side;
                // Shorter glyphs are pushed down to the common bottom: at side 2, one 10 high in a
                // row 12 high starts 24 - 20 = 4 device pixels below the row's top.
                drawDeviceImage(p, QPoint(x, y + height_ * side - h), magnified(image, side));
                x += w;
            }
            // The gap follows only the second row of a pair, so before and after stand directly on
            // each other.
            y += height_ * side + (row == &after_ ? gap : 0);
        }
    }
}

} // namespace glyvern
