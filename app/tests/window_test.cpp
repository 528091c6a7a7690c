/*
 * Starts the device on sample content and checks its window from outside: frame, element places,
 * colours, focus order and how it ends. The common fixture has the window running before a test
 * body begins, so tests start from the greeting "Welcome, traveller." and topic 0, and compare
 * against these to show that nothing happened. They drive the widgets with direct calls, simulated
 * input or posted events, then read back geometry, grabbed pixels, texts and what `platform`
 * recorded. The place table runs on the same fixture, so each of its rows gets a device of its
 * own.
 */
#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QLineEdit>
#include <QScrollBar>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class WindowTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        // The content has to be written before the start. A fatal failure here makes googletest
        // skip the test body, so the tests use `window` without checking it.
        ASSERT_TRUE(start());
    }
};

TEST_F(WindowTest, HasTheCaptionFixedSizeAndATitleBarWithoutButtons)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Faunapad \u00df-1 (Beta-One)"));
    EXPECT_EQ(window->size(), QSize(485, 387));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(485, 387));
    EXPECT_EQ(window->maximumSize(), QSize(485, 387));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // This hint turns off the default title bar controls, leaving only those asked for by name;
    // the loop below checks that none of the four was.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
}

// The icon is given right after the first frame.
TEST_F(WindowTest, HasTheIconAndTheSkinOnWhite)
{
    const QImage shot = window->grab().toImage();
    // The icon may still be missing after the grab, so this runs the event loop until it arrives
    // or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->windowIcon().isNull(); }));
    EXPECT_TRUE(window->windowIcon().availableSizes().contains(QSize(32, 32)));
    // The skin covers 480 x 384 from the top-left corner; white shows to its right and below.
    EXPECT_EQ(shot.pixelColor(482, 100), QColor(Qt::white));
    // The window is 485 x 387, so white remains in columns 480 to 484 and rows 384 to 386; 482 and
    // 385 fall inside those strips.
    EXPECT_EQ(shot.pixelColor(100, 385), QColor(Qt::white));
    EXPECT_NE(shot.pixelColor(240, 200), QColor(Qt::white)) << "the hinge is painted";
}

struct PlaceCase
{
    const char *element;
    // Given as x, y, width, height: {16, 24, 41, 33} covers columns 16 to 56 and rows 24 to 56.
    QRect place;
};

std::string rowLabel(const PlaceCase &testCase)
{
    // googletest wants row names that are unique and made of letters, digits and underscores, so a
    // new element name must keep to that.
    return testCase.element;
}

class ElementPlaceTest : public WindowTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(ElementPlaceTest, SitsAtItsPlace)
{
    EXPECT_EQ(element(GetParam().element)->geometry(), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Elements, ElementPlaceTest,
    ::testing::Values(
        PlaceCase{"imgPower", {16, 24, 41, 33}}, PlaceCase{"imgSpiffy", {80, 24, 41, 9}},
        PlaceCase{"imgOutput", {56, 112, 121, 121}}, PlaceCase{"picAccessing", {56, 296, 65, 41}},
        PlaceCase{"txtOutput", {272, 88, 169, 81}}, PlaceCase{"txtKeyword", {272, 328, 169, 19}},
        PlaceCase{"imgPrevImg", {272, 192, 25, 17}}, PlaceCase{"imgNextImg", {272, 216, 25, 17}},
        PlaceCase{"imgListTopics", {304, 192, 33, 17}}, PlaceCase{"imgChart", {304, 216, 33, 25}},
        PlaceCase{"imgUpDate", {344, 192, 25, 17}}, PlaceCase{"imgPrevTopic", {416, 192, 25, 17}},
        PlaceCase{"imgNextTopic", {416, 216, 25, 17}}, PlaceCase{"imgHelp", {264, 264, 41, 33}},
        PlaceCase{"imgVersion", {304, 264, 57, 33}}, PlaceCase{"ImgSearch", {400, 280, 33, 33}}),
    RowName());

TEST_F(WindowTest, HotspotsAreTransparentAndTakeNoFocus)
{
    const QImage before = window->grab().toImage();
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        EXPECT_EQ(hotspot->focusPolicy(), Qt::NoFocus) << hotspot->objectName().toStdString();
        const QRect place = hotspot->geometry();
        const QImage underneath = before.copy(place);
        hotspot->hide();
        // `before` was taken with the hotspot showing. If the same area looks alike with it
        // hidden, the hotspot paints nothing of its own. It is shown again so that the next one is
        // compared with the full window.
        EXPECT_EQ(window->grab(place).toImage(), underneath) << hotspot->objectName().toStdString();
        hotspot->show();
    }
    // Without the count, the loop would also pass if it found no hotspots.
    EXPECT_EQ(window->findChildren<Hotspot *>().size(), 12);
}

TEST_F(WindowTest, BusyLightIsNavyWhenIdleAndCyanWhenLit)
{
    const auto colourOf = [this] {
        return busyLight()->grab().toImage().pixelColor(30, 20);
    };
    EXPECT_EQ(colourOf(), QColor(0, 0, 128));
    window->setBusyLight(true);
    EXPECT_EQ(colourOf(), QColor(0, 255, 255));
    window->setBusyLight(false);
    EXPECT_EQ(colourOf(), QColor(0, 0, 128));
}

TEST_F(WindowTest, TextPaneIsReadOnlySelectableWrappedAndWhiteOnBlack)
{
    TextPane *pane = textPane();
    EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pane->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(pane->palette().color(QPalette::Text), QColor(Qt::white));

    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 6));
    EXPECT_EQ(pane->selectedText(), QStringLiteral("Welcome,"));
    // The double-clicked word is still selected, so an editable pane would replace it with the
    // typed letters.
    QTest::keyClicks(pane, "typed");
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
}

TEST_F(WindowTest, FocusMovesFromKeywordToTextPaneToBusyLight)
{
    EXPECT_EQ(keywordBox()->nextInFocusChain(), textPane());
    QWidget *afterPane = textPane()->nextInFocusChain();
    // Qt's focus chain also holds widgets that take no focus or are hidden, so these are stepped
    // over. The chain is a ring, so the walk ends at the latest on coming round to a widget that
    // qualifies.
    while (afterPane->focusPolicy() == Qt::NoFocus || !afterPane->isVisibleTo(window.get()))
        afterPane = afterPane->nextInFocusChain();
    EXPECT_EQ(afterPane, busyLight());
}

TEST_F(WindowTest, EnterInTheKeywordBoxStartsNothing)
{
    keywordBox()->setText(QStringLiteral("ant"));
    QTest::keyClick(keywordBox(), Qt::Key_Return);
    EXPECT_EQ(keywordText(), QStringLiteral("ant"));
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
    EXPECT_EQ(window->device().topicIndex(), 0);
}

TEST_F(WindowTest, PictureDisplayTakesEachPicturesSizeAtAFixedCorner)
{
    // Larger than, smaller than and equal to the 121 x 121 place in the table; going from 200 x
    // 150 to 20 x 10 shows that the display shrinks as well as grows.
    for (const QSize size : {QSize(200, 150), QSize(20, 10), QSize(121, 121)}) {
        pictureScreen()->setPicture(solidPicture(size.width(), size.height(), Qt::magenta));
        EXPECT_EQ(pictureScreen()->geometry(), QRect(QPoint(56, 112), size));
    }
}

TEST_F(WindowTest, PowerOffRemovesTheWorkingDataFileAndEnds)
{
    click("imgPower");
    EXPECT_FALSE(fileExists("temp.345"));
    EXPECT_EQ(platform.endStatus, 0);
    EXPECT_FALSE(window->isVisible());
}

// Input that was already queued when the power button was clicked: mouse clicks on buttons that
// would read the vanished working file or show a box, a key, and a click sent by a program.
TEST_F(WindowTest, PowerOffEndsAtOnceWithClicksQueuedBehindIt)
{
    const auto queueClick = [this](const char *name) {
        QWidget *target = element(name);
        const QPointF at = target->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Posting only queues the event, and the queue takes ownership of it, hence the bare
            // `new`. On release the button no longer counts as held, so the held buttons are then
            // none.
            QCoreApplication::postEvent(
                target,
                new QMouseEvent(type, at, target->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    };
    keywordBox()->setText(QStringLiteral("ant"));
    // Posted events of equal priority are delivered in order, so the power click has to be queued
    // first for the rest to arrive after it.
    queueClick("imgPower");
    for (const char *name : {"ImgSearch", "imgNextTopic", "imgVersion", "imgUpDate", "imgHelp"})
        queueClick(name);
    QCoreApplication::postEvent(keywordBox(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_U, Qt::AltModifier));
    // A queued call of `click` reaches the button without any mouse event, so ignoring mouse input
    // alone would not stop it.
    QMetaObject::invokeMethod(qobject_cast<QAbstractButton *>(element("imgListTopics")),
                              &QAbstractButton::click, Qt::QueuedConnection);
    QCoreApplication::processEvents();

    EXPECT_EQ(platform.endStatus, 0);
    EXPECT_FALSE(fileExists("temp.345"));
    EXPECT_FALSE(window->isVisible());
    // The count is exact: a message added by a queued click fails the test, and the joined texts
    // show which it was.
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join(" | ").toStdString();
    EXPECT_EQ(outputText(), QStringLiteral("Welcome, traveller."));
    EXPECT_EQ(keywordText(), QStringLiteral("ant"));
    EXPECT_FALSE(window->device().helpMode());
}

} // namespace
} // namespace faunapad::test
