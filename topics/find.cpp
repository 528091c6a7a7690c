#include "topics/find.h"

#include "data/datatext.h"
#include "data/topicline.h"
#include "data/topicwalk.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "topics/messages.h"

#include <algorithm>
#include <array>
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

bool isWordByte(char byte)
{
    return wordBytes()[static_cast<unsigned char>(byte)];
}

// A word begins or ends at `at` in `text`.
bool isWordBoundary(std::string_view text, std::size_t at)
{
    return at == 0 || at == text.size() || isWordByte(text[at - 1]) != isWordByte(text[at]);
}

struct Snippet
{
    std::size_t start = 0;
    std::size_t end = 0;
};

// About SnippetLength characters of `description` around the hit [hit, hitEnd), cut where a word
// begins or ends, and without spaces at its edges.
Snippet snippetAround(std::string_view description, std::size_t hit, std::size_t hitEnd)
{
    const std::size_t size = description.size();
    Snippet snippet{0, size};
    if (size > SnippetLength) {
        snippet.start = std::min(hit > LeadIn ? hit - LeadIn : 0, size - SnippetLength);
        snippet.end = snippet.start + SnippetLength;
    }
    while (snippet.start < hit && !isWordBoundary(description, snippet.start))
        ++snippet.start;
    const std::size_t hardEnd = snippet.end;
    while (snippet.end > hitEnd && !isWordBoundary(description, snippet.end))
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
        std::size_t firstHit = anchorHit;
        std::size_t firstHitWord = anchor;
        for (std::size_t word = 0; word < m_query.wordCount(); ++word) {
            if (word == anchor)
                continue;
            const std::size_t hit = m_query.findWord(description, word);
            if (hit == std::string_view::npos &&
                m_query.findWord(name, word) == std::string_view::npos)
                return;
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
            addSnippet(description, snippetAround(description, hit, hitEnd));
        }
        ++m_found.count;
        if (static_cast<std::size_t>(m_text.size()) > m_maxLength)
            throw Error(messages::topicListTooLong(describeSize(m_maxLength)));
    }

    void addSnippet(std::string_view description, Snippet snippet)
    {
        if (snippet.start > 0)
            m_text.append(Ellipsis);
        markHits(description, snippet);
        // A line feed in a description (a lone LF ends no line) would end the paragraph.
        std::size_t run = snippet.start;
        for (std::size_t at = snippet.start; at < snippet.end; ++at) {
            if (static_cast<unsigned char>(description[at]) < 0x20) {
                m_text.append(description.substr(run, at - run));
                m_text.append(" ");
                run = at + 1;
            }
        }
        m_text.append(description.substr(run, snippet.end - run));
        if (snippet.end < description.size())
            m_text.append(Ellipsis);
    }

    // Marks every hit of every word in the snippet, which starts at the text's end.
    void markHits(std::string_view description, Snippet snippet)
    {
        const int textStart = offset();
        for (std::size_t word = 0; word < m_query.wordCount(); ++word) {
            for (std::size_t hit = m_query.findWord(description, word, snippet.start);
                 hit < snippet.end; hit = m_query.findWord(description, word, hit + 1)) {
                const std::size_t end = std::min(snippet.end, hit + m_query.wordLength(word));
                m_found.shown.hits.mark(textStart + static_cast<int>(hit - snippet.start),
                                        static_cast<int>(end - hit));
            }
        }
    }

    const FindQuery &m_query;
    std::size_t m_maxLength;
    DataTextBuilder m_text;
    FoundTopics m_found;
};

} // namespace

FindQuery::FindQuery(const QString &typed)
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
    if (text.size() - at < word.size() || (at > 0 && isWordByte(text[at - 1])))
        return false;
    const ByteFolding &folding = dataByteFolding();
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (folding[static_cast<unsigned char>(text[at + i])] != word[i])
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
    TopicWalk walk(data);
    // The name is kept while the rest of its record is read. A record cut short by the next
    // topic line ends there, and that line begins the next record.
    std::string name;
    bool atTopic = walk.next();
    if (atTopic)
        name.assign(walk.name());
    while (atTopic) {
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
            continue;
        }
        result.consider(name, recordLine == 2 ? line : std::string_view());
        atTopic = walk.next();
        if (atTopic)
            name.assign(walk.name());
    }
    return result.take();
}

} // namespace faunapad
