// Several font files at once: a window per file, glyphs and sets carried between them, and
// quitting with more than one modified.
#include "fonts/font_compare.h"
#include "fonts/font_file.h"
#include "fonts/glyph_clip.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/GlyphClipboard.h"
#include "ui/main_window/MainForm.h"
#include "ui_MainForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace glyvern::test {
namespace {

// Both actions are on offer in each simulated drag, so the grid under test has to pick one itself.
constexpr Qt::DropActions Offered = Qt::CopyAction | Qt::MoveAction;

// Fixture with one empty window and two font files on disk. Members initialise in declaration
// order and depend on it: settings are cleared before a window exists, dir exists before font()
// writes into it, and windows exists before first is made from it. Destruction runs backwards, so
// windows goes before the folder holding its files.
class FontWindowsTest : public testing::Test {
protected:
    // A member rather than a line in SetUp(), because SetUp() would run only after the window
    // below had been created with whatever an earlier test stored.
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); }
    } clearedSettings;
    TempDir dir;
    FontWindows windows;
    QString a = font("a.mul", 1);
    QString b = font("b.mul", 2);
    TfrmMain* first = windows.newWindow();

    // Writes a font file into the test's folder and returns its path. The content comes from the
    // seed, so a and b get different seeds and a glyph carried from one to the other can be
    // noticed.
    QString font(const std::string& name, uint32_t seed) {
        writeBytes(dir.file(name), randomFontFile(seed, 6));
        return QString::fromStdString(dir.file(name));
    }

    // a in the first window, b in a second.
    TfrmMain* openBoth() {
        // The result is dropped because the still empty first window takes a; with that window
        // occupied, b then gets a new one.
        windows.openInNewWindow(a, first);
        return windows.openInNewWindow(b, first);
    }

    // Turns a glyph index into column and row: with 16 columns, index 33 is column 1, row 2.
    static void select(TfrmMain& form, int index) {
        form.ui->FontGrid->setSelection(index % GridColumns, index / GridColumns);
    }

    // A drag over cell index of form's grid, dropped there, as the platform delivers one.
    static bool dropOn(TfrmMain& form, int index, const QMimeData& mime,
                       Qt::KeyboardModifiers modifiers = {}) {
        DrawGrid& grid = *form.ui->FontGrid;
        // cellRect() counts from the client area, while event positions count from the widget's
        // corner, hence the added offset.
        const QPoint point = grid.clientRect().topLeft() +
                             grid.cellRect(index % GridColumns, index / GridColumns).center();
        // The enter event has to come first: Qt passes a drop on to the widget that accepted the
        // drag's entry, so a drop alone would not reach the grid.
        QDragEnterEvent enter(point, Offered, &mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&grid, &enter);
        QDropEvent drop(QPointF(point), Offered, &mime, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&grid, &drop);
        return drop.isAccepted();
    }
};

TEST_F(FontWindowsTest, EachFileOpensInAWindowOfItsOwnNamedInItsTitleAndTheWindowMenu) {
    EXPECT_EQ(first->windowTitle(), "Glyvern");
    TfrmMain* second = openBoth();
    ASSERT_NE(second, first);
    EXPECT_EQ(first->FileName, a); // the empty window took the first file
    EXPECT_EQ(second->FileName, b);
    // The page is the one this system's locale gives a file opened the first time.
    const QString page = QStringLiteral(" (%1)").arg(codePageName(systemCodePage()));
    // windowTitle() returns Qt's [*] placeholder as it was set. The menu texts below have it
    // resolved instead: a star for the modified window, nothing for the other.
    EXPECT_EQ(first->windowTitle(), "a.mul[*]" + page + " - Glyvern");
    EXPECT_EQ(second->windowTitle(), "b.mul[*]" + page + " - Glyvern");
    EXPECT_TRUE(second->isVisible());
    // Each its own document and history.
    EXPECT_NE(&first->Document, &second->Document);
    EXPECT_NE(&first->Document.undoStack(), &second->Document.undoStack());

    first->ui->miDelete->trigger();
    EXPECT_TRUE(first->isWindowModified());
    EXPECT_FALSE(second->isWindowModified());
    // Emitting the signal brings the window list up to date without opening a menu, which would
    // wait for input.
    emit second->WindowMenu->aboutToShow();
    QStringList items;
    for (QAction* item : second->WindowMenu->actions())
        items << item->text() + (item->isChecked() ? " (ticked)" : "");
    EXPECT_EQ(items, QStringList({"&1 a.mul*" + page + " - Glyvern",
                                  "&2 b.mul" + page + " - Glyvern (ticked)"}));

    // The file open already comes forward instead of opening twice, under another spelling too.
    EXPECT_EQ(windows.openInNewWindow(QString::fromStdString(dir.file("./b.mul")), first), second);
    EXPECT_EQ(windows.windows().size(), 2);
}

// The failure reaches the caller as an exception, and the window count shows that no half-opened
// window stays behind.
TEST_F(FontWindowsTest, AFileThatCannotBeReadOpensNoWindow) {
    openBoth();
    EXPECT_ANY_THROW(
        windows.openInNewWindow(QString::fromStdString(dir.file("missing.mul")), first));
    EXPECT_EQ(windows.windows().size(), 2);
}

TEST_F(FontWindowsTest, ACellDraggedToAnotherWindowIsCopiedThereAsOneStepThere) {
    TfrmMain* second = openBoth();
    const std::vector<uint8_t> before = FontFileBytes(first->Sets);
    // Taken before the drop, so the comparison below is with the glyph as it was when the drag
    // began.
    const TCharacter glyph = first->Document.glyph(0, 33);
    std::unique_ptr<QMimeData> drag(first->glyphDragData(33));
    // Shift swaps only within one window: across windows it copies too.
    ASSERT_TRUE(dropOn(*second, 40, *drag, Qt::ShiftModifier));
    EXPECT_FALSE(GlyphsDiffer(second->Document.glyph(0, 40), glyph));
    EXPECT_EQ(FontFileBytes(first->Sets), before);
    EXPECT_FALSE(first->Modified);
    EXPECT_EQ(second->Document.undoStack().count(), 1);
    // Cell index plus 32 gives the character code: 33 is 65, 'A', and 40 is 72, 'H'.
    EXPECT_EQ(second->Document.undoStack().undoText(), "Copy 'A' of a.mul to 'H'");
    second->Document.undoStack().undo();
    // The file on disk was never saved over, so it serves as the reference for a complete undo.
    EXPECT_EQ(FontFileBytes(second->Sets), readBytes(b.toStdString()));
}

TEST_F(FontWindowsTest, ADropFromAWindowClosedOrReloadedSinceChangesNothingAndSaysWhy) {
    TfrmMain* second = openBoth();
    std::unique_ptr<QMimeData> drag(first->glyphDragData(33));
    // The path stays the same, so the drag data must be told apart by more than the file name.
    first->openFile(a); // another font in that window now
    // The script has to exist before the drop, since the error box is modal and dropOn() returns
    // only once it is answered.
    ModalScript script;
    script.press("OK");
    dropOn(*second, 40, *drag);
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
    EXPECT_TRUE(script.seen()[0].text.startsWith("The window the glyph was dragged from"));
    EXPECT_FALSE(second->Modified);
    EXPECT_EQ(FontFileBytes(second->Sets), readBytes(b.toStdString()));
}

TEST_F(FontWindowsTest, CopySetAndPasteSetCarryTheHeaderAndEveryGlyphAsOneUndoStep) {
    TfrmMain* second = openBoth();
    first->ui->FontNum->setCurrentRow(3);
    EXPECT_TRUE(first->ui->miCopySet->isEnabled());
    first->ui->miCopySet->trigger();
    // Nothing was done in the second window since the copy, so its command must follow the
    // clipboard by itself.
    EXPECT_TRUE(second->ui->miPasteSet->isEnabled());
    second->ui->FontNum->setCurrentRow(5);
    second->ui->miPasteSet->trigger();
    EXPECT_EQ(second->Sets[5]->Header, first->Sets[3]->Header);
    // Stops at the first glyph that differs and prints its index.
    for (int index = 0; index < CharacterCount; ++index)
        ASSERT_FALSE(
            GlyphsDiffer(second->Document.glyph(5, index), first->Document.glyph(3, index)))
            << index;
    EXPECT_EQ(second->Document.undoStack().count(), 1);
    EXPECT_EQ(second->Document.undoStack().undoText(), "Paste set into set 5");
    second->Document.undoStack().undo();
    EXPECT_EQ(FontFileBytes(second->Sets), readBytes(b.toStdString()));
}

TEST_F(FontWindowsTest, PasteSetOfADamagedSetChangesNothingAndSaysWhy) {
    TfrmMain* second = openBoth();
    std::vector<uint8_t> bytes = EncodeSetClip(*first->Sets[0]);
    bytes.pop_back(); // cut by one byte
    // No smart pointer here: the clipboard takes ownership in setMimeData().
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(SetMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(mime);
    ModalScript script;
    script.press("OK");
    second->ui->miPasteSet->trigger();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text,
              "The font set on the clipboard is damaged; nothing was pasted.");
    EXPECT_FALSE(second->Modified);
    // Checked besides Modified, because a refused paste must not leave an empty step in the
    // history either.
    EXPECT_EQ(second->Document.undoStack().count(), 0);
}

TEST_F(FontWindowsTest, ClosingOneWindowLeavesTheOtherWorking) {
    TfrmMain* second = openBoth();
    // From here on first is not used again; the checks go through windows and second.
    first->close();
    EXPECT_EQ(windows.windows(), QList<TfrmMain*>{second});
    select(*second, 33);
    second->ui->miDelete->trigger();
    EXPECT_TRUE(second->Modified);
    emit second->WindowMenu->aboutToShow();
    EXPECT_EQ(second->WindowMenu->actions().size(), 1);
}

// Quits twice from the same two modified windows, first cancelled midway, then carried through.
// The second round works only if the first left both windows open and still modified.
TEST_F(FontWindowsTest, QuittingAsksForEveryModifiedWindowAndACancelKeepsThemAllOpen) {
    TfrmMain* second = openBoth();
    first->ui->miDelete->trigger();
    second->ui->miDelete->trigger();
    {
        ModalScript script;
        // The No comes before the Cancel, so one window has already agreed to lose its changes
        // when the quit is called off; it must stay open all the same.
        script.press("&No").press("Cancel");
        second->ui->miExit->trigger();
        EXPECT_EQ(script.titles(), QStringList({"Confirm", "Confirm"}));
    }
    EXPECT_EQ(windows.windows().size(), 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(first->Modified);
    {
        // Each asked once, however many windows: No to both closes both, asking nothing more.
        ModalScript script;
        script.press("&No").press("&No");
        // Started from the other window this time; quitting covers both windows whichever one it
        // is chosen in.
        first->ui->miExit->trigger();
        EXPECT_EQ(script.seen().size(), 2u);
    }
    // Only the list is checked, as both windows are closed by now and their pointers should not be
    // followed.
    EXPECT_TRUE(windows.windows().isEmpty());
}

} // namespace
} // namespace glyvern::test
