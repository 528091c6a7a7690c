#include "data/workingdata.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

// What a search gives: the match and the line it leaves the reader at.
struct Outcome
{
    bool found = false;
    int ordinal = 0;
    std::string name;
    std::string nextLine;
};

template <typename Search> Outcome searched(Search search)
{
    DataReader data = openWorkingBody();
    const TopicMatch match = search(data);
    Outcome outcome{match.found, match.ordinal, match.name, {}};
    if (!data.atEnd())
        outcome.nextLine = std::string(data.readDataLine());
    return outcome;
}

struct NamedAtCase
{
    const char *what;
    std::vector<Topic> topics;
    std::optional<std::string> keyword;
    int namedAt;
};

// A search for a name known to stand at an ordinal gives what the search through the whole
// file gives, also where the name stands earlier too or not at all, or the file is shorter.
TEST(TopicSearchTest, ANameKnownAtAnOrdinalIsFoundAsTheWholeSearchFindsIt)
{
    const std::vector<Topic> distinct{
        {"ANT", "ant", "Ant"}, {"BEE", "bee", "Bee"}, {"CAT", "cat", "Cat"}, {"DOG", "dog", "Dog"}};
    const std::vector<Topic> repeated{
        {"ANT", "ant", "Ant"}, {"BEE", "bee1", "Bee"}, {"CAT", "cat", "Cat"}, {"BEE", "bee2", "B"}};
    const NamedAtCase cases[] = {
        {"the name where it is said to be", distinct, "CAT", 3},
        {"the last topic", distinct, "DOG", 4},
        {"the first topic", distinct, "ANT", 1},
        {"a name written twice, known at its second place", repeated, "BEE", 4},
        {"a name that stands later than said", distinct, "DOG", 2},
        {"a name the file does not hold", distinct, "EMU", 3},
        {"an ordinal past the end", distinct, "DOG", 9},
        {"no keyword", distinct, std::nullopt, 2},
        {"no topics", {}, "", 1},
    };
    for (const NamedAtCase &c : cases) {
        TestFolder folder;
        DataFile data;
        data.topics = c.topics;
        writeFile(WorkingDataFile, data.bytes());
        const Outcome whole = searched([&](DataReader &r) { return findTopic(r, c.keyword, 0); });
        const Outcome known =
            searched([&](DataReader &r) { return findTopicNamedAt(r, c.keyword, c.namedAt); });
        EXPECT_EQ(known.found, whole.found) << c.what;
        EXPECT_EQ(known.ordinal, whole.ordinal) << c.what;
        EXPECT_EQ(known.name, whole.name) << c.what;
        if (whole.found) {
            EXPECT_EQ(known.nextLine, whole.nextLine) << c.what;
        }
    }
}

} // namespace
} // namespace faunapad::test
