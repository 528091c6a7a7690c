#pragma once

// What the benchmarks of faunapad-bench share: where the content lies, the searches and
// keystrokes they make with the outcomes these must have, and the checks of those outcomes.
#include "bench/benchdevice.h"
#include "device/deviceview.h"
#include "scramble/showpicture.h"
#include "topics/linkedtext.h"
#include "topics/suggestions.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace faunapad::bench {

// The folders of the generated content and of the shipped device folder, set by main.
extern std::string g_dataRoot;
extern std::string g_shippedContent;

std::string dataFolder(const std::string &name);
// The generated folder with this many topics.
std::string sizedFolder(int topics);

// Which generated records a benchmark runs on: those of realistic length, or the very short ones.
enum class Records { Realistic, Short };
std::string sizedFolder(Records records, int topics);

// The view of a device without a window: it keeps the keyword, the text and the picture.
class PlainView : public DeviceView, public PictureDisplay
{
public:
    QString keywordText;
    QString output;
    QImage picture;

    QString keyword() const override { return keywordText; }
    void setKeyword(const QString &text) override { keywordText = text; }
    void setOutputText(const QString &text) override { output = text; }
    void showLinkedText(const LinkedText &text) override { output = text.text.toString(); }
    void setBusyLight(bool) override {}
    PictureDisplay &pictureDisplay() override { return *this; }
    void setPicture(const QImage &shown) override { picture = shown; }
    void describePicturePosition(const QString &) override {}
    void setHelpPointer(bool) override {}
    void showMessage(MessageKind, const QString &) override {}
    void showSuggestions(const QStringList &, bool) override {}
    void closeSuggestions() override {}
    void changeScale(ScaleStep) override {}
    int scaleFactor() const override { return 1; }
    void setScaleFactor(int) override {}
    void showFavouriteMark(bool, const QString &) override {}
    void openDeviceMenu() override {}
    QDate today() const override { return QDate::currentDate(); }
    void stopInput() override {}
    void endProgram() override {}
};

// A search the benchmarks make, with the outcome it must have.
struct Search
{
    QString keyword;
    int ordinal = 0;
    bool found = false;
    QImage picture; // the topic's picture, as the display must show it
};

// Topics near both ends of the working data file, with their ordinals and pictures, and the
// number of topics (untimed set-up).
struct TopicSample
{
    static constexpr std::size_t Size = 4;
    std::vector<Search> first;
    std::vector<Search> last;
    int count = 0;
};

TopicSample sampleTopics();

enum class Target { First, Last, Miss };

// Several searches, made in turn, so that a remembered answer to the last one would be caught.
std::vector<Search> searchesFor(Target target, const TopicSample &sample);

// A content folder made current, with its data file decoded as start-up does.
class DecodedFolder
{
public:
    explicit DecodedFolder(const std::string &folder);

private:
    CurrentFolder m_current;
};

bool sameOutcome(const Search &search, const QString &keyword, int ordinal, const QString &output);

// Stops the benchmark with a message unless the outcome is right. Untimed.
bool checked(benchmark::State &state, bool right, const char *what);

// The list's first and last names and its number of names.
bool listIsRight(const QString &list, const TopicSample &sample);

// What is typed before the timed keystroke, and the keystroke: one letter into the empty box
// (a twenty-fourth of the generated names begin with each syllable's letter), the fifth letter
// of the last name (a few names), or a letter no name begins with.
enum class Typing { OneLetter, FifthLetter, Miss };

struct Keystroke
{
    QString before;
    char key;
};

// Every topic name of the working data file, in file order (untimed set-up).
QStringList allTopicNames();
Keystroke keystrokeFor(Typing typing, const QStringList &names);
// The suggestions a keystroke must give, worked out the plain way: the generated and the
// shipped names are unique and written in capitals without accents.
// At most MaxSuggestions of them, and whether there are more.
Suggestions expectedSuggestions(const Keystroke &keystroke, const QStringList &names);
void checkSuggestions(benchmark::State &state, const Suggestions &shown,
                      const Suggestions &expected);

// From the key pressed in the keyword box until the list is painted; the list is closed
// before each keystroke.
void typeIn(benchmark::State &state, BenchDevice &device, const Keystroke &keystroke);
// From the key pressed until the keyword box is painted with it: what the user waits for
// before the next key.
void typeCharacterIn(benchmark::State &state, BenchDevice &device, const Keystroke &keystroke);

// The picture arrows on the last topic, which every press finds again from the first byte of
// the data file: down and up in turn, so that each press loads and shows another picture.
void pressPictureArrowsOnLastTopic(benchmark::State &state, BenchDevice &device);

// The benchmarks of each part, registered in the order they run.
void registerHeadlessBenchmarks();
// Back, forward, the random creature, the favourite light and the device menu.
void registerNavigationBenchmarks();
void registerWindowBenchmarks();
void registerShippedBenchmarks();
void registerFindBenchmarks();

} // namespace faunapad::bench
