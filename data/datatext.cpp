#include "data/datatext.h"

#include "scramble/error.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include <sys/mman.h>

namespace faunapad {

namespace {

constexpr const char DataCodePage[] = "windows-1252";

QString withFourDigitYear(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// Whether every byte stands for the character of the same value (Latin-1): all but the C1
// range 0x80-0x9F, where the code page has its typographic characters. Eight bytes at a time:
// a byte is in the range when its top three bits are 100.
bool isLatin1Alike(std::string_view bytes)
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        // Zero bytes where the byte is in the range, then the classic test for a zero byte.
        const std::uint64_t marked = (word & 0xE0E0E0E0E0E0E0E0) ^ Highs;
        if (((marked - Ones) & ~marked & Highs) != 0)
            return false;
    }
    for (; at != end; ++at) {
        if ((static_cast<unsigned char>(*at) & 0xE0) == 0x80)
            return false;
    }
    return true;
}

// Asks the kernel to back the block with its large pages where it can: a text of 14 MB then
// takes seven page faults to write instead of 3,500, each of which costs more than the writing.
// Only the whole large pages within the block are given them; its other pages stay as they are.
void askForLargePages(char *bytes, qsizetype size)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;
    const auto from = (reinterpret_cast<std::uintptr_t>(bytes) + LargePage - 1) & ~(LargePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(bytes) + static_cast<std::uintptr_t>(size)) &
                    ~(LargePage - 1);
    // Advice only: where the kernel has no large pages the block works as it is.
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#else
    (void)bytes;
    (void)size;
#endif
}

} // namespace

// Taken once from Qt's decoder, all 256 bytes in one call: every Windows-1252 byte stands for
// one character of the Basic Multilingual Plane. Should the decoder give any byte more or fewer
// than one, each byte is decoded alone and one that gives no single character stands for itself.
const std::array<char16_t, 256> &dataCodePage()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char, 256> bytes{};
        for (std::size_t byte = 0; byte < bytes.size(); ++byte)
            bytes[byte] = static_cast<char>(byte);
        std::array<char16_t, 256> units{};
        const QString all = QStringDecoder(DataCodePage)(QByteArrayView(bytes.data(), 256));
        if (all.size() == qsizetype(units.size())) {
            std::copy(all.utf16(), all.utf16() + units.size(), units.begin());
            return units;
        }
        for (std::size_t byte = 0; byte < units.size(); ++byte) {
            const QString decoded = QStringDecoder(DataCodePage)(QByteArrayView(&bytes[byte], 1));
            units[byte] =
                decoded.size() == 1 ? decoded.front().unicode() : static_cast<char16_t>(byte);
        }
        return units;
    }();
    return table;
}

void DataTextBuilder::grow(qsizetype count)
{
    const qsizetype needed = m_used + count;
    if (needed >= LargeText && m_bytes.capacity() < Reservation) {
        m_bytes.reserve(std::max(needed, Reservation));
        askForLargePages(m_bytes.data(), m_bytes.capacity());
    }
    // Growing the size leaves the new bytes as they are, and takes the capacity in steps.
    m_bytes.resize(needed);
    m_bytes.resize(m_bytes.capacity());
}

CompactText DataTextBuilder::take()
{
    m_bytes.resize(std::exchange(m_used, 0));
    // Gives the slack of the growth back: a long list keeps only its own size.
    m_bytes.squeeze();
    return CompactText::fromDataBytes(std::exchange(m_bytes, QByteArray()));
}

QString fromDataText(std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    if (isLatin1Alike(bytes))
        return QString::fromLatin1(bytes.data(), size);
    const std::array<char16_t, 256> &table = dataCodePage();
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes)
        *out++ = table[static_cast<unsigned char>(byte)];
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
