// The owner-drawn grid on its own: layout, the mouse mapping, default drawing, the draw-cell
// signal and selection moves by keyboard and mouse. Set up like the glyph grid: 16 × 14 cells
// of 35 pixels with 1-pixel lines.
#include "qt_printers.h"

#include "ui/main_window/DrawGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace glyvern {
namespace {

// The line colour the pixel checks expect. QColor equality is exact, so a blended or antialiased
// line would fail the comparison.
const QColor Silver(0xC0, 0xC0, 0xC0);

// Across, 16 cells of 35 pixels and the 15 lines between them make 575; down, 14 × 35 + 13 makes
// 503. The size set here adds 4 pixels each way for the border, 2 on every side. With a parent,
// both the returned pointer and the parent would own the grid, so such a caller must release it.
std::unique_ptr<DrawGrid> makeGrid(QWidget* parent = nullptr) {
    auto grid = std::make_unique<DrawGrid>(parent);
    grid->setColumnCount(16);
    grid->setRowCount(14);
    grid->setCellWidth(35);
    grid->setCellHeight(35);
    grid->setGridLineWidth(1);
    grid->resize(579, 507);
    return grid;
}

// The client area as the grid paints it.
QImage clientImage(DrawGrid& grid) {
    // Magenta marks what the grid fails to paint: an untouched pixel keeps it and matches none of
    // the expected colours.
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // Rendering needs no visible window. It includes the border, so the copy below crops to the
    // client area and pixel (0, 0) of the result is the first pixel of cell (0, 0).
    grid.render(&image);
    return image.copy(grid.clientRect());
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// Presses are given in client coordinates, as the handlers see them.
QPoint widgetPoint(const DrawGrid& grid, int x, int y) {
    // QTest wants widget coordinates, which start outside the border. With the 2-pixel border,
    // client point (40, 75) becomes widget point (42, 77).
    return QPoint(x, y) + grid.clientRect().topLeft();
}

// Cells repeat every 36 pixels, so cell (15, 13) starts at 15 × 36 = 540 and 13 × 36 = 468. It
// ends flush with the client area because no line follows the last column or row. QRect::right()
// and bottom() name the last pixel inside, hence the + 1.
TEST(DrawGrid, BorderLeavesExactlyTheCellsAndTheLinesBetweenThem) {
    auto grid = makeGrid();
    EXPECT_EQ(grid->sizeHint(), QSize(579, 507));
    EXPECT_EQ(grid->clientRect().size(), QSize(575, 503));
    EXPECT_EQ(grid->cellRect(0, 0), QRect(0, 0, 35, 35));
    EXPECT_EQ(grid->cellRect(15, 13), QRect(540, 468, 35, 35));
    EXPECT_EQ(grid->cellRect(15, 13).right() + 1, 575);
    EXPECT_EQ(grid->cellRect(15, 13).bottom() + 1, 503);
}

// A client point and the cell it must map to, held as column and row in a QPoint.
struct MappingCase {
    const char* name;
    QPoint point;
    QPoint cell;
};

class DrawGridCellAt : public testing::TestWithParam<MappingCase> {};

// The expected cells follow from dividing by the 36-pixel pitch and clamping to the grid. For
// example 35 / 36 is 0, so a line belongs to the cell before it, and 110 / 36 is 3. Points outside
// land on the nearest edge cell, which a drag that leaves the grid relies on.
TEST_P(DrawGridCellAt, MapsEveryPointToACell) {
    EXPECT_EQ(makeGrid()->cellAt(GetParam().point), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Points, DrawGridCellAt,
    testing::Values(MappingCase{"FirstPixel", {0, 0}, {0, 0}},
                    MappingCase{"LastPixelOfTheFirstCell", {34, 34}, {0, 0}},
                    MappingCase{"LineAfterTheFirstCell", {35, 35}, {0, 0}},
                    MappingCase{"FirstPixelOfTheSecondCell", {36, 36}, {1, 1}},
                    MappingCase{"LastPixelOfTheClientArea", {574, 502}, {15, 13}},
                    MappingCase{"JustLeftOfAndAboveTheArea", {-1, -1}, {0, 0}},
                    MappingCase{"FarLeftOfAndAboveTheArea", {-500, -80}, {0, 0}},
                    MappingCase{"JustPastTheArea", {575, 503}, {15, 13}},
                    MappingCase{"FarPastTheArea", {5000, 9000}, {15, 13}},
                    MappingCase{"LeftOfRow3", {-10, 110}, {0, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// The grid is never shown here, so it cannot have the focus. Cell (2, 1) covers x 72 to 106 and y
// 36 to 70; the checks take its first and last pixel and the line pixel at x 107 just beyond it.
TEST(DrawGrid, DefaultDrawingWithoutTheFocusHighlightsTheSelectedCell) {
    auto grid = makeGrid();
    grid->setSelection(2, 1);
    const QImage image = clientImage(*grid);
    const QColor window = grid->palette().color(QPalette::Base);
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    EXPECT_EQ(at(image, 0, 0), window);
    EXPECT_EQ(at(image, 34, 34), window);
    EXPECT_EQ(at(image, 35, 10), Silver); // vertical line
    EXPECT_EQ(at(image, 10, 35), Silver); // horizontal line
    EXPECT_EQ(at(image, 35, 35), Silver);
    EXPECT_EQ(at(image, 574, 502), window);
    // the selected cell in the highlight colour, edge to edge
    EXPECT_EQ(at(image, 72, 36), highlight);
    EXPECT_EQ(at(image, 106, 70), highlight);
    EXPECT_EQ(at(image, 107, 70), Silver);
}

TEST(DrawGrid, FocusedCellHasTheFocusRectangleInsteadOfTheHighlight) {
    QWidget window;
    DrawGrid* grid = makeGrid(&window).release(); // owned by window
    window.show();
    window.activateWindow();
    // Qt gives keyboard focus only inside an active window. Going on without it would draw the
    // unfocused highlight and make the pixel checks fail for the wrong reason, so both waits are
    // assertions.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    grid->setSelection(1, 0);

    const QImage image = clientImage(*grid);
    const QColor base = grid->palette().color(QPalette::Base);
    // Each channel is flipped, so a white base gives black dots and the pattern stays visible on
    // any base colour except a middle grey.
    const QColor inverted(255 - base.red(), 255 - base.green(), 255 - base.blue());
    // a checkerboard of inverted pixels along the cell's edge, the inside untouched
    EXPECT_EQ(at(image, 36, 0), inverted);
    // The cell starts at (36, 0), and an edge pixel is inverted when its x and y offsets from
    // there add up to an even number: (36, 2) gives 0 + 2 and the last corner (70, 34) gives 34 +
    // 34, while (37, 0) gives 1 and keeps the base colour.
    EXPECT_EQ(at(image, 37, 0), base);
    EXPECT_EQ(at(image, 38, 0), inverted);
    EXPECT_EQ(at(image, 36, 1), base);
    EXPECT_EQ(at(image, 36, 2), inverted);
    EXPECT_EQ(at(image, 70, 34), inverted);
    EXPECT_EQ(at(image, 50, 17), base);
    EXPECT_EQ(at(image, 0, 0), base); // other cells are plain
}

// The handler only records, and the checks run after painting. The canvas has to be sampled inside
// the handler, since it is set only while the grid paints and is null again afterwards.
TEST(DrawGrid, DrawCellIsEmittedForEveryCellInReadingOrder) {
    auto grid = makeGrid();
    grid->setSelection(3, 2);
    struct Call {
        int column, row;
        QRect rect;
        DrawGrid::DrawState state;
        bool canvas;
    };
    std::vector<Call> calls;
    QObject::connect(grid.get(), &DrawGrid::drawCell,
                     [&](int column, int row, const QRect& rect, DrawGrid::DrawState state) {
                         calls.push_back({column, row, rect, state, grid->canvas() != nullptr});
                     });
    clientImage(*grid);
    // 16 columns × 14 rows. This is an assertion so that the loop below cannot pass on an empty or
    // short list.
    ASSERT_EQ(calls.size(), 224u);
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        // In reading order the position in the list is row × 16 + column, so the selected cell (3,
        // 2) is call 35.
        EXPECT_EQ(call.row * 16 + call.column, static_cast<int>(i));
        EXPECT_EQ(call.rect, QRect(call.column * 36, call.row * 36, 35, 35));
        EXPECT_TRUE(call.canvas);
        const bool selected = call.column == 3 && call.row == 2;
        EXPECT_EQ(call.state,
                  selected ? DrawGrid::DrawState(DrawGrid::Selected) : DrawGrid::DrawState());
    }
    EXPECT_EQ(grid->canvas(), nullptr);
}

// Render takes its source region in widget coordinates while cellRect gives client ones, so the
// rectangle is moved by the border: (144, 180) becomes (146, 182). It covers the cell and none of
// the lines, so no neighbour may be drawn.
TEST(DrawGrid, RepaintOfOneCellDrawsOnlyThatCell) {
    auto grid = makeGrid();
    std::vector<QPoint> drawn;
    QObject::connect(grid.get(), &DrawGrid::drawCell,
                     [&](int column, int row, const QRect&, DrawGrid::DrawState) {
                         drawn.emplace_back(column, row);
                     });
    QImage image(grid->size(), QImage::Format_RGB32);
    grid->render(&image, QPoint(), QRegion(grid->cellRect(4, 5).translated(2, 2)));
    EXPECT_EQ(drawn, std::vector<QPoint>{QPoint(4, 5)});
}

// The red square covers 0 to 79 both ways. Cell (1, 0) is drawn later and repaints x 36 to 70, so
// x 50 shows the base colour again. The lines at 35 and 71 stay red, which holds only if the lines
// are drawn before the first cell's handler runs.
TEST(DrawGrid, HandlerDrawsOverTheDefaultFillAndIsNotClippedToItsCell) {
    auto grid = makeGrid();
    QObject::connect(grid.get(), &DrawGrid::drawCell,
                     [&](int column, int row, const QRect& rect, DrawGrid::DrawState) {
                         if (column == 0 && row == 0)
                             grid->canvas()->fillRect(rect.x(), rect.y(), 80, 80, Qt::red);
                     });
    const QImage image = clientImage(*grid);
    EXPECT_EQ(at(image, 0, 0), QColor(Qt::red));
    EXPECT_EQ(at(image, 34, 34), QColor(Qt::red));
    // the lines right of and below the cell keep the overdraw; later cells cover the rest
    EXPECT_EQ(at(image, 35, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 71, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 10, 71), QColor(Qt::red));
    EXPECT_EQ(at(image, 50, 10), grid->palette().color(QPalette::Base));
}

// Every call records the painter as it finds it and then changes it. Without a restore between
// cells the 3-pixel shifts would add up to 669 by the last cell, and its font would be the
// 40-pixel one.
TEST(DrawGrid, HandlerChangesDoNotLeakIntoTheNextCell) {
    auto grid = makeGrid();
    std::vector<QFont> fonts;
    std::vector<QTransform> transforms;
    QObject::connect(grid.get(), &DrawGrid::drawCell,
                     [&](int, int, const QRect&, DrawGrid::DrawState) {
                         QPainter* canvas = grid->canvas();
                         fonts.push_back(canvas->font());
                         transforms.push_back(canvas->transform());
                         QFont big = canvas->font();
                         big.setPixelSize(40);
                         canvas->setFont(big);
                         canvas->translate(3, 3);
                     });
    clientImage(*grid);
    ASSERT_EQ(fonts.size(), 224u);
    EXPECT_EQ(fonts[1], fonts[0]);
    EXPECT_EQ(fonts[223], grid->font());
    EXPECT_EQ(transforms[1], transforms[0]);
    EXPECT_EQ(transforms[223], transforms[0]);
}

// One key press from a start cell, with cells given as column and row.
struct KeyCase {
    const char* name;
    QPoint start;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QPoint end;
};

class DrawGridKeys : public testing::TestWithParam<KeyCase> {};

// The key event goes straight to the widget, so the grid needs neither a visible window nor the
// focus for this.
TEST_P(DrawGridKeys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    auto grid = makeGrid();
    grid->setSelection(c.start.x(), c.start.y());
    QTest::keyClick(grid.get(), c.key, c.modifiers);
    EXPECT_EQ(grid->selection(), c.end);
}

constexpr Qt::KeyboardModifiers None{};
constexpr Qt::KeyboardModifiers Ctrl{Qt::ControlModifier};

// At an edge the arrows stay put and do not wrap into the next row. Page Up and Page Down go to
// the first and last row, and with Ctrl to the first and last column; Ctrl turns Home and End into
// jumps to the corners.
INSTANTIATE_TEST_SUITE_P(
    Keys, DrawGridKeys,
    testing::Values(KeyCase{"Right", {3, 4}, Qt::Key_Right, None, {4, 4}},
                    KeyCase{"Left", {3, 4}, Qt::Key_Left, None, {2, 4}},
                    KeyCase{"Up", {3, 4}, Qt::Key_Up, None, {3, 3}},
                    KeyCase{"Down", {3, 4}, Qt::Key_Down, None, {3, 5}},
                    KeyCase{"LeftAtTheEdge", {0, 4}, Qt::Key_Left, None, {0, 4}},
                    KeyCase{"RightAtTheEdge", {15, 4}, Qt::Key_Right, None, {15, 4}},
                    KeyCase{"UpAtTheEdge", {3, 0}, Qt::Key_Up, None, {3, 0}},
                    KeyCase{"DownAtTheEdge", {3, 13}, Qt::Key_Down, None, {3, 13}},
                    KeyCase{"Home", {7, 5}, Qt::Key_Home, None, {0, 5}},
                    KeyCase{"End", {7, 5}, Qt::Key_End, None, {15, 5}},
                    KeyCase{"CtrlHome", {7, 5}, Qt::Key_Home, Ctrl, {0, 0}},
                    KeyCase{"CtrlEnd", {7, 5}, Qt::Key_End, Ctrl, {15, 13}},
                    KeyCase{"PageUp", {7, 5}, Qt::Key_PageUp, None, {7, 0}},
                    KeyCase{"PageDown", {7, 5}, Qt::Key_PageDown, None, {7, 13}},
                    KeyCase{"CtrlPageUp", {7, 5}, Qt::Key_PageUp, Ctrl, {0, 5}},
                    KeyCase{"CtrlPageDown", {7, 5}, Qt::Key_PageDown, Ctrl, {15, 5}},
                    KeyCase{"OtherKey", {7, 5}, Qt::Key_A, None, {7, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// Column 99 is cut to 15 and row -4 to 0, reported as one move although two coordinates are
// involved. Shrinking to 10 columns pushes the selection to column 9 and signals again; shrinking
// the rows leaves row 0 valid and stays silent, so the total is 2.
TEST(DrawGrid, SetSelectionClampsAndSignalsOnlyRealMoves) {
    auto grid = makeGrid();
    QSignalSpy moved(grid.get(), &DrawGrid::selectionChanged);
    grid->setSelection(99, -4);
    EXPECT_EQ(grid->selection(), QPoint(15, 0));
    grid->setSelection(15, 0);
    EXPECT_EQ(moved.count(), 1);
    grid->setColumnCount(10);
    grid->setRowCount(10);
    EXPECT_EQ(grid->selection(), QPoint(9, 0));
    EXPECT_EQ(moved.count(), 2);
}

// Point (40, 75) is cell (1, 2), since 40 / 36 is 1 and 75 / 36 is 2. Moving to x 150 gives column
// 4, and y -30 is clamped to row 0. The signal's arguments are the button, the modifiers, then x
// and y in client coordinates.
TEST(DrawGrid, LeftPressSelectsAndLeftDragMovesTheSelection) {
    auto grid = makeGrid();
    QSignalSpy down(grid.get(), &DrawGrid::mouseDown);
    QTest::mousePress(grid.get(), Qt::LeftButton, {}, widgetPoint(*grid, 40, 75));
    EXPECT_EQ(grid->selection(), QPoint(1, 2));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down[0][2].toInt(), 40);
    EXPECT_EQ(down[0][3].toInt(), 75);

    QTest::mouseMove(grid.get(), widgetPoint(*grid, 150, 75));
    EXPECT_EQ(grid->selection(), QPoint(4, 2));
    QTest::mouseMove(grid.get(), widgetPoint(*grid, 150, -30)); // dragged above the grid
    EXPECT_EQ(grid->selection(), QPoint(4, 0));
    QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, widgetPoint(*grid, 150, -30));
    QTest::mouseMove(grid.get(), widgetPoint(*grid, 300, 300));
    EXPECT_EQ(grid->selection(), QPoint(4, 0)); // no button held, no move
}

// The press at (10, 10) lies in cell (0, 0), away from the selected (5, 5), so a right press that
// did select would show.
TEST(DrawGrid, OtherButtonsOnlyReportThePress) {
    auto grid = makeGrid();
    grid->setSelection(5, 5);
    QSignalSpy down(grid.get(), &DrawGrid::mouseDown);
    QTest::mousePress(grid.get(), Qt::RightButton, Qt::ShiftModifier, widgetPoint(*grid, 10, 10));
    EXPECT_EQ(grid->selection(), QPoint(5, 5));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
}

} // namespace
} // namespace glyvern
