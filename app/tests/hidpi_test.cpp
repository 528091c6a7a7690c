// The device on a screen scaled by two: the layout keeps its place and the skin stays sharp,
// drawn at the screen's scale times the enlargement where such a drawing exists.

#include "app/crispskin.h"
#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/offscreenscreen.h"
#include "tests/support/testrows.h"

#include <QApplication>

#include <QDir>
#include <QResource>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <future>
#include <system_error>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
// The window's client area at the device's own size.
const QSize OwnSize{485, 387};

// Every window of this executable is scaled by two: the factor is read when the application
// object is made, so it is set before main runs.
const bool ScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");
// 3880 x 2400 device pixels: 1940 x 1200 logical ones, room for the device enlarged three times.
const bool OnALargeScreen = useOffscreenScreen({3880, 2400});

class ScaledDeviceTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
        ASSERT_TRUE(ScaledByTwo);
        ASSERT_TRUE(OnALargeScreen);
        ASSERT_EQ(window->devicePixelRatioF(), 2.0);
        shot = window->grab().toImage();
    }

    bool allPixelsAre(const QRect &area, QColor colour) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) != colour)
                    return false;
        return true;
    }

    QImage shot;
};

TEST_F(ScaledDeviceTest, WindowIsTwiceItsSizeInDevicePixels)
{
    EXPECT_EQ(window->size(), OwnSize);
    EXPECT_EQ(shot.size(), OwnSize * 2);
}

TEST_F(ScaledDeviceTest, BusyLightFillsTwiceItsPlace)
{
    const QRect light = busyLight()->geometry();
    ASSERT_EQ(light, QRect(56, 296, 65, 41));
    EXPECT_TRUE(allPixelsAre(QRect(light.topLeft() * 2, light.size() * 2), QColor(0, 0, 128)));
}

struct SkinCase
{
    const char *label;
    int scale;   // the device's enlargement
    int drawing; // the skin drawing that shows: 1 for the bitmap
    int repeat;  // device pixels across and down per pixel of that drawing
};

class ScaledSkinTest : public ScaledDeviceTest, public ::testing::WithParamInterface<SkinCase>
{
};

// Over every hotspot the window shows the skin drawn for its device pixels, each pixel of the
// drawing on exactly one device pixel; without such a drawing, the bitmap by whole pixels.
TEST_P(ScaledSkinTest, HotspotsShowTheSkinDrawnForTheirDevicePixels)
{
    const SkinCase &c = GetParam();
    window->setScale(c.scale);
    ASSERT_EQ(window->scale(), c.scale);
    shot = shotWithItsOwnSkin();
    const int ratio = 2 * c.scale;
    ASSERT_EQ(shot.size(), OwnSize * ratio);
    const QImage drawing = skinDrawing(c.drawing);
    ASSERT_FALSE(drawing.isNull());
    EXPECT_EQ(hotspotPixelsDifferingFrom(shot, drawing, ratio, c.repeat), 0);
    if (c.drawing > 1) {
        EXPECT_GT(hotspotPixelsDifferingFrom(shot, skinDrawing(1), ratio, ratio), 0)
            << "not the bitmap enlarged";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledSkinTest,
                         ::testing::Values(SkinCase{"own_size", 1, 2, 1},
                                           SkinCase{"enlarged_twice", 2, 4, 1},
                                           SkinCase{"enlarged_three_times", 3, 1, 6}),
                         RowName());

TEST_F(ScaledDeviceTest, ClicksReachTheHotspotsAtTheirScaledPlace)
{
    click("imgHelp");
    EXPECT_TRUE(outputText().startsWith("Click on a button"));
    click("imgNextTopic");
    EXPECT_EQ(outputText(),
              "Use these buttons to move to the previous or next alphabetical topic.");
}

TEST_F(ScaledDeviceTest, EnlargementMultipliesWithTheScreensScaleUpToWhatFits)
{
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(keywordBox(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->scale(), 3) << "four times 485 x 387 does not fit in 1940 x 1200";
    EXPECT_EQ(window->size(), OwnSize * 3);
    shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), OwnSize * 6);
    const QRect light(QPoint(56, 296) * 6, QSize(65, 41) * 6);
    EXPECT_EQ(busyLight()->geometry(), QRect(QPoint(56, 296) * 3, QSize(65, 41) * 3));
    EXPECT_TRUE(allPixelsAre(light, QColor(0, 0, 128)));
    EXPECT_NE(shot.pixelColor(light.topLeft() - QPoint(1, 1)), QColor(0, 0, 128))
        << "the light ends at its place";
}

TEST_F(ScaledDeviceTest, DrawsTheSkinForItsScreenBeforeItIsShown)
{
    const Form1 unshown(platform);
    EXPECT_TRUE(unshown.skin().holds(2.0, 1));
    EXPECT_FALSE(unshown.skin().isShowing(2.0, 1));
    EXPECT_TRUE(window->skin().isShowing(2.0, 1)) << "the shown window shows it";
}

// After each first frame at a size the next enlargement's skin is drawn ahead, and the step
// shows that drawing, once it is done if it is not yet; nothing is drawn beyond the largest
// size that fits.
TEST_F(ScaledDeviceTest, DrawsTheNextEnlargementAheadAndShowsItAfterTheStep)
{
    const QList<int> drawn(layout::SkinVariantScales.begin(), layout::SkinVariantScales.end());
    for (const int next : {2, 3}) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->skin().holds(2.0, next)) << next;
        window->setScale(next);
        EXPECT_EQ(window->grab().size(), OwnSize * 2 * next) << "the step shows at once";
        shot = shotWithItsOwnSkin();
        ASSERT_FALSE(shot.isNull()) << "the drawing never showed";
        const SkinChoice choice = chooseSkin(2.0 * next, drawn);
        EXPECT_EQ(
            hotspotPixelsDifferingFrom(shot, skinDrawing(choice.variant), 2 * next, choice.repeat),
            0)
            << next;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->skin().holds(2.0, 4)) << "four times does not fit";
}

struct CrispCase
{
    const char *label;
    qreal ratio;
    int factor; // device pixels per art pixel in the pixmap
    bool smoothing;
    int scale = 1; // the device's enlargement, already part of the ratio
};

class CrispPixmapTest : public ::testing::TestWithParam<CrispCase>
{
};

// A 3 x 2 picture with a different colour in every pixel.
QImage checkedArt()
{
    QImage art(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixelColor(x, y, QColor(40 * x, 100 * y, 200));
    return art;
}

// A skin of the bitmap alone is enlarged by whole pixels at every ratio.
TEST_P(CrispPixmapTest, EnlargesByAWholeFactorWithoutBlending)
{
    const CrispCase &c = GetParam();
    const QImage art = checkedArt();
    QTemporaryDir folder;
    ASSERT_TRUE(art.save(folder.filePath(QStringLiteral("skin.bmp")), "BMP"));
    const QImage crisp = Skin(folder.path()).imageFor(c.ratio / c.scale, c.scale);
    EXPECT_EQ(crisp.devicePixelRatio(), static_cast<qreal>(c.factor) / c.scale);
    EXPECT_EQ(crisp.deviceIndependentSize().toSize(), art.size() * c.scale);
    ASSERT_EQ(crisp.size(), art.size() * c.factor);
    for (int y = 0; y < crisp.height(); ++y)
        for (int x = 0; x < crisp.width(); ++x)
            ASSERT_EQ(crisp.pixelColor(x, y), art.pixelColor(x / c.factor, y / c.factor))
                << "at " << x << ", " << y;
    EXPECT_EQ(needsSmoothing(c.ratio), c.smoothing);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, CrispPixmapTest,
    ::testing::Values(CrispCase{"one", 1.0, 1, false}, CrispCase{"two", 2.0, 2, false},
                      CrispCase{"three", 3.0, 3, false},
                      CrispCase{"one_and_a_quarter", 1.25, 2, true},
                      CrispCase{"one_and_a_half", 1.5, 2, true},
                      CrispCase{"two_and_a_half", 2.5, 3, true},
                      CrispCase{"enlarged_twice", 2.0, 2, false, 2},
                      CrispCase{"two_enlarged_twice", 4.0, 4, false, 2},
                      CrispCase{"one_and_a_quarter_enlarged_twice", 2.5, 3, true, 2}),
    RowName());

TEST(CrispPixmap, NoArtGivesNoPixmap)
{
    QTemporaryDir empty;
    EXPECT_TRUE(Skin(empty.path()).imageFor(2.0, 1).isNull());
}

struct ChoiceCase
{
    const char *label;
    qreal ratio;
    QList<int> variants;
    SkinChoice choice;
};

class SkinChoiceTest : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(SkinChoiceTest, TakesTheDrawingAtTheNextWholeRatioOrTheBitmap)
{
    const SkinChoice choice = chooseSkin(GetParam().ratio, GetParam().variants);
    EXPECT_EQ(choice.variant, GetParam().choice.variant);
    EXPECT_EQ(choice.repeat, GetParam().choice.repeat);
}

const QList<int> AllVariants{2, 3, 4};

INSTANTIATE_TEST_SUITE_P(
    Ratios, SkinChoiceTest,
    ::testing::Values(ChoiceCase{"one", 1.0, AllVariants, {1, 1}},
                      ChoiceCase{"two", 2.0, AllVariants, {2, 1}},
                      ChoiceCase{"three", 3.0, AllVariants, {3, 1}},
                      ChoiceCase{"four", 4.0, AllVariants, {4, 1}},
                      ChoiceCase{"one_and_a_quarter", 1.25, AllVariants, {2, 1}},
                      ChoiceCase{"one_and_a_half", 1.5, AllVariants, {2, 1}},
                      ChoiceCase{"three_and_three_quarters", 3.75, AllVariants, {4, 1}},
                      ChoiceCase{"four_and_a_half", 4.5, AllVariants, {1, 5}},
                      ChoiceCase{"six", 6.0, AllVariants, {1, 6}},
                      ChoiceCase{"two_without_drawings", 2.0, {}, {1, 2}},
                      ChoiceCase{"one_and_a_half_without_drawings", 1.5, {}, {1, 2}},
                      ChoiceCase{"three_with_only_two", 3.0, {2}, {1, 3}}),
    RowName());

// A skin folder with the bitmap and, when asked, a drawing at twice its size.
class SkinFolderTest : public ::testing::Test
{
protected:
    void writeSkin(bool withDrawing)
    {
        ASSERT_TRUE(bitmap.save(folder.filePath(QStringLiteral("skin.bmp")), "BMP"));
        if (withDrawing) {
            ASSERT_TRUE(drawing.save(folder.filePath(skinDrawingName(2)), "PPM"));
        }
    }

    QTemporaryDir folder;
    QImage bitmap = solidPicture(6, 4, QColor(200, 10, 10)).convertToFormat(QImage::Format_RGB32);
    QImage drawing = solidPicture(12, 8, QColor(10, 200, 10)).convertToFormat(QImage::Format_RGB32);
};

TEST_F(SkinFolderTest, FindsItsDrawingsAndShowsThemAtTheirRatio)
{
    writeSkin(true);
    const Skin skin(folder.path());
    for (const auto &[ratio, scale] : {std::pair(2.0, 1), std::pair(1.0, 2), std::pair(1.5, 1)}) {
        const QImage shown = skin.imageFor(ratio, scale);
        EXPECT_EQ(shown.size(), drawing.size()) << ratio << " x " << scale;
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), bitmap.size() * scale);
        EXPECT_EQ(shown.pixelColor(0, 0), drawing.pixelColor(0, 0));
    }
}

// A drawing in the uncompressed form's place, here written by Qt's own BMP writer (24 bits a
// pixel, bottom row first), is read by the BMP reader when its bytes cannot be seen in place.
TEST_F(SkinFolderTest, ReadsADrawingInTheUncompressedFormsPlace)
{
    writeSkin(false);
    ASSERT_TRUE(drawing.save(folder.filePath(skinPixelsName(2)), "BMP"));
    const Skin skin(folder.path());
    const QImage shown = skin.imageFor(2.0, 1);
    EXPECT_EQ(shown.format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), bitmap.size());
    EXPECT_EQ(shown, drawing);
}

TEST_F(SkinFolderTest, WithoutDrawingsShowsTheBitmapByWholePixels)
{
    writeSkin(false);
    const Skin skin(folder.path());
    const QImage shown = skin.imageFor(2.0, 2);
    EXPECT_EQ(shown.size(), bitmap.size() * 4);
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), bitmap.size() * 2);
    EXPECT_EQ(shown.pixelColor(0, 0), bitmap.pixelColor(0, 0));
}

// Draws at once on the calling thread, as a worker that has finished by the time it is asked.
std::future<QImage> drawAtOnce(std::function<QImage()> draw)
{
    std::promise<QImage> drawn;
    drawn.set_value(draw());
    return drawn.get_future();
}

std::future<QImage> noThreadStarts(std::function<QImage()>)
{
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// The drawing is read when it is prepared: with its file gone, only the prepared drawing can
// show at its size, instead of the bitmap by whole pixels.
TEST_F(SkinFolderTest, ADrawingPreparedAheadIsTheOneShownAtItsSize)
{
    writeSkin(true);
    SkinPixmaps skins{Skin(folder.path()), drawAtOnce};
    skins.prepare(1.0, 2);
    EXPECT_TRUE(skins.holds(1.0, 2));
    EXPECT_FALSE(skins.isShowing(1.0, 2));
    ASSERT_TRUE(QFile::remove(folder.filePath(skinDrawingName(2))));
    const QImage shown = skins.show(1.0, 2).toImage();
    EXPECT_TRUE(skins.isShowing(1.0, 2));
    EXPECT_EQ(shown.size(), drawing.size());
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), bitmap.size() * 2);
    EXPECT_EQ(shown.pixelColor(0, 0), drawing.pixelColor(0, 0));
}

// On a real thread of its own the drawing ahead gives the same skin as drawing it when shown.
TEST_F(SkinFolderTest, ADrawingOnAThreadOfItsOwnIsTheDrawingOfItsSize)
{
    writeSkin(true);
    SkinPixmaps skins{Skin(folder.path())};
    skins.prepare(1.0, 2);
    EXPECT_TRUE(skins.holds(1.0, 2));
    EXPECT_EQ(skins.show(1.0, 2).toImage(), Skin(folder.path()).imageFor(1.0, 2));
}

// Where no thread can be started (a thread or address-space limit), nothing is drawn ahead and
// the skin is drawn when it is shown, instead of waiting for a drawing that never starts.
TEST_F(SkinFolderTest, WithoutAThreadTheSkinIsDrawnWhenShown)
{
    writeSkin(true);
    SkinPixmaps skins{Skin(folder.path()), noThreadStarts};
    skins.prepare(1.0, 2);
    EXPECT_FALSE(skins.holds(1.0, 2));
    const QImage shown = skins.show(1.0, 2).toImage();
    EXPECT_EQ(shown.size(), drawing.size());
    EXPECT_EQ(shown.pixelColor(0, 0), drawing.pixelColor(0, 0));
}

TEST_F(SkinFolderTest, KeepsTheSkinShownBeforeAndTellsSizesOfTheSameRatioApart)
{
    writeSkin(true);
    SkinPixmaps skins{Skin(folder.path())};
    const qint64 ownSize = skins.show(1.0, 1).cacheKey();
    const qint64 enlarged = skins.show(1.0, 2).cacheKey();
    EXPECT_EQ(skins.show(1.0, 1).cacheKey(), ownSize);
    EXPECT_EQ(skins.show(1.0, 2).cacheKey(), enlarged);
    EXPECT_TRUE(skins.holds(1.0, 1));
    EXPECT_FALSE(skins.holds(2.0, 1)) << "the same ratio on a screen scaled by two";
    const QPixmap onScaledScreen = skins.show(2.0, 1);
    EXPECT_EQ(onScaledScreen.deviceIndependentSize().toSize(), bitmap.size());
    EXPECT_EQ(skins.show(1.0, 2).cacheKey(), enlarged);
    EXPECT_FALSE(skins.holds(1.0, 1)) << "only the last two are kept";
}

// The drawings twice and three times the size are compressed; the one four times the size, the
// largest, is held as the screen's own pixels.
const QStringList SkinDrawingFiles{"skin@2x.ppm", "skin@3x.ppm", "skin@4x.bmp"};

TEST(SkinResources, HoldTheBitmapAndTheDrawingsAtTwoThreeAndFourTimesItsSize)
{
    const QImage bitmap(QStringLiteral(":/faunapad/skin.bmp"));
    EXPECT_EQ(bitmap.size(), QSize(480, 384));
    EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
    EXPECT_EQ(QDir(QStringLiteral(":/faunapad")).entryList({QStringLiteral("skin@*")}),
              SkinDrawingFiles);
    for (const int scale : AllVariants)
        EXPECT_EQ(skinDrawing(scale).size(), QSize(480, 384) * scale);
    for (const QString &name : SkinDrawingFiles)
        EXPECT_FALSE(QImage(QStringLiteral(":/faunapad/") + name).hasAlphaChannel())
            << name.toStdString();
}

// The program holds exactly the pixels the skin generator wrote, as it reads them and as the
// standard readers of their formats do.
TEST(SkinResources, HoldTheGeneratorsDrawingsPixelForPixel)
{
    for (const int scale : AllVariants) {
        const QImage generated =
            QImage(QStringLiteral(FAUNAPAD_ASSETS_DIR "/") + skinVariantFileName(scale))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(generated.isNull()) << scale;
        EXPECT_EQ(skinDrawing(scale), generated) << scale;
        const QString file = SkinDrawingFiles[scale - 2];
        EXPECT_EQ(
            QImage(QStringLiteral(":/faunapad/") + file).convertToFormat(QImage::Format_RGB32),
            generated)
            << file.toStdString();
    }
}

// At a screen scale of four the window opens with the skin's pixels as the program holds
// them: nothing is unpacked, converted or copied before the first paint.
TEST(SkinResources, ShowTheLargestDrawingFromTheProgramsOwnPages)
{
    const QResource held(QStringLiteral(":/faunapad/") + skinPixelsName(4));
    ASSERT_TRUE(held.isValid());
    EXPECT_EQ(held.compressionAlgorithm(), QResource::NoCompression);
    const QImage shown = Skin(layout::ResourceFolder).imageFor(4.0, 1);
    ASSERT_EQ(shown.size(), QSize(480, 384) * 4);
    EXPECT_EQ(shown.format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.devicePixelRatio(), 4.0);
    const uchar *heldBytes = held.data();
    EXPECT_TRUE(shown.constBits() > heldBytes && shown.constBits() < heldBytes + held.size())
        << "the skin shown is a copy";
}

// A top-down 32-bit BMP of 3 x 2 pixels, each of its own colour, as faunapad-skinresource
// writes one, in memory on a four-byte boundary.
class BmpInMemoryTest : public ::testing::Test
{
public:
    static constexpr int PixelsAt = 64;

    void SetUp() override
    {
        const QImage art = checkedArt();
        size = PixelsAt + art.width() * art.height() * 4;
        // A word to spare, for a fault that moves the pixels on.
        storage.assign(static_cast<std::size_t>(size / 4 + 1), 0);
        put(0, 'B' | ('M' << 8), 2);
        put(2, quint32(size), 4);
        put(10, PixelsAt, 4);
        put(14, 40, 4);
        put(18, quint32(art.width()), 4);
        put(22, quint32(-art.height()), 4);
        put(26, 1, 2);
        put(28, 32, 2);
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                put(PixelsAt + 4 * (y * art.width() + x), art.pixel(x, y), 4);
    }

    void put(int at, quint32 value, int fieldSize)
    {
        for (int i = 0; i < fieldSize; ++i)
            data()[at + i] = static_cast<uchar>(value >> (8 * i));
    }
    uchar *data() { return reinterpret_cast<uchar *>(storage.data()); }
    QImage seen() { return screenPixelsOfBmp(data(), size); }

    // Held as words, so that the pixels lie on a four-byte boundary.
    std::vector<quint32> storage;
    qint64 size = 0;
};

TEST_F(BmpInMemoryTest, IsSeenInPlaceAsTheScreensPixels)
{
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        GTEST_SKIP() << "the pixels lie in the order of a little-endian processor";
    const QImage pixels = seen();
    ASSERT_FALSE(pixels.isNull());
    EXPECT_EQ(pixels.format(), QImage::Format_RGB32);
    EXPECT_EQ(pixels.constBits(), data() + PixelsAt);
    EXPECT_EQ(pixels, checkedArt());
}

struct BmpFault
{
    const char *label;
    std::function<void(BmpInMemoryTest &)> spoil;
};

class BmpFaultTest : public BmpInMemoryTest, public ::testing::WithParamInterface<BmpFault>
{
};

// Anything but the form written for the program is refused, never read beyond its bytes.
TEST_P(BmpFaultTest, IsNotSeenInPlace)
{
    GetParam().spoil(*this);
    EXPECT_TRUE(seen().isNull());
}

INSTANTIATE_TEST_SUITE_P(Faults, BmpFaultTest,
                         ::testing::Values(BmpFault{"not_a_bmp",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(0, 'P' | ('6' << 8), 2);
                                                    }},
                                           BmpFault{"bottom_row_first",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(22, 2, 4);
                                                    }},
                                           BmpFault{"no_rows",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(22, 0, 4);
                                                    }},
                                           BmpFault{"no_columns",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(18, 0, 4);
                                                    }},
                                           BmpFault{"too_wide",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(18, 100000, 4);
                                                    }},
                                           BmpFault{"negative_width",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(18, quint32(-3), 4);
                                                    }},
                                           BmpFault{"tallest_negative_height",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(22, 0x80000000u, 4);
                                                    }},
                                           BmpFault{"three_bytes_a_pixel",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(28, 24, 2);
                                                    }},
                                           BmpFault{"bit_fields",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(30, 3, 4);
                                                    }},
                                           BmpFault{"two_planes",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(26, 2, 2);
                                                    }},
                                           BmpFault{"old_info_header",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(14, 12, 4);
                                                    }},
                                           BmpFault{"pixels_inside_the_header",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(10, 20, 4);
                                                    }},
                                           BmpFault{"pixels_beyond_the_end",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(10, 0xfffffff0u, 4);
                                                    }},
                                           BmpFault{"pixels_off_a_word_boundary",
                                                    [](BmpInMemoryTest &t) {
                                                        t.put(10, BmpInMemoryTest::PixelsAt + 1, 4);
                                                        t.size += 4;
                                                    }},
                                           BmpFault{"last_pixel_cut",
                                                    [](BmpInMemoryTest &t) {
                                                        --t.size;
                                                    }},
                                           BmpFault{"header_cut",
                                                    [](BmpInMemoryTest &t) {
                                                        t.size = 40;
                                                    }}),
                         RowName());

} // namespace
} // namespace faunapad::test
