/*
 * Reads operations on glyphs from command-line words, writes them back as words, and runs them
 * over a set of glyphs. The parser picks a row of the table of names by the word, lets a reader
 * consume the values after it, and checks the result before it goes on to the next word. The run
 * goes operation by operation rather than glyph by glyph, because same-height needs the heights of
 * the whole set. For each glyph the new size is worked out first and the pixels are made only if
 * it fits. One set of buffers serves all the glyphs of an operation. The outcome is a complete new
 * set or an exception, and the caller's glyphs are left as they were.
 */
#include "drawing/glyph_operations.h"

#include "drawing/coverage_plane.h"
#include "drawing/glyph_transform.h"
#include "platform/colour_text.h"
#include "recolour/colour_pairs.h"
#include "recolour/recolour.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace glyvern {

namespace {

using Kind = GlyphOperation::Kind;

// Each operation's word and what follows it, for parsing, describing and messages.
struct OperationName {
    Kind kind;
    const char* word;
    // Shown in the messages as the form the values must take; the parser does not read it, so a
    // change of syntax has to be made both here and in readOperation.
    const char* values; // "" for none
    const char* example;
};

// Two rows share the word flip, so that both kinds can be described. A search by word stops at the
// first of them, FlipH, and readOperation then sets the kind from the h or v that follows.
constexpr OperationName Names[] = {
    {Kind::Shift, "shift", "DX,DY", "1,-2"},
    {Kind::FlipH, "flip", "h|v", "h"},
    {Kind::FlipV, "flip", "h|v", "v"},
    {Kind::Crop, "crop", "", ""},
    {Kind::Pad, "pad", "L,T,R,B", "1,0,1,-2"},
    {Kind::SameHeight, "same-height", "bottom|top", "bottom"},
    {Kind::Outline, "outline", "N:COLOUR", "1:#000000"},
    {Kind::Shadow, "shadow", "DX,DY:COLOUR", "1,1:#000000"},
    {Kind::Bold, "bold", "", ""},
    {Kind::Italic, "italic", "K", "3"},
    {Kind::Scale, "scale", "N", "2"},
    {Kind::Scale2x, "scale2x", "", ""},
    {Kind::Scale3x, "scale3x", "", ""},
    {Kind::Recolour, "recolour", "FROM=TO ...", "0x7fff=0x001f"},
};

const OperationName& nameOf(Kind kind) {
    for (const OperationName& n : Names)
        if (n.kind == kind)
            return n;
    // Reached only by a kind without a row in Names, so a new kind needs its row before it can be
    // described.
    throw std::invalid_argument("not an operation");
}

// Null for an unknown word, which the caller turns into a message. The comparison is exact, so
// "Crop" does not match "crop".
const OperationName* nameOf(const std::string& word) {
    for (const OperationName& n : Names)
        if (word == n.word)
            return &n;
    return nullptr;
}

// englishTemplate: "... must be %1 to %2, not %3", the least, the most and the value.
void checkRange(const char* englishTemplate, int value, int least, int most) {
    // Both ends are allowed.
    if (value < least || value > most)
        throw OperationError(Message(englishTemplate).arg(least).arg(most).arg(value));
}

// englishTemplate: "... must be 0x0000 to 0x7fff, not %1".
void checkColour(const char* englishTemplate, uint16_t colour) {
    // A colour is a 5-5-5 word of 15 bits, so a word with the top bit set is refused.
    if (colour > 0x7FFF)
        throw OperationError(Message(englishTemplate).arg(colourWordText(colour)));
}

// Refuses an empty list, a word out of range, a FROM of 0 and a FROM given twice, and reports the
// first fault in the order of the pairs.
void checkMapping(const GlyphOperation& op) {
    if (op.mapping.empty())
        throw OperationError(
            Message(QT_TRANSLATE_NOOP("Messages", "The recolouring needs a FROM=TO pair")));
    for (size_t i = 0; i < op.mapping.size(); ++i) {
        const auto [from, to] = op.mapping[i];
        checkColour(
            QT_TRANSLATE_NOOP("Messages", "A recolouring's FROM must be 0x0000 to 0x7fff, not %1"),
            from);
        checkColour(
            QT_TRANSLATE_NOOP("Messages", "A recolouring's TO must be 0x0000 to 0x7fff, not %1"),
            to);
        if (from == 0)
            throw OperationError(Message(QT_TRANSLATE_NOOP(
                "Messages",
                "The recolouring cannot recolour 0x0000, which is transparent and stays so")));
        // Compares with the earlier pairs only, so the second of two equal FROMs is the one
        // reported. Without this, the map built in workFor would keep just one of the two and drop
        // the other silently.
        for (size_t j = 0; j < i; ++j)
            if (op.mapping[j].first == from)
                throw OperationError(
                    Message(QT_TRANSLATE_NOOP("Messages", "The recolouring recolours %1 twice"))
                        .arg(colourWordText(from)));
    }
}

// ---- Parsing

// A whole decimal number, perhaps signed, of up to four digits; nothing for anything else.
std::optional<int> integer(const std::string& text) {
    const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Refuses an empty text and a lone sign: "-" has size 1 and sign 1. Four digits at most keep
    // the value within 9999, so the sum below cannot overflow.
    if (text.size() <= sign || text.size() - sign > 4)
        return std::nullopt;
    int value = 0;
    for (size_t i = sign; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // The text is known not to be empty here, so its first character can be read. "+12" gives 12
    // and "-0012" gives -12.
    return text[0] == '-' ? -value : value;
}

// count whole numbers separated by commas; nothing when the text is anything else.
std::optional<std::vector<int>> integers(const std::string& text, size_t count) {
    std::vector<int> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last number comma is npos, and substr cuts the huge length down to the rest of
        // the text. An empty piece, as in "1,,2" or "1,", is not an integer and refuses the whole
        // text.
        const auto value = integer(text.substr(start, comma - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // Too many numbers are refused like too few: "1,2,3" is nothing when two are wanted.
    if (values.size() != count)
        return std::nullopt;
    return values;
}

// Reads one operation's values from the words after its name.
class OperationReader {
public:
    // Keeps references, so the words must outlive the reader, and at is the caller's own position:
    // what is read here is skipped there.
    OperationReader(const OperationName& name, const std::vector<std::string>& words, size_t& at)
        : name_(name), words_(words), at_(at) {}

    // Takes the next word whatever it holds and moves past it; its form is judged by the caller.
    // Throws when the words have run out, as for a "shift" at the very end.
    const std::string& value() {
        if (at_ >= words_.size())
            throw OperationError(Message(QT_TRANSLATE_NOOP("Messages", "%1 needs %2, as %1 %3"))
                                     .arg(name_.word)
                                     .arg(name_.values)
                                     .arg(name_.example));
        return words_[at_++];
    }

    // Being noreturn, it lets the callers use an optional or a position straight after the failed
    // test without another branch.
    [[noreturn]] void refuse(const std::string& text) const {
        throw OperationError(
            Message(QT_TRANSLATE_NOOP("Messages", "%1 takes %2, as %1 %3, not '%4'"))
                .arg(name_.word)
                .arg(name_.values)
                .arg(name_.example)
                .arg(text));
    }

    std::vector<int> numbers(const std::string& text, size_t count) const {
        const auto values = integers(text, count);
        if (!values)
            refuse(text);
        return *values;
    }

    // "VALUES:COLOUR": the part before the colon and the colour after it.
    std::pair<std::string, uint16_t> withColour(const std::string& text) const {
        // Splits at the first colon, so "1,1:#000000" gives "1,1" and the colour of "#000000". The
        // part before the colon is returned unread, as its count of numbers depends on the
        // operation.
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            refuse(text);
        const std::string colourPart = text.substr(colon + 1);
        const auto colour = parseColourText(colourPart);
        if (!colour)
            throw OperationError(
                Message(QT_TRANSLATE_NOOP(
                            "Messages",
                            "%1: '%2' is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF"))
                    .arg(name_.word)
                    .arg(colourPart));
        return {text.substr(0, colon), *colour};
    }

    // The FROM=TO words from here on (at least one).
    std::vector<std::pair<uint16_t, uint16_t>> pairs() {
        // The first word is taken even without a "=", so that a missing or malformed pair is
        // reported as such. Further words are taken only while they hold a "=", which is how
        // "recolour 0x7fff=0x001f crop" ends its pairs before crop.
        std::vector<std::string> texts{value()};
        while (at_ < words_.size() && words_[at_].find('=') != std::string::npos)
            texts.push_back(words_[at_++]);
        std::vector<std::pair<uint16_t, uint16_t>> mapping;
        try {
            for (const ColourPair& p : parseColourPairs(texts))
                mapping.emplace_back(p.from, p.to);
        } catch (const ColourPairError& e) {
            // The colour parser's own error becomes an OperationError with the operation's word in
            // front, so callers have one type to catch for a bad operation.
            throw OperationError(
                Message(QT_TRANSLATE_NOOP("Messages", "%1: %2")).arg(name_.word).arg(e.message()));
        }
        return mapping;
    }

private:
    const OperationName& name_;
    const std::vector<std::string>& words_;
    size_t& at_;
};

// Expects at to be on an operation's word and leaves it on the first word after that operation's
// values.
GlyphOperation readOperation(const std::vector<std::string>& words, size_t& at) {
    const std::string& word = words[at++];
    const OperationName* name = nameOf(word);
    if (!name)
        throw OperationError(
            Message(QT_TRANSLATE_NOOP("Messages",
                                      "'%1' is not an operation; the operations are shift, flip, "
                                      "crop, pad, same-height, outline, shadow, bold, italic, "
                                      "scale, scale2x, scale3x and recolour"))
                .arg(word));
    OperationReader read(*name, words, at);
    GlyphOperation op;
    op.kind = name->kind;
    switch (name->kind) {
    case Kind::Shift: {
        const std::vector<int> d = read.numbers(read.value(), 2);
        op.dx = d[0];
        op.dy = d[1];
        break;
    }
    case Kind::FlipH:
    case Kind::FlipV: {
        const std::string& side = read.value();
        if (side != "h" && side != "v")
            read.refuse(side);
        // The table lookup gave FlipH for either side, so the kind is settled only here.
        op.kind = side == "h" ? Kind::FlipH : Kind::FlipV;
        break;
    }
    case Kind::Pad: {
        const std::vector<int> p = read.numbers(read.value(), 4);
        op.left = p[0];
        op.top = p[1];
        op.right = p[2];
        op.bottom = p[3];
        break;
    }
    case Kind::SameHeight: {
        const std::string& align = read.value();
        if (align != "bottom" && align != "top")
            read.refuse(align);
        op.alignTop = align == "top";
        break;
    }
    case Kind::Outline: {
        const auto [width, colour] = read.withColour(read.value());
        // The width goes through the same reader as the lists, with a count of 1, so "1,2:#000000"
        // is refused.
        op.amount = read.numbers(width, 1)[0];
        op.colour = colour;
        break;
    }
    case Kind::Shadow: {
        const auto [offset, colour] = read.withColour(read.value());
        const std::vector<int> d = read.numbers(offset, 2);
        op.dx = d[0];
        op.dy = d[1];
        op.colour = colour;
        break;
    }
    case Kind::Italic:
    case Kind::Scale:
        op.amount = read.numbers(read.value(), 1)[0];
        break;
    case Kind::Recolour:
        op.mapping = read.pairs();
        break;
    // These take no values, so the next word is read as an operation: "crop 3" fails on "3".
    case Kind::Crop:
    case Kind::Bold:
    case Kind::Scale2x:
    case Kind::Scale3x:
        break;
    }
    // Checked while parsing, so a value out of range is reported before the later words are looked
    // at.
    CheckGlyphOperation(op);
    return op;
}

// ---- The operations on one glyph

bool isEmpty(const TCharacter& g) {
    // Both sides must be 0; a glyph with a height but no width still goes through the operations.
    return g.Width == 0 && g.Height == 0;
}

// Word 0 is transparent, so black asked for as 0 is replaced by LiftedBlack; otherwise an outline
// or shadow in it would leave no mark.
uint16_t drawn(uint16_t colour) {
    return colour == 0 ? LiftedBlack : colour;
}

// Kept in int, since a size may pass 255 before it is tested against MaxGlyphSide.
struct Size {
    int width = 0;
    int height = 0;
};

// The size op makes of g (not 0 × 0), tallest being same-height's; crop only shrinks and is
// taken as it is.
Size sizeAfter(const GlyphOperation& op, const TCharacter& g, int tallest) {
    const int w = g.Width;
    const int h = g.Height;
    switch (op.kind) {
    case Kind::Pad: {
        const int pw = w + op.left + op.right;
        const int ph = h + op.top + op.bottom;
        // Negative padding can use up a side: an 8 wide glyph padded by -4 left and -4 right has
        // width 0. Both sides are then set to 0, so that the result counts as empty.
        return pw <= 0 || ph <= 0 ? Size{} : Size{pw, ph};
    }
    case Kind::SameHeight:
        return {w, tallest};
    case Kind::Outline:
        return {w + 2 * op.amount, h + 2 * op.amount};
    case Kind::Shadow:
        return {w + std::abs(op.dx), h + std::abs(op.dy)};
    case Kind::Bold:
        return {w + 1, h};
    case Kind::Italic:
        // The top row's shift in slanted, by the same division, so the two must change together.
        // With 8 rows and K 3 it is 7 / 3 = 2 more columns.
        return {w + (h > 0 ? (h - 1) / op.amount : 0), h};
    case Kind::Scale:
        return {w * op.amount, h * op.amount};
    case Kind::Scale2x:
        return {w * 2, h * 2};
    case Kind::Scale3x:
        return {w * 3, h * 3};
    default:
        return {w, h};
    }
}

// Buffers and tables one operation reuses over all the glyphs.
struct Work {
    // The greatest height among the glyphs still running; filled in for same-height only.
    int tallest = 0;
    // Set for recolour only, the one operation that reads it.
    std::optional<RecolourTable> table;
    CoveragePlane ink, ring;
    DilationScratch dilation;
    // The bordered copy that scale2x and scale3x read their neighbours from.
    std::vector<uint16_t> padded;
};

// A blank glyph of the given size that keeps g's Extra. The sides must already be known to fit:
// the casts would turn 256 into 0.
TCharacter sized(const TCharacter& g, int width, int height) {
    TCharacter out;
    out.Width = static_cast<uint8_t>(width);
    out.Height = static_cast<uint8_t>(height);
    out.Extra = g.Extra;
    out.Pixels.assign(pixelCount(out), 0);
    return out;
}

// The ring drawn is every transparent pixel within dilate's reach of ink. For n = 1 that takes in
// the diagonals (1 + 1 ≤ 2); for n = 2 the limit is 6, so an offset of 2,1 is inside and 2,2 is
// not, which rounds the corners.
TCharacter outlined(const TCharacter& g, int n, uint16_t colour, Work& work) {
    work.ink.reshape(0, 0, g.Width, g.Height);
    // Ink is a yes or no here: any word but 0 gives full coverage, whatever its colour.
    std::transform(g.Pixels.begin(), g.Pixels.end(), work.ink.values.begin(),
                   [](uint16_t w) { return static_cast<uint8_t>(w != 0 ? 255 : 0); });
    // The ring comes out n wider on every side, exactly the size of out below, so one index means
    // the same pixel in both.
    dilate(work.ink, n, work.ring, work.dilation);
    TCharacter out = placedGlyph(g, g.Width + 2 * n, g.Height + 2 * n, n, n);
    const uint16_t c = drawn(colour);
    uint16_t* words = out.Pixels.data();
    const uint8_t* reach = work.ring.values.data();
    // The glyph's own pixels win over the ring, and what lies beyond its reach stays transparent.
    for (size_t i = 0; i < out.Pixels.size(); ++i)
        words[i] = words[i] != 0 ? words[i] : reach[i] != 0 ? c : uint16_t{0};
    return out;
}

// The glyph moves over only when the shadow falls left of it or above. With DX -2 the glyph starts
// at column 2 and the shadow at 0; with DX 1 the glyph starts at 0 and the shadow at 1.
TCharacter shadowed(const TCharacter& g, int dx, int dy, uint16_t colour) {
    const int ox = std::max(0, -dx);
    const int oy = std::max(0, -dy);
    TCharacter out = placedGlyph(g, g.Width + std::abs(dx), g.Height + std::abs(dy), ox, oy);
    const uint16_t c = drawn(colour);
    for (int y = 0; y < g.Height; ++y) {
        const uint16_t* from = g.Pixels.data() + static_cast<size_t>(y) * g.Width;
        // oy + dy and ox + dx are the offsets where positive and 0 otherwise, so the shadow's
        // start is inside out for either sign.
        uint16_t* to = out.Pixels.data() + static_cast<size_t>(y + oy + dy) * out.Width + ox + dx;
        // Only transparent pixels are filled, which keeps the glyph in front of its shadow.
        for (int x = 0; x < g.Width; ++x)
            if (from[x] != 0 && to[x] == 0)
                to[x] = c;
    }
    return out;
}

// Lays a second copy one column to the right behind the first. A row A 0 B becomes A A B B: the
// gap takes the A on its left, while B keeps its own place.
TCharacter bolder(const TCharacter& g) {
    TCharacter out = placedGlyph(g, g.Width + 1, g.Height, 0, 0);
    for (int y = 0; y < g.Height; ++y) {
        const uint16_t* from = g.Pixels.data() + static_cast<size_t>(y) * g.Width;
        uint16_t* to = out.Pixels.data() + static_cast<size_t>(y) * out.Width + 1;
        // The copy is read from g and not from out; reading out would carry a pixel on through
        // every gap to its right.
        for (int x = 0; x < g.Width; ++x)
            if (to[x] == 0)
                to[x] = from[x];
    }
    return out;
}

TCharacter slanted(const TCharacter& g, int k, const Size& size) {
    TCharacter out = sized(g, size.width, size.height);
    for (int y = 0; y < g.Height; ++y) {
        const uint16_t* from = g.Pixels.data() + static_cast<size_t>(y) * g.Width;
        // Rows move right by one more pixel every k rows up from the bottom. With 8 rows and k 3
        // the lowest three stay, the next three move by 1 and the top two by 2.
        const int shift = (g.Height - 1 - y) / k;
        std::copy(from, from + g.Width,
                  out.Pixels.data() + static_cast<size_t>(y) * out.Width + shift);
    }
    return out;
}

TCharacter scaled(const TCharacter& g, int n) {
    TCharacter out = sized(g, g.Width * n, g.Height * n);
    const size_t w = out.Width;
    for (int y = 0; y < g.Height; ++y) {
        const uint16_t* from = g.Pixels.data() + static_cast<size_t>(y) * g.Width;
        uint16_t* first = out.Pixels.data() + static_cast<size_t>(y) * n * w;
        // Builds the first of the n equal rows, each pixel n times over; the loop below copies
        // that row to the others.
        for (int x = 0; x < g.Width; ++x)
            std::fill(first + static_cast<size_t>(x) * n, first + static_cast<size_t>(x + 1) * n,
                      from[x]);
        for (int k = 1; k < n; ++k)
            std::copy(first, first + w, first + k * w);
    }
    return out;
}

// g with a border of word 0 one pixel wide, so that every pixel has eight neighbours.
const uint16_t* bordered(const TCharacter& g, std::vector<uint16_t>& padded) {
    // Pixel x, y of the glyph lands at row y + 1, column x + 1. The assign also clears the words
    // of the glyph before, and the pointer returned holds only until padded is filled again.
    const size_t w = static_cast<size_t>(g.Width) + 2;
    padded.assign(w * (static_cast<size_t>(g.Height) + 2), 0);
    for (int y = 0; y < g.Height; ++y)
        std::copy(g.Pixels.begin() + static_cast<ptrdiff_t>(y) * g.Width,
                  g.Pixels.begin() + static_cast<ptrdiff_t>(y + 1) * g.Width,
                  padded.begin() + static_cast<ptrdiff_t>((y + 1) * w + 1));
    return padded.data();
}

// Scale2x: E's block takes a neighbour's word at a corner where the two neighbours beside that
// corner agree, unless the pixel sits on a straight edge or line.
TCharacter scale2x(const TCharacter& g, std::vector<uint16_t>& padded) {
    TCharacter out = sized(g, g.Width * 2, g.Height * 2);
    const size_t pw = static_cast<size_t>(g.Width) + 2;
    const size_t ow = out.Width;
    const uint16_t* p = bordered(g, padded);
    for (int y = 0; y < g.Height; ++y) {
        // Row y of the bordered copy is the glyph's row y - 1, and the 1 steps over the left
        // border, so reading at x - 1 and x + 1 stays inside the buffer.
        const uint16_t* above = p + static_cast<size_t>(y) * pw + 1;
        const uint16_t* row = above + pw;
        const uint16_t* below = row + pw;
        uint16_t* o0 = out.Pixels.data() + static_cast<size_t>(2 * y) * ow;
        uint16_t* o1 = o0 + ow;
        for (int x = 0; x < g.Width; ++x) {
            const uint16_t b = above[x], d = row[x - 1], e = row[x], f = row[x + 1], h = below[x];
            // Words are compared whole and 0 counts as a colour like the others, so outer edges
            // are smoothed too and no new colour appears. With b = d = A and e, f and h all 0,
            // only the top left quarter becomes A.
            const bool corners = b != h && d != f;
            o0[2 * x] = corners && d == b ? d : e;
            o0[2 * x + 1] = corners && b == f ? f : e;
            o1[2 * x] = corners && d == h ? d : e;
            o1[2 * x + 1] = corners && h == f ? f : e;
        }
    }
    return out;
}

// Scale3x: the corners as Scale2x's, and the edges' middles taking the neighbour beside them
// where a corner's rule holds and the pixel differs from the far corner.
TCharacter scale3x(const TCharacter& g, std::vector<uint16_t>& padded) {
    TCharacter out = sized(g, g.Width * 3, g.Height * 3);
    const size_t pw = static_cast<size_t>(g.Width) + 2;
    const size_t ow = out.Width;
    const uint16_t* p = bordered(g, padded);
    for (int y = 0; y < g.Height; ++y) {
        const uint16_t* above = p + static_cast<size_t>(y) * pw + 1;
        const uint16_t* row = above + pw;
        const uint16_t* below = row + pw;
        uint16_t* o0 = out.Pixels.data() + static_cast<size_t>(3 * y) * ow;
        uint16_t* o1 = o0 + ow;
        uint16_t* o2 = o1 + ow;
        for (int x = 0; x < g.Width; ++x) {
            const uint16_t a = above[x - 1], b = above[x], c = above[x + 1];
            const uint16_t d = row[x - 1], e = row[x], f = row[x + 1];
            // The pixel below left is gg because g is the glyph itself.
            const uint16_t gg = below[x - 1], h = below[x], i = below[x + 1];
            uint16_t* t = o0 + 3 * x;
            uint16_t* m = o1 + 3 * x;
            uint16_t* u = o2 + 3 * x;
            if (b != h && d != f) {
                t[0] = d == b ? d : e;
                // With b = d = A and e = 0, the top middle turns A only if c is not 0. If c is 0
                // like e, the corner pixel alone is filled.
                t[1] = (d == b && e != c) || (b == f && e != a) ? b : e;
                t[2] = b == f ? f : e;
                m[0] = (d == b && e != gg) || (d == h && e != a) ? d : e;
                m[1] = e;
                m[2] = (b == f && e != i) || (h == f && e != c) ? f : e;
                u[0] = d == h ? d : e;
                u[1] = (d == h && e != i) || (h == f && e != gg) ? h : e;
                u[2] = h == f ? f : e;
            } else {
                // On a straight edge or a line the pixel is simply enlarged to a 3 by 3 block.
                t[0] = t[1] = t[2] = m[0] = m[1] = m[2] = u[0] = u[1] = u[2] = e;
            }
        }
    }
    return out;
}

// Needs the size sizeAfter gave for the same operation and glyph, already found to fit, and the
// Work made for this operation.
TCharacter applied(const GlyphOperation& op, const TCharacter& g, const Size& size, Work& work) {
    TCharacter out;
    switch (op.kind) {
    case Kind::Shift:
        out = g;
        shiftGlyph(out, op.dx, op.dy);
        return out;
    case Kind::FlipH:
        out = g;
        flipHorizontally(out);
        return out;
    case Kind::FlipV:
        out = g;
        flipVertically(out);
        return out;
    case Kind::Crop:
        return croppedToInk(g);
    case Kind::Pad:
        // Padded away to nothing: the glyph becomes 0 × 0 but keeps its Extra.
        if (size.width == 0) {
            out.Extra = g.Extra;
            return out;
        }
        return placedGlyph(g, size.width, size.height, op.left, op.top);
    case Kind::SameHeight:
        // tallest includes this glyph's own height, so the offset cannot be negative. At 9 rows
        // among a tallest of 12, bottom places it 3 rows down.
        return placedGlyph(g, g.Width, size.height, 0, op.alignTop ? 0 : size.height - g.Height);
    case Kind::Outline:
        return outlined(g, op.amount, op.colour, work);
    case Kind::Shadow:
        return shadowed(g, op.dx, op.dy, op.colour);
    case Kind::Bold:
        return bolder(g);
    case Kind::Italic:
        return slanted(g, op.amount, size);
    case Kind::Scale:
        return scaled(g, op.amount);
    case Kind::Scale2x:
        return scale2x(g, work.padded);
    case Kind::Scale3x:
        return scale3x(g, work.padded);
    case Kind::Recolour:
        return recolouredGlyph(g, *work.table);
    }
    return g;
}

Work workFor(const GlyphOperation& op, const std::vector<const TCharacter*>& glyphs) {
    Work work;
    // Null glyphs have already failed and are passed over. The heights are those the operation
    // before left, so a crop ahead of same-height lowers the target.
    if (op.kind == Kind::SameHeight)
        for (const TCharacter* g : glyphs)
            if (g)
                work.tallest = std::max<int>(work.tallest, g->Height);
    if (op.kind == Kind::Recolour)
        work.table.emplace(std::map<uint16_t, uint16_t>(op.mapping.begin(), op.mapping.end()),
                           ColourAdjustments{});
    return work;
}

// The operation is named by its command-line words, which stay as they are.
Message tooLarge(int code, const Size& size, const GlyphOperation& op) {
    return Message(QT_TRANSLATE_NOOP("Messages", "Code %1 would be %2x%3 pixels after %4, more "
                                                 "than the 255 a glyph's side can be"))
        .arg(code)
        .arg(size.width)
        .arg(size.height)
        .arg(DescribeOperation(op));
}

} // namespace

std::vector<GlyphOperation> ParseGlyphOperations(const std::vector<std::string>& words) {
    std::vector<GlyphOperation> operations;
    // No step in the loop header, as readOperation moves at past at least the operation's word. No
    // words give an empty list.
    for (size_t at = 0; at < words.size();)
        operations.push_back(readOperation(words, at));
    return operations;
}

// Gives the word and values in the order the parser takes them, such as "pad 1,0,1,-2".
std::string DescribeOperation(const GlyphOperation& op) {
    const std::string word = nameOf(op.kind).word;
    const auto list = [](std::initializer_list<int> values) {
        std::string text;
        for (const int v : values)
            text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    };
    switch (op.kind) {
    case Kind::Shift:
        return word + " " + list({op.dx, op.dy});
    case Kind::FlipH:
        return word + " h";
    case Kind::FlipV:
        return word + " v";
    case Kind::Pad:
        return word + " " + list({op.left, op.top, op.right, op.bottom});
    case Kind::SameHeight:
        return word + (op.alignTop ? " top" : " bottom");
    case Kind::Outline:
        return word + " " + std::to_string(op.amount) + ":" + colourText(op.colour);
    case Kind::Shadow:
        return word + " " + list({op.dx, op.dy}) + ":" + colourText(op.colour);
    case Kind::Italic:
    case Kind::Scale:
        return word + " " + std::to_string(op.amount);
    case Kind::Recolour: {
        std::string text = word;
        for (const auto& [from, to] : op.mapping)
            text += " " + colourWordText(from) + "=" + colourWordText(to);
        return text;
    }
    default:
        return word;
    }
}

// Looks only at the fields op's kind uses and throws OperationError for the first one out of
// range. It runs again in TransformGlyphs, as an operation can also be filled in without the
// parser.
void CheckGlyphOperation(const GlyphOperation& op) {
    const int shadow = GlyphOperation::MaxShadowOffset;
    switch (op.kind) {
    case Kind::Shift:
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shift's DX must be %1 to %2, not %3"), op.dx,
                   -GlyphOperation::MaxShift, GlyphOperation::MaxShift);
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shift's DY must be %1 to %2, not %3"), op.dy,
                   -GlyphOperation::MaxShift, GlyphOperation::MaxShift);
        break;
    case Kind::Pad:
        // Each side has a whole sentence of its own, because the translation macro marks literals
        // and cannot mark a text put together at run time.
        for (const auto& [englishTemplate, value] :
             {std::pair{
                  QT_TRANSLATE_NOOP("Messages", "The padding's left must be %1 to %2, not %3"),
                  op.left},
              std::pair{QT_TRANSLATE_NOOP("Messages", "The padding's top must be %1 to %2, not %3"),
                        op.top},
              std::pair{
                  QT_TRANSLATE_NOOP("Messages", "The padding's right must be %1 to %2, not %3"),
                  op.right},
              std::pair{
                  QT_TRANSLATE_NOOP("Messages", "The padding's bottom must be %1 to %2, not %3"),
                  op.bottom}})
            checkRange(englishTemplate, value, -GlyphOperation::MaxPad, GlyphOperation::MaxPad);
        break;
    case Kind::Outline:
        checkRange(QT_TRANSLATE_NOOP("Messages", "The outline's width must be %1 to %2, not %3"),
                   op.amount, GlyphOperation::MinOutline, GlyphOperation::MaxOutline);
        checkColour(
            QT_TRANSLATE_NOOP("Messages", "The outline's colour must be 0x0000 to 0x7fff, not %1"),
            op.colour);
        break;
    case Kind::Shadow:
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shadow's DX must be %1 to %2, not %3"), op.dx,
                   -shadow, shadow);
        checkRange(QT_TRANSLATE_NOOP("Messages", "The shadow's DY must be %1 to %2, not %3"), op.dy,
                   -shadow, shadow);
        checkColour(
            QT_TRANSLATE_NOOP("Messages", "The shadow's colour must be 0x0000 to 0x7fff, not %1"),
            op.colour);
        break;
    case Kind::Italic:
        checkRange(QT_TRANSLATE_NOOP("Messages", "The italic's K must be %1 to %2, not %3"),
                   op.amount, GlyphOperation::MinItalic, GlyphOperation::MaxItalic);
        break;
    case Kind::Scale:
        checkRange(QT_TRANSLATE_NOOP("Messages", "The scale must be %1 to %2, not %3"), op.amount,
                   GlyphOperation::MinScale, GlyphOperation::MaxScale);
        break;
    case Kind::Recolour:
        checkMapping(op);
        break;
    default:
        break;
    }
}

std::vector<TCharacter> TransformGlyphs(const std::vector<TCharacter>& glyphs,
                                        const std::vector<int>& codes,
                                        const std::vector<GlyphOperation>& operations) {
    // A mismatch is the caller's mistake and not the user's, hence an exception other than
    // OperationError.
    if (codes.size() != glyphs.size())
        throw std::invalid_argument("TransformGlyphs needs a code for every glyph");
    // All are checked before the first one runs, so a bad last operation costs no work.
    for (const GlyphOperation& op : operations)
        CheckGlyphOperation(op);
    // The glyphs read by the next operation: the caller's first, then the last results. A glyph
    // that would not fit is null from then on; only those before the first of them still run.
    std::vector<TCharacter> results;
    // Points into the caller's glyphs for the first operation and into results afterwards.
    std::vector<const TCharacter*> current;
    for (const TCharacter& g : glyphs)
        current.push_back(&g);
    // How many glyphs from the start still fit; it only ever falls.
    size_t running = glyphs.size();
    std::optional<Message> failure;
    for (const GlyphOperation& op : operations) {
        // Made anew for each operation, since the tallest height and the colour table belong to
        // one operation.
        Work work = workFor(op, current);
        // A separate vector, because current still points into results while this one is filled.
        std::vector<TCharacter> next(glyphs.size());
        for (size_t i = 0; i < running; ++i) {
            const TCharacter& g = *current[i];
            // An empty glyph passes through unchanged, so padding or an outline does not give it a
            // size.
            if (isEmpty(g)) {
                next[i] = g;
                continue;
            }
            const Size size = sizeAfter(op, g, work.tallest);
            // Tested before the pixels are made, because a side is stored in a byte: 130 rows
            // scaled by 2 are 260, which would wrap to 4.
            if (size.width > MaxGlyphSide || size.height > MaxGlyphSide) {
                // A later operation can replace the failure only with that of an earlier glyph. If
                // glyph 5 fails in the first operation and glyph 2 in the second, the error names
                // glyph 2.
                failure = tooLarge(codes[i], size, op);
                running = i;
                break;
            }
            next[i] = applied(op, g, size, work);
        }
        results = std::move(next);
        // The move freed the vector that current pointed into, so the pointers are taken again
        // before the next operation reads them.
        for (size_t i = 0; i < glyphs.size(); ++i)
            current[i] = i < running ? &results[i] : nullptr;
    }
    // running falls only where failure is set, so there is a message to throw.
    if (running < glyphs.size())
        throw GlyphTooLargeError(codes[running], *failure);
    // With no operations results was never filled, so the glyphs are returned as they came.
    if (operations.empty())
        return glyphs;
    return results;
}

} // namespace glyvern
