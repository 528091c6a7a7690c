// The passes over the working data file without a window: the decoder, the read reference
// every pass is held to, search, stepping, the topic list, a picture and the suggestions, on
// the generated content.
#include "bench/benchcases.h"
#include "bench/benchcontent.h"
#include "device/device.h"
#include "scramble/decodefile.h"
#include "scramble/filechunk.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/suggestions.h"
#include "topics/topicreading.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace faunapad::bench {

namespace {

namespace fs = std::filesystem;

// Whether the working data file is the decoded scrambled one, judged by its size and its
// first and last bytes, each the complement of the scrambled byte.
bool decodedWhole()
{
    const std::uint64_t size = fs::file_size(ScrambledDataFile);
    if (fs::file_size(WorkingDataFile) != size)
        return false;
    constexpr std::size_t Sample = 4096;
    // For 10000 bytes the samples start at 0 and 5904, the second ending at the last byte. With
    // 4096 bytes or fewer both start at 0 and `length` shrinks to the file's size, so the
    // subtraction never goes below zero.
    const std::uint64_t offsets[] = {0, size > Sample ? size - Sample : 0};
    std::string scrambled(Sample, '\0');
    std::string plain(Sample, '\0');
    for (const std::uint64_t offset : offsets) {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(Sample, size));
        for (auto [name, bytes] :
             {std::pair{ScrambledDataFile, &scrambled}, std::pair{WorkingDataFile, &plain}}) {
            const int file = ::open(name, O_RDONLY | O_CLOEXEC);
            const ssize_t got = ::pread(file, bytes->data(), length, static_cast<off_t>(offset));
            ::close(file);
            // A failed open gives -1, on which `pread` gives -1 as well, so an unreadable file
            // ends here as a mismatch, just as a short read does.
            if (got != static_cast<ssize_t>(length))
                return false;
        }
        for (std::size_t i = 0; i < length; ++i) {
            // `~` works on an int, so the cast back to eight bits is needed: 0x41 becomes -66,
            // which the cast turns into 0xBE, the byte a right decode holds.
            if (static_cast<unsigned char>(plain[i]) != static_cast<unsigned char>(~scrambled[i]))
                return false;
        }
    }
    return true;
}

void BM_DecodeFile(benchmark::State &state)
{
    CurrentFolder current(dataFolder(LargeFileFolderName));
    for (auto _ : state) {
        state.PauseTiming();
        // Removed so that the check cannot pass on the file an earlier round left. In the first
        // round there may be none, which `remove` accepts without throwing.
        fs::remove(WorkingDataFile);
        state.ResumeTiming();
        DecodeFile(ScrambledDataFile, WorkingDataFile);
        state.PauseTiming();
        if (!checked(state, decodedWhole(), "The decoded file is not the data file."))
            break;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(ScrambledDataFile)));
}

// An in-process read of the working data file through a buffer of the reader's size: the
// least any pass over the file can cost.
void BM_ReadReference(benchmark::State &state, Records records)
{
    DecodedFolder folder(sizedFolder(records, static_cast<int>(state.range(0))));
    FileChunk chunk;
    std::uint64_t total = 0;
    for (auto _ : state) {
        const int file = ::open(WorkingDataFile, O_RDONLY | O_CLOEXEC);
        // Both the end of the file (0) and a read error (-1) stop the loop; after an error the
        // total falls short, and the check below fails.
        for (ssize_t got; (got = ::read(file, chunk.data(), chunk.size())) > 0;)
            total += static_cast<std::uint64_t>(got);
        ::close(file);
    }
    // Checked once after the loop, so no pause breaks into the timed reads: 10 rounds over 5000
    // bytes must add up to 50000.
    checked(state, total == state.iterations() * fs::file_size(WorkingDataFile),
            "The reference did not read the whole file.");
}

// Runs the searches of one target in turn: the keyword goes in through `view`, and the outcome is
// read back from it and from the device's topic index. A search that should find nothing is judged
// without its picture.
void BM_SearchTopic(benchmark::State &state, Target target, Records records)
{
    DecodedFolder folder(sizedFolder(records, static_cast<int>(state.range(0))));
    const std::vector<Search> searches = searchesFor(target, sampleTopics());
    PlainView view;
    Device device(view);
    std::size_t turn = 0;
    for (auto _ : state) {
        // With three searches the rounds take 0, 1, 2, 0 and so on; the list must not be empty, as
        // the remainder by zero is undefined.
        const Search &search = searches[turn++ % searches.size()];
        view.keywordText = search.keyword;
        device.SearchTopic();
        state.PauseTiming();
        const bool right =
            sameOutcome(search, view.keywordText, device.topicIndex(), view.output) &&
            (!search.found || view.picture == search.picture);
        // Cleared while the clock is stopped, so that the next round cannot pass with this round's
        // picture.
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
    Device device(view);
    // The last topic found, so that each step goes past it and comes back.
    view.keywordText = last.keyword;
    // Untimed, as it comes before the loop. A right step ends on this same topic again, so each
    // round starts from where the one before did.
    device.SearchTopic();
    for (auto _ : state) {
        device.stepToNextTopic();
        state.PauseTiming();
        const bool right = sameOutcome(last, view.keywordText, device.topicIndex(), view.output) &&
                           view.picture == last.picture;
        // Picture and name are emptied so that the next check holds only if the step has written
        // both again.
        view.picture = QImage();
        view.keywordText.clear();
        if (!checked(state, right, "The step did not reach the last topic."))
            break;
        state.ResumeTiming();
    }
}

// Only the list of the final round is checked, after the loop, which keeps the conversion to a
// string and the comparison out of the time without a pause in each round.
void BM_ListTopicNames(benchmark::State &state, Records records)
{
    DecodedFolder folder(sizedFolder(records, static_cast<int>(state.range(0))));
    const TopicSample sample = sampleTopics();
    LinkedText list;
    for (auto _ : state) {
        list = topicNameList();
        benchmark::DoNotOptimize(list);
    }
    checked(state, listIsRight(list.text.toString(), sample),
            "The list is not the list of topics.");
}

// The expected picture comes from one untimed call of the same function, so the check holds each
// round to that first result and to being a picture at all.
void BM_ShowPicture(benchmark::State &state)
{
    CurrentFolder current(sizedFolder(StandardSizes[0]));
    const std::string picture = std::string(SharedPicture) + PictureFileEnding;
    PlainView view;
    ShowPicture(picture, view);
    const QImage expected = view.picture;
    for (auto _ : state) {
        state.PauseTiming();
        view.picture = QImage();
        state.ResumeTiming();
        ShowPicture(picture, view);
        state.PauseTiming();
        if (!checked(state, !expected.isNull() && view.picture == expected,
                     "The picture was not shown."))
            break;
        state.ResumeTiming();
    }
}

void BM_SuggestionsFor(benchmark::State &state, Typing typing, Records records)
{
    DecodedFolder folder(sizedFolder(records, static_cast<int>(state.range(0))));
    const QStringList names = allTopicNames();
    const Keystroke keystroke = keystrokeFor(typing, names);
    // The text as it stands once the key is typed: "gl" before the key 'i' would ask for "gli".
    const QString typed = keystroke.before + QLatin1Char(keystroke.key);
    Suggestions shown;
    for (auto _ : state)
        shown = suggestionsFor(typed);
    // Each round asks for the same text, so checking the last answer is enough, and the loop needs
    // no pause.
    checkSuggestions(state, shown, expectedSuggestions(keystroke, names));
}

} // namespace

void registerHeadlessBenchmarks()
{
    const auto sized = [](benchmark::internal::Benchmark *b) {
        for (int topics : StandardSizes)
            b->Arg(topics);
        // Real time is the wall clock, so time spent waiting for the file or in other threads
        // counts, which the main thread's CPU time would leave out.
        b->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    benchmark::RegisterBenchmark("DecodeFile/100MB", BM_DecodeFile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Each pass over the file right after the read reference it is held to, size by size, so
    // that each pair runs side by side.
    for (int topics : StandardSizes) {
        // Gives a benchmark this one size. Registered through `sized` instead, it would run at
        // every size before the next benchmark had its turn, and the pairs would come apart.
        const auto one = [topics](benchmark::internal::Benchmark *b) {
            b->Arg(topics)->ArgName("topics")->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        one(benchmark::RegisterBenchmark("ReadReference", BM_ReadReference, Records::Realistic));
        one(benchmark::RegisterBenchmark("SearchTopic/miss", BM_SearchTopic, Target::Miss,
                                         Records::Realistic));
        one(benchmark::RegisterBenchmark("StepAtLastTopic", BM_StepAtLastTopic));
    }
    // The very short records, where a pass's work for each topic weighs most: each pass after
    // the read reference of its size.
    for (int topics : ShortRecordSizes) {
        // The argument's name tells these results from the realistic ones: `ReadReference/short:N`
        // beside `ReadReference/topics:N`.
        const auto one = [topics](benchmark::internal::Benchmark *b) {
            b->Arg(topics)->ArgName("short")->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        one(benchmark::RegisterBenchmark("ReadReference", BM_ReadReference, Records::Short));
        if (topics == ShortRecordSizes[0]) {
            one(benchmark::RegisterBenchmark("SearchTopic/miss", BM_SearchTopic, Target::Miss,
                                             Records::Short));
            one(benchmark::RegisterBenchmark("ListTopicNames", BM_ListTopicNames, Records::Short));
        } else {
            one(benchmark::RegisterBenchmark("SuggestionsFor/oneLetter", BM_SuggestionsFor,
                                             Typing::OneLetter, Records::Short));
        }
    }
    // `Target::Miss` is left out here because the loop over the standard sizes has already
    // registered it.
    for (Target target : {Target::First, Target::Last}) {
        benchmark::RegisterBenchmark(target == Target::First ? "SearchTopic/first"
                                                             : "SearchTopic/last",
                                     BM_SearchTopic, target, Records::Realistic)
            ->Apply(sized);
    }
    benchmark::RegisterBenchmark("ListTopicNames", BM_ListTopicNames, Records::Realistic)
        ->Apply(sized);
    benchmark::RegisterBenchmark("ShowPicture", BM_ShowPicture)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    const std::pair<const char *, Typing> typings[] = {{"oneLetter", Typing::OneLetter},
                                                       {"fifthLetter", Typing::FifthLetter},
                                                       {"miss", Typing::Miss}};
    for (const auto &[label, typing] : typings) {
        benchmark::RegisterBenchmark((std::string("SuggestionsFor/") + label).c_str(),
                                     BM_SuggestionsFor, typing, Records::Realistic)
            ->Apply(sized);
    }
}

} // namespace faunapad::bench
