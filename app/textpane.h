#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace faunapad {

// The right screen: a read-only, word-wrapped, selectable text pane that scrolls vertically.
//
// It finds the line breaks of the whole text with cached character widths (one cheap pass,
// however long the text) and shapes and draws only the lines in view, so a list of a hundred
// thousand topic names shows as quickly as a sentence. Screen readers reach its text through
// Qt's accessible text interface.
class TextPane : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TextPane(QWidget *parent = nullptr);

    void setPlainText(const QString &text);
    QString toPlainText() const { return m_text; }
    bool isReadOnly() const { return true; }
    Qt::TextInteractionFlags textInteractionFlags() const
    {
        return Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    }

    // Selection and keyboard cursor, as offsets into the text.
    int cursorPosition() const { return m_cursor; }
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    QString selectedText() const;
    void setSelection(int anchor, int cursor);
    void selectAll();
    void copy() const;

    // Wrapped lines, as the pane shows them at its current width.
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    QString lineText(int line) const;
    int firstVisibleLine() const;
    // Where the character at `offset` sits in the viewport, and the offset nearest a point.
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint &viewportPoint) const;
    // Scrolls so that the line holding `offset` is in view.
    void ensureVisible(int offset);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Line
    {
        int start;
        int length;
    };
    enum class Move { Left, Right, Up, Down, LineStart, LineEnd, PageUp, PageDown, Start, End };

    void wrapText();
    void wrapParagraph(int start, int end, qreal available);
    void updateScrollRange();
    qreal advance(QChar c) const;
    const std::array<qreal, 256> &measureLatin1() const;
    qreal widthOf(int start, int end) const;
    qreal availableWidth() const;
    int lineHeight() const;
    int visibleLineCount() const;
    int lineOf(int offset) const;
    int offsetInLine(int line, qreal x) const;
    int moved(int offset, Move move) const;
    bool handleMovement(QKeyEvent *event);
    void moveCursor(int offset, bool keepAnchor);
    void selectionChanged();
    void drawLine(QPainter &painter, int line, int y) const;

    QString m_text;
    std::vector<Line> m_lines;
    int m_anchor = 0;
    int m_cursor = 0;
    bool m_selecting = false;
    // Advances of Latin-1 characters, all measured on first use (negative until then); other
    // characters are measured one by one.
    mutable std::array<qreal, 256> m_latinAdvance{};
    mutable QHash<char16_t, qreal> m_otherAdvance;
};

} // namespace faunapad
