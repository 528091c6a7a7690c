#pragma once

#include <QString>

namespace faunapad {

class PictureDisplay;

// What help mode needs of the device: the mode itself, its pointer shape, the text pane, the
// busy light and the picture display.
class HelpView
{
public:
    virtual ~HelpView() = default;

    virtual bool helpMode() const = 0;
    virtual void setHelpMode(bool on) = 0;
    // Shows the arrow-with-question-mark pointer over the device (true) or the default one.
    virtual void setHelpPointer(bool on) = 0;
    virtual void setOutputText(const QString &text) = 0;
    virtual void setBusyLight(bool on) = 0;
    virtual PictureDisplay &pictureDisplay() = 0;
};

} // namespace faunapad
