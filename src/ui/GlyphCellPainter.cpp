#include "ui/GlyphCellPainter.h"

#include "fonts/windows_1252.h"
#include "platform/bitmap.h"
#include "platform/rgb555.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <new>

namespace glyvern {

namespace {

// Plain arithmetic the compiler can vectorise: converting whole sets of large glyphs is what a
// repaint after a set switch waits for.
inline uint32_t rgbOf15(uint32_t word) {
    return rgbFrom555(word);
}

// Opaque pixels are their own premultiplied value; a pixel of the key colour is all zero.
inline uint32_t keyed(uint32_t rgb, uint32_t key) {
    return rgb == key ? 0u : 0xFF000000 | rgb;
}

// Converts width 5-5-5 words to premultiplied pixels, colour key left out (a key no word can
// give leaves every pixel opaque). Blocks of a fixed 8 pixels, which the compiler turns into
// vector code even where it does not vectorise loops of unknown length; the rest one by one.
void convert15(const uint16_t* in, uint32_t* out, int width, uint32_t key) {
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        for (int k = 0; k < 8; ++k)
            out[x + k] = keyed(rgbOf15(in[x + k]), key);
    }
    for (; x < width; ++x)
        out[x] = keyed(rgbOf15(in[x]), key);
}

// The grid's black: glyph pixels whose 15 colour bits are all 0 are left out.
constexpr uint32_t GlyphKey = 0x000000;

// A glyph that is drawn at all: one without the pixels its size calls for shows nothing.
bool drawable(const TCharacter& c) {
    return c.Width > 0 && c.Height > 0 && c.Pixels.size() >= pixelCount(c);
}

static_assert(GlyphCellPainter::Columns * GlyphCellPainter::Rows == CharacterCount);

// How many cells right or down a glyph can reach past its own.
constexpr int Reach = (MaxGlyphSide - 1) / GlyphCellPainter::Pitch;

// The glyphs that reach the lines right of and below one cell, last in reading order first,
// each with its cell's distance up and left of this one. Only glyphs of cells at or above and
// left of the cell can reach them.
class LineReach {
public:
    LineReach(const TCharacterSet& set, int column, int row) {
        constexpr int Pitch = GlyphCellPainter::Pitch;
        constexpr int Side = GlyphCellPainter::CellSide;
        for (int r = row; r >= std::max(row - Reach, 0); --r) {
            for (int c = column; c >= std::max(column - Reach, 0); --c) {
                const TCharacter& glyph =
                    set.Characters[static_cast<size_t>(r * GlyphCellPainter::Columns + c)];
                const int dx = (column - c) * Pitch;
                const int dy = (row - r) * Pitch;
                const bool reaches = glyph.Width > dx && glyph.Height > dy &&
                                     (glyph.Width > dx + Side || glyph.Height > dy + Side);
                if (reaches && drawable(glyph))
                    glyphs_[count_++] = {&glyph, dx, dy};
            }
        }
    }

    bool empty() const { return count_ == 0; }

    // The pixel that shows at (x, y) of the cell's pitch square, a line pixel, when every glyph
    // is drawn whole: the last glyph's with a pixel there, or 0.
    uint32_t pixel(int x, int y) const {
        for (size_t i = 0; i < count_; ++i) {
            const Glyph& g = glyphs_[i];
            const int gx = g.dx + x;
            const int gy = g.dy + y;
            if (gx >= g.glyph->Width || gy >= g.glyph->Height)
                continue;
            const uint16_t word = g.glyph->Pixels[static_cast<size_t>(gy) * g.glyph->Width + gx];
            if (const uint32_t p = keyed(rgbOf15(word), GlyphKey))
                return p;
        }
        return 0;
    }

private:
    struct Glyph {
        const TCharacter* glyph;
        int dx, dy;
    };
    std::array<Glyph, (Reach + 1) * (Reach + 1)> glyphs_{};
    size_t count_ = 0;
};

} // namespace

QString characterLabel(int code) {
    if (code < 32 || code > 255 || code == 0x7F)
        return {};
    const std::optional<char32_t> c = windows1252ToUnicode(static_cast<uint8_t>(code));
    return c ? QString(QChar(static_cast<char16_t>(*c))) : QString();
}

QString glyphTitle(int code) {
    const QString label = characterLabel(code);
    if (label.isEmpty())
        return QStringLiteral("code %1").arg(code);
    return u'\'' + label + u'\'';
}

QImage bitmapImage(const Bitmap& bitmap) {
    QImage image;
    bitmapImage(bitmap, image);
    return image;
}

void bitmapImage(const Bitmap& bitmap, QImage& image) {
    if (bitmap.empty()) {
        image = QImage();
        return;
    }
    // Writing into memory already in use is far cheaper than touching fresh pages, so an image
    // of the right size and format is refilled in place.
    const QSize size(bitmap.width(), bitmap.height());
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            throw std::bad_alloc();
    }
    const bool transparent = bitmap.transparent;
    const uint32_t key = bitmap.transparentColor & 0xFFFFFF;
    const bool is15 = bitmap.pixelFormat() == PixelFormat::Pf15Bit;
    const int width = bitmap.width();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (is15) {
            convert15(bitmap.scanLine15(y), out, width, transparent ? key : 0xFFFFFFFF);
        } else {
            const uint32_t* in = bitmap.scanLine32(y);
            for (int x = 0; x < width; ++x) {
                const uint32_t rgb = in[x] & 0xFFFFFF;
                out[x] = transparent ? keyed(rgb, key) : 0xFF000000 | rgb;
            }
        }
    }
}

QFont GlyphCellPainter::labelFont(const QFont& gridFont) {
    QFont font = gridFont;
    // Crisp one-colour type, as the small system faces were drawn.
    font.setStyleStrategy(QFont::NoAntialias);
    for (int size = LabelHeight; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= LabelHeight)
            break;
    }
    return font;
}

const QImage& GlyphCellPainter::cellImage(const TCharacterSet& set, int setIndex, int glyphIndex) {
    if (setIndex != setIndex_) {
        clear();
        setIndex_ = setIndex;
    }
    const auto i = static_cast<size_t>(glyphIndex);
    if (!current_[i]) {
        current_[i] = false; // until the image is whole again
        makeCellImage(set, glyphIndex);
        current_[i] = true;
    }
    return images_[i];
}

void GlyphCellPainter::makeCellImage(const TCharacterSet& set, int glyphIndex) {
    const int column = glyphIndex % Columns;
    const int row = glyphIndex / Columns;
    const TCharacter& glyph = set.Characters[static_cast<size_t>(glyphIndex)];
    const bool shown = drawable(glyph);
    const int ownWidth = shown ? std::min<int>(glyph.Width, CellSide) : 0;
    const int ownHeight = shown ? std::min<int>(glyph.Height, CellSide) : 0;

    // The line right of the cell, the corner included, and the line below it.
    std::array<uint32_t, Pitch> right{};
    std::array<uint32_t, CellSide> below{};
    int width = ownWidth;
    int height = ownHeight;
    const LineReach reach(set, column, row);
    for (int y = 0; y < Pitch && !reach.empty(); ++y) {
        if ((right[static_cast<size_t>(y)] = reach.pixel(CellSide, y))) {
            width = Pitch;
            height = std::max(height, y + 1);
        }
    }
    for (int x = 0; x < CellSide && !reach.empty(); ++x) {
        if ((below[static_cast<size_t>(x)] = reach.pixel(x, CellSide))) {
            height = Pitch;
            width = std::max(width, x + 1);
        }
    }

    QImage& image = images_[static_cast<size_t>(glyphIndex)];
    if (width == 0 || height == 0) {
        image = QImage();
        return;
    }
    // Writing into memory already in use is far cheaper than touching fresh pages.
    if (image.size() != QSize(width, height) ||
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            throw std::bad_alloc();
    }
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (y == CellSide) {
            std::copy_n(below.begin(), std::min(width, CellSide), out);
        } else {
            int x = 0;
            if (y < ownHeight) {
                convert15(glyph.Pixels.data() + static_cast<size_t>(y) * glyph.Width, out, ownWidth,
                          GlyphKey);
                x = ownWidth;
            }
            std::fill(out + x, out + std::min(width, CellSide), 0u);
        }
        if (width == Pitch)
            out[CellSide] = right[static_cast<size_t>(y)];
    }
}

void GlyphCellPainter::forget(int glyphIndex) {
    if (glyphIndex < 0 || glyphIndex >= CharacterCount)
        return;
    // The glyph's old and new pictures can have reached the lines of any cell within reach to
    // the right and below, whatever their sizes were.
    const int column = glyphIndex % Columns;
    const int row = glyphIndex / Columns;
    for (int r = row; r <= std::min(row + Reach, Rows - 1); ++r) {
        for (int c = column; c <= std::min(column + Reach, Columns - 1); ++c)
            current_[static_cast<size_t>(r * Columns + c)] = false;
    }
}

void GlyphCellPainter::clear() {
    // The images stay allocated for reuse by glyphs of the same size.
    current_.fill(false);
    setIndex_ = -1;
}

void GlyphCellPainter::draw(QPainter& canvas, const QRect& rect, const QFont& gridFont,
                            const QColor& window, const TCharacterSet& set, int setIndex,
                            int glyphIndex) {
    draw(canvas, rect, gridFont, Background::custom(window), set, setIndex, glyphIndex);
}

void GlyphCellPainter::draw(QPainter& canvas, const QRect& rect, const QFont& gridFont,
                            const Background& background, const TCharacterSet& set, int setIndex,
                            int glyphIndex) {
    if (!gridFont_ || *gridFont_ != gridFont) {
        labelFont_ = labelFont(gridFont);
        gridFont_ = gridFont;
    }
    background.paint(canvas, rect);
    canvas.setFont(labelFont_);
    canvas.setPen(background.labelColour());
    // The label is one-colour type straight on the background, whatever it is.
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.drawText(rect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                    characterLabel(glyphIndex + FirstCharCode));

    Q_ASSERT(rect.size() == QSize(CellSide, CellSide));
    const QImage& image = cellImage(set, setIndex, glyphIndex);
    if (!image.isNull())
        canvas.drawImage(rect.topLeft(), image);
}

} // namespace glyvern
