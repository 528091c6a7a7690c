/*
 * Prepares what the benchmarks search for and type, works out the right outcome apart from the
 * timed code, and checks what the device gives. A DecodedFolder has to exist first, since the
 * topic readers here open the working data file of the current folder. Samples and expected
 * results are gathered before a timed loop starts. A wrong outcome is reported through
 * SkipWithError(), so that its timing isn't taken for a valid one.
 */
#include "bench/benchcases.h"

#include "app/suggestionlist.h"
#include "bench/benchcontent.h"
#include "data/datareader.h"
#include "data/datatext.h"
#include "data/topicwalk.h"
#include "data/workingdata.h"
#include "scramble/decodefile.h"
#include "scramble/workingfiles.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace faunapad::bench {

namespace fs = std::filesystem;

// Read each time a path is built, so it must be set before the first call of dataFolder().
std::string g_dataRoot;
std::string g_shippedContent;

std::string dataFolder(const std::string &name)
{
    return (fs::path(g_dataRoot) / name).string();
}

std::string sizedFolder(int topics)
{
    return dataFolder(topicsFolderName(topics));
}

std::string sizedFolder(Records records, int topics)
{
    // The two kinds have separate folder names because their sizes overlap: 1000000 topics exist
    // both as realistic and as short records.
    return records == Records::Short ? dataFolder(shortRecordsFolderName(topics))
                                     : sizedFolder(topics);
}

namespace {

QImage loadedPicture(const std::string &stem)
{
    // The view only catches the picture. Loading goes through the same ShowPicture() call for each
    // sample, so the expected image has been through the real decoding.
    PlainView view;
    ShowPicture(stem + PictureFileEnding, view);
    return view.picture;
}

} // namespace

TopicSample sampleTopics()
{
    DataReader data = openWorkingBody();
    TopicSample sample;
    std::vector<std::pair<Search, std::string>> last;
    for (TopicWalk walk(data); walk.next();) {
        // The count doubles as the ordinal, so the first topic gets 1. The name is taken before
        // the next line is read from the same reader.
        Search search{fromDataText(walk.name()), ++sample.count, true, {}};
        // The walk and this call share one reader: the walk stops after a topic's name, and the
        // line that follows names its picture.
        const std::string picture(data.readDataLine());
        if (sample.first.size() < TopicSample::Size) {
            search.picture = loadedPicture(picture);
            sample.first.push_back(search);
        }
        // Keeps a sliding window of the latest four topics, so after ten topics it holds 7 to 10.
        // Only the picture's name is stored, because until the walk ends nobody knows which topics
        // are last, and loading a picture for each would be slow. In a file of fewer than eight
        // topics, the first and last samples overlap.
        last.emplace_back(std::move(search), picture);
        if (last.size() > TopicSample::Size)
            last.erase(last.begin());
    }
    for (auto &[search, picture] : last) {
        search.picture = loadedPicture(picture);
        sample.last.push_back(std::move(search));
    }
    return sample;
}

std::vector<Search> searchesFor(Target target, const TopicSample &sample)
{
    switch (target) {
    case Target::First:
        return sample.first;
    case Target::Last:
        return sample.last;
    case Target::Miss:
        break;
    }
    // Names hold no spaces, so these miss; their first letters vary, from ones that begin many
    // names to ones that begin none, as what users mistype does.
    std::vector<Search> misses;
    // A search that fails has passed all the topics, so the ordinal it must end on is the number
    // of topics.
    for (const char lead : {'A', 'G', 'M', 'S', 'Y', 'Z'})
        misses.push_back({QStringLiteral("%1 NO SUCH CREATURE").arg(QLatin1Char(lead)),
                          sample.count,
                          false,
                          {}});
    return misses;
}

DecodedFolder::DecodedFolder(const std::string &folder)
    : m_current(folder)
{
    // The file names are relative, so this must run after m_current has made the folder current.
    // That member also ties the current folder to this object's lifetime.
    DecodeFile(ScrambledDataFile, WorkingDataFile);
}

bool sameOutcome(const Search &search, const QString &keyword, int ordinal, const QString &output)
{
    // The message decides between found and missed, and it must agree with the expectation both
    // ways. Empty output counts as wrong even when keyword and ordinal match.
    const bool missed = output == QLatin1String("No such topic.");
    return keyword == search.keyword && ordinal == search.ordinal && missed == !search.found &&
           !output.isEmpty();
}

bool checked(benchmark::State &state, bool right, const char *what)
{
    // SkipWithError() doesn't leave the benchmark's loop, so the result is handed back for the
    // caller to break on.
    if (!right)
        state.SkipWithError(what);
    return right;
}

bool listIsRight(const QString &list, const TopicSample &sample)
{
    // The sample must hold at least one topic. Names are counted by their separators, one fewer
    // than the names: 1000 names have 999.
    return list.startsWith(sample.first.front().keyword + QLatin1String(", ")) &&
           list.endsWith(QLatin1String(", ") + sample.last.back().keyword) &&
           list.count(QLatin1String(", ")) == sample.count - 1;
}

QStringList allTopicNames()
{
    DataReader data = openWorkingBody();
    QStringList names;
    for (TopicWalk walk(data); walk.next();)
        names.append(fromDataText(walk.name()));
    return names;
}

Keystroke keystrokeFor(Typing typing, const QStringList &names)
{
    // The list must not be empty, and for FifthLetter the last name needs at least five letters.
    // From ZORZOR the text before is ZORZ and the key is o.
    const QString &last = names.constLast();
    switch (typing) {
    case Typing::OneLetter:
        return {QString(), last.at(0).toLower().toLatin1()};
    case Typing::FifthLetter:
        return {last.left(4), last.at(4).toLower().toLatin1()};
    case Typing::Miss:
        break;
    }
    // None of the syllables in the generated names begins with Y.
    return {QString(), 'y'};
}

Suggestions expectedSuggestions(const Keystroke &keystroke, const QStringList &names)
{
    // Keys are lower case but the names are in capitals, so the typed text is raised before
    // comparing.
    const QString typed = (keystroke.before + QLatin1Char(keystroke.key)).toUpper();
    Suggestions expected;
    for (const QString &name : names) {
        if (!name.startsWith(typed))
            continue;
        // Only a match beyond the full list sets the flag. Exactly MaxSuggestions matches leave it
        // false.
        if (static_cast<std::size_t>(expected.names.size()) == MaxSuggestions) {
            expected.more = true;
            break;
        }
        expected.names.append(name);
    }
    return expected;
}

void checkSuggestions(benchmark::State &state, const Suggestions &shown,
                      const Suggestions &expected)
{
    // No counter of the suggestions: the CSV the comparison script reads needs every row to
    // have the same columns.
    checked(state, shown == expected, "The suggestions were wrong.");
}

// Escape in the keyword box, as the user closes the list.
void closeSuggestionList(BenchDevice &device)
{
    if (device.suggestionList()->isVisible())
        QTest::keyClick(device.keywordBox(), Qt::Key_Escape);
}

void typeIn(benchmark::State &state, BenchDevice &device, const Keystroke &keystroke)
{
    // Reads the whole data file, so it stays outside the loop.
    const Suggestions expected = expectedSuggestions(keystroke, allTopicNames());
    for (auto _ : state) {
        // Closing the list and resetting the box restore the same starting point for each pass,
        // with the clock stopped so that they aren't measured.
        state.PauseTiming();
        closeSuggestionList(device);
        device.setKeywordText(keystroke.before);
        state.ResumeTiming();
        device.typeAndPaint(keystroke.key);
        state.PauseTiming();
        // The note beneath the suggestions stands for the flag that there are more.
        const Suggestions shown{device.suggestions(), !device.suggestionsNote().isEmpty()};
        if (!checked(state, shown == expected, "The suggestions were wrong."))
            break;
        state.ResumeTiming();
    }
}

void typeCharacterIn(benchmark::State &state, BenchDevice &device, const Keystroke &keystroke)
{
    const QString typed = keystroke.before + QLatin1Char(keystroke.key);
    for (auto _ : state) {
        state.PauseTiming();
        closeSuggestionList(device);
        device.setKeywordText(keystroke.before);
        state.ResumeTiming();
        device.typeAndPaintKey(keystroke.key);
        state.PauseTiming();
        // Taken before the waiting events run, so it shows what the key press alone put in the
        // box.
        const bool shown = device.keywordText() == typed;
        // The rest of the pass, untimed, so that it does not run into the next keystroke.
        while (device.form().device().suggesting())
            QCoreApplication::processEvents();
        if (!checked(state, shown, "The character was not typed."))
            break;
        state.ResumeTiming();
    }
}

void pressPictureArrowsOnLastTopic(benchmark::State &state, BenchDevice &device)
{
    device.setKeywordText(sampleTopics().last.back().keyword);
    device.clickAndPaint("ImgSearch");
    device.clickAndPaint("imgNextImg");
    // The loop starts from picture 2 and goes back first, so a topic with a single picture can't
    // be used.
    if (device.form().device().pictureNumber() != 2) {
        state.SkipWithError("The last topic has no second picture.");
        return;
    }
    const QString messageBefore = device.lastMessage();
    bool down = false;
    for (auto _ : state) {
        device.clickAndPaint(down ? "imgNextImg" : "imgPrevImg");
        down = !down;
    }
    // Checked once after the loop, to keep the check out of the timing. After three presses the
    // picture is 1 and down is true; after four it is 2 and down is false. The message must not
    // have changed on the way.
    if (device.form().device().pictureNumber() != (down ? 1 : 2) ||
        device.lastMessage() != messageBefore)
        state.SkipWithError("The arrows did not step between the pictures.");
}

} // namespace faunapad::bench
