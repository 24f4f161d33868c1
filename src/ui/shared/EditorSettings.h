#pragma once

#include "fonts/glyph_sheet.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <utility>

class QWidget;

namespace glyvern {

// What the editor remembers between runs, kept through QSettings in the desktop's usual place
// (the application object names it) or in a portable copy's own file. Whatever the settings hold is
// checked on reading: a value of the wrong kind, or a settings file that cannot be read, reads as
// nothing remembered.
class EditorSettings {
public:
    static constexpr int MaxRecentFiles = 8;

    // The font files last loaded or saved, most recent first, at most MaxRecentFiles, each an
    // absolute path listed once.
    static QStringList recentFiles();
    // Puts path first (an absolute path; moved up when already listed) and drops the oldest
    // beyond the limit.
    static void addRecentFile(const QString& path);
    static void removeRecentFile(const QString& path);
    static void clearRecentFiles();

    // The number of the code page chosen for the font file at path (absolute), or nothing when
    // none was chosen for it; what is kept is not checked against the pages. The choices of
    // the MaxCodePageFiles files chosen for last are kept.
    static constexpr int MaxCodePageFiles = 200;
    static std::optional<int> codePage(const QString& path);
    static void setCodePage(const QString& path, int number);

    // What Render set from font was last applied with (its own names for its fields), or an
    // empty map; the dialog checks each value as it takes it.
    static QVariantMap renderOptions();
    static void setRenderOptions(const QVariantMap& options);

    // The cell size last chosen for a set sheet, or nothing when none was chosen or what is kept
    // is not one (each side 1 to MaxSheetCellSide).
    static std::optional<SheetCell> sheetCell();
    static void setSheetCell(SheetCell cell);

    // Whether the windows keep their unsaved work for recovery after a crash; on at first.
    static bool recoveryEnabled();
    static void setRecoveryEnabled(bool enabled);

    // The language the user chose in View > Language ("de", "pt_BR" ...), or nothing when
    // none was chosen and the system's language applies.
    static QString language();
    static void setLanguage(const QString& code);

    // The font file the font dialogs proposed last, the last picture chosen and its folder:
    // the places every window's dialogs propose.
    static QString lastFontFile();
    static void setLastFontFile(const QString& path);
    static QString lastPicture();
    static QString pictureFolder();
    // Keeps the picture and its folder.
    static void setLastPicture(const QString& path);

    // The grid's background choice as a kind (see Background::Kind, 0 to 4) and the custom
    // colour; nothing when none was kept or what is kept is not a choice.
    static std::optional<std::pair<int, QColor>> background();
    static void setBackground(int kind, const QColor& custom);

    // Keeps window's size and place under key, remembered whenever it is hidden or closed. On
    // its first show the remembered place comes back, moved and shrunk onto a screen; with none
    // remembered (or nonsense) the window opens beside mainWindow. Every later show keeps it
    // on a screen too, and so does every size the program gives it (one the user gives it is
    // left as it is).
    static void rememberPlace(QWidget& window, const QString& key, QWidget& mainWindow);
    // A window shared by the main windows is placed by the one that shows it: mainWindow from
    // now on takes the place of the one rememberPlace named.
    static void placeBy(QWidget& window, QWidget& mainWindow);

    // Keeps everything above in folder's glyvern.ini when that file is there, so that a copy
    // run from a stick carries its settings with it and leaves none behind; otherwise in the
    // desktop's usual store. The application object asks it of the program's own folder.
    // Returns whether the file is used.
    static bool usePortableFile(const QString& folder);
    // The portable settings file in use, or nothing.
    static QString portableFile();
};

} // namespace glyvern
