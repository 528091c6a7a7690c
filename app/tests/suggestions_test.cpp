// The suggestions under the keyword box, on the real window: typing into the real box, choosing
// with the mouse and the keys, and clicks on the real hotspots while the list is open.
#include "app/elements.h"
#include "app/suggestionlist.h"
#include "scramble/workingfiles.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"
#include "topics/suggestions.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// The order and spelling of these rows feed many expected values below. OTTER stands twice with
// different texts, to show that suggestions merge equal names while the topic list and the search
// keep them apart. The byte \xc9 in the third name is expected on screen as U+00C9.
const std::vector<Topic> Otters{{"ANT", "ant", "Ant text"},
                                {"OTTER", "bee", "Otter text"},
                                {"OTTER 2\xc9", "cat", "Accented otter"},
                                {"OTTERHOUND", "ant", "Hound text"},
                                {"OTTER", "cat", "Second otter"},
                                {"Owl", "bee", "Written in small letters"},
                                {"ZEBU", "cat", "Zebu text"}};

const QString Welcome = QStringLiteral("Welcome, traveller.");

// Counts the times the list is shown, so a test sees a list that opened and closed again.
class ShowCounter : public QObject
{
public:
    // The watched widget becomes the QObject parent and would delete this object with itself. The
    // tests keep the counter on the stack, so it has to go out of scope before the list is
    // destroyed, as it does at the end of a test body.
    explicit ShowCounter(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // Returning false passes the event on, so the list behaves as it would without the
        // counter.
        return false;
    }
};

class SuggestionTest : public DeviceTest
{
protected:
    void startWithOtters() { startWith(Otters); }

    SuggestionList *list() const { return suggestionList(); }
    bool listOpen() const { return list()->isVisible(); }

    // Types into the real keyword box, from empty, as a user does.
    void type(const QString &keys)
    {
        // Start-up leaves a keyword in the box; without clearing, the typed keys would be added to
        // it.
        keywordBox()->clear();
        for (const QChar c : keys) {
            // A "\b" in the keys is below 0x80 and so becomes a press of Backspace. For an
            // accented letter Qt's key code equals the code point of the capital, so U+00E9 is
            // sent as key 0xC9 while the event's text stays the small letter.
            if (c.unicode() < 0x80)
                QTest::keyClick(keywordBox(), c.toLatin1());
            else // a key of a keyboard with accented letters
                QTest::sendKeyEvent(QTest::Click, keywordBox(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }
    // Keys go to the box even while the list is open, because the box keeps the focus; moving and
    // choosing in the list are driven through it.
    void press(Qt::Key key) { QTest::keyClick(keywordBox(), key); }
    void clickRow(int row)
    {
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the list. A row outside the visible part has to be scrolled into view first.
        const QRect place = list()->visualRect(list()->model()->index(row, 0));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }
    // What start-up showed is still there: nothing was searched.
    void expectNoSearch()
    {
        EXPECT_EQ(outputText(), Welcome);
        EXPECT_EQ(shownPicture(), "start");
        // Index 0 is the state before a topic is shown: the next-topic hotspot leads from here to
        // ANT, the first topic.
        EXPECT_EQ(window->device().topicIndex(), 0);
    }
};

struct TypedCase
{
    const char *label;
    QString keys; // "\b" is Backspace
    QStringList suggestions;
};

class TypedSuggestionTest : public SuggestionTest, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(TypedSuggestionTest, OffersTheNamesThatBeginWithTheText)
{
    startWithOtters();
    type(GetParam().keys);
    EXPECT_EQ(suggestions(), GetParam().suggestions);
    // C++ turns "\b" into the Backspace character before the regular expression sees it, so the
    // pattern removes a character together with the Backspace after it: "otterh\b" becomes
    // "otter". The removal is a single pass, so a row with two Backspaces in succession would not
    // be reduced fully.
    EXPECT_EQ(keywordText(), QString(GetParam().keys).remove(QRegularExpression(".\b")));
    EXPECT_TRUE(keywordBox()->hasFocus());
    expectNoSearch();
    // The one message is there from start-up, so this count shows that typing added none.
    EXPECT_EQ(platform.messages.size(), 1);
}

// Five rows of Otters begin with "o" when case is ignored; the second OTTER is dropped, which
// leaves four suggestions in the order of the topics.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedSuggestionTest,
    ::testing::Values(
        TypedCase{"prefix", "OTTER", {"OTTER", "OTTER 2\u00c9", "OTTERHOUND"}},
        TypedCase{"lower_case", "otterh", {"OTTERHOUND"}},
        TypedCase{"plain_letter_for_an_accent", "otter 2e", {"OTTER 2\u00c9"}},
        TypedCase{"small_accented_letter", "otter 2\u00e9", {"OTTER 2\u00c9"}},
        TypedCase{"name_written_in_small_letters", "OW", {"Owl"}},
        TypedCase{"name_written_twice_offered_once",
                  "o",
                  {"OTTER", "OTTER 2\u00c9", "OTTERHOUND", "Owl"}},
        TypedCase{"no_match", "yak", {}}, TypedCase{"text_longer_than_every_name", "zebus", {}},
        TypedCase{"deleting_narrows_less", "otterh\b", {"OTTER", "OTTER 2\u00c9", "OTTERHOUND"}},
        TypedCase{"deleting_everything", "z\b", {}}),
    RowName());

TEST_F(SuggestionTest, PastingOffersSuggestions)
{
    startWithOtters();
    keywordBox()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("otterh"));
    // The shortcut brings the whole text in as one edit, a different way in from the single keys
    // of type().
    QTest::keyClick(keywordBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(suggestions(), QStringList{"OTTERHOUND"});
}

TEST_F(SuggestionTest, TextTheDeviceSetsNeverOpensTheList)
{
    startWithOtters();
    ShowCounter counter(list());
    EXPECT_EQ(keywordText(), QStringLiteral("glimmox"));
    search(QStringLiteral("otter"));
    // The search was given small letters, so capitals here prove that the device itself rewrote
    // the box. Without such a change the count of shows at the end would prove nothing.
    ASSERT_EQ(keywordText(), QStringLiteral("OTTER"));
    click("imgNextTopic");
    ASSERT_EQ(keywordText(), QStringLiteral("OTTER 2\u00c9"));
    click("imgPrevTopic");
    EXPECT_EQ(counter.shows, 0);
}

TEST_F(SuggestionTest, ClickingARowFillsTheBoxWithoutSearching)
{
    startWithOtters();
    type(QStringLiteral("otter 2e"));
    ASSERT_TRUE(listOpen());
    clickRow(0);
    EXPECT_EQ(keywordText(), QStringLiteral("OTTER 2\u00c9"));
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(keywordBox()->hasFocus());
    expectNoSearch();
    // The orange button then finds the name exactly as chosen.
    click("ImgSearch");
    EXPECT_EQ(outputText(), QStringLiteral("Accented otter"));
}

struct KeyCase
{
    const char *label;
    // Pressed in this order after "ot" has been typed and the list has opened.
    std::vector<Qt::Key> keys;
    QString keyword;
    bool listOpen;
    // Name of the element expected to hold the focus after the last key.
    const char *focus;
};

class KeyChoiceTest : public SuggestionTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(KeyChoiceTest, KeysMoveChooseAndClose)
{
    startWithOtters();
    type(QStringLiteral("ot"));
    ASSERT_TRUE(listOpen());
    for (const Qt::Key key : GetParam().keys)
        press(key);
    EXPECT_EQ(keywordText(), GetParam().keyword);
    EXPECT_EQ(listOpen(), GetParam().listOpen);
    EXPECT_EQ(QApplication::focusWidget(), element(GetParam().focus));
    expectNoSearch();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyChoiceTest,
    ::testing::Values(
        KeyCase{"down_enter_first", {Qt::Key_Down, Qt::Key_Return}, "OTTER", false, "txtKeyword"},
        KeyCase{"down_down_enter",
                {Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter},
                "OTTER 2\u00c9",
                false,
                "txtKeyword"},
        KeyCase{"down_stops_at_the_last",
                {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
                "OTTERHOUND",
                false,
                "txtKeyword"},
        KeyCase{"up_from_none_is_the_last",
                {Qt::Key_Up, Qt::Key_Tab},
                "OTTERHOUND",
                false,
                "txtKeyword"},
        KeyCase{"down_down_up_tab",
                {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab},
                "OTTER",
                false,
                "txtKeyword"},
        KeyCase{"escape_keeps_the_text", {Qt::Key_Down, Qt::Key_Escape}, "ot", false, "txtKeyword"},
        KeyCase{"enter_with_no_row_does_nothing", {Qt::Key_Return}, "ot", true, "txtKeyword"},
        KeyCase{"tab_with_no_row_moves_on", {Qt::Key_Tab}, "ot", false, "txtOutput"}),
    RowName());

TEST_F(SuggestionTest, EnterWithTheListClosedDoesNothing)
{
    startWithOtters();
    type(QStringLiteral("otter"));
    press(Qt::Key_Escape);
    ASSERT_FALSE(listOpen());
    press(Qt::Key_Return);
    // A search would have changed the text to "OTTER", so the small letters show that Return did
    // not start one.
    EXPECT_EQ(keywordText(), QStringLiteral("otter"));
    EXPECT_FALSE(listOpen());
    expectNoSearch();
}

struct HotspotCase
{
    const char *element;
    QString text;
    QString keyword;
};

// HotspotCase has no label field, so the element names the row. Elements must therefore differ
// between rows, since GoogleTest rejects duplicate test names.
std::string rowLabel(const HotspotCase &testCase)
{
    return testCase.element;
}

class HotspotWhileOpenTest : public SuggestionTest,
                             public ::testing::WithParamInterface<HotspotCase>
{
};

// The click that closes the list is not lost: it does what it was aimed at at once.
TEST_P(HotspotWhileOpenTest, OneClickClosesTheListAndRunsTheAction)
{
    startWithOtters();
    type(QStringLiteral("otter"));
    ASSERT_TRUE(listOpen());
    click(GetParam().element);
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(outputText(), GetParam().text);
    EXPECT_EQ(keywordText(), GetParam().keyword);
}

// The typed text matters to the search alone: next topic counts from the start-up position and
// gives ANT, not a name near "otter". The search and next topic rewrite the box; the other three
// leave "otter" in it. The topic list names OTTER twice, unlike the suggestions.
INSTANTIATE_TEST_SUITE_P(
    Hotspots, HotspotWhileOpenTest,
    ::testing::Values(
        HotspotCase{"ImgSearch", "Otter text", "OTTER"},
        HotspotCase{"imgListTopics", "ANT, OTTER, OTTER 2\u00c9, OTTERHOUND, OTTER, Owl, ZEBU",
                    "otter"},
        HotspotCase{"imgNextTopic", "Ant text", "ANT"},
        HotspotCase{"imgVersion", "Test data, version 1", "otter"},
        HotspotCase{"imgHelp",
                    "Click on a button, screen, or other object to learn more about it. To quit "
                    "help, click the 'Help' button again.",
                    "otter"}),
    RowName());

TEST_F(SuggestionTest, AClickOnTheDeviceFaceClosesTheList)
{
    startWithOtters();
    type(QStringLiteral("otter"));
    // The click goes to the window itself, not to an element, so closing the list is the one
    // effect looked for.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 200));
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(keywordText(), QStringLiteral("otter"));
}

TEST_F(SuggestionTest, HelpModeOffersNoSuggestions)
{
    startWithOtters();
    click("imgHelp");
    ShowCounter counter(list());
    type(QStringLiteral("otter"));
    EXPECT_EQ(counter.shows, 0);
    EXPECT_EQ(keywordText(), QStringLiteral("otter"));
    click("imgHelp");
    // Leaving help mode is followed by fresh typing, because it is an edit of the box that opens
    // the list.
    type(QStringLiteral("otter"));
    EXPECT_TRUE(listOpen());
}

TEST_F(SuggestionTest, AnUnreadableDataFileShowsNoListAndNoMessage)
{
    startWithOtters();
    // The file has to go after start-up, which needs it, and before the typing, which then finds
    // it missing.
    std::remove(WorkingDataFile);
    type(QStringLiteral("otter"));
    EXPECT_FALSE(listOpen());
    EXPECT_EQ(platform.messages.size(), 1);
    // The search reports the missing file as before.
    click("ImgSearch");
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_TRUE(platform.messages.back().contains(QLatin1String(WorkingDataFile)));
}

// Twelve names that begin alike: more than the list shows at once.
std::vector<Topic> manyOtters()
{
    // One letter each from A to L, so row i of the list is the letter 'A' + i.
    std::vector<Topic> topics;
    for (char letter = 'A'; letter < 'A' + 12; ++letter)
        topics.push_back({std::string("OTTER ") + letter, "ant", "An otter"});
    return topics;
}

TEST_F(SuggestionTest, ShowsAtMostEightRowsAndScrollsToTheRest)
{
    startWith(manyOtters());
    type(QStringLiteral("ott"));
    ASSERT_EQ(suggestions().size(), 12);
    const int row = list()->visualRect(list()->model()->index(0, 0)).height();
    EXPECT_EQ(list()->viewport()->height(), SuggestionList::MaxVisibleRows * row);
    EXPECT_TRUE(list()->verticalScrollBar()->isVisible());
    // The first Down picks row 0, so eleven presses reach row 10, "OTTER K". It lies beyond the
    // eight rows first visible, so the list must have scrolled to show it.
    for (int i = 0; i < 11; ++i)
        press(Qt::Key_Down);
    EXPECT_TRUE(
        list()->viewport()->rect().contains(list()->visualRect(list()->model()->index(10, 0))));
    press(Qt::Key_Return);
    EXPECT_EQ(keywordText(), QStringLiteral("OTTER K"));
}

// More names than the list holds: it holds the first of them and a last row, which no key and
// no click chooses, says there are more; typing on narrows them.
TEST_F(SuggestionTest, SaysWhenMoreNamesBeginWithTheText)
{
    std::vector<Topic> topics;
    // The <= makes one name more than the list holds, the smallest number that brings up the note.
    for (std::size_t i = 0; i <= MaxSuggestions; ++i)
        topics.push_back({"OTTER " + std::to_string(1000 + i), "ant", "An otter"});
    startWith(topics);
    type(QStringLiteral("ott"));
    // Names are gathered across turns of the event loop, so the list may be incomplete until
    // suggesting() turns false.
    while (window->device().suggesting())
        QCoreApplication::processEvents();
    ASSERT_EQ(suggestions().size(), static_cast<qsizetype>(MaxSuggestions));
    EXPECT_EQ(suggestionsNote(), QStringLiteral("More names: type on"));
    const int noteRow = static_cast<int>(MaxSuggestions);

    // Five presses more than there are names, to show that the selection stops at the last name
    // and does not step onto the note.
    for (std::size_t i = 0; i < MaxSuggestions + 5; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(list()->currentIndex().row(), noteRow - 1);
    // The note is the last row and must be in view for clickRow to hit it.
    list()->scrollToBottom();
    clickRow(noteRow);
    EXPECT_TRUE(listOpen());
    EXPECT_EQ(keywordText(), QStringLiteral("ott"));

    // The names run from 1000 to 1000 + MaxSuggestions, so exactly one match for "13" needs the
    // limit to be 300, with 1300 as the last name. A change of MaxSuggestions needs a new text
    // here.
    type(QStringLiteral("otter 13"));
    while (window->device().suggesting())
        QCoreApplication::processEvents();
    EXPECT_EQ(suggestions().size(), 1);
    EXPECT_EQ(suggestionsNote(), QString());
    expectNoSearch();
}

TEST_F(SuggestionTest, OpensJustBelowTheBoxWithItsWidthAndFont)
{
    startWithOtters();
    type(QStringLiteral("ot"));
    const QRect box(keywordBox()->mapToGlobal(QPoint(0, 0)), keywordBox()->size());
    // QRect's bottom is the last pixel row inside the rectangle: a box at y 100 with height 20 has
    // bottom 119, and the list starts at 120.
    EXPECT_EQ(list()->geometry().topLeft(), box.bottomLeft() + QPoint(0, 1));
    EXPECT_EQ(list()->width(), box.width());
    EXPECT_EQ(list()->font(), keywordBox()->font());
}

TEST_F(SuggestionTest, OpensAboveTheBoxWhenTheScreenHasNoRoomBelow)
{
    startWithOtters();
    const QRect screen = window->screen()->availableGeometry();
    // The window is moved before typing, because a move closes an open list.
    window->move(screen.left(), screen.bottom() - window->height());
    type(QStringLiteral("ot"));
    ASSERT_TRUE(listOpen());
    const QPoint boxTop = keywordBox()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(list()->geometry().bottomLeft(), boxTop - QPoint(0, 1));
}

TEST_F(SuggestionTest, MovingTheWindowClosesTheList)
{
    startWithOtters();
    type(QStringLiteral("ot"));
    // The list is placed in screen coordinates, so one left open would stay behind when the window
    // moves.
    window->move(window->pos() + QPoint(10, 10));
    EXPECT_FALSE(listOpen());
}

} // namespace
} // namespace faunapad::test
