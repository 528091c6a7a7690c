// faunapad-skinbench [--shipped=FOLDER] [benchmark options]
//
// Times what the skin costs at the screen's scale; run it once each under QT_SCALE_FACTOR=1,
// 2 and 4 (bench/skinscales.sh does). With the shipped content:
//   Skin/FirstFrame        a new device window until its first frame is painted: built,
//                          loaded, shown and painted, as the program starts;
//   Skin/FirstStep/to:N    the user's first Ctrl+Plus to N, in a window that has shown each
//                          smaller size since it opened, pressed as soon as the size before
//                          is painted, until the window has painted itself at N.
#include "app/enlargement.h"
#include "bench/benchdevice.h"
#include "bench/benchmain.h"
#include "scramble/error.h"
#include "scramble/workingfiles.h"
#include "tests/support/recordingplatform.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace faunapad::bench {

namespace {

std::string g_shippedContent = FAUNAPAD_SHIPPED_CONTENT;

// A copy of the shipped device folder, made current, so runs never leave working files in the
// build.
class ShippedFolder
{
public:
    ShippedFolder()
        : m_copy(g_shippedContent)
        , m_current(m_copy.path())
    {}

private:
    FolderCopy m_copy;
    CurrentFolder m_current;
};

// Notes when a widget has received its first paint event.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget &watched) { watched.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Builds, loads and shows the device window, and returns once its first frame is painted: the
// paint event is handled within the events that show the window.
std::unique_ptr<Form1> startedUntilFirstFrame(test::RecordingPlatform &platform)
{
    auto window = std::make_unique<Form1>(platform);
    PaintWatcher watcher(*window);
    if (!window->Form_Load())
        throw Error("The device did not start.");
    window->show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window;
}

void BM_FirstFrame(benchmark::State &state)
{
    ShippedFolder folder;
    test::RecordingPlatform platform;
    for (auto _ : state) {
        std::unique_ptr<Form1> window = startedUntilFirstFrame(platform);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The window handles what is queued after it has shown a size, as it does before the user's
// next key; nothing waits for work started in the background.
void settle(BenchDevice &device)
{
    QCoreApplication::processEvents();
    device.paint();
}

void BM_FirstStep(benchmark::State &state, int to)
{
    ShippedFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        auto device = std::make_unique<BenchDevice>();
        // The scale the last run left is remembered: each iteration starts from scale 1.
        device->form().setScale(1);
        const QSize ownSize = device->form().size();
        if (device->form().largestFittingScale() < to) {
            state.SkipWithError("The screen is too small for the device at this size.");
            break;
        }
        for (int scale = 2; scale < to; ++scale) {
            settle(*device);
            device->form().setScale(scale);
            device->paint();
        }
        settle(*device);
        state.ResumeTiming();
        device->form().setScale(to);
        device->paint();
        state.PauseTiming();
        if (device->form().size() != ownSize * to) {
            state.SkipWithError("The window was not enlarged.");
            break;
        }
        device.reset();
        state.ResumeTiming();
    }
}

void registerBenchmarks()
{
    benchmark::RegisterBenchmark("Skin/FirstFrame", BM_FirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (int to = 2; to <= LargestScale; ++to) {
        // A fixed number of steps: each one needs a window of its own.
        benchmark::RegisterBenchmark(("Skin/FirstStep/to:" + std::to_string(to)).c_str(),
                                     BM_FirstStep, to)
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

} // namespace

} // namespace faunapad::bench

int main(int argc, char **argv)
{
    using namespace faunapad::bench;
    const auto shippedContentIsThere = [] {
        g_shippedContent = std::filesystem::absolute(g_shippedContent).string();
        if (std::filesystem::exists(std::filesystem::path(g_shippedContent) /
                                    faunapad::ScrambledDataFile))
            return true;
        std::fprintf(stderr, "faunapad-skinbench: %s holds no shipped content\n",
                     g_shippedContent.c_str());
        return false;
    };
    return runBenchmarkProgram(argc, argv, {{"--shipped", &g_shippedContent}},
                               shippedContentIsThere, registerBenchmarks);
}
