#pragma once

#include "data/compacttext.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace faunapad {

// Line breaking and cursor movement of the text pane, apart from any widget. Characters are
// measured by the function it is given, so it works alike with a font and with fixed widths.
//
// Lines are broken lazily, as far as someone asks for (the lines in view, the line of an
// offset), so a text of millions of characters is ready at once and only the part that is
// looked at costs anything. Each character is measured once, on first use; those a byte of the
// text can stand for into a table. A text whose characters the data file's code page has, such
// as the topic list, is held one byte a character (compacttext.h).
class TextLayout
{
public:
    using CharacterWidth = std::function<qreal(char16_t)>;

    struct Line
    {
        int start = 0;
        int length = 0;
        int end() const { return start + length; }
    };

    enum class Move { Left, Right, Up, Down, LineStart, LineEnd, PageUp, PageDown, Start, End };

    explicit TextLayout(CharacterWidth width);

    // The text, broken again from its start.
    void setText(const CompactText &text);
    void setText(const QString &text) { setText(CompactText(text)); }
    QString text() const { return m_text.toString(); }
    const CompactText &compactText() const { return m_text; }
    int size() const { return m_text.size(); }
    char16_t at(int offset) const { return m_text.at(offset); }
    // `length` characters from `start`.
    QString mid(int start, int length) const;
    // The width lines must fit in; a new width breaks the text again.
    void setWidth(qreal width);
    // Forgets every measured width (the font changed) and breaks the text again.
    void remeasure();

    // The line with this index, broken if it has not been yet; the last line if there are
    // fewer.
    Line line(int index);
    // True when the text has a line with this index, which is then broken.
    bool hasLine(int index)
    {
        breakThroughLine(index);
        return index >= 0 && index < static_cast<int>(m_lines.size());
    }
    // Index of the line that holds `offset` (an offset at a line's end belongs to it).
    int lineOf(int offset);
    // Number of lines: exact once the whole text is broken, which this forces.
    int lineCount();
    // Number of lines as far as known: the lines broken so far and, for the rest of the text,
    // as many as the same number of characters has taken up to here. Breaks nothing.
    int estimatedLineCount() const;
    bool isComplete() const { return m_complete; }

    // Horizontal position of `offset` from the start of its line.
    qreal xOf(int offset);
    // The offset in line `index` nearest to `x` (from the line's start).
    int offsetAt(int index, qreal x);
    // Where the cursor at `offset` goes; a page is `pageLines` lines.
    int moved(int offset, Move move, int pageLines);

    // Width of the character `c`.
    qreal advance(char16_t c) const;
    qreal widthOf(int start, int end) const;

private:
    void restart();
    void breakThroughLine(int index);
    void breakThroughOffset(int offset);
    void breakNextLine();
    template <typename Unit> void breakNextLineOf(const Unit *units);
    // Where the paragraph that holds `from` ends: at its line feed or at the end of the text.
    int paragraphEnd(int from);
    template <typename Visit> void eachUnit(int start, int end, Visit visit) const;
    void measureUnits() const;
    // Width of a unit of the text as held: a byte stands for its character in the code page.
    qreal unitAdvance(char16_t unit) const;

    CharacterWidth m_measure;
    CompactText m_text;
    qreal m_width = 1;
    std::int64_t m_fixedWidth = 1024; // m_width in 1/1024 pixel
    std::vector<Line> m_lines;
    // Where the next line to break starts, and the line feed (or the end) after it.
    int m_nextStart = 0;
    int m_paragraphEnd = -1;
    bool m_complete = false;
    // Advances of the characters a unit below 256 stands for (a byte of the code page, or a
    // Latin-1 character of UTF-16), all measured at once on first use, and of others.
    mutable bool m_unitsMeasured = false;
    mutable bool m_measuredForBytes = true;
    mutable std::array<qreal, 256> m_unitAdvance{};
    mutable std::array<std::int64_t, 256> m_unitFixed{};
    mutable QHash<char16_t, qreal> m_otherAdvance;
};

} // namespace faunapad
