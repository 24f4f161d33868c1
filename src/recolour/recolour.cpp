/*
 * Builds a table from each 15-bit colour to its replacement and runs glyphs through it. The
 * RecolourTable constructor enters the swatches, passes the results through adjustColour, which
 * works in HSV, and last replaces the zeros that came out. recolourChange then maps the glyphs in
 * scope and collects those that differ, while liftedPixels gets its figure from colour counts
 * without visiting a glyph.
 */
#include "recolour/recolour.h"

#include "platform/rgb555.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace glyvern {

namespace {

void checkRange(int value, int limit, const char* what) {
    if (value < -limit || value > limit)
        throw std::out_of_range(std::string(what) + " must be from " + std::to_string(-limit) +
                                " to " + std::to_string(limit) + ", not " + std::to_string(value));
}

struct Hsv {
    double h; // degrees, 0 to 360
    double s; // 0 to 1
    double v; // 0 to 1
};

Hsv toHsv(double r, double g, double b) {
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    // Black has max 0, so its saturation is set to 0 instead of dividing by zero. Greys have delta
    // 0 and keep hue 0.
    Hsv hsv{0, max > 0 ? delta / max : 0, max};
    if (delta > 0) {
        if (max == r)
            hsv.h = 60 * std::fmod((g - b) / delta + 6, 6);
        else if (max == g)
            hsv.h = 60 * ((b - r) / delta + 2);
        else
            hsv.h = 60 * ((r - g) / delta + 4);
    }
    return hsv;
}

void fromHsv(const Hsv& hsv, double& r, double& g, double& b) {
    const double c = hsv.v * hsv.s;
    const double h = hsv.h / 60;
    // x is the middle channel before m is added to all three. At hue 30, h is 0.5 and x is half of
    // c.
    const double x = c * (1 - std::fabs(std::fmod(h, 2) - 1));
    const double m = hsv.v - c;
    double rgb[3] = {0, 0, 0};
    switch (static_cast<int>(h) % 6) {
    case 0:
        rgb[0] = c, rgb[1] = x;
        break;
    case 1:
        rgb[0] = x, rgb[1] = c;
        break;
    case 2:
        rgb[1] = c, rgb[2] = x;
        break;
    case 3:
        rgb[1] = x, rgb[2] = c;
        break;
    case 4:
        rgb[0] = x, rgb[2] = c;
        break;
    default:
        rgb[0] = c, rgb[2] = x;
        break;
    }
    r = rgb[0] + m;
    g = rgb[1] + m;
    b = rgb[2] + m;
}

// A share from 0 to 1 moved by percent: up towards 1 or down towards 0.
double scaled(double share, int percent) {
    const double p = percent / 100.0;
    // A share of 0.4 becomes 0.7 at 50 percent and 0.2 at -50. The result stays within 0 to 1 for
    // percentages from -100 to 100.
    return p >= 0 ? share + (1 - share) * p : share * (1 + p);
}

uint32_t channel8(double share) {
    // The clamp stops floating-point error from giving more than 255, which would spill into the
    // next channel when adjustColour packs the three.
    return static_cast<uint32_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

} // namespace

uint16_t adjustColour(uint16_t colour, const ColourAdjustments& adjust) {
    // Returning early spares an unadjusted colour the trip through HSV and its rounding.
    if (adjust.none())
        return colour & ColourMask;
    const uint32_t rgb = rgbFrom555(colour);
    Hsv hsv =
        toHsv(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    // fmod keeps the sign of its input, so 360 is added first: hue 10 shifted by -60 gives 310,
    // not -50.
    hsv.h = std::fmod(hsv.h + adjust.hue + 360, 360);
    hsv.s = scaled(hsv.s, adjust.saturation);
    hsv.v = scaled(hsv.v, adjust.brightness);
    double r, g, b;
    fromHsv(hsv, r, g, b);
    return wordFromRgbRounded(channel8(r) << 16 | channel8(g) << 8 | channel8(b));
}

RecolourTable::RecolourTable(const std::map<uint16_t, uint16_t>& swatches,
                             const ColourAdjustments& adjust)
    : table_(ColourCount), lifted_(ColourCount, false) {
    // The limits are checked before the table is filled; the hue limit also keeps the sum in
    // adjustColour from going negative.
    checkRange(adjust.hue, MaxHueShift, "The hue shift");
    checkRange(adjust.saturation, MaxPercent, "The saturation change");
    checkRange(adjust.brightness, MaxPercent, "The brightness change");
    for (size_t i = 0; i < ColourCount; ++i)
        table_[i] = static_cast<uint16_t>(i);
    // A FROM of 0 or 0x8000 is passed over, so entry 0 stays 0. Keys that differ only in bit 15
    // share an entry, and the higher one, visited later, wins.
    for (const auto& [from, to] : swatches)
        if ((from & ColourMask) != 0)
            table_[from & ColourMask] = to & ColourMask;
    if (!adjust.none())
        for (size_t i = 1; i < ColourCount; ++i)
            table_[i] = adjustColour(table_[i], adjust);
    // Lifting waits until the adjustments are done, since a swatch sent to 0 may be brightened
    // into a visible grey and then needs no lifting.
    for (size_t i = 1; i < ColourCount; ++i) {
        if (table_[i] == 0) {
            table_[i] = LiftedBlack;
            lifted_[i] = true;
            anyLifted_ = true;
        }
        // Compared after lifting, so swatches that send colours to themselves still leave an
        // identity table.
        identity_ = identity_ && table_[i] == i;
    }
}

TCharacter recolouredGlyph(const TCharacter& glyph, const RecolourTable& table) {
    TCharacter out;
    out.Width = glyph.Width;
    out.Height = glyph.Height;
    out.Extra = glyph.Extra;
    out.Pixels.resize(glyph.Pixels.size());
    const uint16_t* from = glyph.Pixels.data();
    uint16_t* to = out.Pixels.data();
    const size_t n = glyph.Pixels.size();
    for (size_t i = 0; i < n; ++i)
        to[i] = table.word(from[i]);
    return out;
}

GlyphChange recolourChange(const TFontSets& sets, SetScope scope, const RecolourTable& table,
                           RecolourSummary& summary) {
    // Cleared before the early return, so an identity table leaves no counts from an earlier call.
    summary = {};
    GlyphChange change;
    if (table.identity())
        return change;
    for (int s = 0; s < SetCount; ++s) {
        if (!sets[s] || !scope.covers(s))
            continue;
        for (int i = 0; i < CharacterCount; ++i) {
            if (!scope.covers(s, i))
                continue;
            const TCharacter& glyph = sets[s]->Characters[i];
            TCharacter recoloured = recolouredGlyph(glyph, table);
            size_t changed = 0;
            for (size_t p = 0; p < glyph.Pixels.size(); ++p)
                changed += glyph.Pixels[p] != recoloured.Pixels[p];
            // Counted ahead of the skip below, so an unchanged glyph can still add lifted pixels:
            // 0x0421 sent to 0 comes back as 0x0421.
            if (table.anyLifted())
                for (const uint16_t word : glyph.Pixels)
                    summary.lifted += table.lifted(word);
            if (changed == 0)
                continue;
            summary.pixels += changed;
            ++summary.glyphs;
            change.replace(s, i, std::move(recoloured));
        }
    }
    return change;
}

uint64_t liftedPixels(const ColourUsage& usage, const RecolourTable& table) {
    uint64_t lifted = 0;
    // usage was counted with bit 15 masked off, so one entry covers both forms of a word. The cost
    // depends on the number of colours, not of pixels.
    for (size_t colour = 1; colour < ColourCount; ++colour)
        if (table.lifted(static_cast<uint16_t>(colour)))
            lifted += usage.counts()[colour];
    return lifted;
}

} // namespace glyvern
