#pragma once

#include "data/markscan.h"
#include "data/topicline.h"
#include "scramble/filechunk.h"
#include "scramble/regularfile.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace faunapad {

// Number of fields in the data file's header, all read before the first body line.
inline constexpr int HeaderFieldCount = 10;

// Longest field or line the reader accepts, in bytes. Real lines are a few hundred bytes;
// the cap keeps a file without line ends from filling memory. The fuzzing build sets a cap of a
// few dozen bytes (FAUNAPAD_MAX_LINE_LENGTH), so that its short inputs reach it.
#ifdef FAUNAPAD_MAX_LINE_LENGTH
inline constexpr std::size_t MaxLineLength = FAUNAPAD_MAX_LINE_LENGTH;
#else
inline constexpr std::size_t MaxLineLength = 1024 * 1024;
#endif

// Sequential reader of the plain data file (the working data file while the device runs):
// a header of comma- or line-separated fields, then lines ended by CR LF or a lone CR.
//
// Bytes are returned as they stand in the file (Windows-1252); converting them for the
// screen is the caller's job. The reader is buffered and reuses its buffers, so a pass over
// the file allocates nothing per line. Every failure throws Error naming the file.
class DataReader
{
public:
    // `shownName` is how messages name the file, for example "the data file “x” (working copy
    // “temp.345”)"; by default the quoted file name.
    explicit DataReader(std::string fileName, std::string shownName = {});
    ~DataReader();
    DataReader(const DataReader &) = delete;
    DataReader &operator=(const DataReader &) = delete;
    DataReader(DataReader &&) = default;
    DataReader &operator=(DataReader &&) = default;

    // Opens the file, positioned at its first byte.
    void open();
    void close();

    // Reads the next field: quoted ("a, b") or up to the next comma or line end.
    std::string readField();
    // Reads `n` fields from the current position and returns the last of them.
    std::string readHeaderField(int n);
    // Reads and drops the ten header fields.
    void skipHeader();
    // Returns the characters up to the next line end. The view stays valid until the next
    // read.
    std::string_view readDataLine();
    // True when no bytes remain.
    bool atEnd() { return m_pos == m_end && !fill(); }
    // Moves to the first byte of the next topic line (a line whose first byte is TopicMark)
    // without reading the lines before it, from the first byte of a topic line (`fromMark`) or
    // from the start of a line, which counts as a line start itself. Topic lines start right
    // after a CR, or after a CR and an LF; the buffer's are found in one sweep, the first time a
    // walk asks in it. Returns false, at the end of the file, when there is none.
    bool skipToNextTopicLine(bool fromMark);
    // Moves on as skipToNextTopicLine does, over the topic lines whose name's first byte is not
    // among `leads` too, looking at that byte where it lies in the buffer without reading the
    // line; but over at most `most` (>= 1) topic lines in all. Says how many it moved over, the
    // one it stops at included (0 when the file ends first), and whether that one's name may
    // begin with one of `leads`: it does, or its line runs past the buffer.
    struct LeadStep
    {
        std::uint64_t moved = 0;
        bool mayLead = false;
    };
    LeadStep skipToTopicLineLeading(const LeadBytes &leads, bool fromMark, std::uint64_t most);
    // Moves over topic lines as `rule` says, without reading the lines between them, from the
    // first byte of a topic line (`fromMark`) or from the start of a line, which counts as a line
    // start itself. Stops at the first topic line `rule` names, and may stop sooner at others
    // (at the last one of the file and at one where it starts, at least). Returns how many topic
    // lines it moved over, the one it stops at included, and leaves the reader at that one's first
    // byte; 0 at the end of the file, when there is none.
    std::uint64_t skipTopicLines(const MarkStopRule &rule, bool fromMark);
    // The bytes from the position to the end of the buffer, reading on first when the position
    // is at its end; empty at the end of the file. Valid until the next read. For a pass that
    // looks through the buffer at memory speed before it reads lines.
    std::string_view buffered()
    {
        if (!fill())
            return {};
        return {reinterpret_cast<const char *>(m_buffer.data() + m_pos), m_end - m_pos};
    }
    // Moves `count` bytes on within what buffered() gave, without reading the lines passed;
    // lineNumber() counts them when a message asks for it.
    void skipBuffered(std::size_t count)
    {
        noteLinesUncounted();
        m_pos += count;
    }
    // Calls `visit(name)` with the name of every topic line from the reader's position on, which
    // must be the start of a line, in file order: the names a TopicWalk's next() and name()
    // give, each a view valid during the call. Finds each name's end where it lies in the
    // buffer, reading only the lines that run past it. Leaves the reader at the end of the file.
    template <typename Visit> void eachTopicName(Visit visit);
    // The same names, a buffer's at a time: `names.run(bytes, end, marks, count)` is given the
    // buffer's first `end` bytes and the offsets of its topic lines from the position on, takes
    // their names in order (each up to the CR that ends its line) and says how many it took,
    // stopping before the first line whose CR is not in the buffer with a byte after it;
    // `names.name(name)` is given each name not taken so, read as a line.
    template <typename Names> void eachTopicNameInRuns(Names &names);
    // At the first byte of a topic line: whether its name is `name`, compared where it lies in
    // the buffer. std::nullopt when the line does not lie whole in the buffer; read it then.
    std::optional<bool> topicNameEqualsInPlace(std::string_view name) const;

    // For a pass that reads the file itself with pread(2): the file's descriptor, the
    // position's offset in the file and how messages name the file; and a move to a byte of the
    // file such a pass found, given the two bytes before it (nearest first).
    int fileDescriptor() const { return m_file ? ::fileno(m_file.get()) : -1; }
    std::uint64_t position() const { return offset(); }
    const std::string &shownName() const { return m_shownName; }
    void moveTo(std::uint64_t offset, unsigned char before1, unsigned char before2);
    // A move to a byte of the file as though the reader had read on to it itself: its buffer
    // then holds the bytes it would hold, so the lines that lie whole in it are the same.
    void resumeAt(std::uint64_t offset);

    // 1-based number of the line the next read starts on, for messages.
    long lineNumber() const;
    // Throws the error of a line longer than MaxLineLength, for the line the reader stands in:
    // for a pass that measures the lines in the buffer itself.
    [[noreturn]] void throwLineTooLong() const { throwTooLong(); }
    // 1-based number of the line the last field read began on, after the blank lines and
    // spaces before it.
    long fieldLine() const { return m_fieldLine; }

private:
    static constexpr std::uint64_t NoOffset = ~std::uint64_t{0};

    bool fill();
    std::uint64_t offset() const { return m_bufferStart + m_pos; }
    void noteLinesUncounted()
    {
        if (m_uncountedFrom == NoOffset) {
            m_uncountedFrom = offset();
            m_lineAtUncounted = m_line;
        }
    }
    void sweepMarks();
    long lineEndsBetween(std::uint64_t from, std::uint64_t to) const;
    std::string_view readLineAcrossBuffers();
    int peek();
    void advance(std::size_t count);
    void skipFieldSpacing();
    void consumeLineEnd();
    void consumeAfterQuotedField();
    std::string readQuotedField();
    std::string readPlainField();
    void appendChecked(std::string &text, const unsigned char *from, std::size_t count);
    [[noreturn]] void throwPastEnd(const char *what) const;
    [[noreturn]] void throwTooLong() const;

    std::string m_fileName;
    std::string m_shownName;
    FileHandle m_file;
    FileChunk m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    // File offset of the buffer's first byte.
    std::uint64_t m_bufferStart = 0;
    std::string m_spanningLine;
    long m_line = 1;
    long m_fieldLine = 0;
    // Skipping to a topic line does not count the lines it passes; lineNumber() counts them
    // from this offset on when a message asks for it.
    std::uint64_t m_uncountedFrom = NoOffset;
    long m_lineAtUncounted = 0;
    bool m_lastLineUnended = false;
    // The last two bytes of the buffer before this one, nearest first.
    unsigned char m_carried1 = 0;
    unsigned char m_carried2 = 0;
    // The buffer's topic lines, found by sweepMarks() once the buffer is swept, and the first
    // of them that may lie ahead of the position.
    std::vector<std::uint32_t> m_marks;
    std::size_t m_nextMark = 0;
    bool m_swept = false;
};

// The first CR of the `count` bytes at `from`, or nullptr. Names and picture lines are short,
// so the first 16 bytes are looked at in one go before memchr, which takes a call to start.
inline const unsigned char *findLineEnd(const unsigned char *from, std::size_t count)
{
#ifdef __SSE2__
    if (count >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const int crs = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        if (crs != 0)
            return from + __builtin_ctz(static_cast<unsigned>(crs));
        return static_cast<const unsigned char *>(std::memchr(from + 16, '\r', count - 16));
    }
#endif
    return static_cast<const unsigned char *>(std::memchr(from, '\r', count));
}

// Kept inline: a search calls it for every line of the file, and nearly every line lies
// whole in the buffer.
inline std::string_view DataReader::readDataLine()
{
    const std::size_t available = m_end - m_pos;
    if (available > 0) {
        const unsigned char *start = m_buffer.data() + m_pos;
        const unsigned char *cr = findLineEnd(start, available);
        // The line and the byte after its CR lie in the buffer (so it is shorter than the
        // buffer, and well within MaxLineLength).
        if (cr && cr + 1 < start + available) {
            const std::size_t length = static_cast<std::size_t>(cr - start);
            m_pos += length + (cr[1] == '\n' ? 2 : 1);
            ++m_line;
            return {reinterpret_cast<const char *>(start), length};
        }
    }
    return readLineAcrossBuffers();
}

// Kept inline, like readDataLine(): a pass calls it for every topic, and nearly always the next
// topic line lies in the buffer.
inline bool DataReader::skipToNextTopicLine(bool fromMark)
{
    noteLinesUncounted();
    if (m_pos == m_end && !fill())
        return false;
    if (!fromMark && m_buffer.data()[m_pos] == TopicMark)
        return true;
    // The next topic line starts after this byte, or anywhere in a buffer read anew.
    std::size_t from = m_pos + 1;
    for (;;) {
        if (!m_swept)
            sweepMarks();
        for (; m_nextMark < m_marks.size(); ++m_nextMark) {
            if (m_marks[m_nextMark] >= from) {
                m_pos = m_marks[m_nextMark];
                return true;
            }
        }
        m_pos = m_end;
        if (!fill())
            return false;
        from = 0;
    }
}

template <typename Visit> void DataReader::eachTopicName(Visit visit)
{
    struct EachName
    {
        Visit &visit;
        void name(std::string_view name) { visit(name); }
        std::size_t run(const unsigned char *bytes, std::size_t end, const std::uint32_t *marks,
                        std::size_t count)
        {
            for (std::size_t i = 0; i < count; ++i) {
                const unsigned char *name = bytes + marks[i] + 1;
                const unsigned char *cr = findLineEnd(name, end - marks[i] - 1);
                if (!cr || cr + 1 == bytes + end)
                    return i;
                visit(std::string_view(reinterpret_cast<const char *>(name),
                                       static_cast<std::size_t>(cr - name)));
            }
            return count;
        }
    } names{visit};
    eachTopicNameInRuns(names);
}

template <typename Names> void DataReader::eachTopicNameInRuns(Names &names)
{
    noteLinesUncounted();
    // A line start counts as one itself, whatever ended the line before it.
    if (!fill())
        return;
    if (m_buffer.data()[m_pos] == TopicMark)
        names.name(topicName(readDataLine()));
    for (;;) {
        if (!m_swept)
            sweepMarks();
        while (m_nextMark < m_marks.size() && m_marks[m_nextMark] < m_pos)
            ++m_nextMark;
        const std::size_t left = m_marks.size() - m_nextMark;
        m_nextMark += names.run(m_buffer.data(), m_end, m_marks.data() + m_nextMark, left);
        if (m_nextMark < m_marks.size()) {
            // The line runs past the buffer, and no topic line starts after it there: read as
            // every line is, into the next buffer.
            m_pos = m_marks[m_nextMark++];
            names.name(topicName(readDataLine()));
            continue;
        }
        m_pos = m_end;
        if (!fill())
            return;
    }
}

inline std::optional<bool> DataReader::topicNameEqualsInPlace(std::string_view name) const
{
    // The mark, the name and the CR that must end it.
    if (m_end - m_pos < name.size() + 2)
        return std::nullopt;
    const unsigned char *line = m_buffer.data() + m_pos;
    if (!name.empty() && line[1] != static_cast<unsigned char>(name.front()))
        return false;
    return std::memcmp(line + 1, name.data(), name.size()) == 0 && line[name.size() + 1] == '\r';
}

} // namespace faunapad
