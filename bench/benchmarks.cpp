// faunapad-bench [--data=FOLDER] [--shipped=FOLDER] [benchmark options]
//
// Times the decoder, the topic lookup and the device window's clicks on generated content
// (written by faunapad-benchdata into FOLDER, or into a temporary folder when none is given)
// and on the shipped content. Window benchmarks click the real hotspots of Form1 on the
// offscreen platform and stop the clock once the window has painted the result.
#include "app/enlargement.h"
#include "bench/benchcontent.h"
#include "bench/benchdevice.h"
#include "bench/benchmain.h"
#include "data/datareader.h"
#include "data/datatext.h"
#include "data/topicwalk.h"
#include "data/workingdata.h"
#include "scramble/decodefile.h"
#include "scramble/filechunk.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/suggestions.h"
#include "topics/topicreading.h"
#include "topics/topics.h"
#include "topics/topicview.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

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

// The topic lookup's view of a device without a window.
class PlainView : public TopicView, public PictureDisplay
{
public:
    QString keywordText;
    QString output;
    QImage picture;
    int index = 0;
    int shownPicture = 0;

    QString keyword() const override { return keywordText; }
    void setKeyword(const QString &text) override { keywordText = text; }
    void setOutputText(const QString &text) override { output = text; }
    void setBusyLight(bool) override {}
    PictureDisplay &pictureDisplay() override { return *this; }
    int topicIndex() const override { return index; }
    void setTopicIndex(int ordinal) override { index = ordinal; }
    int pictureNumber() const override { return shownPicture; }
    void setPictureNumber(int number, int) override { shownPicture = number; }
    void setPicture(const QImage &shown) override { picture = shown; }
};

// A search the benchmarks make, with the outcome it must have.
struct Search
{
    QString keyword;
    int ordinal = 0;
    bool found = false;
    QImage picture; // the topic's picture, as the display must show it
};

// Topics near both ends of the working data file, with their ordinals and pictures, and the
// number of topics (untimed set-up).
struct TopicSample
{
    static constexpr std::size_t Size = 4;
    std::vector<Search> first;
    std::vector<Search> last;
    int count = 0;
};

QImage loadedPicture(const std::string &stem)
{
    PlainView view;
    ShowPicture(stem + PictureFileEnding, view);
    return view.picture;
}

TopicSample sampleTopics()
{
    DataReader data = openWorkingData();
    data.skipHeader();
    TopicSample sample;
    std::vector<std::pair<Search, std::string>> last;
    for (TopicWalk walk(data); walk.next();) {
        Search search{fromDataText(walk.name()), ++sample.count, true, {}};
        const std::string picture(data.readDataLine());
        if (sample.first.size() < TopicSample::Size) {
            search.picture = loadedPicture(picture);
            sample.first.push_back(search);
        }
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

enum class Target { First, Last, Miss };

// Several searches, made in turn, so that a remembered answer to the last one would be caught.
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
    std::vector<Search> misses;
    for (std::size_t i = 1; i <= TopicSample::Size; ++i)
        misses.push_back(
            {QStringLiteral("ZZZZ NO SUCH CREATURE %1").arg(i), sample.count, false, {}});
    return misses;
}

// A content folder made current, with its data file decoded as start-up does.
class DecodedFolder
{
public:
    explicit DecodedFolder(const std::string &folder)
        : m_current(folder)
    {
        DecodeFile(ScrambledDataFile, WorkingDataFile);
    }

private:
    CurrentFolder m_current;
};

bool sameOutcome(const Search &search, const QString &keyword, int ordinal, const QString &output)
{
    const bool missed = output == QLatin1String("No such topic.");
    return keyword == search.keyword && ordinal == search.ordinal && missed == !search.found &&
           !output.isEmpty();
}

// Stops the benchmark with a message unless the outcome is right. Untimed.
bool checked(benchmark::State &state, bool right, const char *what)
{
    if (!right)
        state.SkipWithError(what);
    return right;
}

void BM_DecodeFile(benchmark::State &state)
{
    CurrentFolder current(dataFolder(LargeFileFolderName));
    for (auto _ : state)
        DecodeFile(ScrambledDataFile, WorkingDataFile);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(ScrambledDataFile)));
}

// An in-process read of the working data file through a buffer of the reader's size: the
// least any pass over the file can cost.
void BM_ReadReference(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    FileChunk chunk;
    std::uint64_t total = 0;
    for (auto _ : state) {
        const int file = ::open(WorkingDataFile, O_RDONLY | O_CLOEXEC);
        for (ssize_t got; (got = ::read(file, chunk.data(), chunk.size())) > 0;)
            total += static_cast<std::uint64_t>(got);
        ::close(file);
    }
    checked(state, total == state.iterations() * fs::file_size(WorkingDataFile),
            "The reference did not read the whole file.");
}

void BM_SearchTopic(benchmark::State &state, Target target)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const std::vector<Search> searches = searchesFor(target, sampleTopics());
    PlainView view;
    std::size_t turn = 0;
    for (auto _ : state) {
        const Search &search = searches[turn++ % searches.size()];
        view.keywordText = search.keyword;
        view.index = 0;
        SearchTopic(view);
        state.PauseTiming();
        const bool right = sameOutcome(search, view.keywordText, view.index, view.output) &&
                           (!search.found || view.picture == search.picture);
        view.picture = QImage();
        if (!checked(state, right, "The search gave the wrong outcome."))
            break;
        state.ResumeTiming();
    }
}

// The step after the last topic, without the window: it counts to the end of the file, then
// searches to it again.
void BM_StepAtLastTopic(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    const Search &last = sample.last.back();
    PlainView view;
    for (auto _ : state) {
        view.index = sample.count;
        showNextTopic(view);
        state.PauseTiming();
        const bool right = sameOutcome(last, view.keywordText, view.index, view.output) &&
                           view.picture == last.picture;
        view.picture = QImage();
        view.keywordText.clear();
        if (!checked(state, right, "The step did not reach the last topic."))
            break;
        state.ResumeTiming();
    }
}

// The list's first and last names and its number of names.
bool listIsRight(const QString &list, const TopicSample &sample)
{
    return list.startsWith(sample.first.front().keyword + QLatin1String(", ")) &&
           list.endsWith(QLatin1String(", ") + sample.last.back().keyword) &&
           list.count(QLatin1String(", ")) == sample.count - 1;
}

void BM_ListTopicNames(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    QString list;
    for (auto _ : state) {
        list = topicNameList();
        benchmark::DoNotOptimize(list);
    }
    checked(state, listIsRight(list, sample), "The list is not the list of topics.");
}

void BM_ShowPicture(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(StandardSizes[0]));
    const std::string picture = std::string(SharedPicture) + PictureFileEnding;
    PlainView view;
    for (auto _ : state)
        ShowPicture(picture, view);
}

// The start-up picture on the display again, so that each search must show its own.
void showStartPicture(BenchDevice &device)
{
    ShowPicture(std::string(StartPicture), device.form().pictureDisplay());
}

void clickSearchIn(benchmark::State &state, const std::string &folder, Target target)
{
    CurrentFolder current(folder);
    BenchDevice device;
    const std::vector<Search> searches = searchesFor(target, sampleTopics());
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Search &search = searches[turn++ % searches.size()];
        if (search.found)
            showStartPicture(device);
        device.setKeywordText(search.keyword);
        state.ResumeTiming();
        device.clickAndPaint("ImgSearch");
        state.PauseTiming();
        const bool right = sameOutcome(search, device.keywordText(), device.form().topicIndex(),
                                       device.outputText()) &&
                           (!search.found || device.displayShows(search.picture));
        if (!checked(state, right, "The search gave the wrong outcome."))
            break;
        state.ResumeTiming();
    }
}

void BM_ClickSearch(benchmark::State &state, Target target)
{
    clickSearchIn(state, sizedFolder(static_cast<int>(state.range(0))), target);
}

// Each topic with a picture of its own, as real content has.
void BM_ClickSearchPicturePerTopic(benchmark::State &state)
{
    clickSearchIn(state, dataFolder(PicturesFolderName), Target::Last);
}

// The step after the last topic counts to the end of the file and searches to it again.
void BM_ClickNextTopicAtEnd(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    const TopicSample sample = sampleTopics();
    const Search &last = sample.last.back();
    for (auto _ : state) {
        state.PauseTiming();
        showStartPicture(device);
        device.setKeywordText(QString());
        device.form().setTopicIndex(sample.count);
        state.ResumeTiming();
        device.clickAndPaint("imgNextTopic");
        state.PauseTiming();
        const bool right = sameOutcome(last, device.keywordText(), device.form().topicIndex(),
                                       device.outputText()) &&
                           device.displayShows(last.picture);
        if (!checked(state, right, "The step did not reach the last topic."))
            break;
        state.ResumeTiming();
    }
}

void BM_ClickListTopics(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    const TopicSample sample = sampleTopics();
    bool painted = false;
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setOutputText(QString());
        device.paint();
        state.ResumeTiming();
        device.clickAndPaint("imgListTopics");
        state.PauseTiming();
        const bool right =
            listIsRight(device.outputText(), sample) && (painted || device.textPaneShowsText());
        painted = true;
        if (!checked(state, right, "The list was not shown."))
            break;
        state.ResumeTiming();
    }
}

// The picture arrows on the last topic, which every press finds again from the first byte of
// the data file: down and up in turn, so that each press loads and shows another picture.
void pressPictureArrowsOnLastTopic(benchmark::State &state, BenchDevice &device)
{
    device.setKeywordText(sampleTopics().last.back().keyword);
    device.clickAndPaint("ImgSearch");
    device.clickAndPaint("imgNextImg");
    if (device.form().pictureNumber() != 2) {
        state.SkipWithError("The last topic has no second picture.");
        return;
    }
    const QString messageBefore = device.lastMessage();
    bool down = false;
    for (auto _ : state) {
        device.clickAndPaint(down ? "imgNextImg" : "imgPrevImg");
        down = !down;
    }
    if (device.form().pictureNumber() != (down ? 1 : 2) || device.lastMessage() != messageBefore)
        state.SkipWithError("The arrows did not step between the pictures.");
}

void BM_ClickPictureArrow(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    pressPictureArrowsOnLastTopic(state, device);
}

// What is typed before the timed keystroke, and the keystroke: one letter into the empty box
// (a twenty-fourth of the generated names begin with each syllable's letter), the fifth letter
// of the last name (a few names), or a letter no name begins with.
enum class Typing { OneLetter, FifthLetter, Miss };

struct Keystroke
{
    QString before;
    char key;
};

// Every topic name of the working data file, in file order (untimed set-up).
QStringList allTopicNames()
{
    DataReader data = openWorkingData();
    data.skipHeader();
    QStringList names;
    for (TopicWalk walk(data); walk.next();)
        names.append(fromDataText(walk.name()));
    return names;
}

Keystroke keystrokeFor(Typing typing, const QStringList &names)
{
    const QString &last = names.constLast();
    switch (typing) {
    case Typing::OneLetter:
        return {QString(), last.at(0).toLower().toLatin1()};
    case Typing::FifthLetter:
        return {last.left(4), last.at(4).toLower().toLatin1()};
    case Typing::Miss:
        break;
    }
    return {QString(), 'y'};
}

// The suggestions a keystroke must give, worked out the plain way: the generated and the
// shipped names are unique and written in capitals without accents.
QStringList expectedSuggestions(const Keystroke &keystroke, const QStringList &names)
{
    const QString typed = (keystroke.before + QLatin1Char(keystroke.key)).toUpper();
    QStringList expected;
    for (const QString &name : names) {
        if (name.startsWith(typed))
            expected.append(name);
    }
    return expected;
}

void checkSuggestions(benchmark::State &state, const QStringList &shown,
                      const QStringList &expected)
{
    // No counter of the suggestions: the CSV the comparison script reads needs every row to
    // have the same columns.
    checked(state, shown == expected, "The suggestions were wrong.");
}

void BM_SuggestionsFor(benchmark::State &state, Typing typing)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const QStringList names = allTopicNames();
    const Keystroke keystroke = keystrokeFor(typing, names);
    const QString typed = keystroke.before + QLatin1Char(keystroke.key);
    QStringList shown;
    for (auto _ : state)
        shown = suggestionsFor(typed);
    checkSuggestions(state, shown, expectedSuggestions(keystroke, names));
}

// From the key pressed in the keyword box until the list is painted; the list is closed
// before each keystroke.
void typeIn(benchmark::State &state, BenchDevice &device, const Keystroke &keystroke)
{
    for (auto _ : state) {
        state.PauseTiming();
        device.form().closeSuggestions();
        device.setKeywordText(keystroke.before);
        state.ResumeTiming();
        device.typeAndPaint(keystroke.key);
    }
    checkSuggestions(state, device.suggestions(), expectedSuggestions(keystroke, allTopicNames()));
}

void BM_Keystroke(benchmark::State &state, Typing typing)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    typeIn(state, device, keystrokeFor(typing, allTopicNames()));
}

// A copy of the shipped device folder.
class ShippedCopy : public FolderCopy
{
public:
    ShippedCopy()
        : FolderCopy(g_shippedContent)
    {}
};

bool shippedContentPresent(benchmark::State &state)
{
    if (fs::exists(fs::path(g_shippedContent) / ScrambledDataFile))
        return true;
    state.SkipWithError("The shipped content has not been built.");
    return false;
}

void BM_FormStartupShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    for (auto _ : state) {
        auto device = std::make_unique<BenchDevice>();
        state.PauseTiming();
        device.reset();
        state.ResumeTiming();
    }
}

// The whole window painted again, as after any change, at the screen's scale.
void BM_RepaintShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    BenchDevice device;
    for (auto _ : state)
        device.paint();
}

// One step of enlargement from `from` to `to`, until the window has painted itself anew.
void BM_ScaleShipped(benchmark::State &state, int from, int to)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    BenchDevice device;
    if (device.form().largestFittingScale() < std::max(from, to)) {
        state.SkipWithError("The screen is too small for the device at this size.");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setScale(from);
        device.paint();
        state.ResumeTiming();
        device.form().setScale(to);
        device.paint();
    }
}

void BM_ClickPictureArrowShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    BenchDevice device;
    pressPictureArrowsOnLastTopic(state, device);
}

// One letter typed with the shipped content: "s" begins four of its names.
void BM_KeystrokeShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    BenchDevice device;
    typeIn(state, device, {QString(), 's'});
}

// Every clickable element, in normal mode and in help mode, with the shipped content.
const char *const Elements[] = {"imgPower",     "imgSpiffy",  "imgOutput",     "picAccessing",
                                "imgPrevImg",   "imgNextImg", "imgListTopics", "imgPrevTopic",
                                "imgNextTopic", "ImgSearch",  "imgChart",      "imgVersion",
                                "imgUpDate",    "imgHelp"};

void BM_ClickShipped(benchmark::State &state, const char *element, bool helpMode)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    BenchDevice device;
    if (helpMode)
        device.clickAndPaint("imgHelp");
    for (auto _ : state) {
        state.PauseTiming();
        // Power-off removes the working data file and hides the window: put both back.
        if (!fs::exists(WorkingDataFile))
            DecodeFile(ScrambledDataFile, WorkingDataFile);
        if (!device.form().isVisible())
            device.form().show();
        device.setKeywordText(QStringLiteral("glimmox"));
        state.ResumeTiming();
        device.clickAndPaint(element);
    }
}

void registerBenchmarks()
{
    const auto sized = [](benchmark::internal::Benchmark *b) {
        for (int topics : StandardSizes)
            b->Arg(topics);
        b->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    benchmark::RegisterBenchmark("DecodeFile/100MB", BM_DecodeFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Each pass over the file right after the read reference it is held to, size by size, so
    // that each pair runs side by side.
    for (int topics : StandardSizes) {
        const auto one = [topics](benchmark::internal::Benchmark *b) {
            b->Arg(topics)->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        one(benchmark::RegisterBenchmark("ReadReference", BM_ReadReference));
        one(benchmark::RegisterBenchmark("SearchTopic/miss", BM_SearchTopic, Target::Miss));
        one(benchmark::RegisterBenchmark("StepAtLastTopic", BM_StepAtLastTopic));
    }
    const std::pair<const char *, Target> targets[] = {
        {"first", Target::First}, {"last", Target::Last}, {"miss", Target::Miss}};
    for (Target target : {Target::First, Target::Last}) {
        benchmark::RegisterBenchmark(target == Target::First ? "SearchTopic/first"
                                                             : "SearchTopic/last",
                                     BM_SearchTopic, target)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("ListTopicNames", BM_ListTopicNames)->Apply(sized);
    benchmark::RegisterBenchmark("ShowPicture", BM_ShowPicture)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    for (const auto &[label, target] : targets) {
        benchmark::RegisterBenchmark((std::string("Click/ImgSearch/") + label).c_str(),
                                     BM_ClickSearch, target)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("Click/ImgSearch/last/picturePerTopic:1000",
                                 BM_ClickSearchPicturePerTopic)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Click/imgNextTopic/atEnd", BM_ClickNextTopicAtEnd)->Apply(sized);
    benchmark::RegisterBenchmark("Click/imgListTopics", BM_ClickListTopics)->Apply(sized);
    benchmark::RegisterBenchmark("Click/imgNextImg/lastTopic", BM_ClickPictureArrow)->Apply(sized);
    const std::pair<const char *, Typing> typings[] = {{"oneLetter", Typing::OneLetter},
                                                       {"fifthLetter", Typing::FifthLetter},
                                                       {"miss", Typing::Miss}};
    for (const auto &[label, typing] : typings) {
        benchmark::RegisterBenchmark((std::string("SuggestionsFor/") + label).c_str(),
                                     BM_SuggestionsFor, typing)
            ->Apply(sized);
        benchmark::RegisterBenchmark((std::string("Keystroke/") + label).c_str(), BM_Keystroke,
                                     typing)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("Shipped/keystroke", BM_KeystrokeShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Shipped/Form1Startup", BM_FormStartupShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Shipped/Repaint", BM_RepaintShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    const auto registerScaleStep = [](const std::string &name, int from, int to) {
        benchmark::RegisterBenchmark(name.c_str(), BM_ScaleShipped, from, to)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    for (int larger = 2; larger <= LargestScale; ++larger) {
        registerScaleStep("Shipped/Enlarge/to:" + std::to_string(larger), larger - 1, larger);
        registerScaleStep("Shipped/Shrink/to:" + std::to_string(larger - 1), larger, larger - 1);
    }
    benchmark::RegisterBenchmark("Shipped/arrow/imgNextImg/lastTopic", BM_ClickPictureArrowShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (bool helpMode : {false, true}) {
        for (const char *element : Elements) {
            const std::string name =
                std::string("Shipped/") + (helpMode ? "help/" : "click/") + element;
            benchmark::RegisterBenchmark(name.c_str(), BM_ClickShipped, element, helpMode)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace

} // namespace faunapad::bench

int main(int argc, char **argv)
{
    using namespace faunapad::bench;
    QTemporaryDir generated;
    const auto settleFolders = [&generated] {
        if (g_shippedContent.empty())
            g_shippedContent = FAUNAPAD_SHIPPED_CONTENT;
        if (g_dataRoot.empty()) {
            g_dataRoot = generated.path().toStdString();
            writeStandardContent(g_dataRoot);
        }
        g_dataRoot = std::filesystem::absolute(g_dataRoot).string();
        g_shippedContent = std::filesystem::absolute(g_shippedContent).string();
        return true;
    };
    return runBenchmarkProgram(argc, argv,
                               {{"--data", &g_dataRoot}, {"--shipped", &g_shippedContent}},
                               settleFolders, registerBenchmarks);
}
