#include "ui/shared/FileDialogs.h"

#include "platform/utf8_path.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace glyvern {

QString fontFileFilter() {
    return QCoreApplication::translate("FileDialogs", "Fonts.mul|Fonts.mul|All files (*.*)|*.*");
}

QString bmpFileFilter() {
    return QCoreApplication::translate("FileDialogs", "BMP picture (*.bmp)|*.bmp");
}

QString pngFileFilter() {
    return QCoreApplication::translate("FileDialogs", "PNG picture (*.png)|*.png");
}

QString pictureFileFilter() {
    return QCoreApplication::translate("FileDialogs",
                                       "Pictures (*.bmp *.png)|*.bmp;*.png|BMP picture "
                                       "(*.bmp)|*.bmp|PNG picture (*.png)|*.png");
}

QString sheetFileFilter() {
    return QCoreApplication::translate("FileDialogs",
                                       "PNG picture (*.png)|*.png|BMP picture (*.bmp)|*.bmp");
}

QFileDialog* makeFileDialog(QWidget* parent, const QString& name, const QString& title,
                            QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setObjectName(name);
#ifndef _WIN32
    // Qt's own on Linux, the same on every desktop; Windows users get Explorer's, which
    // knows their libraries and network places (tests run offscreen, which has none, and so
    // drive Qt's there too).
    dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    // A name typed for a file that does not exist is taken as it is; Load reports it.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // A kept dialog hides rather than dies, and a name completion list opened from its name
    // field would stay on screen over the main window, taking the next keys and clicks.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            if (QAbstractItemView* popup = completer->popup())
                popup->hide();
        }
    });
    return dialog;
}

// The folder of a file, or nothing for no file.
QString folderOf(const QString& file) {
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

// Whether two names lead to the same file (the same file under two names, links included).
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return !a.isEmpty() && !b.isEmpty() &&
           std::filesystem::equivalent(pathFromUtf8(localPath(a)), pathFromUtf8(localPath(b)),
                                       error);
}

void setDialogFilter(QFileDialog& dialog, const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // "*.*" is every file on the system the filters were written for; Qt's would
            // demand a dot.
            patterns << (p == u"*.*" ? QStringLiteral("*") : p);
        }
        entries << parts[i] + QLatin1String(" (") + patterns.join(u' ') + u')';
    }

    // The dialog may report its entry by its shown text or in full.
    const QStringList old = dialog.nameFilters();
    const QString selected = dialog.selectedNameFilter();
    qsizetype chosen = old.indexOf(selected);
    for (qsizetype i = 0; chosen < 0 && i < old.size(); ++i) {
        if (old[i].startsWith(selected + QLatin1String(" (")))
            chosen = i;
    }

    dialog.setNameFilters(entries);
    if (chosen > 0 && chosen < entries.size())
        dialog.selectNameFilter(entries[chosen]);
}

QString withBmpExtension(const QString& fileName) {
    const qsizetype lastPart = fileName.lastIndexOf(u'/') + 1;
    if (fileName.indexOf(u'.', lastPart) >= 0)
        return fileName;
    return fileName + QLatin1String(".bmp");
}

QString withExtension(const QString& fileName, const QString& extension) {
    const qsizetype lastPart = fileName.lastIndexOf(u'/') + 1;
    if (fileName.indexOf(u'.', lastPart) >= 0)
        return fileName;
    return fileName + extension;
}

bool isPngName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

QString chosenFile(const QFileDialog& dialog) {
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace glyvern
