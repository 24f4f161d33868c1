/*
 * Draws a text with the glyphs of one or more sets and saves it as a PNG. The font is read, the
 * text laid out, the layout rendered into a bitmap and the bitmap saved, and only then is the
 * result reported. A layout with nothing to draw ends in an error before any picture is made.
 */
#include "cli/render_text.h"

#include "cli/character_names.h"
#include "platform/bitmap.h"
#include "platform/errors.h"
#include "platform/png_writer.h"

#include <ostream>

namespace glyvern::cli {

namespace {

// Why a text draws nothing: each of its glyphs is empty, perhaps because the file holds none.
std::string nothingToDraw(const FontFiles& fonts, const RenderTextRequest& request) {
    const std::string where =
        request.sets.size() == 1 ? "set " + std::to_string(request.sets[0]) : "any set";
    const std::string why = "the text has no glyph with pixels in " + where;
    // When the file has a shortfall, that is told first as the likely cause, and extentText is
    // given the path. Otherwise the path is added at the end of the message.
    if (const auto shortfall = fonts.shortfall(request.fontFile))
        return extentText(request.fontFile, *shortfall) + "; " + why +
               ", so there is nothing to draw";
    return why + " of " + request.fontFile + ", so there is nothing to draw";
}

} // namespace

void renderTextCommand(FontFiles& fonts, const RenderTextRequest& request, std::ostream& out) {
    const TFontSets sets = fonts.read(request.fontFile);
    const TextLayout layout = layoutText(request.text, sets, request.sets, request.layout);
    if (layout.empty())
        throw Error(nothingToDraw(fonts, request));
    Bitmap picture;
    // The same zoom goes to the drawing and to wholePicture, so the area asked for matches the
    // scale of the glyphs.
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
