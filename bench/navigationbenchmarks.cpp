// Back, forward and the random creature on the generated content, each held to the read
// reference (ReadReference) at the same size, and the favourite light and the device menu on
// the real window with the shipped content, from the key until the window has painted.
#include "app/elements.h"
#include "bench/benchcases.h"
#include "device/device.h"
#include "scramble/workingfiles.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <set>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

const Search &firstTopic(const TopicSample &sample)
{
    return sample.first.front();
}

const Search &lastTopic(const TopicSample &sample)
{
    return sample.last.back();
}

void show(faunapad::Device &device, PlainView &view, const Search &search)
{
    view.keywordText = search.keyword;
    device.press(Control::ImgSearch);
}

bool shows(const PlainView &view, const faunapad::Device &device, const Search &search)
{
    return sameOutcome(search, view.keywordText, device.topicIndex(), view.output) &&
           view.picture == search.picture;
}

// Back from the first topic to the last one.
void BM_BackToLastTopic(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    PlainView view;
    faunapad::Device device(view);
    show(device, view, lastTopic(sample));
    show(device, view, firstTopic(sample));
    for (auto _ : state) {
        device.press(Control::Back);
        state.PauseTiming();
        const bool right = shows(view, device, lastTopic(sample));
        view.picture = QImage();
        device.press(Control::Forward);
        if (!checked(state, right && shows(view, device, firstTopic(sample)),
                     "Back did not open the last topic."))
            break;
        state.ResumeTiming();
    }
}

// Forward from the first topic to the last one.
void BM_ForwardToLastTopic(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    PlainView view;
    faunapad::Device device(view);
    show(device, view, firstTopic(sample));
    show(device, view, lastTopic(sample));
    device.press(Control::Back);
    for (auto _ : state) {
        device.press(Control::Forward);
        state.PauseTiming();
        const bool right = shows(view, device, lastTopic(sample));
        view.picture = QImage();
        device.press(Control::Back);
        if (!checked(state, right && shows(view, device, firstTopic(sample)),
                     "Forward did not open the last topic."))
            break;
        state.ResumeTiming();
    }
}

// A random pick: the count of the topics, then the one picked; each pick is checked to be a
// topic not shown before in its pass.
void BM_RandomPick(benchmark::State &state)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const int count = sampleTopics().count;
    PlainView view;
    faunapad::Device device(view);
    std::set<int> pass;
    for (auto _ : state) {
        device.press(Control::RandomTopic);
        state.PauseTiming();
        const int ordinal = device.topicIndex();
        const bool right = ordinal >= 1 && ordinal <= count && !view.picture.isNull() &&
                           pass.insert(ordinal).second;
        view.picture = QImage();
        if (!checked(state, right, "The pick is not a topic new to its pass."))
            break;
        state.ResumeTiming();
    }
}

bool shippedContentPresent(benchmark::State &state)
{
    if (fs::exists(fs::path(g_shippedContent) / ScrambledDataFile))
        return true;
    state.SkipWithError("The shipped content has not been built.");
    return false;
}

// Ctrl+D on a topic on display, until the lit (or dark) light is painted.
void BM_FavouriteMarkShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    FolderCopy copy(g_shippedContent);
    CurrentFolder current(copy.path());
    BenchDevice device;
    device.clickAndPaint("imgNextTopic");
    const auto *lamp = device.form().findChild<FavouriteLamp *>();
    bool lit = false;
    for (auto _ : state) {
        QTest::keyClick(device.keywordBox(), Qt::Key_D, Qt::ControlModifier);
        device.paint();
        lit = !lit;
        state.PauseTiming();
        if (!checked(state, lamp->isLit() == lit, "The light did not follow the favourite."))
            break;
        state.ResumeTiming();
    }
}

// The menu's command (F10, the right click) until the device menu is on screen and painted;
// pressed as its action, since the offscreen platform leaves no window active after a popup.
void BM_DeviceMenuShipped(benchmark::State &state)
{
    if (!shippedContentPresent(state))
        return;
    FolderCopy copy(g_shippedContent);
    CurrentFolder current(copy.path());
    BenchDevice device;
    // The window makes the menu after its first frame, or when it is first opened; it is
    // opened once untimed, so that each round times what a user meets from then on.
    QAction *open = device.form().actionFor(Control::DeviceMenu);
    open->trigger();
    QApplication::processEvents();
    auto *menu = device.form().findChild<QMenu *>(QStringLiteral("deviceMenu"));
    if (!checked(state, menu != nullptr, "The window made no device menu."))
        return;
    menu->hide();
    QApplication::processEvents();
    for (auto _ : state) {
        open->trigger();
        // The popup is exposed through the event loop, and painted once it is.
        QApplication::processEvents();
        menu->repaint();
        state.PauseTiming();
        const bool shown = menu->isVisible() && !menu->actions().isEmpty();
        menu->hide();
        QApplication::processEvents();
        if (!checked(state, shown, "The menu did not open."))
            break;
        state.ResumeTiming();
    }
}

} // namespace

void registerNavigationBenchmarks()
{
    for (const int topics : {100'000, 1'000'000}) {
        const auto one = [topics](benchmark::internal::Benchmark *b) {
            b->Arg(topics)->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        one(benchmark::RegisterBenchmark("BackToLastTopic", BM_BackToLastTopic));
        one(benchmark::RegisterBenchmark("ForwardToLastTopic", BM_ForwardToLastTopic));
        one(benchmark::RegisterBenchmark("RandomPick", BM_RandomPick));
    }
    benchmark::RegisterBenchmark("Shipped/FavouriteMark", BM_FavouriteMarkShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Shipped/DeviceMenu", BM_DeviceMenuShipped)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace faunapad::bench
