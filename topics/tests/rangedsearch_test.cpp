#include "data/rangedcount.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/tests/rangesplits.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using namespace std::chrono_literals;
using faunapad::test::operator<<;

// What a pass gives, as one text: the match, the two lines after the topic line it stopped at
// (a hit's picture and description), or the error it throws.
std::string outcomeOf(const std::function<TopicMatch(DataReader &)> &pass)
{
    try {
        DataReader data = openWorkingBody();
        const TopicMatch match = pass(data);
        std::string outcome = (match.found ? "found " : "missed ") + std::to_string(match.ordinal) +
                              " [" + match.name + "]";
        if (match.found || !match.name.empty())
            for (const char *role : {"picture", "description"})
                outcome += " | " + std::string(readRecordLine(data, match.name, role));
        return outcome;
    } catch (const Error &error) {
        return std::string("error: ") + error.what();
    }
}

// The header's ten fields, each on its line.
const std::string Header = headerEndingWith("\r\n");

struct SearchCase
{
    const char *label;
    std::string body;
    std::vector<std::optional<std::string>> keywords;
};

// Bodies whose lines stay short, so that every line is read the same in a range of a few
// bytes as in the reader's buffer.
const std::vector<SearchCase> SearchCases{
    {"distinct names",
     "~ANT\r\nant\r\nAn ant.\r\n~BEE\r\nbee\r\nA bee.\r\n~CAT\r\ncat\r\nA "
     "cat.\r\n~DOG\r\ndog\r\nD\r\n",
     {"ANT", "BEE", "CAT", "DOG", "EMU", "AN", "ANTS", "", std::nullopt}},
    {"a name written twice, and a prefix of a later one",
     "~BEE\r\nb1\r\nfirst\r\n~CAT\r\nc\r\nC\r\n~BEE\r\nb2\r\nsecond\r\n~BEETLE\r\nbt\r\nB\r\n",
     {"BEE", "BEETLE", "CAT", "BE"}},
    {"marks in descriptions and lone LFs",
     "x\n~A\n~B\r\n~C\r\nsee ~D and ~~E\r\n~D~E\r\nq\r\nr\r\n~E\r\ne\r\nE\r\n~D\r\nd\r\nD\r\n",
     {"D", "E", "D~E", "C", "B", "A"}},
    {"empty names and CR LF pairs",
     "\r\n\r\n~\r\np0\r\nd0\r\n~A\r\r\n~\r\np1\r\nd1\r\n\r~B\r\npb\r\ndb\r\n",
     {"", "A", "B", "C"}},
    {"the hit at the file's last bytes, its record cut short",
     "~A\r\na\r\nA\r\n~B\r\nb\r\nB\r\n~Z",
     {"Z", "A", "Y"}},
    {"the hit on the body's first byte", "~Q\r\nq\r\nQ\r\n~R\r\nr\r\nR\r\n", {"Q", "R", "S"}},
    {"no topic line", "just a line\r\nand another\r\n", {"A", "", std::nullopt}},
};

std::string labelOf(const std::optional<std::string> &keyword)
{
    return keyword ? "keyword \"" + *keyword + "\"" : std::string("no keyword");
}

class RangedSearchTest : public ::testing::TestWithParam<SearchCase>
{
protected:
    TestFolder folder;
};

// The search, the step's search up to an ordinal and the move to an ordinal give the same
// match, leave the reader at the same record and fail alike, on one thread and in ranges.
TEST_P(RangedSearchTest, FindsAsOneThreadDoes)
{
    writeFile(WorkingDataFile, Header + GetParam().body);
    DataReader counting = openWorkingBody();
    const int count = countTopicLines(counting, OneThread);
    for (const RangeSplit &split : smallSplits({0, 2})) {
        SCOPED_TRACE(describe(split));
        for (const std::optional<std::string> &keyword : GetParam().keywords) {
            SCOPED_TRACE(labelOf(keyword));
            const auto search = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return findTopic(d, keyword, 0, s); });
            };
            EXPECT_EQ(search(split), search(OneThread));
            for (int ordinal = 0; ordinal <= count + 1; ++ordinal) {
                const auto namedAt = [&](const RangeSplit &s) {
                    return outcomeOf(
                        [&](DataReader &d) { return findTopicNamedAt(d, keyword, ordinal, s); });
                };
                EXPECT_EQ(namedAt(split), namedAt(OneThread)) << ordinal;
                if (!keyword)
                    continue;
                const auto upTo = [&](const RangeSplit &s) {
                    return outcomeOf(
                        [&](DataReader &d) { return findTopicUpTo(d, *keyword, ordinal, s); });
                };
                EXPECT_EQ(upTo(split), upTo(OneThread)) << ordinal;
            }
        }
        for (int ordinal = 0; ordinal <= count + 1; ++ordinal) {
            const auto moved = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return moveToTopic(d, ordinal, s); });
            };
            EXPECT_EQ(moved(split), moved(OneThread)) << ordinal;
            const auto pictureLine = [&](const RangeSplit &s) {
                try {
                    const auto topic = pictureLineOfTopic(ordinal, s);
                    return topic ? topic->name + " " + topic->pictureLine : std::string("none");
                } catch (const Error &error) {
                    return std::string("error: ") + error.what();
                }
            };
            EXPECT_EQ(pictureLine(split), pictureLine(OneThread)) << ordinal;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RangedSearchTest, ::testing::ValuesIn(SearchCases),
                         faunapad::test::RowName());

// A topic line too long to read is an error only where the one-thread walk reads it whole:
// where the keyword's name and a CR would not fit in the rest of the reader's buffer. With
// pieces of the reader's own size, the ranges read it there too, and report the same error
// with the same line number, unless the keyword is found before it; later ranges stop.
TEST(RangedSearchLongLineTest, ATooLongLineFailsWhereTheOneThreadWalkFails)
{
    constexpr std::size_t Piece = FileChunk::Size;
    const std::string longName = "L" + std::string(MaxLineLength + 8, 'x');
    const std::string keyword = "LONG";
    const RangeSplit split{3, 0, 1, Piece};
    int failures = 0;
    for (const bool hitBefore : {false, true}) {
        for (std::size_t shift = 0; shift < keyword.size() + 5; ++shift) {
            TestFolder folder;
            std::string bytes = Header;
            if (hitBefore)
                bytes += "~" + keyword + "\r\npic\r\nfound first\r\n";
            bytes += "~A\r\na\r\n";
            // A line of filler so that the long line's mark stands `shift` + 1 bytes before
            // the end of one of the reader's buffers, some buffers into the file.
            const std::size_t mark = (bytes.size() / Piece + 3) * Piece - 1 - shift;
            bytes += std::string(mark - bytes.size() - 2, 'f') + "\r\n";
            bytes += "~" + longName + "\r\np\r\nd\r\n";
            for (int i = 0; i < 40; ++i)
                bytes += "~M" + std::to_string(i) + "\r\nm\r\nd\r\n";
            bytes += "~" + keyword + "\r\npic\r\nfound last\r\n";
            writeFile(WorkingDataFile, bytes);
            SCOPED_TRACE("shift " + std::to_string(shift) + (hitBefore ? ", hit before" : ""));
            const auto search = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return findTopic(d, keyword, 0, s); });
            };
            const std::string alone = search(OneThread);
            EXPECT_EQ(search(split), alone);
            failures += alone.rfind("error:", 0) == 0;
            const auto upTo = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return findTopicUpTo(d, keyword, 3, s); });
            };
            EXPECT_EQ(upTo(split), upTo(OneThread));
            // Not found up to the first topic: the search goes on from there, as it would
            // from the reader's own buffer.
            const auto namedAt = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return findTopicNamedAt(d, keyword, 1, s); });
            };
            EXPECT_EQ(namedAt(split), namedAt(OneThread));
        }
    }
    // The shifts put the long line both where it is read whole and where it is not.
    EXPECT_GT(failures, 0);
    EXPECT_LT(failures, static_cast<int>(2 * (keyword.size() + 5)));
}

// Blocks that another thread has taken and not finished when the calling thread needs them
// (no patience at all) are looked through again by the calling thread, with the same outcome.
TEST(RangedSearchBlockTest, BlocksTakenByOtherThreadsGiveTheOneThreadOutcome)
{
    TestFolder folder;
    DataFile file;
    for (int i = 0; i < 3000; ++i)
        file.topics.push_back(
            {"T" + std::to_string(i % 2500), "p" + std::to_string(i), std::string(100, 'd')});
    writeFile(WorkingDataFile, file.bytes());
    const RangeSplit hasty{4, 0, 1, 64, 1, 0us};
    for (int round = 0; round < 5; ++round) {
        for (const char *keyword : {"T2499", "T1200", "T7", "T2600", "T1"}) {
            SCOPED_TRACE(keyword);
            const auto search = [&](const RangeSplit &s) {
                return outcomeOf(
                    [&](DataReader &d) { return findTopic(d, std::string(keyword), 0, s); });
            };
            EXPECT_EQ(search(hasty), search(OneThread));
        }
        for (const int ordinal : {2999, 3000, 3001}) {
            const auto moved = [&](const RangeSplit &s) {
                return outcomeOf([&](DataReader &d) { return moveToTopic(d, ordinal, s); });
            };
            EXPECT_EQ(moved(hasty), moved(OneThread)) << ordinal;
        }
    }
}

// Where the split keeps the search on one thread, or the body is smaller than it asks for,
// nothing is shared out and the reader is left as it was; a miss leaves it at the end.
TEST(RangedSearchLongLineTest, SmallBodiesSearchOnOneThreadAndAMissEndsAtTheEnd)
{
    TestFolder folder;
    writeFile(WorkingDataFile, Header + "~A\r\na\r\nA\r\n~B\r\nb\r\nB\r\n");
    DataReader data = openWorkingBody();
    const std::uint64_t body = data.position();
    EXPECT_FALSE(findTopicLineInRanges(data, std::string_view("B"), 10, {0, 0, 0, 1}));
    EXPECT_FALSE(findTopicLineInRanges(data, std::string_view("B"), 10, {2, 99, 0, 1}));
    EXPECT_EQ(data.position(), body);
    const auto missed = findTopicLineInRanges(data, std::string_view("C"), 10, {2, 0, 0, 1});
    ASSERT_TRUE(missed);
    EXPECT_EQ(missed->counted, 2u);
    EXPECT_FALSE(missed->atLine);
    EXPECT_TRUE(data.atEnd());
}

} // namespace
} // namespace faunapad::test
