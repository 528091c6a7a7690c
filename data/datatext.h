#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace faunapad {

// The data file's bytes are Windows-1252 text. Bytes that code page leaves undefined map to
// the code point of the same value.
QString fromDataText(std::string_view bytes);
// Appends `bytes`, decoded the same way, to `text`: one table look-up per byte, straight into
// the string, so long texts such as the topic list are built without a copy in between.
void appendDataText(QString &text, std::string_view bytes);
// Builds a long text from pieces of the data file, decoded as fromDataText() does, such as the
// topic list from its names: the string grows by doubling, so a piece costs no reallocation
// or conversion of its own.
class DataTextBuilder
{
public:
    DataTextBuilder();
    void append(std::string_view bytes);
    // `separator` (ASCII) then `bytes`, as one piece.
    void append(std::string_view separator, std::string_view bytes);
    qsizetype size() const { return m_used; }
    // The text built; the builder is empty afterwards.
    QString take();

private:
    const char16_t *m_codePage;
    QString m_text;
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
