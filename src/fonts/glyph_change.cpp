/*
 * Queues glyph and header replacements, then exchanges them with the sets by swapping. replace and
 * replaceHeader touch no set; apply and revert do, after check has passed for the whole change.
 * Nothing records which side the change holds at the moment, so callers must alternate apply and
 * revert.
 */
#include "fonts/glyph_change.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace glyvern {

void GlyphChange::replace(int set, int index, TCharacter glyph) {
    if (set < 0 || set >= SetCount)
        throw std::out_of_range("Font set " + std::to_string(set) + " out of range");
    // Tested while still an int: cast to uint8_t first, 256 would pass as glyph 0.
    if (index < 0 || index >= CharacterCount)
        throw std::out_of_range("Glyph index " + std::to_string(index) + " out of range");
    glyphs_.push_back({static_cast<uint8_t>(set), static_cast<uint8_t>(index), std::move(glyph)});
}

void GlyphChange::replaceHeader(int set, uint8_t header) {
    if (set < 0 || set >= SetCount)
        throw std::out_of_range("Font set " + std::to_string(set) + " out of range");
    headers_.push_back({static_cast<uint8_t>(set), header});
}

void GlyphChange::check(const TFontSets& sets) const {
    for (const GlyphReplacement& r : glyphs_) {
        if (!sets[r.set])
            throw std::logic_error("Font set " + std::to_string(r.set) + " is not loaded");
    }
    for (const HeaderReplacement& r : headers_) {
        if (!sets[r.set])
            throw std::logic_error("Font set " + std::to_string(r.set) + " is not loaded");
    }
}

void GlyphChange::apply(TFontSets& sets) {
    // Looks at every touched set before the first swap, so an empty slot cannot leave the change
    // half applied.
    check(sets);
    for (GlyphReplacement& r : glyphs_)
        std::swap(sets[r.set]->Characters[r.index], r.glyph);
    for (HeaderReplacement& r : headers_)
        std::swap(sets[r.set]->Header, r.header);
}

void GlyphChange::revert(TFontSets& sets) {
    check(sets);
    for (auto r = headers_.rbegin(); r != headers_.rend(); ++r)
        std::swap(sets[r->set]->Header, r->header);
    // Backwards matters when a glyph is replaced twice. With A in the set and B then C recorded,
    // apply leaves C in the set and A, B in the records; going backwards puts B and then A into
    // the set, and the records hold B, C again.
    for (auto r = glyphs_.rbegin(); r != glyphs_.rend(); ++r)
        std::swap(sets[r->set]->Characters[r->index], r->glyph);
}

size_t GlyphChange::bytes() const {
    size_t total = glyphs_.capacity() * sizeof(GlyphReplacement) +
                   headers_.capacity() * sizeof(HeaderReplacement);
    for (const GlyphReplacement& r : glyphs_)
        total += r.glyph.Pixels.capacity() * sizeof(uint16_t);
    return total;
}

bool GlyphChange::coversSet(int set) const {
    // Marks each index once, so 224 replacements of the same glyph do not count as the whole set.
    std::array<bool, CharacterCount> seen{};
    int count = 0;
    for (const GlyphReplacement& r : glyphs_) {
        if (r.set == set && !seen[r.index]) {
            seen[r.index] = true;
            ++count;
        }
    }
    return count == CharacterCount;
}

} // namespace glyvern
