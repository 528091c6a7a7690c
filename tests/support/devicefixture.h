#pragma once

#include "app/textpane.h"
#include "tests/support/contentfixture.h"
#include "tests/support/devicewindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace faunapad {
class BusyLight;
} // namespace faunapad

namespace faunapad::test {

// The skin as the window's resources hold it: the drawing at `scale` times its size, or at
// scale 1 the bitmap at its own size; in the format of a window's shot.
QImage skinDrawing(int scale);

// Whether the busy light shows cyan, read from its pixels.
bool isLitOnScreen(BusyLight *light);

// Notes whether the busy light is lit each time `watched` receives an event of `type`, so
// a test can see the light from inside a running handler.
class LightWatcher : public QObject
{
public:
    LightWatcher(BusyLight *light, QWidget *watched, QEvent::Type type);
    std::vector<bool> litAtEvents;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BusyLight *m_light;
    QEvent::Type m_type;
};

// A device window in its own folder with the sample content. Tests change the content
// before calling start(), then click the real hotspots and read the real widgets. After each
// test the window is closed, and no other top-level window may be left open.
class DeviceTest : public ::testing::Test, public DeviceWindow
{
protected:
    void TearDown() override;
    // Starts on the sample content with these topics (and `extraBody` after them).
    void startWith(std::vector<Topic> topics, std::string extraBody = {});
    // The name of the picture on display, found by its size and colour among the samples.
    std::string shownPicture() const;
    // How many device pixels over the hotspots of a shot of the window, taken at `ratio` device
    // pixels per skin pixel, differ from `drawing` with each of its pixels covering `repeat`
    // device pixels across and down. The skin shows through the transparent hotspots.
    int hotspotPixelsDifferingFrom(const QImage &shot, const QImage &drawing, int ratio,
                                   int repeat = 1) const;

    // The window as it shows once it has painted itself with the skin drawn for its size: a
    // step to a size whose skin is still being drawn shows a stand-in until then. Empty when
    // that takes more than five seconds.
    QImage shotWithItsOwnSkin() const;

    // Whether the busy light shows cyan, read from its pixels.
    bool lightIsLit() const;

    // Clicks the entry `text` of the open `menu`, which closes it.
    static void chooseFromMenu(QMenu *menu, const QString &text);

    TestFolder folder;
};

} // namespace faunapad::test
