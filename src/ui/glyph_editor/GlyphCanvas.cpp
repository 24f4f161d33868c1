#include "ui/glyph_editor/GlyphCanvas.h"

#include "platform/rgb555.h"
#include "ui/shared/DevicePixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace glyvern {

namespace {

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

constexpr int Square = 8; // the checkerboard's
// How far a plain backdrop's second tone lies from its colour: a checker plain to see.
constexpr int ShadeStep = 0x30;

// A channel value moved off the levels widen5 gives, so that no 5-bit channel shows in it.
int offLevel(int v) {
    if (widen5(static_cast<uint32_t>(v) >> 3) != static_cast<uint32_t>(v))
        return v;
    return v == 0xFF ? v - 1 : v + 1; // the levels lie 8 or 9 apart
}

QRgb offLevels(QRgb c) {
    return qRgb(offLevel(qRed(c)), offLevel(qGreen(c)), offLevel(qBlue(c)));
}

// The second tone of a plain backdrop: c a step darker, or lighter where c is dark.
QRgb shadeOf(QRgb c) {
    const int step = qGray(c) < 0x80 ? ShadeStep : -ShadeStep;
    const auto shade = [step](int v) { return std::clamp(v + step, 0, 0xFF); };
    return qRgb(shade(qRed(c)), shade(qGreen(c)), shade(qBlue(c)));
}

// A pixel c under the grid's pen, 0x404040 at half opacity, blended as the raster painter does.
QRgb underGrid(QRgb c) {
    const auto channel = [](unsigned v) {
        const unsigned t = v * 127;
        return 0x20 + ((t + (t >> 8) + 0x80) >> 8);
    };
    return 0xFF000000u | channel(qRed(c)) << 16 | channel(qGreen(c)) << 8 | channel(qBlue(c));
}

} // namespace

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackdrop(CheckerLight, CheckerDark);
    resize(sizeHint());
}

void GlyphCanvas::setBackdrop(QRgb light, QRgb dark) {
    // One flat colour would show word 0 as that colour, and white as white.
    if ((light & 0xFFFFFFu) == (dark & 0xFFFFFFu))
        dark = shadeOf(light);
    light = offLevels(light);
    dark = offLevels(dark);
    if (light == light_ && dark == dark_)
        return;
    light_ = light;
    dark_ = dark;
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

int GlyphCanvas::pixelSide(qreal ratio) const {
    return wholeScale(zoom_ * std::max<qreal>(ratio, 1));
}

PixelPoint GlyphCanvas::pixelUnder(const QPointF& widgetPoint) const {
    // Device pixels from the widget's corner; the glyph's corner lies within half a device
    // pixel of where the margin ends, wherever the widget sits.
    const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1);
    const QPoint device = (widgetPoint * ratio).toPoint();
    const int corner = qRound(Margin * ratio);
    return canvasPixel(device, QPoint(corner, corner), pixelSide(ratio));
}

std::optional<PixelPoint> GlyphCanvas::pixelAt(QPoint widgetPoint) const {
    const PixelPoint p = pixelUnder(widgetPoint);
    if (p.x < 0 || p.y < 0 || p.x >= image_.width() || p.y >= image_.height())
        return std::nullopt;
    return p;
}

QSize GlyphCanvas::sizeHint() const {
    const qreal ratio = std::max<qreal>(devicePixelRatioF(), 1);
    const qreal side = pixelSide(ratio) / ratio; // logical pixels, at most zoom
    const QSize glyph(static_cast<int>(std::ceil(image_.width() * side - 1e-9)),
                      static_cast<int>(std::ceil(image_.height() * side - 1e-9)));
    return glyph + QSize(2 * Margin, 2 * Margin);
}

void GlyphCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = deviceRectCovering(painter, event->rect());
    const qreal ratio = painterPixelRatio(painter);
    const int side = pixelSide(ratio);
    const int unit = wholeScale(ratio); // the grid's, the frame's and the squares' pixel
    const QRect glyphRect(devicePoint(painter, origin()), image_.size() * side);
    // Everything in device pixels: the glyph's pixels must be whole squares of them.
    useDevicePixels(painter);
    if (image_.isNull()) {
        painter.fillRect(exposed, palette().window());
        return; // a 0 × 0 glyph: nothing to show
    }
    const QRect area = exposed & glyphRect;
    for (const QRect& margin : QRegion(exposed).subtracted(area))
        painter.fillRect(margin, palette().window());
    const QRegion frame = QRegion(glyphRect.adjusted(-unit, -unit, unit, unit)) - glyphRect;
    for (const QRect& edge : frame& exposed)
        painter.fillRect(edge, palette().color(QPalette::WindowText));
    if (area.isEmpty())
        return;
    // The exposed pixels composed opaque and copied unscaled: a scaled, blended image over a
    // checkerboard took longer than a frame for the largest glyph at 8×.
    compose(area.translated(-glyphRect.topLeft()), side, unit);
    painter.drawImage(area.topLeft(), frame_, QRect(QPoint(), area.size()));
}

// The usual squares at 1×, where a pixel cannot hold two; from 2× up never more than half a
// pixel, so that each word-0 pixel shows both tones.
int GlyphCanvas::squareSide(int side, int unit) const {
    const int usual = Square * unit;
    return zoom_ >= 2 ? std::min(usual, side / 2) : usual;
}

void GlyphCanvas::compose(const QRect& area, int side, int unit) {
    if (frame_.width() < area.width() || frame_.height() < area.height())
        frame_ = QImage(area.size().expandedTo(frame_.size()), QImage::Format_RGB32);
    const bool grid = zoom_ >= GridFromZoom;
    const int square = squareSide(side, unit);
    // Rows repeat within a glyph pixel row until a grid line or a checkerboard square begins.
    int lastKind = -1;
    for (int row = 0; row < area.height(); ++row) {
        const int y = area.top() + row;
        const int glyphY = y / side;
        const bool gridRow = grid && glyphY > 0 && y % side < unit;
        const int kind = (glyphY * 2 + (y / square & 1)) * 2 + (gridRow ? 1 : 0);
        auto* line = reinterpret_cast<QRgb*>(frame_.scanLine(row));
        if (kind == lastKind) {
            std::memcpy(line, frame_.constScanLine(row - 1), sizeof(QRgb) * area.width());
            continue;
        }
        lastKind = kind;
        composeLine(line, area.left(), area.width(), y, gridRow, side, unit, square);
    }
}

void GlyphCanvas::composeLine(QRgb* line, int left, int width, int y, bool gridRow, int side,
                              int unit, int square) const {
    const auto* glyphRow = reinterpret_cast<const QRgb*>(image_.constScanLine(y / side));
    const int squareRow = y / square & 1;
    const bool grid = zoom_ >= GridFromZoom;
    for (int i = 0; i < width; ++i) {
        const int x = left + i;
        const int glyphX = x / side;
        QRgb c = glyphRow[glyphX];
        if (qAlpha(c) == 0) // word 0
            c = ((x / square & 1) ^ squareRow) ? dark_ : light_;
        if (gridRow)
            c = underGrid(c);
        if (grid && glyphX > 0 && x % side < unit)
            c = underGrid(c); // crossings darker, as two lines drawn over each other
        line[i] = c;
    }
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
    const PixelPoint p = pixelUnder(event->position());
    emit pressed(p.x, p.y, event->button(), event->modifiers());
}

void GlyphCanvas::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<PixelPoint> on = pixelAt(event->position().toPoint());
    emit hovered(on.has_value(), on ? on->x : 0, on ? on->y : 0);
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        const PixelPoint p = pixelUnder(event->position());
        emit dragged(p.x, p.y, event->modifiers());
    }
}

void GlyphCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const PixelPoint p = pixelUnder(event->position());
    emit released(p.x, p.y, event->button(), event->modifiers());
}

void GlyphCanvas::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore(); // the scroll area scrolls
        return;
    }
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
