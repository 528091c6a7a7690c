// The keys of the painted buttons, pressed on the real window: each acts as a click on its
// hotspot in both modes, from wherever the focus is, and leaves the text boxes their keys.

#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QApplication>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// Everything a press can change, to compare a key with a click.
struct DeviceState
{
    QString text;
    std::string picture;
    QString keyword;
    // Counts from one: ANT, the first sample topic, gives 1.
    int topicIndex;
    bool helpMode;
    QStringList messages;
    // Empty until the device ends; Ctrl+Q sets it to 0, which an empty value does not equal.
    std::optional<int> endStatus;
    bool workingDataExists;

    bool operator==(const DeviceState &other) const
    {
        // Compares field by field, so a field added to the struct must be added to both tuples or
        // a difference in it goes unnoticed.
        return std::tie(text, picture, keyword, topicIndex, helpMode, messages, endStatus,
                        workingDataExists) ==
               std::tie(other.text, other.picture, other.keyword, other.topicIndex, other.helpMode,
                        other.messages, other.endStatus, other.workingDataExists);
    }
};

// GoogleTest finds this by argument lookup when a comparison fails. It prints only the number of
// messages, so two states that differ in message wording alone look the same in the output.
void PrintTo(const DeviceState &state, std::ostream *out)
{
    *out << "text \"" << state.text.toStdString() << "\", picture " << state.picture
         << ", keyword \"" << state.keyword.toStdString() << "\", topic " << state.topicIndex
         << (state.helpMode ? ", help on" : ", help off") << ", " << state.messages.size()
         << " messages" << (state.endStatus ? ", ended" : "")
         << (state.workingDataExists ? "" : ", no temp.345");
}

struct KeyCase
{
    const char *label;
    QKeyCombination key;
    const char *element;    // the hotspot the key presses
    const char *normalText; // what the text pane shows after the key outside help mode
};

// The expected texts follow from the start position, ANT showing with "bee" typed. Alt+S searches
// for the typed word and Alt+Right steps on one topic, so both end at the BEE text, while keys
// that change no text leave the ANT one.
const KeyCase Keys[] = {
    {"AltS", Qt::ALT | Qt::Key_S, "ImgSearch", "Buzzes, makes honey."},
    {"AltRight", Qt::ALT | Qt::Key_Right, "imgNextTopic", "Buzzes, makes honey."},
    {"AltLeft", Qt::ALT | Qt::Key_Left, "imgPrevTopic", "A small hard worker."},
    {"AltDown", Qt::ALT | Qt::Key_Down, "imgNextImg", "A small hard worker."},
    {"AltUp", Qt::ALT | Qt::Key_Up, "imgPrevImg", "A small hard worker."},
    {"AltT", Qt::ALT | Qt::Key_T, "imgListTopics", "ANT, BEE, CAT"},
    {"AltC", Qt::ALT | Qt::Key_C, "imgChart", "How to read the chart"},
    {"AltU", Qt::ALT | Qt::Key_U, "imgUpDate", "A small hard worker."},
    {"AltV", Qt::ALT | Qt::Key_V, "imgVersion", "Test data, version 1"},
    {"AltH", Qt::ALT | Qt::Key_H, "imgHelp",
     "Click on a button, screen, or other object to learn more about it. To quit help, click "
     "the 'Help' button again."},
    {"F1", QKeyCombination(Qt::Key_F1), "imgHelp",
     "Click on a button, screen, or other object to learn more about it. To quit help, click "
     "the 'Help' button again."},
    {"CtrlQ", Qt::CTRL | Qt::Key_Q, "imgPower", "A small hard worker."},
};

class KeyTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        startAt(false);
    }

    // A fresh device showing ANT with "bee" typed, in help mode or not, so that a search, a
    // step, a changed keyword or a changed mode all show.
    void startAt(bool helpMode)
    {
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(start());
        QApplication::setActiveWindow(window.get());
        // Shortcuts and QApplication::focusWidget() both depend on an active window, so nothing
        // may be pressed before this wait succeeds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The step has to come before help is switched on, because a button clicked in help mode
        // is explained instead of carried out.
        click("imgNextTopic");
        if (helpMode)
            click("imgHelp");
        // Set after the step, which writes the topic's own name, ANT, into the box. With "bee"
        // there instead, a search moves from topic 1 to topic 2 and cannot pass for doing nothing.
        keywordBox()->setText(QStringLiteral("bee"));
        keywordBox()->setFocus();
    }

    void restartAt(bool helpMode)
    {
        // The old window goes before its platform record is replaced, so the old device cannot
        // write into the new record. The fresh record drops earlier messages and the end status,
        // which would otherwise make the second of two compared runs differ. The content files are
        // not written again.
        window.reset();
        platform = RecordingPlatform();
        startAt(helpMode);
    }

    void press(QKeyCombination key)
    {
        // Sent to whichever widget has the focus, as a real keyboard would do, so the key has to
        // reach its hotspot as a shortcut. The tests move the focus first to choose the starting
        // point.
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }

    DeviceState state() const
    {
        return {outputText(),
                shownPicture(),
                keywordText(),
                window->device().topicIndex(),
                window->device().helpMode(),
                platform.messages,
                platform.endStatus,
                fileExists("temp.345")};
    }
};

class EachKeyTest : public KeyTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(EachKeyTest, ActsAsAClickOnItsHotspotInBothModes)
{
    const KeyCase &c = GetParam();
    // This first press uses the normal-mode device from SetUp and checks a fixed text. The
    // comparison below could not tell by itself if key and click both did the wrong thing.
    press(c.key);
    EXPECT_EQ(outputText(), QString::fromLatin1(c.normalText));
    for (const bool helpMode : {false, true}) {
        SCOPED_TRACE(helpMode ? "help mode" : "normal mode");
        restartAt(helpMode);
        press(c.key);
        // Taken as a copy before the next restart, which destroys the window and clears the record
        // it was read from.
        const DeviceState byKey = state();
        restartAt(helpMode);
        click(c.element);
        EXPECT_EQ(byKey, state());
    }
}

INSTANTIATE_TEST_SUITE_P(Device, EachKeyTest, ::testing::ValuesIn(Keys), RowName());

TEST_F(KeyTest, KeysWorkFromEveryFocusPosition)
{
    for (QWidget *focus : std::initializer_list<QWidget *>{keywordBox(), textPane(), busyLight()}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        // Two keys with different texts are pressed at each position, so a key that did nothing
        // would leave the other's text showing, even the text left over from the previous
        // position.
        press(Qt::ALT | Qt::Key_T);
        EXPECT_EQ(outputText(), QStringLiteral("ANT, BEE, CAT"));
        press(Qt::ALT | Qt::Key_V);
        EXPECT_EQ(outputText(), QStringLiteral("Test data, version 1"));
        EXPECT_EQ(QApplication::focusWidget(), focus) << "a key moves no focus";
    }
}

TEST_F(KeyTest, HelpKeysSwitchHelpOnAndOff)
{
    press(QKeyCombination(Qt::Key_F1));
    EXPECT_TRUE(window->device().helpMode());
    EXPECT_EQ(window->cursor().shape(), Qt::WhatsThisCursor);
    press(Qt::ALT | Qt::Key_S);
    EXPECT_TRUE(outputText().startsWith(QStringLiteral("Search button.")));
    EXPECT_EQ(keywordText(), QStringLiteral("bee")) << "help runs no search";
    // Help was entered with F1 and is left with Alt+H, so both keys must switch the same mode.
    press(Qt::ALT | Qt::Key_H);
    EXPECT_FALSE(window->device().helpMode());
    EXPECT_EQ(outputText(), QStringLiteral("You have turned off Help."));
}

TEST_F(KeyTest, PowerKeyEndsTheProgram)
{
    press(Qt::CTRL | Qt::Key_Q);
    EXPECT_EQ(platform.endStatus, 0);
    EXPECT_FALSE(fileExists("temp.345"));
}

TEST_F(KeyTest, EnterAndReturnInTheKeywordBoxStillStartNothing)
{
    const DeviceState before = state();
    // Each key is sent with and without the keypad modifier, four presses in all. A search for
    // "bee" would change the topic, text and keyword, so an unchanged state rules it out.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(keywordBox(), key);
        QTest::keyClick(keywordBox(), key, Qt::KeypadModifier);
    }
    EXPECT_EQ(state(), before);
}

// Notes the keys whose presses reach a widget, so a test can see that no shortcut took one.
class KeyPressRecorder : public QObject
{
public:
    // The watched widget becomes the parent, but a recorder on the stack must go out of scope
    // before that widget is destroyed, or it would be deleted twice. Its destruction also ends the
    // filtering.
    explicit KeyPressRecorder(QWidget *watched)
        : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    std::vector<QKeyCombination> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt tries shortcuts before it delivers a key press, so a key taken by a shortcut never
        // arrives here as one.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        // QTest sends modifiers as presses of their own: Ctrl+Shift+Left arrives as three presses,
        // of which only the last is recorded.
        const bool modifierAlone = press->key() == Qt::Key_Shift ||
                                   press->key() == Qt::Key_Control || press->key() == Qt::Key_Alt;
        if (!modifierAlone)
            keys.push_back(press->keyCombination());
        // Returning false lets the widget handle the key as usual.
        return false;
    }
};

// The keys the text boxes use for typing, moving, selecting and the clipboard.
const QKeyCombination EditingKeys[] = {
    QKeyCombination(Qt::Key_A),     QKeyCombination(Qt::Key_Left),
    QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Up),
    QKeyCombination(Qt::Key_Down),  QKeyCombination(Qt::Key_Home),
    QKeyCombination(Qt::Key_End),   Qt::SHIFT | Qt::Key_Left,
    Qt::SHIFT | Qt::Key_End,        Qt::CTRL | Qt::Key_Left,
    Qt::CTRL | Qt::Key_Right,       Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
    Qt::CTRL | Qt::Key_A,           Qt::CTRL | Qt::Key_C,
    Qt::CTRL | Qt::Key_X,           Qt::CTRL | Qt::Key_V,
    Qt::CTRL | Qt::Key_Z,
};

TEST_F(KeyTest, TextBoxesKeepTheirEditingKeys)
{
    for (QWidget *box : std::initializer_list<QWidget *>{keywordBox(), textPane()}) {
        box->setFocus();
        KeyPressRecorder recorder(box);
        for (const QKeyCombination key : EditingKeys)
            press(key);
        // Compares the whole sequence, so a key that is missing, repeated or out of order fails.
        EXPECT_EQ(recorder.keys, std::vector(std::begin(EditingKeys), std::end(EditingKeys)))
            << box->objectName().toStdString();
    }
    EXPECT_EQ(outputText(), QStringLiteral("A small hard worker."));
    // Still at ANT: the plain arrows, unlike those with Alt, step no topic.
    EXPECT_EQ(window->device().topicIndex(), 1);
}

TEST_F(KeyTest, WordMovesInTheKeywordBoxStayThere)
{
    keywordBox()->setText(QStringLiteral("two words"));
    keywordBox()->setCursorPosition(0);
    // From position 0 the caret jumps over "two " to 4, the start of "words". The shifted move
    // then selects from 4 to the end, the cut leaves "two " with its space, and undo brings the
    // word back.
    press(Qt::CTRL | Qt::Key_Right);
    EXPECT_EQ(keywordBox()->cursorPosition(), 4);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Right);
    EXPECT_EQ(keywordBox()->selectedText(), QStringLiteral("words"));
    press(Qt::CTRL | Qt::Key_X);
    EXPECT_EQ(keywordText(), QStringLiteral("two "));
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(keywordText(), QStringLiteral("two words"));
    EXPECT_EQ(outputText(), QStringLiteral("A small hard worker."));
}

TEST_F(KeyTest, HotspotsStillTakeNoFocusAndElementsWithoutActionsHaveNoKeys)
{
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        EXPECT_EQ(hotspot->focusPolicy(), Qt::NoFocus) << hotspot->objectName().toStdString();
        const bool hasKey = !hotspot->action()->shortcuts().isEmpty();
        // Holds in both directions: imgSpiffy must have no shortcut, and every other hotspot must
        // have at least one.
        EXPECT_EQ(hasKey, hotspot->objectName() != QLatin1String("imgSpiffy"))
            << hotspot->objectName().toStdString();
    }
    EXPECT_TRUE(busyLight()->shortcut().isEmpty());
    EXPECT_TRUE(pictureScreen()->shortcut().isEmpty());
}

} // namespace
} // namespace faunapad::test
