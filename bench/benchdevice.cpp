#include "benchdevice.h"

#include "elements.h"
#include "error.h"
#include "suggestionlist.h"
#include "textpane.h"

#include <QLineEdit>
#include <QTest>

#include <sys/resource.h>

namespace faunapad::bench {

BenchDevice::BenchDevice()
{
    // The real date: the benchmarks run on content that is valid for decades.
    platform.todayDate = QDate::currentDate();
    if (!start())
        throw Error("The device did not start: " + lastMessage().toStdString());
    paint();
}

void BenchDevice::clickAndPaint(const char *element)
{
    clickWindowOn(element);
    paint();
}

bool BenchDevice::displayShows(const QImage &picture) const
{
    const QImage shown = window->grab(pictureScreen()->geometry()).toImage();
    if (shown.size() != picture.size())
        return false;
    const QPoint points[] = {{0, 0},
                             {picture.width() - 1, 0},
                             {picture.width() / 2, picture.height() / 2},
                             {0, picture.height() - 1},
                             {picture.width() - 1, picture.height() - 1}};
    for (const QPoint &point : points) {
        if (shown.pixel(point) != picture.pixel(point))
            return false;
    }
    return true;
}

bool BenchDevice::textPaneShowsText() const
{
    const QImage shown = textPane()->viewport()->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            light += shown.pixelColor(x, y).lightness() > 200;
    }
    return light > 50;
}

void BenchDevice::paint()
{
    window->repaint();
}

void BenchDevice::typeAndPaint(char key)
{
    QTest::keyClick(keywordBox(), key);
    paint();
    if (QWidget *list = suggestionList(); list->isVisible())
        list->repaint();
}

void BenchDevice::setKeywordText(const QString &text)
{
    keywordBox()->setText(text);
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace faunapad::bench
