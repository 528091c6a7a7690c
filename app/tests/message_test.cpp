// The standard icon of every kind of message box the device shows: notices are information,
// the old-data warning is a warning, every failure is an error.

#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
namespace fs = std::filesystem;

struct MessageCase
{
    const char *label;
    // Sets up the files the device will find, so it has to run before start().
    std::function<void()> prepare; // before start-up
    const char *clicked;           // after start-up, if it succeeded; nullptr: nothing
    const char *shows;             // the message looked at contains this
    MessageKind kind;
};

class MessageKindTest : public DeviceTest, public ::testing::WithParamInterface<MessageCase>
{
};

TEST_P(MessageKindTest, ShowsTheMatchingIcon)
{
    const MessageCase &c = GetParam();
    c.prepare();
    // A case whose start-up fails skips the click and goes straight to the recorded messages.
    if (start() && c.clicked)
        click(c.clicked);
    // Messages and kinds are kept in two parallel lists; equal lengths are what lets a position in
    // one be used in the other.
    ASSERT_EQ(platform.messages.size(), qsizetype(platform.messageKinds.size()));
    const QString shows = QString::fromUtf8(c.shows);
    // Searched by content because a failure can follow the start notice. The first match counts,
    // so the text looked for must not occur in an earlier message.
    const auto shown = std::find_if(platform.messages.cbegin(), platform.messages.cend(),
                                    [&](const QString &m) { return m.contains(shows); });
    // Must stop the test here, since the lines below use the iterator, which would point past the
    // end.
    ASSERT_NE(shown, platform.messages.cend()) << platform.messages.join(" | ").toStdString();
    // The distance from the beginning is the index: a message found second gives 1 and is checked
    // against the second kind.
    EXPECT_EQ(platform.messageKinds.at(shown - platform.messages.cbegin()), c.kind)
        << shown->toStdString();
}

void writeDataFileValidUntil(const char *date)
{
    DataFile data = sampleDataFile();
    // The first header entry holds the date the data is valid until. A past date such as
    // 2020-01-01 brings the old-data warning, and "someday" fails as a date.
    data.header[0] = date;
    writeSampleContent(data);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageKindTest,
    ::testing::Values(MessageCase{"start_notice", [] { writeSampleContent(); }, nullptr,
                                  "Click light blue button to exit Faunapad",
                                  MessageKind::Information},
                      MessageCase{"update_notice", [] { writeSampleContent(); }, "imgUpDate",
                                  "This feature was taken out", MessageKind::Information},
                      MessageCase{"old_data", [] { writeDataFileValidUntil("2020-01-01"); },
                                  nullptr, "This datafile is old.", MessageKind::Warning},
                      MessageCase{"start_up_failure",
                                  [] {
                                      writeSampleContent();
                                      // Removed after the sample content is written, since writing
                                      // it creates the file. The start picture is needed during
                                      // start-up, so the error comes without a click.
                                      fs::remove("start.img");
                                  },
                                  nullptr, "start.img", MessageKind::Error},
                      MessageCase{"bad_date", [] { writeDataFileValidUntil("someday"); }, nullptr,
                                  "is not a date", MessageKind::Error},
                      MessageCase{"failure_while_running",
                                  [] {
                                      writeSampleContent();
                                      // Also gone before start-up, yet the device starts; the
                                      // missing chart is noticed only when its button is clicked.
                                      fs::remove("chart.img");
                                  },
                                  "imgChart", "chart.img", MessageKind::Error}),
    RowName());

// A device started in the wrong folder says where it looked for its data file.
TEST_F(DeviceTest, MissingDataFileNamesTheFolderLookedIn)
{
    writeSampleContent();
    fs::remove("faunapad.dat");
    EXPECT_FALSE(start());
    // The failure is the second of two messages, so the checks below look at the last entry of
    // each list.
    ASSERT_EQ(platform.messages.size(), 2);
    // Read at run time, because the message names the current folder, which is where the device
    // looks for its data file.
    const QString folder = QString::fromStdString(fs::current_path().string());
    EXPECT_EQ(platform.messages.last().toStdString(),
              QStringLiteral("Cannot open \u201cfaunapad.dat\u201d in the folder \u201c%1\u201d: "
                             "No such file or directory.")
                  .arg(folder)
                  .toStdString());
    EXPECT_EQ(platform.messageKinds.back(), MessageKind::Error);
}

} // namespace
} // namespace faunapad::test
