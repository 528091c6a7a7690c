// The find's pass on its own: a result past its limit is refused as the topic list is, a
// record cut short by the next topic line ends there without hiding that topic, and the quick
// look for a word's rarest letter through the reader's buffer passes over no topic that matches:
// not one whose word stands across the buffer's edge, nor one whose letters fold from several
// bytes, and it lets no line other than the name and the description count.
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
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

struct PassCase
{
    const char *label;
    const char *words;
    QString text;
};

class FindPassCaseTest : public ::testing::TestWithParam<PassCase>
{
};

// Only the name and the description are looked in: not the picture line, not a line after
// the description, not the next record.
TEST_P(FindPassCaseTest, FindsTheWordsInNamesAndDescriptionsOnly)
{
    TestFolder folder;
    writeWorkingData(
        {{"ALPHA", "hums", "Quiet by day."},
         {"BRAVO", "p", "Sits in CAF\xc9S."},
         {"CHARLIE", "p", "Sits in cafes."},
         {"D\xc9LTA", "p", "Loves caf\xe8s,\nand hums."},
         {"ECHO", "p", "Quiet."},
         {"GOLF", "p",
          "A \x9e"
          "ebu grazes."},
         {"\x8e"
          "EBU",
          "p", "Grazes."},
         {"HOTEL", "p",
          "Tabs\there,\x01"
          "and\nthere\x1f, and more."},
         {"INDIA", "p", "Hi\tyo."}},
        "roars\r\n~FOXTROT\r\np\r\nSits.\r\na~b\r\n\n~NOTATOPIC\r\n~GOLFER\r\np\r\nSwings.\r\n");
    EXPECT_EQ(findTopics(FindQuery(QString::fromUtf8(GetParam().words))).shown.text.toString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, FindPassCaseTest,
    ::testing::Values(
        PassCase{"one_letter_from_several_bytes", "caf\u00e9s",
                 QStringLiteral("BRAVO \u2014 Sits in CAF\u00c9S.\nCHARLIE \u2014 Sits in "
                                "cafes.\nD\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"a_rare_letter_from_several_bytes", "zebu",
                 QStringLiteral("GOLF \u2014 A \u017eebu grazes.\n\u017dEBU \u2014 Grazes.")},
        PassCase{"control_characters_shown_as_spaces", "hotel",
                 QStringLiteral("HOTEL \u2014 Tabs here, and there , and more.")},
        PassCase{"a_control_character_in_a_short_description", "india",
                 QStringLiteral("INDIA \u2014 Hi yo.")},
        PassCase{"an_accented_capital_in_a_name", "delta",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"not_in_the_picture_line", "hums",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"not_in_a_line_after_the_description", "roars", QString()},
        PassCase{"across_a_line_feed", "caf\u00e9s and",
                 QStringLiteral("D\u00c9LTA \u2014 Loves caf\u00e8s, and hums.")},
        PassCase{"name_and_description_of_one_topic", "echo quiet",
                 QStringLiteral("ECHO \u2014 Quiet.")},
        PassCase{"not_from_two_topics", "alpha sits", QString()},
        PassCase{"after_lines_past_a_description", "foxtrot",
                 QStringLiteral("FOXTROT \u2014 Sits.")},
        PassCase{"not_a_mark_after_a_line_feed", "notatopic", QString()},
        PassCase{"the_last_topic", "golfer", QStringLiteral("GOLFER \u2014 Swings.")}),
    RowName());

// A topic whose word stands across the edge between two of the reader's buffers, at every
// place around it, in the description and in the name: the pass finds it and only it.
TEST(FindPassTest, FindsAWordAcrossTheEdgeOfTheReadersBuffer)
{
    TestFolder folder;
    const std::size_t edge = FileChunk::size();
    for (const bool inName : {false, true}) {
        for (int shift = -8; shift <= 8; ++shift) {
            SCOPED_TRACE((inName ? "name, shift " : "description, shift ") + std::to_string(shift));
            const Topic target =
                inName ? Topic{"ZEBU", "p", "Grazes."} : Topic{"TARGET", "p", "A zebu grazes."};
            std::vector<Topic> topics{{"FIRST", "p", "Quiet moss."},
                                      {"PAD", "p", ""},
                                      target,
                                      {"LAST", "p", "Quiet moss."}};
            DataFile data;
            data.topics = topics;
            const std::string word = inName ? "ZEBU" : "zebu";
            const std::size_t place = static_cast<std::size_t>(static_cast<long>(edge) + shift);
            topics[1].description.assign(place - data.bytes().find(word), 'm');
            data.topics = topics;
            ASSERT_EQ(data.bytes().find(word), place);
            writeFile(WorkingDataFile, data.bytes());
            const FoundTopics found = findTopics(FindQuery(QStringLiteral("zebu")));
            EXPECT_EQ(found.count, 1);
            EXPECT_EQ(found.shown.text.toString(),
                      QString::fromLatin1(target.name.c_str()) + QStringLiteral(" \u2014 ") +
                          QString::fromLatin1(target.description.c_str()));
        }
    }
}

} // namespace
} // namespace faunapad::test
