/*
 * Turns text into placed glyphs: the text is split into lines, each line is encoded into code page
 * bytes, and each byte becomes a glyph position in font pixels. Lines are laid out once per font
 * set, and again from the compared fonts if there are any, then stacked downwards while the
 * layout's width and height grow. The layout's list of missing characters is shared by all those
 * passes. decodeUtf8 stands apart and turns raw bytes into the characters the layout takes.
 */
#include "preview/text_layout.h"

#include "fonts/font_set.h"
#include "fonts/text_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace glyvern {

namespace {

int tallestGlyph(const TCharacterSet* set) {
    int tallest = 0;
    if (set) {
        for (const TCharacter& c : set->Characters)
            tallest = std::max<int>(tallest, c.Height);
    }
    return tallest;
}

// The line's glyphs from the left, heights known but rows not yet set.
LayoutLine placeLine(std::u32string_view text, const TCharacterSet* set, int setIndex,
                     LineFont font, const LayoutOptions& options, std::u32string& missing) {
    LayoutLine line{setIndex, font, 0, 0, 0, {}};
    int x = 0;
    for (const TextCode& t : encodeText(text, options.codePage)) {
        const char32_t c = t.character;
        // Code 65 gives index 33; a code below FirstCharCode has no glyph and becomes a missing
        // box.
        const std::optional<int> index =
            t.code >= FirstCharCode ? std::optional<int>(t.code - FirstCharCode) : std::nullopt;
        int width = MissingBoxWidth;
        int height = MissingBoxHeight;
        if (index) {
            // A set that does not exist gives width 0, so its characters are skipped below and not
            // reported as missing.
            const TCharacter* glyph = set ? &set->Characters[static_cast<size_t>(*index)] : nullptr;
            width = glyph ? glyph->Width : 0;
            height = glyph ? glyph->Height : 0;
            // A glyph of no width takes no room, not even the spacing.
            if (width == 0)
                continue;
        } else if (missing.find(c) == std::u32string::npos) {
            missing.push_back(c);
        }
        // Spacing goes before every glyph but the first, so none trails the line: widths 5 and 3
        // with spacing 1 stand at 0 and 6, and the line is 9 wide.
        if (!line.glyphs.empty())
            x += options.spacing;
        line.glyphs.push_back({index.value_or(-1), x, 0, width, height});
        x += width;
        line.height = std::max(line.height, height);
    }
    line.width = x;
    // Also reached when the line had characters but all of them were of no width.
    if (line.glyphs.empty())
        line.height = tallestGlyph(set);
    // Needs the final line height, hence a second pass: at the bottom, glyphs 10 and 7 high get y
    // 0 and 3.
    for (PlacedGlyph& g : line.glyphs)
        g.y = options.align == LineAlign::Bottom ? line.height - g.height : 0;
    return line;
}

const TCharacterSet* setIn(const TFontSets& fonts, int set) {
    return set >= 0 && set < static_cast<int>(fonts.size()) ? fonts[static_cast<size_t>(set)].get()
                                                            : nullptr;
}

// text split at '\n', a '\r' before it dropped.
std::vector<std::u32string_view> textLines(const std::u32string& text) {
    // The views point into text, which must outlive them. A closing '\n' yields one more, empty
    // line: "a\n" gives two.
    std::vector<std::u32string_view> lines;
    for (size_t start = 0;;) {
        size_t end = text.find(U'\n', start);
        const size_t stop = end == std::u32string::npos ? text.size() : end;
        std::u32string_view line(text.data() + start, stop - start);
        if (!line.empty() && line.back() == U'\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::u32string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Puts line under the layout's last one.
void append(TextLayout& layout, LayoutLine line) {
    line.top = layout.height + (layout.lines.empty() ? 0 : LineGap);
    layout.height = line.top + line.height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
}

} // namespace

std::optional<int> glyphIndexFor(char32_t c, CodePage page) {
    const std::optional<uint8_t> code = page.code(c);
    if (!code || *code < FirstCharCode)
        return std::nullopt;
    return *code - FirstCharCode;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            // least is the smallest value that needs this many bytes; the check after the loop
            // uses it to refuse overlong forms, such as C0 80 for 0.
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence needs extra + 1 bytes, so with extra 2 and two bytes left it is cut short.
        // Checked before the loop reads them.
        if (text.size() - i <= static_cast<size_t>(extra) && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextLayout layoutText(const std::u32string& text, const TFontSets& fonts,
                      const std::vector<int>& sets, const LayoutOptions& options) {
    return layoutText(text, fonts, nullptr, sets, options);
}

TextLayout layoutText(const std::u32string& text, const TFontSets& fonts, const TFontSets* compared,
                      const std::vector<int>& sets, const LayoutOptions& options) {
    TextLayout layout;
    if (text.empty())
        return layout;
    const std::vector<std::u32string_view> lines = textLines(text);
    for (const int setIndex : sets) {
        const TCharacterSet* set = setIn(fonts, setIndex);
        const TCharacterSet* other = compared ? setIn(*compared, setIndex) : nullptr;
        for (const std::u32string_view line : lines) {
            append(layout, placeLine(line, set, setIndex, LineFont::Main, options, layout.missing));
            // Added even when compared lacks this set, so main and compared lines stay in pairs.
            if (compared)
                append(layout, placeLine(line, other, setIndex, LineFont::Compared, options,
                                         layout.missing));
        }
    }
    return layout;
}

} // namespace glyvern
