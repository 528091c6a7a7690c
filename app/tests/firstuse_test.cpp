// What a new user meets first: the initial keyword is selected, so that typing replaces it;
// "Save Picture As..." opens in the Pictures folder, then in the folder last saved in (the
// name it proposes is tried with the picture menu).

#include "app/platform.h"
#include "tests/support/devicefixture.h"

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
