#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The user guide: HTML pages made from the guide's Markdown when the program is built and
// installed with it. F1 and the main window's Help item open them in the system's browser.
namespace glyvern {

// The folders the guide is looked for in, for a program in appDir, in order: guide/ beside the
// program (the Windows folder), ../share/doc/glyvern/guide (an installed Linux program) and
// ../../docs/guide (the program in its build tree).
QStringList guideFolders(const QString& appDir);

// The file of the guide's page (a page name such as "drawing-glyphs"; "index" for the
// contents) in the first of folders that holds the guide, or an empty string when none does.
QString findGuidePage(const QStringList& folders, const QString& page);

// Opens page of the guide, found in folders, in the system's browser. When the guide is not
// there, or no browser starts, a message box over parent says so: where the guide was looked
// for, or which file to open by hand.
void openGuidePage(QWidget* parent, const QStringList& folders, const QString& page);

// openGuidePage in the folders of this program's guide.
void openGuide(QWidget* parent, const QString& page = QStringLiteral("index"));

// F1 in window opens page of the guide.
void addGuideKey(QWidget& window, const QString& page);

} // namespace glyvern
