// Font names on Windows: "Family" or "Family:style", looked up among the fonts installed for
// everyone (%WINDIR%\Fonts) and for the user (%LOCALAPPDATA%\Microsoft\Windows\Fonts), whose
// family and style names FreeType reads from the files themselves.
#include "render/font_face.h"

#include "platform/errors.h"
#include "platform/utf8_path.h"
#include "render/font_names.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace glyvern::render {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> fontFolders() {
    std::vector<fs::path> folders;
    if (const wchar_t* windows = ::_wgetenv(L"WINDIR"))
        folders.push_back(fs::path(windows) / L"Fonts");
    if (const wchar_t* local = ::_wgetenv(L"LOCALAPPDATA"))
        folders.push_back(fs::path(local) / L"Microsoft" / L"Windows" / L"Fonts");
    return folders;
}

struct Wanted {
    std::string family; // lower case
    std::string style;  // lower case; empty for the family's regular face
};

Wanted parseName(const std::string& name) {
    const auto colon = name.find(':');
    Wanted wanted{lowerCase(name.substr(0, colon)), {}};
    if (colon != std::string::npos)
        wanted.style = lowerCase(name.substr(colon + 1));
    if (wanted.style.rfind("style=", 0) == 0)
        wanted.style.erase(0, 6);
    return wanted;
}

bool isRegular(const std::string& style) {
    return style == "regular" || style == "book" || style == "normal" || style == "roman";
}

class FreeType {
public:
    FreeType() {
        if (FT_Init_FreeType(&library_) != 0)
            throw Error(Message(QT_TRANSLATE_NOOP("Messages", "cannot start FreeType")));
    }
    ~FreeType() { FT_Done_FreeType(library_); }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// FreeType opens files by narrow names, in the ANSI code page; this stream reads through a wide
// name, and only the parts FreeType asks for (the names are at the front of a font).
unsigned long readStream(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                         unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    const bool moved = ::_fseeki64(file, static_cast<long long>(offset), SEEK_SET) == 0;
    if (count == 0)
        return moved ? 0 : 1; // a seek only: 0 for success
    return moved ? static_cast<unsigned long>(std::fread(buffer, 1, count, file)) : 0;
}

void closeStream(FT_Stream stream) {
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
}

// The family and style names of one face; false when FreeType cannot read it.
bool faceNames(FT_Library library, const fs::path& file, int index, int& faces, std::string& family,
               std::string& style) {
    std::FILE* opened = ::_wfopen(file.c_str(), L"rb");
    if (opened == nullptr)
        return false;
    FT_StreamRec stream{};
    std::error_code ec;
    stream.size = static_cast<unsigned long>(fs::file_size(file, ec));
    stream.descriptor.pointer = opened;
    stream.read = readStream;
    stream.close = closeStream; // FreeType closes it with the face, or when opening fails
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(library, &args, index, &face) != 0)
        return false;
    faces = static_cast<int>(face->num_faces);
    family = face->family_name != nullptr ? lowerCase(face->family_name) : std::string();
    style = face->style_name != nullptr ? lowerCase(face->style_name) : std::string();
    FT_Done_Face(face);
    return true;
}

bool isFontFile(const fs::path& file) {
    const std::string ext = lowerCase(utf8FromPath(file.extension()));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

} // namespace

FontLocation locateFont(const std::string& name, int faceIndex) {
    if (looksLikeFontFile(name))
        return {name, faceIndex};
    const Wanted wanted = parseName(name);
    const FreeType freeType;
    std::optional<FontLocation> sameFamily;
    for (const fs::path& folder : fontFolders()) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!isFontFile(it->path()))
                continue;
            int faces = 1;
            for (int index = 0; index < faces; ++index) {
                std::string family, style;
                if (!faceNames(freeType.get(), it->path(), index, faces, family, style))
                    break;
                if (family != wanted.family)
                    continue;
                const FontLocation here{utf8FromPath(it->path()),
                                        faceIndex != 0 ? faceIndex : index};
                if (wanted.style.empty() ? isRegular(style) : style == wanted.style)
                    return here;
                if (!sameFamily && wanted.style.empty())
                    sameFamily = here;
            }
        }
    }
    if (sameFamily)
        return *sameFamily;
    throw Error(Message(QT_TRANSLATE_NOOP("Messages", "No font of the family \"%1\" is installed"))
                    .arg(name.substr(0, name.find(':'))));
}

} // namespace glyvern::render
