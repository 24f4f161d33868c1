/*
 * Measures each set of a loaded font against the size of its file and prints the result as a table
 * or as JSON. makeFontReport walks the sets in file order, adding up block sizes to find where
 * each starts and how much of it the file holds. Both printers take those figures from the report;
 * the JSON one also goes back to the sets for each glyph's head, so it must be given the same sets
 * the report was made from.
 */
#include "cli/font_report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace glyvern::cli {

namespace {

constexpr uint64_t GlyphHeadBytes = 3;

// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
size_t utf8Length(const std::string& s, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    size_t n;
    char32_t min;
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    // Continuation bytes, 0x80 to 0xBF, cannot start a sequence either and end in the last branch.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop so that the continuation bytes are read only inside the string.
    if (i + n > s.size())
        return 0;
    // Keeps the payload bits of the lead byte: 5 for a length of 2, 4 for 3, and 3 for 4. For the
    // bytes C3 A9 this gives 0x03, and the loop then makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = b & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (c < min || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    return n;
}

const char* boolean(bool value) {
    return value ? "true" : "false";
}

// "not a whole font file: it ends inside set 9, after 9 whole sets"; nothing for a whole one.
void printWhereItEnds(std::ostream& out, const FontFileExtent& e) {
    if (e.complete())
        return;
    if (!e.isFontFile()) {
        out << "not a font file: it ends inside set 0, before any set is whole\n";
        return;
    }
    // Sets are numbered from 0, so the count of whole sets is also the number of the set that is
    // cut.
    out << "not a whole font file: it ends inside set " << e.wholeSets << ", after " << e.wholeSets
        << (e.wholeSets == 1 ? " whole set\n" : " whole sets\n");
}

} // namespace

FontReport makeFontReport(const TFontSets& sets, const FontFileExtent& extent) {
    // Stands in for a set whose pointer is null, which is then reported as having no glyphs with
    // pixels.
    static const TCharacterSet empty;
    FontReport report;
    report.extent = extent;
    const uint64_t fileSize = extent.fileSize;
    uint64_t offset = 0;
    for (int s = 0; s < SetCount; ++s) {
        const TCharacterSet& set = sets[s] ? *sets[s] : empty;
        SetReport& r = report.sets[s];
        r.header = set.Header;
        r.offset = offset;
        // Starts at 1 for the header byte. Each glyph adds its 3-byte head and 2 bytes a pixel, so
        // a set of 224 empty glyphs takes 1 + 224 * 3 = 673 bytes.
        r.layoutBytes = 1;
        for (const TCharacter& c : set.Characters) {
            r.layoutBytes += GlyphHeadBytes + pixelCount(c) * 2;
            // A glyph with one side 0 has no pixels, so its other side must not count towards the
            // largest sizes.
            if (c.Width > 0 && c.Height > 0) {
                ++r.glyphsWithPixels;
                r.largestWidth = std::max<int>(r.largestWidth, c.Width);
                r.largestHeight = std::max<int>(r.largestHeight, c.Height);
            }
        }
        // The comparison comes first because the subtraction is unsigned and would wrap once the
        // block starts past the end of the file. With blocks of 673 bytes and a file of 700, set 0
        // holds 673, set 1 holds 27 and the later ones 0.
        r.bytesInFile = fileSize > offset ? std::min(r.layoutBytes, fileSize - offset) : 0;
        offset += r.layoutBytes;
    }
    return report;
}

void printFontReport(std::ostream& out, const std::string& path, const FontReport& report) {
    out << path << "\n";
    out << "set  header  glyphs with pixels  largest width  largest height    bytes\n";
    char line[128];
    for (int s = 0; s < SetCount; ++s) {
        const SetReport& r = report.sets[s];
        // The field widths match the heading printed above, so the two must be changed together.
        // The cast makes the 64-bit count fit %llu on every platform.
        std::snprintf(line, sizeof line, "%3d  %6d  %18d  %13d  %14d  %7llu\n", s, r.header,
                      r.glyphsWithPixels, r.largestWidth, r.largestHeight,
                      static_cast<unsigned long long>(r.bytesInFile));
        out << line;
    }
    const FontFileExtent& e = report.extent;
    out << "file: " << e.fileSize << " bytes";
    if (e.missingBytes() > 0) {
        out << ", " << e.missingBytes() << " bytes shorter than its layout (" << e.setsSize
            << " bytes); what is missing loads as empty glyphs\n";
    } else if (e.trailingBytes() > 0) {
        out << ", " << e.trailingBytes() << " trailing bytes after set 9 (a save drops them)\n";
    } else {
        out << ", exactly its layout\n";
    }
    printWhereItEnds(out, e);
}

// Writes everything on one line, ending in a newline. "bytes" is what the file holds of a set and
// "layoutBytes" what its heads call for, so they differ where the file is cut short.
void printFontReportJson(std::ostream& out, const std::string& path, const FontReport& report,
                         const TFontSets& sets) {
    static const TCharacterSet empty;
    const FontFileExtent& e = report.extent;
    out << "{\"file\":" << jsonString(path) << ",\"size\":" << e.fileSize
        << ",\"layoutSize\":" << e.setsSize << ",\"short\":" << boolean(!e.complete())
        << ",\"missingBytes\":" << e.missingBytes() << ",\"trailingBytes\":" << e.trailingBytes()
        << ",\"wholeSets\":" << e.wholeSets << ",\"fontFile\":" << boolean(e.isFontFile())
        << ",\"sets\":[";
    for (int s = 0; s < SetCount; ++s) {
        const SetReport& r = report.sets[s];
        const TCharacterSet& set = sets[s] ? *sets[s] : empty;
        out << (s > 0 ? "," : "") << "{\"index\":" << s << ",\"header\":" << int{r.header}
            << ",\"offset\":" << r.offset << ",\"bytes\":" << r.bytesInFile
            << ",\"layoutBytes\":" << r.layoutBytes
            << ",\"glyphsWithPixels\":" << r.glyphsWithPixels
            << ",\"largestWidth\":" << r.largestWidth << ",\"largestHeight\":" << r.largestHeight
            << ",\"glyphs\":[";
        for (int i = 0; i < CharacterCount; ++i) {
            const TCharacter& c = set.Characters[i];
            out << (i > 0 ? "," : "") << "{\"code\":" << i + FirstCharCode
                << ",\"width\":" << int{c.Width} << ",\"height\":" << int{c.Height}
                << ",\"extra\":" << int{c.Extra} << "}";
        }
        out << "]}";
    }
    out << "]}\n";
}

// Goes through the string by whole characters so that the result is valid JSON even for a path
// with arbitrary bytes.
std::string jsonString(const std::string& s) {
    std::string json = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b == '"' || b == '\\') {
            json += '\\';
            json += static_cast<char>(b);
            ++i;
        } else if (b < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", b);
            json += escape;
            ++i;
        } else if (const size_t n = utf8Length(s, i); n > 0) {
            json.append(s, i, n);
            i += n;
        } else {
            // Only one byte is passed over, so reading resumes at the next one: the bytes C3 28
            // give U+FFFD and then "(".
            json += "\\ufffd";
            ++i;
        }
    }
    return json + "\"";
}

} // namespace glyvern::cli
