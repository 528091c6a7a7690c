#include "tools/skin/unfilteredpng.h"

#include <QSaveFile>
#include <QtEndian>

#include <array>

namespace {

// The CRC-32 of ISO 3309 that closes every PNG chunk, over its type and data.
quint32 chunkCrc(const QByteArray &typeAndData)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < entries.size(); ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xffffffffu;
    for (const char byte : typeAndData)
        crc = table[(crc ^ static_cast<quint8>(byte)) & 0xffu] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof bytes);
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    const QByteArray typeAndData = QByteArray(type, 4) + data;
    appendBigEndian(out, static_cast<quint32>(data.size()));
    out += typeAndData;
    appendBigEndian(out, chunkCrc(typeAndData));
}

QByteArray headerOf(const QImage &picture)
{
    constexpr char BitDepth = 8;
    constexpr char TrueColour = 2;
    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(picture.width()));
    appendBigEndian(header, static_cast<quint32>(picture.height()));
    header.append(BitDepth);
    header.append(TrueColour);
    // Deflate, the adaptive filter method (each row then says "None"), no interlacing.
    header.append(3, '\0');
    return header;
}

// Every row as its filter type byte 0 and its pixels' red, green and blue bytes.
QByteArray unfilteredRows(const QImage &rgb)
{
    const qsizetype rowBytes = 3 * static_cast<qsizetype>(rgb.width());
    QByteArray rows;
    rows.reserve((1 + rowBytes) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rowBytes);
    }
    return rows;
}

} // namespace

QByteArray unfilteredPng(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    constexpr int HighestLevel = 9;
    // qCompress writes the uncompressed length before the zlib stream; PNG holds the stream.
    const QByteArray pixels = qCompress(unfilteredRows(rgb), HighestLevel).mid(4);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", headerOf(rgb));
    appendChunk(png, "IDAT", pixels);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

bool saveUnfilteredPng(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    const QByteArray png = unfilteredPng(picture);
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
}
