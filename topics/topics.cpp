#include "topics.h"

#include "datatext.h"
#include "error.h"
#include "filename.h"
#include "showpicture.h"
#include "topicline.h"
#include "topicview.h"
#include "workingdata.h"
#include "workingfiles.h"

#include <optional>
#include <string>

namespace faunapad {

namespace {

std::string quotedName(const std::string &topicName)
{
    return inQuotes(fromDataText(topicName).toStdString());
}

// Reads one more line of the record of `topicName`, which must be there.
std::string_view readRecordLine(DataReader &data, const std::string &topicName, const char *role)
{
    if (data.atEnd())
        throw Error("The topic " + quotedName(topicName) + " in the data file " +
                    inQuotes(ScrambledDataFile) + " is cut short: its " + role +
                    " line is missing.");
    return data.readDataLine();
}

// The picture line names a file in the device's folder; anything that could reach elsewhere
// is refused before it is opened.
std::string pictureFileFor(std::string_view pictureLine, const std::string &topicName)
{
    if (!isPlainFileName(pictureLine))
        throw Error("The topic " + quotedName(topicName) + " names the picture " +
                    inQuotes(fromDataText(pictureLine).toStdString()) +
                    ", which is not a plain file name in the device's folder.");
    return std::string(pictureLine) + PictureFileEnding;
}

void showFoundTopic(TopicView &view, DataReader &data, const std::string &topicName)
{
    view.setKeyword(fromDataText(topicName));
    const std::string picture =
        pictureFileFor(readRecordLine(data, topicName, "picture"), topicName);
    ShowPicture(picture, view.pictureDisplay());
    view.setOutputText(fromDataText(readRecordLine(data, topicName, "description")));
}

// Counts topic lines up to ordinal `target` (or the last one) and returns that topic's name.
std::string nameOfTopic(int target)
{
    DataReader data = openWorkingData();
    data.skipHeader();
    std::string name;
    for (int ordinal = 0; !data.atEnd() && ordinal < target;) {
        const std::string_view line = data.readDataLine();
        if (isTopicLine(line)) {
            name.assign(topicName(line));
            ++ordinal;
        }
    }
    data.close();
    return name;
}

void stepToTopic(TopicView &view, int target)
{
    view.setTopicIndex(0);
    view.setKeyword(fromDataText(nameOfTopic(target)));
    view.setTopicIndex(0);
    SearchTopic(view);
}

} // namespace

void UpcaseKeyword(TopicView &view)
{
    QString keyword = view.keyword();
    const qsizetype length = keyword.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = keyword.at(i).unicode();
        if (c >= u'a' && c <= u'z')
            keyword[i] = QChar(static_cast<char16_t>(c - 32));
    }
    view.setKeyword(keyword);
}

void SearchTopic(TopicView &view)
{
    // Typed text that Windows-1252 cannot hold can equal no line of the file.
    const std::optional<std::string> keyword = toDataText(view.keyword());
    std::string currentName;
    int ordinal = view.topicIndex();

    DataReader data = openWorkingData();
    data.skipHeader();
    bool found = false;
    while (!data.atEnd() && !found) {
        const std::string_view line = data.readDataLine();
        if (isTopicLine(line)) {
            currentName.assign(topicName(line));
            ++ordinal;
        }
        found = keyword && *keyword == currentName;
    }
    view.setTopicIndex(ordinal);

    if (found)
        showFoundTopic(view, data, currentName);
    else
        view.setOutputText(QStringLiteral("No such topic."));
    data.close();
}

void searchForKeyword(TopicView &view)
{
    view.setBusyLight(true);
    UpcaseKeyword(view);
    view.setTopicIndex(0);
    SearchTopic(view);
    view.setBusyLight(false);
}

void showNextTopic(TopicView &view)
{
    stepToTopic(view, view.topicIndex() + 1);
}

void showPreviousTopic(TopicView &view)
{
    if (view.topicIndex() > 1)
        stepToTopic(view, view.topicIndex() - 1);
}

QString listTopicNames()
{
    DataReader data = openWorkingData();
    data.skipHeader();
    std::string list;
    bool first = true;
    while (!data.atEnd()) {
        const std::string_view line = data.readDataLine();
        if (!isTopicLine(line))
            continue;
        if (!first)
            list += ", ";
        list += topicName(line);
        first = false;
    }
    data.close();
    return fromDataText(list);
}

void showTopicList(TopicView &view)
{
    view.setOutputText(listTopicNames());
}

} // namespace faunapad
