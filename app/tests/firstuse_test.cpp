// What a new user meets first: the initial keyword is selected, so that typing replaces it;
// "Save Picture As..." opens in the Pictures folder, then in the folder last saved in, and
// proposes a file name made safe from the creature's name.

#include "app/elements.h"
#include "app/platform.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

class FirstUseTest : public DeviceTest
{
};

TEST_F(FirstUseTest, TypingReplacesTheInitialKeyword)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    EXPECT_EQ(keywordText().toStdString(), "glimmox");
    EXPECT_EQ(keywordBox()->selectedText().toStdString(), "glimmox");
    QTest::keyClicks(keywordBox(), QStringLiteral("cat"));
    EXPECT_EQ(keywordText().toStdString(), "cat");
    click("ImgSearch");
    EXPECT_EQ(outputText().toStdString(), "Sleeps in the sun.");
}

struct SaveNameCase
{
    const char *label;
    std::string topic; // as the data file names it, in Latin-1, and as it is searched
    const char *proposed;
};

class SaveNameTest : public DeviceTest, public ::testing::WithParamInterface<SaveNameCase>
{
};

// Whatever a creature's name holds, the name proposed is one plain file in the folder the
// dialog opens in: no separators, no hidden file, no characters a shell or another system
// chokes on, and short enough for any file system.
TEST_P(SaveNameTest, ProposesASafeFileNameFromTheCreaturesName)
{
    const SaveNameCase &c = GetParam();
    startWith({{c.topic, "ant", "Its description."}});
    search(QString::fromLatin1(c.topic));
    ASSERT_EQ(outputText().toStdString(), "Its description.");
    clickWindowAt(pictureScreen()->mapTo(window.get(), pictureScreen()->rect().center()),
                  Qt::RightButton);
    chooseFromMenu(window->findChild<QMenu *>(QStringLiteral("pictureMenu")),
                   QStringLiteral("Save Picture As..."));
    EXPECT_EQ(platform.suggestedSaveNames, QStringList{QString::fromUtf8(c.proposed)});
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveNameTest,
    ::testing::Values(
        SaveNameCase{"one_word", "SHIVERFIN", "shiverfin-1.png"},
        SaveNameCase{"words", "RED ANT", "red-ant-1.png"},
        SaveNameCase{"runs_of_other_characters", "RED  ANT (GIANT), MK.2",
                     "red-ant-giant-mk-2-1.png"},
        SaveNameCase{"separators_and_dots", "../ETC/PASSWD\\X", "etc-passwd-x-1.png"},
        SaveNameCase{"a_leading_dot_or_dash", ".-HIDDEN-", "hidden-1.png"},
        SaveNameCase{"shell_characters", "A*B?C:D|E<F>G\"H'I$J`K", "a-b-c-d-e-f-g-h-i-j-k-1.png"},
        SaveNameCase{"letters_beyond_ascii",
                     "\xC9"
                     "CLAIR MOTH",
                     "\xC3\xA9"
                     "clair-moth-1.png"},
        SaveNameCase{"no_letters_or_digits", "*-*", "picture.png"},
        SaveNameCase{"a_long_name", std::string(300, 'Z'),
                     "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz-1.png"}),
    RowName());

// The real dialog, read and answered from inside its own loop.
TEST(SaveDialogTest, OpensInThePicturesFolderThenInTheFolderLastSavedIn)
{
    // A Pictures folder of the test's own, not made yet, as on a fresh account.
    QTemporaryDir config;
    QTemporaryDir elsewhere;
    const QString pictures = config.filePath(QStringLiteral("My Pictures"));
    QFile userDirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write(("XDG_PICTURES_DIR=\"" + pictures + "\"\n").toUtf8());
    userDirs.close();
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), pictures);
    DesktopPlatform platform;
    QStringList openedIn;
    const auto answer = [&](const QString &fileName) {
        QTimer::singleShot(0, [&openedIn, fileName] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            openedIn << dialog->directory().absolutePath();
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(fileName);
            static_cast<QDialog *>(dialog)->accept();
        });
    };
    answer(elsewhere.filePath(QStringLiteral("ant-1.png")));
    EXPECT_EQ(platform.askSaveFileName(nullptr, QStringLiteral("ant-1.png")),
              elsewhere.filePath(QStringLiteral("ant-1.png")));
    answer(QString());
    EXPECT_EQ(platform.askSaveFileName(nullptr, QStringLiteral("bee-2.png")), QString());
    ASSERT_EQ(openedIn.size(), 2);
    EXPECT_EQ(openedIn[0], pictures);
    EXPECT_EQ(openedIn[1], QDir(elsewhere.path()).absolutePath());
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

} // namespace
} // namespace faunapad::test
