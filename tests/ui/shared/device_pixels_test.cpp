// Glyph pixels at every device pixel ratio: a checkerboard glyph of two colours, rendered by
// each view into an image of that ratio, must show exactly its two colours, every glyph pixel
// a square of the same whole number of device pixels. Any blending shows as a third colour,
// any uneven scaling as runs of two lengths. The widgets are rendered at an odd logical offset
// so that at 1.25 and 1.75 they start between device pixels.
#include "qt_printers.h"

#include "fonts/font_set.h"
#include "glyph_fixture.h"
#include "platform/rgb555.h"
#include "preview/text_layout.h"
#include "ui/glyph_editor/GlyphCanvas.h"
#include "ui/main_window/DrawGrid.h"
#include "ui/preview/Preview.h"
#include "ui/shared/DevicePixels.h"
#include "ui/shared/GlyphCellPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

namespace glyvern {
namespace {

constexpr uint16_t Red = 0x7C00;
constexpr uint16_t Blue = 0x001F;
const QRgb RedRgb = 0xFF000000u | rgbFrom555(Red);
const QRgb BlueRgb = 0xFF000000u | rgbFrom555(Blue);

// width × height, red and blue by turns in both directions.
TCharacter checkerboard(int width, int height) {
    TCharacter glyph;
    test::setGlyph(glyph, width, height, {});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            glyph.Pixels.push_back((x + y) % 2 ? Blue : Red);
    return glyph;
}

// One area of red and blue pixels touching each other: its bounding box, whether every pixel
// in the box is red or blue, and the length of every run of one colour along the box's rows
// and columns (0 when runs of different lengths occur).
struct Block {
    QRect box;
    bool solid = true;
    int run = 0;
};

bool glyphColour(QRgb c) {
    return c == RedRgb || c == BlueRgb;
}

// The common length of the runs of one colour in length pixels from at, step apart.
int runLength(const QImage& shot, QPoint at, QPoint step, int length) {
    int common = -1;
    int run = 0;
    QRgb last = 0;
    for (int i = 0; i < length; ++i, at += step) {
        const QRgb c = shot.pixel(at);
        if (i > 0 && c != last) {
            if (common >= 0 && run != common)
                return 0;
            common = run;
            run = 0;
        }
        last = c;
        ++run;
    }
    return common >= 0 && run != common ? 0 : run;
}

std::vector<Block> blocks(const QImage& shot) {
    std::vector<Block> found;
    std::vector<bool> seen(static_cast<size_t>(shot.width() * shot.height()));
    const auto index = [&](QPoint p) { return static_cast<size_t>(p.y() * shot.width() + p.x()); };
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (seen[index({x, y})] || !glyphColour(shot.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            std::deque<QPoint> todo{{x, y}};
            seen[index({x, y})] = true;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop_front();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (shot.rect().contains(n) && !seen[index(n)] && glyphColour(shot.pixel(n))) {
                        seen[index(n)] = true;
                        todo.push_back(n);
                    }
                }
            }
            Block b{box, true, 0};
            for (int by = box.top(); by <= box.bottom(); ++by)
                for (int bx = box.left(); bx <= box.right(); ++bx)
                    b.solid = b.solid && glyphColour(shot.pixel(bx, by));
            if (b.solid) {
                int run = runLength(shot, box.topLeft(), {1, 0}, box.width());
                for (int by = box.top(); by <= box.bottom() && run; ++by)
                    if (runLength(shot, {box.left(), by}, {1, 0}, box.width()) != run)
                        run = 0;
                for (int bx = box.left(); bx <= box.right() && run; ++bx)
                    if (runLength(shot, {bx, box.top()}, {0, 1}, box.height()) != run)
                        run = 0;
                b.run = run;
            }
            found.push_back(b);
        }
    }
    return found;
}

// Empty when shot holds exactly one checkerboard of glyphSize, each pixel side device pixels
// square; else what is wrong.
std::string crispness(const QImage& shot, QSize glyphSize, int side) {
    const std::vector<Block> found = blocks(shot);
    std::ostringstream out;
    if (found.size() != 1) {
        out << found.size() << " areas of glyph colours instead of 1";
        if (!found.empty())
            out << ", the first " << found[0].box.width() << " x " << found[0].box.height();
        return out.str();
    }
    const Block& b = found[0];
    if (!b.solid)
        out << "other colours inside the glyph; ";
    else if (b.run != side)
        out << "runs " << (b.run ? std::to_string(b.run) : std::string("of uneven lengths"))
            << " instead of " << side << "; ";
    if (b.box.size() != glyphSize * side)
        out << "glyph " << b.box.width() << " x " << b.box.height() << " device pixels instead of "
            << glyphSize.width() * side << " x " << glyphSize.height() * side;
    return out.str();
}

// The ratio Qt paints at on a device of ratio: at least 1.
qreal painted(qreal ratio) {
    return std::max<qreal>(ratio, 1);
}

// widget rendered at logical offset into an image of device pixel ratio ratio.
QImage shot(QWidget& widget, qreal ratio, QPoint offset = QPoint(13, 13)) {
    const qreal scale = painted(ratio);
    QImage image(static_cast<int>(std::ceil((widget.width() + offset.x()) * scale)),
                 static_cast<int>(std::ceil((widget.height() + offset.y()) * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget.render(&image, offset);
    return image;
}

// The ratios of common screens, and below 1 and a large one, which must come out sane.
const qreal Ratios[] = {1, 1.25, 1.5, 1.75, 2, 3, 0.5, 4};

std::string ratioName(qreal ratio) {
    std::string name = std::to_string(static_cast<int>(std::lround(ratio * 100)));
    return "Percent" + name;
}

TEST(WholeScale, IsTheLargestWholeNumberNotAboveTheScaleAndAtLeastOne) {
    const struct {
        qreal scale;
        int side;
    } cases[] = {{1, 1},
                 {1.25, 1},
                 {1.5, 1},
                 {1.75, 1},
                 {2, 2},
                 {2.5, 2},
                 {3, 3},
                 {4, 4},
                 {12, 12},
                 {0.5, 1},
                 {0, 1},
                 {-3, 1},
                 {2.9999999999, 3},
                 {std::nan(""), 1},
                 {1e300, 1 << 16}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeScale(c.scale), c.side) << c.scale;
}

class GridCrispness : public testing::TestWithParam<qreal> {};

TEST_P(GridCrispness, EachGlyphPixelIsAWholeSquareOfDevicePixels) {
    const qreal ratio = GetParam();
    TCharacterSet set;
    set.Characters[17] = checkerboard(20, 13);
    GlyphCellPainter painter;
    DrawGrid grid;
    grid.setColumnCount(GlyphCellPainter::Columns);
    grid.setRowCount(GlyphCellPainter::Rows);
    grid.setCellWidth(GlyphCellPainter::CellSide);
    grid.setCellHeight(GlyphCellPainter::CellSide);
    grid.resize(grid.sizeHint());
    QObject::connect(&grid, &DrawGrid::drawCell,
                     [&](int column, int row, const QRect& rect, DrawGrid::DrawState) {
                         painter.draw(*grid.canvas(), rect, grid.font(), Qt::white, set, 0,
                                      row * GlyphCellPainter::Columns + column);
                     });
    const int side = wholeScale(painted(ratio));
    EXPECT_EQ(crispness(shot(grid, ratio), QSize(20, 13), side), "");
    // The cache made for one ratio is not shown at another.
    EXPECT_EQ(crispness(shot(grid, 2), QSize(20, 13), 2), "");
    EXPECT_EQ(crispness(shot(grid, ratio), QSize(20, 13), side), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, GridCrispness, testing::ValuesIn(Ratios),
                         [](const auto& info) { return ratioName(info.param); });

struct CanvasCase {
    qreal ratio;
    int zoom;
};

class CanvasCrispness : public testing::TestWithParam<CanvasCase> {};

// The glyph editor's canvas, and at zoom 1 its 1× view (the same widget); below 4× it draws
// no pixel grid, so its glyph pixels are exactly the glyph's colours.
TEST_P(CanvasCrispness, EachGlyphPixelIsAWholeSquareOfDevicePixels) {
    const auto [ratio, zoom] = GetParam();
    GlyphCanvas canvas;
    canvas.setGlyph(checkerboard(9, 6));
    canvas.setZoom(zoom);
    EXPECT_EQ(crispness(shot(canvas, ratio), QSize(9, 6), wholeScale(zoom * painted(ratio))), "");
}

std::vector<CanvasCase> canvasCases() {
    std::vector<CanvasCase> cases;
    for (const qreal ratio : Ratios)
        for (const int zoom : {1, 2, 3})
            cases.push_back({ratio, zoom});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasCrispness, testing::ValuesIn(canvasCases()),
                         [](const auto& info) {
                             return ratioName(info.param.ratio) + "Zoom" +
                                    std::to_string(info.param.zoom);
                         });

class PreviewCrispness : public testing::TestWithParam<CanvasCase> {};

TEST_P(PreviewCrispness, EachGlyphPixelIsAWholeSquareOfDevicePixels) {
    const auto [ratio, zoom] = GetParam();
    const TFontSets sets = test::makeSets([](int, int index, TCharacter& glyph) {
        if (index == 'A' - FirstCharCode)
            glyph = checkerboard(7, 5);
    });
    const TextLayout layout = layoutText(U"A", sets, {0}, {});
    PreviewCanvas canvas;
    canvas.show(layout, &sets, zoom, Background(), false);
    EXPECT_EQ(crispness(shot(canvas, ratio), QSize(7, 5), wholeScale(zoom * painted(ratio))), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, PreviewCrispness, testing::ValuesIn(canvasCases()),
                         [](const auto& info) {
                             return ratioName(info.param.ratio) + "Zoom" +
                                    std::to_string(info.param.zoom);
                         });

// The Render set from font previews: whole device pixels per picture pixel, and a picture too
// large for its room shown by every n-th pixel, never blended.
TEST(WholePixelImage, ShowsEveryPixelAsAWholeSquareOrEveryNthPixelWhenTooLarge) {
    QImage picture(9, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? BlueRgb : RedRgb);
    for (const qreal ratio : Ratios) {
        const QImage shown = wholePixelImage(picture, ratio);
        EXPECT_EQ(shown.devicePixelRatio(), std::max<qreal>(ratio, 1)) << ratio;
        EXPECT_EQ(crispness(shown, QSize(9, 6), wholeScale(ratio)), "") << ratio;
    }
    // 9 × 6 in a room of 4 × 4 logical pixels at 1.5 (6 × 6 device pixels): every 2nd pixel.
    const QImage reduced = wholePixelImage(picture, 1.5, QSize(4, 4));
    ASSERT_EQ(reduced.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(reduced.pixel(x, y), picture.pixel(2 * x, 2 * y)) << x << ", " << y;
    EXPECT_TRUE(wholePixelImage(QImage(), 2).isNull());
}

} // namespace
} // namespace glyvern
