/*
 * Shows one glyph enlarged over a checkerboard, with a grid at larger zooms, and reports mouse
 * actions as signals in glyph pixels. setGlyph converts the 5-5-5 words into image_, whose size,
 * zoom_ and the margin set the widget's size. Painting composes just the exposed part into frame_
 * and copies it to the screen. Painting and mouse handling share the same origin and zoom, so a
 * reported pixel is the one seen under the pointer.
 */
#include "ui/GlyphCanvas.h"

#include "platform/rgb555.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace glyvern {

namespace {

// Rounds down for negative a too, with b above 0: -1 and -8 by 8 give -1, and -9 gives -2. Plain
// division would give 0 for -1 and so count points just left of the glyph as its first column.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

constexpr int Square = 8; // the checkerboard's

// A pixel c under the grid's pen, 0x404040 at half opacity, blended as the raster painter does.
QRgb underGrid(QRgb c) {
    // The pen adds 0x20 and the pixel keeps 127/255 of its value, rounded: 255 becomes 32 + 127 =
    // 159, and 0 becomes 32.
    const auto channel = [](unsigned v) {
        const unsigned t = v * 127;
        return 0x20 + ((t + (t >> 8) + 0x80) >> 8);
    };
    return 0xFF000000u | channel(qRed(c)) << 16 | channel(qGreen(c)) << 8 | channel(qBlue(c));
}

} // namespace

// The result is not limited to the glyph and can be negative; canvasPixelOn adds that check.
PixelPoint canvasPixel(QPoint widgetPoint, QPoint origin, int zoom) {
    const QPoint p = widgetPoint - origin;
    return {floorDiv(p.x(), zoom), floorDiv(p.y(), zoom)};
}

std::optional<PixelPoint> canvasPixelOn(QPoint widgetPoint, QPoint origin, int zoom, int width,
                                        int height) {
    const PixelPoint p = canvasPixel(widgetPoint, origin, zoom);
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height)
        return std::nullopt;
    return p;
}

GlyphCanvas::GlyphCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent must cover each exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

void GlyphCanvas::setBackdrop(QRgb light, QRgb dark) {
    if (light == light_ && dark == dark_)
        return;
    light_ = 0xFF000000u | light;
    dark_ = 0xFF000000u | dark;
    update();
}

void GlyphCanvas::setGlyph(const TCharacter& glyph) {
    const QSize size(glyph.Width, glyph.Height);
    if (pixelCount(glyph) == 0) {
        image_ = QImage();
    } else {
        if (image_.size() != size)
            image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        const uint16_t* word = glyph.Pixels.data();
        for (int y = 0; y < glyph.Height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            // Only word 0 becomes transparent; another word that converts to black still gets full
            // alpha and hides the checkerboard.
            for (int x = 0; x < glyph.Width; ++x, ++word)
                line[x] = *word == 0 ? 0 : 0xFF000000u | rgbFrom555(*word);
        }
    }
    resize(sizeHint());
    update();
}

void GlyphCanvas::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, MinZoom, MaxZoom);
    resize(sizeHint());
    update();
}

std::optional<PixelPoint> GlyphCanvas::pixelAt(QPoint widgetPoint) const {
    return canvasPixelOn(widgetPoint, origin(), zoom_, image_.width(), image_.height());
}

QSize GlyphCanvas::sizeHint() const {
    return image_.size() * zoom_ + QSize(2 * Margin, 2 * Margin);
}

void GlyphCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (image_.isNull()) {
        painter.fillRect(exposed, palette().window());
        return; // a 0 × 0 glyph: nothing to show
    }
    const QRect glyphRect(origin(), image_.size() * zoom_);
    const QRect area = exposed & glyphRect;
    for (const QRect& margin : QRegion(exposed).subtracted(area))
        painter.fillRect(margin, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    // drawRect's outline extends one pixel past the rectangle's width and height, so this frame
    // lies just outside the glyph on all four sides. It comes after the margin fill, which would
    // otherwise cover it.
    painter.drawRect(glyphRect.adjusted(-1, -1, 0, 0));
    if (area.isEmpty())
        return;
    // The exposed pixels composed opaque and copied unscaled: a scaled, blended image over a
    // checkerboard took longer than a frame for the largest glyph at 8×.
    compose(area.translated(-glyphRect.topLeft()));
    painter.drawImage(area.topLeft(), frame_, QRect(QPoint(), area.size()));
}

// area is in zoomed pixels counted from the glyph's top left corner, so the checkerboard and grid
// stay fixed to the glyph whichever part is exposed. frame_ only grows, and may be larger than
// area.
void GlyphCanvas::compose(const QRect& area) {
    if (frame_.width() < area.width() || frame_.height() < area.height())
        frame_ = QImage(area.size().expandedTo(frame_.size()), QImage::Format_RGB32);
    // Rows repeat within a glyph pixel row until a grid line or a checkerboard square begins.
    int lastKind = -1;
    for (int row = 0; row < area.height(); ++row) {
        const int y = area.top() + row;
        const int glyphY = y / zoom_;
        const bool gridRow = zoom_ >= GridFromZoom && glyphY > 0 && y % zoom_ == 0;
        // Packs glyph row, square parity and grid line into one number; rows with equal numbers
        // look the same. At zoom 12 with the grid on, rows 0, 8, 12, 13 and 16 are composed and
        // those between are copied. The start value -1 matches no kind, so the first row is never
        // copied from a row before it.
        const int kind = (glyphY * 2 + (y / Square & 1)) * 2 + (gridRow ? 1 : 0);
        auto* line = reinterpret_cast<QRgb*>(frame_.scanLine(row));
        if (kind == lastKind) {
            std::memcpy(line, frame_.constScanLine(row - 1), sizeof(QRgb) * area.width());
            continue;
        }
        lastKind = kind;
        composeLine(line, area.left(), area.width(), y, gridRow);
    }
}

void GlyphCanvas::composeLine(QRgb* line, int left, int width, int y, bool gridRow) const {
    const auto* glyphRow = reinterpret_cast<const QRgb*>(image_.constScanLine(y / zoom_));
    const int squareRow = y / Square & 1;
    const bool grid = zoom_ >= GridFromZoom;
    for (int i = 0; i < width; ++i) {
        const int x = left + i;
        const int glyphX = x / zoom_;
        // Alpha here is either 0 or 255, so the premultiplied value is already the plain colour.
        QRgb c = glyphRow[glyphX];
        if (qAlpha(c) == 0) // word 0
            c = ((x / Square & 1) ^ squareRow) ? dark_ : light_;
        if (gridRow)
            c = underGrid(c);
        // Lines lie on the first screen column of a glyph pixel; column 0 has none, as the outer
        // frame borders it.
        if (grid && glyphX > 0 && x % zoom_ == 0)
            c = underGrid(c); // crossings darker, as two lines drawn over each other
        line[i] = c;
    }
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
    // Presses, drags and releases may carry coordinates outside the glyph, whereas hovered reports
    // a position only on it.
    const PixelPoint p = canvasPixel(event->position().toPoint(), origin(), zoom_);
    emit pressed(p.x, p.y, event->button(), event->modifiers());
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const std::optional<PixelPoint> on = pixelAt(point);
    emit hovered(on.has_value(), on ? on->x : 0, on ? on->y : 0);
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        const PixelPoint p = canvasPixel(point, origin(), zoom_);
        emit dragged(p.x, p.y, event->modifiers());
    }
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const PixelPoint p = canvasPixel(event->position().toPoint(), origin(), zoom_);
    emit released(p.x, p.y, event->button(), event->modifiers());
}

void GlyphCanvas::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    // A standard wheel notch is 120. Smaller turns add up: three of 50 give one step and leave 30
    // for the next event.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / 120;
    wheelAngle_ -= steps * 120;
    if (steps)
        emit zoomWheel(steps);
    event->accept();
}

void GlyphCanvas::leaveEvent(QEvent* event) {
    emit hovered(false, 0, 0);
    QWidget::leaveEvent(event);
}

} // namespace glyvern
