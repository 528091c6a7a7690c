#include "data/rangedcount.h"
#include "data/topicwalk.h"
#include "data/workingdata.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/tests/rangesplits.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

struct CountCase
{
    const char *label;
    std::string bytes;
};

const std::vector<CountCase> CountCases{
    {"plain records",
     headerEndingWith("\r\n") + "~ANT\r\nant\r\nAn ant.\r\n~BEE\r\nbee\r\nA bee.\r\n"},
    {"a mark at the body's first byte after a line of its own",
     headerEndingWith("\r\n") + "~A\r~B\r\n~C\r"},
    {"the body after a comma, starting with an LF", headerEndingWith(",\n") + "\n~A\r\n~B\r\n"},
    {"the body after a comma, starting with CR LF", headerEndingWith(",") + "\r\n~A\r\n~B\r\n"},
    {"lone LFs end no line", headerEndingWith("\r\n") + "x\n~A\n~B\r\n~C\r\n\n~D\r"},
    {"marks in descriptions start no line",
     headerEndingWith("\r\n") + "~A\r\npic\r\nsee ~B and ~~C\r\n~D~E\r\nx~\r\n~F"},
    {"empty names", headerEndingWith("\r\n") + "~\r\n~\r\np\r\nd\r\n~\r\n~Z\r\n~\r\n"},
    {"CR LF pairs everywhere",
     headerEndingWith("\r\n") + "\r\n\r\n~A\r\n\r~B\r\r\n~C\r\n\r\n\r~D\r\n~E\r\n~F"},
    {"no topic line", headerEndingWith("\r\n") + "just a line\r\nand another\r\n"},
    {"the last topic at the file's last byte", headerEndingWith("\r\n") + "x\r\n~A\r\n~"},
    {"a body of one mark", headerEndingWith("\r\n") + "~"},
    {"an empty body", headerEndingWith("\r\n")},
};

class RangedCountTest : public ::testing::TestWithParam<CountCase>
{
protected:
    TestFolder folder;
};

// The count, the name of every topic (and of the last, past the end) and the counts with a
// limit are the same on one thread and in ranges.
TEST_P(RangedCountTest, CountsAndNamesAsOneThreadDoes)
{
    writeFile(WorkingDataFile, GetParam().bytes);
    DataReader counting = openWorkingBody();
    const int count = countTopicLines(counting, OneThread);
    for (const RangeSplit &split : smallSplits({0, 1, 3})) {
        SCOPED_TRACE(describe(split));
        DataReader data = openWorkingBody();
        EXPECT_EQ(countTopicLines(data, split), count);
        for (int target = 0; target <= count + 2; ++target)
            EXPECT_EQ(nameOfTopic(target, split), nameOfTopic(target, OneThread)) << target;
        for (std::uint64_t limit = 1; limit <= static_cast<std::uint64_t>(count) + 1; ++limit) {
            DataReader limited = openWorkingBody();
            const auto counted = countTopicLinesInRanges(limited, limit, false, split);
            // An empty body is left to the one-thread count.
            EXPECT_EQ(counted.value_or(0), std::min<std::uint64_t>(limit, count));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RangedCountTest, ::testing::ValuesIn(CountCases),
                         faunapad::test::RowName());

// After the ranged count the reader stands at the topic line counted to, with the rest of the
// record readable as the one-thread walk leaves it.
TEST(RangedCountMoveTest, LeavesTheReaderAtTheTopicLineCountedTo)
{
    TestFolder folder;
    DataFile file;
    for (int i = 1; i <= 40; ++i)
        file.topics.push_back({"T" + std::to_string(i), "p" + std::to_string(i), "d"});
    writeFile(WorkingDataFile, file.bytes());
    for (const std::uint64_t target : {1u, 2u, 17u, 40u, 41u, 100u}) {
        DataReader data = openWorkingBody();
        const auto counted = countTopicLinesInRanges(data, target, true, {2, 0, 1, 7});
        ASSERT_TRUE(counted);
        EXPECT_EQ(*counted, std::min<std::uint64_t>(target, 40));
        TopicWalk walk(data);
        ASSERT_EQ(walk.skip({1}), 1u);
        EXPECT_EQ(walk.name(), "T" + std::to_string(*counted));
        EXPECT_EQ(data.readDataLine(), "p" + std::to_string(*counted));
    }
}

// Where the split keeps the count on one thread, or the body is smaller than it asks for,
// nothing is shared out and the reader is left as it was.
TEST(RangedCountMoveTest, SmallBodiesAndOneProcessorCountOnOneThread)
{
    TestFolder folder;
    writeFile(WorkingDataFile, headerEndingWith("\r\n") + "~A\r\n~B\r\n");
    DataReader data = openWorkingBody();
    const std::uint64_t body = data.position();
    EXPECT_FALSE(countTopicLinesInRanges(data, 10, true, {0, 0, 0, 1}));
    EXPECT_FALSE(countTopicLinesInRanges(data, 10, true, {2, 9, 0, 1}));
    EXPECT_EQ(data.position(), body);
    EXPECT_EQ(countTopicLines(data, {2, 0, 0, 1}), 2);
}

} // namespace
} // namespace faunapad::test
