/*
 * Checks the order in which ShowHelp and toggleHelpMode act on the device. RecordingHelpView is
 * both the view and its own picture display, so calls on either land in one list of events. Each
 * test compares that list whole, so an extra, missing or swapped call fails.
 */
#include "help/helpmode.h"
#include "help/helpview.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace faunapad {
namespace {

// Records what help mode does to the device, in order.
class RecordingHelpView : public HelpView, public PictureDisplay
{
public:
    bool helpMode() const override { return mode; }
    // Records no event, so the tests read the mode from the field and do not see where in the
    // sequence it changed.
    void setHelpMode(bool on) override { mode = on; }
    void setHelpPointer(bool on) override
    {
        events.push_back(on ? "pointer help" : "pointer default");
    }
    void setOutputText(const QString &text) override
    {
        events.push_back("text " + text.toStdString());
    }
    void setBusyLight(bool on) override { events.push_back(on ? "light on" : "light off"); }
    PictureDisplay &pictureDisplay() override { return *this; }
    void setPicture(const QImage &picture) override
    {
        // The width stands for the picture: the one written 17 wide below is expected back as
        // "picture 17".
        events.push_back("picture " + std::to_string(picture.width()));
    }

    bool mode = false;
    std::vector<std::string> events;
};

TEST(HelpModeTest, ShowHelpLightsTheLightAroundTextThenPicture)
{
    test::TestFolder folder;
    test::writeScrambledPicture("power.img", test::solidPicture(17, 5, Qt::blue));
    RecordingHelpView view;
    ShowHelp(view, "imgPower");
    const std::vector<std::string> expected{
        "light on", "text This is the power button. Click it to turn off your faunapad.",
        "picture 17", "light off"};
    EXPECT_EQ(view.events, expected);
}

TEST(HelpModeTest, AnUnknownKeyOnlyBlinksTheLight)
{
    RecordingHelpView view;
    // The help table has no entry for this key, so neither text nor picture comes between the two
    // light events.
    ShowHelp(view, "imgVersion");
    EXPECT_EQ(view.events, (std::vector<std::string>{"light on", "light off"}));
}

TEST(HelpModeTest, ToggleSetsTextModeAndPointerEachWay)
{
    RecordingHelpView view;
    toggleHelpMode(view);
    EXPECT_TRUE(view.mode);
    toggleHelpMode(view);
    EXPECT_FALSE(view.mode);
    const std::vector<std::string> expected{
        "text Click on a button, screen, or other object to learn more about it. To quit help, "
        "click the 'Help' button again.",
        "pointer help", "text You have turned off Help.", "pointer default"};
    EXPECT_EQ(view.events, expected);
}

} // namespace
} // namespace faunapad
