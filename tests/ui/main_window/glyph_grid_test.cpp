// The glyph grid of the main window: what a cell shows, the mouse handler and the glyph menu,
// before and after a load, and switching sets. Fonts are generated and loaded through
// File > Load...
#include "glyph_fixture.h"
#include "support/system_skips.h"

#include "ui/shared/GlyphCellPainter.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace glyvern::test {
namespace {

// Every pixel of rect in image, counted by colour class.
struct Census {
    // The three counts add up to the area of the rectangle, so a test that finds two of them zero
    // knows the whole rectangle has the third colour.
    int silver = 0, window = 0, other = 0;
};

// The caller chooses which colour counts as the window, so a highlighted cell can be measured
// against its highlight. QRect's right() and bottom() name the last column and row inside it,
// hence the <= in both loops. Silver is tested first and would win if the two colours were equal.
Census census(const QImage& image, const QRect& rect, const QColor& window) {
    Census c;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            (p == Silver ? c.silver : p == window ? c.window : c.other)++;
        }
    }
    return c;
}

// Glyph 33 is at column 33 % 16 = 1 and row 33 / 16 = 2. Two of its six words are black, one of
// them with bit 15 set, to show that both let the window colour through.
TEST_F(GlyphGridTest, CellShowsTheGlyphTopLeftWithBlackLeftOutAndItsLabelBottomRight) {
    // 'A' (code 65, glyph 33) is cell (1, 2); its rows from the top.
    const std::vector<uint16_t> words = {0x7C00, 0x0000, 0x001F,  // red, black, blue
                                         0x03E0, 0x7FFF, 0x8000}; // green, white, black + bit 15
    loadSets(makeSets([&](int set, int index, TCharacter& glyph) {
        if (set == 0 && index == 33)
            setGlyph(glyph, 3, 2, words);
    }));
    const QImage image = clientImage();
    const QRect cell = grid().cellRect(1, 2);
    // A cell is 35 pixels and the grid line after it 1, so column 1 starts at 36 and row 2 at 72.
    // The offsets below count from this corner, so the test stops here if it is wrong.
    ASSERT_EQ(cell, QRect(36, 72, 35, 35));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The words run row by row: pixel (1, 1) is word 1 * 3 + 1 = 4, the white one.
            const uint16_t word = words[static_cast<size_t>(y * 3 + x)];
            // The mask drops bit 15, so 0x8000 is as black as 0x0000 and both expect the window
            // colour.
            const QColor expected = (word & 0x7FFF) == 0 ? window() : colourOf(word);
            EXPECT_EQ(image.pixelColor(cell.x() + x, cell.y() + y), expected)
                << "glyph pixel " << x << ", " << y;
        }
    }

    // The label: silver type on the window colour, in the bottom-right corner only.
    const Census topLeft = census(image, QRect(cell.x(), cell.y() + 2, 17, 15), window());
    // The rectangle starts at row 2, just below the two rows of the glyph, and ends at row 16, so
    // neither glyph nor label may leave anything in it.
    EXPECT_EQ(topLeft.silver + topLeft.other, 0);
    const Census corner = census(image, QRect(cell.x() + 17, cell.y() + 17, 18, 18), window());
    EXPECT_GT(corner.silver, 10);
    // No other colour may appear, so the label has no blended edge pixels between silver and the
    // window colour.
    EXPECT_EQ(corner.other, 0);
    // Right-aligned: silver reaches the last few columns.
    EXPECT_GT(census(image, QRect(cell.right() - 4, cell.y() + 17, 5, 18), window()).silver, 0);
    // Only the label's glyph cell is touched: 14 pixels from the bottom up, no more.
    EXPECT_EQ(census(image, QRect(cell.x(), cell.y(), 35, cell.height() - 14), window()).silver, 0);
}

TEST_F(GlyphGridTest, EveryLoadedCellHasItsLabelAndEmptyGlyphsShowOnlyTheLabel) {
    SKIP_TEXT_ON_WINDOWS();
    // The callback touches no glyph, so nothing but labels can put colour into the cells.
    loadSets(makeSets([](int, int, TCharacter&) {}));
    const QImage image = clientImage();
    for (int index = 0; index < CharacterCount; ++index) {
        const int code = index + FirstCharCode;
        // The index runs along the rows: glyph 33 is cell (1, 2). Code and index differ by
        // FirstCharCode.
        const Census c = census(image, grid().cellRect(index % 16, index / 16), window());
        EXPECT_EQ(c.other, 0) << "code " << code;
        // Blank labels: the space, the control code, the no-break space, and the codes the
        // code page leaves undefined.
        const bool blank = characterLabel(code, CodePage()).trimmed().isEmpty() || code == 0xA0;
        if (blank) {
            EXPECT_EQ(c.silver, 0) << "code " << code;
        } else if (code != 0xAD) { // the soft hyphen may be drawn or not
            EXPECT_GT(c.silver, 0) << "code " << code;
        }
    }
}

TEST_F(GlyphGridTest, GlyphLargerThanItsCellIsDrawnAtFullSizeUnscaled) {
    // Each pixel's word tells its place, so a scaled or shifted picture would show.
    const auto word = [](int x, int y) {
        // The row goes into bits 10 to 14 and the column into bits 5 to 9, both modulo 32. The
        // lowest bit is always set, so no word is black and no pixel drops out. For (34, 34) this
        // gives (2 << 10) | (2 << 5) | 1 = 0x0841.
        return static_cast<uint16_t>(((y & 31) << 10) | ((x & 31) << 5) | 1);
    };
    std::vector<uint16_t> pixels;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 255; ++x)
            pixels.push_back(word(x, y));
    loadSets(makeSets([&](int set, int index, TCharacter& glyph) {
        if (set == 0 && index == 0)
            setGlyph(glyph, 255, 200, pixels);
    }));
    // Points off cell 0 must lie on a line, where a coordinate is 35 modulo 36: x = 35, 71 and 251
    // are vertical lines (251 = 6 * 36 + 35), y = 179 and 107 horizontal ones. Row 199 and column
    // 254 are the last the glyph has, so a picture cut short would fail.
    const QImage image = clientImage();
    // Its own cell, and every grid line it reaches: later cells cover the rest.
    for (const QPoint p : {QPoint(0, 0), QPoint(34, 34), QPoint(35, 3), QPoint(71, 150),
                           QPoint(251, 199), QPoint(254, 179), QPoint(10, 107)})
        EXPECT_EQ(image.pixelColor(p), colourOf(word(p.x(), p.y()))) << p.x() << ", " << p.y();
    // Past its size the lines are plain again.
    EXPECT_EQ(image.pixelColor(287, 10), Silver);
    // Both points are on grid lines outside the glyph: x = 287 is 7 * 36 + 35, past its last
    // column 254, and y = 215 is 5 * 36 + 35, below its last row 199.
    EXPECT_EQ(image.pixelColor(10, 215), Silver);
}

TEST_F(GlyphGridTest, BeforeALoadCellsAreBlankClicksSelectAndNoMenuOpens) {
    // Cell 0 is selected so that the loop below meets one selected cell, whose fill depends on the
    // focus.
    grid().setSelection(0, 0);
    const QImage image = clientImage();
    const QColor highlight = grid().palette().color(QPalette::Highlight);
    for (int index = 0; index < CharacterCount; ++index) {
        const QRect cell = grid().cellRect(index % 16, index / 16);
        // With no handler painting over it, the selected cell keeps the highlight while the grid
        // lacks the focus, and has the window colour while it holds it.
        const QColor fill = index == 0 && !grid().hasFocus() ? highlight : window();
        // Trimming one pixel from each side leaves 33 × 33 and keeps a focus rectangle on the
        // cell's edge out of the count. The window count here means pixels of the chosen fill, the
        // highlight for cell 0 included.
        const Census c = census(image, cell.adjusted(1, 1, -1, -1), fill);
        EXPECT_EQ(c.window, cell.adjusted(1, 1, -1, -1).width() * 33) << "cell " << index;
    }

    // 100 / 36 is 2 both ways, so the press lands in cell (2, 2). The one below lands in column
    // 400 / 36 = 11 and row 300 / 36 = 8.
    press(Qt::LeftButton, 100, 100);
    EXPECT_EQ(form.SelectedCharacter(), 2 * 16 + 2);
    press(Qt::RightButton, 400, 300);
    EXPECT_EQ(form.SelectedCharacter(), 8 * 16 + 11);
    EXPECT_FALSE(form.PopupMenu->isVisible());
    // This also rules out a popup other than the glyph menu.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A point in client coordinates and the cell it must select. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct MouseCase {
    const char* name;
    int x, y;
    int column, row;
};

class GlyphGridMouse : public GlyphGridTest, public testing::WithParamInterface<MouseCase> {};

TEST_P(GlyphGridMouse, PressSelectsTheCellUnderIt) {
    const MouseCase& c = GetParam();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
        // The handler is called directly, so points outside the client area reach it as given.
        form.FontGridMouseDown(button, {}, c.x, c.y);
        EXPECT_EQ(grid().selection(), QPoint(c.column, c.row)) << "button " << button;
        EXPECT_EQ(form.SelectedCharacter(), c.row * 16 + c.column);
        // Moving the selection away makes the next button select the cell anew. No case in the
        // list expects (7, 7), so a button that did nothing would be caught.
        grid().setSelection(7, 7);
    }
}

// The cell is the coordinate divided by 36 and held within the grid: 35 / 36 = 0, 36 / 36 = 1, 574
// / 36 = 15. The client area is 16 * 36 - 1 = 575 by 14 * 36 - 1 = 503, so (575, 503) is the first
// point outside on both axes. Larger values stay at (15, 13), negative ones at 0.
INSTANTIATE_TEST_SUITE_P(Points, GlyphGridMouse,
                         testing::Values(MouseCase{"TopLeft", 0, 0, 0, 0},
                                         MouseCase{"LastPixelOfTheFirstCell", 34, 34, 0, 0},
                                         MouseCase{"GridLineCountsWithTheCellBefore", 35, 35, 0, 0},
                                         MouseCase{"FirstPixelOfTheNextCell", 36, 36, 1, 1},
                                         MouseCase{"VerticalLineOnly", 71, 5, 1, 0},
                                         MouseCase{"LastCell", 560, 480, 15, 13},
                                         MouseCase{"LastPixelOfTheClientArea", 574, 502, 15, 13},
                                         MouseCase{"JustPastTheClientArea", 575, 503, 15, 13},
                                         MouseCase{"FarRightAndBelow", 2000, 3000, 15, 13},
                                         MouseCase{"LeftOfTheArea", -1, 100, 0, 2},
                                         MouseCase{"AboveTheArea", 100, -1, 2, 0},
                                         MouseCase{"FarLeftAndAbove", -100, -100, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlyphGridTest, RightClickSelectsItsCellThenOpensTheMenuBesideThePointer) {
    loadSets(makeSets([](int, int, TCharacter&) {}));
    QAction* saveBmp = nullptr;
    QMenu& menu = *form.PopupMenu;
    QStringList captions;
    for (QAction* action : menu.actions())
        captions << action->text();
    // The empty captions are the separators, so the grouping of the commands is checked along with
    // their order.
    EXPECT_EQ(captions, QStringList({"&Save BMP", "Save P&NG", "&Load BMP", "", "Cu&t", "&Copy",
                                     "&Paste", "&Delete", "", "&Glyphs", "", "&Edit..."}));
    saveBmp = menu.actions().value(0);

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The selection is noted as the menu is about to show, since a check after the press could not
    // tell which came first. -1 is no glyph's index and stays if the signal never comes.
    int selectedWhenShown = -1;
    QObject::connect(&menu, &QMenu::aboutToShow,
                     [&] { selectedWhenShown = form.SelectedCharacter(); });
    press(Qt::RightButton, 200, 120); // cell (5, 3), glyph 53
    EXPECT_EQ(selectedWhenShown, 53);
    ASSERT_TRUE(menu.isVisible());
    // The menu opens two pixels right of and below the press at (200, 120). Press coordinates
    // count from the client area, so its offset inside the widget is added before mapping to the
    // screen.
    const QPoint expected = grid().mapToGlobal(grid().clientRect().topLeft() + QPoint(202, 122));
    EXPECT_EQ(menu.pos(), expected);
    EXPECT_NE(saveBmp, nullptr);
}

// The keys that ask for the selected cell's menu.
const std::vector<std::pair<const char*, std::function<void(QWidget&)>>> MenuKeys{
    {"Menu key", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Menu); }},
    {"Shift+F10", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier); }},
};

TEST_F(GlyphGridTest, MenuKeysOpenTheGlyphMenuAtTheSelectedCellOnceLoaded) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto& [name, ask] : MenuKeys) {
        ask(grid());
        EXPECT_FALSE(form.PopupMenu->isVisible()) << name << " before a load";
    }

    loadSets(makeSets([](int, int, TCharacter&) {}));
    for (const auto& [name, ask] : MenuKeys) {
        // The selection is set again for each key, so both are tested from the same cell.
        grid().setSelection(5, 9);
        ask(grid());
        // The menu may need a turn of the event loop to appear, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.PopupMenu->isVisible(); })) << name;
        // cellRect counts from the client area, while mapToGlobal expects widget coordinates,
        // hence the shift by the border.
        const QRect cell = grid().cellRect(5, 9).translated(grid().clientRect().topLeft());
        const QRect global(grid().mapToGlobal(cell.topLeft()), cell.size());
        EXPECT_TRUE(global.contains(form.PopupMenu->pos())) << name;
        // The menu's command acts on the selected cell.
        EXPECT_EQ(form.SelectedCharacter(), 9 * 16 + 5);
        // An open menu would make the next key's visibility check pass without the key doing
        // anything.
        form.PopupMenu->close();
    }
}

TEST_F(GlyphGridTest, SwitchingSetsRepaintsFromTheNewSetAndKeepsTheSelection) {
    // 0x0421 is one step in each of the three colour fields, so each set gets its own grey: set 3
    // has 0x0C63, and set 0 has 0, which is black and shows nothing. Glyph 100 is cell (4, 6),
    // selected below; glyph 0 stands for the unselected cells.
    loadSets(makeSets([](int set, int index, TCharacter& glyph) {
        if (index == 0 || index == 100)
            setGlyph(glyph, 2, 2, std::vector<uint16_t>(4, static_cast<uint16_t>(0x0421 * set)));
    }));
    grid().setSelection(4, 6);
    EXPECT_EQ(clientImage().pixelColor(0, 0), window()); // set 0: all black
    for (int set : {3, 9, 1}) {
        // as the user picks it: a click on the list
        QListWidget& list = *form.ui->FontNum;
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect item = list.visualItemRect(list.item(set));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_EQ(form.CurrentSet, set);
        const QImage image = clientImage();
        const QColor expected = colourOf(static_cast<uint16_t>(0x0421 * set));
        EXPECT_EQ(image.pixelColor(0, 0), expected) << "set " << set;
        EXPECT_EQ(image.pixelColor(grid().cellRect(4, 6).topLeft()), expected) << "set " << set;
        EXPECT_EQ(grid().selection(), QPoint(4, 6));
    }
}

TEST_F(GlyphGridTest, LoadedGridMarksTheSelectionOnlyByTheFocusRectangle) {
    loadSets(makeSets([](int, int, TCharacter&) {}));
    grid().setSelection(2, 0); // code 34, '"'
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid().setFocus();
    // The focus rectangle is painted only with the focus, so the picture must not be taken before
    // the focus has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid().hasFocus(); }));
    QImage image = clientImage();
    const QColor base = window();
    // The rectangle inverts what lies under it: a white window colour of 255 in each channel gives
    // 0, black.
    const QColor inverted(255 - base.red(), 255 - base.green(), 255 - base.blue());
    // Column 2 starts at 2 * 36 = 72, so this is the corner pixel of the selected cell.
    EXPECT_EQ(image.pixelColor(72, 0), inverted);
    EXPECT_EQ(image.pixelColor(73, 1), window()); // no highlight inside

    form.ui->FontNum->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid().hasFocus(); }));
    image = clientImage();
    EXPECT_EQ(image.pixelColor(72, 0), window()); // the handler's fill covers the highlight
    // This point is 8 right and 10 down inside the cell, clear of the label at the bottom.
    EXPECT_EQ(image.pixelColor(80, 10), window());
}

} // namespace
} // namespace glyvern::test
