/*
 * Drives the real window for the benchmarks and reads back what it shows. Clicks and keys are
 * followed by an immediate repaint, so a measured step includes its painting. The checks grab
 * pixels from the widgets, separately from the timed steps. Two helpers copy a content folder and
 * take the program's own options off the command line.
 */
#include "bench/benchdevice.h"

#include "app/elements.h"
#include "app/suggestionlist.h"
#include "app/textpane.h"
#include "scramble/error.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace faunapad::bench {

BenchDevice::BenchDevice()
{
    // The real date: the benchmarks run on content that is valid for decades.
    platform.todayDate = QDate::currentDate();
    if (!start())
        throw Error("The device did not start: " + lastMessage().toStdString());
    // Does the first paint here, so that no measured step has to bear its cost.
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
    // Must come first: with equal sizes, the points below lie inside both images.
    if (shown.size() != picture.size())
        return false;
    // The four corners and the middle stand for the whole picture, which is far quicker than
    // comparing each pixel. The generated pictures differ in hue across their whole area.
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
        // Counts pixels with a lightness above 100 of 255, which supposes light text on a dark
        // ground. The limit below keeps a few stray light pixels from passing as text.
        for (int x = 0; x < shown.width(); ++x)
            light += shown.pixelColor(x, y).lightness() > 100;
    }
    return light > 50;
}

void BenchDevice::paint()
{
    // repaint() paints before it returns. update() would only queue the work, and it would fall
    // outside the measured time.
    window->repaint();
}

void BenchDevice::handleWaitingEvents()
{
    QCoreApplication::processEvents();
}

void BenchDevice::typeAndPaint(char key)
{
    typeAndPaintKey(key);
    // The pass runs in slices between events, the list shown when it is done.
    while (window->device().suggesting())
        QCoreApplication::processEvents();
    // The list stays hidden when nothing matches, and then there is nothing to paint.
    if (QWidget *list = suggestionList(); list->isVisible())
        list->repaint();
}

void BenchDevice::typeAndPaintKey(char key)
{
    QTest::keyClick(keywordBox(), key);
    keywordBox()->repaint();
}

void BenchDevice::setKeywordText(const QString &text)
{
    keywordBox()->setText(text);
}

FolderCopy::FolderCopy(const std::string &source)
{
    if (!m_dir.isValid())
        throw Error("Cannot make a temporary folder.");
    // The target folder exists already, so the contents of source land directly in it, subfolders
    // included.
    std::filesystem::copy(source, path(), std::filesystem::copy_options::recursive);
}

void takeOwnOptions(int &argc, char **argv, const OwnOptions &options)
{
    // The program's name keeps its place. Kept arguments move down over taken ones, and kept never
    // passes i, so no unread argument is overwritten: of three entries with the second taken, two
    // remain.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        bool taken = false;
        for (const auto &[name, value] : options) {
            // The length is tested first, so the character after the name exists. A name without =
            // is left in place for whoever parses next, and when an option is repeated the last
            // value wins.
            if (arg.size() > name.size() && arg.substr(0, name.size()) == name &&
                arg[name.size()] == '=') {
                *value = std::string(arg.substr(name.size() + 1));
                taken = true;
            }
        }
        if (!taken)
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace faunapad::bench
