// Back, forward, the random creature, favourites and the device menu on the real window: the
// mouse's side buttons wherever they are pressed, the keys from every focus position (the
// keyword box's own keys included), the favourite light's pixels and what screen readers
// hear, the menu's entries in both modes, and what a restarted window remembers.

#include "app/elements.h"
#include "app/textpane.h"
#include "device/layout/devicelayout.h"
#include "device/memory.h"
#include "device/randomorder.h"
#include "scramble/workingfiles.h"
#include "tests/support/devicefixture.h"
#include "tests/support/offscreenscreen.h"
#include "tests/support/testrows.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// A screen that holds the device at three times its size, but not four.
const bool OnALargeScreen = useOffscreenScreen({1600, 1200});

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
                                            "Find in Descriptions... Ctrl+F",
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

// A right click on either text box opens the box's own edit menu, not the device menu. The
// pane's menu waits for a choice, so the menu is read and closed from the event loop.
TEST_F(NavigationWindowTest, TheTextBoxesKeepTheirEditMenus)
{
    for (const char *box : {"txtKeyword", "txtOutput"}) {
        SCOPED_TRACE(box);
        QStringList texts;
        bool deviceMenuOpened = false;
        bool done = false;
        QTimer reader;
        reader.setInterval(5);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            deviceMenuOpened = menu == deviceMenu();
            for (const QAction *action : menu->actions())
                texts << action->text();
            menu->close();
            reader.stop();
            done = true;
        });
        reader.start();
        clickWindowAt(element(box)->mapTo(window.get(), element(box)->rect().center()),
                      Qt::RightButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000)) << "no menu opened";
        EXPECT_FALSE(deviceMenuOpened);
        EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Copy")))
            << texts.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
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

// How a step of a sequence is taken, as a user takes it on the real window:
// "s:WORD" types WORD into the box and clicks the orange button, "c:TEXT" types TEXT, chooses
// the first suggestion with Down and Enter and clicks the orange button, "l:NAME" clicks Topic
// and then NAME in the list, "n" and "p" click the topic arrows, "t" the chart, "r" is Ctrl+R;
// "b" is Ctrl+[, "B" the mouse's back button, "m" Back from the device menu; "f" is Ctrl+],
// "F" the mouse's forward button.
struct SequenceCase
{
    const char *label;
    std::vector<Topic> topics; // empty: ANT, BEE, CAT
    // The ordinals the random order begins with.
    std::vector<int> randomPicks;
    std::vector<std::string> steps;
    // The keyword box and TopicIndex after each step.
    std::vector<std::string> after;
};

const std::vector<Topic> Duplicated{{"ANT", "ant", "A small hard worker."},
                                    {"BEE", "bee", "Buzzes, makes honey."},
                                    {"ANT", "cat", "Another ant."},
                                    {"CAT", "cat", "Sleeps in the sun."}};

const SequenceCase WindowSequences[] = {
    {"everyWayOfShowingATopicIsAnEntry",
     {},
     {},
     {"s:ant", "n", "c:ca", "l:BEE", "b", "B", "m", "b", "f", "F", "f", "f"},
     {"ANT1", "BEE2", "CAT3", "BEE2", "CAT3", "BEE2", "ANT1", "ANT1", "BEE2", "CAT3", "BEE2",
      "BEE2"}},
    {"aTopicShownTwiceInARowIsOneEntry",
     {},
     {},
     {"s:bee", "s:bee", "l:BEE", "s:cat", "b", "b"},
     {"BEE2", "BEE2", "BEE2", "CAT3", "BEE2", "BEE2"}},
    {"missesAndTheChartAreNotEntries",
     {},
     {},
     {"s:ant", "s:yak", "t", "b", "b", "f"},
     {"ANT1", "YAK3", "YAK3", "ANT1", "ANT1", "ANT1"}},
    {"aNewTopicAfterBackDropsTheEntriesAhead",
     {},
     {},
     {"s:ant", "s:bee", "s:cat", "b", "b", "l:CAT", "f", "b", "b"},
     {"ANT1", "BEE2", "CAT3", "BEE2", "ANT1", "CAT3", "CAT3", "ANT1", "ANT1"}},
    {"randomPicksAreEntries",
     {},
     {3, 2},
     {"s:ant", "r", "r", "b", "B", "F", "f"},
     {"ANT1", "CAT3", "BEE2", "CAT3", "ANT1", "CAT3", "BEE2"}},
    {"theStepsGoOnFromTheTopicOpened",
     {},
     {},
     {"s:ant", "s:cat", "b", "n", "b", "B", "f", "p"},
     {"ANT1", "CAT3", "ANT1", "BEE2", "ANT1", "ANT1", "BEE2", "ANT1"}},
    // The random pick shows the second ANT at its own line; Back to it lands where a step to
    // that line lands, on the first ANT, and the steps go on from there.
    {"aNameWrittenTwiceOpensWhereAStepLands",
     Duplicated,
     {3},
     {"s:cat", "r", "n", "b", "n", "b", "B"},
     {"CAT4", "ANT3", "CAT4", "ANT1", "BEE2", "ANT1", "CAT4"}},
};

// A seed whose random order over `count` topics begins with `picks`.
std::uint64_t seedBeginningWith(const std::vector<int> &picks, int count)
{
    for (std::uint64_t seed = 1;; ++seed) {
        bool begins = true;
        for (std::size_t i = 0; i < picks.size() && begins; ++i)
            begins = RandomOrder::permuted(seed, count, static_cast<int>(i)) + 1 == picks[i];
        if (begins)
            return seed;
    }
}

class WindowSequenceTest : public NavigationWindowTest,
                           public ::testing::WithParamInterface<SequenceCase>
{
protected:
    void SetUp() override
    {
        const SequenceCase &c = GetParam();
        DataFile data = sampleDataFile();
        if (!c.topics.empty())
            data.topics = c.topics;
        writeSampleContent(data);
        if (!c.randomPicks.empty()) {
            // The random order of this content, as a run before would have left it.
            const int count = static_cast<int>(data.topics.size());
            const QString file =
                DeviceMemory(QString::fromLocal8Bit(ScrambledDataFile)).stateFile();
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
            writeFile(file.toStdString(),
                      "[random]\nseed=" + std::to_string(seedBeginningWith(c.randomPicks, count)) +
                          "\nposition=0\ntopics=" + std::to_string(count) + "\nlast=0\n");
        }
        startActive();
    }

    void typeIntoBox(const std::string &text)
    {
        keywordBox()->setFocus();
        keywordBox()->selectAll();
        QTest::keyClick(keywordBox(), Qt::Key_Backspace);
        QTest::keyClicks(keywordBox(), QString::fromStdString(text));
    }

    void take(const std::string &step)
    {
        const std::string word = step.size() > 2 ? step.substr(2) : std::string();
        switch (step[0]) {
        case 's':
            typeIntoBox(word);
            clickWindowOn("ImgSearch");
            break;
        case 'c':
            typeIntoBox(word);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !suggestions().isEmpty(); }));
            QTest::keyClick(keywordBox(), Qt::Key_Down);
            QTest::keyClick(keywordBox(), Qt::Key_Return);
            clickWindowOn("ImgSearch");
            break;
        case 'l': {
            clickWindowOn("imgListTopics");
            const int at = static_cast<int>(outputText().indexOf(QString::fromStdString(word)));
            ASSERT_GE(at, 0) << outputText().toStdString();
            TextPane *pane = textPane();
            clickWindowAt(pane->viewport()->mapTo(window.get(), pane->characterRect(at).center()));
            break;
        }
        case 'n':
            clickWindowOn("imgNextTopic");
            break;
        case 'p':
            clickWindowOn("imgPrevTopic");
            break;
        case 't':
            clickWindowOn("imgChart");
            break;
        case 'r':
            press(Qt::CTRL | Qt::Key_R);
            break;
        case 'b':
            press(Qt::CTRL | Qt::Key_BracketLeft);
            break;
        case 'B':
            clickWindowAt(QPoint(150, 360), Qt::BackButton);
            break;
        case 'm':
            rightClickFace();
            chooseFromMenu(QStringLiteral("Back"));
            break;
        case 'f':
            press(Qt::CTRL | Qt::Key_BracketRight);
            break;
        case 'F':
            clickWindowAt(QPoint(150, 360), Qt::ForwardButton);
            break;
        default:
            FAIL() << "no step " << step;
        }
    }
};

TEST_P(WindowSequenceTest, ShowsTheExpectedTopicAfterEachStep)
{
    std::vector<std::string> after;
    for (const std::string &step : GetParam().steps) {
        SCOPED_TRACE(step);
        take(step);
        after.push_back(shown());
    }
    EXPECT_EQ(after, GetParam().after);
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Navigation, WindowSequenceTest, ::testing::ValuesIn(WindowSequences),
                         RowName());

// What a user sees on the window, and what the specified controls then do: the same after
// Back or Forward to a topic as after a step to it.
class SpecifiedControlsTest : public NavigationWindowTest
{
protected:
    std::string seen() const
    {
        return shown() + " | " + outputText().toStdString() + " | " + shownPicture() + " | " +
               pictureScreen()->toolTip().toStdString() + " | " +
               std::to_string(window->device().pictureNumber());
    }
};

TEST_F(SpecifiedControlsTest, ActAfterBackAndForwardAsAfterAStep)
{
    // ANT has two pictures, so that the picture arrows have something to do.
    writeScrambledPicture("ant.2.img", solidPicture(41, 30, QColor(210, 60, 60)));
    restart();
    const std::vector<std::pair<const char *, std::vector<const char *>>> continuations{
        {"next topic", {"imgNextTopic"}},
        {"previous topic", {"imgPrevTopic"}},
        {"next picture", {"imgNextImg", "imgNextImg"}},
        {"previous picture", {"imgNextImg", "imgPrevImg"}},
        {"search again", {"ImgSearch"}},
        {"topic list", {"imgListTopics"}},
        {"help", {"imgHelp", "imgOutput", "imgHelp"}},
    };
    // Searches, "<" Ctrl+[, ">" Ctrl+], and the topic arrows' clicks.
    const std::vector<const char *> byStep[] = {{"bee", "imgPrevTopic"}, {"ant", "imgNextTopic"}};
    const std::vector<const char *> byHistory[] = {{"ant", "bee", "<"}, {"ant", "bee", "<", ">"}};
    const auto reach = [this](const std::vector<const char *> &way) {
        for (const std::string step : way) {
            if (step == "<")
                press(Qt::CTRL | Qt::Key_BracketLeft);
            else if (step == ">")
                press(Qt::CTRL | Qt::Key_BracketRight);
            else if (step.rfind("img", 0) == 0)
                clickWindowOn(step.c_str());
            else
                search(QString::fromStdString(step));
        }
    };
    for (const auto &[label, clicks] : continuations) {
        SCOPED_TRACE(label);
        for (int topic = 0; topic < 2; ++topic) {
            std::string trails[2];
            for (int way = 0; way < 2; ++way) {
                reach(way == 0 ? byStep[topic] : byHistory[topic]);
                trails[way] = seen();
                for (const char *click : clicks) {
                    clickWindowOn(click);
                    trails[way] += "\n" + seen();
                }
            }
            EXPECT_EQ(trails[1], trails[0])
                << (topic == 0 ? "ANT after Back" : "BEE after Forward");
        }
    }
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join('\n').toStdString();
}

// In help mode every entry of the menu shows what its key shows; the sizes act in both modes.
TEST_F(NavigationWindowTest, InHelpModeEachMenuEntryShowsWhatItsKeyShows)
{
    search(QStringLiteral("ant"));
    click("imgHelp");
    press(QKeyCombination(Qt::Key_F10));
    ASSERT_TRUE(deviceMenu() && deviceMenu()->isVisible());
    std::vector<QAction *> entries;
    for (QAction *action : deviceMenu()->actions())
        if (!action->isSeparator())
            entries.push_back(action);
    deviceMenu()->close();
    ASSERT_EQ(entries.size(), 11u);
    for (QAction *entry : entries) {
        const QString text = entry->text();
        SCOPED_TRACE(text.toStdString());
        const bool enlarge = entry == window->actionFor(Control::Enlarge);
        const bool size = enlarge || entry == window->actionFor(Control::Shrink) ||
                          entry == window->actionFor(Control::ActualSize);
        // The picture display's help first, so that each entry shows its own; a size entry
        // starts from a size it changes.
        const auto prepare = [&] {
            click("imgOutput");
            if (size)
                press(Qt::CTRL | Qt::Key_0);
            if (size && !enlarge)
                press(Qt::CTRL | Qt::Key_Equal);
        };
        prepare();
        const QString before = outputText();
        const int scaleBefore = window->scale();
        press(QKeyCombination(Qt::Key_F10));
        chooseFromMenu(text);
        const QString byMenu = outputText();
        const int scaleByMenu = window->scale();

        prepare();
        press(entry->shortcut()[0]);
        EXPECT_EQ(outputText(), byMenu) << "the key shows what the entry shows";
        EXPECT_EQ(window->scale(), scaleByMenu);
        EXPECT_TRUE(window->device().helpMode());
        EXPECT_EQ(keywordText(), QStringLiteral("ANT"));
        if (size) {
            EXPECT_EQ(byMenu, before) << "the sizes have no help";
            EXPECT_NE(scaleByMenu, scaleBefore) << "and act in help mode";
        } else {
            EXPECT_NE(byMenu, before) << "the entry explains itself";
            EXPECT_EQ(scaleByMenu, scaleBefore);
        }
    }
    EXPECT_FALSE(platform.endStatus);
    EXPECT_TRUE(window->device().favourites().names().isEmpty());
}

// The window opens at the enlargement it had, as far as the screen holds it, and a window
// opened smaller for that reason leaves the remembered size as it was.
TEST_F(NavigationWindowTest, OpensAtTheRememberedEnlargementAsFarAsTheScreenHoldsIt)
{
    press(Qt::CTRL | Qt::Key_Equal);
    press(Qt::CTRL | Qt::Key_Equal);
    ASSERT_EQ(window->scale(), 3);
    restart();
    EXPECT_EQ(window->scale(), 3);
    EXPECT_EQ(window->size(), layout::ClientSize * 3);

    const std::string file = window->device().memory()->stateFile().toStdString();
    window.reset();
    writeFile(file, "[window]\nscale=4\n");
    platform = RecordingPlatform();
    startActive();
    EXPECT_EQ(window->scale(), 3) << "four times does not fit";
    search(QStringLiteral("bee"));
    restart();
    EXPECT_NE(readFile(file).find("scale=4"), std::string::npos) << readFile(file);
    press(Qt::CTRL | Qt::Key_Minus);
    restart();
    EXPECT_EQ(window->scale(), 2) << "the size the user chose";
}

} // namespace
} // namespace faunapad::test
