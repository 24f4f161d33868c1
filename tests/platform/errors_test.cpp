/*
 * Runs withFullStop over a table of texts, each paired with the result it must give, as one
 * parameterised test per pair.
 */
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace glyvern {
namespace {

class WithFullStop : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(WithFullStop, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
    EXPECT_EQ(withFullStop(GetParam().first), GetParam().second);
}

// The last byte decides: '/' is 0x2F, just above '.' at 0x2E, and gains a stop, while '-' at 0x2D
// does not. 0xA9 must compare as unsigned.
const std::pair<std::string, std::string> BoxTexts[] = {
    {"Stream read error", "Stream read error."},
    {"Cannot open file a.bmp", "Cannot open file a.bmp."},
    {"ends in a dot.", "ends in a dot."},
    {"ends in a hyphen-", "ends in a hyphen-"},
    {"quoted 'x'", "quoted 'x'"},
    {"bang!", "bang!"},
    {"slash/", "slash/."},
    {"digit 0", "digit 0."},
    {"", ""},
    {"caf\xC3\xA9", "caf\xC3\xA9."},
};

INSTANTIATE_TEST_SUITE_P(Messages, WithFullStop, testing::ValuesIn(BoxTexts));

} // namespace
} // namespace glyvern
