/*
 * Turns glyphs, runs of glyphs and whole sets into clipboard data and back. The copying functions
 * encode the exact data under one of the program's own MIME types and, for glyphs, add a picture
 * where there are pixels to show. The pasting functions look for their own type first; glyph
 * pasting then falls back to an image, while set pasting has no fallback. No state is kept between
 * calls, and what cannot be pasted is reported by throwing before a result is returned.
 */
#include "ui/main_window/GlyphClipboard.h"

#include "fonts/glyph_bitmap.h"
#include "fonts/glyph_clip.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMimeData>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace glyvern {

namespace {

constexpr int OpaqueFrom = 128; // alpha at which a pasted pixel counts as drawn

// No value means either that the format is absent or that its bytes did not decode; pastedGlyph
// treats both alike and goes on to the image.
std::optional<TCharacter> ownGlyph(const QMimeData& mime) {
    if (!mime.hasFormat(QLatin1String(GlyphMimeType)))
        return std::nullopt;
    const QByteArray bytes = mime.data(QLatin1String(GlyphMimeType));
    return DecodeGlyphClip(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
}

} // namespace

QImage glyphPicture(const TCharacter& glyph) {
    // The loop below reads Width × Height words, so a shorter pixel vector has to be refused here.
    // Surplus words are ignored.
    if (glyph.Width == 0 || glyph.Height == 0 || glyph.Pixels.size() < pixelCount(glyph))
        return QImage();
    QImage picture(glyph.Width, glyph.Height, QImage::Format_ARGB32);
    for (int y = 0; y < glyph.Height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Source rows are packed without padding: in a glyph 10 wide, row 3 starts at word 30.
        const uint16_t* in = glyph.Pixels.data() + static_cast<size_t>(y) * glyph.Width;
        // The whole word is tested, so 0x8000 still comes out opaque although its colour bits are
        // zero.
        for (int x = 0; x < glyph.Width; ++x)
            out[x] = in[x] == 0 ? 0u : 0xFF000000u | rgbFrom555(in[x]);
    }
    return picture;
}

// The returned object has no parent, so the caller must hand it to an owner or delete it.
QMimeData* glyphMimeData(const TCharacter& glyph) {
    auto* mime = new QMimeData;
    const std::vector<uint8_t> exact = EncodeGlyphClip(glyph);
    mime->setData(QLatin1String(GlyphMimeType),
                  QByteArray(reinterpret_cast<const char*>(exact.data()),
                             static_cast<qsizetype>(exact.size())));
    // A glyph without pixels still travels in the exact format and only the picture is left out.
    const QImage picture = glyphPicture(glyph);
    if (!picture.isNull())
        mime->setImageData(picture);
    return mime;
}

// Only the formats are looked at, so true does not promise that the data decodes. Data holding
// just a run must go to pastedGlyphs, as pastedGlyph does not look for that format.
bool canPasteGlyph(const QMimeData* mime) {
    return mime && (mime->hasFormat(QLatin1String(GlyphMimeType)) ||
                    mime->hasFormat(QLatin1String(GlyphRunMimeType)) || mime->hasImage());
}

QMimeData* glyphRunMimeData(const std::vector<TCharacter>& glyphs) {
    auto* mime = new QMimeData;
    const std::vector<uint8_t> exact = EncodeGlyphRunClip(glyphs);
    mime->setData(QLatin1String(GlyphRunMimeType),
                  QByteArray(reinterpret_cast<const char*>(exact.data()),
                             static_cast<qsizetype>(exact.size())));
    // Widths add up and the tallest glyph sets the height: 8 × 10 and 6 × 12 give a 14 × 12
    // picture with the second glyph at x = 8.
    int width = 0;
    int height = 0;
    for (const TCharacter& glyph : glyphs) {
        width += glyph.Width;
        height = std::max(height, static_cast<int>(glyph.Height));
    }
    if (width > 0 && height > 0) {
        QImage picture(width, height, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, which would show below the shorter glyphs.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        int x = 0;
        for (const TCharacter& glyph : glyphs) {
            const QImage one = glyphPicture(glyph);
            if (!one.isNull())
                painter.drawImage(x, 0, one);
            // Advances even when nothing was drawn, to agree with the summed width: a 5 × 0 glyph
            // leaves five transparent columns.
            x += glyph.Width;
        }
        painter.end();
        mime->setImageData(picture);
    }
    return mime;
}

std::vector<TCharacter> pastedGlyphs(const QMimeData& mime, const TCharacter& old) {
    if (!mime.hasFormat(QLatin1String(GlyphRunMimeType)))
        return {pastedGlyph(mime, old)};
    const QByteArray bytes = mime.data(QLatin1String(GlyphRunMimeType));
    std::optional<std::vector<TCharacter>> glyphs = DecodeGlyphRunClip(
        reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    // Unlike a single glyph, a damaged run does not fall back to the picture beside it. An empty
    // run is refused too, so a returned vector has at least one element.
    if (!glyphs || glyphs->empty())
        throw Error(
            QCoreApplication::translate(
                "GlyphClipboard", "The glyphs on the clipboard are damaged; nothing was pasted")
                .toStdString());
    return *std::move(glyphs);
}

TCharacter glyphFromPicture(const QImage& picture, const TCharacter& old) {
    if (picture.isNull())
        throw Error(QCoreApplication::translate("GlyphClipboard",
                                                "The clipboard holds no picture that can be pasted")
                        .toStdString());
    // Checked before the conversion and the bitmap, so an oversized image costs neither.
    CheckGlyphPictureSize(picture.width(), picture.height());
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    Bitmap bitmap;
    bitmap.setPixelFormat(PixelFormat::Pf32Bit);
    bitmap.setSize(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uint32_t* out = bitmap.scanLine32(y);
        // Alpha decides between drawn and not drawn, without blending: 0x80FF0000 becomes 0xFF0000
        // and 0x7FFF0000 becomes 0. Opaque black also becomes 0, the same value as a transparent
        // pixel.
        for (int x = 0; x < argb.width(); ++x)
            out[x] = qAlpha(in[x]) < OpaqueFrom ? 0u : in[x] & 0xFFFFFFu;
    }
    return GlyphFromBitmap(old, bitmap);
}

TCharacter pastedGlyph(const QMimeData& mime, const TCharacter& old) {
    if (std::optional<TCharacter> glyph = ownGlyph(mime))
        return *std::move(glyph);
    // Image data that does not convert to QImage arrives as a null image, which glyphFromPicture
    // refuses.
    if (mime.hasImage())
        return glyphFromPicture(qvariant_cast<QImage>(mime.imageData()), old);
    throw Error(QCoreApplication::translate("GlyphClipboard",
                                            "The clipboard holds no glyph or picture to paste")
                    .toStdString());
}

// No picture is added, so canPasteGlyph is false for this data. The caller takes over the returned
// object.
QMimeData* setMimeData(const TCharacterSet& set) {
    auto* mime = new QMimeData;
    const std::vector<uint8_t> exact = EncodeSetClip(set);
    mime->setData(QLatin1String(SetMimeType),
                  QByteArray(reinterpret_cast<const char*>(exact.data()),
                             static_cast<qsizetype>(exact.size())));
    return mime;
}

bool canPasteSet(const QMimeData* mime) {
    return mime && mime->hasFormat(QLatin1String(SetMimeType));
}

TCharacterSet pastedSet(const QMimeData* mime) {
    // Also covers a null mime, which must be ruled out before the data is read below.
    if (!canPasteSet(mime))
        throw Error(QCoreApplication::translate("GlyphClipboard",
                                                "The clipboard holds no font set to paste")
                        .toStdString());
    const QByteArray bytes = mime->data(QLatin1String(SetMimeType));
    std::optional<TCharacterSet> set = DecodeSetClip(
        reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    if (!set)
        throw Error(
            QCoreApplication::translate(
                "GlyphClipboard", "The font set on the clipboard is damaged; nothing was pasted")
                .toStdString());
    return *std::move(set);
}

} // namespace glyvern
