#include "render/font_face.h"

#include "platform/byte_source.h"
#include "platform/errors.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <vector>

namespace glyvern::render {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string patternString(FcPattern* p, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, n, &value) != FcResultMatch || value == nullptr)
        return {};
    return reinterpret_cast<const char*>(value);
}

bool hasFamily(FcPattern* match, const std::string& family) {
    for (int n = 0;; ++n) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, n, &value) != FcResultMatch)
            return false;
        if (lower(reinterpret_cast<const char*>(value)) == lower(family))
            return true;
    }
}

FcConfig* config() {
    // Loaded once; the process keeps it, as every fontconfig user does.
    static FcConfig* const loaded = FcInitLoadConfigAndFonts();
    if (loaded == nullptr)
        throw Error("fontconfig cannot load its configuration");
    return loaded;
}

[[noreturn]] void fail(const std::string& what, FT_Error error) {
    const char* text = FT_Error_String(error);
    throw Error(what + " (FreeType error " + std::to_string(error) +
                (text != nullptr ? std::string(": ") + text : std::string()) + ")");
}

} // namespace

bool looksLikeFontFile(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return true;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string ext = lower(name.substr(dot));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc" || ext == ".pfb" ||
           ext == ".woff" || ext == ".woff2";
}

FontLocation locateFont(const std::string& name, int faceIndex) {
    if (looksLikeFontFile(name))
        return {name, faceIndex};
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!pattern)
        throw Error("fontconfig cannot read the font name \"" + name + "\"");
    FcConfig* const fc = config();
    FcConfigSubstitute(fc, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(fc, pattern.get(), &result));
    const std::string file = match ? patternString(match.get(), FC_FILE) : std::string();
    if (!match || result != FcResultMatch || file.empty())
        throw Error("No font matches \"" + name + "\"");
    // The family asked for, before substitution added its fallbacks.
    const Pattern asked(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    const std::string family = patternString(asked.get(), FC_FAMILY);
    if (!family.empty() && !hasFamily(match.get(), family))
        throw Error("No font of the family \"" + family + "\" is installed; fontconfig matched " +
                    patternString(match.get(), FC_FAMILY) + " " +
                    patternString(match.get(), FC_STYLE) + " (" + file + ") instead");
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {file, faceIndex != 0 ? faceIndex : index};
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
        fail("cannot start FreeType", e);
    if (const FT_Error e = FT_New_Memory_Face(impl_->library, impl_->bytes.data(),
                                              static_cast<FT_Long>(impl_->bytes.size()),
                                              where.faceIndex, &impl_->face)) {
        impl_->face = nullptr;
        if (where.faceIndex != 0 && e == FT_Err_Invalid_Argument)
            fail(where.path + " has no face " + std::to_string(where.faceIndex), e);
        fail(where.path + " is not a font FreeType can read", e);
    }
    if (const FT_Error e = FT_Select_Charmap(impl_->face, FT_ENCODING_UNICODE))
        fail(where.path + " has no Unicode character map", e);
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
