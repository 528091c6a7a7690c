#pragma once

#include <QKeyCombination>

namespace faunapad {

// The window's own keys. The keys that press the painted buttons are part of the window's
// routing table, beside the buttons they press.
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
