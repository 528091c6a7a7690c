#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace faunapad {

// Line breaking and cursor movement of the text pane, apart from any widget. Characters are
// measured by the function it is given, so it works alike with a font and with fixed widths.
//
// Lines are broken lazily, as far as someone asks for (the lines in view, the line of an
// offset), so a text of millions of characters is ready at once and only the part that is
// looked at costs anything. Each character is measured once, on first use; Latin-1 ones into a
// table.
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
    void setText(const QString &text);
    const QString &text() const { return m_text; }
    int size() const { return static_cast<int>(m_text.size()); }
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

    qreal advance(char16_t c) const;
    qreal widthOf(int start, int end) const;

private:
    void restart();
    void breakThroughLine(int index);
    void breakThroughOffset(int offset);
    void breakNextLine();

    CharacterWidth m_measure;
    QString m_text;
    qreal m_width = 1;
    std::vector<Line> m_lines;
    // Where the next line to break starts.
    int m_nextStart = 0;
    bool m_complete = false;
    // Advances of Latin-1 characters (negative until measured), and of others.
    mutable std::array<qreal, 256> m_latinAdvance{};
    mutable QHash<char16_t, qreal> m_otherAdvance;
};

} // namespace faunapad
