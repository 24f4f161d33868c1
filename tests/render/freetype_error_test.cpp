// FreeType's error codes get their words even where FreeType was built without error strings.
#include "render/freetype_error.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

namespace glyvern::render {
namespace {

TEST(FreeTypeError, EveryCodeHasItsWords) {
    // Takes some codes of different kinds, with success among them. 0xFE is not a code FreeType
    // defines, so it must get the general words instead of reading past the known ones.
    const std::pair<FT_Error, const char*> cases[] = {
        {FT_Err_Ok, "no error"},
        {FT_Err_Unknown_File_Format, "unknown file format"},
        {FT_Err_Invalid_File_Format, "broken file"},
        {FT_Err_Invalid_Pixel_Size, "invalid pixel size"},
        {FT_Err_Missing_Bbx_Field, "`BBX' field missing"},
        {FT_Err_Corrupted_Font_Glyphs, "Font glyphs corrupted or missing fields"},
        {0xFE, "unknown error"},
    };
    for (const auto& [code, words] : cases)
        EXPECT_EQ(freeTypeErrorText(code), words) << code;
    try {
        // The message is the caller's sentence followed by the code in decimal and its words: 0x17
        // is shown as 23.
        failInFreeType("the font cannot be drawn at 16 pixels", FT_Err_Invalid_Pixel_Size);
    } catch (const Error& e) {
        EXPECT_STREQ(
            e.what(),
            "the font cannot be drawn at 16 pixels (FreeType error 23: invalid pixel size)");
    }
}

} // namespace
} // namespace glyvern::render
