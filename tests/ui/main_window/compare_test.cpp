// Comparing a font with another: the marks in the grid and the set list, the counts under the
// grid, moving from difference to difference, and taking the other font's glyphs.
#include "fonts/font_compare.h"
#include "fonts/font_file.h"
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/glyph_editor/GlyphCanvas.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui/preview/Preview.h"
#include "ui/shared/ElidedLabel.h"
#include "ui_GlyphEditor.h"
#include "ui_MainForm.h"
#include "ui_Preview.h"

#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace glyvern::test {
namespace {

// Members are initialised in the order they are declared, and the tests lean on that: settings are
// cleared before a window exists, the folder is there before write() uses it, and stock is filled
// before mine is written from it. SetUp then derives the other file from mine and opens mine in
// form. Starting the comparison is left to each test.
class CompareTest : public testing::Test {
protected:
    // A member's constructor does the clearing, because the body of SetUp would run after
    // newWindow() has already been called.
    struct ClearedSettings {
        ClearedSettings() { QSettings().clear(); }
    } clearedSettings;
    TempDir dir;
    FontWindows windows;
    TfrmMain* form = windows.newWindow();
    std::vector<uint8_t> stock = randomFontFile(7, 5);
    // Calls a member function during initialisation, so dir and stock must stay declared above it.
    QString mine = write("mine.mul", stock);
    QString other;

    QString write(const std::string& name, const std::vector<uint8_t>& bytes) {
        writeBytes(dir.file(name), bytes);
        return QString::fromStdString(dir.file(name));
    }

    // The other file: mine with the glyphs at (set, index) given another third byte, and set
    // 6's header changed.
    void SetUp() override {
        // Reading mine back gives a second copy to alter, so the two files differ just where the
        // next lines change them.
        TFontSets sets;
        ReadFontFile(mine.toStdString(), sets);
        // An exclusive or with a value other than zero changes the byte whatever it held, so these
        // glyphs are sure to differ.
        for (const auto& [set, index] : differing)
            sets[set]->Characters[index].Extra ^= 0x5A;
        // A header change makes set 6 count as a differing set without marking a glyph in it.
        sets[6]->Header ^= 1;
        writeBytes(dir.file("other.mul"), FontFileBytes(sets));
        other = QString::fromStdString(dir.file("other.mul"));
        form->openFile(mine);
    }

    // Sorted by set, then by index, which is the order marked() collects in and the order F7
    // visits. It is ready when SetUp runs, though it is declared further down, since members are
    // initialised before SetUp is called.
    const std::vector<std::pair<int, int>> differing = {{1, 200}, {4, 0}, {4, 17}, {9, 223}};

    // Needs a comparison in progress, because the result of comparison() is dereferenced without a
    // check.
    std::vector<std::pair<int, int>> marked() const {
        std::vector<std::pair<int, int>> cells;
        for (int set = 0; set < SetCount; ++set)
            for (int index = 0; index < CharacterCount; ++index)
                if (form->comparison()->glyphDiffers(set, index))
                    cells.emplace_back(set, index);
        return cells;
    }

    std::pair<int, int> at() const { return {form->CurrentSet, form->SelectedCharacter()}; }

    std::string line() const { return form->CompareLine->text().toStdString(); }
};

TEST_F(CompareTest, MarksEveryDifferingGlyphAndSetAndCountsThem) {
    ASSERT_FALSE(form->ui->CompareBar->isVisible() && form->comparison());
    form->compareWithFile(other);
    ASSERT_TRUE(form->comparison());
    EXPECT_EQ(marked(), differing);
    for (int set = 0; set < SetCount; ++set) {
        // Glyphs differ in sets 1, 4 and 9; set 6 joins them through its header. That is how the
        // line comes to 4 glyphs in 4 sets.
        const bool differs = set == 1 || set == 4 || set == 6 || set == 9;
        EXPECT_EQ(form->ui->FontNum->item(set)->font().bold(), differs) << set;
    }
    // isHidden() asks about the bar itself, while isVisible() would also be false if the window
    // around it were not shown.
    EXPECT_FALSE(form->ui->CompareBar->isHidden());
    EXPECT_EQ(line(), "Compared with other.mul: 4 glyphs in 4 sets differ");
    EXPECT_TRUE(form->ui->miStopComparing->isEnabled());

    form->ui->miStopComparing->trigger();
    EXPECT_FALSE(form->comparison());
    EXPECT_TRUE(form->ui->CompareBar->isHidden());
    EXPECT_FALSE(form->ui->FontNum->item(4)->font().bold());
}

TEST_F(CompareTest, F7AndShiftF7GoFromDifferenceToDifferenceAcrossTheSetsAndRoundAgain) {
    form->compareWithFile(other);
    std::vector<std::pair<int, int>> forward;
    // One step more than there are differences, so the fifth has to wrap from (9, 223) to (1,
    // 200). Set 6 is passed over, as it has no differing glyph to stop at.
    for (size_t i = 0; i < differing.size() + 1; ++i) {
        form->ui->miNextDifference->trigger();
        forward.push_back(at());
    }
    EXPECT_EQ(forward,
              (std::vector<std::pair<int, int>>{{1, 200}, {4, 0}, {4, 17}, {9, 223}, {1, 200}}));
    // The forward run ended on the first difference, so going back wraps to the last one.
    form->ui->miPreviousDifference->trigger();
    EXPECT_EQ(at(), (std::pair{9, 223}));
    form->ui->miPreviousDifference->trigger();
    EXPECT_EQ(at(), (std::pair{4, 17}));
    // The grid and the list show where it went.
    EXPECT_EQ(form->ui->FontNum->currentRow(), 4);
}

TEST_F(CompareTest, MarksFollowAnEditAndItsUndoAndTakeIsOneStep) {
    form->compareWithFile(other);
    form->ui->FontNum->setCurrentRow(4);
    // Column 1 of row 1 is 16 + 1 = 17, which is code 49, the '1' named in the undo text below.
    form->ui->FontGrid->setSelection(1, 1); // cell 17
    ASSERT_TRUE(form->ui->miTakeFromCompared->isEnabled());
    form->ui->miTakeFromCompared->trigger();
    EXPECT_FALSE(form->comparison()->glyphDiffers(4, 17));
    EXPECT_FALSE(GlyphsDiffer(form->Document.glyph(4, 17), form->comparison()->otherGlyph(4, 17)));
    EXPECT_EQ(form->Document.undoStack().undoText(), "Take '1' from compared file");
    // Set 4 still counts after the take because glyph 0 in it differs, so the glyphs fall to 3
    // while the sets stay at 4.
    EXPECT_EQ(line(), "Compared with other.mul: 3 glyphs in 4 sets differ");
    EXPECT_FALSE(form->ui->miTakeFromCompared->isEnabled()); // nothing left to take here

    // An edit of a glyph that was the same marks it; its undo clears the mark again.
    int same = 1;
    // Skips glyphs of width 0, which a delete might leave unchanged, and 17, which was just taken.
    // The search starts at 1 because glyph 0 differs already.
    while (form->Document.glyph(4, same).Width == 0 || same == 17)
        ++same;
    form->ui->FontGrid->setSelection(same % GridColumns, same / GridColumns);
    form->ui->miDelete->trigger();
    EXPECT_TRUE(form->comparison()->glyphDiffers(4, same));
    EXPECT_EQ(line(), "Compared with other.mul: 4 glyphs in 4 sets differ");
    // The steps come off in reverse: this undo brings back the deleted glyph, and the next one
    // reverts the take, so the marks end as they began.
    form->Document.undoStack().undo();
    EXPECT_FALSE(form->comparison()->glyphDiffers(4, same));
    form->Document.undoStack().undo();
    EXPECT_TRUE(form->comparison()->glyphDiffers(4, 17));
    EXPECT_EQ(marked(), differing);
}

TEST_F(CompareTest, ComparingWithAnotherWindowFollowsItsEditsAndEndsWhenItCloses) {
    // The other font is now a live document in its own window, so its edits can reach the
    // comparison without a save.
    TfrmMain* second = windows.openInNewWindow(other, form);
    form->compareWithWindow(*second);
    ASSERT_TRUE(form->comparison());
    EXPECT_EQ(marked(), differing);
    second->ui->FontNum->setCurrentRow(4);
    second->ui->FontGrid->setSelection(0, 0);
    second->ui->miDelete->trigger(); // glyph 0 of set 4 differs still, now in size
    second->ui->FontGrid->setSelection(1, 1);
    // The undo brings glyph 0 back as the other file has it. Its third byte still differs from
    // mine, so the mark must stay.
    second->Document.undoStack().undo();
    EXPECT_TRUE(form->comparison()->glyphDiffers(4, 0));
    second->close();
    // Without running the event loop here, the queued end would not have arrived and the
    // comparison would still be there.
    QCoreApplication::processEvents(); // the end is queued
    EXPECT_FALSE(form->comparison());
}

TEST_F(CompareTest, TheSameFileAnIncompleteOneAndAMissingOneAreRefusedWithAReason) {
    const std::string cut = dir.file("cut.mul");
    // Ten bytes short, which gives the two sizes quoted in the expected message.
    writeBytes(cut, std::vector<uint8_t>(stock.begin(), stock.end() - 10));
    // Another name for the same file: a link where the system allows one, else the name itself.
    QString link = QString::fromStdString(dir.file("link.mul"));
    std::error_code error;
    // The overload with an error code reports a failure without throwing, so a system that refuses
    // links falls back to the plain name.
    std::filesystem::create_symlink(mine.toStdString(), link.toStdString(), error);
    if (error)
        link = mine;
    struct Case {
        QString file;
        QString message;
    };
    for (const Case& c :
         {Case{link, link + " and " + mine + ": the files are the same file."},
          Case{QString::fromStdString(cut),
               QString::fromStdString(cut) + " is not a complete font file: its sets take " +
                   QString::number(stock.size()) + " bytes, but it holds " +
                   QString::number(stock.size() - 10) +
                   ". It may be cut short, or not a font file at all; nothing was compared."},
          Case{QString::fromStdString(dir.file("missing.mul")),
               "Cannot open file " + QString::fromStdString(dir.file("missing.mul"))}}) {
        ModalScript script;
        // Two dialogs come in turn, the file chooser and then the message, and both answers are
        // queued before the action opens the first.
        script.chooseFile(c.file).press("OK");
        form->ui->miCompareWith->trigger();
        // Makes sure the message box was seen before seen()[1] is read; entry 0 is the file
        // chooser.
        ASSERT_EQ(script.seen().size(), 2u) << c.file.toStdString();
        // Compares just the start of the text, so a message may go on after the expected part.
        EXPECT_EQ(script.seen()[1].text.left(c.message.size()).toStdString(),
                  c.message.toStdString());
        EXPECT_FALSE(form->comparison());
    }
}

TEST_F(CompareTest, ThePreviewCanShowTheComparedFontAndForgetsItWhenComparingStops) {
    form->ui->FontNum->setCurrentRow(0);
    form->miPreview->trigger();
    ASSERT_TRUE(form->frmPreview);
    // AllSets stays checked from here on, so the changes in ComparedLines below come from the
    // comparison starting and stopping.
    form->frmPreview->ui->AllSets->setChecked(true);
    EXPECT_FALSE(form->frmPreview->ui->ComparedLines->isEnabled());
    form->compareWithFile(other);
    EXPECT_TRUE(form->frmPreview->ui->ComparedLines->isEnabled());
    form->ui->miStopComparing->trigger();
    EXPECT_FALSE(form->frmPreview->ui->ComparedLines->isEnabled());
    // A preview opened while comparing starts with the comparison too.
    form->compareWithFile(other);
    // exchange() clears the form's pointer before the window is destroyed, so the form is not left
    // with a dangling one and the next trigger has to make a new preview.
    delete std::exchange(form->frmPreview, nullptr);
    form->miPreview->trigger();
    // The new window has its own check box, so it is set again to meet the same condition as
    // before.
    form->frmPreview->ui->AllSets->setChecked(true);
    EXPECT_TRUE(form->frmPreview->ui->ComparedLines->isEnabled());
}

TEST_F(CompareTest, TheGlyphEditorShowsTheComparedGlyphBesideItsOwnAndFollowsBothFonts) {
    TfrmMain* second = windows.openInNewWindow(other, form);
    form->ui->FontNum->setCurrentRow(4);
    form->ui->FontGrid->setSelection(1, 1); // glyph 17, which differs in its third byte
    form->EditGlyphClick();
    TfrmGlyphEditor* editor = form->frmGlyphEditor;
    ASSERT_TRUE(editor);
    // isVisibleTo(editor) tells whether the box would show if the editor did, so the check does
    // not depend on the editor being on screen. The "(hidden)" text lets one comparison cover both
    // the box and its label.
    const auto compared = [editor] {
        return editor->ui->ComparedBox->isVisibleTo(editor) ? editor->ui->lblCompared->text()
                                                            : QStringLiteral("(hidden)");
    };
    EXPECT_EQ(compared(), "(hidden)");

    form->compareWithWindow(*second);
    EXPECT_EQ(compared(), "other.mul (differs)");
    const TCharacter& theirs = second->Document.glyph(4, 17);
    EXPECT_EQ(editor->Compared->glyphSize(), QSize(theirs.Width, theirs.Height));
    // Moving the selection in the main window must carry the open editor along: 16 + 2 = 18 is not
    // among the changed glyphs, so "(differs)" goes away.
    form->ui->FontGrid->setSelection(2, 1); // glyph 18, the same in both
    EXPECT_EQ(compared(), "other.mul");

    // An edit in the other window shows here at once, and so does its undo.
    second->ui->FontNum->setCurrentRow(4);
    // The same cell as in the first window, so the edit hits the glyph the editor is comparing
    // with.
    second->ui->FontGrid->setSelection(2, 1);
    second->ui->miDelete->trigger();
    EXPECT_EQ(compared(), "other.mul (differs)");
    // A deleted glyph is 0 × 0, and the canvas must take the new size along with the label.
    EXPECT_EQ(editor->Compared->glyphSize(), QSize(0, 0));
    second->Document.undoStack().undo();
    EXPECT_EQ(compared(), "other.mul");
    // Glyph 18 is the same in both fonts again, so its canvas and the editor's own must agree in
    // size.
    EXPECT_EQ(editor->Compared->glyphSize(), editor->Preview->glyphSize());

    form->ui->miStopComparing->trigger();
    EXPECT_EQ(compared(), "(hidden)");
    // Comparing again, then the other window closes: the editor lets its glyph go.
    form->compareWithWindow(*second);
    EXPECT_EQ(compared(), "other.mul");
    // The compared glyph belongs to the closing window's document, so the editor has to stop
    // showing it once the comparison ends.
    second->close();
    QCoreApplication::processEvents(); // the end is queued
    EXPECT_EQ(compared(), "(hidden)");
}

} // namespace
} // namespace glyvern::test
