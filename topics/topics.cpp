/*
 * Answers the search button, the topic arrows and the topic list by reading the working data file
 * afresh each time. Between presses, TopicView keeps the keyword and the ordinal of the topic last
 * found. Searches and steps both reset that ordinal to 0 and end in SearchTopic, which looks the
 * keyword up by name.
 */
#include "topics/topics.h"

#include "data/datatext.h"
#include "data/workingdata.h"
#include "scramble/showpicture.h"
#include "topics/topicpictures.h"
#include "topics/topicreading.h"
#include "topics/topicview.h"

#include <optional>
#include <string>

namespace faunapad {

namespace {

void showFoundTopic(TopicView &view, DataReader &data, const std::string &topicName)
{
    view.setKeyword(fromDataText(topicName));
    const std::string pictureLine(readRecordLine(data, topicName, "picture"));
    ShowPicture(pictureFileFor(pictureLine, topicName), view.pictureDisplay());
    // Comes after ShowPicture, because a new picture on the display sets the picture number back
    // to 0.
    noteFirstPicture(view, pictureLine, topicName);
    view.setOutputText(fromDataText(readRecordLine(data, topicName, "description")));
}

// Turns the ordinal into a name and searches for that. Past the end, nameOfTopic gives the last
// name: with 3 topics, target 4 shows topic 3 again.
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
    // The topic last found changes here, so its pictures are no longer the ones on display.
    view.setPictureNumber(0, 0);

    DataReader data = openWorkingData();
    data.skipHeader();
    // Counting goes on from topicIndex(), so a start other than 0 would shift the resulting
    // ordinal by that much.
    const TopicMatch match = findTopic(data, keyword, view.topicIndex());
    view.setTopicIndex(match.ordinal);

    if (match.found)
        showFoundTopic(view, data, match.name);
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
    // At ordinal 1, or 0 before any topic is found, there is nothing earlier to show.
    if (view.topicIndex() > 1)
        stepToTopic(view, view.topicIndex() - 1);
}

void showTopicList(TopicView &view)
{
    view.setOutputText(topicNameList());
}

} // namespace faunapad
