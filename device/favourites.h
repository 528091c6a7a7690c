#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

namespace faunapad {

// The topics the reader likes, by name, in the order they were added. A name stays a favourite
// whether or not the data file still holds it. They are kept as UTF-8 text, one name per line,
// so that a person can copy, edit or share them.
class Favourites
{
public:
    Favourites() = default;
    explicit Favourites(const QStringList &names);

    bool contains(const QString &name) const { return m_index.contains(name); }
    // Adds `name`, or removes it when it is a favourite already; returns whether it is one now.
    bool toggle(const QString &name);
    const QStringList &names() const { return m_names; }

    // The names of a favourites text: one per line, ended by LF or CR LF, blank lines and a
    // name given twice left out. A text that is not UTF-8 is read as Windows-1252.
    static Favourites fromText(const QByteArray &text);
    // One name per line, each ended by LF.
    QByteArray toText() const;

private:
    QStringList m_names;
    QSet<QString> m_index;
};

} // namespace faunapad
