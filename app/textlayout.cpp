#include "app/textlayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace faunapad {

namespace {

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
    restart();
}

void TextLayout::setText(const CompactText &text)
{
    m_text = text;
    if (m_measuredForBytes != text.isBytes())
        m_unitsMeasured = false;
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
    m_unitsMeasured = false;
    m_otherAdvance.clear();
    restart();
}

void TextLayout::restart()
{
    m_lines.clear();
    m_nextStart = 0;
    m_paragraphEnd = -1;
    m_complete = false;
}

void TextLayout::measureUnits() const
{
    m_measuredForBytes = m_text.isBytes();
    const std::array<char16_t, 256> &page = dataCodePage();
    for (std::size_t unit = 0; unit < m_unitAdvance.size(); ++unit) {
        const auto c = static_cast<char16_t>(unit);
        m_unitAdvance[unit] = m_measure(m_measuredForBytes ? page[unit] : c);
        m_unitFixed[unit] = toFixed(m_unitAdvance[unit]);
    }
    m_unitsMeasured = true;
}

qreal TextLayout::unitAdvance(char16_t unit) const
{
    if (unit >= m_unitAdvance.size())
        return advance(unit);
    if (!m_unitsMeasured)
        measureUnits();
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

void TextLayout::breakNextLine()
{
    if (!m_unitsMeasured)
        measureUnits();
    if (m_text.isBytes())
        breakNextLineOf(m_text.bytes());
    else
        breakNextLineOf(m_text.units());
}

// Greedy word wrap: a line ends after the last space that fits; a word wider than the width
// is broken where it reaches the edge. Spaces at a line's end may hang past the edge. A line
// feed ends a paragraph; it is found as the line is measured, so a long paragraph is never
// searched ahead. A width change breaks every line up to the one in view again, so widths are
// summed as integers of 1/1024 pixel, Latin-1 ones straight from their table: an addition of
// floating-point numbers waits for the one before it several times as long. Spaces and line
// feeds are the same unit in both forms of the text.
template <typename Unit> void TextLayout::breakNextLineOf(const Unit *units)
{
    const std::int64_t *table = m_unitFixed.data();
    const int start = m_nextStart;
    const int end = paragraphEnd(start);
    // The first character always fits, however wide.
    int lastBreak = start;
    std::int64_t lineWidth = 0;
    for (int i = start; i < end; ++i) {
        const char16_t c = units[i];
        const std::int64_t width = c < 256 ? table[c] : toFixed(advance(c));
        const bool space = isBreakSpace(c);
        lastBreak = space ? i + 1 : lastBreak;
        if (!space && lineWidth + width > m_fixedWidth && i > start) {
            const int breakAt = lastBreak > start ? lastBreak : i;
            m_lines.push_back({start, breakAt - start});
            m_nextStart = breakAt;
            return;
        }
        lineWidth += width;
    }
    m_lines.push_back({start, end - start});
    m_nextStart = end + 1;
    m_complete = end == size();
}

int TextLayout::paragraphEnd(int from)
{
    if (m_paragraphEnd < from) {
        if (m_text.isBytes()) {
            const unsigned char *text = m_text.bytes();
            const void *feed =
                std::memchr(text + from, '\n', static_cast<std::size_t>(size() - from));
            m_paragraphEnd =
                feed ? static_cast<int>(static_cast<const unsigned char *>(feed) - text) : size();
        } else {
            const char16_t *text = m_text.units();
            const char16_t *feed = std::find(text + from, text + size(), u'\n');
            m_paragraphEnd = static_cast<int>(feed - text);
        }
    }
    return m_paragraphEnd;
}

void TextLayout::breakThroughLine(int index)
{
    while (!m_complete && static_cast<int>(m_lines.size()) <= index)
        breakNextLine();
}

void TextLayout::breakThroughOffset(int offset)
{
    while (!m_complete && m_nextStart <= offset)
        breakNextLine();
}

TextLayout::Line TextLayout::line(int index)
{
    breakThroughLine(std::max(0, index));
    const int last = static_cast<int>(m_lines.size()) - 1;
    return m_lines[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int TextLayout::lineOf(int offset)
{
    breakThroughOffset(offset);
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](int o, const Line &l) { return o < l.start; });
    return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int TextLayout::lineCount()
{
    breakThroughLine(std::numeric_limits<int>::max() - 1);
    return static_cast<int>(m_lines.size());
}

int TextLayout::estimatedLineCount() const
{
    const int broken = static_cast<int>(m_lines.size());
    if (m_complete)
        return broken;
    if (broken == 0 || m_nextStart == 0)
        return 1;
    const double perCharacter = static_cast<double>(broken) / m_nextStart;
    return broken + static_cast<int>(std::ceil((size() - m_nextStart) * perCharacter));
}

qreal TextLayout::xOf(int offset)
{
    return widthOf(line(lineOf(offset)).start, offset);
}

int TextLayout::offsetAt(int index, qreal x)
{
    const Line l = line(index);
    qreal left = 0;
    for (int i = l.start; i < l.end(); ++i) {
        const qreal width = advance(at(i));
        if (x < left + width / 2)
            return i;
        left += width;
    }
    return l.end();
}

int TextLayout::moved(int offset, Move move, int pageLines)
{
    const int index = lineOf(offset);
    const Line l = line(index);
    const qreal x = widthOf(l.start, offset);
    const auto toLine = [&](int target) {
        return offsetAt(std::max(0, target), x);
    };
    const auto isLast = [&](int i) {
        breakThroughLine(i + 1);
        return i + 1 >= static_cast<int>(m_lines.size());
    };
    switch (move) {
    case Move::Left:
        return std::max(0, offset - 1);
    case Move::Right:
        return std::min(size(), offset + 1);
    case Move::Up:
        return index == 0 ? 0 : toLine(index - 1);
    case Move::Down:
        return isLast(index) ? size() : toLine(index + 1);
    case Move::LineStart:
        return l.start;
    case Move::LineEnd:
        return l.end();
    case Move::PageUp:
        return toLine(index - pageLines);
    case Move::PageDown:
        return toLine(index + pageLines);
    case Move::Start:
        return 0;
    case Move::End:
        break;
    }
    return size();
}

} // namespace faunapad
