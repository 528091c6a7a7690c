// The text pane's line breaking and cursor movement, with fixed character widths: every
// character is 1 wide, except W (3) and the CJK character U+4E00 (2).

#include "app/textlayout.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

qreal fixedWidth(char16_t c)
{
    if (c == u'W')
        return 3;
    return c == u'\u4e00' ? 2 : 1;
}

std::vector<QString> brokenLines(TextLayout &layout)
{
    std::vector<QString> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const TextLayout::Line line = layout.line(i);
        lines.push_back(layout.text().mid(line.start, line.length));
    }
    return lines;
}

struct BreakCase
{
    const char *label;
    QString text;
    qreal width;
    std::vector<QString> lines;
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(LineBreakTest, BreaksAfterTheLastSpaceThatFits)
{
    TextLayout layout(fixedWidth);
    layout.setWidth(GetParam().width);
    layout.setText(GetParam().text);
    EXPECT_EQ(brokenLines(layout), GetParam().lines);
    EXPECT_TRUE(layout.isComplete());
    EXPECT_EQ(layout.estimatedLineCount(), static_cast<int>(GetParam().lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreakTest,
    ::testing::Values(
        BreakCase{"empty", "", 10, {""}}, BreakCase{"one_word", "one", 10, {"one"}},
        BreakCase{"exactly_the_width", "aaa bbb ccc", 7, {"aaa bbb ", "ccc"}},
        BreakCase{"last_space_that_fits", "aa bb cc dd", 8, {"aa bb cc ", "dd"}},
        BreakCase{"word_wider_than_the_width", "A WWWW end", 7, {"A ", "WW", "WW ", "end"}},
        BreakCase{"spaces_hang_past_the_edge", "ab  cd", 3, {"ab  ", "cd"}},
        BreakCase{"tab_is_a_break", "ab\tcd", 3, {"ab\t", "cd"}},
        BreakCase{"paragraphs", "ab\n\ncd", 10, {"ab", "", "cd"}},
        BreakCase{"line_feed_at_the_end", "ab\n", 10, {"ab", ""}},
        BreakCase{"wraps_inside_a_paragraph", "aa bb\ncc dd", 3, {"aa ", "bb", "cc ", "dd"}},
        BreakCase{"characters_beyond_latin_1",
                  u"\u4e00\u4e00\u4e00"_qs,
                  4,
                  {u"\u4e00\u4e00"_qs, u"\u4e00"_qs}},
        BreakCase{"narrower_than_a_character", "WW", 1, {"W", "W"}}),
    RowName());

struct MoveCase
{
    const char *label;
    int from;
    TextLayout::Move move;
    int to;
};

class CursorMoveTest : public ::testing::TestWithParam<MoveCase>
{
};

// "aaaa bbbb cccc" at width 5 is three lines: "aaaa " (0-4), "bbbb " (5-9), "cccc" (10-13).
TEST_P(CursorMoveTest, MovesByCharacterLineAndPage)
{
    TextLayout layout(fixedWidth);
    layout.setWidth(5);
    layout.setText(QStringLiteral("aaaa bbbb cccc"));
    EXPECT_EQ(layout.moved(GetParam().from, GetParam().move, 2), GetParam().to);
}

using Move = TextLayout::Move;

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMoveTest,
    ::testing::Values(
        MoveCase{"left", 3, Move::Left, 2}, MoveCase{"left_at_start", 0, Move::Left, 0},
        MoveCase{"right", 3, Move::Right, 4}, MoveCase{"right_at_end", 14, Move::Right, 14},
        MoveCase{"down_keeps_the_column", 2, Move::Down, 7},
        MoveCase{"down_on_the_last_line", 12, Move::Down, 14},
        MoveCase{"up_keeps_the_column", 7, Move::Up, 2},
        MoveCase{"up_on_the_first_line", 2, Move::Up, 0},
        MoveCase{"line_start", 7, Move::LineStart, 5}, MoveCase{"line_end", 7, Move::LineEnd, 10},
        MoveCase{"page_down", 1, Move::PageDown, 11},
        MoveCase{"page_down_past_the_end", 6, Move::PageDown, 11},
        MoveCase{"page_up_past_the_start", 11, Move::PageUp, 1},
        MoveCase{"start", 9, Move::Start, 0}, MoveCase{"end", 3, Move::End, 14}),
    RowName());

TEST(TextLayoutTest, FindsOffsetsByPositionAndPositionsByOffset)
{
    TextLayout layout(fixedWidth);
    layout.setWidth(10);
    layout.setText(QStringLiteral("aWb cd"));
    EXPECT_EQ(layout.xOf(0), 0);
    EXPECT_EQ(layout.xOf(2), 4);
    EXPECT_EQ(layout.xOf(6), 8);
    // Nearest character boundary: the W spans 1 to 4.
    EXPECT_EQ(layout.offsetAt(0, 2.4), 1);
    EXPECT_EQ(layout.offsetAt(0, 2.6), 2);
    EXPECT_EQ(layout.offsetAt(0, 100), 6);
    EXPECT_EQ(layout.offsetAt(5, 0), 0) << "a line past the last is the last";
}

// A long text is broken only as far as it is looked at; the line count is estimated from
// there, and exact once everything is broken.
TEST(TextLayoutTest, BreaksOnlyAsFarAsAsked)
{
    TextLayout layout(fixedWidth);
    layout.setWidth(10);
    QString text;
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("abcd ");
    layout.setText(text);
    EXPECT_EQ(layout.line(3).start, 30);
    EXPECT_FALSE(layout.isComplete());
    EXPECT_EQ(layout.estimatedLineCount(), 5000);
    EXPECT_EQ(layout.lineOf(text.size()), 4999);
    EXPECT_TRUE(layout.isComplete());
    EXPECT_EQ(layout.lineCount(), 5000);
    EXPECT_FALSE(layout.hasLine(5000));
}

TEST(TextLayoutTest, NewWidthsAndANewWidthBreakAgain)
{
    qreal scale = 1;
    TextLayout layout([&scale](char16_t c) { return scale * fixedWidth(c); });
    layout.setWidth(4);
    layout.setText(QStringLiteral("ab cd"));
    EXPECT_EQ(layout.lineCount(), 2);
    scale = 0.5;
    layout.remeasure();
    EXPECT_EQ(layout.lineCount(), 1);
    layout.setWidth(2);
    EXPECT_EQ(layout.lineCount(), 2);
}

} // namespace
} // namespace faunapad
