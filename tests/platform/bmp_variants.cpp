/*
 * Builds BMP files in memory and pairs each with the 5-5-5 words a reader must give for it.
 * Helpers make indexes or colours by fixed arithmetic, hand them to BmpBuilder and work out the
 * expected words from the same source values with drop555; raw 16-bit words are expected as
 * stored, and most bit-field and hand-encoded RLE cases carry literal answers. A tweak may change
 * the layout just before bytes() is called, but never the expected picture. build() collects the
 * variants in one list, which bmpVariants() creates on first use and then shares.
 */
#include "bmp_variants.h"

#include "support/bmp_fixtures.h"

#include <algorithm>
#include <array>
#include <functional>

namespace glyvern::test {

// The shift by 3 cuts each channel and never rounds: 0x123456 gives 2, 6 and 10, packed as 0x08CA,
// and a channel of 7 becomes 0. Bits above 23 are masked away, so a caller may pass a word with a
// filled top byte and get the same result.
uint16_t drop555(uint32_t rgb) {
    const uint32_t r = (rgb >> 16) & 0xFF;
    const uint32_t g = (rgb >> 8) & 0xFF;
    const uint32_t b = rgb & 0xFF;
    return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
}

namespace {

using Tweak = std::function<void(BmpBuilder&)>;

// Colours whose low bits are set where the high ones are not, so that rounding instead of
// dropping, or a channel in the wrong place, shows.
const std::vector<uint32_t> Colours = {
    0x000000, 0xFFFFFF, 0xF80707, 0x07FC07, 0x0707F8, 0x123456, 0x89ABCD, 0xFEDCBA,
    0x808080, 0x7F7F7F, 0x010203, 0xC0FFEE, 0xBADA55, 0x00F800, 0x0000FF, 0xFF0000,
};

// The first 16 entries are the telling colours above; later ones come from a multiplication kept
// to 24 bits, so entry 16 is 0x56FB90. The result depends on count only for its length, so a
// shorter palette is a prefix of a longer one and an index means the same colour in both.
std::vector<uint32_t> makePalette(size_t count) {
    std::vector<uint32_t> colours;
    for (size_t i = 0; i < count; ++i)
        colours.push_back(i < Colours.size()
                              ? Colours[i]
                              : static_cast<uint32_t>(i * 0x010305u * 37u) & 0xFFFFFF);
    return colours;
}

// A pattern that differs between neighbours, rows and columns.
std::vector<uint32_t> pattern(int w, int h, uint32_t count) {
    // Rows are laid out from the top, the order BmpVariant::expected uses. At x 2, y 1 the sum is
    // 14 + 3 + 2 = 19, which a count of 12 turns into 7. The count must not be 0, as it is the
    // divisor.
    std::vector<uint32_t> v;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v.push_back(static_cast<uint32_t>(x * 7 + y * 3 + x * y) % count);
    return v;
}

// Wraps the pattern at 1000 instead of at a palette size, so small pictures get mostly distinct
// values. Values below 16 pick from Colours: the top row starts with 0, 7 and 14, thus 0x000000,
// 0xFEDCBA and 0x0000FF. The next is 21, which is past the table and is multiplied to 0xFA8CED.
std::vector<uint32_t> colourPattern(int w, int h) {
    std::vector<uint32_t> v;
    for (uint32_t i : pattern(w, h, 1000))
        v.push_back(i < Colours.size() ? Colours[i] : (i * 0x9E3779u) & 0xFFFFFF);
    return v;
}

// The expected words come from the palette and the indexes alone, so a tweak may move, flip or
// mislabel parts of the file but must leave the picture as it is. With 300 colours at 8 bits the
// indexes wrap at 256, and with 4 colours at 1 bit they wrap at 2.
BmpVariant indexed(std::string name, int w, int h, int bitCount, size_t paletteSize,
                   const Tweak& tweak = {}) {
    const std::vector<uint32_t> colours = makePalette(paletteSize);
    // indexes the depth can hold, even when the table is longer
    const auto count = static_cast<uint32_t>(std::min<size_t>(paletteSize, size_t{1} << bitCount));
    const std::vector<uint32_t> indexes = pattern(w, h, count);
    BmpBuilder b(w, h);
    b.bitsPerPixel(static_cast<uint16_t>(bitCount)).palette(colours).pixels(indexes);
    // The tweak has to run after the defaults are set and before bytes() is called: it can then
    // override any of them, such as the colour count, and still reach the file.
    if (tweak)
        tweak(b);
    BmpVariant v{std::move(name), b.bytes(), w, h};
    for (uint32_t i : indexes)
        v.expected.push_back(drop555(colours[i]));
    return v;
}

// Keeps two lists: what goes into the file and what must come out. They differ only at 32 bits,
// where pixel 1 is stored as 0x35FEDCBA but expected as 0xFEDCBA reduced, so a reader that lets
// the top byte leak into a channel or treats it as alpha fails.
BmpVariant trueColour(std::string name, int w, int h, int bitCount, const Tweak& tweak = {}) {
    const std::vector<uint32_t> colours = colourPattern(w, h);
    std::vector<uint32_t> stored = colours;
    if (bitCount == 32)
        for (size_t i = 0; i < stored.size(); ++i)
            stored[i] |= static_cast<uint32_t>(i * 53 % 256) << 24; // the unused byte is noise
    BmpBuilder b(w, h);
    b.bitsPerPixel(static_cast<uint16_t>(bitCount)).pixels(stored);
    if (tweak)
        tweak(b);
    BmpVariant v{std::move(name), b.bytes(), w, h};
    for (uint32_t c : colours)
        v.expected.push_back(drop555(c));
    return v;
}

// 16-bit words without masks, bit 15 set on some: they must come through unchanged.
BmpVariant raw16(std::string name, int w, int h, const Tweak& tweak = {}) {
    // Index 0 gives 0x8421 and index 7 gives 0xD7A2, both with bit 15 set, while index 14 gives
    // 0x2B23 without it.
    std::vector<uint32_t> words;
    for (uint32_t i : pattern(w, h, 1000))
        words.push_back((i * 0x9E37u + 0x8421u) & 0xFFFF);
    BmpBuilder b(w, h);
    b.bitsPerPixel(16).pixels(words);
    if (tweak)
        tweak(b);
    // The loaded format is already 15-bit here, so no conversion takes place and the words are
    // expected as stored. Passing them through drop555 would be wrong, as they are not 0x00RRGGBB
    // colours.
    BmpVariant v{std::move(name), b.bytes(), w, h, PixelFormat::Pf15Bit};
    v.expected.assign(words.begin(), words.end());
    return v;
}

// A 4 × 2 picture of bit-field pixels with the words worked out by hand: each channel of n
// bits is scaled to 8 by placing its top bit on bit 7 (a wider one keeps its top 8 bits), then
// its low 3 bits are dropped.
BmpVariant masked(std::string name, uint32_t header, int bitCount, std::array<uint32_t, 4> masks,
                  std::vector<uint32_t> values, std::vector<uint16_t> expected) {
    // The size is fixed, so values and expected must hold eight entries each, four for the top row
    // and then four for the bottom one. The masks are in the order red, green, blue, alpha, and a
    // mask of 0 means that the channel is absent.
    BmpBuilder b(4, 2);
    b.headerSize(header)
        .bitsPerPixel(static_cast<uint16_t>(bitCount))
        .masks(masks[0], masks[1], masks[2], masks[3])
        .pixels(std::move(values));
    return {std::move(name), b.bytes(), 4, 2, PixelFormat::Pf32Bit, std::move(expected)};
}

// Green has 6 bits here, so its lowest one is lost. 0x0821 has 1 in each channel: green 1 scales
// to 4 and drops to 0, leaving 0x0401. In 0x0842 green is 2, which scales to 8 and survives as 1,
// giving 0x0422.
const std::vector<uint32_t> Values565 = {0xFFFF, 0x0000, 0xF800, 0x07E0,
                                         0x001F, 0x0821, 0x0842, 0x8410};
const std::vector<uint16_t> Words565 = {0x7FFF, 0x0000, 0x7C00, 0x03E0,
                                        0x001F, 0x0401, 0x0422, 0x4210};

// Four bits scale to the top half of a byte, so full white stops at 0xF0 and becomes 30 of 31 per
// channel: 0x7BDE, not 0x7FFF. 0x1234 has red 2, green 3 and blue 4, which double to 4, 6 and 8
// and pack to 0x10C8; the leading 1 is alpha and has no effect.
const std::vector<uint32_t> Values4444 = {0xFFFF, 0x0000, 0x0F00, 0x00F0,
                                          0x000F, 0x1234, 0x8421, 0xF000};
const std::vector<uint16_t> Words4444 = {0x7BDE, 0x0000, 0x7800, 0x03C0,
                                         0x001E, 0x10C8, 0x2082, 0x0000};

// The colour bits already sit where the result wants them, so each word is expected back with just
// bit 15 cleared: 0x1234 and 0x9234 both give 0x1234. The same values serve a file with an alpha
// mask and one without.
const std::vector<uint32_t> Values1555 = {0xFFFF, 0x8000, 0x7C00, 0x03E0,
                                          0x801F, 0x1234, 0x9234, 0x0421};
const std::vector<uint16_t> Words1555 = {0x7FFF, 0x0000, 0x7C00, 0x03E0,
                                         0x001F, 0x1234, 0x1234, 0x0421};

// Top bytes of 0x00, 0x7F, 0x80 and 0xFF are mixed in to show that alpha changes nothing:
// 0xFF000000 is black and 0x80123456 gives the word of 0x123456.
const std::vector<uint32_t> Values888 = {0x00FFFFFF, 0xFF000000, 0x00F80000, 0x0007FC07,
                                         0x000000F8, 0x80123456, 0x0089ABCD, 0x7FFEDCBA};

// Fits only values whose masks match the 0x00RRGGBB layout drop555 reads. Other mask layouts need
// their words written out.
std::vector<uint16_t> dropped(const std::vector<uint32_t>& values) {
    std::vector<uint16_t> words;
    for (uint32_t v : values)
        words.push_back(drop555(v));
    return words;
}

// RLE8 by hand on a 6 × 3 picture: a run, a delta that skips pixels (they stay black), a
// run after it, an end of row, and an odd literal stretch with its padding byte.
BmpVariant rle8Delta() {
    const std::vector<uint32_t> colours = {0x000000, 0x123456, 0xFEDCBA,
                                           0xF80707, 0x07FC07, 0x0707F8};
    const std::vector<uint8_t> data = {
        3, 1,          // bottom row: three of colour 1
        0, 2, 2, 1,    // delta: 2 right, 1 up, to x 5 of the middle row
        1, 2,          // one of colour 2
        0, 0,          // end of row: the top row
        0, 3, 3, 4, 5, // literal: colours 3, 4, 5
        0,             // padding to 16 bits
        0, 1,          // end of picture
    };
    BmpBuilder b(6, 3);
    b.bitsPerPixel(8).compression(BmpRle8).palette(colours).pixelData(data);
    // Stands for the pixels no code in the data writes: the rest of the bottom row and the start
    // of the middle one, jumped by the delta, and the end of the top row. They are expected as 0.
    const uint16_t k = 0;
    const auto c = [&](int i) { return drop555(colours[static_cast<size_t>(i)]); };
    // BMP data starts at the bottom row while the expected words start at the top, so the literal
    // written last comes first here and the opening run comes last.
    return {"rle8_delta_and_literal",
            b.bytes(),
            6,
            3,
            PixelFormat::Pf32Bit,
            {c(3), c(4), c(5), k, k, k, //
             k, k, k, k, k, c(2),       //
             c(1), c(1), c(1), k, k, k},
            "Qt leaves the pixels a delta or an end of row skips undefined"};
}

// RLE4 by hand on a 5 × 2 picture: a run alternating two nibbles and an odd literal.
BmpVariant rle4Mixed() {
    const std::vector<uint32_t> colours = makePalette(16);
    const std::vector<uint8_t> data = {
        5, 0x12,                   // bottom row: 1 2 1 2 1
        0, 0,                      // end of row
        0, 5,    0x34, 0x56, 0x70, // literal 3 4 5 6 7, three bytes
        0,                         // padding to 16 bits
        0, 1,                      // end of picture
    };
    BmpBuilder b(5, 2);
    b.bitsPerPixel(4).compression(BmpRle4).palette(colours).pixelData(data);
    const auto c = [&](int i) { return drop555(colours[static_cast<size_t>(i)]); };
    // The five literal nibbles need two and a half bytes, so the low half of 0x70 is filler and
    // must not show up as a sixth pixel. The top row is listed first although it is encoded last.
    return {"rle4_alternating_run_and_literal",
            b.bytes(),
            5,
            2,
            PixelFormat::Pf32Bit,
            {c(3), c(4), c(5), c(6), c(7), //
             c(1), c(2), c(1), c(2), c(1)}};
}

// Takes the run-length data from the rle4 or rle8 helper, while the expected words come straight
// from the indexes. An error in encoding or decoding therefore shows as a difference.
BmpVariant rleEncoded(std::string name, int w, int h, bool four, const Tweak& tweak = {}) {
    const size_t count = four ? 16 : 256;
    const std::vector<uint32_t> colours = makePalette(count);
    // long runs and stretches of changing pixels
    std::vector<uint32_t> indexes;
    // The left third of a row repeats one index and the rest steps by 5. In a row 37 wide that is
    // 12 equal pixels, then 25 in which no two neighbours match, so both runs and literals have
    // something to work on.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indexes.push_back(static_cast<uint32_t>(x < w / 3 ? y % count : (x * 5 + y) % count));
    BmpBuilder b(w, h);
    b.bitsPerPixel(four ? 4 : 8)
        .compression(four ? BmpRle4 : BmpRle8)
        .palette(colours)
        .pixelData(four ? rle4(w, h, indexes) : rle8(w, h, indexes));
    if (tweak)
        tweak(b);
    BmpVariant v{std::move(name), b.bytes(), w, h};
    for (uint32_t i : indexes)
        v.expected.push_back(drop555(colours[i]));
    return v;
}

std::vector<BmpVariant> build() {
    std::vector<BmpVariant> v;
    // Depths and row padding with a 40-byte header.
    v.push_back(indexed("info40_1bpp_w5", 5, 3, 1, 2));
    // At 1 bit, 33 pixels need 5 bytes, which BMP pads to 8: the last pixel sits alone in its byte
    // and a padding error shifts the next row.
    v.push_back(indexed("info40_1bpp_w33", 33, 2, 1, 2));
    v.push_back(indexed("info40_1bpp_w1_topdown", 1, 4, 1, 2, [](BmpBuilder& b) { b.topDown(); }));
    // A colour count of 0 stands for the full table of the depth, here 16 entries.
    v.push_back(indexed("info40_4bpp_16_colours_used_0", 5, 3, 4, 16,
                        [](BmpBuilder& b) { b.coloursUsed(0); }));
    v.push_back(indexed("info40_4bpp_12_colours", 7, 3, 4, 12));
    v.push_back(indexed("info40_8bpp_256_colours_used_0", 5, 4, 8, 256,
                        [](BmpBuilder& b) { b.coloursUsed(0); }));
    v.push_back(indexed("info40_8bpp_100_colours", 9, 3, 8, 100));
    v.push_back(indexed("info40_8bpp_topdown", 6, 5, 8, 40, [](BmpBuilder& b) { b.topDown(); }));
    v.push_back(raw16("info40_16bpp_no_masks", 5, 3));
    v.push_back(raw16("info40_16bpp_no_masks_topdown", 3, 4, [](BmpBuilder& b) { b.topDown(); }));
    v.push_back(trueColour("info40_24bpp_w5", 5, 3, 24));
    // The narrowest 24-bit row has 3 bytes of pixel and 1 of padding, so a reader that forgets the
    // padding is wrong from the second row on.
    v.push_back(trueColour("info40_24bpp_w1", 1, 3, 24));
    v.push_back(
        trueColour("info40_24bpp_topdown_w7", 7, 2, 24, [](BmpBuilder& b) { b.topDown(); }));
    v.push_back(trueColour("info40_32bpp_unused_byte_noise", 5, 3, 32));
    v.push_back(trueColour("info40_32bpp_topdown", 3, 3, 32, [](BmpBuilder& b) { b.topDown(); }));

    // Bit fields after a 40-byte header and inside the larger headers.
    v.push_back(
        masked("info40_16bpp_565", 40, 16, {0xF800, 0x07E0, 0x001F, 0}, Values565, Words565));
    v.push_back(masked("info40_16bpp_555_masks_drop_bit15", 40, 16, {0x7C00, 0x03E0, 0x001F, 0},
                       Values1555, Words1555));
    // Blue has no bits, so its mask is 0 and no shift can be derived from it; blue must come out
    // as 0. 0x1234 splits into red 0x12 and green 0x34, which drop to 2 and 6 and give 0x08C0.
    v.push_back(masked("info40_16bpp_880_no_blue", 40, 16, {0xFF00, 0x00FF, 0, 0},
                       {0xFFFF, 0x0800, 0x0008, 0x1234, 0, 0x00FF, 0xFF00, 0x0707},
                       {0x7FE0, 0x0400, 0x0020, 0x08C0, 0, 0x03E0, 0x7C00, 0}));
    v.push_back(masked("info40_32bpp_bgr_order", 40, 32, {0x000000FF, 0x0000FF00, 0x00FF0000, 0},
                       {0x00FFFFFF, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, 0x00070707,
                        0x00080808, 0x00332211},
                       {0x7FFF, 0x7C00, 0x03E0, 0x001F, 0, 0, 0x0421, 0x0886}));
    // Channels wider than 8 bits lose their low bits twice. In 0x0201001F red is 32, green 64 and
    // blue 31; their top 8 bits are 8, 16 and 7, which drop to 1, 2 and 0, giving 0x0440.
    // 0xC0000000 lies outside all masks and is black.
    v.push_back(masked(
        "info40_32bpp_10_10_10", 40, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0},
        {0x3FFFFFFF, 0x3FF00000, 0x000FFC00, 0x000003FF, 0x0201001F, 0xC0000000, 0x3FF00200, 0},
        {0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x0440, 0, 0x7C10, 0}));
    v.push_back(masked("info52_32bpp_masks_in_header", 52, 32,
                       {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, Values888, dropped(Values888)));
    v.push_back(masked("info56_16bpp_4444_alpha_ignored", 56, 16, {0x0F00, 0x00F0, 0x000F, 0xF000},
                       Values4444, Words4444));
    v.push_back(masked("info108_16bpp_1555", 108, 16, {0x7C00, 0x03E0, 0x001F, 0x8000}, Values1555,
                       Words1555));
    v.push_back(masked("info124_16bpp_4444", 124, 16, {0x0F00, 0x00F0, 0x000F, 0xF000}, Values4444,
                       Words4444));
    v.push_back(
        masked("info124_16bpp_565", 124, 16, {0xF800, 0x07E0, 0x001F, 0}, Values565, Words565));
    v.push_back(masked("info124_32bpp_alpha_ignored", 124, 32,
                       {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, Values888,
                       dropped(Values888)));
    {
        // masked() has no tweak, so its file is replaced by one that also carries a 256-entry
        // table. The expected words are kept: at 16 bits the table is no part of the picture and
        // has to be stepped over to reach the pixels.
        BmpVariant m = masked("info40_16bpp_565_with_colour_table", 40, 16,
                              {0xF800, 0x07E0, 0x001F, 0}, Values565, Words565);
        BmpBuilder b(4, 2);
        b.bitsPerPixel(16)
            .masks(0xF800, 0x07E0, 0x001F)
            .palette(makePalette(256))
            .pixels(Values565);
        m.file = b.bytes();
        v.push_back(std::move(m));
    }

    // The other headers.
    v.push_back(
        indexed("info64_os2v2_8bpp", 5, 3, 8, 252, [](BmpBuilder& b) { b.headerSize(64); }));
    v.push_back(indexed("info66_8bpp", 5, 3, 8, 20, [](BmpBuilder& b) { b.headerSize(66); }));
    v.push_back(indexed("info108_8bpp", 5, 3, 8, 252, [](BmpBuilder& b) { b.headerSize(108); }));
    v.push_back(indexed("info124_4bpp_topdown", 5, 3, 4, 16,
                        [](BmpBuilder& b) { b.headerSize(124).topDown(); }));
    v.push_back(trueColour("info124_24bpp", 5, 3, 24, [](BmpBuilder& b) { b.headerSize(124); }));
    v.push_back(
        trueColour("info108_32bpp_no_masks", 4, 3, 32, [](BmpBuilder& b) { b.headerSize(108); }));
    v.push_back(raw16("info124_16bpp_no_masks", 5, 2, [](BmpBuilder& b) { b.headerSize(124); }));
    // The 12-byte header has no field for a colour count, and its table entries take 3 bytes
    // instead of 4.
    v.push_back(indexed("core12_1bpp", 9, 3, 1, 2, [](BmpBuilder& b) { b.headerSize(12); }));
    v.push_back(indexed("core12_4bpp", 5, 3, 4, 16, [](BmpBuilder& b) { b.headerSize(12); }));
    v.push_back(indexed("core12_8bpp", 5, 3, 8, 256, [](BmpBuilder& b) { b.headerSize(12); }));
    v.push_back(trueColour("core12_24bpp", 5, 3, 24, [](BmpBuilder& b) { b.headerSize(12); }));

    // Colour tables.
    v.push_back(trueColour("info40_24bpp_with_colour_table", 5, 3, 24,
                           [](BmpBuilder& b) { b.palette(makePalette(256)); }));
    v.push_back(indexed("info40_8bpp_300_colours", 5, 3, 8, 300));
    v.push_back(indexed("info40_1bpp_4_colours", 9, 2, 1, 4));
    {
        // indexes 0 to 9 with 4 colours: 4 to 9 are black
        const std::vector<uint32_t> colours = makePalette(4);
        // Built by hand because indexed() keeps its indexes inside the table. Pixel 1 of the top
        // row has index 7 and must be black, while the first pixel of the row below has index 3
        // and gets a real colour.
        const std::vector<uint32_t> indexes = pattern(5, 4, 10);
        BmpBuilder b(5, 4);
        b.bitsPerPixel(8).palette(colours).pixels(indexes);
        BmpVariant x{"info40_8bpp_index_past_table", b.bytes(), 5, 4};
        for (uint32_t i : indexes)
            x.expected.push_back(i < colours.size() ? drop555(colours[i]) : 0);
        v.push_back(std::move(x));
    }
    // a 12-entry table whose header claims 16; the offset field shows where it ends
    v.push_back(indexed("info40_4bpp_table_shorter_than_header_says", 5, 3, 4, 12,
                        [](BmpBuilder& b) { b.coloursUsed(16); }));
    // an OS/2 table of 252 entries instead of 256, offset field at its end
    v.push_back(
        indexed("core12_8bpp_short_table", 5, 3, 8, 252, [](BmpBuilder& b) { b.headerSize(12); }));

    // The file header's size and offset fields.
    v.push_back(
        trueColour("file_size_field_26", 5, 3, 24, [](BmpBuilder& b) { b.fileSizeField(26); }));
    // Neither a size below the headers' own 54 bytes nor one close to 4 GiB may change the result,
    // so the reader cannot rely on this field for bounds or allocation.
    v.push_back(trueColour("file_size_field_huge", 5, 3, 24,
                           [](BmpBuilder& b) { b.fileSizeField(0xFFFFFFF0); }));
    v.push_back(
        indexed("offset_field_0", 5, 3, 8, 16, [](BmpBuilder& b) { b.pixelOffsetField(0); }));
    // Offset 30 falls within the first 54 bytes, which the file header and the 40-byte header
    // occupy. As with 0 and an offset past the end, the normal picture is expected, so the pixels
    // must be found from the headers and table instead.
    v.push_back(indexed("offset_field_inside_header", 5, 3, 4, 16,
                        [](BmpBuilder& b) { b.pixelOffsetField(30); }));
    v.push_back(trueColour("offset_field_past_end", 5, 3, 24,
                           [](BmpBuilder& b) { b.pixelOffsetField(100000); }));
    v.push_back(
        indexed("offset_field_after_gap_of_100", 5, 3, 8, 30, [](BmpBuilder& b) { b.gap(100); }));
    v.push_back(trueColour("offset_field_after_gap_of_3_at_24bpp", 5, 3, 24,
                           [](BmpBuilder& b) { b.gap(3); }));
    // Twelve bytes are just the room three masks would take, so a reader that guesses masks from
    // the gap would change these words.
    v.push_back(
        raw16("offset_field_after_gap_of_12_at_16bpp", 5, 3, [](BmpBuilder& b) { b.gap(12); }));
    {
        // the last row stored without its padding: every pixel is there
        BmpVariant x = trueColour("last_row_without_padding", 5, 3, 24);
        // A row of 5 pixels has 15 bytes and 1 of padding, so the byte removed here is the final
        // padding byte and no pixel is lost. The rows are stored bottom up, which makes this the
        // top row of the picture.
        x.file.resize(x.file.size() - 1);
        x.qtDiffers = "Qt reads whole padded rows, and leaves a last row without its padding "
                      "undefined";
        v.push_back(std::move(x));
    }

    // Run-length compression.
    v.push_back(rleEncoded("rle8_encoded", 37, 5, false));
    v.push_back(rleEncoded("rle4_encoded", 37, 5, true));
    v.push_back(rleEncoded("rle4_encoded_odd_width", 9, 4, true));
    v.push_back(rle8Delta());
    v.push_back(rle4Mixed());
    return v;
}

} // namespace

// The list is built once, on the first call, and the reference stays valid until the program ends.
// That call must come after the tables above, such as Colours, are constructed, which start-up
// code in another source file cannot count on.
const std::vector<BmpVariant>& bmpVariants() {
    static const std::vector<BmpVariant> variants = build();
    return variants;
}

} // namespace glyvern::test
