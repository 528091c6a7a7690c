#include "data/datareader.h"
#include "data/topicline.h"
#include "data/topicwalk.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

class TopicWalkTest : public ::testing::Test
{
protected:
    DataReader &readerOn(const std::string &bytes)
    {
        test::writeFile("data.txt", bytes);
        reader.open();
        return reader;
    }

    std::vector<std::string> walkedNames()
    {
        std::vector<std::string> names;
        for (TopicWalk walk(reader); walk.next();)
            names.emplace_back(walk.name());
        return names;
    }

    // The names as a reader going line by line finds them.
    std::vector<std::string> namesLineByLine()
    {
        std::vector<std::string> names;
        while (!reader.atEnd()) {
            const std::string_view line = reader.readDataLine();
            if (isTopicLine(line))
                names.emplace_back(topicName(line));
        }
        return names;
    }

    test::TestFolder folder;
    DataReader reader{"data.txt"};
};

struct WalkCase
{
    const char *label;
    std::string bytes;
    std::vector<std::string> names;
};

class TopicWalkCaseTest : public TopicWalkTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(TopicWalkCaseTest, FindsExactlyTheLinesThatStartWithTheMark)
{
    readerOn(GetParam().bytes);
    EXPECT_EQ(walkedNames(), GetParam().names);
    // Compared in place, each name equals itself and not a name one byte shorter or longer.
    readerOn(GetParam().bytes);
    std::size_t i = 0;
    for (TopicWalk walk(reader); walk.next(); ++i) {
        ASSERT_LT(i, GetParam().names.size());
        const std::string &name = GetParam().names[i];
        EXPECT_FALSE(walk.nameIs(name + "X")) << name;
        EXPECT_TRUE(name.empty() || !walk.nameIs(name.substr(0, name.size() - 1))) << name;
        EXPECT_TRUE(walk.nameIs(name)) << name;
    }
    readerOn(GetParam().bytes);
    EXPECT_EQ(namesLineByLine(), GetParam().names) << "the line-by-line reading disagrees";
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TopicWalkCaseTest,
    ::testing::Values(
        WalkCase{"empty", "", {}},
        WalkCase{"records", "~ANT\r\nant\r\nSmall.\r\n~BEE\r\nbee\r\nBusy.\r\n", {"ANT", "BEE"}},
        WalkCase{"first_byte", "~ANT", {"ANT"}}, WalkCase{"after_lone_cr", "x\r~ANT\r", {"ANT"}},
        WalkCase{"not_after_lone_lf", "x\n~ANT\r\n", {}},
        WalkCase{"not_after_lf_lf", "x\r\n\n~ANT\r\n", {}},
        WalkCase{"after_cr_cr_lf", "x\r\r\n~ANT\r\n", {"ANT"}},
        WalkCase{"after_lf_cr", "x\n\r~ANT\r\n", {"ANT"}},
        WalkCase{"inside_a_line", "a ~ANT and ~BEE\r\n", {}},
        WalkCase{"after_a_space", " ~ANT\r\n", {}}, WalkCase{"mark_only", "~\r\n~~\r\n", {"", "~"}},
        WalkCase{"name_keeps_its_spaces", "~ ANT \r\n", {" ANT "}},
        WalkCase{"last_line_unended", "x\r\n~ANT", {"ANT"}},
        WalkCase{"lf_at_walk_start", "\n~ANT\r\n~BEE\r\n", {"BEE"}}),
    RowName());

// Lines of random lengths and ends, many of them starting with or holding the mark, over
// several read buffers: the jumps find the same topic lines as reading every line, wherever
// the buffer ends fall.
TEST_F(TopicWalkTest, JumpsFindWhatLineByLineReadingFinds)
{
    std::mt19937 random(17);
    const char *const ends[] = {"\r\n", "\r", "\n", "\r\r\n", "\n\r"};
    std::string bytes;
    while (bytes.size() < 600'000) {
        const int kind = static_cast<int>(random() % 4);
        if (kind == 0)
            bytes += '~';
        bytes += std::string(random() % 30, 'a' + static_cast<char>(random() % 26));
        if (kind == 1)
            bytes += '~';
        bytes += ends[random() % std::size(ends)];
    }
    readerOn(bytes);
    const std::vector<std::string> expected = namesLineByLine();
    readerOn(bytes);
    EXPECT_EQ(walkedNames(), expected);
    EXPECT_GT(expected.size(), 1000U);
    readerOn(bytes);
    std::vector<std::string> visited;
    reader.eachTopicName([&](std::string_view name) { visited.emplace_back(name); });
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(reader.atEnd());

    readerOn(bytes);
    std::size_t i = 0;
    for (TopicWalk walk(reader); walk.next() && i < expected.size(); ++i) {
        ASSERT_FALSE(walk.nameIs(expected[i] + "~")) << "topic " << i;
        ASSERT_TRUE(walk.nameIs(expected[i])) << "topic " << i;
    }
    EXPECT_EQ(i, expected.size());
}

// Skipping by a count or to a name's first byte, over the same random lines: each stop's
// ordinal and name are those of reading every line, every stop the rule names is made, and the
// last topic line is always a stop.
TEST_F(TopicWalkTest, SkipsStopWhereTheRuleSays)
{
    std::mt19937 random(23);
    const char *const ends[] = {"\r\n", "\r", "\n"};
    std::string bytes;
    while (bytes.size() < 400'000) {
        if (random() % 3 != 0)
            bytes += '~';
        bytes += std::string(random() % 40, 'a' + static_cast<char>(random() % 4));
        bytes += ends[random() % std::size(ends)];
    }
    readerOn(bytes);
    const std::vector<std::string> expected = namesLineByLine();
    ASSERT_GT(expected.size(), 1000U);
    for (const MarkStopRule &rule :
         {MarkStopRule{1, {}}, MarkStopRule{37, {}}, MarkStopRule{1'000'000, {}},
          MarkStopRule{1'000'000, 'b'}, MarkStopRule{5, '\r'}}) {
        readerOn(bytes);
        TopicWalk walk(reader);
        std::size_t ordinal = 0;
        std::size_t named = 0;
        std::string where;
        for (std::uint64_t passed; (passed = walk.skip(rule)) > 0;) {
            ASSERT_LE(passed, rule.limit);
            for (std::size_t i = ordinal + 1; i < ordinal + passed; ++i) {
                const bool leads =
                    rule.lead && (*rule.lead == '\r' ? expected[i - 1].empty()
                                                     : expected[i - 1].front() == *rule.lead);
                ASSERT_FALSE(leads) << "topic " << i << " was passed";
            }
            ordinal += passed;
            ASSERT_LE(ordinal, expected.size());
            ASSERT_EQ(walk.name(), expected[ordinal - 1]) << "topic " << ordinal;
            named += passed == rule.limit;
        }
        EXPECT_EQ(ordinal, expected.size()) << "limit " << rule.limit;
        EXPECT_TRUE(rule.limit > 1 || named == expected.size());
    }
}

// Moving to the names that begin with a set of bytes, over the same kind of random lines: it
// stops at every such name, elsewhere only after `most` topic lines (or at a line that runs
// past the buffer), and counts as reading every line does.
TEST_F(TopicWalkTest, MovesToTheNamesThatBeginWithTheLeads)
{
    std::mt19937 random(29);
    const char *const ends[] = {"\r\n", "\r", "\n"};
    std::string bytes;
    while (bytes.size() < 400'000) {
        if (random() % 3 != 0)
            bytes += '~';
        bytes += std::string(random() % 40, 'a' + static_cast<char>(random() % 8));
        bytes += ends[random() % std::size(ends)];
    }
    readerOn(bytes);
    const std::vector<std::string> expected = namesLineByLine();
    ASSERT_GT(expected.size(), 1000U);
    LeadBytes leads{};
    leads['b'] = leads['e'] = true;
    const auto leadsName = [&](const std::string &name) {
        return !name.empty() && leads[static_cast<unsigned char>(name.front())];
    };
    for (const std::uint64_t most : {std::uint64_t{1}, std::uint64_t{3}, std::uint64_t{1} << 40}) {
        readerOn(bytes);
        TopicWalk walk(reader);
        std::size_t ordinal = 0;
        for (DataReader::LeadStep step; (step = walk.nextLeading(leads, most)).moved > 0;) {
            ASSERT_LE(step.moved, most);
            for (std::size_t i = ordinal + 1; i < ordinal + step.moved; ++i)
                ASSERT_FALSE(leadsName(expected[i - 1])) << "topic " << i << " was passed";
            ordinal += step.moved;
            ASSERT_LE(ordinal, expected.size());
            const std::string &name = expected[ordinal - 1];
            // A name may lead where its line runs past the buffer, unread.
            ASSERT_TRUE(step.mayLead || !leadsName(name)) << "topic " << ordinal;
            ASSERT_TRUE(step.mayLead || step.moved == most) << "topic " << ordinal;
            if (ordinal % 2 == 0) {
                ASSERT_EQ(walk.name(), name) << "topic " << ordinal;
            }
        }
        const auto last = std::find_if(expected.rbegin(), expected.rend(), leadsName);
        EXPECT_GE(ordinal, static_cast<std::size_t>(expected.rend() - last)) << "most " << most;
    }
}

// A mark at each position around a buffer's end, with the CR LF before it split every way.
TEST_F(TopicWalkTest, MarksAtBufferEndsAreFound)
{
    for (std::size_t at = FileChunk::Size - 3; at <= FileChunk::Size + 2; ++at) {
        for (const std::string end : {"\r\n", "\r", "\n"}) {
            std::string bytes(at - end.size(), 'x');
            bytes += end + "~ANT\r\nant\r\n";
            readerOn(bytes);
            const std::vector<std::string> expected =
                end == "\n" ? std::vector<std::string>{} : std::vector<std::string>{"ANT"};
            EXPECT_EQ(walkedNames(), expected) << "mark at " << at << ", after " << end.size();
            readerOn(bytes);
            std::vector<std::string> visited;
            reader.eachTopicName([&](std::string_view name) { visited.emplace_back(name); });
            EXPECT_EQ(visited, expected) << "mark at " << at << ", after " << end.size();
        }
    }
}

// Skipped lines are still counted for messages.
TEST_F(TopicWalkTest, LineNumbersCountTheSkippedLines)
{
    DataReader &data = readerOn("one\r\ntwo\rthree\r\n~ANT\r\nant\r\n\r\n~BEE\r\n");
    TopicWalk walk(data);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(data.lineNumber(), 4);
    EXPECT_EQ(walk.name(), "ANT");
    EXPECT_EQ(data.lineNumber(), 5);
    ASSERT_TRUE(walk.next());
    EXPECT_EQ(walk.name(), "BEE");
    EXPECT_EQ(data.lineNumber(), 8);
    EXPECT_FALSE(walk.next());
}

} // namespace
} // namespace faunapad
