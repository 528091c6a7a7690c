#include "data/rangedcount.h"

#include "data/messages.h"
#include "data/readat.h"
#include "data/topicline.h"
#include "scramble/error.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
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

// What one range of the file held, up to where it stopped.
struct RangeResult
{
    std::vector<PieceCount> pieces;
    std::uint64_t count = 0;
    // The offset of the topic line a search stops at, the last one counted.
    std::optional<std::uint64_t> stop;
    // Where the range's reads ended.
    std::uint64_t end = 0;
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
                out.stop = body;
                return true;
            }
            if (out.readError != 0)
                return true;
        }
        return scanBytes(bytes, 1, buffered.size(), body, bytes[0], 0, out);
    }

    // Looks through one range, a piece at a time, read into `chunk`. Never throws: what goes
    // wrong is kept in `out` for the join, which reports it in file order.
    void scanRange(std::size_t index, const FileRange &range, FileChunk &chunk,
                   RangeResult &out) noexcept
    {
        try {
            unsigned char before1 = range.before1;
            unsigned char before2 = range.before2;
            std::uint64_t offset = range.from;
            for (; offset < range.to;) {
                if (settledBefore(index))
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
            out.end = offset;
        } catch (...) {
            out.failure = std::current_exception();
            settle(index);
        }
    }

    // Whether a range before `index` has ended the pass, so that this one does not matter.
    bool settledBefore(std::size_t index) const
    {
        return m_settled.load(std::memory_order_relaxed) < index;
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
                out.stop = offset + found->at;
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

// Sets the pass settled, so that the helpers take no more blocks, and joins them, on every
// way out of the pass.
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

// The blocks of pieces after the lead, each a range of its own, taken in file order by
// whichever thread is free, the calling thread included while it waits for the next block in
// file order: a thread that the machine runs late holds up no more than the block it took.
class BlockQueue
{
public:
    // Blocks of `blockBytes` from `start` on, the last going on to the end of the file; their
    // results are `results[first]` on. The first block starts after `before1` and `before2`
    // unless `readFirstBefore`: then it reads them, as the others do.
    BlockQueue(RangedPass &pass, int fd, std::uint64_t start, std::uint64_t size,
               std::uint64_t blockBytes, bool readFirstBefore, unsigned char before1,
               unsigned char before2, std::vector<RangeResult> &results, std::size_t first)
        : m_pass(pass)
        , m_fd(fd)
        , m_start(start)
        , m_blockBytes(blockBytes)
        , m_readFirstBefore(readFirstBefore)
        , m_before1(before1)
        , m_before2(before2)
        , m_count(std::max<std::uint64_t>(1, (size - start + blockBytes - 1) / blockBytes))
        , m_results(results)
        , m_first(first)
        , m_finished(m_count, false)
    {
        m_results.resize(m_first + m_count);
    }

    std::size_t count() const { return m_count; }

    // A helper's work: blocks until none is left or the pass no longer needs them.
    void work(FileChunk &chunk)
    {
        while (takeOne(chunk)) {
        }
    }

    // The result of block `block`, for the calling thread: free blocks are taken while it is
    // not finished; once none is left, it is waited for twice as long as a block takes here,
    // then looked through again here, so that a thread the machine does not run holds up the
    // pass by little more than a block.
    const RangeResult &resultOf(std::size_t block, FileChunk &chunk)
    {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_finished[block])
                    return m_results[m_first + block];
            }
            const auto started = std::chrono::steady_clock::now();
            if (!takeOne(chunk))
                break;
            m_blockTime = std::chrono::steady_clock::now() - started;
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_done.wait_for(lock, 2 * m_blockTime + m_patience,
                                [&] { return bool(m_finished[block]); }))
                return m_results[m_first + block];
        }
        RangeResult &again = m_redone.emplace_back();
        lookThrough(block, chunk, again);
        return again;
    }

    // How long the calling thread takes for a block, to begin with, and how much longer it
    // waits for one another thread took.
    void expectBlocksToTake(std::chrono::steady_clock::duration time,
                            std::chrono::microseconds patience)
    {
        m_blockTime = time;
        m_patience = patience;
    }

private:
    bool takeOne(FileChunk &chunk)
    {
        const std::size_t block = m_next.fetch_add(1, std::memory_order_relaxed);
        if (block >= m_count || m_pass.settledBefore(m_first + block))
            return false;
        lookThrough(block, chunk, m_results[m_first + block]);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished[block] = true;
        }
        m_done.notify_all();
        return true;
    }

    void lookThrough(std::size_t block, FileChunk &chunk, RangeResult &result)
    {
        FileRange range{m_start + block * m_blockBytes,
                        block + 1 == m_count ? ToTheEnd : m_start + (block + 1) * m_blockBytes,
                        m_before1, m_before2};
        if ((block > 0 || m_readFirstBefore) && !readBytesBefore(range, result))
            m_pass.settle(m_first + block);
        else
            m_pass.scanRange(m_first + block, range, chunk, result);
    }

    // A block starts after two bytes of the one before, which its own reads do not see.
    bool readBytesBefore(FileRange &range, RangeResult &result) const
    {
        if (readTwoBytesBefore(m_fd, range.from, range.before1, range.before2))
            return true;
        result.readError = errno;
        return false;
    }

    RangedPass &m_pass;
    const int m_fd;
    const std::uint64_t m_start;
    const std::uint64_t m_blockBytes;
    const bool m_readFirstBefore;
    const unsigned char m_before1;
    const unsigned char m_before2;
    const std::size_t m_count;
    std::vector<RangeResult> &m_results;
    const std::size_t m_first;
    std::atomic<std::size_t> m_next{0};
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::vector<bool> m_finished; // guarded by m_mutex
    // The calling thread's own: how long a block took it, and the blocks it looked through
    // again, which the threads that took them first may still be writing theirs of.
    std::chrono::steady_clock::duration m_blockTime{};
    std::chrono::microseconds m_patience{};
    std::deque<RangeResult> m_redone;
};

// The offset of the topic line with ordinal `ordinal` within a piece, read again.
std::uint64_t lineInPiece(const DataReader &data, const PieceCount &piece, std::uint64_t ordinal)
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
    return piece.offset + found->at;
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
    const std::size_t pieceSize = std::clamp<std::size_t>(split.pieceSize, 1, FileChunk::Size);
    if (split.helpers == 0 || limit == 0)
        return std::nullopt;
    const std::optional<std::uint64_t> fileSize =
        sizeWorthSharingOut(fd, body, pieceSize, split.minPieces);
    if (!fileSize)
        return std::nullopt;

    // The reader's own buffer is looked at where it lies; the reads go on after it.
    const std::string_view buffered = data.buffered();
    if (buffered.empty()) {
        if (leave == Leave::AtStop)
            data.resumeAt(body);
        return PassOutcome{};
    }
    const std::uint64_t origin = body + buffered.size();
    const std::uint64_t size = std::max<std::uint64_t>(*fileSize, origin);
    RangedPass pass(fd, origin, pieceSize, limit, name);

    unsigned char before1 = 0;
    unsigned char before2 = 0;
    carryLastBytes(reinterpret_cast<const unsigned char *>(buffered.data()), buffered.size(),
                   before1, before2);
    const std::uint64_t leadEnd = std::min(size, origin + split.leadPieces * pieceSize);
    const FileRange lead{origin, leadEnd, before1, before2};
    std::vector<RangeResult> results(2);
    // The lead ends at the end of a piece, or of the file; the blocks go on from there.
    const std::uint64_t blockBytes = std::max<std::uint64_t>(1, split.blockPieces) * pieceSize;
    BlockQueue blocks(pass, fd, leadEnd, size, blockBytes, leadEnd > origin, before1, before2,
                      results, 2);
    std::vector<std::thread> helpers;
    helpers.reserve(split.helpers);
    HelperJoin join{helpers, pass};

    // The results are looked at in file order: a block's only once it is marked finished,
    // under the queue's lock, by the thread that looked through it.
    PassOutcome outcome;
    std::optional<std::uint64_t> stopPlace;
    const PieceCount *lastPiece = nullptr;
    std::uint64_t lastOrdinal = 0;
    std::uint64_t end = origin;
    const auto takeResult = [&](const RangeResult &result) -> bool {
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
        if (&result != &results[0])
            end = result.end;
        return true;
    };
    const auto finish = [&]() -> PassOutcome {
        const bool atLimit = outcome.counted == limit;
        outcome.atLine = stopPlace || atLimit;
        if (leave == Leave::Untouched || (leave == Leave::AtStop && !outcome.atLine)) {
            if (leave == Leave::AtStop)
                data.resumeAt(end);
            return outcome;
        }
        if (!stopPlace && lastPiece)
            stopPlace = lineInPiece(data, *lastPiece, lastOrdinal);
        if (stopPlace)
            data.resumeAt(*stopPlace);
        return outcome;
    };

    pass.scanBuffered(buffered, body, results[0]);
    if (!takeResult(results[0]))
        return finish();
    FileChunk chunk;
    const auto leadStarted = std::chrono::steady_clock::now();
    pass.scanRange(1, lead, chunk, results[1]);
    if (!takeResult(results[1]))
        return finish();
    blocks.expectBlocksToTake((std::chrono::steady_clock::now() - leadStarted) *
                                  std::max<std::uint64_t>(1, split.blockPieces) /
                                  std::max<std::uint64_t>(1, split.leadPieces),
                              split.patience);

    const std::size_t wanted = std::min<std::size_t>(split.helpers, blocks.count() - 1);
    // A thread that cannot be started leaves its blocks to the others.
    try {
        for (std::size_t i = 0; i < wanted; ++i)
            helpers.emplace_back([&blocks] {
                try {
                    FileChunk own;
                    blocks.work(own);
                } catch (const std::bad_alloc &) {
                }
            });
    } catch (const std::system_error &) {
    }
    for (std::size_t block = 0; block < blocks.count(); ++block)
        if (!takeResult(blocks.resultOf(block, chunk)))
            break;
    pass.settle(0);
    return finish();
}

} // namespace

std::optional<std::uint64_t> sizeWorthSharingOut(int fd, std::uint64_t from, std::size_t pieceSize,
                                                 std::uint64_t minPieces)
{
    struct stat info
    {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size <= from || (size - from) / pieceSize < minPieces)
        return std::nullopt;
    return size;
}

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
