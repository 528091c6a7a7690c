// Back, forward, the random creature and the favourites on a device without a window, and what
// it remembers between runs: the topic after each step of a sequence, duplicate names, a data
// file that changed, and state files missing, broken, unreadable or in a place that cannot be
// written.

#include "device/device.h"
#include "device/memory.h"
#include "device/tests/recordingview.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// Points $XDG_DATA_HOME and $XDG_STATE_HOME at folders of the test's own for as long as it
// lives, and puts back what they were.
class MemoryFolders
{
public:
    MemoryFolders()
        : m_data(qgetenv("XDG_DATA_HOME"))
        , m_state(qgetenv("XDG_STATE_HOME"))
    {
        point(m_home.filePath(QStringLiteral("data")), m_home.filePath(QStringLiteral("state")));
    }
    ~MemoryFolders()
    {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_STATE_HOME", m_state);
    }
    static void point(const QString &data, const QString &state)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    }
    QString path() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_data;
    QByteArray m_state;
};

// A device on the sample content (ANT, BEE, CAT) that can be turned off and started again in
// the same folder, as a person does between runs.
class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        start();
    }

    // `largestScale`: the largest enlargement the screen of this run holds.
    void start(int largestScale = 4)
    {
        device.reset();
        view = std::make_unique<RecordingView>();
        view->largestScale = largestScale;
        device = std::make_unique<Device>(*view);
        ASSERT_TRUE(device->startUp());
        std::uint64_t seed = 11;
        device->setRandomSeeds([seed]() mutable { return seed++; });
    }
    // The run ends as the window ends it, and the next one starts.
    void restart(int largestScale = 4)
    {
        device->rememberState();
        start(largestScale);
    }

    void search(const char *keyword)
    {
        view->keywordText = QLatin1String(keyword);
        device->press(Control::ImgSearch);
    }

    std::string shown() const
    {
        return view->keywordText.toStdString() + std::to_string(device->topicIndex());
    }

    MemoryFolders memoryFolders;
    TestFolder folder;
    std::unique_ptr<RecordingView> view;
    std::unique_ptr<Device> device;
};

// Steps: s<word> searches, c<name> chooses a suggestion and then searches, n and p step,
// b and f go back and forward, h toggles help, t shows the chart, r picks at random.
struct SequenceCase
{
    const char *label;
    std::vector<std::string> steps;
    // The keyword box and TopicIndex after each step.
    std::vector<std::string> after;
};

const SequenceCase Sequences[] = {
    {"backAndForwardOverSearchesAndSteps",
     {"sbee", "n", "p", "b", "b", "b", "f", "f", "f"},
     {"BEE2", "CAT3", "BEE2", "CAT3", "BEE2", "BEE2", "CAT3", "BEE2", "BEE2"}},
    {"aMissAndTheChartAreNotEntries",
     {"sant", "syak", "scat", "t", "b", "b"},
     {"ANT1", "YAK3", "CAT3", "CAT3", "CAT3", "ANT1"}},
    {"backAfterAMissReturnsToTheTopicShown",
     {"sant", "scat", "syak", "b", "b"},
     {"ANT1", "CAT3", "YAK3", "CAT3", "ANT1"}},
    {"aChosenSuggestionIsNotedWhenItIsShown", {"cBEE", "n", "b"}, {"BEE2", "CAT3", "BEE2"}},
    {"stepsAfterBackGoOnFromTheTopicOpened",
     {"sant", "n", "n", "b", "b", "n", "f"},
     {"ANT1", "BEE2", "CAT3", "BEE2", "ANT1", "BEE2", "BEE2"}},
    {"helpModeExplainsAndKeepsTheTopic",
     {"sant", "sbee", "h", "b", "h", "b"},
     {"ANT1", "BEE2", "BEE2", "BEE2", "BEE2", "ANT1"}},
    {"randomPicksAreEntries", {"sant", "r", "b"}, {"ANT1", "", "ANT1"}},
};

class SequenceTest : public NavigationTest, public ::testing::WithParamInterface<SequenceCase>
{
};

TEST_P(SequenceTest, ShowsTheExpectedTopicAfterEachStep)
{
    std::vector<std::string> after;
    for (const std::string &step : GetParam().steps) {
        const std::string word = step.substr(1);
        switch (step[0]) {
        case 's':
            search(word.c_str());
            break;
        case 'c':
            device->chooseSuggestion(QString::fromStdString(word));
            device->press(Control::ImgSearch);
            break;
        case 'n':
            device->press(Control::imgNextTopic);
            break;
        case 'p':
            device->press(Control::imgPrevTopic);
            break;
        case 'b':
            device->press(Control::Back);
            break;
        case 'f':
            device->press(Control::Forward);
            break;
        case 'h':
            device->press(Control::imgHelp);
            break;
        case 't':
            device->press(Control::imgChart);
            break;
        case 'r':
            device->press(Control::RandomTopic);
            after.push_back("");
            continue;
        }
        after.push_back(shown());
    }
    EXPECT_EQ(after, GetParam().after);
    EXPECT_TRUE(view->messages.mid(1).isEmpty()) << view->messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Navigation, SequenceTest, ::testing::ValuesIn(Sequences), RowName());

TEST_F(NavigationTest, BackAndForwardShowTheTopicAsAStepDoesWithoutTheLight)
{
    search("ant");
    search("cat");
    view->events.clear();
    device->press(Control::Back);
    const std::vector<std::string> expected{"show ant", "text A small hard worker."};
    EXPECT_EQ(view->events, expected);
    EXPECT_EQ(device->pictureNumber(), 1);
}

TEST_F(NavigationTest, RandomShowsEveryTopicOnceBeforeRepeatingWithTheLightLit)
{
    for (int pass = 0; pass < 3; ++pass) {
        std::set<std::string> shownInPass;
        for (int i = 0; i < 3; ++i) {
            view->events.clear();
            device->press(Control::RandomTopic);
            shownInPass.insert(shown());
            EXPECT_EQ(view->events.front(), "light on");
            EXPECT_EQ(view->events.back(), "light off");
        }
        EXPECT_EQ(shownInPass, (std::set<std::string>{"ANT1", "BEE2", "CAT3"})) << pass;
    }
    EXPECT_EQ(device->history().entries().size(), 9u);
}

// Random picks each topic line, and back and forward land where a step to its ordinal lands:
// on the name's first topic line.
TEST_F(NavigationTest, ANameWrittenTwiceIsPickedAtEachLineAndOpenedAsAStepOpensIt)
{
    DataFile data = sampleDataFile();
    data.topics.push_back({"ANT", "bee", "The other ant."});
    writeSampleContent(data);
    start();
    std::set<int> ordinals;
    for (int i = 0; i < 4; ++i) {
        device->press(Control::RandomTopic);
        ordinals.insert(device->topicIndex());
        if (device->topicIndex() == 4) {
            EXPECT_EQ(view->text, QStringLiteral("The other ant."));
            EXPECT_EQ(view->picture, "bee");
            search("cat");
            device->press(Control::Back);
            EXPECT_EQ(shown(), "ANT1");
            EXPECT_EQ(view->text, QStringLiteral("A small hard worker."));
            device->press(Control::Forward);
            EXPECT_EQ(shown(), "CAT3");
        }
    }
    EXPECT_EQ(ordinals, (std::set<int>{1, 2, 3, 4}));
}

// An entry remembered from a data file that has changed since: a name found up to its ordinal
// is opened there; where another name stands at its ordinal now, it opens as a step to that
// ordinal does, and in a file with fewer topics as a step past the end does.
struct ChangedFileCase
{
    const char *label;
    std::vector<Topic> topics;
    std::string opened;
};

const ChangedFileCase ChangedFiles[] = {
    {"nameFoundSooner", {{"BEE", "bee", "B."}, {"CAT", "cat", "C."}}, "CAT2"},
    {"anotherNameThere",
     {{"AARDVARK", "ant", "A."}, {"ANT", "ant", "A."}, {"BEE", "bee", "B."}, {"CAT", "cat", "C."}},
     "BEE3"},
    {"fewerTopics", {{"ANT", "ant", "A."}, {"BEE", "bee", "B."}}, "BEE2"},
};

class ChangedFileTest : public NavigationTest, public ::testing::WithParamInterface<ChangedFileCase>
{
};

TEST_P(ChangedFileTest, OpensTheEntryAsAStepToItsOrdinal)
{
    search("cat");
    device->rememberState();
    DataFile data = sampleDataFile();
    data.topics = GetParam().topics;
    writeSampleContent(data);
    start();
    // Nothing is on display after start-up, so Back opens the topic shown last.
    device->press(Control::Back);
    EXPECT_EQ(shown(), GetParam().opened);
    EXPECT_EQ(view->messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Navigation, ChangedFileTest, ::testing::ValuesIn(ChangedFiles), RowName());

TEST_F(NavigationTest, FavouritesLightTheMarkForTheTopicOnDisplayOnly)
{
    device->press(Control::ToggleFavourite);
    EXPECT_TRUE(device->favourites().names().isEmpty()) << "no topic is on display";
    search("bee");
    device->press(Control::ToggleFavourite);
    EXPECT_EQ(device->favourites().names(), QStringList{QStringLiteral("BEE")});
    EXPECT_TRUE(view->favouriteMark);
    EXPECT_EQ(view->favouriteTopic, QStringLiteral("BEE"));

    device->press(Control::imgNextTopic);
    EXPECT_FALSE(view->favouriteMark);
    device->press(Control::Back);
    EXPECT_TRUE(view->favouriteMark);
    device->press(Control::imgChart);
    EXPECT_FALSE(view->favouriteMark) << "the chart is on display";
    device->press(Control::Back);
    device->press(Control::ToggleFavourite);
    EXPECT_FALSE(view->favouriteMark);
    EXPECT_TRUE(device->favourites().names().isEmpty());
}

TEST_F(NavigationTest, HistoryFavouritesRandomOrderAndEnlargementAreRememberedPerContent)
{
    const QStringList workingFiles =
        QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    device->press(Control::RandomTopic);
    std::set<int> pass{device->topicIndex()};
    search("ant");
    search("cat");
    device->press(Control::ToggleFavourite);
    device->press(Control::Enlarge);
    device->press(Control::Enlarge);
    restart();

    EXPECT_EQ(view->scale, 3);
    EXPECT_EQ(device->favourites().names(), QStringList{QStringLiteral("CAT")});
    EXPECT_GE(device->history().entries().size(), 2u);
    device->press(Control::Back);
    EXPECT_EQ(shown(), "CAT3") << "nothing on display: Back opens the topic shown last";
    EXPECT_TRUE(view->favouriteMark);
    device->press(Control::Back);
    EXPECT_EQ(shown(), "ANT1");
    for (int i = 0; i < 2; ++i) {
        device->press(Control::RandomTopic);
        pass.insert(device->topicIndex());
    }
    EXPECT_EQ(pass, (std::set<int>{1, 2, 3})) << "the pass goes on across the restart";
    device->rememberState();
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              workingFiles)
        << "the working folder gets no new files";
    EXPECT_TRUE(
        device->memory()->stateFile().startsWith(memoryFolders.path() + QStringLiteral("/state/")));

    // Another content folder remembers nothing of this one.
    TestFolder other;
    writeSampleContent();
    start();
    EXPECT_TRUE(device->favourites().names().isEmpty());
    EXPECT_TRUE(device->history().entries().empty());
    EXPECT_EQ(view->scale, 1);
}

TEST_F(NavigationTest, FavouritesAreATextFileOfNamesAndAVanishedNameIsKept)
{
    search("bee");
    device->press(Control::ToggleFavourite);
    const QString file = device->memory()->favouritesFile();
    EXPECT_TRUE(file.startsWith(memoryFolders.path() + QStringLiteral("/data/")))
        << file.toStdString();
    EXPECT_EQ(readFile(file.toStdString()), "BEE\n");

    writeFile(file.toStdString(), "GONE\r\nBEE\r\n");
    restart();
    EXPECT_EQ(device->favourites().names(), (QStringList{"GONE", "BEE"}));
    search("cat");
    device->press(Control::ToggleFavourite);
    EXPECT_EQ(readFile(file.toStdString()), "GONE\nBEE\nCAT\n");
}

// The window opens at the remembered enlargement as far as the screen holds it; a run on a
// smaller screen keeps the remembered one for the next larger screen, unless the user changed
// the size in that run.
TEST_F(NavigationTest, TheRememberedEnlargementIsKeptUntilTheUserChangesIt)
{
    device->press(Control::Enlarge);
    device->press(Control::Enlarge);
    restart();
    EXPECT_EQ(view->scale, 3);

    restart(2);
    EXPECT_EQ(view->scale, 2) << "the largest that fits";
    search("bee");
    restart();
    EXPECT_EQ(view->scale, 3) << "a smaller screen alone does not change what is remembered";

    restart(2);
    device->press(Control::Enlarge);
    EXPECT_EQ(view->scale, 2) << "already the largest: nothing changed";
    restart();
    EXPECT_EQ(view->scale, 3);

    restart(2);
    device->press(Control::Shrink);
    restart();
    EXPECT_EQ(view->scale, 1) << "the size the user chose";
}

// Each broken state leaves the device working as on a first run, with no message.
struct BrokenStateCase
{
    const char *label;
    bool favourites;     // the favourites file, otherwise the state file
    std::string content; // what it holds; "<folder>" makes it a folder, "<huge>" 2 MiB
    bool keptAsItWas;    // it is not written over after the user changes something
};

const BrokenStateCase BrokenStates[] = {
    {"stateGarbage", false, "\x01\x02[[[\nhistory\\size=banana\n=\n", false},
    {"stateBadNumbers", false,
     "[history]\ncurrent=99\nentries\\1\\name=BEE\nentries\\1\\ordinal=-4\nentries\\size=1\n"
     "[random]\nposition=900\ntopics=3\n[window]\nscale=-2\n",
     false},
    {"stateFolder", false, "<folder>", true},
    {"stateHuge", false, "<huge>", true},
    {"favouritesFolder", true, "<folder>", true},
    {"favouritesHuge", true, "<huge>", true},
    {"favouritesBinary", true, std::string("\0\0\xff\xfe", 4), true},
};

class BrokenStateTest : public NavigationTest, public ::testing::WithParamInterface<BrokenStateCase>
{
};

TEST_P(BrokenStateTest, IsIgnoredAndNeverWrittenOverWithLess)
{
    const BrokenStateCase &c = GetParam();
    const QString file =
        c.favourites ? device->memory()->favouritesFile() : device->memory()->stateFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    std::string content = c.content;
    if (content == "<folder>")
        ASSERT_TRUE(QDir().mkpath(file));
    else if (content == "<huge>")
        writeFile(file.toStdString(), content = std::string(2 * 1024 * 1024, 'A'));
    else
        writeFile(file.toStdString(), content);

    start();
    EXPECT_EQ(view->messages.size(), 1) << view->messages.join('\n').toStdString();
    EXPECT_EQ(view->scale, 1);
    device->press(Control::Back);
    EXPECT_EQ(view->text, QStringLiteral("Welcome, traveller.")) << "Back found an entry";
    search("bee");
    device->press(Control::ToggleFavourite);
    device->press(Control::imgNextTopic);
    EXPECT_EQ(view->messages.size(), 1);
    device->rememberState();

    if (c.keptAsItWas) {
        if (c.content == "<folder>")
            EXPECT_TRUE(QFileInfo(file).isDir());
        else
            EXPECT_EQ(readFile(file.toStdString()), content);
    } else {
        // A broken file held nothing to keep: what the user did replaces it.
        start();
        EXPECT_EQ(c.favourites ? device->favourites().names().size()
                               : static_cast<qsizetype>(device->history().entries().size()),
                  c.favourites ? 1 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenStateTest, ::testing::ValuesIn(BrokenStates), RowName());

// A place that cannot be written (here a file where the folders would be) remembers nothing,
// and says nothing.
TEST_F(NavigationTest, APlaceThatCannotBeWrittenRemembersNothingSilently)
{
    const QString blocked = memoryFolders.path() + QStringLiteral("/blocked");
    writeFile(blocked.toStdString(), "a file, not a folder");
    MemoryFolders::point(blocked + QStringLiteral("/data"), blocked + QStringLiteral("/state"));
    start();
    search("bee");
    device->press(Control::ToggleFavourite);
    EXPECT_TRUE(view->favouriteMark) << "the favourite holds for this run";
    device->press(Control::Enlarge);
    EXPECT_EQ(view->scale, 2);
    restart();
    EXPECT_EQ(view->messages.size(), 1);
    EXPECT_TRUE(device->favourites().names().isEmpty());
    EXPECT_TRUE(device->history().entries().empty());
    EXPECT_EQ(view->scale, 1);
}

// Each name of the lists opens its topic, except a favourite the data file no longer holds.
TEST_F(NavigationTest, TheListsMarkTheNamesThatOpenTheirTopic)
{
    search("ant");
    search("cat");
    search("ant");
    device->press(Control::ListRecentTopics);
    EXPECT_EQ(view->text, QStringLiteral("ANT\nCAT"));
    EXPECT_EQ(view->names.runAt(0), (CharacterRange{0, 3}));
    EXPECT_EQ(view->names.runAt(4), (CharacterRange{4, 7}));
    EXPECT_FALSE(view->names.isMarked(3));

    const QString file = device->memory()->favouritesFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    writeFile(file.toStdString(), "GONE\nBEE\n");
    restart();
    device->press(Control::ListFavourites);
    EXPECT_EQ(view->text, QStringLiteral("GONE (not in this faunapad)\nBEE"));
    EXPECT_FALSE(view->names.isMarked(0));
    const int bee = static_cast<int>(view->text.indexOf(QStringLiteral("BEE")));
    EXPECT_EQ(view->names.runAt(bee), (CharacterRange{bee, bee + 3}));
    device->openName(QStringLiteral("BEE"));
    EXPECT_EQ(shown(), "BEE2");
    EXPECT_TRUE(view->favouriteMark);
}

// Recent topics lists the topics as they were shown, Back and Forward included, and those a
// new topic dropped from ahead of the current one; they are remembered, and a state file
// written before they were kept takes them from its entries.
TEST_F(NavigationTest, TheRecentTopicsAreTheTopicsShownAndAreRemembered)
{
    search("ant");
    search("bee");
    search("cat");
    device->press(Control::Back);
    device->press(Control::Back);
    device->press(Control::ListRecentTopics);
    EXPECT_EQ(view->text, QStringLiteral("ANT\nBEE\nCAT"));
    device->press(Control::imgNextTopic);
    device->press(Control::ListRecentTopics);
    EXPECT_EQ(view->text, QStringLiteral("BEE\nANT\nCAT"));
    device->press(Control::Forward);
    EXPECT_EQ(shown(), "BEE2") << "CAT is no longer ahead";

    restart();
    device->press(Control::ListRecentTopics);
    EXPECT_EQ(view->text, QStringLiteral("BEE\nANT\nCAT"));

    const QString file = device->memory()->stateFile();
    device.reset();
    writeFile(file.toStdString(), "[history]\ncurrent=1\nentries\\1\\name=ANT\n"
                                  "entries\\1\\ordinal=1\nentries\\2\\name=CAT\n"
                                  "entries\\2\\ordinal=3\nentries\\size=2\n");
    start();
    device->press(Control::ListRecentTopics);
    EXPECT_EQ(view->text, QStringLiteral("CAT\nANT"));
}

TEST_F(NavigationTest, AStartUpWithNoHistoryAndNothingOnDisplayLeavesBackAndForwardIdle)
{
    view->events.clear();
    device->press(Control::Back);
    device->press(Control::Forward);
    EXPECT_TRUE(view->events.empty());
    EXPECT_EQ(device->topicIndex(), 0);
}

} // namespace
} // namespace faunapad::test
