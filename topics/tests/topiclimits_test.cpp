/*
 * Checks two limits: the highest ordinal a topic search may count to, and the byte length of the
 * joined list of names. Each test writes the same three topics to the working data file and reads
 * them back through the search or the list. Starting near the top ordinal, or passing a small
 * length, reaches the limit without a huge file.
 */
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "topics/topicreading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void writeWorkingData(std::vector<Topic> topics)
{
    DataFile data;
    data.topics = std::move(topics);
    writeFile(WorkingDataFile, data.bytes());
}

const std::vector<Topic> ThreeTopics{
    {"ANT", "ant", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}};

// Counting on from an ordinal near the top of the range stops with a message instead of
// overflowing; the last countable ordinal is still reached.
TEST(TopicLimitTest, OrdinalsStopAtTheLargestCountableTopic)
{
    TestFolder folder;
    writeWorkingData(ThreeTopics);
    const auto searchFrom = [](int ordinal, const char *keyword) {
        DataReader data = openWorkingBody();
        return findTopic(data, std::string(keyword), ordinal);
    };
    // ANT, BEE and CAT count as MaxTopicCount - 2, MaxTopicCount - 1 and MaxTopicCount. Starting
    // one higher, BEE takes the last ordinal and counting CAT throws.
    EXPECT_EQ(searchFrom(MaxTopicCount - 3, "CAT").ordinal, MaxTopicCount);
    EXPECT_THAT([&] { searchFrom(MaxTopicCount - 2, "CAT"); },
                ThrowsMessage<Error>(HasSubstr("holds more than 2147483646 topics, more than "
                                               "the device can count")));
    EXPECT_EQ(nextOrdinal(0), 1);
    EXPECT_THROW(nextOrdinal(MaxTopicCount), Error);
}

TEST(TopicLimitTest, AListLongerThanItsLimitIsRefused)
{
    TestFolder folder;
    writeWorkingData(ThreeTopics);
    // 13 bytes, separators included; a limit equal to the length still passes.
    const std::size_t length = std::string("ANT, BEE, CAT").size();
    EXPECT_EQ(topicNameList(length).text.toString(), "ANT, BEE, CAT");
    EXPECT_THAT([&] { topicNameList(length - 1); },
                ThrowsMessage<Error>(
                    HasSubstr("The topic list is too long to show: its names take more than 12 "
                              "bytes.")));
}

} // namespace
} // namespace faunapad::test
