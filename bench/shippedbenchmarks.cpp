// The device window with the shipped content: start-up, a repaint, the steps of enlargement,
// a picture arrow, a keystroke and a click on every element in normal and in help mode.
#include "app/elements.h"
#include "app/enlargement.h"
#include "app/textpane.h"
#include "bench/benchcases.h"
#include "scramble/decodefile.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"

#include <QEvent>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

// A copy of the shipped device folder.
class ShippedCopy : public FolderCopy
{
public:
    ShippedCopy()
        : FolderCopy(g_shippedContent)
    {}
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget &watched) { watched.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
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
    PaintCounter counter(device.form());
    for (auto _ : state) {
        const int before = counter.paints;
        device.paint();
        if (counter.paints == before) {
            state.SkipWithError("The window was not painted.");
            break;
        }
    }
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
    const QSize ownSize = device.form().size();
    PaintCounter counter(device.form());
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setScale(from);
        device.paint();
        const int before = counter.paints;
        state.ResumeTiming();
        device.form().setScale(to);
        device.paint();
        state.PauseTiming();
        if (!checked(state, device.form().size() == ownSize * to && counter.paints > before,
                     "The window was not painted at the new size."))
            break;
        state.ResumeTiming();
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

// Every clickable element. Three of them do nothing in normal mode, and have help of their
// own in help mode.
const char *const Elements[] = {"imgPower",     "imgSpiffy",  "imgOutput",     "picAccessing",
                                "imgPrevImg",   "imgNextImg", "imgListTopics", "imgPrevTopic",
                                "imgNextTopic", "ImgSearch",  "imgChart",      "imgVersion",
                                "imgUpDate",    "imgHelp"};
const char *const WithoutAction[] = {"imgSpiffy", "imgOutput", "picAccessing"};

bool hasAction(std::string_view element)
{
    return std::find(std::begin(WithoutAction), std::end(WithoutAction), element) ==
           std::end(WithoutAction);
}

// What the user sees of the device after a click.
struct Seen
{
    QString output;
    QString keyword;
    QImage picture;
    bool visible = false;
    bool helpMode = false;
    bool workingFile = false;
    qsizetype messages = 0;
    bool operator==(const Seen &other) const
    {
        return output == other.output && keyword == other.keyword && picture == other.picture &&
               visible == other.visible && helpMode == other.helpMode &&
               workingFile == other.workingFile && messages == other.messages;
    }
    bool operator!=(const Seen &other) const { return !(*this == other); }
};

Seen seenOn(BenchDevice &device)
{
    return {device.outputText(),
            device.keywordText(),
            device.pictureScreen()->grab().toImage(),
            device.form().isVisible(),
            device.form().device().helpMode(),
            fs::exists(WorkingDataFile),
            device.platform.messages.size()};
}

// Power-off ends the device for good; every other click leaves it working.
bool endsTheDevice(std::string_view element, bool helpMode)
{
    return element == "imgPower" && !helpMode;
}

// The same start for every click: the device on and shown, the GLIMMOX found (at its second
// picture for the previous-picture arrow), then, except for the picture arrows, which step
// only through a topic's pictures on display, the start picture on the display; the text pane
// empty, so that every click must show its own result; in help mode when asked. Messages are
// counted from here. A new device for each power-off, which leaves its window disabled.
// Untimed.
void setUpBefore(std::unique_ptr<BenchDevice> &device, std::string_view element, bool helpMode)
{
    if (!device || endsTheDevice(element, helpMode)) {
        device.reset();
        device = std::make_unique<BenchDevice>();
    }
    if (device->form().device().helpMode())
        device->clickAndPaint("imgHelp");
    device->setKeywordText(QStringLiteral("glimmox"));
    device->clickAndPaint("ImgSearch");
    if (element == "imgPrevImg")
        device->clickAndPaint("imgNextImg");
    else if (element != "imgNextImg")
        ShowPicture(std::string(StartPicture), *device->pictureScreen());
    device->textPane()->setPlainText(QString());
    if (helpMode)
        device->clickAndPaint("imgHelp");
    device->platform.messages.clear();
    device->paint();
}

// Each click starts from the same state and must leave the same state as an untimed first
// click left, which must differ from the state before it.
void BM_ClickShipped(benchmark::State &state, const char *element, bool helpMode)
{
    if (!shippedContentPresent(state))
        return;
    ShippedCopy copy;
    CurrentFolder current(copy.path());
    std::unique_ptr<BenchDevice> device;
    setUpBefore(device, element, helpMode);
    const Seen before = seenOn(*device);
    device->clickAndPaint(element);
    const Seen after = seenOn(*device);
    if (!checked(state, after != before, "The click changed nothing."))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        setUpBefore(device, element, helpMode);
        state.ResumeTiming();
        device->clickAndPaint(element);
        state.PauseTiming();
        if (!checked(state, seenOn(*device) == after, "The click did not do what it did first."))
            break;
        state.ResumeTiming();
    }
}

} // namespace

void registerShippedBenchmarks()
{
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
            if (!helpMode && !hasAction(element))
                continue;
            const std::string name =
                std::string("Shipped/") + (helpMode ? "help/" : "click/") + element;
            benchmark::RegisterBenchmark(name.c_str(), BM_ClickShipped, element, helpMode)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace faunapad::bench
