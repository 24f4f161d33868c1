/*
 * Maps glyph pixels onto whole device pixels, so scaling at fractional ratios never blurs them or
 * makes their widths uneven. The painter functions work from its combined device transformation,
 * or from the part left once the world transformation is divided out. Drawing cancels that
 * remaining part and then paints 1:1. The image functions build enlarged or thinned copies
 * beforehand, with sizes counted in image pixels.
 */
#include "ui/shared/DevicePixels.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace glyvern {

namespace {

// The part of painter's device transformation below its world transformation: the device
// pixel ratio's scale and the offset of the widget in its window. (Qt counts the scale in the
// combined transformation too, so that is no help; nothing here uses a view transformation.)
QTransform deviceScale(const QPainter& painter) {
    // The combined transformation is world times the rest, so multiplying by the inverse of world
    // on the left leaves the rest.
    return painter.worldTransform().inverted() * painter.deviceTransform();
}

} // namespace

int wholeScale(qreal scale) {
    // A hair's tolerance, so that a ratio of 3 computed as 2.9999999 still gives 3.
    const qreal whole = std::floor(scale + 1e-9);
    // 2.5 gives 2 and 0.4 gives 1; the cap at 65536 comes before the cast, which a huge scale
    // would overflow.
    return whole >= 1 ? static_cast<int>(std::min<qreal>(whole, 1 << 16)) : 1;
}

qreal painterPixelRatio(const QPainter& painter) {
    return std::max<qreal>(1, deviceScale(painter).m11());
}

QPoint devicePoint(const QPainter& painter, const QPointF& point) {
    const QPointF p = painter.deviceTransform().map(point);
    return QPoint(qRound(p.x()), qRound(p.y()));
}

QRect deviceRectCovering(const QPainter& painter, const QRectF& rect) {
    return painter.deviceTransform().mapRect(rect).toAlignedRect();
}

void useDevicePixels(QPainter& painter) {
    // Being the inverse of what Qt applies after it, this world transformation makes the two
    // cancel to identity.
    painter.setWorldTransform(deviceScale(painter).inverted());
}

void drawDeviceImage(QPainter& painter, const QPoint& at, const QImage& image,
                     const QRect& source) {
    const QRect from = source.isNull() ? image.rect() : source;
    if (image.isNull() || from.isEmpty())
        return;
    painter.save();
    useDevicePixels(painter);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Target and source have the same size, so the image's own ratio cannot rescale it.
    painter.drawImage(QRect(at, from.size()), image, from);
    painter.restore();
}

QImage magnified(const QImage& image, int factor) {
    factor = std::max(factor, 1);
    if (image.isNull() || factor == 1)
        return image;
    const QImage in = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(in.size() * factor, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        throw std::bad_alloc();
    const auto width = static_cast<size_t>(out.width());
    for (int y = 0; y < in.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(out.scanLine(y * factor));
        for (int x = 0; x < in.width(); ++x)
            std::fill_n(first + static_cast<size_t>(x) * factor, factor, from[x]);
        // The first row of each block is filled pixel by pixel, then copied to the factor - 1 rows
        // below it.
        for (int k = 1; k < factor; ++k)
            std::memcpy(out.scanLine(y * factor + k), first, width * sizeof(QRgb));
    }
    return out;
}

QImage wholePixelImage(const QImage& image, qreal ratio, const QSize& room) {
    ratio = std::max<qreal>(ratio, 1);
    const int side = wholeScale(ratio);
    const auto fits = [&](const QSize& devicePixels) {
        return room.isEmpty() || (devicePixels.width() <= room.width() * ratio &&
                                  devicePixels.height() <= room.height() * ratio);
    };
    QImage shown;
    if (image.isNull() || fits(image.size() * side)) {
        shown = magnified(image, side);
    } else {
        int step = 2;
        // Rounds up, so 5 pixels at step 2 keep pixels 0, 2 and 4, and x * step stays inside the
        // image. A 100 × 40 image at ratio 1.5 in a 60 × 60 room has 90 × 90 device pixels, so
        // step 2 fits it as 50 × 20.
        const auto every = [&](int length) { return (length + step - 1) / step; };
        while (!fits(QSize(every(image.width()), every(image.height()))))
            ++step;
        shown = QImage(every(image.width()), every(image.height()), QImage::Format_ARGB32);
        if (shown.isNull())
            throw std::bad_alloc();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                shown.setPixel(x, y, image.pixel(x * step, y * step));
    }
    shown.setDevicePixelRatio(ratio);
    return shown;
}

} // namespace glyvern
