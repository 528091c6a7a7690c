// The marks of names and hits in a shown text, across the edges of their 64-character words,
// and the names the topic list marks.
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/linkedtext.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
using Runs = std::vector<std::pair<int, int>>;

CharacterMarks marked(const Runs &runs)
{
    CharacterMarks marks;
    for (const auto &[start, length] : runs)
        marks.mark(start, length);
    return marks;
}

// Every run within [from, to), in order.
std::vector<CharacterRange> runsIn(const CharacterMarks &marks, int from, int to)
{
    std::vector<CharacterRange> runs;
    for (std::optional<CharacterRange> run = marks.firstRunIn(from, to); run;
         run = marks.firstRunIn(run->end, to))
        runs.push_back(*run);
    return runs;
}

std::optional<CharacterRange> range(int start, int end)
{
    return CharacterRange{start, end};
}

struct RunCase
{
    const char *label;
    Runs runs;
    int offset;
    std::optional<CharacterRange> runAt;
};

class CharacterRunTest : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(CharacterRunTest, FindsTheWholeRunAtAnOffset)
{
    const CharacterMarks marks = marked(GetParam().runs);
    EXPECT_EQ(marks.runAt(GetParam().offset), GetParam().runAt);
    EXPECT_EQ(marks.isMarked(GetParam().offset), GetParam().runAt.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CharacterRunTest,
    ::testing::Values(RunCase{"inside_first_word", {{3, 4}}, 5, range(3, 7)},
                      RunCase{"at_its_first", {{3, 4}}, 3, range(3, 7)},
                      RunCase{"past_its_last", {{3, 4}}, 7, std::nullopt},
                      RunCase{"before_it", {{3, 4}}, 2, std::nullopt},
                      RunCase{"across_a_word_edge", {{60, 10}}, 63, range(60, 70)},
                      RunCase{"after_a_word_edge", {{60, 10}}, 64, range(60, 70)},
                      RunCase{"ending_at_a_word_edge", {{0, 64}}, 63, range(0, 64)},
                      RunCase{"over_three_words", {{10, 200}}, 100, range(10, 210)},
                      RunCase{"touching_runs_join", {{0, 3}, {3, 3}}, 1, range(0, 6)},
                      RunCase{"apart_by_one", {{0, 3}, {4, 3}}, 4, range(4, 7)},
                      RunCase{"beyond_the_marks", {{0, 3}}, 1000, std::nullopt},
                      RunCase{"negative", {{0, 3}}, -1, std::nullopt},
                      RunCase{"empty_mark_marks_nothing", {{5, 0}}, 5, std::nullopt}),
    RowName());

TEST(CharacterMarksTest, GivesTheRunsWithinARangeInOrder)
{
    const CharacterMarks marks = marked({{2, 3}, {62, 5}, {130, 2}});
    const std::vector<CharacterRange> seen = runsIn(marks, 0, 131);
    const std::vector<CharacterRange> expected{{2, 5}, {62, 67}, {130, 131}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(marks.firstRunIn(64, 66), range(64, 66));
    EXPECT_EQ(marks.firstRunIn(67, 130), std::nullopt);
}

TEST(CharacterMarksTest, TheCaretAfterANameIsInIt)
{
    const CharacterMarks names = marked({{0, 3}, {5, 3}});
    EXPECT_EQ(nameAtCaret(names, 0), range(0, 3));
    EXPECT_EQ(nameAtCaret(names, 3), range(0, 3));
    EXPECT_EQ(nameAtCaret(names, 4), std::nullopt);
    EXPECT_EQ(nameAtCaret(names, 8), range(5, 8));
}

// Every name of the list is marked, and nothing else: the separators stay plain, an empty name
// marks nothing, and a name holding ", " is marked whole.
TEST(TopicListLinksTest, MarksEveryNameAndNothingElse)
{
    TestFolder folder;
    DataFile data;
    data.topics = {{"ANT", "ant", "Ant"},
                   {"BEE, THE", "bee", "Bee"},
                   {"", "cat", "Empty"},
                   {"CAT", "cat", "Cat"}};
    writeFile(WorkingDataFile, data.bytes());
    const LinkedText list = topicNameList();
    ASSERT_EQ(list.text.toString(), "ANT, BEE, THE, , CAT");
    std::vector<QString> names;
    for (const CharacterRange &run : runsIn(list.names, 0, static_cast<int>(list.text.size())))
        names.push_back(list.text.mid(run.start, run.length()));
    EXPECT_EQ(names, (std::vector<QString>{"ANT", "BEE, THE", "CAT"}));
    EXPECT_TRUE(list.hits.empty());
}

} // namespace
} // namespace faunapad::test
