/*
 * Holds a constant table that gives each control its place, keys, help topic and the Device method
 * it runs. controlRow() picks a row by using the enum value as the index, which holds because the
 * order and size of the table are checked during compilation. Device::press() takes its row from
 * there and either shows the row's help or calls its method through the pointer. keySequencesOf()
 * turns a row's key slots into sequences, asking Qt for the desktop's bindings at each call, and
 * toolTipOf() builds its text from that result.
 */
#include "device/controls.h"

#include "device/device.h"
#include "device/layout/devicelayout.h"

#include <QStringList>

#include <iterator>

namespace faunapad {

namespace {

using Kind = ControlKind;
using Topic = HelpTopic;
using Key = QKeySequence;
// Device::press() shows help only for a row that has a topic, so a NoHelp row acts in help mode
// too. The Help button needs this: its second press turns help mode off.
constexpr std::nullopt_t NoHelp = std::nullopt;

// One row per control, in the order of the Control enum; the window creates the elements in
// this order. The search hotspot is spelled with a capital I. F1, Ctrl+Q and the zoom keys are
// the desktop's own keys for help, quitting and zooming; Ctrl+Q stays the power key where the
// desktop quits with another key.
constexpr ControlRow Controls[] = {
    {Control::imgPower,
     "imgPower",
     Kind::Hotspot,
     layout::imgPower,
     "Power button",
     "Power Off",
     {standardKey(Key::Quit), ownKey(Qt::CTRL | Qt::Key_Q)},
     Topic::imgPower,
     &Device::powerOff},
    {Control::imgSpiffy,
     "imgSpiffy",
     Kind::Hotspot,
     layout::imgSpiffy,
     "Spiffy lights",
     nullptr,
     {},
     Topic::imgSpiffy,
     nullptr},
    {Control::imgPrevImg,
     "imgPrevImg",
     Kind::Hotspot,
     layout::imgPrevImg,
     "Previous picture",
     "Previous picture",
     {ownKey(Qt::ALT | Qt::Key_Up)},
     Topic::imgArrowImg,
     &Device::stepToPreviousPicture},
    {Control::imgNextImg,
     "imgNextImg",
     Kind::Hotspot,
     layout::imgNextImg,
     "Next picture",
     "Next picture",
     {ownKey(Qt::ALT | Qt::Key_Down)},
     Topic::imgArrowImg,
     &Device::stepToNextPicture},
    {Control::imgListTopics,
     "imgListTopics",
     Kind::Hotspot,
     layout::imgListTopics,
     "Topic list",
     "Topic",
     {ownKey(Qt::ALT | Qt::Key_T)},
     Topic::imgTopics,
     &Device::listTopics},
    {Control::imgChart,
     "imgChart",
     Kind::Hotspot,
     layout::imgChart,
     "Battle chart",
     "Chart",
     {ownKey(Qt::ALT | Qt::Key_C)},
     Topic::imgChart,
     &Device::showBattleChart},
    {Control::imgUpDate,
     "imgUpDate",
     Kind::Hotspot,
     layout::imgUpDate,
     "Update",
     "Up-Date",
     {ownKey(Qt::ALT | Qt::Key_U)},
     NoHelp,
     &Device::showUpdateNotice},
    {Control::imgPrevTopic,
     "imgPrevTopic",
     Kind::Hotspot,
     layout::imgPrevTopic,
     "Previous topic",
     "Previous topic",
     {ownKey(Qt::ALT | Qt::Key_Left)},
     Topic::imgArrowTopic,
     &Device::stepToPreviousTopic},
    {Control::imgNextTopic,
     "imgNextTopic",
     Kind::Hotspot,
     layout::imgNextTopic,
     "Next topic",
     "Next topic",
     {ownKey(Qt::ALT | Qt::Key_Right)},
     Topic::imgArrowTopic,
     &Device::stepToNextTopic},
    {Control::imgHelp,
     "imgHelp",
     Kind::Hotspot,
     layout::imgHelp,
     "Help",
     "Help",
     {ownKey(Qt::ALT | Qt::Key_H), standardKey(Key::HelpContents)},
     NoHelp,
     &Device::toggleHelp},
    {Control::imgVersion,
     "imgVersion",
     Kind::Hotspot,
     layout::imgVersion,
     "Version",
     "Version",
     {ownKey(Qt::ALT | Qt::Key_V)},
     NoHelp,
     &Device::showVersionText},
    {Control::ImgSearch,
     "ImgSearch",
     Kind::Hotspot,
     layout::ImgSearch,
     "Search button",
     "Search",
     {ownKey(Qt::ALT | Qt::Key_S)},
     Topic::ImgSearch,
     &Device::searchForKeyword},
    {Control::imgOutput,
     "imgOutput",
     Kind::PictureScreen,
     layout::imgOutput,
     "Picture display",
     nullptr,
     {},
     Topic::imgOutput,
     nullptr},
    {Control::picAccessing,
     "picAccessing",
     Kind::BusyLight,
     layout::picAccessing,
     "Busy light",
     nullptr,
     {},
     Topic::picAccessing,
     nullptr},
    // The desktop's standard Back and Forward also bind Alt+Left and Alt+Right, the topic
    // arrows' keys, so only the keyboard's own Back and Forward keys are taken, with the
    // bracket keys that browsers also use.
    {Control::Back,
     "actBack",
     Kind::Command,
     {},
     "Back",
     "Back",
     {ownKey(Qt::CTRL | Qt::Key_BracketLeft), ownKey(QKeyCombination(Qt::Key_Back))},
     Topic::actBack,
     &Device::goBack},
    {Control::Forward,
     "actForward",
     Kind::Command,
     {},
     "Forward",
     "Forward",
     {ownKey(Qt::CTRL | Qt::Key_BracketRight), ownKey(QKeyCombination(Qt::Key_Forward))},
     Topic::actForward,
     &Device::goForward},
    {Control::RandomTopic,
     "actRandomTopic",
     Kind::Command,
     {},
     "Random creature",
     "Random Creature",
     {ownKey(Qt::CTRL | Qt::Key_R)},
     Topic::actRandomTopic,
     &Device::showRandomTopic},
    {Control::ToggleFavourite,
     "actToggleFavourite",
     Kind::Command,
     {},
     "Add to or remove from favourites",
     "Add to Favourites",
     {ownKey(Qt::CTRL | Qt::Key_D)},
     Topic::actToggleFavourite,
     &Device::toggleFavourite},
    {Control::ListFavourites,
     "actListFavourites",
     Kind::Command,
     {},
     "Favourites",
     "Favourites",
     {ownKey(Qt::CTRL | Qt::Key_B)},
     Topic::actListFavourites,
     &Device::listFavourites},
    {Control::ListRecentTopics,
     "actListRecentTopics",
     Kind::Command,
     {},
     "Recent topics",
     "Recent Topics",
     {ownKey(Qt::CTRL | Qt::Key_H)},
     Topic::actListRecentTopics,
     &Device::listRecentTopics},
    // The menu opens in both modes, so that help mode can explain what it lists.
    {Control::DeviceMenu,
     "actDeviceMenu",
     Kind::Command,
     {},
     "Device menu",
     "Device Menu",
     {ownKey(QKeyCombination(Qt::Key_F10))},
     NoHelp,
     &Device::openDeviceMenu},
    {Control::Find,
     "actFind",
     Kind::Command,
     {},
     "Find in descriptions",
     "Find in Descriptions...",
     {standardKey(Key::Find)},
     Topic::actFind,
     &Device::findInDescriptions},
    // Ctrl+= is Ctrl+Plus typed without Shift.
    {Control::Enlarge,
     "actEnlarge",
     Kind::Command,
     {},
     "Enlarge",
     "Enlarge",
     {standardKey(Key::ZoomIn), ownKey(Qt::CTRL | Qt::Key_Equal)},
     NoHelp,
     &Device::enlarge},
    {Control::Shrink,
     "actShrink",
     Kind::Command,
     {},
     "Shrink",
     "Shrink",
     {standardKey(Key::ZoomOut)},
     NoHelp,
     &Device::shrink},
    {Control::ActualSize,
     "actActualSize",
     Kind::Command,
     {},
     "Actual size",
     "Actual Size",
     {ownKey(Qt::CTRL | Qt::Key_0)},
     NoHelp,
     &Device::showActualSize},
};

// Compares each row's enum value with its index. If imgChart (5) and imgUpDate (6) changed places,
// row 5 would hold 6 and the result would be false.
constexpr bool everyRowStandsAtItsControl()
{
    for (std::size_t i = 0; i < std::size(Controls); ++i)
        if (static_cast<std::size_t>(Controls[i].control) != i)
            return false;
    return true;
}
// controlRow() does not search, so a misplaced row would give a control another one's keys and
// action.
static_assert(everyRowStandsAtItsControl(), "the table lists its controls in the enum's order");
// The order check alone would pass a table whose last rows are absent. ActualSize is 24, so 25
// rows are required. A control added to the enum after ActualSize must replace it here, or its
// absent row would go unnoticed.
static_assert(std::size(Controls) == static_cast<std::size_t>(Control::ActualSize) + 1,
              "every control has a row");

} // namespace

// The pointers lead into the constant table itself, which lasts as long as the program, so callers
// may keep the address of a row.
ControlTableRange controlTable()
{
    return {std::begin(Controls), std::end(Controls)};
}

// The index is not checked: `control` must be one of the enumerators.
const ControlRow &controlRow(Control control)
{
    return Controls[static_cast<std::size_t>(control)];
}

// Goes through the slots in order, within each taking the desktop's bindings before the row's own
// combination. A slot the row leaves out keeps the defaults of ControlKey, UnknownKey and
// Key_unknown, and adds nothing.
QList<QKeySequence> keySequencesOf(const ControlRow &row)
{
    QList<QKeySequence> sequences;
    for (const ControlKey &key : row.keys) {
        QList<QKeySequence> bound;
        if (key.standard != QKeySequence::UnknownKey)
            bound = QKeySequence::keyBindings(key.standard);
        if (key.combination.key() != Qt::Key_unknown)
            bound << QKeySequence(key.combination);
        // The same sequence can come from both slots. Where the desktop quits with Ctrl+Q,
        // imgPower gets it from the standard key and again from its own; only the first is kept,
        // so the tooltip names it once.
        for (const QKeySequence &sequence : bound)
            if (!sequences.contains(sequence))
                sequences << sequence;
    }
    return sequences;
}

QString toolTipOf(const ControlRow &row)
{
    const QList<QKeySequence> keys = keySequencesOf(row);
    // A row may have text and still no sequence, as a desktop can leave a standard key unbound;
    // Shrink would then read "Shrink ()". The null text of rows such as imgSpiffy also has to stop
    // here, before it is formatted below.
    if (!row.text || keys.isEmpty())
        return {};
    QStringList written;
    for (const QKeySequence &key : keys)
        written << key.toString(QKeySequence::NativeText);
    // With help bound to F1 alone, imgHelp gives "Help (Alt+H, F1)", its own key first because its
    // slot comes first.
    return QStringLiteral("%1 (%2)").arg(QLatin1String(row.text),
                                         written.join(QStringLiteral(", ")));
}

} // namespace faunapad
