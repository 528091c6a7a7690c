#include "app/textpane.h"

#include "app/textpaneaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace faunapad {

namespace {

constexpr int Margin = 4;

} // namespace

TextPane::TextPane(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_layout([this](char16_t c) { return QFontMetricsF(font()).horizontalAdvance(QChar(c)); })
{
    installTextPaneAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The pointer turns into a hand over names, so it follows the mouse without a button too.
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(1);
}

QSize TextPane::sizeHint() const
{
    return {256, 192};
}

void TextPane::setPlainText(const QString &text)
{
    showText(CompactText(text), {}, {});
}

void TextPane::setLinkedText(const LinkedText &text)
{
    showText(text.text, text.names, text.hits);
}

void TextPane::showText(const CompactText &text, const CharacterMarks &names,
                        const CharacterMarks &hits)
{
    m_pendingTop.reset();
    // The old text is built again only for a screen reader that is listening.
    const QString old = QAccessible::isActive() ? m_layout.text() : QString();
    m_names = names;
    m_hits = hits;
    m_pressedName.reset();
    viewport()->setCursor(Qt::IBeamCursor);
    m_layout.setText(text);
    m_anchor = m_cursor = 0;
    verticalScrollBar()->setValue(0);
    layOut();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text.toString());
        QAccessible::updateAccessibility(&event);
    }
}

std::optional<CharacterRange> TextPane::nameAtCursor() const
{
    return nameAtCaret(m_names, m_cursor);
}

bool TextPane::openNameAtCursor()
{
    const std::optional<CharacterRange> name = nameAtCursor();
    if (name)
        openName(*name);
    return name.has_value();
}

// The pane's text may be replaced while the name is opened, so nothing is looked at after.
void TextPane::openName(const CharacterRange &name)
{
    emit nameOpened(m_layout.mid(name.start, name.length()));
}

// The name whose character lies under the point, not merely nearest it.
std::optional<CharacterRange> TextPane::nameUnder(const QPoint &point) const
{
    if (m_names.empty())
        return std::nullopt;
    const int at = offsetAt(point);
    for (const int offset : {at, at - 1}) {
        if (m_names.isMarked(offset) && characterRect(offset).contains(point))
            return m_names.runAt(offset);
    }
    return std::nullopt;
}

QString TextPane::selectedText() const
{
    return m_layout.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextPane::setSelection(int anchor, int cursor)
{
    const int size = m_layout.size();
    m_anchor = std::clamp(anchor, 0, size);
    m_cursor = std::clamp(cursor, 0, size);
    ensureVisible(m_cursor);
    selectionChanged();
}

void TextPane::selectAll()
{
    setSelection(0, m_layout.size());
}

void TextPane::copy() const
{
    if (selectionStart() < selectionEnd())
        QGuiApplication::clipboard()->setText(selectedText());
}

void TextPane::selectionChanged()
{
    viewport()->update();
    if (!QAccessible::isActive())
        return;
    QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
    event.setCursorPosition(m_cursor);
    QAccessible::updateAccessibility(&event);
}

qreal TextPane::availableWidth() const
{
    return std::max(1, viewport()->width() - 2 * Margin);
}

int TextPane::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int TextPane::visibleLineCount() const
{
    return std::max(1, (viewport()->height() - 2 * Margin) / lineHeight());
}

void TextPane::layOut()
{
    m_layout.setWidth(availableWidth());
    breakLinesInView();
}

// Breaks the lines in view, one more for the next step down, and sets the scroll range from
// the lines known so far, which grows exact as the user scrolls on.
void TextPane::breakLinesInView()
{
    m_layout.line(firstVisibleLine() + visibleLineCount());
    updateScrollRange();
}

void TextPane::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, std::max(0, m_layout.estimatedLineCount() - visibleLineCount()));
    bar->setPageStep(visibleLineCount());
}

QString TextPane::lineText(int line) const
{
    const TextLayout::Line l = m_layout.line(line);
    return m_layout.mid(l.start, l.length);
}

int TextPane::firstVisibleLine() const
{
    settle();
    return verticalScrollBar()->value();
}

QRect TextPane::characterRect(int offset) const
{
    const int line = m_layout.lineOf(offset);
    const int x = Margin + qRound(m_layout.xOf(offset));
    const int width = offset < m_layout.size() ? qRound(m_layout.advance(m_layout.at(offset))) : 1;
    const int y = Margin + (line - firstVisibleLine()) * lineHeight();
    return {x, y, std::max(1, width), lineHeight()};
}

int TextPane::offsetAt(const QPoint &point) const
{
    const int line = std::max(0, firstVisibleLine() + (point.y() - Margin) / lineHeight());
    return m_layout.offsetAt(line, point.x() - Margin);
}

void TextPane::ensureVisible(int offset)
{
    settle();
    const int line = m_layout.lineOf(offset);
    QScrollBar *bar = verticalScrollBar();
    updateScrollRange();
    if (line < bar->value())
        bar->setValue(line);
    else if (line >= bar->value() + visibleLineCount())
        bar->setValue(line - visibleLineCount() + 1);
}

void TextPane::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const int first = firstVisibleLine();
    const int last = first + visibleLineCount() + 1;
    for (int line = first; line < last && m_layout.hasLine(line); ++line)
        drawLine(painter, line, Margin + (line - first) * lineHeight());
    if (hasFocus() && selectionStart() == selectionEnd()) {
        const QRect caret = characterRect(m_cursor);
        painter.fillRect(caret.x(), caret.y(), 1, caret.height(), palette().color(QPalette::Text));
    }
}

void TextPane::drawLine(QPainter &painter, int line, int y) const
{
    const TextLayout::Line l = m_layout.line(line);
    const int from = std::clamp(selectionStart(), l.start, l.end());
    const int to = std::clamp(selectionEnd(), l.start, l.end());
    if (from < to) {
        const qreal left = Margin + m_layout.widthOf(l.start, from);
        painter.fillRect(QRectF(left, y, m_layout.widthOf(from, to), lineHeight()),
                         palette().color(QPalette::Highlight));
    }
    if (!m_names.empty() || !m_hits.empty())
        return drawLinkedLine(painter, l, y + fontMetrics().ascent());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(Margin, y + fontMetrics().ascent()), lineText(line));
}

// Draws the line in pieces, each where the layout places it: names underlined in the link
// colour, hits in the bright colour, the rest as plain text.
void TextPane::drawLinkedLine(QPainter &painter, const TextLayout::Line &line, int baseline) const
{
    const int end = line.end();
    for (int at = line.start; at < end;) {
        int next = end;
        for (const CharacterMarks *marks : {&m_names, &m_hits}) {
            if (const std::optional<CharacterRange> run = marks->firstRunIn(at, end))
                next = std::min(next, run->start == at ? run->end : run->start);
        }
        const bool name = m_names.isMarked(at);
        const bool hit = m_hits.isMarked(at);
        QFont font = painter.font();
        font.setUnderline(name);
        painter.setFont(font);
        painter.setPen(palette().color(hit    ? QPalette::BrightText
                                       : name ? QPalette::Link
                                              : QPalette::Text));
        painter.drawText(QPointF(Margin + m_layout.widthOf(line.start, at), baseline),
                         m_layout.mid(at, next - at));
        at = next;
    }
}

// A new width or font keeps the same text at the top of the pane. The lines are broken anew
// only up to the one that holds it, and only once the pane is looked at again, so that the new
// width and the new font of one enlargement step cost one breaking.
void TextPane::resizeEvent(QResizeEvent *event)
{
    keepTopLine();
    QAbstractScrollArea::resizeEvent(event);
    m_layout.setWidth(availableWidth());
}

void TextPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        keepTopLine();
        m_layout.remeasure();
    }
    QAbstractScrollArea::changeEvent(event);
}

void TextPane::keepTopLine()
{
    if (!m_pendingTop)
        m_pendingTop = m_layout.line(verticalScrollBar()->value()).start;
}

void TextPane::settle() const
{
    if (!m_pendingTop)
        return;
    const int top = *std::exchange(m_pendingTop, std::nullopt);
    auto *self = const_cast<TextPane *>(this);
    self->m_layout.setWidth(availableWidth());
    const int line = m_layout.lineOf(top);
    self->updateScrollRange();
    self->verticalScrollBar()->setValue(line);
    self->breakLinesInView();
}

void TextPane::scrollContentsBy(int, int)
{
    breakLinesInView();
    viewport()->update();
}

void TextPane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = true;
    m_pressedName = nameUnder(event->position().toPoint());
    moveCursor(offsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextPane::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting)
        moveCursor(offsetAt(event->position().toPoint()), true);
    if (!m_names.empty()) {
        const bool overName = nameUnder(event->position().toPoint()).has_value();
        viewport()->setCursor(overName ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
}

void TextPane::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && selectionStart() < selectionEnd())
        clipboard->setText(selectedText(), QClipboard::Selection);
    // A click on a name opens it; a drag from it has selected text instead.
    const std::optional<CharacterRange> pressed = std::exchange(m_pressedName, std::nullopt);
    if (pressed && selectionStart() == selectionEnd() &&
        nameUnder(event->position().toPoint()) == pressed)
        openName(*pressed);
}

// Selects the word under the pointer: the run of characters between spaces.
void TextPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int at = offsetAt(event->position().toPoint());
    int start = at;
    int end = at;
    const int size = m_layout.size();
    while (start > 0 && !QChar(m_layout.at(start - 1)).isSpace())
        --start;
    while (end < size && !QChar(m_layout.at(end)).isSpace())
        ++end;
    setSelection(start, end);
}

void TextPane::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) &&
        openNameAtCursor())
        return;
    if (event == QKeySequence::Copy)
        copy();
    else if (event == QKeySequence::SelectAll)
        selectAll();
    else if (!handleMovement(event))
        QAbstractScrollArea::keyPressEvent(event);
}

bool TextPane::handleMovement(QKeyEvent *event)
{
    struct Binding
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move movement;
    };
    static const Binding bindings[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::Left},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::Right},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::LineEnd},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::PageDown},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::Start},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::End},
    };
    for (const Binding &binding : bindings) {
        const bool select = event == binding.select;
        if (select || event == binding.move) {
            moveCursor(m_layout.moved(m_cursor, binding.movement, visibleLineCount()), select);
            return true;
        }
    }
    return false;
}

void TextPane::moveCursor(int offset, bool keepAnchor)
{
    setSelection(keepAnchor ? m_anchor : offset, offset);
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, m_cursor);
        QAccessible::updateAccessibility(&event);
    }
}

void TextPane::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(tr("&Copy"), this, &TextPane::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selectionStart() < selectionEnd());
    QAction *selectAllAction = menu.addAction(tr("Select &All"), this, &TextPane::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}

void TextPane::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TextPane::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace faunapad
