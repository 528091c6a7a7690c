#pragma once

#include "form1.h"
#include "platform.h"

#include <QStringList>

#include <memory>
#include <string>

namespace faunapad {
class SuggestionList;
}

namespace faunapad::bench {

// Records messages instead of showing them, so nothing modal stops a run.
class QuietPlatform : public Platform
{
public:
    QStringList messages;

    QDate today() const override { return QDate::currentDate(); }
    void showMessage(QWidget *, MessageKind, const QString &text) override { messages << text; }
    void endProgram(int) override {}
    void copyToClipboard(const QImage &) override {}
    QString askSaveFileName(QWidget *, const QString &) override { return {}; }
};

// The real device window, started in the current folder and shown on the offscreen platform.
class DeviceWindow
{
public:
    DeviceWindow();
    ~DeviceWindow();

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

    Form1 &form() { return *m_form; }
    QString outputText() const;
    QString keywordText() const;
    void setKeywordText(const QString &text);
    // The names the suggestion list shows; empty while it is closed.
    QStringList suggestions() const;
    // The last message the device gave, or an empty text.
    QString lastMessage() const;

private:
    SuggestionList *suggestionList() const;

    QuietPlatform m_platform;
    std::unique_ptr<Form1> m_form;
};

// Makes `folder` the current folder for as long as the object lives.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string &folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    std::string m_previous;
};

// Peak resident memory of this process so far, in kibibytes.
long peakMemoryKiB();

} // namespace faunapad::bench
