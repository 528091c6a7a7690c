// Find in descriptions, without a window and on the window, and a click on a name of the topic
// list, on the generated content. Every description there begins with "The", so "the" finds
// every topic; the last topic's name finds the few topics whose names begin with it.
#include "bench/benchcases.h"

#include "app/textpane.h"
#include "bench/benchcontent.h"
#include "topics/find.h"

#include <QTest>

namespace faunapad::bench {

namespace {

const QString EveryTopic = QStringLiteral("the");

QString fewTopicsQuery(const TopicSample &sample)
{
    return sample.last.back().keyword;
}

// Few topics found must include the one named; every topic for the word all descriptions hold.
bool foundRight(const FoundTopics &found, bool every, const TopicSample &sample)
{
    if (every)
        return found.count == sample.count;
    return found.count >= 1 && found.shown.text.toString().contains(fewTopicsQuery(sample));
}

void BM_FindInDescriptions(benchmark::State &state, bool every)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    const FindQuery query(every ? EveryTopic : fewTopicsQuery(sample));
    FoundTopics found;
    for (auto _ : state) {
        found = findTopics(query);
        benchmark::DoNotOptimize(found);
    }
    checked(state, foundRight(found, every, sample), "The find found the wrong topics.");
}

// Ctrl+F, from the key until the window has painted the result.
void BM_PressFind(benchmark::State &state, bool every)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    const TopicSample sample = sampleTopics();
    const QString words = every ? EveryTopic : fewTopicsQuery(sample);
    device.setKeywordText(words);
    for (auto _ : state) {
        state.PauseTiming();
        device.textPane()->setPlainText(QString());
        device.paint();
        state.ResumeTiming();
        QTest::keyClick(&device.form(), Qt::Key_F, Qt::ControlModifier);
        device.paint();
        state.PauseTiming();
        const QString heading = every ? QStringLiteral("%1 topics mention").arg(sample.count)
                                      : QStringLiteral("mention");
        const bool right = device.outputText().section(QLatin1Char('\n'), 0, 0).contains(heading) &&
                           device.textPaneShowsText();
        if (!checked(state, right, "The find was not shown."))
            break;
        state.ResumeTiming();
    }
}

// A click on the last name of the whole list, scrolled into view, until the window has painted
// that topic.
void BM_ClickListedName(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    const TopicSample sample = sampleTopics();
    const Search &last = sample.last.back();
    TextPane *pane = device.textPane();
    for (auto _ : state) {
        state.PauseTiming();
        device.clickAndPaint("imgListTopics");
        const int offset = static_cast<int>(device.outputText().size()) - 1;
        pane->ensureVisible(offset);
        device.paint();
        const QPoint point =
            pane->viewport()->mapTo(&device.form(), pane->characterRect(offset).center());
        state.ResumeTiming();
        device.clickWindowAt(point);
        device.paint();
        state.PauseTiming();
        const bool right = sameOutcome(last, device.keywordText(),
                                       device.form().device().topicIndex(), device.outputText());
        if (!checked(state, right, "The name did not open its topic."))
            break;
        state.ResumeTiming();
    }
}

} // namespace

void registerFindBenchmarks()
{
    const auto sized = [](benchmark::internal::Benchmark *b) {
        for (int topics : StandardSizes)
            b->Arg(topics);
        b->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (const bool every : {false, true}) {
        const std::string label = every ? "all" : "few";
        benchmark::RegisterBenchmark(("FindInDescriptions/" + label).c_str(), BM_FindInDescriptions,
                                     every)
            ->Apply(sized);
        benchmark::RegisterBenchmark(("Click/Find/" + label).c_str(), BM_PressFind, every)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("Click/ListedName/last", BM_ClickListedName)->Apply(sized);
}

} // namespace faunapad::bench
