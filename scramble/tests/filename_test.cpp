/*
 * Runs isPlainFileName over a table of names, each with the verdict expected, to pin down which
 * names count as a file directly in the current folder.
 */
#include "scramble/filename.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

struct NameCase
{
    const char *label;
    // A std::string rather than a C string, so that a name can carry a NUL byte.
    std::string name;
    bool plain;
};

class PlainFileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(PlainFileNameTest, AcceptsOnlyNamesInTheCurrentFolder)
{
    EXPECT_EQ(isPlainFileName(GetParam().name), GetParam().plain) << GetParam().label;
}

// The lengths 255 and 256 sit on either side of the limit. "a..b" passes because two dots are
// refused only as the whole name or, as in "../x", beside a slash. The NUL row passes its length
// of 3, since the literal alone would end at "a", an acceptable name.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainFileNameTest,
    ::testing::Values(NameCase{"ordinary", "glimmox.img", true},
                      NameCase{"spaces and accents", "sn\xe9 owl.img", true},
                      NameCase{"dots inside", "a..b", true},
                      NameCase{"longest allowed", std::string(255, 'a'), true},
                      NameCase{"empty", "", false}, NameCase{"dot", ".", false},
                      NameCase{"dot dot", "..", false}, NameCase{"parent", "../x", false},
                      NameCase{"absolute", "/etc/passwd", false},
                      NameCase{"sub folder", "a/b", false}, NameCase{"backslash", "a\\b", false},
                      NameCase{"too long", std::string(256, 'a'), false},
                      NameCase{"nul", std::string("a\0b", 3), false},
                      NameCase{"line feed", "a\nb", false}, NameCase{"delete", "a\x7f", false}),
    RowName());

} // namespace
} // namespace faunapad
