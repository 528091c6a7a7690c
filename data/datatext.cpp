#include "data/datatext.h"

#include "scramble/error.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <utility>

namespace faunapad {

namespace {

constexpr const char DataCodePage[] = "windows-1252";

QString withFourDigitYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The code page as a table from byte to UTF-16 code unit, taken once from Qt's decoder.
// Every Windows-1252 byte stands for one character of the Basic Multilingual Plane.
const std::array<char16_t, 256> &codePageTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> units{};
        for (std::size_t byte = 0; byte < units.size(); ++byte) {
            const char single = static_cast<char>(byte);
            const QString decoded = QStringDecoder(DataCodePage)(QByteArrayView(&single, 1));
            units[byte] =
                decoded.size() == 1 ? decoded.front().unicode() : static_cast<char16_t>(byte);
        }
        return units;
    }();
    return table;
}

} // namespace

void appendDataText(QString &text, std::string_view bytes)
{
    const std::array<char16_t, 256> &table = codePageTable();
    const qsizetype start = text.size();
    text.resize(start + static_cast<qsizetype>(bytes.size()));
    char16_t *out = reinterpret_cast<char16_t *>(text.data()) + start;
    for (const char byte : bytes)
        *out++ = table[static_cast<unsigned char>(byte)];
}

DataTextBuilder::DataTextBuilder()
    : m_codePage(codePageTable().data())
{}

void DataTextBuilder::append(std::string_view bytes)
{
    append({}, bytes);
}

void DataTextBuilder::append(std::string_view separator, std::string_view bytes)
{
    const qsizetype needed =
        m_used + static_cast<qsizetype>(separator.size()) + static_cast<qsizetype>(bytes.size());
    if (needed > m_text.size())
        m_text.resize(std::max(needed, 2 * m_text.size() + 64));
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + m_used;
    for (const char ascii : separator)
        *out++ = static_cast<char16_t>(ascii);
    for (const char byte : bytes)
        *out++ = m_codePage[static_cast<unsigned char>(byte)];
    m_used = needed;
}

QString DataTextBuilder::take()
{
    m_text.resize(m_used);
    m_used = 0;
    return std::exchange(m_text, QString());
}

QString fromDataText(std::string_view bytes)
{
    QString text;
    appendDataText(text, bytes);
    return text;
}

std::string quotedDataText(std::string_view bytes)
{
    // One byte is one character in the data file's code page, so only the start is decoded.
    return inQuotes(fromDataText(bytes.substr(0, MaxQuotedLength + 1)).toStdString());
}

std::string toFileSystemName(std::string_view bytes)
{
    return QFile::encodeName(fromDataText(bytes)).toStdString();
}

std::optional<std::string> toDataText(const QString &text)
{
    QStringEncoder encode(DataCodePage, QStringConverter::Flag::ConvertInvalidToNull);
    const QByteArray bytes = encode(text);
    if (encode.hasError())
        return std::nullopt;
    std::string result(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Round-trip check: a character outside the code page must not match any line.
    if (fromDataText(result) != text)
        return std::nullopt;
    return result;
}

std::optional<QDate> parseValidUntil(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    QDate date = QDate::fromString(trimmed, Qt::ISODate);
    for (const auto form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (!date.isValid())
            date = locale.toDate(trimmed, withFourDigitYear(locale.dateFormat(form)));
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace faunapad
