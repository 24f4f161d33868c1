#include "ui/GlyphCanvas.h"

#include "platform/rgb555.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace glyvern {

namespace {

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

QBrush checkerboardBrush() {
    constexpr int Square = 8;
    QImage tile(2 * Square, 2 * Square, QImage::Format_RGB32);
    const QRgb light = qRgb(0x9C, 0x9C, 0x9C);
    const QRgb dark = qRgb(0x6C, 0x6C, 0x6C);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            tile.setPixel(x, y, ((x / Square) ^ (y / Square)) & 1 ? dark : light);
    }
    return QBrush(tile);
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

GlyphCanvas::GlyphCanvas(QWidget* parent) : QWidget(parent), checkerboard_(checkerboardBrush()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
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

std::optional<PixelPoint> GlyphCanvas::pixelAt(QPoint widgetPoint) const {
    return canvasPixelOn(widgetPoint, origin(), zoom_, image_.width(), image_.height());
}

QSize GlyphCanvas::sizeHint() const {
    return image_.size() * zoom_ + QSize(2 * Margin, 2 * Margin);
}

void GlyphCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().window());
    if (image_.isNull())
        return; // a 0 × 0 glyph: nothing to show
    const QRect glyphRect(origin(), image_.size() * zoom_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(glyphRect.adjusted(-1, -1, 0, 0));
    const QRect area = exposed & glyphRect;
    if (area.isEmpty())
        return;

    // Only the pixels the exposed rectangle touches, scaled without smoothing.
    const int x0 = (area.left() - glyphRect.left()) / zoom_;
    const int y0 = (area.top() - glyphRect.top()) / zoom_;
    const int x1 = (area.right() - glyphRect.left()) / zoom_;
    const int y1 = (area.bottom() - glyphRect.top()) / zoom_;
    const QRect source(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    const QRect target(glyphRect.topLeft() + QPoint(x0, y0) * zoom_, source.size() * zoom_);
    painter.setBrushOrigin(glyphRect.topLeft());
    painter.fillRect(area, checkerboard_);
    painter.drawImage(target, image_, source);

    if (zoom_ < GridFromZoom)
        return;
    std::vector<QLine> lines;
    lines.reserve(static_cast<size_t>(source.width() + source.height()));
    for (int x = x0 + 1; x <= x1; ++x) {
        const int sx = glyphRect.left() + x * zoom_;
        lines.emplace_back(sx, target.top(), sx, target.bottom());
    }
    for (int y = y0 + 1; y <= y1; ++y) {
        const int sy = glyphRect.top() + y * zoom_;
        lines.emplace_back(target.left(), sy, target.right(), sy);
    }
    painter.setPen(QColor(0x40, 0x40, 0x40, 0x80));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void GlyphCanvas::mousePressEvent(QMouseEvent* event) {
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
