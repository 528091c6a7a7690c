#pragma once

#include "data/compacttext.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace faunapad {

// The data file's bytes are Windows-1252 text. Bytes that code page leaves undefined map to
// the code point of the same value.
QString fromDataText(std::string_view bytes);
// Builds a long text from pieces of the data file, such as the topic list from its names: the
// pieces are gathered as the file's own bytes, one byte a character, and kept so, with the peak
// memory near the text's own size.
class DataTextBuilder
{
public:
    void append(std::string_view bytes)
    {
        makeRoom(bytes.size());
        copy(bytes);
    }
    // `separator` (ASCII) then `bytes`.
    void append(std::string_view separator, std::string_view bytes)
    {
        makeRoom(separator.size() + bytes.size());
        copy(separator);
        copy(bytes);
    }
    // Room for `count` more bytes at the end, written through the pointer given; wrote() then
    // says how many of them were. For writers that fill the text in bulk, and may write past
    // what they keep within the room.
    char *room(std::size_t count)
    {
        makeRoom(count);
        return m_bytes.data() + m_used;
    }
    void wrote(std::size_t count) { m_used += static_cast<qsizetype>(count); }
    // The text so far, size() bytes.
    const char *data() const { return m_bytes.constData(); }
    qsizetype size() const { return m_used; }
    // The text built, exactly its size; the builder is empty afterwards.
    CompactText take();

private:
    // A text grown past LargeText moves to a block this large, which the C library maps apart
    // from the heap: growing it further remaps its pages instead of copying them, and the pages
    // never written cost nothing.
    static constexpr qsizetype LargeText = 64 * 1024;
    static constexpr qsizetype Reservation = 64 * 1024 * 1024;

    void makeRoom(std::size_t count)
    {
        if (m_used + static_cast<qsizetype>(count) > m_bytes.size())
            grow(static_cast<qsizetype>(count));
    }
    void grow(qsizetype count);
    void copy(std::string_view bytes)
    {
        // An empty view may have no bytes to point at, which memcpy must never be given.
        if (bytes.empty())
            return;
        std::memcpy(m_bytes.data() + m_used, bytes.data(), bytes.size());
        m_used += static_cast<qsizetype>(bytes.size());
    }

    // Its size is the room so far, all of its capacity, never filled in: only the first m_used
    // bytes are written.
    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// The reverse, for comparing typed text with the file's bytes; characters Windows-1252 cannot
// hold give std::nullopt, since no line of the file can equal such a text.
std::optional<std::string> toDataText(const QString &text);

// Bytes of the data file (a topic name, a picture line), decoded and quoted for a message.
std::string quotedDataText(std::string_view bytes);

// A picture line as the file system spells the name: its characters in the file system's
// encoding (UTF-8 on Linux), so that the line "caf\xE9" names the file "café" as every tool
// writes it. ASCII names stay as they are.
std::string toFileSystemName(std::string_view bytes);

// Reads the valid-until date (header field 1): ISO 8601 (2031-12-31) in any locale, or the
// locale's short or long date form written with a four-digit year (12/31/2031 in en_US).
std::optional<QDate> parseValidUntil(const QString &text, const QLocale &locale = QLocale());

} // namespace faunapad
