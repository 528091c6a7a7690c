/*
 * Holds the help texts in one constant table and offers three ways into it: the whole range, an
 * entry by topic and an entry by key. Lookup by topic uses the enum value as an index, so the
 * table and HelpTopic must keep the same order, which is checked at compile time. Lookup by key
 * compares the strings from the top. The entries handed out are references or pointers into the
 * table, which lives as long as the program.
 */
#include "help/helptable.h"

#include <algorithm>
#include <iterator>

namespace faunapad {

namespace {

// Searched from the top. Both picture arrows share "imgArrowImg", both topic arrows
// "imgArrowTopic"; the search button's key is spelled with a capital I.
constexpr HelpEntry HelpTable[] = {
    {HelpTopic::ImgSearch, "ImgSearch",
     "Search button. Click this after typing a word in the textbox. Your faunapad will tell you "
     "all it knows about that word.",
     "search.img", "search button"},
    {HelpTopic::imgOutput, "imgOutput",
     "This is the display screen. You can see pictures of things that you type into the textbox "
     "and click the orange search button.",
     "", "display screen"},
    {HelpTopic::imgPower, "imgPower",
     "This is the power button. Click it to turn off your faunapad.", "power.img", "power button"},
    {HelpTopic::picAccessing, "picAccessing",
     "This light turns on when your faunapad is searching its memory.", "access.img", "busy light"},
    {HelpTopic::imgArrowImg, "imgArrowImg",
     "Use these buttons to move back and forth among more than one picture on a single topic.",
     "ar_pic.img", "picture arrows"},
    {HelpTopic::imgArrowTopic, "imgArrowTopic",
     "Use these buttons to move to the previous or next alphabetical topic.", "ar_txt.img",
     "topic arrows"},
    {HelpTopic::imgTopics, "imgTopics", "This will display all the topics in your faunapad.", "",
     "Topic button"},
    {HelpTopic::imgSpiffy, "imgSpiffy",
     "These are just some spiffy buttons that my brother put here.  Can you come up with a use "
     "for them?",
     "", "spiffy lights"},
    {HelpTopic::imgChart, "imgChart", "Brings up a Battle Chart.", "", "Chart button"},
    {HelpTopic::actBack, "actBack",
     "Takes you back to the topic you looked at before. Your faunapad remembers where you have "
     "been, even after you turn it off.",
     "", "Back command"},
    {HelpTopic::actForward, "actForward",
     "Takes you forward again to the topic you went back from.", "", "Forward command"},
    {HelpTopic::actRandomTopic, "actRandomTopic",
     "Shows you a creature picked at random. Your faunapad shows you every creature once before "
     "it picks one again.",
     "", "Random Creature command"},
    {HelpTopic::actToggleFavourite, "actToggleFavourite",
     "Adds the topic on the screen to your favourites, or takes it off again. The yellow light "
     "is on while one of your favourites is on the screen.",
     "", "favourites command"},
    {HelpTopic::actListFavourites, "actListFavourites",
     "This will display all your favourite topics. Click on a name to see it again.", "",
     "Favourites command"},
    {HelpTopic::actListRecentTopics, "actListRecentTopics",
     "This will display the topics you looked at last, newest first. Click on a name to see it "
     "again.",
     "", "Recent Topics command"},
    {HelpTopic::actFind, "actFind",
     "Find. Type a word in the textbox and press Ctrl+F. Your faunapad will list every "
     "creature whose story has that word in it. Click a name to learn more about it.",
     "", "Find command"},
};

// helpFor finds an entry by its topic's place in the table.
constexpr bool everyEntryStandsAtItsTopic()
{
    // The topic's number must equal the entry's index: imgArrowImg is 4 and stands fifth. Swapping
    // two entries makes both fail the test.
    for (std::size_t i = 0; i < std::size(HelpTable); ++i)
        if (static_cast<std::size_t>(HelpTable[i].topic) != i)
            return false;
    return true;
}
// A misplaced entry stops the build instead of showing the wrong help. The check walks the
// entries, so a new HelpTopic also needs its own entry at the same place.
static_assert(everyEntryStandsAtItsTopic(), "the help table lists its entries in topic order");

} // namespace

HelpTableRange helpEntries()
{
    // The second pointer is one past the last entry, as a range-based for loop expects.
    return {std::begin(HelpTable), std::end(HelpTable)};
}

// Takes the entry by index without searching or checking the range, so topic must be an enumerator
// that has an entry.
const HelpEntry &helpFor(HelpTopic topic)
{
    return HelpTable[static_cast<std::size_t>(topic)];
}

const HelpEntry *findHelp(std::string_view key)
{
    // The key must match in full and in case: "ImgSearch" is found, "imgSearch" is not. Iterators
    // of a plain array are pointers, so the hit can be returned as it is.
    const auto entry = std::find_if(std::begin(HelpTable), std::end(HelpTable),
                                    [key](const HelpEntry &e) { return e.key == key; });
    return entry == std::end(HelpTable) ? nullptr : entry;
}

// Latin-1 turns each byte into one character, which suits the table's plain ASCII texts. A
// character outside ASCII in a UTF-8 source would come out as several.
QString helpText(const HelpEntry &entry)
{
    return QString::fromLatin1(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
}

} // namespace faunapad
