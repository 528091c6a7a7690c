#include "devicefixture.h"

#include "crispskin.h"
#include "elements.h"

#include <QDir>
#include <QScopedValueRollback>

namespace faunapad::test {

namespace {

const char *const SamplePictureNames[] = {"start",  "chart",  "search", "power", "access",
                                          "ar_pic", "ar_txt", "ant",    "bee",   "cat"};

// Set while the light is grabbed: the paint that the grab itself causes is not the device's.
bool grabbingTheLight = false;

} // namespace

bool isLitOnScreen(BusyLight *light)
{
    const QScopedValueRollback<bool> grabbing(grabbingTheLight, true);
    const QImage shot = light->grab().toImage();
    return shot.pixelColor(shot.rect().center()) == QColor(0, 255, 255);
}

LightWatcher::LightWatcher(BusyLight *light, QWidget *watched, QEvent::Type type)
    : QObject(watched)
    , m_light(light)
    , m_type(type)
{
    watched->installEventFilter(this);
}

bool LightWatcher::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == m_type && !grabbingTheLight)
        litAtEvents.push_back(isLitOnScreen(m_light));
    return false;
}

bool DeviceTest::start()
{
    window = std::make_unique<Form1>(platform);
    const bool loaded = window->Form_Load();
    if (loaded) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    return loaded;
}

void DeviceTest::startWith(std::vector<Topic> topics, std::string extraBody)
{
    DataFile data = sampleDataFile();
    data.topics = std::move(topics);
    data.extraBody = std::move(extraBody);
    writeSampleContent(data);
    ASSERT_TRUE(start());
}

void DeviceTest::search(const QString &keyword)
{
    keywordBox()->setText(keyword);
    click("ImgSearch");
}

void DeviceTest::click(const char *name)
{
    QWidget *target = element(name);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

std::string DeviceTest::shownPicture() const
{
    const QImage &picture = pictureScreen()->picture();
    if (picture.isNull())
        return "(none)";
    for (const char *name : SamplePictureNames) {
        if (picture.size() == samplePictureSize(name) &&
            picture.pixelColor(0, 0) == samplePictureColour(name))
            return name;
    }
    return "(unknown)";
}

QString DeviceTest::outputText() const
{
    return textPane()->toPlainText();
}

QString DeviceTest::keywordText() const
{
    return keywordBox()->text();
}

QLineEdit *DeviceTest::keywordBox() const
{
    return window->findChild<QLineEdit *>(QStringLiteral("txtKeyword"));
}

TextPane *DeviceTest::textPane() const
{
    return window->findChild<TextPane *>(QStringLiteral("txtOutput"));
}

QImage skinDrawing(int scale)
{
    const QDir skin(QStringLiteral(":/faunapad"));
    const QString name = scale == 1 ? QStringLiteral("skin.bmp") : skinVariantFileName(scale);
    return QImage(skin.filePath(name)).convertToFormat(QImage::Format_RGB32);
}

int DeviceTest::hotspotPixelsDifferingFrom(const QImage &shot, const QImage &drawing, int ratio,
                                           int repeat) const
{
    int differing = 0;
    for (Hotspot *hotspot : window->findChildren<Hotspot *>()) {
        const QRect place = hotspot->geometry();
        const QRect pixels(place.topLeft() * ratio / window->scale(),
                           place.size() * ratio / window->scale());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                differing += shot.pixel(x, y) != drawing.pixel(x / repeat, y / repeat);
    }
    return differing;
}

BusyLight *DeviceTest::busyLight() const
{
    return window->findChild<BusyLight *>(QStringLiteral("picAccessing"));
}

bool DeviceTest::lightIsLit() const
{
    return isLitOnScreen(busyLight());
}

PictureScreen *DeviceTest::pictureScreen() const
{
    return window->findChild<PictureScreen *>(QStringLiteral("imgOutput"));
}

QWidget *DeviceTest::element(const char *name) const
{
    QWidget *found = window->findChild<QWidget *>(QLatin1String(name));
    if (!found)
        throw std::invalid_argument(std::string("no element ") + name);
    return found;
}

} // namespace faunapad::test
