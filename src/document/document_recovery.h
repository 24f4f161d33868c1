#pragma once

#include "document/font_document.h"
#include "document/recovery_store.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <bitset>
#include <memory>

namespace glyvern {

// Keeps one document's unsaved work in a recovery store of run: from the first change after a
// load or a save, the original file is copied into the store (off this thread), and a
// recovery point of every glyph and header byte changed since is written at most Interval
// after each change. Saving, undoing back to the saved state, loading another file or the end
// of this object (a normal close) removes the store. Off while disabled.
class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int Interval = 30'000; // ms

    DocumentRecovery(FontDocument& document, RecoveryRun& run, QObject* parent = nullptr);
    ~DocumentRecovery() override;

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // For tests: how long after a change the point is written.
    void setInterval(int ms) { timer_.setInterval(ms); }

    // A recovered document: its original is the copy kept in store's folder (not the file on
    // disk, which may have changed), with the size and time recorded there.
    void takeOriginalFrom(const QString& copy, uint64_t size, qint64 modified);

    // Writes a point now and waits for it (the session is ending). Nothing without changes.
    void writeNow();
    // The store in use; null while there are no unsaved changes.
    const RecoveryStore* store() const { return store_.get(); }
    // The point writeNow or the timer would write now.
    RecoveryPoint point() const;

private:
    void changed(int set, int index);
    void modifiedChanged(bool modified);
    void forget();
    void writePoint();

    FontDocument& document_;
    RecoveryRun& run_;
    bool enabled_ = true;
    std::unique_ptr<RecoveryStore> store_;
    QTimer timer_;
    std::array<std::bitset<CharacterCount>, SetCount> glyphs_{};
    std::bitset<SetCount> headers_;
    // Where the original comes from: the document's file, or a recovered store's copy.
    QString copyFrom_;
    bool keepCopyFrom_ = false; // takeOriginalFrom: survives the load that restores the font
    uint64_t originalSize_ = 0;
    qint64 originalModified_ = 0;
};

} // namespace glyvern
