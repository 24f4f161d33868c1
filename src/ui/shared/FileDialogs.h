#pragma once

#include "document/local_path.h"
#include <QFileDialog>
#include <QString>

#include <string>

namespace glyvern {

// The filters of the file commands, in the "text|patterns|text|patterns" notation of the form
// descriptions, in the language of the moment.
QString fontFileFilter();
// The glyph picture commands.
QString bmpFileFilter();
QString pngFileFilter();
// Pictures to read: either kind first, then each alone.
QString pictureFileFilter();
// Sheets to write: PNG first, the format paint programs keep transparency in.
QString sheetFileFilter();

// A file dialog as the main window keeps them: Qt's own (so tests can drive it), filters shown
// by their text, any typed name taken (the command reports a missing file), no question before
// replacing. Every name completion list of the dialog is closed when it finishes, as a kept
// dialog hides rather than dies.
QFileDialog* makeFileDialog(QWidget* parent, const QString& name, const QString& title,
                            QFileDialog::AcceptMode mode);

// Gives dialog the entries of a "text|patterns|..." filter. Each entry shows only its text;
// its patterns are separated by ";", match in any letter case, and "*.*" matches every file,
// with or without a dot. The entry chosen last stays chosen when the new list has one at its
// place.
void setDialogFilter(QFileDialog& dialog, const QString& filter);

// The file a dialog ended with, as an absolute path; empty when it has none.
QString chosenFile(const QFileDialog& dialog);

// fileName with ".bmp" appended when its last part has no extension. The extension is what
// follows the last dot of the last part, the dot included, so a name ending in a dot has one;
// a dot in a folder name does not count.
QString withBmpExtension(const QString& fileName);

// fileName with extension (".png") appended when its last part has none, as withBmpExtension.
QString withExtension(const QString& fileName, const QString& extension);

// PNG for a name ending in ".png" in any letter case, BMP for any other.
bool isPngName(const QString& fileName);

// The folder of a file, or nothing for no file.
QString folderOf(const QString& file);

// Whether two names lead to the same file (the same file under two names, links included).
bool sameFile(const QString& a, const QString& b);

} // namespace glyvern
