#pragma once

#include "fonts/font_file.h"
#include "fonts/font_set.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glyvern {

// One glyph a change replaces: where it is, and the glyph the sets do not hold at the moment.
struct GlyphReplacement {
    uint8_t set = 0;   // 0 to 9
    uint8_t index = 0; // 0 to 223
    TCharacter glyph;
};

// A set's header byte a change replaces, held as the glyphs are: the value not in the set.
struct HeaderReplacement {
    uint8_t set = 0;
    uint8_t header = 0;
};

// A change to some glyphs of a font, recorded as exactly the glyphs it touches. Made with the
// new glyphs; apply swaps them into the sets and keeps the old ones in their place, revert swaps
// them back, so the change always holds the side that is not in the sets and neither direction
// copies pixels. A glyph may be replaced more than once in one change: revert undoes the
// replacements in the reverse order.
class GlyphChange {
public:
    // Records that glyph index of set becomes glyph. Throws std::out_of_range for a set past 9
    // or an index past 223.
    void replace(int set, int index, TCharacter glyph);
    // Records that the header byte of set becomes header. Throws std::out_of_range for a set
    // past 9.
    void replaceHeader(int set, uint8_t header);

    // Both throw std::logic_error, changing nothing, when a set the change touches is an empty
    // slot.
    void apply(TFontSets& sets);
    void revert(TFontSets& sets);

    bool empty() const { return glyphs_.empty() && headers_.empty(); }
    const std::vector<GlyphReplacement>& glyphs() const { return glyphs_; }
    const std::vector<HeaderReplacement>& headers() const { return headers_; }
    // The memory the recorded glyphs hold: their pixel bytes and their records.
    size_t bytes() const;
    // Whether the change replaces every glyph of set.
    bool coversSet(int set) const;

private:
    void check(const TFontSets& sets) const;

    std::vector<GlyphReplacement> glyphs_;
    std::vector<HeaderReplacement> headers_;
};

} // namespace glyvern
