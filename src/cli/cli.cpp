/*
 * Runs one command line and gives its exit status. run answers help first, then hands the
 * arguments to runCommand, where parse sorts them into an Invocation by the command's entry in
 * commandShapes, checkOperands tries the values, and dispatch converts them again and calls the
 * command. Bad input is reported by throwing UsageError, in places translated from another
 * module's exception, and run turns exceptions into messages and statuses. One FontFiles object
 * serves the whole call and supplies the warnings printed after success. A new command needs an
 * entry in the table, its checks and a branch in dispatch.
 */
#include "cli/cli.h"

#include "cli/commands.h"
#include "cli/recolour_command.h"
#include "cli/render_arguments.h"
#include "cli/render_text.h"
#include "cli/usage_text.h"
#include "drawing/glyph_operations.h"
#include "fonts/code_page.h"
#include "fonts/font_file.h"
#include "platform/errors.h"
#include "render/font_face.h"

#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace glyvern::cli {

namespace {

// Marks a mistake in the arguments, as opposed to a command that failed at its work. run catches
// it ahead of std::exception, adds the command's usage and returns ExitUsage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operand names serve only for messages, while parse checks their number; option names are
// matched against the two lists. Only the pointers are kept, so the texts must live as long as the
// table, as string literals do.
struct CommandShape {
    std::vector<const char*> operands;
    std::vector<const char*> flags;        // options without a value
    std::vector<const char*> valueOptions; // options that take the next argument
    // Null means exactly the named operands; otherwise their number is a minimum, and this text
    // ends the list in the message.
    const char* more = nullptr;            // the operands allowed past those named
};

const std::map<std::string, CommandShape>& commandShapes() {
    // Built on the first call and kept until the program ends, so the iterator and reference parse
    // takes from it stay valid.
    static const std::map<std::string, CommandShape> shapes = {
        {"info", {{"FONTFILE"}, {"--json"}, {}}},
        {"export", {{"FONTFILE", "SET", "CODE", "OUT.bmp"}, {}, {"--format"}}},
        {"import", {{"FONTFILE", "SET", "CODE", "IN.bmp"}, {}, {"--output", "--format"}}},
        {"export-set", {{"FONTFILE", "SET", "DIR"}, {}, {}}},
        {"import-set", {{"FONTFILE", "SET", "DIR"}, {}, {"--output"}}},
        {"export-sheet", {{"FONTFILE", "SET", "OUT.png"}, {}, {"--cell"}}},
        {"import-sheet", {{"FONTFILE", "SET", "SHEET"}, {}, {"--output"}}},
        {"new", {{"NEWFILE"}, {}, {}}},
        {"sample", {{"NEWFILE"}, {}, {"--font", "--codepage"}}},
        {"recolour",
         {{"FONTFILE", "SET"},
          {},
          {"--hue", "--saturation", "--brightness", "--output"},
          "[FROM=TO ...]"}},
        {"palette", {{"FONTFILE", "SET"}, {}, {}}},
        {"render-text",
         {{"FONTFILE", "SET|all", "TEXT", "OUT.png"},
          {},
          {"--zoom", "--spacing", "--align", "--background", "--codepage"}}},
        {"render",
         {{"FONTFILE", "SET", "FONT"},
          {},
          {"--size", "--fill", "--outline", "--shadow", "--smooth", "--chars", "--width",
           "--line-height", "--baseline", "--face", "--codepage", "--output"}}},
        {"diff", {{"FONT1", "FONT2"}, {"--json"}, {"--codepage"}}},
        {"copy-set", {{"FROMFILE", "SET", "TOFILE", "SET"}, {}, {"--output"}}},
        {"copy", {{"FROMFILE", "SET", "CODE[-CODE]", "TOFILE", "SET"}, {}, {"--to", "--output"}}},
        {"transform", {{"FONTFILE", "SET|all"}, {}, {"--chars", "--output"}, "OP ..."}},
    };
    return shapes;
}

bool contains(const std::vector<const char*>& names, const std::string& name) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// What parse makes of the arguments. It holds at least as many operands as the command's shape
// names, which is why later code indexes them without a check of its own.
struct Invocation {
    std::string command;
    std::vector<std::string> operands;
    std::map<std::string, std::string> options; // flags map to ""
};

// What a value option takes, for the message when it has none.
std::string valueName(const std::string& option) {
    if (option == "--hue")
        return "a number of degrees";
    if (option == "--saturation" || option == "--brightness")
        return "a percentage";
    if (option == "--output" || option == "--font")
        return "a file name";
    if (option == "--to")
        return "a character code";
    if (option == "--chars")
        return "a character code or a run of them";
    if (option == "--codepage")
        return "a code page, one of " + codePageNumbers();
    // Reached by the options without a wording of their own, such as --zoom or --align.
    return "a value";
}

// "but 2 arguments were given", for a command given the wrong number of them.
std::string butGiven(size_t count) {
    return "but " + std::to_string(count) +
           (count == 1 ? " argument was given" : " arguments were given");
}

std::string joined(const std::vector<const char*>& words) {
    std::string text;
    for (const char* w : words)
        text += (text.empty() ? "" : " ") + std::string(w);
    return text;
}

// Goes through the arguments once, left to right, and counts the operands only at the end, so an
// unknown option is reported before a missing operand. args must not be empty, or at throws.
// Values are only stored here; what they mean is checked later.
Invocation parse(const std::vector<std::string>& args) {
    Invocation inv;
    inv.command = args.at(0);
    const auto shape = commandShapes().find(inv.command);
    if (shape == commandShapes().end()) {
        // The first argument is taken for the command, so an option placed ahead of the command
        // ends up here.
        if (!inv.command.empty() && inv.command[0] == '-')
            throw UsageError("unknown option '" + inv.command + "'");
        throw UsageError("unknown command '" + inv.command + "'");
    }
    const CommandShape& s = shape->second;
    bool optionsEnded = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "-1" is a (bad) number, not an option.
        const bool negative = arg.size() > 1 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
        // A lone "-" is an operand too, as is everything after "--". So "-5" is passed on as an
        // operand, while "-x" is looked up as an option.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || negative) {
            inv.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only a double-dash option is split, and at its first '=': "--hue=30" gives "--hue" and
        // "30", and "--output=a=b" keeps "a=b" as its value.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        // The name has lost its '=' part by now, so "--hue=5 --hue 6" counts as a repeat.
        if (inv.options.count(name) != 0)
            throw UsageError(name + " is given twice");
        // A flag written with a value, as "--json=yes", fails this test and the next and ends as
        // an unknown option.
        if (contains(s.flags, name) && !value) {
            inv.options[name] = "";
        } else if (contains(s.valueOptions, name)) {
            if (!value) {
                if (i + 1 >= args.size())
                    throw UsageError(name + " needs " + valueName(name));
                // The next argument is taken whatever it looks like, so "--hue -30" passes -30 on
                // as the value. The increment keeps the loop from reading it again as an argument
                // of its own.
                value = args[++i];
            }
            // Catches both "--output=" and an empty next argument, so a stored value option is
            // never empty and "" is left to flags.
            if (value->empty())
                throw UsageError(name + " needs " + valueName(name));
            inv.options[name] = *value;
        } else {
            throw UsageError("unknown option '" + arg + "' for " + inv.command);
        }
    }
    // Here only too few operands is a mistake. Those past the named ones are left to the command's
    // own parser.
    if (s.more && inv.operands.size() < s.operands.size())
        throw UsageError(inv.command + " takes " + joined(s.operands) + " " + s.more + ", " +
                         butGiven(inv.operands.size()));
    if (!s.more && inv.operands.size() != s.operands.size())
        throw UsageError(inv.command + " takes " + joined(s.operands) + ", " +
                         butGiven(inv.operands.size()));
    return inv;
}

// An absent option gives nullopt, while a flag that was given holds "", so a flag must be tested
// with has_value and not by its text.
std::optional<std::string> option(const Invocation& inv, const std::string& name) {
    const auto it = inv.options.find(name);
    if (it == inv.options.end())
        return std::nullopt;
    return it->second;
}

int setOperand(const std::string& text) {
    const int set = parseSet(text);
    if (set < 0)
        throw UsageError("SET must be a font set from 0 to " + std::to_string(SetCount - 1) +
                         ", not '" + text + "'");
    return set;
}

int codeOperand(const std::string& text) {
    const int code = parseCode(text);
    if (code < 0)
        throw UsageError("CODE must be a character code from 32 to 255, written as 65 or "
                         "0x41, not '" +
                         text + "'");
    return code;
}

// "65", "0x41", or a run "65-90" whose first code is not past its last; what names the operand
// or option in the message.
CodeRange rangeOperand(const std::string& text, const std::string& what = "CODE") {
    // Without a dash, substr takes the whole text and both ends are the same code. "65-90" gives
    // 65 and 90; "-90" and "65-" leave an empty half, which parseCode refuses, and "65-70-80"
    // fails at the second dash.
    const size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    const CodeRange range{parseCode(first), parseCode(last)};
    if (range.first < 0 || range.last < 0)
        throw UsageError(what +
                         " must be a character code from 32 to 255 or a run of them, "
                         "written as 65, 0x41 or 65-90, not '" +
                         text + "'");
    if (range.first > range.last)
        throw UsageError("the run " + text +
                         " is reversed: its first code must not come after its last");
    return range;
}

// Where a copy's run starts in the target set: --to, or the run's own first code. The whole run
// must fit below 256.
int targetCode(const Invocation& inv, const CodeRange& range) {
    const std::optional<std::string> text = option(inv, "--to");
    const int code = text ? parseCode(*text) : range.first;
    // Only --to can give a negative code, since the range has been through rangeOperand, so text
    // holds a value when the message reads it.
    if (code < 0)
        throw UsageError("--to must be a character code from 32 to 255, written as 65 or 0x41, "
                         "not '" +
                         *text + "'");
    // For 65-90 with --to 240, last is 240 + 26 - 1 = 265, which is over 255, and the message
    // names 65 + 256 - 240 = 81 as the first code that does not fit. Without --to, last is the
    // run's own last code and fits.
    const int last = code + range.count() - 1;
    if (last > 255)
        throw UsageError("codes " + std::to_string(range.first) + "-" + std::to_string(range.last) +
                         " copied to " + std::to_string(code) + " would run to " +
                         std::to_string(last) + ": code " +
                         std::to_string(range.first + 256 - code) +
                         " would become 256, which does not fit (codes run to 255)");
    return code;
}

RecolourRequest recolourRequest(const Invocation& inv) {
    try {
        // The operands from the third on are the FROM=TO changes, and there may be none. The
        // parser's exception becomes a UsageError, so that run shows the usage text and returns
        // ExitUsage.
        return parseRecolourRequest(
            inv.operands[1], std::vector<std::string>(inv.operands.begin() + 2, inv.operands.end()),
            option(inv, "--hue"), option(inv, "--saturation"), option(inv, "--brightness"));
    } catch (const BadRecolourArgument& e) {
        throw UsageError(e.what());
    }
}

// The page that says which character each code stands for: --codepage, or the system's.
CodePage codePageOption(const Invocation& inv) {
    const std::optional<std::string> text = option(inv, "--codepage");
    if (!text)
        return systemCodePage();
    // At most five digits keep std::stoi within an int, and the digit test keeps it from throwing
    // on words or reading only the front of "1251x".
    const bool digits = !text->empty() && text->size() <= 5 &&
                        text->find_first_not_of("0123456789") == std::string::npos;
    if (const auto page = digits ? CodePage::byNumber(std::stoi(*text)) : std::nullopt)
        return *page;
    throw UsageError("--codepage must be one of " + codePageNumbers() + ", not '" + *text + "'");
}

render::RenderOptions renderOptions(const Invocation& inv) {
    render::RenderOptions o;
    try {
        o = renderOptionsFrom(inv.operands.at(2), inv.options);
    } catch (const RenderArgumentError& e) {
        throw UsageError(e.what());
    }
    // Set after the try, because the assignment there replaces the whole of o.
    o.codePage = codePageOption(inv);
    return o;
}

SetScope scopeOperand(const std::string& text) {
    try {
        return parseScope(text);
    } catch (const BadRecolourArgument& e) {
        throw UsageError(e.what());
    }
}

std::vector<int> transformSets(const std::string& text) {
    const SetScope scope = scopeOperand(text);
    if (!scope.allSets)
        return {scope.set};
    // "all" becomes the list 0 to SetCount - 1, as a single set becomes a list of one, so
    // transformCommand gets the same form either way.
    std::vector<int> sets;
    for (int set = 0; set < SetCount; ++set)
        sets.push_back(set);
    return sets;
}

CodeRange charsOption(const Invocation& inv) {
    const std::optional<std::string> text = option(inv, "--chars");
    // Without --chars the run covers CharacterCount codes; both of its ends are included, hence
    // the - 1.
    if (!text)
        return {FirstCharCode, FirstCharCode + CharacterCount - 1};
    return rangeOperand(*text, "--chars");
}

std::vector<GlyphOperation> transformOperations(const Invocation& inv) {
    const std::vector<std::string> words(inv.operands.begin() + 2, inv.operands.end());
    // parse lets a transform without operations through, as its shape names only two operands, so
    // the empty case is refused here.
    if (words.empty())
        throw UsageError("transform needs an operation after SET, such as scale 2");
    try {
        return ParseGlyphOperations(words);
    } catch (const OperationError& e) {
        throw UsageError(e.what());
    }
}

std::optional<PictureFormat> formatOption(const Invocation& inv) {
    const std::optional<std::string> text = option(inv, "--format");
    // nullopt leaves the choice of format to the command. The names below match in lower case
    // only, so "PNG" is refused.
    if (!text)
        return std::nullopt;
    if (*text == "bmp")
        return PictureFormat::Bmp;
    if (*text == "png")
        return PictureFormat::Png;
    throw UsageError("--format must be bmp or png, not '" + *text + "'");
}

std::optional<SheetCell> cellOption(const Invocation& inv) {
    const std::optional<std::string> text = option(inv, "--cell");
    if (!text)
        return std::nullopt;
    const std::optional<SheetCell> cell = parseCell(*text);
    if (!cell)
        throw UsageError("--cell must be WIDTHxHEIGHT, each 1 to 256, as 32x40, not '" + *text +
                         "'");
    return cell;
}

// Reads a whole number of one to three digits, so a sign or a value past 999 is refused whatever
// most allows. least must be 0 or more, because -1 stands for text that is not a number. fallback
// is returned without a range check.
int numberOption(const Invocation& inv, const std::string& name, int least, int most,
                 int fallback) {
    const std::optional<std::string> text = option(inv, name);
    if (!text)
        return fallback;
    const bool digits = !text->empty() && text->size() <= 3 &&
                        text->find_first_not_of("0123456789") == std::string::npos;
    const int value = digits ? std::stoi(*text) : -1;
    if (value < least || value > most)
        throw UsageError(name + " must be a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not '" + *text + "'");
    return value;
}

uint32_t colourOption(const Invocation& inv) {
    const std::string text = option(inv, "--background").value_or("#ffffff");
    // Seven characters are '#' and six hex digits, so std::stoul gets only digits and at most 24
    // bits: "#ff8000" gives 0xFF8000, with red in the highest of the three bytes.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw UsageError("--background must be a colour written as #rrggbb, not '" + text + "'");
    return static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

// Gathers what render-text needs without opening the font file, so checkOperands can call it for
// its errors alone and dispatch for its result. Operands are checked first, then options, and the
// first mistake found is the one reported.
RenderTextRequest renderTextRequest(const Invocation& inv) {
    const auto& a = inv.operands;
    RenderTextRequest request;
    request.fontFile = a[0];
    if (a[1] == "all") {
        for (int set = 0; set < SetCount; ++set)
            request.sets.push_back(set);
    } else if (parseSet(a[1]) >= 0) {
        request.sets.push_back(parseSet(a[1]));
    } else {
        throw UsageError("SET must be a font set from 0 to " + std::to_string(SetCount - 1) +
                         " or 'all', not '" + a[1] + "'");
    }
    const std::optional<std::u32string> text = decodeUtf8(a[2]);
    if (!text)
        throw UsageError("TEXT is not valid UTF-8");
    if (text->empty())
        throw UsageError("TEXT is empty, and a picture cannot be 0 pixels wide");
    request.text = *text;
    request.picture = a[3];
    // The size test keeps the start of substr from wrapping below zero, and it also refuses a bare
    // ".png". A mixed case such as ".Png" is refused too.
    const std::string extension =
        request.picture.size() > 4 ? request.picture.substr(request.picture.size() - 4) : "";
    if (extension != ".png" && extension != ".PNG")
        throw UsageError("OUT.png must name a .png file, not '" + request.picture + "'");
    request.zoom = numberOption(inv, "--zoom", MinZoom, MaxZoom, 1);
    request.layout.spacing = numberOption(inv, "--spacing", MinSpacing, MaxSpacing, 0);
    const std::string align = option(inv, "--align").value_or("bottom");
    if (align != "bottom" && align != "top")
        throw UsageError("--align must be bottom or top, not '" + align + "'");
    request.layout.align = align == "top" ? LineAlign::Top : LineAlign::Bottom;
    request.background = colourOption(inv);
    request.layout.codePage = codePageOption(inv);
    return request;
}

// The font render draws from, opened before the font file is read: a size it cannot be drawn
// at is bad usage, as every other option out of range is.
std::unique_ptr<render::FontFace> renderFont(const render::RenderOptions& options) {
    // The constructor stands outside the try, so what it throws goes on unchanged and is not
    // counted as bad usage; only a refused size becomes a UsageError.
    auto face = std::make_unique<render::FontFace>(options.font, options.faceIndex);
    try {
        face->checkPixelSize(options.pixelSize);
    } catch (const Error& e) {
        throw UsageError(e.what());
    }
    return face;
}

// Returns the exit status: ExitDone, but for diff ExitDifferent when the fonts differ.
int dispatch(const Invocation& inv, FontFiles& fonts, std::ostream& out) {
    // checkOperands has been through the same unchanged inv, so the set, code and option values
    // converted below are ones it accepted. Each index follows the command's operand list in
    // commandShapes; reordering that list means changing the indexes here and in checkOperands.
    const auto& a = inv.operands;
    const std::string& c = inv.command;
    // A true result from diffCommand gives ExitDone. The other commands' calls yield no status, so
    // they share the ExitDone at the end unless they throw.
    if (c == "diff")
        return diffCommand(a[0], a[1], option(inv, "--json").has_value(), codePageOption(inv), out)
                   ? ExitDone
                   : ExitDifferent;
    if (c == "copy-set") {
        copySetCommand(fonts, a[0], setOperand(a[1]), a[2], setOperand(a[3]),
                       option(inv, "--output"), out);
    } else if (c == "copy") {
        const CodeRange range = rangeOperand(a[2]);
        copyCommand(fonts, a[0], setOperand(a[1]), range, a[3], setOperand(a[4]),
                    targetCode(inv, range), option(inv, "--output"), out);
    } else if (c == "info") {
        infoCommand(a[0], option(inv, "--json").has_value(), out);
    } else if (c == "export") {
        const int set = setOperand(a[1]);
        exportCommand(fonts, a[0], set, codeOperand(a[2]), a[3], formatOption(inv), out);
    } else if (c == "import") {
        const int set = setOperand(a[1]);
        importCommand(fonts, a[0], set, codeOperand(a[2]), a[3], formatOption(inv),
                      option(inv, "--output"), out);
    } else if (c == "export-set") {
        exportSetCommand(fonts, a[0], setOperand(a[1]), a[2], out);
    } else if (c == "import-set") {
        importSetCommand(fonts, a[0], setOperand(a[1]), a[2], option(inv, "--output"), out);
    } else if (c == "export-sheet") {
        exportSheetCommand(fonts, a[0], setOperand(a[1]), a[2], cellOption(inv), out);
    } else if (c == "import-sheet") {
        importSheetCommand(fonts, a[0], setOperand(a[1]), a[2], option(inv, "--output"), out);
    } else if (c == "new") {
        newCommand(a[0], out);
    } else if (c == "sample") {
        sampleCommand(a[0], option(inv, "--font").value_or(defaultSampleFont()),
                      codePageOption(inv), out);
    } else if (c == "recolour") {
        recolourCommand(fonts, a[0], recolourRequest(inv), option(inv, "--output"), out);
    } else if (c == "palette") {
        paletteCommand(fonts, a[0], scopeOperand(a[1]), out);
    } else if (c == "render-text") {
        renderTextCommand(fonts, renderTextRequest(inv), out);
    } else if (c == "render") {
        const render::RenderOptions options = renderOptions(inv);
        const std::unique_ptr<render::FontFace> face = renderFont(options);
        renderCommand(fonts, a[0], setOperand(a[1]), *face, options, option(inv, "--output"), out);
    } else if (c == "transform") {
        transformCommand(fonts, a[0], transformSets(a[1]), charsOption(inv),
                         transformOperations(inv), option(inv, "--output"), out);
    }
    // A command in the table without a branch above would also end here, doing nothing and
    // reporting success.
    return ExitDone;
}

// Operands are checked before a command touches any file, so that a bad SET or CODE is a usage
// mistake even when the font file is missing too.
void checkOperands(const Invocation& inv) {
    const auto& c = inv.command;
    // The results of the calls in this function are dropped; they are made for the UsageError they
    // throw. SET is tried first, so its mistake is reported ahead of one in CODE or an option.
    if (c == "export" || c == "import" || c == "export-set" || c == "import-set" ||
        c == "export-sheet" || c == "import-sheet" || c == "render")
        setOperand(inv.operands[1]);
    if (c == "render")
        renderOptions(inv);
    if (c == "export" || c == "import") {
        codeOperand(inv.operands[2]);
        formatOption(inv);
    }
    if (c == "export-sheet")
        cellOption(inv);
    if (c == "recolour")
        recolourRequest(inv);
    if (c == "palette")
        scopeOperand(inv.operands[1]);
    if (c == "render-text")
        renderTextRequest(inv);
    if (c == "sample" || c == "diff")
        codePageOption(inv);
    if (c == "copy-set" || c == "copy") {
        setOperand(inv.operands[1]);
        // copy has CODE and TOFILE ahead of its second SET, which puts it at index 4; in copy-set
        // it is at 3.
        setOperand(inv.operands[c == "copy" ? 4 : 3]);
    }
    if (c == "copy")
        targetCode(inv, rangeOperand(inv.operands[2]));
    if (c == "transform") {
        transformSets(inv.operands[1]);
        transformOperations(inv);
        charsOption(inv);
    }
}

bool isHelp(const std::string& arg) {
    return arg == "-h" || arg == "--help";
}

// "--version" stands alone: anything after it is a mistake, as for a command given too much.
void printVersion(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() > 1)
        throw UsageError("--version takes no arguments, " + butGiven(args.size() - 1));
    out << "glyvern-cli " << GLYVERN_VERSION << "\n";
}

int runCommand(const std::vector<std::string>& args, FontFiles& fonts, std::ostream& out) {
    if (args.empty())
        throw UsageError("no command given");
    // Comes before parse, which would take "--version" for a command and refuse it. It counts only
    // as the first argument.
    if (args[0] == "--version") {
        printVersion(args, out);
        return ExitDone;
    }
    const Invocation inv = parse(args);
    checkOperands(inv);
    return dispatch(inv, fonts, out);
}

} // namespace

// Splits at the first x of either case: "32x40" gives the sides 32 and 40, while "32x40x5" leaves
// "40x5", which the digit test refuses. One bad side is enough to give nullopt.
std::optional<SheetCell> parseCell(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const auto side = [](const std::string& digits) {
        // At most three digits, so std::stoi cannot overflow; the range is checked on the number
        // itself.
        if (digits.empty() || digits.size() > 3 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        const int value = std::stoi(digits);
        return value >= 1 && value <= MaxSheetCellSide ? value : -1;
    };
    const int width = side(text.substr(0, x));
    const int height = side(text.substr(x + 1));
    if (width < 0 || height < 0)
        return std::nullopt;
    return SheetCell{width, height};
}

// Takes exactly one digit, so "07" and "+1" give -1. The subtraction works because C++ guarantees
// that the digits have consecutive values.
int parseSet(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9')
        return -1;
    return text[0] - '0';
}

int parseCode(const std::string& text) {
    int base = 10;
    size_t start = 0;
    // The prefix counts only with something after it: "0x41" is 4 * 16 + 1 = 65, but a bare "0x"
    // stays decimal and fails at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        start = 2;
    }
    if (start >= text.size())
        return -1;
    int value = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const char ch = text[i];
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            return -1;
        // value is at most 255 before this step, so the largest it can reach is 255 * 16 + 15 =
        // 4095.
        value = value * base + digit;
        if (value > 255)
            return -1; // also keeps long inputs from overflowing
    }
    // A code that is too low gives the same -1 as unreadable text, so callers word one message for
    // both.
    if (value < FirstCharCode)
        return -1;
    return value;
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool optionsEnded = false;
    // Looks for help in the whole line before anything is parsed, so "export --help" works without
    // operands, and even "--output -h" shows the help. After "--" the same words are operands.
    for (const std::string& arg : args) {
        if (arg == "--")
            optionsEnded = true;
        if (!optionsEnded && isHelp(arg)) {
            out << helpText();
            // A buffered stream may not show a failed write until it is flushed, so its state is
            // read only afterwards.
            out.flush();
            return out ? ExitDone : ExitFailed;
        }
    }
    // diff keeps status 1 for "different", so its failures are trouble, as diff(1)'s are.
    const int failed = !args.empty() && args[0] == "diff" ? ExitTrouble : ExitFailed;
    FontFiles fonts;
    try {
        const int status = runCommand(args, fonts, out);
        // The flush comes before the test for the same reason as with help: output that could not
        // be written must not end in the command's own status.
        out.flush();
        if (!out)
            throw Error("Cannot write to standard output");
        fonts.printWarnings(err);
        return status;
    } catch (const UsageError& e) {
        // args can be empty here, since runCommand throws for that case as well, so args[0] is
        // read only after a test.
        err << "glyvern-cli: " << withFullStop(e.what()) << "\n"
            << commandUsage(args.empty() ? "" : args[0]) << helpPointer();
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc must be caught ahead of its base std::exception to get this wording;
        // failed keeps diff's own status for trouble here too.
        err << "glyvern-cli: " << withFullStop("Out of memory") << "\n";
        return failed;
    } catch (const std::exception& e) {
        err << "glyvern-cli: " << withFullStop(failureMessage(e)) << "\n";
        return failed;
    }
}

} // namespace glyvern::cli
