// Every shipped creature's pictures: numbered from 2 without gaps after the first, each
// fitting the picture display and stored in the format its file name says; and every shipped
// picture, the fixed ones too, drawn again at each larger scale the device shows.

#include "help/fixedpictures.h"
#include "scramble/picturefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int DisplaySide = 121;
constexpr int CreaturesWithThreePictures = 12;

const QDir &pictureFolder()
{
    static const QDir folder(QStringLiteral(FAUNAPAD_CONTENT_DIR "/pictures"));
    return folder;
}

// The picture stems of the shipped data file: the line after each topic line.
std::vector<std::string> topicStems()
{
    std::ifstream data(FAUNAPAD_CONTENT_DIR "/faunapad.txt", std::ios::binary);
    std::vector<std::string> stems;
    std::string line;
    bool afterTopicLine = false;
    while (std::getline(data, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (afterTopicLine)
            stems.push_back(line);
        afterTopicLine = !line.empty() && line.front() == '~';
    }
    return stems;
}

// The pictures of one stem by number: "otter.png" is 1, "otter.2.gif" is 2, ...
std::map<int, QFileInfo> picturesOf(const std::string &stem)
{
    const QRegularExpression name(
        QStringLiteral("^%1(?:\\.([0-9]+))?\\.[a-z]+$")
            .arg(QRegularExpression::escape(QString::fromStdString(stem))));
    std::map<int, QFileInfo> pictures;
    for (const QFileInfo &file : pictureFolder().entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file.fileName());
        if (match.hasMatch()) {
            const int number = match.hasCaptured(1) ? match.captured(1).toInt() : 1;
            EXPECT_EQ(pictures.count(number), 0u) << "two files for picture " << number;
            pictures[number] = file;
        }
    }
    return pictures;
}

QByteArray formatForSuffix(const QString &suffix)
{
    return suffix == QLatin1String("jpg") ? QByteArray("jpeg") : suffix.toLatin1();
}

// The mean difference of two pictures of one size over every colour channel, from 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const QRgb *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const QRgb *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x])) +
                   std::abs(qBlue(l[x]) - qBlue(r[x]));
    }
    return sum / (3.0 * left.width() * left.height());
}

class ShippedPictures : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ShippedPictures, AreNumberedFromTwoWithoutGaps)
{
    const std::map<int, QFileInfo> pictures = picturesOf(GetParam());
    ASSERT_GE(pictures.size(), 2u) << "a creature needs a picture besides its portrait";
    int expected = 1;
    for (const auto &[number, file] : pictures)
        EXPECT_EQ(number, expected++) << qPrintable(file.fileName()) << " follows a gap";
}

TEST_P(ShippedPictures, FitTheDisplayInTheFormatTheirNameSays)
{
    for (const auto &[number, file] : picturesOf(GetParam())) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        QImageReader reader(file.filePath());
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), formatForSuffix(file.suffix()));
        const QSize size = reader.size();
        EXPECT_TRUE(size.isValid());
        EXPECT_LE(size.width(), DisplaySide);
        EXPECT_LE(size.height(), DisplaySide);
    }
}

std::string stemTestName(const ::testing::TestParamInfo<std::string> &info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Creatures, ShippedPictures, ::testing::ValuesIn(topicStems()),
                         stemTestName);

// The files of `stem` in the picture folder, whatever their extension.
QFileInfoList filesOf(const std::string &stem)
{
    QFileInfoList files;
    for (const QFileInfo &file : pictureFolder().entryInfoList(QDir::Files))
        if (file.completeBaseName() == QString::fromStdString(stem))
            files << file;
    return files;
}

QFileInfo onlyFileOf(const std::string &stem)
{
    const QFileInfoList files = filesOf(stem);
    EXPECT_EQ(files.size(), 1) << "files of " << stem;
    return files.value(0);
}

// Lossless pictures may change format with their scale (a bitmap's larger drawings are PNG
// files); a JPEG's are JPEGs.
bool isLossless(const QByteArray &format)
{
    return format == "bmp" || format == "gif" || format == "png";
}

// Every picture the device can show: the topics' pictures by number and the fixed ones.
std::vector<std::string> everyPictureStem()
{
    std::vector<std::string> stems;
    for (const std::string &stem : topicStems())
        for (const auto &[number, file] : picturesOf(stem))
            stems.push_back(faunapad::numberedPictureStem(stem, number));
    for (const faunapad::FixedPicture &fixed : faunapad::fixedPictures())
        stems.push_back(fixed.stem);
    return stems;
}

class ShippedVariants : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ShippedVariants, AreTheSamePictureAtEveryScale)
{
    const QFileInfo original = onlyFileOf(GetParam());
    QImageReader originalReader(original.filePath());
    const QSize size = originalReader.size();
    const QByteArray format = originalReader.format();
    ASSERT_TRUE(size.isValid()) << qPrintable(original.fileName());
    for (const int scale : faunapad::PictureVariantScales) {
        const QFileInfo variant = onlyFileOf(faunapad::pictureVariantStem(GetParam(), scale));
        SCOPED_TRACE(qPrintable(variant.fileName()));
        QImageReader reader(variant.filePath());
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), formatForSuffix(variant.suffix()));
        EXPECT_EQ(reader.size(), size * scale);
        EXPECT_EQ(isLossless(reader.format()), isLossless(format));
        // Drawn anew, not enlarged: reduced to the original's size it looks like the original.
        const QImage reduced =
            reader.read().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(reduced, QImage(original.filePath())), 12.0);
    }
}

std::string variantTestName(const ::testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ShippedVariants, ::testing::ValuesIn(everyPictureStem()),
                         variantTestName);

// A variant is only ever looked for beside its picture: none stands alone.
TEST(ShippedPictureSet, HasNoVariantWithoutItsPicture)
{
    for (const QFileInfo &file : pictureFolder().entryInfoList(QDir::Files)) {
        const std::string stem = file.completeBaseName().toStdString();
        if (const auto variant = faunapad::splitVariantStem(stem)) {
            EXPECT_NE(std::count(std::begin(faunapad::PictureVariantScales),
                                 std::end(faunapad::PictureVariantScales), variant->scale),
                      0)
                << stem;
            EXPECT_EQ(filesOf(std::string(variant->stem)).size(), 1)
                << stem << " has no picture of its own";
        }
    }
}

TEST(ShippedPictureSet, TellsTheLongerStoryForSeveralCreatures)
{
    int withThree = 0;
    for (const std::string &stem : topicStems())
        withThree += picturesOf(stem).size() >= 3 ? 1 : 0;
    EXPECT_GE(withThree, CreaturesWithThreePictures);
}

TEST(ShippedPictureSet, UsesEveryPictureFormat)
{
    std::map<QByteArray, int> formats;
    for (const std::string &stem : topicStems())
        for (const auto &[number, file] : picturesOf(stem))
            if (number > 1)
                ++formats[formatForSuffix(file.suffix())];
    EXPECT_GT(formats["bmp"], 0);
    EXPECT_GT(formats["gif"], 0);
    EXPECT_GT(formats["jpeg"], 0);
}

} // namespace
