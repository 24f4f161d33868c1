// glyvern-cli recolour and palette: the colour editor's palette and mapping, from a script.
#include "cli/recolour_command.h"

#include "fonts/font_file.h"
#include "platform/errors.h"
#include "platform/rgb555.h"

#include <cstdio>
#include <ostream>

namespace glyvern::cli {

namespace {

std::string hexWord(uint16_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", word);
    return text;
}

std::string hexRgb(uint16_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgbFrom555(colour));
    return text;
}

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The hex digits of text as a number, or -1 when any is not one or there are none.
long hexNumber(const std::string& digits) {
    if (digits.empty() || digits.size() > 6)
        return -1;
    long value = 0;
    for (const char ch : digits) {
        const int d = hexDigit(ch);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}

std::string scopeName(SetScope scope) {
    return scope.allSets ? "all sets" : "set " + std::to_string(scope.set);
}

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

TFontSets loadSets(const std::string& fontFile) {
    TFontSets sets;
    ReadFontFile(fontFile, sets);
    return sets;
}

} // namespace

SetScope parseScope(const std::string& text) {
    if (text == "all")
        return {0, true};
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return {text[0] - '0', false};
    throw BadRecolourArgument("SET must be a font set from 0 to " + std::to_string(SetCount - 1) +
                              " or all, not '" + text + "'");
}

uint16_t parseColour(const std::string& text) {
    if (text.size() == 7 && text[0] == '#') {
        const long rgb = hexNumber(text.substr(1));
        if (rgb >= 0)
            return wordFromRgb(static_cast<uint32_t>(rgb));
    } else if (text.size() > 2 && text.size() <= 6 && text[0] == '0' &&
               (text[1] == 'x' || text[1] == 'X')) {
        const long word = hexNumber(text.substr(2));
        if (word > ColourMask)
            throw BadRecolourArgument("'" + text +
                                      "' is not a colour: colours are 0x0000 to 0x7fff, and "
                                      "each pixel keeps its own bit 15");
        if (word >= 0)
            return static_cast<uint16_t>(word);
    }
    throw BadRecolourArgument("'" + text + "' is not a colour written as 0x7fff or #rrggbb");
}

RecolourRequest parseRecolourRequest(const std::string& setText,
                                     const std::vector<std::string>& pairs,
                                     const std::optional<std::string>& hue,
                                     const std::optional<std::string>& saturation,
                                     const std::optional<std::string>& brightness) {
    RecolourRequest request;
    request.scope = parseScope(setText);
    for (const std::string& pair : pairs) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos || pair.find('=', eq + 1) != std::string::npos)
            throw BadRecolourArgument("'" + pair +
                                      "' is not a FROM=TO pair such as 0x7fff=0x7c00 or "
                                      "#ffffff=#ffd700");
        const uint16_t from = parseColour(pair.substr(0, eq));
        const uint16_t to = parseColour(pair.substr(eq + 1));
        if (from == 0)
            throw BadRecolourArgument("'" + pair +
                                      "' recolours 0x0000, which is transparent and stays so");
        if (request.swatches.count(from) != 0)
            throw BadRecolourArgument("colour " + hexWord(from) + " is recoloured twice ('" +
                                      request.pairTexts[from] + "' and '" + pair + "')");
        request.swatches[from] = to;
        request.pairTexts[from] = pair;
    }
    request.adjust.hue = adjustment(hue, "--hue", MaxHueShift, "degrees");
    request.adjust.saturation = adjustment(saturation, "--saturation", MaxPercent, "percent");
    request.adjust.brightness = adjustment(brightness, "--brightness", MaxPercent, "percent");
    if (request.swatches.empty() && request.adjust.none())
        throw BadRecolourArgument("recolour needs a FROM=TO pair or a non-zero --hue, "
                                  "--saturation or --brightness");
    return request;
}

void recolourCommand(const std::string& fontFile, const RecolourRequest& request,
                     const std::optional<std::string>& output, std::ostream& out) {
    TFontSets sets = loadSets(fontFile);
    const ColourUsage usage(sets, request.scope);
    std::string unused;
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
    GlyphChange change = recolourChange(sets, request.scope, table, summary);
    if (change.empty())
        throw Error("the recolouring changes no pixel of " + scopeName(request.scope) + "; " +
                    fontFile + " left as it was");
    change.apply(sets);
    const std::string target = output.value_or(fontFile);
    WriteFontFile(target, sets);
    out << "recoloured " << scopeName(request.scope) << ": " << summary.pixels
        << (summary.pixels == 1 ? " pixel" : " pixels") << " in " << summary.glyphs
        << (summary.glyphs == 1 ? " glyph" : " glyphs") << "; wrote " << target << "\n";
    if (summary.lifted > 0)
        out << summary.lifted << (summary.lifted == 1 ? " pixel" : " pixels")
            << " would have become transparent (0x0000) and "
            << (summary.lifted == 1 ? "is" : "are") << " " << hexWord(LiftedBlack) << " instead\n";
}

void paletteCommand(const std::string& fontFile, SetScope scope, std::ostream& out) {
    const TFontSets sets = loadSets(fontFile);
    const ColourUsage usage(sets, scope);
    const Palette palette = makePalette(sets, scope, usage);
    out << "colours of " << scopeName(scope) << " (glyph 'A' of set " << scope.set
        << " first, then by pixels):\n";
    out << "colour  rgb      pixels\n";
    for (const Swatch& s : palette.swatches) {
        out << hexWord(s.colour) << "  " << hexRgb(s.colour) << "  " << s.pixels
            << (s.inReferenceGlyph ? "  A" : "") << "\n";
    }
    if (palette.swatches.empty())
        out << "(no colours: every pixel is transparent)\n";
    if (palette.unlisted > 0)
        out << "and " << palette.unlisted << " more colours\n";
}

} // namespace glyvern::cli
