#include "data/markscan.h"
#include "data/topicline.h"
#include "scramble/filechunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace faunapad {
namespace {

// The stops worked out byte by byte, as the rule says them.
std::optional<MarkStop> expectedStop(const MarkRange &range, const MarkStopRule &rule)
{
    const auto before = [&](std::size_t at, std::size_t distance) -> unsigned char {
        if (at - range.from >= distance)
            return range.bytes[at - distance];
        return at - range.from + 1 == distance ? range.before1 : range.before2;
    };
    std::optional<MarkStop> last;
    std::uint64_t count = 0;
    for (std::size_t at = range.from; at < range.end; ++at) {
        const bool startsLine =
            before(at, 1) == '\r' || (before(at, 1) == '\n' && before(at, 2) == '\r');
        if (range.bytes[at] != TopicMark || !startsLine)
            continue;
        last = MarkStop{at, ++count};
        bool leadFollows =
            at + 1 < range.end && (rule.leadSet ? (*rule.leadSet)[range.bytes[at + 1]]
                                                : rule.lead == range.bytes[at + 1]);
        if (leadFollows && rule.name) {
            // The whole name and a CR, or a line that runs past the range.
            const std::string_view name = *rule.name;
            std::string_view rest(reinterpret_cast<const char *>(range.bytes) + at + 1,
                                  range.end - at - 1);
            leadFollows = rest.size() <= name.size() ||
                          (rest.substr(0, name.size()) == name && rest[name.size()] == '\r');
        }
        if (count == rule.limit || leadFollows)
            return last;
    }
    return last;
}

// Every topic line of the range, as the stops of a limit of one, each after the last.
std::vector<std::uint32_t> expectedMarks(MarkRange range)
{
    std::vector<std::uint32_t> marks;
    for (std::optional<MarkStop> stop; (stop = expectedStop(range, {1, {}}));) {
        marks.push_back(static_cast<std::uint32_t>(stop->at));
        range.before2 = stop->at > range.from ? range.bytes[stop->at - 1] : range.before1;
        range.before1 = TopicMark;
        range.from = stop->at + 1;
    }
    return marks;
}

template <typename Collect>
std::vector<std::uint32_t> collected(const MarkRange &range, Collect collect)
{
    std::vector<std::uint32_t> marks;
    collect(range, marks);
    return marks;
}

std::string describe(const std::optional<MarkStop> &stop)
{
    return stop ? std::to_string(stop->at) + " after " + std::to_string(stop->count) : "none";
}

// Random bytes full of marks, line ends and the lead, in a buffer aligned as the reader's is,
// looked through from every start near a cache line and with every kind of byte before it.
// The vector scanners run wherever the processor has them, so that none goes untested.
TEST(MarkScanTest, EveryScannerTheProcessorHasIsAvailable)
{
    const std::vector<MarkScanner> scanners = availableMarkScanners();
    ASSERT_FALSE(scanners.empty());
    EXPECT_EQ(scanners.front(), MarkScanner::Plain);
#if defined(__x86_64__) && defined(__GNUC__)
    EXPECT_EQ(__builtin_cpu_supports("avx2") != 0,
              std::count(scanners.begin(), scanners.end(), MarkScanner::Avx2) == 1);
    EXPECT_EQ(__builtin_cpu_supports("avx512bw") != 0,
              std::count(scanners.begin(), scanners.end(), MarkScanner::Avx512) == 1);
#endif
}

TEST(MarkScanTest, StopsWhereTheRuleSaysWithAndWithoutVectorInstructions)
{
    std::mt19937 random(5);
    // Bytes of the same low half and other high halves (I, É, ‰), so that a set of leads looked
    // up by halves must tell them apart.
    const unsigned char alphabet[] = {'~', '~', '\r', '\r', '\n', 'Z', 'a', ' ', 'I', 0xC9, 0x89};
    LeadBytes leads{};
    leads['Z'] = leads[0xC9] = true;
    FileChunk chunk;
    const std::size_t size = 1500;
    const unsigned char befores[] = {'\r', '\n', '~', 'a'};
    int stops = 0;
    for (int round = 0; round < 40; ++round) {
        // Every other round is text with a mark or line end in every few dozen bytes, as real
        // records are, so that whole groups of blocks hold none.
        const unsigned sparseness = round % 2 ? 40 : 1;
        for (std::size_t i = 0; i < size; ++i)
            chunk.data()[i] = random() % sparseness == 0
                                  ? static_cast<unsigned char>(alphabet[random() % sizeof alphabet])
                                  : 'a';
        for (std::size_t from = 0; from < 70; from += 1 + random() % 3) {
            const std::size_t end = from + random() % (size - from + 1);
            for (const unsigned char before1 : befores) {
                const MarkRange range{chunk.data(), from, end, before1,
                                      befores[random() % std::size(befores)]};
                // No lead, a lead, a lead and the whole name it begins, or a set of leads.
                const unsigned kind = random() % 4;
                const std::uint64_t limit = 1 + random() % 20;
                const MarkStopRule rule =
                    kind == 3
                        ? MarkStopRule::leadingAny(limit, leads)
                        : MarkStopRule{
                              limit, kind > 0 ? std::optional<unsigned char>('Z') : std::nullopt,
                              kind > 1 ? std::optional<std::string_view>("Za") : std::nullopt};
                const std::optional<MarkStop> expected = expectedStop(range, rule);
                stops += expected.has_value();
                const std::string where =
                    "round " + std::to_string(round) + ", bytes " + std::to_string(from) + " to " +
                    std::to_string(end) + ", limit " + std::to_string(rule.limit) +
                    (rule.lead ? ", lead Z" : "") + (rule.name ? ", name Za" : "") +
                    (rule.leadSet ? ", leads Z and É" : "");
                const std::vector<std::uint32_t> marks = expectedMarks(range);
                EXPECT_EQ(describe(findMarkStop(range, rule)), describe(expected)) << where;
                EXPECT_EQ(collected(range, collectMarks), marks) << where;
                for (const MarkScanner scanner : availableMarkScanners()) {
                    const std::string how = where + ", scanner " + std::to_string(int(scanner));
                    EXPECT_EQ(describe(findMarkStopWith(scanner, range, rule)), describe(expected))
                        << how;
                    std::vector<std::uint32_t> found;
                    collectMarksWith(scanner, range, found);
                    EXPECT_EQ(found, marks) << how;
                }
            }
        }
    }
    EXPECT_GT(stops, 1000);
}

// A long range of records passes in bulk to the limit, or to the last topic line.
TEST(MarkScanTest, CountsLongRunsOfRecords)
{
    std::string bytes;
    for (int i = 0; i < 500; ++i)
        bytes += std::string("~ANT") + (i % 2 ? "\r\n" : "\r") + "ant\r\nA small one.\r\n";
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const MarkRange range{data, 0, bytes.size(), '\r', 0};
    for (const MarkStopRule &rule :
         {MarkStopRule{1, {}}, MarkStopRule{77, {}}, MarkStopRule{500, {}},
          MarkStopRule{100000, {}}, MarkStopRule{100000, 'B'}, MarkStopRule{100000, 'A'},
          MarkStopRule{100000, 'A', "ANT"}, MarkStopRule{100000, 'A', "AN"}}) {
        for (const MarkScanner scanner : availableMarkScanners()) {
            EXPECT_EQ(describe(findMarkStopWith(scanner, range, rule)),
                      describe(expectedStop(range, rule)))
                << "limit " << rule.limit << ", scanner " << int(scanner);
        }
    }
}

} // namespace
} // namespace faunapad
