#pragma once

#include <QString>

namespace faunapad {

class PictureDisplay;

// What topic lookup needs of the device: the keyword box, the text pane, the busy light, the
// picture display and the ordinal of the topic last found.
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
};

} // namespace faunapad
