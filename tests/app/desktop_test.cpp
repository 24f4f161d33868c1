// The editor at home on the desktop: files named on the command line, the recent files, and the
// places remembered from one run to the next (in settings of this test program's own).
#include "support/font_fixtures.h"
#include "support/modal_script.h"
#include "support/temp_dir.h"
#include "ui/glyph_editor/GlyphEditor.h"
#include "ui/main_window/Application.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/Background.h"
#include "ui/shared/EditorSettings.h"
#include "ui_MainForm.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace glyvern::test {
namespace {

// The cast's result is dereferenced unchecked, so the test program must have made a TApplication
// as its application object before a test comes here.
TApplication& application() {
    return *qobject_cast<TApplication*>(QCoreApplication::instance());
}

// The remembered settings outlive the forms of one test: destroying a TfrmMain and making another
// in the same test stands for closing the program and starting it again.
class DesktopTest : public testing::Test {
protected:
    // googletest makes a new fixture for each test, and this empties the settings before its body
    // runs, so that nothing an earlier test remembered can satisfy or upset it.
    void SetUp() override { QSettings().clear(); }

    TempDir dir;
    QString font(const std::string& name, uint32_t seed = 1) {
        writeBytes(dir.file(name), randomFontFile(seed, 4));
        return QString::fromStdString(dir.file(name));
    }
    // The program started with arguments; check runs once its window is up, then it closes.
    void start(const QStringList& arguments, const std::function<void(TfrmMain&)>& check) {
        TApplication& app = application();
        QStringList files;
        // The parser gets the program's name first, as in argv. A failed ASSERT here leaves only
        // start, not the test that called it, and check then never runs.
        ASSERT_EQ(parseCommandLine(QStringList{"glyvern"} + arguments, files), std::nullopt);
        app.setStartFiles(files);
        app.createForms();
        // The timer is set before run() but can fire only in the event loop that run() starts. The
        // captures by reference hold because run() keeps this frame alive meanwhile.
        QTimer::singleShot(50, app.mainForm(), [&] {
            check(*app.mainForm());
            // Reached even when an ASSERT in check fails, since that returns from check alone; the
            // windows are still closed, so run() is not left waiting on them.
            app.windows()->closeAll();
        });
        EXPECT_EQ(app.run(), 0);
    }
};

TEST_F(DesktopTest, AFileNamedAtStartIsLoaded) {
    const QString path = font("Fonts.mul");
    // Set at the end of the callback. Without it the test would pass with no expectation tried if
    // the callback never ran.
    bool checked = false;
    start({path}, [&](TfrmMain& form) {
        EXPECT_TRUE(form.Loaded);
        EXPECT_EQ(form.FileName, path);
        // The loaded sets, turned back into file bytes, must equal the whole file on disk, so a
        // glyph or header lost in loading shows up here.
        EXPECT_EQ(FontFileBytes(form.Sets), readBytes(path.toStdString()));
        checked = true;
    });
    EXPECT_TRUE(checked);
}

TEST_F(DesktopTest, AFileThatCannotBeReadAtStartShowsWhyAndTheWindowWorksOn) {
    const QString missing = QString::fromStdString(dir.file("missing.mul"));
    const QString good = font("Fonts.mul");
    ModalScript script;
    // Queued before start because the error box comes up during it. The answers are used in order:
    // OK for that box, then the file for the dialog that miLoad opens.
    script.press("OK").chooseFile(good);
    start({missing}, [&](TfrmMain& form) {
        // Only the error box has come so far; the file dialog follows below. ASSERT rather than
        // EXPECT, as the next lines read element 0.
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
        EXPECT_TRUE(script.seen()[0].text.startsWith("Cannot open file " + missing));
        EXPECT_FALSE(form.Loaded);
        form.ui->miLoad->trigger();
        EXPECT_TRUE(form.Loaded);
        EXPECT_EQ(form.FileName, good);
    });
}

TEST_F(DesktopTest, SeveralFilesOpenEachInAWindowOfItsOwnAndOneThatFailsSaysWhy) {
    const QString first = font("a.mul", 1);
    const QString second = font("b.mul", 2);
    // Named between two good files, so the test also shows that a failure does not keep the files
    // after it from opening.
    const QString missing = QString::fromStdString(dir.file("third.mul"));
    ModalScript script;
    script.press("OK");
    start({first, missing, second}, [&](TfrmMain& form) {
        EXPECT_EQ(form.FileName, first);
        const QList<TfrmMain*> windows = application().windows()->windows();
        // Three files were named but the failed one gets no window, so the second good file is at
        // index 1.
        ASSERT_EQ(windows.size(), 2);
        EXPECT_EQ(windows[1]->FileName, second);
        EXPECT_TRUE(windows[1]->isVisible());
        // windowTitle returns the title as it was set, with Qt's [*] placeholder for the modified
        // mark still in it. The code page is asked of the system, as it differs between machines.
        EXPECT_EQ(windows[1]->windowTitle(),
                  QStringLiteral("b.mul[*] (%1) - Glyvern").arg(codePageName(systemCodePage())));
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].objectName, "ErrorBox");
        EXPECT_TRUE(script.seen()[0].text.startsWith("Cannot open file " + missing))
            << script.seen()[0].text.toStdString();
    });
}

TEST(CommandLine, HelpVersionAndWrongOptions) {
    struct Case {
        QStringList arguments;
        int status;
        QString out;
    };
    // --help-all is listed by --help, so it must answer too rather than start the editor.
    for (const Case& c : {Case{{"--version"}, 0, "Glyvern 0.2\n"}, Case{{"--help"}, 0, "Usage: "},
                          Case{{"--help-all"}, 0, "Usage: "}, Case{{"--frobnicate"}, 1, ""}}) {
        // The built executable runs as a process of its own, so its real exit status and output
        // are tested without touching this program's application object.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_QPA_PLATFORM"); // no display is needed for these
        environment.remove("DISPLAY");
        // LANGUAGE would take precedence over the locale set below, and the texts expected here
        // are English ones.
        environment.remove("LANGUAGE");
        environment.insert("LC_ALL", "C.UTF-8");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GLYVERN_EXECUTABLE), c.arguments);
        // False when the program did not start or still runs after 20 seconds, as it would if an
        // option opened the editor instead of answering.
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitCode(), c.status) << c.arguments.join(' ').toStdString();
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        // An empty expectation is tested on its own because startsWith("") holds for any text: the
        // wrong option must print nothing to standard output. The others fix only how the output
        // begins.
        EXPECT_TRUE(c.out.isEmpty() ? out.isEmpty() : out.startsWith(c.out))
            << c.arguments.join(u' ').toStdString() << ": " << out.toStdString();
    }
}

// --help speaks the language the editor would: here the system's, with nothing chosen.
TEST(CommandLine, HelpFollowsTheLanguage) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes its language from its settings, not the environment";
#endif
    const QTemporaryDir settings;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.insert("LANGUAGE", "de");
    environment.insert("LC_ALL", "de_DE.UTF-8");
    // An empty settings folder on Linux, so no language chosen by whoever runs the tests is found
    // and startLanguage goes by the system's locale: "de-DE" is cut to "de", which is an editor
    // language.
    environment.insert("XDG_CONFIG_HOME", settings.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYVERN_EXECUTABLE), {"--help"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_FALSE(out.contains("An editor for the bitmap fonts")) << out.toStdString();
    // Option names are not translated, so finding one shows that help was printed and that the
    // English sentence is not missing merely because the output is empty.
    EXPECT_TRUE(out.contains("--version")) << out.toStdString();
    EXPECT_FALSE(out.startsWith("Usage: "))
        << "Qt's own words in German too: " << out.toStdString();
}

// The texts of the recent files menu as a user would see it on opening. The signal is emitted by
// hand because the menu is never shown; a separator gives an empty text.
QStringList recentItems(TfrmMain& form) {
    emit form.RecentMenu->aboutToShow();
    QStringList items;
    for (QAction* a : form.RecentMenu->actions())
        items << a->text();
    return items;
}

// Loads path through the menu item and its file dialog. The script lives only for this call, so
// its answer cannot be left over for a later dialog.
void load(TfrmMain& form, const QString& path) {
    ModalScript script;
    script.chooseFile(path);
    form.ui->miLoad->trigger();
}

TEST_F(DesktopTest, RecentFilesKeepTheLastEightMostRecentFirstAcrossARestart) {
    std::vector<QString> files;
    // Ten files for eight places: loading them leaves f9 to f2. Loading f3 again moves it to the
    // front, and saving as saved.mul pushes out f2, which gives the list expected below.
    for (int i = 0; i < 10; ++i)
        files.push_back(font("f" + std::to_string(i) + ".mul", static_cast<uint32_t>(i)));
    {
        TfrmMain form;
        EXPECT_FALSE(form.RecentMenu->menuAction()->isEnabled());
        for (const QString& f : files)
            load(form, f);
        load(form, files[3]); // moves up, listed once
        ModalScript script;
        script.chooseFile(QString::fromStdString(dir.file("saved.mul")));
        form.ui->miSaveAs->trigger();
    }
    TfrmMain again; // the next run
    const QStringList expected{"&1 " + QString::fromStdString(dir.file("saved.mul")),
                               "&2 " + files[3],
                               "&3 " + files[9],
                               "&4 " + files[8],
                               "&5 " + files[7],
                               "&6 " + files[6],
                               "&7 " + files[5],
                               "&8 " + files[4],
                               "",
                               "&Clear"};
    EXPECT_EQ(recentItems(again), expected);

    // Choosing one opens it; one that is gone is removed, with a message.
    again.RecentMenu->actions()[2]->trigger();
    EXPECT_EQ(again.FileName, files[9]);
    QFile::remove(files[8]);
    {
        ModalScript script;
        script.press("OK");
        // Index 3 is files[8] whether or not the menu was refilled since: opening files[9] only
        // moves it from third place to first, ahead of saved.mul and files[3].
        again.RecentMenu->actions()[3]->trigger();
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen()[0].text,
                  files[8] + " no longer exists; it was removed from the recent files.");
    }
    EXPECT_EQ(again.FileName, files[9]);
    EXPECT_FALSE(recentItems(again).contains("&4 " + files[8]));
    // The eight files less the one that is gone; reopening files[9] added no second entry.
    EXPECT_EQ(EditorSettings::recentFiles().size(), 7);

    again.findChild<QAction*>("miClearRecent")->trigger();
    EXPECT_EQ(recentItems(again), (QStringList{"", "&Clear"}));
    EXPECT_FALSE(again.RecentMenu->menuAction()->isEnabled());
}

TEST_F(DesktopTest, TheDialogsStartWhereTheyLeftOffLastRun) {
    const QString path = font("Fonts.mul");
    QDir(QString::fromStdString(dir.path())).mkdir("pictures");
    {
        TfrmMain form;
        load(form, path);
        ModalScript script;
        script.chooseFile(QString::fromStdString(dir.file("pictures/a")));
        form.ui->SaveBMP->trigger();
    }
    TfrmMain again;
    ModalScript script;
    script.cancel();
    again.ui->miLoad->trigger();
    // For fonts the whole path of the last file is offered again.
    EXPECT_EQ(script.seen().at(0).fileName, path);
    // This uses a script of its own, so its dialog is not counted in the outer script, whose
    // second entry is the picture dialog below.
    load(again, path);
    script.cancel();
    again.ui->SaveBMP->trigger();
    // For pictures only the folder is remembered: the name "a" chosen in the last run is not
    // offered again.
    EXPECT_EQ(script.seen().at(1).fileName, QString::fromStdString(dir.file("pictures/032.bmp")));
}

TEST_F(DesktopTest, TheEditorWindowsKeepTheirSizeAndPlaceAcrossARestart) {
    const QString path = font("Fonts.mul");
    // Wholly on the offscreen platform's 800 × 600 screen, frame included; a place partly off it
    // would come back moved onto it.
    const QRect place(40, 30, 700, 520);
    {
        TfrmMain form;
        load(form, path);
        form.EditGlyph->trigger();
        ASSERT_TRUE(form.frmGlyphEditor && form.frmGlyphEditor->isVisible());
        form.frmGlyphEditor->setGeometry(place);
        form.close(); // closes the tool window with it
    }
    TfrmMain again;
    load(again, path);
    again.EditGlyph->trigger();
    ASSERT_TRUE(again.frmGlyphEditor);
    // geometry leaves out the window manager's frame. The place ends at x 739 and y 549, which
    // leaves 60 pixels at the right and 50 at the bottom for one.
    EXPECT_EQ(again.frmGlyphEditor->geometry(), place);
}

TEST_F(DesktopTest, TheBackgroundChoiceSurvivesARestart) {
    for (const Background& chosen :
         {Background(Background::Kind::Black), Background::custom(QColor(0x12, 0x34, 0x56)),
          Background(Background::Kind::Checkerboard), Background(Background::Kind::White)}) {
        {
            TfrmMain form;
            form.setBackground(chosen);
        }
        // The settings are not cleared between rounds, and each later choice differs from the one
        // before it, so a choice that was not stored would bring back the previous one and fail.
        TfrmMain again;
        EXPECT_TRUE(again.background() == chosen) << static_cast<int>(chosen.kind());
    }
    // Written past the editor, as by a hand-edited file: a value that names no background must
    // give the default one.
    QSettings().setValue("view/background", "banana");
    TfrmMain nonsense;
    EXPECT_TRUE(nonsense.background() == Background());
}

TEST_F(DesktopTest, SettingsOfTheWrongKindOrADamagedFileAreIgnored) {
    {
        // The inner scope ends this object, which writes its changes out, before the file is
        // overwritten below.
        QSettings settings;
        // A number where a list belongs, a list where a single path belongs, and a relative
        // folder: the getters must give empty values for them rather than convert them.
        settings.setValue("recentFiles", 42);
        settings.setValue("dialogs/lastFontFile", QStringList{"a", "b"});
        settings.setValue("dialogs/pictureFolder", "relative/folder");
    }
    EXPECT_TRUE(EditorSettings::recentFiles().isEmpty());
    EXPECT_TRUE(EditorSettings::lastFontFile().isEmpty());
    EXPECT_TRUE(EditorSettings::pictureFolder().isEmpty());

    const QString file = QSettings().fileName();
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("[recentFiles\n\x01\x02\xff=\n=====\n[");
    // Closed before the form is made, so that the damaged bytes are on disk when the settings are
    // read.
    damaged.close();
    TfrmMain form; // starts as if nothing were remembered
    EXPECT_EQ(recentItems(form), (QStringList{"", "&Clear"}));
    load(form, font("Fonts.mul"));
    // Remembering must work again after the damage. value(0) gives an empty string for an empty
    // list, so a failure is reported instead of reading out of range.
    EXPECT_EQ(EditorSettings::recentFiles().value(0),
              QString::fromStdString(dir.file("Fonts.mul")));
}

} // namespace
} // namespace glyvern::test
