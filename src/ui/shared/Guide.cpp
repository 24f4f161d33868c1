#include "Guide.h"

#include "ErrorHandling.h"
#include "Modal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace glyvern {

namespace {

void tellUser(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, parent);
    execModal(box);
}

// F1 taken when Qt asks whether a widget of the window wants the key, before any shortcut is
// looked up: Qt keeps the main window's shortcuts working in its tool windows, so an F1
// shortcut here would be ambiguous with the main window's Help and run neither.
class GuideKey : public QObject {
public:
    GuideKey(QWidget& window, QString page) : QObject(&window), window_(window), page_(page) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::HelpContents))
            return false;
        key->accept();
        runHandler([&] { openGuide(&window_, page_); });
        return true;
    }

private:
    QWidget& window_;
    QString page_;
};

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

} // namespace

QStringList guideFolders(const QString& appDir) {
    const QDir dir(appDir);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("guide"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/doc/glyvern/guide"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../../docs/guide")))};
}

QString findGuidePage(const QStringList& folders, const QString& page) {
    for (const QString& folder : folders) {
        // A folder counts only with its contents page, so a stray folder of that name is passed.
        if (!QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile())
            continue;
        const QString file = QDir(folder).filePath(page + QStringLiteral(".html"));
        return QFileInfo(file).isFile() ? file
                                        : QDir(folder).filePath(QStringLiteral("index.html"));
    }
    return {};
}

void openGuidePage(QWidget* parent, const QStringList& folders, const QString& page) {
    const QString file = findGuidePage(folders, page);
    if (file.isEmpty()) {
        QStringList places;
        for (const QString& folder : folders)
            places << shown(folder);
        tellUser(parent, QMessageBox::Warning,
                 QCoreApplication::translate(
                     "glyvern::Guide",
                     "The user guide is not installed with this copy of Glyvern. It was looked "
                     "for in:\n%1")
                     .arg(places.join(QLatin1Char('\n'))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        tellUser(parent, QMessageBox::Information,
                 QCoreApplication::translate("glyvern::Guide",
                                             "No web browser could be started to show the user "
                                             "guide. Open this file in your browser:\n%1")
                     .arg(shown(file)));
}

void openGuide(QWidget* parent, const QString& page) {
    openGuidePage(parent, guideFolders(QCoreApplication::applicationDirPath()), page);
}

void addGuideKey(QWidget& window, const QString& page) {
    new GuideKey(window, page);
}

} // namespace glyvern
