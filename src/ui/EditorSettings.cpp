/*
 * Keeps the editor's remembered state in QSettings: the view's background, window places, recent
 * files and the last folders and files used in dialogs. Stored values are checked when read, so a
 * value of the wrong type or out of range counts as not set. Recent files pass through cleanList
 * both on reading and on writing. Window places are handled by a PlaceKeeper, an event filter that
 * restores on the first show and saves on later hides.
 */
#include "ui/EditorSettings.h"

#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QVariant>
#include <QWidget>

namespace glyvern {

namespace {

const QString RecentKey = QStringLiteral("recentFiles");
const QString FontFileKey = QStringLiteral("dialogs/lastFontFile");
const QString PictureFolderKey = QStringLiteral("dialogs/pictureFolder");

// A remembered path, or nothing when the settings hold something else there.
QString pathValue(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString path = value.toString();
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// Keeps the first of equal paths, so order means recency, and stops at MaxRecentFiles. Paths are
// compared after cleaning: "C:/a/../b.fnt" and "C:/b.fnt" count as one.
QStringList cleanList(const QStringList& paths) {
    QStringList result;
    for (const QString& path : paths) {
        if (path.isEmpty() || !QDir::isAbsolutePath(path))
            continue;
        const QString clean = QDir::cleanPath(path);
        if (!result.contains(clean))
            result << clean;
        if (result.size() == EditorSettings::MaxRecentFiles)
            break;
    }
    return result;
}

void writeRecent(const QStringList& paths) {
    QSettings settings;
    settings.setValue(RecentKey, cleanList(paths));
}

QString placeKey(const QString& key) {
    return QStringLiteral("windows/") + key;
}

// Watches one window for its first show and for every hide.
class PlaceKeeper : public QObject {
public:
    // The window is the parent, so the keeper lives exactly as long as the window it watches and
    // needs no other owner.
    PlaceKeeper(QWidget& window, const QString& key) : QObject(&window), key_(placeKey(key)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // A hide counts only after the first show; otherwise a window that was never shown could
        // overwrite the saved place with its initial one.
        if (event->type() == QEvent::Show && !restored_) {
            restored_ = true;
            const QVariant place = QSettings().value(key_);
            // restoreGeometry refuses what it did not write, and moves a window that would lie
            // off every screen back onto one.
            if (place.typeId() == QMetaType::QByteArray)
                window->restoreGeometry(place.toByteArray());
        } else if (event->type() == QEvent::Hide && restored_) {
            QSettings().setValue(key_, window->saveGeometry());
        }
        // The events are only observed: returning false lets the window handle them as usual.
        return false;
    }

private:
    QString key_;
    bool restored_ = false;
};

} // namespace

// Nothing is returned unless the kind reads as a whole number from 0 to 4. A bad custom colour
// alone does not discard the kind; white takes its place.
std::optional<std::pair<int, QColor>> EditorSettings::background() {
    const QSettings settings;
    const QVariant kind = settings.value(QStringLiteral("view/background"));
    const QColor custom(settings.value(QStringLiteral("view/customBackground")).toString());
    bool number = false;
    // Going through text accepts a number stored either as an integer or as a string, since a
    // settings file may give back "3" for 3.
    const int value = kind.toString().toInt(&number);
    if (!number || value < 0 || value > 4)
        return std::nullopt;
    return std::make_pair(value, custom.isValid() ? custom : QColor(Qt::white));
}

void EditorSettings::setBackground(int kind, const QColor& custom) {
    QSettings settings;
    settings.setValue(QStringLiteral("view/background"), kind);
    settings.setValue(QStringLiteral("view/customBackground"), custom.name());
}

void EditorSettings::rememberPlace(QWidget& window, const QString& key) {
    new PlaceKeeper(window, key);
}

// The type of the stored value depends on the list's length and on the settings backend, so three
// shapes are accepted; anything else gives an empty list.
QStringList EditorSettings::recentFiles() {
    const QSettings settings;
    const QVariant value = settings.value(RecentKey);
    QStringList paths;
    if (value.typeId() == QMetaType::QStringList)
        paths = value.toStringList();
    else if (value.typeId() == QMetaType::QString)
        paths << value.toString(); // a list of one is stored as a plain value
    else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList()) {
            if (item.typeId() == QMetaType::QString)
                paths << item.toString();
        }
    }
    return cleanList(paths);
}

void EditorSettings::addRecentFile(const QString& path) {
    if (path.isEmpty())
        return;
    QStringList paths = recentFiles();
    const QString clean =
        QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    // Removing before prepending moves a known file to the front: adding c to a, b, c gives c, a,
    // b. When the list is full, cleanList drops the oldest entry.
    paths.removeAll(clean);
    paths.prepend(clean);
    writeRecent(paths);
}

// Entries are stored absolute, so path must be absolute too; a relative one matches none of them.
void EditorSettings::removeRecentFile(const QString& path) {
    QStringList paths = recentFiles();
    paths.removeAll(QDir::cleanPath(path));
    writeRecent(paths);
}

void EditorSettings::clearRecentFiles() {
    writeRecent({});
}

QString EditorSettings::lastFontFile() {
    return pathValue(QSettings(), FontFileKey);
}

// Stored as given; the check is made in lastFontFile, where a relative path reads back as empty.
void EditorSettings::setLastFontFile(const QString& path) {
    QSettings().setValue(FontFileKey, path);
}

QString EditorSettings::pictureFolder() {
    return pathValue(QSettings(), PictureFolderKey);
}

void EditorSettings::setPictureFolder(const QString& folder) {
    QSettings().setValue(PictureFolderKey, folder);
}

} // namespace glyvern
