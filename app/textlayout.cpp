#include "app/textlayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace faunapad {

namespace {

// The pieces kept broken: those in view and around them.
constexpr std::size_t KeptPieces = 8;

bool isBreakSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

// A width in 1/1024 pixel.
std::int64_t toFixed(qreal width)
{
    return std::llround(width * 1024);
}

// Characters a byte of the code page and a unit of UTF-16 both stand for: all below 256 but
// the C1 range, where the code page has typographic characters.
bool sameInBothForms(char16_t c)
{
    return c < 0x80 || (c >= 0xA0 && c < 0x100);
}

} // namespace

TextLayout::TextLayout(CharacterWidth width)
    : m_measure(std::move(width))
{
    // Never reallocated, so that a piece stays where pieceAt() gave it until it gives way.
    m_pieces.reserve(KeptPieces);
    forgetUnitAdvances();
    restart();
}

void TextLayout::setText(const CompactText &text)
{
    m_text = text;
    if (m_measuredForBytes != text.isBytes())
        forgetUnitAdvances();
    restart();
}

QString TextLayout::mid(int start, int length) const
{
    return m_text.mid(start, length);
}

void TextLayout::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    m_fixedWidth = toFixed(width);
    restart();
}

void TextLayout::remeasure()
{
    forgetUnitAdvances();
    m_otherAdvance.clear();
    restart();
}

void TextLayout::restart()
{
    m_pieces.clear();
    m_nextEvicted = 0;
    m_sampledLines = 0;
    m_sampledCharacters = 0;
    m_allLines.reset();
}

void TextLayout::forgetUnitAdvances()
{
    m_measuredForBytes = m_text.isBytes();
    m_unitFixed.fill(Unmeasured);
}

// A character the font lacks is looked up among the fallback fonts, which takes a millisecond
// or more: only the units a text holds are measured, the first time they are broken or placed.
std::int64_t TextLayout::measureUnit(char16_t unit) const
{
    m_unitAdvance[unit] = m_measure(m_measuredForBytes ? dataCodePage()[unit] : unit);
    m_unitFixed[unit] = toFixed(m_unitAdvance[unit]);
    return m_unitFixed[unit];
}

qreal TextLayout::unitAdvance(char16_t unit) const
{
    if (unit >= m_unitAdvance.size())
        return advance(unit);
    if (m_unitFixed[unit] == Unmeasured)
        measureUnit(unit);
    return m_unitAdvance[unit];
}

qreal TextLayout::advance(char16_t c) const
{
    if (sameInBothForms(c))
        return unitAdvance(c);
    auto found = m_otherAdvance.find(c);
    if (found == m_otherAdvance.end())
        found = m_otherAdvance.insert(c, m_measure(c));
    return found.value();
}

// Calls `visit` with each unit (a byte or a UTF-16 unit) from `start` to `end`.
template <typename Visit> void TextLayout::eachUnit(int start, int end, Visit visit) const
{
    if (m_text.isBytes()) {
        const unsigned char *units = m_text.bytes();
        for (int i = start; i < end; ++i)
            visit(i, static_cast<char16_t>(units[i]));
    } else {
        const char16_t *units = m_text.units();
        for (int i = start; i < end; ++i)
            visit(i, units[i]);
    }
}

qreal TextLayout::widthOf(int start, int end) const
{
    qreal width = 0;
    eachUnit(start, end, [&](int, char16_t unit) { width += unitAdvance(unit); });
    return width;
}

int TextLayout::feedIn(int from, int to, Feed which) const
{
    from = std::max(from, 0);
    to = std::min(to, size());
    if (from >= to)
        return -1;
    const auto length = static_cast<std::size_t>(to - from);
    if (m_text.isBytes()) {
        const unsigned char *text = m_text.bytes();
        const void *feed = which == Feed::Last ? memrchr(text + from, '\n', length)
                                               : std::memchr(text + from, '\n', length);
        return feed ? static_cast<int>(static_cast<const unsigned char *>(feed) - text) : -1;
    }
    const char16_t *text = m_text.units();
    if (which == Feed::Last) {
        // Searched from the end, the feed found stands just before its iterator's base.
        const auto feed = std::find(std::make_reverse_iterator(text + to),
                                    std::make_reverse_iterator(text + from), u'\n');
        return feed.base() == text + from ? -1 : static_cast<int>(feed.base() - text) - 1;
    }
    const char16_t *feed = std::find(text + from, text + to, u'\n');
    return feed == text + to ? -1 : static_cast<int>(feed - text);
}

// A place after a space and not before a line feed, so that the pieces on both sides of it
// begin and end as lines do.
int TextLayout::boundary(int index) const
{
    const int from = index * PieceLength;
    const int to = std::min(from + PieceLength, size());
    for (int at = from; at < to; ++at) {
        if (isBreakSpace(this->at(at - 1)) && !isFeed(at))
            return at;
    }
    return from;
}

bool TextLayout::isPieceStart(int index) const
{
    if (index < 1 || index * PieceLength >= size())
        return false;
    return lastFeedIn((index - 1) * PieceLength, boundary(index)) < 0;
}

// The last place at or before `offset` where a piece starts: the text's start, the character
// after a line feed, or a boundary. A boundary at or before the offset is that of the offset's
// stretch of PieceLength characters or of the one before; a line feed that rules both out lies
// less than three stretches back.
int TextLayout::pieceStartFor(int offset) const
{
    const int stretch = offset / PieceLength;
    int start = 0;
    if (const int feed = lastFeedIn((stretch - 2) * PieceLength, offset); feed >= 0)
        start = feed + 1;
    for (const int index : {stretch - 1, stretch}) {
        if (isPieceStart(index)) {
            const int at = boundary(index);
            if (at <= offset)
                start = std::max(start, at);
        }
    }
    return start;
}

// Where the piece from `start` ends: at the first line feed, the next boundary or the text's
// end, whichever comes first. Of the next two boundaries one starts a piece unless a line feed
// comes first, within the three stretches searched.
int TextLayout::pieceEndFrom(int start) const
{
    const int next = start / PieceLength + 1;
    const int feed = firstFeedIn(start, (next + 2) * PieceLength);
    const int limit = feed >= 0 ? feed : size();
    for (const int index : {next, next + 1}) {
        if (index * PieceLength >= limit)
            break;
        if (isPieceStart(index)) {
            const int at = boundary(index);
            if (at > start && at < limit)
                return at;
        }
    }
    return limit;
}

bool TextLayout::holds(const Piece &piece, int offset) const
{
    if (offset < piece.start || offset > piece.end)
        return false;
    return offset < piece.end || offset == size() || isFeed(offset);
}

const TextLayout::Piece &TextLayout::pieceAt(int offset)
{
    offset = std::clamp(offset, 0, size());
    for (const Piece &piece : m_pieces) {
        if (holds(piece, offset))
            return piece;
    }
    Piece piece;
    piece.start = pieceStartFor(offset);
    piece.end = pieceEndFrom(piece.start);
    piece.lines = breakLines(piece.start, piece.end);
    m_sampledLines += static_cast<std::int64_t>(piece.lines.size());
    m_sampledCharacters += piece.end - piece.start + 1;
    if (m_pieces.size() < KeptPieces) {
        m_pieces.push_back(std::move(piece));
        return m_pieces.back();
    }
    Piece &evicted = m_pieces[m_nextEvicted];
    m_nextEvicted = (m_nextEvicted + 1) % KeptPieces;
    evicted = std::move(piece);
    return evicted;
}

std::vector<TextLayout::Line> TextLayout::breakLines(int start, int end) const
{
    std::vector<Line> lines;
    if (m_text.isBytes())
        breakLinesOf(m_text.bytes(), start, end, lines);
    else
        breakLinesOf(m_text.units(), start, end, lines);
    return lines;
}

// Greedy word wrap: a line ends after the last space that fits; a word wider than the width
// is broken where it reaches the edge. Spaces at a line's end may hang past the edge. Widths are
// summed as integers of 1/1024 pixel, those of bytes straight from their table: an addition of
// floating-point numbers waits for the one before it several times as long. Spaces are the same
// unit in both forms of the text.
template <typename Unit>
void TextLayout::breakLinesOf(const Unit *units, int start, int end, std::vector<Line> &lines) const
{
    const std::int64_t *table = m_unitFixed.data();
    int lineStart = start;
    for (;;) {
        // The first character always fits, however wide.
        int lastBreak = lineStart;
        std::int64_t lineWidth = 0;
        int breakAt = end;
        for (int i = lineStart; i < end; ++i) {
            const char16_t c = units[i];
            std::int64_t width = c < 256 ? table[c] : toFixed(advance(c));
            if (width == Unmeasured)
                width = measureUnit(c);
            const bool space = isBreakSpace(c);
            lastBreak = space ? i + 1 : lastBreak;
            if (!space && lineWidth + width > m_fixedWidth && i > lineStart) {
                breakAt = lastBreak > lineStart ? lastBreak : i;
                break;
            }
            lineWidth += width;
        }
        lines.push_back({lineStart, breakAt - lineStart});
        if (breakAt == end)
            return;
        lineStart = breakAt;
    }
}

TextLayout::Line TextLayout::lineAt(int offset)
{
    const std::vector<Line> &lines = pieceAt(offset).lines;
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](int o, const Line &l) { return o < l.start; });
    return after == lines.begin() ? lines.front() : *(after - 1);
}

std::optional<TextLayout::Line> TextLayout::lineAfter(const Line &line)
{
    const Piece &piece = pieceAt(line.start);
    const auto at = std::find(piece.lines.begin(), piece.lines.end(), line);
    if (at != piece.lines.end() && at + 1 != piece.lines.end())
        return *(at + 1);
    if (piece.end >= size())
        return std::nullopt;
    const int next = isFeed(piece.end) ? piece.end + 1 : piece.end;
    return pieceAt(next).lines.front();
}

std::optional<TextLayout::Line> TextLayout::lineBefore(const Line &line)
{
    const Piece &piece = pieceAt(line.start);
    const auto at = std::find(piece.lines.begin(), piece.lines.end(), line);
    if (at != piece.lines.end() && at != piece.lines.begin())
        return *(at - 1);
    if (line.start == 0)
        return std::nullopt;
    return pieceAt(line.start - 1).lines.back();
}

TextLayout::Line TextLayout::linesOn(Line line, int count)
{
    for (; count > 0; --count) {
        const std::optional<Line> next = lineAfter(line);
        if (!next)
            break;
        line = *next;
    }
    for (; count < 0; ++count) {
        const std::optional<Line> previous = lineBefore(line);
        if (!previous)
            break;
        line = *previous;
    }
    return line;
}

const std::vector<TextLayout::Line> &TextLayout::allLines()
{
    if (!m_allLines) {
        std::vector<Line> lines{lineAt(0)};
        while (const std::optional<Line> next = lineAfter(lines.back()))
            lines.push_back(*next);
        m_allLines = std::move(lines);
    }
    return *m_allLines;
}

int TextLayout::lineIndexOf(int offset)
{
    if (countsExactly()) {
        const std::vector<Line> &lines = allLines();
        const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                            [](int o, const Line &l) { return o < l.start; });
        return std::max(0, static_cast<int>(after - lines.begin()) - 1);
    }
    if (offset >= size())
        return estimatedLineCount() - 1;
    if (m_sampledCharacters == 0)
        pieceAt(offset);
    return static_cast<int>(offset * m_sampledLines / m_sampledCharacters);
}

int TextLayout::estimatedLineCount()
{
    if (countsExactly())
        return static_cast<int>(allLines().size());
    if (m_sampledCharacters == 0)
        pieceAt(0);
    return static_cast<int>(
        std::max<std::int64_t>(1, (size() + 1) * m_sampledLines / m_sampledCharacters));
}

qreal TextLayout::xOf(int offset)
{
    return widthOf(lineAt(offset).start, offset);
}

int TextLayout::offsetIn(const Line &line, qreal x) const
{
    qreal left = 0;
    for (int i = line.start; i < line.end(); ++i) {
        const qreal width = advance(at(i));
        if (x < left + width / 2)
            return i;
        left += width;
    }
    return line.end();
}

int TextLayout::moved(int offset, Move move, int pageLines)
{
    const Line line = lineAt(offset);
    const qreal x = widthOf(line.start, offset);
    switch (move) {
    case Move::Left:
        return std::max(0, offset - 1);
    case Move::Right:
        return std::min(size(), offset + 1);
    case Move::Up:
        if (const std::optional<Line> previous = lineBefore(line))
            return offsetIn(*previous, x);
        return 0;
    case Move::Down:
        if (const std::optional<Line> next = lineAfter(line))
            return offsetIn(*next, x);
        return size();
    case Move::LineStart:
        return line.start;
    case Move::LineEnd:
        return line.end();
    case Move::PageUp:
        return offsetIn(linesOn(line, -pageLines), x);
    case Move::PageDown:
        return offsetIn(linesOn(line, pageLines), x);
    case Move::Start:
        return 0;
    case Move::End:
        break;
    }
    return size();
}

} // namespace faunapad
