// The device enlarged by whole steps from the keyboard, on a screen large enough for every
// step: sizes, places, clicks, pictures and text at each factor, the limits, and the state kept.

#include "app/elements.h"
#include "app/enlargement.h"
#include "app/suggestionlist.h"
#include "app/textpane.h"
#include "tests/support/devicefixture.h"
#include "tests/support/offscreenscreen.h"
#include "tests/support/testrows.h"

#include <QApplication>
#include <QScrollBar>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// The window's client area at the device's own size.
const QSize OwnSize{485, 387};

// Read when the application object is made, before main runs.
const bool OnALargeScreen = useOffscreenScreen({2560, 1600});

// The fixture drives a real device window with key presses. Each test finds the window active, at
// the device's own size and with the sample content loaded, because SetUp asserts these steps in
// order and Google Test skips the test body when a fatal check in SetUp fails.
class EnlargeTest : public DeviceTest
{
protected:
    // The screen check comes first because four times the own size is 1940 x 1548, which needs the
    // 2560 x 1600 screen. The window must be active before any key is pressed, since without an
    // active window there is no focus widget to receive it.
    void SetUp() override
    {
        ASSERT_TRUE(OnALargeScreen);
        writeSampleContent();
        ASSERT_TRUE(start());
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Sends the key to whichever widget holds the focus, not to the window, so a test also covers
    // the way an enlargement key takes from that widget. Some widget must have the focus when this
    // is called.
    void press(QKeyCombination key)
    {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }

    // Goes back to the own size first, so the result doesn't depend on the scale before the call,
    // then presses plus one time fewer than the factor: three presses for 4, none for 1.
    void enlargeTo(int factor)
    {
        press(Qt::CTRL | Qt::Key_0);
        for (int step = 1; step < factor; ++step)
            press(Qt::CTRL | Qt::Key_Plus);
        ASSERT_EQ(window->scale(), factor);
    }

    // The elements on the device: its direct children, not its pop-up menus.
    std::vector<QWidget *> elements() const
    {
        std::vector<QWidget *> found;
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                found.push_back(child);
        return found;
    }
};

// A picture with a different colour in every pixel, to see each one enlarged in place.
QImage checkedPicture(int width, int height)
{
    // Red follows the column and green the row, both wrapping at 256: column 12 has red 240,
    // column 13 has 260 % 256 = 4. Neighbouring pixels differ, so a picture shifted or blurred by
    // one pixel can't pass for the right one.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(x, y, QColor(20 * x % 256, 30 * y % 256, 90));
    return picture;
}

// Rows of the text pane's viewport that hold light pixels of text.
int inkRows(const QImage &pane)
{
    // A row counts once, at its first pixel with a grey value above 128, and the rest of it is
    // skipped. The result is the height covered by text, not the amount of it, so it can be
    // compared between scales.
    int rows = 0;
    for (int y = 0; y < pane.height(); ++y) {
        for (int x = 0; x < pane.width(); ++x) {
            if (qGray(pane.pixel(x, y)) > 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

struct FactorCase
{
    const char *label;
    int factor;
};

// Runs the EnlargeTest set-up anew for each factor, so every case starts at 1x whatever the case
// before it did. The tests take their 1x measurements before calling enlargeTo.
class EachFactorTest : public EnlargeTest, public ::testing::WithParamInterface<FactorCase>
{
};

TEST_P(EachFactorTest, ClientAreaAndEveryElementGrowByTheFactor)
{
    const int k = GetParam().factor;
    // The places are taken while the window is still at 1x, since enlarging changes the same
    // widgets. A rectangle at (10, 20) of 30 x 40 must become (20, 40) of 60 x 80 at factor 2.
    std::vector<std::pair<QWidget *, QRect>> ownPlaces;
    for (QWidget *child : elements())
        ownPlaces.emplace_back(child, child->geometry());
    enlargeTo(k);
    EXPECT_EQ(window->size(), OwnSize * k);
    // grab() paints the window into a pixmap, whose size counts device pixels, so this checks the
    // painted area as well as the size the widget reports.
    EXPECT_EQ(window->grab().size(), OwnSize * k);
    for (const auto &[child, place] : ownPlaces)
        EXPECT_EQ(child->geometry(), scaled(place, k)) << child->objectName().toStdString();
}

// Every pixel of every element at 1x, at k times its place, finds that element.
TEST_P(EachFactorTest, EveryPointOfAnElementReachesItAtTheScaledPoint)
{
    const int k = GetParam().factor;
    // The owner is whatever childAt finds at 1x, not the element the point was taken from, because
    // another element may lie on top there. The same one must be on top after enlarging.
    std::vector<std::pair<QPoint, QWidget *>> owners;
    for (QWidget *child : elements()) {
        const QRect place = child->geometry();
        for (const QPoint corner : {place.topLeft(), place.bottomRight(), place.center()})
            owners.emplace_back(corner, window->childAt(corner));
    }
    enlargeTo(k);
    for (const auto &[point, owner] : owners) {
        QWidget *found = window->childAt(point * k);
        // A child of an element (the pane's scroll bar) belongs to that element.
        while (found && found->parentWidget() != window.get())
            found = found->parentWidget();
        // The owner found at 1x may itself be an inner child, so it is climbed to the window's
        // direct child in the same way. Where no element is found the pointer stays null, and null
        // must then match null.
        QWidget *expected = owner;
        while (expected && expected->parentWidget() != window.get())
            expected = expected->parentWidget();
        EXPECT_EQ(found, expected) << point.x() << ", " << point.y();
    }
}

TEST_P(EachFactorTest, ClicksAtTheScaledPointRunTheButtons)
{
    const int k = GetParam().factor;
    enlargeTo(k);
    // The keyword goes in after enlarging and in small letters. The box showing BEE afterwards
    // proves that the click ran the search and not merely that the text is still there.
    keywordBox()->setText(QStringLiteral("bee"));
    clickWindowAt(QPoint(416, 296) * k); // the orange button's middle at 1x
    EXPECT_EQ(outputText(), QStringLiteral("Buzzes, makes honey."));
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    // The Help click comes first, so the next click must explain the topic buttons instead of
    // moving to another topic. Both points are 1x coordinates multiplied by the factor: (284, 280)
    // becomes (852, 840) at factor 3.
    clickWindowAt(QPoint(284, 280) * k); // Help
    clickWindowAt(QPoint(428, 224) * k); // next topic
    EXPECT_EQ(
        outputText(),
        QStringLiteral("Use these buttons to move to the previous or next alphabetical topic."));
}

TEST_P(EachFactorTest, PicturesAreEnlargedPixelByPixelAndTheirClickAreaFollows)
{
    const int k = GetParam().factor;
    enlargeTo(k);
    const QImage picture = checkedPicture(150, 90);
    pictureScreen()->setPicture(picture);
    // The picture area takes its size from the picture, so at factor 2 the 150 x 90 picture covers
    // 300 x 180 pixels from (112, 224).
    EXPECT_EQ(pictureScreen()->geometry(), QRect(QPoint(56, 112) * k, picture.size() * k));
    const QImage shot = window->grab().toImage();
    const QPoint corner = QPoint(56, 112) * k;
    // Integer division maps each block of k by k screen pixels to one picture pixel: at factor 3,
    // columns 0 to 2 show picture column 0 and column 3 shows column 1. Smoothing would mix
    // colours at the block edges and fail here. The check stops at the first wrong pixel, as one
    // mistake could otherwise print thousands of lines.
    for (int y = 0; y < picture.height() * k; ++y)
        for (int x = 0; x < picture.width() * k; ++x)
            ASSERT_EQ(shot.pixelColor(corner + QPoint(x, y)), picture.pixelColor(x / k, y / k))
                << "at " << x << ", " << y;
    // The last pixel of the enlarged picture, (299, 179) from its corner at factor 2, must still
    // belong to the picture. The click further down lands in the block of the picture's last own
    // pixel.
    EXPECT_EQ(window->childAt(corner + QPoint(150 * k - 1, 90 * k - 1)), pictureScreen());

    click("imgHelp");
    clickWindowAt(corner + QPoint(149, 89) * k);
    EXPECT_TRUE(outputText().startsWith(QStringLiteral("This is the display screen.")));
}

TEST_P(EachFactorTest, TextIsDrawnSharpAtTheLargerSize)
{
    const int k = GetParam().factor;
    // These are copies of the fonts and of the painted text, made at 1x, because the widgets
    // change their own when the device is enlarged.
    const QFont ownPane = textPane()->font();
    const QFont ownKeyword = keywordBox()->font();
    const QImage ownText = textPane()->viewport()->grab().toImage();
    enlargeTo(k);
    EXPECT_DOUBLE_EQ(textPane()->font().pointSizeF(), ownPane.pointSizeF() * k);
    EXPECT_DOUBLE_EQ(keywordBox()->font().pointSizeF(), ownKeyword.pointSizeF() * k);
    EXPECT_EQ(textPane()->verticalScrollBar()->width(),
              QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) * k);

    const QImage text = textPane()->viewport()->grab().toImage();
    // Letter edges are rounded and smoothed differently at each size, so the height may be off by
    // two own-size rows, which is 2 * k enlarged ones.
    EXPECT_NEAR(inkRows(text), inkRows(ownText) * k, 2 * k) << "the text is k times as tall";
    // At factor 1 the repainted text and the enlarged copy are the same picture, so the comparison
    // makes sense only above it.
    if (k > 1) {
        // The fast transformation repeats each pixel k times in both directions, which is exactly
        // what an enlarged bitmap would look like. The new shot is cut to the same size and
        // converted to the same format first, since images that differ in either are unequal
        // whatever they show.
        const QImage pixelsEnlarged =
            ownText.scaled(ownText.size() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(text.copy(QRect(QPoint(), pixelsEnlarged.size()))
                      .convertToFormat(pixelsEnlarged.format()),
                  pixelsEnlarged)
            << "the text is drawn anew, not its pixels enlarged";
    }
}

TEST_P(EachFactorTest, SuggestionsOpenUnderTheEnlargedBoxInItsFont)
{
    enlargeTo(GetParam().factor);
    // The backspaces clear up to seven characters standing before the cursor, so the single b is
    // what the suggestions are made from. Real key clicks are used because the list is expected in
    // answer to typing.
    QTest::keyClicks(keywordBox(), "\b\b\b\b\b\b\bb");
    auto *list = window->findChild<SuggestionList *>(QStringLiteral("lstSuggestions"));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(suggestions(), QStringList{"BEE"});
    // bottomLeft() is the last row inside the box, not the first one below it: in a box 20 pixels
    // high it is row 19. The added pixel puts the list directly under the box without overlap.
    EXPECT_EQ(list->geometry().topLeft(),
              keywordBox()->mapToGlobal(keywordBox()->rect().bottomLeft()) + QPoint(0, 1));
    EXPECT_EQ(list->width(), keywordBox()->width());
    EXPECT_EQ(list->font(), keywordBox()->font());
    // Enlarging again moves the box away from the list: the list closes.
    press(GetParam().factor < 4 ? (Qt::CTRL | Qt::Key_Plus) : (Qt::CTRL | Qt::Key_Minus));
    EXPECT_FALSE(list->isVisible());
}

TEST_P(EachFactorTest, HotspotsShowTheSkinDrawnAtThatScale)
{
    const int k = GetParam().factor;
    enlargeTo(k);
    // A null picture means the skin for this scale was never seen on the window, and without the
    // check the comparison below would have nothing to compare.
    const QImage shot = shotWithItsOwnSkin();
    ASSERT_FALSE(shot.isNull()) << "the skin drawn at that scale never showed";
    EXPECT_EQ(hotspotPixelsDifferingFrom(shot, skinDrawing(k), k), 0);
    if (k > 1) {
        EXPECT_GT(hotspotPixelsDifferingFrom(shot, skinDrawing(1), k, k), 0)
            << "not the bitmap enlarged";
    }
}

// The mean difference per colour channel between the bitmap's pixels in `area` and the
// drawing at `scale` over `area` moved by `offset` skin pixels, reduced to the bitmap's size.
double meanDifference(const QImage &bitmap, const QImage &drawing, int scale, const QRect &area,
                      QPoint offset)
{
    // The offset is applied before scaling, so it counts skin pixels: an offset of 2 moves the cut
    // by 6 pixels in the drawing at factor 3. Smooth scaling then averages each k by k block into
    // one pixel to set against the bitmap.
    const QImage reduced =
        drawing.copy(scaled(area.translated(offset), scale))
            .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage own = bitmap.copy(area);
    double total = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb a = own.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                     std::abs(qBlue(a) - qBlue(b));
        }
    }
    // Dividing by three channels per pixel gives a value from 0 to 255 that doesn't depend on the
    // size of the area.
    return total / (3.0 * area.width() * area.height());
}

// Each drawing shows the device as the bitmap does, every button at its place times the
// scale: around each hotspot, the drawing reduced to the bitmap's size matches the bitmap
// better where it lies than two skin pixels to any side. (Within one pixel, lettering hinted
// for the bitmap's small size may match a little better.)
TEST_P(EachFactorTest, TheDrawingAtThatScalePaintsEveryButtonUnderItsHotspot)
{
    const int k = GetParam().factor;
    const QImage bitmap = skinDrawing(1);
    const QImage drawing = skinDrawing(k);
    ASSERT_EQ(drawing.size(), bitmap.size() * k);
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        // The margin of four pixels brings the skin around the button into the comparison, so that
        // the button's edge shows when the drawing is out of place.
        const QRect around = hotspot->geometry().adjusted(-4, -4, 4, 4);
        const double inPlace = meanDifference(bitmap, drawing, k, around, {});
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                // Only the outer ring of the 5 by 5 offsets is tried: the 9 offsets within one
                // pixel are passed over and the other 16 must all match worse than no offset.
                if (std::max(std::abs(dx), std::abs(dy)) < 2)
                    continue;
                const double moved = meanDifference(bitmap, drawing, k, around, {dx, dy});
                EXPECT_LT(inPlace, moved)
                    << hotspot->objectName().toStdString() << " moved by " << dx << ", " << dy;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Device, EachFactorTest,
                         ::testing::Values(FactorCase{"x1", 1}, FactorCase{"x2", 2},
                                           FactorCase{"x3", 3}, FactorCase{"x4", 4}),
                         RowName());

TEST_F(EnlargeTest, OpensAtItsOwnSizeAndStepsWithinOneToFour)
{
    EXPECT_EQ(window->scale(), 1);
    press(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(window->scale(), 1) << "never smaller than its own size";
    press(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(window->scale(), 2);
    // Ctrl with the equals key and Ctrl with the keypad's plus, which arrives with an extra
    // modifier, must enlarge just as the plain plus does.
    press(Qt::CTRL | Qt::Key_Equal);
    EXPECT_EQ(window->scale(), 3);
    press((Qt::ControlModifier | Qt::KeypadModifier) | Qt::Key_Plus);
    EXPECT_EQ(window->scale(), 4);
    press(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(window->scale(), 4) << "four at most";
    EXPECT_EQ(window->size(), OwnSize * 4);
    press((Qt::ControlModifier | Qt::KeypadModifier) | Qt::Key_Minus);
    EXPECT_EQ(window->scale(), 3);
    press(Qt::CTRL | Qt::Key_0);
    EXPECT_EQ(window->scale(), 1);
    EXPECT_EQ(window->size(), OwnSize);
}

TEST_F(EnlargeTest, KeysWorkFromEveryFocusPosition)
{
    // The keys must work from the keyword box, the text pane and the busy light alike. Going back
    // to 1x ends each round, so the next widget starts from the same scale.
    for (QWidget *focus : std::initializer_list<QWidget *>{keywordBox(), textPane(), busyLight()}) {
        focus->setFocus();
        press(Qt::CTRL | Qt::Key_Plus);
        EXPECT_EQ(window->scale(), 2) << focus->objectName().toStdString();
        press(Qt::CTRL | Qt::Key_0);
        EXPECT_EQ(window->scale(), 1) << focus->objectName().toStdString();
    }
}

TEST_F(EnlargeTest, EnlargingKeepsTheState)
{
    // The 600 letters without a space can only be broken inside the word, which gives the pane
    // enough lines to scroll down by two.
    startWith({{"ANT", "ant", std::string(40, 'a') + " " + std::string(600, 'x') + " end"},
               {"BEE", "bee", "Buzzes, makes honey."}});
    search(QStringLiteral("ant"));
    click("imgHelp");
    textPane()->verticalScrollBar()->setValue(2);
    textPane()->setSelection(3, 9);
    textPane()->setFocus();
    // The keyword differs from the topic on show, so a search run by mistake while enlarging would
    // be noticed.
    keywordBox()->setText(QStringLiteral("typed"));
    const QString text = outputText();
    const int line = textPane()->firstVisibleLine();

    press(Qt::CTRL | Qt::Key_Plus);
    press(Qt::CTRL | Qt::Key_Plus);
    ASSERT_EQ(window->scale(), 3);
    EXPECT_EQ(outputText(), text);
    EXPECT_EQ(keywordText(), QStringLiteral("typed"));
    EXPECT_EQ(shownPicture(), "ant");
    EXPECT_EQ(window->device().topicIndex(), 1);
    EXPECT_TRUE(window->device().helpMode());
    EXPECT_EQ(window->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(QApplication::focusWidget(), textPane());
    // The selection runs from offset 3 up to but not including 9, hence six characters.
    EXPECT_EQ(textPane()->selectedText(), text.mid(3, 6));
    // Lines may break at slightly different places in the larger font, so the top line may shift
    // by one.
    EXPECT_NEAR(textPane()->firstVisibleLine(), line, 1);
    EXPECT_FALSE(lightIsLit());
}

// A topic list of more than 100,000 characters, in the pane scrolled to its middle and to its
// end: every step of enlargement and back keeps the name that began the pane's top line in that
// line, or, at the end, the list's end on the pane's last whole line.
TEST_F(EnlargeTest, EnlargingKeepsTheTopLineOfALongList)
{
    std::vector<Topic> topics;
    // Counting from 100000 keeps all the names distinct and 14 characters long, so 9000 of them
    // make 126,000 characters even before anything that separates them.
    for (int i = 0; i < 9000; ++i)
        topics.push_back({"CREATURE" + std::to_string(100000 + i), "ant", "Lives somewhere."});
    startWith(std::move(topics));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click("imgListTopics");
    TextPane *pane = textPane();
    QScrollBar *bar = pane->verticalScrollBar();
    ASSERT_GT(pane->textLength(), 100000);
    // The text offset at the left edge, five pixels down, stands for the start of the top line.
    const auto topOffset = [&] {
        return pane->offsetAt(QPoint(0, 5));
    };
    // Takes the last row that fits whole between margins of four pixels and asks for the offset at
    // its right edge, halfway up. With a height of 100 and lines of 15, (100 - 8) / 15 gives 6
    // rows and the point lies at 4 + 90 - 7 = 87.
    const auto showsTheEnd = [&] {
        const int lineHeight = pane->fontMetrics().lineSpacing();
        const int rows = (pane->viewport()->height() - 8) / lineHeight;
        return pane->offsetAt(QPoint(pane->viewport()->width() - 1,
                                     4 + rows * lineHeight - lineHeight / 2)) == pane->textLength();
    };

    bar->setValue(bar->maximum() / 2);
    const int top = topOffset();
    const QString firstName = pane->visibleLineText(0).section(QLatin1Char(','), 0, 0);
    ASSERT_TRUE(firstName.startsWith(QStringLiteral("CREATURE"))) << firstName.toStdString();
    // The scales passed through are 2, 3, 2 and 1, so the walk ends where it began.
    const QKeyCombination steps[] = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Plus,
                                     Qt::CTRL | Qt::Key_Minus, Qt::CTRL | Qt::Key_0};
    for (const QKeyCombination step : steps) {
        press(step);
        // The line may begin earlier than before because the text wraps anew, but the old offset
        // must lie within it: a line of 70 characters from 60,000 still holds 60,030. It is
        // measured against the first position each time, so small shifts can't add up unnoticed.
        const int shownTop = topOffset();
        EXPECT_LE(shownTop, top) << window->scale();
        EXPECT_GT(shownTop + pane->visibleLineText(0).size(), top) << window->scale();
        EXPECT_TRUE(pane->visibleLineText(0).contains(firstName)) << window->scale();
    }
    EXPECT_EQ(topOffset(), top) << "back at the own size, the same line is at the top";

    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    for (const QKeyCombination step : steps) {
        // At the end of the list each step is compared with the one before it, and either the end
        // is still in view or the former top line still holds its place.
        const int before = topOffset();
        press(step);
        EXPECT_TRUE(showsTheEnd() || (topOffset() <= before &&
                                      topOffset() + pane->visibleLineText(0).size() > before))
            << window->scale();
    }
    EXPECT_TRUE(showsTheEnd());
    EXPECT_EQ(bar->value(), bar->maximum());
}

struct FitCase
{
    const char *label;
    QSize available;
    int largest;
};

class FitTest : public ::testing::TestWithParam<FitCase>
{
};

// The factor is the whole number of times the own size fits in both directions, held between 1 and
// 4. For full_hd, 1920 / 485 gives 3 but 1040 / 387 gives 2, so the height decides; in
// narrow_and_tall the width does. An area smaller than the device still gives 1, and huge stops at
// 4.
TEST_P(FitTest, TheLargestFactorFitsTheAvailableArea)
{
    EXPECT_EQ(largestScaleWithin(GetParam().available, OwnSize), GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FitTest,
    ::testing::Values(FitCase{"too_small", {400, 300}, 1}, FitCase{"own_size", {485, 387}, 1},
                      FitCase{"one_pixel_short_of_two", {970, 773}, 1},
                      FitCase{"exactly_two", {970, 774}, 2}, FitCase{"laptop", {1366, 728}, 1},
                      FitCase{"full_hd", {1920, 1040}, 2},
                      FitCase{"narrow_and_tall", {1000, 2000}, 2},
                      FitCase{"large", {2560, 1560}, 4}, FitCase{"huge", {7680, 4280}, 4}),
    RowName());

} // namespace
} // namespace faunapad::test
