#include "topics/find.h"

#include "data/datatext.h"
#include "data/topicline.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "topics/messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace faunapad {

namespace {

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

// The text of a find's result as the data file's bytes, each piece copied once into place. It
// keeps room in front for the heading the device puts there: taken, the text begins after the
// room, so that CompactText::prepend() writes the heading into it instead of copying the
// text behind a new one.
class ResultText
{
public:
    ResultText() { m_bytes.resize(static_cast<qsizetype>(FirstBlock)); }

    void append(std::string_view bytes)
    {
        if (m_end + bytes.size() > static_cast<std::size_t>(m_bytes.size()))
            grow(bytes.size());
        std::memcpy(m_bytes.data() + m_end, bytes.data(), bytes.size());
        m_end += bytes.size();
    }
    // `bytes` with a space for each control character in them. Eight bytes at a time are
    // looked at first: snippets seldom hold one.
    void appendWithSpaces(std::string_view bytes)
    {
        const std::size_t start = m_end;
        append(bytes);
        auto *written = reinterpret_cast<unsigned char *>(m_bytes.data());
        if (bytes.size() < 8) {
            spaceControls(written + start, bytes.size());
            return;
        }
        // The last eight bytes are looked at as one too, overlapping the eight before them.
        for (std::size_t at = start;; at = std::min(at + 8, m_end - 8)) {
            std::uint64_t eight;
            std::memcpy(&eight, written + at, 8);
            if (mayHoldControl(eight))
                spaceControls(written + at, 8);
            if (at == m_end - 8)
                break;
        }
    }
    std::size_t size() const { return m_end - HeadingRoom; }

    // The text built, exactly its size, with the room free in front of it.
    CompactText take()
    {
        m_bytes.resize(static_cast<qsizetype>(m_end));
        // Shrinking the block first keeps it where it is; the room is let go of afterwards, which
        // only moves the start of the text on.
        m_bytes.squeeze();
        m_bytes.remove(0, static_cast<qsizetype>(HeadingRoom));
        m_end = HeadingRoom;
        return CompactText::fromDataBytes(std::exchange(m_bytes, QByteArray()));
    }

private:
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

    // Room for "1,000,000 topics mention" and a query of a hundred characters or more.
    static constexpr std::size_t HeadingRoom = 256;
    // Grown past its first block, the text moves to one this large, which the C library maps
    // apart from the heap: growing it further remaps its pages instead of copying them, and the
    // pages never written cost nothing.
    static constexpr std::size_t FirstBlock = 64 * 1024;
    static constexpr std::size_t LargeBlock = 64 * 1024 * 1024;

    void grow(std::size_t more)
    {
        const auto size = static_cast<std::size_t>(m_bytes.size());
        const std::size_t larger = size < LargeBlock ? LargeBlock : 2 * size;
        m_bytes.resize(static_cast<qsizetype>(std::max(larger, m_end + more)));
    }

    QByteArray m_bytes;
    std::size_t m_end = HeadingRoom;
};

// Builds the paragraphs of the topics found.
class FindResult
{
public:
    FindResult(const FindQuery &query, std::size_t maxLength)
        : m_query(query)
        , m_maxLength(maxLength)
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

    FoundTopics take()
    {
        m_found.shown.text = m_text.take();
        return std::move(m_found);
    }

private:
    int offset() const { return static_cast<int>(m_text.size()); }

    void addParagraph(std::string_view name, std::string_view description, std::size_t hit,
                      std::size_t hitEnd)
    {
        if (m_found.count > 0)
            m_text.append("\n");
        m_found.shown.names.mark(offset(), static_cast<int>(name.size()));
        m_text.append(name);
        if (!description.empty()) {
            m_text.append(NameDash);
            addSnippet(description, snippetAround(m_query.wordBytes(), description, hit, hitEnd));
        }
        ++m_found.count;
        if (m_text.size() > m_maxLength)
            throw Error(messages::topicListTooLong(describeSize(m_maxLength)));
    }

    void addSnippet(std::string_view description, Snippet snippet)
    {
        if (snippet.start > 0)
            m_text.append(Ellipsis);
        markHits(description, snippet);
        // A line feed in a description (a lone LF ends no line) would end the paragraph: each
        // control character is shown as a space.
        m_text.appendWithSpaces(description.substr(snippet.start, snippet.end - snippet.start));
        if (snippet.end < description.size())
            m_text.append(Ellipsis);
    }

    // Marks every hit of every word in the snippet, which starts at the text's end.
    void markHits(std::string_view description, Snippet snippet)
    {
        const int textStart = offset();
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
                m_found.shown.hits.mark(textStart + static_cast<int>(hit - snippet.start),
                                        static_cast<int>(end - hit));
            }
        }
    }

    const FindQuery &m_query;
    std::size_t m_maxLength;
    // Where each word first begins a word of the description considered last (npos where it
    // does not), so that its hits are not looked for twice.
    std::vector<std::size_t> m_firstHits = std::vector<std::size_t>(m_query.wordCount());
    ResultText m_text;
    FoundTopics m_found;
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

// From the start of a line, moves on to the next topic line. A record's lines past its
// description are few and seldom hold a mark, so the mark is looked for in the buffer first.
bool moveToNextTopicLine(DataReader &data)
{
    const std::string_view bytes = data.buffered();
    if (bytes.empty() || bytes.front() == TopicMark)
        return !bytes.empty();
    for (std::size_t from = 1; from < bytes.size();) {
        const auto *mark = static_cast<const char *>(
            std::memchr(bytes.data() + from, TopicMark, bytes.size() - from));
        if (!mark)
            break;
        const auto offset = static_cast<std::size_t>(mark - bytes.data());
        // At offset 1 the byte before the line's first one ended the last line; an LF there
        // follows another LF, so its mark starts no topic line.
        if (bytes[offset - 1] == '\r' ||
            (offset >= 2 && bytes[offset - 1] == '\n' && bytes[offset - 2] == '\r')) {
            data.skipBuffered(offset);
            return true;
        }
        from = offset + 1;
    }
    return data.skipToNextTopicLine(false);
}

// From the first byte of a topic line, moves on to the last topic line of the buffer before
// the first place where the scan's word begins a word: the topics before it cannot match. Where
// the word stands in nearly every topic a look passes over nothing, so after each look that
// passes over nothing the next few topics are read without one, twice as many each time.
class SkipAhead
{
public:
    explicit SkipAhead(const RareLetterScan &scan)
        : m_scan(scan)
    {}

    void skipTopicsWithoutTheWord(DataReader &data)
    {
        if (m_rest > 0) {
            --m_rest;
            return;
        }
        const std::string_view bytes = data.buffered();
        if (bytes.empty())
            return;
        const std::size_t hit = std::min(m_scan.next(bytes, 1), bytes.size() - 1);
        if (const std::size_t topic = lastTopicLineUpTo(bytes, hit)) {
            data.skipBuffered(topic);
            m_restAfterMiss = 1;
        } else {
            m_rest = m_restAfterMiss;
            m_restAfterMiss = std::min(MaxRest, 2 * m_restAfterMiss);
        }
    }

private:
    static constexpr int MaxRest = 64;

    const RareLetterScan &m_scan;
    int m_rest = 0;
    int m_restAfterMiss = 1;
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
    if (query.empty())
        return {};
    DataReader data = openWorkingBody();
    FoundTopics found = findTopics(data, query, maxLength);
    data.close();
    return found;
}

FoundTopics findTopics(DataReader &data, const FindQuery &query, std::size_t maxLength)
{
    FindResult result(query, maxLength);
    if (query.empty())
        return result.take();
    const RareLetterScan scan(query, data.buffered());
    SkipAhead skipAhead(scan);
    // The name is kept while the rest of its record is read. A record cut short by the next
    // topic line ends there, and that line begins the next record, its name already read.
    std::string name;
    bool atTopic = data.skipToNextTopicLine(false);
    bool nameRead = false;
    while (atTopic) {
        if (!nameRead) {
            skipAhead.skipTopicsWithoutTheWord(data);
            name.assign(topicName(data.readDataLine()));
        }
        nameRead = false;
        std::string_view line;
        int recordLine = 0;
        for (; recordLine < 2 && !data.atEnd(); ++recordLine) {
            line = data.readDataLine();
            if (isTopicLine(line))
                break;
        }
        if (recordLine < 2 && isTopicLine(line)) {
            result.consider(name, {});
            name.assign(topicName(line));
            nameRead = true;
            continue;
        }
        result.consider(name, recordLine == 2 ? line : std::string_view());
        atTopic = moveToNextTopicLine(data);
    }
    return result.take();
}

} // namespace faunapad
