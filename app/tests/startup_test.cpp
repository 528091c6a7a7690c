/*
 * Checks what starting the device does, both by start() and by startReadingAhead(), which reads
 * the files on a thread while the window is built. A good start shows the notice, the welcome text
 * and the start picture and leaves a working file with the sample data's bytes; a failed one
 * explains itself and keeps the window closed. The tests rely on the order of messages: notice,
 * old-data warning where due, then the failure. A folder held by another device is the exception,
 * refused before the notice. Content and today's date have to be set before starting.
 */
#include "app/elements.h"
#include "scramble/devicefolder.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QLineEdit>

#include <filesystem>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

const QString StartNotice =
    QStringLiteral("Click light blue button to exit Faunapad when you're done.");
// Only the fixed beginning; the tests check separately that something follows it.
const QString OldDataPrefix = QStringLiteral("This datafile is old. Download the new datafile at ");

class StartUpTest : public DeviceTest
{
};

TEST_F(StartUpTest, OpensWithWelcomeTextStartPictureIdleLightAndKeyword)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    // Comparing the whole list also shows that no old-data warning came up.
    EXPECT_EQ(platform.messages, QStringList{StartNotice});
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
    EXPECT_EQ(keywordText(), QStringLiteral("glimmox"));
    EXPECT_EQ(shownPicture(), "start");
    EXPECT_EQ(pictureScreen()->geometry(), QRect(56, 112, 121, 121));
    EXPECT_FALSE(lightIsLit());
    // 0 means that no topic has been chosen yet; the first step forward gives 1.
    EXPECT_EQ(window->device().topicIndex(), 0);
    EXPECT_FALSE(window->device().helpMode());
    EXPECT_TRUE(fileExists("temp.345"));
    // Of the two temporary files only temp.345 may remain once the device is open, since searches
    // read it.
    EXPECT_FALSE(fileExists("temp.123"));
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
}

// Read ahead while the window is built, as the program starts, the device opens the same way.
TEST_F(StartUpTest, OpensTheSameWithTheFilesReadAhead)
{
    writeSampleContent();
    ASSERT_TRUE(startReadingAhead());
    EXPECT_EQ(platform.messages, QStringList{StartNotice});
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
    EXPECT_EQ(shownPicture(), "start");
    EXPECT_EQ(pictureScreen()->geometry(), QRect(56, 112, 121, 121));
    EXPECT_EQ(window->device().topicIndex(), 0);
    EXPECT_FALSE(fileExists("temp.123"));
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
    // Opening is not enough: the step shows that the device can also read topics after a start
    // with files read ahead.
    click("imgNextTopic");
    EXPECT_EQ(window->device().topicIndex(), 1);
}

// A folder another device holds is refused before the start notice, and nothing is written.
TEST_F(StartUpTest, AHeldFolderIsRefusedBeforeTheNoticeReadAheadOrNot)
{
    writeSampleContent();
    // Holds the folder for as long as this object lives, that is, through both rounds of the loop.
    const DeviceFolder other;
    for (const bool ahead : {false, true}) {
        // Without this the refusal from the first round would be counted in the second.
        platform.messages.clear();
        EXPECT_FALSE(ahead ? startReadingAhead() : start());
        ASSERT_EQ(platform.messages.size(), 1) << ahead;
        EXPECT_NE(platform.messages.first(), StartNotice);
        EXPECT_FALSE(fileExists("temp.345"));
    }
}

TEST_F(StartUpTest, KeywordBoxHasTheFocus)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    window->activateWindow();
    // A widget has the focus only while its window is active, and activation may arrive late from
    // the window system, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(keywordBox()->hasFocus());
}

struct DateCase
{
    const char *label;
    QString validUntil;
    QDate today;
    bool warned;
};

class ValidUntilTest : public DeviceTest, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(ValidUntilTest, WarnsOnlyOnceTheDateHasPassed)
{
    DataFile data = sampleDataFile();
    // The first header field is the valid-until date.
    data.header[0] = GetParam().validUntil.toStdString();
    writeSampleContent(data);
    platform.todayDate = GetParam().today;
    ASSERT_TRUE(start());
    // ASSERT, because the checks below read the first and last message and rely on this count.
    ASSERT_EQ(platform.messages.size(), GetParam().warned ? 2 : 1);
    EXPECT_EQ(platform.messages.first(), StartNotice);
    if (GetParam().warned) {
        EXPECT_TRUE(platform.messages.last().startsWith(OldDataPrefix));
        EXPECT_GT(platform.messages.last().size(), OldDataPrefix.size());
    }
}

// The date itself is still valid: with "2026-12-22" there is no warning on that day, while
// "2026-12-21" is one day past and warns. The form with slashes puts the month first, and quotes
// around it make no difference.
INSTANTIATE_TEST_SUITE_P(
    Dates, ValidUntilTest,
    ::testing::Values(DateCase{"same_day", "2026-12-22", {2026, 12, 22}, false},
                      DateCase{"day_before", "2026-12-21", {2026, 12, 22}, true},
                      DateCase{"future", "2036-12-31", {2026, 12, 22}, false},
                      DateCase{"us_form_same_day", "12/22/2026", {2026, 12, 22}, false},
                      DateCase{"us_form_passed", "\"12/21/2026\"", {2026, 12, 22}, true},
                      DateCase{"years_ago", "1999-01-01", {2026, 12, 22}, true}),
    RowName());

struct FatalCase
{
    const char *label;
    // Runs inside the test and not while the table is built, because it uses relative paths and
    // needs the current folder of that moment.
    std::function<void()> prepare;
    const char *named; // the message must contain this
    bool afterTheDate; // the failure comes after the valid-until date was checked
};

class FatalStartUpTest : public DeviceTest, public ::testing::WithParamInterface<FatalCase>
{
};

// Fatal start-up failures are explained after the start notice, and the window never opens.
TEST_P(FatalStartUpTest, ExplainsTheFailureAndDoesNotOpen)
{
    GetParam().prepare();
    EXPECT_FALSE(start());
    EXPECT_FALSE(window->isVisible());
    // Exactly the notice and the failure. A third message would mean that the old-data warning had
    // come up as well.
    ASSERT_EQ(platform.messages.size(), 2) << platform.messages.join("|").toStdString();
    EXPECT_EQ(platform.messages.first(), StartNotice);
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String(GetParam().named)))
        << platform.messages.last().toStdString();
}

// The same failures, read ahead on a thread while the window is built, are explained the same
// way and at the same point: after the notice, and after the old-data warning where it is due.
TEST_P(FatalStartUpTest, ExplainsTheSameFailureWhenTheFilesAreReadAhead)
{
    GetParam().prepare();
    // Far enough ahead that the valid-until date has passed, so a start that gets as far as
    // checking it leaves a warning. That makes the point of failure visible in the message count.
    platform.todayDate = QDate(2099, 1, 1);
    EXPECT_FALSE(startReadingAhead());
    EXPECT_FALSE(window->isVisible());
    // Two messages without the old-data warning, three with it.
    ASSERT_GE(platform.messages.size(), 2) << platform.messages.join("|").toStdString();
    EXPECT_EQ(platform.messages.first(), StartNotice);
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String(GetParam().named)))
        << platform.messages.last().toStdString();
    // The old-data warning comes only where the date was read, before the failure.
    const bool dateRead = platform.messages.size() == 3;
    if (dateRead) {
        EXPECT_TRUE(platform.messages[1].startsWith(OldDataPrefix));
    }
    // With start.img missing the list is notice, warning, failure: three messages, so dateRead is
    // true. With faunapad.dat missing there is no date to check, and two remain.
    EXPECT_EQ(dateRead, GetParam().afterTheDate) << platform.messages.join("|").toStdString();
    EXPECT_FALSE(fileExists("temp.123"));
}

// Clears the topics as well, so that nothing after the header can make up for a field it lacks.
DataFile withHeader(std::vector<std::string> header)
{
    DataFile data = sampleDataFile();
    data.header = std::move(header);
    data.topics.clear();
    return data;
}

// The last flag of each row shows the order of start-up: the data file and temp.345 are dealt with
// before the date, the number of header fields and the start picture after it. A folder named
// temp.345 blocks the working file, as no file can be created under that name.
INSTANTIATE_TEST_SUITE_P(
    Failures, FatalStartUpTest,
    ::testing::Values(FatalCase{"missing_data_file",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::remove("faunapad.dat");
                                },
                                "faunapad.dat", false},
                      FatalCase{"date_not_a_date",
                                [] {
                                    DataFile data = sampleDataFile();
                                    data.header[0] = "someday";
                                    writeSampleContent(data);
                                },
                                "someday", false},
                      FatalCase{"two_header_fields",
                                [] {
                                    writeSampleContent(withHeader({"2036-12-31", "Hello"}));
                                },
                                "faunapad.dat", true},
                      FatalCase{"missing_start_picture",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::remove("start.img");
                                },
                                "start.img", true},
                      FatalCase{"unreadable_start_picture",
                                [] {
                                    writeSampleContent();
                                    writeScrambled("start.img", "not a picture at all");
                                },
                                "start.img", true},
                      FatalCase{"working_data_file_is_a_folder",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::create_directory("temp.345");
                                },
                                "temp.345", false}),
    RowName());

// The counterpart of the two_header_fields row: one more field is enough, even without any topics.
// The second field is the text shown at the start.
TEST_F(StartUpTest, ThreeHeaderFieldsAreEnoughToStart)
{
    writeSampleContent(withHeader({"2036-12-31", "Hello", "x"}));
    ASSERT_TRUE(start());
    EXPECT_EQ(outputText(), QStringLiteral("Hello"));
}

TEST_F(StartUpTest, ReplacesAWorkingDataFileLeftBehind)
{
    writeSampleContent();
    // If the new data were written over the old without cutting it off, z's would remain wherever
    // the old file is longer.
    writeFile("temp.345", std::string(100000, 'z'));
    ASSERT_TRUE(start());
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
}

} // namespace
} // namespace faunapad::test
