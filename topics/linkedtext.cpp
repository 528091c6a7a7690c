#include "topics/linkedtext.h"

#include <algorithm>
#include <utility>

namespace faunapad {

namespace {

constexpr int WordBits = 64;

std::uint64_t bitsFrom(int bit)
{
    return ~std::uint64_t{0} << bit;
}

// Bits [from, to) of a word, 0 <= from < to <= 64.
std::uint64_t bitsBetween(int from, int to)
{
    const std::uint64_t below = to == WordBits ? ~std::uint64_t{0} : ~bitsFrom(to);
    return bitsFrom(from) & below;
}

int lowestBit(std::uint64_t word)
{
    return __builtin_ctzll(word);
}

int highestBit(std::uint64_t word)
{
    return WordBits - 1 - __builtin_clzll(word);
}

} // namespace

void CharacterMarks::mark(int start, int length)
{
    if (start < 0 || length <= 0)
        return;
    const int end = start + length;
    // The list grows its capacity in steps of its own, so the bits beyond are never touched.
    const qsizetype wordsNeeded = (end - 1) / WordBits + 1;
    if (m_words.size() < wordsNeeded)
        m_words.resize(wordsNeeded);
    int at = start;
    while (at < end) {
        const int bit = at % WordBits;
        const int upTo = std::min(WordBits, bit + (end - at));
        m_words[at / WordBits] |= bitsBetween(bit, upTo);
        at += upTo - bit;
    }
}

CharacterMarks CharacterMarks::fromWords(QList<std::uint64_t> words)
{
    CharacterMarks marks;
    marks.m_words = std::move(words);
    return marks;
}

bool CharacterMarks::isMarked(int offset) const
{
    if (offset < 0)
        return false;
    const qsizetype word = offset / WordBits;
    return word < m_words.size() && (m_words.at(word) >> (offset % WordBits) & 1) != 0;
}

void CharacterMarks::moveOn(int count)
{
    if (m_words.empty() || count <= 0)
        return;
    const qsizetype words = count / WordBits;
    const int bits = count % WordBits;
    QList<std::uint64_t> moved(m_words.size() + words + 1, 0);
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        moved[i + words] |= m_words.at(i) << bits;
        if (bits != 0)
            moved[i + words + 1] |= m_words.at(i) >> (WordBits - bits);
    }
    m_words = std::move(moved);
}

int CharacterMarks::nextMarked(int from, int limit) const
{
    const int bitCount =
        static_cast<int>(std::min<qsizetype>(m_words.size() * WordBits, std::max(limit, 0)));
    for (int at = std::max(from, 0); at < bitCount; at = (at / WordBits + 1) * WordBits) {
        const std::uint64_t word = m_words.at(at / WordBits) & bitsFrom(at % WordBits);
        if (word != 0)
            return std::min(limit, at / WordBits * WordBits + lowestBit(word));
    }
    return limit;
}

int CharacterMarks::nextUnmarked(int from) const
{
    const int bitCount = static_cast<int>(m_words.size() * WordBits);
    for (int at = from; at < bitCount; at = (at / WordBits + 1) * WordBits) {
        const std::uint64_t word = ~m_words.at(at / WordBits) & bitsFrom(at % WordBits);
        if (word != 0)
            return at / WordBits * WordBits + lowestBit(word);
    }
    return bitCount;
}

int CharacterMarks::runStart(int offset) const
{
    int word = offset / WordBits;
    // The unmarked characters at and before the offset in its word.
    std::uint64_t gaps = ~m_words.at(word) & bitsBetween(0, offset % WordBits + 1);
    while (gaps == 0) {
        if (word == 0)
            return 0;
        --word;
        gaps = ~m_words.at(word);
    }
    return word * WordBits + highestBit(gaps) + 1;
}

std::optional<CharacterRange> CharacterMarks::runAt(int offset) const
{
    if (!isMarked(offset))
        return std::nullopt;
    return CharacterRange{runStart(offset), nextUnmarked(offset)};
}

std::optional<CharacterRange> CharacterMarks::firstRunIn(int from, int to) const
{
    const int start = nextMarked(from, to);
    if (start >= to)
        return std::nullopt;
    return CharacterRange{start, std::min(to, nextUnmarked(start))};
}

std::optional<CharacterRange> nameAtCaret(const CharacterMarks &names, int offset)
{
    if (std::optional<CharacterRange> name = names.runAt(offset))
        return name;
    return names.runAt(offset - 1);
}

} // namespace faunapad
