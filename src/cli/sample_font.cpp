/*
 * Builds a sample font of ten sets from a single font, each set in its own size, colour and
 * outline. The style table is indexed by set number; each row becomes render options, and the
 * glyphs drawn with them are moved into a newly made set. The code page decides which characters
 * are drawn, and a summary collects the font's name and the counts.
 */
#include "cli/sample_font.h"

#include "render/set_renderer.h"

#include <memory>
#include <optional>

namespace glyvern::cli {

namespace {

// A word from 5-bit channels.
constexpr uint16_t rgb555(int r, int g, int b) {
    // The channels are neither masked nor clamped, so each must be 0 to 31 or it spills into its
    // neighbour. Gold is 31 << 10 | 26 << 5 | 8, which is 0x7F48.
    return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

constexpr uint16_t White = rgb555(31, 31, 31);
constexpr uint16_t LightGrey = rgb555(24, 24, 24);
constexpr uint16_t LightYellow = rgb555(31, 31, 20);
constexpr uint16_t Gold = rgb555(31, 26, 8);
constexpr uint16_t LightBlue = rgb555(18, 24, 31);
constexpr uint16_t Green = rgb555(12, 31, 12);
constexpr uint16_t OrangeRed = rgb555(31, 14, 6);
// Not 0, which would be transparent.
constexpr uint16_t OutlineColour = rgb555(1, 1, 1);

constexpr SampleStyle Styles[SetCount] = {
    {18, White, true},     {12, LightGrey, false}, {14, White, false},    {16, LightYellow, false},
    {20, Gold, true},      {10, White, false},     {24, LightBlue, true}, {14, Green, false},
    {16, OrangeRed, true}, {28, White, true},
};

// Smoothed towards black, each glyph as wide as its ink: a dark-backed game look.
render::RenderOptions optionsOf(const SampleStyle& style, CodePage page) {
    render::RenderOptions o;
    o.codePage = page;
    o.pixelSize = style.pixelSize;
    o.fill = style.colour;
    o.outline = style.outline ? 1 : 0;
    o.outlineColour = OutlineColour;
    o.edges = render::Edges::Smoothed;
    o.backdrop = 0;
    o.width = render::GlyphWidth::Ink;
    return o;
}

int definedCodes(CodePage page) {
    int count = 0;
    // The counter is an int because the codes run up to 255: a uint8_t would wrap to 0 and never
    // reach the end.
    for (int code = FirstCharCode; code < FirstCharCode + CharacterCount; ++code)
        count += page.character(static_cast<uint8_t>(code)) ? 1 : 0;
    return count;
}

} // namespace

const SampleStyle* sampleStyles() {
    return Styles;
}

// Tests the character and not the code, so the answer depends on the page: the no-break space is
// code 160 in Windows-1252 but 255 in code page 437.
bool isBlankSampleCode(int code, CodePage page) {
    const std::optional<char32_t> c = page.character(static_cast<uint8_t>(code));
    return c && (*c == 0x20 || *c == 0xA0 || (*c >= 0x200B && *c <= 0x200F));
}

TFontSets renderSampleFont(const std::string& fontPath, CodePage page, SampleSummary& summary) {
    const render::FontFace face(fontPath, 0);
    TFontSets sets;
    for (int s = 0; s < SetCount; ++s) {
        sets[s] = std::make_unique<TCharacterSet>();
        render::RenderedSet drawn = render::renderSet(face, optionsOf(Styles[s], page), *sets[s]);
        // Assigned, not added: every set uses the same face and page, so a sum would count each
        // lacking character once per set.
        summary.missingCharacters = static_cast<int>(drawn.lackingCodes.size());
        for (render::RenderedGlyph& g : drawn.glyphs)
            sets[s]->Characters[g.index] = std::move(g.glyph);
    }
    summary.fontName = face.displayName();
    summary.drawnCodes = definedCodes(page);
    return sets;
}

} // namespace glyvern::cli
