// The device window with the shipped content: start-up, a repaint, the steps of enlargement,
// a picture arrow, a keystroke and a click on every element in normal and in help mode.
#include "app/enlargement.h"
#include "bench/benchcases.h"
#include "scramble/decodefile.h"
#include "scramble/workingfiles.h"

#include <filesystem>
#include <memory>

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
            const std::string name =
                std::string("Shipped/") + (helpMode ? "help/" : "click/") + element;
            benchmark::RegisterBenchmark(name.c_str(), BM_ClickShipped, element, helpMode)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace faunapad::bench
