#pragma once

#include <QKeyCombination>

namespace faunapad {

// The keys that press the painted buttons. A key acts as a click on its hotspot, wherever the
// focus is in the window, so it takes the same route: in help mode it shows the button's help.
// The first key is the one screen readers announce; `alternative` is Qt::Key_unknown when a
// button has one key only.
struct KeyBinding
{
    const char *element;
    const char *shortName; // the button's name in its tooltip, beside its keys
    QKeyCombination key;
    QKeyCombination alternative = Qt::Key_unknown;
};

// F1 and Ctrl+Q are the desktop's own keys for help and for quitting.
inline constexpr KeyBinding KeyBindings[] = {
    {"ImgSearch", "Search", Qt::ALT | Qt::Key_S},
    {"imgNextTopic", "Next topic", Qt::ALT | Qt::Key_Right},
    {"imgPrevTopic", "Previous topic", Qt::ALT | Qt::Key_Left},
    {"imgNextImg", "Next picture", Qt::ALT | Qt::Key_Down},
    {"imgPrevImg", "Previous picture", Qt::ALT | Qt::Key_Up},
    {"imgListTopics", "Topic", Qt::ALT | Qt::Key_T},
    {"imgChart", "Chart", Qt::ALT | Qt::Key_C},
    {"imgUpDate", "Up-Date", Qt::ALT | Qt::Key_U},
    {"imgVersion", "Version", Qt::ALT | Qt::Key_V},
    {"imgHelp", "Help", Qt::ALT | Qt::Key_H, Qt::Key_F1},
    {"imgPower", "Power", Qt::CTRL | Qt::Key_Q},
};

} // namespace faunapad
