#include "cli/render_text.h"

#include "cli/character_names.h"
#include "fonts/font_file.h"
#include "platform/bitmap.h"
#include "platform/png_writer.h"

#include <ostream>

namespace glyvern::cli {

void renderTextCommand(const RenderTextRequest& request, std::ostream& out) {
    TFontSets sets;
    ReadFontFile(request.fontFile, sets);
    const TextLayout layout = layoutText(request.text, sets, request.sets, request.layout);
    Bitmap picture;
    renderText(layout, sets, request.zoom, PreviewFill{request.background, request.background, 0},
               wholePicture(layout, request.zoom), picture);
    saveRgbPng(picture, request.picture);

    out << "wrote " << request.picture << ": " << picture.width() << " x " << picture.height()
        << " pixels\n";
    for (const LayoutLine& line : layout.lines)
        out << "set " << line.set << ": " << line.width << " pixels wide\n";
    if (!layout.missing.empty()) {
        out << "no glyph for:";
        for (const char32_t c : layout.missing)
            out << ' ' << unicodeName(c);
        out << " (drawn as red boxes)\n";
    }
}

} // namespace glyvern::cli
