// render: a set drawn from a TrueType, OpenType or bitmap font, through the same renderer as
// the editor's "Render set from font...".
#include "cli/character_names.h"
#include "cli/commands.h"

#include "render/set_renderer.h"

#include <ostream>

namespace glyvern::cli {

void renderCommand(FontFiles& fonts, const std::string& fontFile, int set,
                   const render::FontFace& face, const render::RenderOptions& options,
                   const std::optional<std::string>& output, std::ostream& out) {
    TFontSets sets = fonts.read(fontFile);
    render::RenderedSet drawn = render::renderSet(face, options, *sets[set]);
    const size_t count = drawn.glyphs.size();
    for (render::RenderedGlyph& g : drawn.glyphs)
        sets[set]->Characters[g.index] = std::move(g.glyph);
    const std::string target = output.value_or(fontFile);
    fonts.write(target, sets);
    // The page is named since by default it is the system's, which the user may not expect.
    out << "rendered " << count << (count == 1 ? " glyph" : " glyphs") << " of set " << set
        << " in " << codePageName(options.codePage) << " from " << face.displayName() << " ("
        << face.path() << ") at " << options.pixelSize << " pixels, line " << drawn.lineHeight
        << ", baseline " << drawn.baseline << "; wrote " << target << "\n";
    if (!drawn.lackingCodes.empty())
        out << "the font lacks " << drawn.lackingCodes.size()
            << (drawn.lackingCodes.size() == 1 ? " character" : " characters")
            << ", left as they were: " << codeCharacterList(drawn.lackingCodes, options.codePage)
            << "\n";
}

} // namespace glyvern::cli
