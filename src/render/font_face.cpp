/*
 * Opens one face of a font file with FreeType and answers for its names and sizes. The constructor
 * locates the file, reads it into memory, opens the face over those bytes, then requires a
 * selectable size and a Unicode character map, throwing at the first step that fails. Impl owns
 * the bytes, the library and the face. The extension helpers decide whether a name means a file
 * and shorten it for messages.
 */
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
    // Tried before the last dot is looked for, which would give just ".gz". The size test leaves
    // out a name that is nothing but the ending.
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

// "20", "12, 14 and 16".
Message sizeList(const std::vector<int>& sizes) {
    // sizes must not be empty, as front() needs an element; checkPixelSize calls this only for a
    // font with strikes.
    std::string text = std::to_string(sizes.front());
    // Stops before the last size, which "and" joins: 12, 14 and 16 make "12, 14" here.
    for (size_t i = 1; i + 1 < sizes.size(); ++i)
        text += ", " + std::to_string(sizes[i]);
    if (sizes.size() == 1)
        return Message::verbatim(text);
    return Message(QT_TRANSLATE_NOOP("Messages", "%1 and %2")).arg(text).arg(sizes.back());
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
    // Repeats while a font extension is left, so "a.ttf.otf" becomes "a"; ".pcf.gz" goes in one
    // pass. The size test keeps a file called ".ttf" from ending up with an empty name.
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
    // The face is released before the library it belongs to. bytes is a member, so it is freed
    // after this body has run and outlives the face. The null tests cover a constructor that threw
    // partway.
    ~Impl() {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

// impl_ is complete before the body starts, so a throw below still runs ~Impl and releases what
// was opened by then.
FontFace::FontFace(const std::string& name, int faceIndex) : impl_(std::make_unique<Impl>()) {
    const FontLocation where = locateFont(name, faceIndex);
    impl_->path = where.path;
    impl_->givenName = givenFontName(name);
    // FreeType does not copy this buffer, so bytes must not be resized or replaced while the face
    // is open.
    impl_->bytes = readWholeFile(where.path);
    if (const FT_Error e = FT_Init_FreeType(&impl_->library))
        failInFreeType(Message(QT_TRANSLATE_NOOP("Messages", "cannot start FreeType")), e);
    if (const FT_Error e = FT_New_Memory_Face(impl_->library, impl_->bytes.data(),
                                              static_cast<FT_Long>(impl_->bytes.size()),
                                              where.faceIndex, &impl_->face)) {
        // Makes sure ~Impl does not hand FT_Done_Face a pointer from a failed open.
        impl_->face = nullptr;
        // With an index other than 0, an invalid argument is reported as a missing face; for face
        // 0 the message is about the file itself.
        if (where.faceIndex != 0 && e == FT_Err_Invalid_Argument)
            failInFreeType(Message(QT_TRANSLATE_NOOP("Messages", "%1 has no face %2"))
                               .arg(where.path)
                               .arg(where.faceIndex),
                           e);
        failInFreeType(Message(QT_TRANSLATE_NOOP("Messages", "%1 is not a font FreeType can read"))
                           .arg(where.path),
                       e);
    }
    // Without this test such a face would get an empty size list, and checkPixelSize would treat
    // it as an outline font.
    if (!FT_IS_SCALABLE(impl_->face) && impl_->face->num_fixed_sizes <= 0)
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages",
                                      "%1 is a bitmap font without a size FreeType can select"))
                .arg(where.path));
    impl_->bitmapSizes = bitmapSizesOf(impl_->face);
    if (const FT_Error e = FT_Select_Charmap(impl_->face, FT_ENCODING_UNICODE))
        failInFreeType(Message(QT_TRANSLATE_NOOP("Messages", "%1 has no Unicode character map"))
                           .arg(where.path),
                       e);
    // FreeType may leave either name null, so a font without a family name shows as "unnamed",
    // followed by its style if it has one.
    impl_->name = impl_->face->family_name != nullptr ? impl_->face->family_name : "unnamed";
    if (impl_->face->style_name != nullptr)
        impl_->name += std::string(" ") + impl_->face->style_name;
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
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
    // An empty list means an outline font, where both limits are allowed sizes. A bitmap font must
    // match a strike exactly, with no nearest size chosen.
    if (sizes.empty()) {
        if (pixelSize < MinPixelSize || pixelSize > MaxPixelSize)
            throw Error(
                Message(QT_TRANSLATE_NOOP("Messages", "The pixel size must be %1 to %2, not %3"))
                    .arg(MinPixelSize)
                    .arg(MaxPixelSize)
                    .arg(pixelSize));
    } else if (std::find(sizes.begin(), sizes.end(), pixelSize) == sizes.end()) {
        throw Error(
            Message(QT_TRANSLATE_NOOP("Messages", "%1 has bitmaps at %2 pixels only, not at %3"))
                .arg(impl_->givenName)
                .arg(sizeList(sizes))
                .arg(pixelSize));
    }
}

// Returned as void* so that the header needs no FreeType include. Impl keeps ownership: callers
// must not free the pointer or use it after the FontFace is gone.
void* FontFace::library() const {
    return impl_->library;
}

// The face is shared, so a size set on it with selectPixelSize stays in force for the next user.
void* FontFace::face() const {
    return impl_->face;
}

} // namespace glyvern::render
