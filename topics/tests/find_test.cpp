// The find's pass on its own: a result past its limit is refused as the topic list is, and a
// record cut short by the next topic line ends there without hiding that topic.
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "topics/find.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

void writeWorkingData(std::vector<Topic> topics, std::string extraBody = {})
{
    DataFile data;
    data.topics = std::move(topics);
    data.extraBody = std::move(extraBody);
    writeFile(WorkingDataFile, data.bytes());
}

TEST(FindPassTest, AResultLongerThanItsLimitIsRefused)
{
    TestFolder folder;
    writeWorkingData({{"ANT", "ant", "Hums."}, {"BEE", "bee", "Hums too."}});
    const FindQuery hums(QStringLiteral("hums"));
    const QString all = QStringLiteral("ANT \u2014 Hums.\nBEE \u2014 Hums too.");
    const FoundTopics found = findTopics(hums, static_cast<std::size_t>(all.size()));
    EXPECT_EQ(found.shown.text.toString(), all);
    EXPECT_EQ(found.count, 2);
    EXPECT_THAT([&] { findTopics(hums, static_cast<std::size_t>(all.size()) - 1); },
                ThrowsMessage<Error>(HasSubstr("The topic list is too long to show")));
}

TEST(FindPassTest, ARecordCutShortEndsAtTheNextTopicLine)
{
    TestFolder folder;
    writeWorkingData({}, "~ANT\r\nant\r\n~BEE\r\n~CAT\r\ncat\r\nHums.\r\n");
    const FoundTopics found = findTopics(FindQuery(QStringLiteral("bee cat hums ant")));
    EXPECT_EQ(found.count, 0);
    const auto shownFor = [](const char *words) {
        return findTopics(FindQuery(QString::fromLatin1(words))).shown.text.toString();
    };
    EXPECT_EQ(shownFor("a"), QStringLiteral("ANT"));
    EXPECT_EQ(shownFor("b"), QStringLiteral("BEE"));
    EXPECT_EQ(shownFor("hums"), QStringLiteral("CAT \u2014 Hums."));
}

} // namespace
} // namespace faunapad::test
