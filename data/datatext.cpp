#include "datatext.h"

#include "error.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace faunapad {

namespace {

constexpr const char DataCodePage[] = "windows-1252";

QString withFourDigitYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

} // namespace

QString fromDataText(std::string_view bytes)
{
    QStringDecoder decode(DataCodePage);
    return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string quotedDataText(std::string_view bytes)
{
    // One byte is one character in the data file's code page, so only the start is decoded.
    return inQuotes(fromDataText(bytes.substr(0, MaxQuotedLength + 1)).toStdString());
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
