// Find in descriptions, without a window and on the window, and a click on a name of the topic
// list, on the generated content. Every description there begins with "The", so "the" finds
// every topic; the last topic's name finds the few topics whose names begin with it.
#include "bench/benchcases.h"

#include "app/elements.h"
#include "app/textpane.h"
#include "bench/benchcontent.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/find.h"

#include <QTest>

#include <algorithm>

namespace faunapad::bench {

namespace {

const QString EveryTopic = QStringLiteral("the");

QString fewTopicsQuery(const TopicSample &sample)
{
    return sample.last.back().keyword;
}

// The first line of `text` and the one after it.
std::pair<QStringView, QStringView> firstTwoLines(const QString &text)
{
    const qsizetype firstEnd = text.indexOf(QLatin1Char('\n'));
    if (firstEnd < 0)
        return {text, {}};
    const qsizetype secondEnd = text.indexOf(QLatin1Char('\n'), firstEnd + 1);
    return {QStringView(text).left(firstEnd),
            QStringView(text).mid(firstEnd + 1, secondEnd < 0 ? -1 : secondEnd - firstEnd - 1)};
}

// The first line of a text built by a find, and how many lines it has.
QString firstLine(const CompactText &text)
{
    int end = 0;
    while (end < text.size() && text.at(end) != u'\n')
        ++end;
    return text.mid(0, end);
}

int linesIn(const CompactText &text)
{
    if (text.isBytes())
        return 1 + static_cast<int>(std::count(text.bytes(), text.bytes() + text.size(), '\n'));
    int lines = 1;
    for (int at = 0; at < text.size(); ++at)
        lines += text.at(at) == u'\n';
    return lines;
}

// The last name begins no other name (they are unique and in alphabetical order) and no
// description, so the few-topic find finds that topic alone, by its name: one paragraph, the
// name marked as a link, nothing marked as a hit. "the" finds every topic, the first one first.
bool foundRight(const FoundTopics &found, bool every, const TopicSample &sample)
{
    const QString firstParagraph = firstLine(found.shown.text);
    if (every)
        return found.count == sample.count &&
               firstParagraph.startsWith(sample.first.front().keyword +
                                         QStringLiteral(" \u2014 ")) &&
               linesIn(found.shown.text) == sample.count;
    const QString name = fewTopicsQuery(sample);
    const std::optional<CharacterRange> link = found.shown.names.runAt(0);
    return found.count == 1 && linesIn(found.shown.text) == 1 &&
           firstParagraph.startsWith(name + QStringLiteral(" \u2014 ")) && link &&
           link->end == name.size() && found.shown.hits.empty();
}

void BM_FindInDescriptions(benchmark::State &state, bool every)
{
    DecodedFolder folder(sizedFolder(static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    const FindQuery query(every ? EveryTopic : fewTopicsQuery(sample));
    for (auto _ : state) {
        FoundTopics found = findTopics(query);
        benchmark::DoNotOptimize(found);
        state.PauseTiming();
        const bool right = foundRight(found, every, sample);
        // The result is let go of untimed too.
        found = {};
        if (!checked(state, right, "The find found the wrong topics."))
            break;
        state.ResumeTiming();
    }
}

// Whether the pane shows `heading`, then a paragraph beginning with `firstName`. The copy of
// the text it reads is let go of here, while the timing is paused.
bool findShown(BenchDevice &device, const QString &heading, const QString &firstName)
{
    const QString shown = device.outputText();
    const auto [first, second] = firstTwoLines(shown);
    return first == heading && second.startsWith(firstName) && device.textPaneShowsText();
}

// Ctrl+F, from the key until the window has painted the result: its heading, then the
// paragraphs, the first topic's first.
void BM_PressFind(benchmark::State &state, bool every)
{
    CurrentFolder current(sizedFolder(static_cast<int>(state.range(0))));
    BenchDevice device;
    const TopicSample sample = sampleTopics();
    const QString words = every ? EveryTopic : fewTopicsQuery(sample);
    const QString heading =
        every ? QStringLiteral("%1 topics mention \u201c%2\u201d:").arg(sample.count).arg(words)
              : QStringLiteral("1 topic mentions \u201c%1\u201d:").arg(words);
    const QString firstName = every ? sample.first.front().keyword : words;
    device.setKeywordText(words);
    for (auto _ : state) {
        state.PauseTiming();
        device.textPane()->setPlainText(QString());
        device.paint();
        device.handleWaitingEvents();
        state.ResumeTiming();
        QTest::keyClick(&device.form(), Qt::Key_F, Qt::ControlModifier);
        device.paint();
        state.PauseTiming();
        if (!checked(state, findShown(device, heading, firstName), "The find was not shown."))
            break;
        state.ResumeTiming();
    }
}

// A click on the last name of the whole list, scrolled into view, until the window has painted
// that topic: its name in the box, its text and its picture, with the start-up picture on the
// display before, as for the search it is held against.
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
        ShowPicture(std::string(StartPicture), *device.pictureScreen());
        const int offset = static_cast<int>(device.outputText().size()) - 1;
        pane->ensureVisible(offset);
        device.paint();
        device.handleWaitingEvents();
        const QPoint point =
            pane->viewport()->mapTo(&device.form(), pane->characterRect(offset).center());
        state.ResumeTiming();
        device.clickWindowAt(point);
        device.paint();
        state.PauseTiming();
        const bool right = sameOutcome(last, device.keywordText(),
                                       device.form().device().topicIndex(), device.outputText()) &&
                           device.displayShows(last.picture);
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
