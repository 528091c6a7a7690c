#include "app/elements.h"
#include "data/datareader.h"
#include "scramble/showpicture.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QProcess>
#include <QWindow>

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace faunapad::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A JPEG whose markers announce one scan after another: refused before any decoding.
std::string jpegWithManyScans()
{
    std::string jpeg = encodedPicture(solidPicture(16, 16, Qt::red), "JPEG");
    const std::string scan = std::string("\xFF\xDA\x00\x04\x01\x02", 6) + "\x12\x34";
    jpeg.resize(jpeg.rfind("\xFF\xD9"));
    for (std::size_t i = 0; i <= MaxJpegScans; ++i)
        jpeg += scan;
    return jpeg + "\xFF\xD9";
}

// The same behind one stray byte after the start marker, which the decoder skips, or behind
// a comment of length zero, past which the decoder reads on.
std::string jpegWithManyScansBehindAStrayByte()
{
    return jpegWithManyScans().insert(2, "\x42");
}

std::string jpegWithManyScansBehindAnEmptyComment()
{
    return jpegWithManyScans().insert(2, std::string("\xFF\xFE\x00\x00", 4));
}

// An icon holding a PNG whose text chunk claims a gigabyte.
std::string icoWrappingAPngClaimingAGigabyte()
{
    std::string png = encodedPicture(solidPicture(4, 4, Qt::red), "PNG");
    const std::string chunk = std::string("\x40\x00\x00\x25tEXt", 8) + std::string(16, 'x');
    png.insert(png.size() - 12, chunk);
    std::string ico(22, '\0');
    ico[2] = 1;
    ico[4] = 1;
    ico[6] = ico[7] = 4;
    ico[10] = 1;
    ico[12] = 32;
    for (int i = 0; i < 4; ++i) {
        ico[14 + i] = static_cast<char>(png.size() >> (8 * i));
        ico[18 + i] = static_cast<char>(22 >> (8 * i));
    }
    return ico + png;
}

struct HostileCase
{
    const char *label;
    std::function<void()> plant; // puts the hostile input in place of ANT's picture
    const char *message;
};

class HostileInputTest : public DeviceTest, public ::testing::WithParamInterface<HostileCase>
{
};

using faunapad::test::operator<<;

// The search for ANT reports what is wrong in a short message; the device keeps working.
TEST_P(HostileInputTest, IsRefusedWithAShortMessageAndTheDeviceWorksOn)
{
    writeSampleContent();
    GetParam().plant();
    ASSERT_TRUE(start());

    search(QStringLiteral("ant"));
    ASSERT_EQ(platform.messages.size(), 2);
    const std::string message = platform.messages.last().toStdString();
    EXPECT_THAT(message, HasSubstr(GetParam().message));
    EXPECT_LT(platform.messages.last().size(), 300) << message;
    EXPECT_FALSE(lightIsLit());
    EXPECT_FALSE(fileExists("temp.123"));
    EXPECT_FALSE(fileExists(".temp.123.partial"));

    search(QStringLiteral("bee"));
    EXPECT_EQ(outputText(), QStringLiteral("Buzzes, makes honey."));
    EXPECT_EQ(shownPicture(), "bee");
    EXPECT_EQ(platform.messages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileInputTest,
    ::testing::Values(
        HostileCase{"jpeg_with_too_many_scans",
                    [] { writeScrambled("ant.img", jpegWithManyScans()); },
                    "The picture \u201cant.img\u201d has more than 100 scans"},
        HostileCase{"jpeg_with_too_many_scans_behind_a_stray_byte",
                    [] { writeScrambled("ant.img", jpegWithManyScansBehindAStrayByte()); },
                    "The picture \u201cant.img\u201d has more than 100 scans"},
        HostileCase{"jpeg_with_too_many_scans_behind_a_comment_of_length_zero",
                    [] { writeScrambled("ant.img", jpegWithManyScansBehindAnEmptyComment()); },
                    "The picture \u201cant.img\u201d has more than 100 scans"},
        HostileCase{"ico_wrapping_a_png_claiming_a_gigabyte",
                    [] { writeScrambled("ant.img", icoWrappingAPngClaimingAGigabyte()); },
                    "The picture \u201cant.img\u201d is not in a picture format I know"},
        // Were SVG decoded, its image element would read the FIFO and wait for ever.
        HostileCase{"svg_reading_a_fifo",
                    [] {
                        ::mkfifo("fifo", 0600);
                        writeScrambled("ant.img", "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                  "width=\"8\" height=\"8\"><image href=\"fifo\" "
                                                  "width=\"8\" height=\"8\"/></svg>");
                    },
                    "The picture \u201cant.img\u201d is not in a picture format I know"},
        HostileCase{"sparse_10_GB_file",
                    [] {
                        writeFile("ant.img", "");
                        fs::resize_file("ant.img", 10ull << 30);
                    },
                    "\u201cant.img\u201d is too large: the device reads at most 4 MiB"},
        HostileCase{"link_to_proc_pagemap",
                    [] {
                        fs::remove("ant.img");
                        fs::create_symlink("/proc/self/pagemap", "ant.img");
                    },
                    "\u201cant.img\u201d is too large: the device reads at most 4 MiB"},
        HostileCase{"picture_line_of_a_megabyte",
                    [] {
                        DataFile data = sampleDataFile();
                        data.topics[0].picture = std::string(1 << 20, 'x');
                        writeScrambled("faunapad.dat", data.bytes());
                    },
                    "names the picture \u201cxxxxxxxxxx"}),
    RowName());

// Lowers the soft file-size limit for one test; writes past it fail instead of raising
// SIGXFSZ, as in the program.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// About 270 KB as a BMP: within the picture limit, beyond a 100 KB file-size limit.
std::string largeBmp()
{
    QImage picture(300, 300, QImage::Format_ARGB32);
    picture.fill(QColor(20, 40, 200, 255));
    return encodedPicture(picture, "BMP");
}

class BoundedDeviceTest : public DeviceTest
{
};

TEST_F(BoundedDeviceTest, AFileSizeLimitGivesAMessageAndLeavesNoPartialFile)
{
    writeSampleContent();
    writeScrambled("ant.img", largeBmp());
    ASSERT_GT(fs::file_size("ant.img"), 200'000u);
    ASSERT_TRUE(start());
    {
        FileSizeLimit limit(100'000);
        search(QStringLiteral("ant"));
    }
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_EQ(
        platform.messages.last(),
        QStringLiteral("Cannot write the working file \u201ctemp.123\u201d: File too large."));
    EXPECT_FALSE(fileExists(".temp.123.partial"));
    search(QStringLiteral("ant"));
    EXPECT_EQ(pictureScreen()->picture().size(), QSize(300, 300));
}

// A pass over the topics skips the lines between topic lines without reading them; a line it
// then finds too long is still reported with its own number.
TEST_F(BoundedDeviceTest, ALineTooLongIsReportedWithItsOwnNumberAfterLinesSkipped)
{
    std::string bytes = sampleDataFile().bytes();
    for (int topic = 0; topic < 1000; ++topic)
        bytes += "~BEE " + std::to_string(topic) + "\r\nbee\r\nAnother bee.\r\n";
    const long longLine = 1 + static_cast<long>(std::count(bytes.begin(), bytes.end(), '\r'));
    bytes += "~Z" + std::string(MaxLineLength, 'Z') + "\r\nzebra\r\nStriped.\r\n";
    writeSampleContent();
    writeScrambled("faunapad.dat", bytes);
    ASSERT_TRUE(start());

    click("imgListTopics");
    ASSERT_EQ(platform.messages.size(), 2) << outputText().left(200).toStdString();
    EXPECT_THAT(platform.messages.last().toStdString(),
                HasSubstr("Line " + std::to_string(longLine) + " of "));
}

// The program itself turns SIGXFSZ into a write error: under `ulimit -f` a start picture
// larger than the limit gives a message and exit status 1, not a kill.
TEST_F(BoundedDeviceTest, TheProgramReportsAFileSizeLimitInsteadOfBeingKilled)
{
    writeSampleContent();
    writeScrambled("start.img", largeBmp());
    QProcess device;
    device.setWorkingDirectory(QString::fromStdString(folder.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FAUNAPAD_UNATTENDED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    device.setProcessEnvironment(environment);
    device.setChildProcessModifier([] {
        const rlimit limit{100'000, 100'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    device.start(QStringLiteral(FAUNAPAD_PROGRAM), {});
    ASSERT_TRUE(device.waitForFinished(60'000));
    EXPECT_EQ(device.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(device.exitCode(), 1);
    EXPECT_THAT(device.readAllStandardError().toStdString(),
                HasSubstr("Cannot write the working file \u201ctemp.123\u201d: File too large."));
    EXPECT_FALSE(fileExists(".temp.123.partial"));
}

// Every hotspot, with its help text in help mode (Version, Up-Date and Help have none).
struct HotspotHelp
{
    const char *name;
    const char *help;
};

const HotspotHelp HotspotsWithHelp[] = {
    {"imgPower", "This is the power button. Click it to turn off your faunapad."},
    {"imgSpiffy", "These are just some spiffy buttons that my brother put here.  Can you come "
                  "up with a use for them?"},
    {"imgPrevImg", "Use these buttons to move back and forth among more than one picture on a "
                   "single topic."},
    {"imgNextImg", "Use these buttons to move back and forth among more than one picture on a "
                   "single topic."},
    {"imgListTopics", "This will display all the topics in your faunapad."},
    {"imgChart", "Brings up a Battle Chart."},
    {"imgPrevTopic", "Use these buttons to move to the previous or next alphabetical topic."},
    {"imgNextTopic", "Use these buttons to move to the previous or next alphabetical topic."},
    {"ImgSearch", "Search button. Click this after typing a word in the textbox. Your faunapad "
                  "will tell you all it knows about that word."},
};

// A picture larger than the screen keeps its size and click area, but a press on any painted
// button still reaches that button, and the text boxes and the light stay on top.
TEST_F(BoundedDeviceTest, APictureLargerThanTheScreenLeavesEveryButtonUsable)
{
    writeSampleContent();
    writeScrambledPicture("ant.img", solidPicture(400, 300, QColor(250, 0, 250)));
    ASSERT_TRUE(start());
    search(QStringLiteral("ant"));
    ASSERT_EQ(pictureScreen()->size(), QSize(400, 300));

    click("imgHelp");
    for (const HotspotHelp &spot : HotspotsWithHelp) {
        SCOPED_TRACE(spot.name);
        const QPoint centre = element(spot.name)->geometry().center();
        EXPECT_EQ(window->childAt(centre), element(spot.name));
        clickWindowAt(centre);
        EXPECT_EQ(outputText(), QString::fromUtf8(spot.help));
    }
    for (const char *control : {"txtOutput", "txtKeyword", "picAccessing"}) {
        QWidget *above = window->childAt(element(control)->geometry().center());
        EXPECT_TRUE(above == element(control) || element(control)->isAncestorOf(above)) << control;
    }
    // Where no button lies, the picture still takes the press.
    clickWindowAt(pictureScreen()->geometry().topLeft() + QPoint(10, 10));
    EXPECT_EQ(outputText(), QStringLiteral("This is the display screen. You can see pictures of "
                                           "things that you type into the textbox and click "
                                           "the orange search button."));
    EXPECT_EQ(platform.messages.size(), 1);
}

int threadsOfThisProcess()
{
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// Qt converts large pictures on worker threads; the device loads and converts them on its own
// and hands the screen a picture it draws as it stands.
TEST_F(BoundedDeviceTest, ALargeTransparentPictureIsLoadedWithoutStartingAThread)
{
    writeSampleContent();
    QImage picture(1024, 1024, QImage::Format_ARGB32);
    picture.fill(QColor(30, 200, 90, 128));
    writeScrambledPicture("ant.img", picture, "PNG");
    ASSERT_TRUE(start());
    const int threadsBefore = threadsOfThisProcess();

    // A step shows the picture without lighting the busy light, whose repaint would paint the
    // window at once, and Qt paints a large pixmap on threads of its own.
    window->imgNextTopic_Click();

    EXPECT_EQ(threadsOfThisProcess(), threadsBefore);
    const QImage &shown = pictureScreen()->picture();
    EXPECT_EQ(shown.size(), QSize(1024, 1024));
    EXPECT_EQ(shown.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(QPixmap::fromImage(shown, Qt::NoFormatConversion).toImage().format(), shown.format());
}

} // namespace
} // namespace faunapad::test
