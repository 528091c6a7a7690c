// Names in the text pane that open their topic, on the real window: a click at window
// coordinates, Enter and Ctrl+Enter with the caret in a name, and a screen reader's press
// action each do what typing the name and clicking the orange button does; a drag selects
// instead, the pointer is a hand over names only, and names are drawn in the link colour.
#include "app/textpane.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QAccessible>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class NameLinkTest : public DeviceTest
{
protected:
    // The offset of the middle of the `index`-th name of the topic list the pane shows.
    int middleOfName(int index) const
    {
        const QStringList names = outputText().split(QStringLiteral(", "));
        int start = 0;
        for (int i = 0; i < index; ++i)
            start += static_cast<int>(names[i].size()) + 2;
        return start + static_cast<int>(names[index].size()) / 2;
    }
    // The point in the window over the character at `offset` of the pane.
    QPoint windowPointAt(int offset) const
    {
        TextPane *pane = textPane();
        return pane->viewport()->mapTo(window.get(), pane->characterRect(offset).center());
    }
};

enum class Way { Click, Enter, CtrlEnter, PressAction };

struct OpenCase
{
    const char *label;
    std::vector<Topic> topics;
    int nameIndex; // which name of the list is opened
    QString keyword;
    QString text;
    int topicIndex;
    std::string picture;
};

class OpenNameTest : public NameLinkTest, public ::testing::WithParamInterface<OpenCase>
{
protected:
    void open(Way way, int offset)
    {
        TextPane *pane = textPane();
        switch (way) {
        case Way::Click:
            clickWindowAt(windowPointAt(offset));
            break;
        case Way::Enter:
        case Way::CtrlEnter:
            pane->setFocus();
            pane->setSelection(offset, offset);
            QTest::keyClick(pane, Qt::Key_Return,
                            way == Way::Enter ? Qt::NoModifier : Qt::ControlModifier);
            break;
        case Way::PressAction: {
            pane->setSelection(offset, offset);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pane);
            ASSERT_NE(accessible, nullptr);
            QAccessibleActionInterface *actions = accessible->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        }
    }
};

// Each way of opening a name leaves the device as a search for it does: the box shows it upcased,
// a duplicate opens its first occurrence, and a name a search cannot reach is not found.
TEST_P(OpenNameTest, OpensAsTypingTheNameAndSearchingDoes)
{
    startWith(GetParam().topics);
    for (const Way way : {Way::Click, Way::Enter, Way::CtrlEnter, Way::PressAction}) {
        SCOPED_TRACE(static_cast<int>(way));
        click("imgListTopics");
        const QString list = outputText();
        open(way, middleOfName(GetParam().nameIndex));
        EXPECT_EQ(keywordText(), GetParam().keyword);
        EXPECT_EQ(outputText(), GetParam().text);
        EXPECT_EQ(window->device().topicIndex(), GetParam().topicIndex);
        EXPECT_EQ(shownPicture(), GetParam().picture);
        EXPECT_FALSE(lightIsLit());
        EXPECT_NE(outputText(), list);
    }
    EXPECT_EQ(platform.messages.size(), 1);
}

const std::vector<Topic> ThreeTopics{
    {"ANT", "ant", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}};

INSTANTIATE_TEST_SUITE_P(
    Names, OpenNameTest,
    ::testing::Values(
        OpenCase{"first", ThreeTopics, 0, "ANT", "Ant", 1, "ant"},
        OpenCase{"last", ThreeTopics, 2, "CAT", "Cat", 3, "cat"},
        OpenCase{"second_of_a_duplicate",
                 {{"ANT", "ant", "Ant"}, {"BEE", "bee", "First bee"}, {"BEE", "cat", "Second bee"}},
                 2,
                 "BEE",
                 "First bee",
                 2,
                 "bee"},
        OpenCase{"unreachable_lower_case",
                 {{"ANT", "ant", "Ant"}, {"bee", "bee", "Lower bee"}},
                 1,
                 "BEE",
                 "No such topic.",
                 2,
                 "start"}),
    RowName());

TEST_F(NameLinkTest, EnterOpensNothingOutsideAName)
{
    startWith(ThreeTopics);
    click("imgListTopics");
    TextPane *pane = textPane();
    pane->setFocus();
    pane->setSelection(4, 4); // between the comma and the space after ANT
    QTest::keyClick(pane, Qt::Key_Return);
    EXPECT_EQ(outputText(), QStringLiteral("ANT, BEE, CAT"));
    EXPECT_EQ(keywordText(), QStringLiteral("glimmox"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pane);
    EXPECT_FALSE(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

TEST_F(NameLinkTest, ADragFromANameSelectsTextAndOpensNothing)
{
    startWith(ThreeTopics);
    click("imgListTopics");
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, windowPointAt(5));
    QTest::mouseMove(handle, windowPointAt(11));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, windowPointAt(11));
    EXPECT_EQ(outputText(), QStringLiteral("ANT, BEE, CAT"));
    EXPECT_FALSE(textPane()->selectedText().isEmpty());
    EXPECT_EQ(keywordText(), QStringLiteral("glimmox"));
}

TEST_F(NameLinkTest, ThePointerIsAHandOverNamesOnly)
{
    startWith(ThreeTopics);
    click("imgListTopics");
    QWidget *viewport = textPane()->viewport();
    const auto shapeAt = [&](QPoint windowPoint) {
        QTest::mouseMove(window->windowHandle(), windowPoint);
        return viewport->cursor().shape();
    };
    EXPECT_EQ(shapeAt(windowPointAt(1)), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(windowPointAt(3)), Qt::IBeamCursor); // the comma
    EXPECT_EQ(shapeAt(windowPointAt(6)), Qt::PointingHandCursor);
    EXPECT_EQ(shapeAt(windowPointAt(1) + QPoint(0, 40)), Qt::IBeamCursor); // below the list

    click("imgVersion");
    EXPECT_EQ(viewport->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(shapeAt(windowPointAt(1)), Qt::IBeamCursor);
}

// Whether `pixel` is `colour` drawn over black at some coverage: bright enough, and with its
// components in the same proportions.
bool isShadeOf(QColor pixel, QColor colour)
{
    const int brightest = std::max({pixel.red(), pixel.green(), pixel.blue()});
    const int full = std::max({colour.red(), colour.green(), colour.blue()});
    if (brightest < 100)
        return false;
    const auto close = [&](int shade, int part) {
        return std::abs(shade * full - part * brightest) <= 25 * brightest;
    };
    return close(pixel.red(), colour.red()) && close(pixel.green(), colour.green()) &&
           close(pixel.blue(), colour.blue());
}

// How many pixels of the pane's shot over the characters [from, to) are shades of `role`.
int pixelsInColour(TextPane *pane, int from, int to, QPalette::ColorRole role)
{
    const QImage shot = pane->viewport()->grab().toImage();
    const QColor wanted = pane->palette().color(role);
    int count = 0;
    for (int at = from; at < to; ++at) {
        const QRect cell = pane->characterRect(at);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += isShadeOf(shot.pixelColor(x, y), wanted);
    }
    return count;
}

TEST_F(NameLinkTest, NamesAreDrawnInTheLinkColourAndOtherTextIsNot)
{
    startWith(ThreeTopics);
    click("imgListTopics");
    TextPane *pane = textPane();
    EXPECT_GT(pixelsInColour(pane, 0, 3, QPalette::Link), 10);
    EXPECT_EQ(pixelsInColour(pane, 3, 4, QPalette::Link), 0);
    EXPECT_EQ(pixelsInColour(pane, 0, 3, QPalette::Text), 0);

    click("imgNextTopic");
    EXPECT_EQ(pixelsInColour(pane, 0, 3, QPalette::Link), 0);
    EXPECT_GT(pixelsInColour(pane, 0, 3, QPalette::Text), 10);
}

// A name far down a long list opens too, once scrolled into view.
TEST_F(NameLinkTest, ANameFarDownALongListOpens)
{
    std::vector<Topic> topics;
    for (int i = 0; i < 2000; ++i)
        topics.push_back({"N" + std::to_string(10000 + i), "bee", "Topic " + std::to_string(i)});
    startWith(topics);
    click("imgListTopics");
    const int offset = static_cast<int>(outputText().indexOf(QStringLiteral("N11500"))) + 2;
    textPane()->ensureVisible(offset);
    clickWindowAt(windowPointAt(offset));
    EXPECT_EQ(keywordText(), QStringLiteral("N11500"));
    EXPECT_EQ(outputText(), QStringLiteral("Topic 1500"));
    EXPECT_EQ(window->device().topicIndex(), 1501);
}

} // namespace
} // namespace faunapad::test
