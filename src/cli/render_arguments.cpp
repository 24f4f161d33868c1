/*
 * Turns the text options of a render command into a RenderOptions, starting from the defaults and
 * overwriting just the fields whose option is present. Small readers check the form of each value
 * (number, colour, character range) and throw RenderArgumentError naming the option. Whether the
 * numbers make sense is left to render::checkOptions, which runs last on the finished options. Its
 * errors are turned into the same exception type, so the caller sees one kind of failure for a bad
 * option.
 */
#include "cli/render_arguments.h"

#include "cli/cli.h"
#include "platform/errors.h"

#include <optional>

namespace glyvern::cli {

namespace {

// Nothing means the option was not given, which keeps the default. An option given with an empty
// text still comes back as a value and goes through its reader.
std::optional<std::string> value(const std::map<std::string, std::string>& options,
                                 const std::string& name) {
    const auto it = options.find(name);
    if (it == options.end())
        return std::nullopt;
    return it->second;
}

// A whole decimal number, perhaps negative; nothing for anything else or a huge one.
std::optional<int> number(const std::string& text) {
    // The sign is skipped only when something follows it, so a lone "-" stays in the scan and
    // fails as a non-digit.
    size_t i = text.size() > 1 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Six characters at most, sign included, keep the result between -99999 and 999999, well
    // inside int. This also refuses an empty text, so reading text[0] at the end is sound.
    if (i >= text.size() || text.size() > 6)
        return std::nullopt;
    int v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -v : v;
}

// Checks only that the text is a number. The range that what may mention is not tested here:
// "--outline 9:#000000" passes this step and is left to checkOptions.
int numberOf(const std::string& option, const std::string& text, const char* what) {
    const auto n = number(text);
    if (!n)
        throw RenderArgumentError(option + " needs " + what + ", not '" + text + "'");
    return *n;
}

uint16_t colourOf(const std::string& option, const std::string& text) {
    const auto c = render::parseColour(text);
    if (!c)
        throw RenderArgumentError(option + ": '" + text +
                                  "' is not a colour; write #RRGGBB or a 5-5-5 word as 0x7FFF");
    return *c;
}

// "N:COLOUR" or "X,Y:COLOUR": the part before the last colon and the colour after it.
std::pair<std::string, uint16_t> withColour(const std::string& option, const std::string& text,
                                            const char* shape) {
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw RenderArgumentError(option + " needs " + shape + ", not '" + text + "'");
    // "2:#102030" gives "2" and the colour #102030. The left part stays text because --outline
    // reads one number from it and --shadow two.
    return {text.substr(0, colon), colourOf(option, text.substr(colon + 1))};
}

void readCharacters(const std::string& text, render::RenderOptions& o) {
    if (text == "all") {
        o.characters = render::CharacterChoice::All;
        return;
    }
    if (text == "missing") {
        o.characters = render::CharacterChoice::Missing;
        return;
    }
    // The search starts at the second character, so a leading dash is never taken as the
    // separator. "65-90" splits into 65 and 90, while "-90" has no separator and is refused.
    const auto dash = text.find('-', 1);
    // A missing dash gives -1, the same sign of failure as a code parseCode rejects, so one test
    // below covers both. Equal ends are allowed: "65-65" is a range of one character.
    const int from = dash == std::string::npos ? -1 : parseCode(text.substr(0, dash));
    const int to = dash == std::string::npos ? -1 : parseCode(text.substr(dash + 1));
    if (from < 0 || to < 0 || to < from)
        throw RenderArgumentError("--chars takes all, missing or FROM-TO with codes from 32 to "
                                  "255, FROM not above TO, not '" +
                                  text + "'");
    o.characters = render::CharacterChoice::Range;
    o.rangeFrom = from;
    o.rangeTo = to;
}

} // namespace

// Keys in options that are not looked up here are ignored without an error, so unknown option
// names have to be caught by the caller.
render::RenderOptions renderOptionsFrom(const std::string& font,
                                        const std::map<std::string, std::string>& options) {
    render::RenderOptions o;
    o.font = font;
    if (const auto v = value(options, "--size"))
        o.pixelSize = numberOf("--size", *v, "a size in pixels");
    if (const auto v = value(options, "--face"))
        o.faceIndex = numberOf("--face", *v, "a face index");
    if (const auto v = value(options, "--fill"))
        o.fill = colourOf("--fill", *v);
    if (const auto v = value(options, "--outline")) {
        const auto [width, colour] = withColour("--outline", *v, "N:COLOUR");
        o.outline = numberOf("--outline", width, "a width of 1 to 3 pixels before the colon");
        o.outlineColour = colour;
    }
    if (const auto v = value(options, "--shadow")) {
        // For "1,-2:#000000" the offset is "1,-2", which the comma splits into x 1 and y -2.
        // Negative offsets are fine because number accepts a sign.
        const auto [offset, colour] = withColour("--shadow", *v, "X,Y:COLOUR");
        const auto comma = offset.find(',');
        if (comma == std::string::npos)
            throw RenderArgumentError("--shadow needs X,Y:COLOUR, not '" + *v + "'");
        o.shadow = true;
        o.shadowX = numberOf("--shadow", offset.substr(0, comma), "an x offset");
        o.shadowY = numberOf("--shadow", offset.substr(comma + 1), "a y offset");
        o.shadowColour = colour;
    }
    // One option sets two fields: giving a backdrop is what turns smoothing on.
    if (const auto v = value(options, "--smooth")) {
        o.edges = render::Edges::Smoothed;
        o.backdrop = colourOf("--smooth", *v);
    }
    if (const auto v = value(options, "--width")) {
        if (*v != "advance" && *v != "ink")
            throw RenderArgumentError("--width takes advance or ink, not '" + *v + "'");
        o.width = *v == "ink" ? render::GlyphWidth::Ink : render::GlyphWidth::Advance;
    }
    if (const auto v = value(options, "--line-height"))
        o.lineHeight = numberOf("--line-height", *v, "a height in pixels");
    if (const auto v = value(options, "--baseline"))
        o.baseline = numberOf("--baseline", *v, "a row count");
    if (const auto v = value(options, "--chars"))
        readCharacters(*v, o);
    // Runs after every option has been stored, so the check sees the final combination rather than
    // a half-filled one.
    try {
        render::checkOptions(o);
    } catch (const Error& e) {
        throw RenderArgumentError(e.what());
    }
    return o;
}

} // namespace glyvern::cli
