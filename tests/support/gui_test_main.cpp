// The main of the GUI tests: one application object for the whole run, the program's own, so
// that its default exception handler is the one under test.

#include "ui/main_window/Application.h"
#include "ui/shared/Languages.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No person and no display: the tests answer every dialog themselves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // Never a real user's settings, and none left from another test program.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
#ifdef _WIN32
    // Windows' native store is the registry, which setPath does not move and every test program
    // of a run would share: INI files in the folder instead, which QSettings() then uses.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
#endif
    // Nor a real user's recovery stores.
    const QTemporaryDir recovery;
    glyvern::setRecoveryRoot(recovery.path());
    glyvern::TApplication application(argc, argv);
    // The tests read the English texts, whatever the system speaks.
    glyvern::useLanguage(QStringLiteral("en"));
    return RUN_ALL_TESTS();
}
