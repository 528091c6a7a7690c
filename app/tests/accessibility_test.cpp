// The device as a screen reader sees it: every element's role, name and description, and
// pressing buttons through the accessibility interface.

#include "app/elements.h"
#include "app/suggestionlist.h"
#include "help/helptable.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
// What one element is expected to report. A null string stands for an empty value, except that a
// null helpKey makes the tooltip the expected description.
struct AccessibleCase
{
    const char *element;
    QAccessible::Role role;
    const char *name;
    const char *helpKey;    // nullptr: no description
    const char *keyBinding; // nullptr: no key
    const char *toolTip;
};

// The help table's text for `key`, read from the table itself.
QString helpTextOf(const char *key)
{
    if (!key)
        return QString();
    // The key must be in the table, since the entry is used without a check. The text carries its
    // own length, so that is passed on rather than relying on a terminating zero.
    const std::string_view text = findHelp(key)->text;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string rowLabel(const AccessibleCase &c)
{
    return c.element;
}

// helpKey need not match the element's name: both picture arrows share imgArrowImg and both topic
// arrows imgArrowTopic. keyBinding is compared with the first binding alone, so Help expects Alt+H
// although its tooltip names F1 too.
const AccessibleCase AccessibleElements[] = {
    {"imgPower", QAccessible::Button, "Power button", "imgPower", "Ctrl+Q", "Power Off (Ctrl+Q)"},
    {"imgSpiffy", QAccessible::Button, "Spiffy lights", "imgSpiffy", nullptr, nullptr},
    {"imgPrevImg", QAccessible::Button, "Previous picture", "imgArrowImg", "Alt+Up",
     "Previous picture (Alt+Up)"},
    {"imgNextImg", QAccessible::Button, "Next picture", "imgArrowImg", "Alt+Down",
     "Next picture (Alt+Down)"},
    {"imgListTopics", QAccessible::Button, "Topic list", "imgTopics", "Alt+T", "Topic (Alt+T)"},
    {"imgChart", QAccessible::Button, "Battle chart", "imgChart", "Alt+C", "Chart (Alt+C)"},
    {"imgUpDate", QAccessible::Button, "Update", nullptr, "Alt+U", "Up-Date (Alt+U)"},
    {"imgPrevTopic", QAccessible::Button, "Previous topic", "imgArrowTopic", "Alt+Left",
     "Previous topic (Alt+Left)"},
    {"imgNextTopic", QAccessible::Button, "Next topic", "imgArrowTopic", "Alt+Right",
     "Next topic (Alt+Right)"},
    {"imgHelp", QAccessible::Button, "Help", nullptr, "Alt+H", "Help (Alt+H, F1)"},
    {"imgVersion", QAccessible::Button, "Version", nullptr, "Alt+V", "Version (Alt+V)"},
    {"ImgSearch", QAccessible::Button, "Search button", "ImgSearch", "Alt+S", "Search (Alt+S)"},
    {"imgOutput", QAccessible::Button, "Picture display", "imgOutput", nullptr, nullptr},
    {"picAccessing", QAccessible::Button, "Busy light", "picAccessing", nullptr, nullptr},
    {"txtOutput", QAccessible::EditableText, "Text display", nullptr, nullptr, nullptr},
    {"txtKeyword", QAccessible::EditableText, "Keyword", nullptr, nullptr, nullptr},
};

// Serves both kinds of test: TEST_P runs once per case, while TEST_F tests get the same started
// device but must not call GetParam(), which has no value there.
class AccessibleElementTest : public DeviceTest,
                              public ::testing::WithParamInterface<AccessibleCase>
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        // A failed start is fatal here, and GoogleTest then skips the test body, so tests can rely
        // on a running device.
        ASSERT_TRUE(start());
    }

    QAccessibleInterface *accessible(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(element(name));
    }
};

// For imgUpDate, which has no helpKey, the description must be "Up-Date (Alt+U)" and the first
// binding "Alt+U". For txtKeyword helpKey and toolTip are both null, so description and tooltip
// must be empty, and the button block is skipped.
TEST_P(AccessibleElementTest, HasItsRoleNameHelpTipAndPressActionWithItsKey)
{
    const AccessibleCase &c = GetParam();
    QAccessibleInterface *face = accessible(c.element);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), c.role);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(c.name));
    // Without a help entry a screen reader describes the button by its tooltip.
    EXPECT_EQ(face->text(QAccessible::Description),
              c.helpKey ? helpTextOf(c.helpKey) : QString::fromLatin1(c.toolTip));
    EXPECT_FALSE(face->state().invisible);
    if (c.role == QAccessible::Button) {
        QAccessibleActionInterface *actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const QStringList bindings =
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        // value(0) gives an empty string when there are no bindings and fromLatin1(nullptr) a null
        // one. QString compares the two as equal, so a keyless button such as imgSpiffy passes.
        EXPECT_EQ(bindings.value(0), QString::fromLatin1(c.keyBinding));
    }
    EXPECT_EQ(element(c.element)->toolTip(), QString::fromLatin1(c.toolTip));
}

INSTANTIATE_TEST_SUITE_P(Device, AccessibleElementTest, ::testing::ValuesIn(AccessibleElements),
                         RowName());

TEST_F(AccessibleElementTest, SuggestionsAreAListWhoseCurrentRowFollowsTheKeys)
{
    keywordBox()->clear();
    QTest::keyClicks(keywordBox(), "c"); // the sample content's CAT
    auto *list = window->findChild<SuggestionList *>(QStringLiteral("lstSuggestions"));
    ASSERT_TRUE(list->isVisible());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Suggestions"));
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("CAT"));

    // The keys move the list's current row while the focus stays in the box: the row is
    // what a screen reader reads out.
    EXPECT_FALSE(face->child(0)->state().focused);
    // The key is sent to the box, where the list's event filter takes it. With no current row Down
    // starts at row 0, and with one name the clamp range is 0 to 0, so CAT becomes current.
    QTest::keyClick(keywordBox(), Qt::Key_Down);
    EXPECT_TRUE(face->child(0)->state().focused);
    EXPECT_TRUE(face->child(0)->state().selected);
    EXPECT_TRUE(keywordBox()->hasFocus());
}

class AccessiblePressTest : public AccessibleElementTest
{
protected:
    void press(const char *name)
    {
        QAccessibleActionInterface *actions = accessible(name)->actionInterface();
        // A failure here returns from press() alone; the calling test goes on.
        ASSERT_NE(actions, nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
};

TEST_F(AccessiblePressTest, PressingSearchRunsASearch)
{
    keywordBox()->setText(QStringLiteral("bee"));
    press("ImgSearch");
    // A press is a short animated click: the handler runs once it is released.
    EXPECT_TRUE(QTest::qWaitFor([this] { return outputText() == "Buzzes, makes honey."; }));
    EXPECT_EQ(keywordText(), "BEE");
    EXPECT_EQ(shownPicture(), "bee");
    EXPECT_FALSE(lightIsLit());
}

TEST_F(AccessiblePressTest, PressingHelpThenPowerExplainsThePowerButton)
{
    press("imgHelp");
    // Help has to be on before the next press, because a press takes effect later; pressing power
    // too early could run its normal action instead of explaining it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return outputText().startsWith("Click on a button"); }));
    press("imgPower");
    EXPECT_TRUE(QTest::qWaitFor([this] { return outputText().startsWith("This is the power"); }));
    EXPECT_FALSE(platform.endStatus.has_value());
}

// In help mode the light's handler shows the light's help, so every way of reaching it shows.
TEST_F(AccessiblePressTest, OnlyAClickOrAPressRunsTheBusyLightsHandler)
{
    const QString lightHelp =
        QStringLiteral("This light turns on when your faunapad is searching its memory.");
    click("imgHelp");
    const QString helpOn = outputText();
    // Keyboard focus needs an active window: without one, focusWidget() below would not report the
    // light.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    keywordBox()->setFocus();
    QTest::keyClick(keywordBox(), Qt::Key_Tab);
    QTest::keyClick(textPane(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), busyLight());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Select, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(busyLight(), key);
        // Unchanged text shows that the handler did not run, as it would have put lightHelp here.
        EXPECT_EQ(outputText(), helpOn) << QKeySequence(key).toString().toStdString();
    }
    // The same light does answer a click, so the unchanged text above is not just a handler that
    // does nothing.
    click("picAccessing");
    EXPECT_EQ(outputText(), lightHelp);

    // Help goes off and on again to replace the light's text; otherwise the wait at the end would
    // be met at once by what the click left behind.
    click("imgHelp");
    click("imgHelp");
    press("picAccessing");
    EXPECT_TRUE(QTest::qWaitFor([&] { return outputText() == lightHelp; }));
}

} // namespace
} // namespace faunapad::test
