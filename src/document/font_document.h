#pragma once

#include "fonts/code_page.h"
#include "fonts/font_file.h"
#include "fonts/glyph_change.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>

namespace glyvern {

// The font being edited: the ten sets, the file they came from, and every change made to them
// since, as steps that can be undone and redone. Windows read the sets and change glyphs only
// through change(); the document tells them what changed.
//
// Modified is "the undo stack is not at its clean state": a load or a successful save marks the
// clean state, so undoing back to it makes the font unmodified again.
class FontDocument : public QObject {
    Q_OBJECT
public:
    // The most memory the recorded glyphs of the history may hold before its oldest steps are
    // dropped: room for many changes of a whole set of the largest glyphs (about 29 MB each).
    static constexpr size_t DefaultHistoryLimit = size_t{512} << 20;

    explicit FontDocument(QObject* parent = nullptr);
    ~FontDocument() override;

    // The ten sets: all slots empty until the first load fills them.
    const TFontSets& sets() const { return sets_; }
    const TCharacter& glyph(int set, int index) const;
    // The file last chosen to load or save as; the target of save(). Empty at first.
    const QString& fileName() const { return fileName_; }
    bool loaded() const { return loaded_; }
    // The state as fields that follow the document, for the windows that name them.
    const bool& loadedField() const { return loaded_; }
    const bool& modifiedField() const { return modified_; }
    bool modified() const { return modified_; }
    // Tells one loaded font from another across the windows of this run: every load takes a
    // new serial, so a drag that names one finds its document only while it holds that font.
    // 0 before the first load.
    uint64_t serial() const { return serial_; }

    QUndoStack& undoStack() { return stack_; }

    // Which character each code stands for, as the game will show the font: the file holds no
    // page, so this is the editor's to choose. Choosing changes no byte, is no undo step and
    // leaves modified() as it is; a load keeps it (the window sets the page of the new file).
    CodePage codePage() const { return codePage_; }
    void setCodePage(CodePage page);

    // How much of its ten sets the file last loaded held: complete but for a file cut short or
    // one that is no font file at all, which load() still takes (what is missing is empty).
    // Complete for a font that came back after a crash.
    const FontFileExtent& extent() const { return extent_; }

    // Reads the font file at path. On success the sets are replaced, the history is cleared,
    // the state is clean, fileName() is path, and fileLoaded is emitted; on failure (the
    // reader's exception passes) nothing changes.
    void load(const QString& path);
    // Takes original as if loaded from path (clean, a new history), then applies change as one
    // step named text, so that the font is modified against path until saved: how a font comes
    // back after a crash.
    void restore(TFontSets original, const QString& path, GlyphChange change, const QString& text);
    // Writes the sets to fileName(), then marks the clean state. A failure passes and leaves the
    // font as modified as it was.
    void save();
    // Takes path as the file name first, so that after a failure save() still aims at it, then
    // saves.
    void saveAs(const QString& path);

    // Applies change as one undo step named text (the Undo item reads "Undo <text>"). Throws
    // std::logic_error before a load. An empty change does nothing.
    void change(GlyphChange change, const QString& text);

    // The memory the history's recorded glyphs hold, and its cap.
    size_t historyBytes() const;
    void setHistoryLimit(size_t bytes);

signals:
    // Glyph index of set changed: by a change, its undo or its redo.
    void glyphChanged(int set, int index);
    // Every glyph of set changed at once (sent instead of 224 glyphChanged).
    void setChanged(int set);
    // The header byte of set changed.
    void headerChanged(int set);
    // A file was loaded: every set is new.
    void fileLoaded();
    // The file name changed (a load or Save as).
    void fileNameChanged(const QString& fileName);
    // modified() changed.
    void modifiedChanged(bool modified);
    // codePage() changed: every character named or drawn may be another.
    void codePageChanged();

private:
    class Step;
    friend class Step;

    void swapIn(GlyphChange& change, bool forward);
    void announce(const GlyphChange& change);
    void trimHistory();
    void setFileName(const QString& fileName);
    void take(TFontSets sets, const QString& path, const FontFileExtent& extent);

    TFontSets sets_;
    QString fileName_;
    CodePage codePage_;
    FontFileExtent extent_{0, 0, SetCount};
    bool loaded_ = false;
    bool modified_ = false;
    uint64_t serial_ = 0;
    QUndoStack stack_;
    size_t historyLimit_ = DefaultHistoryLimit;
};

} // namespace glyvern
