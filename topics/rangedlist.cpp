#include "topics/rangedlist.h"

#include "data/datatext.h"
#include "data/markscan.h"
#include "data/messages.h"
#include "data/readat.h"
#include "data/topicline.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "topics/messages.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace faunapad {

namespace {

constexpr std::uint64_t ToTheEnd = std::numeric_limits<std::uint64_t>::max();
constexpr char Separator[] = {',', ' '};
constexpr std::size_t SeparatorSize = sizeof Separator;
// What writeSeparatedNames() may write past the bytes it says it wrote.
constexpr std::size_t WriteSlack = 64;

// Bytes that grow at the end, never zero-filled, kept from block to block.
class NameBytes
{
public:
    char *data() { return m_bytes.get(); }
    const char *data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    // Room for `count` more bytes at the end.
    char *room(std::size_t count)
    {
        if (m_size + count > m_capacity) {
            const std::size_t capacity = std::max(m_size + count, 2 * m_capacity);
            char *larger = static_cast<char *>(std::realloc(m_bytes.get(), capacity));
            if (!larger)
                throw std::bad_alloc();
            m_bytes.release();
            m_bytes.reset(larger);
            m_capacity = capacity;
        }
        return m_bytes.get() + m_size;
    }
    void wrote(std::size_t count) { m_size += count; }
    void cutTo(std::size_t size) { m_size = size; }
    void append(const char *bytes, std::size_t count)
    {
        std::memcpy(room(count), bytes, count);
        m_size += count;
    }

private:
    struct Free
    {
        void operator()(char *bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, Free> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// A topic line whose name the joining thread reads with the reader, and where in the block's
// names it goes.
struct ReadThere
{
    std::size_t at = 0;
    std::uint64_t line = 0;
};

// The names of one block's topic lines, each after ", ", but those left to the reader.
struct BlockNames
{
    std::unique_ptr<NameBytes> text;
    std::size_t names = 0;
    std::vector<ReadThere> readThere;
    int readError = 0; // errno of the read that failed; the names after it are not there
    std::exception_ptr failure;
};

// A name whose line runs on past the bytes a block has read so far.
struct OpenName
{
    std::size_t at = 0; // where its ", " was written
    std::uint64_t line = 0;
    std::size_t length = 0;
};

// Writes the names of the topic lines that start in a block [from, to) of the file, reading it a
// piece at a time, and on past `to` as far as the last name goes. Names whose line passes
// MaxLineLength are left to the reader, which refuses them; so is one a failed read cuts off.
class BlockLister
{
public:
    BlockLister(int fd, std::uint64_t origin, std::size_t pieceSize)
        : m_fd(fd)
        , m_origin(origin)
        , m_pieceSize(pieceSize)
    {}

    void list(std::uint64_t from, std::uint64_t to, FileChunk &chunk,
              std::vector<std::uint32_t> &marks, BlockNames &out) const
    {
        unsigned char before1 = 0;
        unsigned char before2 = 0;
        if (!readTwoBytesBefore(m_fd, from, before1, before2)) {
            out.readError = errno;
            return;
        }
        std::optional<OpenName> open;
        for (std::uint64_t offset = from; offset < to || open;) {
            const std::size_t wanted = static_cast<std::size_t>(
                std::min<std::uint64_t>(offset < to ? to - offset : ToTheEnd,
                                        m_pieceSize - (offset - m_origin) % m_pieceSize));
            const ssize_t got = readAt(m_fd, chunk.data(), wanted, offset);
            // At the end of the file an open name ends with it. Where a read fails, the reader
            // reads an open name itself, since the names before it are the block's own.
            if (got < 0 && open)
                leaveToReader(*open, out);
            else if (got < 0)
                out.readError = errno;
            if (got <= 0)
                return;
            const auto length = static_cast<std::size_t>(got);
            if (open)
                open = goOn(*open, chunk.data(), length, out);
            if (offset < to)
                open = names(chunk.data(), length, offset, before1, before2, offset == m_origin,
                             marks, out, open);
            carryLastBytes(chunk.data(), length, before1, before2);
            offset += length;
        }
    }

private:
    // The names of the topic lines in the `length` bytes at `bytes`, which lie at `offset` of
    // the file; the one whose line runs past them, if any, is given back open.
    std::optional<OpenName> names(const unsigned char *bytes, std::size_t length,
                                  std::uint64_t offset, unsigned char before1,
                                  unsigned char before2, bool bodyStart,
                                  std::vector<std::uint32_t> &marks, BlockNames &out,
                                  std::optional<OpenName> open) const
    {
        marks.clear();
        // The body's first byte starts a line itself, whatever ended the line before it; the
        // bytes after it are told by the file's own bytes, as the reader tells them.
        if (bodyStart && bytes[0] == TopicMark) {
            marks.push_back(0);
            collectMarks(MarkRange{bytes, 1, length, bytes[0], before1}, marks);
        } else {
            collectMarks(MarkRange{bytes, 0, length, before1, before2}, marks);
        }
        NameBytes &text = *out.text;
        for (std::size_t next = 0; next < marks.size();) {
            const std::size_t first = marks[next];
            char *room = text.room(length - first + WriteSlack);
            const SeparatedNames written = writeSeparatedNames(
                bytes, length, marks.data() + next, marks.size() - next, MaxLineLength, room);
            text.wrote(written.bytes);
            out.names += written.names;
            next += written.names;
            if (next == marks.size())
                break;
            // A name that runs to the end of the bytes, ends at their last, or is long.
            const std::size_t mark = marks[next++];
            const OpenName started{text.size(), offset + mark, 0};
            text.append(Separator, SeparatorSize);
            ++out.names;
            if (std::optional<OpenName> still =
                    goOn(started, bytes + mark + 1, length - mark - 1, out))
                open = still;
        }
        return open;
    }

    // Adds the bytes of an open name up to the CR in the `length` bytes at `bytes`, or all of
    // them; gives it back while it is still open.
    static std::optional<OpenName> goOn(OpenName open, const unsigned char *bytes,
                                        std::size_t length, BlockNames &out)
    {
        const auto *cr = static_cast<const unsigned char *>(std::memchr(bytes, '\r', length));
        const std::size_t taken = cr ? static_cast<std::size_t>(cr - bytes) : length;
        open.length += taken;
        if (open.length >= MaxLineLength) {
            leaveToReader(open, out);
            return std::nullopt;
        }
        out.text->append(reinterpret_cast<const char *>(bytes), taken);
        if (cr)
            return std::nullopt;
        return open;
    }

    static void leaveToReader(const OpenName &open, BlockNames &out)
    {
        out.text->cutTo(open.at);
        --out.names;
        out.readThere.push_back({open.at, open.line});
    }

    const int m_fd;
    const std::uint64_t m_origin;
    const std::size_t m_pieceSize;
};

// The blocks of the body, taken in file order by whichever thread is free, the calling thread
// included while it waits for the next block to join. A thread takes a block only a few
// blocks ahead of the join, so that the pieces held at once stay few.
class ListBlocks
{
public:
    ListBlocks(const BlockLister &lister, std::uint64_t start, std::uint64_t size,
               std::uint64_t blockBytes, std::size_t ahead)
        : m_lister(lister)
        , m_start(start)
        , m_blockBytes(blockBytes)
        , m_count(std::max<std::uint64_t>(1, (size - start + blockBytes - 1) / blockBytes))
        , m_ahead(ahead)
        , m_results(m_count)
        , m_finished(m_count, false)
    {}

    std::size_t count() const { return m_count; }

    // A helper's work: blocks until none is left or the list no longer needs them.
    void work()
    {
        FileChunk chunk;
        std::vector<std::uint32_t> marks;
        while (takeOne(chunk, marks, true)) {
        }
    }

    // Block `block`'s names, once they are written, for the calling thread, which joins them
    // in order: it writes blocks itself while it waits.
    BlockNames &namesOf(std::size_t block, FileChunk &chunk, std::vector<std::uint32_t> &marks)
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (m_finished[block])
                    return m_results[block];
                if (!mayTake()) {
                    m_changed.wait(lock, [&] { return bool(m_finished[block]); });
                    return m_results[block];
                }
            }
            takeOne(chunk, marks, false);
        }
    }

    // The block before `block` is joined: its piece goes back for another block's names.
    void joined(std::size_t block)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_results[block].text) {
                m_results[block].text->cutTo(0);
                m_spare.push_back(std::move(m_results[block].text));
            }
            m_joined = block + 1;
        }
        m_changed.notify_all();
    }

    // No more blocks are taken; the helpers end with the block they are writing.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

private:
    bool mayTake() const { return m_next < m_count && m_next < m_joined + m_ahead; }

    bool takeOne(FileChunk &chunk, std::vector<std::uint32_t> &marks, bool waits)
    {
        std::size_t block = 0;
        std::unique_ptr<NameBytes> text;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (waits)
                m_changed.wait(lock, [&] { return m_stopped || m_next >= m_count || mayTake(); });
            if (m_stopped || !mayTake())
                return false;
            block = m_next++;
            if (!m_spare.empty()) {
                text = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        BlockNames &out = m_results[block];
        try {
            out.text = text ? std::move(text) : std::make_unique<NameBytes>();
            const std::uint64_t from = m_start + block * m_blockBytes;
            const std::uint64_t to = block + 1 == m_count ? ToTheEnd : from + m_blockBytes;
            m_lister.list(from, to, chunk, marks, out);
        } catch (...) {
            out.failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished[block] = true;
        }
        m_changed.notify_all();
        return true;
    }

    const BlockLister &m_lister;
    const std::uint64_t m_start;
    const std::uint64_t m_blockBytes;
    const std::size_t m_count;
    const std::size_t m_ahead;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Each written by the thread that took its block, read once it is marked finished.
    std::vector<BlockNames> m_results;
    // Guarded by m_mutex.
    std::vector<bool> m_finished;
    std::size_t m_next = 0;
    std::size_t m_joined = 0;
    bool m_stopped = false;
    std::vector<std::unique_ptr<NameBytes>> m_spare;
};

// Stops the blocks and joins the helpers, on every way out of the list.
struct HelperJoin
{
    ListBlocks &blocks;
    std::vector<std::thread> &helpers;
    ~HelperJoin()
    {
        blocks.stop();
        for (std::thread &helper : helpers)
            if (helper.joinable())
                helper.join();
    }
};

// The list joined from the blocks' names in file order, with the names left to the reader
// read there, refused as the one-thread list refuses it.
class ListJoin
{
public:
    ListJoin(DataReader &data, std::size_t maxLength)
        : m_data(data)
        , m_maxLength(maxLength)
    {}

    void add(const BlockNames &block)
    {
        if (block.failure)
            std::rethrow_exception(block.failure);
        std::size_t from = 0;
        for (const ReadThere &there : block.readThere) {
            addNames(block.text->data() + from, there.at - from);
            from = there.at;
            m_data.resumeAt(there.line);
            addName(topicName(m_data.readDataLine()));
        }
        addNames(block.text->data() + from, block.text->size() - from);
        m_names += block.names;
        if (block.readError != 0)
            throw Error(messages::cannotRead(m_data.shownName(), std::strerror(block.readError)));
    }

    std::optional<LinkedText> take()
    {
        std::optional<CharacterMarks> marks =
            marksOfJoinedNames(m_text.data(), static_cast<std::size_t>(m_text.size()), m_names);
        if (!marks)
            return std::nullopt;
        LinkedText list;
        list.text = m_text.take();
        list.names = std::move(*marks);
        return list;
    }

private:
    // Names each after ", ", the first of the list without it.
    void addNames(const char *names, std::size_t size)
    {
        if (size == 0)
            return;
        if (m_first) {
            names += SeparatorSize;
            size -= SeparatorSize;
            m_first = false;
        }
        m_text.append(std::string_view(names, size));
        checkLength();
    }

    void addName(std::string_view name)
    {
        if (m_first)
            m_text.append(name);
        else
            m_text.append(std::string_view(Separator, SeparatorSize), name);
        m_first = false;
        ++m_names;
        checkLength();
    }

    void checkLength() const
    {
        if (static_cast<std::size_t>(m_text.size()) > m_maxLength)
            throw Error(messages::topicListTooLong(describeSize(m_maxLength)));
    }

    DataReader &m_data;
    const std::size_t m_maxLength;
    DataTextBuilder m_text;
    std::size_t m_names = 0;
    bool m_first = true;
};

} // namespace

std::optional<LinkedText> topicNameListInRanges(DataReader &data, std::size_t maxLength,
                                                const RangeSplit &split)
{
    const int fd = data.fileDescriptor();
    const std::uint64_t body = data.position();
    const std::size_t pieceSize = std::clamp<std::size_t>(split.pieceSize, 1, FileChunk::Size);
    if (split.helpers == 0)
        return std::nullopt;
    const std::optional<std::uint64_t> fileSize =
        sizeWorthSharingOut(fd, body, pieceSize, split.minPieces);
    if (!fileSize)
        return std::nullopt;

    const BlockLister lister(fd, body, pieceSize);
    const std::uint64_t blockBytes = std::max<std::uint64_t>(1, split.blockPieces) * pieceSize;
    ListBlocks blocks(lister, body, *fileSize, blockBytes, 2 * (split.helpers + 1));
    std::vector<std::thread> helpers;
    helpers.reserve(split.helpers);
    HelperJoin join{blocks, helpers};
    // A thread that cannot be started leaves its blocks to the others.
    try {
        for (unsigned i = 0; i < split.helpers && i + 1 < blocks.count(); ++i)
            helpers.emplace_back([&blocks] {
                try {
                    blocks.work();
                } catch (const std::bad_alloc &) {
                }
            });
    } catch (const std::system_error &) {
    }

    ListJoin list(data, maxLength);
    FileChunk chunk;
    std::vector<std::uint32_t> marks;
    for (std::size_t block = 0; block < blocks.count(); ++block) {
        list.add(blocks.namesOf(block, chunk, marks));
        blocks.joined(block);
    }
    std::optional<LinkedText> built = list.take();
    if (!built)
        data.resumeAt(body);
    return built;
}

} // namespace faunapad
