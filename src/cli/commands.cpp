/*
 * Reports on a font file's layout and creates new font files, either empty or drawn from a
 * TrueType font. The creating commands build all the sets in memory, save them with one
 * WriteFontFile call and print their summary only after it returns, so a throw leaves no success
 * line. Reporting goes from ReadFontLayout through makeFontReport to the text or the JSON printer.
 */
#include "cli/commands.h"

#include "cli/character_names.h"
#include "cli/font_report.h"
#include "cli/sample_font.h"
#include "fonts/font_file.h"
#include "fonts/glyph_bitmap.h"
#include "platform/errors.h"

#include <cstdio>
#include <ostream>

#ifndef GLYVERN_SAMPLE_FONT
#define GLYVERN_SAMPLE_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace glyvern::cli {

std::string failureMessage(const std::exception& e) {
    const auto* open = dynamic_cast<const FileOpenError*>(&e);
    // A system error of 0 means there is no reason to add, so the plain message is used.
    if (open && open->systemError != 0)
        return std::string(e.what()) + ": " + systemErrorText(open->systemError);
    return e.what();
}

void infoCommand(const std::string& fontFile, bool json, std::ostream& out) {
    TFontSets sets;
    uint64_t fileSize = 0;
    // The -1 names no set, so heads are read without any pixels.
    const FontFileExtent extent = ReadFontLayout(fontFile, sets, -1, fileSize);
    const FontReport report = makeFontReport(sets, extent);
    if (json)
        printFontReportJson(out, fontFile, report, sets);
    else
        printFontReport(out, fontFile, report);
}

void newCommand(const std::string& newFile, std::ostream& out) {
    TFontSets sets;
    // The slots start as null pointers, so each needs its own empty set.
    for (auto& slot : sets)
        slot = std::make_unique<TCharacterSet>();
    WriteFontFile(newFile, sets);
    out << "wrote " << newFile << ": " << SetCount << " sets of " << CharacterCount
        << " empty glyphs, " << FontFileSize(sets) << " bytes\n";
}

void sampleCommand(const std::string& newFile, const std::string& fontPath, CodePage page,
                   std::ostream& out) {
    SampleSummary summary;
    TFontSets sets;
    try {
        sets = renderSampleFont(fontPath, page, summary);
    } catch (const FileOpenError& e) {
        // The hint is added only for the default path; a failure of another path goes on
        // unchanged.
        if (fontPath != defaultSampleFont())
            throw;
        throw Error(failureMessage(e) + " (" GLYVERN_SAMPLE_FONT_HINT ")");
    }
    WriteFontFile(newFile, sets);
    out << "wrote " << newFile << ": " << SetCount << " sets of " << CharacterCount
        << " glyphs, the " << summary.drawnCodes << " characters of " << codePageName(page)
        << " drawn from " << summary.fontName << " (" << fontPath << "), " << FontFileSize(sets)
        << " bytes\n";
    if (summary.missingCharacters > 0)
        out << "the font lacks " << summary.missingCharacters
            << " of the characters; they are left empty\n";
}

std::string defaultSampleFont() {
    return GLYVERN_SAMPLE_FONT;
}

std::string pictureName(int code) {
    return GlyphPictureName(code);
}

} // namespace glyvern::cli
