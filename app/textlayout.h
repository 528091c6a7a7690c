#pragma once

#include <QByteArray>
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
// looked at costs anything. Each character is measured once, on first use; Latin-1 ones into a
// table. A text whose characters are all Latin-1, such as the topic list, is held one byte a
// character.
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
    QString text() const;
    int size() const { return m_size; }
    char16_t at(int offset) const
    {
        return m_isLatin1 ? static_cast<unsigned char>(m_latin1[offset]) : m_wide[offset].unicode();
    }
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
    void measureLatin1() const;

    CharacterWidth m_measure;
    // The text: its bytes when every character is Latin-1, else its UTF-16.
    bool m_isLatin1 = true;
    QByteArray m_latin1;
    QString m_wide;
    int m_size = 0;
    qreal m_width = 1;
    std::int64_t m_fixedWidth = 1024; // m_width in 1/1024 pixel
    std::vector<Line> m_lines;
    // Where the next line to break starts, and the line feed (or the end) after it.
    int m_nextStart = 0;
    int m_paragraphEnd = -1;
    bool m_complete = false;
    // Advances of Latin-1 characters, all measured at once on first use, and of others.
    mutable bool m_latinMeasured = false;
    mutable std::array<qreal, 256> m_latinAdvance{};
    mutable std::array<std::int64_t, 256> m_latinFixed{};
    mutable QHash<char16_t, qreal> m_otherAdvance;
};

} // namespace faunapad
