// Every control of the device pressed in both modes, on a recording view without a window:
// what the device shows, what it keeps and what it asks of the window.

#include "device/device.h"
#include "device/tests/recordingview.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <optional>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// These texts are compared character for character, double spaces included. They must stay above
// `PressCases`, which copies them: objects in one source file are initialised in the order they
// are defined, so a table placed earlier would copy strings not yet built.
const QString Welcome = QStringLiteral("Welcome, traveller.");
// Besides being the answer to the Help button, this is what stays on the screen in help mode when
// a control has no help text of its own.
const QString HelpOn =
    QStringLiteral("Click on a button, screen, or other object to learn more about it. To quit "
                   "help, click the 'Help' button again.");
const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");
const QString ArrowImgHelp = QStringLiteral(
    "Use these buttons to move back and forth among more than one picture on a single topic.");
const QString ArrowTopicHelp =
    QStringLiteral("Use these buttons to move to the previous or next alphabetical topic.");

// A started device on the sample content (ANT, BEE, CAT), in a folder of its own.
class DeviceTest : public ::testing::Test
{
protected:
    // The fixed seed makes the random topic the same in every run; the table below expects CAT.
    // Only the events are cleared, so `messages` still starts with the start-up notice.
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(device.startUp());
        device.setRandomSeeds([] { return std::uint64_t{7}; });
        view.events.clear();
    }

    // The device is declared last because it is built on `view` and works in `folder`; it is also
    // destroyed first, while both still exist.
    TestFolder folder;
    RecordingView view;
    Device device{view};
};

// What one press leaves behind.
struct Outcome
{
    // The rows of `PressCases` fill these fields by position, so a change of their order must be
    // made there too. `topicIndex` counts from 1, with 0 for no topic yet. `messages` leaves out
    // the start-up notice, and `scaleStep` is empty when the press asked for no change of size.
    QString text;
    std::string picture;
    QString keyword;
    int topicIndex;
    bool helpMode;
    QStringList messages;
    std::optional<ScaleStep> scaleStep;
};

struct PressCase
{
    const char *label;
    Control control;
    Outcome normal; // after the press on a device just started
    Outcome help;   // after the press with ANT shown, help on and "bee" typed
};

// Each row is run by two tests, once on a device just started and once in help mode, and both
// judge the result through `expectOutcome`.
class PressTest : public DeviceTest, public ::testing::WithParamInterface<PressCase>
{
protected:
    Outcome outcome() const
    {
        // `mid(1)` skips the start-up notice, so a row lists only what its press reported. Of the
        // scale steps the last one is taken.
        return {view.text,
                view.picture,
                view.keywordText,
                device.topicIndex(),
                device.helpMode(),
                view.messages.mid(1),
                view.scaleSteps.empty() ? std::nullopt : std::optional(view.scaleSteps.back())};
    }

    // Compares field by field with checks that do not stop the test, so one run names every field
    // that differs. The last check is the same for all rows: whatever the control, a press closes
    // the suggestions, which both tests open beforehand.
    void expectOutcome(const Outcome &expected) const
    {
        const Outcome got = outcome();
        EXPECT_EQ(got.text, expected.text);
        EXPECT_EQ(got.picture, expected.picture);
        EXPECT_EQ(got.keyword, expected.keyword);
        EXPECT_EQ(got.topicIndex, expected.topicIndex);
        EXPECT_EQ(got.helpMode, expected.helpMode);
        EXPECT_EQ(got.messages, expected.messages);
        EXPECT_EQ(got.scaleStep, expected.scaleStep);
        EXPECT_FALSE(view.suggestionsOpen);
    }
};

TEST_P(PressTest, RunsItsNormalAction)
{
    view.suggestionsOpen = true;
    device.press(GetParam().control);
    expectOutcome(GetParam().normal);
    // Power is the one control that may end the program, and with it the working data file is
    // removed. After any other press the file must still be there, since later presses read it.
    EXPECT_EQ(view.ended, GetParam().control == Control::imgPower);
    EXPECT_EQ(fileExists(WorkingDataFile), GetParam().control != Control::imgPower);
}

// In help mode a control with a help entry explains itself; the others act as in normal mode.
// The keyword, the topic and the mode stay, except that Help turns help off.
TEST_P(PressTest, InHelpModeShowsItsHelp)
{
    // The order matters. In help mode the topic button would only explain itself, so ANT is shown
    // first. It also puts "ANT" in the textbox, so "bee" is typed afterwards; a control that
    // wrongly ran its normal action could then show in the keyword or the topic.
    device.press(Control::imgNextTopic);
    device.press(Control::imgHelp);
    view.keywordText = QStringLiteral("bee");
    view.suggestionsOpen = true;
    device.press(GetParam().control);
    expectOutcome(GetParam().help);
    // Here even the power button only explains itself, so the program goes on and keeps its file.
    EXPECT_FALSE(view.ended);
    EXPECT_TRUE(fileExists(WorkingDataFile));
}

// What the recording view holds in its textbox from the start. A row that expects it says that the
// press left the keyword alone.
const QString Glimmox = QStringLiteral("glimmox");
const QString Bee = QStringLiteral("bee");

// The rows follow the order of `controlTable()`, which `CoverEveryControl` checks. For
// `ImgSearch`, "glimmox" matches no topic: the keyword is still upcased, the start picture stays,
// and the topic index becomes 3, the number of topics. In the help outcomes, picture "ant" means
// that the control brought no picture of its own, and text `HelpOn` that it brought no text
// either, as with `DeviceMenu`. `imgUpDate` gives its notice in both modes.
const PressCase PressCases[] = {
    {"imgPower",
     Control::imgPower,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"This is the power button. Click it to turn off your faunapad.", "power", Bee, 1, true, {},
      {}}},
    {"imgSpiffy",
     Control::imgSpiffy,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"These are just some spiffy buttons that my brother put here.  Can you come up with a use "
      "for them?",
      "ant", Bee, 1, true, {}, {}}},
    {"imgPrevImg",
     Control::imgPrevImg,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {ArrowImgHelp, "ar_pic", Bee, 1, true, {}, {}}},
    {"imgNextImg",
     Control::imgNextImg,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {ArrowImgHelp, "ar_pic", Bee, 1, true, {}, {}}},
    {"imgListTopics",
     Control::imgListTopics,
     {"ANT, BEE, CAT", "start", Glimmox, 0, false, {}, {}},
     {"This will display all the topics in your faunapad.", "ant", Bee, 1, true, {}, {}}},
    {"imgChart",
     Control::imgChart,
     {"How to read the chart", "chart", Glimmox, 0, false, {}, {}},
     {"Brings up a Battle Chart.", "ant", Bee, 1, true, {}, {}}},
    {"imgUpDate",
     Control::imgUpDate,
     {Welcome, "start", Glimmox, 0, false, {UpdateNotice}, {}},
     {HelpOn, "ant", Bee, 1, true, {UpdateNotice}, {}}},
    {"imgPrevTopic",
     Control::imgPrevTopic,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {ArrowTopicHelp, "ar_txt", Bee, 1, true, {}, {}}},
    {"imgNextTopic",
     Control::imgNextTopic,
     {"A small hard worker.", "ant", "ANT", 1, false, {}, {}},
     {ArrowTopicHelp, "ar_txt", Bee, 1, true, {}, {}}},
    {"imgHelp",
     Control::imgHelp,
     {HelpOn, "start", Glimmox, 0, true, {}, {}},
     {"You have turned off Help.", "ant", Bee, 1, false, {}, {}}},
    {"imgVersion",
     Control::imgVersion,
     {"Test data, version 1", "start", Glimmox, 0, false, {}, {}},
     {"Test data, version 1", "ant", Bee, 1, true, {}, {}}},
    {"ImgSearch",
     Control::ImgSearch,
     {"No such topic.", "start", "GLIMMOX", 3, false, {}, {}},
     {"Search button. Click this after typing a word in the textbox. Your faunapad will tell "
      "you all it knows about that word.",
      "search", Bee, 1, true, {}, {}}},
    {"imgOutput",
     Control::imgOutput,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"This is the display screen. You can see pictures of things that you type into the "
      "textbox and click the orange search button.",
      "ant", Bee, 1, true, {}, {}}},
    {"picAccessing",
     Control::picAccessing,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"This light turns on when your faunapad is searching its memory.", "access", Bee, 1, true,
      {}, {}}},
    {"Back",
     Control::Back,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"Takes you back to the topic you looked at before. Your faunapad remembers where you have "
      "been, even after you turn it off.",
      "ant", Bee, 1, true, {}, {}}},
    {"Forward",
     Control::Forward,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"Takes you forward again to the topic you went back from.", "ant", Bee, 1, true, {}, {}}},
    {"RandomTopic",
     Control::RandomTopic,
     {"Sleeps in the sun.", "cat", "CAT", 3, false, {}, {}},
     {"Shows you a creature picked at random. Your faunapad shows you every creature once "
      "before it picks one again.",
      "ant", Bee, 1, true, {}, {}}},
    {"ToggleFavourite",
     Control::ToggleFavourite,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {"Adds the topic on the screen to your favourites, or takes it off again. The yellow light "
      "is on while one of your favourites is on the screen.",
      "ant", Bee, 1, true, {}, {}}},
    {"ListFavourites",
     Control::ListFavourites,
     {"You have no favourites yet. Press Ctrl+D to add the topic on the screen.", "start",
      Glimmox, 0, false, {}, {}},
     {"This will display all your favourite topics. Click on a name to see it again.", "ant",
      Bee, 1, true, {}, {}}},
    {"ListRecentTopics",
     Control::ListRecentTopics,
     {"You have not looked at any topics yet.", "start", Glimmox, 0, false, {}, {}},
     {"This will display the topics you looked at last, newest first. Click on a name to see it "
      "again.",
      "ant", Bee, 1, true, {}, {}}},
    {"DeviceMenu",
     Control::DeviceMenu,
     {Welcome, "start", Glimmox, 0, false, {}, {}},
     {HelpOn, "ant", Bee, 1, true, {}, {}}},
    {"Find",
     Control::Find,
     {"No topic mentions \u201cglimmox\u201d.", "start", Glimmox, 0, false, {}, {}},
     {"Find. Type a word in the textbox and press Ctrl+F. Your faunapad will list every "
      "creature whose story has that word in it. Click a name to learn more about it.",
      "ant", Bee, 1, true, {}, {}}},
    {"Enlarge",
     Control::Enlarge,
     {Welcome, "start", Glimmox, 0, false, {}, ScaleStep::Larger},
     {HelpOn, "ant", Bee, 1, true, {}, ScaleStep::Larger}},
    {"Shrink",
     Control::Shrink,
     {Welcome, "start", Glimmox, 0, false, {}, ScaleStep::Smaller},
     {HelpOn, "ant", Bee, 1, true, {}, ScaleStep::Smaller}},
    {"ActualSize",
     Control::ActualSize,
     {Welcome, "start", Glimmox, 0, false, {}, ScaleStep::OwnSize},
     {HelpOn, "ant", Bee, 1, true, {}, ScaleStep::OwnSize}},
};

INSTANTIATE_TEST_SUITE_P(Controls, PressTest, ::testing::ValuesIn(PressCases), RowName());

// Compares whole lists, so a missing control, a repeated one or a different order all fail. A
// control added to the table needs a row at the same place in `PressCases`.
TEST(PressCasesTest, CoverEveryControl)
{
    std::vector<Control> covered;
    for (const PressCase &c : PressCases)
        covered.push_back(c.control);
    std::vector<Control> all;
    for (const ControlRow &row : controlTable())
        all.push_back(row.control);
    EXPECT_EQ(covered, all);
}

// Builds its own device because the `DeviceTest` fixture clears the start-up events before a test
// begins. The notice must come before anything is on the screen, and the light stays out of it.
TEST(StartUpTest, ShowsTheNoticeThenTheWelcomeTextAndStartPicture)
{
    TestFolder folder;
    writeSampleContent();
    RecordingView view;
    Device device(view);
    ASSERT_TRUE(device.startUp());
    const std::vector<std::string> expected{
        "message Click light blue button to exit Faunapad when you're done.",
        "text Welcome, traveller.", "show start"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(device.topicIndex(), 0);
    EXPECT_FALSE(device.helpMode());
    EXPECT_TRUE(fileExists(WorkingDataFile));
}

// The refused device reports one message and nothing else; in particular it must not give the
// usual start-up notice first.
TEST_F(DeviceTest, ASecondDeviceInTheFolderIsRefused)
{
    RecordingView fresh;
    Device started(fresh);
    // This folder is already taken by the fixture's device.
    EXPECT_FALSE(started.startUp());
    ASSERT_EQ(fresh.messages.size(), 1);
    EXPECT_TRUE(fresh.messages[0].startsWith(QStringLiteral("Another Faunapad device")));
}

TEST_F(DeviceTest, ShowHelpLightsTheLightAroundTextThenPicture)
{
    device.press(Control::imgHelp);
    // Turning help on notes a text and a pointer change of its own, which are not part of what is
    // checked here.
    view.events.clear();
    device.press(Control::imgPower);
    // Help shows its text before the picture; a search, tested below, shows the picture first.
    const std::vector<std::string> expected{
        "light on", "text This is the power button. Click it to turn off your faunapad.",
        "show power", "light off"};
    EXPECT_EQ(view.events, expected);
}

// The first press must act at once and the second must undo it, although help mode is on by then:
// the Help button turns help off instead of explaining itself. Neither press lights the light.
TEST_F(DeviceTest, HelpSwitchesTextModeAndPointerEachWay)
{
    device.press(Control::imgHelp);
    device.press(Control::imgHelp);
    const std::vector<std::string> expected{"text " + HelpOn.toStdString(), "pointer help",
                                            "text You have turned off Help.", "pointer default"};
    EXPECT_EQ(view.events, expected);
    EXPECT_FALSE(device.helpMode());
}

TEST_F(DeviceTest, SearchLightsTheLightUpcasesAndFinds)
{
    view.keywordText = QStringLiteral("bee");
    device.press(Control::ImgSearch);
    // The change to capitals leaves no event, because the recording view only stores the keyword;
    // it is checked separately below.
    const std::vector<std::string> expected{"light on", "show bee", "text Buzzes, makes honey.",
                                            "light off"};
    EXPECT_EQ(view.events, expected);
    EXPECT_EQ(view.keywordText, QStringLiteral("BEE"));
    EXPECT_EQ(device.topicIndex(), 2);
    EXPECT_EQ(device.pictureNumber(), 1);
}

// Only a to z are turned into capitals.
TEST_F(DeviceTest, UpcaseKeywordTurnsOnlyAToZIntoCapitals)
{
    view.keywordText = QStringLiteral("az\u00e9\u00df_09~ AZ");
    device.UpcaseKeyword();
    EXPECT_EQ(view.keywordText, QStringLiteral("AZ\u00e9\u00df_09~ AZ"));
}

// A miss leaves the index at 3, as if the search had stopped at the last topic. Next cannot go
// beyond 3 and so shows CAT, topic 3, without wrapping round to ANT; previous then goes to 2, BEE.
TEST_F(DeviceTest, AMissCountsEveryTopicAndTheNextStepShowsTheLast)
{
    view.keywordText = QStringLiteral("yak");
    device.press(Control::ImgSearch);
    EXPECT_EQ(view.text, QStringLiteral("No such topic."));
    EXPECT_EQ(device.topicIndex(), 3);
    EXPECT_EQ(device.pictureNumber(), 0);
    device.press(Control::imgNextTopic);
    EXPECT_EQ(view.keywordText, QStringLiteral("CAT"));
    device.press(Control::imgPrevTopic);
    EXPECT_EQ(view.keywordText, QStringLiteral("BEE"));
    EXPECT_EQ(device.topicIndex(), 2);
}

TEST_F(DeviceTest, AFailureIsReportedAndTheDeviceWorksOn)
{
    std::remove(WorkingDataFile);
    device.press(Control::imgListTopics);
    // The first message is the start-up notice and the second is the failure, which must name the
    // file that could not be read.
    ASSERT_EQ(view.messages.size(), 2);
    EXPECT_NE(view.messages[1].indexOf(QLatin1String("temp.345")), -1) << view.messages[1].toStdString();
    EXPECT_EQ(view.events.back(), "message " + view.messages[1].toStdString());
    writeSampleContent();
    // The device makes its working file at start-up and is not started again here, so the test has
    // to put the file back itself. The press after it shows that the failure left nothing behind
    // that blocks the device.
    test::writeFile(WorkingDataFile, sampleDataFile().bytes());
    device.press(Control::imgListTopics);
    EXPECT_EQ(view.text, QStringLiteral("ANT, BEE, CAT"));
}

TEST_F(DeviceTest, AFailedSearchPutsTheLightOut)
{
    std::remove(WorkingDataFile);
    device.press(Control::ImgSearch);
    EXPECT_EQ(view.events.front(), "light on");
    // The last event is the failure message, so the light must go out just before it. A light put
    // out only on success would stay on here.
    EXPECT_EQ(view.events[view.events.size() - 2], "light off");
}

TEST_F(DeviceTest, PowerOffStopsInputFirstAndLaterPressesRunNothing)
{
    device.press(Control::imgPower);
    EXPECT_TRUE(view.inputStopped);
    EXPECT_TRUE(view.ended);
    EXPECT_TRUE(device.poweredOff());
    // Both presses below would note a text if they ran, so an empty list shows that they were
    // ignored.
    view.events.clear();
    device.press(Control::imgListTopics);
    device.press(Control::imgHelp);
    EXPECT_TRUE(view.events.empty());
}

TEST_F(DeviceTest, SuggestionsOpenOnlyWithNamesToOfferAndNeverInHelpMode)
{
    view.keywordText = QStringLiteral("b");
    // Changing `keywordText` does not tell the device anything; this call stands for the user's
    // typing.
    device.keywordEdited();
    EXPECT_TRUE(view.suggestionsOpen);
    EXPECT_EQ(view.suggestions, QStringList{QStringLiteral("BEE")});
    view.keywordText = QStringLiteral("yak");
    // The list is still open from "b", so this checks that a word without matches closes it, not
    // just that none opens.
    device.keywordEdited();
    EXPECT_FALSE(view.suggestionsOpen);
    device.press(Control::imgHelp);
    // "b" did open the list above, so it is help mode alone that keeps it closed now.
    view.keywordText = QStringLiteral("b");
    device.keywordEdited();
    EXPECT_FALSE(view.suggestionsOpen);
}

// Choosing only fills the textbox and closes the list. Index 0 and no events show that no search
// ran: no light, no text and no picture.
TEST_F(DeviceTest, AChosenSuggestionFillsTheBoxWithoutSearching)
{
    view.suggestionsOpen = true;
    device.chooseSuggestion(QStringLiteral("CAT"));
    EXPECT_EQ(view.keywordText, QStringLiteral("CAT"));
    EXPECT_FALSE(view.suggestionsOpen);
    EXPECT_EQ(device.topicIndex(), 0);
    EXPECT_TRUE(view.events.empty());
}

} // namespace
} // namespace faunapad::test
