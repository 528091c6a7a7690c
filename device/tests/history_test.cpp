// The plain state behind back and forward, the random picks and the favourites, without a
// device: what each step leaves, every topic once per pass, and the favourites' text.

#include "device/favourites.h"
#include "device/history.h"
#include "device/randomorder.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// One step on a history: r<name><ordinal> records, b back with the current entry on display,
// B back with something else on display, f forward.
struct HistoryCase
{
    const char *label;
    // The name in a record step is a single character and the rest is the ordinal, so "rA12"
    // records A at 12.
    std::vector<std::string> steps;
    // What each step opened ("-" for nothing), then the entries and the current index.
    std::vector<std::string> opened;
    std::vector<std::string> entries;
    // An index into `entries`, counted from 0; -1 when there are none.
    int current;
};

// Gives an entry the form that the steps use after their r, so that A at 1 becomes "A1" and the
// tables compare as plain strings.
std::string written(const HistoryEntry &entry)
{
    return entry.name.toStdString() + std::to_string(entry.ordinal);
}

// In the case of the new topic after back, two steps back from C3 leave A1 current; recording D4
// then removes B2 and C3, so f finds nothing. In the last case A1 is already current when it is
// recorded again, so nothing is added and B2 stays ahead.
const HistoryCase HistoryCases[] = {
    {"empty", {"b", "f", "B"}, {"-", "-", "-"}, {}, -1},
    {"backAndForward",
     {"rA1", "rB2", "rC3", "b", "b", "b", "f", "f", "f"},
     {"", "", "", "B2", "A1", "-", "B2", "C3", "-"},
     {"A1", "B2", "C3"},
     2},
    {"theEntryOnDisplayIsNotRepeated",
     {"rA1", "rA1", "rB2", "rB2"},
     {"", "", "", ""},
     {"A1", "B2"},
     1},
    {"aNameAtAnotherOrdinalIsANewEntry", {"rA1", "rA3"}, {"", ""}, {"A1", "A3"}, 1},
    {"aNewTopicAfterBackDropsTheEntriesAhead",
     {"rA1", "rB2", "rC3", "b", "b", "rD4", "f"},
     {"", "", "", "B2", "A1", "", "-"},
     {"A1", "D4"},
     1},
    {"backWithAnotherThingOnDisplayReopensTheCurrent",
     {"rA1", "rB2", "B", "b"},
     {"", "", "B2", "A1"},
     {"A1", "B2"},
     0},
    {"recordingTheEntryBehindAfterBackKeepsTheOnesAhead",
     {"rA1", "rB2", "b", "rA1"},
     {"", "", "A1", ""},
     {"A1", "B2"},
     0},
};

// Takes the steps; what each opened, "" for a record and "-" for nothing.
std::vector<std::string> take(History &history, const std::vector<std::string> &steps)
{
    std::vector<std::string> opened;
    for (const std::string &step : steps) {
        std::optional<HistoryEntry> entry;
        if (step[0] == 'r') {
            // `std::stoi` throws where no digits follow the name, so a record step needs both
            // parts.
            history.record({QString::fromStdString(step.substr(1, 1)), std::stoi(step.substr(2))});
            opened.push_back("");
            // A record has pushed its "" already; going on to the code below would push a second
            // result and put `opened` out of step with `steps`.
            continue;
        }
        // Only the small b tells the history that its current entry is on display. After rA1 and
        // rB2, b moves to A1, while B opens B2 again and leaves the index at 1. Any letter other
        // than r, b and B counts as forward.
        if (step == "b" || step == "B")
            entry = history.back(step == "b");
        else
            entry = history.forward();
        opened.push_back(entry ? written(*entry) : "-");
    }
    return opened;
}

std::vector<std::string> recentOf(const History &history)
{
    std::vector<std::string> recent;
    for (const HistoryEntry &entry : history.recentTopics())
        recent.push_back(written(entry));
    return recent;
}

class HistoryTest : public ::testing::TestWithParam<HistoryCase>
{
};

TEST_P(HistoryTest, EachStepOpensAndKeepsWhatABrowserWould)
{
    History history;
    // The steps change the history, so they run before its entries and index are read.
    EXPECT_EQ(take(history, GetParam().steps), GetParam().opened);
    std::vector<std::string> entries;
    for (const HistoryEntry &entry : history.entries())
        entries.push_back(written(entry));
    EXPECT_EQ(entries, GetParam().entries);
    EXPECT_EQ(history.currentIndex(), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(Steps, HistoryTest, ::testing::ValuesIn(HistoryCases), RowName());

TEST(HistoryBoundsTest, KeepsTheNewestEntriesAndARememberedCurrentWithinRange)
{
    History history;
    // The ordinals all differ, so no record is taken for a repeat of the current entry. Five more
    // than the limit push out ordinals 1 to 5, which leaves 6 at the front.
    for (int i = 1; i <= History::MaxEntries + 5; ++i)
        history.record({QStringLiteral("T"), i});
    ASSERT_EQ(history.entries().size(), static_cast<std::size_t>(History::MaxEntries));
    EXPECT_EQ(history.entries().front().ordinal, 6);
    EXPECT_EQ(history.currentIndex(), History::MaxEntries - 1);

    // Ten entries too many: the constructor drops them from the front, and index 5 was one of
    // those. The current entry then becomes the last one kept.
    std::vector<HistoryEntry> remembered(History::MaxEntries + 10, HistoryEntry{"T", 1});
    remembered.back().ordinal = 2;
    const History restored(remembered, 5);
    EXPECT_EQ(restored.entries().size(), static_cast<std::size_t>(History::MaxEntries));
    EXPECT_EQ(restored.currentIndex(), History::MaxEntries - 1) << "current fell off the front";
    // An index past the end moves to the last entry, here from 7 to 0; without entries it is -1
    // whatever was remembered.
    EXPECT_EQ(History({{"A", 1}}, 7).currentIndex(), 0);
    EXPECT_EQ(History({}, 3).currentIndex(), -1);
}

// The recent topics are the topics as they were shown, newest first, each name once at the
// ordinal it was last shown at: going back and forward shows topics too, and a topic dropped
// from ahead of the current entry was still shown.
struct RecentCase
{
    const char *label;
    std::vector<std::string> steps;
    std::vector<std::string> recent;
};

// With something else on display: b shows B2, giving B2, C3, A1; rD4 puts D4 in front and drops C3
// from the entries but not from this list; B shows D4 again, which is first already.
const RecentCase RecentCases[] = {
    {"empty", {"b", "f"}, {}},
    {"eachNameOnce", {"rA1", "rB2", "rA1", "rC3", "rB2"}, {"B2", "C3", "A1"}},
    {"aNameAtItsLastOrdinal", {"rA1", "rB2", "rA3"}, {"A3", "B2"}},
    {"backAndForwardShowTopics", {"rA1", "rB2", "rC3", "b", "b"}, {"A1", "B2", "C3"}},
    {"forwardAgain", {"rA1", "rB2", "b", "f"}, {"B2", "A1"}},
    {"backWithSomethingElseOnDisplay",
     {"rA1", "rB2", "rC3", "b", "rD4", "B"},
     {"D4", "B2", "C3", "A1"}},
    {"topicsDroppedAheadStayRecent",
     {"rA1", "rB2", "rC3", "b", "b", "rD4"},
     {"D4", "A1", "B2", "C3"}},
};

class HistoryRecentTest : public ::testing::TestWithParam<RecentCase>
{
};

TEST_P(HistoryRecentTest, ListsTheTopicsShownNewestFirstOnce)
{
    History history;
    take(history, GetParam().steps);
    EXPECT_EQ(recentOf(history), GetParam().recent);
    // Remembered and restored, they stay as they were.
    const History restored(history.entries(), history.currentIndex(), history.shown());
    EXPECT_EQ(recentOf(restored), GetParam().recent);
}

INSTANTIATE_TEST_SUITE_P(Steps, HistoryRecentTest, ::testing::ValuesIn(RecentCases), RowName());

TEST(HistoryRecentBoundsTest, KeepsTheNewestTopicsAndTakesTheEntriesWhereNoneAreRemembered)
{
    History history;
    for (int i = 1; i <= History::MaxEntries + 5; ++i)
        history.record({QString::number(i), i});
    ASSERT_EQ(history.recentTopics().size(), static_cast<std::size_t>(History::MaxEntries));
    EXPECT_EQ(history.recentTopics().back().ordinal, 6);

    // No shown topics are passed, so the list comes from the entries, read from the newest: A at
    // 3, B at 2, and the older A is left out. The current index of 0 does not shorten it.
    const History remembered({{"A", 1}, {"B", 2}, {"A", 3}}, 0);
    EXPECT_EQ(recentOf(remembered), (std::vector<std::string>{"A3", "B2"}));
}

// Counts that need one, two and many rounds of the permutation's cycle walk, and the largest.
TEST(RandomOrderTest, EveryPassShowsEveryTopicOnceAndANewPassDoesNotBeginWithTheLast)
{
    std::uint64_t seed = 1;
    // Each call yields another seed, yet the same ones in every run, so a failure can be repeated.
    // The lambda holds `seed` by reference, so `seed` is declared before the order that uses it.
    RandomOrder order([&seed] { return seed++ * 0x9e3779b97f4a7c15ULL; });
    for (const int count : {1, 2, 3, 5, 16, 17, 100, 1000}) {
        SCOPED_TRACE(count);
        // Ordinals start at 1, so 0 matches no pick and the first pass of each count has nothing
        // to avoid.
        int last = 0;
        for (int pass = 0; pass < 3; ++pass) {
            std::set<int> shown;
            for (int i = 0; i < count; ++i) {
                const int ordinal = order.next(count);
                ASSERT_GE(ordinal, 1);
                ASSERT_LE(ordinal, count);
                // With a single topic a new pass can only begin with the one just shown.
                if (i == 0 && count > 1) {
                    EXPECT_NE(ordinal, last) << "pass " << pass << " began with the last pick";
                }
                shown.insert(ordinal);
                last = ordinal;
            }
            // `count` picks, all within 1 to `count`, give a set of that size only if none came
            // twice and none was missed.
            EXPECT_EQ(shown.size(), static_cast<std::size_t>(count)) << "pass " << pass;
        }
    }
    // Without topics there is nothing to pick, and 0 is no topic's ordinal.
    EXPECT_EQ(order.next(0), 0);
}

TEST(RandomOrderTest, TwoSeedsGiveTwoOrders)
{
    std::vector<int> first;
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) {
        first.push_back(RandomOrder::permuted(1, 20, i));
        second.push_back(RandomOrder::permuted(2, 20, i));
    }
    // Whole orders are compared, since two different orders may still agree at single positions.
    EXPECT_NE(first, second);
}

TEST(RandomOrderTest, ARestoredStateGoesOnWithItsPassAndABadOneStartsAfresh)
{
    RandomOrder order([] { return std::uint64_t{42}; });
    std::set<int> shown;
    for (int i = 0; i < 4; ++i)
        shown.insert(order.next(10));
    // Its own seed differs from the first order's, so the six picks below complete the four
    // already made only if the pass is taken from the restored state.
    RandomOrder later([] { return std::uint64_t{99}; });
    later.restore(order.state());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(shown.insert(later.next(10)).second) << "a topic came twice in one pass";
    EXPECT_EQ(shown.size(), 10u);

    // Another number of topics begins a new pass: one with a position past the count is
    // refused, one made for 10 topics restarts for 12.
    later.restore({5, 11, 10, 3});
    // A count of 0 stands for no pass begun.
    EXPECT_EQ(later.state().topicCount, 0);
    later.restore(order.state());
    later.next(12);
    EXPECT_EQ(later.state().topicCount, 12);
    // The restored pass had made four picks of 10; one pick of 12 leaves the position at 1, not 5.
    EXPECT_EQ(later.state().position, 1);
}

struct FavouritesTextCase
{
    const char *label;
    // Bytes rather than a string, because the encoding is part of what is read.
    QByteArray text;
    QStringList names;
};

// The bytes C3 89 are É in UTF-8. A lone C9 before a line end is not valid UTF-8, so that text is
// read as Windows-1252, where C9 is É too.
const FavouritesTextCase FavouritesTexts[] = {
    {"lf", "ANT\nBEE\n", {"ANT", "BEE"}},
    {"crlfAndNoFinalLineEnd", "ANT\r\nBEE", {"ANT", "BEE"}},
    {"blankLinesAndTwiceLeftOut", "ANT\n\n\nANT\nBEE\n", {"ANT", "BEE"}},
    {"spacesKept", " ANT\nBEE \n", {" ANT", "BEE "}},
    {"utf8WithByteOrderMark", "\xEF\xBB\xBFOTTER 2\xC3\x89\n", {QStringLiteral("OTTER 2\u00c9")}},
    {"windows1252", "OTTER 2\xC9\n", {QStringLiteral("OTTER 2\u00c9")}},
    {"empty", "", {}},
};

class FavouritesTextTest : public ::testing::TestWithParam<FavouritesTextCase>
{
};

TEST_P(FavouritesTextTest, ReadsOneNamePerLine)
{
    const Favourites favourites = Favourites::fromText(GetParam().text);
    EXPECT_EQ(favourites.names(), GetParam().names);
    // Writing the names out and reading them again must change nothing, whichever encoding or line
    // ends they came from.
    EXPECT_EQ(Favourites::fromText(favourites.toText()).names(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Texts, FavouritesTextTest, ::testing::ValuesIn(FavouritesTexts),
                         RowName());

TEST(FavouritesTest, ToggleAddsAtTheEndAndRemoves)
{
    Favourites favourites(QStringList{"ANT", "BEE"});
    // `toggle` returns whether the name is a favourite afterwards: CAT is added behind BEE, then
    // ANT is taken out.
    EXPECT_TRUE(favourites.toggle(QStringLiteral("CAT")));
    EXPECT_FALSE(favourites.toggle(QStringLiteral("ANT")));
    EXPECT_EQ(favourites.names(), (QStringList{"BEE", "CAT"}));
    EXPECT_TRUE(favourites.contains(QStringLiteral("CAT")));
    EXPECT_FALSE(favourites.contains(QStringLiteral("ANT")));
    // Names are compared with their case.
    EXPECT_FALSE(favourites.contains(QStringLiteral("cat")));
    EXPECT_EQ(favourites.toText(), QByteArray("BEE\nCAT\n"));
}

} // namespace
} // namespace faunapad::test
