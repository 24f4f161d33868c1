#pragma once

#include <memory>
#include <string>
#include <vector>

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

// The font as the user named it, for messages: a file's name without its folder and its font
// and compression extensions ("10x20" for "misc/10x20.pcf.gz"), a pattern's family ("DejaVu
// Serif" for "DejaVu Serif:bold").
std::string givenFontName(const std::string& name);

// One face of a font file, opened with FreeType and kept open so that it can be drawn again
// and again (the editor's preview does). The file's bytes are read once and held.
class FontFace {
public:
    // Throws FileOpenError or FileReadError for the file, and Error when the name matches no
    // font, FreeType cannot read it, or it is a bitmap font without a size FreeType can select.
    FontFace(const std::string& name, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Family and style, as the font names them: "DejaVu Sans Book".
    const std::string& displayName() const;
    const std::string& path() const;
    // givenFontName of the name the face was opened by.
    const std::string& givenName() const;

    // A bitmap font's sizes in pixels (BDF, PCF, Windows FNT, bitmap-only OpenType), ascending;
    // empty for an outline font, which is drawn at any size from MinPixelSize to MaxPixelSize.
    const std::vector<int>& bitmapSizes() const;

    // Throws Error when the font cannot be drawn at pixelSize, naming the sizes it can be:
    // "10x20 has bitmaps at 20 pixels only, not at 16".
    void checkPixelSize(int pixelSize) const;

    // The FreeType library and face (FT_Library and FT_Face), for the renderer.
    void* library() const;
    void* face() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace glyvern::render
