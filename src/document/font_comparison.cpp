/*
 * Keeps one mark per glyph and one per header byte, telling where two fonts differ, so that
 * questions are answered without comparing pixels again. Signals from the followed documents lead
 * to the compare functions, which renew just the marks concerned and then emit marksChanged once.
 * When the other document is gone they do nothing, and the marks stay as they last were.
 */
#include "document/font_comparison.h"

#include "fonts/font_compare.h"

#include <stdexcept>

namespace glyvern {

namespace {

// Stands in for an empty slot, so two empty slots compare as equal and readers need no null check.
const TCharacterSet EmptySet;

const TCharacterSet& setOf(const TFontSets& sets, int set) {
    const auto& slot = sets[static_cast<size_t>(set)];
    return slot ? *slot : EmptySet;
}

} // namespace

FontComparison::FontComparison(const FontDocument& mine, const FontDocument& other, QObject* parent)
    : QObject(parent), mine_(mine), other_(&other) {
    if (&mine == &other)
        throw std::logic_error("A font compared with itself");
    // mine_ is a plain reference, so that document must outlive the comparison; only the other one
    // may go first.
    follow(mine_);
    follow(other);
    connect(&other, &QObject::destroyed, this, &FontComparison::ended);
    compareAll();
}

FontComparison::FontComparison(const FontDocument& mine, const QString& path, QObject* parent)
    : QObject(parent), mine_(mine), owned_(std::make_unique<FontDocument>()) {
    // A failed read throws before anything is connected. The loaded font is private to this object
    // and is not edited, so only mine_ is followed.
    owned_->load(path);
    other_ = owned_.get();
    follow(mine_);
    compareAll();
}

FontComparison::~FontComparison() = default;

void FontComparison::follow(const FontDocument& document) {
    connect(&document, &FontDocument::glyphChanged, this, &FontComparison::compareGlyph);
    connect(&document, &FontDocument::setChanged, this, &FontComparison::compareSet);
    connect(&document, &FontDocument::headerChanged, this, &FontComparison::compareHeader);
    connect(&document, &FontDocument::fileLoaded, this, &FontComparison::compareAll);
}

const TFontSets& FontComparison::otherSets() const {
    static const TFontSets None; // the other document gone: nothing left to show
    return other_ ? other_->sets() : None;
}

const TCharacter& FontComparison::otherGlyph(int set, int index) const {
    // A bad index throws, but set is not checked and must be in range. With the other document
    // gone this gives an empty glyph.
    return setOf(otherSets(), set).Characters.at(static_cast<size_t>(index));
}

QString FontComparison::otherFileName() const {
    return other_ ? other_->fileName() : QString();
}

bool FontComparison::glyphDiffers(int set, int index) const {
    return glyphs_.at(static_cast<size_t>(set)).test(static_cast<size_t>(index));
}

bool FontComparison::setDiffers(int set) const {
    return headers_.at(static_cast<size_t>(set)) || glyphs_.at(static_cast<size_t>(set)).any();
}

int FontComparison::differentGlyphs() const {
    int count = 0;
    for (const auto& set : glyphs_)
        count += static_cast<int>(set.count());
    return count;
}

int FontComparison::differentSets() const {
    int count = 0;
    // A set whose header alone differs counts here, so this can be 1 while differentGlyphs() is 0.
    for (int set = 0; set < SetCount; ++set)
        count += setDiffers(set) ? 1 : 0;
    return count;
}

std::optional<std::pair<int, int>> FontComparison::nextDifference(int set, int index,
                                                                  bool forward) const {
    constexpr int Total = SetCount * CharacterCount;
    const int from = set * CharacterCount + index;
    // Going back is adding Total - 1, which is one less modulo Total and keeps the remainder from
    // turning negative. With 10 sets of 224 glyphs, back from set 0, index 0 is 2239 % 2240: set
    // 9, index 223.
    const int step = forward ? 1 : Total - 1;
    // The last k comes back to the start, so a glyph that is the only difference finds itself.
    for (int k = 1; k <= Total; ++k) {
        const int at = (from + step * k) % Total;
        if (glyphs_[static_cast<size_t>(at / CharacterCount)].test(
                static_cast<size_t>(at % CharacterCount)))
            return std::pair(at / CharacterCount, at % CharacterCount);
    }
    return std::nullopt;
}

// Marks one glyph without telling anyone: the callers tell once for all they mark.
void FontComparison::mark(int set, int index) {
    // The mark is set or cleared by the result, so undoing a difference removes it.
    glyphs_[static_cast<size_t>(set)].set(
        static_cast<size_t>(index),
        GlyphsDiffer(setOf(mine_.sets(), set).Characters[static_cast<size_t>(index)],
                     otherGlyph(set, index)));
}

void FontComparison::markHeader(int set) {
    headers_[static_cast<size_t>(set)] =
        setOf(mine_.sets(), set).Header != setOf(otherSets(), set).Header;
}

void FontComparison::compareAll() {
    if (!other_)
        return;
    for (int set = 0; set < SetCount; ++set) {
        for (int index = 0; index < CharacterCount; ++index)
            mark(set, index);
        markHeader(set);
    }
    emit marksChanged(-1, -1);
}

void FontComparison::compareSet(int set) {
    if (!other_)
        return;
    // The header is left alone; its own signal leads to compareHeader().
    for (int index = 0; index < CharacterCount; ++index)
        mark(set, index);
    emit marksChanged(set, -1);
}

void FontComparison::compareGlyph(int set, int index) {
    if (!other_)
        return;
    mark(set, index);
    emit marksChanged(set, index);
}

void FontComparison::compareHeader(int set) {
    if (!other_)
        return;
    markHeader(set);
    // A header has no index of its own, so listeners are told of the whole set.
    emit marksChanged(set, -1);
}

} // namespace glyvern
