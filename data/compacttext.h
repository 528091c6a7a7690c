#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace faunapad {

// The data file's code page (Windows-1252) as a table from byte to character; the bytes it
// leaves undefined stand for the code point of the same value.
const std::array<char16_t, 256> &dataCodePage();

// A text held compactly, for texts of millions of characters such as the topic list: one byte
// a character in the data file's code page when every character has a byte there, which the
// texts taken from the file always have, else as UTF-16. Copies share the characters.
class CompactText
{
public:
    CompactText() = default;
    // Held as bytes when the code page has every character of `text`.
    explicit CompactText(const QString &text);
    // The data file's own bytes, one a character.
    static CompactText fromDataBytes(QByteArray bytes);

    int size() const { return static_cast<int>(m_isBytes ? m_bytes.size() : m_wide.size()); }
    bool isEmpty() const { return size() == 0; }
    // Whether the text is held as bytes of the code page, which bytes() gives, or as UTF-16.
    bool isBytes() const { return m_isBytes; }
    const unsigned char *bytes() const
    {
        return reinterpret_cast<const unsigned char *>(m_bytes.constData());
    }
    const char16_t *units() const { return reinterpret_cast<const char16_t *>(m_wide.constData()); }
    char16_t at(int offset) const
    {
        return m_isBytes ? dataCodePage()[bytes()[offset]] : units()[offset];
    }
    // `length` characters from `start`, clamped to the text.
    QString mid(int start, int length) const;
    QString toString() const { return mid(0, size()); }
    // Puts `text` in front; the whole is held as UTF-16 from then on unless the code page has
    // every character of `text` too.
    void prepend(const QString &text);

    friend bool operator==(const CompactText &a, const CompactText &b);
    friend bool operator!=(const CompactText &a, const CompactText &b) { return !(a == b); }

private:
    bool m_isBytes = true;
    QByteArray m_bytes;
    QString m_wide;
};

} // namespace faunapad
