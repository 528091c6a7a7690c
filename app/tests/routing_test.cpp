/*
 * Drives help mode through simulated clicks and checks what the user then sees: text, picture,
 * pointer, busy light and message list. A table-driven test turns help on, clicks one element per
 * row and compares the explanation; the fixture tests after it cover the pointer's shape, what
 * stays when help ends and the light while help is shown. Each test needs its sample content on
 * disk before start() runs. A good start leaves one message, the start notice, so message counts
 * begin at one.
 */
#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QCursor>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

const QString HelpOnText =
    QStringLiteral("Click on a button, screen, or other object to learn more about it. To quit "
                   "help, click the 'Help' button again.");
// The comparison is exact, so the two spaces after the first sentence belong to the expected text.
const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");

struct HelpCase
{
    const char *element;
    QString text;
    std::string picture;
};

// This struct has no label field, so the element name serves as the row's label. The elements in
// the table all differ, which keeps the labels distinct.
std::string rowLabel(const HelpCase &testCase)
{
    return testCase.element;
}

class HelpRoutingTest : public DeviceTest, public ::testing::WithParamInterface<HelpCase>
{
};

// A press at the window's coordinates of each element reaches that element's control: in help
// mode each one explains itself on the real widgets (the device's own routing in both modes is
// tested on the Device); the keyword, the topic and the mode stay.
TEST_P(HelpRoutingTest, EachClickOnTheWindowShowsItsHelp)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    click("imgNextTopic"); // ANT, so that a changed topic or keyword would show
    // Help has to be turned on after the step: in help mode the topic arrow explains itself and no
    // longer moves the device.
    click("imgHelp");
    // Typed but not searched. Lower case matters, because a search would leave "BEE" in the box.
    keywordBox()->setText(QStringLiteral("bee"));
    clickWindowOn(GetParam().element);
    EXPECT_EQ(outputText(), GetParam().text);
    EXPECT_EQ(shownPicture(), GetParam().picture);
    EXPECT_EQ(keywordText(), QStringLiteral("bee"));
    // Topic positions count from 1, with 0 before a topic is chosen; the single step above gave 1.
    EXPECT_EQ(window->device().topicIndex(), 1);
    EXPECT_TRUE(window->device().helpMode());
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_FALSE(lightIsLit());
    // Matters most for the imgPower row: the button must explain itself and not end the program.
    EXPECT_FALSE(platform.endStatus);
    EXPECT_TRUE(fileExists("temp.345"));
}

// Rows expecting "ant" see the picture that the step to ANT had already put on display; the others
// expect one that help brought up.
INSTANTIATE_TEST_SUITE_P(
    Routes, HelpRoutingTest,
    ::testing::Values(
        HelpCase{"ImgSearch",
                 "Search button. Click this after typing a word in the textbox. Your faunapad "
                 "will tell you all it knows about that word.",
                 "search"},
        HelpCase{"imgOutput",
                 "This is the display screen. You can see pictures of things that you type into "
                 "the textbox and click the orange search button.",
                 "ant"},
        HelpCase{"imgPower", "This is the power button. Click it to turn off your faunapad.",
                 "power"},
        HelpCase{"picAccessing", "This light turns on when your faunapad is searching its memory.",
                 "access"},
        HelpCase{"imgPrevImg",
                 "Use these buttons to move back and forth among more than one picture on a "
                 "single topic.",
                 "ar_pic"},
        HelpCase{"imgNextImg",
                 "Use these buttons to move back and forth among more than one picture on a "
                 "single topic.",
                 "ar_pic"},
        HelpCase{"imgPrevTopic",
                 "Use these buttons to move to the previous or next alphabetical topic.", "ar_txt"},
        HelpCase{"imgNextTopic",
                 "Use these buttons to move to the previous or next alphabetical topic.", "ar_txt"},
        HelpCase{"imgListTopics", "This will display all the topics in your faunapad.", "ant"},
        HelpCase{"imgSpiffy",
                 "These are just some spiffy buttons that my brother put here.  Can you come up "
                 "with a use for them?",
                 "ant"},
        HelpCase{"imgChart", "Brings up a Battle Chart.", "ant"},
        HelpCase{"imgVersion", "Test data, version 1", "ant"}),
    RowName());

// Every test here begins with a running device and help off. A failed ASSERT in SetUp makes
// GoogleTest skip the test body.
class HelpModeTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
    }
};

TEST_F(HelpModeTest, HelpSwitchesThePointerOverTheWindowAndItsHotspots)
{
    click("imgHelp");
    EXPECT_TRUE(window->device().helpMode());
    for (const char *name : {"Form1", "imgPower", "ImgSearch", "imgOutput", "picAccessing"}) {
        // "Form1" stands for the window itself, so it is taken from the fixture and not looked up
        // by name.
        QWidget *widget = qstrcmp(name, "Form1") == 0 ? window.get() : element(name);
        EXPECT_EQ(widget->cursor().shape(), Qt::WhatsThisCursor) << name;
    }
    click("imgHelp");
    EXPECT_FALSE(window->device().helpMode());
    EXPECT_EQ(outputText(), QStringLiteral("You have turned off Help."));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(element("imgPower")->cursor().shape(), Qt::ArrowCursor);
}

// Leaving help changes the text but brings no earlier picture back.
TEST_F(HelpModeTest, AHelpPictureStaysAfterHelpEnds)
{
    click("imgHelp");
    click("ImgSearch");
    click("imgHelp");
    EXPECT_EQ(shownPicture(), "search");
}

TEST_F(HelpModeTest, UpdateNoticeAppearsInHelpModeToo)
{
    click("imgHelp");
    click("imgUpDate");
    // mid(1) skips the start notice, so the notice must have come up once and nothing else with
    // it.
    EXPECT_EQ(platform.messages.mid(1), QStringList{UpdateNotice});
    EXPECT_EQ(outputText(), HelpOnText);
    EXPECT_TRUE(window->device().helpMode());
}

TEST_F(HelpModeTest, TheBusyLightIsLitWhileHelpIsShown)
{
    // The light is observed from inside ShowHelp: when the help picture reaches the display.
    LightWatcher watcher(busyLight(), pictureScreen(), QEvent::Resize);
    click("imgHelp");
    click("imgPower");
    // A single entry means one resize across both clicks, with the light lit at that moment.
    EXPECT_EQ(watcher.litAtEvents, std::vector<bool>{true});
    EXPECT_FALSE(lightIsLit());
}

} // namespace
} // namespace faunapad::test
