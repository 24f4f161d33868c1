#include "ui/GlyphCellPainter.h"

#include "fonts/glyph_bitmap.h"
#include "fonts/windows_1252.h"
#include "platform/bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <new>

namespace glyvern {

namespace {

// 5-5-5 word (bit 15 ignored) to 0x00RRGGBB, each 5-bit channel widened with its top bits
// repeated into the low ones so 31 becomes 255. Plain arithmetic the compiler can vectorise:
// converting whole sets of large glyphs is what a repaint after a set switch waits for.
inline uint32_t rgbOf15(uint32_t word) {
    const uint32_t r = (word >> 10) & 0x1F;
    const uint32_t g = (word >> 5) & 0x1F;
    const uint32_t b = word & 0x1F;
    return ((r << 3) | (r >> 2)) << 16 | ((g << 3) | (g >> 2)) << 8 | ((b << 3) | (b >> 2));
}

// Opaque pixels are their own premultiplied value; a pixel of the key colour is all zero.
inline uint32_t keyed(uint32_t rgb, uint32_t key) {
    return rgb == key ? 0u : 0xFF000000 | rgb;
}

} // namespace

QString characterLabel(int code) {
    if (code < 32 || code > 255 || code == 0x7F)
        return {};
    const std::optional<char32_t> c = windows1252ToUnicode(static_cast<uint8_t>(code));
    return c ? QString(QChar(static_cast<char16_t>(*c))) : QString();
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
            const uint16_t* in = bitmap.scanLine15(y);
            // A key no 5-5-5 word can give leaves every pixel opaque.
            const uint32_t rowKey = transparent ? key : 0xFFFFFFFF;
            // Blocks of a fixed 8 pixels, which the compiler turns into vector code even where
            // it does not vectorise loops of unknown length; the rest one by one.
            int x = 0;
            for (; x + 8 <= width; x += 8) {
                for (int k = 0; k < 8; ++k)
                    out[x + k] = keyed(rgbOf15(in[x + k]), rowKey);
            }
            for (; x < width; ++x)
                out[x] = keyed(rgbOf15(in[x]), rowKey);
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

const QImage& GlyphCellPainter::glyphImage(const TCharacterSet& set, int setIndex, int glyphIndex) {
    if (setIndex != setIndex_) {
        clear();
        setIndex_ = setIndex;
    }
    const auto i = static_cast<size_t>(glyphIndex);
    if (!current_[i]) {
        Bitmap bitmap;
        bitmap.transparent = true;
        bitmap.transparentColor = 0x000000; // black: the 15 colour bits all 0
        CharacterToBitmap(set, static_cast<uint8_t>(glyphIndex), bitmap);
        current_[i] = false; // until the image is whole again
        bitmapImage(bitmap, images_[i]);
        current_[i] = true;
    }
    return images_[i];
}

void GlyphCellPainter::forget(int glyphIndex) {
    if (glyphIndex >= 0 && glyphIndex < CharacterCount)
        current_[static_cast<size_t>(glyphIndex)] = false;
}

void GlyphCellPainter::clear() {
    // The images stay allocated for reuse by glyphs of the same size.
    current_.fill(false);
    setIndex_ = -1;
}

void GlyphCellPainter::draw(QPainter& canvas, const QRect& rect, const QFont& gridFont,
                            const QColor& window, const TCharacterSet& set, int setIndex,
                            int glyphIndex) {
    if (!gridFont_ || *gridFont_ != gridFont) {
        labelFont_ = labelFont(gridFont);
        gridFont_ = gridFont;
    }
    const QBrush brush(window, Qt::SolidPattern);
    canvas.setBrush(brush);
    canvas.setFont(labelFont_);
    canvas.setPen(LabelColor);
    canvas.fillRect(rect, brush);

    // Opaque text on the window colour, as the label is drawn over the fill.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(brush);
    canvas.drawText(rect, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine,
                    characterLabel(glyphIndex + FirstCharCode));
    canvas.setBackgroundMode(Qt::TransparentMode);

    const QImage& image = glyphImage(set, setIndex, glyphIndex);
    if (!image.isNull())
        canvas.drawImage(rect.topLeft(), image);
}

} // namespace glyvern
