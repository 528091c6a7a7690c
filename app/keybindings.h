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

enum class ScaleStep { Larger, Smaller, OwnSize };

// The keys that enlarge and shrink the whole device by whole steps: the desktop's zoom keys
// (Ctrl+Plus, Ctrl+Minus), Ctrl+= for Ctrl+Plus typed without Shift, and Ctrl+0 for the
// device's own size. The keypad's plus, minus and 0 reach the same keys.
struct ScaleKey
{
    ScaleStep step;
    QKeyCombination key;
};

inline constexpr ScaleKey ScaleKeys[] = {
    {ScaleStep::Larger, Qt::CTRL | Qt::Key_Plus},
    {ScaleStep::Larger, Qt::CTRL | Qt::Key_Equal},
    {ScaleStep::Smaller, Qt::CTRL | Qt::Key_Minus},
    {ScaleStep::OwnSize, Qt::CTRL | Qt::Key_0},
};

} // namespace faunapad
