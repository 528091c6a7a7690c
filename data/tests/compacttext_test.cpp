// The pane's compact text: one byte a character wherever the data file's code page has every
// character, UTF-16 otherwise, and the same characters either way.

#include "data/compacttext.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

struct FormCase
{
    const char *label;
    QString text;
    bool bytes;
};

class CompactFormTest : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(CompactFormTest, HoldsTheSameCharactersInTheSmallestForm)
{
    const QString &text = GetParam().text;
    const CompactText compact(text);
    EXPECT_EQ(compact.isBytes(), GetParam().bytes);
    EXPECT_EQ(compact.size(), text.size());
    EXPECT_EQ(compact.toString(), text);
    for (int i = 0; i < text.size(); ++i)
        ASSERT_EQ(compact.at(i), text.at(i).unicode()) << i;
    EXPECT_EQ(compact.mid(1, 3), text.mid(1, 3));
    EXPECT_EQ(compact.mid(-5, 1000), text) << "clamped to the text";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CompactFormTest,
    ::testing::Values(
        FormCase{"ascii", QStringLiteral("ANT, BEE, CAT"), true},
        FormCase{"latin_1", QStringLiteral("Caf\u00e9 \u00ff"), true},
        FormCase{"code_page_punctuation",
                 QStringLiteral("12 topics mention \u201cant\u201d: \u2026 \u20ac"), true},
        FormCase{"byte_the_code_page_leaves_undefined", QStringLiteral("a\u0081b"), true},
        FormCase{"c1_control_the_code_page_lacks", QStringLiteral("a\u0085b"), false},
        FormCase{"beyond_the_code_page", QStringLiteral("ant \u4e00 bee"), false}),
    RowName());

TEST(CompactTextTest, KeepsTheDataFilesBytesAsTheyAre)
{
    const CompactText text = CompactText::fromDataBytes(QByteArray("ANT \x97 ends\x85"));
    EXPECT_TRUE(text.isBytes());
    EXPECT_EQ(text.toString(), QStringLiteral("ANT \u2014 ends\u2026"));
    EXPECT_EQ(text, CompactText(QStringLiteral("ANT \u2014 ends\u2026")));
    EXPECT_NE(text, CompactText(QStringLiteral("ANT \u2014 ends")));
}

// A heading the code page can write keeps the text in bytes; one it cannot turns the whole into
// UTF-16, with every character kept.
TEST(CompactTextTest, PrependsInTheFormThatHoldsBoth)
{
    CompactText text = CompactText::fromDataBytes(QByteArray("ANT \x97 Hums\x85"));
    text.prepend(QStringLiteral("1 topic mentions \u201chums\u201d:\n"));
    EXPECT_TRUE(text.isBytes());
    EXPECT_EQ(text.toString(),
              QStringLiteral("1 topic mentions \u201chums\u201d:\nANT \u2014 Hums\u2026"));

    text.prepend(QStringLiteral("\u4e00 "));
    EXPECT_FALSE(text.isBytes());
    EXPECT_EQ(text.toString(),
              QStringLiteral("\u4e00 1 topic mentions \u201chums\u201d:\nANT \u2014 Hums\u2026"));
    EXPECT_EQ(text, CompactText(text.toString()));
}

} // namespace
} // namespace faunapad
