/*
 * Steps a topic view through the numbered pictures of its topic and words the position text. The
 * view keeps the current number between calls, while each step looks up the picture line again and
 * counts its pictures afresh.
 */
#include "topics/topicpictures.h"

#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "topics/topicreading.h"
#include "topics/topicview.h"

namespace faunapad {

namespace {

// Shows the picture `step` places on from the one on display, when the topic has it.
void stepPicture(TopicView &view, int step)
{
    const int shown = view.pictureNumber();
    if (shown < FirstPictureNumber)
        return;
    const std::optional<TopicPictureLine> topic = pictureLineOfTopic(view.topicIndex());
    if (!topic)
        return;
    const int count = countTopicPictures(topic->pictureLine, topic->name);
    const int target = shown + step;
    // Steps don't wrap round: with 3 pictures, going on from 3 gives 4, and the view stays
    // unchanged.
    if (target < FirstPictureNumber || target > count)
        return;

    view.setBusyLight(true);
    ShowPicture(pictureFileFor(topic->pictureLine, topic->name, target), view.pictureDisplay());
    view.setPictureNumber(target, count);
    view.setBusyLight(false);
}

} // namespace

void showNextPicture(TopicView &view)
{
    stepPicture(view, 1);
}

void showPreviousPicture(TopicView &view)
{
    stepPicture(view, -1);
}

void noteFirstPicture(TopicView &view, const std::string &pictureLine, const std::string &topicName)
{
    view.setPictureNumber(FirstPictureNumber, countTopicPictures(pictureLine, topicName));
}

QString picturePosition(int number, int count)
{
    // A topic with a single picture gets an empty text, as does a view with no picture number yet.
    if (number < FirstPictureNumber || count <= FirstPictureNumber)
        return {};
    return QStringLiteral("Picture %1 of %2").arg(number).arg(count);
}

} // namespace faunapad
