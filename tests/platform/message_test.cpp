/*
 * Checks how message templates are filled and how errors carry them. A table drives
 * fillPlaceholders on plain strings; the Message tests then cover nested, numeric, counted and
 * verbatim arguments, and the last group checks that an Error gives the filled English through
 * what() while keeping the template and arguments for translation. A recurring check is that text
 * which came in as an argument is not filled a second time.
 */
#include "platform/errors.h"
#include "platform/message.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <ostream>

#include <stdexcept>
#include <string>
#include <vector>

namespace glyvern {
namespace {

struct Filling {
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
};

// Makes a failing case show its template in quotes, which also keeps leading and trailing blanks
// visible.
void PrintTo(const Filling& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class FillPlaceholders : public testing::TestWithParam<Filling> {};

TEST_P(FillPlaceholders, FillsEachPlaceholderOnceFromItsPosition) {
    EXPECT_EQ(fillPlaceholders(GetParam().text, GetParam().arguments), GetParam().filled);
}

const Filling Fillings[] = {
    {"Cannot open file %1", {"a.mul"}, "Cannot open file a.mul"},
    {"%2 before %1", {"one", "two"}, "two before one"},
    {"%1 needs %2, as %1 %3", {"shift", "DX,DY", "1,-2"}, "shift needs DX,DY, as shift 1,-2"},
    // An argument's own placeholders are its text, never filled in again.
    {"%1 and %2", {"100%2", "%1"}, "100%2 and %1"},
    // Without an argument a placeholder stays; so do a lone % and %0.
    {"%1 of %2", {"one"}, "one of %2"},
    {"100% sure, %0, %", {}, "100% sure, %0, %"},
    // %10 is %1 followed by a 0, as there are nine placeholders at most.
    {"%10", {"x"}, "x0"},
    {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
};

INSTANTIATE_TEST_SUITE_P(Messages, FillPlaceholders, testing::ValuesIn(Fillings));

// The first argument contains %1 itself, so filling in place and scanning again would corrupt it.
// The inner message is kept as a message, not flattened to text, so that its own template can
// still be translated.
TEST(Message, EnglishFillsPlainAndNestedArguments) {
    const Message inner = Message("not a %1 file").arg("regular");
    const Message outer = Message("Cannot open file %1: %2").arg("50%1.mul").arg(inner);
    EXPECT_EQ(outer.english(), "Cannot open file 50%1.mul: not a regular file");
    ASSERT_EQ(outer.arguments().size(), 2u);
    EXPECT_EQ(outer.arguments()[0].text, "50%1.mul");
    EXPECT_EQ(outer.arguments()[0].nested, nullptr);
    ASSERT_NE(outer.arguments()[1].nested, nullptr);
    EXPECT_EQ(outer.arguments()[1].nested->englishTemplate(), "not a %1 file");
    EXPECT_EQ(outer.englishTemplate(), "Cannot open file %1: %2");
}

// The second number is the largest 64-bit unsigned value and would print as -1 if it passed
// through a signed type.
TEST(Message, NumbersAreTheirDecimalText) {
    EXPECT_EQ(Message("%1 × %2").arg(-3).arg(uint64_t{18446744073709551615u}).english(),
              "-3 × 18446744073709551615");
}

// Only exactly 1 takes the singular; 0 and -1 take the plural.
TEST(Message, CountedUsesTheSingularForOneOnly) {
    for (const auto& [count, english] :
         {std::pair{0, "Unsupported: 0 bits at 2"}, std::pair{1, "Unsupported: 1 bit at 2"},
          std::pair{2, "Unsupported: 2 bits at 2"}, std::pair{-1, "Unsupported: -1 bits at 2"}}) {
        const Message m =
            Message::counted("Unsupported: %n bits at %1", "Unsupported: %n bit at %1", count)
                .arg("2");
        EXPECT_EQ(m.english(), english) << count;
        EXPECT_EQ(m.count(), count);
        // The template is the plural one even for a count of 1, so it can serve as one lookup key
        // for all counts.
        EXPECT_EQ(m.englishTemplate(), "Unsupported: %n bits at %1");
    }
    // %n is the count only in a counted message, and an argument's %n stays as it is.
    EXPECT_EQ(Message("%n of %1").arg("%n").english(), "%n of %n");
    EXPECT_EQ(Message::counted("%n of %1", "%n of %1", 3).arg("%n").english(), "3 of %n");
}

// Verbatim text keeps its %1 and %n both alone and when nested in another message, so text from
// elsewhere can hold percent signs.
TEST(Message, VerbatimTextIsNeverFilledIn) {
    const Message m = Message::verbatim("Already final: %1 %n");
    EXPECT_FALSE(m.translatable());
    EXPECT_EQ(m.english(), "Already final: %1 %n");
    EXPECT_EQ(Message("Reason: %1").arg(m).english(), "Reason: Already final: %1 %n");
}

TEST(ErrorMessage, WhatIsTheEnglishAndTheMessageIsKept) {
    const Error e(Message("Cannot read file %1: %2").arg("a.mul").arg(Message("gone")));
    EXPECT_STREQ(e.what(), "Cannot read file a.mul: gone");
    EXPECT_EQ(e.message().englishTemplate(), "Cannot read file %1: %2");
    EXPECT_TRUE(e.message().translatable());
    const Error copy = e; // an exception is copied when thrown: the message goes with it
    EXPECT_EQ(copy.message().english(), "Cannot read file a.mul: gone");
}

// An Error made from a plain string is taken as verbatim: %1 stays and there is no template to
// translate.
TEST(ErrorMessage, AFinalTextIsNotTranslated) {
    const Error e(std::string("Schon übersetzt: %1"));
    EXPECT_STREQ(e.what(), "Schon übersetzt: %1");
    EXPECT_FALSE(e.message().translatable());
}

TEST(ErrorMessage, DerivedErrorsCarryTheirMessage) {
    const FileOpenError notRegular = FileOpenError::notRegular("/dev/null");
    EXPECT_STREQ(notRegular.what(), "Cannot open file /dev/null: not a regular file");
    EXPECT_EQ(notRegular.message().englishTemplate(), "Cannot open file %1: %2");
    // The assertion stops the test on a null pointer before the next line dereferences it, and
    // at() throws if the argument is absent.
    ASSERT_NE(notRegular.message().arguments().at(1).nested, nullptr);
    EXPECT_EQ(notRegular.message().arguments()[1].nested->englishTemplate(), "not a regular file");

    const FileIncompleteError incomplete("out.mul", ENOSPC);
    EXPECT_EQ(incomplete.what(), "Cannot write file out.mul: " + systemErrorText(ENOSPC) +
                                     "; the file may now be incomplete");
    // The system's own error text is nested as verbatim, so only the sentence around it is
    // translatable.
    EXPECT_FALSE(incomplete.message().arguments().at(1).nested->translatable());
}

// An Error hands back the message it carries; any other exception has just its what() text, which
// is wrapped as verbatim.
TEST(ErrorMessage, MessageOfTellsCarriersFromOtherExceptions) {
    EXPECT_EQ(messageOf(StreamReadError()).englishTemplate(), "Stream read error");
    const Message plain = messageOf(std::runtime_error("Disk gone"));
    EXPECT_FALSE(plain.translatable());
    EXPECT_EQ(plain.english(), "Disk gone");
}

} // namespace
} // namespace glyvern
