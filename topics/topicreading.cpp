#include "topics/topicreading.h"

#include <set>

#include "data/datatext.h"
#include "data/rangedcount.h"
#include "data/topicwalk.h"
#include "data/workingdata.h"
#include "scramble/error.h"
#include "scramble/filename.h"
#include "scramble/workingfiles.h"
#include "topics/messages.h"
#include "topics/rangedlist.h"

namespace faunapad {

namespace {

// The byte after the mark of a topic line named `name`: its first, or the CR that ends an
// empty name.
std::optional<unsigned char> nameLead(const std::string &name)
{
    return static_cast<unsigned char>(name.empty() ? '\r' : name.front());
}

// A count of topic lines that takes `ordinal` past MaxTopicCount, where counting may stop.
std::uint64_t countBeyondMaximum(int ordinal)
{
    return static_cast<std::uint64_t>(MaxTopicCount - ordinal) + 1;
}

std::optional<std::string_view> keywordView(const std::optional<std::string> &keyword)
{
    return keyword ? std::optional<std::string_view>(*keyword) : std::nullopt;
}

// The name of the topic line the reader stands at the first byte of, read as a line, which
// leaves the reader at the rest of its record.
std::string nameAtLine(DataReader &data)
{
    TopicWalk walk(data);
    walk.skip({1});
    return std::string(walk.name());
}

// At the topic line a search in ranges stopped at: reads its name into `name` and says
// whether it is `keyword`. A line too long to read throws here, as the walk's reading does.
bool readNameAtStop(DataReader &data, const std::optional<std::string> &keyword, std::string &name)
{
    name = nameAtLine(data);
    return keyword && name == *keyword;
}

} // namespace

int nextOrdinal(int ordinal)
{
    return ordinalAfter(ordinal, 1);
}

int ordinalAfter(int ordinal, std::uint64_t topics)
{
    if (topics > static_cast<std::uint64_t>(MaxTopicCount - ordinal))
        throw Error(messages::tooManyTopics(ScrambledDataFile, MaxTopicCount));
    return ordinal + static_cast<int>(topics);
}

TopicMatch findTopic(DataReader &data, const std::optional<std::string> &keyword, int ordinal,
                     const RangeSplit &split)
{
    // The most recent topic name changes only at topic lines, so comparing there is the same
    // as comparing after every line. Lines before the first topic line belong to no topic, so
    // they can match nothing, not even an empty keyword. Only a topic line whose name is the
    // keyword can match, so the walk passes the others in bulk, counting them, and looks at the
    // whole name only where its first byte is the keyword's.
    TopicMatch match;
    match.ordinal = ordinal;
    const std::uint64_t limit = countBeyondMaximum(ordinal);
    if (const auto stop = findTopicLineInRanges(data, keywordView(keyword), limit, split)) {
        match.ordinal = ordinalAfter(ordinal, stop->counted);
        std::string name;
        if (stop->atLine && readNameAtStop(data, keyword, name)) {
            match.found = true;
            match.name = std::move(name);
        }
        return match;
    }
    TopicWalk walk(data);
    const MarkStopRule rule{limit, keyword ? nameLead(*keyword) : std::nullopt,
                            keywordView(keyword)};
    while (!match.found) {
        const std::uint64_t passed = walk.skip(rule);
        if (passed == 0)
            break;
        match.ordinal = ordinalAfter(match.ordinal, passed);
        match.found = keyword && walk.nameIs(*keyword);
    }
    if (match.found)
        match.name = walk.name();
    return match;
}

TopicMatch findTopicUpTo(DataReader &data, const std::string &name, int stopAt,
                         const RangeSplit &split)
{
    TopicMatch match;
    if (stopAt <= 0)
        return match;
    if (const auto stop =
            findTopicLineInRanges(data, name, static_cast<std::uint64_t>(stopAt), split)) {
        match.ordinal = ordinalAfter(0, stop->counted);
        if (stop->atLine) {
            std::string read;
            match.found = readNameAtStop(data, name, read);
            match.name = std::move(read);
        }
        return match;
    }
    TopicWalk walk(data);
    while (match.ordinal < stopAt) {
        const std::uint64_t passed =
            walk.skip({static_cast<std::uint64_t>(stopAt - match.ordinal), nameLead(name), name});
        if (passed == 0)
            return match;
        match.ordinal = ordinalAfter(match.ordinal, passed);
        if (walk.nameIs(name)) {
            match.found = true;
            // Reads the topic line, which leaves the reader at the rest of the record.
            match.name = walk.name();
            return match;
        }
    }
    match.name = walk.name();
    return match;
}

TopicMatch findTopicNamedAt(DataReader &data, const std::optional<std::string> &keyword,
                            int namedAt, const RangeSplit &split)
{
    if (!keyword)
        return findTopic(data, keyword, 0, split);
    TopicMatch match = findTopicUpTo(data, *keyword, namedAt, split);
    if (match.found)
        return match;
    // Not there: findTopicUpTo stopped at the end of the file, or just after the topic line
    // `namedAt`, at the start of a line, where the search goes on.
    return findTopic(data, keyword, match.ordinal, split);
}

TopicMatch moveToTopic(DataReader &data, int ordinal, const RangeSplit &split)
{
    TopicMatch match;
    if (ordinal > 0) {
        if (const auto counted =
                countTopicLinesInRanges(data, static_cast<std::uint64_t>(ordinal), true, split)) {
            match.ordinal = ordinalAfter(0, *counted);
            match.found = match.ordinal == ordinal;
            if (match.found)
                match.name = nameAtLine(data);
            return match;
        }
    }
    TopicWalk walk(data);
    while (match.ordinal < ordinal) {
        const std::uint64_t passed =
            walk.skip({static_cast<std::uint64_t>(ordinal - match.ordinal), {}});
        if (passed == 0)
            return match;
        match.ordinal = ordinalAfter(match.ordinal, passed);
    }
    match.found = match.ordinal == ordinal && ordinal > 0;
    if (match.found)
        match.name = walk.name();
    return match;
}

int countTopicLines(DataReader &data, const RangeSplit &split)
{
    if (const auto counted = countTopicLinesInRanges(data, countBeyondMaximum(0), false, split))
        return ordinalAfter(0, *counted);
    TopicWalk walk(data);
    int count = 0;
    while (const std::uint64_t passed = walk.skip({countBeyondMaximum(count), {}}))
        count = ordinalAfter(count, passed);
    return count;
}

std::string_view readRecordLine(DataReader &data, const std::string &topicName, const char *role)
{
    if (data.atEnd())
        throw Error(messages::recordCutShort(quotedDataText(topicName), ScrambledDataFile, role));
    return data.readDataLine();
}

std::string pictureFileFor(std::string_view pictureLine, const std::string &topicName, int number)
{
    const std::string stem = toFileSystemName(pictureLine);
    if (!isPlainFileName(stem))
        throw Error(
            messages::pictureNameNotPlain(quotedDataText(topicName), quotedDataText(pictureLine)));
    return numberedPictureFile(stem, number);
}

int countTopicPictures(std::string_view pictureLine, const std::string &topicName)
{
    return countPictures(
        [&](int number) { return isInFolder(pictureFileFor(pictureLine, topicName, number)); });
}

std::optional<TopicPictureLine> pictureLineOfTopic(int ordinal, const RangeSplit &split)
{
    DataReader data = openWorkingBody();
    const TopicMatch match = moveToTopic(data, ordinal, split);
    std::optional<TopicPictureLine> topic;
    if (match.found) {
        topic.emplace();
        topic->name = match.name;
        topic->pictureLine.assign(readRecordLine(data, topic->name, "picture"));
    }
    data.close();
    return topic;
}

std::string nameOfTopic(int target, const RangeSplit &split)
{
    DataReader data = openWorkingBody();
    std::string name;
    if (target <= 0)
        return name;
    // Shared out on a large file: the count leaves the reader at the topic line wanted.
    if (const auto counted =
            countTopicLinesInRanges(data, static_cast<std::uint64_t>(target), true, split)) {
        if (*counted > 0) {
            TopicWalk walk(data);
            walk.skip({1});
            name.assign(walk.name());
        }
        data.close();
        return name;
    }
    // The walk stops at the target and at the last topic line of the file, and maybe at a few
    // between them: the name of its last stop is the one wanted.
    TopicWalk walk(data);
    for (int ordinal = 0; ordinal < target;) {
        const std::uint64_t passed = walk.skip({static_cast<std::uint64_t>(target - ordinal), {}});
        if (passed == 0)
            break;
        ordinal = ordinalAfter(ordinal, passed);
        name.assign(walk.name());
    }
    data.close();
    return name;
}

LinkedText topicNameList(std::size_t maxLength, const RangeSplit &split)
{
    DataReader data = openWorkingBody();
    if (std::optional<LinkedText> list = topicNameListInRanges(data, maxLength, split)) {
        data.close();
        return std::move(*list);
    }
    // The bound is checked after each buffer's names: a list past it is refused all the same,
    // at most a buffer's names later.
    struct ListNames
    {
        NameListBuilder list;
        std::size_t maxLength;
        void name(std::string_view name)
        {
            list.append(name);
            checkLength();
        }
        std::size_t run(const unsigned char *bytes, std::size_t end, const std::uint32_t *marks,
                        std::size_t count)
        {
            const std::size_t taken = list.appendTopicNames(bytes, end, marks, count);
            checkLength();
            return taken;
        }
        void checkLength() const
        {
            if (static_cast<std::size_t>(list.size()) > maxLength)
                throw Error(messages::topicListTooLong(describeSize(maxLength)));
        }
    } names{{}, maxLength};
    data.eachTopicNameInRuns(names);
    data.close();
    return names.list.take();
}

QSet<QString> topicNamesAmong(const QStringList &names)
{
    std::set<std::string, std::less<>> wanted;
    for (const QString &name : names)
        if (const std::optional<std::string> bytes = toDataText(name))
            wanted.insert(*bytes);
    QSet<QString> found;
    DataReader data = openWorkingBody();
    for (TopicWalk walk(data); walk.next() && found.size() < static_cast<qsizetype>(wanted.size());)
        if (const auto name = wanted.find(walk.name()); name != wanted.end())
            found.insert(fromDataText(*name));
    data.close();
    return found;
}

} // namespace faunapad
