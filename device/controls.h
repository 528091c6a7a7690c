#pragma once

#include "help/helptable.h"

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace faunapad {

class Device;

// Every control of the device: the painted buttons and live elements by their names in the
// design, then the commands that have keys (and menu entries) but no painted button.
enum class Control {
    imgPower,
    imgSpiffy,
    imgPrevImg,
    imgNextImg,
    imgListTopics,
    imgChart,
    imgUpDate,
    imgPrevTopic,
    imgNextTopic,
    imgHelp,
    imgVersion,
    ImgSearch,
    imgOutput,
    picAccessing,
    Back,
    Forward,
    RandomTopic,
    ToggleFavourite,
    ListFavourites,
    ListRecentTopics,
    DeviceMenu,
    Find,
    Enlarge,
    Shrink,
    ActualSize,
};

// What the window makes for a control.
enum class ControlKind {
    Hotspot,       // a transparent click area over a painted button
    PictureScreen, // the picture display
    BusyLight,     // the busy light
    Command,       // nothing on the skin: keys and menus only
};

// A key of a control: one of the desktop's standard keys (F1 for help, Ctrl+Q to quit, the
// zoom keys), which the desktop may bind to more than one combination, or a combination of our
// own.
struct ControlKey
{
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination combination = Qt::Key_unknown;
};

constexpr ControlKey standardKey(QKeySequence::StandardKey key)
{
    return {key, Qt::Key_unknown};
}
constexpr ControlKey ownKey(QKeyCombination combination)
{
    return {QKeySequence::UnknownKey, combination};
}

// One row of the table of controls: everything the window, the keys, the help and the
// documentation need to know about a control.
struct ControlRow
{
    Control control;
    // The element's name in the design, which is also its object name ("imgPower").
    const char *name;
    ControlKind kind;
    // Where it lies on the skin at the device's own size; empty for a command.
    QRect place;
    // What screen readers call it ("Power button").
    const char *accessibleName;
    // The command's name beside its keys in tooltips and menus ("Power"); nullptr for an
    // element that does nothing outside help mode, which has no keys either.
    const char *text;
    // Its keys, the first being the one screen readers announce.
    ControlKey keys[2];
    // What help mode shows for it; without an entry its action runs in both modes.
    std::optional<HelpTopic> help;
    // What it does outside help mode; nullptr: nothing.
    void (Device::*normal)();
};

// The table, one row per Control in the enum's order.
struct ControlTableRange
{
    const ControlRow *first;
    const ControlRow *last;
    const ControlRow *begin() const { return first; }
    const ControlRow *end() const { return last; }
};
ControlTableRange controlTable();

// The row of `control`.
const ControlRow &controlRow(Control control);

// The key sequences that press the control, in the row's order, with every combination the
// desktop binds a standard key to.
QList<QKeySequence> keySequencesOf(const ControlRow &row);

// "Search (Alt+S)": the command's name and its keys as the desktop writes them; empty for a
// control without keys.
QString toolTipOf(const ControlRow &row);

} // namespace faunapad
