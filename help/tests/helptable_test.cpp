#include "help/helptable.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

struct KeyCase
{
    const char *key;
    const char *picture; // nullptr: no entry
};

// The key, "empty" for the empty key, and "_absent" after a key with no entry.
std::string rowLabel(const KeyCase &testCase)
{
    return std::string(*testCase.key ? testCase.key : "empty") +
           (testCase.picture ? "" : "_absent");
}

class HelpKeyTest : public ::testing::TestWithParam<KeyCase>
{
};

// Keys are compared exactly: case, spaces and the shared group keys all matter.
TEST_P(HelpKeyTest, FindsExactlyTheKeysOfTheTable)
{
    const HelpEntry *entry = findHelp(GetParam().key);
    if (!GetParam().picture) {
        EXPECT_EQ(entry, nullptr);
        return;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->key, GetParam().key);
    EXPECT_EQ(entry->picture, GetParam().picture);
    EXPECT_FALSE(entry->text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpKeyTest,
    ::testing::Values(KeyCase{"ImgSearch", "search.img"}, KeyCase{"imgOutput", ""},
                      KeyCase{"imgPower", "power.img"}, KeyCase{"picAccessing", "access.img"},
                      KeyCase{"imgArrowImg", "ar_pic.img"}, KeyCase{"imgArrowTopic", "ar_txt.img"},
                      KeyCase{"imgTopics", ""}, KeyCase{"imgSpiffy", ""}, KeyCase{"imgChart", ""},
                      KeyCase{"imgSearch", nullptr}, KeyCase{"ImgSearch ", nullptr},
                      KeyCase{"imgpower", nullptr}, KeyCase{"imgNextTopic", nullptr},
                      KeyCase{"imgListTopics", nullptr}, KeyCase{"imgVersion", nullptr},
                      KeyCase{"imgHelp", nullptr}, KeyCase{"", nullptr}),
    RowName());

} // namespace
} // namespace faunapad
