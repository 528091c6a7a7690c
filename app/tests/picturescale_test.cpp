// The picture display at every ratio of device pixels to picture pixels that this executable's
// screen (FAUNAPAD_SCREEN_RATIO device pixels per logical pixel) and the enlargement give: it
// shows the smallest larger drawing of the picture at least that large, scaled down smoothly
// between scales, or else the picture itself by whole pixels; a drawing that is missing,
// broken or of another size is passed over without a word; the click area stays the
// picture's; copying and saving give the sharpest drawing there is.

#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/offscreenscreen.h"
#include "tests/support/testrows.h"

#include <QDir>
#include <QImageReader>
#include <QMenu>

#include <cmath>
#include <map>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

constexpr double ScreenRatio = FAUNAPAD_SCREEN_RATIO;
// Room for the device enlarged four times: 2000 x 1600 logical pixels.
const bool OnALargeScreen = useOffscreenScreen(
    QSize(std::lround(2000 * ScreenRatio), std::lround(1600 * ScreenRatio)), ScreenRatio);

// The topic picture the tests show, and its place on the device at its own size.
const QSize AntSize{40, 30};
const QPoint DisplayCorner{56, 112};

// A checkerboard of single pixels, `colour` and white, with `colour` at the top left: scaled
// smoothly it turns into their mix, enlarged by whole pixels it keeps its squares.
QImage checkerboard(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, (x + y) % 2 == 0 ? colour : QColor(Qt::white));
    return picture;
}

// The picture and its drawings at 2x and 4x, each of its own colour.
const QColor PictureColour(200, 30, 30);
const std::map<int, QColor> DrawingColours{
    {1, PictureColour}, {2, QColor(20, 160, 20)}, {4, QColor(30, 30, 220)}};

QImage drawingAt(int scale)
{
    return checkerboard(AntSize * scale, DrawingColours.at(scale));
}

// What lies in the content folder under a drawing's name.
enum class File { Fits, Missing, Broken, WrongSize };

void writeDrawing(int scale, File file)
{
    const std::string name = "ant@" + std::to_string(scale) + "x.img";
    switch (file) {
    case File::Fits:
        writeScrambledPicture(name, drawingAt(scale), "PNG");
        break;
    case File::Missing:
        break;
    case File::Broken:
        writeScrambled(name, "\x89PNG\r\n\x1a\n but nothing after the signature");
        break;
    case File::WrongSize:
        writeScrambledPicture(name, checkerboard(AntSize * scale + QSize(1, 0), Qt::black), "PNG");
        break;
    }
}

double meanDistance(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    return sum / (3.0 * a.width() * a.height());
}

class PictureScaleTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OnALargeScreen);
        writeSampleContent();
        writeScrambledPicture("ant.img", drawingAt(1), "PNG");
    }

    // Starts the device, finds ANT and enlarges the device `enlargement` times.
    void showAnt(int enlargement)
    {
        ASSERT_TRUE(start());
        ASSERT_EQ(window->devicePixelRatioF(), ScreenRatio);
        search(QStringLiteral("ant"));
        ASSERT_EQ(keywordText(), QStringLiteral("ANT"));
        window->setScale(enlargement);
        ASSERT_EQ(window->scale(), enlargement);
    }

    // The display's device pixels in a shot of the whole window.
    QImage displayedPixels() const
    {
        const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place = pictureScreen()->geometry();
        return shot.copy(QRect((QPointF(place.topLeft()) * ScreenRatio).toPoint(),
                               (QSizeF(place.size()) * ScreenRatio).toSize()));
    }

    // `drawing` as the display should show it in `size` device pixels: pixel for pixel when
    // that is its size, by whole pixels when that is a whole multiple of it, else scaled.
    static QImage expectedPixels(const QImage &drawing, QSize size)
    {
        return drawing.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
};

struct ScaleCase
{
    const char *label;
    double screenRatio;
    int enlargement;
    int shown;  // the drawing that shows: 1 for the picture itself
    bool exact; // every device pixel as expectedPixels gives it; else the drawing's mix
};

class DrawingShownTest : public PictureScaleTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(DrawingShownTest, ShowsTheSmallestDrawingAtLeastAsLargeAsTheScreen)
{
    const ScaleCase &c = GetParam();
    writeDrawing(2, File::Fits);
    writeDrawing(4, File::Fits);
    ASSERT_NO_FATAL_FAILURE(showAnt(c.enlargement));

    const QImage shown = displayedPixels();
    const QSize deviceSize = (QSizeF(AntSize) * ScreenRatio * c.enlargement).toSize();
    ASSERT_EQ(shown.size(), deviceSize);
    const QImage drawing = drawingAt(c.shown);
    if (c.exact) {
        EXPECT_EQ(shown, expectedPixels(drawing, deviceSize));
    } else {
        // Scaled smoothly, the checkerboard is its two colours mixed: near the mix of the
        // drawing shown, far from the others'.
        const QImage smooth =
            drawing.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const auto &[scale, colour] : DrawingColours) {
            const double distance =
                meanDistance(shown, drawingAt(scale).scaled(deviceSize, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
            if (scale == c.shown)
                EXPECT_LT(distance, 25) << "drawing " << scale;
            else
                EXPECT_GT(distance, 40) << "drawing " << scale;
        }
        EXPECT_LT(meanDistance(shown, smooth), 25);
    }
    EXPECT_TRUE(platform.messages.size() == 1) << platform.messages.join('\n').toStdString();
}

const ScaleCase ScaleCases[] = {
    ScaleCase{"own_size", 1, 1, 1, true},
    ScaleCase{"enlarged_twice", 1, 2, 2, true},
    ScaleCase{"enlarged_three_times", 1, 3, 4, false},
    ScaleCase{"enlarged_four_times", 1, 4, 4, true},
    ScaleCase{"screen_one_and_a_half", 1.5, 1, 2, false},
    ScaleCase{"screen_one_and_a_half_enlarged_twice", 1.5, 2, 4, false},
    ScaleCase{"screen_one_and_a_half_enlarged_four_times", 1.5, 4, 1, true},
    ScaleCase{"screen_twice", 2, 1, 2, true},
    ScaleCase{"screen_twice_enlarged_twice", 2, 2, 4, true},
    ScaleCase{"screen_twice_enlarged_three_times", 2, 3, 1, true},
    ScaleCase{"screen_twice_enlarged_four_times", 2, 4, 1, true},
    ScaleCase{"screen_three_times", 3, 1, 4, false},
    ScaleCase{"screen_three_times_enlarged_twice", 3, 2, 1, true},
    ScaleCase{"screen_four_times", 4, 1, 4, true},
    ScaleCase{"screen_four_times_enlarged_twice", 4, 2, 1, true}};

// The rows for this executable's screen.
std::vector<ScaleCase> casesOnThisScreen()
{
    std::vector<ScaleCase> cases;
    for (const ScaleCase &c : ScaleCases)
        if (c.screenRatio == ScreenRatio)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ratios, DrawingShownTest, ::testing::ValuesIn(casesOnThisScreen()),
                         RowName());

struct FallbackCase
{
    const char *label;
    File twice;
    File fourTimes;
    int shown; // the drawing that shows at the first ratio of 2 or more
};

class DrawingFallbackTest : public PictureScaleTest,
                            public ::testing::WithParamInterface<FallbackCase>
{
};

// At the smallest enlargement that gives two or more device pixels per picture pixel: two on
// a screen of ratio 1, three on one of 1.5, one on those of 2 and more.
TEST_P(DrawingFallbackTest, PassesOverADrawingThatIsNotThereOrDoesNotFit)
{
    const FallbackCase &c = GetParam();
    const int enlargement = static_cast<int>(std::ceil(2 / ScreenRatio));
    writeDrawing(2, c.twice);
    writeDrawing(4, c.fourTimes);
    ASSERT_NO_FATAL_FAILURE(showAnt(enlargement));

    const QImage shown = displayedPixels();
    const QSize deviceSize = AntSize * static_cast<int>(ScreenRatio * enlargement);
    ASSERT_EQ(shown.size(), deviceSize);
    if (c.shown == 4)
        EXPECT_LT(meanDistance(shown, drawingAt(4).scaled(deviceSize, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation)),
                  25);
    else
        EXPECT_EQ(shown, expectedPixels(drawingAt(c.shown), deviceSize));
    EXPECT_EQ(platform.messages.size(), 1) << platform.messages.join('\n').toStdString();
    EXPECT_EQ(outputText(), QStringLiteral("A small hard worker."));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrawingFallbackTest,
    ::testing::Values(FallbackCase{"none", File::Missing, File::Missing, 1},
                      FallbackCase{"only_four_times", File::Missing, File::Fits, 4},
                      FallbackCase{"broken", File::Broken, File::Missing, 1},
                      FallbackCase{"broken_before_a_larger_one", File::Broken, File::Fits, 4},
                      FallbackCase{"of_another_size", File::WrongSize, File::Missing, 1},
                      FallbackCase{"both_broken", File::Broken, File::WrongSize, 1}),
    RowName());

class DisplayPlaceTest : public PictureScaleTest, public ::testing::WithParamInterface<int>
{
};

// However sharp the drawing shown, the display covers the picture's place at the enlargement
// and takes the clicks there, up to its last pixel and not one beyond.
TEST_P(DisplayPlaceTest, ClickAreaIsThePicturesAtTheEnlargement)
{
    const int k = GetParam();
    writeDrawing(2, File::Fits);
    writeDrawing(4, File::Fits);
    ASSERT_NO_FATAL_FAILURE(showAnt(k));

    const QRect place(DisplayCorner * k, AntSize * k);
    EXPECT_EQ(pictureScreen()->geometry(), place);
    EXPECT_EQ(window->childAt(place.topLeft()), pictureScreen());
    EXPECT_EQ(window->childAt(place.bottomRight()), pictureScreen());
    EXPECT_NE(window->childAt(place.bottomRight() + QPoint(1, 1)), pictureScreen());

    click("imgHelp");
    clickWindowAt(place.bottomRight());
    EXPECT_TRUE(outputText().startsWith(QStringLiteral("This is the display screen.")));
}

// Every enlargement up to eight device pixels per picture pixel: beyond that the window's
// buffer grows to hundreds of megabytes while the display's place is found no differently.
std::vector<int> enlargementsOnThisScreen()
{
    std::vector<int> enlargements;
    for (int k = 1; k <= 4 && ScreenRatio * k <= 8; ++k)
        enlargements.push_back(k);
    return enlargements;
}

INSTANTIATE_TEST_SUITE_P(Enlargements, DisplayPlaceTest,
                         ::testing::ValuesIn(enlargementsOnThisScreen()),
                         [](const auto &info) { return "times_" + std::to_string(info.param); });

class SharpestCopyTest : public PictureScaleTest
{
protected:
    QMenu *pictureMenu() const { return window->findChild<QMenu *>(QStringLiteral("pictureMenu")); }

    void choose(const QString &text)
    {
        clickWindowAt(pictureScreen()->mapTo(window.get(), pictureScreen()->rect().center()),
                      Qt::RightButton);
        chooseFromMenu(pictureMenu(), text);
    }
};

// At the device's own size too, where the screen shows the picture itself.
TEST_F(SharpestCopyTest, CopyAndSaveGiveTheLargestDrawingThatReads)
{
    writeDrawing(2, File::Fits);
    writeDrawing(4, File::Fits);
    ASSERT_NO_FATAL_FAILURE(showAnt(1));

    choose(QStringLiteral("Copy Picture"));
    EXPECT_EQ(platform.clipboard.convertToFormat(QImage::Format_RGB32), drawingAt(4));

    platform.saveFileAnswer = QStringLiteral("ant.png");
    choose(QStringLiteral("Save Picture As..."));
    EXPECT_EQ(QImage(QStringLiteral("ant.png")).convertToFormat(QImage::Format_RGB32),
              drawingAt(4));
}

TEST_F(SharpestCopyTest, CopyPassesOverABrokenDrawing)
{
    writeDrawing(2, File::Fits);
    writeDrawing(4, File::Broken);
    ASSERT_NO_FATAL_FAILURE(showAnt(1));
    choose(QStringLiteral("Copy Picture"));
    EXPECT_EQ(platform.clipboard.convertToFormat(QImage::Format_RGB32), drawingAt(2));
}

TEST_F(SharpestCopyTest, WithoutDrawingsCopyGivesThePictureItself)
{
    ASSERT_NO_FATAL_FAILURE(showAnt(2));
    choose(QStringLiteral("Copy Picture"));
    EXPECT_EQ(platform.clipboard.convertToFormat(QImage::Format_RGB32), drawingAt(1));
    EXPECT_EQ(platform.messages.size(), 1);
}

} // namespace
} // namespace faunapad::test
