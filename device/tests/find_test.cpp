// Finding the keyword box's words in the topics' names and descriptions, on a recording view:
// the text shown exactly, with its names and hits, and what the find leaves as it was.

#include "device/device.h"
#include "device/tests/recordingview.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// The strings hold single-byte characters, not UTF-8: \xc8 is È and \xe9 is é. Order matters:
// AMBERWING is the topic SetUp() puts on display, and the finds are expected to list their topics
// in this order. The second field is the picture, whose "ant", "bee" and "cat" must not count as
// words of a topic.
const std::vector<Topic> FindTopics{
    {"AMBERWING", "ant", "A striped dragonfly that hums over warm ponds."},
    // A lone LF breaks a description's line without ending it.
    {"BRAMBLEBACK", "bee", "Lives in the ice caves; its back is striped\nwith frost."},
    {"CR\xc8ME", "cat", "Hums softly in caf\xe9s at dawn."},
    {"ELEPHANTINE", "ant", "A huge grey beast."},
    {"HUMMER", "bee", "Quiet."},
    {"LONGTAIL", "cat",
     "Its tail is longer than the rest of it by far, and on cold nights it wraps that tail "
     "around its nose and sleeps under a hedge until the sun is well up."},
    {"NONAME", "cat", ""}};

// Every marked run of `marks` in `text`, in order.
QStringList markedIn(const QString &text, const CharacterMarks &marks)
{
    QStringList runs;
    const int size = static_cast<int>(text.size());
    // Each search begins where the last run ended, so the runs come out in the order of the text,
    // and the loop ends when no run is left before its end.
    for (std::optional<CharacterRange> run = marks.firstRunIn(0, size); run;
         run = marks.firstRunIn(run->end, size))
        runs << text.mid(run->start, run->length());
    return runs;
}

// Starts a device on FindTopics with the first topic on display, so that each test can tell what a
// find changed from what it left alone.
class FindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataFile data = sampleDataFile();
        data.topics = FindTopics;
        // The content has to be in place before startUp(), which reads it.
        writeSampleContent(data);
        // A fatal failure in SetUp() keeps the test body from running on a device that did not
        // start.
        ASSERT_TRUE(device.startUp());
        device.press(Control::imgNextTopic);
        // Only the events are cleared, so tests see just those of the find. The message shown
        // before stays in view.messages, which is why later counts start from one.
        view.events.clear();
    }

    void find(const QString &words)
    {
        view.keywordText = words;
        device.press(Control::Find);
    }

    // Members are destroyed in reverse order: the device goes first, while the view it was given
    // and the folder still exist.
    TestFolder folder;
    RecordingView view;
    Device device{view};
};

struct FindCase
{
    const char *label;
    QString words;
    QString text;
    QStringList names;
    // In the order they stand in the text, not in the query: "FROST  striped" gives "striped",
    // then "frost". Each is spelt as the text has it.
    QStringList hits;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the one FindTest has.
class FindCaseTest : public FindTest, public ::testing::WithParamInterface<FindCase>
{
};

// The topic and the box stay as they were; the light is lit for the pass only.
TEST_P(FindCaseTest, ShowsTheTopicsThatMentionEveryWord)
{
    find(GetParam().words);
    EXPECT_EQ(view.text, GetParam().text);
    EXPECT_EQ(markedIn(view.text, view.names), GetParam().names);
    EXPECT_EQ(markedIn(view.text, view.hits), GetParam().hits);
    // The whole list is compared, so a second text, a new picture or a message during the find
    // would fail here too.
    const std::vector<std::string> events{"light on", "text " + GetParam().text.toStdString(),
                                          "light off"};
    EXPECT_EQ(view.events, events);
    EXPECT_EQ(view.keywordText, GetParam().words);
    EXPECT_EQ(device.topicIndex(), 1);
    EXPECT_EQ(view.picture, "ant");
    // The one message dates from SetUp(); the find adds none.
    EXPECT_TRUE(view.messages.size() == 1) << view.messages.join('\n').toStdString();
}

// Stands between a topic's name and its description; a topic without a description, such as
// NONAME, is listed without it.
const QString Dash = QStringLiteral(" \u2014 ");

// A word matches from the start of a word: "stripe" finds "striped" and marks only the typed part,
// while "ant" finds nothing although ELEPHANTINE contains it. All words must be in the same topic,
// so "stripe cold" fails, with "cold" only in LONGTAIL. A match in a name lists the topic but
// marks no hit: "hum" lists three topics and marks two. Long descriptions are cut between words,
// with an ellipsis on the side that lost text, and a line break is shown as a space.
INSTANTIATE_TEST_SUITE_P(
    Queries, FindCaseTest,
    ::testing::Values(
        FindCase{"prefix_of_a_word",
                 "stripe",
                 "2 topics mention \u201cstripe\u201d:\nAMBERWING" + Dash +
                     "A striped dragonfly that hums over warm ponds.\nBRAMBLEBACK" + Dash +
                     "Lives in the ice caves; its back is striped with frost.",
                 {"AMBERWING", "BRAMBLEBACK"},
                 {"stripe", "stripe"}},
        FindCase{"two_words_in_any_order",
                 "FROST  striped",
                 "1 topic mentions \u201cFROST striped\u201d:\nBRAMBLEBACK" + Dash +
                     "Lives in the ice caves; its back is striped with frost.",
                 {"BRAMBLEBACK"},
                 {"striped", "frost"}},
        FindCase{"accents_and_case_ignored",
                 "CAFES",
                 "1 topic mentions \u201cCAFES\u201d:\nCR\u00c8ME" + Dash +
                     "Hums softly in caf\u00e9s at dawn.",
                 {"CR\u00c8ME"},
                 {"caf\u00e9s"}},
        FindCase{"after_a_line_break",
                 "with",
                 "1 topic mentions \u201cwith\u201d:\nBRAMBLEBACK" + Dash +
                     "Lives in the ice caves; its back is striped with frost.",
                 {"BRAMBLEBACK"},
                 {"with"}},
        FindCase{"the_name_itself",
                 "cr\u00e9me",
                 "1 topic mentions \u201ccr\u00e9me\u201d:\nCR\u00c8ME" + Dash +
                     "Hums softly in caf\u00e9s at dawn.",
                 {"CR\u00c8ME"},
                 {}},
        FindCase{"in_names_and_descriptions",
                 "hum",
                 "3 topics mention \u201chum\u201d:\nAMBERWING" + Dash +
                     "A striped dragonfly that hums over warm ponds.\nCR\u00c8ME" + Dash +
                     "Hums softly in caf\u00e9s at dawn.\nHUMMER" + Dash + "Quiet.",
                 {"AMBERWING", "CR\u00c8ME", "HUMMER"},
                 {"hum", "Hum"}},
        FindCase{"cut_around_the_hit",
                 "hedge",
                 "1 topic mentions \u201chedge\u201d:\nLONGTAIL" + Dash +
                     "\u2026its nose and sleeps under a hedge until the sun is well up.",
                 {"LONGTAIL"},
                 {"hedge"}},
        FindCase{"cut_after_a_hit_at_the_start",
                 "longer",
                 "1 topic mentions \u201clonger\u201d:\nLONGTAIL" + Dash +
                     "Its tail is longer than the rest of it by far, and on cold\u2026",
                 {"LONGTAIL"},
                 {"longer"}},
        FindCase{"a_name_without_description",
                 "noname",
                 "1 topic mentions \u201cnoname\u201d:\nNONAME",
                 {"NONAME"},
                 {}},
        // The result keeps room in front for its heading in the data file's code page; a
        // heading of characters the code page lacks is put there all the same.
        FindCase{"a_heading_beyond_the_code_page",
                 "frost \u2603",
                 "1 topic mentions \u201cfrost \u2603\u201d:\nBRAMBLEBACK" + Dash +
                     "Lives in the ice caves; its back is striped with frost.",
                 {"BRAMBLEBACK"},
                 {"frost"}},
        FindCase{"not_inside_a_word", "ant", "No topic mentions \u201cant\u201d.", {}, {}},
        FindCase{"one_word_missing",
                 "stripe cold",
                 "No topic mentions \u201cstripe cold\u201d.",
                 {},
                 {}}),
    RowName());

struct NothingCase
{
    const char *label;
    QString words;
};

class FindNothingTest : public FindTest, public ::testing::WithParamInterface<NothingCase>
{
};

// No letters means no search at all, not a search that finds nothing: the light stays off and no
// "No topic mentions" text replaces the description.
TEST_P(FindNothingTest, WordsWithoutLettersDoNothing)
{
    find(GetParam().words);
    EXPECT_TRUE(view.events.empty());
    EXPECT_EQ(view.text, QString::fromLatin1(FindTopics.front().description));
}

// The last case is two combining accents with no letter under them; as accents are ignored in
// matching, no word is left.
INSTANTIATE_TEST_SUITE_P(Queries, FindNothingTest,
                         ::testing::Values(NothingCase{"empty", ""}, NothingCase{"spaces", "   "},
                                           NothingCase{"punctuation", " ,.;- "},
                                           NothingCase{"accents_alone", "\u0301\u0301"}),
                         RowName());

TEST_F(FindTest, InHelpModeExplainsItselfInsteadOfFinding)
{
    // Help has to be on before the find, since it is the press of Find that gets explained.
    device.press(Control::imgHelp);
    find(QStringLiteral("stripe"));
    EXPECT_EQ(view.text,
              QStringLiteral("Find. Type a word in the textbox and press Ctrl+F. Your faunapad "
                             "will list every creature whose story has that word in it. Click "
                             "a name to learn more about it."));
    // The help text speaks of clicking a name but lists no topics, so nothing in it may be marked
    // as one.
    EXPECT_TRUE(view.names.empty());
}

// A find reads the working file afresh: removing it is reported, and the device works on.
TEST_F(FindTest, AMissingWorkingFileIsReportedAndTheLightGoesOut)
{
    // Were the file still there, the find would succeed and the checks below would say nothing
    // about a failure.
    ASSERT_EQ(std::remove(WorkingDataFile), 0);
    find(QStringLiteral("stripe"));
    // One message from SetUp() and one for this failure. The assertion also guards the back()
    // calls below.
    ASSERT_EQ(view.messages.size(), 2);
    EXPECT_NE(view.messages.back().indexOf(QStringLiteral("temp.345")), -1)
        << view.messages.back().toStdString();
    // Ends the test before the index below, which is unsigned and would wrap round on a list that
    // is too short.
    ASSERT_GE(view.events.size(), 3u);
    // The light goes out before the message is shown, so it is not left lit while the message is
    // up.
    EXPECT_EQ(view.events[view.events.size() - 2], "light off");
    EXPECT_EQ(view.events.back(), "message " + view.messages.back().toStdString());
    // The failed find leaves the topic's description on display, with no heading or partial list
    // in its place.
    EXPECT_EQ(view.text, QString::fromLatin1(FindTopics.front().description));
}

} // namespace
} // namespace faunapad::test
