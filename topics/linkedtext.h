#pragma once

#include "data/compacttext.h"

#include <QList>

#include <cstdint>
#include <optional>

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

// The characters a name in `marks` covers at `offset` or just before it, where the caret
// stands after the name's last character.
std::optional<CharacterRange> nameAtCaret(const CharacterMarks &names, int offset);

} // namespace faunapad
