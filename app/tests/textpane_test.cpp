// The device's text pane: scrolling over lines broken as they come into view, selection by
// mouse and keyboard, copying, its text for screen readers, and white text on black in the
// window. Line breaking itself is tested with fixed widths in textlayout_test.cpp.

#include "app/textpane.h"
#include "tests/support/devicefixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

namespace faunapad::test {
namespace {

// A pane of the device's size, shown on its own.
class TextPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pane.resize(169, 81);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }

    QPoint pointAt(int offset) const { return pane.characterRect(offset).center(); }

    TextPane pane;
};

// The topic list's shape: many names joined by ", ", in one paragraph.
QString nameList(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("GLIMMOX%1").arg(i);
    return names.join(QStringLiteral(", "));
}

// The first character of the top line, and whether the end of the text is on the last line.
int topOffset(const TextPane &pane)
{
    return pane.offsetAt(QPoint(0, 5));
}

bool showsTheEnd(const TextPane &pane)
{
    // The middle of the last line that fits whole, below the margin of 4 pixels.
    const int lineHeight = pane.fontMetrics().lineSpacing();
    const int rows = (pane.viewport()->height() - 8) / lineHeight;
    const QPoint lastLine(pane.viewport()->width() - 1, 4 + rows * lineHeight - lineHeight / 2);
    return pane.offsetAt(lastLine) == pane.textLength();
}

// The range covers the whole list from the start, estimated from the lines broken so far: the
// arrows and pages of the bar move by whole lines, a drag goes as far into the text as into the
// range, and its ends are the text's.
TEST_F(TextPaneTest, ScrollsOverEveryLineOfALongListAndShowsItsEnd)
{
    const QString list = nameList(100000);
    pane.setPlainText(list);
    QScrollBar *bar = pane.verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_GT(bar->maximum(), 10000);
    EXPECT_TRUE(pane.visibleLineText(0).startsWith(QStringLiteral("GLIMMOX0, GLIMMOX1")));

    bar->setValue(bar->maximum() / 2);
    const QString middle = pane.visibleLineText(0);
    EXPECT_TRUE(list.contains(middle) && middle.contains(QStringLiteral("GLIMMOX")))
        << middle.toStdString();
    EXPECT_NEAR(topOffset(pane), list.size() / 2, list.size() / 20);

    const QString second = pane.visibleLineText(1);
    const int top = topOffset(pane);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(pane.visibleLineText(0), second);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(topOffset(pane), top) << "steps there and back lead to the same line";
    EXPECT_EQ(pane.visibleLineText(0), middle);

    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(showsTheEnd(pane));
    EXPECT_TRUE(pane.visibleLineText(0).startsWith(QStringLiteral("GLIMMOX")));
    EXPECT_EQ(pane.cursorPosition(), list.size());
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_LT(bar->value(), bar->maximum());
    EXPECT_FALSE(showsTheEnd(pane));

    bar->setValue(0);
    EXPECT_EQ(topOffset(pane), 0);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(showsTheEnd(pane));
}

// A wider or narrower pane, or a larger font, as enlarging the device gives, keeps the text that
// was at the top of the pane at its top, in the middle of a long list and at its end; the
// character scrolled to stays there through every change, so that none of them drifts.
TEST_F(TextPaneTest, KeepsTheTopLineWhenTheWidthOrTheFontChanges)
{
    pane.setPlainText(nameList(100000));
    QScrollBar *bar = pane.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int scrolledTo = topOffset(pane);
    QFont larger = pane.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"wider",
         [&] {
             pane.resize(338, 81);
         }},
        {"larger font",
         [&] {
             pane.setFont(larger);
         }},
        {"narrower",
         [&] {
             pane.resize(169, 81);
         }},
        {"own font",
         [&] {
             pane.setFont(QFont());
         }},
    };
    for (const auto &[label, change] : changes) {
        change();
        const int top = topOffset(pane);
        EXPECT_LE(top, scrolledTo) << label;
        EXPECT_GT(top + pane.visibleLineText(0).size(), scrolledTo) << label;
    }
    EXPECT_EQ(topOffset(pane), scrolledTo) << "back at the same width and font";

    // Scrolled to its end, the pane shows the end wherever fewer lines follow its top.
    pane.setFont(larger);
    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    pane.setFont(QFont());
    pane.resize(300, 81);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(showsTheEnd(pane));
    EXPECT_TRUE(pane.visibleLineText(0).contains(QStringLiteral("GLIMMOX")));
}

TEST_F(TextPaneTest, NewTextStartsAtTheTopWithNothingSelected)
{
    pane.setPlainText(nameList(500));
    pane.selectAll();
    pane.setPlainText(QStringLiteral("No such topic."));
    EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
    EXPECT_EQ(pane.selectedText(), QString());
    EXPECT_EQ(pane.verticalScrollBar()->maximum(), 0);
}

TEST_F(TextPaneTest, DraggingSelectsAndCtrlCCopies)
{
    pane.setPlainText(QStringLiteral("Brings up a Battle Chart."));
    QTest::mousePress(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(0) - QPoint(2, 0));
    QTest::mouseMove(pane.viewport(), pointAt(6) - QPoint(2, 0));
    QTest::mouseRelease(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(6) - QPoint(2, 0));
    EXPECT_EQ(pane.selectedText(), QStringLiteral("Brings"));

    QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Brings"));
}

TEST_F(TextPaneTest, KeyboardMovesTheCursorAndSelectsButNeverEdits)
{
    pane.setPlainText(QStringLiteral("Otter 2\u00e9"));
    QTest::keyClick(&pane, Qt::Key_Right);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("tt"));

    QTest::keyClicks(&pane, "typed");
    QTest::keyClick(&pane, Qt::Key_Backspace);
    QTest::keyClick(&pane, Qt::Key_Delete);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("Otter 2\u00e9"));

    QTest::keyClick(&pane, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pane.selectedText(), pane.toPlainText());
}

TEST_F(TextPaneTest, DoubleClickSelectsAWord)
{
    pane.setPlainText(QStringLiteral("Search button. Click this"));
    QTest::mouseDClick(pane.viewport(), Qt::LeftButton, Qt::NoModifier, pointAt(17));
    EXPECT_EQ(pane.selectedText(), QStringLiteral("Click"));
}

TEST_F(TextPaneTest, ScreenReadersReadTheTextAndTheSelection)
{
    const QString text = QStringLiteral("This light turns on when your faunapad is searching.");
    pane.setPlainText(text);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&pane);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Value), text);

    QAccessibleTextInterface *textInterface = accessible->textInterface();
    ASSERT_NE(textInterface, nullptr);
    EXPECT_EQ(textInterface->characterCount(), text.size());
    EXPECT_EQ(textInterface->text(0, 10), QStringLiteral("This light"));
    int start = 0;
    int end = 0;
    EXPECT_EQ(textInterface->textAtOffset(6, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("light"));

    textInterface->setSelection(0, 5, 10);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("light"));
    ASSERT_EQ(textInterface->selectionCount(), 1);
    textInterface->selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(textInterface->offsetAtPoint(pane.viewport()->mapToGlobal(pointAt(7))), 7);
}

class DevicePaneTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
    }
};

TEST_F(DevicePaneTest, ShowsWhiteTextOnBlack)
{
    const QImage shot = textPane()->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2), QColor(Qt::black));
    int whitish = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            whitish += shot.pixelColor(x, y).lightness() > 200;
    }
    EXPECT_GT(whitish, 10) << "the welcome text should be drawn in white";
}

// Styles paint text fields and their frames from their own theme; the pane paints its own, so
// that its edges, inside the scroll bar's side, are the pane's black in every style there is.
TEST_F(DevicePaneTest, KeepsItsBlackToItsEdgesInEveryStyle)
{
    TextPane *pane = textPane();
    for (const QString &key : QStyleFactory::keys()) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        pane->setStyle(style.get());
        const QImage shot = pane->grab().toImage();
        const int textSide = pane->verticalScrollBar()->geometry().left();
        for (int x = 0; x < textSide; ++x) {
            for (const int y : {0, 1, shot.height() - 2, shot.height() - 1})
                ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::black))
                    << qPrintable(key) << " " << x << "," << y;
        }
        for (int y = 0; y < shot.height(); ++y) {
            for (const int x : {0, 1})
                ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::black))
                    << qPrintable(key) << " " << x << "," << y;
        }
        pane->setStyle(nullptr);
    }
}

TEST_F(DevicePaneTest, TheTopicListFillsThePaneFromItsStart)
{
    click("imgListTopics");
    EXPECT_EQ(outputText(), QStringLiteral("ANT, BEE, CAT"));
    EXPECT_EQ(textPane()->visibleLineText(0), QStringLiteral("ANT, BEE, CAT"));
}

} // namespace
} // namespace faunapad::test
