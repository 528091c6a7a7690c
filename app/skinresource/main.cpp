// faunapad-skinresource DRAWING.png RAW.ppm
//
// Writes one of the skin's larger drawings as the program embeds it: its pixels as a raw PPM
// (P6), which the resource compiler compresses with zstd. Unpacking and reading that takes
// about a third of the time of decoding the PNG, and the compressed pixels are smaller.
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: faunapad-skinresource DRAWING.png RAW.ppm\n");
        return 2;
    }
    const QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull()) {
        std::fprintf(stderr, "faunapad-skinresource: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!drawing.convertToFormat(QImage::Format_RGB32)
             .save(QString::fromLocal8Bit(argv[2]), "PPM")) {
        std::fprintf(stderr, "faunapad-skinresource: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
