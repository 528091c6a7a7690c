// The device on a screen scaled by two: the layout keeps its place and the skin stays crisp.

#include "crispskin.h"
#include "devicefixture.h"
#include "elements.h"
#include "offscreenscreen.h"

#include <QApplication>

#include <QFile>
#include <QTest>

namespace faunapad::test {
namespace {

constexpr char SkinResource[] = ":/faunapad/skin.bmp";

// Every window of this executable is scaled by two: the factor is read when the application
// object is made, so it is set before main runs.
const bool ScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");
// 2560 x 1600 device pixels: 1280 x 800 logical ones, room for the device enlarged twice.
const bool OnALaptopScreen = useOffscreenScreen({2560, 1600});

class ScaledDeviceTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
        ASSERT_TRUE(ScaledByTwo);
        ASSERT_TRUE(OnALaptopScreen);
        ASSERT_EQ(window->devicePixelRatioF(), 2.0);
        shot = window->grab().toImage();
    }

    // The device pixels that show the logical pixel (x, y) of the window.
    QRect devicePixelsOf(int x, int y) const { return {2 * x, 2 * y, 2, 2}; }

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
    EXPECT_EQ(window->size(), Form1::ClientSize);
    EXPECT_EQ(shot.size(), Form1::ClientSize * 2);
}

TEST_F(ScaledDeviceTest, BusyLightFillsTwiceItsPlace)
{
    const QRect light = busyLight()->geometry();
    ASSERT_EQ(light, QRect(56, 296, 65, 41));
    EXPECT_TRUE(allPixelsAre(QRect(light.topLeft() * 2, light.size() * 2), BusyLight::IdleColour));
}

// Every hotspot lies over the same skin pixels as at scale one, and each skin pixel is a
// clean two-by-two block: nothing shifted, nothing blurred.
TEST_F(ScaledDeviceTest, HotspotsLieOverTheirPaintedButtonsDrawnCrisply)
{
    if (!QFile::exists(QString::fromLatin1(SkinResource)))
        GTEST_SKIP() << "this build has no skin artwork";
    const QImage skin =
        QImage(QString::fromLatin1(SkinResource)).convertToFormat(QImage::Format_RGB32);
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        SCOPED_TRACE(hotspot->objectName().toStdString());
        const QRect place = hotspot->geometry();
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                ASSERT_TRUE(allPixelsAre(devicePixelsOf(x, y), skin.pixelColor(x, y)))
                    << "at " << x << ", " << y;
    }
}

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
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(keywordBox(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->scale(), 2) << "three times 485 x 387 does not fit in 1280 x 800";
    EXPECT_EQ(window->size(), Form1::ClientSize * 2);
    shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), Form1::ClientSize * 4);
    const QRect light(QPoint(56, 296) * 4, QSize(65, 41) * 4);
    EXPECT_EQ(busyLight()->geometry(), QRect(QPoint(56, 296) * 2, QSize(65, 41) * 2));
    EXPECT_TRUE(allPixelsAre(light, BusyLight::IdleColour));
    EXPECT_NE(shot.pixelColor(light.topLeft() - QPoint(1, 1)), BusyLight::IdleColour)
        << "the light ends at its place";
}

struct CrispCase
{
    const char *label;
    qreal ratio;
    int factor; // device pixels per art pixel in the pixmap
    bool smoothing;
    int scale = 1; // the device's enlargement, already part of the ratio
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const CrispCase &testCase, std::ostream *out)
{
    *out << testCase.label;
}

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

TEST_P(CrispPixmapTest, EnlargesByAWholeFactorWithoutBlending)
{
    const CrispCase &c = GetParam();
    const QImage art = checkedArt();
    const QImage crisp = crispPixmap(art, c.ratio, c.scale).toImage();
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
    [](const auto &info) { return std::string(info.param.label); });

TEST(CrispPixmap, NoArtGivesNoPixmap)
{
    EXPECT_TRUE(crispPixmap(QImage(), 2.0).isNull());
}

} // namespace
} // namespace faunapad::test
