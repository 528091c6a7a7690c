#include "app/suggestionlist.h"

#include "app/messages.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStringListModel>

#include <algorithm>

namespace faunapad {

// The names, and after them, when there are more, a row that says so and cannot be chosen.
class SuggestionModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    void setNames(const QStringList &names, bool more)
    {
        m_nameCount = static_cast<int>(names.size());
        setStringList(more ? names + QStringList{messages::MoreNames} : names);
    }
    int nameCount() const { return m_nameCount; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (index.row() >= m_nameCount)
            return Qt::ItemNeverHasChildren;
        return QStringListModel::flags(index);
    }

private:
    int m_nameCount = 0;
};

SuggestionList::SuggestionList(QLineEdit *box, QWidget *parent)
    : QListView(parent)
    , m_box(box)
    , m_model(new SuggestionModel(this))
{
    // A tool tip window is placed exactly where it is asked to be and is never activated; it
    // grabs nothing, unlike a popup, which would eat the click that closes it.
    setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &row) {
        if (row.row() < m_model->nameCount())
            emit chosen(row.data().toString());
    });
    m_box->installEventFilter(this);
}

void SuggestionList::showNames(const QStringList &names, bool more)
{
    m_model->setNames(names, more);
    setCurrentIndex(QModelIndex());
    setFont(m_box->font());
    placeBesideBox();
    scrollToTop();
    show();
}

void SuggestionList::placeBesideBox()
{
    ensurePolished();
    const int rows = std::min(m_model->rowCount(), MaxVisibleRows);
    const QSize size(m_box->width(), rows * sizeHintForRow(0) + 2 * frameWidth());
    const QRect below(m_box->mapToGlobal(QPoint(0, m_box->height())), size);
    const QRect above(m_box->mapToGlobal(QPoint(0, -size.height())), size);
    const QRect screen = m_box->screen()->availableGeometry();
    setGeometry(screen.contains(below) || !screen.contains(above) ? below : above);
}

bool SuggestionList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || !isVisible())
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The list's keys belong to the list while it is open, whatever shortcuts exist.
        if (isListKey(*static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        return handleKey(*static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        hide();
        emit dismissed();
        break;
    default:
        break;
    }
    return false;
}

bool SuggestionList::isListKey(const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

// Returns whether the key was the list's; any other key goes on to the box.
bool SuggestionList::handleKey(const QKeyEvent &key)
{
    if (!isListKey(key))
        return false;
    switch (key.key()) {
    case Qt::Key_Down:
        moveCurrent(1);
        return true;
    case Qt::Key_Up:
        moveCurrent(-1);
        return true;
    case Qt::Key_PageDown:
        moveCurrent(MaxVisibleRows);
        return true;
    case Qt::Key_PageUp:
        moveCurrent(-MaxVisibleRows);
        return true;
    case Qt::Key_Escape:
        hide();
        emit dismissed();
        return true;
    case Qt::Key_Tab:
        // With no row chosen, Tab moves the focus on as it always does.
        if (chooseCurrent())
            return true;
        hide();
        emit dismissed();
        return false;
    default: // Enter: with no row chosen it does nothing, as in the box without a list.
        return chooseCurrent();
    }
}

void SuggestionList::moveCurrent(int rows)
{
    const int last = m_model->nameCount() - 1;
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() + rows : (rows > 0 ? 0 : last);
    setCurrentIndex(m_model->index(std::clamp(row, 0, last)));
}

bool SuggestionList::chooseCurrent()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.row() >= m_model->nameCount())
        return false;
    emit chosen(current.data().toString());
    return true;
}

void SuggestionList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    announceCurrent(current);
}

// The keyboard focus stays in the keyword box, so the list itself tells a screen reader which
// row the keys have moved to.
void SuggestionList::announceCurrent(const QModelIndex &current)
{
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

} // namespace faunapad
