#include "ui/main_window/Application.h"

#include "document/recovery_store.h"
#include "ui/color_edit/LetterEditor.h"
#include "ui/dialogs/About.h"
#include "ui/main_window/FontWindows.h"
#include "ui/main_window/MainForm.h"
#include "ui/shared/EditorSettings.h"
#include "ui/shared/Languages.h"
#include "ui/shared/Modal.h"

#include "platform/errors.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSessionManager>
#include <QTextStream>
#include <QTimer>

#include <new>
#include <utility>

namespace glyvern {

void useStartLanguage() {
    EditorSettings::usePortableFile(QCoreApplication::applicationDirPath());
    useLanguage(startLanguage());
}

void describeApplication() {
    // The organisation also names where the settings are kept.
    QCoreApplication::setOrganizationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLYVERN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("glyvern"));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    describeApplication();
    useStartLanguage();
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        std::exception_ptr p = std::current_exception();
        if (event->type() == QEvent::Paint) {
            // A modal loop inside a paint would paint into the paint in progress; the box
            // waits until that has ended.
            QMetaObject::invokeMethod(
                this, [p] { handleException(p); }, Qt::QueuedConnection);
        } else {
            handleException(p);
        }
        return false;
    }
}

TfrmMain* TApplication::mainForm() const {
    return windows_ ? windows_->windows().value(0) : nullptr;
}

namespace {

QString& recoveryRoot() {
    static QString root;
    return root;
}

} // namespace

void setRecoveryRoot(const QString& root) {
    recoveryRoot() = root;
}

void TApplication::createForms() {
    windows_ = std::make_unique<FontWindows>();
    // Without a folder for it (no data folder, no rights) the editor works on, keeping nothing.
    try {
        if (recoveryRoot().isEmpty())
            recoveryRoot() = RecoveryRun::defaultRoot();
        recovery_ = std::make_unique<RecoveryRun>(recoveryRoot());
        windows_->setRecoveryRun(recovery_.get());
    } catch (const std::exception&) {
        recovery_.reset();
    }
    TfrmMain* first = windows_->newWindow();
    frmAbout_ = std::make_unique<TfrmAbout>();
    frmLetterEditor_ = std::make_unique<TfrmLetterEditor>();
    EditorSettings::rememberPlace(*frmLetterEditor_, QStringLiteral("colourEditor"), *first);
    windows_->setSharedForms(frmAbout_.get(), frmLetterEditor_.get());
#ifndef QT_NO_SESSIONMANAGER
    // Windows shutting down or the user logging off: the question closing each window asks,
    // and a cancel (or a save that fails) asks the system to wait.
    connect(this, &QGuiApplication::commitDataRequest, windows_.get(),
            [windows = windows_.get()](QSessionManager& manager) {
                if (!manager.allowsInteraction())
                    return;
                const bool mayEnd = windows->mayEndSession();
                manager.release();
                if (!mayEnd)
                    manager.cancel();
            });
#endif
}

std::optional<int> parseCommandLine(const QStringList& arguments, QStringList& files) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "glyvern", "An editor for the bitmap fonts of a game client's font file."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("glyvern", "The font files to open, each in its own window."),
        QStringLiteral("[FILE...]"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(arguments)) {
        err << parser.errorText() << "\n\n" << parser.helpText();
        return 1;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return 0;
    }
    files = parser.positionalArguments();
    return std::nullopt;
}

int TApplication::run() {
    TfrmMain* first = mainForm();
    if (!first)
        return 0;
    first->show();
    // Once the window is up, so that the recovery dialog and any error box stand over it.
    QTimer::singleShot(0, windows_.get(), [this, first] {
        if (recovery_)
            runHandler([&] { windows_->offerRecovery(first, recoveryRoot()); });
        if (!startFiles_.isEmpty())
            windows_->openAtStart(std::exchange(startFiles_, {}));
    });
    return exec();
}

} // namespace glyvern
