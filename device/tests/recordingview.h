#pragma once

#include "device/deviceview.h"
#include "scramble/showpicture.h"
#include "tests/support/contentfixture.h"
#include "topics/linkedtext.h"

#include <QImage>

#include <algorithm>

#include <string>
#include <vector>

namespace faunapad::test {

// A device view without a window: it keeps what the device shows and notes, in order, every
// step that a user could see or hear, pictures by their sample stem.
class RecordingView : public DeviceView, public PictureDisplay
{
public:
    QString keywordText = QStringLiteral("glimmox");
    QString text;
    // The names and hits of the last linked text shown.
    CharacterMarks names;
    CharacterMarks hits;
    std::string picture;
    QString position;
    bool helpPointer = false;
    QStringList messages;
    QStringList suggestions;
    bool suggestionsOpen = false;
    bool moreSuggestions = false;
    std::vector<ScaleStep> scaleSteps;
    int scale = 1;
    // The largest enlargement that fits the screen.
    int largestScale = 4;
    // The favourite mark: lit or not, and the topic it spoke of; every change noted.
    bool favouriteMark = false;
    QString favouriteTopic;
    int favouriteMarkChanges = 0;
    int menusOpened = 0;
    bool inputStopped = false;
    bool ended = false;
    QDate todayDate{2026, 12, 22};
    std::vector<std::string> events;

    QString keyword() const override { return keywordText; }
    void setKeyword(const QString &value) override { keywordText = value; }
    void setOutputText(const QString &value) override
    {
        text = value;
        events.push_back("text " + value.toStdString());
    }
    void showLinkedText(const LinkedText &value) override
    {
        setOutputText(value.text.toString());
        names = value.names;
        hits = value.hits;
    }
    void setBusyLight(bool on) override { events.push_back(on ? "light on" : "light off"); }
    PictureDisplay &pictureDisplay() override { return *this; }
    void setPicture(const QImage &shown) override
    {
        picture = samplePictureStem(shown);
        if (picture == "(unknown)")
            picture = "width " + std::to_string(shown.width());
        events.push_back("show " + picture);
    }
    void describePicturePosition(const QString &value) override { position = value; }
    void setHelpPointer(bool on) override
    {
        helpPointer = on;
        events.push_back(on ? "pointer help" : "pointer default");
    }
    void showMessage(MessageKind, const QString &value) override
    {
        messages << value;
        events.push_back("message " + value.toStdString());
    }
    void showSuggestions(const QStringList &names, bool more) override
    {
        suggestions = names;
        moreSuggestions = more;
        suggestionsOpen = true;
    }
    void closeSuggestions() override { suggestionsOpen = false; }
    // Steps as the window does, within 1 and `largestScale`.
    void changeScale(ScaleStep step) override
    {
        scaleSteps.push_back(step);
        const int wanted = step == ScaleStep::Larger    ? scale + 1
                           : step == ScaleStep::Smaller ? scale - 1
                                                        : 1;
        scale = std::clamp(wanted, 1, largestScale);
    }
    int scaleFactor() const override { return scale; }
    void setScaleFactor(int factor) override { scale = std::clamp(factor, 1, largestScale); }
    void showFavouriteMark(bool favourite, const QString &topic) override
    {
        favouriteMark = favourite;
        favouriteTopic = topic;
        ++favouriteMarkChanges;
    }
    void openDeviceMenu() override { ++menusOpened; }
    QDate today() const override { return todayDate; }
    void stopInput() override { inputStopped = true; }
    void endProgram() override { ended = true; }
};

} // namespace faunapad::test
