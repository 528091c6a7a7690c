#pragma once

#include "data/compacttext.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace faunapad {

// Line breaking and cursor movement of the text pane, apart from any widget. Characters are
// measured by the function it is given, so it works alike with a font and with fixed widths.
//
// Lines are found from any offset without breaking the text before it: a paragraph longer
// than PieceLength characters (the topic list is one paragraph of millions) is cut into pieces
// after a space at about every PieceLength characters, at places that depend on the text alone,
// and a line never runs on from one piece to the next. So the lines around an offset are those
// of its piece, and a new width costs the lines in view, wherever they are. Short texts keep
// the greedy breaking of the whole paragraph; a long one has a slightly short line where a
// piece ends. Line numbers are exact for texts of up to ExactLength characters and estimated
// from the pieces broken so far beyond.
//
// Each character is measured once, on first use; those a byte of the text can stand for into a
// table. A text whose characters the data file's code page has, such as the topic list, is held
// one byte a character (compacttext.h).
class TextLayout
{
public:
    using CharacterWidth = std::function<qreal(char16_t)>;

    struct Line
    {
        int start = 0;
        int length = 0;
        int end() const { return start + length; }
        bool operator==(const Line &other) const
        {
            return start == other.start && length == other.length;
        }
        bool operator!=(const Line &other) const { return !(*this == other); }
    };

    enum class Move { Left, Right, Up, Down, LineStart, LineEnd, PageUp, PageDown, Start, End };

    static constexpr int PieceLength = 4096;
    static constexpr int ExactLength = 65536;

    explicit TextLayout(CharacterWidth width);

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

    // The line that holds `offset`: the last line that starts at or before it, so the offset
    // of a line feed, or of the text's end, belongs to the line it ends.
    Line lineAt(int offset);
    // The lines next to `line`, where there is one.
    std::optional<Line> lineAfter(const Line &line);
    std::optional<Line> lineBefore(const Line &line);
    // The line `count` lines after `line` (before it where negative), or the first or last
    // line where the text has fewer.
    Line linesOn(Line line, int count);

    // Index of the line that holds `offset`, and the number of lines: exact for short texts,
    // else estimated from the lines per character of the pieces broken so far.
    int lineIndexOf(int offset);
    int estimatedLineCount();
    bool countsExactly() const { return size() <= ExactLength; }

    // Horizontal position of `offset` from the start of its line.
    qreal xOf(int offset);
    // The offset in `line` nearest to `x` (from the line's start).
    int offsetIn(const Line &line, qreal x) const;
    // Where the cursor at `offset` goes; a page is `pageLines` lines.
    int moved(int offset, Move move, int pageLines);

    // Width of the character `c`.
    qreal advance(char16_t c) const;
    qreal widthOf(int start, int end) const;

private:
    // A run of the text broken into lines on its own: from `start` up to `end`, where a line
    // feed, the end of the text or the start of the next piece stands.
    struct Piece
    {
        int start = 0;
        int end = 0;
        std::vector<Line> lines;
    };

    void restart();
    // The piece that holds `offset`, broken into lines; kept among a few recent ones.
    const Piece &pieceAt(int offset);
    bool holds(const Piece &piece, int offset) const;
    int pieceStartFor(int offset) const;
    int pieceEndFrom(int start) const;
    // Where piece `index` (>= 1) of a long paragraph would start: the first character after a
    // space from `index` * PieceLength on, within PieceLength characters. It starts a piece
    // unless a line feed comes less than PieceLength characters before that.
    int boundary(int index) const;
    bool isPieceStart(int index) const;
    bool isFeed(int offset) const { return offset < size() && at(offset) == u'\n'; }
    // Position of the last line feed in [from, to), or of the first one; -1 where there is none.
    enum class Feed { First, Last };
    int feedIn(int from, int to, Feed which) const;
    int lastFeedIn(int from, int to) const { return feedIn(from, to, Feed::Last); }
    int firstFeedIn(int from, int to) const { return feedIn(from, to, Feed::First); }
    std::vector<Line> breakLines(int start, int end) const;
    template <typename Unit>
    void breakLinesOf(const Unit *units, int start, int end, std::vector<Line> &lines) const;
    // Every line of a short text, in order.
    const std::vector<Line> &allLines();
    template <typename Visit> void eachUnit(int start, int end, Visit visit) const;
    void forgetUnitAdvances();
    std::int64_t measureUnit(char16_t unit) const;
    // Width of a unit of the text as held: a byte stands for its character in the code page.
    qreal unitAdvance(char16_t unit) const;

    CharacterWidth m_measure;
    CompactText m_text;
    qreal m_width = 1;
    std::int64_t m_fixedWidth = 1024; // m_width in 1/1024 pixel
    // The pieces broken most recently, and the next one to give way.
    std::vector<Piece> m_pieces;
    std::size_t m_nextEvicted = 0;
    // Lines and characters of the pieces broken so far, for the estimates.
    std::int64_t m_sampledLines = 0;
    std::int64_t m_sampledCharacters = 0;
    std::optional<std::vector<Line>> m_allLines;
    // Advances of the characters a unit below 256 stands for (a byte of the code page, or a
    // Latin-1 character of UTF-16), each measured on its first use, and of others.
    static constexpr std::int64_t Unmeasured = std::numeric_limits<std::int64_t>::min();
    mutable bool m_measuredForBytes = true;
    mutable std::array<qreal, 256> m_unitAdvance{};
    mutable std::array<std::int64_t, 256> m_unitFixed{};
    mutable QHash<char16_t, qreal> m_otherAdvance;
};

} // namespace faunapad
