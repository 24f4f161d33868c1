/*
 * Keeps glyph and header changes to a font file on disk while an editor runs, and brings back what
 * a run that did not end normally left behind. A run owns a locked folder, and each store in it
 * holds a copy of the original file and one point with the changes made on that copy. Requests to
 * a store go to its own thread, which keeps failures for lastError() instead of throwing; flush()
 * waits for it. At a later start, FindLeftStores() goes through the folders whose lock is free,
 * and the caller rebuilds or discards what it lists. Stores have to be gone before their run,
 * whose destructor empties the folder.
 */
#include "document/recovery_store.h"

#include "document/local_path.h"
#include "document/message_text.h"
#include "platform/errors.h"
#include "platform/safe_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace glyvern {

namespace {

const QString CopyName = QStringLiteral("original.mul");
// This name has to stay the same between releases: a left store without a file of this name counts
// as empty and is deleted.
const QString PointName = QStringLiteral("point.bin");
// An empty marker file, of which just the presence counts.
const QString OfferedName = QStringLiteral("offered");
const QString LockName = QStringLiteral("lock");
// 4 MiB, or 4194304 bytes. A copy looks for a cancellation between chunks, so this is also about
// how much it still reads after a removal is asked for.
constexpr qint64 CopyChunk = qint64{4} << 20;
constexpr int OldDays = 30;

QString inFolder(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

// Milliseconds are what a recovery point stores, so both sides of a comparison have the same
// precision.
qint64 modifiedMs(const QFileInfo& info) {
    return info.lastModified().toMSecsSinceEpoch();
}

// The whole of a file too large for a safe writer's buffer is written straight through.
void writeSafely(const QString& path, const std::vector<uint8_t>& bytes) {
    SafeFileWriter out(localPath(path), SafeFileWriter::Fallback::None);
    // Until commit() the bytes stand in the writer's temporary file, so a failure before it leaves
    // the earlier file in place.
    out.write(bytes.data(), bytes.size());
    out.commit();
}

std::vector<uint8_t> readWhole(const QString& path) {
    QFile file(path);
    // Called at the point of failure, because the file's error text is not known before.
    const auto cannotRead = [&] {
        return Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot read file %1: %2"))
                         .arg(path.toStdString())
                         .arg(file.errorString().toStdString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead();
    // readAll() has no way to report a failure and may return a part of the file, so the error
    // state is asked for afterwards.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw cannotRead();
    return {bytes.begin(), bytes.end()};
}

// Throws both for a file that cannot be read and for damaged bytes; examine() and RebuildFont()
// catch the two alike.
RecoveryPoint readPoint(const QString& folder) {
    const std::vector<uint8_t> bytes = readWhole(inFolder(folder, PointName));
    return DecodeRecoveryPoint(bytes.data(), bytes.size());
}

// Removes every entry of a run folder but its lock, then the lock and the folder, so that the
// folder never stands without its lock while it still holds something.
void removeRunFolder(const QString& folder, QLockFile& lock) {
    QDir dir(folder);
    // Hidden and system entries are listed too, since any entry left behind would make the final
    // rmdir fail.
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == LockName)
            continue;
        // A link to a folder is removed as a link, so nothing it points to is touched.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    // Unlocked first because some systems do not remove a file that is still open. rmdir takes
    // away just an empty folder, so anything newly put there stays.
    lock.unlock();
    QFile::remove(inFolder(folder, LockName));
    QDir().rmdir(folder);
}

bool holdsStores(const QString& runFolder) {
    return !QDir(runFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

std::unique_ptr<QLockFile> runLock(const QString& runFolder) {
    // The lock is returned untaken: the caller tries it, and it is released at the latest when the
    // object goes.
    auto lock = std::make_unique<QLockFile>(inFolder(runFolder, LockName));
    // Only the owner's end frees a lock, never its age: a run may live for days.
    lock->setStaleLockTime(0);
    return lock;
}

void removeRunIfEmpty(const QString& runFolder) {
    const auto lock = runLock(runFolder);
    // Does not wait, so a live run, which holds its lock, is left alone. Whether stores remain is
    // asked with the lock held.
    if (lock->tryLock(0) && !holdsStores(runFolder))
        removeRunFolder(runFolder, *lock);
}

} // namespace

// The store's thread and its queue: at most one copy, one point (the newest) and one removal
// wait, and they run in that order: remove() drops what waited before it.
class RecoveryStore::Worker {
public:
    explicit Worker(QString folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}
    // Ending is not cancelling: run() finishes what is queued before it returns, so this can block
    // for a whole copy. The store's files stay on disk.
    ~Worker() {
        {
            const std::lock_guard hold(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void copy(const QString& path) {
        {
            const std::lock_guard hold(mutex_);
            // source_ outlives the queued job, so naming the same file again does nothing, even
            // when its copy failed. The next point then tries the copy again.
            if (path == source_)
                return;
            source_ = path;
            copy_ = path;
        }
        wake_.notify_all();
    }
    void write(RecoveryPoint point) {
        {
            const std::lock_guard hold(mutex_);
            // The source is settled now, not when the job runs, so the point stays with the file
            // named last before it. It has to be worked out before the point is moved into the
            // job.
            QString source = source_.isEmpty() ? point.originalPath : source_;
            point_ = Job{std::move(point), std::move(source)};
        }
        wake_.notify_all();
    }
    // Drops what waits and stops a copy under way. A point already being written is finished
    // first, and the removal then takes it away. Clearing source_ lets the same file be copied
    // again.
    void remove() {
        {
            const std::lock_guard hold(mutex_);
            copy_.reset();
            point_.reset();
            source_.clear();
            remove_ = true;
            cancel_ = true;
        }
        wake_.notify_all();
    }
    void flush() {
        std::unique_lock hold(mutex_);
        // busy_ is needed because a job that was taken is no longer pending while it still runs.
        // Failures are not reported here; lastError() has them.
        idle_.wait(hold, [this] { return !busy_ && !pending(); });
    }
    QString lastError() const {
        const std::lock_guard hold(mutex_);
        return error_;
    }

private:
    // A point and the file whose copy it goes with.
    struct Job {
        RecoveryPoint point;
        QString source;
    };

    // Call it with mutex_ held.
    bool pending() const { return copy_ || point_ || remove_; }

    // Takes one job per turn under the mutex and does it unlocked, so that callers do not wait for
    // the disk.
    void run() {
        std::unique_lock hold(mutex_);
        for (;;) {
            wake_.wait(hold, [this] { return stop_ || pending(); });
            // Stopping is looked at after pending work, so the queue is emptied before the thread
            // ends.
            if (!pending())
                return; // stopping with nothing left to do
            const bool removing = std::exchange(remove_, false);
            // A copy that was to be stopped has ended by now, since this thread does one job at a
            // time. Left set, the flag would stop the next copy too.
            if (removing)
                cancel_ = false;
            // A copy or point waiting beside a removal was asked for after it, as remove() drops
            // earlier ones. It stays queued for the next turns: copy A, remove, copy B ends with B
            // copied.
            std::optional<QString> copy = removing ? std::nullopt : std::exchange(copy_, {});
            std::optional<Job> point;
            if (!removing && !copy)
                point = std::exchange(point_, {});
            // Set before the mutex is released, so flush() cannot see an empty queue while the job
            // runs.
            busy_ = true;
            hold.unlock();
            std::optional<QString> error = attempt(removing, copy, point);
            hold.lock();
            // No value keeps the last error, while an empty one clears it. A good copy or removal
            // thus does not hide that an earlier point failed; a written point does.
            if (error)
                error_ = std::move(*error);
            busy_ = false;
            idle_.notify_all();
        }
    }

    // The error the job ended with: none to report, or empty for a point written.
    std::optional<QString> attempt(bool removing, const std::optional<QString>& copy,
                                   std::optional<Job>& point) {
        // An exception that left the thread's function would end the program, so it becomes the
        // text for lastError().
        try {
            if (removing)
                removeFolder();
            else if (copy)
                copyOriginal(*copy);
            else if (point)
                return writePoint(*point);
            return std::nullopt;
        } catch (const std::exception& e) {
            return messageText(messageOf(e));
        }
    }

    void copyOriginal(const QString& path) {
        // Just the path is compared. A file changed since then is not copied again, because the
        // copy has to stay the one the points were made on.
        if (path == copiedPath_)
            return;
        const QFileInfo before(path);
        QFile in(path);
        const auto cannotCopy = [&] {
            return Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot copy %1 for recovery: %2"))
                             .arg(path.toStdString())
                             .arg(in.errorString().toStdString()));
        };
        // Opened before the store is touched, so an original that cannot be read leaves the former
        // copy and point as they were.
        if (!in.open(QIODevice::ReadOnly))
            throw cannotCopy();
        // The store's folder is first made here, so a store that never copied anything leaves none
        // behind.
        QDir().mkpath(folder_);
        // The point belongs to the copy it was made on.
        QFile::remove(inFolder(folder_, PointName));
        // Cleared before the new copy starts: if that fails or is stopped, the next point begins
        // it again.
        copiedPath_.clear();

        SafeFileWriter out(localPath(inFolder(folder_, CopyName)), SafeFileWriter::Fallback::None);
        QByteArray chunk;
        uint64_t copied = 0;
        while (!in.atEnd()) {
            if (cancel_)
                return; // the writer drops its temporary file
            chunk = in.read(CopyChunk);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                throw cannotCopy();
            out.write(chunk.constData(), static_cast<size_t>(chunk.size()));
            copied += static_cast<uint64_t>(chunk.size());
        }
        const QFileInfo after(path);
        if (copied != static_cast<uint64_t>(before.size()) || after.size() != before.size() ||
            modifiedMs(after) != modifiedMs(before))
            throw Error(
                Message(QT_TRANSLATE_NOOP(
                            "Messages",
                            "Cannot copy %1 for recovery: it changed while it was being copied"))
                    .arg(path.toStdString()));
        // The fields below are set after the commit, so they describe a copy that is in place.
        out.commit();
        copiedPath_ = path;
        copiedSize_ = copied;
        copiedModified_ = modifiedMs(before);
    }

    std::optional<QString> writePoint(Job& job) {
        RecoveryPoint& point = job.point;
        // Does nothing when the copy is already there. Otherwise it is made now, so write() also
        // works without copyOriginal() before it.
        copyOriginal(job.source);
        if (copiedPath_ != job.source)
            return std::nullopt; // a removal stopped the copy: the point went with it
        // A copy of another file (a recovered store's) is the caller's to vouch for.
        const bool ofOriginal = job.source == point.originalPath;
        // A time of 0 means the point does not say which state of the file it was made on, so it
        // takes that of the copy. Otherwise a point made on 1000 bytes is refused when the copy
        // holds 1200, as its changes belong to other contents.
        if (point.originalModified == 0) {
            point.originalSize = copiedSize_;
            point.originalModified = copiedModified_;
        } else if (ofOriginal && (point.originalSize != copiedSize_ ||
                                  point.originalModified != copiedModified_)) {
            return messageText(
                Message(QT_TRANSLATE_NOOP("Messages", "Cannot keep a recovery point of %1: the "
                                                      "file changed after it was loaded"))
                    .arg(point.originalPath.toStdString()));
        }
        // Written after the copy is in place, so a point on disk has the file it builds on beside
        // it.
        writeSafely(inFolder(folder_, PointName), EncodeRecoveryPoint(point));
        return QString();
    }

    void removeFolder() {
        // Forgetting the copy makes the next point copy the file again into a new folder.
        copiedPath_.clear();
        // The point first: a removal cut short leaves a store without a point, which holds
        // nothing to recover, never a point without its copy.
        QFile::remove(inFolder(folder_, PointName));
        QDir(folder_).removeRecursively();
    }

    const QString folder_;
    // Guards the queue, the flags and error_ below, but not cancel_ or the worker's own fields.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<QString> copy_;
    std::optional<Job> point_;
    QString source_; // the file copyOriginal last named, since the last removal
    bool remove_ = false;
    bool busy_ = false;
    bool stop_ = false;
    QString error_;
    // Atomic because the copying loop reads it without the mutex.
    std::atomic<bool> cancel_{false};
    // The worker's own.
    QString copiedPath_; // the file whose whole copy the store holds
    // Size and time stand for the state of the file that was copied. They mean something just
    // while copiedPath_ is set.
    uint64_t copiedSize_ = 0;
    qint64 copiedModified_ = 0;
    std::thread thread_; // last: it starts with everything above in place
};

RecoveryStore::RecoveryStore(const QString& folder)
    : folder_(folder), worker_(std::make_unique<Worker>(folder)) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs to delete it.
RecoveryStore::~RecoveryStore() = default;

void RecoveryStore::copyOriginal(const QString& originalPath) {
    worker_->copy(originalPath);
}

void RecoveryStore::write(RecoveryPoint point) {
    worker_->write(std::move(point));
}

void RecoveryStore::flush() {
    worker_->flush();
}

void RecoveryStore::remove() {
    worker_->remove();
}

QString RecoveryStore::lastError() const {
    return worker_->lastError();
}

QString RecoveryRun::defaultRoot() {
    // Qt builds this location from the organization and application names, so they have to be set
    // before the call.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryRun::RecoveryRun(const QString& root) : root_(root) {
    QDir().mkpath(root_);
    // The time is added because systems use process numbers again. The prefix is the one
    // FindLeftStores() searches for.
    const QString base = QStringLiteral("run-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    // A folder made but not yet locked may be taken for a dead run's by another editor, which
    // then holds its lock: try another name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            attempt == 0 ? base : base + QLatin1Char('-') + QString::number(attempt);
        // Fails for a name already there, so a folder that is used is a new one. It also fails
        // when the root cannot be written; the tries then run out and the error below is thrown.
        if (!QDir(root_).mkdir(name))
            continue;
        folder_ = inFolder(root_, name);
        lock_ = runLock(folder_);
        if (lock_->tryLock(0))
            return;
        lock_.reset();
    }
    throw Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot make a recovery folder in %1"))
                    .arg(root_.toStdString()));
}

RecoveryRun::~RecoveryRun() {
    // A normal end takes the stores with it, so what FindLeftStores() meets later comes from runs
    // that did not get here.
    removeRunFolder(folder_, *lock_);
}

std::unique_ptr<RecoveryStore> RecoveryRun::newStore() {
    // The number counts up with each store, so no two of a run share a folder. The folder itself
    // appears with the first copy.
    return std::make_unique<RecoveryStore>(
        inFolder(folder_, QStringLiteral("store-") + QString::number(++stores_)));
}

namespace {

// Looks at presence and size alone, without reading the copy, which keeps listing many stores
// quick.
std::optional<Message> copyProblem(const QString& folder, uint64_t size) {
    const QFileInfo copy(inFolder(folder, CopyName));
    if (!copy.exists())
        return Message(
            QT_TRANSLATE_NOOP("Messages", "its copy of the original font file is missing"));
    if (static_cast<uint64_t>(copy.size()) != size)
        //: %1 is the bytes the copy holds, %n those the original has
        return Message::counted(
                   QT_TRANSLATE_N_NOOP(
                       "Messages",
                       "its copy of the original font file is incomplete (%1 of %n bytes)"),
                   "its copy of the original font file is incomplete (%1 of %n byte)",
                   static_cast<long long>(size))
            .arg(copy.size());
    return std::nullopt;
}

Message damagedData(const std::exception& e) {
    // The cause goes in as a nested message, so both parts are translated, as in "its recovery
    // data is damaged (its check sum does not match its bytes)".
    return Message(QT_TRANSLATE_NOOP("Messages", "its recovery data is damaged (%1)"))
        .arg(messageOf(e));
}

bool changedSince(const RecoveryPoint& point) {
    const QFileInfo now(point.originalPath);
    // A missing file counts as changed. The result is information for the list: rebuilding works
    // from the store's copy and goes on either way.
    return !now.exists() || static_cast<uint64_t>(now.size()) != point.originalSize ||
           modifiedMs(now) != point.originalModified;
}

// The store as the dialog lists it, or nothing when it holds nothing to recover.
std::optional<LeftStore> examine(const QString& folder) {
    const QFileInfo pointFile(inFolder(folder, PointName));
    if (!pointFile.exists())
        return std::nullopt;
    LeftStore store;
    store.folder = folder;
    // A store whose point cannot be read is still listed, with its problem. It then has no
    // original path or counts, and the point file's own time stands in for the one inside.
    try {
        const RecoveryPoint point = readPoint(folder);
        store.originalPath = point.originalPath;
        store.written = point.written;
        store.glyphs = static_cast<int>(point.glyphs.size());
        store.headers = static_cast<int>(point.headers.size());
        store.number = point.number;
        store.originalChanged = changedSince(point);
        if (const auto problem = copyProblem(folder, point.originalSize))
            store.problem = messageText(*problem);
    } catch (const std::exception& e) {
        store.written = pointFile.lastModified().toUTC();
        store.problem = messageText(damagedData(e));
    }
    store.old = store.written < QDateTime::currentDateTimeUtc().addDays(-OldDays);
    return store;
}

} // namespace

std::vector<LeftStore> FindLeftStores(const QString& root) {
    std::vector<LeftStore> found;
    const QDir rootDir(root);
    for (const QString& run : rootDir.entryList({QStringLiteral("run-*")}, QDir::Dirs)) {
        const QString runFolder = rootDir.filePath(run);
        // Held until the end of this turn, so another editor starting at the same time cannot go
        // through or delete the same folder.
        const auto lock = runLock(runFolder);
        if (!lock->tryLock(0))
            continue; // a live run's
        const QDir runDir(runFolder);
        for (const QString& name : runDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString folder = runDir.filePath(name);
            std::optional<LeftStore> store = examine(folder);
            // An old store is offered at least once. At 40 days it is listed without the marker
            // and deleted with it; at 5 days it is listed either way. A folder without a point is
            // deleted as well.
            if (store && !(store->old && QFileInfo::exists(inFolder(folder, OfferedName))))
                found.push_back(std::move(*store));
            else
                QDir(folder).removeRecursively();
        }
        if (!holdsStores(runFolder))
            removeRunFolder(runFolder, *lock);
    }
    // Oldest first; stores written at the same time keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const LeftStore& a, const LeftStore& b) { return a.written < b.written; });
    return found;
}

void MarkOffered(const std::vector<LeftStore>& stores) {
    for (const LeftStore& store : stores) {
        QFile marker(inFolder(store.folder, OfferedName));
        // Opening for writing creates the marker. If that fails, nothing is reported, and the
        // store is simply offered again.
        if (marker.open(QIODevice::WriteOnly))
            marker.close();
    }
}

// Reads the point again, since a listed store carries just counts and not the changes themselves.
// The store on disk is left as it is.
RebuiltFont RebuildFont(const LeftStore& store) {
    const std::string name = store.originalPath.toStdString();
    RecoveryPoint point;
    try {
        point = readPoint(store.folder);
    } catch (const std::exception& e) {
        throw Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot recover %1: %2"))
                        .arg(name)
                        .arg(damagedData(e)));
    }
    if (const auto problem = copyProblem(store.folder, point.originalSize))
        throw Error(Message(QT_TRANSLATE_NOOP("Messages", "Cannot recover %1: %2"))
                        .arg(point.originalPath.toStdString())
                        .arg(*problem));
    RebuiltFont rebuilt;
    // Reads the store's copy and not the original path, so the result is the same when the
    // original has since changed or gone.
    ReadFontFile(localPath(inFolder(store.folder, CopyName)), rebuilt.original);
    for (GlyphReplacement& g : point.glyphs)
        rebuilt.change.replace(g.set, g.index, std::move(g.glyph));
    for (const HeaderReplacement& h : point.headers)
        rebuilt.change.replaceHeader(h.set, h.header);
    return rebuilt;
}

void DiscardStore(const LeftStore& store) {
    QDir(store.folder).removeRecursively();
    // Comes after the store is gone, so that the last one discarded takes its run folder with it.
    removeRunIfEmpty(QFileInfo(store.folder).absolutePath());
}

} // namespace glyvern
