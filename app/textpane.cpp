#include "app/textpane.h"

#include "app/messages.h"
#include "app/textpaneaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace faunapad {

namespace {

constexpr int Margin = 4;
// A text long enough that freeing it costs more than a tenth of a millisecond.
constexpr int LongText = 1024 * 1024;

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
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);
    // A drag does not follow the lines while the thumb is held, so the value is set on release.
    connect(bar, &QScrollBar::sliderReleased, this, &TextPane::updateScrollBar);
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
    // The old text is built again only for a screen reader that is listening.
    const QString old = QAccessible::isActive() ? m_layout.text() : QString();
    releaseAfterThisEvent();
    m_names = names;
    m_hits = hits;
    m_pressedName.reset();
    viewport()->setCursor(Qt::IBeamCursor);
    m_layout.setText(text);
    m_anchor = m_cursor = 0;
    m_layout.setWidth(availableWidth());
    scrollTo(m_layout.lineAt(0));
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text.toString());
        QAccessible::updateAccessibility(&event);
    }
}

// Giving a long text's pages back takes milliseconds: the text and marks replaced are held
// until the event loop is back, after the new text is painted.
void TextPane::releaseAfterThisEvent()
{
    if (m_layout.size() < LongText)
        return;
    QTimer::singleShot(0, this, [text = m_layout.compactText(), names = m_names, hits = m_hits] {});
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

void TextPane::scrollTo(const TextLayout::Line &top)
{
    placeTop(top);
    m_keptTop = m_top.start;
}

void TextPane::placeTop(const TextLayout::Line &top)
{
    const int rows = visibleLineCount();
    TextLayout::Line first = top;
    TextLayout::Line last = m_layout.linesOn(top, rows - 1);
    m_atEnd = !m_layout.lineAfter(last);
    if (m_atEnd) {
        // Fewer lines follow than the pane holds: the end of the text stays at the bottom.
        first = m_layout.linesOn(last, -(rows - 1));
    }
    m_top = first;
    updateScrollBar();
    viewport()->update();
}

void TextPane::layOutAgain()
{
    m_layout.setWidth(availableWidth());
    const int kept = m_keptTop;
    placeTop(m_layout.lineAt(kept));
    m_keptTop = kept;
}

// The value is the top line's index, exact for short texts and estimated for long ones; it is
// 0 only at the start and the maximum only at the end, so that the bar's ends are the text's.
void TextPane::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    if (bar->isSliderDown())
        return;
    const int rows = visibleLineCount();
    const bool atStart = m_top.start == 0;
    const int index = std::max(m_layout.lineIndexOf(m_top.start), atStart ? 0 : 1);
    int maximum = std::max(m_layout.estimatedLineCount() - rows, index + 1);
    if (m_atEnd)
        maximum = atStart ? 0 : index;
    const int value = atStart ? 0 : m_atEnd ? maximum : std::min(index, maximum - 1);
    m_followingLines = true;
    bar->setRange(0, maximum);
    bar->setPageStep(rows);
    bar->setValue(value);
    m_followingLines = false;
}

TextLayout::Line TextPane::lineInRow(int row) const
{
    return m_layout.linesOn(m_top, row);
}

int TextPane::rowOf(int offset, int reach) const
{
    const TextLayout::Line target = m_layout.lineAt(offset);
    const int step = target.start < m_top.start ? -1 : 1;
    TextLayout::Line line = m_top;
    for (int row = 0; row * step <= reach; row += step) {
        if (line == target)
            return row;
        const std::optional<TextLayout::Line> next =
            step > 0 ? m_layout.lineAfter(line) : m_layout.lineBefore(line);
        if (!next)
            break;
        line = *next;
    }
    return step * (reach + 1);
}

QString TextPane::visibleLineText(int row) const
{
    const TextLayout::Line line = lineInRow(row);
    return m_layout.mid(line.start, line.length);
}

int TextPane::firstVisibleLine() const
{
    return m_layout.lineIndexOf(m_top.start);
}

QRect TextPane::characterRect(int offset) const
{
    const int row = rowOf(offset, visibleLineCount() + 1);
    const int x = Margin + qRound(m_layout.xOf(offset));
    const int width = offset < m_layout.size() ? qRound(m_layout.advance(m_layout.at(offset))) : 1;
    const int y = Margin + row * lineHeight();
    return {x, y, std::max(1, width), lineHeight()};
}

int TextPane::offsetAt(const QPoint &point) const
{
    const TextLayout::Line line = lineInRow((point.y() - Margin) / lineHeight());
    return m_layout.offsetIn(line, point.x() - Margin);
}

void TextPane::ensureVisible(int offset)
{
    const int rows = visibleLineCount();
    const int row = rowOf(offset, rows);
    if (row < 0)
        scrollTo(m_layout.lineAt(offset));
    else if (row >= rows)
        scrollTo(m_layout.linesOn(m_layout.lineAt(offset), -(rows - 1)));
}

// The pane paints its frame's place in its own background colour, as Qt fills the viewport
// under the text with it, so that no desktop style paints either from its theme: the text
// stays on the pane's own colours everywhere.
bool TextPane::event(QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return QAbstractScrollArea::event(event);
    QPainter(this).fillRect(static_cast<QPaintEvent *>(event)->rect(),
                            palette().color(QPalette::Base));
    return true;
}

void TextPane::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setFont(font());
    // One line more than fits, for the part of it the viewport's bottom shows.
    std::optional<TextLayout::Line> line = m_top;
    for (int row = 0; row <= visibleLineCount() && line; ++row) {
        drawLine(painter, *line, Margin + row * lineHeight());
        line = m_layout.lineAfter(*line);
    }
    if (hasFocus() && selectionStart() == selectionEnd()) {
        const QRect caret = characterRect(m_cursor);
        painter.fillRect(caret.x(), caret.y(), 1, caret.height(), palette().color(QPalette::Text));
    }
}

void TextPane::drawLine(QPainter &painter, const TextLayout::Line &l, int y) const
{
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
    painter.drawText(QPointF(Margin, y + fontMetrics().ascent()), m_layout.mid(l.start, l.length));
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

// A new width or font keeps the same text at the top of the pane: only the lines around it
// are broken anew.
void TextPane::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layOutAgain();
}

void TextPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layout.remeasure();
        layOutAgain();
    }
    QAbstractScrollArea::changeEvent(event);
}

// The bar's value changed by the user: a step of a few lines (the arrows, the wheel, a page)
// moves by lines, a jump (a drag, a click on the groove) goes to the part of the text that far
// down, or to its start or its end.
void TextPane::scrollContentsBy(int, int dy)
{
    if (m_followingLines)
        return;
    QScrollBar *bar = verticalScrollBar();
    const int value = bar->value();
    if (std::abs(dy) <= visibleLineCount())
        scrollTo(m_layout.linesOn(m_top, -dy));
    else if (value == 0)
        scrollTo(m_layout.lineAt(0));
    else if (value == bar->maximum())
        scrollTo(m_layout.lineAt(m_layout.size()));
    else
        scrollTo(m_layout.lineAt(static_cast<int>(static_cast<qint64>(m_layout.size()) * value /
                                                  std::max(1, m_layout.estimatedLineCount()))));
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
    QAction *copyAction = menu.addAction(messages::CopyText, this, &TextPane::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selectionStart() < selectionEnd());
    QAction *selectAllAction = menu.addAction(messages::SelectAllText, this, &TextPane::selectAll);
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
