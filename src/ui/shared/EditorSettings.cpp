#include "ui/shared/EditorSettings.h"

#include "ui/shared/FileDialogs.h"
#include "ui/shared/WindowPlacement.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QRect>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSize>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <utility>

namespace glyvern {

namespace {

const QString RecentKey = QStringLiteral("recentFiles");
const QString FontFileKey = QStringLiteral("dialogs/lastFontFile");
const QString PictureFolderKey = QStringLiteral("dialogs/pictureFolder");
const QString PictureKey = QStringLiteral("dialogs/lastPicture");
const QString RecoveryKey = QStringLiteral("recovery/enabled");
const QString LanguageKey = QStringLiteral("view/language");
const QString CodePagesKey = QStringLiteral("files/codePages");
const QString RenderOptionsKey = QStringLiteral("dialogs/renderOptions");
const QString SheetCellKey = QStringLiteral("dialogs/sheetCell");
const QString PortableFileName = QStringLiteral("glyvern.ini");

QString& portablePath() {
    static QString path;
    return path;
}

// The settings in use: the portable file when there is one, else the desktop's usual store.
std::unique_ptr<QSettings> openSettings() {
    if (!portablePath().isEmpty())
        return std::make_unique<QSettings>(portablePath(), QSettings::IniFormat);
    return std::make_unique<QSettings>();
}

// A remembered path, or nothing when the settings hold something else there.
QString pathValue(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return {};
    const QString path = value.toString();
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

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
    openSettings()->setValue(RecentKey, cleanList(paths));
}

// The kept code pages, "1251 /path/Fonts.mul" each, the latest first.
QStringList codePageEntries() {
    const QVariant value = openSettings()->value(CodePagesKey);
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString
               ? value.toStringList()
               : QStringList();
}

// The page and the path of an entry, or nothing for one that is not "<number> <path>".
std::optional<std::pair<int, QString>> codePageEntry(const QString& entry) {
    const qsizetype space = entry.indexOf(u' ');
    bool number = false;
    const int page = entry.left(space).toInt(&number);
    if (space <= 0 || !number)
        return std::nullopt;
    return std::make_pair(page, entry.mid(space + 1));
}

QString placeKey(const QString& key) {
    return QStringLiteral("windows/") + key;
}

// Whether bytes hold a whole record of QWidget::saveGeometry with a window of some size in it.
// restoreGeometry checks only how the record begins: cut short or filled with nonsense it
// would give a window of no size at some place.
bool wholeGeometry(const QByteArray& bytes) {
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
    if (major > 1) {
        qint32 screenWidth = 0;
        stream >> screenWidth;
    }
    if (major > 2) {
        QRect geometry;
        stream >> geometry;
    }
    return stream.status() == QDataStream::Ok && magic == 0x1D9D0CB && !normal.isEmpty();
}

// Watches one window for its shows and hides.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget& window, const QString& key, QWidget& mainWindow)
        : QObject(&window), key_(placeKey(key)), mainWindow_(&mainWindow) {
        window.installEventFilter(this);
    }

    void setMainWindow(QWidget& mainWindow) { mainWindow_ = &mainWindow; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && mainWindow_) {
            // Before the window is mapped, so it appears where it is put; its frame is
            // guessed from the main window's until the window manager has drawn its own.
            const QScopedValueRollback busy(placing_, true);
            const bool placed = std::exchange(shown_, true) || restore(*window);
            if (placed)
                keepOnScreen(*window, *mainWindow_);
            else
                placeBeside(*window, *mainWindow_);
            settling_ = !frameKnown(*window);
        } else if (settling_ && mainWindow_ && settles(event->type()) && frameKnown(*window)) {
            settling_ = false;
            const QScopedValueRollback busy(placing_, true);
            keepOnScreen(*window, *mainWindow_);
        } else if (resizedByTheProgram(*window, *event) && mainWindow_) {
            // Grown by what it shows (a panel, a note): it stays on the screen. A size the
            // user gives it comes from the window system and is left alone.
            const QScopedValueRollback busy(placing_, true);
            keepOnScreen(*window, *mainWindow_);
        } else if (event->type() == QEvent::Hide && shown_) {
            openSettings()->setValue(key_, window->saveGeometry());
        }
        return false;
    }

private:
    // The events by which a newly mapped window has its frame: those that come once it is on
    // screen. The moves and resizes before them can report the window system's passing states
    // as the window manager takes the window in (its first size, a corner of its frame).
    static bool settles(QEvent::Type type) {
        return type == QEvent::WindowActivate || type == QEvent::Paint;
    }

    bool resizedByTheProgram(const QWidget& window, const QEvent& event) const {
        return event.type() == QEvent::Resize && !event.spontaneous() && shown_ && !placing_ &&
               window.isVisible();
    }

    bool restore(QWidget& window) const {
        const QVariant place = openSettings()->value(key_);
        return place.typeId() == QMetaType::QByteArray && wholeGeometry(place.toByteArray()) &&
               window.restoreGeometry(place.toByteArray());
    }

    QString key_;
    QPointer<QWidget> mainWindow_;
    bool shown_ = false;
    bool settling_ = false;
    bool placing_ = false; // its own moves and resizes under way
};

} // namespace

std::optional<int> EditorSettings::codePage(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    for (const QString& entry : codePageEntries())
        if (const auto kept = codePageEntry(entry); kept && kept->second == clean)
            return kept->first;
    return std::nullopt;
}

void EditorSettings::setCodePage(const QString& path, int number) {
    if (path.isEmpty())
        return;
    const QString clean = QDir::cleanPath(path);
    QStringList entries{QString::number(number) + u' ' + clean};
    for (const QString& entry : codePageEntries()) {
        const auto kept = codePageEntry(entry);
        if (kept && kept->second != clean && entries.size() < MaxCodePageFiles)
            entries << entry;
    }
    openSettings()->setValue(CodePagesKey, entries);
}

QVariantMap EditorSettings::renderOptions() {
    const QVariant value = openSettings()->value(RenderOptionsKey);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

void EditorSettings::setRenderOptions(const QVariantMap& options) {
    openSettings()->setValue(RenderOptionsKey, options);
}

std::optional<SheetCell> EditorSettings::sheetCell() {
    const QVariant value = openSettings()->value(SheetCellKey);
    if (value.typeId() != QMetaType::QSize)
        return std::nullopt;
    const QSize size = value.toSize();
    const auto side = [](int n) { return n >= 1 && n <= MaxSheetCellSide; };
    if (!side(size.width()) || !side(size.height()))
        return std::nullopt;
    return SheetCell{size.width(), size.height()};
}

void EditorSettings::setSheetCell(SheetCell cell) {
    openSettings()->setValue(SheetCellKey, QSize(cell.width, cell.height));
}

std::optional<std::pair<int, QColor>> EditorSettings::background() {
    const std::unique_ptr<QSettings> settings = openSettings();
    const QVariant kind = settings->value(QStringLiteral("view/background"));
    const QColor custom(settings->value(QStringLiteral("view/customBackground")).toString());
    bool number = false;
    const int value = kind.toString().toInt(&number);
    if (!number || value < 0 || value > 4)
        return std::nullopt;
    return std::make_pair(value, custom.isValid() ? custom : QColor(Qt::white));
}

void EditorSettings::setBackground(int kind, const QColor& custom) {
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(QStringLiteral("view/background"), kind);
    settings->setValue(QStringLiteral("view/customBackground"), custom.name());
}

void EditorSettings::rememberPlace(QWidget& window, const QString& key, QWidget& mainWindow) {
    new PlaceKeeper(window, key, mainWindow);
}

void EditorSettings::placeBy(QWidget& window, QWidget& mainWindow) {
    for (QObject* child : window.children()) {
        if (auto* keeper = dynamic_cast<PlaceKeeper*>(child))
            keeper->setMainWindow(mainWindow);
    }
}

QStringList EditorSettings::recentFiles() {
    const QVariant value = openSettings()->value(RecentKey);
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
    paths.removeAll(clean);
    paths.prepend(clean);
    writeRecent(paths);
}

void EditorSettings::removeRecentFile(const QString& path) {
    QStringList paths = recentFiles();
    paths.removeAll(QDir::cleanPath(path));
    writeRecent(paths);
}

void EditorSettings::clearRecentFiles() {
    writeRecent({});
}

QString EditorSettings::lastFontFile() {
    return pathValue(*openSettings(), FontFileKey);
}

void EditorSettings::setLastFontFile(const QString& path) {
    openSettings()->setValue(FontFileKey, path);
}

QString EditorSettings::pictureFolder() {
    return pathValue(*openSettings(), PictureFolderKey);
}

bool EditorSettings::recoveryEnabled() {
    const QVariant value = openSettings()->value(RecoveryKey, true);
    return value.typeId() == QMetaType::Bool ? value.toBool()
                                             : value.toString() != QLatin1String("false");
}

void EditorSettings::setRecoveryEnabled(bool enabled) {
    openSettings()->setValue(RecoveryKey, enabled);
}

QString EditorSettings::language() {
    const QVariant value = openSettings()->value(LanguageKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void EditorSettings::setLanguage(const QString& code) {
    openSettings()->setValue(LanguageKey, code);
}

QString EditorSettings::lastPicture() {
    return pathValue(*openSettings(), PictureKey);
}

void EditorSettings::setLastPicture(const QString& path) {
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->setValue(PictureKey, path);
    settings->setValue(PictureFolderKey, folderOf(path));
}

bool EditorSettings::usePortableFile(const QString& folder) {
    const QFileInfo file(QDir(folder).filePath(PortableFileName));
    portablePath() = !folder.isEmpty() && file.isFile() ? file.absoluteFilePath() : QString();
    return !portablePath().isEmpty();
}

QString EditorSettings::portableFile() {
    return portablePath();
}

} // namespace glyvern
