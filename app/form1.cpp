#include "app/form1.h"

#include "app/bufferpages.h"
#include "app/crispskin.h"
#include "app/elements.h"
#include "app/enlargement.h"
#include "app/messages.h"
#include "app/platform.h"
#include "app/suggestionlist.h"
#include "app/textpane.h"
#include "data/datareader.h"
#include "device/layout/devicelayout.h"
#include "device/messages.h"
#include "scramble/savepicture.h"
#include "scramble/showpicture.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QCursor>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace faunapad {

Form1::Form1(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
{
    // A step shown with a stand-in for its skin is painted again once the skin is drawn.
    m_skins.whenDrawnAhead([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_skinStandingIn)
                    update();
            },
            Qt::QueuedConnection);
    });
    // The skin for the screen the window opens on is drawn while the window is built and shown.
    m_skins.prepare(devicePixelRatioF(), m_scale);
    setUpWindow();
    createControls();
    createTextBoxes();
    offerPictureMenu();
    createFavouriteLamp();
    createSuggestions();
    keepDeviceKeysFromTextBoxes();
    setFocusOrder();
    // The mouse's side buttons go back and forward wherever they are pressed over the device.
    qApp->installEventFilter(this);
}

// A window closed by other means than the power button still remembers where the reader was.
Form1::~Form1()
{
    m_device.rememberState();
    // The device goes before the window's children do, and the list tells it when it loses the
    // focus, as it does while the children go.
    m_lstSuggestions->disconnect(this);
}

void Form1::setUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(messages::WindowTitle);
    // A title bar with the caption only: the power button is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(layout::ClientSize);
    // Every paint covers the whole window (the skin and the strips beside it), so the window's
    // buffer is not filled with the background first: at screen scale 4 that fill alone wrote
    // 12 MB before each first frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Form1::place(QWidget *element, const QRect &ownSizePlace)
{
    m_places.emplace_back(element, ownSizePlace);
    element->setGeometry(scaled(ownSizePlace, m_scale));
}

// Each row of the table of controls becomes an action with the row's text, keys and tooltip,
// which the keys press wherever the focus is in the window, and, for a painted button or a live
// element, the element at the row's place, whose click presses the same action.
void Form1::createControls()
{
    installHotspotAccessibility();
    for (const ControlRow &row : controlTable()) {
        auto *action = new QAction(row.text ? QLatin1String(row.text) : QString(), this);
        action->setObjectName(QLatin1String(row.name));
        action->setShortcuts(keySequencesOf(row));
        action->setToolTip(toolTipOf(row));
        addAction(action);
        const Control control = row.control;
        connect(action, &QAction::triggered, this, [this, control] { m_device.press(control); });
        m_actions.push_back(action);
        if (row.kind != ControlKind::Command)
            createElement(row, action);
    }
}

QWidget *Form1::createElement(const ControlRow &row, QAction *action)
{
    QAbstractButton *element = nullptr;
    switch (row.kind) {
    case ControlKind::Hotspot:
        element = new Hotspot(action, this);
        break;
    case ControlKind::PictureScreen:
        element = m_imgOutput = new PictureScreen(this);
        // A picture larger than the screen keeps its own size, so the display lies under the
        // hotspots: a click on a painted button always reaches that button.
        m_imgOutput->lower();
        break;
    case ControlKind::BusyLight:
        element = m_picAccessing = new BusyLight(this);
        break;
    case ControlKind::Command:
        return nullptr;
    }
    element->setObjectName(QLatin1String(row.name));
    place(element, row.place);
    element->setAccessibleName(QLatin1String(row.accessibleName));
    // A screen reader reads an element's help text as its description, so that the help table
    // explains the device in both ways.
    if (row.help)
        element->setAccessibleDescription(helpText(helpFor(*row.help)));
    connect(element, &QAbstractButton::clicked, action, &QAction::trigger);
    return element;
}

void Form1::createTextBoxes()
{
    m_txtOutput = new TextPane(this);
    m_txtOutput->setObjectName(QStringLiteral("txtOutput"));
    place(m_txtOutput, layout::txtOutput);
    connect(m_txtOutput, &TextPane::nameOpened, this,
            [this](const QString &name) { m_device.openName(name); });
    m_txtOutput->setAccessibleName(messages::TextDisplayName);
    m_txtOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollBarStyle = new ScaledScrollBarStyle;
    m_scrollBarStyle->setParent(m_txtOutput);
    m_txtOutput->verticalScrollBar()->setStyle(m_scrollBarStyle);
    m_txtOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pane = m_txtOutput->palette();
    pane.setColor(QPalette::Base, Qt::black);
    pane.setColor(QPalette::Text, Qt::white);
    // Names that open their topic, and the words a find matched.
    pane.setColor(QPalette::Link, QColor(110, 205, 255));
    pane.setColor(QPalette::BrightText, QColor(255, 214, 64));
    m_txtOutput->setPalette(pane);

    m_txtKeyword = new QLineEdit(messages::InitialKeyword, this);
    m_txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    place(m_txtKeyword, layout::txtKeyword);
    m_txtKeyword->setAccessibleName(messages::KeywordName);
    // The box holds any topic name the reader accepts: a topic line may be this long.
    m_txtKeyword->setMaxLength(static_cast<int>(MaxLineLength));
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
    m_device.dropSuggestions();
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

void Form1::offerPictureMenu()
{
    m_displayDescription = m_imgOutput->accessibleDescription();
    m_imgOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_imgOutput, &QWidget::customContextMenuRequested, this, &Form1::openPictureMenu);
}

// The menus are made right after the first frame, or when first needed: the Qt code they run for
// the first time costs the first frame time it need not wait for. The window's icon is read, and
// the desktop's icon theme looked up, then too (the theme takes milliseconds on X11, the icon's PNG
// decoder on its first use).
void Form1::finishAfterFirstFrame()
{
    pictureMenu();
    deviceMenu();
    giveIcons();
}

QMenu *Form1::pictureMenu()
{
    if (!m_pictureMenu) {
        m_pictureMenu = new QMenu(this);
        m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
        m_pictureMenu->addAction(messages::CopyPicture, this, &Form1::copyPicture);
        m_pictureMenu->addAction(messages::SavePictureAs, this, &Form1::savePictureAs);
    }
    return m_pictureMenu;
}

// The picture menu has its icons before it first opens.
void Form1::giveIcons()
{
    if (m_hasIcons)
        return;
    m_hasIcons = true;
    setWindowIcon(
        QIcon(QPixmap::fromImage(readImageAs(layout::resourcePath(layout::IconFileName), "png"))));
    const QList<QAction *> actions = pictureMenu()->actions();
    actions[0]->setIcon(QIcon::fromTheme(QStringLiteral("edit-copy")));
    actions[1]->setIcon(QIcon::fromTheme(QStringLiteral("document-save-as")));
}

// The menu opens without waiting for a choice: its actions run when one is picked.
void Form1::openPictureMenu(const QPoint &position)
{
    giveIcons();
    QMenu *menu = pictureMenu();
    const bool hasPicture = !m_imgOutput->picture().isNull();
    for (QAction *action : menu->actions())
        action->setEnabled(hasPicture);
    menu->popup(m_imgOutput->mapToGlobal(position));
}

// The commands without a painted button, in the table's order, then the zoom commands and the
// power button. Each shows its text and first key; in help mode choosing one explains it, as
// its keys do.
QMenu *Form1::deviceMenu()
{
    if (m_deviceMenu)
        return m_deviceMenu;
    m_deviceMenu = new QMenu(this);
    m_deviceMenu->setObjectName(QStringLiteral("deviceMenu"));
    m_deviceMenu->setAccessibleName(messages::DeviceMenuName);
    for (const ControlRow &row : controlTable()) {
        if (row.kind != ControlKind::Command || row.control == Control::DeviceMenu)
            continue;
        if (row.control == Control::Enlarge)
            m_deviceMenu->addSeparator();
        m_deviceMenu->addAction(actionFor(row.control));
    }
    m_deviceMenu->addSeparator();
    m_deviceMenu->addAction(actionFor(Control::imgPower));
    return m_deviceMenu;
}

void Form1::contextMenuEvent(QContextMenuEvent *event)
{
    m_deviceMenuAt = event->globalPos();
    m_device.press(Control::DeviceMenu);
    m_deviceMenuAt.reset();
}

// By key, the menu opens where the mouse is over the device, or in the middle of the device.
// Whether the mouse is over it goes by the window system's enter and leave events: on Wayland
// the pointer's place is known only while it is over the window, and QCursor::pos() keeps
// the last place it had there.
void Form1::openDeviceMenu()
{
    QPoint at = m_deviceMenuAt.value_or(QCursor::pos());
    if (!m_deviceMenuAt && (!underMouse() || !rect().contains(mapFromGlobal(at))))
        at = mapToGlobal(rect().center());
    deviceMenu()->popup(at);
}

void Form1::createFavouriteLamp()
{
    m_favouriteLamp = new FavouriteLamp(this);
    m_favouriteLamp->setObjectName(QStringLiteral("lmpFavourite"));
    m_favouriteLamp->setAccessibleName(messages::FavouriteLightName);
    m_favouriteLamp->setAccessibleDescription(messages::favouriteMark(false, {}));
    place(m_favouriteLamp, FavouriteLamp::place());
}

void Form1::showFavouriteMark(bool favourite, const QString &topic)
{
    m_favouriteLamp->setLit(favourite, messages::favouriteMark(favourite, topic));
    QAction *toggle = actionFor(Control::ToggleFavourite);
    toggle->setText(favourite ? messages::RemoveFromFavourites
                              : QLatin1String(controlRow(Control::ToggleFavourite).text));
}

// A text box may claim a key for itself before the window's shortcuts see it; the device's keys
// are never left to it (a line edit on X11 would take Ctrl+D as Delete), so they press the
// device wherever the focus is.
void Form1::keepDeviceKeysFromTextBoxes()
{
    m_txtKeyword->installEventFilter(this);
    m_txtOutput->installEventFilter(this);
}

bool Form1::isDeviceKey(const QKeyEvent &event) const
{
    const QKeySequence pressed(event.keyCombination());
    for (const QAction *action : m_actions)
        if (action->shortcuts().contains(pressed))
            return true;
    return false;
}

bool Form1::pressBySideButton(QObject *watched, const QMouseEvent &event)
{
    const Qt::MouseButton button = event.button();
    if (button != Qt::BackButton && button != Qt::ForwardButton)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget || !isEnabled() ||
        (widget->window() != this && widget->window() != m_lstSuggestions))
        return false;
    actionFor(button == Qt::BackButton ? Control::Back : Control::Forward)->trigger();
    return true;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == m_txtKeyword || watched == m_txtOutput) &&
        isDeviceKey(*static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress)
        return pressBySideButton(watched, *static_cast<QMouseEvent *>(event));
    return false;
}

void Form1::createSuggestions()
{
    m_lstSuggestions = new SuggestionList(m_txtKeyword, this);
    m_lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    m_lstSuggestions->setAccessibleName(messages::SuggestionsName);
    // Only the user's own edits ask for suggestions; text the device sets never does.
    connect(m_txtKeyword, &QLineEdit::textEdited, this, &Form1::txtKeyword_Edited);
    connect(m_lstSuggestions, &SuggestionList::chosen, this,
            [this](const QString &name) { m_device.chooseSuggestion(name); });
    connect(m_lstSuggestions, &SuggestionList::dismissed, this,
            [this] { m_device.dropSuggestions(); });
}

void Form1::setFocusOrder()
{
    setTabOrder(m_txtKeyword, m_txtOutput);
    setTabOrder(m_txtOutput, m_picAccessing);
    m_txtKeyword->setFocus();
}

namespace {
// The states in which the window would take a size of the window system's.
constexpr Qt::WindowStates Filling = Qt::WindowMaximized | Qt::WindowFullScreen;
} // namespace

void Form1::paintEvent(QPaintEvent *event)
{
    const qreal pixelRatio = devicePixelRatioF();
    const bool newSize = !m_skins.isShowing(pixelRatio, m_scale);
    // A new size comes with a new window buffer, whose pages are taken ahead of the paint.
    const BufferPagesAhead pagesAhead(newSize && backingStore() ? backingStore()->paintDevice()
                                                                : nullptr);
    QPainter painter(this);
    m_skinStandingIn = newSize && skinIsStillBeingDrawn(pixelRatio);
    if (m_skinStandingIn) {
        paintSkinStandIn(painter);
    } else {
        paintSkin(painter, event->region(), m_skins.show(pixelRatio, m_scale),
                  needsSmoothing(pixelRatio * m_scale));
        if (newSize)
            QMetaObject::invokeMethod(this, &Form1::prepareNextSize, Qt::QueuedConnection);
    }
    if (!m_hasIcons)
        QMetaObject::invokeMethod(this, &Form1::finishAfterFirstFrame, Qt::QueuedConnection);
    if (m_normalDue) {
        // After this frame, drawn at the size the compositor gave, has gone to it.
        m_normalDue = false;
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Filling); }, Qt::QueuedConnection);
    }
}

void Form1::paintSkin(QPainter &painter, const QRegion &dirty, const QPixmap &skin, bool smoothing)
{
    // The opaque skin covers its own area, so only the strips beside and below it get the
    // background; a skin scaled fractionally blends its edge with what lies under it.
    QRegion background(rect());
    if (!smoothing)
        background -= QRect(QPoint(0, 0), skin.deviceIndependentSize().toSize());
    for (const QRect &area : background)
        painter.fillRect(area, layout::Background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    // The region to paint leaves out the opaque children, so it is seldom one rectangle. Under a
    // clip of one rectangle the raster engine copies the skin's rows into the buffer; under a
    // clip of several it blends them span by span, on a pool of threads it starts on first use.
    for (const QRect &area : dirty) {
        painter.setClipRect(area);
        painter.drawPixmap(0, 0, skin);
    }
    painter.setClipping(false);
}

// Whether the skin for a new size is being drawn and not done, once a skin has been shown: a
// step then shows at once, with the skin it shows now enlarged in its place until the drawing
// is done, instead of waiting for it. The first frame waits for its own skin.
bool Form1::skinIsStillBeingDrawn(qreal pixelRatio)
{
    if (m_skins.showing().isNull() || m_skins.isReady(pixelRatio, m_scale))
        return false;
    m_skins.prepare(pixelRatio, m_scale);
    return m_skins.holds(pixelRatio, m_scale) && !m_skins.isReady(pixelRatio, m_scale);
}

void Form1::paintSkinStandIn(QPainter &painter)
{
    const QRect skinArea(QPoint(0, 0), layout::ClientSize * m_scale);
    for (const QRect &area : QRegion(rect()) - skinArea)
        painter.fillRect(area, layout::Background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(skinArea, m_skins.showing());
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
    m_device.dropSuggestions();
}

// The list is a window of its own: it would stay behind where the device was.
void Form1::moveEvent(QMoveEvent *)
{
    m_device.dropSuggestions();
}

// When the window first shows, the initial keyword is selected, so that what the user types
// first replaces it.
void Form1::showEvent(QShowEvent *event)
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        m_txtKeyword->selectAll();
        connect(windowHandle(), &QWindow::windowStateChanged, this, &Form1::freeSizeWhileFilling);
    }
    QWidget::showEvent(event);
}

// The device has its own size: a request to maximise it or fill the screen, such as the
// maximise button that Qt's own decorations draw on Wayland, is turned down.
void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && (windowState() & Filling)) {
        if (m_sizeFreed) {
            // weston hears a request to be normal again only once the maximised frame is in.
            m_normalDue = true;
            update();
        } else {
            setWindowState(windowState() & ~Filling);
        }
    }
    QWidget::changeEvent(event);
}

void Form1::resizeEvent(QResizeEvent *event)
{
    if (m_sizeFreed)
        fixSizeOnceBack();
    QWidget::resizeEvent(event);
}

// A Wayland compositor that maximises the window all the same (weston does, whatever its
// fixed size) ends the program with a protocol error unless the window takes the size it is
// given while maximised. So there the size is freed as soon as the request is made, before the
// compositor answers; the window takes that size until its request to be normal again is
// granted, and Qt then gives it back its own size. X11 window managers keep a fixed size.
void Form1::freeSizeWhileFilling(Qt::WindowState state)
{
    if (!(state & Filling) || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    m_sizeFreed = true;
    m_tookFillingSize = false;
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Back to normal at its own size after it took the compositor's, the window's size is fixed
// again.
void Form1::fixSizeOnceBack()
{
    const QSize own = layout::ClientSize * m_scale;
    if (size() != own) {
        m_tookFillingSize = true;
        return;
    }
    if (m_tookFillingSize && !(windowState() & Filling)) {
        m_sizeFreed = false;
        setFixedSize(own);
    }
}

bool Form1::Form_Load()
{
    return m_device.startUp();
}

bool Form1::Form_Load(StartUpFiles &files)
{
    return m_device.startUp(files);
}

QAction *Form1::actionFor(Control control) const
{
    return m_actions[static_cast<std::size_t>(control)];
}

void Form1::copyPicture()
{
    m_platform.copyToClipboard(m_imgOutput->sharpestPicture());
}

void Form1::savePictureAs()
{
    const QImage picture = m_imgOutput->sharpestPicture();
    const QString fileName = m_platform.askSaveFileName(this, suggestedPictureFileName());
    if (fileName.isEmpty())
        return;
    try {
        savePicture(picture, fileName);
    } catch (const std::exception &failure) {
        showMessage(MessageKind::Error, messages::failureMessage(failure));
    }
}

// A topic's picture is offered under the topic's name as the keyword box shows it.
QString Form1::suggestedPictureFileName() const
{
    return pictureFileName(keyword(), m_device.pictureNumber());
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

void Form1::showLinkedText(const LinkedText &text)
{
    m_txtOutput->setLinkedText(text);
}

void Form1::setBusyLight(bool on)
{
    m_picAccessing->setLit(on);
}

void Form1::setPicture(const QImage &picture)
{
    m_imgOutput->setPicture(picture);
}

void Form1::setPictureVariants(PictureVariants variants)
{
    m_imgOutput->setPictureVariants(std::move(variants));
}

// The tooltip and screen readers tell where the display is among a topic's pictures.
void Form1::describePicturePosition(const QString &position)
{
    m_imgOutput->setToolTip(position);
    m_imgOutput->setAccessibleDescription(position.isEmpty() ? m_displayDescription : position);
}

void Form1::showSuggestions(const QStringList &names, bool more)
{
    m_lstSuggestions->showNames(names, more);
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

void Form1::showMessage(MessageKind kind, const QString &text)
{
    m_platform.showMessage(this, kind, text);
}

void Form1::changeScale(ScaleStep step)
{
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
}

QDate Form1::today() const
{
    return m_platform.today();
}

// Clicks, keys or menu choices already queued find the window disabled.
void Form1::stopInput()
{
    setEnabled(false);
}

void Form1::endProgram()
{
    hide();
    m_platform.endProgram(0);
}

} // namespace faunapad
