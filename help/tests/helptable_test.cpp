#include "helptable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace faunapad {
namespace {

struct KeyCase
{
    const char *key;
    const char *picture; // nullptr: no entry
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const KeyCase &testCase, std::ostream *out)
{
    *out << testCase.key;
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
    [](const auto &info) {
        std::string label = *info.param.key ? info.param.key : "empty";
        for (char &c : label)
            c = c == ' ' ? '_' : c;
        return label + (info.param.picture ? "" : "_absent");
    });

} // namespace
} // namespace faunapad
