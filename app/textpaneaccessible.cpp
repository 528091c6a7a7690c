/*
 * Answers assistive technology from the live text pane and keeps no state of its own, so an answer
 * holds only until the pane changes. Questions about the text and requests to move the caret or
 * selection go straight to the pane, while the rest falls back to QAccessibleWidget. Text
 * positions are offsets into the pane's whole text, and a range ends before its end offset. The
 * function at the bottom ties the class to TextPane for Qt's accessibility lookup.
 */
#include "app/textpaneaccessible.h"

#include "app/accessiblefactory.h"
#include "app/messages.h"
#include "app/textpane.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace faunapad {

namespace {

// The pane as screen readers see it: read-only multi-line text with the accessible text
// interface over the pane's whole text, and a press action that opens the name at the caret.
class TextPaneAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextPaneAccessible(TextPane *pane)
        : QAccessibleWidget(pane, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the text functions only through this call. The cast has to be made here,
        // because the second base class lies at another address than the object, and a void
        // pointer can't be adjusted afterwards.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The constructor gives the role EditableText, so this flag is what tells a reader that
        // nothing can be typed here.
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Pressing is offered only while the caret is in a name.
    QStringList actionNames() const override
    {
        // Built afresh for each call, because moving the caret adds or removes the press action.
        QStringList names = QAccessibleWidget::actionNames();
        if (pane()->nameAtCursor())
            names << pressAction();
        return names;
    }
    QString localizedActionDescription(const QString &action) const override
    {
        if (action == pressAction())
            return messages::OpenNameAction;
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            pane()->openNameAtCursor();
        else
            QAccessibleWidget::doAction(action);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return pane()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    void selection(int index, int *start, int *end) const override
    {
        // The pane has one selection at most, so only index 0 can name it. With another index, or
        // with nothing selected, both ends are 0.
        const bool any = index == 0 && selectionCount() == 1;
        *start = any ? pane()->selectionStart() : 0;
        *end = any ? pane()->selectionEnd() : 0;
    }
    int selectionCount() const override
    {
        // Equal ends are a bare caret: 5 to 5 counts as no selection, 5 to 9 as one.
        return pane()->selectionStart() < pane()->selectionEnd() ? 1 : 0;
    }
    void addSelection(int start, int end) override { pane()->setSelection(start, end); }
    void removeSelection(int) override
    {
        // Collapses the selection onto the caret, which stays where it is. The index is ignored,
        // as there is only one selection to remove.
        pane()->setSelection(pane()->cursorPosition(), pane()->cursorPosition());
    }
    void setSelection(int, int start, int end) override { pane()->setSelection(start, end); }
    int cursorPosition() const override { return pane()->cursorPosition(); }
    void setCursorPosition(int position) override { pane()->setSelection(position, position); }
    QString text(int start, int end) const override
    {
        // The interface gives an end, the pane wants a length: 4 to 10 asks for 6 characters. A
        // reversed range asks for 0 instead of a negative length.
        return pane()->textPart(start, std::max(0, end - start));
    }
    int characterCount() const override { return pane()->textLength(); }
    QRect characterRect(int offset) const override
    {
        const QRect rect = pane()->characterRect(offset);
        // The pane's rectangles are relative to its viewport, but readers work in screen
        // coordinates. offsetAtPoint() maps the other way.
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
    // The cast holds because the constructor accepts nothing but a TextPane.
    TextPane *pane() const { return static_cast<TextPane *>(widget()); }
};

} // namespace

void installTextPaneAccessibility()
{
    installAccessibleInterface<TextPane, TextPaneAccessible>();
}

} // namespace faunapad
