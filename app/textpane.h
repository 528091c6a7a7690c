#pragma once

#include "app/textlayout.h"
#include "topics/linkedtext.h"

#include <QAbstractScrollArea>
#include <QString>

#include <optional>

namespace faunapad {

// The right screen: a read-only, word-wrapped, selectable text pane that scrolls vertically.
//
// Its TextLayout breaks only the lines around those looked at, and the pane shapes and draws
// only the lines in view, so a list of a million topic names shows as quickly as a sentence.
// Its place is its first line in view, not a count of lines from the start: a new width or
// font breaks the lines in view again, with the same text first, wherever it is in the text.
// The scroll bar's range is estimated for a long text and refined as more of it is seen.
// Screen readers reach its text through Qt's accessible text interface (textpaneaccessible.h).
//
// Names in a linked text (the topic list, the finds) open their topic: the pointer is a hand
// over them, a click (not a drag) opens one, and so does Enter or Ctrl+Enter with the caret in
// it, or a screen reader's press action.
class TextPane : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TextPane(QWidget *parent = nullptr);

    // The text is held one byte a character where it can be (textlayout.h).
    void setPlainText(const QString &text);
    // The text with its names and the hits to emphasise.
    void setLinkedText(const LinkedText &text);
    QString toPlainText() const { return m_layout.text(); }
    int textLength() const { return m_layout.size(); }
    // `length` characters of the text from `start`.
    QString textPart(int start, int length) const { return m_layout.mid(start, length); }

    // Selection and keyboard cursor, as offsets into the text.
    int cursorPosition() const { return m_cursor; }
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    QString selectedText() const;
    void setSelection(int anchor, int cursor);
    void selectAll();
    void copy() const;

    // Wrapped lines, as the pane shows them at its current width: the text of the line `row`
    // rows below the top of the pane (above it where negative), and the index of the top line,
    // exact for short texts and estimated for long ones (textlayout.h).
    QString visibleLineText(int row) const;
    int firstVisibleLine() const;
    // Where the character at `offset` sits in the viewport (above or below it when out of
    // view), and the offset nearest a point.
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint &viewportPoint) const;
    // Scrolls so that the line holding `offset` is in view.
    void ensureVisible(int offset);

    // The name the caret is in or just after, and opening it (false when there is none).
    std::optional<CharacterRange> nameAtCursor() const;
    bool openNameAtCursor();

    QSize sizeHint() const override;

signals:
    // A name was opened: its text, as the pane shows it.
    void nameOpened(const QString &name);

protected:
    bool event(QEvent *event) override;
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
    using Move = TextLayout::Move;

    void showText(const CompactText &text, const CharacterMarks &names, const CharacterMarks &hits);
    void releaseAfterThisEvent();
    // Shows `top` as the first line, or the line that shows the end of the text at the bottom
    // where fewer lines follow it than the pane holds, and keeps its first character as the one
    // to keep at the top.
    void scrollTo(const TextLayout::Line &top);
    // The lines broken anew at a new width or font: the line that holds the character kept at
    // the top comes first.
    void layOutAgain();
    void placeTop(const TextLayout::Line &top);
    void updateScrollBar();
    // The line `row` rows from the top, or the first or last.
    TextLayout::Line lineInRow(int row) const;
    // The row of the line that holds `offset`, where it is within `reach` rows of the pane's;
    // else just out of view on its side.
    int rowOf(int offset, int reach) const;
    qreal availableWidth() const;
    int lineHeight() const;
    int visibleLineCount() const;
    bool handleMovement(QKeyEvent *event);
    void moveCursor(int offset, bool keepAnchor);
    void selectionChanged();
    void drawLine(QPainter &painter, const TextLayout::Line &line, int y) const;
    void drawLinkedLine(QPainter &painter, const TextLayout::Line &line, int baseline) const;
    std::optional<CharacterRange> nameUnder(const QPoint &viewportPoint) const;
    void openName(const CharacterRange &name);

    // Broken further whenever more of the text is looked at, from const queries too.
    mutable TextLayout m_layout;
    // The first line in view; the character the user scrolled to, which a new width keeps in
    // that line; whether the last line is in view; and whether the scroll bar's value is being
    // set to follow the lines.
    TextLayout::Line m_top;
    int m_keptTop = 0;
    bool m_atEnd = true;
    bool m_followingLines = false;
    int m_anchor = 0;
    int m_cursor = 0;
    bool m_selecting = false;
    CharacterMarks m_names;
    CharacterMarks m_hits;
    // The name a left press landed on, which its release opens unless the press dragged.
    std::optional<CharacterRange> m_pressedName;
};

} // namespace faunapad
