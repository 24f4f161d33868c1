/*
 * Builds the text of the command-line help from one table of commands, so that the full help and
 * the usage of a single command cannot disagree. Each row gives a name, its arguments and a
 * summary; synopsis() lays out the first two and helpEntry() sets the summary beside or below
 * them. helpText() strings all the entries together between a fixed head and fixed notes, while
 * commandUsage() picks one row and leaves out its summary.
 */
#include "cli/usage_text.h"

#include <string_view>
#include <vector>

namespace glyvern::cli {

namespace {

// A row is text for display: nothing here checks a command's real arguments against it. Line
// breaks are chosen by hand with "\n", since the layout code indents lines but does not wrap long
// ones.
struct CommandHelp {
    const char* name;
    const char* arguments; // after the name; "\n" continues them on another line
    const char* summary;   // "\n" continues it on another line
};

// In the order the help lists them.
const std::vector<CommandHelp>& commands() {
    // Built on the first call and kept for the rest of the run, so both callers walk the same
    // rows.
    static const std::vector<CommandHelp> list = {
        {"info", "FONTFILE [--json]", "sets, glyph counts and sizes, and the file's size"},
        {"export", "FONTFILE SET CODE OUT.bmp|OUT.png [--format bmp|png]",
         "one glyph as a BMP or PNG picture"},
        {"import", "FONTFILE SET CODE IN.bmp|IN.png [--format bmp|png] [--output NEWFILE]",
         "replace one glyph with a BMP or PNG picture"},
        {"export-set", "FONTFILE SET DIR", "all glyphs of a set as DIR/032.bmp ... DIR/255.bmp"},
        {"import-set", "FONTFILE SET DIR [--output NEWFILE]",
         "replace every glyph whose picture DIR holds"},
        {"export-sheet", "FONTFILE SET OUT.png|OUT.bmp [--cell WxH]",
         "the whole set as one sheet of 16 x 14 cells"},
        {"import-sheet", "FONTFILE SET SHEET [--output NEWFILE]",
         "replace the set's glyphs with a sheet's"},
        {"new", "NEWFILE", "a font file of ten sets of empty glyphs"},
        {"sample", "NEWFILE [--font TTF] [--codepage N]",
         "a complete font file drawn from a TrueType font"},
        {"recolour",
         "FONTFILE SET|all [FROM=TO ...] [--hue DEG] [--saturation PCT]\n"
         "[--brightness PCT] [--output NEWFILE]",
         "recolour a set or every set, as the colour editor"},
        {"palette", "FONTFILE SET|all", "the colours of a set with their pixel counts"},
        {"render-text",
         "FONTFILE SET|all TEXT OUT.png [--zoom N] [--spacing N] [--align bottom|top]\n"
         "[--background #rrggbb] [--codepage N]",
         "TEXT written in the font, as the preview draws it"},
        {"render",
         "FONTFILE SET FONT [--size N] [--fill COLOUR] [--outline N:COLOUR]\n"
         "[--shadow X,Y:COLOUR] [--smooth BACKDROP] [--chars all|missing|FROM-TO]\n"
         "[--width advance|ink] [--line-height N] [--baseline N] [--face N]\n"
         "[--codepage N] [--output NEWFILE]",
         "draw a set from a font file (TrueType, OpenType, or\n"
         "a bitmap font at its own sizes) or installed font\n"
         "name; COLOUR is #RRGGBB or 0x7FFF"},
        {"diff", "FONT1 FONT2 [--json] [--codepage N]",
         "what differs, set by set: headers, and glyphs with\n"
         "their sizes, third bytes and differing pixel words"},
        {"copy-set", "FROMFILE SET TOFILE SET [--output NEWFILE]",
         "one set (header and all 224 glyphs) over another"},
        {"copy", "FROMFILE SET CODE[-CODE] TOFILE SET [--to CODE] [--output NEWFILE]",
         "a glyph or a run of them to the same codes of\n"
         "TOFILE's set, or from the code --to gives"},
        {"transform", "FONTFILE SET|all OP ... [--chars CODE[-CODE]] [--output NEWFILE]",
         "operations, in order, on every glyph of a set or of\n"
         "every set (or on those --chars names): shift DX,DY,\n"
         "flip h|v, crop, pad L,T,R,B, same-height bottom|top,\n"
         "outline N:COLOUR (N 1 to 3), shadow DX,DY:COLOUR\n"
         "(-8 to 8), bold, italic K (2 to 8), scale N (2 to 4),\n"
         "scale2x, scale3x, recolour FROM=TO ..."},
    };
    return list;
}

constexpr const char* Head =
    "usage: glyvern-cli COMMAND ARGUMENTS\n"
    "       glyvern-cli --help | -h      this text (also after a command)\n"
    "       glyvern-cli --version        the program's name and version\n";

// The commands that save in place are typed out here, not taken from the table, so a new row with
// --output also needs its name added to this list.
constexpr const char* Notes =
    "SET is 0 to 9; CODE is a character code from 32 to 255, as 65 or 0x41.\n"
    "--codepage N says which character each code stands for, as the Windows the game runs\n"
    "on does: N is 874 or 1250 to 1258; the system's page by default.\n"
    "import, import-set, import-sheet, recolour, render, copy-set, copy and transform save in\n"
    "place unless --output names another file; FROMFILE may be TOFILE.\n"
    "Pictures are PNG for names ending in .png, BMP otherwise, unless --format says.\n"
    "FROM and TO are 0x0000 to 0x7fff or #rrggbb; DEG -180 to 180; PCT -100 to 100.\n"
    "Exit status: 0 done, 1 failed (nothing written), 2 bad usage; for diff 0 the same,\n"
    "1 different, 2 bad usage or a file it cannot read.\n";

// Counted from 0: a summary line has 36 characters before it, whether spaces or the end of a
// synopsis.
constexpr size_t SummaryColumn = 36;

// The pieces are views into text, not copies, so the text must outlive them; the table's string
// literals do. An empty text gives one empty line, and a text ending in "\n" gives an empty last
// line.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // On the last line end is npos, and end - start is still a huge count, which substr cuts
        // down to what remains.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// The name and its arguments after lead, each continued line indented as the help indents it,
// under the first argument there.
std::string synopsis(const std::string& lead, const CommandHelp& c) {
    // Two spaces of the help's lead, the name and one space: 11 for "recolour". The width ignores
    // lead, so under the longer "usage: glyvern-cli " the continued lines keep the help's indent
    // and do not line up with the first argument.
    const std::string indent(2 + std::string_view(c.name).size() + 1, ' ');
    std::string text = lead + c.name;
    const std::vector<std::string_view> lines = linesOf(c.arguments);
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? std::string(" ") : "\n" + indent) + std::string(lines[i]);
    return text;
}

// The summary in its column: beside the synopsis when two spaces still fit, else under it.
std::string helpEntry(const CommandHelp& c) {
    std::string text = synopsis("  ", c);
    // The width of the last synopsis line alone, as that is the one the summary would share.
    // Without a "\n", rfind gives npos and npos + 1 wraps to 0, so the whole text is counted.
    const size_t lastLine = text.size() - (text.rfind('\n') + 1);
    // The info synopsis is 24 wide, so 12 spaces bring it to column 36; the diff synopsis is 42
    // wide, so its summary starts on a new line. The test also keeps the subtraction from going
    // below zero.
    text += lastLine + 2 <= SummaryColumn ? std::string(SummaryColumn - lastLine, ' ')
                                          : "\n" + std::string(SummaryColumn, ' ');
    const std::vector<std::string_view> lines = linesOf(c.summary);
    // The first line gets no indent, because the padding above has already reached the column.
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n" + std::string(SummaryColumn, ' ')) + std::string(lines[i]);
    return text + "\n";
}

} // namespace

const std::string& helpText() {
    // Put together once, on the first call; the reference handed out stays good until the program
    // ends.
    static const std::string text = [] {
        std::string t = Head;
        for (const CommandHelp& c : commands())
            t += helpEntry(c);
        return t + Notes;
    }();
    return text;
}

std::string commandUsage(const std::string& command) {
    // The whole name must match, case included, so "export" does not find "export-set".
    for (const CommandHelp& c : commands())
        if (command == c.name)
            return synopsis("usage: glyvern-cli ", c) + "\n";
    return "";
}

const std::string& helpPointer() {
    static const std::string text = "'glyvern-cli --help' lists every command and option.\n";
    return text;
}

} // namespace glyvern::cli
