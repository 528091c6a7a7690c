#include "data/datareader.h"

#include "data/messages.h"
#include "scramble/error.h"
#include "scramble/regularfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace faunapad {

namespace {

constexpr int EndOfData = -1;

bool isFieldSpacing(int c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

bool isPlainFieldEnd(unsigned char c)
{
    return c == ',' || c == '\r' || c == '\n';
}

} // namespace

DataReader::DataReader(std::string fileName, std::string shownName)
    : m_fileName(std::move(fileName))
    , m_shownName(shownName.empty() ? inQuotes(m_fileName) : std::move(shownName))
{}

DataReader::~DataReader() = default;

void DataReader::open()
{
    m_file = openRegularFile(m_fileName, m_shownName);
    m_pos = m_end = 0;
    m_bufferStart = 0;
    m_line = 1;
    m_fieldLine = 0;
    m_uncountedFrom = NoOffset;
    m_lastLineUnended = false;
    m_carried1 = m_carried2 = 0;
    m_swept = false;
}

void DataReader::close()
{
    m_file.reset();
}

bool DataReader::fill()
{
    if (m_pos < m_end)
        return true;
    if (!m_file)
        return false;
    carryLastBytes(m_buffer.data(), m_end, m_carried1, m_carried2);
    m_swept = false;
    m_bufferStart += m_end;
    m_pos = 0;
    m_end = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file.get());
    if (m_end == 0 && std::ferror(m_file.get()))
        throw Error(messages::cannotRead(m_shownName, std::strerror(errno)));
    return m_end > 0;
}

int DataReader::peek()
{
    return fill() ? m_buffer.data()[m_pos] : EndOfData;
}

void DataReader::advance(std::size_t count)
{
    m_pos += count;
}

void DataReader::skipFieldSpacing()
{
    bool afterCR = false;
    for (int c = peek(); isFieldSpacing(c); c = peek()) {
        if (c == '\r' || (c == '\n' && !afterCR))
            ++m_line;
        afterCR = c == '\r';
        advance(1);
    }
}

// Consumes a CR and an LF right behind it, or a lone LF.
void DataReader::consumeLineEnd()
{
    const int c = peek();
    if (c == '\r') {
        advance(1);
        if (peek() == '\n')
            advance(1);
        ++m_line;
    } else if (c == '\n') {
        advance(1);
        ++m_line;
    }
}

void DataReader::appendChecked(std::string &text, const unsigned char *from, std::size_t count)
{
    if (text.size() + count > MaxLineLength)
        throwTooLong();
    text.append(reinterpret_cast<const char *>(from), count);
}

std::string DataReader::readField()
{
    skipFieldSpacing();
    m_fieldLine = m_line;
    const int c = peek();
    if (c == EndOfData)
        throwPastEnd("a field");
    return c == '"' ? readQuotedField() : readPlainField();
}

std::string DataReader::readPlainField()
{
    std::string field;
    while (fill()) {
        const unsigned char *start = m_buffer.data() + m_pos;
        const unsigned char *stop = m_buffer.data() + m_end;
        const unsigned char *delimiter = start;
        while (delimiter != stop && !isPlainFieldEnd(*delimiter))
            ++delimiter;
        appendChecked(field, start, static_cast<std::size_t>(delimiter - start));
        advance(static_cast<std::size_t>(delimiter - start));
        if (delimiter != stop) {
            if (*delimiter == ',')
                advance(1);
            else
                consumeLineEnd();
            break;
        }
    }
    return field;
}

std::string DataReader::readQuotedField()
{
    const long openedOn = m_line;
    advance(1); // the opening quote
    std::string field;
    for (;;) {
        if (!fill())
            throw Error(messages::quoteNeverClosed(m_shownName, openedOn));
        const unsigned char *start = m_buffer.data() + m_pos;
        const std::size_t available = m_end - m_pos;
        const auto *quote = static_cast<const unsigned char *>(std::memchr(start, '"', available));
        const std::size_t taken = quote ? static_cast<std::size_t>(quote - start) : available;
        appendChecked(field, start, taken);
        for (std::size_t i = 0; i < taken; ++i)
            m_line += start[i] == '\r';
        advance(taken);
        if (quote) {
            advance(1);
            break;
        }
    }
    consumeAfterQuotedField();
    return field;
}

// Drops anything between a closing quote and the next delimiter, then the delimiter itself.
void DataReader::consumeAfterQuotedField()
{
    for (int c = peek(); c != EndOfData; c = peek()) {
        if (c == ',') {
            advance(1);
            return;
        }
        if (c == '\r' || c == '\n') {
            consumeLineEnd();
            return;
        }
        advance(1);
    }
}

std::string DataReader::readHeaderField(int n)
{
    std::string field;
    for (int i = 0; i < n; ++i)
        field = readField();
    return field;
}

void DataReader::skipHeader()
{
    for (int i = 0; i < HeaderFieldCount; ++i)
        readField();
}

// A line that runs past the end of the buffer, or the last line of the file: gathered in a
// reused string.
std::string_view DataReader::readLineAcrossBuffers()
{
    if (!fill())
        throwPastEnd("a line");
    m_spanningLine.clear();
    while (fill()) {
        const unsigned char *from = m_buffer.data() + m_pos;
        const std::size_t count = m_end - m_pos;
        const auto *end = static_cast<const unsigned char *>(std::memchr(from, '\r', count));
        const std::size_t taken = end ? static_cast<std::size_t>(end - from) : count;
        appendChecked(m_spanningLine, from, taken);
        advance(taken);
        if (end) {
            consumeLineEnd();
            return m_spanningLine;
        }
    }
    ++m_line;
    m_lastLineUnended = true;
    return m_spanningLine;
}

void DataReader::sweepMarks()
{
    m_marks.clear();
    m_nextMark = 0;
    collectMarks(MarkRange{m_buffer.data(), 0, m_end, m_carried1, m_carried2}, m_marks);
    m_swept = true;
}

// Passes the topic lines whose name's first byte is not a lead in bulk, as skipTopicLines does,
// going on past the last topic line of each buffer.
DataReader::LeadStep DataReader::skipToTopicLineLeading(const LeadBytes &leads, bool fromMark,
                                                        std::uint64_t most)
{
    LeadStep step;
    while (const std::uint64_t moved =
               skipTopicLines(MarkStopRule::leadingAny(most - step.moved, leads), fromMark)) {
        step.moved += moved;
        fromMark = true;
        if (m_pos + 1 == m_end || leads[m_buffer.data()[m_pos + 1]]) {
            step.mayLead = true;
            return step;
        }
        if (step.moved == most)
            return step;
    }
    return {0, false};
}

std::uint64_t DataReader::skipTopicLines(const MarkStopRule &rule, bool fromMark)
{
    noteLinesUncounted();
    if (!fill())
        return 0;
    const unsigned char *bytes = m_buffer.data();
    // A mark at the start of a line is a topic line; it is a stop of its own, whatever the
    // rule. Nothing before the line start matters, as far as the bytes after it go.
    if (!fromMark && bytes[m_pos] == TopicMark)
        return 1;
    MarkRange range{bytes, m_pos + 1, m_end, bytes[m_pos], 0};
    for (;;) {
        if (const std::optional<MarkStop> stop = findMarkStop(range, rule)) {
            m_pos = stop->at;
            return stop->count;
        }
        // No topic line starts in this part of the file: the next part goes on from its last
        // two bytes.
        const std::size_t length = range.end - range.from;
        const unsigned char before1 = length >= 1 ? bytes[m_end - 1] : range.before1;
        const unsigned char before2 = length >= 2   ? bytes[m_end - 2]
                                      : length == 1 ? range.before1
                                                    : range.before2;
        m_pos = m_end;
        if (!fill())
            return 0;
        range = MarkRange{bytes, 0, m_end, before1, before2};
    }
}

void DataReader::moveTo(std::uint64_t offset, unsigned char before1, unsigned char before2)
{
    // The lines passed are counted from the old position when a message asks for them.
    noteLinesUncounted();
    if (!m_file || fseeko(m_file.get(), static_cast<off_t>(offset), SEEK_SET) != 0)
        throw Error(messages::cannotRead(m_shownName, std::strerror(errno)));
    m_bufferStart = offset;
    m_pos = m_end = 0;
    m_carried1 = before1;
    m_carried2 = before2;
    m_swept = false;
}

void DataReader::resumeAt(std::uint64_t offset)
{
    noteLinesUncounted();
    // The reader's buffers lie one after the other from the file's first byte.
    errno = 0;
    const std::uint64_t start = offset / m_buffer.size() * m_buffer.size();
    unsigned char before[2] = {0, 0};
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(start, 2));
    if (!m_file || fseeko(m_file.get(), static_cast<off_t>(start), SEEK_SET) != 0 ||
        (wanted > 0 && ::pread(fileDescriptor(), before + 2 - wanted, wanted,
                               static_cast<off_t>(start - wanted)) != static_cast<ssize_t>(wanted)))
        throw Error(messages::cannotRead(m_shownName, std::strerror(errno ? errno : EIO)));
    m_bufferStart = start;
    m_pos = m_end = 0;
    m_carried1 = before[1];
    m_carried2 = before[0];
    m_swept = false;
    fill();
    m_pos = static_cast<std::size_t>(std::min<std::uint64_t>(offset - start, m_end));
}

long DataReader::lineNumber() const
{
    if (m_uncountedFrom == NoOffset)
        return m_line;
    return m_lineAtUncounted + lineEndsBetween(m_uncountedFrom, offset()) + m_lastLineUnended;
}

// Counts the CRs between two offsets of the file, reading it anew. Only messages need this,
// so passes that skip lines need not count them.
long DataReader::lineEndsBetween(std::uint64_t from, std::uint64_t to) const
{
    const FileHandle file(std::fopen(m_fileName.c_str(), "rb"));
    if (!file || fseeko(file.get(), static_cast<off_t>(from), SEEK_SET) != 0)
        return 0;
    FileChunk chunk;
    long count = 0;
    for (std::uint64_t left = to - from; left > 0;) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        const std::size_t got = std::fread(chunk.data(), 1, wanted, file.get());
        if (got == 0)
            break;
        count += static_cast<long>(std::count(chunk.data(), chunk.data() + got, '\r'));
        left -= got;
    }
    return count;
}

void DataReader::throwPastEnd(const char *what) const
{
    throw Error(messages::expectedPastEnd(m_shownName, what, lineNumber()));
}

void DataReader::throwTooLong() const
{
    throw Error(messages::lineTooLong(m_shownName, lineNumber(), MaxLineLength));
}

} // namespace faunapad
