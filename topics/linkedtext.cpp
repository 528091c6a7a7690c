#include "topics/linkedtext.h"

#include <algorithm>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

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

constexpr char Separator[] = {',', ' '};
constexpr std::size_t SeparatorSize = sizeof Separator;
// A name shorter than this is found and copied as one vector of bytes, which may write that
// many bytes from the name's first, whatever its length.
constexpr std::size_t NameVector = 16;
constexpr std::size_t NoLineEnd = ~std::size_t{0};

// Copies the name at `name` up to the CR that ends it, of the `left` bytes there, to `out`, and
// gives its length; NoLineEnd when the CR is not among them with a byte after it. May write up
// to NameVector bytes at `out` whatever the name's length.
[[gnu::noinline]] std::size_t copyNameSlowly(const unsigned char *name, std::size_t left, char *out)
{
#ifdef __SSE2__
    // The vector of copyName(), from a copy padded with zeros where fewer bytes are left.
    alignas(NameVector) unsigned char padded[NameVector] = {};
    std::memcpy(padded, name, std::min(left, NameVector));
    const __m128i first = _mm_load_si128(reinterpret_cast<const __m128i *>(padded));
    const auto crs =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, _mm_set1_epi8('\r'))));
    if (crs != 0) {
        const auto length = static_cast<std::size_t>(__builtin_ctz(crs));
        if (length + 1 >= left)
            return NoLineEnd;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), first);
        return length;
    }
    if (left <= NameVector)
        return NoLineEnd;
    const void *cr = std::memchr(name + NameVector, '\r', left - NameVector);
#else
    const void *cr = std::memchr(name, '\r', left);
#endif
    if (!cr)
        return NoLineEnd;
    const auto length = static_cast<std::size_t>(static_cast<const unsigned char *>(cr) - name);
    if (length + 1 >= left)
        return NoLineEnd;
    std::memcpy(out, name, length);
    return length;
}

// The same for a name shorter than NameVector with more than NameVector bytes left, in one
// load, one comparison and one store; NoLineEnd for any other, which copyNameSlowly() takes.
inline std::size_t copyShortName([[maybe_unused]] const unsigned char *name,
                                 [[maybe_unused]] char *out)
{
#ifdef __SSE2__
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(name));
    const auto crs =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(first, _mm_set1_epi8('\r'))));
    if (crs != 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), first);
        return static_cast<std::size_t>(__builtin_ctz(crs));
    }
#endif
    return NoLineEnd;
}

// Bit i set where the character at `text` + i is the first of a ", " pair whose second is
// among the first `count` characters, for i < min(count, 64).
std::uint64_t separatorPairsIn(const char *text, std::size_t count)
{
    std::uint64_t pairs = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, WordBits + 1) - 1; ++i) {
        if (text[i] == Separator[0] && text[i + 1] == Separator[1])
            pairs |= std::uint64_t{1} << i;
    }
    return pairs;
}

// The bits set in `word`, without a call where the processor's own count is not built in.
int bitCount(std::uint64_t word)
{
#ifdef __POPCNT__
    return __builtin_popcountll(word);
#else
    word -= word >> 1 & 0x5555555555555555;
    word = (word & 0x3333333333333333) + (word >> 2 & 0x3333333333333333);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((word * 0x0101010101010101) >> 56);
#endif
}

// Bits [0, count) of a word, 0 < count <= 64.
std::uint64_t bitsBelow(int count)
{
    return count == WordBits ? ~std::uint64_t{0} : ~bitsFrom(count);
}

// The marks of the `count` words of characters at `text`, which a character follows, into
// `words`: every character but those of ", " pairs; `goesOn` says whether a pair begins at the
// character before them, and then whether one begins at their last. Gives the pairs found.
std::size_t markWordsPlainly(const char *text, std::uint64_t *words, std::size_t count,
                             std::uint64_t &goesOn)
{
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < count; ++i, text += WordBits) {
#ifdef __SSE2__
        std::uint64_t commas = 0;
        std::uint64_t spaces = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text) + part);
            const auto where = [&](char c) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(
                           _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)))))
                       << (16 * part);
            };
            commas |= where(Separator[0]);
            spaces |= where(Separator[1]);
        }
        const std::uint64_t spaceAfter = text[WordBits] == Separator[1] ? 1 : 0;
        const std::uint64_t found = commas & (spaces >> 1 | spaceAfter << (WordBits - 1));
#else
        const std::uint64_t found = separatorPairsIn(text, WordBits + 1);
#endif
        pairs += static_cast<std::size_t>(bitCount(found));
        words[i] = ~(found | found << 1 | goesOn);
        goesOn = found >> (WordBits - 1);
    }
    return pairs;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FAUNAPAD_MARK_WORDS_AVX512 1
// The same, a word in one comparison of each kind, where the processor has AVX-512.
__attribute__((target("avx512f,avx512bw,popcnt"))) std::size_t
markWordsAvx512(const char *text, std::uint64_t *words, std::size_t count, std::uint64_t &goesOn)
{
    std::size_t pairs = 0;
    const __m512i commas = _mm512_set1_epi8(Separator[0]);
    const __m512i spaces = _mm512_set1_epi8(Separator[1]);
    for (std::size_t i = 0; i < count; ++i, text += WordBits) {
        const __m512i bytes = _mm512_loadu_si512(text);
        const std::uint64_t comma = _mm512_cmpeq_epi8_mask(bytes, commas);
        const std::uint64_t space = _mm512_cmpeq_epi8_mask(bytes, spaces);
        const std::uint64_t spaceAfter = text[WordBits] == Separator[1] ? 1 : 0;
        const std::uint64_t found = comma & (space >> 1 | spaceAfter << (WordBits - 1));
        pairs += static_cast<std::size_t>(__builtin_popcountll(found));
        words[i] = ~(found | found << 1 | goesOn);
        goesOn = found >> (WordBits - 1);
    }
    return pairs;
}
#endif

std::size_t markWords(const char *text, std::uint64_t *words, std::size_t count,
                      std::uint64_t &goesOn)
{
#ifdef FAUNAPAD_MARK_WORDS_AVX512
    static const bool avx512 = __builtin_cpu_supports("avx512f") &&
                               __builtin_cpu_supports("avx512bw") &&
                               __builtin_cpu_supports("popcnt");
    if (avx512)
        return markWordsAvx512(text, words, count, goesOn);
#endif
    return markWordsPlainly(text, words, count, goesOn);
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

SeparatedNames writeSeparatedNames(const unsigned char *bytes, std::size_t end,
                                   const std::uint32_t *marks, std::size_t count,
                                   std::size_t longest, char *out)
{
    // Names of lines that start before this have more than NameVector bytes after them.
    const std::size_t shortEnd = end > NameVector + 1 ? end - NameVector - 1 : 0;
    const unsigned char *const names = bytes + 1;
    SeparatedNames written;
    for (; written.names < count; ++written.names) {
        const std::size_t mark = marks[written.names];
        char *const name = out + written.bytes + SeparatorSize;
        std::size_t length = mark < shortEnd ? copyShortName(names + mark, name) : NoLineEnd;
        if (length == NoLineEnd)
            length = copyNameSlowly(names + mark, end - mark - 1, name);
        if (length == NoLineEnd || length >= longest)
            break;
        out[written.bytes] = Separator[0];
        out[written.bytes + 1] = Separator[1];
        written.bytes += SeparatorSize + length;
    }
    return written;
}

std::optional<CharacterMarks> marksOfJoinedNames(const char *text, std::size_t size,
                                                 std::size_t names)
{
    QList<std::uint64_t> words(static_cast<qsizetype>((size + WordBits - 1) / WordBits));
    std::uint64_t goesOn = 0;
    // The whole words a character follows, then the rest of the text.
    const std::size_t wholeWords = size > 0 ? (size - 1) / WordBits : 0;
    std::size_t pairs = markWords(text, words.data(), wholeWords, goesOn);
    if (const std::size_t at = wholeWords * WordBits; at < size) {
        const std::uint64_t found = separatorPairsIn(text + at, size - at);
        pairs += static_cast<std::size_t>(bitCount(found));
        words[static_cast<qsizetype>(wholeWords)] =
            ~(found | found << 1 | goesOn) & bitsBelow(static_cast<int>(size - at));
    }
    if (pairs + 1 != std::max<std::size_t>(names, 1))
        return std::nullopt;
    while (!words.empty() && words.back() == 0)
        words.removeLast();
    return CharacterMarks::fromWords(std::move(words));
}

void NameListBuilder::append(std::string_view name)
{
    char *out = m_text.room(SeparatorSize + name.size());
    std::size_t written = 0;
    if (!m_first) {
        std::memcpy(out, Separator, SeparatorSize);
        *separatorRoom(1) = static_cast<std::size_t>(m_text.size());
        ++m_separatorCount;
        written = SeparatorSize;
    }
    if (!name.empty())
        std::memcpy(out + written, name.data(), name.size());
    m_text.wrote(written + name.size());
    m_first = false;
    markWholeWords();
}

std::size_t NameListBuilder::appendTopicNames(const unsigned char *bytes, std::size_t end,
                                              const std::uint32_t *marks, std::size_t count)
{
    std::size_t taken = 0;
    if (m_first && count > 0) {
        // The first name has no separator before it.
        const std::size_t left = end - marks[0] - 1;
        char *out = m_text.room(left + NameVector);
        const std::size_t length = copyNameSlowly(bytes + marks[0] + 1, left, out);
        if (length == NoLineEnd)
            return 0;
        m_text.wrote(length);
        m_first = false;
        taken = 1;
    }
    if (taken == count)
        return taken;
    // Each name with the separator before it is no longer than its line (the mark, the name
    // and its CR), and the last one's copy may write a vector past the name's first byte.
    const std::size_t most = end - marks[taken] + SeparatorSize + NameVector;
    const auto from = static_cast<std::size_t>(m_text.size());
    char *const text = m_text.room(most) - from;
    std::size_t *const separators = separatorRoom(count - taken);
    std::size_t *separator = separators;
    // Names of lines that start before this have more than NameVector bytes after them.
    const std::size_t shortEnd = end > NameVector + 1 ? end - NameVector - 1 : 0;
    const unsigned char *const names = bytes + 1;
    std::size_t at = from;
    for (; taken < count; ++taken) {
        const std::size_t mark = marks[taken];
        std::size_t length =
            mark < shortEnd ? copyShortName(names + mark, text + at + SeparatorSize) : NoLineEnd;
        if (length == NoLineEnd) {
            length = copyNameSlowly(names + mark, end - mark - 1, text + at + SeparatorSize);
            if (length == NoLineEnd)
                break;
        }
        text[at] = Separator[0];
        text[at + 1] = Separator[1];
        *separator++ = at;
        at += SeparatorSize + length;
    }
    m_separatorCount += static_cast<std::size_t>(separator - separators);
    m_text.wrote(at - from);
    markWholeWords();
    return taken;
}

std::size_t *NameListBuilder::separatorRoom(std::size_t count)
{
    if (m_separatorRoom - m_separatorCount < count) {
        const std::size_t room = std::max(m_separatorCount + count, 2 * m_separatorRoom);
        auto larger = std::make_unique<std::size_t[]>(room);
        std::copy_n(m_separators.get(), m_separatorCount, larger.get());
        m_separators = std::move(larger);
        m_separatorRoom = room;
    }
    return m_separators.get() + m_separatorCount;
}

void NameListBuilder::markWholeWords()
{
    // A word's last character may begin a separator, which only the next character shows.
    const auto size = static_cast<std::size_t>(m_text.size());
    if (size > m_marked + WordBits)
        markUpTo((size - 1) / WordBits * WordBits);
}

void NameListBuilder::markUpTo(std::size_t to)
{
    if (to <= m_marked)
        return;
    const auto size = static_cast<std::size_t>(m_text.size());
    const char *text = m_text.data();
    const auto words = static_cast<qsizetype>((to + WordBits - 1) / WordBits);
    if (m_words.size() < words)
        m_words.resize(words);
    std::uint64_t *word = m_words.data() + m_marked / WordBits;
    std::uint64_t goesOn = m_separatorGoesOn ? 1 : 0;
    // The whole words a character follows, then the rest of the text.
    const std::size_t wholeWords = std::min(to, size - 1) / WordBits - m_marked / WordBits;
    std::size_t pairs = markWords(text + m_marked, word, wholeWords, goesOn);
    if (const std::size_t at = m_marked + wholeWords * WordBits; at < to) {
        const std::uint64_t found = separatorPairsIn(text + at, size - at);
        pairs += static_cast<std::size_t>(bitCount(found));
        word[wholeWords] = ~(found | found << 1 | goesOn) & bitsBelow(static_cast<int>(to - at));
        goesOn = found >> (WordBits - 1);
    }
    // Each separator is a ", " pair; a name that holds one too makes more pairs than
    // separators, and then the pairs cannot say which are separators.
    const auto written = static_cast<std::size_t>(
        std::lower_bound(m_separators.get(), m_separators.get() + m_separatorCount, to) -
        m_separators.get());
    if (pairs != written) {
        markSeparatorsOneByOne(to, written);
    } else {
        m_separatorGoesOn = goesOn != 0;
    }
    std::copy(m_separators.get() + written, m_separators.get() + m_separatorCount,
              m_separators.get());
    m_separatorCount -= written;
    m_marked = to;
}

void NameListBuilder::markSeparatorsOneByOne(std::size_t to, std::size_t separators)
{
    std::uint64_t *words = m_words.data();
    const auto clear = [&](std::size_t at) {
        words[at / WordBits] &= ~(std::uint64_t{1} << (at % WordBits));
    };
    for (std::size_t at = m_marked; at < to; at += WordBits) {
        words[at / WordBits] =
            bitsBelow(static_cast<int>(std::min<std::size_t>(WordBits, to - at)));
    }
    if (m_separatorGoesOn)
        clear(m_marked);
    m_separatorGoesOn = false;
    for (std::size_t i = 0; i < separators; ++i) {
        const std::size_t at = m_separators[i];
        clear(at);
        if (at + 1 < to)
            clear(at + 1);
        else
            m_separatorGoesOn = true;
    }
}

LinkedText NameListBuilder::take()
{
    markUpTo(static_cast<std::size_t>(m_text.size()));
    // Only the words up to the last name's last character, as marking each name grows them.
    // Their room beyond is left as it is: never written, it costs no memory, where giving it
    // back would copy the words.
    while (!m_words.empty() && m_words.back() == 0)
        m_words.removeLast();
    LinkedText list;
    list.text = m_text.take();
    list.names = CharacterMarks::fromWords(std::exchange(m_words, {}));
    m_separators.reset();
    m_separatorCount = m_separatorRoom = 0;
    m_marked = 0;
    m_separatorGoesOn = false;
    m_first = true;
    return list;
}

} // namespace faunapad
