#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace faunapad {

struct LinkedText;
class PictureDisplay;

// What a message box tells the user, which decides its standard icon.
enum class MessageKind {
    Information, // the start-up notice, the update notice
    Warning,     // the data file is old
    Error,       // something failed
};

// How the whole device is to be enlarged or shrunk.
enum class ScaleStep { Larger, Smaller, OwnSize };

// Everything the device shows and asks of the window around it. The device holds its own
// state; the window only shows what it is told, and tests put a recording view here.
class DeviceView
{
public:
    virtual ~DeviceView() = default;

    // The keyword box.
    virtual QString keyword() const = 0;
    virtual void setKeyword(const QString &text) = 0;
    // The text pane: the whole text is replaced.
    virtual void setOutputText(const QString &text) = 0;
    // The same, with the names in it that open their topic and the words to emphasise.
    virtual void showLinkedText(const LinkedText &text) = 0;
    // The busy light, painted at once, before the caller goes on with its work.
    virtual void setBusyLight(bool on) = 0;
    // The picture display, which every picture reaches through ShowPicture.
    virtual PictureDisplay &pictureDisplay() = 0;
    // Where the display is among the pictures of the topic shown ("Picture 2 of 3"), for its
    // tooltip and for screen readers; empty when that does not apply.
    virtual void describePicturePosition(const QString &position) = 0;
    // The arrow-with-question-mark pointer over the device (true) or the default one.
    virtual void setHelpPointer(bool on) = 0;
    // A modal message with one OK button.
    virtual void showMessage(MessageKind kind, const QString &text) = 0;
    // The list of suggestions under the keyword box: opened with these names in this order,
    // or its names replaced, saying so when more names than these begin with the text; and
    // closed.
    virtual void showSuggestions(const QStringList &names, bool more) = 0;
    virtual void closeSuggestions() = 0;
    // Enlarges or shrinks the whole device; what it shows is kept.
    virtual void changeScale(ScaleStep step) = 0;
    // The whole factor the device is enlarged by, 1 at its own size; setting it keeps within
    // what fits the screen.
    virtual int scaleFactor() const = 0;
    virtual void setScaleFactor(int factor) = 0;
    // Whether the topic on display (named `topic`; empty when none is) is a favourite: the
    // device shows it, and tells screen readers when it changes.
    virtual void showFavouriteMark(bool favourite, const QString &topic) = 0;
    // Opens the menu of the commands that have no painted button.
    virtual void openDeviceMenu() = 0;
    // Today's date, as the calendar gives it.
    virtual QDate today() const = 0;
    // The device is going off: the window takes no more input from now on.
    virtual void stopInput() = 0;
    // The device is off: the window goes away and the program ends.
    virtual void endProgram() = 0;
};

} // namespace faunapad
