#pragma once

#include "drawing/glyph_paint.h"
#include "fonts/font_set.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace glyvern {

// The glyph pixel under widget point for a glyph drawn at origin with each pixel zoom × zoom
// screen pixels: whole pixels counted toward minus infinity, so points left of or above the
// glyph give negative positions and a stroke can leave the glyph and come back.
PixelPoint canvasPixel(QPoint widgetPoint, QPoint origin, int zoom);
// The same, but none for a point off a width × height glyph.
std::optional<PixelPoint> canvasPixelOn(QPoint widgetPoint, QPoint origin, int zoom, int width,
                                        int height);

// A glyph magnified, each pixel a square of zoom screen pixels: word 0 shows the backdrop
// beneath, a grid parts the pixels from 4× up, and a line frames the glyph's edge. So that word 0
// never looks like a colour, the backdrop is always two tones that no word's colour can be, and
// from 2× up its squares are smaller than a pixel: a transparent pixel shows both tones, a
// coloured one a single colour. On a screen whose device pixel ratio is not 1 a pixel is
// wholeScale(zoom × ratio) device pixels square, the glyph's corner on a whole device pixel, and
// the grid, the checkerboard's squares and the frame are wholeScale(ratio) device pixels for
// each logical pixel: at 150 % a glyph pixel at 8× is 12 device pixels, at 1× one. It keeps its
// own image of the glyph, so the glyph it was given may change or go away. Only the exposed
// rectangle is painted, so the largest glyph at the largest zoom repaints as fast as a small
// one. Mouse presses, drags and releases come out as glyph pixel positions.
class GlyphCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 32;
    static constexpr int GridFromZoom = 4;
    // The room around the glyph, for the frame and for a pointer just off the edge.
    static constexpr int Margin = 4;

    explicit GlyphCanvas(QWidget* parent = nullptr);

    void setGlyph(const TCharacter& glyph);
    // What word 0 leaves uncovered: a checkerboard of the two colours in squares of 8 pixels,
    // or of half a glyph pixel where that is smaller (at 2× to 15×). One colour given twice is
    // paired with a shade of it, darker or for a dark colour lighter. Each tone is moved off the
    // levels a 5-bit channel widens to, by one step where it sits on one, so that no word shows
    // in it. A grey checkerboard at first.
    void setBackdrop(QRgb light, QRgb dark);
    static constexpr QRgb CheckerLight = 0xFF9C9C9Cu;
    static constexpr QRgb CheckerDark = 0xFF6C6C6Cu;
    QSize glyphSize() const { return image_.size(); }

    // Clamped to MinZoom..MaxZoom; the widget takes the size of the magnified glyph.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    QPoint origin() const { return {Margin, Margin}; }
    // The glyph pixel under a widget point, or none off the glyph.
    std::optional<PixelPoint> pixelAt(QPoint widgetPoint) const;
    // Device pixels on a side of a glyph pixel at the zoom and device pixel ratio.
    int pixelSide(qreal ratio) const;

    QSize sizeHint() const override;

signals:
    // Positions may lie off the glyph (see canvasPixel).
    void pressed(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void dragged(int x, int y, Qt::KeyboardModifiers modifiers);
    void released(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    // The pointer is over pixel (x, y), or with inside false over no pixel.
    void hovered(bool inside, int x, int y);
    // Ctrl+wheel: steps up (positive) or down.
    void zoomWheel(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The glyph pixel under a widget point, on or off the glyph, at the widget's own ratio.
    PixelPoint pixelUnder(const QPointF& widgetPoint) const;
    // Composes the glyph's pixels in area (device pixels from the glyph's corner, each glyph
    // pixel side square, grid lines and squares in units of unit) into frame_.
    void compose(const QRect& area, int side, int unit);
    void composeLine(QRgb* line, int left, int width, int y, bool gridRow, int side, int unit,
                     int square) const;
    // Device pixels on a side of the backdrop's squares under glyph pixels side square.
    int squareSide(int side, int unit) const;

    QImage image_;   // the glyph at 1×, word 0 fully transparent
    QRgb light_ = 0; // the two tones setBackdrop made
    QRgb dark_ = 0;
    QImage frame_; // kept between repaints, so a repaint allocates nothing
    int zoom_ = 1;
    int wheelAngle_ = 0;
};

} // namespace glyvern
