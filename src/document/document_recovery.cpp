/*
 * Notes which glyphs and header bytes of a document have changed, and has a recovery store write
 * their present values after a delay. The document's signals lead to changed(), which sets the
 * marks, opens a store when there is unsaved work and starts the timer; the timer leads to
 * writePoint(). A save, an undo back to the saved state or a load leads to forget(), which drops
 * the store and the marks together.
 */
#include "document/document_recovery.h"

#include <QFileInfo>

#include <utility>

namespace glyvern {

DocumentRecovery::DocumentRecovery(FontDocument& document, RecoveryRun& run, QObject* parent)
    : QObject(parent), document_(document), run_(run) {
    timer_.setSingleShot(true);
    timer_.setInterval(Interval);
    connect(&timer_, &QTimer::timeout, this, &DocumentRecovery::writePoint);
    connect(&document_, &FontDocument::glyphChanged, this, &DocumentRecovery::changed);
    connect(&document_, &FontDocument::setChanged, this, [this](int set) { changed(set, -1); });
    connect(&document_, &FontDocument::headerChanged, this, [this](int set) {
        // Marked here because changed() sets no mark for index -2; it only sees to the store and
        // the timer.
        headers_.set(static_cast<size_t>(set));
        changed(set, -2);
    });
    connect(&document_, &FontDocument::modifiedChanged, this, &DocumentRecovery::modifiedChanged);
    connect(&document_, &FontDocument::fileLoaded, this, &DocumentRecovery::forget);
}

// A normal close: the work is saved or let go, and nothing is left to recover.
DocumentRecovery::~DocumentRecovery() {
    if (store_)
        store_->remove();
}

void DocumentRecovery::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        timer_.stop();
        if (store_)
            store_->remove();
        store_.reset();
    } else if (document_.modified()) {
        // Marks are also set while disabled, so the first point after enabling still holds the
        // earlier changes.
        changed(-1, -1);
    }
}

void DocumentRecovery::takeOriginalFrom(const QString& copy, uint64_t size, qint64 modified) {
    // Call this before the font is restored: the load's forget() would otherwise clear the path,
    // and the flag holds it through one forget() only.
    copyFrom_ = copy;
    keepCopyFrom_ = true;
    originalSize_ = size;
    originalModified_ = modified;
}

// index -1: the whole set; -2: its header (marked already); set -1: nothing new, but unsaved
// work to keep.
void DocumentRecovery::changed(int set, int index) {
    if (set >= 0 && index == -1)
        glyphs_[static_cast<size_t>(set)].set();
    else if (set >= 0 && index >= 0)
        glyphs_[static_cast<size_t>(set)].set(static_cast<size_t>(index));
    if (!enabled_ || !document_.modified())
        return;
    if (!store_) {
        store_ = run_.newStore();
        if (copyFrom_.isEmpty()) {
            const QFileInfo original(document_.fileName());
            copyFrom_ = document_.fileName();
            originalSize_ = static_cast<uint64_t>(original.size());
            originalModified_ = original.lastModified().toMSecsSinceEpoch();
        }
        store_->copyOriginal(copyFrom_);
    }
    // A running timer is not restarted, so steady editing cannot put the point off: with changes
    // at 0 and 10 seconds, one point at about 30 holds both.
    if (!timer_.isActive())
        timer_.start();
}

void DocumentRecovery::modifiedChanged(bool modified) {
    if (modified) {
        // The undo stack applies a step before it reports the state as no longer clean. The first
        // change's glyph signals thus arrive while modified() is still false and only set marks;
        // this call then opens the store.
        changed(-1, -1);
        return;
    }
    // Saved, or undone back to what was saved: the file holds it all.
    forget();
}

void DocumentRecovery::forget() {
    timer_.stop();
    if (store_)
        store_->remove();
    store_.reset();
    glyphs_ = {};
    headers_.reset();
    if (!std::exchange(keepCopyFrom_, false))
        copyFrom_.clear();
}

RecoveryPoint DocumentRecovery::point() const {
    RecoveryPoint point;
    point.originalPath = document_.fileName();
    point.originalSize = originalSize_;
    point.originalModified = originalModified_;
    point.written = QDateTime::currentDateTimeUtc();
    const TFontSets& sets = document_.sets();
    for (int set = 0; set < SetCount; ++set) {
        // An empty slot has no header to read, and glyph() would throw for it.
        if (!sets[static_cast<size_t>(set)])
            continue;
        for (int index = 0; index < CharacterCount; ++index) {
            // The glyph is read as it is now, so one edited ten times goes in once, with its
            // latest pixels.
            if (glyphs_[static_cast<size_t>(set)].test(static_cast<size_t>(index)))
                point.glyphs.push_back({static_cast<uint8_t>(set), static_cast<uint8_t>(index),
                                        document_.glyph(set, index)});
        }
        if (headers_.test(static_cast<size_t>(set)))
            point.headers.push_back(
                {static_cast<uint8_t>(set), sets[static_cast<size_t>(set)]->Header});
    }
    return point;
}

void DocumentRecovery::writePoint() {
    if (store_ && enabled_ && document_.modified())
        store_->write(point());
}

void DocumentRecovery::writeNow() {
    // The pending timer would only write the same point again.
    timer_.stop();
    writePoint();
    if (store_)
        store_->flush();
}

} // namespace glyvern
