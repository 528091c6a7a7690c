#pragma once

#include "device/controls.h"
#include "device/favourites.h"
#include "device/history.h"
#include "device/randomorder.h"
#include "help/helptable.h"
#include "topics/suggestions.h"

#include <QString>
#include <QTimer>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace faunapad {

class DataReader;
class DeviceMemory;
class DeviceView;
class DeviceFolder;
class StartUpFiles;
enum class ScaleStep;

// The device itself, free of widgets: it owns the device's state (the topic last found, which
// of its pictures is shown, help mode, power) and the behaviour behind every control, and
// shows what it does through its DeviceView. The window builds the elements and forwards each
// press, keystroke and choice here.
class Device
{
public:
    explicit Device(DeviceView &view);
    ~Device();
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    // Start-up: takes the folder, shows the start notice, decodes the data file, warns when it
    // is out of date, shows the welcome text and the start picture. On failure it has told the
    // user why and returns false; the program then ends without showing the window. The files
    // may have been read ahead (StartUpFiles::readAhead): the messages are the same.
    bool startUp();
    bool startUp(StartUpFiles &files);

    // A press of a control, by click, key or menu: in help mode it shows the control's help
    // where it has an entry, otherwise it runs the control's action. A failure is reported and
    // leaves the device working. Once the device is off, presses run nothing.
    void press(Control control);

    // The user has edited the keyword box (typing, deleting, pasting): offers the topic names
    // that begin with what it holds, or closes the list. The pass over the data file runs in
    // slices between the window's events, so typing never waits for it: until it is done the
    // list shows those of its names that still begin with the text, and a new edit drops the
    // pass for the old text.
    void keywordEdited();
    // A name chosen from the suggestions goes into the keyword box; it does not search.
    void chooseSuggestion(const QString &name);
    // A name opened in the text pane (clicked, or Enter on it): it goes into the keyword box
    // and the search button is pressed, exactly as if the user had typed it there.
    void openName(const QString &name);
    // Closes the list and drops the pass that would fill it, as the window does when the user
    // closes the list or leaves the box.
    void dropSuggestions();
    // Whether a pass for suggestions is still running.
    bool suggesting() const { return m_suggestionPass != nullptr; }
    // How long each slice of the pass reads on (tests make it short).
    void setSuggestionSlice(std::chrono::nanoseconds slice) { m_suggestionSlice = slice; }

    // The device's state.
    bool helpMode() const { return m_helpMode; }
    // Ordinal (1-based, among the topic lines of the data file) of the topic last found.
    int topicIndex() const { return m_topicIndex; }
    // Which picture of that topic is on display: 1 for the one its picture line names, 2 and on
    // for its further pictures, 0 when the display shows none of them.
    int pictureNumber() const { return m_pictureNumber; }
    bool poweredOff() const { return m_poweredOff; }
    // Where the reader has been, what they like and the order of the random picks, remembered
    // between runs of the same content.
    const History &history() const { return m_history; }
    const Favourites &favourites() const { return m_favourites; }
    const RandomOrder &randomOrder() const { return m_random; }
    // Where the device remembers them; nullptr before start-up.
    const DeviceMemory *memory() const { return m_memory.get(); }
    // Writes what the device remembers between runs where it changed since it was last
    // written; power-off does this itself, and the window when it closes any other way.
    void rememberState();
    // Takes the random picks' seeds from `seeds` from now on (for tests).
    void setRandomSeeds(RandomOrder::SeedSource seeds);

    // The device's own operations, shared by the actions.
    void SetBusyLight(bool on);
    // Turns a to z in the keyword box into A to Z; every other character stays as it is.
    void UpcaseKeyword();
    // Looks the keyword box's text up among the topic names, from the first byte of the working
    // data file. On a hit, shows the topic's name, picture and description; on a miss, says so.
    // Leaves TopicIndex at the ordinal found, or at the number of topics.
    void SearchTopic();
    // Shows the help entry of `topic`: its text, then its picture where it has one, with the
    // busy light lit meanwhile.
    void ShowHelp(HelpTopic topic);

    // The normal actions, one per control that has one; press() routes to them.
    void powerOff();
    void searchForKeyword();
    void stepToNextTopic();
    void stepToPreviousTopic();
    void stepToNextPicture();
    void stepToPreviousPicture();
    void listTopics();
    void showBattleChart();
    void showVersionText();
    void showUpdateNotice();
    void toggleHelp();
    void enlarge();
    void shrink();
    void showActualSize();
    void goBack();
    void goForward();
    void showRandomTopic();
    void toggleFavourite();
    void listFavourites();
    void listRecentTopics();
    void openDeviceMenu();
    // Finds the keyword box's words in every topic's name and description, and shows the
    // topics found with their names to open; an empty box does nothing.
    void findInDescriptions();

private:
    void checkValidUntil(const std::string &field);
    void showStartPicture(StartUpFiles &files);
    void reportFailure(const std::exception &failure);
    void stepToTopic(int target);
    // SearchTopic; with `namedAt`, for a keyword that names the topic line with that ordinal,
    // which the search then need not read past.
    void searchTopicNamedAt(std::optional<int> namedAt);
    void stepPicture(int step);
    void changeScale(ScaleStep step);
    // Every picture reaches the display through here, which notes that no topic picture is on
    // display until the caller says otherwise.
    void showPicture(const std::string &scrambledName);
    void notePicture(int number, int count);
    // Shows the topic `name` found at TopicIndex, the reader at the rest of its record: its
    // name in the keyword box, its picture, its description; notes it in the history.
    void showFoundTopic(DataReader &data, const std::string &name);
    // Opens a topic of the history as a step to its ordinal does, without noting it again.
    void openHistoryEntry(const HistoryEntry &entry);
    // Whether a picture of the topic last found is on display, which makes it the topic on
    // display that favourites and the history speak of.
    bool topicOnDisplay() const;
    bool historyEntryOnDisplay() const;
    void updateFavouriteMark();
    void restoreState();
    // Reads on for one slice; once the pass is done, shows what it found. Returns whether it
    // is done.
    bool runSuggestionSlice();
    void showSuggestionsFound(const Suggestions &found);
    void showNamesStillMatching();

    DeviceView &m_view;
    // The folder and its working files, held from start-up until the device is gone, which is
    // when the process ends; the working files go with it.
    std::unique_ptr<DeviceFolder> m_folder;
    bool m_helpMode = false;
    bool m_poweredOff = false;
    // TopicIndex: 32 bits, so that large data files step correctly.
    int m_topicIndex = 0;
    int m_pictureNumber = 0;
    // The name of the topic last found, as the data file writes it.
    QString m_shownName;

    std::unique_ptr<DeviceMemory> m_memory;
    History m_history;
    Favourites m_favourites;
    RandomOrder m_random;
    // Set while the history itself opens a topic, which it does not note again.
    bool m_openingHistory = false;
    // Whether the history or the random order changed since they were remembered.
    bool m_stateChanged = false;
    // The enlargement last remembered, and whether the user changed the window's since.
    int m_rememberedScale = 1;
    bool m_scaleChosen = false;
    // What the favourite mark last showed, and of which topic.
    bool m_favouriteMark = false;
    QString m_favouriteMarkTopic;
    // The pass for the suggestions of the text last edited, the slices it runs in (a timer of
    // no delay, which fires once the window has handled its events) and what the list shows.
    std::unique_ptr<SuggestionPass> m_suggestionPass;
    QTimer m_suggestionSlices;
    std::chrono::nanoseconds m_suggestionSlice = std::chrono::milliseconds(5);
    Suggestions m_shownSuggestions;
};

} // namespace faunapad
