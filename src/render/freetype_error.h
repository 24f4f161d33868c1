#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/message.h"

#include <string>

namespace glyvern::render {

// FreeType's own words for error ("invalid pixel size"), or "unknown error" for a code it does
// not define. Taken from its error table, so FreeType need not be built with its error strings.
std::string freeTypeErrorText(FT_Error error);

// Throws Error with what failed, the error's number and its words:
// "... (FreeType error 23: invalid pixel size)". FreeType's words stay in English.
[[noreturn]] void failInFreeType(const Message& what, FT_Error error);
// The same for a what that is final as it is.
[[noreturn]] void failInFreeType(const std::string& what, FT_Error error);

} // namespace glyvern::render
