#include "device/device.h"

#include "data/datatext.h"
#include "data/namefolding.h"
#include "data/upcase.h"
#include "data/validity.h"
#include "data/workingdata.h"
#include "device/deviceview.h"
#include "device/memory.h"
#include "device/messages.h"
#include "device/startupfiles.h"
#include "scramble/devicefolder.h"
#include "scramble/picturefiles.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/find.h"
#include "topics/linkedtext.h"
#include "topics/suggestions.h"
#include "topics/topicreading.h"

#include <cerrno>
#include <cstdio>
#include <optional>

namespace faunapad {

Device::Device(DeviceView &view)
    : m_view(view)
{
    m_suggestionSlices.setSingleShot(true);
    m_suggestionSlices.setInterval(0);
    QObject::connect(&m_suggestionSlices, &QTimer::timeout, [this] { runSuggestionSlice(); });
}

Device::~Device() = default;

bool Device::startUp()
{
    StartUpFiles files;
    return startUp(files);
}

bool Device::startUp(StartUpFiles &files)
{
    using Step = StartUpFiles::Step;
    try {
        // A second device in this folder is refused before it shows or writes anything.
        files.claim();
        files.rethrowFailureOf(Step::Claim);
        m_view.showMessage(MessageKind::Information, messages::StartNotice);
        files.read();
        m_folder = files.takeFolder();
        files.rethrowFailureOf(Step::Decode);
        m_helpMode = false;
        m_topicIndex = 0;

        files.rethrowFailureOf(Step::ValidUntil);
        checkValidUntil(files.validUntil());
        files.rethrowFailureOf(Step::Welcome);
        m_view.setOutputText(fromDataText(files.welcome()));
        files.rethrowFailureOf(Step::Unused);
        files.rethrowFailureOf(Step::Picture);
        showStartPicture(files);
        files.rethrowFailureOf(Step::Close);
        restoreState();
        return true;
    } catch (const std::exception &failure) {
        m_view.showMessage(MessageKind::Error, messages::failureMessage(failure));
        return false;
    }
}

void Device::showStartPicture(StartUpFiles &files)
{
    PictureDisplay &display = m_view.pictureDisplay();
    display.setPicture(files.picture());
    display.setPictureVariants(files.takePictureVariants());
    notePicture(0, 0);
}

void Device::checkValidUntil(const std::string &field)
{
    if (isPastValidUntil(validUntilOf(field, ScrambledDataFile), m_view.today()))
        m_view.showMessage(MessageKind::Warning, messages::OldDataNotice + messages::DataFilePage);
}

void Device::press(Control control)
{
    if (m_poweredOff)
        return;
    // The press that closes the suggestions also does what it was aimed at.
    dropSuggestions();
    const ControlRow &row = controlRow(control);
    try {
        if (m_helpMode && row.help)
            ShowHelp(*row.help);
        else if (row.normal)
            (this->*row.normal)();
    } catch (const std::exception &failure) {
        reportFailure(failure);
    }
    updateFavouriteMark();
}

// A failure stops the action and is reported; the data file is closed by then, and the light
// is put out and the working picture removed, so that the device goes on working.
void Device::reportFailure(const std::exception &failure)
{
    std::remove(WorkingPictureFile);
    SetBusyLight(false);
    m_view.showMessage(MessageKind::Error, messages::failureMessage(failure));
}

void Device::keywordEdited()
{
    m_suggestionPass.reset();
    m_suggestionSlices.stop();
    if (m_helpMode)
        return dropSuggestions();
    try {
        m_suggestionPass = std::make_unique<SuggestionPass>(m_view.keyword());
    } catch (const std::exception &) {
        // Suggestions only help with typing; the search that follows reports the file.
        return dropSuggestions();
    }
    if (!runSuggestionSlice())
        showNamesStillMatching();
}

bool Device::runSuggestionSlice()
{
    try {
        if (!m_suggestionPass->advance(m_suggestionSlice)) {
            m_suggestionSlices.start();
            return false;
        }
    } catch (const std::exception &) {
        dropSuggestions();
        return true;
    }
    const Suggestions found = m_suggestionPass->result();
    m_suggestionPass.reset();
    showSuggestionsFound(found);
    return true;
}

void Device::showSuggestionsFound(const Suggestions &found)
{
    if (found.names.isEmpty())
        return dropSuggestions();
    m_shownSuggestions = found;
    m_view.showSuggestions(found.names, found.more);
}

// While the pass runs, the names on show that still begin with the text stay: all of the
// answer when the user typed on, part of it when they deleted.
void Device::showNamesStillMatching()
{
    if (m_shownSuggestions.names.isEmpty())
        return;
    const FoldedText typed = foldTypedText(m_view.keyword());
    Suggestions still;
    still.more = m_shownSuggestions.more;
    for (const QString &name : m_shownSuggestions.names) {
        const std::optional<std::string> bytes = toDataText(name);
        if (!typed.empty() && bytes && startsWithFolded(*bytes, typed))
            still.names.append(name);
    }
    if (still.names.isEmpty()) {
        m_shownSuggestions = {};
        m_view.closeSuggestions();
    } else if (still.names.size() != m_shownSuggestions.names.size()) {
        m_shownSuggestions = still;
        m_view.showSuggestions(still.names, still.more);
    }
}

void Device::chooseSuggestion(const QString &name)
{
    m_view.setKeyword(name);
    dropSuggestions();
}

void Device::dropSuggestions()
{
    m_suggestionPass.reset();
    m_suggestionSlices.stop();
    m_shownSuggestions = {};
    m_view.closeSuggestions();
}

void Device::openName(const QString &name)
{
    if (m_poweredOff)
        return;
    m_view.setKeyword(name);
    press(Control::ImgSearch);
}

void Device::SetBusyLight(bool on)
{
    m_view.setBusyLight(on);
}

void Device::UpcaseKeyword()
{
    QString keyword = m_view.keyword();
    for (QChar &c : keyword)
        c = QChar(upcaseAToZ(c.unicode()));
    m_view.setKeyword(keyword);
}

void Device::SearchTopic()
{
    searchTopicNamedAt(std::nullopt);
}

void Device::searchTopicNamedAt(std::optional<int> namedAt)
{
    m_topicIndex = 0;
    // Typed text that Windows-1252 cannot hold can equal no line of the file.
    const std::optional<std::string> keyword = toDataText(m_view.keyword());
    // The topic last found changes here, so its pictures are no longer the ones on display.
    notePicture(0, 0);

    DataReader data = openWorkingBody();
    const TopicMatch match =
        namedAt ? findTopicNamedAt(data, keyword, *namedAt) : findTopic(data, keyword, 0);
    m_topicIndex = match.ordinal;

    if (match.found)
        showFoundTopic(data, match.name);
    else
        m_view.setOutputText(messages::NoSuchTopic);
    data.close();
}

void Device::showFoundTopic(DataReader &data, const std::string &name)
{
    m_shownName = fromDataText(name);
    m_view.setKeyword(m_shownName);
    const std::string pictureLine(readRecordLine(data, name, "picture"));
    showPicture(pictureFileFor(pictureLine, name));
    notePicture(FirstPictureNumber, countTopicPictures(pictureLine, name));
    m_view.setOutputText(fromDataText(readRecordLine(data, name, "description")));
    if (!m_openingHistory) {
        m_history.record({m_shownName, m_topicIndex});
        m_stateChanged = true;
    }
}

void Device::ShowHelp(HelpTopic topic)
{
    SetBusyLight(true);
    const HelpEntry &entry = helpFor(topic);
    m_view.setOutputText(helpText(entry));
    if (!entry.picture.empty())
        showPicture(std::string(entry.picture));
    SetBusyLight(false);
}

void Device::showPicture(const std::string &scrambledName)
{
    ShowPicture(scrambledName, m_view.pictureDisplay());
    notePicture(0, 0);
}

void Device::notePicture(int number, int count)
{
    m_pictureNumber = number;
    m_view.describePicturePosition(messages::picturePosition(number, count));
}

// The device is off from the first step: the window takes no more input, and presses already
// queued find it off.
void Device::powerOff()
{
    m_poweredOff = true;
    m_view.stopInput();
    rememberState();
    if (std::remove(WorkingDataFile) != 0 && errno != ENOENT)
        m_view.showMessage(MessageKind::Error, messages::cannotRemoveWorkingFile());
    m_view.endProgram();
}

void Device::searchForKeyword()
{
    SetBusyLight(true);
    UpcaseKeyword();
    SearchTopic();
    SetBusyLight(false);
}

// Counts to the target's name, puts it in the keyword box and lets the search show it; the
// keyword is not upper-cased and the light stays off on this path.
void Device::stepToTopic(int target)
{
    m_topicIndex = 0;
    m_view.setKeyword(fromDataText(nameOfTopic(target)));
    searchTopicNamedAt(target);
}

void Device::stepToNextTopic()
{
    stepToTopic(m_topicIndex + 1);
}

void Device::stepToPreviousTopic()
{
    if (m_topicIndex > 1)
        stepToTopic(m_topicIndex - 1);
}

// The picture arrows act only while a picture of the topic last found is on display, stop at
// its first and last picture, and find its picture line from the first byte of the working
// data file at every press.
void Device::stepPicture(int step)
{
    if (m_pictureNumber < FirstPictureNumber)
        return;
    const std::optional<TopicPictureLine> topic = pictureLineOfTopic(m_topicIndex);
    if (!topic)
        return;
    const int count = countTopicPictures(topic->pictureLine, topic->name);
    const int target = m_pictureNumber + step;
    if (target < FirstPictureNumber || target > count)
        return;

    SetBusyLight(true);
    showPicture(pictureFileFor(topic->pictureLine, topic->name, target));
    notePicture(target, count);
    SetBusyLight(false);
}

void Device::stepToNextPicture()
{
    stepPicture(1);
}

void Device::stepToPreviousPicture()
{
    stepPicture(-1);
}

void Device::listTopics()
{
    m_view.showLinkedText(topicNameList());
}

void Device::showBattleChart()
{
    showPicture(ChartPicture);
    m_view.setOutputText(fromDataText(readWorkingHeaderField(HeaderField::ChartText)));
}

void Device::showVersionText()
{
    m_view.setOutputText(fromDataText(readWorkingHeaderField(HeaderField::Version)));
}

void Device::showUpdateNotice()
{
    m_view.showMessage(MessageKind::Information, messages::UpdateNotice);
}

void Device::toggleHelp()
{
    const bool turningOn = !m_helpMode;
    m_view.setOutputText(turningOn ? messages::HelpTurnedOn : messages::HelpTurnedOff);
    m_helpMode = turningOn;
    m_view.setHelpPointer(turningOn);
}

// The box, TopicIndex and the picture stay as they are, as for the list.
void Device::findInDescriptions()
{
    const QString typed = m_view.keyword();
    const FindQuery query(typed);
    if (query.empty())
        return;
    SetBusyLight(true);
    const FoundTopics found = findTopics(query, MaxTopicListLength, [&](int count) {
        return messages::findHeading(count, typed) + QLatin1Char('\n');
    });
    if (found.count == 0)
        m_view.setOutputText(messages::nothingFound(typed));
    else
        m_view.showLinkedText(found.shown);
    SetBusyLight(false);
}

void Device::enlarge()
{
    changeScale(ScaleStep::Larger);
}

void Device::shrink()
{
    changeScale(ScaleStep::Smaller);
}

void Device::showActualSize()
{
    changeScale(ScaleStep::OwnSize);
}

// Only a size the user chose replaces the one remembered: a window opened smaller because the
// screen is smaller keeps the remembered size for a larger screen.
void Device::changeScale(ScaleStep step)
{
    const int before = m_view.scaleFactor();
    m_view.changeScale(step);
    if (m_view.scaleFactor() != before)
        m_scaleChosen = true;
}

bool Device::topicOnDisplay() const
{
    return m_pictureNumber >= FirstPictureNumber;
}

// Every topic shown is the history's current entry: noted as it is shown, or opened from it.
bool Device::historyEntryOnDisplay() const
{
    return topicOnDisplay() && m_history.currentIndex() >= 0;
}

// Back returns to the topic last shown while something else is on display (a miss, the chart,
// a help picture), and otherwise to the one shown before it.
void Device::goBack()
{
    if (const std::optional<HistoryEntry> entry = m_history.back(historyEntryOnDisplay())) {
        m_stateChanged = true;
        openHistoryEntry(*entry);
    }
}

void Device::goForward()
{
    if (const std::optional<HistoryEntry> entry = m_history.forward()) {
        m_stateChanged = true;
        openHistoryEntry(*entry);
    }
}

// A step to the entry's ordinal would count to the name there and search it, landing on its
// first topic line. While the data file still has the entry's name there, that is where the
// name is first found up to the ordinal, which one pass finds; where another name stands there
// now, that name is searched as a step would, and a file with fewer topics is stepped in.
void Device::openHistoryEntry(const HistoryEntry &entry)
{
    m_openingHistory = true;
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_openingHistory};

    const std::optional<std::string> name = toDataText(entry.name);
    if (!name)
        return stepToTopic(entry.ordinal);
    m_topicIndex = 0;
    notePicture(0, 0);
    DataReader data = openWorkingBody();
    const TopicMatch match = findTopicUpTo(data, *name, entry.ordinal);
    if (match.found) {
        m_topicIndex = match.ordinal;
        showFoundTopic(data, match.name);
        data.close();
        return;
    }
    data.close();
    if (match.ordinal != entry.ordinal)
        return stepToTopic(entry.ordinal);
    m_view.setKeyword(fromDataText(match.name));
    SearchTopic();
}

// One pass counts the topics, a second shows the one picked at its own topic line, so that
// every topic line has its turn, those of a name written twice included.
void Device::showRandomTopic()
{
    DataReader counting = openWorkingBody();
    const int count = countTopicLines(counting);
    counting.close();
    const int ordinal = m_random.next(count);
    if (ordinal == 0)
        return;
    m_stateChanged = true;

    SetBusyLight(true);
    m_topicIndex = 0;
    notePicture(0, 0);
    DataReader data = openWorkingBody();
    const TopicMatch match = moveToTopic(data, ordinal);
    m_topicIndex = match.ordinal;
    if (match.found)
        showFoundTopic(data, match.name);
    data.close();
    SetBusyLight(false);
}

void Device::toggleFavourite()
{
    if (!topicOnDisplay())
        return;
    m_favourites.toggle(m_shownName);
    if (m_memory)
        m_memory->saveFavourites(m_favourites);
}

namespace {

// One name a line, each of those in `opening` a name that opens its topic, the others followed
// by `note`.
LinkedText nameLines(const QStringList &names, const QSet<QString> &opening, const QString &note)
{
    LinkedText shown;
    QString text;
    for (const QString &name : names) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        if (opening.contains(name)) {
            shown.names.mark(static_cast<int>(text.size()), static_cast<int>(name.size()));
            text += name;
        } else {
            text += name + note;
        }
    }
    shown.text = CompactText(text);
    return shown;
}

} // namespace

// A favourite the data file no longer holds stays in the list, marked, and opens nothing.
void Device::listFavourites()
{
    const QStringList &names = m_favourites.names();
    if (names.isEmpty())
        return m_view.setOutputText(messages::NoFavourites);
    m_view.showLinkedText(nameLines(names, topicNamesAmong(names), messages::NotInThisFaunapad));
}

void Device::listRecentTopics()
{
    QStringList names;
    for (const HistoryEntry &entry : m_history.recentTopics())
        names << entry.name;
    if (names.isEmpty())
        return m_view.setOutputText(messages::NoRecentTopics);
    m_view.showLinkedText(nameLines(names, QSet<QString>(names.begin(), names.end()), {}));
}

void Device::openDeviceMenu()
{
    m_view.openDeviceMenu();
}

void Device::setRandomSeeds(RandomOrder::SeedSource seeds)
{
    const RandomOrder::State state = m_random.state();
    m_random = RandomOrder(std::move(seeds));
    m_random.restore(state);
}

void Device::updateFavouriteMark()
{
    const bool favourite = topicOnDisplay() && m_favourites.contains(m_shownName);
    const QString topic = topicOnDisplay() ? m_shownName : QString();
    if ((favourite == m_favouriteMark && topic == m_favouriteMarkTopic) || m_poweredOff)
        return;
    m_favouriteMark = favourite;
    m_favouriteMarkTopic = topic;
    m_view.showFavouriteMark(favourite, topic);
}

// Nothing read from the state files reaches the working data file: the history is checked
// against it only when an entry is opened.
void Device::restoreState()
{
    m_memory = std::make_unique<DeviceMemory>(QString::fromLocal8Bit(ScrambledDataFile));
    RememberedState state = m_memory->loadState();
    m_history = std::move(state.history);
    m_random.restore(state.random);
    m_favourites = m_memory->loadFavourites();
    m_rememberedScale = state.scale;
    if (state.scale > 1)
        m_view.setScaleFactor(state.scale);
}

void Device::rememberState()
{
    if (!m_memory)
        return;
    // What the device remembers only helps: a place it cannot write must not stop it.
    const int scale = m_scaleChosen ? m_view.scaleFactor() : m_rememberedScale;
    if (!m_stateChanged && scale == m_rememberedScale)
        return;
    try {
        m_memory->saveState({m_history, m_random.state(), scale});
    } catch (const std::exception &) {
    }
    m_stateChanged = false;
    m_rememberedScale = scale;
}

} // namespace faunapad
