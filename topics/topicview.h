#pragma once

#include <QString>

namespace faunapad {

class PictureDisplay;

// What topic lookup needs of the device: the keyword box, the text pane, the busy light, the
// picture display, the ordinal of the topic last found and which of its pictures is shown.
class TopicView
{
public:
    virtual ~TopicView() = default;

    virtual QString keyword() const = 0;
    virtual void setKeyword(const QString &text) = 0;
    virtual void setOutputText(const QString &text) = 0;
    virtual void setBusyLight(bool on) = 0;
    virtual PictureDisplay &pictureDisplay() = 0;

    // Ordinal (1-based, among the topic lines of the data file) of the topic last found.
    virtual int topicIndex() const = 0;
    virtual void setTopicIndex(int ordinal) = 0;

    // Which picture of the topic that topicIndex() names is on display: 1 for the one its
    // picture line names, 2 and on for its further pictures, 0 when the display shows none of
    // them. Any other picture put on the display sets it back to 0.
    virtual int pictureNumber() const = 0;
    // Notes that picture `number` of the topic's `count` is on display; (0, 0) for none.
    virtual void setPictureNumber(int number, int count) = 0;
};

} // namespace faunapad
