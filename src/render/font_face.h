#pragma once

#include <memory>
#include <string>

namespace glyvern::render {

// Where a font named by the user is: a file and the face in it.
struct FontLocation {
    std::string path;
    int faceIndex = 0;
};

// A name holding a '/' or ending in a font file's extension is a file; anything else is a
// fontconfig pattern such as "DejaVu Serif:bold". A file is taken as given. A pattern must
// match a font of the family it names: otherwise Error says what fontconfig matched instead,
// or that nothing matched.
FontLocation locateFont(const std::string& name, int faceIndex);
bool looksLikeFontFile(const std::string& name);

// One face of a font file, opened with FreeType and kept open so that it can be drawn again
// and again (the editor's preview does). The file's bytes are read once and held.
class FontFace {
public:
    // Throws FileOpenError or FileReadError for the file, and Error when the name matches no
    // font or FreeType cannot read it.
    FontFace(const std::string& name, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Family and style, as the font names them: "DejaVu Sans Book".
    const std::string& displayName() const;
    const std::string& path() const;

    // The FreeType library and face (FT_Library and FT_Face), for the renderer.
    void* library() const;
    void* face() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace glyvern::render
