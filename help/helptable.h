#pragma once

#include <string_view>

namespace faunapad {

// One explanation shown in help mode: its text for the text pane and, where it has one, the
// scrambled picture that illustrates it.
struct HelpEntry
{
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

// The entry whose key equals `key` exactly (case-sensitive), or nullptr.
const HelpEntry *findHelp(std::string_view key);

} // namespace faunapad
