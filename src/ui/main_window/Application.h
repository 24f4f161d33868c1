#pragma once

#include "ui/shared/ErrorHandling.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>

namespace glyvern {

class FontWindows;
class TfrmMain;
class TfrmAbout;
class TfrmLetterEditor;

// The application object, titled ApplicationTitle. No exception unwinds through its event loop:
// whatever leaves an event handler is caught in notify and shown by handleException, and the loop
// goes on.
// Names the program for Qt: its name, version and desktop file, and the organisation under
// which its settings are kept. The application object does it; the command line needs it before.
void describeApplication();

// Speaks the language chosen in View > Language, or the system's (see startLanguage), reading
// the settings where the program keeps them. The application object does it; the command line
// needs it before, so that --help speaks it too.
void useStartLanguage();

// Reads the program's arguments: [--help] [--version] [FILE...]. --help and --version print to
// standard output, a wrong option to standard error, and give the exit status to end with;
// otherwise files gets the files named and nothing is returned. Needs an application object of
// any kind, but no display.
std::optional<int> parseCommandLine(const QStringList& arguments, QStringList& files);

// Where the windows keep unsaved work for recovery: Qt's application data folder unless a test
// gives a folder of its own. Set before createForms.
void setRecoveryRoot(const QString& root);

class RecoveryRun;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Creates the main window, the About window and the colour editor window, in that order,
    // and links them. More main windows open from the first; closing the last ends run.
    void createForms();
    // The files named on the command line, for run to open.
    void setStartFiles(const QStringList& files) { startFiles_ = files; }

    // Shows the main form, opens the files named on the command line, each in its own window,
    // and runs the message loop until the last main window closes; returns the exit code.
    int run();

    // The first main window still open; null when all have closed.
    TfrmMain* mainForm() const;
    FontWindows* windows() const { return windows_.get(); }
    TfrmAbout* aboutForm() const { return frmAbout_.get(); }
    TfrmLetterEditor* letterEditorForm() const { return frmLetterEditor_.get(); }

private:
    std::unique_ptr<RecoveryRun> recovery_; // before the windows, which use it, and after them
    std::unique_ptr<FontWindows> windows_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmLetterEditor> frmLetterEditor_;
    QStringList startFiles_;
};

} // namespace glyvern
