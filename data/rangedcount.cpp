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
#include <system_error>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace faunapad {

namespace {

constexpr std::uint64_t ToTheEnd = std::numeric_limits<std::uint64_t>::max();

// A read that holds topic lines: where it lies, the two bytes before it and how many it holds.
struct PieceCount
{
    std::uint64_t offset = 0;
    std::size_t length = 0;
    unsigned char before1 = 0;
    unsigned char before2 = 0;
    std::uint64_t count = 0;
};

// What one range of the file held, up to where its count stopped.
struct RangeCount
{
    std::vector<PieceCount> pieces;
    std::uint64_t count = 0;
    int readError = 0; // errno of the read that failed, 0 if none
    std::exception_ptr failure;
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

// One range of the file [from, to): to `to`, or the end of the file for ToTheEnd.
struct FileRange
{
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    unsigned char before1 = 0;
    unsigned char before2 = 0;
};

// Counts the topic lines of `range`, up to `limit`, or until `stop` is set. Never throws: what
// goes wrong is kept in `out` for the join, which reports it in file order.
void countRange(int fd, const FileRange &range, std::uint64_t limit, std::size_t pieceSize,
                const std::atomic<bool> &stop, RangeCount &out) noexcept
{
    try {
        FileChunk chunk;
        unsigned char before1 = range.before1;
        unsigned char before2 = range.before2;
        for (std::uint64_t offset = range.from; offset < range.to && out.count < limit;) {
            if (stop.load(std::memory_order_relaxed))
                return;
            const std::size_t wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(range.to - offset, pieceSize - offset % pieceSize));
            const ssize_t got = readAt(fd, chunk.data(), wanted, offset);
            if (got < 0) {
                out.readError = errno;
                return;
            }
            if (got == 0)
                return;
            const std::size_t length = static_cast<std::size_t>(got);
            if (const auto found = findMarkStop({chunk.data(), 0, length, before1, before2},
                                                MarkStopRule(limit - out.count))) {
                out.pieces.push_back({offset, length, before1, before2, found->count});
                out.count += found->count;
            }
            carryLastBytes(chunk.data(), length, before1, before2);
            offset += length;
        }
    } catch (...) {
        out.failure = std::current_exception();
    }
}

// Sets `stop` and joins every helper, on every way out of the count.
struct HelperJoin
{
    std::vector<std::thread> &helpers;
    std::atomic<bool> &stop;
    ~HelperJoin()
    {
        stop.store(true, std::memory_order_relaxed);
        for (std::thread &helper : helpers)
            if (helper.joinable())
                helper.join();
    }
};

// The topic line with ordinal `ordinal` within a piece: its offset in the file and the two
// bytes before it, read again.
void moveToLineInPiece(DataReader &data, const PieceCount &piece, std::uint64_t ordinal)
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
    const std::size_t at = found->at;
    const unsigned char before1 = at >= 1 ? chunk.data()[at - 1] : piece.before1;
    const unsigned char before2 = at >= 2   ? chunk.data()[at - 2]
                                  : at == 1 ? piece.before1
                                            : piece.before2;
    data.moveTo(piece.offset + at, before1, before2);
}

// The piece that holds the `ordinal`-th topic line of `range`, and its ordinal there.
std::pair<const PieceCount *, std::uint64_t> pieceHolding(const RangeCount &range,
                                                          std::uint64_t ordinal)
{
    for (const PieceCount &piece : range.pieces) {
        if (ordinal <= piece.count)
            return {&piece, ordinal};
        ordinal -= piece.count;
    }
    return {nullptr, 0};
}

// Splits [from, size) into `count` ranges that start on multiples of `pieceSize`, the last
// going on to the end of the file, however long it has grown.
std::vector<FileRange> splitRanges(std::uint64_t from, std::uint64_t size, std::size_t count,
                                   std::size_t pieceSize)
{
    std::vector<FileRange> ranges;
    const std::uint64_t pieces = (size - from + pieceSize - 1) / pieceSize;
    std::uint64_t start = from;
    for (std::size_t i = 1; i <= count; ++i) {
        std::uint64_t end = i == count ? ToTheEnd : (from + pieces * i / count * pieceSize);
        if (end != ToTheEnd)
            end = std::max(start, end / pieceSize * pieceSize);
        ranges.push_back({start, end, 0, 0});
        start = end;
    }
    return ranges;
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
    const std::uint64_t size = static_cast<std::uint64_t>(info.st_size);

    // The body's first byte starts a line whatever came before it; the bytes after it are
    // looked at after it, as the reader's own pass does.
    unsigned char first = 0;
    const ssize_t got = readAt(fd, &first, 1, body);
    if (got < 0)
        throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
    if (got == 0)
        return 0;
    std::uint64_t counted = first == TopicMark ? 1 : 0;
    // The last topic line counted, as a piece of its own for the body's first byte.
    PieceCount firstLine{body, 1, '\r', 0, counted};
    const PieceCount *lastPiece = counted ? &firstLine : nullptr;
    std::uint64_t lastOrdinal = counted;
    const auto finish = [&]() -> std::uint64_t {
        if (moveToLast && lastPiece) {
            if (lastPiece == &firstLine)
                data.moveTo(body, '\r', 0);
            else
                moveToLineInPiece(data, *lastPiece, lastOrdinal);
        }
        return counted;
    };
    if (counted >= limit)
        return finish();

    const std::uint64_t leadEnd =
        std::min(size, (body + 1 + split.leadPieces * pieceSize) / pieceSize * pieceSize);
    std::vector<FileRange> ranges{{body + 1, std::max(leadEnd, body + 1), first, 0}};
    for (const FileRange &range : splitRanges(ranges.front().to, std::max(size, ranges.front().to),
                                              split.helpers + 1, pieceSize))
        ranges.push_back(range);
    std::vector<RangeCount> results(ranges.size());
    const std::uint64_t left = limit - counted;
    std::atomic<bool> stop{false};
    std::vector<std::thread> helpers;
    helpers.reserve(split.helpers);
    HelperJoin join{helpers, stop};

    // Each range after the first starts after two bytes of the one before, which the ranges'
    // own reads do not see: a CR LF may stand across the edge.
    const auto readBytesBefore = [&](FileRange &range) {
        unsigned char two[2] = {0, 0};
        const ssize_t read = readAt(fd, two, 2, range.from - 2);
        if (read < 0)
            throw Error(messages::cannotRead(data.shownName(), std::strerror(errno)));
        range.before1 = read == 2 ? two[1] : 0;
        range.before2 = read >= 1 ? two[0] : 0;
    };

    // The results are looked at in file order: a range is read only once its thread has
    // been joined (or, for the calling thread's own, once counted).
    std::size_t next = 0;
    const auto takeResult = [&](std::size_t index) -> bool {
        const RangeCount &result = results[index];
        if (result.count >= limit - counted) {
            const auto [piece, ordinal] = pieceHolding(result, limit - counted);
            lastPiece = piece;
            lastOrdinal = ordinal;
            counted = limit;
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
        counted += result.count;
        return true;
    };

    countRange(fd, ranges[0], left, pieceSize, stop, results[0]);
    if (!takeResult(next++))
        return finish();

    for (std::size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].from == body + 1)
            ranges[i].before1 = first;
        else if (ranges[i].from < ranges[i].to)
            readBytesBefore(ranges[i]);
    }
    // A thread that cannot be started leaves its range to the calling thread.
    try {
        for (std::size_t i = 2; i < ranges.size(); ++i)
            helpers.emplace_back(countRange, fd, std::cref(ranges[i]), left, pieceSize,
                                 std::cref(stop), std::ref(results[i]));
    } catch (const std::system_error &) {
    }
    countRange(fd, ranges[1], left, pieceSize, stop, results[1]);
    for (bool more = takeResult(next++); more && next < ranges.size(); ++next) {
        const std::size_t helper = next - 2;
        if (helper < helpers.size())
            helpers[helper].join();
        else
            countRange(fd, ranges[next], left, pieceSize, stop, results[next]);
        more = takeResult(next);
    }
    stop.store(true, std::memory_order_relaxed);
    for (std::thread &helper : helpers)
        if (helper.joinable())
            helper.join();
    return finish();
}

} // namespace faunapad
