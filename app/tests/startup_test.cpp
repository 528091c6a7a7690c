#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QLineEdit>

#include <filesystem>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

const QString StartNotice =
    QStringLiteral("Click light blue button to exit Faunapad when you're done.");
const QString OldDataPrefix = QStringLiteral("This datafile is old. Download the new datafile at ");

class StartUpTest : public DeviceTest
{
};

TEST_F(StartUpTest, OpensWithWelcomeTextStartPictureIdleLightAndKeyword)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    EXPECT_EQ(platform.messages, QStringList{StartNotice});
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
    EXPECT_EQ(keywordText(), QStringLiteral("glimmox"));
    EXPECT_EQ(shownPicture(), "start");
    EXPECT_EQ(pictureScreen()->geometry(), QRect(56, 112, 121, 121));
    EXPECT_FALSE(lightIsLit());
    EXPECT_EQ(window->device().topicIndex(), 0);
    EXPECT_FALSE(window->device().helpMode());
    EXPECT_TRUE(fileExists("temp.345"));
    EXPECT_FALSE(fileExists("temp.123"));
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
}

TEST_F(StartUpTest, KeywordBoxHasTheFocus)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    window->activateWindow();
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
    data.header[0] = GetParam().validUntil.toStdString();
    writeSampleContent(data);
    platform.todayDate = GetParam().today;
    ASSERT_TRUE(start());
    ASSERT_EQ(platform.messages.size(), GetParam().warned ? 2 : 1);
    EXPECT_EQ(platform.messages.first(), StartNotice);
    if (GetParam().warned) {
        EXPECT_TRUE(platform.messages.last().startsWith(OldDataPrefix));
        EXPECT_GT(platform.messages.last().size(), OldDataPrefix.size());
    }
}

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
    std::function<void()> prepare;
    const char *named; // the message must contain this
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
    ASSERT_EQ(platform.messages.size(), 2) << platform.messages.join("|").toStdString();
    EXPECT_EQ(platform.messages.first(), StartNotice);
    EXPECT_TRUE(platform.messages.last().contains(QLatin1String(GetParam().named)))
        << platform.messages.last().toStdString();
}

DataFile withHeader(std::vector<std::string> header)
{
    DataFile data = sampleDataFile();
    data.header = std::move(header);
    data.topics.clear();
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FatalStartUpTest,
    ::testing::Values(FatalCase{"missing_data_file",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::remove("faunapad.dat");
                                },
                                "faunapad.dat"},
                      FatalCase{"date_not_a_date",
                                [] {
                                    DataFile data = sampleDataFile();
                                    data.header[0] = "someday";
                                    writeSampleContent(data);
                                },
                                "someday"},
                      FatalCase{"two_header_fields",
                                [] {
                                    writeSampleContent(withHeader({"2036-12-31", "Hello"}));
                                },
                                "faunapad.dat"},
                      FatalCase{"missing_start_picture",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::remove("start.img");
                                },
                                "start.img"},
                      FatalCase{"unreadable_start_picture",
                                [] {
                                    writeSampleContent();
                                    writeScrambled("start.img", "not a picture at all");
                                },
                                "start.img"},
                      FatalCase{"working_data_file_is_a_folder",
                                [] {
                                    writeSampleContent();
                                    std::filesystem::create_directory("temp.345");
                                },
                                "temp.345"}),
    RowName());

TEST_F(StartUpTest, ThreeHeaderFieldsAreEnoughToStart)
{
    writeSampleContent(withHeader({"2036-12-31", "Hello", "x"}));
    ASSERT_TRUE(start());
    EXPECT_EQ(outputText(), QStringLiteral("Hello"));
}

TEST_F(StartUpTest, ReplacesAWorkingDataFileLeftBehind)
{
    writeSampleContent();
    writeFile("temp.345", std::string(100000, 'z'));
    ASSERT_TRUE(start());
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
}

} // namespace
} // namespace faunapad::test
