/*
 * Gives device tests ways to judge what is on screen: whether the busy light is lit, which sample
 * picture shows, and how far the hotspots differ from a skin drawing. The light is judged by
 * grabbing its pixels, which itself causes painting, so a flag shared with the event watcher keeps
 * those paints out of the record. After each test the window is destroyed first, and then a
 * top-level window that is still visible fails the test.
 */
#include "tests/support/devicefixture.h"

#include "app/crispskin.h"
#include "app/elements.h"
#include "device/layout/devicelayout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QThread>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace faunapad::test {

namespace {

// Set while the light is grabbed: the paint that the grab itself causes is not the device's.
bool grabbingTheLight = false;

} // namespace

bool isLitOnScreen(BusyLight *light)
{
    const QScopedValueRollback<bool> grabbing(grabbingTheLight, true);
    const QImage shot = light->grab().toImage();
    // Only pure cyan at the centre counts as lit; a blended shade does not.
    return shot.pixelColor(shot.rect().center()) == QColor(0, 255, 255);
}

// The watched widget becomes the parent and deletes the watcher with itself. The light is not
// owned and must live as long as events are watched.
LightWatcher::LightWatcher(BusyLight *light, QWidget *watched, QEvent::Type type)
    : QObject(watched)
    , m_light(light)
    , m_type(type)
{
    watched->installEventFilter(this);
}

bool LightWatcher::eventFilter(QObject *, QEvent *event)
{
    // Without the flag, watching the light's own paints would make each grab set off another one
    // without end.
    if (event->type() == m_type && !grabbingTheLight)
        litAtEvents.push_back(isLitOnScreen(m_light));
    // Lets the event go on to the widget. The filter runs before the widget handles it, so the
    // record shows the light as it was at that moment.
    return false;
}

void DeviceTest::TearDown()
{
    window.reset();
    // Widgets given to deleteLater() wait for an event loop, and none is running here, so their
    // deletion is carried out by hand before looking for open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> open;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            open.push_back(std::string(widget->metaObject()->className()) + " " +
                           widget->objectName().toStdString());
    }
    EXPECT_THAT(open, ::testing::IsEmpty()) << "windows left open after the test";
}

void DeviceTest::startWith(std::vector<Topic> topics, std::string extraBody)
{
    DataFile data = sampleDataFile();
    data.topics = std::move(topics);
    data.extraBody = std::move(extraBody);
    writeSampleContent(data);
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(start());
}

std::string DeviceTest::shownPicture() const
{
    const QImage &picture = pictureScreen()->picture();
    return picture.isNull() ? "(none)" : samplePictureStem(picture);
}

QImage skinDrawing(int scale)
{
    // Both branches convert to one format, so that pixel values from either can be compared
    // directly.
    if (scale > 1)
        return Skin(layout::ResourceFolder).drawingAt(scale).convertToFormat(QImage::Format_RGB32);
    return QImage(layout::resourcePath(layout::SkinBitmapFileName))
        .convertToFormat(QImage::Format_RGB32);
}

QImage DeviceTest::shotWithItsOwnSkin() const
{
    QElapsedTimer waiting;
    waiting.start();
    // Events are processed between checks so that the window can go on working while the test
    // waits. After five seconds a null image is returned in place of a shot.
    while (!window->skin().isShowing(window->devicePixelRatioF(), window->scale())) {
        if (waiting.elapsed() > 5'000)
            return {};
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return window->grab().toImage();
}

int DeviceTest::hotspotPixelsDifferingFrom(const QImage &shot, const QImage &drawing, int ratio,
                                           int repeat) const
{
    int differing = 0;
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        const QRect place = hotspot->geometry();
        // Multiplying before dividing avoids early rounding: 15 at ratio 4 and scale 2 gives 30,
        // while dividing first would round 7.5 to 8 and give 32.
        const QRect pixels(place.topLeft() * ratio / window->scale(),
                           place.size() * ratio / window->scale());
        // QRect's bottom() and right() are the last pixels inside, hence "<=". Each drawing pixel
        // stands for a block of `repeat` by `repeat` in the shot: with 2, columns 6 and 7 are both
        // compared with column 3.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                differing += shot.pixel(x, y) != drawing.pixel(x / repeat, y / repeat);
    }
    return differing;
}

bool DeviceTest::lightIsLit() const
{
    return isLitOnScreen(busyLight());
}

void DeviceTest::chooseFromMenu(QMenu *menu, const QString &text)
{
    ASSERT_TRUE(menu->isVisible());
    // The text must match exactly, and the entry is clicked at its centre like a user would, so
    // the menu has to be open.
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            EXPECT_FALSE(menu->isVisible());
            return;
        }
    }
    FAIL() << "no menu entry " << text.toStdString();
}

} // namespace faunapad::test
