// Every shipped creature's pictures: numbered from 2 without gaps after the first, each
// fitting the picture display and stored in the format its file name says.

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
