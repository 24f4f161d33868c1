// The glyph grid as it paints through the glyph cell painter, which draws of each glyph only
// what stays visible. The oracle is the same grid whose cells draw every glyph whole and
// unclipped, each later cell covering what it covers: the two must agree pixel for pixel, at
// every device pixel ratio, each glyph drawn whole in whole device pixels from its cell's corner.
#include "qt_printers.h"

#include "fonts/font_set.h"
#include "fonts/glyph_bitmap.h"
#include "platform/bitmap.h"
#include "ui/main_window/DrawGrid.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/DevicePixels.h"
#include "ui/shared/GlyphCellPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glyvern {
namespace {

// The painter's picture of the grid is the main window's grid.
static_assert(GlyphCellPainter::Columns == GridColumns);
static_assert(GlyphCellPainter::Rows == GridRows);
static_assert(GlyphCellPainter::Pitch == CellPitch);

// A cell drawn the plain way: fill, label, then the glyph's whole picture from the cell's
// corner with black left out, nothing clipped.
void drawWholeGlyph(QPainter& canvas, const QRect& rect, const QFont& gridFont,
                    const QColor& window, const TCharacterSet& set, int index) {
    const QBrush brush(window, Qt::SolidPattern);
    canvas.setBrush(brush);
    canvas.setFont(GlyphCellPainter::labelFont(gridFont));
    canvas.setPen(GlyphCellPainter::LabelColor);
    canvas.fillRect(rect, brush);
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip); // the label stays in its cell
    canvas.drawText(rect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                    characterLabel(index + FirstCharCode, CodePage()));
    canvas.restore();

    Bitmap bitmap;
    bitmap.transparent = true;
    bitmap.transparentColor = 0x000000;
    CharacterToBitmap(set, static_cast<uint8_t>(index), bitmap);
    const QImage image = bitmapImage(bitmap);
    // The whole glyph from the cell's corner snapped to a device pixel, each pixel an even square.
    if (!image.isNull())
        drawDeviceImage(canvas, devicePoint(canvas, rect.topLeft()),
                        magnified(image, wholeScale(painterPixelRatio(canvas))));
}

// Random words with about one in blackOneIn black, bit 15 set at random.
void fill(TCharacter& glyph, int width, int height, int blackOneIn, std::mt19937& rng) {
    glyph.Width = static_cast<uint8_t>(width);
    glyph.Height = static_cast<uint8_t>(height);
    glyph.Pixels.resize(pixelCount(glyph));
    for (uint16_t& p : glyph.Pixels) {
        const bool black = blackOneIn > 0 && rng() % static_cast<unsigned>(blackOneIn) == 0;
        p = static_cast<uint16_t>((rng() & 0x8000) | (black ? 0 : 1 + rng() % 0x7FFF));
    }
}

// The largest set the format holds: 224 glyphs of 255 × 255, a third of their pixels black.
TCharacterSet largestSet() {
    TCharacterSet set;
    std::mt19937 rng(5);
    for (TCharacter& glyph : set.Characters)
        fill(glyph, MaxGlyphSide, MaxGlyphSide, 3, rng);
    return set;
}

// Sides around the cell and the pitch, long thin glyphs along the lines, glyphs that are mostly
// holes so earlier glyphs show through on the lines, and some that are almost all opaque.
TCharacterSet mixedSet() {
    struct Size {
        int width, height;
    };
    const std::vector<Size> sizes = {{255, 255}, {36, 36}, {35, 35}, {37, 1},  {1, 255},
                                     {255, 1},   {36, 1},  {1, 36},  {0, 0},   {12, 9},
                                     {200, 37},  {71, 71}, {72, 73}, {34, 36}, {255, 40}};
    TCharacterSet set;
    std::mt19937 rng(11);
    for (int i = 0; i < CharacterCount; ++i) {
        const Size s = sizes[static_cast<size_t>(i * 7) % sizes.size()];
        const int blackOneIn = i % 5 == 0 ? 2 : i % 3 == 0 ? 3 : i % 3 == 1 ? 10 : 0;
        fill(set.Characters[static_cast<size_t>(i)], s.width, s.height, blackOneIn, rng);
    }
    fill(set.Characters[17], 255, 255, 1, rng); // all black: nothing of it shows
    for (const int i : {15, 31, 208, 222, 223}) // the last column and the last row
        fill(set.Characters[static_cast<size_t>(i)], 255, 255, 4, rng);
    // A glyph without the pixels its size calls for is not drawn at all.
    set.Characters[40].Width = 200;
    set.Characters[40].Height = 200;
    set.Characters[40].Pixels.assign(10, 0x7FFF);
    return set;
}

// Random sides from 0 to 255 and random shares of black.
TCharacterSet randomSet() {
    TCharacterSet set;
    std::mt19937 rng(23);
    std::uniform_int_distribution<int> side(0, MaxGlyphSide);
    for (TCharacter& glyph : set.Characters)
        fill(glyph, side(rng), side(rng), static_cast<int>(rng() % 6), rng);
    return set;
}

struct SetCase {
    const char* name;
    TCharacterSet (*make)();
};

// One grid as the main window sets it up, in a shown window so that it can take the focus,
// painting either through the painter or the plain way, into images of a device pixel ratio.
class GridPaint : public testing::TestWithParam<std::tuple<SetCase, qreal>> {
protected:
    GridPaint() : grid(new DrawGrid(&window)) {
        grid->setColumnCount(16);
        grid->setRowCount(14);
        grid->setCellWidth(35);
        grid->setCellHeight(35);
        grid->setGridLineWidth(1);
        grid->resize(579, 507);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        grid->setFont(font);
        QObject::connect(
            grid, &DrawGrid::drawCell,
            [this](int column, int row, const QRect& rect, DrawGrid::DrawState) {
                const int index = row * 16 + column;
                const QColor base = grid->palette().color(QPalette::Base);
                if (whole)
                    drawWholeGlyph(*grid->canvas(), rect, grid->font(), base, set, index);
                else
                    painter.draw(*grid->canvas(), rect, grid->font(), base, set, 0, index);
            });
        window.show();
    }

    // Paints region (everything if empty) of the grid onto image in its place, through the
    // painter or the plain way.
    void paint(QImage& image, bool wholeGlyphs, const QRegion& region = {}) {
        whole = wholeGlyphs;
        grid->render(&image, region.boundingRect().topLeft(), region);
    }

    QImage blank() const {
        QImage image(static_cast<int>(std::ceil(579 * ratio)),
                     static_cast<int>(std::ceil(507 * ratio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        return image;
    }

    // Both ways from blank images.
    void paintBoth(QImage& cells, QImage& plain, const QRegion& region = {}) {
        paint(cells, false, region);
        paint(plain, true, region);
    }

    QWidget window;
    DrawGrid* grid; // owned by window
    TCharacterSet set = std::get<0>(GetParam()).make();
    qreal ratio = std::get<1>(GetParam());
    GlyphCellPainter painter;
    bool whole = false;
};

// Empty when the images agree, else how many pixels differ and the first of them.
std::string difference(const QImage& cells, const QImage& plain) {
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (cells.pixel(x, y) == plain.pixel(x, y))
                continue;
            if (count++ == 0)
                first << std::hex << " first at " << std::dec << x << ", " << y << ": " << std::hex
                      << cells.pixel(x, y) << " instead of " << plain.pixel(x, y);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first.str();
}

TEST_P(GridPaint, ShowsExactlyWhatWholeGlyphsShow) {
    grid->setSelection(0, 0); // highlighted, then covered by the handler's fill
    QImage cells = blank(), plain = blank();
    paintBoth(cells, plain);
    EXPECT_EQ(difference(cells, plain), "");

    // Again from the cache.
    QImage again = blank();
    paint(again, false);
    EXPECT_EQ(difference(again, plain), "");
}

TEST_P(GridPaint, PartialRepaintsShowWhatWholeGlyphsShow) {
    QImage cells = blank(), plain = blank();
    paintBoth(cells, plain);
    ASSERT_EQ(difference(cells, plain), "");

    // The grid repaints cells on their own when the selection or the focus moves: one cell,
    // or the two of a move at once.
    const QPoint border(2, 2);
    const QRegion regions[] = {
        QRegion(grid->cellRect(3, 2).translated(border)),
        QRegion(grid->cellRect(1, 1).translated(border)) +
            QRegion(grid->cellRect(9, 7).translated(border)),
    };
    for (const QRegion& region : regions) {
        grid->setSelection(grid->column() + 5, grid->row() + 3);
        paintBoth(cells, plain, region);
        EXPECT_EQ(difference(cells, plain), "") << "region at " << region.boundingRect().x();
    }
}

TEST_P(GridPaint, GlyphsChangedAndForgottenShowTheirNewPictures) {
    QImage cells = blank();
    paint(cells, false); // fills the cache

    // A big glyph becomes small, a small one big, one loses every pixel but black, one is
    // freed, and the last cell grows: each changes the lines of cells after it.
    std::mt19937 rng(3);
    fill(set.Characters[0], 3, 2, 0, rng);
    fill(set.Characters[9], 255, 255, 5, rng);
    fill(set.Characters[50], 90, 255, 1, rng);
    set.FreeCharacter(66);
    fill(set.Characters[223], 255, 255, 2, rng);
    for (const int i : {0, 9, 50, 66, 223})
        painter.forget(i);

    QImage plain = blank();
    cells = blank();
    paintBoth(cells, plain);
    EXPECT_EQ(difference(cells, plain), "");
}

TEST_P(GridPaint, FocusRectangleOnABigGlyphsCell) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));

    for (const QPoint cell : {QPoint(0, 0), QPoint(15, 0), QPoint(7, 13), QPoint(15, 13)}) {
        grid->setSelection(cell.x(), cell.y());
        QImage cells = blank(), plain = blank();
        paintBoth(cells, plain);
        EXPECT_EQ(difference(cells, plain), "") << "cell " << cell.x() << ", " << cell.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, GridPaint,
                         testing::Combine(testing::Values(SetCase{"Largest", largestSet},
                                                          SetCase{"Mixed", mixedSet},
                                                          SetCase{"Random", randomSet}),
                                          testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 3.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "At" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param) * 100));
                         });

// What the cache makes of one cell: the glyph clipped to the cell, the lines after the cell
// only when something shows on them, and nothing at all when nothing shows.
TEST(GlyphCellPainterCellImage, HoldsOnlyWhatShows) {
    TCharacterSet set;
    GlyphCellPainter painter;
    set.Characters[5] = TCharacter{12, 9, 0, PixelWords(12 * 9, 0x7C00)};
    EXPECT_EQ(painter.cellImage(set, 0, 5).size(), QSize(12, 9));
    EXPECT_TRUE(painter.cellImage(set, 0, 6).isNull());

    // 40 × 1 runs over the line right of its cell and ends in the next cell.
    set.Characters[5] = TCharacter{40, 1, 0, PixelWords(40, 0x001F)};
    painter.forget(5);
    EXPECT_EQ(painter.cellImage(set, 0, 5).size(), QSize(36, 1));
    EXPECT_EQ(painter.cellImage(set, 0, 5).pixel(35, 0), 0xFF0000FFu);

    // 1 × 80 of cell 5 reaches the line below cell 21 (its neighbour below), which shows it
    // there although cell 21 has no glyph.
    set.Characters[5] = TCharacter{1, 80, 0, PixelWords(80, 0x03E0)};
    painter.forget(5);
    EXPECT_EQ(painter.cellImage(set, 0, 5).size(), QSize(1, 36));
    const QImage& below = painter.cellImage(set, 0, 21);
    ASSERT_EQ(below.size(), QSize(1, 36));
    EXPECT_EQ(below.pixel(0, 35), 0xFF00FF00u);
    EXPECT_EQ(below.pixel(0, 34), 0x00000000u) << "inside cell 21 nothing of cell 5 shows";
}

} // namespace
} // namespace glyvern
