#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace glyvern::render {

// Throws Error with what failed and FreeType's own text for error.
[[noreturn]] void failInFreeType(const std::string& what, FT_Error error);

} // namespace glyvern::render
