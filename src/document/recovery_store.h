#pragma once

#include "fonts/font_file.h"
#include "fonts/glyph_change.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace glyvern {

// What a window would need to rebuild its font after a crash: the glyphs and header bytes that
// may differ from the font file as it was loaded or last saved, as they are now, and which file
// that was.
struct RecoveryPoint {
    QString originalPath; // the window's file (its document's fileName)
    // The original when its copy was taken. Left 0, the store fills both from its copy; given
    // (say from the file as it was loaded) for a copy of originalPath itself, a copy that does
    // not match them (the file changed in between) is refused.
    uint64_t originalSize = 0;
    qint64 originalModified = 0;            // its modification time, ms since the epoch (UTC)
    QDateTime written;                      // when this point was made
    uint64_t number = 0;                    // the caller's count of its points, kept as it is
    std::vector<GlyphReplacement> glyphs;   // the glyph now at (set, index)
    std::vector<HeaderReplacement> headers; // the header byte now of set
};

// A recovery point as bytes and back. Decode throws Error saying what is wrong with bytes that
// are not exactly such a point (cut, damaged, another version).
std::vector<uint8_t> EncodeRecoveryPoint(const RecoveryPoint& point);
RecoveryPoint DecodeRecoveryPoint(const uint8_t* data, size_t size);

// One window's store: a folder of its own in its run's folder, holding a copy of the original
// font file (taken once, on a worker thread) and the latest recovery point (written on a worker
// thread through the safe writer, so a crash during a write leaves the previous point whole).
// Nothing here touches the original file except to read it.
class RecoveryStore {
public:
    // The store's folder is created on first use.
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore(); // waits for the work in hand
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const QString& folder() const { return folder_; }
    // Copies originalPath into the store, once, off the calling thread: asking again for the
    // same file before a remove() does nothing. It may be another file than the points'
    // originalPath (a recovered store's copy); their size and time are then the caller's.
    void copyOriginal(const QString& originalPath);
    // Writes point off the calling thread, after the copy (of the file copyOriginal named since
    // the last remove(), else of point.originalPath; taken first if the store holds no whole
    // copy of it, so a failed copy is tried again); a point still waiting is replaced by the
    // newer one.
    void write(RecoveryPoint point);
    // Waits until the work in hand is done (at the session's end, and in tests).
    void flush();
    // Deletes the store's folder once the work in hand is done; the store may be used again.
    // A copy or point still waiting is dropped, and a copy under way stops.
    void remove();
    // The last failure of the worker (a full disk, a copy that could not be read), empty when
    // the last write succeeded.
    QString lastError() const;

private:
    class Worker;
    QString folder_;
    std::unique_ptr<Worker> worker_;
};

// The stores of this run: a folder of its own under root, locked while the run lives, so that
// another editor running beside it never takes its stores for those of a run that died.
class RecoveryRun {
public:
    // Qt's application data folder + "/recovery".
    static QString defaultRoot();
    // Throws Error when no folder of its own can be made and locked under root.
    explicit RecoveryRun(const QString& root = defaultRoot());
    // A normal end: the run's folder goes, with whatever stores are left. Its stores must be
    // gone first.
    ~RecoveryRun();

    const QString& folder() const { return folder_; }
    // A new store for a window, named uniquely within the run.
    std::unique_ptr<RecoveryStore> newStore();

private:
    QString root_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    int stores_ = 0;
};

// A store left by a run that did not end normally, as the recovery dialog lists it.
struct LeftStore {
    QString folder;
    QString originalPath;
    QDateTime written;            // of its last recovery point
    int glyphs = 0;               // how many glyphs it changed
    int headers = 0;              // and header bytes
    uint64_t number = 0;          // its last point's number (RecoveryPoint::number)
    bool originalChanged = false; // the original file changed or went since its copy was taken
    bool old = false;             // older than 30 days
    QString problem;              // why it cannot be recovered; empty when it can
};

// The stores under root whose run's lock is not held, oldest first. A store older than 30 days
// that was offered once before is removed instead of listed; so is a store that holds no
// recovery point (its window recorded nothing, or its removal was cut short), and a run folder
// left with no stores. Never throws for a damaged store: its problem says what is wrong.
std::vector<LeftStore> FindLeftStores(const QString& root = RecoveryRun::defaultRoot());
// Marks the stores as offered (for the 30-day rule).
void MarkOffered(const std::vector<LeftStore>& stores);

// The font as the store's copy of the original holds it, and the change that makes it the font
// of the store's last recovery point. Throws Error saying why when it cannot be rebuilt.
struct RebuiltFont {
    TFontSets original;
    GlyphChange change;
};
RebuiltFont RebuildFont(const LeftStore& store);
// Deletes the store (and its run's folder once empty).
void DiscardStore(const LeftStore& store);

} // namespace glyvern
