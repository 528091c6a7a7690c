#pragma once

#include "app/form1.h"
#include "tests/support/recordingplatform.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QLineEdit;

namespace faunapad {
class BusyLight;
class PictureScreen;
class SuggestionList;
class TextPane;
} // namespace faunapad

namespace faunapad::test {

// The real device window with a recording platform, started in the current folder on the
// offscreen platform, and the ways a user meets it: its elements, clicks and texts. Used by the
// tests and the benchmarks alike, so it reports failures with exceptions.
class DeviceWindow
{
public:
    DeviceWindow();
    ~DeviceWindow();
    DeviceWindow(const DeviceWindow &) = delete;
    DeviceWindow &operator=(const DeviceWindow &) = delete;

    // Creates and loads the window and, when it loads, shows it and waits until it is exposed;
    // returns what Form_Load returned. Throws std::runtime_error when the window is never shown.
    bool start();
    // The same with the files start-up shows read ahead on a thread while the window is built,
    // as the program starts.
    bool startReadingAhead();

    // The element with this object name; throws std::invalid_argument when there is none.
    QWidget *element(const char *name) const;
    // Clicks the middle of the element with this object name, delivered to the element.
    void click(const char *name);
    // Clicks the window itself at `point`, as the system delivers a click: the window's own
    // hit-testing finds the element there.
    void clickWindowAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    // Clicks the window at the middle of the element with this object name.
    void clickWindowOn(const char *name);
    // Types `keyword` into the keyword box and clicks the orange button.
    void search(const QString &keyword);

    QString outputText() const;
    QString keywordText() const;
    // The names the suggestion list shows, the rows a user can choose; empty while it is
    // closed.
    QStringList suggestions() const;
    // The text of the list's last row where no one can choose it (it says there are more
    // names); empty where there is no such row or the list is closed.
    QString suggestionsNote() const;
    // The last message the device gave, or an empty text.
    QString lastMessage() const;

    QLineEdit *keywordBox() const;
    TextPane *textPane() const;
    BusyLight *busyLight() const;
    PictureScreen *pictureScreen() const;
    SuggestionList *suggestionList() const;

    RecordingPlatform platform;
    std::unique_ptr<Form1> window;

private:
    bool showIfLoaded(bool loaded);
};

} // namespace faunapad::test
