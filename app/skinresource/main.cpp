// faunapad-skinresource DRAWING.png RAW.ppm
// faunapad-skinresource DRAWING.png PIXELS.bmp
//
// Writes one of the skin's larger drawings as the program embeds it. A .ppm file holds its
// pixels as a raw PPM (P6), which the resource compiler compresses with zstd: unpacking and
// reading that takes about a third of the time of decoding the PNG, and the compressed pixels
// are smaller. A .bmp file holds them as a top-down 32-bit BMP, four bytes a pixel in the
// order the screen's images keep them (blue, green, red, unused), its pixels starting at a
// multiple of 64 bytes: embedded uncompressed, the program shows it straight from its own
// pages, with nothing unpacked, converted or copied.
#include <QImage>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace {

// BITMAPFILEHEADER (14 bytes) and BITMAPINFOHEADER (40 bytes), then padding up to the pixels.
constexpr int BmpHeaderBytes = 14 + 40;
constexpr int BmpPixelOffset = 64;

void putLittleEndian(QByteArray &bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

QByteArray topDownBmpHeader(int width, int height)
{
    static_assert(BmpPixelOffset >= BmpHeaderBytes);
    const quint32 pixelBytes = quint32(width) * quint32(height) * 4;
    QByteArray header(BmpPixelOffset, '\0');
    header[0] = 'B';
    header[1] = 'M';
    putLittleEndian(header, 2, BmpPixelOffset + pixelBytes, 4); // file size
    putLittleEndian(header, 10, BmpPixelOffset, 4);             // offset of the pixels
    putLittleEndian(header, 14, 40, 4);                         // info header size
    putLittleEndian(header, 18, quint32(width), 4);
    putLittleEndian(header, 22, quint32(-height), 4); // negative: the top row comes first
    putLittleEndian(header, 26, 1, 2);                // planes
    putLittleEndian(header, 28, 32, 2);               // bits a pixel
    putLittleEndian(header, 30, 0, 4);                // BI_RGB: no compression
    putLittleEndian(header, 34, pixelBytes, 4);
    putLittleEndian(header, 38, 2835, 4); // 72 dots an inch, across and down
    putLittleEndian(header, 42, 2835, 4);
    return header;
}

bool writeTopDownBmp(const QImage &drawing, const QString &fileName)
{
    const QImage pixels = drawing.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(topDownBmpHeader(pixels.width(), pixels.height()));
    QByteArray row(pixels.width() * 4, '\0');
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            qToLittleEndian<quint32>(line[x] | 0xff000000u, row.data() + 4 * x);
        file.write(row);
    }
    return file.commit();
}

bool writePpm(const QImage &drawing, const QString &fileName)
{
    return drawing.convertToFormat(QImage::Format_RGB32).save(fileName, "PPM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: faunapad-skinresource DRAWING.png RAW.ppm|PIXELS.bmp\n");
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull()) {
        std::fprintf(stderr, "faunapad-skinresource: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool written = out.endsWith(QLatin1String(".bmp")) ? writeTopDownBmp(drawing, out)
                                                             : writePpm(drawing, out);
    if (!written) {
        std::fprintf(stderr, "faunapad-skinresource: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
