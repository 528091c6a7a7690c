/*
 * Starts the device on damaged, odd and very large data files and checks that it either works or
 * explains the trouble in a message naming a file. A test first writes its file into the folder,
 * then starts the device, clicks elements and reads the text pane, the keyword box and the
 * messages gathered in `platform`. The table-driven cases, the cut-off files and the shared click
 * sequence end with a click that reads no data, which shows that the device still answers.
 */
#include "app/elements.h"
#include "data/datareader.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QLineEdit>

#include <functional>
#include <string>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");

// Every element whose normal action reads the data file, plus the keyword typed first.
const char *const DataReadingClicks[] = {"ImgSearch",    "imgNextTopic",  "imgPrevTopic",
                                         "imgNextTopic", "imgListTopics", "imgVersion",
                                         "imgChart"};

std::string header()
{
    // Each field ends in CR LF, the last one too, so a case can append its own body and have it
    // begin on a new line.
    std::string text;
    for (const std::string &field : sampleDataFile().header)
        text += field + "\r\n";
    return text;
}

// Replaces the data file of the sample content.
void useDataFile(const std::string &plain)
{
    // Scrambled on writing, so the damage lies in the plain content. The case that needs an
    // unscrambled file calls writeFile() instead.
    writeScrambled("faunapad.dat", plain);
}

class BadDataTest : public DeviceTest
{
protected:
    // Clicks everything that reads the data file. Each click either works or says what is
    // wrong with a file; the device stays up, its light out, no working picture left over.
    void clickEverythingThatReads(const QString &keyword)
    {
        keywordBox()->setText(keyword);
        for (const char *name : DataReadingClicks) {
            // Taken before the click, so the loop below checks just the messages this click adds.
            // None at all is fine too: the click then simply worked.
            const qsizetype before = platform.messages.size();
            click(name);
            SCOPED_TRACE(name);
            EXPECT_FALSE(lightIsLit());
            EXPECT_FALSE(fileExists("temp.123"));
            EXPECT_FALSE(platform.endStatus);
            for (qsizetype i = before; i < platform.messages.size(); ++i)
                expectNamesAFile(platform.messages.at(i));
        }
        expectStillWorking();
    }

    static void expectNamesAFile(const QString &message)
    {
        // A picture name also counts, since a damaged data file can still yield a topic whose
        // picture is the thing that fails.
        EXPECT_TRUE(message.contains(QLatin1String("faunapad.dat")) ||
                    message.contains(QLatin1String(".img")))
            << message.toStdString();
    }

    void expectStillWorking()
    {
        // Kept out of the loop above because its notice names no file and would fail
        // expectNamesAFile().
        click("imgUpDate");
        EXPECT_EQ(platform.messages.last(), UpdateNotice);
        EXPECT_TRUE(window->isVisible());
    }
};

struct BadDataCase
{
    const char *label;
    // A function, not ready-made bytes: it has to run after writeSampleContent(), whose good file
    // it replaces, and the 100 MB line then exists only while its own case runs.
    std::function<void()> writeDataFile;
    const char *startMessage; // start-up fails with a message holding this; nullptr: it starts
    QString keyword;
    QString afterSearch; // the text pane after searching for the keyword
};

class BadDataFileTest : public BadDataTest, public ::testing::WithParamInterface<BadDataCase>
{
};

TEST_P(BadDataFileTest, IsExplainedAndNothingBreaks)
{
    writeSampleContent();
    GetParam().writeDataFile();
    const bool started = start();
    // With a start message expected, the test ends in this branch, as there is no running device
    // to click.
    if (GetParam().startMessage) {
        EXPECT_FALSE(started);
        ASSERT_FALSE(platform.messages.isEmpty());
        EXPECT_TRUE(platform.messages.last().contains(QLatin1String("faunapad.dat")))
            << platform.messages.last().toStdString();
        EXPECT_TRUE(platform.messages.last().contains(QLatin1String(GetParam().startMessage)))
            << platform.messages.last().toStdString();
        return;
    }
    ASSERT_TRUE(started) << platform.messages.join("|").toStdString();
    keywordBox()->setText(GetParam().keyword);
    click("ImgSearch");
    EXPECT_EQ(outputText(), GetParam().afterSearch);
    clickEverythingThatReads(GetParam().keyword);
}

// A line of 100 MB without a line end, far past MaxLineLength.
std::string hugeLine()
{
    return std::string(100 * 1024 * 1024, 'x');
}

// One whole record: the topic line with its "~", the picture name, then the text that a search
// shows.
const std::string AntRecord = "~ANT\r\nant\r\nA small hard worker.\r\n";

INSTANTIATE_TEST_SUITE_P(
    DataFiles, BadDataFileTest,
    ::testing::Values(
        BadDataCase{"empty", [] { useDataFile(""); }, "Unexpected end", {}, {}},
        BadDataCase{"only_crs", [] { useDataFile("\r\r\r\r\r"); }, "Unexpected end", {}, {}},
        BadDataCase{"unterminated_quote",
                    [] { useDataFile("\"2036-12-31\"\r\n\"Welcome, never closed\r\n~ANT\r\n"); },
                    "never closed",
                    {},
                    {}},
        BadDataCase{"plain_instead_of_scrambled",
                    [] { writeFile("faunapad.dat", header() + AntRecord); },
                    "not scrambled",
                    {},
                    {}},
        BadDataCase{"huge_first_field", [] { useDataFile(hugeLine()); }, "longer than", {}, {}},
        BadDataCase{"no_body", [] { useDataFile(header()); }, nullptr, "ANT", "No such topic."},
        BadDataCase{"body_without_topic_line",
                    [] { useDataFile(header() + "just a line\r\nant\r\nanother\r\n"); }, nullptr,
                    "", "No such topic."},
        BadDataCase{"nul_bytes",
                    [] {
                        // The length is given because a plain C string would end at the first NUL,
                        // leaving "~A". The 23 bytes are 6 for the topic line, 5 for the picture
                        // line and 12 for the text line, each with its CR LF.
                        useDataFile(header() + std::string("~A\0T\r\nant\r\nNul\0inside\r\n", 23) +
                                    AntRecord);
                    },
                    nullptr, "ANT", "A small hard worker."},
        BadDataCase{"record_cut_short", [] { useDataFile(header() + "~ANT\r\nant"); }, nullptr,
                    "ANT", "Welcome, traveller."},
        BadDataCase{"huge_line_in_the_body",
                    [] { useDataFile(header() + AntRecord + "~BEE\r\n" + hugeLine()); }, nullptr,
                    "ANT", "A small hard worker."}),
    RowName());

TEST_F(BadDataTest, EveryPrefixOfAGoodFileIsHandled)
{
    writeSampleContent();
    const std::string good = sampleDataFile().bytes();
    // Runs from the empty file up to and including the whole one, so cuts fall inside the header,
    // between CR and LF, and within records.
    for (std::size_t length = 0; length <= good.size(); ++length) {
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        useDataFile(good.substr(0, length));
        // `platform` outlives each window, so messages of the previous prefix would otherwise
        // still be there for last() to find.
        platform.messages.clear();
        if (start())
            clickEverythingThatReads(QStringLiteral("BEE"));
        else
            expectNamesAFile(platform.messages.last());
        // The device goes before the next round replaces its data file and starts a new one.
        window.reset();
    }
}

TEST_F(BadDataTest, EveryHighByteInANameIsShownAndFoundThroughTheCodePage)
{
    std::string name;
    // An int, because an unsigned char could never pass 0xff and the loop would not end.
    for (int byte = 0x80; byte <= 0xff; ++byte)
        name += static_cast<char>(byte);
    startWith({{"ANT", "ant", "Ant"}, {name, "bee", "All the high bytes"}});

    click("imgNextTopic");
    click("imgNextTopic");
    EXPECT_EQ(outputText(), QStringLiteral("All the high bytes"));
    const QString shown = keywordText();
    EXPECT_EQ(shown.size(), 128);
    EXPECT_EQ(shown.front(), QChar(0x20ac)); // 0x80 is the euro sign
    EXPECT_EQ(shown.back(), QChar(0xff));

    // Steps back to ANT first, so that the text and index checked below can come only from the
    // search.
    click("imgPrevTopic");
    search(shown);
    EXPECT_EQ(outputText(), QStringLiteral("All the high bytes"));
    EXPECT_EQ(window->device().topicIndex(), 2);
    click("imgListTopics");
    EXPECT_EQ(outputText(), QStringLiteral("ANT, ") + shown);
}

TEST_F(BadDataTest, AMillionTopicsWork)
{
    constexpr int Count = 1'000'000;
    DataFile data = sampleDataFile();
    data.topics.clear();
    std::string body;
    body.reserve(Count * 24);
    char name[16];
    for (int i = 1; i <= Count; ++i) {
        // Seven digits keep the names in alphabetical order, and `name + 1` below drops the T:
        // number 42 gives "T0000042" and "Topic 0000042".
        std::snprintf(name, sizeof name, "T%07d", i);
        body += std::string("~") + name + "\r\nant\r\nTopic " + (name + 1) + "\r\n";
    }
    data.extraBody = body;
    writeSampleContent(data);
    ASSERT_TRUE(start());

    search(QStringLiteral("t1000000"));
    EXPECT_EQ(outputText(), QStringLiteral("Topic 1000000"));
    EXPECT_EQ(window->device().topicIndex(), Count);
    // At the last topic a further step stays put instead of wrapping round to the first.
    click("imgNextTopic");
    EXPECT_EQ(keywordText(), QStringLiteral("T1000000"));
    click("imgPrevTopic");
    EXPECT_EQ(keywordText(), QStringLiteral("T0999999"));
    EXPECT_EQ(window->device().topicIndex(), Count - 1);
    click("imgListTopics");
    const QString list = outputText();
    EXPECT_TRUE(list.startsWith(QLatin1String("T0000001, T0000002, ")));
    EXPECT_TRUE(list.endsWith(QLatin1String(", T1000000")));
    // Start-up accounts for the single message, so no search, step or listing complained.
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join("|").toStdString();
}

} // namespace
} // namespace faunapad::test
