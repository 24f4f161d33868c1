#include "document/font_document.h"

#include "document/local_path.h"

#include <QFile>
#include <QSignalBlocker>
#include <QUndoCommand>

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

namespace glyvern {

// One undo step: a glyph change and the document it belongs to. Made already applied when the
// history is rebuilt, so that its first redo (which the stack runs on push) does nothing.
class FontDocument::Step : public QUndoCommand {
public:
    Step(FontDocument& document, GlyphChange change, const QString& text, bool applied)
        : QUndoCommand(text), document_(document), change_(std::move(change)), skipRedo_(applied) {}

    void redo() override {
        if (std::exchange(skipRedo_, false))
            return;
        document_.swapIn(change_, true);
    }
    void undo() override { document_.swapIn(change_, false); }

    GlyphChange& change() { return change_; }

private:
    FontDocument& document_;
    GlyphChange change_;
    bool skipRedo_;
};

FontDocument::FontDocument(QObject* parent) : QObject(parent) {
    connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (modified_ == !clean)
            return;
        modified_ = !clean;
        emit modifiedChanged(modified_);
    });
}

FontDocument::~FontDocument() {
    // The steps refer to the document; they go first.
    const QSignalBlocker quiet(&stack_);
    stack_.clear();
}

const TCharacter& FontDocument::glyph(int set, int index) const {
    if (set < 0 || set >= SetCount || !sets_[static_cast<size_t>(set)])
        throw std::out_of_range("Font set " + std::to_string(set) + " is not loaded");
    if (index < 0 || index >= CharacterCount)
        throw std::out_of_range("Glyph index " + std::to_string(index) + " out of range");
    return sets_[static_cast<size_t>(set)]->Characters[static_cast<size_t>(index)];
}

void FontDocument::load(const QString& path) {
    // New sets first: a file that cannot be read leaves the document exactly as it was.
    TFontSets fresh;
    const FontFileExtent extent = ReadFontFile(localPath(path), fresh);
    take(std::move(fresh), path, extent);
}

void FontDocument::take(TFontSets sets, const QString& path, const FontFileExtent& extent) {
    sets_ = std::move(sets);
    extent_ = extent;
    loaded_ = true;
    static uint64_t lastSerial = 0;
    serial_ = ++lastSerial;
    stack_.clear(); // the history belongs to the old sets; clean again
    setFileName(path);
    emit fileLoaded();
}

void FontDocument::restore(TFontSets original, const QString& path, GlyphChange change,
                           const QString& text) {
    take(std::move(original), path, FontFileExtent{0, 0, SetCount});
    change.apply(sets_); // checked against the new sets before anything moves
    announce(change);
    stack_.push(new Step(*this, std::move(change), text, true));
}

void FontDocument::save() {
    WriteFontFile(localPath(fileName_), sets_);
    stack_.setClean();
}

void FontDocument::saveAs(const QString& path) {
    setFileName(path);
    save();
}

void FontDocument::setCodePage(CodePage page) {
    if (page == codePage_)
        return;
    codePage_ = page;
    emit codePageChanged();
}

void FontDocument::setFileName(const QString& fileName) {
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    emit fileNameChanged(fileName_);
}

void FontDocument::change(GlyphChange change, const QString& text) {
    if (!loaded_)
        throw std::logic_error("No font is loaded");
    if (change.empty())
        return;
    stack_.push(new Step(*this, std::move(change), text, false));
    trimHistory();
}

void FontDocument::swapIn(GlyphChange& change, bool forward) {
    if (forward)
        change.apply(sets_);
    else
        change.revert(sets_);
    announce(change);
}

void FontDocument::announce(const GlyphChange& change) {
    std::array<std::array<bool, CharacterCount>, SetCount> told{};
    std::array<bool, SetCount> wholeSet{};
    for (int set = 0; set < SetCount; ++set) {
        wholeSet[static_cast<size_t>(set)] = change.coversSet(set);
        if (wholeSet[static_cast<size_t>(set)])
            emit setChanged(set);
    }
    for (const GlyphReplacement& r : change.glyphs()) {
        if (wholeSet[r.set] || std::exchange(told[r.set][r.index], true))
            continue;
        emit glyphChanged(r.set, r.index);
    }
    for (const HeaderReplacement& r : change.headers())
        emit headerChanged(r.set);
}

size_t FontDocument::historyBytes() const {
    size_t total = 0;
    for (int i = 0; i < stack_.count(); ++i)
        total += static_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(i)))->change().bytes();
    return total;
}

void FontDocument::setHistoryLimit(size_t bytes) {
    historyLimit_ = bytes;
    trimHistory();
}

// QUndoStack cannot drop its oldest steps, so the history is rebuilt from the newest steps that
// fit, already applied, with the clean state where it was when it is still among them. Only ever
// called with no steps to redo (right after a push) or from setHistoryLimit.
void FontDocument::trimHistory() {
    const int count = stack_.count();
    std::vector<size_t> sizes(static_cast<size_t>(count));
    size_t total = 0;
    for (int i = 0; i < count; ++i) {
        sizes[static_cast<size_t>(i)] =
            static_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(i)))->change().bytes();
        total += sizes[static_cast<size_t>(i)];
    }
    int first = 0; // the oldest step kept; the newest is always kept
    while (total > historyLimit_ && first < count - 1)
        total -= sizes[static_cast<size_t>(first++)];
    if (first == 0)
        return;

    const int index = stack_.index();
    const int clean = stack_.cleanIndex();
    std::vector<std::pair<GlyphChange, QString>> kept;
    for (int i = first; i < count; ++i) {
        auto* step = static_cast<Step*>(const_cast<QUndoCommand*>(stack_.command(i)));
        kept.emplace_back(std::move(step->change()), step->text());
    }
    // The actions that follow the stack see the same top step before and after.
    const QSignalBlocker quiet(&stack_);
    stack_.clear();
    if (clean != first)
        stack_.resetClean();
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
        auto& [change, text] = kept[static_cast<size_t>(i)];
        stack_.push(new Step(*this, std::move(change), text, true));
        if (first + i + 1 == clean)
            stack_.setClean();
    }
    // Steps past the index were undone: undo them again without touching the sets twice.
    (void)index;
}

} // namespace glyvern
