// The device as a screen reader sees it: every element's role, name and description, and
// pressing buttons through the accessibility interface.

#include "devicefixture.h"
#include "elements.h"
#include "helptable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

namespace faunapad::test {
namespace {

struct AccessibleCase
{
    const char *element;
    QAccessible::Role role;
    const char *name;
    const char *helpKey; // nullptr: no description
};

// The help table's text for `key`, read from the table itself.
QString helpTextOf(const char *key)
{
    if (!key)
        return QString();
    const std::string_view text = findHelp(key)->text;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void PrintTo(const AccessibleCase &c, std::ostream *out)
{
    *out << c.element;
}

const AccessibleCase AccessibleElements[] = {
    {"imgPower", QAccessible::Button, "Power button", "imgPower"},
    {"imgSpiffy", QAccessible::Button, "Spiffy lights", "imgSpiffy"},
    {"imgPrevImg", QAccessible::Button, "Previous picture", "imgArrowImg"},
    {"imgNextImg", QAccessible::Button, "Next picture", "imgArrowImg"},
    {"imgListTopics", QAccessible::Button, "Topic list", "imgTopics"},
    {"imgChart", QAccessible::Button, "Battle chart", "imgChart"},
    {"imgUpDate", QAccessible::Button, "Update", nullptr},
    {"imgPrevTopic", QAccessible::Button, "Previous topic", "imgArrowTopic"},
    {"imgNextTopic", QAccessible::Button, "Next topic", "imgArrowTopic"},
    {"imgHelp", QAccessible::Button, "Help", nullptr},
    {"imgVersion", QAccessible::Button, "Version", nullptr},
    {"ImgSearch", QAccessible::Button, "Search button", "ImgSearch"},
    {"imgOutput", QAccessible::Button, "Picture display", "imgOutput"},
    {"picAccessing", QAccessible::Button, "Busy light", "picAccessing"},
    {"txtOutput", QAccessible::EditableText, "Text display", nullptr},
    {"txtKeyword", QAccessible::EditableText, "Keyword", nullptr},
};

class AccessibleElementTest : public DeviceTest,
                              public ::testing::WithParamInterface<AccessibleCase>
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
    }

    QAccessibleInterface *accessible(const char *name) const
    {
        return QAccessible::queryAccessibleInterface(element(name));
    }
};

TEST_P(AccessibleElementTest, HasItsRoleNameHelpAndPressAction)
{
    const AccessibleCase &c = GetParam();
    QAccessibleInterface *face = accessible(c.element);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), c.role);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(c.name));
    EXPECT_EQ(face->text(QAccessible::Description), helpTextOf(c.helpKey));
    EXPECT_FALSE(face->state().invisible);
    if (c.role == QAccessible::Button) {
        QAccessibleActionInterface *actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

INSTANTIATE_TEST_SUITE_P(Device, AccessibleElementTest, ::testing::ValuesIn(AccessibleElements),
                         [](const auto &info) { return std::string(info.param.element); });

class AccessiblePressTest : public AccessibleElementTest
{
protected:
    void press(const char *name)
    {
        QAccessibleActionInterface *actions = accessible(name)->actionInterface();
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
    EXPECT_FALSE(busyLight()->isLit());
}

TEST_F(AccessiblePressTest, PressingHelpThenPowerExplainsThePowerButton)
{
    press("imgHelp");
    ASSERT_TRUE(QTest::qWaitFor([this] { return outputText().startsWith("Click on a button"); }));
    press("imgPower");
    EXPECT_TRUE(QTest::qWaitFor([this] { return outputText().startsWith("This is the power"); }));
    EXPECT_FALSE(platform.endStatus.has_value());
}

} // namespace
} // namespace faunapad::test
