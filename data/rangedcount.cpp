#include "data/rangedcount.h"

#include "data/messages.h"
#include "data/topicline.h"
#include "scramble/error.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace faunapad {

namespace {

constexpr std::uint64_t ToTheEnd = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t NoRange = std::numeric_limits<std::size_t>::max();

// Bytes of the file that hold topic lines: where they lie, the two bytes before them and how
// many they hold.
struct PieceCount
{
    std::uint64_t offset = 0;
    std::size_t length = 0;
    unsigned char before1 = 0;
    unsigned char before2 = 0;
    std::uint64_t count = 0;
};

// A byte of the file and the two before it, nearest first: where the reader is moved to.
struct FilePlace
{
    std::uint64_t offset = 0;
    unsigned char before1 = 0;
    unsigned char before2 = 0;
};

// What one range of the file held, up to where it stopped.
struct RangeResult
{
    std::vector<PieceCount> pieces;
    std::uint64_t count = 0;
    // The topic line a search stops at, the last one counted.
    std::optional<FilePlace> stop;
    // Where the range's reads ended, and the two bytes before.
    FilePlace end;
    int readError = 0; // errno of the read that failed, 0 if none
    std::exception_ptr failure;
    // For the lines a search reads whole, on the range's own thread.
    std::unique_ptr<FileChunk> scratch;
};

// One range of the file [from, to): to `to`, or the end of the file for ToTheEnd.
struct FileRange
{
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    unsigned char before1 = 0;
    unsigned char before2 = 0;
};

// Reads up to `count` bytes at `offset`; -1 with errno on failure.
ssize_t readAt(int fd, unsigned char *into, std::size_t count, std::uint64_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, into, count, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// The two bytes before bytes[at], for a look that began at `from` after `before1`, `before2`.
FilePlace placeOf(const unsigned char *bytes, std::size_t from, std::size_t at,
                  std::uint64_t offset, unsigned char before1, unsigned char before2)
{
    const std::size_t seen = at - from;
    return {offset + at, seen >= 1 ? bytes[at - 1] : before1,
            seen >= 2   ? bytes[at - 2]
            : seen == 1 ? before1
                        : before2};
}

// Whether `count` bytes of a topic line, from its byte `at` on, are those of the line of the
// topic named `name`.
bool sameAsNamedLine(const unsigned char *bytes, std::size_t count, std::uint64_t at,
                     std::string_view name)
{
    if (at + count > name.size() + 1)
        return false;
    const std::size_t skipped = at == 0 && count > 0 ? 1 : 0; // the mark
    return std::memcmp(bytes + skipped, name.data() + (at + skipped - 1), count - skipped) == 0;
}

// How the reader takes the topic line at `offset` when it reads it as a line.
enum class WholeLine { Other, Named, TooLong, Unreadable };

WholeLine readWholeLine(int fd, std::uint64_t offset, std::string_view name, FileChunk &scratch,
                        int &error)
{
    std::uint64_t length = 0;
    bool same = true;
    for (;;) {
        const ssize_t got = readAt(fd, scratch.data(), scratch.size(), offset + length);
        if (got < 0) {
            error = errno;
            return WholeLine::Unreadable;
        }
        if (got == 0)
            break;
        const unsigned char *bytes = scratch.data();
        const auto *cr =
            static_cast<const unsigned char *>(std::memchr(bytes, '\r', static_cast<size_t>(got)));
        const std::size_t taken = cr ? static_cast<std::size_t>(cr - bytes) : got;
        same = same && sameAsNamedLine(bytes, taken, length, name);
        length += taken;
        if (length > MaxLineLength)
            return WholeLine::TooLong;
        if (cr)
            break;
    }
    return same && length == name.size() + 1 ? WholeLine::Named : WholeLine::Other;
}

// One pass shared out in ranges: what it looks for and what its threads share.
class RangedPass
{
public:
    RangedPass(int fd, std::uint64_t origin, std::size_t pieceSize, std::uint64_t left,
               std::optional<std::string_view> name)
        : m_fd(fd)
        , m_origin(origin)
        , m_pieceSize(pieceSize)
        , m_left(left)
        , m_name(name)
    {}

    // Looks through the bytes the reader holds from the body's first byte, which starts a line
    // whatever came before it. Returns whether the pass stops there.
    bool scanBuffered(std::string_view buffered, std::uint64_t body, RangeResult &out)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(buffered.data());
        if (bytes[0] == TopicMark) {
            out.pieces.push_back({body, 1, '\r', 0, 1});
            out.count = 1;
            if (out.count >= m_left)
                return true;
            if (m_name && stopsAt(bytes, 0, buffered.size(), body, out)) {
                out.stop = FilePlace{body, '\r', 0};
                return true;
            }
            if (out.readError != 0)
                return true;
        }
        return scanBytes(bytes, 1, buffered.size(), body, bytes[0], 0, out);
    }

    // Looks through one range, a piece at a time. Never throws: what goes wrong is kept in
    // `out` for the join, which reports it in file order.
    void scanRange(std::size_t index, const FileRange &range, RangeResult &out) noexcept
    {
        try {
            FileChunk chunk;
            unsigned char before1 = range.before1;
            unsigned char before2 = range.before2;
            std::uint64_t offset = range.from;
            for (; offset < range.to;) {
                if (m_settled.load(std::memory_order_relaxed) < index)
                    return;
                const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(
                    range.to - offset, m_pieceSize - (offset - m_origin) % m_pieceSize));
                const ssize_t got = readAt(m_fd, chunk.data(), wanted, offset);
                if (got < 0) {
                    out.readError = errno;
                    return settle(index);
                }
                if (got == 0)
                    break;
                const std::size_t length = static_cast<std::size_t>(got);
                if (scanBytes(chunk.data(), 0, length, offset, before1, before2, out))
                    return settle(index);
                carryLastBytes(chunk.data(), length, before1, before2);
                offset += length;
            }
            out.end = {offset, before1, before2};
        } catch (...) {
            out.failure = std::current_exception();
            settle(index);
        }
    }

    // No range after `index` matters any more.
    void settle(std::size_t index)
    {
        std::size_t settled = m_settled.load(std::memory_order_relaxed);
        while (index < settled &&
               !m_settled.compare_exchange_weak(settled, index, std::memory_order_relaxed)) {
        }
    }

private:
    // Looks through the topic lines of bytes [from, length), which lie at `offset` in the file
    // after what `before1` and `before2` say, stopping where a one-thread walk would look at a
    // name and find it, and at the pass's limit. Returns whether the pass stops there.
    bool scanBytes(const unsigned char *bytes, std::size_t from, std::size_t length,
                   std::uint64_t offset, unsigned char before1, unsigned char before2,
                   RangeResult &out)
    {
        PieceCount piece{offset + from, length - from, before1, before2, 0};
        MarkRange range{bytes, from, length, before1, before2};
        bool stopped = false;
        while (range.from < range.end) {
            const std::optional<MarkStop> found = findMarkStop(range, stopRule(out.count));
            if (!found)
                break;
            piece.count += found->count;
            out.count += found->count;
            if (out.count >= m_left) {
                stopped = true;
                break;
            }
            if (!m_name)
                break; // it stopped at the last topic line of the bytes
            if (stopsAt(bytes, found->at, length, offset, out)) {
                out.stop = placeOf(bytes, from, found->at, offset, before1, before2);
                stopped = true;
                break;
            }
            if (out.readError != 0) {
                stopped = true;
                break;
            }
            range = MarkRange{bytes, found->at + 1, length, TopicMark, 0};
        }
        if (piece.count > 0)
            out.pieces.push_back(piece);
        return stopped;
    }

    MarkStopRule stopRule(std::uint64_t counted) const
    {
        if (!m_name)
            return MarkStopRule(m_left - counted);
        const unsigned char lead = m_name->empty() ? '\r' : m_name->front();
        return MarkStopRule(m_left - counted, lead, *m_name);
    }

    // At a topic line a walk stops at: whether it is named `m_name`, or too long to read. As
    // the reader does, the name is compared where the line lies when its name and a CR fit in
    // the bytes the reader holds; otherwise the line is read whole.
    bool stopsAt(const unsigned char *bytes, std::size_t at, std::size_t length,
                 std::uint64_t offset, RangeResult &out)
    {
        const std::string_view name = *m_name;
        if (length - at >= name.size() + 2)
            return std::memcmp(bytes + at + 1, name.data(), name.size()) == 0 &&
                   bytes[at + 1 + name.size()] == '\r';
        if (!out.scratch)
            out.scratch = std::make_unique<FileChunk>();
        switch (readWholeLine(m_fd, offset + at, name, *out.scratch, out.readError)) {
        case WholeLine::Named:
        case WholeLine::TooLong:
            return true;
        case WholeLine::Other:
        case WholeLine::Unreadable:
            break;
        }
        return false;
    }

    const int m_fd;
    const std::uint64_t m_origin;
    const std::size_t m_pieceSize;
    const std::uint64_t m_left;
    const std::optional<std::string_view> m_name;
    // The first range whose result ends the pass; the ranges after it stop.
    std::atomic<std::size_t> m_settled{NoRange};
};

// Sets the pass settled and joins every helper, on every way out of it.
struct HelperJoin
{
    std::vector<std::thread> &helpers;
    RangedPass &pass;
    ~HelperJoin()
    {
        pass.settle(0);
        for (std::thread &helper : helpers)
            if (helper.joinable())
                helper.join();
    }
};

// The place of the topic line with ordinal `ordinal` within a piece, read again.
FilePlace lineInPiece(const DataReader &data, const PieceCount &piece, std::uint64_t ordinal)
{
    FileChunk chunk;
    const ssize_t got = readAt(data.fileDescriptor(), chunk.data(), piece.length, piece.offset);
    if (got < 0)
        throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
    const std::size_t length = static_cast<std::size_t>(got);
    const auto found = findMarkStop({chunk.data(), 0, length, piece.before1, piece.before2},
                                    MarkStopRule(ordinal));
    if (!found || found->count != ordinal)
        throw Error(messages::cannotRead(data.shownName(), std::strerror(EIO)));
    return placeOf(chunk.data(), 0, found->at, piece.offset, piece.before1, piece.before2);
}

// The piece that holds the `ordinal`-th topic line of `range`, and its ordinal there.
std::pair<const PieceCount *, std::uint64_t> pieceHolding(const RangeResult &range,
                                                          std::uint64_t ordinal)
{
    for (const PieceCount &piece : range.pieces) {
        if (ordinal <= piece.count)
            return {&piece, ordinal};
        ordinal -= piece.count;
    }
    return {nullptr, 0};
}

// Splits [from, size) into `count` ranges that start `origin` plus a multiple of `pieceSize`
// on, the last going on to the end of the file, however long it has grown.
std::vector<FileRange> splitRanges(std::uint64_t origin, std::uint64_t from, std::uint64_t size,
                                   std::size_t count, std::size_t pieceSize)
{
    std::vector<FileRange> ranges;
    const std::uint64_t pieces = (size - from + pieceSize - 1) / pieceSize;
    std::uint64_t start = from;
    for (std::size_t i = 1; i <= count; ++i) {
        std::uint64_t end = ToTheEnd;
        if (i < count) {
            const std::uint64_t past = from - origin + pieces * i / count * pieceSize;
            end = std::max(start, origin + past / pieceSize * pieceSize);
        }
        ranges.push_back({start, end, 0, 0});
        start = end;
    }
    return ranges;
}

// What leaves the reader where: a count leaves it where it was or at the last topic line
// counted, a search at the topic line it stopped at or at the end of the file.
enum class Leave { Untouched, AtLastLine, AtStop };

struct PassOutcome
{
    std::uint64_t counted = 0;
    bool atLine = false;
};

std::optional<PassOutcome> passInRanges(DataReader &data, std::optional<std::string_view> name,
                                        std::uint64_t limit, Leave leave, const RangeSplit &split)
{
    const int fd = data.fileDescriptor();
    const std::uint64_t body = data.position();
    struct stat info
    {
    };
    const std::size_t pieceSize = std::clamp<std::size_t>(split.pieceSize, 1, FileChunk::Size);
    if (split.helpers == 0 || limit == 0 || fd < 0 || ::fstat(fd, &info) != 0 ||
        static_cast<std::uint64_t>(info.st_size) <= body ||
        (static_cast<std::uint64_t>(info.st_size) - body) / pieceSize < split.minPieces)
        return std::nullopt;

    // The reader's own buffer is looked at where it lies; the reads go on after it.
    const std::string_view buffered = data.buffered();
    if (buffered.empty()) {
        if (leave == Leave::AtStop)
            data.moveTo(body, 0, 0);
        return PassOutcome{};
    }
    const std::uint64_t origin = body + buffered.size();
    const std::uint64_t size = std::max<std::uint64_t>(info.st_size, origin);
    RangedPass pass(fd, origin, pieceSize, limit, name);

    unsigned char before1 = 0;
    unsigned char before2 = 0;
    carryLastBytes(reinterpret_cast<const unsigned char *>(buffered.data()), buffered.size(),
                   before1, before2);
    const std::uint64_t leadEnd = std::min(size, origin + split.leadPieces * pieceSize);
    std::vector<FileRange> ranges{{origin, origin}, {origin, leadEnd, before1, before2}};
    for (const FileRange &range : splitRanges(origin, leadEnd, size, split.helpers + 1, pieceSize))
        ranges.push_back(range);
    std::vector<RangeResult> results(ranges.size());
    std::vector<std::thread> helpers;
    helpers.reserve(split.helpers);
    HelperJoin join{helpers, pass};

    // The results are looked at in file order: a range is read only once its thread has been
    // joined (or, for the calling thread's own, once looked through).
    PassOutcome outcome;
    std::optional<FilePlace> stopPlace;
    const PieceCount *lastPiece = nullptr;
    std::uint64_t lastOrdinal = 0;
    FilePlace end{origin, before1, before2};
    const auto takeResult = [&](std::size_t index) -> bool {
        const RangeResult &result = results[index];
        const std::uint64_t left = limit - outcome.counted;
        if (result.stop && result.count <= left) {
            outcome.counted += result.count;
            stopPlace = result.stop;
            return false;
        }
        if (result.count >= left) {
            const auto [piece, ordinal] = pieceHolding(result, left);
            lastPiece = piece;
            lastOrdinal = ordinal;
            outcome.counted = limit;
            return false;
        }
        if (result.readError != 0)
            throw Error(messages::cannotRead(data.shownName(), std::strerror(result.readError)));
        if (result.failure)
            std::rethrow_exception(result.failure);
        if (!result.pieces.empty()) {
            lastPiece = &result.pieces.back();
            lastOrdinal = lastPiece->count;
        }
        outcome.counted += result.count;
        if (index > 0)
            end = result.end;
        return true;
    };
    const auto finish = [&]() -> PassOutcome {
        const bool atLimit = outcome.counted == limit;
        outcome.atLine = stopPlace || atLimit;
        if (leave == Leave::Untouched || (leave == Leave::AtStop && !outcome.atLine)) {
            if (leave == Leave::AtStop)
                data.moveTo(end.offset, end.before1, end.before2);
            return outcome;
        }
        if (!stopPlace && lastPiece)
            stopPlace = lineInPiece(data, *lastPiece, lastOrdinal);
        if (stopPlace)
            data.moveTo(stopPlace->offset, stopPlace->before1, stopPlace->before2);
        return outcome;
    };

    pass.scanBuffered(buffered, body, results[0]);
    if (!takeResult(0))
        return finish();
    pass.scanRange(1, ranges[1], results[1]);
    if (!takeResult(1))
        return finish();

    // Each range after the lead starts after two bytes of the one before, which the ranges'
    // own reads do not see: a CR LF may stand across the edge.
    for (std::size_t i = 2; i < ranges.size(); ++i) {
        FileRange &range = ranges[i];
        if (range.from == origin) {
            range.before1 = before1;
            range.before2 = before2;
        } else if (range.from < range.to) {
            unsigned char two[2] = {0, 0};
            const ssize_t read = readAt(fd, two, 2, range.from - 2);
            if (read < 0)
                throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
            range.before1 = read == 2 ? two[1] : 0;
            range.before2 = read >= 1 ? two[0] : 0;
        }
    }
    // A thread that cannot be started leaves its range to the calling thread.
    try {
        for (std::size_t i = 3; i < ranges.size(); ++i)
            helpers.emplace_back(&RangedPass::scanRange, &pass, i, std::cref(ranges[i]),
                                 std::ref(results[i]));
    } catch (const std::system_error &) {
    }
    pass.scanRange(2, ranges[2], results[2]);
    for (std::size_t next = 2; takeResult(next) && ++next < ranges.size();) {
        const std::size_t helper = next - 3;
        if (helper < helpers.size())
            helpers[helper].join();
        else
            pass.scanRange(next, ranges[next], results[next]);
    }
    return finish();
}

} // namespace

RangeSplit RangeSplit::forMachine()
{
    RangeSplit split;
    const unsigned processors = std::thread::hardware_concurrency();
    split.helpers = processors > 1 ? std::min(processors - 1, 4u) : 0;
    return split;
}

std::optional<std::uint64_t> countTopicLinesInRanges(DataReader &data, std::uint64_t limit,
                                                     bool moveToLast, const RangeSplit &split)
{
    const auto outcome = passInRanges(data, std::nullopt, limit,
                                      moveToLast ? Leave::AtLastLine : Leave::Untouched, split);
    if (!outcome)
        return std::nullopt;
    return outcome->counted;
}

std::optional<RangedStop> findTopicLineInRanges(DataReader &data,
                                                std::optional<std::string_view> name,
                                                std::uint64_t limit, const RangeSplit &split)
{
    const auto outcome = passInRanges(data, name, limit, Leave::AtStop, split);
    if (!outcome)
        return std::nullopt;
    return RangedStop{outcome->counted, outcome->atLine};
}

} // namespace faunapad
