#include "textpane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace faunapad {

namespace {

constexpr int Margin = 4;

bool isBreakSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The pane as screen readers see it: read-only multi-line text with the accessible text
// interface over the pane's whole text.
class TextPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextPaneAccessible(TextPane *pane)
        : QAccessibleWidget(pane, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return pane()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    void selection(int index, int *start, int *end) const override
    {
        const bool any = index == 0 && selectionCount() == 1;
        *start = any ? pane()->selectionStart() : 0;
        *end = any ? pane()->selectionEnd() : 0;
    }
    int selectionCount() const override
    {
        return pane()->selectionStart() < pane()->selectionEnd() ? 1 : 0;
    }
    void addSelection(int start, int end) override { pane()->setSelection(start, end); }
    void removeSelection(int) override
    {
        pane()->setSelection(pane()->cursorPosition(), pane()->cursorPosition());
    }
    void setSelection(int, int start, int end) override { pane()->setSelection(start, end); }
    int cursorPosition() const override { return pane()->cursorPosition(); }
    void setCursorPosition(int position) override { pane()->setSelection(position, position); }
    QString text(int start, int end) const override
    {
        return pane()->toPlainText().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(pane()->toPlainText().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect rect = pane()->characterRect(offset);
        return QRect(pane()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return pane()->offsetAt(pane()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { pane()->ensureVisible(start); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return QString();
    }

private:
    TextPane *pane() const { return static_cast<TextPane *>(widget()); }
};

QAccessibleInterface *accessibleTextPane(const QString &className, QObject *object)
{
    if (className == QLatin1String(TextPane::staticMetaObject.className()))
        return new TextPaneAccessible(static_cast<TextPane *>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTextPane);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

TextPane::TextPane(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    installAccessibleFactory();
    m_latinAdvance.fill(-1);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    m_lines.push_back({0, 0});
}

QSize TextPane::sizeHint() const
{
    return {256, 192};
}

void TextPane::setPlainText(const QString &text)
{
    const QString old = m_text;
    m_text = text;
    m_anchor = m_cursor = 0;
    wrapText();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, m_text);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextPane::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextPane::setSelection(int anchor, int cursor)
{
    const int size = static_cast<int>(m_text.size());
    m_anchor = std::clamp(anchor, 0, size);
    m_cursor = std::clamp(cursor, 0, size);
    ensureVisible(m_cursor);
    selectionChanged();
}

void TextPane::selectAll()
{
    setSelection(0, static_cast<int>(m_text.size()));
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

qreal TextPane::advance(QChar c) const
{
    const char16_t code = c.unicode();
    if (code < m_latinAdvance.size())
        return m_latinAdvance[code] >= 0 ? m_latinAdvance[code] : measureLatin1()[code];
    auto found = m_otherAdvance.find(code);
    if (found == m_otherAdvance.end())
        found = m_otherAdvance.insert(code, QFontMetricsF(font()).horizontalAdvance(c));
    return found.value();
}

const std::array<qreal, 256> &TextPane::measureLatin1() const
{
    const QFontMetricsF metrics(font());
    for (std::size_t code = 0; code < m_latinAdvance.size(); ++code)
        m_latinAdvance[code] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    return m_latinAdvance;
}

qreal TextPane::widthOf(int start, int end) const
{
    qreal width = 0;
    for (int i = start; i < end; ++i)
        width += advance(m_text.at(i));
    return width;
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

void TextPane::wrapText()
{
    m_lines.clear();
    const qreal available = availableWidth();
    const int size = static_cast<int>(m_text.size());
    int start = 0;
    for (;;) {
        const int newline = static_cast<int>(m_text.indexOf(QLatin1Char('\n'), start));
        const int end = newline < 0 ? size : newline;
        wrapParagraph(start, end, available);
        if (newline < 0)
            break;
        start = newline + 1;
    }
    updateScrollRange();
}

// Greedy word wrap: a line ends after the last space that fits; a word wider than the pane
// is broken where it reaches the edge. Spaces at a line's end may hang past the edge.
void TextPane::wrapParagraph(int start, int end, qreal available)
{
    int lineStart = start;
    int lastBreak = start;
    qreal lineWidth = 0;
    qreal sinceBreak = 0;
    for (int i = start; i < end; ++i) {
        const QChar c = m_text.at(i);
        const qreal width = advance(c);
        if (isBreakSpace(c)) {
            lineWidth += width;
            lastBreak = i + 1;
            sinceBreak = 0;
            continue;
        }
        if (lineWidth + width > available && i > lineStart) {
            if (lastBreak > lineStart) {
                m_lines.push_back({lineStart, lastBreak - lineStart});
                lineStart = lastBreak;
                lineWidth = sinceBreak;
            }
            if (lineWidth + width > available && i > lineStart) {
                m_lines.push_back({lineStart, i - lineStart});
                lineStart = i;
                lineWidth = sinceBreak = 0;
            }
            lastBreak = lineStart;
        }
        lineWidth += width;
        sinceBreak += width;
    }
    m_lines.push_back({lineStart, end - lineStart});
}

void TextPane::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, std::max(0, lineCount() - visibleLineCount()));
    bar->setPageStep(visibleLineCount());
}

QString TextPane::lineText(int line) const
{
    const Line &l = m_lines.at(static_cast<std::size_t>(line));
    return m_text.mid(l.start, l.length);
}

int TextPane::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

int TextPane::lineOf(int offset) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), offset,
                                        [](int o, const Line &l) { return o < l.start; });
    return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int TextPane::offsetInLine(int line, qreal x) const
{
    const Line &l = m_lines.at(static_cast<std::size_t>(line));
    qreal left = Margin;
    for (int i = l.start; i < l.start + l.length; ++i) {
        const qreal width = advance(m_text.at(i));
        if (x < left + width / 2)
            return i;
        left += width;
    }
    return l.start + l.length;
}

QRect TextPane::characterRect(int offset) const
{
    const int line = lineOf(offset);
    const Line &l = m_lines.at(static_cast<std::size_t>(line));
    const int x = Margin + qRound(widthOf(l.start, offset));
    const int width =
        offset < static_cast<int>(m_text.size()) ? qRound(advance(m_text.at(offset))) : 1;
    const int y = Margin + (line - firstVisibleLine()) * lineHeight();
    return {x, y, std::max(1, width), lineHeight()};
}

int TextPane::offsetAt(const QPoint &point) const
{
    const int line =
        std::clamp(firstVisibleLine() + (point.y() - Margin) / lineHeight(), 0, lineCount() - 1);
    return offsetInLine(line, point.x());
}

void TextPane::ensureVisible(int offset)
{
    const int line = lineOf(offset);
    QScrollBar *bar = verticalScrollBar();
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
    const int last = std::min(lineCount(), first + visibleLineCount() + 1);
    for (int line = first; line < last; ++line)
        drawLine(painter, line, Margin + (line - first) * lineHeight());
    if (hasFocus() && selectionStart() == selectionEnd()) {
        const QRect caret = characterRect(m_cursor);
        painter.fillRect(caret.x(), caret.y(), 1, caret.height(), palette().color(QPalette::Text));
    }
}

void TextPane::drawLine(QPainter &painter, int line, int y) const
{
    const Line &l = m_lines.at(static_cast<std::size_t>(line));
    const int from = std::clamp(selectionStart(), l.start, l.start + l.length);
    const int to = std::clamp(selectionEnd(), l.start, l.start + l.length);
    if (from < to) {
        const qreal left = Margin + widthOf(l.start, from);
        painter.fillRect(QRectF(left, y, widthOf(from, to), lineHeight()),
                         palette().color(QPalette::Highlight));
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPointF(Margin, y + fontMetrics().ascent()), lineText(line));
}

void TextPane::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    wrapText();
}

void TextPane::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_latinAdvance.fill(-1);
        m_otherAdvance.clear();
        wrapText();
    }
}

void TextPane::scrollContentsBy(int, int)
{
    viewport()->update();
}

void TextPane::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = true;
    moveCursor(offsetAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextPane::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting)
        moveCursor(offsetAt(event->position().toPoint()), true);
}

void TextPane::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && selectionStart() < selectionEnd())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

// Selects the word under the pointer: the run of characters between spaces.
void TextPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int at = offsetAt(event->position().toPoint());
    int start = at;
    int end = at;
    const int size = static_cast<int>(m_text.size());
    while (start > 0 && !m_text.at(start - 1).isSpace())
        --start;
    while (end < size && !m_text.at(end).isSpace())
        ++end;
    setSelection(start, end);
}

void TextPane::keyPressEvent(QKeyEvent *event)
{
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
            moveCursor(moved(m_cursor, binding.movement), select);
            return true;
        }
    }
    return false;
}

int TextPane::moved(int offset, Move move) const
{
    const int size = static_cast<int>(m_text.size());
    const int line = lineOf(offset);
    const Line &l = m_lines.at(static_cast<std::size_t>(line));
    const qreal x = Margin + widthOf(l.start, offset);
    const auto toLine = [&](int target) {
        return offsetInLine(std::clamp(target, 0, lineCount() - 1), x);
    };
    switch (move) {
    case Move::Left:
        return std::max(0, offset - 1);
    case Move::Right:
        return std::min(size, offset + 1);
    case Move::Up:
        return line == 0 ? 0 : toLine(line - 1);
    case Move::Down:
        return line == lineCount() - 1 ? size : toLine(line + 1);
    case Move::LineStart:
        return l.start;
    case Move::LineEnd:
        return l.start + l.length;
    case Move::PageUp:
        return toLine(line - visibleLineCount());
    case Move::PageDown:
        return toLine(line + visibleLineCount());
    case Move::Start:
        return 0;
    case Move::End:
        break;
    }
    return size;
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
