#pragma once

#include "data/namefolding.h"
#include "data/wordscan.h"
#include "scramble/filechunk.h"
#include "topics/linkedtext.h"
#include "topics/topicreading.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace faunapad {

// What a find looks for: the typed text folded as suggestions fold names (capitals, no
// accents) and cut into words at every character that is neither a letter nor a digit. A topic
// matches when each word begins a word of its name or its description, in any order.
class FindQuery
{
public:
    explicit FindQuery(const QString &typed);
    // A text with no letter or digit finds nothing.
    bool empty() const { return m_words.empty(); }

    // Where `word` (an index into the query's words) first begins a word of `text` at or after
    // `from`; std::string_view::npos when it does not.
    std::size_t findWord(std::string_view text, std::size_t word, std::size_t from = 0) const;
    // Whether `word` begins a word of `text` at `at`.
    bool wordBeginsAt(std::string_view text, std::size_t at, std::size_t word) const
    {
        return beginsWordAt(text, at, m_words[word]);
    }
    std::size_t wordCount() const { return m_words.size(); }
    const FoldedText &word(std::size_t word) const { return m_words[word]; }
    std::size_t wordLength(std::size_t word) const { return m_words[word].size(); }
    // The longest word, which the pass looks for first: it rules out the most topics.
    std::size_t anchor() const { return m_anchor; }

    // Which bytes of the data file are letters or digits once folded, the bytes words are made
    // of.
    const std::array<bool, 256> &wordBytes() const { return m_wordBytes; }

private:
    bool beginsWordAt(std::string_view text, std::size_t at, const FoldedText &word) const;

    // Both looked up for every byte compared, so kept at hand.
    const ByteFolding &m_folding;
    const std::array<bool, 256> &m_wordBytes;

    std::vector<FoldedText> m_words;
    std::vector<WordLead> m_leads;
    std::size_t m_anchor = 0;
};

// About this many characters of a description are shown around its first hit.
inline constexpr std::size_t SnippetLength = 60;

// The topics a find matched, one paragraph each in file order: the name as the data file
// writes it, marked as a name that opens its topic, then a snippet of the description around
// its first hit, cut at word boundaries and marked "…" where cut, with the hits in it marked.
struct FoundTopics
{
    LinkedText shown;
    int count = 0;
};

// One pass over the working data file from its first byte, with nothing kept afterwards. A
// result longer than `maxLength` characters is refused with Error as soon as it grows past it,
// as the topic list is.
FoundTopics findTopics(const FindQuery &query, std::size_t maxLength = MaxTopicListLength);
// The heading a result begins with, given how many topics it holds, its line end included.
using FindHeading = std::function<QString(int count)>;
// The same pass with the heading put in front of the text the pass writes, and the marks after
// it, when it finds a topic.
FoundTopics findTopics(const FindQuery &query, std::size_t maxLength, const FindHeading &heading);
// The same pass over a data file whose reader stands at the first line of its body.
FoundTopics findTopics(DataReader &body, const FindQuery &query,
                       std::size_t maxLength = MaxTopicListLength);

// How a find shares out its pass. A body (from its first topic line) of at least `rangePieces`
// reads of `pieceBytes` (up to FileChunk::Size) is cut into ranges of `stripePieces` reads,
// which `threads` threads and the calling thread take in file order, one after another, each
// reading its own with pread, a piece at a time, and putting what it found in its place in the
// result as soon as the ranges before it are in theirs.
// A smaller one, or any with no threads, is read by the calling thread, which cuts it into
// batches of whole topic records and shares them out to the threads (none: finds in them
// itself). Either way batches hold at least `batchBytes` (but for the last), taken at most
// `viewBytes` (up to MaxLineLength) of a read at a time. `fileBytes`, the file's size where it
// is known (else 0), lets the text be reserved at once. The result does not depend on the shape.
struct FindPassShape
{
    int threads = 0;
    std::size_t batchBytes = 0;
    std::size_t viewBytes = 0;
    std::size_t fileBytes = 0;
    std::size_t pieceBytes = FileChunk::Size;
    std::uint64_t rangePieces = 64;
    std::uint64_t stripePieces = 32;
};
// As many threads as there are processors but one, up to 15; batches of a few buffers.
FindPassShape defaultFindPassShape();
FoundTopics findTopics(DataReader &body, const FindQuery &query, std::size_t maxLength,
                       const FindPassShape &shape, const FindHeading &heading = {});

} // namespace faunapad
