// Find on the real window: Ctrl+F wherever the focus is, the busy light during the pass, the
// hits drawn emphasised, the names of the result opening their topic, and help mode.
#include "app/elements.h"
#include "app/textpane.h"
#include "tests/support/devicefixture.h"

#include <algorithm>

namespace faunapad::test {
namespace {

// Drives Find through the real window and checks what the user would see. Each test starts a
// device on the sample content, enters a word with pressFind, then reads the text pane, keyword
// box, picture or topic index. BuzzFound is both the expected result and the ruler: character
// offsets are measured in it and turned into places on the screen by windowPointAt or
// characterRect.
class WindowFindTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        writeSampleContent();
        ASSERT_TRUE(start());
    }

    void pressFind(const QString &words)
    {
        // The word is set directly, but the key goes to the window rather than to the box, so Find
        // does not depend on the box having the focus.
        keywordBox()->setText(words);
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    }

    QPoint windowPointAt(int offset) const
    {
        TextPane *pane = textPane();
        return pane->viewport()->mapTo(window.get(), pane->characterRect(offset).center());
    }
};

const QString BuzzFound =
    QStringLiteral("1 topic mentions \u201cbuzz\u201d:\nBEE \u2014 Buzzes, makes honey.");

TEST_F(WindowFindTest, CtrlFShowsTheTopicsFoundWithTheLightLitMeanwhile)
{
    // Moves to topic 1 first, so that the index and picture checked below show that Find leaves
    // the current topic alone.
    click("imgNextTopic");
    LightWatcher watcher(busyLight(), busyLight(), QEvent::Paint);
    pressFind(QStringLiteral("buzz"));
    EXPECT_EQ(outputText(), BuzzFound);
    EXPECT_GE(std::count(watcher.litAtEvents.begin(), watcher.litAtEvents.end(), true), 1);
    EXPECT_FALSE(lightIsLit());
    EXPECT_EQ(keywordText(), QStringLiteral("buzz"));
    EXPECT_EQ(window->device().topicIndex(), 1);
    EXPECT_EQ(shownPicture(), "ant");
}

TEST_F(WindowFindTest, ANameFoundOpensByClickAndByEnter)
{
    // One past the start of the name: BEE begins at 25, so 26 lies inside it.
    const int bee = static_cast<int>(BuzzFound.indexOf(QStringLiteral("BEE"))) + 1;
    pressFind(QStringLiteral("buzz"));
    clickWindowAt(windowPointAt(bee));
    EXPECT_EQ(keywordText(), QStringLiteral("BEE"));
    EXPECT_EQ(outputText(), QStringLiteral("Buzzes, makes honey."));
    EXPECT_EQ(window->device().topicIndex(), 2);
    EXPECT_EQ(shownPicture(), "bee");

    // Leaves BEE again, so that index 2 at the end must come from the Enter key.
    click("imgNextTopic");
    pressFind(QStringLiteral("honey"));
    ASSERT_TRUE(outputText().contains(QStringLiteral("\nBEE")));
    textPane()->setFocus();
    textPane()->setSelection(bee, bee);
    QTest::keyClick(textPane(), Qt::Key_Return);
    EXPECT_EQ(outputText(), QStringLiteral("Buzzes, makes honey."));
    EXPECT_EQ(window->device().topicIndex(), 2);
}

// The word found is drawn in the pane's bright colour, a yellow; the rest of the snippet in
// white.
TEST_F(WindowFindTest, TheHitsAreDrawnEmphasised)
{
    pressFind(QStringLiteral("buzz"));
    TextPane *pane = textPane();
    const QImage shot = pane->viewport()->grab().toImage();
    const auto brightPixels = [&](int from, int to) {
        int count = 0;
        for (int at = from; at < to; ++at) {
            const QRect cell = pane->characterRect(at);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    // White has as much blue as red and fails the last condition, so only
                    // yellowish pixels count.
                    count +=
                        pixel.red() > 150 && pixel.green() > 100 && pixel.blue() < pixel.red() / 2;
                }
        }
        return count;
    };
    // The search is case-sensitive, so it skips the quoted "buzz" in the heading and finds the
    // snippet's "Buzz" at 31.
    const int hit = static_cast<int>(BuzzFound.indexOf(QStringLiteral("Buzz")));
    EXPECT_GT(brightPixels(hit, hit + 4), 10);
    EXPECT_EQ(brightPixels(hit + 4, hit + 10), 0);
}

TEST_F(WindowFindTest, InHelpModeCtrlFExplainsFind)
{
    click("imgHelp");
    pressFind(QStringLiteral("buzz"));
    EXPECT_TRUE(outputText().startsWith(QStringLiteral("Find. Type a word in the textbox")));
    EXPECT_EQ(keywordText(), QStringLiteral("buzz"));
}

} // namespace
} // namespace faunapad::test
