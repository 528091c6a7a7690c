#include "topicreading.h"

#include "datatext.h"
#include "error.h"
#include "filename.h"
#include "topicwalk.h"
#include "workingdata.h"
#include "workingfiles.h"

namespace faunapad {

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
    if (!isPlainFileName(pictureLine))
        throw Error("The topic " + quotedDataText(topicName) + " names the picture " +
                    quotedDataText(pictureLine) +
                    ", which is not a plain file name in the device's folder.");
    return numberedPictureFile(pictureLine, number);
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

} // namespace faunapad
