// The device window's clicks and keystrokes on the generated content: the real hotspots of
// Form1 are clicked, and the clock stops once the window has painted the result.
#include "app/textpane.h"
#include "bench/benchcases.h"

#include "app/elements.h"
#include "app/textpane.h"
#include "bench/benchcontent.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"

#include <QScrollBar>

#include <algorithm>

namespace faunapad::bench {

namespace {

// The start-up picture on the display again, so that each search must show its own.
void showStartPicture(BenchDevice &device)
{
    ShowPicture(std::string(StartPicture), *device.pictureScreen());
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
        const bool right = sameOutcome(search, device.keywordText(),
                                       device.form().device().topicIndex(), device.outputText()) &&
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
    // The last topic found, so that each step goes past it and comes back.
    device.setKeywordText(last.keyword);
    device.clickAndPaint("ImgSearch");
    for (auto _ : state) {
        state.PauseTiming();
        showStartPicture(device);
        device.setKeywordText(QString());
        state.ResumeTiming();
        device.clickAndPaint("imgNextTopic");
        state.PauseTiming();
        const bool right = sameOutcome(last, device.keywordText(),
                                       device.form().device().topicIndex(), device.outputText()) &&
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
    for (auto _ : state) {
        state.PauseTiming();
        device.textPane()->setPlainText(QString());
        device.paint();
        device.handleWaitingEvents();
        state.ResumeTiming();
        device.clickAndPaint("imgListTopics");
        state.PauseTiming();
        const bool right = listIsRight(device.outputText(), sample) && device.textPaneShowsText();
        if (!checked(state, right, "The list was not shown."))
            break;
        state.ResumeTiming();
    }
}

// The first character on the pane's top line: where a click at its left edge lands.
int textPaneTop(BenchDevice &device)
{
    return device.textPane()->offsetAt(QPoint(0, 5));
}

// Whether the pane's top line holds the character at `top`, or, where fewer lines follow it than
// the pane holds, the end of the text is on the pane's last line, below that character.
bool keepsTopLine(TextPane &pane, int top)
{
    const int shownTop = pane.offsetAt(QPoint(0, 5));
    if (shownTop <= top && top < shownTop + pane.visibleLineText(0).size())
        return true;
    // The middle of the last line that fits whole, below the pane's margin of 4 pixels.
    const int lineHeight = pane.fontMetrics().lineSpacing();
    const int rows = (pane.viewport()->height() - 8) / lineHeight;
    const QPoint lastLine(pane.viewport()->width() - 1, 4 + rows * lineHeight - lineHeight / 2);
    const QScrollBar *bar = pane.verticalScrollBar();
    return shownTop < top && bar->value() == bar->maximum() &&
           pane.offsetAt(lastLine) == pane.textLength();
}

// One step of enlargement or back with the topic list shown and scrolled to its end, until the
// window has painted itself at the new size, with the same text at the top of the pane.
void BM_ScaleWithListAtEnd(benchmark::State &state, int from, int to)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    if (device.form().largestFittingScale() < std::max(from, to)) {
        state.SkipWithError("The screen is too small for the device at this size.");
        return;
    }
    // The scale the last run left is remembered: the device's own size is that of scale 1.
    device.form().setScale(1);
    const QSize ownSize = device.form().size();
    device.form().setScale(from);
    device.clickAndPaint("imgListTopics");
    TextPane *pane = device.textPane();
    for (auto _ : state) {
        state.PauseTiming();
        device.form().setScale(from);
        pane->setSelection(pane->textLength(), pane->textLength());
        device.paint();
        const int top = textPaneTop(device);
        state.ResumeTiming();
        device.form().setScale(to);
        device.paint();
        state.PauseTiming();
        const bool right = device.form().size() == ownSize * to && keepsTopLine(*pane, top) &&
                           device.textPaneShowsText();
        if (!checked(state, right, "The pane did not keep its top line at the new size."))
            break;
        state.ResumeTiming();
    }
}

void BM_ClickPictureArrow(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    pressPictureArrowsOnLastTopic(state, device);
}

void BM_Keystroke(benchmark::State &state, Typing typing)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    typeIn(state, device, keystrokeFor(typing, allTopicNames()));
}

void BM_KeystrokeCharacter(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    typeCharacterIn(state, device, keystrokeFor(Typing::Miss, allTopicNames()));
}

} // namespace

void registerWindowBenchmarks()
{
    const auto sized = [](benchmark::internal::Benchmark *b) {
        for (int topics : StandardSizes)
            b->Arg(topics);
        b->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    const std::pair<const char *, Target> targets[] = {
        {"first", Target::First}, {"last", Target::Last}, {"miss", Target::Miss}};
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
    benchmark::RegisterBenchmark("Enlarge/listAtEnd/to:2", BM_ScaleWithListAtEnd, 1, 2)
        ->Apply(sized);
    benchmark::RegisterBenchmark("Shrink/listAtEnd/to:1", BM_ScaleWithListAtEnd, 2, 1)
        ->Apply(sized);
    const std::pair<const char *, Typing> typings[] = {{"oneLetter", Typing::OneLetter},
                                                       {"fifthLetter", Typing::FifthLetter},
                                                       {"miss", Typing::Miss}};
    for (const auto &[label, typing] : typings) {
        benchmark::RegisterBenchmark((std::string("Keystroke/") + label).c_str(), BM_Keystroke,
                                     typing)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("Keystroke/characterShown", BM_KeystrokeCharacter)->Apply(sized);
}

} // namespace faunapad::bench
