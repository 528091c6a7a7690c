// The text pane's line breaking and cursor movement, with fixed character widths: every
// character is 1 wide, except W (3) and the CJK character U+4E00 (2).

#include "app/textlayout.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <optional>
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

using Line = TextLayout::Line;

// Every line from the first on.
std::vector<Line> linesFromTheStart(TextLayout &layout)
{
    std::vector<Line> lines{layout.lineAt(0)};
    while (const std::optional<Line> next = layout.lineAfter(lines.back()))
        lines.push_back(*next);
    return lines;
}

std::vector<QString> brokenLines(TextLayout &layout)
{
    std::vector<QString> lines;
    for (const Line &line : linesFromTheStart(layout))
        lines.push_back(layout.mid(line.start, line.length));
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
    const Line line = layout.lineAt(0);
    EXPECT_EQ(layout.offsetIn(line, 2.4), 1);
    EXPECT_EQ(layout.offsetIn(line, 2.6), 2);
    EXPECT_EQ(layout.offsetIn(line, 100), 6);
    EXPECT_EQ(layout.linesOn(line, 5), line) << "a line past the last is the last";
    EXPECT_EQ(layout.linesOn(line, -5), line) << "a line before the first is the first";
}

// Long texts of the shapes the pane shows: one paragraph of many names (the topic list), many
// short paragraphs (the finds), words longer than a piece, line feeds just after the places
// where a piece may end, and characters beyond the code page.
struct LongCase
{
    const char *label;
    QString text;
};

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

QString nameList(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("N%1").arg(i * 7919 % 100003);
    return names.join(QStringLiteral(", "));
}

class LongTextTest : public ::testing::TestWithParam<LongCase>
{
};

// The lines are the same whichever way they are walked and wherever they are looked up, cover
// the text without a gap, and fit the width; a paragraph breaks as one greedy run but for a
// short line where a piece ends, about every PieceLength characters.
TEST_P(LongTextTest, GivesTheSameLinesFromAnyPlace)
{
    const QString &text = GetParam().text;
    ASSERT_GT(text.size(), TextLayout::ExactLength);
    TextLayout layout(fixedWidth);
    layout.setWidth(31);
    layout.setText(text);

    const Line last = layout.lineAt(text.size());
    std::vector<Line> backwards{last};
    while (const std::optional<Line> previous = layout.lineBefore(backwards.back()))
        backwards.push_back(*previous);
    const std::vector<Line> lines = linesFromTheStart(layout);
    ASSERT_EQ(std::vector<Line>(backwards.rbegin(), backwards.rend()), lines);
    EXPECT_EQ(lines.back(), last);

    int paragraphs = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        const int next = i + 1 < lines.size() ? lines[i + 1].start : text.size();
        const bool endsParagraph = next == line.end() + 1;
        ASSERT_TRUE(next == line.end() || (endsParagraph && text[line.end()] == u'\n')) << i;
        paragraphs += endsParagraph;
        const QString shown = text.mid(line.start, line.length);
        ASSERT_FALSE(shown.contains(u'\n')) << i;
        ASSERT_TRUE(layout.widthOf(line.start, line.start + shown.trimmed().size()) <= 31 ||
                    line.length == 1)
            << i;
        for (const int offset : {line.start, line.start + line.length / 2})
            ASSERT_EQ(layout.lineAt(offset), line) << offset;
    }
    // Lines as full as greedy breaking gives, but for one short line a piece.
    const qreal widthOfAll = layout.widthOf(0, text.size());
    EXPECT_LE(static_cast<qreal>(lines.size()),
              widthOfAll / (31 - 8) + paragraphs + text.size() / TextLayout::PieceLength + 1);
    const int estimate = layout.estimatedLineCount();
    EXPECT_NEAR(estimate, static_cast<int>(lines.size()), lines.size() / 10 + 1);
}

// A space then a line feed where each stretch of PieceLength characters begins, within runs
// longer than a piece without a space, then a word longer than three pieces.
QString feedsAtPieceEnds()
{
    QString text;
    for (int stretch = 1; stretch <= 20; ++stretch) {
        text += repeated(QStringLiteral("x"), stretch * TextLayout::PieceLength - 1 - text.size());
        text += QStringLiteral(" \n ab cd ");
    }
    return text + repeated(QStringLiteral("y"), 3 * TextLayout::PieceLength) +
           QStringLiteral(" end");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextTest,
    ::testing::Values(LongCase{"one_long_paragraph", nameList(20000)},
                      LongCase{"many_short_paragraphs",
                               repeated(QStringLiteral("ANT \u2014 lives in the ice.\n"), 4000)},
                      LongCase{"feeds_where_pieces_end", feedsAtPieceEnds()},
                      LongCase{"feeds_where_pieces_end_beyond_the_code_page",
                               feedsAtPieceEnds() + u" \u4e00"_qs},
                      LongCase{"beyond_the_code_page", nameList(10000) + u"\u4e00\u4e00 \u4e00"_qs},
                      LongCase{"one_word", repeated(QStringLiteral("z"), 70000)},
                      LongCase{"ends_with_a_line_feed", nameList(20000) + QStringLiteral("\n")}),
    RowName());

// A long text is broken only around what is looked at: its end is found without breaking the
// lines before, and a new width gives the line that holds the same character.
TEST(TextLayoutTest, FindsTheLinesOfAnyPlaceAtOnce)
{
    TextLayout layout(fixedWidth);
    layout.setWidth(10);
    const QString text = repeated(QStringLiteral("abcd "), 100000);
    layout.setText(text);
    const Line last = layout.lineAt(text.size());
    EXPECT_EQ(last.end(), text.size());
    EXPECT_TRUE(layout.mid(last.start, last.length).endsWith(QStringLiteral("abcd ")));
    EXPECT_FALSE(layout.countsExactly());
    EXPECT_NEAR(layout.estimatedLineCount(), 50000, 1000);
    EXPECT_NEAR(layout.lineIndexOf(text.size() / 2), 25000, 500);

    const int kept = layout.linesOn(last, -100).start;
    layout.setWidth(25);
    const Line wider = layout.lineAt(kept);
    EXPECT_LE(wider.start, kept);
    EXPECT_GT(wider.end(), kept);
}

TEST(TextLayoutTest, NewWidthsAndANewWidthBreakAgain)
{
    qreal scale = 1;
    TextLayout layout([&scale](char16_t c) { return scale * fixedWidth(c); });
    layout.setWidth(4);
    layout.setText(QStringLiteral("ab cd"));
    EXPECT_EQ(linesFromTheStart(layout).size(), 2u);
    EXPECT_TRUE(layout.countsExactly());
    scale = 0.5;
    layout.remeasure();
    EXPECT_EQ(linesFromTheStart(layout).size(), 1u);
    layout.setWidth(2);
    EXPECT_EQ(linesFromTheStart(layout).size(), 2u);
}

// Measuring a character the font lacks means a search of the fallback fonts: only the
// characters a text holds are measured, each once, in the form the text is held in (a byte of
// the code page stands for its own character), and again after a new font.
TEST(TextLayoutTest, MeasuresOnlyTheCharactersItPlacesEachOnce)
{
    std::vector<char16_t> measured;
    qreal scale = 1;
    TextLayout layout([&](char16_t c) {
        measured.push_back(c);
        return scale * fixedWidth(c);
    });
    layout.setWidth(4);
    layout.setText(QStringLiteral("ab ba\u20ac"));
    EXPECT_EQ(brokenLines(layout),
              (std::vector<QString>{QStringLiteral("ab "), QStringLiteral("ba\u20ac")}));
    EXPECT_EQ(layout.xOf(2), 2);
    EXPECT_EQ(measured, (std::vector<char16_t>{u'a', u'b', u' ', u'\u20ac'}));

    measured.clear();
    scale = 2;
    layout.remeasure();
    layout.setWidth(8);
    EXPECT_EQ(linesFromTheStart(layout).size(), 2u);
    EXPECT_EQ(layout.xOf(2), 4);
    EXPECT_EQ(measured, (std::vector<char16_t>{u'a', u'b', u' ', u'\u20ac'}));

    // Held as UTF-16, a unit below 256 is the Latin-1 character, not the code page's.
    measured.clear();
    layout.setText(QStringLiteral("\u0080\u4e00"));
    EXPECT_EQ(linesFromTheStart(layout).size(), 1u);
    EXPECT_EQ(measured, (std::vector<char16_t>{u'\u0080', u'\u4e00'}));
}

} // namespace
} // namespace faunapad
