// A search on the shipped content at the device's own size and enlarged four times, for a
// creature of each picture format: the larger the device, the larger the drawing the display
// reads and shows after the picture itself.
#include "bench/picturescalebenchmarks.h"

#include "app/elements.h"
#include "bench/benchcases.h"
#include "scramble/workingfiles.h"
#include "tests/support/devicewindow.h"

#include <filesystem>
#include <string>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

// A creature of the shipped content for each format of its first picture.
struct Searched
{
    const char *label;
    const char *name;
};
const Searched Creatures[] = {{"gif", "AMBERWING"}, {"bmp", "BRAMBLEBACK"}, {"jpeg", "BUBBLEGILL"}};

constexpr int Side = 121; // every shipped creature picture is 121 x 121

// Each search starts on the start picture, so that every one shows a picture anew; it is timed
// from the press of the orange button to the painted window, and must leave the creature's
// picture on the display at the enlargement.
void BM_SearchAtScale(benchmark::State &state, const char *name, int scale)
{
    if (!fs::exists(fs::path(g_shippedContent) / ScrambledDataFile)) {
        state.SkipWithError("The shipped content has not been built.");
        return;
    }
    FolderCopy copy(g_shippedContent);
    test::CurrentFolder current(copy.path());
    BenchDevice device;
    if (device.form().largestFittingScale() < scale) {
        state.SkipWithError("The screen is too small for the device at this size.");
        return;
    }
    device.form().setScale(scale);
    const QString keyword = QString::fromLatin1(name);
    for (auto _ : state) {
        state.PauseTiming();
        ShowPicture(StartPicture, *device.pictureScreen());
        device.setKeywordText(keyword);
        device.paint();
        state.ResumeTiming();
        device.clickAndPaint("ImgSearch");
        state.PauseTiming();
        if (!checked(state,
                     device.keywordText() == keyword &&
                         device.pictureScreen()->size() == QSize(Side, Side) * scale,
                     "The search did not show the creature's picture."))
            break;
        state.ResumeTiming();
    }
}

} // namespace

void registerPictureScaleBenchmarks()
{
    for (const Searched &creature : Creatures) {
        for (const int scale : {1, 4}) {
            const std::string name =
                std::string("Shipped/search/") + creature.label + "/scale:" + std::to_string(scale);
            benchmark::RegisterBenchmark(name.c_str(), BM_SearchAtScale, creature.name, scale)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace faunapad::bench
