#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

class QImage;
class QPainter;
class QPointF;
class QRectF;
class QTransform;

namespace glyvern {

// Glyph pixels are drawn as equal squares of whole device pixels. Qt scales logical pixels by
// the screen's device pixel ratio, which at 1.25, 1.5 or 1.75 would make a glyph's pixels one
// and two device pixels wide by turns; so every view that shows glyph pixels draws them itself,
// in device pixels, and leaves text, frames and controls to Qt.

// Device pixels on a side of one glyph pixel shown at scale (a view's zoom times the device
// pixel ratio): the largest whole number not above it, at least 1.
int wholeScale(qreal scale);

// The device pixel ratio painter draws at: its scale from logical coordinates, before its own
// transformations, to device pixels; at least 1, as Qt's painter treats every device.
qreal painterPixelRatio(const QPainter& painter);

// The device pixel nearest to where point (painter's coordinates) lands: the corner Qt gives a
// rectangle filled from there, so glyphs snapped here line up with the cells filled behind them.
QPoint devicePoint(const QPainter& painter, const QPointF& point);

// Every device pixel rect (painter's coordinates) touches: what a paint of rect must cover.
QRect deviceRectCovering(const QPainter& painter, const QRectF& rect);

// Makes device pixels painter's unit, its origin the device's top-left corner, until the
// caller restores the painter. The clip, kept in device pixels, stays as it was.
void useDevicePixels(QPainter& painter);

// Draws source of image (all of it when null) 1:1 with its top-left at device pixel at,
// whatever painter's transformation and image's own device pixel ratio; never smoothed.
void drawDeviceImage(QPainter& painter, const QPoint& at, const QImage& image,
                     const QRect& source = QRect());

// image with every pixel repeated into a factor × factor square (factor at least 1).
QImage magnified(const QImage& image, int factor);

// image as a label shows it pixel for pixel at device pixel ratio ratio: each pixel a square of
// wholeScale(ratio) device pixels; or, where that would not fit in room (logical pixels, an
// empty room holds anything), every n-th pixel of every n-th row, one device pixel each, for
// the smallest whole n that fits. Its device pixel ratio is ratio, so Qt draws it unscaled.
QImage wholePixelImage(const QImage& image, qreal ratio, const QSize& room = QSize());

} // namespace glyvern
