#include "render/font_face.h"

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/utf8_path.h"
#include "render/font_names.h"
#include "render/freetype_error.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace glyvern::render {

void failInFreeType(const std::string& what, FT_Error error) {
    const char* text = FT_Error_String(error);
    throw Error(what + " (FreeType error " + std::to_string(error) +
                (text != nullptr ? std::string(": ") + text : std::string()) + ")");
}

bool looksLikeFontFile(const std::string& name) {
    if (pathFromUtf8(name).has_parent_path()) // a folder in it: "fonts/x", on Windows "C:x" too
        return true;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string ext = lowerCase(name.substr(dot));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc" || ext == ".pfb" ||
           ext == ".woff" || ext == ".woff2";
}

struct FontFace::Impl {
    std::vector<uint8_t> bytes; // FreeType reads the face from here while it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string name;
    std::string path;
    ~Impl() {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::string& name, int faceIndex) : impl_(std::make_unique<Impl>()) {
    const FontLocation where = locateFont(name, faceIndex);
    impl_->path = where.path;
    impl_->bytes = readWholeFile(where.path);
    if (const FT_Error e = FT_Init_FreeType(&impl_->library))
        failInFreeType("cannot start FreeType", e);
    if (const FT_Error e = FT_New_Memory_Face(impl_->library, impl_->bytes.data(),
                                              static_cast<FT_Long>(impl_->bytes.size()),
                                              where.faceIndex, &impl_->face)) {
        impl_->face = nullptr;
        if (where.faceIndex != 0 && e == FT_Err_Invalid_Argument)
            failInFreeType(where.path + " has no face " + std::to_string(where.faceIndex), e);
        failInFreeType(where.path + " is not a font FreeType can read", e);
    }
    if (const FT_Error e = FT_Select_Charmap(impl_->face, FT_ENCODING_UNICODE))
        failInFreeType(where.path + " has no Unicode character map", e);
    impl_->name = impl_->face->family_name != nullptr ? impl_->face->family_name : "unnamed";
    if (impl_->face->style_name != nullptr)
        impl_->name += std::string(" ") + impl_->face->style_name;
}

FontFace::~FontFace() = default;

const std::string& FontFace::displayName() const {
    return impl_->name;
}

const std::string& FontFace::path() const {
    return impl_->path;
}

void* FontFace::library() const {
    return impl_->library;
}

void* FontFace::face() const {
    return impl_->face;
}

} // namespace glyvern::render
