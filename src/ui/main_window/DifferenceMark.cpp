#include "ui/main_window/DifferenceMark.h"

#include "ui/shared/DevicePixels.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace glyvern {

namespace {

constexpr int MarkSide = 12; // logical pixels along each short side

// The mark at one size, made once: the grid draws it in every differing cell. Pixel (x, y)
// lies d = (side - 1 - x) + y steps from the corner; the bands of d give crisp stair-step
// edges at any size.
const QImage& markImage(int side, int edge) {
    static QImage image;
    static int madeEdge = 0;
    if (image.width() != side || madeEdge != edge) {
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        madeEdge = edge;
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x) {
                const int d = (side - 1 - x) + y;
                row[x] = d < side - 2 * edge ? qRgb(0xF0, 0x6A, 0x00)
                         : d < side - edge   ? qRgb(0xFF, 0xFF, 0xFF)
                         : d < side          ? qRgb(0x00, 0x00, 0x00)
                                             : qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

void drawDifferenceMark(QPainter& painter, const QRect& cell) {
    const qreal ratio = painterPixelRatio(painter);
    const QPoint topRight = devicePoint(painter, QPointF(cell.left() + cell.width(), cell.top()));
    const int side = std::max(6, static_cast<int>(std::lround(MarkSide * ratio)));
    const int edge = std::max(1, static_cast<int>(std::floor(ratio)));
    drawDeviceImage(painter, topRight - QPoint(side, 0), markImage(side, edge));
}

} // namespace glyvern
