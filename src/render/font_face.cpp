#include "render/font_face.h"

#include "platform/byte_source.h"
#include "platform/errors.h"
#include "platform/utf8_path.h"
#include "render/face_size.h"
#include "render/font_names.h"
#include "render/freetype_error.h"
#include "render/render_options.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

namespace glyvern::render {

namespace {

// The extension of name, lower case, with a compressed PCF's two parts as one: ".pcf.gz".
std::string fontExtension(const std::string& name) {
    const std::string lower = lowerCase(name);
    for (const std::string packed : {".pcf.gz", ".pcf.z"})
        if (lower.size() > packed.size() && lower.substr(lower.size() - packed.size()) == packed)
            return packed;
    const auto dot = lower.rfind('.');
    return dot == std::string::npos ? std::string() : lower.substr(dot);
}

bool isFontExtension(const std::string& ext) {
    for (const char* known : {".ttf", ".otf", ".ttc", ".otc", ".pfb", ".woff", ".woff2", ".bdf",
                              ".pcf", ".pcf.gz", ".pcf.z", ".fon", ".fnt", ".otb"})
        if (ext == known)
            return true;
    return false;
}

// "at 20 pixels", "at 12, 14 and 16 pixels".
std::string sizeList(const std::vector<int>& sizes) {
    std::string text = "at ";
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0)
            text += i + 1 == sizes.size() ? " and " : ", ";
        text += std::to_string(sizes[i]);
    }
    return text + " pixels";
}

} // namespace

bool looksLikeFontFile(const std::string& name) {
    if (pathFromUtf8(name).has_parent_path()) // a folder in it: "fonts/x", on Windows "C:x" too
        return true;
    return isFontExtension(fontExtension(name));
}

std::string givenFontName(const std::string& name) {
    if (!looksLikeFontFile(name))
        return name.substr(0, name.find(':'));
    std::string file = utf8FromPath(pathFromUtf8(name).filename());
    for (std::string ext = fontExtension(file); isFontExtension(ext) && ext.size() < file.size();
         ext = fontExtension(file))
        file.erase(file.size() - ext.size());
    return file;
}

struct FontFace::Impl {
    std::vector<uint8_t> bytes; // FreeType reads the face from here while it lives
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string name;
    std::string path;
    std::string givenName;
    std::vector<int> bitmapSizes;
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
    impl_->givenName = givenFontName(name);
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
    if (!FT_IS_SCALABLE(impl_->face) && impl_->face->num_fixed_sizes <= 0)
        throw Error(where.path + " is a bitmap font without a size FreeType can select");
    impl_->bitmapSizes = bitmapSizesOf(impl_->face);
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

const std::string& FontFace::givenName() const {
    return impl_->givenName;
}

const std::vector<int>& FontFace::bitmapSizes() const {
    return impl_->bitmapSizes;
}

void FontFace::checkPixelSize(int pixelSize) const {
    const std::vector<int>& sizes = impl_->bitmapSizes;
    if (sizes.empty()) {
        if (pixelSize < MinPixelSize || pixelSize > MaxPixelSize)
            throw Error("The pixel size must be " + std::to_string(MinPixelSize) + " to " +
                        std::to_string(MaxPixelSize) + ", not " + std::to_string(pixelSize));
    } else if (std::find(sizes.begin(), sizes.end(), pixelSize) == sizes.end()) {
        throw Error(impl_->givenName + " has bitmaps " + sizeList(sizes) + " only, not at " +
                    std::to_string(pixelSize));
    }
}

void* FontFace::library() const {
    return impl_->library;
}

void* FontFace::face() const {
    return impl_->face;
}

} // namespace glyvern::render
