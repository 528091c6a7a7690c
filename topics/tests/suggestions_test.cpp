// Suggestions without a window: the pass over the data file, and the behaviour behind the list
// acting on a recording view.
#include "data/datareader.h"
#include "scramble/workingfiles.h"
#include "tests/support/contentfixture.h"
#include "tests/support/testrows.h"
#include "topics/suggestions.h"
#include "topics/suggestionview.h"
#include "topics/topicreading.h"

#include <gtest/gtest.h>

namespace faunapad::test {
namespace {

using faunapad::test::operator<<;
// A body with a name written twice, an accented name, the empty topic, and lines that only
// look like topic lines.
std::string workingData()
{
    DataFile data;
    data.topics = {{"OTTER", "otter", "Otter"},        {"OTTER 2\xc9", "otter2", "Accented otter"},
                   {"OTTERHOUND", "hound", "Hound"},   {"", "none", "Nameless"},
                   {"OTTER", "otter", "Second otter"}, {"owl", "owl", "Small letters"}};
    data.extraBody = " ~OTTERS\r\nOTTERLING\r\n";
    return data.bytes();
}

class SuggestionPassTest : public ::testing::Test
{
protected:
    void SetUp() override { writeFile(WorkingDataFile, workingData()); }

    TestFolder folder;
};

TEST_F(SuggestionPassTest, GivesEachMatchingNameOnceInFileOrder)
{
    DataReader data(WorkingDataFile);
    data.open();
    data.skipHeader();
    const std::vector<std::string> names = topicNamesStartingWith(data, U"OTTER");
    EXPECT_EQ(names, (std::vector<std::string>{"OTTER", "OTTER 2\xc9", "OTTERHOUND"}));
    EXPECT_TRUE(data.atEnd());
}

TEST_F(SuggestionPassTest, ShowsNamesAsTheFileWritesThem)
{
    EXPECT_EQ(suggestionsFor(QStringLiteral("otter 2")), QStringList{"OTTER 2\u00c9"});
    EXPECT_EQ(suggestionsFor(QStringLiteral("OW")), QStringList{"owl"});
    EXPECT_EQ(suggestionsFor(QStringLiteral("x")), QStringList{});
    EXPECT_EQ(suggestionsFor(QString()), QStringList{});
}

TEST_F(SuggestionPassTest, NamesBeforeTheFirstTopicLineAreNotTopics)
{
    DataFile data;
    data.extraBody = "OTTERLING\r\n~OTTER\r\notter\r\nOtter\r\n";
    writeFile(WorkingDataFile, data.bytes());
    EXPECT_EQ(suggestionsFor(QStringLiteral("otter")), QStringList{"OTTER"});
}

TEST_F(SuggestionPassTest, AnUnreadableFileIsAnError)
{
    std::remove(WorkingDataFile);
    EXPECT_ANY_THROW(suggestionsFor(QStringLiteral("otter")));
    writeFile(WorkingDataFile, "\"2036-12-31\"\r\n\"Two fields only\"\r\n");
    EXPECT_ANY_THROW(suggestionsFor(QStringLiteral("otter")));
}

// Notes what the behaviour asks of the device, in order.
class RecordingView : public SuggestionView
{
public:
    QString typed;
    bool help = false;
    QStringList calls;
    QStringList shown;

    QString keyword() const override { return typed; }
    void setKeyword(const QString &text) override
    {
        typed = text;
        calls << QStringLiteral("setKeyword");
    }
    bool helpMode() const override { return help; }
    void showSuggestions(const QStringList &names) override
    {
        shown = names;
        calls << QStringLiteral("show");
    }
    void closeSuggestions() override { calls << QStringLiteral("close"); }
};

struct ViewCase
{
    const char *label;
    QString typed;
    bool help;
    bool fileThere;
    QStringList calls;
    QStringList shown;
};

class SuggestionViewTest : public SuggestionPassTest, public ::testing::WithParamInterface<ViewCase>
{
};

TEST_P(SuggestionViewTest, OpensTheListOnlyWithNamesToOffer)
{
    const ViewCase &c = GetParam();
    if (!c.fileThere)
        std::remove(WorkingDataFile);
    RecordingView view;
    view.typed = c.typed;
    view.help = c.help;
    suggestTopicNames(view);
    EXPECT_EQ(view.calls, c.calls);
    EXPECT_EQ(view.shown, c.shown);
    EXPECT_EQ(view.typed, c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SuggestionViewTest,
    ::testing::Values(ViewCase{"names_to_offer", "otterh", false, true, {"show"}, {"OTTERHOUND"}},
                      ViewCase{"no_match", "yak", false, true, {"close"}, {}},
                      ViewCase{"empty_box", "", false, true, {"close"}, {}},
                      ViewCase{"help_mode", "otter", true, true, {"close"}, {}},
                      ViewCase{"unreadable_file", "otter", false, false, {"close"}, {}}),
    RowName());

TEST(ChooseSuggestionTest, FillsTheBoxAndClosesTheList)
{
    RecordingView view;
    view.typed = QStringLiteral("otter 2e");
    chooseSuggestion(view, QStringLiteral("OTTER 2\u00c9"));
    EXPECT_EQ(view.typed, QStringLiteral("OTTER 2\u00c9"));
    EXPECT_EQ(view.calls, (QStringList{"setKeyword", "close"}));
}

} // namespace
} // namespace faunapad::test
