#pragma once

#include "fonts/code_page.h"
#include "fonts/font_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyvern {

// How the glyphs of one line stand against each other.
enum class LineAlign { Bottom, Top };

struct LayoutOptions {
    int spacing = 0; // pixels between neighbouring glyphs, MinSpacing to MaxSpacing
    LineAlign align = LineAlign::Bottom;
    CodePage codePage; // the codes the text's characters are sent as
};

inline constexpr int MinSpacing = 0;
inline constexpr int MaxSpacing = 8;
// Blank rows between two lines of the preview, so that lines of tall glyphs do not touch.
inline constexpr int LineGap = 2;
// The box that stands for a character with no glyph.
inline constexpr int MissingBoxWidth = 5;
inline constexpr int MissingBoxHeight = 7;

// The glyph index (0 to 223) of character c: its code in page less 32. Nothing for a
// character that page lacks or whose code is below 32.
std::optional<int> glyphIndexFor(char32_t c, CodePage page = CodePage());

// text as Unicode characters; nothing when it is not valid UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included).
std::optional<std::u32string> decodeUtf8(std::string_view text);

// One glyph's place in the picture, in font pixels (before magnification). index is -1 for the
// box of a character with no glyph.
struct PlacedGlyph {
    int index;
    int x, y;
    int width, height;
};

// The font a line is drawn from: the font itself, or the one it is compared with.
enum class LineFont { Main, Compared };

struct LayoutLine {
    int set;       // the font set the line is written in
    LineFont font; // the font its glyphs come from
    int top;       // the line's first row in the picture
    int width;     // in font pixels: what "Each line shows its width" reports
    int height;
    std::vector<PlacedGlyph> glyphs;
};

struct TextLayout {
    std::vector<LayoutLine> lines;
    int width = 0; // the picture: the widest line, and every line with the gaps between
    int height = 0;
    std::u32string missing; // the characters with no glyph, each once, in order of appearance
                            // (composed: "e" and U+0301 are named as "é")
    bool empty() const { return width == 0 || height == 0; }
};

// Lays text out in each of sets (indexes into fonts; a missing set has only 0 × 0 glyphs), the
// text's lines (split at '\n', a '\r' before it dropped) one under the other for each set in
// turn. Each line's characters are the codes options.codePage gives them (encodeText): a
// character the page writes as a letter and its marks apart takes a glyph for each, and one it
// cannot write is a missing box. Glyphs stand side by side from the left, options.spacing
// apart, in the order of their codes whatever the script's own direction, as the game draws
// them; a 0 × 0 glyph takes no room. A line's height is its tallest glyph; a line with nothing on
// it is as tall as its set's tallest glyph, so a blank line stays blank rather than vanishing.
// Empty text gives no lines.
TextLayout layoutText(const std::u32string& text, const TFontSets& fonts,
                      const std::vector<int>& sets, const LayoutOptions& options);
// The same, and when compared is not null, under each line the same text in compared's set of
// the same number (a LineFont::Compared line), so that the two can be told apart glyph by glyph.
TextLayout layoutText(const std::u32string& text, const TFontSets& fonts, const TFontSets* compared,
                      const std::vector<int>& sets, const LayoutOptions& options);

} // namespace glyvern
