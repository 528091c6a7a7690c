#include "device/favourites.h"

#include "data/datatext.h"

#include <QStringDecoder>

#include <string_view>

namespace faunapad {

Favourites::Favourites(const QStringList &names)
{
    for (const QString &name : names) {
        if (!name.isEmpty() && !contains(name)) {
            m_names << name;
            m_index.insert(name);
        }
    }
}

bool Favourites::toggle(const QString &name)
{
    if (contains(name)) {
        m_names.removeOne(name);
        m_index.remove(name);
        return false;
    }
    m_names << name;
    m_index.insert(name);
    return true;
}

Favourites Favourites::fromText(const QByteArray &text)
{
    // A file saved in Windows-1252 by an editor, the data file's own code page, is read as that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString whole = utf8(text);
    if (utf8.hasError())
        whole =
            fromDataText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    if (whole.startsWith(QChar(0xfeff)))
        whole.remove(0, 1);
    QStringList names = whole.split(QLatin1Char('\n'));
    for (QString &name : names)
        if (name.endsWith(QLatin1Char('\r')))
            name.chop(1);
    return Favourites(names);
}

QByteArray Favourites::toText() const
{
    QByteArray text;
    for (const QString &name : m_names)
        text += name.toUtf8() + '\n';
    return text;
}

} // namespace faunapad
