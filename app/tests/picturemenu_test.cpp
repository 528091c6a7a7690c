// The picture display's menu: copy and save through the platform, on the real window.

#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <QDir>
#include <QImageReader>
#include <QMenu>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;

// Right-clicks the picture display of a running device and checks what the menu's two entries do.
// The platform object of the fixture records the clipboard image, the suggested file names and the
// messages, and its saveFileAnswer plays the user's reply to the save dialog, so a test sets it
// before choosing the entry. SetUp has already started the device, which accounts for one message;
// a count of 1 therefore means that nothing was reported since.
const QString CopyPicture = QStringLiteral("Copy Picture");
const QString SavePictureAs = QStringLiteral("Save Picture As...");

class PictureMenuTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        // Gives ANT a second picture, so that a search and one click on Next lead to a picture
        // known by its size, 41 x 30.
        writeScrambledPicture("ant.2.img", solidPicture(41, 30, QColor(210, 60, 60)));
        ASSERT_TRUE(start());
        // Saving into a subfolder keeps the content folder's own file list comparable before and
        // after.
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("saved")));
    }

    QMenu *pictureMenu() const { return window->findChild<QMenu *>(QStringLiteral("pictureMenu")); }

    // Through the window, as the system delivers it: the window turns it into the request for
    // a context menu.
    void rightClickDisplay()
    {
        clickWindowAt(pictureScreen()->mapTo(window.get(), pictureScreen()->rect().center()),
                      Qt::RightButton);
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (const QAction *action : pictureMenu()->actions())
            texts << action->text();
        return texts;
    }

    // Right-clicks the display and clicks the entry `text` of the menu that opens.
    void choose(const QString &text)
    {
        rightClickDisplay();
        chooseFromMenu(pictureMenu(), text);
    }

    QStringList savedFiles() const
    {
        // Folders are listed too, so a stray one would be noticed. Without NoDotAndDotDot the list
        // could never be empty.
        return QDir(QStringLiteral("saved")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QImage displayed() const { return pictureScreen()->grab().toImage(); }
};

TEST_F(PictureMenuTest, ARightClickOpensTheMenuAndChangesNothing)
{
    const QString text = outputText();
    rightClickDisplay();
    ASSERT_TRUE(pictureMenu()->isVisible());
    EXPECT_EQ(menuTexts(), (QStringList{CopyPicture, SavePictureAs}));
    pictureMenu()->close();
    EXPECT_EQ(outputText(), text);
    EXPECT_EQ(shownPicture(), "start");
    EXPECT_EQ(platform.messages.size(), 1);
}

// In help mode a left click still explains the display; a right click opens the menu only.
TEST_F(PictureMenuTest, InHelpModeTheLeftClickStillExplainsTheDisplay)
{
    click("imgHelp");
    // Taken after help mode is on, so a right click that explained the display would change it.
    const QString helpOn = outputText();
    rightClickDisplay();
    EXPECT_TRUE(pictureMenu()->isVisible());
    pictureMenu()->close();
    EXPECT_EQ(outputText(), helpOn);

    click("imgOutput");
    EXPECT_FALSE(pictureMenu()->isVisible());
    EXPECT_TRUE(outputText().startsWith(QStringLiteral("This is the display screen.")));
    EXPECT_TRUE(window->device().helpMode());
}

TEST_F(PictureMenuTest, CopyPutsThePictureOnDisplayOnTheClipboard)
{
    search(QStringLiteral("ant"));
    click("imgNextImg");
    choose(CopyPicture);
    EXPECT_EQ(platform.clipboard.size(), QSize(41, 30));
    // QImage's comparison also looks at the pixel format, so both sides are brought to the same
    // one and only the picture counts.
    EXPECT_EQ(platform.clipboard.convertToFormat(QImage::Format_RGB32),
              displayed().convertToFormat(QImage::Format_RGB32));
    // Copying must not open the save dialog.
    EXPECT_TRUE(platform.suggestedSaveNames.isEmpty());
}

struct SaveCase
{
    const char *label;
    const char *fileName;
    const char *format; // as the image reader names it
    bool exact;         // false: a lossy format, compared by size only
};

class PictureSaveTest : public PictureMenuTest, public ::testing::WithParamInterface<SaveCase>
{
};

TEST_P(PictureSaveTest, WritesOnlyTheChosenFile)
{
    search(QStringLiteral("ant"));
    click("imgNextImg");
    // Lists files only, so the folder "saved" does not appear in it and the list must be the same
    // after saving.
    const QStringList contentBefore = QDir().entryList(QDir::Files);
    platform.saveFileAnswer = QStringLiteral("saved/") + QLatin1String(GetParam().fileName);
    choose(SavePictureAs);

    // The suggestion ends in .png in every row, while the file is written in the format of the
    // name that was answered: ant.jpg becomes a JPEG.
    EXPECT_EQ(platform.suggestedSaveNames, QStringList{QStringLiteral("ant-2.png")});
    EXPECT_EQ(savedFiles(), QStringList{QLatin1String(GetParam().fileName)});
    EXPECT_EQ(QDir().entryList(QDir::Files), contentBefore);
    QImageReader reader(platform.saveFileAnswer);
    // Makes the reader ignore the file's suffix. Otherwise PNG data saved as ant.jpg might not be
    // noticed.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(GetParam().format));
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), QSize(41, 30));
    if (GetParam().exact) {
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
                  displayed().convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_EQ(platform.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureSaveTest,
                         ::testing::Values(SaveCase{"png", "ant.png", "png", true},
                                           SaveCase{"jpeg", "ant.jpg", "jpeg", false},
                                           SaveCase{"bmp", "ant.bmp", "bmp", true}),
                         RowName());

// A topic's picture is suggested by topic and number, so ANT's first gives ant-1.png. The start
// picture and the chart belong to no topic and give picture.png.
TEST_F(PictureMenuTest, TheSuggestedNameFollowsWhatIsShown)
{
    choose(SavePictureAs);
    search(QStringLiteral("ant"));
    choose(SavePictureAs);
    click("imgChart");
    choose(SavePictureAs);
    EXPECT_EQ(platform.suggestedSaveNames,
              (QStringList{"picture.png", "ant-1.png", "picture.png"}));
}

TEST_F(PictureMenuTest, CancellingTheDialogWritesNothing)
{
    // An empty answer stands for a cancelled dialog. The dialog is still asked once, but
    // cancelling is no error and adds no message.
    platform.saveFileAnswer.clear();
    choose(SavePictureAs);
    EXPECT_EQ(platform.suggestedSaveNames.size(), 1);
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_EQ(platform.messages.size(), 1);
}

TEST_F(PictureMenuTest, ASaveThatFailsSaysSoAndTheDeviceWorksOn)
{
    // The folder saved/missing does not exist, so the file cannot be created.
    platform.saveFileAnswer = QStringLiteral("saved/missing/ant.png");
    choose(SavePictureAs);
    ASSERT_EQ(platform.messages.size(), 2);
    // Only the beginning is compared; the reason after the colon is left open.
    EXPECT_TRUE(platform.messages.at(1).startsWith(
        QStringLiteral("Cannot save the picture as \u201csaved/missing/ant.png\u201d: ")))
        << platform.messages.at(1).toStdString();
    // Neither a partial file nor the missing folder may have been created.
    EXPECT_TRUE(savedFiles().isEmpty());

    search(QStringLiteral("ant"));
    click("imgNextImg");
    EXPECT_EQ(displayed().size(), QSize(41, 30));
    EXPECT_EQ(platform.messages.size(), 2);
}

} // namespace
} // namespace faunapad::test
