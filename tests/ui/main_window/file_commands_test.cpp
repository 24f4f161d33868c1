// The file commands Load, Save, Save as and Exit, the close question, and their state.

#include "form_fixture.h"
#include "platform/errors.h"
#include "platform/utf8_path.h"
#include "support/system_errors.h"
#include "support/system_skips.h"
#include "ui/shared/ElidedLabel.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>

#include <QDir>

#include <filesystem>
#include <functional>
#include <optional>

namespace glyvern::test {
namespace {

// The system's reason for a name in a folder that is not there, as messages show it.
QString missingReason() {
    // The wording of this reason belongs to the system and differs between platforms, so the tests
    // take it from the support helper and build the expected message around it.
    return QString::fromStdString(missingFolderReason());
}

namespace fs = std::filesystem;

// Key shortcuts reach a window's actions only while that window is active, and activation arrives
// asynchronously, hence the wait. The ASSERT needs a void function and on failure leaves this
// helper alone, not the test that called it.
void showAndActivate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Sends a real key press instead of triggering the action, so the shortcut itself and its enabled
// state take part. Call showAndActivate first, or the shortcut has no active window to work in.
void pressCtrlS(QWidget& window) {
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
}

// The last pair of parentheses holds the pattern, and the text before it is what the user reads:
// "All files (*.*) (*)" is listed as "All files (*.*)" and matches by "*".
const QStringList FontFilters{"Fonts.mul (Fonts.mul)", "All files (*.*) (*)"};

// The file commands' state table, step by step over one run.
TEST_F(MainFormTest, CommandStatesFollowTheTableOverARun) {
    // The steps below save with Ctrl+S, which needs the window active.
    showAndActivate(form);
    const QString first = writeFont("fonts.mul", 1);
    const QString second = dir.file("copy.mul").c_str();
    const CommandState start{false, false, false};
    // Over this run the outer two values move together, true after an import and false again after
    // a save, while the middle one turns true at the first load and stays so.
    EXPECT_EQ(commandState(form), start);

    load(first);
    EXPECT_EQ(commandState(form), (CommandState{false, true, false})) << "after load";

    import();
    EXPECT_EQ(commandState(form), (CommandState{true, true, true})) << "after import";

    // Save is enabled here because of the import just before, so the key press must write the file
    // and bring the state back to the one after a load.
    pressCtrlS(form);
    EXPECT_EQ(commandState(form), (CommandState{false, true, false})) << "after Save";
    EXPECT_EQ(bytesOf(first), windowBytes());

    import(6);
    {
        // The answers are queued before the trigger because the dialog runs inside that call; by
        // the time trigger returns, the file has been chosen. The block ends the script before the
        // later steps.
        ModalScript script;
        script.chooseFile(second);
        form.ui->miSaveAs->trigger();
    }
    EXPECT_EQ(commandState(form), (CommandState{false, true, false})) << "after Save as";
    EXPECT_EQ(bytesOf(second), windowBytes());

    // Ctrl+S while Save is disabled: nothing is written.
    fs::remove(second.toStdString());
    // The file was removed just before, so a write of any kind would show up as the file existing
    // again, even if its bytes were the same as before.
    pressCtrlS(form);
    EXPECT_FALSE(fileExists(second.toStdString()));
    EXPECT_EQ(commandState(form), (CommandState{false, true, false}));
}

// Load and save are inverse to each other: an unmodified font must come back from the window with
// the very bytes it had on disk, and the window's own bytes must match in between.
TEST_F(MainFormTest, LoadAndSaveKeepTheFileByteForByte) {
    const QString path = writeFont("fonts.mul", 3);
    const std::vector<uint8_t> original = bytesOf(path);
    load(path);
    EXPECT_TRUE(form.Loaded);
    EXPECT_EQ(form.FileName, path);
    EXPECT_EQ(windowBytes(), original);
    // The handler is called directly because nothing has changed since the load: the Save action
    // is disabled then, and triggering a disabled action does nothing.
    form.miSaveClick();
    EXPECT_EQ(bytesOf(path), original);
}

// A file short of its ten sets still opens (what is missing is empty), and the notice bar says
// so once, without a question to answer; a whole file says nothing, and Dismiss hides it.
TEST_F(MainFormTest, AFileThatIsNotAWholeFontFileOpensWithANotice) {
    // A whole file serves twice: its size is the number the notice must name as needed, and
    // loading it later must clear the notice left by the cut copy.
    const QString font = writeFont("fonts.mul", 3);
    std::vector<uint8_t> bytes = bytesOf(font);
    const size_t whole = bytes.size();
    bytes.resize(whole - 1); // inside the last glyph, whose size it still holds
    const QString cut = QString::fromStdString(dir.file("cut.mul"));
    writeBytes(cut.toStdString(), bytes);
    const QString text = QString::fromStdString(dir.file("notes.txt"));
    // 24 bytes of text are far from a font, so this file takes the other wording, "is not a font
    // file" instead of "is not a whole font file".
    writeBytes(text.toStdString(), std::vector<uint8_t>(24, 'a'));
    // The form is never shown in this test, so isVisible would be false throughout; isVisibleTo
    // asks whether the bar would show if the form did. A hidden bar gives an empty string,
    // whatever text its line still holds.
    const auto notice = [this] {
        return form.ui->NoticeBar->isVisibleTo(&form) ? form.NoticeLine->text() : QString();
    };

    // A file one byte short still counts as loaded and becomes the current file; the shortage is
    // reported in the bar, not in a message box.
    load(cut);
    ASSERT_TRUE(form.Loaded);
    EXPECT_EQ(form.FileName, cut);
    EXPECT_EQ(
        notice().toStdString(),
        QString("cut.mul is not a whole font file: it holds %1 bytes, fewer than "
                "the %2 its ten sets need. What is missing shows as empty "
                "glyphs, and saving writes every set whole.")
            .arg(QLocale().toString(qulonglong(whole - 1)), QLocale().toString(qulonglong(whole)))
            .toStdString());
    // Loading over the cut file checks that a notice does not outlive the file it speaks of.
    load(font);
    EXPECT_EQ(notice(), QString());

    // The notice must come back after having been cleared, this time for the text file, so that
    // Dismiss has something to hide.
    load(text);
    ASSERT_EQ(form.FileName, text);
    EXPECT_TRUE(notice().startsWith("notes.txt is not a font file: it holds 24 bytes, fewer than "))
        << notice().toStdString();
    form.ui->actDismissNotice->trigger();
    EXPECT_EQ(notice(), QString());
}

// The current name matters at two moments: the dialog must open on the old one, and a plain Save
// afterwards must go to the new one.
TEST_F(MainFormTest, SaveAsOffersTheFontFilterAndTheCurrentNameThenSaveWritesToTheNewName) {
    showAndActivate(form);
    const QString first = writeFont("fonts.mul", 1);
    const QString second = dir.file("other.mul").c_str();
    load(first);
    // Taken before Save as, so that the comparison at the end covers both writes: neither Save as
    // nor the later Ctrl+S may touch the first file.
    const std::vector<uint8_t> firstBytes = bytesOf(first);

    ModalScript script;
    script.chooseFile(second);
    form.ui->miSaveAs->trigger();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].nameFilters, FontFilters);
    // The full path of the loaded file is already selected when the dialog opens, so the user can
    // edit it instead of typing from nothing.
    EXPECT_EQ(script.seen()[0].fileName, first);
    EXPECT_EQ(form.FileName, second);

    import();
    // The import makes Save available again; its bytes must land in the file named by Save as, not
    // in the one that was loaded.
    pressCtrlS(form);
    EXPECT_EQ(bytesOf(second), windowBytes());
    EXPECT_EQ(bytesOf(first), firstBytes);
}

// Cancel is tried over a loaded font, as only then is there a name, content and state that a
// careless load could clear.
TEST_F(MainFormTest, CancellingTheLoadDialogChangesNothing) {
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    const std::vector<uint8_t> before = windowBytes();
    {
        ModalScript script;
        script.cancel();
        form.ui->miLoad->trigger();
    }
    EXPECT_TRUE(form.Loaded);
    EXPECT_EQ(form.FileName, path);
    EXPECT_EQ(windowBytes(), before);
    EXPECT_EQ(commandState(form), (CommandState{false, true, false}));
}

// A load that fails leaves the window as it was, loaded or not.
struct FailedLoad {
    // Doubles as the last part of the test's name through the generator in the instantiation, so
    // it has to be unique and made of letters, digits or underscores.
    const char* name;
    // A function, because the cases are built when the tests are registered, before the temporary
    // folder of a test exists.
    std::function<QString(const TempDir&)> path; // the name typed into the dialog
    const char* message;                         // the start of the error box's text
    // True loads a good font and picks another set first, so the failure has something to destroy.
    bool loadedBefore;
};

// GoogleTest finds this by argument lookup and uses it in its messages; without it a failing case
// would be printed as raw bytes.
void PrintTo(const FailedLoad& f, std::ostream* os) {
    *os << f.name;
}

// The parameter interface is mixed into the same fixture the plain tests use, so the helpers such
// as load and writeFont are there in parameterized tests too.
class FailedLoadTest : public MainFormTest, public testing::WithParamInterface<FailedLoad> {};

// Records the window's bytes, commands and selected row, lets a load fail, and compares all of
// them again. The new file must therefore be read successfully before anything in the window is
// replaced.
TEST_P(FailedLoadTest, KeepsTheWindowAsItWas) {
    const FailedLoad& c = GetParam();
    // One side is made a std::string so that the text is compared; two const char pointers would
    // be compared by address.
    if (c.name == std::string("UnreadableOverLoaded"))
        SKIP_ON_WINDOWS("a file that opens but cannot be read is /proc/self/mem");
    QString earlier;
    if (c.loadedBefore) {
        earlier = writeFont("fonts.mul", 1);
        load(earlier);
        // Row 4 rather than the first, so that a failed load which resets the selection to 0 is
        // noticed. The ASSERT confirms that the row change reached CurrentSet.
        form.ui->FontNum->setCurrentRow(4); // as the user would choose
        ASSERT_EQ(form.CurrentSet, 4);
    }
    const std::vector<uint8_t> before = windowBytes();
    const CommandState state = commandState(form);
    const int row = form.ui->FontNum->currentRow();

    const QString bad = c.path(dir);
    ModalScript script;
    // Two modal windows come in turn: the file dialog, which takes the bad name, and then the
    // error box. That is why the message is looked up at index 1 below.
    script.chooseFile(bad).press("OK");
    form.ui->miLoad->trigger();

    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].title, "Glyvern");
    // Only the start and the final full stop are fixed here; between them stands the reason, which
    // depends on the case and the system.
    EXPECT_TRUE(script.seen()[1].text.startsWith(QString::fromLatin1(c.message) + bad))
        << script.seen()[1].text.toStdString();
    EXPECT_TRUE(script.seen()[1].text.endsWith(u'.'));

    EXPECT_EQ(form.Loaded, c.loadedBefore);
    // Without an earlier load this is a null string, which Qt treats as equal to an empty one, so
    // the same line checks that no name was taken over.
    EXPECT_EQ(form.FileName, earlier);
    EXPECT_EQ(windowBytes(), before);
    // The slots are filled or empty together: a load that broke off halfway must not leave some
    // sets from the new file or drop some of the old.
    for (const auto& slot : form.Sets)
        EXPECT_EQ(bool(slot), c.loadedBefore);
    EXPECT_EQ(form.CurrentSet, c.loadedBefore ? 4 : 0);
    EXPECT_EQ(form.ui->FontNum->currentRow(), row);
    EXPECT_EQ(commandState(form), state);
}

QString missingFile(const TempDir& dir) {
    return QString::fromStdString(dir.file("missing.mul"));
}
QString aFolder(const TempDir& dir) {
    return QString::fromStdString(dir.path());
}
QString inAMissingFolder(const TempDir& dir) {
    return QString::fromStdString(dir.file("no/such/fonts.mul"));
}
// Opens, but every read of it fails.
QString unreadable(const TempDir&) {
    return QStringLiteral("/proc/self/mem");
}

// Only MissingFile starts from an empty window. The other cases have a font loaded, which is the
// harder promise to keep, and they fail at different points: at opening, or, for the unreadable
// file, at reading.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedLoadTest,
    testing::Values(FailedLoad{"MissingFile", missingFile, "Cannot open file ", false},
                    FailedLoad{"MissingFileOverLoaded", missingFile, "Cannot open file ", true},
                    FailedLoad{"FolderOverLoaded", aFolder, "Cannot open file ", true},
                    FailedLoad{"MissingFolder", inAMissingFolder, "Cannot open file ", true},
                    FailedLoad{"UnreadableOverLoaded", unreadable, "Cannot read file ", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Removes the folder a loaded file lies in, so that saving to it fails.
void removeFolderOf(const QString& path) {
    // Deletes the whole parent folder, so the file must lie in a subfolder of its own. With a file
    // directly in the test's temporary folder, that folder and everything else in it would go.
    fs::remove_all(fs::path(path.toStdString()).parent_path());
}

// The file can be loaded only while its folder exists, so the folder goes after the import and
// before the save. The changes then exist in the window alone, and the user must still be able to
// save them.
TEST_F(MainFormTest, FailedSaveKeepsModifiedAndSaveEnabled) {
    fs::create_directory(dir.file("sub"));
    const QString path = writeFont("sub/fonts.mul", 1);
    load(path);
    import();
    removeFolderOf(path);

    ModalScript script;
    script.press("OK");
    form.ui->miSave->trigger();
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, "Cannot create file " + path + ": " + missingReason() + ".");
    // The same state as after an import: a save that failed counts as no save at all.
    EXPECT_EQ(commandState(form), (CommandState{true, true, true}));
    EXPECT_EQ(form.FileName, path);
}

// Unlike a failed load, a failed Save as does not put the old name back.
TEST_F(MainFormTest, FailedSaveAsKeepsTheNewNameForTheNextSave) {
    const QString path = writeFont("fonts.mul", 1);
    const QString unreachable = QString::fromStdString(dir.file("no/such/other.mul"));
    load(path);
    import();

    ModalScript script;
    // The dialog accepts the name although its folder does not exist; the failure comes only when
    // the file is created, so the error box follows as the second modal window.
    script.chooseFile(unreachable).press("OK");
    form.ui->miSaveAs->trigger();
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[1].text,
              "Cannot create file " + unreachable + ": " + missingReason() + ".");
    // The name has moved to the file that could not be created. With Save still enabled, the next
    // Save tries that path again instead of writing over the font first loaded.
    EXPECT_EQ(form.FileName, unreachable);
    EXPECT_EQ(commandState(form), (CommandState{true, true, true}));
}

// Closing, by Exit or by the close box, with and without unsaved changes.
struct CloseCase {
    const char* name;
    bool modified;
    const char* answer; // the button pressed in the question; null: no question may come
    // True goes through the Exit command, false through the window's close; both must lead to the
    // same question.
    bool byExit;
    bool closes;
    // True means that the file must equal the window's content afterwards; false means that it
    // must keep the bytes it had before closing.
    bool saves;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseTest : public MainFormTest, public testing::WithParamInterface<CloseCase> {};

// Checks three results of one answer together: whether the window went away, what the file holds,
// and whether the changes still count as unsaved.
TEST_P(CloseTest, AsksOnlyWhenModifiedAndActsOnTheAnswer) {
    const CloseCase& c = GetParam();
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    if (c.modified)
        import();
    // Taken after the import, which alters the window only, so these are still the old bytes,
    // against which "No" and "Cancel" are measured.
    const std::vector<uint8_t> onDisk = bytesOf(path);
    showAndActivate(form);

    ModalScript script;
    // The answer has to be queued before closing starts, because the question runs inside the
    // trigger or close call below.
    if (c.answer)
        script.press(c.answer);
    if (c.byExit)
        form.ui->miExit->trigger();
    else
        form.close();

    EXPECT_EQ(form.isVisible(), !c.closes);
    if (c.answer) {
        ASSERT_EQ(script.seen().size(), 1u);
        const ModalScript::Seen& question = script.seen()[0];
        EXPECT_EQ(question.title, "Confirm");
        EXPECT_EQ(question.text, "Would you like to save changes?");
        // The path is shown with the system's separators, backslashes on Windows, while Qt keeps
        // it with forward slashes internally.
        EXPECT_EQ(question.informativeText,
                  QDir::toNativeSeparators(path) + " has changes that are not saved.");
        EXPECT_EQ(question.buttons, QStringList({"&Yes", "&No", "Cancel"}));
        EXPECT_EQ(question.defaultButton, "&Yes");
    }
    EXPECT_EQ(bytesOf(path), c.saves ? windowBytes() : onDisk);
    // Only saving clears the flag. For the case "No" this is true && !false, so Modified stays
    // true although the window has closed; for "Yes" it is true && !true, so false.
    EXPECT_EQ(form.Modified, c.modified && !c.saves);
}

// Cancel is the one answer that keeps the window open, and Yes the only one that writes. Without
// changes the window closes with no answer queued.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseTest,
    testing::Values(CloseCase{"UnmodifiedByExit", false, nullptr, true, true, false},
                    CloseCase{"UnmodifiedByCloseBox", false, nullptr, false, true, false},
                    CloseCase{"Yes", true, "&Yes", false, true, true},
                    CloseCase{"YesByExit", true, "&Yes", true, true, true},
                    CloseCase{"No", true, "&No", false, true, false},
                    CloseCase{"Cancel", true, "Cancel", false, false, false},
                    CloseCase{"CancelByExit", true, "Cancel", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The session ending (Windows shutting down, the user logging off) with the window open: the
// question closing asks, and its answer decides whether the session may end.
struct SessionEndCase {
    const char* name;
    bool modified;
    const char* answer; // null: no question may come
    // The value mayEndSession must return: false holds the session back.
    bool mayEnd;
    bool saves;
};

void PrintTo(const SessionEndCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionEndTest : public MainFormTest, public testing::WithParamInterface<SessionEndCase> {};

// The window is asked directly through mayEndSession, so no session has to end for the test. Apart
// from the returned value, the rules are those of closing: Yes saves, No leaves the file alone,
// Cancel stops.
TEST_P(SessionEndTest, AsksOnlyWhenModifiedAndEndsUnlessCancelled) {
    const SessionEndCase& c = GetParam();
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    if (c.modified)
        import();
    const std::vector<uint8_t> onDisk = bytesOf(path);
    showAndActivate(form);

    ModalScript script;
    if (c.answer)
        script.press(c.answer);
    EXPECT_EQ(form.mayEndSession(), c.mayEnd);

    // Comparing the whole list of titles also covers the unmodified case, where it must be empty,
    // and rules out a second box such as an error after the question.
    EXPECT_EQ(script.titles(), c.answer ? QStringList{"Confirm"} : QStringList{});
    EXPECT_EQ(bytesOf(path), c.saves ? windowBytes() : onDisk);
    EXPECT_EQ(form.Modified, c.modified && !c.saves);
}

// "No" lets the session end with Modified still true: the user has given the changes up, and they
// are not written.
INSTANTIATE_TEST_SUITE_P(Answers, SessionEndTest,
                         testing::Values(SessionEndCase{"Unmodified", false, nullptr, true, false},
                                         SessionEndCase{"Yes", true, "&Yes", true, true},
                                         SessionEndCase{"No", true, "&No", true, false},
                                         SessionEndCase{"Cancel", true, "Cancel", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Answering Yes is not enough to let the session end; the save must also succeed, or the changes
// would be lost with the session.
TEST_F(MainFormTest, SessionWaitsWhenTheSaveBeforeItEndsFails) {
    fs::create_directory(dir.file("sub"));
    const QString path = writeFont("sub/fonts.mul", 1);
    load(path);
    import();
    removeFolderOf(path);

    ModalScript script;
    // The order matters: Yes answers the question, and only then does the failing save bring up
    // its error box, which takes the OK.
    script.press("&Yes").press("OK");
    EXPECT_FALSE(form.mayEndSession());
    EXPECT_EQ(script.titles(), QStringList({"Confirm", "Glyvern"}));
    EXPECT_TRUE(form.Modified);
}

// The closing counterpart of the failed save at the end of a session, with the window visible so
// that its staying open can be seen.
TEST_F(MainFormTest, YesOnCloseWhoseSaveFailsKeepsTheWindowOpen) {
    fs::create_directory(dir.file("sub"));
    const QString path = writeFont("sub/fonts.mul", 1);
    load(path);
    import();
    showAndActivate(form);
    removeFolderOf(path);

    ModalScript script;
    script.press("&Yes").press("OK");
    // QWidget::close returns false when the close event was refused, which here follows from the
    // failed save and not from the answer.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(script.titles(), QStringList({"Confirm", "Glyvern"}));
    EXPECT_EQ(script.seen()[1].text, "Cannot create file " + path + ": " + missingReason() + ".");
    EXPECT_EQ(commandState(form), (CommandState{true, true, true}));
}

// The real question box: its look, Escape and the close box as Cancel, Enter as Yes.
struct RealQuestion {
    const char* name;
    // Acts on the live box and must end it, because form.close() does not return while the box is
    // open.
    std::function<void(QMessageBox*)> answer;
    bool closes;
};

void PrintTo(const RealQuestion& q, std::ostream* os) {
    *os << q.name;
}

class RealQuestionTest : public MainFormTest, public testing::WithParamInterface<RealQuestion> {};

// The other tests answer by script; this one inspects the QMessageBox itself and dismisses it by
// key or close box, to pin down what those mean.
TEST_P(RealQuestionTest, ClosesOnlyWhenAnswered) {
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    import();
    showAndActivate(form);

    // Set up before form.close(), which blocks until the box is gone; the checks therefore run
    // inside that call, while the box is on screen.
    ModalWatch watch([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Confirm");
        EXPECT_EQ(box->text(), "Would you like to save changes?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        QStringList leftToRight;
        // The order of this list says nothing about where the buttons stand, which the style
        // decides. Sorting by global x position gives the order the user sees.
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton* b : buttons)
            leftToRight << b->text();
        EXPECT_EQ(leftToRight, QStringList({"&Yes", "&No", "Cancel"}));
        // Comes last, since it closes the box that the checks above read from.
        GetParam().answer(box);
    });
    EXPECT_EQ(form.close(), GetParam().closes);
    EXPECT_EQ(form.isVisible(), !GetParam().closes);
    // Enter stands for Yes, so the changes are saved and the flag clears; Escape and the close box
    // leave it set along with the open window.
    EXPECT_EQ(form.Modified, !GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RealQuestionTest,
    testing::Values(RealQuestion{"Escape",
                                 [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
                    RealQuestion{"CloseBox", [](QMessageBox* b) { b->close(); }, false},
                    RealQuestion{"EnterIsYes",
                                 [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Loading over unsaved changes asks the close question first.
struct LoadOverChanges {
    const char* name;
    const char* answer;
    // Takes the old file's folder away before the question, so that a Yes leads to an error box
    // instead of the file dialog.
    bool saveFails;
    bool loads;
    // Not looked at when saveFails is set, as the old file is gone by then.
    bool savesOld;
};

void PrintTo(const LoadOverChanges& c, std::ostream* os) {
    *os << c.name;
}

class LoadOverChangesTest : public MainFormTest,
                            public testing::WithParamInterface<LoadOverChanges> {};

// The question stands before the file dialog: only after a Yes that saved, or a No, may a new file
// be chosen. Otherwise the old name, the changed content and the enabled commands must all remain.
TEST_P(LoadOverChangesTest, AsksThenActsOnTheAnswer) {
    const LoadOverChanges& c = GetParam();
    // The old font gets a folder of its own, so that removing it leaves next.mul, one level up, in
    // place.
    fs::create_directory(dir.file("sub"));
    const QString old = writeFont("sub/fonts.mul", 1);
    const QString next = writeFont("next.mul", 2);
    load(old);
    import();
    // Read before the folder may be removed; afterwards there would be no file to read.
    const std::vector<uint8_t> oldOnDisk = bytesOf(old);
    const std::vector<uint8_t> changed = windowBytes();
    if (c.saveFails)
        removeFolderOf(old);

    ModalScript script;
    script.press(c.answer);
    // The second modal window depends on the answer: the error box if the save fails, the file
    // dialog after a Yes or No that goes through, and none after Cancel.
    if (c.saveFails)
        script.press("OK");
    else if (c.answer != QStringLiteral("Cancel"))
        script.chooseFile(next);
    form.ui->miLoad->trigger();

    ASSERT_FALSE(script.seen().empty());
    EXPECT_EQ(script.seen()[0].title, "Confirm");
    if (c.loads) {
        EXPECT_EQ(form.FileName, next);
        EXPECT_EQ(windowBytes(), bytesOf(next));
        EXPECT_EQ(commandState(form), (CommandState{false, true, false}));
    } else {
        EXPECT_EQ(form.FileName, old);
        // Compared with the changed bytes, not those on disk: a load that is called off must keep
        // the user's edits.
        EXPECT_EQ(windowBytes(), changed);
        EXPECT_EQ(commandState(form), (CommandState{true, true, true}));
    }
    // After a failed save neither the old file nor its folder exists, so there are no bytes to
    // compare.
    if (!c.saveFails) {
        EXPECT_EQ(bytesOf(old), c.savesOld ? changed : oldOnDisk);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoadOverChangesTest,
    testing::Values(LoadOverChanges{"YesSavesThenLoads", "&Yes", false, true, true},
                    LoadOverChanges{"NoDiscardsAndLoads", "&No", false, true, false},
                    LoadOverChanges{"CancelDoesNothing", "Cancel", false, false, false},
                    LoadOverChanges{"YesWhoseSaveFailsCancelsTheLoad", "&Yes", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The real file dialog, driven as a user would.

QStringList listedNames(QFileDialog* dialog) {
    // This is the object name inside Qt's own dialog; a native system dialog has no such child.
    // The empty list returned then makes a waiting caller time out instead of crashing.
    auto* view = dialog->findChild<QListView*>("listView");
    QStringList names;
    if (!view)
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        // Entries that are not enabled cannot be picked, so they do not count as listed.
        if (index.flags() & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    // The sort is case-sensitive and puts capitals first: FONTS.MUL, README, fonts.mul, other.bin.
    // The expected lists must be written in that order to compare equal.
    names.sort();
    return names;
}

QStringList comboTexts(QComboBox* combo) {
    QStringList result;
    for (int i = 0; i < combo->count(); ++i)
        result << combo->itemText(i);
    return result;
}

TEST_F(MainFormTest, LoadDialogShowsTheFiltersAsWrittenAndMatchesAsTheyMean) {
    const QString fonts = writeFont("fonts.mul", 1);
#ifdef _WIN32
    // One file under both names on Windows.
    const QStringList fontFiles{"fonts.mul"};
    const QStringList everything{"README", "fonts.mul", "other.bin"};
#else
    // Two names that differ only in case: the filter "Fonts.mul" matches neither exactly, yet both
    // must be listed, so matching has to ignore case.
    writeFont("FONTS.MUL", 2);
    const QStringList fontFiles{"FONTS.MUL", "fonts.mul"};
    const QStringList everything{"FONTS.MUL", "README", "fonts.mul", "other.bin"};
#endif
    writeBytes(dir.file("README"), {1, 2, 3});
    writeBytes(dir.file("other.bin"), {1});
    // The starting folder is set on the very dialog object that the Load command shows, as the
    // check inside the watch confirms.
    form.OpenDialog().setDirectory(QString::fromStdString(dir.path()));
    showAndActivate(form);

    // Optional, so that a second watch can take the place of the first: emplace destroys the old
    // one before the next Load opens the dialog again.
    std::optional<ModalWatch> watch;
    watch.emplace([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog, &form.OpenDialog());
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_TRUE(types);
        EXPECT_EQ(comboTexts(types), QStringList({"Fonts.mul", "All files (*.*)"}));

        // The dialog fills its list asynchronously, so the names are polled until they match
        // instead of being read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog) == fontFiles; }))
            << listedNames(dialog).join(u' ').toStdString();
        QTest::keyClick(types, Qt::Key_Down); // the user's choice of "All files (*.*)"
        EXPECT_EQ(types->currentIndex(), 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog) == everything; }))
            << listedNames(dialog).join(u' ').toStdString();

        // Typed in and confirmed with Enter.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        name->setFocus();
        name->setText("fonts.mul");
        QTest::keyClick(name, Qt::Key_Return);
    });
    // The whole watch above runs within this call, and the results below are read once the dialog
    // has closed.
    form.ui->miLoad->trigger();
    EXPECT_FALSE(form.OpenDialog().isVisible());
    EXPECT_TRUE(form.Loaded);
    EXPECT_EQ(form.FileName, fonts);
    EXPECT_EQ(windowBytes(), bytesOf(fonts));

    // The dialog keeps the entry chosen last, its folder and its name for the next Load.
    watch.emplace([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentIndex(), 1);
        EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(dir.path()));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "fonts.mul");
        // Leaves the dialog without choosing a file; this second round is only there to look at
        // what it remembered.
        dialog->reject();
    });
    form.ui->miLoad->trigger();
}

TEST_F(MainFormTest, SaveAsDialogReplacesAFileWithoutAskingAndAddsNoExtension) {
    const QString path = writeFont("fonts.mul", 1);
    // An existing file without an extension tests both promises at once: it must be replaced
    // without a question, and the result must not end up as "target.mul".
    const QString target = writeFont("target", 2);
    load(path);
    import();
    showAndActivate(form);

    // Declared outside the handler because it must outlive it: a question about replacing would
    // come up after Enter, when the handler may already have returned.
    std::optional<ModalWatch> question;
    ModalWatch watch([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog, &form.SaveDialog());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(name);
        // Only the file name is shown, without its folder.
        EXPECT_EQ(name->text(), "fonts.mul");
        // Should the dialog ask before replacing, the question is refused and the test fails.
        question.emplace(
            [](QWidget* asked) {
                ADD_FAILURE() << "asked " << asked->windowTitle().toStdString();
                asked->close();
            },
            false);
        // As a user sees the folder before typing: until it is listed, the dialog would still
        // select the name it opened with once the listing arrives.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog).contains("fonts.mul"); }));
        name->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
        name->setText("target");
        QTest::keyClick(name, Qt::Key_Return);
    });
    form.ui->miSaveAs->trigger();
    EXPECT_EQ(form.FileName, target);
    // Read back under the name exactly as typed; had an extension been added, this file would
    // still hold its old bytes.
    EXPECT_EQ(bytesOf(target), windowBytes());
    EXPECT_EQ(commandState(form), (CommandState{false, true, false}));
}

// Every completion list (or any other popup) still on screen.
QWidgetList visiblePopups() {
    QWidgetList popups;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // windowType strips the other window flags, so the comparison holds for a popup that
        // carries extra hints as well.
        if (w->isVisible() && w->windowType() == Qt::Popup)
            popups << w;
    }
    return popups;
}

// A person types the whole path of an existing file, so that the completion list shows it, and
// presses Enter while the list is open: the keys go to the list.
void typePathAndEnter(QFileDialog* dialog, const QString& path) {
    // Works only with Qt's own dialog, where the name field has this object name and a completer.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    name->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return name->hasFocus(); }));
    name->clear();
    // Typed key by key because a completer reacts to the user's edits only; setText would fill the
    // field without opening the list.
    QTest::keyClicks(name, path);
    QAbstractItemView* list = name->completer() ? name->completer()->popup() : nullptr;
    ASSERT_TRUE(list);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); })) << "no completion list";
    // An open popup receives the keyboard input, so the key is sent to the list and not to the
    // name field.
    QTest::keyClick(list, Qt::Key_Return);
}

struct TypedNameCase {
    const char* name;
    // Must return the dialog that the command opens; the test compares it with the modal window
    // that appears.
    std::function<QFileDialog&(TfrmMain&)> dialog;
    std::function<void(TfrmMain&)> command;
};

void PrintTo(const TypedNameCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedNameTest : public MainFormTest, public testing::WithParamInterface<TypedNameCase> {};

// One Enter has to do everything: accept the completion, close the list and close the dialog. A
// list left behind would stay on screen and take the following keys.
TEST_P(TypedNameTest, EnterInTheCompletionListLeavesNothingOnScreen) {
#ifdef _WIN32
    // Qt's own dialog, which the tests drive offscreen, is not the one Windows users get.
    if (GetParam().name == std::string("SaveAs"))
        GTEST_SKIP() << "on Windows the editor's dialogs are Explorer's; under Qt's own, offscreen "
                        "under Wine, Enter in the Save As completion list leaves the dialog open";
#endif
    const QString fonts = writeFont("fonts.mul", 1);
    writeFont("fonts.mul.old", 2); // a second match keeps the list open while typing
    load(fonts);
    showAndActivate(form);
    QFileDialog& dialog = GetParam().dialog(form);

    ModalWatch watch([&](QWidget* modal) {
        // Makes sure the path is typed into the dialog under test and not into a message box that
        // came up in its place.
        ASSERT_EQ(modal, &dialog);
        typePathAndEnter(&dialog, fonts);
    });
    GetParam().command(form);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(visiblePopups().isEmpty()) << visiblePopups().size() << " popups left";
    // The path typed is that of the font already loaded, so both commands end on the same name:
    // Load reads the file again, and Save as writes over it.
    EXPECT_EQ(form.FileName, fonts);

    // The next key reaches the main window, and the dialog opens next time on the name chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    ModalWatch again([&](QWidget* modal) {
        EXPECT_EQ(modal->findChild<QLineEdit*>("fileNameEdit")->text(), "fonts.mul");
        // Closes the dialog without a choice, so the second run of the command changes nothing.
        static_cast<QDialog*>(modal)->reject();
    });
    GetParam().command(form);
}

// The lambdas spell out the reference return type because a lambda would otherwise deduce a plain
// QFileDialog, and dialogs cannot be copied.
INSTANTIATE_TEST_SUITE_P(
    FileDialogs, TypedNameTest,
    testing::Values(TypedNameCase{"Load",
                                  [](TfrmMain& f) -> QFileDialog& { return f.OpenDialog(); },
                                  [](TfrmMain& f) { f.ui->miLoad->trigger(); }},
                    TypedNameCase{"SaveAs",
                                  [](TfrmMain& f) -> QFileDialog& { return f.SaveDialog(); },
                                  [](TfrmMain& f) { f.ui->miSaveAs->trigger(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Names outside the ANSI code page (on Windows, each name reaches the system as UTF-16): Load...
// takes one typed into the dialog, and Save as... writes another.
TEST_F(MainFormTest, LoadsAndSavesUnderNamesOutsideTheAnsiCodePage) {
    // Cyrillic, Greek and Chinese stand together in one name, so a conversion through a code page
    // made for one language would lose characters on the way.
    const std::string folder = "Шрифты ελληνικά 字体";
    // Goes through pathFromUtf8 because on Windows a path built from a narrow string is read in
    // the ANSI code page, and the folder would get a different name.
    fs::create_directory(fs::path(pathFromUtf8(dir.file(folder))));
    const QString path = writeFont(folder + "/fonts.mul", 3);
    load(path);
    ASSERT_TRUE(form.Loaded);
    EXPECT_EQ(form.FileName, path);
    import();

    const QString copy = QString::fromStdString(dir.file(folder + "/копия ✓.mul"));
    ModalScript script;
    script.chooseFile(copy);
    form.ui->miSaveAs->trigger();
    // The dialog is the only modal window in the list, so no error box followed it: the file was
    // created under that name.
    EXPECT_EQ(script.titles(), QStringList({"Save As"}));
    EXPECT_EQ(bytesOf(copy), windowBytes());
    EXPECT_FALSE(form.Modified);
}

#ifdef _WIN32
// What Windows refuses before a byte is written: the message gives the system's reason, the old
// file keeps its bytes, and the changes stay unsaved.
class WindowsRefusedSave : public MainFormTest {
protected:
    // The file's bytes are compared once the test lets go of it.
    void expectRefused(const QString& path, const std::string& reason) {
        // Expects a loaded font with unsaved changes and a file already blocked by the caller. A
        // failing ASSERT leaves only this helper, so the caller still goes on to unblock the file.
        ModalScript script;
        script.press("OK");
        form.ui->miSave->trigger();
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].title, "Glyvern");
        // Searched for within the text, as the message also carries the path and its own wording
        // around the reason.
        EXPECT_TRUE(script.seen()[0].text.contains(QString::fromStdString(reason)))
            << script.seen()[0].text.toStdString();
        // Either form of the path will do, with backslashes or with Qt's forward slashes.
        EXPECT_TRUE(script.seen()[0].text.contains(QDir::toNativeSeparators(path)) ||
                    script.seen()[0].text.contains(path))
            << script.seen()[0].text.toStdString();
        EXPECT_EQ(commandState(form), (CommandState{true, true, true}));
    }
};

TEST_F(WindowsRefusedSave, OverAReadOnlyFile) {
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    import();
    const std::vector<uint8_t> before = bytesOf(path);
    const std::wstring wide = pathFromUtf8(path.toStdString()).wstring();
    // Set after the load and the import, so that the attribute is met by the save alone.
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));

    expectRefused(path, systemErrorText(ERROR_ACCESS_DENIED));
    // Cleared again because Windows refuses to delete a read-only file, which would get in the way
    // of removing the temporary folder.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(bytesOf(path), before);
}

TEST_F(WindowsRefusedSave, OverAFileHeldOpenWithoutSharing) {
    const QString path = writeFont("fonts.mul", 1);
    load(path);
    import();
    const std::vector<uint8_t> before = bytesOf(path);
    const std::wstring wide = pathFromUtf8(path.toStdString()).wstring();
    // The zero is the share mode: while this handle is open, every other attempt to open the file
    // for reading or writing fails with a sharing violation, the save's included.
    const HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    expectRefused(path, systemErrorText(ERROR_SHARING_VIOLATION));
    // The handle must be closed before the comparison, as bytesOf could not open the file either
    // while it is held.
    CloseHandle(held);
    EXPECT_EQ(bytesOf(path), before);
}
#endif

} // namespace
} // namespace glyvern::test
