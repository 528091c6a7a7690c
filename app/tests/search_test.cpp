/*
 * Checks how a typed keyword finds a topic and what the device shows for it. Tests write a set of
 * topics, start the device on them, search, and compare text, picture, keyword and topic index;
 * tables cover the matching rules, picture names with eight-bit characters and faulty records. The
 * index is a position counted from 1, and a miss leaves it at the number of topics. A message
 * count of one means that nothing followed the start notice.
 */
#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class SearchTest : public DeviceTest
{
};

// OTTER stands at positions 2 and 4 to show which duplicate wins. The byte \xe9 at position 3 is é
// in Windows-1252, the encoding of the data file.
const std::vector<Topic> Animals{{"ANT", "ant", "Ant text"},
                                 {"OTTER", "bee", "Otter text"},
                                 {"OTTER 2\xe9", "cat", "Accented otter"},
                                 {"OTTER", "cat", "Second otter"},
                                 {"ZEBU", "chart", "Zebu text"}};

struct SearchCase
{
    const char *label;
    QString typed;
    // What the search leaves in the box: the typed text with a to z turned into capitals.
    QString keywordAfter;
    QString text;
    std::string picture;
    int topicIndex;
};

class SearchCaseTest : public SearchTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchCaseTest, FindsExactlyTheUpperCasedKeyword)
{
    startWith(Animals);
    search(GetParam().typed);
    EXPECT_EQ(keywordText(), GetParam().keywordAfter);
    EXPECT_EQ(outputText(), GetParam().text);
    EXPECT_EQ(shownPicture(), GetParam().picture);
    EXPECT_EQ(window->device().topicIndex(), GetParam().topicIndex);
    EXPECT_FALSE(lightIsLit());
    // A miss is told on the display and not as a message, so the count is one for hits and misses
    // alike.
    EXPECT_EQ(platform.messages.size(), 1);
}

// "otter" becomes "OTTER" and matches at position 2, so the second OTTER at 4 is not reached. Only
// a to z change: a typed é stays é and matches position 3, while É stays É and misses. Spaces
// count too, so "OTTER " misses. A miss passes all five topics, leaves the index at 5 and keeps
// the start picture.
INSTANTIATE_TEST_SUITE_P(
    Keywords, SearchCaseTest,
    ::testing::Values(
        SearchCase{"lower_case_found", "otter", "OTTER", "Otter text", "bee", 2},
        SearchCase{"only_a_to_z_change", "Otter 2\u00e9", "OTTER 2\u00e9", "Accented otter", "cat",
                   3},
        SearchCase{"accented_capital_kept", "otter 2\u00c9", "OTTER 2\u00c9", "No such topic.",
                   "start", 5},
        SearchCase{"trailing_space_misses", "otter ", "OTTER ", "No such topic.", "start", 5},
        SearchCase{"duplicate_gives_the_first", "OTTER", "OTTER", "Otter text", "bee", 2},
        SearchCase{"last_topic", "zebu", "ZEBU", "Zebu text", "chart", 5},
        SearchCase{"miss_counts_every_topic", "yak", "YAK", "No such topic.", "start", 5},
        SearchCase{"empty_keyword_misses", "", "", "No such topic.", "start", 5},
        SearchCase{"outside_the_code_page", "\u4e00", "\u4e00", "No such topic.", "start", 5}),
    RowName());

// An empty keyword is compared like any other, so it matches a topic whose name is empty, here at
// position 2.
TEST_F(SearchTest, EmptyKeywordFindsTheEmptyTopic)
{
    startWith({{"ANT", "ant", "Ant text"}, {"", "bee", "Nameless"}, {"CAT", "cat", "Cat"}});
    search(QString());
    EXPECT_EQ(outputText(), QStringLiteral("Nameless"));
    EXPECT_EQ(shownPicture(), "bee");
    EXPECT_EQ(window->device().topicIndex(), 2);
}

// The second search misses: it replaces the text but leaves the picture of the first.
TEST_F(SearchTest, AMissKeepsThePictureOnDisplay)
{
    startWith(Animals);
    search(QStringLiteral("ant"));
    search(QStringLiteral("yak"));
    EXPECT_EQ(shownPicture(), "ant");
    EXPECT_EQ(outputText(), QStringLiteral("No such topic."));
}

TEST_F(SearchTest, EmptyDescriptionShowsEmptyText)
{
    startWith({{"ANT", "ant", ""}});
    search(QStringLiteral("ant"));
    // Qt treats a null and an empty QString as equal, so either one passes.
    EXPECT_EQ(outputText(), QString());
    EXPECT_EQ(shownPicture(), "ant");
}

// The line " ~NOT A TOPIC" begins with a space, so its mark is not at the start of the line and it
// does not count as a topic. BEE is therefore at position 2, not 3.
TEST_F(SearchTest, ExtraLinesInARecordAreIgnored)
{
    startWith(
        {{"ANT", "ant", "Ant text\r\nmore about ants\r\n ~NOT A TOPIC"}, {"BEE", "bee", "B"}});
    search(QStringLiteral("bee"));
    EXPECT_EQ(outputText(), QStringLiteral("B"));
    EXPECT_EQ(window->device().topicIndex(), 2);
}

TEST_F(SearchTest, DescriptionsAreDecodedFromWindows1252)
{
    // The literal is split after \x80 because a hex escape takes in every hex digit that follows,
    // and the 5 would become part of it.
    startWith({{"CAF\xc9", "ant",
                "Serves caf\xe9 \x80"
                "5 \x93hot\x94"}});
    // The accent has to be typed as a capital: only a to z are upper-cased, so "café" would become
    // "CAFé" and miss.
    search(QStringLiteral("caf\u00c9"));
    EXPECT_EQ(outputText(), QStringLiteral("Serves caf\u00e9 \u20ac5 \u201chot\u201d"));
}

// A picture line in Windows-1252 ("caf\xe9") names the file as the file system spells it in
// UTF-8 ("café.img"), however the topic is reached.
struct EightBitPicture
{
    const char *fileName; // UTF-8
    QSize size;
    QColor colour;
};
// Both files belong to one topic: the bare name is picture 1, and ".2" before the extension marks
// picture 2. Size and colour differ so that the test can tell which one is shown.
const EightBitPicture CafePictures[] = {{"caf\u00e9.img", {23, 19}, {200, 120, 40}},
                                        {"caf\u00e9.2.img", {24, 19}, {90, 50, 20}}};
const Topic CafeTopic{"CAF\xc9", "caf\xe9", "Coffee"};

struct EightBitCase
{
    const char *label;
    const char *action;  // "search", or the element clicked after the search
    std::size_t picture; // into CafePictures
    QString position;
};

class EightBitPictureTest : public SearchTest, public ::testing::WithParamInterface<EightBitCase>
{
};

TEST_P(EightBitPictureTest, IsFoundUnderItsUtf8Name)
{
    const EightBitCase &c = GetParam();
    DataFile data = sampleDataFile();
    // ANT comes directly before the café topic, so that one step forward from ANT reaches it.
    data.topics = {{"ANT", "ant", "Ant"}, CafeTopic};
    writeSampleContent(data);
    for (const EightBitPicture &picture : CafePictures)
        writeScrambledPicture(
            picture.fileName,
            solidPicture(picture.size.width(), picture.size.height(), picture.colour));
    ASSERT_TRUE(start());
    // The "step" row reaches the topic by the arrow, the others by searching for it. qstrcmp
    // compares the characters, where == would compare the two pointers.
    if (qstrcmp(c.action, "imgNextTopic") == 0) {
        search(QStringLiteral("ant"));
        click(c.action);
    } else {
        search(QStringLiteral("caf\u00c9"));
        if (qstrcmp(c.action, "search") != 0)
            click(c.action);
    }
    const EightBitPicture &expected = CafePictures[c.picture];
    const QImage shown = pictureScreen()->picture();
    EXPECT_EQ(shown.size(), expected.size);
    // One pixel is enough, as each picture is a single solid colour.
    EXPECT_EQ(shown.pixelColor(0, 0), expected.colour);
    EXPECT_EQ(pictureScreen()->toolTip(), c.position);
    EXPECT_EQ(outputText(), QStringLiteral("Coffee"));
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Names, EightBitPictureTest,
    ::testing::Values(EightBitCase{"search", "search", 0, "Picture 1 of 2"},
                      EightBitCase{"step", "imgNextTopic", 0, "Picture 1 of 2"},
                      EightBitCase{"next_picture", "imgNextImg", 1, "Picture 2 of 2"}),
    RowName());

// The test writes no picture for this topic, so loading it fails, and the message must spell the
// name with a proper é. Only the beginning is compared, because the folder that follows depends on
// where the test runs.
TEST_F(SearchTest, AMissingPictureWithAnEightBitNameIsNamedCorrectly)
{
    startWith({CafeTopic});
    search(QStringLiteral("caf\u00c9"));
    // ASSERT stops the test here if a message is lacking, before back() is called on the list.
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_TRUE(platform.messages.back().startsWith(
        QStringLiteral("Cannot open \u201ccaf\u00e9.img\u201d in the folder ")))
        << platform.messages.back().toStdString();
}

TEST_F(SearchTest, TheBusyLightIsLitWhileThePictureLoads)
{
    startWith(Animals);
    // The picture screen is resized when the picture reaches it, in the middle of the search.
    LightWatcher watcher(busyLight(), pictureScreen(), QEvent::Resize);
    search(QStringLiteral("ant"));
    // The watcher was attached after start-up, so the start picture is not counted: one resize,
    // seen with the light on.
    EXPECT_EQ(watcher.litAtEvents, std::vector<bool>{true});
    EXPECT_FALSE(lightIsLit());
}

TEST_F(SearchTest, EverySearchReadsTheWorkingFileAfresh)
{
    startWith(Animals);
    search(QStringLiteral("yak"));
    DataFile changed = sampleDataFile();
    changed.topics = {{"YAK", "cat", "Yak text"}};
    // Overwrites the working file while the device runs. The same keyword missed a moment ago, so
    // finding it now means that the file was read again.
    writeFile("temp.345", changed.bytes());
    search(QStringLiteral("yak"));
    EXPECT_EQ(outputText(), QStringLiteral("Yak text"));
}

struct BrokenCase
{
    const char *label;
    // Raw record text, passed to startWith beside the valid ANT topic so that line breaks and
    // fields can be left out at will.
    std::string body;
    const char *named; // the message names this
};

class BrokenRecordTest : public SearchTest, public ::testing::WithParamInterface<BrokenCase>
{
};

// A faulty record is reported, and the device goes on working.
TEST_P(BrokenRecordTest, IsReportedAndTheDeviceKeepsWorking)
{
    startWith({{"ANT", "ant", "Ant text"}}, GetParam().body);
    search(QStringLiteral("yak"));
    EXPECT_EQ(platform.messages.size(), 2) << platform.messages.join("|").toStdString();
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String(GetParam().named)))
        << platform.messages.last().toStdString();
    EXPECT_FALSE(lightIsLit());
    // The failed search must not leave this file behind.
    EXPECT_FALSE(fileExists("temp.123"));
    EXPECT_FALSE(platform.endStatus);

    // The same device, without a restart, must still find the good topic.
    search(QStringLiteral("ant"));
    EXPECT_EQ(outputText(), QStringLiteral("Ant text"));
    EXPECT_EQ(shownPicture(), "ant");
}

// A picture line must be a plain file name: one with a slash or backslash, "..", an empty one or
// one with a control character is reported under its topic, YAK. Where the name is acceptable but
// the file is absent, the message names the file, so "none" gives "none.img". The
// control-character row passes a length because a C string would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Records, BrokenRecordTest,
    ::testing::Values(BrokenCase{"no_picture_line", "~YAK", "YAK"},
                      BrokenCase{"no_description_line", "~YAK\r\nbee\r\n", "YAK"},
                      BrokenCase{"missing_picture", "~YAK\r\nnone\r\nYak\r\n", "none.img"},
                      BrokenCase{"parent_folder", "~YAK\r\n../ant\r\nYak\r\n", "YAK"},
                      BrokenCase{"absolute_path", "~YAK\r\n/etc/passwd\r\nYak\r\n", "YAK"},
                      BrokenCase{"sub_folder", "~YAK\r\na/b\r\nYak\r\n", "YAK"},
                      BrokenCase{"backslash", "~YAK\r\na\\b\r\nYak\r\n", "YAK"},
                      BrokenCase{"dot_dot", "~YAK\r\n..\r\nYak\r\n", "YAK"},
                      BrokenCase{"empty_name", "~YAK\r\n\r\nYak\r\n", "YAK"},
                      BrokenCase{"control_character", std::string("~YAK\r\nan\0t\r\nYak\r\n", 16),
                                 "YAK"}),
    RowName());

// The working file is removed after start-up, so it is the search that meets the missing file and
// has to report it.
TEST_F(SearchTest, DeletedWorkingFileIsReportedByName)
{
    startWith(Animals);
    std::remove("temp.345");
    search(QStringLiteral("ant"));
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String("temp.345")));
    EXPECT_FALSE(lightIsLit());
}

} // namespace
} // namespace faunapad::test
