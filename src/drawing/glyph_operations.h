#pragma once

#include "fonts/font_set.h"
#include "platform/errors.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace glyvern {

// One operation of a transform over many glyphs, as the editor's Glyphs menu and
// `glyvern-cli transform` give it. Word 0 is transparent throughout, and every other word is
// ink, 0x8000 included: words are compared whole, bit 15 too. A colour a drawing operation puts
// down that would be word 0 is drawn as 0x0421, as the renderer draws it. A 0 × 0 glyph is a
// glyph the set does not have: every operation leaves it 0 × 0 (pad and same-height too), and it
// does not count towards same-height's tallest. A glyph with a size but no ink grows and shrinks
// as any other.
struct GlyphOperation {
    enum class Kind {
        Shift,      // dx, dy: contents moved, what leaves dropped, word 0 comes in; size kept
        FlipH,      // mirrored left to right
        FlipV,      // upside down
        Crop,       // to ink, as the editor's Crop to ink; a glyph without ink becomes 0 × 0
        Pad,        // left, top, right, bottom pixels added (negative: cut), word 0; a glyph cut
                    // to nothing on either side becomes 0 × 0
        SameHeight, // every glyph as tall as the tallest of those given; rows kept at the
                    // bottom (alignTop false) or the top
        Outline,    // n (1 to 3) in colour: each transparent pixel within reach of ink
                    // (dx² + dy² ≤ n² + n) becomes colour; the glyph grows n on each side
        Shadow,     // dx, dy, colour: a copy of the ink in colour under the glyph, offset; the
                    // glyph grows to hold it (|dx| wider, |dy| taller, a negative offset growing
                    // it to the left or the top)
        Bold,       // every ink pixel also drawn one to its right, in its own word, under the
                    // ink already there; one wider
        Italic,     // k (2 to 8): row r from the bottom shifted right by floor(r / k); wider by
                    // floor((height - 1) / k)
        Scale,      // n (2 to 4): each pixel an n × n block
        Scale2x,    // the Scale2x (AdvMAME2x) rules, whole words compared, outside is word 0
        Scale3x,    // the Scale3x (AdvMAME3x) rules
        Recolour,   // mapping FROM=TO, as glyvern-cli recolour: colours (the low 15 bits)
                    // compared and mapped, each pixel's bit 15 kept, a TO of 0 drawn as 0x0421;
                    // a FROM the glyphs do not use is no error
    };
    Kind kind = Kind::Crop;
    int dx = 0, dy = 0;                           // Shift, Shadow
    int left = 0, top = 0, right = 0, bottom = 0; // Pad
    bool alignTop = false;                        // SameHeight
    int amount = 0;                               // Outline n, Italic k, Scale n
    uint16_t colour = 0;                          // Outline, Shadow: a colour, 0x0000 to 0x7FFF
    std::vector<std::pair<uint16_t, uint16_t>> mapping; // Recolour: FROM not 0, none twice

    // The values' ranges, as CheckGlyphOperation holds them.
    static constexpr int MaxShift = 255; // Shift dx and dy: -255 to 255
    static constexpr int MaxPad = 255;   // Pad, each side: -255 to 255
    static constexpr int MinOutline = 1, MaxOutline = 3;
    static constexpr int MaxShadowOffset = 8; // Shadow dx and dy: -8 to 8, as the renderer's
    static constexpr int MinItalic = 2, MaxItalic = 8;
    static constexpr int MinScale = 2, MaxScale = 4;

    bool operator==(const GlyphOperation&) const = default;
};

// A malformed or out-of-range operation: the message names it and what it takes.
class OperationError : public std::invalid_argument, public CarriesMessage {
public:
    explicit OperationError(Message message)
        : std::invalid_argument(message.english()), CarriesMessage(std::move(message)) {}
};

// A result wider or taller than 255: code is the first glyph's character code (32 to 255) that
// would not fit.
class GlyphTooLargeError : public std::runtime_error, public CarriesMessage {
public:
    GlyphTooLargeError(int code, Message message)
        : std::runtime_error(message.english()), CarriesMessage(std::move(message)), code(code) {}
    int code;
};

// The operations of command-line words, in order: "shift" "1,-2" "flip" "h" "crop" "outline"
// "1:#000000" "scale2x" "recolour" "0x7fff=0x001f" ... (each operation's name, then its
// values, as `glyvern-cli transform` documents them; recolour takes every FROM=TO word that
// follows it). COLOUR is #RRGGBB or 0x7FFF as the renderer's options take it, FROM and TO as
// glyvern-cli recolour takes them. Throws OperationError for an unknown name, missing or
// malformed values or values out of range. No words give no operations.
std::vector<GlyphOperation> ParseGlyphOperations(const std::vector<std::string>& words);

// The words that ParseGlyphOperations reads back as operation, e.g. "outline 1:#000000".
std::string DescribeOperation(const GlyphOperation& operation);

// Checks operation's values (the ranges above); throws OperationError naming the first wrong.
void CheckGlyphOperation(const GlyphOperation& operation);

// The glyphs (codes[i] is glyphs[i]'s character code, for the message) after operations in
// order, each operation done to every glyph before the next; Extra kept. Throws OperationError
// for an operation CheckGlyphOperation refuses, std::invalid_argument when codes and glyphs
// differ in length. All or nothing: throws GlyphTooLargeError, naming the first code in the
// order given whose result would pass 255 on a side, before returning anything. (A glyph that
// would not fit takes no further part, so it does not count towards a later same-height.)
std::vector<TCharacter> TransformGlyphs(const std::vector<TCharacter>& glyphs,
                                        const std::vector<int>& codes,
                                        const std::vector<GlyphOperation>& operations);

} // namespace glyvern
