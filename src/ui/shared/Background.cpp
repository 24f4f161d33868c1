/*
 * Gives a background as Qt painting, as a fill for the Qt-free renderer and as a readable label
 * colour, all built on colour(), which reports just the light squares of a checkerboard, so the
 * dark ones are handled separately.
 */
#include "ui/shared/Background.h"

#include "ui/shared/GlyphCellPainter.h"

#include <QPainter>
#include <QRect>

#include <cstdlib>

namespace glyvern {

namespace {

// Perceived brightness, 0 to 255.
int brightness(const QColor& c) {
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

// Silver is read on white (the grid's look since the start) but not on light greys near it.
bool hidesSilver(const QColor& c) {
    // With silver at brightness 192, white (255) differs by 63 and keeps it, while the
    // checkerboard's dark 0xCC (204) differs by 12 and hides it.
    return std::abs(brightness(c) - brightness(GlyphCellPainter::LabelColor)) < 48;
}

uint32_t rgbOf(const QColor& c) {
    return static_cast<uint32_t>(c.rgb()) & 0xFFFFFF;
}

} // namespace

Background Background::custom(const QColor& colour) {
    Background b(Kind::Custom);
    b.custom_ = colour.toRgb();
    return b;
}

QColor Background::colour() const {
    switch (kind_) {
    case Kind::White:
        return {0xFF, 0xFF, 0xFF};
    case Kind::Black:
        return {0, 0, 0};
    case Kind::Grey:
        return {0x80, 0x80, 0x80};
    case Kind::Checkerboard:
        return CheckerLight;
    case Kind::Custom:
        break;
    }
    return custom_;
}

void Background::paint(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, colour());
    if (kind_ != Kind::Checkerboard)
        return;
    for (int y = 0; y < rect.height(); y += CheckerSquare) {
        // Even rows start one square in and odd rows at 0, so the top-left square stays light:
        // dark begins at x 4, 12 and so on, then at 0, 8.
        for (int x = (y / CheckerSquare % 2 == 0) * CheckerSquare; x < rect.width();
             x += 2 * CheckerSquare) {
            painter.fillRect(
                QRect(rect.x() + x, rect.y() + y, CheckerSquare, CheckerSquare).intersected(rect),
                CheckerDark);
        }
    }
}

QColor Background::labelColour() const {
    const bool hidden =
        hidesSilver(colour()) || (kind_ == Kind::Checkerboard && hidesSilver(CheckerDark));
    return hidden ? DarkLabel : GlyphCellPainter::LabelColor;
}

PreviewFill Background::previewFill(int square) const {
    if (kind_ == Kind::Checkerboard)
        return {rgbOf(CheckerLight), rgbOf(CheckerDark), square};
    // Equal colours and a square of 0 stand for a solid fill.
    return {rgbOf(colour()), rgbOf(colour()), 0};
}

} // namespace glyvern
