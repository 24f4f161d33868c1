// Command-line mistakes: exit status 2, one line naming the mistake, the usage of that command
// and where the help is, and no file touched.
#include "cli_fixtures.h"
#include "run_program.h"
#include "support/font_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace glyvern {
namespace {

using test::runCli;
using test::TempDir;

// Compared only as a prefix: the tests cut standard output to this length, newline included, so
// the wording of the lines after it can change without failing that check.
constexpr const char* UsageStart = "usage: glyvern-cli COMMAND ARGUMENTS\n";

// In each, FONT stands for an existing font file, PIC for an existing picture and MISSING for a
// path that does not exist.
struct UsageCase {
    // Becomes the end of the test's name, where Google Test accepts only letters, digits and
    // underscores, and no duplicates within the suite.
    const char* name;
    // A placeholder is replaced only when it is the whole argument. Other names, such as out.bmp,
    // go to the program as written and are relative to the folder it runs in.
    std::vector<std::string> args;
    // Held without the "glyvern-cli: " before it and the newline after it, which the test adds.
    // The comparison is exact, so a closing full stop counts: "no command given." has one,
    // "unknown command 'Info'" has none.
    std::string message; // the first line of standard error
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of
// UsageCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class BadUsage : public testing::TestWithParam<UsageCase> {};

// Sets up a folder with exactly two files, swaps the placeholders for paths in it, runs the tool
// there, then compares both output streams and the folder. The checks are all EXPECT, so one run
// shows a wrong status, a wrong message and a stray file together.
TEST_P(BadUsage, ExitsWithTwoNamingTheMistakeAndWritesNothing) {
#ifdef _WIN32
    // The case is picked out by its name, so renaming it in the list means renaming it here. The
    // std::string makes this compare the characters, not two pointers.
    if (GetParam().name == std::string("RenderTextNotUtf8"))
        GTEST_SKIP()
            << "a Windows command line is UTF-16: it cannot carry bytes that are not UTF-8";
#endif
    TempDir dir;
    const std::vector<uint8_t> font = test::randomFontFile(3, 6);
    test::writeBytes(dir.file("font.mul"), font);
    // An empty file is enough for PIC: it has to exist, but a case passes only if the command line
    // is refused, whatever the picture holds.
    test::writeBytes(dir.file("pic.bmp"), {});
    std::vector<std::string> args;
    // Taken by value, because the placeholder is overwritten in place and the parameter itself is
    // const.
    for (std::string a : GetParam().args) {
        if (a == "FONT")
            a = dir.file("font.mul");
        else if (a == "PIC")
            a = dir.file("pic.bmp");
        else if (a == "MISSING")
            a = dir.file("missing.mul");
        args.push_back(a);
    }

    // The temporary folder is passed too, so that a relative name such as new.mul or out.bmp would
    // land where the listing below can see it.
    const test::ProgramResult r = runCli(args, dir.path());

    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The first argument is handed on even when it is no command, as with "frobnicate" or
    // "--verbose"; the guard is for NoCommand, whose list has no first element.
    const std::string command = args.empty() ? "" : args[0];
    EXPECT_EQ(r.err,
              "glyvern-cli: " + GetParam().message + "\n" + test::usageAfterMistake(command));
    // An exact listing: an out.bmp, a new.mul or the file behind MISSING would show up as an extra
    // entry. It cannot show a font rewritten under its own name, so the bytes are compared as
    // well.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"font.mul", "pic.bmp"}));
    EXPECT_EQ(test::readBytes(dir.file("font.mul")), font);
}

// Like BadPage and BadCode, this ends in "not " so that a case can append the refused value in its
// quotes, as in BadSet + "'10'".
const std::string BadSet = "SET must be a font set from 0 to 9, not ";
// The pages in the order the messages list them. It must stay above BadPage and NoPage: globals in
// one file are initialised from top to bottom, and those two are built from this string.
const std::string Pages = "874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258";
const std::string BadPage = "--codepage must be one of " + Pages + ", not ";
const std::string NoPage = "--codepage needs a code page, one of " + Pages + ".";
const std::string BadCode =
    "CODE must be a character code from 32 to 255, written as 65 or 0x41, not ";

// Some neighbouring cases mark a boundary between them. SET refuses 0x1 although CODE may be
// hexadecimal; -65 is read as a bad CODE, not as an option, while -x needs "--" before it to be
// read as an operand. A page is matched as it is spelled, so 0000000000001251 and +1251 fail
// though 1251 is listed. The cases with MISSING pair a bad value with an absent file: exit status
// 2 and the message about the value show that the value is checked before the file is opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUsage,
    testing::Values(
        UsageCase{"NoCommand", {}, "no command given."},
        UsageCase{"UnknownCommand", {"frobnicate", "FONT"}, "unknown command 'frobnicate'"},
        UsageCase{"CommandInWrongCase", {"Info", "FONT"}, "unknown command 'Info'"},
        UsageCase{"UnknownOptionFirst", {"--verbose"}, "unknown option '--verbose'"},
        UsageCase{"UnknownOption", {"info", "FONT", "--jsn"}, "unknown option '--jsn' for info."},
        UsageCase{"OptionOfAnotherCommand",
                  {"export", "FONT", "0", "65", "out.bmp", "--output", "x.mul"},
                  "unknown option '--output' for export."},
        UsageCase{"FlagGivenAValue",
                  {"info", "FONT", "--json=yes"},
                  "unknown option '--json=yes' for info."},
        UsageCase{"VersionWithAnArgument",
                  {"--version", "FONT"},
                  "--version takes no arguments, but 1 argument was given."},
        UsageCase{"VersionAfterACommand",
                  {"info", "FONT", "--version"},
                  "unknown option '--version' for info."},
        UsageCase{"VersionGivenAValue", {"--version=1"}, "unknown option '--version=1'"},
        UsageCase{"TooFewOperands", {"info"}, "info takes FONTFILE, but 0 arguments were given."},
        UsageCase{"TooManyOperands",
                  {"export", "FONT", "0", "65", "a.bmp", "b.bmp"},
                  "export takes FONTFILE SET CODE OUT.bmp, but 5 arguments were given."},
        UsageCase{"OneOperand",
                  {"export", "FONT"},
                  "export takes FONTFILE SET CODE OUT.bmp, but 1 argument was given."},
        UsageCase{"ImportSetWithoutFolder",
                  {"import-set", "FONT", "0"},
                  "import-set takes FONTFILE SET DIR, but 2 arguments were given."},
        UsageCase{"OutputWithoutName",
                  {"import", "FONT", "0", "65", "PIC", "--output"},
                  "--output needs a file name."},
        UsageCase{"OutputWithEmptyName",
                  {"import", "FONT", "0", "65", "PIC", "--output="},
                  "--output needs a file name."},
        UsageCase{"OutputTwice",
                  {"import", "FONT", "0", "65", "PIC", "--output", "a.mul", "--output=b.mul"},
                  "--output is given twice."},
        UsageCase{"FontWithoutName", {"sample", "new.mul", "--font"}, "--font needs a file name."},
        UsageCase{"SetTen", {"export", "FONT", "10", "65", "out.bmp"}, BadSet + "'10'"},
        UsageCase{"SetNegative", {"export-set", "FONT", "-1", "out"}, BadSet + "'-1'"},
        UsageCase{"SetLetter", {"import-set", "FONT", "a", "out"}, BadSet + "'a'"},
        UsageCase{"SetEmpty", {"export", "FONT", "", "65", "out.bmp"}, BadSet + "''"},
        UsageCase{"SetHexadecimal", {"export", "FONT", "0x1", "65", "out.bmp"}, BadSet + "'0x1'"},
        UsageCase{"SetCheckedBeforeTheFile",
                  {"export", "MISSING", "12", "65", "out.bmp"},
                  BadSet + "'12'"},
        UsageCase{"CodeBelowSpace", {"export", "FONT", "0", "31", "out.bmp"}, BadCode + "'31'"},
        UsageCase{"CodePastByte", {"export", "FONT", "0", "256", "out.bmp"}, BadCode + "'256'"},
        UsageCase{
            "CodeHexBelowSpace", {"export", "FONT", "0", "0x1F", "out.bmp"}, BadCode + "'0x1F'"},
        UsageCase{"CodeHexPastByte", {"import", "FONT", "0", "0x100", "PIC"}, BadCode + "'0x100'"},
        UsageCase{
            "CodeTrailingLetters", {"export", "FONT", "0", "65a", "out.bmp"}, BadCode + "'65a'"},
        UsageCase{"CodeHexPrefixOnly", {"export", "FONT", "0", "0x", "out.bmp"}, BadCode + "'0x'"},
        UsageCase{"CodeEmpty", {"export", "FONT", "0", "", "out.bmp"}, BadCode + "''"},
        UsageCase{"CodeWithSign", {"export", "FONT", "0", "+65", "out.bmp"}, BadCode + "'+65'"},
        UsageCase{"CodeWithSpace", {"export", "FONT", "0", " 65", "out.bmp"}, BadCode + "' 65'"},
        UsageCase{
            "CodeNegativeIsNoOption", {"export", "FONT", "0", "-65", "out.bmp"}, BadCode + "'-65'"},
        UsageCase{"CodeAfterDoubleDash",
                  {"export", "FONT", "0", "--", "-x", "out.bmp"},
                  BadCode + "'-x'"},
        UsageCase{"CodeHuge",
                  {"export", "FONT", "0", "99999999999999999999999", "out.bmp"},
                  BadCode + "'99999999999999999999999'"},
        UsageCase{"CodeCheckedBeforeTheFile",
                  {"import", "MISSING", "0", "300", "PIC"},
                  BadCode + "'300'"},
        UsageCase{"RenderEmptyText",
                  {"render-text", "FONT", "0", "", "out.png"},
                  "TEXT is empty, and a picture cannot be 0 pixels wide."},
        UsageCase{"RenderTextNotUtf8",
                  {"render-text", "FONT", "all", "caf\xE9", "out.png"},
                  "TEXT is not valid UTF-8."},
        UsageCase{"RenderBadSet",
                  {"render-text", "FONT", "every", "a", "out.png"},
                  "SET must be a font set from 0 to 9 or 'all', not 'every'"},
        UsageCase{"RenderZoomTooLarge",
                  {"render-text", "FONT", "0", "a", "out.png", "--zoom", "9"},
                  "--zoom must be a whole number from 1 to 8, not '9'"},
        UsageCase{"RenderSpacingNegative",
                  {"render-text", "FONT", "0", "a", "out.png", "--spacing=-1"},
                  "--spacing must be a whole number from 0 to 8, not '-1'"},
        UsageCase{"RenderBadAlign",
                  {"render-text", "FONT", "0", "a", "out.png", "--align", "middle"},
                  "--align must be bottom or top, not 'middle'"},
        UsageCase{"RenderBadBackground",
                  {"render-text", "FONT", "0", "a", "out.png", "--background", "red"},
                  "--background must be a colour written as #rrggbb, not 'red'"},
        UsageCase{"RenderNotAPngName",
                  {"render-text", "FONT", "0", "a", "out.bmp"},
                  "OUT.png must name a .png file, not 'out.bmp'"},
        UsageCase{"CodePageUnknownForRender",
                  {"render", "FONT", "0", "DejaVu Sans", "--codepage", "9999"},
                  BadPage + "'9999'"},
        UsageCase{"CodePageLettersForRender",
                  {"render", "FONT", "0", "DejaVu Sans", "--codepage=abc"},
                  BadPage + "'abc'"},
        UsageCase{"CodePageMissingForRender",
                  {"render", "FONT", "0", "DejaVu Sans", "--codepage"},
                  NoPage},
        UsageCase{"CodePageUnknownForRenderText",
                  {"render-text", "FONT", "0", "a", "out.png", "--codepage", "9999"},
                  BadPage + "'9999'"},
        UsageCase{"CodePageLettersForRenderText",
                  {"render-text", "FONT", "0", "a", "out.png", "--codepage", "abc"},
                  BadPage + "'abc'"},
        UsageCase{"CodePageMissingForRenderText",
                  {"render-text", "FONT", "0", "a", "out.png", "--codepage"},
                  NoPage},
        UsageCase{"CodePageUnknownForSample",
                  {"sample", "new.mul", "--codepage", "9999"},
                  BadPage + "'9999'"},
        UsageCase{"CodePageLettersForSample",
                  {"sample", "new.mul", "--codepage", "abc"},
                  BadPage + "'abc'"},
        UsageCase{"CodePageMissingForSample", {"sample", "new.mul", "--codepage"}, NoPage},
        UsageCase{"CodePageEmptyForSample", {"sample", "new.mul", "--codepage="}, NoPage},
        UsageCase{"CodePageUnknownForDiff",
                  {"diff", "FONT", "FONT", "--codepage", "9999"},
                  BadPage + "'9999'"},
        UsageCase{"CodePageLettersForDiff",
                  {"diff", "FONT", "FONT", "--codepage", "abc"},
                  BadPage + "'abc'"},
        UsageCase{"CodePageMissingForDiff", {"diff", "FONT", "FONT", "--codepage"}, NoPage},
        UsageCase{
            "CodePageNotAPage", {"diff", "FONT", "FONT", "--codepage", "437"}, BadPage + "'437'"},
        UsageCase{"CodePageWithSign",
                  {"diff", "FONT", "FONT", "--codepage", "+1251"},
                  BadPage + "'+1251'"},
        UsageCase{"CodePageLong",
                  {"diff", "FONT", "FONT", "--codepage", "0000000000001251"},
                  BadPage + "'0000000000001251'"},
        UsageCase{"CodePageCheckedBeforeTheFile",
                  {"render", "MISSING", "0", "DejaVu Sans", "--codepage", "1"},
                  BadPage + "'1'"},
        UsageCase{"CodePageNotForCodesAlone",
                  {"info", "FONT", "--codepage", "1251"},
                  "unknown option '--codepage' for info."}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the argument list alone, since every form must give the same result.
class Help : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(Help, PrintsTheUsageOnStandardOutputAndSucceeds) {
    TempDir dir;
    const test::ProgramResult r = runCli(GetParam(), dir.path());
    EXPECT_EQ(r.status, 0);
    // substr from 0 returns whatever is there when the output is shorter, so too little output
    // fails the comparison instead of throwing.
    EXPECT_EQ(r.out.substr(0, std::string(UsageStart).size()), UsageStart);
    // The two spaces before and the one after tie each search to a whole name in the usage: "
    // import " is not found in "  import-set ", so losing the line of import would be noticed.
    for (const char* command :
         {"info", "export", "import", "export-set", "import-set", "new", "sample", "render-text"})
        EXPECT_NE(r.out.find(std::string("  ") + command + " "), std::string::npos) << command;
    EXPECT_EQ(r.err, "");
    // This matters for "sample x.mul -h": help has to stop the command before it creates x.mul.
    EXPECT_TRUE(dir.entries().empty());
}

// Help wins after a command's operands and even after an unknown command, which without it exits
// with 2, as UnknownCommand above expects. No name generator is given, so the tests are numbered
// from 0 in this order.
INSTANTIATE_TEST_SUITE_P(Forms, Help,
                         testing::Values(std::vector<std::string>{"--help"},
                                         std::vector<std::string>{"-h"},
                                         std::vector<std::string>{"sample", "x.mul", "-h"},
                                         std::vector<std::string>{"frobnicate", "--help"}));

// The version is the project's, the one the editor's --version prints too.
TEST(Version, PrintsTheProjectVersionAloneAndTouchesNothing) {
    TempDir dir;
    const test::ProgramResult r = runCli({"--version"}, dir.path());
    EXPECT_EQ(r.status, 0);
    // The whole output is compared, so a further line, such as a build note, would fail here.
    EXPECT_EQ(r.out, std::string("glyvern-cli ") + GLYVERN_PROJECT_VERSION + "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(dir.entries().empty());
}

// An extra argument after --version is otherwise a mistake, as VersionWithAnArgument has it;
// --help is the exception, and the usage is printed in place of the version.
TEST(Version, HelpBesideItWins) {
    TempDir dir;
    const test::ProgramResult r = runCli({"--version", "--help"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, std::string(UsageStart).size()), UsageStart);
    EXPECT_NE(r.out.find("glyvern-cli --version "), std::string::npos);
}

// A plain TEST, registered under Help and so apart from the parameterised Forms/Help. After "--"
// the -h must reach the command new as its file name.
TEST(Help, AfterDoubleDashIsAnOperand) {
    TempDir dir;
    const test::ProgramResult r = runCli({"new", "--", "-h"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // The file made is the proof: had -h been taken as the option, the status would still be 0 but
    // the folder would be empty.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"-h"});
}

} // namespace
} // namespace glyvern
