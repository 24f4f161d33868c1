// The start-up: the three windows, the main form, the message loop, and the executable.

#include "support/modal_script.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/main_window/Application.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui_MainForm.h"

#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace glyvern::test {
namespace {

// Qt keeps one application object per process, so the tests share it. A test that needs windows
// calls createForms itself and does not lean on an earlier test.
TApplication& application() {
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    EXPECT_TRUE(app);
    return *app;
}

TEST(StartUp, ApplicationIsTitledGlyvern) {
    EXPECT_EQ(QCoreApplication::applicationName(), "Glyvern");
}

TEST(StartUp, CreatesTheThreeWindowsLinkedToTheMainForm) {
    TApplication& app = application();
    app.createForms();
    // Assertions, because the lines below dereference these pointers.
    ASSERT_TRUE(app.mainForm());
    ASSERT_TRUE(app.aboutForm());
    ASSERT_TRUE(app.letterEditorForm());
    EXPECT_EQ(app.mainForm()->frmAbout, app.aboutForm());
    EXPECT_EQ(app.mainForm()->frmLetterEditor, app.letterEditorForm());
    EXPECT_EQ(app.aboutForm()->windowTitle(), "About");
    EXPECT_EQ(app.letterEditorForm()->windowTitle(), "Color Edit");
}

TEST(StartUp, RunShowsOnlyTheMainFormAndEndsWhenItCloses) {
    TApplication& app = application();
    app.createForms();
    bool checked = false;
    // The zero timer fires once run() is processing events, so the checks see the windows as run()
    // has left them.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(app.mainForm()->isVisible());
        EXPECT_FALSE(app.aboutForm()->isVisible());
        EXPECT_FALSE(app.letterEditorForm()->isVisible());
        checked = true;
        // Triggering Exit lets run() return; without it the test would wait in the message loop.
        // The checked flag then proves that this callback ran.
        app.mainForm()->ui->miExit->trigger();
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(app.mainForm(), nullptr); // closed for good
    EXPECT_TRUE(app.windows()->windows().isEmpty());
}

TEST(StartUp, AboutInTheMenuBarShowsTheAboutWindowModally) {
    TApplication& app = application();
    app.createForms();
    // The watch must be in place before the menu item is triggered: its callback closes the About
    // window, which has to be hidden again once trigger() returns.
    ModalWatch watch([&](QWidget* modal) {
        EXPECT_EQ(modal, app.aboutForm());
        EXPECT_TRUE(app.aboutForm()->isModal());
        app.aboutForm()->close();
    });
    QTimer::singleShot(0, [&] {
        app.mainForm()->ui->miAbout->trigger();
        EXPECT_FALSE(app.aboutForm()->isVisible());
        app.mainForm()->close();
    });
    EXPECT_EQ(app.run(), 0);
}

// The built program itself starts, stays up with its window and can be ended.
TEST(Executable, StartsAndKeepsRunning) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program open its window on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLYVERN_EXECUTABLE), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    // A timeout is the pass here: false means the program was still running after 1.5 seconds.
    EXPECT_FALSE(program.waitForFinished(1500))
        << "ended at start with " << program.exitCode() << ": "
        << program.readAllStandardError().toStdString();
    // Waiting after the kill lets QProcess see the end before it is destroyed.
    program.kill();
    program.waitForFinished(5000);
}

} // namespace
} // namespace glyvern::test
