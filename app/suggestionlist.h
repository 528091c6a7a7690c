#pragma once

#include <QListView>

class QLineEdit;

namespace faunapad {

class SuggestionModel;

// The suggestions under the keyword box. The list is a window of its own, so it can reach
// past the device's edge, but it takes neither the focus nor the mouse: typing goes on in the
// box, and a click anywhere else reaches what it was aimed at. While it is open, Up and Down
// move through it, Enter or Tab chooses and Escape closes it.
class SuggestionList : public QListView
{
    Q_OBJECT
public:
    static constexpr int MaxVisibleRows = 8;

    explicit SuggestionList(QLineEdit *box, QWidget *parent = nullptr);

    // Shows these names, none of them current, just below the box, or just above it where the
    // screen has no room below. Font and width follow the box. When more names begin with the
    // text than the list holds, a last row that cannot be chosen says so.
    void showNames(const QStringList &names, bool more = false);

signals:
    void chosen(const QString &name);
    // The user closed the list without choosing (Escape, or the focus left the box).
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    static bool isListKey(const QKeyEvent &key);
    bool handleKey(const QKeyEvent &key);
    void moveCurrent(int rows);
    bool chooseCurrent();
    void placeBesideBox();
    void announceCurrent(const QModelIndex &current);

    QLineEdit *m_box;
    SuggestionModel *m_model;
};

} // namespace faunapad
