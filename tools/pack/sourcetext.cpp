/*
 * Converts data files between what authors write and the bytes the device reads. toDeviceForm
 * settles one encoding for the whole file, then goes line by line, converting text and line ends
 * and noting what does not fit instead of stopping. toSourceForm goes the other way and proves its
 * answer by running it through toDeviceForm again. The table for UTF-8 sources is made from the
 * device's own decoder, so the two directions agree.
 */
#include "tools/pack/sourcetext.h"

#include "data/datatext.h"
#include "scramble/error.h"

#include <QString>
#include <QStringDecoder>

#include <unordered_map>

namespace faunapad::pack {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char ReplacementByte = '?';

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(std::string_view bytes)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder converts when its result becomes a QString, so this has to stand before hasError
    // even though the text is not used.
    const QString text = decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decode.hasError();
}

// Windows-1252 as the device decodes it, reversed: the byte of each character above ASCII.
const std::unordered_map<char32_t, char> &windows1252Bytes()
{
    // Made once, at the first call. Asking the decoder about each byte from 0x80 to 0xFF gives,
    // for example, U+00E9 for 0xE9, stored the other way round.
    static const std::unordered_map<char32_t, char> bytes = [] {
        std::unordered_map<char32_t, char> table;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const char c = static_cast<char>(byte);
            const QString decoded = fromDataText(std::string_view(&c, 1));
            table.emplace(decoded.toUcs4().value(0), c);
        }
        return table;
    }();
    return bytes;
}

// One line of the source without its line end, and the line end as the device writes it.
struct SourceLine
{
    std::string_view text;
    std::string_view deviceLineEnd; // "\r\n", "\r" or empty at the end of the file
};

// Splits at CR LF, a lone CR or a lone LF; calls `each` for every line.
template <typename Each> void forEachLine(std::string_view bytes, Each each)
{
    std::size_t start = 0;
    // "a\r\nb\nc" gives "a" and "b" with CR LF and "c" with no line end. A text that ends in a
    // line end gives no empty line after it.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            each(SourceLine{bytes.substr(start), {}});
            return;
        }
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        const bool loneCr = bytes[end] == '\r' && !crLf;
        each(SourceLine{bytes.substr(start, end - start), loneCr ? "\r" : "\r\n"});
        start = end + (crLf ? 2 : 1);
    }
}

// Appends the UTF-8 line in Windows-1252; returns false if it is not UTF-8.
bool appendUtf8Line(DeviceText &device, std::string_view line, long lineNumber)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decode(QByteArrayView(line.data(), qsizetype(line.size())));
    // Leaves before anything is appended, so the caller can add the raw line instead without
    // doubling part of it.
    if (decode.hasError())
        return false;
    const auto &table = windows1252Bytes();
    long column = 0;
    // Whole code points are counted, not UTF-16 units, so a character such as U+1F41D takes one
    // column.
    for (const char32_t codePoint : text.toUcs4()) {
        ++column;
        if (codePoint < 0x80) {
            device.bytes += static_cast<char>(codePoint);
            continue;
        }
        const auto byte = table.find(codePoint);
        if (byte != table.end()) {
            device.bytes += byte->second;
        } else {
            // Goes on after a character that does not fit, so one pass reports them all and the
            // columns stay right.
            device.bytes += ReplacementByte;
            device.unencodable.push_back({lineNumber, column, codePoint});
        }
    }
    return true;
}

} // namespace

DeviceText toDeviceForm(std::string_view source)
{
    DeviceText device;
    const bool byteOrderMark = startsWith(source, Utf8ByteOrderMark);
    if (byteOrderMark)
        source.remove_prefix(Utf8ByteOrderMark.size());
    // A byte-order mark decides for UTF-8 even when a line later proves invalid. Without one,
    // plain ASCII stays Windows-1252, as its bytes are the same in both, and a lone 0xE9 is not
    // valid UTF-8, so that file is Windows-1252 too.
    if (byteOrderMark || (!isAscii(source) && isValidUtf8(source)))
        device.encoding = SourceEncoding::Utf8;
    // Leaves room for one added CR per 32 bytes, 100 for 3200; the string still grows if the lines
    // are shorter.
    device.bytes.reserve(source.size() + source.size() / 32);

    long lineNumber = 0;
    forEachLine(source, [&](const SourceLine &line) {
        ++lineNumber;
        if (device.encoding == SourceEncoding::Windows1252) {
            device.bytes += line.text;
        } else if (!appendUtf8Line(device, line.text, lineNumber)) {
            if (device.firstLineNotUtf8 == 0)
                device.firstLineNotUtf8 = lineNumber;
            device.bytes += line.text;
        }
        device.bytes += line.deviceLineEnd;
    });
    return device;
}

std::optional<std::string> toSourceForm(std::string_view deviceBytes)
{
    std::string source(deviceBytes);
    // Device bytes 0xC3 0xA9 are two Windows-1252 characters but would be read as one UTF-8
    // character, so such a text has to be written out as UTF-8 behind the mark.
    if (toDeviceForm(source).encoding == SourceEncoding::Utf8)
        source = std::string(Utf8ByteOrderMark) + fromDataText(deviceBytes).toStdString();
    // A lone LF comes back as CR LF, so the bytes differ and there is no source form.
    if (toDeviceForm(source).bytes != deviceBytes)
        return std::nullopt;
    return source;
}

long firstLoneLineFeed(std::string_view deviceBytes)
{
    long line = 1;
    for (std::size_t i = 0; i < deviceBytes.size(); ++i) {
        if (deviceBytes[i] == '\r')
            ++line;
        else if (deviceBytes[i] == '\n' && (i == 0 || deviceBytes[i - 1] != '\r'))
            return line;
    }
    return 0;
}

std::string describedCharacter(char32_t codePoint)
{
    const QString character = QString::fromUcs4(&codePoint, 1);
    // Four digits are the least, not the most: U+00E9 is padded with zeros, U+1F41D keeps its
    // five.
    return inQuotes(character.toStdString()) + " (" +
           QStringLiteral("U+%1")
               .arg(uint(codePoint), 4, 16, QLatin1Char('0'))
               .toUpper()
               .toStdString() +
           ")";
}

} // namespace faunapad::pack
