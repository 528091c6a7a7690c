#include "topics/find.h"

#include "data/datareader.h"
#include "data/datatext.h"
#include "data/markscan.h"
#include "data/messages.h"
#include "data/readat.h"
#include "data/topicline.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/filechunk.h"
#include "scramble/workingfiles.h"
#include "topics/messages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include <QList>

#include <unistd.h>

namespace faunapad {

namespace {

// At most this many threads find in batches, besides the one reading the file; none with one
// processor. A find of every topic writes a paragraph for each, work that goes faster on every
// processor there is.
constexpr unsigned MaxFindThreads = 15;
// A batch holds about this many of the reader's buffers: counted in buffers, not bytes, so that
// the fuzzing build's buffers of a few bytes are cut into many batches too.
constexpr std::size_t BatchChunks = 8;

// Characters of a snippet shown before its first hit.
constexpr std::size_t LeadIn = 20;

// Between the name and its snippet, and where a snippet is cut, in the data file's code page.
constexpr std::string_view NameDash = " \x97 ";
constexpr std::string_view Ellipsis = "\x85";

bool isWordCharacter(char32_t folded)
{
    return QChar::isLetterOrNumber(folded);
}

// Which bytes of the data file are letters or digits once folded.
const std::array<bool, 256> &wordBytes()
{
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> bytes{};
        const ByteFolding &folding = dataByteFolding();
        for (std::size_t byte = 0; byte < bytes.size(); ++byte)
            bytes[byte] = isWordCharacter(folding[byte]);
        return bytes;
    }();
    return table;
}

bool isWordByte(const std::array<bool, 256> &wordBytes, char byte)
{
    return wordBytes[static_cast<unsigned char>(byte)];
}

// A word begins or ends at `at` in `text`.
bool isWordBoundary(const std::array<bool, 256> &wordBytes, std::string_view text, std::size_t at)
{
    return at == 0 || at == text.size() ||
           isWordByte(wordBytes, text[at - 1]) != isWordByte(wordBytes, text[at]);
}

struct Snippet
{
    std::size_t start = 0;
    std::size_t end = 0;
};

// About SnippetLength characters of `description` around the hit [hit, hitEnd), cut where a word
// begins or ends, and without spaces at its edges.
Snippet snippetAround(const std::array<bool, 256> &wordBytes, std::string_view description,
                      std::size_t hit, std::size_t hitEnd)
{
    const std::size_t size = description.size();
    Snippet snippet{0, size};
    if (size > SnippetLength) {
        snippet.start = std::min(hit > LeadIn ? hit - LeadIn : 0, size - SnippetLength);
        snippet.end = snippet.start + SnippetLength;
    }
    while (snippet.start < hit && !isWordBoundary(wordBytes, description, snippet.start))
        ++snippet.start;
    const std::size_t hardEnd = snippet.end;
    while (snippet.end > hitEnd && !isWordBoundary(wordBytes, description, snippet.end))
        --snippet.end;
    // One word longer than the snippet is cut where the snippet ends.
    if (snippet.end == 0)
        snippet.end = hardEnd;
    while (snippet.start < hit && description[snippet.start] == ' ')
        ++snippet.start;
    while (snippet.end > hitEnd && description[snippet.end - 1] == ' ')
        --snippet.end;
    return snippet;
}

// Marks for the characters of one piece of a find's result, one bit a character from the
// piece's first, 64 to a word, as CharacterMarks keeps them for the whole text.
class PieceMarks
{
public:
    void mark(std::size_t start, std::size_t length)
    {
        const std::size_t end = start + length;
        if (m_words.size() * WordBits < end)
            m_words.resize(std::max(2 * m_words.size(), (end + WordBits - 1) / WordBits));
        for (std::size_t at = start; at < end;) {
            const std::size_t bit = at % WordBits;
            const std::size_t upTo = std::min(WordBits, bit + (end - at));
            const std::uint64_t below =
                upTo == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << upTo) - 1;
            m_words[at / WordBits] |= below & (~std::uint64_t{0} << bit);
            at += upTo - bit;
        }
        m_end = std::max(m_end, end);
    }
    // One past the last character marked; 0 when none is.
    std::size_t end() const { return m_end; }
    const std::vector<std::uint64_t> &words() const { return m_words; }

    static constexpr std::size_t WordBits = 64;

private:
    std::vector<std::uint64_t> m_words;
    std::size_t m_end = 0;
};

// The paragraphs a find wrote for the topics of one batch, each behind a line feed.
struct FoundPiece
{
    std::string text;
    PieceMarks names;
    PieceMarks hits;
    int count = 0;
    // The size of the text, kept once it is copied into the whole text.
    std::size_t size = 0;
};

// Thrown inside the pass when the result has grown past its limit.
struct LimitReached
{
};

// Writes the paragraphs of the topics found in one batch into its piece. `finished` is how
// many bytes the pieces done so far hold; with them the piece may not pass `maxLength`.
class PieceWriter
{
public:
    PieceWriter(const FindQuery &query, std::size_t maxLength, std::atomic<std::size_t> &finished,
                FoundPiece &piece)
        : m_query(query)
        , m_maxLength(maxLength)
        , m_finished(finished)
        , m_piece(piece)
        , m_firstHits(query.wordCount())
    {}

    // Looks at one topic and adds its paragraph when it matches.
    void consider(std::string_view name, std::string_view description)
    {
        const std::size_t anchor = m_query.anchor();
        const std::size_t anchorHit = m_query.findWord(description, anchor);
        if (anchorHit == std::string_view::npos &&
            m_query.findWord(name, anchor) == std::string_view::npos)
            return;
        m_firstHits[anchor] = anchorHit;
        std::size_t firstHit = anchorHit;
        std::size_t firstHitWord = anchor;
        for (std::size_t word = 0; word < m_query.wordCount(); ++word) {
            if (word == anchor)
                continue;
            const std::size_t hit = m_query.findWord(description, word);
            if (hit == std::string_view::npos &&
                m_query.findWord(name, word) == std::string_view::npos)
                return;
            m_firstHits[word] = hit;
            if (hit < firstHit) {
                firstHit = hit;
                firstHitWord = word;
            }
        }
        // A topic found by its name alone shows the start of its description.
        if (firstHit == std::string_view::npos)
            addParagraph(name, description, 0, 0);
        else
            addParagraph(name, description, firstHit,
                         std::min(description.size(), firstHit + m_query.wordLength(firstHitWord)));
    }

private:
    std::size_t offset() const { return m_piece.text.size(); }

    void addParagraph(std::string_view name, std::string_view description, std::size_t hit,
                      std::size_t hitEnd)
    {
        std::string &text = m_piece.text;
        text += '\n';
        m_piece.names.mark(offset(), name.size());
        text.append(name);
        if (!description.empty()) {
            text.append(NameDash);
            addSnippet(description, snippetAround(m_query.wordBytes(), description, hit, hitEnd));
        }
        ++m_piece.count;
        // The whole text is every piece less the line feed in front of its first paragraph.
        if (m_finished.load(std::memory_order_relaxed) + text.size() - m_counted > m_maxLength + 1)
            throw LimitReached{};
    }

public:
    // Counts what the piece has grown by since it was counted last among the bytes of all
    // pieces, and stops the pass once they pass the limit.
    void countWritten()
    {
        const std::size_t grown = m_piece.text.size() - m_counted;
        m_counted = m_piece.text.size();
        if (m_finished.fetch_add(grown, std::memory_order_relaxed) + grown > m_maxLength + 1)
            throw LimitReached{};
    }

private:
    void addSnippet(std::string_view description, Snippet snippet)
    {
        std::string &text = m_piece.text;
        if (snippet.start > 0)
            text.append(Ellipsis);
        markHits(description, snippet);
        // A line feed in a description (a lone LF ends no line) would end the paragraph: each
        // control character is shown as a space.
        appendWithSpaces(description.substr(snippet.start, snippet.end - snippet.start));
        if (snippet.end < description.size())
            text.append(Ellipsis);
    }

    // `bytes` with a space for each control character in them. Eight bytes at a time are
    // looked at first: snippets seldom hold one.
    void appendWithSpaces(std::string_view bytes)
    {
        std::string &text = m_piece.text;
        const std::size_t start = text.size();
        text.append(bytes);
        auto *written = reinterpret_cast<unsigned char *>(text.data());
        const std::size_t end = text.size();
        if (bytes.size() < 8) {
            spaceControls(written + start, bytes.size());
            return;
        }
        // The last eight bytes are looked at as one too, overlapping the eight before them.
        for (std::size_t at = start;; at = std::min(at + 8, end - 8)) {
            std::uint64_t eight;
            std::memcpy(&eight, written + at, 8);
            if (mayHoldControl(eight))
                spaceControls(written + at, 8);
            if (at == end - 8)
                break;
        }
    }
    // Whether one of the eight bytes may be below 0x20; never false when one is.
    static bool mayHoldControl(std::uint64_t eight)
    {
        constexpr std::uint64_t ones = 0x0101010101010101;
        return ((eight - 0x20 * ones) & ~eight & 0x80 * ones) != 0;
    }
    static void spaceControls(unsigned char *bytes, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (bytes[i] < 0x20)
                bytes[i] = ' ';
        }
    }

    // Marks every hit of every word in the snippet, which starts at the text's end.
    void markHits(std::string_view description, Snippet snippet)
    {
        const std::size_t textStart = offset();
        for (std::size_t word = 0; word < m_query.wordCount(); ++word) {
            // A hit that begins in the snippet lies in this much of the description.
            const std::string_view reach =
                description.substr(0, snippet.end - 1 + m_query.wordLength(word));
            const std::size_t first = m_firstHits[word] >= snippet.start
                                          ? m_firstHits[word]
                                          : m_query.findWord(reach, word, snippet.start);
            for (std::size_t hit = first; hit < snippet.end;
                 hit = m_query.findWord(reach, word, hit + 1)) {
                const std::size_t end = std::min(snippet.end, hit + m_query.wordLength(word));
                m_piece.hits.mark(textStart + (hit - snippet.start), end - hit);
            }
        }
    }

    const FindQuery &m_query;
    std::size_t m_maxLength;
    std::atomic<std::size_t> &m_finished;
    FoundPiece &m_piece;
    // How much of the piece's text m_finished counts.
    std::size_t m_counted = 0;
    // Where each word first begins a word of the description considered last (npos where it
    // does not), so that its hits are not looked for twice.
    std::vector<std::size_t> m_firstHits;
};

// The quick look through the reader's buffer that lets a find pass over every topic in which
// one word of the query begins no word: it looks for the bytes that fold to the word's rarest
// letter behind one that may stand before it there, and compares the whole word only where
// such a pair stands.
class RareLetterScan
{
public:
    // How rare each letter is comes from `sample`, the first bytes of the file.
    RareLetterScan(const FindQuery &query, std::string_view sample)
        : m_query(query)
    {
        std::array<std::size_t, 256> counts{};
        for (const char byte : sample)
            ++counts[static_cast<unsigned char>(byte)];
        const ByteFolding &folding = dataByteFolding();
        std::size_t fewest = ~std::size_t{0};
        for (std::size_t word = 0; word < query.wordCount(); ++word) {
            for (std::size_t letter = 0; letter < query.wordLength(word); ++letter) {
                ByteSet bytes;
                std::size_t count = 0;
                for (std::size_t byte = 0; byte < counts.size(); ++byte) {
                    if (folding[byte] == query.word(word)[letter]) {
                        bytes.add(static_cast<unsigned char>(byte));
                        count += counts[byte];
                    }
                }
                if (count < fewest) {
                    fewest = count;
                    m_word = word;
                    m_letter = letter;
                    m_bytes = bytes;
                }
            }
        }
        // The byte before the letter: the letter before it in the word, or for the word's first
        // letter any byte no word holds.
        for (std::size_t byte = 0; byte < counts.size(); ++byte) {
            const bool before = m_letter > 0 ? folding[byte] == query.word(m_word)[m_letter - 1]
                                             : !query.wordBytes()[byte];
            if (before)
                m_before.add(static_cast<unsigned char>(byte));
        }
    }

    // The first offset from `from` on where the word begins a word of `bytes`, or may begin
    // one that runs past their end; bytes.size() when there is none.
    std::size_t next(std::string_view bytes, std::size_t from) const
    {
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
        const std::size_t length = m_query.wordLength(m_word);
        for (std::size_t at = from + m_letter;;) {
            at = findBytePairOf(data, bytes.size(), at, m_before, m_bytes);
            if (at >= bytes.size())
                return bytes.size();
            const std::size_t start = at - m_letter;
            if (bytes.size() - start < length || m_query.wordBeginsAt(bytes, start, m_word))
                return start;
            ++at;
        }
    }

private:
    const FindQuery &m_query;
    std::size_t m_word = 0;
    std::size_t m_letter = 0;
    ByteSet m_bytes;
    ByteSet m_before;
};

// The last topic line that starts at or before `at` in `bytes`, which start with a topic line.
std::size_t lastTopicLineUpTo(std::string_view bytes, std::size_t at)
{
    for (std::size_t end = at + 1; end > 1;) {
        const auto *mark = static_cast<const char *>(memrchr(bytes.data() + 1, TopicMark, end - 1));
        if (!mark)
            break;
        const auto offset = static_cast<std::size_t>(mark - bytes.data());
        if (bytes[offset - 1] == '\r' ||
            (offset >= 2 && bytes[offset - 1] == '\n' && bytes[offset - 2] == '\r'))
            return offset;
        end = offset;
    }
    return 0;
}

// Whether a mark at `at` in `bytes` starts a topic line: the byte before it is a CR, or the
// two before it are CR LF. `before1` and `before2` are the bytes before `bytes`, nearest first.
bool startsTopicLine(std::string_view bytes, std::size_t at, unsigned char before1,
                     unsigned char before2)
{
    const auto byteAt = [&](std::ptrdiff_t offset) {
        return offset >= 0 ? static_cast<unsigned char>(bytes[static_cast<std::size_t>(offset)])
                           : (offset == -1 ? before1 : before2);
    };
    const auto i = static_cast<std::ptrdiff_t>(at);
    return byteAt(i - 1) == '\r' || (byteAt(i - 1) == '\n' && byteAt(i - 2) == '\r');
}

// The first topic line at or after `from` in `bytes`, or bytes.size().
std::size_t nextTopicLine(std::string_view bytes, std::size_t from, unsigned char before1,
                          unsigned char before2)
{
    while (from < bytes.size()) {
        const auto *mark = static_cast<const char *>(
            std::memchr(bytes.data() + from, TopicMark, bytes.size() - from));
        if (!mark)
            break;
        const auto at = static_cast<std::size_t>(mark - bytes.data());
        if (startsTopicLine(bytes, at, before1, before2))
            return at;
        from = at + 1;
    }
    return bytes.size();
}

// The line at `at` in a batch, up to its CR or the batch's end; `at` moves past the CR and an
// LF right behind it.
std::string_view takeLine(std::string_view bytes, std::size_t &at)
{
    const std::size_t start = at;
    const auto *cr = reinterpret_cast<const char *>(findLineEnd(
        reinterpret_cast<const unsigned char *>(bytes.data()) + start, bytes.size() - start));
    const std::size_t end = cr ? static_cast<std::size_t>(cr - bytes.data()) : bytes.size();
    at = end;
    if (at < bytes.size()) {
        ++at;
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    return bytes.substr(start, end - start);
}

// From the first byte of a topic line in a batch, moves on to the last topic line before the
// first place where the scan's word begins a word: the topics before it cannot match. Where the
// word stands in nearly every topic a look passes over nothing, so after each look that passes
// over nothing the next few topics are read without one, twice as many each time.
class SkipAhead
{
public:
    explicit SkipAhead(const RareLetterScan &scan)
        : m_scan(scan)
    {}

    std::size_t skipTopicsWithoutTheWord(std::string_view batch, std::size_t at)
    {
        if (m_rest > 0) {
            --m_rest;
            return at;
        }
        const std::string_view bytes = batch.substr(at);
        const std::size_t hit = std::min(m_scan.next(bytes, 1), bytes.size() - 1);
        if (const std::size_t topic = lastTopicLineUpTo(bytes, hit)) {
            m_restAfterMiss = 1;
            return at + topic;
        }
        m_rest = m_restAfterMiss;
        m_restAfterMiss = std::min(MaxRest, 2 * m_restAfterMiss);
        return at;
    }

private:
    static constexpr int MaxRest = 64;

    const RareLetterScan &m_scan;
    int m_rest = 0;
    int m_restAfterMiss = 1;
};

// Finds in the topic records of one batch, which starts with a topic line and holds whole
// records: the name line, and up to two more lines, the picture line and the description line,
// unless a topic line comes first; that one begins the next record.
void findInBatch(std::string_view batch, const RareLetterScan &scan, PieceWriter &writer)
{
    SkipAhead skipAhead(scan);
    std::size_t at = 0;
    while (at < batch.size()) {
        at = skipAhead.skipTopicsWithoutTheWord(batch, at);
        std::string_view name = topicName(takeLine(batch, at));
        for (;;) {
            std::string_view line;
            int recordLine = 0;
            for (; recordLine < 2 && at < batch.size() && batch[at] != TopicMark; ++recordLine)
                line = takeLine(batch, at);
            if (recordLine < 2 && at < batch.size()) {
                // A record cut short by the next topic line ends there.
                writer.consider(name, {});
                name = topicName(takeLine(batch, at));
                continue;
            }
            writer.consider(name, recordLine == 2 ? line : std::string_view());
            break;
        }
        if (at < batch.size() && batch[at] != TopicMark)
            at = nextTopicLine(batch, at, 0, 0);
    }
}

// Cuts the body, as the reader hands out its buffer, into batches of whole topic records, each
// starting with a topic line. The records that lie whole in one buffer are copied as they
// stand, but for those in which the rare-letter scan's word begins no word, which cannot
// match; of the one that runs past a buffer's end only the lines a find reads are kept (its
// name, picture and description lines) and the lines after them dropped, so that a batch
// holds no more than three lines beyond what the buffers gave whole. Those lines are measured
// as they are copied: one longer than MaxLineLength is the reader's error, as a pass reading
// it would report it.
class BatchCutter
{
public:
    // A cutter of the records whose topic lines stand before `endMark` in the file, the last of
    // them read to its end past it.
    BatchCutter(const RareLetterScan &scan, std::size_t batchBytes, std::size_t viewBytes,
                std::uint64_t endMark = NoEndMark)
        : m_scan(scan)
        , m_batchBytes(std::max<std::size_t>(batchBytes, 1))
        , m_viewBytes(std::clamp<std::size_t>(viewBytes, 1, MaxLineLength))
        , m_endMark(endMark)
    {}

    static constexpr std::uint64_t NoEndMark = ~std::uint64_t{0};

    // Thrown by cutView() for a line of a record longer than MaxLineLength: where the reader
    // stands in it when it says so, at its start when the line begins in the view, or else at
    // the view's start.
    struct LongLine
    {
        std::size_t at = 0;
    };

    // From the first byte of a topic line to the end of the file, handing each batch to
    // `batchDone` (a std::string holding it, taken from `freshBatch()`); stops early when
    // `stop` says so.
    template <typename FreshBatch, typename BatchDone>
    void cut(DataReader &data, const std::atomic<bool> &stop, FreshBatch freshBatch,
             BatchDone batchDone)
    {
        m_batch = freshBatch();
        for (;;) {
            if (stop.load(std::memory_order_acquire))
                return;
            std::string_view view = data.buffered();
            if (view.empty())
                break;
            view = view.substr(0, m_viewBytes);
            try {
                cutView(view, data.position());
            } catch (const LongLine &line) {
                data.skipBuffered(line.at);
                data.throwLineTooLong();
            }
            data.skipBuffered(view.size());
            if (m_complete >= m_batchBytes) {
                batchDone(takeComplete(freshBatch()));
            }
        }
        endAtFileEnd();
        if (m_complete > 0)
            batchDone(takeComplete(std::string()));
    }

    // Starts anywhere in the file, after `before1` and `before2` (nearest first), at the first
    // topic line from there on: the lines before it belong to the record before.
    void startPastRecord(unsigned char before1, unsigned char before2)
    {
        m_phase = Phase::PastRecord;
        m_before1 = before1;
        m_before2 = before2;
    }

    // Cuts one view of at most viewBytes() that starts at `viewOffset` in the file, after the
    // one cut before it. False once the records before `endMark` are cut, which may be before
    // the view's end; the bytes after it are then not looked at.
    bool cutView(std::string_view view, std::uint64_t viewOffset)
    {
        for (std::size_t at = 0; at < view.size();) {
            switch (m_phase) {
            case Phase::AtMark:
                if (viewOffset + at >= m_endMark)
                    return false;
                at = copyWholeRecords(view, at, viewOffset);
                break;
            case Phase::InRecord:
                at = copyRecordLines(view, at);
                break;
            case Phase::PastRecord:
                if (viewOffset + at >= m_endMark)
                    return false;
                at = nextTopicLine(view, at, m_before1, m_before2);
                if (at < view.size())
                    m_phase = Phase::AtMark;
                break;
            }
        }
        if (m_copyAllViews > 0)
            --m_copyAllViews;
        noteLastBytes(view);
        return true;
    }

    std::size_t viewBytes() const { return m_viewBytes; }
    // Whether the whole records cut make a batch.
    bool batchFull() const { return m_complete >= m_batchBytes; }
    // The file's end ends the record that was open.
    void endAtFileEnd() { m_complete = m_batch.size(); }
    // Hands out the whole records cut so far, going on in `next`'s bytes.
    std::string takeBatch(std::string next) { return takeComplete(std::move(next)); }

    // The whole records of the batch being cut, taken after an error: those a pass reading the
    // file line by line would have found before it.
    std::string takeWholeRecords() { return takeComplete(std::string()); }

private:
    enum class Phase {
        // At the first byte of a topic line.
        AtMark,
        // In the lines of the record the find reads.
        InRecord,
        // Past them, before the next topic line.
        PastRecord
    };

    // Copies the records from the topic line at `at` up to the view's last topic line before
    // the end mark, which opens the record that runs past the view's end or up to the mark.
    std::size_t copyWholeRecords(std::string_view view, std::size_t at, std::uint64_t viewOffset)
    {
        const std::size_t marksEnd =
            static_cast<std::size_t>(std::min<std::uint64_t>(view.size(), m_endMark - viewOffset));
        const std::size_t last = at + lastTopicLineUpTo(view.substr(at), marksEnd - 1 - at);
        copyRecordsThatMayMatch(view.substr(at, last - at));
        m_complete = m_batch.size();
        m_phase = Phase::InRecord;
        m_lineEnds = 0;
        m_lineLength = 0;
        m_atLineStart = false;
        m_afterCR = false;
        return last;
    }

    // Copies those of the whole records in `records` in which the scan's word may begin a
    // word, each from its topic line to the next, looking for the word with the scan. Where
    // the word stands in nearly every topic a look passes over nothing, so after each look that
    // passes over nothing the records of the next few views are copied without one, twice as
    // many each time.
    void copyRecordsThatMayMatch(std::string_view records)
    {
        for (std::size_t at = 0; at < records.size();) {
            const std::string_view rest = records.substr(at);
            if (m_copyAllViews > 0) {
                m_batch.append(rest);
                return;
            }
            const std::size_t hit = m_scan.next(rest, 1);
            if (hit >= rest.size())
                return;
            const std::size_t start = lastTopicLineUpTo(rest, hit);
            if (start == 0) {
                m_copyAllViews = m_copyAllAfterMiss;
                m_copyAllAfterMiss = std::min(MaxCopyAllViews, 2 * m_copyAllAfterMiss);
                m_batch.append(rest);
                return;
            }
            m_copyAllAfterMiss = 1;
            const std::size_t end = nextTopicLine(rest, hit + 1, 0, 0);
            m_batch.append(rest.substr(start, end - start));
            at += end;
        }
    }

    // Copies the lines of the open record a find reads, from `at` on.
    std::size_t copyRecordLines(std::string_view view, std::size_t at)
    {
        if (m_afterCR) {
            m_afterCR = false;
            if (view[at] == '\n') {
                m_batch += '\n';
                return at + 1;
            }
        }
        if (m_atLineStart) {
            m_atLineStart = false;
            // A topic line cuts the record short and opens the next one.
            if (view[at] == TopicMark) {
                m_complete = m_batch.size();
                m_phase = Phase::AtMark;
                return at;
            }
            m_lineLength = 0;
        }
        const auto *bytes = reinterpret_cast<const unsigned char *>(view.data());
        const unsigned char *cr = findLineEnd(bytes + at, view.size() - at);
        const std::size_t end = cr ? static_cast<std::size_t>(cr - bytes) : view.size();
        m_lineLength += end - at;
        if (m_lineLength > MaxLineLength)
            throw LongLine{m_lineLength == end - at ? at : 0};
        if (!cr) {
            m_batch.append(view.substr(at));
            return view.size();
        }
        m_batch.append(view.substr(at, end + 1 - at));
        m_afterCR = true;
        m_atLineStart = true;
        if (++m_lineEnds == 3) {
            m_complete = m_batch.size();
            m_phase = Phase::PastRecord;
        }
        return end + 1;
    }

    void noteLastBytes(std::string_view view)
    {
        carryLastBytes(reinterpret_cast<const unsigned char *>(view.data()), view.size(), m_before1,
                       m_before2);
    }

    // Hands out the batch's whole records and keeps the open record's lines so far, in `next`.
    std::string takeComplete(std::string next)
    {
        next.assign(m_batch, m_complete, std::string::npos);
        m_batch.resize(m_complete);
        m_complete = 0;
        std::swap(next, m_batch);
        return next;
    }

    static constexpr int MaxCopyAllViews = 64;

    const RareLetterScan &m_scan;
    std::size_t m_batchBytes;
    std::size_t m_viewBytes;
    std::uint64_t m_endMark;
    int m_copyAllViews = 0;
    int m_copyAllAfterMiss = 1;
    std::string m_batch;
    // The batch's bytes up to here are whole records; the open record's lines follow.
    std::size_t m_complete = 0;
    Phase m_phase = Phase::AtMark;
    // In the open record: the line ends passed, the length of the line so far, whether the next
    // byte starts a line, and whether the last byte was a line's CR.
    int m_lineEnds = 0;
    std::size_t m_lineLength = 0;
    bool m_atLineStart = false;
    bool m_afterCR = false;
    // The last two bytes of the views passed, nearest first.
    unsigned char m_before1 = 0;
    unsigned char m_before2 = 0;
};

// The threads a find shares its batches out to, or none: then each task runs on the calling
// thread. The threads start with the second task, so that a find in a small file starts none,
// and the first task waits for them; they are stopped and joined when the object goes, on
// every path.
class FindThreads
{
public:
    explicit FindThreads(int count)
        : m_count(std::max(count, 0))
    {}
    ~FindThreads()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_workToDo.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    FindThreads(const FindThreads &) = delete;
    FindThreads &operator=(const FindThreads &) = delete;

    // How many threads run tasks now: those started, or the calling one.
    int width()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return std::max(static_cast<int>(m_threads.size()), 1);
    }

    // Starts the threads now, for tasks that each keep one busy from the start.
    void start()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        while (static_cast<int>(m_threads.size()) < m_count)
            m_threads.emplace_back([this] { work(); });
    }

    // Queues `task`, waiting while the threads have a few tasks each before it.
    void post(std::function<void()> task)
    {
        if (m_count == 0) {
            task();
            return;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_threads.empty() && m_tasks.size() == 1)
            return;
        if (m_threads.empty()) {
            lock.unlock();
            for (int i = 0; i < m_count; ++i)
                m_threads.emplace_back([this] { work(); });
            lock.lock();
        }
        m_workToDo.notify_one();
        m_taskDone.wait(lock, [&] { return m_tasks.size() < QueuedPerThread * m_threads.size(); });
    }

    // Until every task posted has run: on the calling thread when the threads never started.
    // Throws the first exception a task let out.
    void finish()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_threads.empty()) {
            std::deque<std::function<void()>> tasks = std::move(m_tasks);
            m_tasks.clear();
            lock.unlock();
            for (std::function<void()> &task : tasks)
                task();
            return;
        }
        m_taskDone.wait(lock, [&] { return m_tasks.empty() && m_running == 0; });
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
    }

private:
    static constexpr std::size_t QueuedPerThread = 2;

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_workToDo.wait(lock, [&] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            ++m_running;
            lock.unlock();
            std::exception_ptr error;
            try {
                task();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error && !m_error)
                m_error = error;
            --m_running;
            m_taskDone.notify_all();
        }
    }

    int m_count;
    std::mutex m_mutex;
    std::condition_variable m_workToDo;
    std::condition_variable m_taskDone;
    std::deque<std::function<void()>> m_tasks;
    int m_running = 0;
    bool m_stopping = false;
    // The first exception a task let out, thrown again by finish().
    std::exception_ptr m_error;
    std::vector<std::thread> m_threads;
};

// The word of a text's marks that holds the mark of character `bit`, -1 for the character before
// the first.
std::int64_t markWordOf(std::int64_t bit)
{
    constexpr auto WordBits = static_cast<std::int64_t>(PieceMarks::WordBits);
    return bit >= 0 ? bit / WordBits : -((-bit + WordBits - 1) / WordBits);
}

// ORs a piece's marks into those of the whole text, where the piece's first character stands
// at `base` (-1 for the line feed in front of the whole text's first paragraph, which is never
// marked). The first and last word the piece reaches may hold marks of the pieces beside it,
// which other threads write at the same time: those are ORed atomically.
void orPieceMarks(const PieceMarks &marks, std::int64_t base, std::size_t pieceSize,
                  std::uint64_t *into, std::size_t intoWords)
{
    constexpr auto WordBits = static_cast<std::int64_t>(PieceMarks::WordBits);
    const std::int64_t firstWord = markWordOf(base);
    const std::int64_t lastWord = markWordOf(base + static_cast<std::int64_t>(pieceSize) - 1);
    const auto orInto = [&](std::int64_t word, std::uint64_t bits) {
        if (bits == 0 || word < 0 || word >= static_cast<std::int64_t>(intoWords))
            return;
        std::uint64_t &target = into[word];
        if (word == firstWord || word == lastWord)
            __atomic_fetch_or(&target, bits, __ATOMIC_RELAXED);
        else
            target |= bits;
    };
    const std::vector<std::uint64_t> &words = marks.words();
    const std::size_t used = (marks.end() + PieceMarks::WordBits - 1) / PieceMarks::WordBits;
    for (std::size_t i = 0; i < used; ++i) {
        if (words[i] == 0)
            continue;
        const std::int64_t bit = base + static_cast<std::int64_t>(i) * WordBits;
        const std::int64_t word = markWordOf(bit);
        const auto shift = static_cast<unsigned>(bit - word * WordBits);
        orInto(word, words[i] << shift);
        if (shift != 0)
            orInto(word + 1, words[i] >> (WordBits - shift));
    }
}

// One find's pass: the calling thread reads the file and cuts it into batches of whole topic
// records, the threads find in them, each into its own piece, and the pieces are then joined
// in file order into the one result text. What it finds and what it reports do not depend on
// how the file is cut or how many threads there are: the same text, marks and count, and the
// first error in file order, as one thread reading the records in turn finds and reports.
class FindPass
{
public:
    FindPass(const FindQuery &query, std::size_t maxLength, const FindPassShape &shape,
             const FindHeading &heading)
        : m_query(query)
        , m_maxLength(maxLength)
        , m_shape(shape)
        , m_heading(heading)
        , m_threads(shape.threads)
    {}

    FoundTopics run(DataReader &data)
    {
        m_scan.emplace(m_query, data.buffered());
        reserveText();
        std::exception_ptr readError;
        if (data.skipToNextTopicLine(false)) {
            BatchCutter cutter(*m_scan, m_shape.batchBytes, m_shape.viewBytes);
            try {
                cutter.cut(
                    data, m_stop, [&] { return freshBytes(m_freeBatches); },
                    [&](std::string batch) { post(std::move(batch)); });
            } catch (...) {
                // The records before the error are found first: the result may be too long
                // before it.
                readError = std::current_exception();
                post(cutter.takeWholeRecords());
            }
        }
        m_threads.finish();
        if (m_stop.load(std::memory_order_acquire))
            throw Error(messages::topicListTooLong(describeSize(m_maxLength)));
        if (readError)
            std::rethrow_exception(readError);
        for (const std::unique_ptr<Batch> &batch : m_batches) {
            if (batch->error)
                std::rethrow_exception(batch->error);
        }
        return join();
    }

    // The pass shared out in ranges of the file, which the threads and the calling thread take
    // in file order as each is done with its last: each reads its range with pread into its own
    // chunk, cuts it into batches as the calling thread cuts the whole file, and finds in them
    // itself, so that the bytes it looks through are the ones it copied. A range holds the
    // records whose topic lines start in it, the last one read to its end past the range. Its
    // piece is placed and copied into the text once the ranges before it are (its bytes, still
    // in the cache, then written again for a range after it), up to the first range that failed
    // or was left unfinished; the first error in file order is reported as one pass would.
    // std::nullopt where the body, from the reader's first topic line on, is too small to share
    // out (the reader stands at that line, or at the file's end), and where the result passed
    // its limit in a range before it was known whether an error comes first (see undecided()).
    std::optional<FoundTopics> runInRanges(DataReader &data)
    {
        if (m_shape.threads <= 0)
            return std::nullopt;
        m_scan.emplace(m_query, data.buffered());
        if (!data.skipToNextTopicLine(false))
            return std::nullopt;
        m_firstMark = data.position();
        const int fd = data.fileDescriptor();
        const std::size_t pieceSize =
            std::clamp<std::size_t>(m_shape.pieceBytes, 1, FileChunk::Size);
        const std::optional<std::uint64_t> fileSize = sizeWorthSharingOut(
            fd, m_firstMark, pieceSize, std::max<std::uint64_t>(m_shape.rangePieces, 1));
        if (!fileSize)
            return std::nullopt;
        m_fileSize = *fileSize;
        m_ranges = splitIntoRanges(m_firstMark, m_fileSize,
                                   std::max<std::uint64_t>(m_shape.stripePieces, 1) * pieceSize);
        for (std::size_t i = 0; i < m_ranges.size(); ++i)
            m_batches.push_back(std::make_unique<Batch>());
        // The longest result the body can give, which costs only the pages written.
        growText(static_cast<std::size_t>(longestResultOf(m_fileSize - m_firstMark)));
        m_threads.start();
        const int threads = m_threads.width();
        for (int i = 0; i < threads; ++i)
            m_threads.post([this, fd, pieceSize] { findInRangesInTurn(fd, pieceSize); });
        findInRangesInTurn(fd, pieceSize);
        m_threads.finish();
        return joinRanges(data);
    }

    // Whether runInRanges() gave no result because the ranges could not decide: the reader is
    // then to be moved back to firstMark() and the file read in one pass.
    bool undecided() const { return m_undecided; }
    std::uint64_t firstMark() const { return m_firstMark; }

private:
    struct Batch;

    // One range of the file: the records whose topic lines start in [from, to), and what
    // finding in them gave, in its batch (the one of m_batches at the range's index).
    struct FindRange
    {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        // Whether every record of the range up to its end, or up to its error, was found in.
        bool complete = false;
        int readError = 0; // errno of the read that failed, 0 if none
        std::optional<std::uint64_t> longLineAt;
        std::exception_ptr failure;
    };

    // [from, size) cut into ranges that end on multiples of `stripeBytes`, the last one going
    // on to the end of the file, however long it has grown.
    static std::vector<FindRange> splitIntoRanges(std::uint64_t from, std::uint64_t size,
                                                  std::uint64_t stripeBytes)
    {
        std::vector<FindRange> ranges;
        for (std::uint64_t start = from;;) {
            FindRange &range = ranges.emplace_back();
            range.from = start;
            const std::uint64_t end = (start / stripeBytes + 1) * stripeBytes;
            if (end >= size) {
                range.to = BatchCutter::NoEndMark;
                return ranges;
            }
            range.to = end;
            start = end;
        }
    }

    // On each thread: finds in the next range no thread has taken, until there is none, and
    // places the pieces that are ready once it is done with each. Where it places several, it
    // copies the first and leaves the others to whichever thread comes for them first; once no
    // range is left, it copies those left until every range is done.
    void findInRangesInTurn(int fd, std::size_t pieceSize) noexcept
    {
        for (std::size_t i = m_nextRange.fetch_add(1, std::memory_order_relaxed);
             i < m_ranges.size(); i = m_nextRange.fetch_add(1, std::memory_order_relaxed)) {
            FindRange &range = m_ranges[i];
            Batch &batch = *m_batches[i];
            findInRange(fd, range, batch.piece, pieceSize);
            // A range that failed or was left unfinished holds back those after it.
            batch.holdsBack =
                !range.complete || range.readError != 0 || range.longLineAt || range.failure;
            const std::vector<Batch *> placed = placeDonePieces(batch, true);
            if (!placed.empty())
                copyIntoText(*placed.front());
            while (Batch *left = takeLeftToCopy(false))
                copyIntoText(*left);
        }
        while (Batch *left = takeLeftToCopy(true))
            copyIntoText(*left);
    }

    // A piece placed and left to copy; nullptr when there is none, or, `untilAllDone`, once
    // every range is done and placed as far as it can be, and none is left.
    Batch *takeLeftToCopy(bool untilAllDone)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (untilAllDone)
            m_leftToCopyChanged.wait(lock, [&] {
                return !m_leftToCopy.empty() || (m_doneBatches == m_batches.size() && !m_placing);
            });
        if (m_leftToCopy.empty())
            return nullptr;
        Batch *left = m_leftToCopy.back();
        m_leftToCopy.pop_back();
        return left;
    }

    // On one thread: reads the range and finds in its records. Never throws; what goes wrong
    // is kept in the range for the join, which reports it in file order.
    void findInRange(int fd, FindRange &range, FoundPiece &piece, std::size_t pieceSize) noexcept
    {
        if (range.from >= range.to) {
            range.complete = true;
            return;
        }
        try {
            BatchCutter cutter(*m_scan, m_shape.batchBytes, m_shape.viewBytes, range.to);
            // The range's paragraphs make one piece, in the bytes of one already copied where
            // there is one, reserved for the longest result its records can give.
            piece.text = freshBytes(m_freePieces);
            const std::uint64_t rangeBytes = std::min(range.to, m_fileSize) - range.from;
            piece.text.reserve(static_cast<std::size_t>(
                std::min<std::uint64_t>(longestResultOf(rangeBytes), m_maxLength + 1)));
            PieceWriter writer(m_query, m_maxLength, m_finished, piece);
            std::string spare;
            const auto findBatch = [&](std::string bytes) {
                findInBatch(bytes, *m_scan, writer);
                writer.countWritten();
                bytes.clear();
                spare = std::move(bytes);
            };
            if (range.from > m_firstMark) {
                unsigned char before1 = 0;
                unsigned char before2 = 0;
                if (!readTwoBytesBefore(fd, range.from, before1, before2)) {
                    range.readError = errno;
                    range.complete = true;
                    return;
                }
                cutter.startPastRecord(before1, before2);
            }
            FileChunk chunk;
            const std::size_t viewBytes = cutter.viewBytes();
            for (std::uint64_t offset = range.from;;) {
                if (m_stop.load(std::memory_order_acquire))
                    return;
                const ssize_t got =
                    readAt(fd, chunk.data(), pieceSize - offset % pieceSize, offset);
                if (got < 0) {
                    range.readError = errno;
                    break;
                }
                if (got == 0) {
                    cutter.endAtFileEnd();
                    break;
                }
                const std::string_view bytes(reinterpret_cast<const char *>(chunk.data()),
                                             static_cast<std::size_t>(got));
                bool more = true;
                for (std::size_t view = 0; more && view < bytes.size(); view += viewBytes) {
                    try {
                        more = cutter.cutView(bytes.substr(view, viewBytes), offset + view);
                    } catch (const BatchCutter::LongLine &line) {
                        range.longLineAt = offset + view + line.at;
                        more = false;
                    }
                    if (cutter.batchFull())
                        findBatch(cutter.takeBatch(std::move(spare)));
                }
                if (!more)
                    break;
                offset += bytes.size();
            }
            // The records before an error are found first: the result may be too long before
            // it.
            findBatch(cutter.takeWholeRecords());
            range.complete = true;
        } catch (const LimitReached &) {
            m_stop.store(true, std::memory_order_release);
        } catch (...) {
            range.failure = std::current_exception();
            range.complete = true;
        }
    }

    // With every range done: the ranges' pieces are placed in file order up to the first range
    // that holds the others back, where the result is refused when it is too long with that
    // range's piece, else its error reported; std::nullopt, undecided, where that range was left
    // unfinished.
    std::optional<FoundTopics> joinRanges(DataReader &data)
    {
        // The bytes given back are let go of on the threads.
        for (std::string &bytes : m_freePieces)
            m_threads.post([&bytes] { std::string().swap(bytes); });
        m_threads.finish();
        if (m_placedBatches < m_ranges.size()) {
            const FindRange &range = m_ranges[m_placedBatches];
            if (m_placedBytes + m_batches[m_placedBatches]->piece.text.size() > m_maxLength + 1)
                throw Error(messages::topicListTooLong(describeSize(m_maxLength)));
            if (!range.complete) {
                m_undecided = true;
                return std::nullopt;
            }
            if (range.readError != 0)
                throw Error(messages::cannotRead(data.shownName(), std::strerror(range.readError)));
            if (range.longLineAt) {
                data.moveTo(*range.longLineAt, 0, 0);
                data.throwLineTooLong();
            }
            if (range.failure)
                std::rethrow_exception(range.failure);
        }
        return join();
    }

    struct Batch
    {
        std::string bytes;
        FoundPiece piece;
        std::exception_ptr error;
        bool done = false;
        // Whether the pieces after this one wait, with it, for the pass to decide: a range that
        // failed or was left unfinished.
        bool holdsBack = false;
        // Where the piece stands among all of them, its first line feed included, and the
        // text's first byte when it was placed.
        std::size_t offset = 0;
        char *destination = nullptr;
    };

    // The text is written into one block, reserved for the longest result the file can give
    // when its size is known (which costs only the pages written) and otherwise grown by twice
    // its size where a piece would pass its end. (Huge pages for it were measured slower: with
    // the last result still shown, the system compacts memory to find them.)
    void reserveText()
    {
        const std::size_t fileBytes = m_shape.fileBytes;
        growText(fileBytes > 0 ? static_cast<std::size_t>(longestResultOf(fileBytes))
                               : FirstTextBlock);
    }

    // Room for the longest result that `bytes` of records can give: at most their bytes and one
    // byte more for each, and a buffer's worth.
    static std::uint64_t longestResultOf(std::uint64_t bytes)
    {
        return bytes + bytes / 2 + FirstTextBlock;
    }

    void growText(std::size_t capacity)
    {
        m_capacity = std::min(capacity, m_maxLength + 1);
        m_text.resize(static_cast<qsizetype>(HeadingRoom + m_capacity));
        m_textBytes = m_text.data();
    }

    std::string freshBytes(std::vector<std::string> &free)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (free.empty())
            return std::string();
        std::string bytes = std::move(free.back());
        free.pop_back();
        return bytes;
    }

    void post(std::string bytes)
    {
        if (bytes.empty())
            return;
        auto batch = std::make_unique<Batch>();
        batch->bytes = std::move(bytes);
        Batch *posted = batch.get();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_batches.push_back(std::move(batch));
        }
        m_threads.post([this, posted] { findIn(*posted); });
    }

    // On one of the threads: the batch's piece, put in place once the pieces before it are.
    void findIn(Batch &batch)
    {
        if (!m_stop.load(std::memory_order_acquire)) {
            try {
                batch.piece.text = freshBytes(m_freePieces);
                PieceWriter writer(m_query, m_maxLength, m_finished, batch.piece);
                findInBatch(batch.bytes, *m_scan, writer);
                writer.countWritten();
            } catch (const LimitReached &) {
                m_stop.store(true, std::memory_order_release);
            } catch (...) {
                batch.error = std::current_exception();
            }
        }
        for (Batch *placed : placeDonePieces(batch))
            copyIntoText(*placed);
    }

    // Marks the batch done and places the pieces it lets be placed: its own and those done
    // after it, once all before them are. One thread places at a time; it grows the text, when
    // a piece would pass its end, once no thread copies into it. It gives the pieces it placed
    // to copy, or, `leavingOthers`, the first of them, the others being left to the threads that
    // come for them (takeLeftToCopy()).
    std::vector<Batch *> placeDonePieces(Batch &batch, bool leavingOthers = false)
    {
        std::vector<Batch *> placed;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (batch.bytes.capacity() > 0) {
            batch.bytes.clear();
            m_freeBatches.push_back(std::move(batch.bytes));
        }
        batch.done = true;
        ++m_doneBatches;
        if (m_placing)
            return placed;
        m_placing = true;
        for (; m_placedBatches < m_batches.size() && m_batches[m_placedBatches]->done &&
               !m_batches[m_placedBatches]->holdsBack;
             ++m_placedBatches) {
            Batch &next = *m_batches[m_placedBatches];
            const std::size_t end = m_placedBytes + next.piece.text.size();
            if (end > m_maxLength + 1) {
                m_stop.store(true, std::memory_order_release);
                break;
            }
            if (end > m_capacity) {
                // Those placed here are copied afterwards, into the text as it is then.
                m_copied.wait(lock, [&] { return m_copying == static_cast<int>(placed.size()); });
                growText(std::max(end, 2 * m_capacity));
                for (Batch *own : placed)
                    own->destination = m_textBytes + HeadingRoom;
            }
            next.offset = m_placedBytes;
            next.destination = m_textBytes + HeadingRoom;
            m_placedBytes = end;
            ++m_copying;
            placed.push_back(&next);
        }
        m_placing = false;
        if (leavingOthers && placed.size() > 1) {
            m_leftToCopy.insert(m_leftToCopy.end(), placed.begin() + 1, placed.end());
            placed.resize(1);
        }
        lock.unlock();
        m_leftToCopyChanged.notify_all();
        return placed;
    }

    // Copies a piece into the text, less the line feed in front of the first paragraph, and
    // gives its bytes back for another. Pieces are copied on several threads at once, each into
    // its own part of the text.
    void copyIntoText(Batch &batch)
    {
        std::string &text = batch.piece.text;
        if (!text.empty()) {
            const std::size_t skip = batch.offset == 0 ? 1 : 0;
            std::memcpy(batch.destination + batch.offset + skip - 1, text.data() + skip,
                        text.size() - skip);
        }
        const std::size_t size = text.size();
        text.clear();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_freePieces.push_back(std::move(text));
        // What is kept of the piece for the marks: how much text it took.
        batch.piece.size = size;
        --m_copying;
        m_copied.notify_all();
    }

    // The text of all pieces with the heading in front of it when it is in the data file's
    // code page and fits the room kept for it; the marks ORed into place on the threads.
    FoundTopics join()
    {
        FoundTopics found;
        for (const std::unique_ptr<Batch> &batch : m_batches)
            found.count += batch->piece.count;
        const std::size_t size = m_placedBytes > 0 ? m_placedBytes - 1 : 0;
        std::size_t headingSize = 0;
        std::optional<QString> otherHeading;
        if (m_heading && found.count > 0) {
            const QString heading = m_heading(found.count);
            const CompactText headingText(heading);
            if (headingText.isBytes() &&
                static_cast<std::size_t>(headingText.size()) <= HeadingRoom) {
                headingSize = static_cast<std::size_t>(headingText.size());
                std::memcpy(m_textBytes + HeadingRoom - headingSize, headingText.bytes(),
                            headingSize);
            } else {
                otherHeading = heading;
            }
        }
        const auto shift = static_cast<std::int64_t>(headingSize);
        // The marks are ORed into place on the threads, in runs of pieces of about the same size,
        // into two blocks taken uncleared: each run clears the words that it alone reaches
        // first; those two runs share, and those before and after every run, are cleared here.
        QList<std::uint64_t> names = unclearedWords(markWords(&FoundPiece::names, shift));
        QList<std::uint64_t> hits = unclearedWords(markWords(&FoundPiece::hits, shift));
        const MarkBlock nameBlock{names.data(), static_cast<std::size_t>(names.size())};
        const MarkBlock hitBlock{hits.data(), static_cast<std::size_t>(hits.size())};
        const std::vector<PieceRun> runs = runsOfPieces(shift);
        for (const MarkBlock *block : {&nameBlock, &hitBlock}) {
            block->clear(0, runs.front().firstWord + 1);
            for (const PieceRun &run : runs) {
                block->clear(run.firstWord, run.firstWord + 1);
                block->clear(run.lastWord, run.lastWord + 1);
            }
            block->clear(runs.back().lastWord, static_cast<std::int64_t>(block->count));
        }
        for (const PieceRun &run : runs) {
            m_threads.post([&, run] {
                nameBlock.clear(run.firstWord + 1, run.lastWord);
                hitBlock.clear(run.firstWord + 1, run.lastWord);
                for (std::size_t i = run.first; i < run.last; ++i) {
                    FoundPiece &piece = m_batches[i]->piece;
                    const std::int64_t base = pieceBase(*m_batches[i], shift);
                    orPieceMarks(piece.names, base, piece.size, nameBlock.words, nameBlock.count);
                    orPieceMarks(piece.hits, base, piece.size, hitBlock.words, hitBlock.count);
                    // Let go of here rather than all on the calling thread.
                    piece.names = {};
                    piece.hits = {};
                }
            });
        }
        m_threads.finish();
        m_text.resize(static_cast<qsizetype>(HeadingRoom + size));
        // Shrinking the block first keeps it where it is; the room is let go of afterwards,
        // which only moves the start of the text on.
        m_text.squeeze();
        m_text.remove(0, static_cast<qsizetype>(HeadingRoom - headingSize));
        found.shown.text = CompactText::fromDataBytes(std::exchange(m_text, QByteArray()));
        found.shown.names = CharacterMarks::fromWords(std::move(names));
        found.shown.hits = CharacterMarks::fromWords(std::move(hits));
        if (otherHeading) {
            found.shown.text.prepend(*otherHeading);
            found.shown.names.moveOn(static_cast<int>(otherHeading->size()));
            found.shown.hits.moveOn(static_cast<int>(otherHeading->size()));
        }
        return found;
    }

    // `count` words whose bits are to be set; taken from the system untouched, so that clearing
    // them, a page at a time, can be shared out.
    static QList<std::uint64_t> unclearedWords(std::size_t count)
    {
        QPair<QTypedArrayData<std::uint64_t> *, std::uint64_t *> block =
            QTypedArrayData<std::uint64_t>::allocate(static_cast<qsizetype>(count));
        if (count > 0 && block.first == nullptr)
            throw std::bad_alloc();
        return QList<std::uint64_t>(
            QArrayDataPointer<std::uint64_t>(block, static_cast<qsizetype>(count)));
    }

    // The words of a block of marks.
    struct MarkBlock
    {
        std::uint64_t *words = nullptr;
        std::size_t count = 0;
        // Clears the words from `from` up to `to` that the block has.
        void clear(std::int64_t from, std::int64_t to) const
        {
            const auto size = static_cast<std::int64_t>(count);
            from = std::clamp<std::int64_t>(from, 0, size);
            to = std::clamp<std::int64_t>(to, from, size);
            std::fill(words + from, words + to, std::uint64_t{0});
        }
    };

    // Pieces [first, last) of m_batches, whose marks reach from the word firstWord to the word
    // lastWord of the whole text's marks.
    struct PieceRun
    {
        std::size_t first = 0;
        std::size_t last = 0;
        std::int64_t firstWord = 0;
        std::int64_t lastWord = 0;
    };

    // Where a piece's first character (its line feed) stands among the marks of the text: -1
    // for the line feed in front of the first paragraph, which the text does not keep.
    static std::int64_t pieceBase(const Batch &batch, std::int64_t shift)
    {
        return shift + static_cast<std::int64_t>(batch.offset) - 1;
    }

    // The placed pieces in runs of about the same size, one for each thread; at least one.
    std::vector<PieceRun> runsOfPieces(std::int64_t shift)
    {
        std::vector<PieceRun> runs;
        const std::size_t share = m_placedBytes / static_cast<std::size_t>(m_threads.width()) + 1;
        std::size_t first = 0;
        do {
            std::size_t last = first;
            for (std::size_t inRun = 0; last < m_batches.size() && inRun < share; ++last)
                inRun += m_batches[last]->piece.size;
            PieceRun run{first, last, 0, 0};
            if (first < last) {
                const Batch &lastBatch = *m_batches[last - 1];
                run.firstWord = markWordOf(pieceBase(*m_batches[first], shift));
                run.lastWord = std::max(
                    run.firstWord, markWordOf(pieceBase(lastBatch, shift) +
                                              static_cast<std::int64_t>(lastBatch.piece.size) - 1));
            }
            runs.push_back(run);
            first = last;
        } while (first < m_batches.size());
        return runs;
    }

    // How many words the marks of the whole text take, up to the last one marked.
    std::size_t markWords(PieceMarks FoundPiece::*marks, std::int64_t shift) const
    {
        std::size_t end = 0;
        for (const std::unique_ptr<Batch> &batch : m_batches) {
            const PieceMarks &pieceMarks = batch->piece.*marks;
            if (pieceMarks.end() > 0)
                end = std::max(end, static_cast<std::size_t>(shift) + batch->offset +
                                        pieceMarks.end() - 1);
        }
        return (end + PieceMarks::WordBits - 1) / PieceMarks::WordBits;
    }

    // Room for "1,000,000 topics mention" and a query of a hundred characters or more.
    static constexpr std::size_t HeadingRoom = 256;
    // A buffer's worth: the fuzzing build's text grows from a few bytes.
    static constexpr std::size_t FirstTextBlock = FileChunk::size();

    const FindQuery &m_query;
    std::size_t m_maxLength;
    FindPassShape m_shape;
    const FindHeading &m_heading;
    std::optional<RareLetterScan> m_scan;
    // Guards the list of batches, which pieces are placed, and the bytes given back.
    std::mutex m_mutex;
    // In file order. Each thread works on the batch it was given; a piece is placed under the
    // mutex once the pieces before it are, and then copied by the thread that placed it.
    std::deque<std::unique_ptr<Batch>> m_batches;
    std::size_t m_placedBatches = 0;
    std::size_t m_placedBytes = 0;
    std::size_t m_doneBatches = 0;
    // Pieces placed that a thread is yet to copy, and a change to them or to m_doneBatches.
    std::vector<Batch *> m_leftToCopy;
    std::condition_variable m_leftToCopyChanged;
    bool m_placing = false;
    // How many pieces are being copied into the text, which is grown only when none is.
    int m_copying = 0;
    std::condition_variable m_copied;
    std::vector<std::string> m_freeBatches;
    std::vector<std::string> m_freePieces;
    QByteArray m_text;
    // Its bytes, which the threads write into, each its own part.
    char *m_textBytes = nullptr;
    std::size_t m_capacity = 0;
    std::atomic<std::size_t> m_finished{0};
    std::atomic<bool> m_stop{false};
    // The ranges of a pass shared out so, in file order, which the threads work on, and the
    // first that no thread has taken yet.
    std::vector<FindRange> m_ranges;
    std::atomic<std::size_t> m_nextRange{0};
    std::uint64_t m_fileSize = 0;
    // Where the body's first topic line stands, and whether the ranges could not decide.
    std::uint64_t m_firstMark = 0;
    bool m_undecided = false;
    // Last, so that its threads are joined before anything they use goes.
    FindThreads m_threads;
};

} // namespace

FindQuery::FindQuery(const QString &typed)
    : m_folding(dataByteFolding())
    , m_wordBytes(faunapad::wordBytes())
{
    FoldedText word;
    const auto endWord = [&] {
        if (word.empty())
            return;
        m_leads.push_back(wordLeadOf(word[0], word.size() > 1 ? word[1] : 0));
        if (word.size() > (m_words.empty() ? 0 : m_words[m_anchor].size()))
            m_anchor = m_words.size();
        m_words.push_back(std::move(word));
        word.clear();
    };
    for (const char32_t c : foldTypedText(typed)) {
        if (isWordCharacter(c))
            word.push_back(c);
        else
            endWord();
    }
    endWord();
}

bool FindQuery::beginsWordAt(std::string_view text, std::size_t at, const FoldedText &word) const
{
    if (text.size() - at < word.size() || (at > 0 && isWordByte(m_wordBytes, text[at - 1])))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (m_folding[static_cast<unsigned char>(text[at + i])] != word[i])
            return false;
    }
    return true;
}

std::size_t FindQuery::findWord(std::string_view text, std::size_t word, std::size_t from) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t at = findWordLead(bytes, text.size(), from, m_leads[word]); at < text.size();
         at = findWordLead(bytes, text.size(), at + 1, m_leads[word])) {
        if (beginsWordAt(text, at, m_words[word]))
            return at;
    }
    return std::string_view::npos;
}

FoundTopics findTopics(const FindQuery &query, std::size_t maxLength)
{
    return findTopics(query, maxLength, FindHeading());
}

FoundTopics findTopics(const FindQuery &query, std::size_t maxLength, const FindHeading &heading)
{
    if (query.empty())
        return {};
    DataReader data = openWorkingBody();
    FindPassShape shape = defaultFindPassShape();
    std::error_code unknown;
    const std::uintmax_t fileBytes = std::filesystem::file_size(WorkingDataFile, unknown);
    shape.fileBytes = unknown ? 0 : static_cast<std::size_t>(fileBytes);
    FoundTopics found = findTopics(data, query, maxLength, shape, heading);
    data.close();
    return found;
}

FoundTopics findTopics(DataReader &data, const FindQuery &query, std::size_t maxLength)
{
    return findTopics(data, query, maxLength, defaultFindPassShape());
}

FindPassShape defaultFindPassShape()
{
    FindPassShape shape;
    const unsigned processors = std::thread::hardware_concurrency();
    shape.threads =
        processors <= 1 ? 0 : static_cast<int>(std::min(processors - 1, MaxFindThreads));
    shape.batchBytes = BatchChunks * FileChunk::size();
    shape.viewBytes = MaxLineLength;
    return shape;
}

FoundTopics findTopics(DataReader &data, const FindQuery &query, std::size_t maxLength,
                       const FindPassShape &shape, const FindHeading &heading)
{
    if (query.empty())
        return {};
    FindPass pass(query, maxLength, shape, heading);
    if (std::optional<FoundTopics> found = pass.runInRanges(data))
        return std::move(*found);
    if (!pass.undecided())
        return pass.run(data);
    // The result passed its limit in a range before those ahead of it were read to their end:
    // one pass reading the file in turn says whether an error comes first.
    data.moveTo(pass.firstMark(), '\r', 0);
    return FindPass(query, maxLength, shape, heading).run(data);
}

} // namespace faunapad
