#include "app/textlayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace faunapad {

namespace {

bool isBreakSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

TextLayout::TextLayout(CharacterWidth width)
    : m_measure(std::move(width))
{
    m_latinAdvance.fill(-1);
    restart();
}

void TextLayout::setText(const QString &text)
{
    m_text = text;
    restart();
}

void TextLayout::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    restart();
}

void TextLayout::remeasure()
{
    m_latinAdvance.fill(-1);
    m_otherAdvance.clear();
    restart();
}

void TextLayout::restart()
{
    m_lines.clear();
    m_nextStart = 0;
    m_complete = false;
}

qreal TextLayout::advance(char16_t c) const
{
    if (c < m_latinAdvance.size()) {
        qreal &width = m_latinAdvance[c];
        if (width < 0)
            width = m_measure(c);
        return width;
    }
    auto found = m_otherAdvance.find(c);
    if (found == m_otherAdvance.end())
        found = m_otherAdvance.insert(c, m_measure(c));
    return found.value();
}

qreal TextLayout::widthOf(int start, int end) const
{
    const char16_t *units = reinterpret_cast<const char16_t *>(m_text.constData());
    qreal width = 0;
    for (int i = start; i < end; ++i)
        width += advance(units[i]);
    return width;
}

// Greedy word wrap: a line ends after the last space that fits; a word wider than the width
// is broken where it reaches the edge. Spaces at a line's end may hang past the edge. A line
// feed ends a paragraph; it is found as the line is measured, so a long paragraph is never
// searched ahead.
void TextLayout::breakNextLine()
{
    const char16_t *units = reinterpret_cast<const char16_t *>(m_text.constData());
    const int start = m_nextStart;
    const int end = size();
    int lastBreak = start;
    qreal lineWidth = 0;
    for (int i = start; i < end; ++i) {
        const char16_t c = units[i];
        if (c == u'\n') {
            m_lines.push_back({start, i - start});
            m_nextStart = i + 1;
            return;
        }
        const qreal width = advance(c);
        if (isBreakSpace(c)) {
            lastBreak = i + 1;
        } else if (lineWidth + width > m_width && i > start) {
            const int breakAt = lastBreak > start ? lastBreak : i;
            m_lines.push_back({start, breakAt - start});
            m_nextStart = breakAt;
            return;
        }
        lineWidth += width;
    }
    m_lines.push_back({start, end - start});
    m_complete = true;
    m_nextStart = end + 1;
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
    const char16_t *units = reinterpret_cast<const char16_t *>(m_text.constData());
    qreal left = 0;
    for (int i = l.start; i < l.end(); ++i) {
        const qreal width = advance(units[i]);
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
