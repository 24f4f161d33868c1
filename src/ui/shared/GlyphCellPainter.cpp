#include "ui/shared/GlyphCellPainter.h"

#include "platform/bitmap.h"
#include "platform/rgb555.h"
#include "ui/shared/DevicePixels.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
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

// The first width device pixels of a glyph row whose pixels are scale device pixels wide.
void convertScaled(const uint16_t* in, uint32_t* out, int width, int scale) {
    if (scale == 1) {
        convert15(in, out, width, GlyphKey);
        return;
    }
    for (int x = 0; x < width; x += scale) {
        const uint32_t p = keyed(rgbOf15(in[x / scale]), GlyphKey);
        std::fill_n(out + x, std::min(scale, width - x), p);
    }
}

// A glyph that is drawn at all: one without the pixels its size calls for shows nothing.
bool drawable(const TCharacter& c) {
    return c.Width > 0 && c.Height > 0 && c.Pixels.size() >= pixelCount(c);
}

static_assert(GlyphCellPainter::Columns * GlyphCellPainter::Rows == CharacterCount);

constexpr int Reach = GlyphCellPainter::Reach;

// The glyphs that reach the lines right of and below one cell, last in reading order first,
// each with its cell's distance up and left of this one in device pixels. Only glyphs of cells
// at or above and left of the cell can reach them.
class LineReach {
public:
    LineReach(const TCharacterSet& set, int column, int row,
              const GlyphCellPainter::CellGeometry& geometry)
        : scale_(geometry.scale) {
        for (int r = row; r >= std::max(row - Reach, 0); --r) {
            for (int c = column; c >= std::max(column - Reach, 0); --c) {
                const TCharacter& glyph =
                    set.Characters[static_cast<size_t>(r * GlyphCellPainter::Columns + c)];
                const int dx = geometry.left[static_cast<size_t>(column - c)];
                const int dy = geometry.up[static_cast<size_t>(row - r)];
                const int width = glyph.Width * scale_;
                const int height = glyph.Height * scale_;
                const bool reaches =
                    width > dx && height > dy &&
                    (width > dx + geometry.ownWidth || height > dy + geometry.ownHeight);
                if (reaches && drawable(glyph))
                    glyphs_[count_++] = {&glyph, dx, dy};
            }
        }
    }

    bool empty() const { return count_ == 0; }

    // The pixel that shows at device pixel (x, y) from the cell's corner, a line pixel, when
    // every glyph is drawn whole: the last glyph's with a pixel there, or 0.
    uint32_t pixel(int x, int y) const {
        for (size_t i = 0; i < count_; ++i) {
            const Glyph& g = glyphs_[i];
            const int gx = (g.dx + x) / scale_;
            const int gy = (g.dy + y) / scale_;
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
    int scale_;
    std::array<Glyph, (Reach + 1) * (Reach + 1)> glyphs_{};
    size_t count_ = 0;
};

} // namespace

QString characterLabel(int code, CodePage page) {
    if (code < 32 || code > 255 || code == 0x7F)
        return {};
    const std::optional<char32_t> c = page.character(static_cast<uint8_t>(code));
    if (!c)
        return {};
    // A combining mark alone (1255's points, 1258's tones) is shown on a dotted circle, as
    // character tables show them, so that it has something to sit on.
    const QChar ch(static_cast<char16_t>(*c));
    if (ch.isMark())
        return QString(QChar(0x25CC)) + ch;
    return QString(ch);
}

QString quotedCharacter(const QString& character) {
    //: The quotation marks around a glyph's character wherever the editor names one: in undo
    //: steps ("Cut 'A'"), window titles and the Glyph Editor's status line. %1 is the character.
    return QCoreApplication::translate("glyvern", "'%1'").arg(character);
}

QString glyphTitle(int code, CodePage page) {
    const QString label = characterLabel(code, page);
    if (label.isEmpty())
        return QCoreApplication::translate("glyvern", "code %1", "a glyph without a character")
            .arg(code);
    return quotedCharacter(label);
}

QString codePageName(CodePage page) {
    return QCoreApplication::translate("glyvern", "%1 \u2014 %2", "a code page's number and script")
        .arg(page.number())
        .arg(QCoreApplication::translate("CodePages", page.script()));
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

GlyphCellPainter::CellGeometry::CellGeometry() {
    for (size_t k = 0; k < left.size(); ++k)
        left[k] = up[k] = static_cast<int>(k) * Pitch;
}

GlyphCellPainter::CellGeometry::CellGeometry(const QPointF& corner, double unit, double ratio)
    : ratio(ratio), scale(wholeScale(ratio)) {
    // Every edge rounded as Qt rounds the edges of the cells and lines it fills.
    const auto x = [&](int logical) { return qRound(corner.x() + logical * unit); };
    const auto y = [&](int logical) { return qRound(corner.y() + logical * unit); };
    ownWidth = x(CellSide) - x(0);
    ownHeight = y(CellSide) - y(0);
    pitchWidth = x(Pitch) - x(0);
    pitchHeight = y(Pitch) - y(0);
    for (size_t k = 0; k < left.size(); ++k) {
        const int back = -static_cast<int>(k) * Pitch;
        left[k] = x(0) - x(back);
        up[k] = y(0) - y(back);
    }
}

bool GlyphCellPainter::CellGeometry::operator==(const CellGeometry& other) const {
    return ratio == other.ratio && scale == other.scale && ownWidth == other.ownWidth &&
           ownHeight == other.ownHeight && pitchWidth == other.pitchWidth &&
           pitchHeight == other.pitchHeight && left == other.left && up == other.up;
}

const QImage& GlyphCellPainter::cellImage(const TCharacterSet& set, int setIndex, int glyphIndex,
                                          const CellGeometry& geometry) {
    if (setIndex != setIndex_ || geometry.ratio != ratio_) {
        clear(); // another set, or another screen
        setIndex_ = setIndex;
        ratio_ = geometry.ratio;
    }
    const auto i = static_cast<size_t>(glyphIndex);
    if (!current_[i] || geometries_[i] != geometry) {
        current_[i] = false; // until the image is whole again
        makeCellImage(set, glyphIndex, geometry);
        geometries_[i] = geometry;
        current_[i] = true;
    }
    return images_[i];
}

void GlyphCellPainter::makeCellImage(const TCharacterSet& set, int glyphIndex,
                                     const CellGeometry& geometry) {
    const int column = glyphIndex % Columns;
    const int row = glyphIndex / Columns;
    const TCharacter& glyph = set.Characters[static_cast<size_t>(glyphIndex)];
    const bool shown = drawable(glyph);
    const int scale = geometry.scale;
    const int ownSide = geometry.ownWidth; // the cell's fill, in device pixels
    const int ownBottom = geometry.ownHeight;
    const int pitchWidth = geometry.pitchWidth;
    const int pitchHeight = geometry.pitchHeight;
    const int ownWidth = shown ? std::min(glyph.Width * scale, ownSide) : 0;
    const int ownHeight = shown ? std::min(glyph.Height * scale, ownBottom) : 0;

    // The line right of the cell, the corner included, and the line below it.
    const int rightWidth = pitchWidth - ownSide;
    const int belowHeight = pitchHeight - ownBottom;
    std::vector<uint32_t>& right = rightLine_;
    std::vector<uint32_t>& below = belowLine_;
    right.assign(static_cast<size_t>(std::max(rightWidth, 0) * pitchHeight), 0u);
    below.assign(static_cast<size_t>(std::max(belowHeight, 0) * ownSide), 0u);
    int width = ownWidth;
    int height = ownHeight;
    const LineReach reach(set, column, row, geometry);
    for (int y = 0; y < pitchHeight && !reach.empty(); ++y) {
        for (int x = ownSide; x < pitchWidth; ++x) {
            if ((right[static_cast<size_t>(y * rightWidth + x - ownSide)] = reach.pixel(x, y))) {
                width = pitchWidth;
                height = std::max(height, y + 1);
            }
        }
    }
    for (int y = ownBottom; y < pitchHeight && !reach.empty(); ++y) {
        for (int x = 0; x < ownSide; ++x) {
            if ((below[static_cast<size_t>((y - ownBottom) * ownSide + x)] = reach.pixel(x, y))) {
                height = pitchHeight;
                width = std::max(width, x + 1);
            }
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
    image.setDevicePixelRatio(geometry.ratio);
    const int inCell = std::min(width, ownSide);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (y >= ownBottom) {
            std::copy_n(below.begin() + (y - ownBottom) * ownSide, inCell, out);
        } else {
            int x = 0;
            if (y < ownHeight) {
                convertScaled(glyph.Pixels.data() + static_cast<size_t>(y / scale) * glyph.Width,
                              out, ownWidth, scale);
                x = ownWidth;
            }
            std::fill(out + x, out + inCell, 0u);
        }
        if (width == pitchWidth)
            std::copy_n(right.begin() + y * rightWidth, rightWidth, out + ownSide);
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
                            int glyphIndex, const std::function<void()>& underGlyph) {
    if (!gridFont_ || *gridFont_ != gridFont) {
        labelFont_ = labelFont(gridFont);
        gridFont_ = gridFont;
    }
    background.paint(canvas, rect);
    canvas.setFont(labelFont_);
    canvas.setPen(background.labelColour());
    // The label is one-colour type straight on the background, whatever it is. Scaled type
    // can reach a device pixel past the cell, onto a line a glyph may show on: it is kept in.
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    canvas.drawText(rect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                    characterLabel(glyphIndex + FirstCharCode, codePage_));
    canvas.restore();
    if (underGlyph)
        underGlyph();

    Q_ASSERT(rect.size() == QSize(CellSide, CellSide));
    const QTransform toDevice = canvas.deviceTransform();
    const CellGeometry geometry(toDevice.map(QPointF(rect.topLeft())), toDevice.m11(),
                                painterPixelRatio(canvas));
    const QImage& image = cellImage(set, setIndex, glyphIndex, geometry);
    if (!image.isNull())
        drawDeviceImage(canvas, devicePoint(canvas, rect.topLeft()), image);
}

} // namespace glyvern
