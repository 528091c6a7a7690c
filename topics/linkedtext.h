#pragma once

#include "data/compacttext.h"
#include "data/datatext.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace faunapad {

// A run of characters of a text, from `start` up to `end`, not included.
struct CharacterRange
{
    int start = 0;
    int end = 0;
    int length() const { return end - start; }
    bool operator==(const CharacterRange &other) const
    {
        return start == other.start && end == other.end;
    }
};

// Which characters of a text are marked, one bit per character: a million names marked in the
// topic list cost an eighth of a byte per character of the list. Copies share the bits, and
// the bits grow in place, as the text does. Marks that touch join into one run, so runs meant
// apart need an unmarked character between them (the ", " of the list, the line end after a
// name).
class CharacterMarks
{
public:
    // Marks `length` characters from `start`; marking past the end so far grows the marks.
    void mark(int start, int length);
    bool isMarked(int offset) const;
    // Moves every mark `count` (>= 0) characters on, for text put in front of the marked text.
    void moveOn(int count);
    bool empty() const { return m_words.empty(); }
    // Marks set elsewhere, one bit a character from the first, 64 to a word, lowest bit first.
    static CharacterMarks fromWords(QList<std::uint64_t> words);

    // The whole run of marked characters that holds `offset`.
    std::optional<CharacterRange> runAt(int offset) const;
    // The part within [from, to) of the first run that reaches into it.
    std::optional<CharacterRange> firstRunIn(int from, int to) const;

private:
    // The first marked (or unmarked) character from `from` on, or `limit` when there is none
    // before it.
    int nextMarked(int from, int limit) const;
    int nextUnmarked(int from) const;
    // The first character of the run that holds the marked character `offset`.
    int runStart(int offset) const;

    QList<std::uint64_t> m_words;
};

// What the text pane shows: a text, the characters of it that are topic names a click opens,
// and those a find matched, which the pane shows emphasised. The text is held one byte a
// character (compacttext.h), as the data file writes it.
struct LinkedText
{
    CompactText text;
    CharacterMarks names;
    CharacterMarks hits;
};

// Builds a list of names joined by ", ", as the topic list is, with every name marked: the same
// text and marks as appending each name's separator and bytes and marking it, written in bulk.
// The names are copied one vector each; the marks are set a word at a time afterwards, from
// the text: every character but the ", " pairs, once it is sure that the names hold none.
class NameListBuilder
{
public:
    // One name, after the separator unless it is the first.
    void append(std::string_view name);
    // The names of the topic lines that start at the offsets `marks` (`count` of them, in
    // order) of `bytes`, of which `end` may be read: each from the byte after its mark up to
    // the CR that ends its line. Stops before the first line whose CR is not in the bytes with
    // a byte after it (the line may go on in the file's next bytes); says how many it took.
    std::size_t appendTopicNames(const unsigned char *bytes, std::size_t end,
                                 const std::uint32_t *marks, std::size_t count);
    qsizetype size() const { return m_text.size(); }
    // The list built; the builder is empty afterwards.
    LinkedText take();

private:
    // Sets the marks of the characters from m_marked on up to `to`, a word's first character
    // or the text's end.
    void markUpTo(std::size_t to);
    // The same, one separator at a time, for a stretch whose names hold ", " themselves.
    void markSeparatorsOneByOne(std::size_t to, std::size_t separators);
    // Marks the whole words of the text so far, which a character follows.
    void markWholeWords();
    // Room for `count` more separators' offsets, written at the pointer given.
    std::size_t *separatorRoom(std::size_t count);

    DataTextBuilder m_text;
    QList<std::uint64_t> m_words;
    // Where the separators written after m_marked begin, in order: the first
    // m_separatorCount of room for m_separatorRoom.
    std::unique_ptr<std::size_t[]> m_separators;
    std::size_t m_separatorCount = 0;
    std::size_t m_separatorRoom = 0;
    std::size_t m_marked = 0;
    // Whether a separator begins at the character before m_marked.
    bool m_separatorGoesOn = false;
    bool m_first = true;
};

// What writeSeparatedNames() wrote: how many names, and how many bytes.
struct SeparatedNames
{
    std::size_t names = 0;
    std::size_t bytes = 0;
};

// Writes ", " and the name of each topic line that starts at the offsets `marks` (`count` of
// them, in order) of `bytes`, of which `end` may be read, to `out`: each name from the byte after
// its mark up to the CR that ends its line. Stops before the first line whose CR is not among
// the bytes, or whose name has `longest` bytes or more. May write up to 16 bytes past what it
// says it wrote, and never more than the bytes from the first mark to `end` and 18 more.
SeparatedNames writeSeparatedNames(const unsigned char *bytes, std::size_t end,
                                   const std::uint32_t *marks, std::size_t count,
                                   std::size_t longest, char *out);

// The marks of a list of `names` names joined by ", ", `size` characters at `text`: every
// character but those of the separators, as NameListBuilder marks them. std::nullopt when the
// names hold ", " themselves, so that the pairs do not tell which are separators.
std::optional<CharacterMarks> marksOfJoinedNames(const char *text, std::size_t size,
                                                 std::size_t names);

// The characters a name in `marks` covers at `offset` or just before it, where the caret
// stands after the name's last character.
std::optional<CharacterRange> nameAtCaret(const CharacterMarks &names, int offset);

} // namespace faunapad
