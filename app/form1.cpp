#include "form1.h"

#include "crispskin.h"
#include "datatext.h"
#include "decodefile.h"
#include "elements.h"
#include "enlargement.h"
#include "error.h"
#include "helpmode.h"
#include "keybindings.h"
#include "platform.h"
#include "savepicture.h"
#include "showpicture.h"
#include "suggestionlist.h"
#include "suggestions.h"
#include "textpane.h"
#include "topicpictures.h"
#include "topics.h"
#include "workingdata.h"
#include "workingfiles.h"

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

// Places of the live elements in the client area, in pixels.
constexpr QRect PictureScreenPlace{QPoint{56, 112}, PictureScreenSize};
constexpr QRect BusyLightPlace{56, 296, 65, 41};
constexpr QRect TextPanePlace{272, 88, 169, 81};
constexpr QRect KeywordBoxPlace{272, 328, 169, 19};

struct HotspotPlace
{
    const char *name;
    QRect place;
    const char *accessibleName;
};

constexpr HotspotPlace Hotspots[] = {
    {"imgPower", {16, 24, 41, 33}, "Power button"},
    {"imgSpiffy", {80, 24, 41, 9}, "Spiffy lights"},
    {"imgPrevImg", {272, 192, 25, 17}, "Previous picture"},
    {"imgNextImg", {272, 216, 25, 17}, "Next picture"},
    {"imgListTopics", {304, 192, 33, 17}, "Topic list"},
    {"imgChart", {304, 216, 33, 25}, "Battle chart"},
    {"imgUpDate", {344, 192, 25, 17}, "Update"},
    {"imgPrevTopic", {416, 192, 25, 17}, "Previous topic"},
    {"imgNextTopic", {416, 216, 25, 17}, "Next topic"},
    {"imgHelp", {264, 264, 41, 33}, "Help"},
    {"imgVersion", {304, 264, 57, 33}, "Version"},
    {"ImgSearch", {400, 280, 33, 33}, "Search button"},
};

QList<QKeySequence> keysOf(const KeyBinding &binding)
{
    QList<QKeySequence> keys{QKeySequence(binding.key)};
    if (binding.alternative.key() != Qt::Key_unknown)
        keys << QKeySequence(binding.alternative);
    return keys;
}

// "Search (Alt+S)": the button's name and its keys as the desktop writes them.
QString toolTipFor(const KeyBinding &binding, const QList<QKeySequence> &keys)
{
    QStringList written;
    for (const QKeySequence &key : keys)
        written << key.toString(QKeySequence::NativeText);
    return QStringLiteral("%1 (%2)").arg(QLatin1String(binding.shortName),
                                         written.join(QStringLiteral(", ")));
}

QString messageFor(const std::exception &failure)
{
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return QStringLiteral("There is not enough memory to finish this.");
    if (dynamic_cast<const Error *>(&failure))
        return QString::fromStdString(failure.what());
    return QStringLiteral("Something went wrong: %1").arg(QString::fromStdString(failure.what()));
}

// A plain data file in place of the scrambled one decodes to bytes without a single field
// delimiter, so its first field is the whole file. It is recognised by the date its first
// field holds once the bytes are complemented back.
bool holdsComplementedDate(const std::string &field)
{
    constexpr std::size_t DateFieldLimit = 64;
    std::string plain = field.substr(0, DateFieldLimit);
    complementBytes(reinterpret_cast<unsigned char *>(plain.data()), plain.size());
    plain = plain.substr(0, plain.find_first_of(",\r\n"));
    const QString text = fromDataText(plain).remove(QLatin1Char('"'));
    return parseValidUntil(text).has_value();
}

} // namespace

// One row per clickable element. In help mode a row with a help key shows that key's help;
// a row without one runs its action in both modes. A row without an action does nothing
// outside help mode.
struct Form1::Route
{
    const char *element;
    void (Form1::*handler)();
    const char *helpKey;
    void (Form1::*normal)();
};

const Form1::Route Form1::Routes[] = {
    {"imgPower", &Form1::imgPower_Click, "imgPower", &Form1::powerOff},
    {"imgSpiffy", &Form1::imgSpiffy_Click, "imgSpiffy", nullptr},
    {"imgOutput", &Form1::imgOutput_Click, "imgOutput", nullptr},
    {"picAccessing", &Form1::picAccessing_Click, "picAccessing", nullptr},
    {"imgPrevImg", &Form1::imgPrevImg_Click, "imgArrowImg", &Form1::stepToPreviousPicture},
    {"imgNextImg", &Form1::imgNextImg_Click, "imgArrowImg", &Form1::stepToNextPicture},
    {"imgListTopics", &Form1::imgListTopics_Click, "imgTopics", &Form1::listTopics},
    {"imgPrevTopic", &Form1::imgPrevTopic_Click, "imgArrowTopic", &Form1::stepToPreviousTopic},
    {"imgNextTopic", &Form1::imgNextTopic_Click, "imgArrowTopic", &Form1::stepToNextTopic},
    {"ImgSearch", &Form1::ImgSearch_Click, "ImgSearch", &Form1::searchTopics},
    {"imgChart", &Form1::imgChart_Click, "imgChart", &Form1::showBattleChart},
    {"imgVersion", &Form1::imgVersion_Click, nullptr, &Form1::showVersionText},
    {"imgUpDate", &Form1::imgUpDate_Click, nullptr, &Form1::showUpdateNotice},
    {"imgHelp", &Form1::imgHelp_Click, nullptr, &Form1::toggleHelp},
};

Form1::Form1(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    setUpWindow();
    createElements();
    createRouting();
    createKeys();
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
    setFixedSize(ClientSize);
    setWindowIcon(QIcon(QStringLiteral(":/faunapad/icon.png")));
}

void Form1::place(QWidget *element, const QRect &ownSizePlace)
{
    m_places.emplace_back(element, ownSizePlace);
    element->setGeometry(scaled(ownSizePlace, m_scale));
}

Hotspot *Form1::createHotspot(const char *name, const QRect &ownSizePlace,
                              const QString &accessibleName)
{
    auto *hotspot = new Hotspot(this);
    hotspot->setObjectName(QLatin1String(name));
    place(hotspot, ownSizePlace);
    hotspot->setAccessibleName(accessibleName);
    return hotspot;
}

void Form1::createElements()
{
    for (const HotspotPlace &spot : Hotspots)
        createHotspot(spot.name, spot.place, QString::fromLatin1(spot.accessibleName));

    m_imgOutput = new PictureScreen(this);
    m_imgOutput->setObjectName(QStringLiteral("imgOutput"));
    place(m_imgOutput, PictureScreenPlace);
    m_imgOutput->setAccessibleName(QStringLiteral("Picture display"));
    // A picture larger than the screen keeps its own size, so the display lies under the
    // hotspots: a click on a painted button always reaches that button.
    m_imgOutput->lower();

    m_picAccessing = new BusyLight(this);
    m_picAccessing->setObjectName(QStringLiteral("picAccessing"));
    place(m_picAccessing, BusyLightPlace);
    m_picAccessing->setAccessibleName(QStringLiteral("Busy light"));

    m_txtOutput = new TextPane(this);
    m_txtOutput->setObjectName(QStringLiteral("txtOutput"));
    place(m_txtOutput, TextPanePlace);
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
    place(m_txtKeyword, KeywordBoxPlace);
    m_txtKeyword->setAccessibleName(QStringLiteral("Keyword"));
}

void Form1::createRouting()
{
    for (const Route &row : Routes) {
        auto *element = findChild<QAbstractButton *>(QLatin1String(row.element));
        Q_ASSERT(element);
        connect(element, &QAbstractButton::clicked, this, row.handler);
        describeForScreenReaders(element, row.helpKey);
    }
}

void Form1::createKeys()
{
    for (const KeyBinding &binding : KeyBindings) {
        auto *hotspot = findChild<Hotspot *>(QLatin1String(binding.element));
        Q_ASSERT(hotspot);
        const QList<QKeySequence> keys = keysOf(binding);
        for (const QKeySequence &key : keys)
            hotspot->addKey(key);
        hotspot->setToolTip(toolTipFor(binding, keys));
    }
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
    return largestScaleWithin(shownOn->availableGeometry().size() - frame, ClientSize);
}

void Form1::setScale(int factor)
{
    factor = std::clamp(factor, 1, largestFittingScale());
    if (factor == m_scale)
        return;
    m_scale = factor;
    closeSuggestions();
    setFixedSize(ClientSize * m_scale);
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
    const qreal ratio = devicePixelRatioF() * m_scale;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, needsSmoothing(ratio));
    painter.drawPixmap(0, 0, skinFor(ratio));
}

// The skin drawn for the device pixels it covers. The one drawn before is kept too, so that
// stepping back and forth between two sizes draws nothing anew.
const QPixmap &Form1::skinFor(qreal ratio)
{
    if (ratio == m_skin.ratio)
        return m_skin.pixmap;
    std::swap(m_skin, m_previousSkin);
    if (ratio != m_skin.ratio)
        m_skin = {ratio, m_skinArt.pixmapFor(devicePixelRatioF(), m_scale)};
    return m_skin.pixmap;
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
    route("imgPower");
}
void Form1::imgSpiffy_Click()
{
    route("imgSpiffy");
}
void Form1::imgOutput_Click()
{
    route("imgOutput");
}
void Form1::picAccessing_Click()
{
    route("picAccessing");
}
void Form1::imgPrevImg_Click()
{
    route("imgPrevImg");
}
void Form1::imgNextImg_Click()
{
    route("imgNextImg");
}
void Form1::imgListTopics_Click()
{
    route("imgListTopics");
}
void Form1::imgPrevTopic_Click()
{
    route("imgPrevTopic");
}
void Form1::imgNextTopic_Click()
{
    route("imgNextTopic");
}
void Form1::ImgSearch_Click()
{
    route("ImgSearch");
}
void Form1::imgChart_Click()
{
    route("imgChart");
}
void Form1::imgVersion_Click()
{
    route("imgVersion");
}
void Form1::imgUpDate_Click()
{
    route("imgUpDate");
}
void Form1::imgHelp_Click()
{
    route("imgHelp");
}
void Form1::txtKeyword_Edited()
{
    suggestTopicNames(*this);
}

// Runs the row's action for the current mode. A failure stops the handler, is reported, and
// leaves the device working: the data file is closed by then and the light is put out.
// Once the device is off, clicks still queued behind the power click run nothing.
void Form1::route(const char *element)
{
    if (m_poweredOff)
        return;
    const auto row = std::find_if(std::begin(Routes), std::end(Routes), [element](const Route &r) {
        return qstrcmp(r.element, element) == 0;
    });
    Q_ASSERT(row != std::end(Routes));
    // The click that closes the suggestions also does what it was aimed at.
    closeSuggestions();
    try {
        if (m_helpMode && row->helpKey)
            ShowHelp(*this, row->helpKey);
        else if (row->normal)
            (this->*row->normal)();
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
    const QString text = fromDataText(field);
    const std::optional<QDate> validUntil = parseValidUntil(text);
    if (!validUntil && holdsComplementedDate(field))
        throw Error("The data file " + inQuotes(ScrambledDataFile) +
                    " is not scrambled: it holds the plain text, which the device cannot read. "
                    "Scramble it with faunapad-pack first.");
    if (!validUntil)
        throw Error("The first field of the data file " + inQuotes(ScrambledDataFile) +
                    " should be its valid-until date, but " + quotedDataText(field) +
                    " is not a date.");
    if (m_platform.today().daysTo(*validUntil) < 0)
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
