#pragma once

#include "ui/ErrorHandling.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <memory>

namespace glyvern {

class TfrmMain;
class TfrmAbout;
class TfrmLetterEditor;

// The application object, titled ApplicationTitle. No exception unwinds through its event loop:
// whatever leaves an event handler is caught in notify and shown by handleException, and the loop
// goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Creates the main window, the About window and the colour editor window, in that order,
    // and links them. The first is the main form: closing it ends run.
    void createForms();
    // Shows the main form and runs the message loop until it closes; returns the exit code.
    int run();

    TfrmMain* mainForm() const { return frmMain_.get(); }
    TfrmAbout* aboutForm() const { return frmAbout_.get(); }
    TfrmLetterEditor* letterEditorForm() const { return frmLetterEditor_.get(); }

private:
    std::unique_ptr<TfrmMain> frmMain_;
    std::unique_ptr<TfrmAbout> frmAbout_;
    std::unique_ptr<TfrmLetterEditor> frmLetterEditor_;
};

} // namespace glyvern
