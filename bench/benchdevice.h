#pragma once

#include "tests/support/contentfixture.h"
#include "tests/support/devicewindow.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // Lets the window handle the events waiting, as its event loop does between the user's
    // actions: a long text replaced is let go of then.
    void handleWaitingEvents();
    // Whether the painted display shows `picture`, read back from the screen.
    bool displayShows(const QImage &picture) const;
    // Whether the painted text pane shows some text, light (white, or the names' light blue)
    // on its black.
    bool textPaneShowsText() const;
    // Types one key into the keyword box, lets the window handle its events until the
    // suggestions for the text are found, and paints the list, so the call returns once the
    // suggestions are on screen.
    void typeAndPaint(char key);
    // Types one key and paints the keyword box, so the call returns once the character is on
    // screen; the suggestions may still be on their way.
    void typeAndPaintKey(char key);

    Form1 &form() { return *window; }
    void setKeywordText(const QString &text);
};

// A copy of a device folder in a temporary folder, so runs never leave working files in the
// build. Throws Error when the copy cannot be made.
class FolderCopy
{
public:
    explicit FolderCopy(const std::string &source);
    std::string path() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
};

// The program's own `--name=value` options, each with the string that takes its value.
using OwnOptions = std::vector<std::pair<std::string_view, std::string *>>;
// Takes the options out of the arguments, leaving the rest for the benchmark library.
void takeOwnOptions(int &argc, char **argv, const OwnOptions &options);

} // namespace faunapad::bench
