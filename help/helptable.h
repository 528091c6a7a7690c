#pragma once

#include <QString>

#include <string_view>

namespace faunapad {

// The subjects help mode explains, one per entry of the help table, in table order. Buttons
// with one meaning share a subject; each is named after its help key. The commands without a
// painted button come after the device's own parts.
enum class HelpTopic {
    ImgSearch,
    imgOutput,
    imgPower,
    picAccessing,
    imgArrowImg,
    imgArrowTopic,
    imgTopics,
    imgSpiffy,
    imgChart,
    actBack,
    actForward,
    actRandomTopic,
    actToggleFavourite,
    actListFavourites,
    actListRecentTopics,
    actFind,
};

// One explanation shown in help mode: its text for the text pane and, where it has one, the
// scrambled picture that illustrates it.
struct HelpEntry
{
    HelpTopic topic;
    std::string_view key;
    std::string_view text;
    std::string_view picture; // empty: the entry has no picture
    // The part of the device the entry explains, as the user sees it ("search button").
    std::string_view subject;
};

// Every entry, in table order.
struct HelpTableRange
{
    const HelpEntry *first;
    const HelpEntry *last;
    const HelpEntry *begin() const { return first; }
    const HelpEntry *end() const { return last; }
};
HelpTableRange helpEntries();

// The entry that explains `topic`.
const HelpEntry &helpFor(HelpTopic topic);

// The entry whose key equals `key` exactly (case-sensitive), or nullptr.
const HelpEntry *findHelp(std::string_view key);

// The entry's text as the text pane shows it.
QString helpText(const HelpEntry &entry);

} // namespace faunapad
