// Every command's exit statuses held to the table the command-line reference
// (docs/guide/command-line.md) gives them in: each command once done, once failed and once
// misused (and diff once with fonts that differ), the table naming every command the help lists.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/bmp_fixtures.h"
#include "support/font_fixtures.h"
#include "support/installed_fonts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Checks the program's exit statuses against a table in its own reference document.
// referenceStatuses reads the table's rows through cellsOf and statusCell into one TableRow per
// command; the parameterised test then runs each command's prepared command lines, with marks
// replaced by real paths from Files, and compares the statuses. A last test compares the commands
// named by the table, by the cases and by the program's help, so a command added to one of them
// must be added to the others. A row's numbers start at -1, which stands for no status read.
struct TableRow {
    int done = -1;
    int failed = -1;
    int usage = -1;
    // Empty when the row's last cell is blank, which is how the table says that a command has no
    // such status.
    std::optional<int> different;
};

// Splits a row at its bars and trims spaces. Starting at 1 skips the opening bar, and text after
// the last bar is dropped: "| `info` | 0 | 1 | 2 | |" gives "`info`", "0", "1", "2" and an empty
// fifth cell.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    for (size_t start = 1, bar; (bar = line.find('|', start)) != std::string::npos;
         start = bar + 1) {
        const std::string cell = line.substr(start, bar - start);
        const size_t first = cell.find_first_not_of(' ');
        // For a cell of spaces the search finds nothing, and substr would throw if it were given
        // that position.
        cells.push_back(first == std::string::npos
                            ? ""
                            : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    return cells;
}

// Only a blank cell means no status; text that does not start with a number makes stoi throw and
// so fails the test.
std::optional<int> statusCell(const std::string& cell) {
    if (cell.empty())
        return std::nullopt;
    return std::stoi(cell);
}

// The rows of the reference's table of statuses, "| `info` | 0 | 1 | 2 | |", by command.
std::map<std::string, TableRow> referenceStatuses() {
    const std::vector<uint8_t> bytes = test::readBytes(GLYVERN_CLI_REFERENCE);
    const std::string reference(bytes.begin(), bytes.end());
    std::map<std::string, TableRow> rows;
    // A line counts only if a newline ends it, so the table's last row needs one too.
    for (size_t start = 0, end; (end = reference.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = reference.substr(start, end - start);
        // Searching backwards from position 0 can match only at the start, so this keeps the lines
        // that open with a bar and a backquoted name and skips the table's heading and rule.
        if (line.rfind("| `", 0) != 0)
            continue;
        const std::vector<std::string> cells = cellsOf(line);
        // Other tables in the document may also start with backquoted names; five cells mark this
        // one. A first cell under three characters has no room for a name between its backquotes.
        if (cells.size() != 5 || cells[0].size() < 3)
            continue;
        // Takes the backquotes off the name. The first three statuses must be filled in, since
        // their values are taken without a check; only the fourth may be blank.
        rows[cells[0].substr(1, cells[0].size() - 2)] = {
            *statusCell(cells[1]), *statusCell(cells[2]), *statusCell(cells[3]),
            statusCell(cells[4])};
    }
    return rows;
}

// @F is a font whose glyph 'A' of set 0 is 2 × 2 white, @E a font of empty glyphs, @P a 1 × 1
// picture, @S a sheet of @F's set 0, @T a TrueType font, @M a file that is not there, @O an
// output, @D the folder.
struct StatusCase {
    // Must match both the name in the reference's table and the first argument of the command
    // lines below, as it is used to look up the row and the usage text.
    const char* command;
    std::vector<std::string> usage;
    std::vector<std::string> failure;
    std::vector<std::string> done;
    std::vector<std::string> different; // diff's alone
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.command;
}

// Usage lines are wrong in form, while failure lines are well formed but meet something that is
// not there: @M, or for new a folder that does not exist. Commands that could change a font in
// place are given @O when they are meant to succeed, which keeps @F and @E as they were.
const StatusCase StatusCases[] = {
    {"info", {"info"}, {"info", "@M"}, {"info", "@F"}, {}},
    {"export",
     {"export", "@F", "10", "65", "@D/a.bmp"},
     {"export", "@M", "0", "65", "@D/a.bmp"},
     {"export", "@F", "0", "65", "@D/a.bmp"},
     {}},
    {"import",
     {"import", "@F", "0", "31", "@P"},
     {"import", "@M", "0", "65", "@P"},
     {"import", "@F", "0", "65", "@P", "--output", "@O"},
     {}},
    {"export-set",
     {"export-set", "@F", "x", "@D/out"},
     {"export-set", "@M", "0", "@D/out"},
     {"export-set", "@F", "0", "@D/out"},
     {}},
    {"import-set",
     {"import-set", "@F", "0"},
     {"import-set", "@M", "0", "@D"},
     {"import-set", "@F", "0", "@D", "--output", "@O"},
     {}},
    {"export-sheet",
     {"export-sheet", "@F", "0", "@D/s2.png", "--cell", "0x0"},
     {"export-sheet", "@M", "0", "@D/s2.png"},
     {"export-sheet", "@F", "0", "@D/s2.png"},
     {}},
    {"import-sheet",
     {"import-sheet", "@F", "0"},
     {"import-sheet", "@F", "0", "@M"},
     {"import-sheet", "@F", "0", "@S", "--output", "@O"},
     {}},
    {"new", {"new"}, {"new", "@D/no/such/n.mul"}, {"new", "@O"}, {}},
    {"sample",
     {"sample", "@O", "--codepage", "1"},
     {"sample", "@O", "--font", "@M"},
     {"sample", "@O"},
     {}},
    {"recolour",
     {"recolour", "@F", "0"},
     {"recolour", "@M", "0", "0x7fff=0x001f"},
     {"recolour", "@F", "0", "0x7fff=0x001f", "--output", "@O"},
     {}},
    {"palette", {"palette", "@F", "x"}, {"palette", "@M", "0"}, {"palette", "@F", "0"}, {}},
    {"render-text",
     {"render-text", "@F", "0", "A", "@D/o.bmp"},
     {"render-text", "@M", "0", "A", "@D/o.png"},
     {"render-text", "@F", "0", "A", "@D/o.png"},
     {}},
    {"render",
     {"render", "@F", "0", "@T", "--size", "2"},
     {"render", "@M", "0", "@T"},
     {"render", "@F", "0", "@T", "--chars", "65-65", "--output", "@O"},
     {}},
    {"diff", {"diff", "@F"}, {"diff", "@F", "@M"}, {"diff", "@F", "@F"}, {"diff", "@F", "@E"}},
    {"copy-set",
     {"copy-set", "@F", "0", "@E", "10"},
     {"copy-set", "@M", "0", "@E", "1"},
     {"copy-set", "@F", "0", "@E", "1", "--output", "@O"},
     {}},
    {"copy",
     {"copy", "@F", "0", "90-65", "@E", "1"},
     {"copy", "@M", "0", "65", "@E", "1"},
     {"copy", "@F", "0", "65", "@E", "1", "--output", "@O"},
     {}},
    {"transform",
     {"transform", "@F", "0", "boldd"},
     {"transform", "@M", "0", "bold"},
     {"transform", "@F", "0", "bold", "--output", "@O"},
     {}},
};

// The four words must match the 2 × 2 size. White is 0x7FFF, the colour that the recolour case
// replaces.
std::vector<uint8_t> fontWithA() {
    TFontSets sets = test::setsFromBytes(test::headsOnlyFontFile());
    TCharacter& a = sets[0]->Characters['A' - FirstCharCode];
    a.Width = a.Height = 2;
    a.Pixels.assign(4, 0x7FFF);
    return FontFileBytes(sets);
}

class Files {
public:
    // The sheet is made by the program itself, so a broken export-sheet shows up here first.
    // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
    // constructor does not allow.
    Files() {
        test::writeBytes(dir.file("f.mul"), fontWithA());
        test::writeBytes(dir.file("e.mul"), test::headsOnlyFontFile());
        test::writeBytes(dir.file("p.bmp"), test::bmp24(1, 1, {0x0000FF}));
        const test::ProgramResult sheet =
            runCli({"export-sheet", dir.file("f.mul"), "0", dir.file("s.png")});
        EXPECT_EQ(sheet.status, 0) << sheet.err;
    }

    // Replaces marks inside arguments too, so "@D/a.bmp" becomes a file in the temporary folder.
    // Each mark is replaced once per argument. The files for @M and @O are not created beforehand.
    std::vector<std::string> expanded(const std::vector<std::string>& args) const {
        const std::pair<const char*, std::string> names[] = {
            {"@F", dir.file("f.mul")},
            {"@E", dir.file("e.mul")},
            {"@P", dir.file("p.bmp")},
            {"@S", dir.file("s.png")},
            {"@T", test::installedFont("DejaVuSans.ttf")},
            {"@M", dir.file("missing.mul")},
            {"@O", dir.file("out.mul")},
            {"@D", dir.path()}};
        std::vector<std::string> out;
        for (std::string a : args) {
            for (const auto& [mark, name] : names)
                if (const size_t at = a.find(mark); at != std::string::npos)
                    a.replace(at, 2, name);
            out.push_back(a);
        }
        return out;
    }

    TempDir dir;
};

class ExitStatus : public testing::TestWithParam<StatusCase> {};

// Runs the misuse, the failure and the success in turn on one set of files that belongs to this
// command alone.
TEST_P(ExitStatus, IsTheOneTheReferenceGives) {
    const StatusCase& c = GetParam();
    const std::map<std::string, TableRow> table = referenceStatuses();
    // Stops here with a clear message if the row is missing, before at() below would throw.
    ASSERT_EQ(table.count(c.command), 1u)
        << "the command-line reference's table has no row for " << c.command;
    const TableRow& row = table.at(c.command);
    const Files files;

    const test::ProgramResult usage = runCli(files.expanded(c.usage));
    EXPECT_EQ(usage.status, row.usage) << usage.err;
    // Skips the first line, which holds the message about the mistake, and compares the rest with
    // the command's usage text.
    EXPECT_EQ(usage.err.substr(usage.err.find('\n') + 1), test::usageAfterMistake(c.command));

    const test::ProgramResult failure = runCli(files.expanded(c.failure));
    EXPECT_EQ(failure.status, row.failed) << failure.err;
    // Exactly one line of error also means that a plain failure does not print the usage text.
    EXPECT_EQ(std::count(failure.err.begin(), failure.err.end(), '\n'), 1) << failure.err;

    const test::ProgramResult done = runCli(files.expanded(c.done));
    EXPECT_EQ(done.status, row.done) << done.err;
    EXPECT_EQ(done.err, "");

    // The table and the case must agree on whether the command has a fourth status, so a status
    // filled in for another command fails without a case to run it.
    EXPECT_EQ(row.different.has_value(), !c.different.empty());
    if (!c.different.empty()) {
        // Compares a number with an optional; an empty optional equals no number, so a missing
        // table entry fails here as well.
        EXPECT_EQ(runCli(files.expanded(c.different)).status, row.different);
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, ExitStatus, testing::ValuesIn(StatusCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in names, so
                             // export-set runs as export_set.
                             std::string name = info.param.command;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ExitStatus, TheReferencesTableAndTheseCasesNameEveryCommandOfTheHelp) {
    const std::vector<std::string> help = test::helpCommands();
    std::vector<std::string> table;
    // The map hands out its keys in sorted order, so this list needs no sorting, unlike the two
    // compared with it.
    for (const auto& [command, row] : referenceStatuses())
        table.push_back(command);
    std::vector<std::string> cases;
    for (const StatusCase& c : StatusCases)
        cases.push_back(c.command);
    std::vector<std::string> sortedHelp = help;
    std::sort(sortedHelp.begin(), sortedHelp.end());
    std::sort(cases.begin(), cases.end());
    EXPECT_EQ(table, sortedHelp);
    EXPECT_EQ(cases, sortedHelp);
    EXPECT_FALSE(help.empty()) << "the help lists no commands";
}

} // namespace
} // namespace glyvern
