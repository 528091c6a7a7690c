#pragma once

#include "data/datareader.h"
#include "data/rangedcount.h"
#include "scramble/picturefiles.h"
#include "topics/linkedtext.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace faunapad {

// The reading behind search, stepping and the topic list, on the working data file's bytes.
// It needs no window: what is found is handed back for the caller to show.

// Ordinals count in an int. A data file with more topic lines than this is refused, so that an
// ordinal never overflows, not even the next-topic step's ordinal + 1.
inline constexpr int MaxTopicCount = std::numeric_limits<int>::max() - 1;

// The longest topic list handed to the text pane, in bytes of the data file (one character
// each); Qt cannot convert or lay out much longer texts.
inline constexpr std::size_t MaxTopicListLength = 256 * 1024 * 1024;

// `ordinal` + 1 for the next topic line; throws Error past MaxTopicCount.
int nextOrdinal(int ordinal);
// `ordinal` + `topics`, with the same check.
int ordinalAfter(int ordinal, std::uint64_t topics);

// Where a pass over the topic lines stopped.
struct TopicMatch
{
    bool found = false;
    // Ordinal of the last topic line read, counted on from the ordinal passed in.
    int ordinal = 0;
    // Name of the topic found; empty on a miss.
    std::string name;
};

// Reads body lines until the most recent topic name equals `keyword` (compared after every
// line, once a topic line has been read) or the file ends. Reading starts at the start of a
// line, normally just after the header. A keyword of std::nullopt matches
// nothing. On a hit the reader is left just after the line that matched, at the rest of the
// record. A large file is searched in ranges on a few threads (`split`), with the same outcome.
TopicMatch findTopic(DataReader &data, const std::optional<std::string> &keyword, int ordinal,
                     const RangeSplit &split = RangeSplit::forMachine());

// Looks for the topic `name` up to the topic line with ordinal `stopAt`, from the start of the
// body: found when a topic line up to that one is named `name` (the first such one). Otherwise
// the ordinal counted, which is `stopAt` when the file holds that many topics, with the name of
// that topic line. On a hit the reader is left at the rest of the record, as findTopic leaves it.
TopicMatch findTopicUpTo(DataReader &data, const std::string &name, int stopAt,
                         const RangeSplit &split = RangeSplit::forMachine());

// findTopic from the start of the body, for a keyword known to be the name of the topic line
// with ordinal `namedAt`, as a step finds the name it counted to: the first topic line of that
// name is that one or one before it, so the pass reads no further. Should the keyword not be
// found up to there after all, the pass goes on as findTopic does, so the outcome is always
// findTopic's.
TopicMatch findTopicNamedAt(DataReader &data, const std::optional<std::string> &keyword,
                            int namedAt, const RangeSplit &split = RangeSplit::forMachine());

// Moves to the topic line with ordinal `ordinal`, from the start of the body, and reads its
// name, leaving the reader at the rest of its record; found is false when the file holds fewer
// topics. A large file's topic lines are counted in ranges (`split`).
TopicMatch moveToTopic(DataReader &data, int ordinal,
                       const RangeSplit &split = RangeSplit::forMachine());

// How many topic lines the file holds from the reader's position on, the start of a line; a
// large file's are counted in ranges on a few threads (`split`).
int countTopicLines(DataReader &data, const RangeSplit &split = RangeSplit::forMachine());

// Reads the next line of the record of `topicName` ("picture", "description"), which must be
// there.
std::string_view readRecordLine(DataReader &data, const std::string &topicName, const char *role);

// The scrambled file of picture `number` of a topic: the file its picture line names, or a
// numbered one beside it, spelt as the file system spells names (toFileSystemName). Names
// that could reach outside the device's folder are refused before anything is opened.
std::string pictureFileFor(std::string_view pictureLine, const std::string &topicName,
                           int number = FirstPictureNumber);

// How many pictures the topic `topicName` with this picture line has: its own and the numbered
// ones beside it in the current folder, up to the first missing number.
int countTopicPictures(std::string_view pictureLine, const std::string &topicName);

// A topic's name and picture line.
struct TopicPictureLine
{
    std::string name;
    std::string pictureLine;
};

// The name and picture line of the topic with ordinal `ordinal`, or std::nullopt when the
// file has fewer topics. Reads the working data file from its first byte.
std::optional<TopicPictureLine>
pictureLineOfTopic(int ordinal, const RangeSplit &split = RangeSplit::forMachine());

// Name of the topic with ordinal `target`, or of the last one if there are fewer; empty if
// the file has none. Reads the working data file from its first byte, counting as
// countTopicLines does.
std::string nameOfTopic(int target, const RangeSplit &split = RangeSplit::forMachine());

// Every topic name in file order, joined by ", ", decoded for the screen, each name marked as
// one that opens its topic. A list longer than `maxLength` characters is refused with Error as
// soon as it grows past it. A large file's names are written in blocks on a few threads
// (`split`), with the same list and the same errors.
LinkedText topicNameList(std::size_t maxLength = MaxTopicListLength,
                         const RangeSplit &split = RangeSplit::forMachine());

// Which of `names` (as the screen shows them) are topic names of the working data file, read
// from its first byte.
QSet<QString> topicNamesAmong(const QStringList &names);

} // namespace faunapad
