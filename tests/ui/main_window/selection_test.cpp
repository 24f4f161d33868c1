// Many glyphs at once: the grid's selection (runs, toggles, Ctrl+A, a swept drag), the Edit
// commands and drags on all of it as one step, pictures of several glyphs, and the Glyphs menu.
#include "drawing/glyph_operations.h"
#include "fonts/font_compare.h"
#include "glyph_fixture.h"
#include "platform/bmp_codec.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>

#include <filesystem>
#include <memory>
#include <vector>

namespace glyvern::test {
namespace {

constexpr int A = 33; // 'A', code 65
constexpr Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction;

// Every glyph 2 × 2 of words of its own (bit 15 in some), Extra its index.
void ownGlyph(int set, int index, TCharacter& glyph) {
    glyph.Extra = static_cast<uint8_t>(index);
    const auto w = static_cast<uint16_t>(index * 4 + set);
    setGlyph(glyph, 2, 2,
             {static_cast<uint16_t>(w | 1), static_cast<uint16_t>(w + 2),
              static_cast<uint16_t>(0x8000 | (w + 3)), 0});
}

class SelectionTest : public GlyphGridTest {
protected:
    ModalScript noDialogs;

    void SetUp() override {
        GlyphGridTest::SetUp();
        loadSets(makeSets(ownGlyph));
        saved = windowBytes();
    }

    std::vector<uint8_t> saved;

    QPoint centre(int index) {
        return grid().clientRect().topLeft() +
               grid().cellRect(index % GridColumns, index / GridColumns).center();
    }
    void click(int index, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&grid(), Qt::LeftButton, modifiers, centre(index));
    }
    std::vector<int> selected() { return form.SelectedCharacters(); }
    static std::vector<int> run(int from, int to) {
        std::vector<int> cells;
        for (int i = from; i <= to; ++i)
            cells.push_back(i);
        return cells;
    }
    QAction& action(const char* name) {
        auto* found = form.findChild<QAction*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return *found;
    }
    const TCharacter& glyph(int index) { return form.Document.glyph(form.CurrentSet, index); }
    QUndoStack& history() { return form.Document.undoStack(); }

    // One undo step made, and its undo gives back the file's bytes.
    void expectOneStepBack(const QString& text) {
        EXPECT_EQ(history().count(), 1);
        EXPECT_EQ(history().undoText().toStdString(), text.toStdString());
        history().undo();
        EXPECT_EQ(windowBytes(), saved);
    }

    bool dropOn(int index, const QMimeData& mime) {
        QDragEnterEvent enter(centre(index), Offered, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&grid(), &enter);
        QDropEvent drop(QPointF(centre(index)), Offered, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&grid(), &drop);
        return drop.isAccepted();
    }
};

TEST_F(SelectionTest, ClicksWithShiftAndCtrlTheKeysAndCtrlASelectRunsAndToggles) {
    click(A);
    EXPECT_EQ(selected(), std::vector<int>{A});
    click(A + 5, Qt::ShiftModifier);
    EXPECT_EQ(selected(), run(A, A + 5));
    EXPECT_EQ(form.SelectedCharacter(), A + 5); // the focus cell follows
    click(A + 2, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{A, A + 1, A + 3, A + 4, A + 5}));
    click(A + 40, Qt::ControlModifier);
    EXPECT_EQ(selected().back(), A + 40);
    // Shift runs from the anchor, the last Ctrl+click; backwards too, and with the arrow keys.
    click(A + 37, Qt::ShiftModifier);
    EXPECT_EQ(selected(), run(A + 37, A + 40));
    QTest::keyClick(&grid(), Qt::Key_Right, Qt::ShiftModifier); // the focus from A + 37
    EXPECT_EQ(selected(), run(A + 38, A + 40));
    QTest::keyClick(&grid(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selected(), run(A + 38 - GridColumns, A + 40));
    QTest::keyClick(&grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), run(0, CharacterCount - 1));
    // A plain click or arrow key selects one cell again.
    QTest::keyClick(&grid(), Qt::Key_Left);
    EXPECT_EQ(selected().size(), 1u);
    click(7);
    EXPECT_EQ(selected(), std::vector<int>{7});
    // The last cell toggled off leaves nothing selected: the commands on glyphs wait.
    click(7, Qt::ControlModifier);
    EXPECT_TRUE(selected().empty());
    for (const char* name : {"miCut", "miCopy", "miDelete", "miFlipH", "miScaleSet"})
        EXPECT_FALSE(action(name).isEnabled()) << name;
}

TEST_F(SelectionTest, ADragFromACellNotSelectedSelectsTheRunItSweeps) {
    QSignalSpy drags(&grid(), &DrawGrid::dragRequested);
    QTest::mousePress(&grid(), Qt::LeftButton, {}, centre(20));
    QMouseEvent move(QEvent::MouseMove, QPointF(centre(38)),
                     QPointF(grid().mapToGlobal(centre(38))), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&grid(), &move);
    QTest::mouseRelease(&grid(), Qt::LeftButton, {}, centre(38));
    EXPECT_EQ(selected(), run(20, 38));
    EXPECT_EQ(drags.count(), 0);
}

TEST_F(SelectionTest, ADragFromASelectedCellCarriesTheWholeSelectionInOrder) {
    click(A);
    click(A + 2, Qt::ShiftModifier);
    QSignalSpy drags(&grid(), &DrawGrid::dragRequested);
    QTest::mousePress(&grid(), Qt::LeftButton, {}, centre(A + 1));
    const QPoint away = centre(A + 1) + QPoint(12, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(away), QPointF(grid().mapToGlobal(away)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&grid(), &move);
    EXPECT_EQ(drags.count(), 1);
    EXPECT_EQ(selected(), run(A, A + 2)); // kept for the drag
    QTest::mouseRelease(&grid(), Qt::LeftButton, {}, away);

    const std::unique_ptr<QMimeData> drag(form.glyphDragData(A + 1));
    ASSERT_TRUE(dropOn(100, *drag));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(GlyphsDiffer(glyph(100 + i), form.Sets[0]->Characters[A + i])) << i;
    expectOneStepBack("Copy 3 glyphs to " + glyphTitle(100 + FirstCharCode, CodePage()));
}

TEST_F(SelectionTest, ARunDroppedWhereItWouldPassTheLastCodeChangesNothingAndSaysWhy) {
    click(A);
    click(A + 3, Qt::ShiftModifier);
    const std::unique_ptr<QMimeData> drag(form.glyphDragData(A));
    ModalScript script;
    script.press("OK");
    dropOn(CharacterCount - 2, *drag);
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text.toStdString(),
              "4 glyphs dropped at code 254 would run to code 257: code 256 does not fit "
              "(codes run to 255); nothing was dropped.");
    EXPECT_EQ(windowBytes(), saved);
}

TEST_F(SelectionTest, CutCopyPasteAndDeleteActOnTheWholeSelectionEachAsOneStep) {
    click(A);
    click(A + 3, Qt::ShiftModifier);
    action("miCopy").trigger();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasImage());
    const QImage picture = qvariant_cast<QImage>(mime->imageData());
    EXPECT_EQ(picture.size(), QSize(8, 2)); // the run side by side
    // A run pastes from the first selected cell on.
    click(120);
    action("miPaste").trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(GlyphsDiffer(glyph(120 + i), form.Sets[0]->Characters[A + i])) << i;
    expectOneStepBack("Paste into 4 glyphs from " + glyphTitle(120 + FirstCharCode, CodePage()));

    // One glyph pastes into every selected cell.
    click(5);
    action("miCopy").trigger();
    click(60);
    click(62, Qt::ShiftModifier);
    action("miPaste").trigger();
    for (int i = 60; i <= 62; ++i)
        EXPECT_FALSE(GlyphsDiffer(glyph(i), form.Sets[0]->Characters[5])) << i;
    history().undo();
    ASSERT_EQ(windowBytes(), saved);
    history().clear();

    action("miDelete").trigger();
    for (int i = 60; i <= 62; ++i) {
        EXPECT_EQ(glyph(i).Width, 0);
        EXPECT_EQ(glyph(i).Extra, i); // kept
    }
    expectOneStepBack("Delete 3 glyphs from " + glyphTitle(60 + FirstCharCode, CodePage()));
    history().clear();

    action("miCut").trigger();
    EXPECT_EQ(glyph(61).Width, 0);
    EXPECT_TRUE(
        QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-glyvern-glyphs"));
    expectOneStepBack("Cut 3 glyphs from " + glyphTitle(60 + FirstCharCode, CodePage()));
}

TEST_F(SelectionTest, SaveBmpOfSeveralGlyphsWritesEachIntoTheChosenFolderByItsCode) {
    click(A);
    click(A + 2, Qt::ShiftModifier);
    const QString folder = QString::fromStdString(dir.file("pictures"));
    QDir().mkpath(folder);
    {
        ModalScript script;
        script.chooseFile(folder);
        form.ui->SaveBMP->trigger();
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].objectName, "FolderDialog");
    }
    for (const char* name : {"065.bmp", "066.bmp", "067.bmp"})
        EXPECT_TRUE(std::filesystem::exists(dir.file("pictures/" + std::string(name)))) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.file("pictures/068.bmp")));
    EXPECT_EQ(windowBytes(), saved);
}

TEST_F(SelectionTest, AGlyphsCommandChangesEverySelectedGlyphAsOneStepOrNothing) {
    click(A);
    click(A + 9, Qt::ShiftModifier);
    action("miFlipH").trigger();
    for (int i = A; i <= A + 9; ++i) {
        const PixelWords& before = form.Sets[0]->Characters[i].Pixels;
        EXPECT_EQ(glyph(i).Pixels, before); // the document's own sets
    }
    std::vector<TCharacter> expected;
    {
        TFontSets original = makeSets(ownGlyph);
        std::vector<TCharacter> glyphs;
        std::vector<int> codes;
        for (int i = A; i <= A + 9; ++i) {
            glyphs.push_back(original[0]->Characters[i]);
            codes.push_back(i + FirstCharCode);
        }
        GlyphOperation flip;
        flip.kind = GlyphOperation::Kind::FlipH;
        expected = TransformGlyphs(glyphs, codes, {flip});
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(GlyphsDiffer(glyph(A + i), expected[static_cast<size_t>(i)])) << i;
    // Named as the menu names it, in the editor's words rather than the tool's.
    expectOneStepBack("Flip horizontally on 10 glyphs from " +
                      glyphTitle(A + FirstCharCode, CodePage()));
}

TEST_F(SelectionTest, SeveralSelectedCellsShowApartFromTheFocusCell) {
    const QImage single = clientImage();
    click(A);
    click(A + 1, Qt::ShiftModifier);
    const QImage several = clientImage();
    const QRect first = grid().cellRect(A % GridColumns, A / GridColumns);
    const QRect far = grid().cellRect(0, 10);
    const QColor highlight = grid().palette().color(QPalette::Highlight);
    // The frame two pixels in from the cell's edge is the highlight colour, on both cells, and
    // a cell not selected is as it was.
    EXPECT_EQ(several.pixelColor(first.left() + 2, first.center().y()), highlight);
    const QRect second = grid().cellRect((A + 1) % GridColumns, (A + 1) / GridColumns);
    EXPECT_EQ(several.pixelColor(second.left() + 2, second.center().y()), highlight);
    EXPECT_EQ(several.copy(far), single.copy(far));
}

// An 'l' one pixel wide two pixels in from the cell's corner, where the frame runs, under
// Edit > Select all: the frame lies under the glyph, never over its pixels.
TEST_F(SelectionTest, ASelectedGlyphOnePixelWideIsDrawnWhole) {
    constexpr int L = 'l' - 32;
    constexpr uint16_t Red = 0x7C00;
    loadSets(makeSets([](int, int index, TCharacter& glyph) {
        if (index != L)
            return;
        std::vector<uint16_t> words(3 * 12, 0);
        for (int y = 0; y < 12; ++y)
            words[static_cast<size_t>(y) * 3 + 2] = Red;
        setGlyph(glyph, 3, 12, words);
    }));
    form.ui->miSelectAll->trigger();
    ASSERT_EQ(selected().size(), static_cast<size_t>(CharacterCount));
    const QImage shown = clientImage();
    const QRect cell = grid().cellRect(L % GridColumns, L / GridColumns);
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(shown.pixelColor(cell.left() + 2, cell.top() + y), colourOf(Red)) << "row " << y;
    // And the frame is there where the glyph is not.
    const QColor highlight = grid().palette().color(QPalette::Highlight);
    EXPECT_EQ(shown.pixelColor(cell.left() + 2, cell.bottom() - 2), highlight);
}

} // namespace
} // namespace glyvern::test
