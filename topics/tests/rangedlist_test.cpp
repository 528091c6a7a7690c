// The topic list written in blocks on a few threads: the same text, the same marks and the same
// errors (with their line numbers), and the bound refused the same, as on one thread, wherever
// the blocks and the reads within them fall.
#include "data/datareader.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/tests/rangesplits.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

constexpr std::size_t NoBound = std::numeric_limits<std::size_t>::max();

// The list as one text: its characters, then which of them (and of a few past the end) are
// marked as names; or the error it is refused with.
std::string listOutcome(std::size_t bound, const RangeSplit &split)
{
    try {
        const LinkedText list = topicNameList(bound, split);
        std::string outcome = list.text.toString().toStdString() + " | ";
        for (int offset = 0; offset < list.text.size() + 70; ++offset)
            outcome += list.names.isMarked(offset) ? '1' : '0';
        return outcome + (list.hits.empty() ? "" : " with hits");
    } catch (const Error &error) {
        return std::string("error: ") + error.what();
    }
}

// The bounds around the list's own length, where the one-thread list is refused or not.
std::vector<std::size_t> boundsAround(std::size_t length)
{
    std::vector<std::size_t> bounds{NoBound, length, length + 1, length / 2, 0};
    if (length > 0)
        bounds.push_back(length - 1);
    return bounds;
}

// The length of the one-thread list, or 0 where it is refused.
std::size_t listLength()
{
    try {
        return static_cast<std::size_t>(topicNameList(NoBound, OneThread).text.size());
    } catch (const Error &) {
        return 0;
    }
}

void expectTheSameListInBlocks(const std::vector<RangeSplit> &splits)
{
    const std::size_t length = listLength();
    for (const std::size_t bound : boundsAround(length)) {
        const std::string expected = listOutcome(bound, OneThread);
        for (const RangeSplit &split : splits) {
            SCOPED_TRACE(describe(split) + ", bound " + std::to_string(bound));
            ASSERT_EQ(listOutcome(bound, split), expected);
        }
    }
}

// Splits into blocks of a few bytes, read a byte or a few at a time.
std::vector<RangeSplit> smallBlocks()
{
    std::vector<RangeSplit> splits;
    for (const RangeSplit &split : smallSplits({0}))
        if (split.patience.count() == 0)
            splits.push_back(split);
    return splits;
}

// Splits into blocks of one read of `piece` bytes and of several, and of the reader's own.
std::vector<RangeSplit> largeBlocks(std::size_t piece)
{
    std::vector<RangeSplit> splits;
    for (unsigned helpers : {1u, 4u})
        for (std::size_t piece : {piece, FileChunk::Size})
            for (std::uint64_t block : {1u, 5u})
                splits.push_back({helpers, 0, 0, piece, block, {}});
    return splits;
}

struct ListBody
{
    const char *label;
    std::string body;
};

const std::string Header = headerEndingWith("\r\n");

const std::vector<ListBody> ListBodies{
    {"plain records", "~ANT\r\nant\r\nAn ant.\r\n~BEE\r\nbee\r\nA bee.\r\n~CAT\r\nc\r\nC\r\n"},
    {"a mark at the body's first byte, lone CRs", "~A\r~B\r\n~C\r"},
    {"no mark at the body's first byte", "x\r\n~A\r\n~B\r\n"},
    {"lone LFs end no line", "x\n~A\n~B\r\n~C\r\n\n~D\r"},
    {"marks in descriptions start no line", "~A\r\npic\r\nsee ~B and ~~C\r\n~D~E\r\nx~\r\n~F"},
    {"empty names", "~\r\n~\r\np\r\nd\r\n~\r\n~Z\r\n~\r\n"},
    {"CR LF pairs everywhere", "\r\n\r\n~A\r\n\r~B\r\r\n~C\r\n\r\n\r~D\r\n~E\r\n~F"},
    {"no topic line", "just a line\r\nand another\r\n"},
    {"the last name unended", "~ANT\r\nx\r\n~BEETLE"},
    {"the last name ended at the file's last byte", "~ANT\r\nx\r\n~BEE\r"},
    {"a body of one mark", "~"},
    {"names holding the separator", "~A, B\r\n~, \r\n~,\r\n~ \r\n~C, \r\n~, D\r\n~E\r\n"},
    {"names ending in a comma before others starting with a space", "~A,\r\n~ B\r\n~,\r\n~ \r\n"},
    {"names of sixteen bytes and about", "~ABCDEFGHIJKLMNO\r\n~ABCDEFGHIJKLMNOP\r\n"
                                         "~ABCDEFGHIJKLMNOPQ\r\n~ABCDEFGHIJKLMN\r\n~X\r\n"},
    {"high bytes", "~\xC9LAN\r\n~caf\xE9\r\n~\x80\x9F\r\n"},
};

// Bodies after a header whose last field ends otherwise: the body's first byte starts a line
// itself, but a CR LF across its start is told by the file's bytes, as the reader tells it.
const std::vector<ListBody> BodiesAfterOddHeaders{
    {"after a comma, starting with an LF", headerEndingWith(",\n") + "\n~A\r\n~B\r\n"},
    {"after a comma, starting with CR LF", headerEndingWith(",") + "\r\n~A\r\n~B\r\n"},
    {"after a comma and an LF, with a mark", headerEndingWith(",\n") + "~A\r\n~B\r\n"},
    {"after a comma and a CR", headerEndingWith(",\r") + "\n~A\r\n~B\r\n"},
};

class RangedListTest : public ::testing::TestWithParam<ListBody>
{
protected:
    TestFolder folder;
};

TEST_P(RangedListTest, IsTheOneThreadListWhereverTheBlocksFall)
{
    writeFile(WorkingDataFile, Header + GetParam().body);
    expectTheSameListInBlocks(smallBlocks());
}

INSTANTIATE_TEST_SUITE_P(Bodies, RangedListTest, ::testing::ValuesIn(ListBodies),
                         faunapad::test::RowName());

class RangedListHeaderTest : public ::testing::TestWithParam<ListBody>
{
protected:
    TestFolder folder;
};

TEST_P(RangedListHeaderTest, IsTheOneThreadListWhereverTheBlocksFall)
{
    writeFile(WorkingDataFile, GetParam().body);
    expectTheSameListInBlocks(smallBlocks());
}

INSTANTIATE_TEST_SUITE_P(Headers, RangedListHeaderTest, ::testing::ValuesIn(BodiesAfterOddHeaders),
                         faunapad::test::RowName());

// Names of 1 to `longest` bytes, a few empty, some holding the separator when `odd`.
std::string randomBody(unsigned seed, std::size_t count, std::size_t longest, bool odd)
{
    std::mt19937 random(seed);
    std::string body;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name(random() % 20 == 0 ? 0 : 1 + random() % longest, 'A');
        for (char &c : name)
            c = static_cast<char>('A' + random() % 26);
        if (odd && random() % 50 == 0)
            name += ", Z";
        body += "~" + name + (random() % 7 == 0 ? "\r" : "\r\n") + "pic\r\n" +
                std::string(random() % 30, 'd') + "\r\n";
    }
    return body;
}

TEST(RangedListLargeTest, IsTheOneThreadListOverManyBlocks)
{
    TestFolder folder;
    for (const bool odd : {false, true}) {
        SCOPED_TRACE(odd ? "names holding the separator" : "plain names");
        writeFile(WorkingDataFile, Header + randomBody(odd ? 2 : 1, 5000, 24, odd));
        expectTheSameListInBlocks(largeBlocks(61));
        const std::string expected = listOutcome(NoBound, OneThread);
        EXPECT_EQ(listOutcome(NoBound, RangeSplit::forMachine()), expected);
        // The machine's own split, with the body long enough to share out.
        RangeSplit machine = RangeSplit::forMachine();
        machine.helpers = std::max(machine.helpers, 2u);
        machine.pieceSize = 512;
        machine.blockPieces = 3;
        EXPECT_EQ(listOutcome(NoBound, machine), expected);
    }
}

// A name whose line passes the reader's line cap is refused as the reader refuses it, at its
// line, wherever it lies: one line shorter is listed.
TEST(RangedListLargeTest, ALineTooLongIsRefusedAtItsLine)
{
    TestFolder folder;
    const std::string before = randomBody(3, 300, 12, false);
    for (const std::size_t length : {MaxLineLength - 2, MaxLineLength - 1, MaxLineLength,
                                     MaxLineLength + 1, MaxLineLength + 70}) {
        for (const bool last : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (last ? " at the end" : " between others"));
            const std::string name = "~" + std::string(length, 'L');
            writeFile(WorkingDataFile,
                      Header + before + name + (last ? "" : "\r\np\r\nd\r\n" + before));
            const bool refused = length + 1 > MaxLineLength;
            EXPECT_EQ(listOutcome(NoBound, OneThread).rfind("error: Line ", 0) == 0, refused);
            expectTheSameListInBlocks(largeBlocks(std::min<std::size_t>(4093, MaxLineLength / 3)));
        }
    }
}

} // namespace
} // namespace faunapad::test
