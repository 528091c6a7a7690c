#include "app/form1.h"

#include "app/crispskin.h"
#include "app/elements.h"
#include "app/enlargement.h"
#include "app/keybindings.h"
#include "app/layout/devicelayout.h"
#include "app/platform.h"
#include "app/suggestionlist.h"
#include "app/textpane.h"
#include "data/datareader.h"
#include "data/datatext.h"
#include "data/validity.h"
#include "data/workingdata.h"
#include "help/helpmode.h"
#include "scramble/decodefile.h"
#include "scramble/error.h"
#include "scramble/folderlock.h"
#include "scramble/savepicture.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"
#include "topics/suggestions.h"
#include "topics/topicpictures.h"
#include "topics/topics.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <new>

namespace faunapad {

namespace {

const QString StartNotice =
    QStringLiteral("Click light blue button to exit Faunapad when you're done.");
const QString OldDataNotice = QStringLiteral("This datafile is old. Download the new datafile at ");
const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");

// Where new data files are published.
const QString DataFilePage = QStringLiteral("https://faunapad.example.org/datafiles/");

constexpr int VersionField = 4;
constexpr int ChartTextField = 5;

const QString InitialKeyword = QStringLiteral("glimmox");

QList<QKeySequence> keysOf(QKeyCombination key, QKeyCombination alternative)
{
    QList<QKeySequence> keys{QKeySequence(key)};
    if (alternative.key() != Qt::Key_unknown)
        keys << QKeySequence(alternative);
    return keys;
}

// "Search (Alt+S)": the button's name and its keys as the desktop writes them.
QString toolTipFor(const char *name, const QList<QKeySequence> &keys)
{
    QStringList written;
    for (const QKeySequence &key : keys)
        written << key.toString(QKeySequence::NativeText);
    return QStringLiteral("%1 (%2)").arg(QLatin1String(name), written.join(QStringLiteral(", ")));
}

QString messageFor(const std::exception &failure)
{
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return QStringLiteral("There is not enough memory to finish this.");
    if (dynamic_cast<const Error *>(&failure))
        return QString::fromStdString(failure.what());
    return QStringLiteral("Something went wrong: %1").arg(QString::fromStdString(failure.what()));
}

} // namespace

// The routing table: one row per clickable element, which the window creates in row order,
// places, names and connects to the row's handler. In help mode a row with a help key shows that
// key's help; a row without one runs its action in both modes. A row without an action does
// nothing outside help mode. A hotspot's keys click it wherever the focus is, so a key takes the
// same route as a click: in help mode it shows the button's help. The first key is the one screen
// readers announce. F1 and Ctrl+Q are the desktop's own keys for help and for quitting.
struct Form1::Route
{
    const char *element;
    const char *accessibleName;
    QRect place;
    QAbstractButton *(Form1::*create)(const Route &row);
    Action handler;
    const char *helpKey;
    Action normal;
    // The keys that click a hotspot, and its name beside them in its tooltip.
    const char *keyName = nullptr;
    QKeyCombination key = Qt::Key_unknown;
    QKeyCombination alternativeKey = Qt::Key_unknown;
};

constexpr Form1::Route Form1::Routes[] = {
    {"imgPower", "Power button", layout::imgPower, &Form1::createHotspot, &Form1::imgPower_Click,
     "imgPower", &Form1::powerOff, "Power", Qt::CTRL | Qt::Key_Q},
    {"imgSpiffy", "Spiffy lights", layout::imgSpiffy, &Form1::createHotspot,
     &Form1::imgSpiffy_Click, "imgSpiffy", nullptr},
    {"imgPrevImg", "Previous picture", layout::imgPrevImg, &Form1::createHotspot,
     &Form1::imgPrevImg_Click, "imgArrowImg", &Form1::stepToPreviousPicture, "Previous picture",
     Qt::ALT | Qt::Key_Up},
    {"imgNextImg", "Next picture", layout::imgNextImg, &Form1::createHotspot,
     &Form1::imgNextImg_Click, "imgArrowImg", &Form1::stepToNextPicture, "Next picture",
     Qt::ALT | Qt::Key_Down},
    {"imgListTopics", "Topic list", layout::imgListTopics, &Form1::createHotspot,
     &Form1::imgListTopics_Click, "imgTopics", &Form1::listTopics, "Topic", Qt::ALT | Qt::Key_T},
    {"imgChart", "Battle chart", layout::imgChart, &Form1::createHotspot, &Form1::imgChart_Click,
     "imgChart", &Form1::showBattleChart, "Chart", Qt::ALT | Qt::Key_C},
    {"imgUpDate", "Update", layout::imgUpDate, &Form1::createHotspot, &Form1::imgUpDate_Click,
     nullptr, &Form1::showUpdateNotice, "Up-Date", Qt::ALT | Qt::Key_U},
    {"imgPrevTopic", "Previous topic", layout::imgPrevTopic, &Form1::createHotspot,
     &Form1::imgPrevTopic_Click, "imgArrowTopic", &Form1::stepToPreviousTopic, "Previous topic",
     Qt::ALT | Qt::Key_Left},
    {"imgNextTopic", "Next topic", layout::imgNextTopic, &Form1::createHotspot,
     &Form1::imgNextTopic_Click, "imgArrowTopic", &Form1::stepToNextTopic, "Next topic",
     Qt::ALT | Qt::Key_Right},
    {"imgHelp", "Help", layout::imgHelp, &Form1::createHotspot, &Form1::imgHelp_Click, nullptr,
     &Form1::toggleHelp, "Help", Qt::ALT | Qt::Key_H, Qt::Key_F1},
    {"imgVersion", "Version", layout::imgVersion, &Form1::createHotspot, &Form1::imgVersion_Click,
     nullptr, &Form1::showVersionText, "Version", Qt::ALT | Qt::Key_V},
    {"ImgSearch", "Search button", layout::ImgSearch, &Form1::createHotspot,
     &Form1::ImgSearch_Click, "ImgSearch", &Form1::searchTopics, "Search", Qt::ALT | Qt::Key_S},
    {"imgOutput", "Picture display", layout::imgOutput, &Form1::createPictureScreen,
     &Form1::imgOutput_Click, "imgOutput", nullptr},
    {"picAccessing", "Busy light", layout::picAccessing, &Form1::createBusyLight,
     &Form1::picAccessing_Click, "picAccessing", nullptr},
};

template <Form1::Action handler> void Form1::dispatch()
{
    constexpr std::size_t row = [] {
        std::size_t index = 0;
        while (index < std::size(Routes) && Routes[index].handler != handler)
            ++index;
        return index;
    }();
    static_assert(row < std::size(Routes), "every click handler has a row in the routing table");
    run(Routes[row]);
}

Form1::Form1(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    // The skin for the screen the window opens on is drawn while the window is built and shown.
    m_skins.prepare(devicePixelRatioF(), m_scale);
    setUpWindow();
    createRoutedElements();
    createTextBoxes();
    createPictureMenu();
    createScaleKeys();
    createSuggestions();
    setFocusOrder();
}

Form1::~Form1() = default;

void Form1::setUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Faunapad \u00df-1 (Beta-One)"));
    // A title bar with the caption only: the power button is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout::ClientSize);
    setWindowIcon(QIcon(QStringLiteral(":/faunapad/icon.png")));
}

void Form1::place(QWidget *element, const QRect &ownSizePlace)
{
    m_places.emplace_back(element, ownSizePlace);
    element->setGeometry(scaled(ownSizePlace, m_scale));
}

QAbstractButton *Form1::createHotspot(const Route &row)
{
    auto *hotspot = new Hotspot(this);
    if (row.keyName) {
        const QList<QKeySequence> keys = keysOf(row.key, row.alternativeKey);
        for (const QKeySequence &key : keys)
            hotspot->addKey(key);
        hotspot->setToolTip(toolTipFor(row.keyName, keys));
    }
    return hotspot;
}

QAbstractButton *Form1::createPictureScreen(const Route &)
{
    m_imgOutput = new PictureScreen(this);
    // A picture larger than the screen keeps its own size, so the display lies under the
    // hotspots: a click on a painted button always reaches that button.
    m_imgOutput->lower();
    return m_imgOutput;
}

QAbstractButton *Form1::createBusyLight(const Route &)
{
    m_picAccessing = new BusyLight(this);
    return m_picAccessing;
}

void Form1::createRoutedElements()
{
    for (const Route &row : Routes) {
        QAbstractButton *element = (this->*row.create)(row);
        element->setObjectName(QLatin1String(row.element));
        place(element, row.place);
        element->setAccessibleName(QLatin1String(row.accessibleName));
        describeForScreenReaders(element, row.helpKey);
        connect(element, &QAbstractButton::clicked, this, row.handler);
    }
}

void Form1::createTextBoxes()
{
    m_txtOutput = new TextPane(this);
    m_txtOutput->setObjectName(QStringLiteral("txtOutput"));
    place(m_txtOutput, layout::txtOutput);
    m_txtOutput->setAccessibleName(QStringLiteral("Text display"));
    m_txtOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollBarStyle = new ScaledScrollBarStyle;
    m_scrollBarStyle->setParent(m_txtOutput);
    m_txtOutput->verticalScrollBar()->setStyle(m_scrollBarStyle);
    m_txtOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pane = m_txtOutput->palette();
    pane.setColor(QPalette::Base, Qt::black);
    pane.setColor(QPalette::Text, Qt::white);
    m_txtOutput->setPalette(pane);
    // Some desktop styles paint text fields from their own theme; the sheet keeps the pane
    // white on black everywhere.
    m_txtOutput->setStyleSheet(
        QStringLiteral("faunapad--TextPane { background-color: black; color: white; }"));

    m_txtKeyword = new QLineEdit(InitialKeyword, this);
    m_txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    place(m_txtKeyword, layout::txtKeyword);
    m_txtKeyword->setAccessibleName(QStringLiteral("Keyword"));
    // The box holds any topic name the reader accepts: a topic line may be this long.
    m_txtKeyword->setMaxLength(static_cast<int>(MaxLineLength));
}

void Form1::createScaleKeys()
{
    for (const ScaleKey &scaleKey : ScaleKeys) {
        auto *shortcut = new QShortcut(QKeySequence(scaleKey.key), this);
        const ScaleStep step = scaleKey.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            switch (step) {
            case ScaleStep::Larger:
                setScale(m_scale + 1);
                break;
            case ScaleStep::Smaller:
                setScale(m_scale - 1);
                break;
            case ScaleStep::OwnSize:
                setScale(1);
                break;
            }
        });
    }
}

int Form1::largestFittingScale() const
{
    const QScreen *shownOn = screen();
    if (!shownOn)
        return 1;
    const QSize frame = frameGeometry().size() - geometry().size();
    return largestScaleWithin(shownOn->availableGeometry().size() - frame, layout::ClientSize);
}

void Form1::setScale(int factor)
{
    factor = std::clamp(factor, 1, largestFittingScale());
    if (factor == m_scale)
        return;
    m_scale = factor;
    closeSuggestions();
    setFixedSize(layout::ClientSize * m_scale);
    placeElements();
    keepOnScreen();
    update();
}

void Form1::placeElements()
{
    for (QWidget *box : {static_cast<QWidget *>(m_txtOutput), static_cast<QWidget *>(m_txtKeyword)})
        box->setFont(scaledFont(QApplication::font(box), m_scale));
    m_scrollBarStyle->setScale(m_scale);
    m_txtOutput->verticalScrollBar()->updateGeometry();
    for (const auto &[element, ownSizePlace] : m_places)
        element->setGeometry(scaled(ownSizePlace, m_scale));
    m_imgOutput->setScale(m_scale);
}

// An enlarged window that would reach past the screen's edge moves back onto it.
void Form1::keepOnScreen()
{
    const QScreen *shownOn = screen();
    if (!shownOn || !isVisible())
        return;
    const QRect available = shownOn->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}

// A screen reader reads an element's help text as its description, so that the help table
// explains the device in both ways.
void Form1::describeForScreenReaders(QWidget *element, const char *helpKey)
{
    if (helpKey)
        element->setAccessibleDescription(helpText(helpKey));
}

void Form1::createPictureMenu()
{
    m_displayDescription = m_imgOutput->accessibleDescription();
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    m_pictureMenu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                             QStringLiteral("Copy Picture"), this, &Form1::copyPicture);
    m_pictureMenu->addAction(QIcon::fromTheme(QStringLiteral("document-save-as")),
                             QStringLiteral("Save Picture As..."), this, &Form1::savePictureAs);
    m_imgOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imgOutput, &QWidget::customContextMenuRequested, this, &Form1::openPictureMenu);
}

// The menu opens without waiting for a choice: its actions run when one is picked.
void Form1::openPictureMenu(const QPoint &position)
{
    const bool hasPicture = !m_imgOutput->picture().isNull();
    for (QAction *action : m_pictureMenu->actions())
        action->setEnabled(hasPicture);
    m_pictureMenu->popup(m_imgOutput->mapToGlobal(position));
}

void Form1::createSuggestions()
{
    m_lstSuggestions = new SuggestionList(m_txtKeyword, this);
    m_lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    m_lstSuggestions->setAccessibleName(QStringLiteral("Suggestions"));
    // Only the user's own edits ask for suggestions; text the device sets never does.
    connect(m_txtKeyword, &QLineEdit::textEdited, this, &Form1::txtKeyword_Edited);
    connect(m_lstSuggestions, &SuggestionList::chosen, this,
            [this](const QString &name) { chooseSuggestion(*this, name); });
}

void Form1::setFocusOrder()
{
    setTabOrder(m_txtKeyword, m_txtOutput);
    setTabOrder(m_txtOutput, m_picAccessing);
    m_txtKeyword->setFocus();
}

void Form1::paintEvent(QPaintEvent *)
{
    const qreal pixelRatio = devicePixelRatioF();
    const bool newSize = !m_skins.isShowing(pixelRatio, m_scale);
    const QPixmap &skin = m_skins.show(pixelRatio, m_scale);
    const bool smoothing = needsSmoothing(pixelRatio * m_scale);
    QPainter painter(this);
    // The opaque skin covers its own area, so only the strips beside and below it get the
    // background; a skin scaled fractionally blends its edge with what lies under it.
    QRegion background(rect());
    if (!smoothing)
        background -= QRect(QPoint(0, 0), skin.deviceIndependentSize().toSize());
    for (const QRect &area : background)
        painter.fillRect(area, layout::Background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.drawPixmap(0, 0, skin);
    if (newSize)
        QMetaObject::invokeMethod(this, &Form1::prepareNextSize, Qt::QueuedConnection);
}

// Once a size is on the screen, the skin for the next enlargement is drawn in the background,
// so that Ctrl+Plus shows it without drawing it first. A hidden window needs none.
void Form1::prepareNextSize()
{
    if (isVisible() && m_scale < largestFittingScale())
        m_skins.prepare(devicePixelRatioF(), m_scale + 1);
}

// A click on the device's face closes the suggestions, as a click outside a list does.
void Form1::mousePressEvent(QMouseEvent *)
{
    closeSuggestions();
}

// The list is a window of its own: it would stay behind where the device was.
void Form1::moveEvent(QMoveEvent *)
{
    closeSuggestions();
}

void Form1::imgPower_Click()
{
    dispatch<&Form1::imgPower_Click>();
}
void Form1::imgSpiffy_Click()
{
    dispatch<&Form1::imgSpiffy_Click>();
}
void Form1::imgOutput_Click()
{
    dispatch<&Form1::imgOutput_Click>();
}
void Form1::picAccessing_Click()
{
    dispatch<&Form1::picAccessing_Click>();
}
void Form1::imgPrevImg_Click()
{
    dispatch<&Form1::imgPrevImg_Click>();
}
void Form1::imgNextImg_Click()
{
    dispatch<&Form1::imgNextImg_Click>();
}
void Form1::imgListTopics_Click()
{
    dispatch<&Form1::imgListTopics_Click>();
}
void Form1::imgPrevTopic_Click()
{
    dispatch<&Form1::imgPrevTopic_Click>();
}
void Form1::imgNextTopic_Click()
{
    dispatch<&Form1::imgNextTopic_Click>();
}
void Form1::ImgSearch_Click()
{
    dispatch<&Form1::ImgSearch_Click>();
}
void Form1::imgChart_Click()
{
    dispatch<&Form1::imgChart_Click>();
}
void Form1::imgVersion_Click()
{
    dispatch<&Form1::imgVersion_Click>();
}
void Form1::imgUpDate_Click()
{
    dispatch<&Form1::imgUpDate_Click>();
}
void Form1::imgHelp_Click()
{
    dispatch<&Form1::imgHelp_Click>();
}
void Form1::txtKeyword_Edited()
{
    suggestTopicNames(*this);
}

// Runs the row's action for the current mode. A failure stops the handler, is reported, and
// leaves the device working: the data file is closed by then and the light is put out.
// Once the device is off, clicks still queued behind the power click run nothing.
void Form1::run(const Route &row)
{
    if (m_poweredOff)
        return;
    // The click that closes the suggestions also does what it was aimed at.
    closeSuggestions();
    try {
        if (m_helpMode && row.helpKey)
            ShowHelp(*this, row.helpKey);
        else if (row.normal)
            (this->*row.normal)();
    } catch (const std::exception &failure) {
        reportFailure(failure);
    }
}

void Form1::reportFailure(const std::exception &failure)
{
    std::remove(WorkingPictureFile);
    setBusyLight(false);
    m_platform.showMessage(this, MessageKind::Error, messageFor(failure));
}

bool Form1::Form_Load()
{
    try {
        startUp();
        return true;
    } catch (const std::exception &failure) {
        m_platform.showMessage(this, MessageKind::Error, messageFor(failure));
        return false;
    }
}

void Form1::startUp()
{
    // A second device in this folder is refused before it shows or writes anything.
    m_folderLock = std::make_unique<FolderLock>();
    m_platform.showMessage(this, MessageKind::Information, StartNotice);
    DecodeFile(ScrambledDataFile, WorkingDataFile);
    m_helpMode = false;
    m_topicIndex = 0;

    DataReader data = openWorkingData();
    checkValidUntil(data.readField());
    setOutputText(fromDataText(data.readField()));
    data.readField();
    ShowPicture(StartPicture, pictureDisplay());
    data.close();
}

void Form1::checkValidUntil(const std::string &field)
{
    if (isPastValidUntil(validUntilOf(field, ScrambledDataFile), m_platform.today()))
        m_platform.showMessage(this, MessageKind::Warning, OldDataNotice + DataFilePage);
}

// The device is off from the first step: the window takes no more input, and clicks, keys
// or menu choices already queued find it disabled.
void Form1::powerOff()
{
    m_poweredOff = true;
    setEnabled(false);
    if (std::remove(WorkingDataFile) != 0 && errno != ENOENT)
        m_platform.showMessage(
            this, MessageKind::Error,
            QString::fromStdString(systemErrorMessage("remove the working file", WorkingDataFile)));
    hide();
    m_platform.endProgram(0);
}

void Form1::searchTopics()
{
    searchForKeyword(*this);
}
void Form1::stepToNextTopic()
{
    showNextTopic(*this);
}
void Form1::stepToPreviousTopic()
{
    showPreviousTopic(*this);
}
void Form1::listTopics()
{
    showTopicList(*this);
}
void Form1::toggleHelp()
{
    toggleHelpMode(*this);
}
void Form1::stepToNextPicture()
{
    showNextPicture(*this);
}
void Form1::stepToPreviousPicture()
{
    showPreviousPicture(*this);
}

void Form1::copyPicture()
{
    m_platform.copyToClipboard(m_imgOutput->picture());
}

void Form1::savePictureAs()
{
    const QImage picture = m_imgOutput->picture();
    const QString fileName = m_platform.askSaveFileName(this, suggestedPictureFileName());
    if (fileName.isEmpty())
        return;
    try {
        savePicture(picture, fileName);
    } catch (const std::exception &failure) {
        m_platform.showMessage(this, MessageKind::Error, messageFor(failure));
    }
}

// A topic's picture is offered under the topic's name, as the keyword box shows it.
QString Form1::suggestedPictureFileName() const
{
    QString name = m_pictureNumber > 0 ? keyword() : QString();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.trimmed().isEmpty())
        name = QStringLiteral("picture");
    else if (m_pictureNumber > 1)
        name += QStringLiteral(" %1").arg(m_pictureNumber);
    return name + QStringLiteral(".png");
}

void Form1::showBattleChart()
{
    ShowPicture(ChartPicture, pictureDisplay());
    setOutputText(fromDataText(readWorkingHeaderField(ChartTextField)));
}

void Form1::showVersionText()
{
    setOutputText(fromDataText(readWorkingHeaderField(VersionField)));
}

void Form1::showUpdateNotice()
{
    m_platform.showMessage(this, MessageKind::Information, UpdateNotice);
}

QString Form1::keyword() const
{
    return m_txtKeyword->text();
}

void Form1::setKeyword(const QString &text)
{
    m_txtKeyword->setText(text);
}

void Form1::setOutputText(const QString &text)
{
    m_txtOutput->setPlainText(text);
}

void Form1::setBusyLight(bool on)
{
    m_picAccessing->setLit(on);
}

PictureDisplay &Form1::pictureDisplay()
{
    return *this;
}

void Form1::setPicture(const QImage &picture)
{
    m_imgOutput->setPicture(picture);
    setPictureNumber(0, 0);
}

void Form1::setPictureNumber(int number, int count)
{
    m_pictureNumber = number;
    describePicturePosition(picturePosition(number, count));
}

// The tooltip and screen readers tell where the display is among a topic's pictures.
void Form1::describePicturePosition(const QString &position)
{
    m_imgOutput->setToolTip(position);
    m_imgOutput->setAccessibleDescription(position.isEmpty() ? m_displayDescription : position);
}

void Form1::showSuggestions(const QStringList &names)
{
    m_lstSuggestions->showNames(names);
}

void Form1::closeSuggestions()
{
    m_lstSuggestions->hide();
}

void Form1::setHelpPointer(bool on)
{
    if (on)
        setCursor(Qt::WhatsThisCursor);
    else
        unsetCursor();
}

} // namespace faunapad
