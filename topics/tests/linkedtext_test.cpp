// The marks of names and hits in a shown text, across the edges of their 64-character words,
// and the names the topic list marks: exactly those of joining the names one by one and marking
// each, wherever the names fall in the reader's buffers.
#include "data/datareader.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/linkedtext.h"
#include "topics/topicreading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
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

// The list of `names` as joining them one by one with ", " and marking each one makes it.
LinkedText listJoinedOneByOne(const std::vector<std::string> &names)
{
    std::string text;
    LinkedText list;
    for (const std::string &name : names) {
        if (&name != &names.front())
            text += ", ";
        list.names.mark(static_cast<int>(text.size()), static_cast<int>(name.size()));
        text += name;
    }
    list.text = CompactText::fromDataBytes(QByteArray::fromStdString(text));
    return list;
}

// The same text, and the same marks at every character and beyond the end, in the same runs.
void expectTheSameList(const LinkedText &seen, const LinkedText &expected)
{
    ASSERT_EQ(seen.text, expected.text);
    const int beyond = expected.text.size() + 130;
    for (int offset = -1; offset <= beyond; ++offset) {
        ASSERT_EQ(seen.names.isMarked(offset), expected.names.isMarked(offset)) << offset;
        ASSERT_EQ(seen.names.runAt(offset), expected.names.runAt(offset)) << offset;
    }
    EXPECT_EQ(runsIn(seen.names, 0, beyond), runsIn(expected.names, 0, beyond));
    EXPECT_EQ(seen.names.empty(), expected.names.empty());
    EXPECT_TRUE(seen.hits.empty());
}

void writeTopics(const std::vector<std::string> &names, const std::string &firstDescription = "x")
{
    DataFile data;
    for (const std::string &name : names)
        data.topics.push_back({name, "pic", data.topics.empty() ? firstDescription : "y"});
    writeFile(WorkingDataFile, data.bytes());
}

// Names of up to `longest` bytes (within the reader's line cap), one in `oddOnes` of them
// empty, holding ", ", ending in a comma or starting with a space, and some repeated.
std::vector<std::string> randomNames(unsigned seed, std::size_t count, std::size_t longest,
                                     unsigned oddOnes = 25)
{
    std::mt19937 random(seed);
    const std::vector<std::string> odd{"", ",", ", ", " ", "A, B", "A,", " A", ",,", "A ,B"};
    std::vector<std::string> names;
    while (names.size() < count) {
        if (random() % oddOnes == 0) {
            names.push_back(odd[random() % odd.size()]);
            continue;
        }
        const unsigned kind = random() % 100;
        if (kind < 4) {
            names.push_back(std::string());
        } else if (kind < 6 && !names.empty()) {
            names.push_back(names[random() % names.size()]);
        } else {
            const std::size_t length = 1 + random() % (kind < 20 ? longest : 8);
            std::string name;
            while (name.size() < length)
                name += static_cast<char>('A' + random() % 26);
            names.push_back(name);
        }
    }
    return names;
}

struct ListCase
{
    const char *label;
    std::vector<std::string> names;
};

class TopicListTextTest : public ::testing::TestWithParam<ListCase>
{
protected:
    TestFolder folder;
};

TEST_P(TopicListTextTest, IsTheNamesJoinedAndMarkedOneByOne)
{
    writeTopics(GetParam().names);
    expectTheSameList(topicNameList(), listJoinedOneByOne(GetParam().names));
}

// Past the line cap of the fuzzing build no name goes.
const std::size_t LongestName = std::min<std::size_t>(MaxLineLength - 2, 200);

INSTANTIATE_TEST_SUITE_P(
    Lists, TopicListTextTest,
    ::testing::Values(
        ListCase{"no_topics", {}}, ListCase{"one_name", {"ANT"}}, ListCase{"one_empty_name", {""}},
        ListCase{"only_empty_names", {"", "", ""}}, ListCase{"empty_first", {"", "ANT"}},
        ListCase{"empty_last", {"ANT", "BEE", ""}},
        ListCase{"duplicates", {"ANT", "ANT", "BEE", "ANT"}},
        ListCase{"separators_in_names", {"A, B", ", ", ",", " ", "C, ", ", D", "E"}},
        ListCase{"names_of_every_length_to_40",
                 [] {
                     std::vector<std::string> names;
                     for (std::size_t length = 0; length <= std::min<std::size_t>(40, LongestName);
                          ++length)
                         names.push_back(std::string(length, static_cast<char>('A' + length % 26)));
                     return names;
                 }()},
        ListCase{"long_names", {std::string(LongestName, 'L'), "ANT", std::string(17, 'M')}},
        ListCase{"high_bytes", {"\xC9LAN", "caf\xE9", "\x80\x9F"}},
        // Several of the reader's buffers, so that names fall across their edges everywhere.
        ListCase{"random_short", randomNames(1, 3 * FileChunk::Size / 12, 8)},
        ListCase{"random_long", randomNames(2, 3 * FileChunk::Size / 20, LongestName)},
        ListCase{"random_mixed", randomNames(3, 4 * FileChunk::Size / 16, 24)},
        ListCase{"random_plain", randomNames(5, 3 * FileChunk::Size / 12, 12, ~0U)},
        ListCase{"random_rarely_odd", randomNames(6, 4 * FileChunk::Size / 12, 12, 5000)}),
    RowName());

// The line of one name at each offset around a buffer's end, for names around the length of
// one vector: the same list whichever part of the name, its CR or its LF the buffer holds.
TEST(TopicListTextEdgeTest, NamesAcrossABufferEndAreWhole)
{
    TestFolder folder;
    const std::size_t start = DataFile{}.bytes().size() + std::string("~ANT\r\npic\r\n\r\n").size();
    // The first buffer end far enough on for a description to reach every offset around it.
    const std::size_t edge = (start + 24) / FileChunk::Size * FileChunk::Size + FileChunk::Size;
    for (const std::string &name :
         {std::string(), std::string("B"), std::string(14, 'N'), std::string(15, 'N'),
          std::string(16, 'N'), std::string(17, 'N'), std::string("A, B")}) {
        for (std::size_t at = edge - 24; at <= edge + 2; ++at) {
            const std::vector<std::string> names{"ANT", name, "CAT"};
            writeTopics(names, std::string(at - start, 'd'));
            SCOPED_TRACE("name \"" + name + "\" at " + std::to_string(at));
            expectTheSameList(topicNameList(), listJoinedOneByOne(names));
        }
    }
}

// A list of several buffers is refused exactly where it passes the bound, with the message the
// bound gives, wherever in a buffer that is.
TEST(TopicListTextEdgeTest, ALongListIsRefusedOnlyPastItsBound)
{
    TestFolder folder;
    const std::vector<std::string> names = randomNames(4, 3 * FileChunk::Size / 12, 8);
    writeTopics(names);
    const LinkedText expected = listJoinedOneByOne(names);
    const auto length = static_cast<std::size_t>(expected.text.size());
    expectTheSameList(topicNameList(length), expected);
    for (const std::size_t bound : {length - 1, length / 2, std::size_t{3}, std::size_t{0}}) {
        EXPECT_THAT([&] { topicNameList(bound); },
                    ::testing::ThrowsMessage<Error>(::testing::HasSubstr(
                        "The topic list is too long to show: its names take more than")))
            << bound;
    }
}

} // namespace
} // namespace faunapad::test
