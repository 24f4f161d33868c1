#include "platform/picture_header.h"

#include "platform/errors.h"

namespace glyvern {

void checkPictureHeader(const PictureHeader& header, const PictureUse& use) {
    // The use comes before the memory cap: "a glyph can be at most 255 × 255" says more than
    // the cap does. A negative side exceeds no use and is named by the cap's check.
    const bool bounded = use.tooLarge != nullptr;
    if (bounded && (header.width > use.maxWidth || header.height > use.maxHeight))
        throw UnsupportedGraphicError(Message(use.tooLarge)
                                          .arg(header.width)
                                          .arg(header.height)
                                          .arg(use.maxWidth)
                                          .arg(use.maxHeight));
    Bitmap::checkSize(header.width, header.height, header.loadedFormat);
    if (!header.compressed && header.pixelBytes > header.heldBytes)
        throw MissingPixelDataError(header.heldBytes, header.width, header.height,
                                    header.pixelBytes);
}

} // namespace glyvern
