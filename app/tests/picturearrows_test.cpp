// The picture arrows and the picture display's position text on the real window.

#include "app/elements.h"
#include "help/helptable.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QAccessible>
#include <QFile>

#include <cstring>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// Clicks and searches on a started device, then checks which picture the display shows and the
// position text in its tooltip. The fixture writes the sample content and these extra pictures
// first, and each test then calls start() itself. picture() tells pictures apart by size and
// top-left colour, so a row here needs a pair of its own. The first parameterized test replays
// lists of steps, the second damages a file between two clicks, and the plain tests cover the busy
// light, the accessible description and the state an arrow must leave alone.
struct ExtraPicture
{
    const char *name;
    QSize size;
    QColor colour;
};

// ANT has three pictures, BEE two, CAT one.
const ExtraPicture ExtraPictures[] = {
    {"ant.2", {41, 30}, {210, 60, 60}},
    {"ant.3", {42, 30}, {220, 90, 90}},
    {"bee.2", {51, 32}, {240, 210, 60}},
};

class PictureArrowsTest : public DeviceTest
{
protected:
    // Only writes files, under names such as "ant.2.img". The device is not started here, so the
    // pictures are in place when a test calls start().
    void SetUp() override
    {
        writeSampleContent();
        for (const ExtraPicture &extra : ExtraPictures)
            writeScrambledPicture(
                std::string(extra.name) + ".img",
                solidPicture(extra.size.width(), extra.size.height(), extra.colour));
    }

    // A sample picture's name, or an extra one's.
    std::string picture() const
    {
        // "(unknown)" means that no sample picture matched, and only then are the extra ones
        // tried.
        const std::string sample = shownPicture();
        if (sample != "(unknown)")
            return sample;
        // The sizes compare equal only while the grab has one pixel per picture pixel, so this
        // needs an unenlarged device on a screen of ratio 1.
        const QImage shown = pictureScreen()->grab().toImage();
        for (const ExtraPicture &extra : ExtraPictures) {
            if (shown.size() == extra.size && shown.pixelColor(0, 0) == extra.colour)
                return extra.name;
        }
        // Still "(unknown)" here, so an unexpected picture fails the comparison instead of passing
        // for a known one.
        return sample;
    }

    // "search:ant" types ant and clicks the orange button; anything else is an element.
    void run(const std::vector<const char *> &steps)
    {
        // The prefix is compared by its length, 7, and the word begins right behind it:
        // "search:ant" + 7 is "ant".
        constexpr char Search[] = "search:";
        for (const char *step : steps) {
            if (std::strncmp(step, Search, std::strlen(Search)) == 0)
                search(QString::fromLatin1(step + std::strlen(Search)));
            else
                click(step);
        }
    }

    // Empty when the display has no position to tell, as for a topic with a single picture.
    QString position() const { return pictureScreen()->toolTip(); }

    // Asks the accessibility interface, as a screen reader would, so the text is checked where it
    // is delivered and not in a property of the widget.
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(pictureScreen())
            ->text(QAccessible::Description);
    }
};

struct ArrowCase
{
    const char *label;
    std::vector<const char *> steps;
    std::string picture;
    // Compared exactly: an empty string demands that no position is shown.
    QString position;
};

class PictureArrowCaseTest : public PictureArrowsTest,
                             public ::testing::WithParamInterface<ArrowCase>
{
};

TEST_P(PictureArrowCaseTest, ShowsThePictureOfTheTopicOnDisplay)
{
    ASSERT_TRUE(start());
    run(GetParam().steps);
    EXPECT_EQ(picture(), GetParam().picture);
    EXPECT_EQ(position(), GetParam().position);
    EXPECT_FALSE(lightIsLit());
    // Start-up accounts for the one message. A step that reported anything, even an arrow pressed
    // at an end, would add a second.
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join('\n').toStdString();
}

const char *const Next = "imgNextImg";
const char *const Previous = "imgPrevImg";

// The arrows stop at the ends and do not wrap: from ANT, Next three times gives 2, 3 and 3 of 3. A
// new search or topic step starts at the first picture again. After a miss, ant.2 stays on display
// but loses its position, and the arrows do nothing. The same holds for the start picture, the
// chart and a help picture, which stays even when help mode is left. Help that brings no picture,
// the version and the topic list leave the position as it was.
INSTANTIATE_TEST_SUITE_P(
    Arrows, PictureArrowCaseTest,
    ::testing::Values(
        ArrowCase{"after_a_hit", {"search:ant"}, "ant", "Picture 1 of 3"},
        ArrowCase{"next_after_a_hit", {"search:ant", Next}, "ant.2", "Picture 2 of 3"},
        ArrowCase{"next_twice", {"search:ant", Next, Next}, "ant.3", "Picture 3 of 3"},
        ArrowCase{"next_at_the_last", {"search:ant", Next, Next, Next}, "ant.3", "Picture 3 of 3"},
        ArrowCase{"previous_at_the_first", {"search:ant", Previous}, "ant", "Picture 1 of 3"},
        ArrowCase{
            "next_then_previous", {"search:ant", Next, Next, Previous}, "ant.2", "Picture 2 of 3"},
        ArrowCase{"one_picture_topic", {"search:cat", Next}, "cat", ""},
        ArrowCase{"one_picture_topic_previous", {"search:cat", Previous}, "cat", ""},
        ArrowCase{"after_a_step", {"imgNextTopic", Next}, "ant.2", "Picture 2 of 3"},
        ArrowCase{"a_step_starts_at_the_first",
                  {"search:ant", Next, "imgNextTopic"},
                  "bee",
                  "Picture 1 of 2"},
        ArrowCase{
            "after_a_step_back", {"search:cat", "imgPrevTopic", Next}, "bee.2", "Picture 2 of 2"},
        ArrowCase{"a_search_starts_at_the_first",
                  {"search:ant", Next, "search:ant"},
                  "ant",
                  "Picture 1 of 3"},
        ArrowCase{"after_start_up", {Next}, "start", ""},
        ArrowCase{"after_start_up_previous", {Previous}, "start", ""},
        ArrowCase{"after_a_miss", {"search:ant", Next, "search:yak", Next}, "ant.2", ""},
        ArrowCase{
            "after_a_miss_previous", {"search:ant", Next, "search:yak", Previous}, "ant.2", ""},
        ArrowCase{"after_the_chart", {"search:ant", "imgChart", Next}, "chart", ""},
        ArrowCase{"after_version", {"search:ant", "imgVersion", Next}, "ant.2", "Picture 2 of 3"},
        ArrowCase{
            "after_the_list", {"search:ant", "imgListTopics", Next}, "ant.2", "Picture 2 of 3"},
        ArrowCase{"in_help_mode", {"search:ant", "imgHelp", Next}, "ar_pic", ""},
        ArrowCase{
            "after_a_help_picture", {"search:ant", "imgHelp", Next, "imgHelp", Next}, "ar_pic", ""},
        ArrowCase{"after_help_without_a_picture",
                  {"search:ant", "imgHelp", "imgOutput", "imgHelp", Next},
                  "ant.2",
                  "Picture 2 of 3"},
        ArrowCase{"a_topic_found_again_after_help",
                  {"search:ant", "imgHelp", Previous, "imgHelp", "search:bee", Next},
                  "bee.2",
                  "Picture 2 of 2"}),
    RowName());

TEST_F(PictureArrowsTest, ChangeNeitherTextNorKeywordNorTopicNorHelpMode)
{
    ASSERT_TRUE(start());
    search(QStringLiteral("ant"));
    click("imgListTopics");
    // The topic list is on display now, not ANT's own text, so an arrow that wrote the topic's
    // text again would be noticed.
    const QString text = outputText();
    // Typed but not searched for, so the box differs from the current topic's keyword and an arrow
    // that reset it would be noticed.
    keywordBox()->setText(QStringLiteral("typed meanwhile"));
    click(Next);
    click(Next);
    // The three clicks go from picture 1 to 2, 3 and back to 2.
    click(Previous);
    EXPECT_EQ(picture(), "ant.2");
    EXPECT_EQ(outputText(), text);
    EXPECT_EQ(keywordText(), QStringLiteral("typed meanwhile"));
    EXPECT_EQ(window->device().topicIndex(), 1);
    EXPECT_FALSE(window->device().helpMode());
}

TEST_F(PictureArrowsTest, TheBusyLightIsLitWhileThePictureLoads)
{
    ASSERT_TRUE(start());
    search(QStringLiteral("ant"));
    // The watchers are set up after the search, so they record only what the click on Next causes.
    // The resize comes about only because the two pictures differ in size.
    LightWatcher atResize(busyLight(), pictureScreen(), QEvent::Resize);
    LightWatcher atPaint(busyLight(), busyLight(), QEvent::Paint);
    click(Next);
    EXPECT_EQ(atResize.litAtEvents, std::vector<bool>{true});
    // Exactly two paints: lit before the load and out after it. Turning the light on without
    // painting it would leave the user nothing to see.
    EXPECT_EQ(atPaint.litAtEvents, (std::vector<bool>{true, false}));
}

// CAT has one picture, so both arrows are at an end at once. Not a single paint is expected, which
// also rules out a brief flash.
TEST_F(PictureArrowsTest, AtAnEndTheBusyLightStaysOut)
{
    ASSERT_TRUE(start());
    search(QStringLiteral("cat"));
    LightWatcher atPaint(busyLight(), busyLight(), QEvent::Paint);
    click(Next);
    click(Previous);
    EXPECT_EQ(atPaint.litAtEvents, std::vector<bool>{});
}

// The description is the position where there is one and otherwise the display's help text. Each
// search or chart below switches between the two, so a stale position would show up.
TEST_F(PictureArrowsTest, ScreenReadersHearThePosition)
{
    ASSERT_TRUE(start());
    const QString displayHelp = QString::fromLatin1(findHelp("imgOutput")->text.data());
    EXPECT_EQ(description(), displayHelp);
    search(QStringLiteral("ant"));
    click(Next);
    EXPECT_EQ(description(), QStringLiteral("Picture 2 of 3"));
    search(QStringLiteral("cat"));
    EXPECT_EQ(description(), displayHelp);
    search(QStringLiteral("bee"));
    EXPECT_EQ(description(), QStringLiteral("Picture 1 of 2"));
    click("imgChart");
    EXPECT_EQ(description(), displayHelp);
}

struct FaultCase
{
    const char *label;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*plant)();
    const char *message;
};

class PictureArrowFaultTest : public PictureArrowsTest,
                              public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(PictureArrowFaultTest, SaysWhatIsWrongAndWorksOn)
{
    ASSERT_TRUE(start());
    search(QStringLiteral("ant"));
    // The file is spoiled after ANT was found with three pictures, so the fault first shows when
    // Next loads it.
    GetParam().plant();
    click(Next);
    // Must stop the test on failure, since at(1) below needs a second message.
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_TRUE(platform.messages.at(1).contains(QString::fromUtf8(GetParam().message)))
        << platform.messages.at(1).toStdString();
    // A failed load changes nothing on display: the first picture and its position stay, the light
    // goes out and no temp.123 is left.
    EXPECT_EQ(picture(), "ant");
    EXPECT_EQ(position(), QStringLiteral("Picture 1 of 3"));
    EXPECT_FALSE(lightIsLit());
    EXPECT_FALSE(fileExists("temp.123"));

    // Another topic's pictures still load, and the message count stays at 2.
    search(QStringLiteral("bee"));
    click(Next);
    EXPECT_EQ(picture(), "bee.2");
    EXPECT_EQ(platform.messages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PictureArrowFaultTest,
    ::testing::Values(FaultCase{"broken", [] { writeScrambled("ant.2.img", "not a picture"); },
                                "\u201cant.2.img\u201d is not in a picture format"},
                      FaultCase{"dangling_link",
                                [] {
                                    // QFile::link does not replace an existing file, so the name
                                    // has to be freed first.
                                    QFile::remove(QStringLiteral("ant.2.img"));
                                    // The link is called ant.2.img and points to gone.img, which
                                    // is never created: the folder lists the name, but opening it
                                    // fails.
                                    QFile::link(QStringLiteral("gone.img"),
                                                QStringLiteral("ant.2.img"));
                                },
                                "\u201cant.2.img\u201d"}),
    RowName());

} // namespace
} // namespace faunapad::test
