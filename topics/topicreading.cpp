#include "topicreading.h"

#include "datatext.h"
#include "error.h"
#include "filename.h"
#include "topicwalk.h"
#include "workingdata.h"
#include "workingfiles.h"

#include <unordered_set>

namespace faunapad {

namespace {

// Drops every name that an earlier one equals, keeping the order of the rest.
std::vector<std::string> withoutRepeats(std::vector<std::string> names)
{
    std::unordered_set<std::string_view> seen;
    seen.reserve(names.size());
    std::vector<bool> first(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        first[i] = seen.insert(names[i]).second;
    std::vector<std::string> kept;
    kept.reserve(seen.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (first[i])
            kept.push_back(std::move(names[i]));
    }
    return kept;
}

} // namespace

int nextOrdinal(int ordinal)
{
    if (ordinal >= MaxTopicCount)
        throw Error("The data file " + inQuotes(ScrambledDataFile) + " holds more than " +
                    std::to_string(MaxTopicCount) + " topics, more than the device can count.");
    return ordinal + 1;
}

TopicMatch findTopic(DataReader &data, const std::optional<std::string> &keyword, int ordinal)
{
    // The most recent topic name changes only at topic lines, so comparing there is the same
    // as comparing after every line. Lines before the first topic line belong to no topic, so
    // they can match nothing, not even an empty keyword.
    TopicMatch match;
    match.ordinal = ordinal;
    TopicWalk walk(data);
    while (!match.found && walk.next()) {
        match.ordinal = nextOrdinal(match.ordinal);
        match.found = keyword && walk.nameIs(*keyword);
    }
    if (match.found)
        match.name = walk.name();
    return match;
}

std::string_view readRecordLine(DataReader &data, const std::string &topicName, const char *role)
{
    if (data.atEnd())
        throw Error("The topic " + quotedDataText(topicName) + " in the data file " +
                    inQuotes(ScrambledDataFile) + " is cut short: its " + role +
                    " line is missing.");
    return data.readDataLine();
}

std::string pictureFileFor(std::string_view pictureLine, const std::string &topicName, int number)
{
    const std::string stem = toFileSystemName(pictureLine);
    if (!isPlainFileName(stem))
        throw Error("The topic " + quotedDataText(topicName) + " names the picture " +
                    quotedDataText(pictureLine) +
                    ", which is not a plain file name in the device's folder.");
    return numberedPictureFile(stem, number);
}

int countTopicPictures(std::string_view pictureLine, const std::string &topicName)
{
    return countPictures(
        [&](int number) { return isInFolder(pictureFileFor(pictureLine, topicName, number)); });
}

std::optional<TopicPictureLine> pictureLineOfTopic(int ordinal)
{
    DataReader data = openWorkingData();
    data.skipHeader();
    TopicWalk walk(data);
    std::optional<TopicPictureLine> topic;
    for (int count = 0; count < ordinal && walk.next();) {
        count = nextOrdinal(count);
        if (count == ordinal) {
            topic.emplace();
            topic->name.assign(walk.name());
            topic->pictureLine.assign(readRecordLine(data, topic->name, "picture"));
        }
    }
    data.close();
    return topic;
}

std::string nameOfTopic(int target)
{
    DataReader data = openWorkingData();
    data.skipHeader();
    TopicWalk walk(data);
    std::string name;
    for (int ordinal = 0; ordinal < target && walk.next(); ordinal = nextOrdinal(ordinal))
        name.assign(walk.name());
    data.close();
    return name;
}

QString topicNameList(std::size_t maxLength)
{
    DataReader data = openWorkingData();
    data.skipHeader();
    QString list;
    bool first = true;
    for (TopicWalk walk(data); walk.next(); first = false) {
        if (!first)
            list.append(QLatin1String(", "));
        appendDataText(list, walk.name());
        if (static_cast<std::size_t>(list.size()) > maxLength)
            throw Error("The topic list is too long to show: its names take more than " +
                        describeSize(maxLength) + ".");
    }
    data.close();
    return list;
}

std::vector<std::string> topicNamesStartingWith(DataReader &data, const FoldedText &prefix)
{
    std::vector<std::string> names;
    for (TopicWalk walk(data); walk.next();) {
        if (startsWithFolded(walk.name(), prefix))
            names.emplace_back(walk.name());
    }
    return withoutRepeats(std::move(names));
}

} // namespace faunapad
