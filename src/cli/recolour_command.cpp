// glyvern-cli recolour and palette: the colour editor's palette and mapping, from a script.
#include "cli/recolour_command.h"

#include "platform/errors.h"
#include "platform/rgb555.h"
#include "recolour/colour_pairs.h"

#include <cstdio>
#include <ostream>
#include <utility>

namespace glyvern::cli {

namespace {

std::string hexRgb(uint16_t colour) {
    // Eight bytes hold exactly '#', six hex digits and the terminating zero, so the value from
    // rgbFrom555 must fit in 24 bits. snprintf would cut a longer one short rather than overrun
    // the array.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgbFrom555(colour));
    return text;
}

std::string scopeName(SetScope scope) {
    return scope.allSets ? "all sets" : "set " + std::to_string(scope.set);
}

// Reads the number by hand, so that spaces, trailing letters and fractions are refused instead of
// being skipped or half read. An absent option gives 0, the same as one given as 0. With a limit
// of 100, "-30" gives -30 and "+30" gives 30, while "101" and "3x" both throw the same message.
int adjustment(const std::optional<std::string>& text, const char* option, int limit,
               const char* unit) {
    if (!text)
        return 0;
    const std::string bad = std::string(option) + " must be a whole number of " + unit + " from " +
                            std::to_string(-limit) + " to " + std::to_string(limit) + ", not '" +
                            *text + "'";
    size_t i = 0;
    const bool negative = !text->empty() && ((*text)[0] == '-' || (*text)[0] == '+');
    if (negative)
        i = 1;
    // Refuses an empty text, a sign with nothing after it and more than four digits. The cap keeps
    // value at 9999 or below, so it cannot overflow before the range is checked. Leading zeros
    // count towards the four, so "00030" is refused.
    if (i >= text->size() || text->size() - i > 4)
        throw BadRecolourArgument(bad);
    int value = 0;
    for (; i < text->size(); ++i) {
        const char ch = (*text)[i];
        if (ch < '0' || ch > '9')
            throw BadRecolourArgument(bad);
        value = value * 10 + (ch - '0');
    }
    if ((*text)[0] == '-')
        value = -value;
    if (value < -limit || value > limit)
        throw BadRecolourArgument(bad);
    return value;
}

} // namespace

SetScope parseScope(const std::string& text) {
    if (text == "all")
        return {0, true};
    // Exactly one digit is taken, so "05" and "10" are refused. The digits 0 to 9 are fixed here
    // while the message takes its upper end from SetCount, so the two must be kept in step.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return {text[0] - '0', false};
    throw BadRecolourArgument("SET must be a font set from 0 to " + std::to_string(SetCount - 1) +
                              " or all, not '" + text + "'");
}

RecolourRequest parseRecolourRequest(const std::string& setText,
                                     const std::vector<std::string>& pairs,
                                     const std::optional<std::string>& hue,
                                     const std::optional<std::string>& saturation,
                                     const std::optional<std::string>& brightness) {
    RecolourRequest request;
    request.scope = parseScope(setText);
    try {
        // Both maps are filled with the same keys, which recolourCommand relies on when it looks
        // up the text of a pair by its FROM colour.
        for (ColourPair& pair : parseColourPairs(pairs)) {
            request.swatches[pair.from] = pair.to;
            request.pairTexts[pair.from] = std::move(pair.text);
        }
    } catch (const ColourPairError& e) {
        throw BadRecolourArgument(e.what());
    }
    request.adjust.hue = adjustment(hue, "--hue", MaxHueShift, "degrees");
    request.adjust.saturation = adjustment(saturation, "--saturation", MaxPercent, "percent");
    request.adjust.brightness = adjustment(brightness, "--brightness", MaxPercent, "percent");
    // Tested after all three adjustments are read, so a malformed one is reported before an idle
    // request is.
    if (request.swatches.empty() && request.adjust.none())
        throw BadRecolourArgument("recolour needs a FROM=TO pair or a non-zero --hue, "
                                  "--saturation or --brightness");
    return request;
}

void recolourCommand(FontFiles& fonts, const std::string& fontFile, const RecolourRequest& request,
                     const std::optional<std::string>& output, std::ostream& out) {
    TFontSets sets = fonts.read(fontFile);
    const ColourUsage usage(sets, request.scope);
    std::string unused;
    // Gathers every unused FROM colour instead of stopping at the first, so one message names them
    // all. A single unused pair refuses the whole request, even when the other pairs would match.
    // at() throws if a swatch has no text, so a request built by hand must fill both maps.
    for (const auto& [from, to] : request.swatches)
        if (usage.count(from) == 0)
            unused += (unused.empty() ? "" : ", ") + request.pairTexts.at(from);
    if (!unused.empty())
        throw Error((request.scope.allSets ? std::string("no set uses")
                                           : scopeName(request.scope) + " does not use") +
                    " the FROM colour of " + unused + ", so nothing changed; " + fontFile +
                    " left as it was");

    const RecolourTable table(request.swatches, request.adjust);
    RecolourSummary summary;
    // The change is worked out first, put into sets by apply and saved only after that, so an
    // empty change can be refused while the file is still untouched.
    GlyphChange change = recolourChange(sets, request.scope, table, summary);
    if (change.empty())
        throw Error("the recolouring changes no pixel of " + scopeName(request.scope) + "; " +
                    fontFile + " left as it was");
    change.apply(sets);
    const std::string target = output.value_or(fontFile);
    fonts.write(target, sets);
    out << "recoloured " << scopeName(request.scope) << ": " << summary.pixels
        << (summary.pixels == 1 ? " pixel" : " pixels") << " in " << summary.glyphs
        << (summary.glyphs == 1 ? " glyph" : " glyphs") << "; wrote " << target << "\n";
    // The word 0x0000 means transparent, so a pixel recoloured to it would vanish from its glyph.
    // Such pixels get LiftedBlack, and the user is told because that is not quite the colour asked
    // for.
    if (summary.lifted > 0)
        out << summary.lifted << (summary.lifted == 1 ? " pixel" : " pixels")
            << " would have become transparent (0x0000) and "
            << (summary.lifted == 1 ? "is" : "are") << " " << colourWordText(LiftedBlack)
            << " instead\n";
}

void paletteCommand(FontFiles& fonts, const std::string& fontFile, SetScope scope,
                    std::ostream& out) {
    const TFontSets sets = fonts.read(fontFile);
    const ColourUsage usage(sets, scope);
    const Palette palette = makePalette(sets, scope, usage);
    // scope.set is meaningful for "all" too: parseScope leaves it at 0 then, so the heading names
    // set 0.
    out << "colours of " << scopeName(scope) << " (glyph 'A' of set " << scope.set
        << " first, then by pixels):\n";
    out << "colour  rgb      pixels\n";
    for (const Swatch& s : palette.swatches) {
        out << colourWordText(s.colour) << "  " << hexRgb(s.colour) << "  " << s.pixels
            << (s.inReferenceGlyph ? "  A" : "") << "\n";
    }
    if (palette.swatches.empty())
        out << "(no colours: every pixel is transparent)\n";
    // The palette can hold fewer swatches than the scope has colours, so the pixel counts printed
    // above need not add up to the total.
    if (palette.unlisted > 0)
        out << "and " << palette.unlisted << " more colours\n";
}

} // namespace glyvern::cli
