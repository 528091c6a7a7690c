// faunapad-bench [--data=FOLDER] [--shipped=FOLDER] [benchmark options]
//
// Times the decoder, the topic lookup and the device window's clicks on generated content
// (written by faunapad-benchdata into FOLDER, or into a temporary folder when none is given)
// and on the shipped content. Window benchmarks click the real hotspots of Form1 on the
// offscreen platform and stop the clock once the window has painted the result.
#include "benchcontent.h"
#include "benchdevice.h"
#include "datareader.h"
#include "datatext.h"
#include "decodefile.h"
#include "enlargement.h"
#include "showpicture.h"
#include "topicreading.h"
#include "topics.h"
#include "topicview.h"
#include "topicwalk.h"
#include "workingdata.h"
#include "workingfiles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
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

struct TopicNames
{
    QString first;
    QString last;
    int count = 0;
};

// Reads the first and last topic names of the working data file (untimed set-up).
TopicNames readTopicNames()
{
    DataReader data = openWorkingData();
    data.skipHeader();
    TopicNames names;
    for (TopicWalk walk(data); walk.next();) {
        if (names.count++ == 0)
            names.first = fromDataText(walk.name());
        names.last = fromDataText(walk.name());
    }
    return names;
}

const QString MissingKeyword = QStringLiteral("ZZZZ NO SUCH CREATURE");

enum class Target { First, Last, Miss };

QString keywordFor(Target target, const TopicNames &names)
{
    switch (target) {
    case Target::First:
        return names.first;
    case Target::Last:
        return names.last;
    case Target::Miss:
        break;
    }
    return MissingKeyword;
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

void checkOutput(benchmark::State &state, const QString &output, Target target)
{
    const bool missed = output == QLatin1String("No such topic.");
    if (missed != (target == Target::Miss))
        state.SkipWithError("The search gave the wrong outcome.");
}

void BM_DecodeFile(benchmark::State &state)
{
    CurrentFolder current(dataFolder(LargeFileFolderName));
    for (auto _ : state)
        DecodeFile(ScrambledDataFile, WorkingDataFile);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(ScrambledDataFile)));
}

void BM_SearchTopic(benchmark::State &state, Target target)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicNames names = readTopicNames();
    PlainView view;
    for (auto _ : state) {
        view.keywordText = keywordFor(target, names);
        view.index = 0;
        SearchTopic(view);
    }
    checkOutput(state, view.output, target);
}

void BM_ListTopicNames(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(topicNameList());
}

void BM_ShowPicture(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(StandardSizes[0]));
    const std::string picture = std::string(SharedPicture) + PictureFileEnding;
    PlainView view;
    for (auto _ : state)
        ShowPicture(picture, view);
}

void clickSearchIn(benchmark::State &state, const std::string &folder, Target target)
{
    CurrentFolder current(folder);
    DeviceWindow device;
    const TopicNames names = readTopicNames();
    for (auto _ : state) {
        state.PauseTiming();
        device.setKeywordText(keywordFor(target, names));
        state.ResumeTiming();
        device.clickAndPaint("ImgSearch");
    }
    checkOutput(state, device.outputText(), target);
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
    DeviceWindow device;
    const TopicNames names = readTopicNames();
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setTopicIndex(names.count);
        state.ResumeTiming();
        device.clickAndPaint("imgNextTopic");
    }
    if (device.keywordText() != names.last)
        state.SkipWithError("The step did not reach the last topic.");
}

void BM_ClickListTopics(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    DeviceWindow device;
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setOutputText(QString());
        device.paint();
        state.ResumeTiming();
        device.clickAndPaint("imgListTopics");
    }
    if (!device.outputText().contains(QLatin1String(", ")))
        state.SkipWithError("The list was not shown.");
}

// The picture arrows on the last topic, which every press finds again from the first byte of
// the data file: down and up in turn, so that each press loads and shows another picture.
void pressPictureArrowsOnLastTopic(benchmark::State &state, DeviceWindow &device)
{
    device.setKeywordText(readTopicNames().last);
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
    DeviceWindow device;
    pressPictureArrowsOnLastTopic(state, device);
}

// A copy of the shipped device folder, so runs never leave working files in the build.
class ShippedCopy
{
public:
    ShippedCopy()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("Cannot make a temporary folder.");
        fs::copy(g_shippedContent, m_dir.path().toStdString(), fs::copy_options::recursive);
    }
    std::string path() const { return m_dir.path().toStdString(); }

private:
    QTemporaryDir m_dir;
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
        auto device = std::make_unique<DeviceWindow>();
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
    DeviceWindow device;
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
    DeviceWindow device;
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
    DeviceWindow device;
    pressPictureArrowsOnLastTopic(state, device);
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
    DeviceWindow device;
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
    const std::pair<const char *, Target> targets[] = {
        {"first", Target::First}, {"last", Target::Last}, {"miss", Target::Miss}};
    for (const auto &[label, target] : targets) {
        benchmark::RegisterBenchmark((std::string("SearchTopic/") + label).c_str(), BM_SearchTopic,
                                     target)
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

// Takes --data= and --shipped= out of the arguments, leaving the rest for the benchmark
// library.
void takeOwnOptions(int &argc, char **argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.rfind("--data=", 0) == 0)
            g_dataRoot = std::string(arg.substr(7));
        else if (arg.rfind("--shipped=", 0) == 0)
            g_shippedContent = std::string(arg.substr(10));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

} // namespace faunapad::bench

int main(int argc, char **argv)
{
    using namespace faunapad::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    takeOwnOptions(argc, argv);
    if (g_shippedContent.empty())
        g_shippedContent = FAUNAPAD_SHIPPED_CONTENT;
    QApplication app(argc, argv);

    QTemporaryDir generated;
    if (g_dataRoot.empty()) {
        g_dataRoot = generated.path().toStdString();
        writeStandardContent(g_dataRoot);
    }
    g_dataRoot = std::filesystem::absolute(g_dataRoot).string();
    g_shippedContent = std::filesystem::absolute(g_shippedContent).string();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
