#pragma once

#include "device/deviceview.h"

#include <QDate>
#include <QString>

#include <memory>

class QApplication;
class QImage;
class QWidget;

namespace faunapad {

// What the device asks of the system beyond its own window: today's date, a modal message
// with one OK button, ending the program, the clipboard and the file dialog. Tests put a
// recording stand-in here.
class Platform
{
public:
    virtual ~Platform() = default;
    virtual QDate today() const = 0;
    virtual void showMessage(QWidget *parent, MessageKind kind, const QString &text) = 0;
    virtual void endProgram(int status) = 0;
    virtual void copyToClipboard(const QImage &picture) = 0;
    // Asks with the standard file dialog where to save a picture, starting from
    // `suggestedName`. Returns the file chosen, or an empty text when the user cancels.
    virtual QString askSaveFileName(QWidget *parent, const QString &suggestedName) = 0;
};

// The real thing: the system clock, QMessageBox, the application's event loop, the system
// clipboard and QFileDialog, which opens in the user's Pictures folder and then in the folder
// a picture was last saved in.
class DesktopPlatform : public Platform
{
public:
    QDate today() const override;
    void showMessage(QWidget *parent, MessageKind kind, const QString &text) override;
    void endProgram(int status) override;
    void copyToClipboard(const QImage &picture) override;
    QString askSaveFileName(QWidget *parent, const QString &suggestedName) override;

private:
    QString m_lastSaveFolder;
};

// The real thing with no one at the screen, for checking an installation: each message is
// written to standard error, one line each, instead of waiting in a box for OK.
class UnattendedPlatform : public DesktopPlatform
{
public:
    void showMessage(QWidget *parent, MessageKind kind, const QString &text) override;
};

// The file name the save dialog proposes for picture `pictureNumber` of the topic `name`: the
// name in lower case, each run of other characters than letters and digits one dash, with the
// picture's number ("RED ANT", 1: "red-ant-1.png"), so that it names one file in the folder
// the dialog opens in, whatever the name holds. "picture.png" where there is no name or number.
QString pictureFileName(const QString &name, int pictureNumber);

// Names the application to Qt and the window system. The window's caption is its own:
// no display name is set, since the window system would append it to every caption.
void setApplicationIdentity();

// Creates the application object, which connects to the display. Where Qt can open no display
// (it would abort the program), says so plainly on standard error and ends the program with
// status 1. Qt's own notes from meanwhile are passed on once the application is up.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);

// The title of the device's message boxes.
QString messageTitle();

} // namespace faunapad
