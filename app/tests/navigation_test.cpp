// Back, forward, the random creature, favourites and the device menu on the real window: the
// mouse's side buttons wherever they are pressed, the keys from every focus position (the
// keyword box's own keys included), the favourite light's pixels and what screen readers
// hear, the menu's entries in both modes, and what a restarted window remembers.

#include "app/elements.h"
#include "device/memory.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class NavigationWindowTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        startActive();
    }

    void startActive()
    {
        ASSERT_TRUE(start());
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void restart()
    {
        window.reset();
        platform = RecordingPlatform();
        startActive();
    }

    void press(QKeyCombination key)
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }

    std::string shown() const
    {
        return keywordText().toStdString() + std::to_string(window->device().topicIndex());
    }

    QMenu *deviceMenu() const { return window->findChild<QMenu *>(QStringLiteral("deviceMenu")); }
    FavouriteLamp *lamp() const { return window->findChild<FavouriteLamp *>(); }

    QImage lampPixels() const
    {
        const QRect place = lamp()->geometry();
        return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Clicks the entry of the open device menu whose text is `text`.
    void chooseFromMenu(const QString &text) { DeviceTest::chooseFromMenu(deviceMenu(), text); }

    void rightClickFace() { clickWindowAt(QPoint(150, 360), Qt::RightButton); }
};

// Where a side button is pressed: on the bare face, a hotspot, the text pane, the keyword box.
struct SideButtonCase
{
    const char *label;
    const char *over; // an element's name, or nullptr for the face beside the picture screen
};

const SideButtonCase SideButtonPlaces[] = {
    {"face", nullptr},
    {"hotspot", "imgChart"},
    {"textPane", "txtOutput"},
    {"keywordBox", "txtKeyword"},
    {"pictureScreen", "imgOutput"},
};

class SideButtonTest : public NavigationWindowTest,
                       public ::testing::WithParamInterface<SideButtonCase>
{
};

TEST_P(SideButtonTest, GoBackAndForwardWhereverTheyArePressed)
{
    search(QStringLiteral("ant"));
    search(QStringLiteral("cat"));
    const char *over = GetParam().over;
    const QPoint at = over ? element(over)->mapTo(window.get(), element(over)->rect().center())
                           : QPoint(150, 360);
    clickWindowAt(at, Qt::BackButton);
    EXPECT_EQ(shown(), "ANT1");
    EXPECT_EQ(outputText(), QStringLiteral("A small hard worker."));
    clickWindowAt(at, Qt::ForwardButton);
    EXPECT_EQ(shown(), "CAT3");
    EXPECT_EQ(platform.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Places, SideButtonTest, ::testing::ValuesIn(SideButtonPlaces), RowName());

// Each key from the keyword box, the text pane and the busy light, after ANT and then CAT.
struct KeyCase
{
    const char *label;
    QKeyCombination key;
    const char *after; // the keyword and TopicIndex afterwards
};

const KeyCase NavigationKeys[] = {
    {"CtrlBracketLeft", Qt::CTRL | Qt::Key_BracketLeft, "ANT1"},
    {"BackKey", QKeyCombination(Qt::Key_Back), "ANT1"},
    {"CtrlBracketRightAtTheNewest", Qt::CTRL | Qt::Key_BracketRight, "CAT3"},
    {"ForwardKeyAtTheNewest", QKeyCombination(Qt::Key_Forward), "CAT3"},
};

class NavigationKeyTest : public NavigationWindowTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(NavigationKeyTest, WorksFromEveryFocusPosition)
{
    for (const char *focus : {"txtKeyword", "txtOutput", "picAccessing"}) {
        SCOPED_TRACE(focus);
        search(QStringLiteral("ant"));
        search(QStringLiteral("cat"));
        element(focus)->setFocus();
        press(GetParam().key);
        EXPECT_EQ(shown(), GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, NavigationKeyTest, ::testing::ValuesIn(NavigationKeys), RowName());

TEST_F(NavigationWindowTest, RandomCoversEveryTopicOnceBeforeRepeating)
{
    keywordBox()->setFocus();
    for (int pass = 0; pass < 2; ++pass) {
        std::set<std::string> seen;
        for (int i = 0; i < 3; ++i) {
            press(Qt::CTRL | Qt::Key_R);
            seen.insert(shown());
        }
        EXPECT_EQ(seen, (std::set<std::string>{"ANT1", "BEE2", "CAT3"})) << "pass " << pass;
    }
}

// On X11 a line edit takes Ctrl+D as Delete; the device's key wins there, and the box keeps
// the editing keys that matter.
TEST_F(NavigationWindowTest, CtrlDInTheKeywordBoxMarksAFavouriteAndDeletesNothing)
{
    search(QStringLiteral("bee"));
    QLineEdit *box = keywordBox();
    box->setFocus();
    box->setCursorPosition(0);
    const QImage dark = lampPixels();
    press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    EXPECT_EQ(window->device().favourites().names(), QStringList{QStringLiteral("BEE")});
    EXPECT_TRUE(lamp()->isLit());
    EXPECT_NE(lampPixels(), dark) << "the light shows on screen";

    press(QKeyCombination(Qt::Key_Delete));
    EXPECT_EQ(keywordText(), QStringLiteral("EE"));
    press(QKeyCombination(Qt::Key_End));
    press(QKeyCombination(Qt::Key_Backspace));
    EXPECT_EQ(keywordText(), QStringLiteral("E"));
    press(Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(box->selectedText(), QStringLiteral("E"));

    press(Qt::CTRL | Qt::Key_D);
    EXPECT_TRUE(window->device().favourites().names().isEmpty());
    EXPECT_FALSE(lamp()->isLit());
    EXPECT_EQ(lampPixels(), dark);
}

TEST_F(NavigationWindowTest, ScreenReadersHearWhetherTheTopicOnDisplayIsAFavourite)
{
    QAccessibleInterface *light = QAccessible::queryAccessibleInterface(lamp());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->text(QAccessible::Name), QStringLiteral("Favourite light"));
    EXPECT_EQ(light->text(QAccessible::Description), QStringLiteral("No topic is on display."));
    search(QStringLiteral("cat"));
    press(Qt::CTRL | Qt::Key_D);
    EXPECT_EQ(light->text(QAccessible::Description),
              QStringLiteral("CAT is one of your favourites."));
    EXPECT_EQ(window->actionFor(Control::ToggleFavourite)->text(),
              QStringLiteral("Remove from Favourites"));
    click("imgPrevTopic");
    EXPECT_EQ(light->text(QAccessible::Description),
              QStringLiteral("BEE is not one of your favourites."));
    click("imgPrevTopic");
    EXPECT_EQ(light->text(QAccessible::Description),
              QStringLiteral("ANT is not one of your favourites."));
    click("imgChart");
    EXPECT_EQ(light->text(QAccessible::Description), QStringLiteral("No topic is on display."));
    EXPECT_EQ(window->actionFor(Control::ToggleFavourite)->text(),
              QStringLiteral("Add to Favourites"));
}

TEST_F(NavigationWindowTest, FavouritesAndHistoryAreKeptAcrossARestart)
{
    search(QStringLiteral("ant"));
    search(QStringLiteral("cat"));
    press(Qt::CTRL | Qt::Key_D);
    restart();
    EXPECT_FALSE(lamp()->isLit());
    press(Qt::CTRL | Qt::Key_BracketLeft);
    EXPECT_EQ(shown(), "CAT3");
    EXPECT_TRUE(lamp()->isLit());
    press(Qt::CTRL | Qt::Key_BracketLeft);
    EXPECT_EQ(shown(), "ANT1");
    EXPECT_FALSE(lamp()->isLit());
}

struct MenuEntry
{
    const char *text;
    const char *key;
};

TEST_F(NavigationWindowTest, ARightClickOnTheFaceOpensTheDeviceMenuWithEachEntrysKey)
{
    rightClickFace();
    ASSERT_TRUE(deviceMenu()->isVisible());
    std::vector<std::string> entries;
    for (const QAction *action : deviceMenu()->actions()) {
        if (action->isSeparator())
            entries.push_back("-");
        else
            entries.push_back(action->text().toStdString() + " " +
                              action->shortcut().toString(QKeySequence::NativeText).toStdString());
    }
    const std::vector<std::string> expected{"Back Ctrl+[",
                                            "Forward Ctrl+]",
                                            "Random Creature Ctrl+R",
                                            "Add to Favourites Ctrl+D",
                                            "Favourites Ctrl+B",
                                            "Recent Topics Ctrl+H",
                                            "Find Ctrl+F",
                                            "-",
                                            "Enlarge Ctrl++",
                                            "Shrink Ctrl+-",
                                            "Actual Size Ctrl+0",
                                            "-",
                                            "Power Off Ctrl+Q"};
    EXPECT_EQ(entries, expected);
    deviceMenu()->close();
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
}

TEST_F(NavigationWindowTest, ThePictureKeepsItsOwnMenuAndF10OpensTheDeviceMenu)
{
    clickWindowAt(pictureScreen()->mapTo(window.get(), pictureScreen()->rect().center()),
                  Qt::RightButton);
    EXPECT_FALSE(deviceMenu()->isVisible());
    QMenu *pictureMenu = window->findChild<QMenu *>(QStringLiteral("pictureMenu"));
    ASSERT_TRUE(pictureMenu->isVisible());
    pictureMenu->close();

    for (const char *focus : {"txtKeyword", "txtOutput"}) {
        element(focus)->setFocus();
        press(QKeyCombination(Qt::Key_F10));
        EXPECT_TRUE(deviceMenu()->isVisible()) << focus;
        deviceMenu()->close();
    }
}

TEST_F(NavigationWindowTest, AMenuEntryActsAndInHelpModeExplainsItself)
{
    search(QStringLiteral("ant"));
    search(QStringLiteral("cat"));
    rightClickFace();
    chooseFromMenu(QStringLiteral("Back"));
    EXPECT_EQ(shown(), "ANT1");

    click("imgHelp");
    for (const auto &[entry, help] : std::initializer_list<std::pair<const char *, const char *>>{
             {"Forward", "Takes you forward again"},
             {"Random Creature", "Shows you a creature picked at random."},
             {"Add to Favourites", "Adds the topic on the screen to your favourites"},
             {"Power Off", "This is the power button."}}) {
        SCOPED_TRACE(entry);
        press(QKeyCombination(Qt::Key_F10));
        chooseFromMenu(QLatin1String(entry));
        EXPECT_TRUE(outputText().startsWith(QLatin1String(help))) << outputText().toStdString();
        EXPECT_EQ(keywordText(), QStringLiteral("ANT"));
        EXPECT_TRUE(window->device().helpMode());
    }
    EXPECT_FALSE(platform.endStatus);
    EXPECT_TRUE(window->device().favourites().names().isEmpty());
}

// The lists as the pane shows them, a vanished favourite marked.
TEST_F(NavigationWindowTest, TheListsShowNamesThatOpenTheirTopic)
{
    search(QStringLiteral("ant"));
    search(QStringLiteral("cat"));
    press(Qt::CTRL | Qt::Key_D);
    press(Qt::CTRL | Qt::Key_H);
    EXPECT_EQ(outputText(), QStringLiteral("CAT\nANT"));

    const QString file = window->device().memory()->favouritesFile();
    writeFile(file.toStdString(), "GONE\nCAT\n");
    restart();
    press(Qt::CTRL | Qt::Key_B);
    EXPECT_EQ(outputText(), QStringLiteral("GONE (not in this faunapad)\nCAT"));
}

} // namespace
} // namespace faunapad::test
