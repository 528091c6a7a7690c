#pragma once

namespace faunapad {

class TopicView;

// Turns a to z in the keyword box into A to Z; every other character stays as it is.
void UpcaseKeyword(TopicView &view);

// Looks the keyword box's text up among the topic names, from the first byte of the working
// data file. On a hit, shows the topic's name, picture and description; on a miss, says so.
// Expects topicIndex() to be 0; leaves it at the ordinal found, or the number of topics.
void SearchTopic(TopicView &view);

// The orange button: busy light on, upper-case the keyword, search, busy light off.
void searchForKeyword(TopicView &view);

// The topic arrows: the topic after, or before, the one last found.
void showNextTopic(TopicView &view);
void showPreviousTopic(TopicView &view);

// Shows every topic name, joined by ", ", in the text pane.
void showTopicList(TopicView &view);

} // namespace faunapad
