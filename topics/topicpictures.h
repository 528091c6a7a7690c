#pragma once

#include <QString>

#include <string>

namespace faunapad {

class TopicView;

// The picture arrows: the next or the previous picture of the topic on display, through
// ShowPicture with the busy light lit. They act only while a picture of the topic that
// topicIndex() names is on display, stop at its first and last picture, and find the topic's
// picture line from the first byte of the working data file at every press.
void showNextPicture(TopicView &view);
void showPreviousPicture(TopicView &view);

// Notes that the first picture of the topic `topicName`, whose picture line is `pictureLine`,
// is on display, with how many pictures it has.
void noteFirstPicture(TopicView &view, const std::string &pictureLine,
                      const std::string &topicName);

// Where the display is among a topic's pictures: "Picture 2 of 3", or an empty text when the
// topic has one picture or none is shown.
QString picturePosition(int number, int count);

} // namespace faunapad
