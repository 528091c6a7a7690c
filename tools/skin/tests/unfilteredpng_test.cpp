// The PNG form of the skin's larger drawings: Qt reads back exactly the pixels written, and no
// row is filtered, in the files written here and in the drawings the repository holds.

#include "device/layout/devicelayout.h"
#include "tools/skin/unfilteredpng.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Every pixel a different colour, with smooth runs and sharp steps, as a drawing has.
QImage variedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 13) & 0xff, (x * y) & 0xff));
    return picture;
}

struct Chunk
{
    QByteArray type;
    QByteArray data;
};

// The chunks of a PNG file in order; empty when the file is not a PNG.
QList<Chunk> chunksOf(const QByteArray &png)
{
    QList<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// The filter type byte of every row of an 8-bit RGB PNG.
QByteArray rowFilters(const QByteArray &png)
{
    const QList<Chunk> chunks = chunksOf(png);
    if (chunks.isEmpty() || chunks.front().type != "IHDR")
        return {};
    const quint32 width = qFromBigEndian<quint32>(chunks.front().data.constData());
    const quint32 height = qFromBigEndian<quint32>(chunks.front().data.constData() + 4);
    const quint32 rowBytes = 1 + 3 * width;
    QByteArray stream(4, '\0');
    qToBigEndian(rowBytes * height, stream.data());
    for (const Chunk &chunk : chunks) {
        if (chunk.type == "IDAT")
            stream += chunk.data;
    }
    const QByteArray rows = qUncompress(stream);
    QByteArray filters;
    for (quint32 y = 0; y < height && (y + 1) * rowBytes <= quint32(rows.size()); ++y)
        filters.append(rows.at(y * rowBytes));
    return filters;
}

TEST(UnfilteredPng, ReadsBackAsTheSamePixels)
{
    const QImage picture = variedPicture(37, 23);
    const QImage back = QImage::fromData(unfilteredPng(picture), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_FALSE(back.hasAlphaChannel());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(UnfilteredPng, FiltersNoRowAndCompresses)
{
    const QImage picture = variedPicture(64, 48).scaled(256, 192);
    const QByteArray png = unfilteredPng(picture);
    EXPECT_EQ(rowFilters(png), QByteArray(192, '\0'));
    EXPECT_LT(png.size(), 256 * 192 * 3 / 4);
}

TEST(UnfilteredPng, SavesToAFileOrSaysItCannot)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawing.png"));
    ASSERT_TRUE(saveUnfilteredPng(variedPicture(5, 4), path));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), variedPicture(5, 4));
    EXPECT_FALSE(saveUnfilteredPng(QImage(), folder.filePath(QStringLiteral("none.png"))));
    EXPECT_FALSE(
        saveUnfilteredPng(variedPicture(5, 4), folder.filePath(QStringLiteral("no/such"))));
}

class ShippedDrawingTest : public ::testing::TestWithParam<int>
{
};

TEST_P(ShippedDrawingTest, IsWrittenUnfiltered)
{
    const int scale = GetParam();
    QFile file(QStringLiteral(FAUNAPAD_ASSETS_DIR "/") +
               faunapad::layout::skinVariantFileName(scale));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "regenerate the skin";
    EXPECT_EQ(rowFilters(file.readAll()),
              QByteArray(faunapad::layout::SkinSize.height() * scale, '\0'));
}

INSTANTIATE_TEST_SUITE_P(Scales, ShippedDrawingTest,
                         ::testing::ValuesIn(faunapad::layout::SkinVariantScales.begin(),
                                             faunapad::layout::SkinVariantScales.end()),
                         [](const auto &info) { return "at_" + std::to_string(info.param); });

} // namespace
