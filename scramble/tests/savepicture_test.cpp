/*
 * Checks that savePicture chooses the format by the file ending, replaces an existing file, and
 * throws an Error that names the file when it cannot save. Each test works in a temporary current
 * folder and lists its entries afterwards, so a stray temporary file fails the test as well.
 */
#include "scramble/error.h"
#include "scramble/savepicture.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <ostream>

namespace faunapad {
namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

using ::testing::StartsWith;
using ::testing::ThrowsMessage;

using test::fileExists;

struct FormatCase
{
    const char *label;
    const char *fileName;
    const char *format; // as the image reader names it
};

class SavePictureFormatTest : public ::testing::TestWithParam<FormatCase>
{
protected:
    test::TestFolder folder;
};

TEST_P(SavePictureFormatTest, WritesTheFormatTheEndingAsksFor)
{
    const QImage picture = test::solidPicture(9, 7, QColor(200, 40, 40));
    savePicture(picture, QString::fromLatin1(GetParam().fileName));

    QImageReader reader(QString::fromLatin1(GetParam().fileName));
    // Makes the reader ignore the ending, so the format it reports comes from the bytes written.
    // This matters for "a.gif", which must hold a PNG.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(GetParam().format));
    const QImage saved = reader.read();
    // Pixels are not compared, because JPEG does not keep colours exactly.
    EXPECT_EQ(saved.size(), picture.size());
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{GetParam().fileName});
}

// Capitals in the ending make no difference. A missing or unknown ending gives a PNG under the
// name as asked for: the folder must list "a", not "a.png".
INSTANTIATE_TEST_SUITE_P(Formats, SavePictureFormatTest,
                         ::testing::Values(FormatCase{"png", "a.png", "png"},
                                           FormatCase{"jpg", "a.jpg", "jpeg"},
                                           FormatCase{"jpeg_capitals", "a.JPEG", "jpeg"},
                                           FormatCase{"bmp", "a.bmp", "bmp"},
                                           FormatCase{"no_ending_is_png", "a", "png"},
                                           FormatCase{"unknown_ending_is_png", "a.gif", "png"}),
                         RowName());

TEST(SavePictureTest, ReplacesAnExistingFileWhole)
{
    test::TestFolder folder;
    // The old content is no picture and is much longer than a 3 x 3 PNG, so reading back that size
    // shows that the new bytes took its place.
    test::writeFile("a.png", std::string(100000, 'x'));
    savePicture(test::solidPicture(3, 3, Qt::red), QStringLiteral("a.png"));
    EXPECT_EQ(QImage(QStringLiteral("a.png")).size(), QSize(3, 3));
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"a.png"});
}

struct FailureCase
{
    const char *label;
    const char *fileName;
};

class SavePictureFailureTest : public ::testing::TestWithParam<FailureCase>
{
protected:
    test::TestFolder folder;
};

TEST_P(SavePictureFailureTest, NamesTheFileAndLeavesNothingBehind)
{
    // This folder is the target in one row, and in both rows the one entry that may remain.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder")));
    const QString fileName = QString::fromLatin1(GetParam().fileName);
    EXPECT_THAT([&fileName] { savePicture(test::solidPicture(3, 3, Qt::red), fileName); },
                ThrowsMessage<Error>(StartsWith("Cannot save the picture as \u201c" +
                                                std::string(GetParam().fileName) + "\u201d: ")));
    // Folders are listed too, so creating the missing "nowhere" on the way would also fail the
    // test.
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"folder"});
    // A temporary file left inside the target folder would not show in the list above.
    EXPECT_TRUE(QDir(QStringLiteral("folder")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Failures, SavePictureFailureTest,
                         ::testing::Values(FailureCase{"missing_folder", "nowhere/a.png"},
                                           FailureCase{"target_is_a_folder", "folder"}),
                         RowName());

} // namespace
} // namespace faunapad
