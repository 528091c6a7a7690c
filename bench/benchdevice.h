#pragma once

#include "contentfixture.h"
#include "devicewindow.h"

#include <QImage>
#include <QString>

namespace faunapad::bench {

using test::CurrentFolder;

// The real device window, started in the current folder and shown on the offscreen platform,
// with the clicks a benchmark times: each returns once the window has painted the result.
class BenchDevice : public test::DeviceWindow
{
public:
    // Throws Error when the device does not start.
    BenchDevice();

    // Presses and releases the mouse on the window, at the middle of the element with this
    // object name, so that the window's own hit-testing finds the element; then paints the
    // whole window, so the call returns once the widgets hold and show the result.
    void clickAndPaint(const char *element);
    void paint();
    // Whether the painted display shows `picture`, read back from the screen.
    bool displayShows(const QImage &picture) const;
    // Whether the painted text pane shows some text, white on its black.
    bool textPaneShowsText() const;
    // Types one key into the keyword box, then paints the window and the suggestion list, so
    // the call returns once the suggestions are on screen.
    void typeAndPaint(char key);

    Form1 &form() { return *window; }
    void setKeywordText(const QString &text);
};

// Peak resident memory of this process so far, in kibibytes.
long peakMemoryKiB();

} // namespace faunapad::bench
