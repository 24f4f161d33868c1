/*
 * Tells bitmap fonts from outline fonts and sets the size a face draws at. bitmapSizesOf and
 * selectPixelSize both measure strikes with strikePixelSize, so a size listed by the first is one
 * the second can find.
 */
#include "render/face_size.h"

#include "render/freetype_error.h"

#include <algorithm>
#include <string>

namespace glyvern::render {

namespace {

// A strike's pixel size as FreeType matches sizes: its ppem, 26.6, rounded; the height for a
// font that gives no ppem.
int strikePixelSize(const FT_Bitmap_Size& strike) {
    // 26.6 has 64 units to a pixel, and adding 32 rounds to the nearest: 12.5 pixels is 800, and
    // 832 >> 6 is 13.
    return strike.y_ppem > 0 ? static_cast<int>((strike.y_ppem + 32) >> 6) : strike.height;
}

} // namespace

bool isBitmapFont(FT_Face face) {
    return !FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0;
}

std::vector<int> bitmapSizesOf(FT_Face face) {
    std::vector<int> sizes;
    if (!isBitmapFont(face))
        return sizes;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        sizes.push_back(strikePixelSize(face->available_sizes[i]));
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

void selectPixelSize(FT_Face face, int pixelSize) {
    const Message what =
        Message(QT_TRANSLATE_NOOP("Messages", "the font cannot be drawn at %1 pixels"))
            .arg(pixelSize);
    if (!isBitmapFont(face)) {
        if (const FT_Error e = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)))
            failInFreeType(what, e);
        return;
    }
    // If two strikes round to the same size, the first in the font's order is used.
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if (strikePixelSize(face->available_sizes[i]) == pixelSize) {
            if (const FT_Error e = FT_Select_Size(face, i))
                failInFreeType(what, e);
            return;
        }
    // No strike matched, so FreeType's code for a bad size is reported without a call having
    // failed.
    failInFreeType(what, FT_Err_Invalid_Pixel_Size);
}

} // namespace glyvern::render
