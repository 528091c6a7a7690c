#pragma once

#include "app/crispskin.h"
#include "device/controls.h"
#include "device/device.h"
#include "device/deviceview.h"
#include "device/layout/devicelayout.h"
#include "scramble/showpicture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPainter;

namespace faunapad {

class BusyLight;
class FavouriteLamp;
class Platform;
class PictureScreen;
class ScaledScrollBarStyle;
class StartUpFiles;
class SuggestionList;
class TextPane;

// The device window: the skin with its hotspots, the picture display, the text pane, the
// keyword box and the busy light. It builds one element and one action for each row of the
// table of controls and forwards every press to the Device, which holds the device's state and
// shows what it does through this window. A right click on the picture display opens a menu to
// copy or save the picture; a right click elsewhere on the device's face, or F10, opens the
// device menu with every command that has no painted button.
class Form1 : public QWidget, private DeviceView, private PictureDisplay
{
    Q_OBJECT
public:
    explicit Form1(Platform &platform, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up: runs once, before the window is first shown. On failure it has told the user
    // why and returns false; the program then ends without showing the window. The files it
    // shows may have been read ahead while the window was built.
    bool Form_Load();
    bool Form_Load(StartUpFiles &files);

    // The device behind the window, with its state.
    const Device &device() const { return m_device; }

    // The whole device enlarged by a whole factor: the skin, every element, the pictures and
    // the text. The factor stays within 1 and what fits the screen; the state is kept.
    int scale() const { return m_scale; }
    void setScale(int factor);
    int largestFittingScale() const;
    // The skin at the sizes the window shows it at, and the size drawn ahead.
    const SkinPixmaps &skin() const { return m_skins; }

    // Click handlers of the routed elements: each presses its control.
    void imgPower_Click() { m_device.press(Control::imgPower); }
    void imgSpiffy_Click() { m_device.press(Control::imgSpiffy); }
    void imgOutput_Click() { m_device.press(Control::imgOutput); }
    void picAccessing_Click() { m_device.press(Control::picAccessing); }
    void imgPrevImg_Click() { m_device.press(Control::imgPrevImg); }
    void imgNextImg_Click() { m_device.press(Control::imgNextImg); }
    void imgListTopics_Click() { m_device.press(Control::imgListTopics); }
    void imgPrevTopic_Click() { m_device.press(Control::imgPrevTopic); }
    void imgNextTopic_Click() { m_device.press(Control::imgNextTopic); }
    void ImgSearch_Click() { m_device.press(Control::ImgSearch); }
    void imgChart_Click() { m_device.press(Control::imgChart); }
    void imgVersion_Click() { m_device.press(Control::imgVersion); }
    void imgUpDate_Click() { m_device.press(Control::imgUpDate); }
    void imgHelp_Click() { m_device.press(Control::imgHelp); }
    // The user has changed the keyword box's text (typing, deleting, pasting).
    void txtKeyword_Edited() { m_device.keywordEdited(); }

    // The action that presses `control` by its keys and from menus.
    QAction *actionFor(Control control) const;

    // Paints the busy light lit or idle at once.
    void setBusyLight(bool on) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpWindow();
    void freeSizeWhileFilling(Qt::WindowState state);
    void fixSizeOnceBack();
    void createControls();
    QWidget *createElement(const ControlRow &row, QAction *action);
    void createTextBoxes();
    void place(QWidget *element, const QRect &ownSizePlace);
    void placeElements();
    void keepOnScreen();
    void prepareNextSize();
    void paintSkin(QPainter &painter, const QRegion &dirty, const QPixmap &skin, bool smoothing);
    bool skinIsStillBeingDrawn(qreal pixelRatio);
    void paintSkinStandIn(QPainter &painter);
    void setFocusOrder();
    void createSuggestions();
    void offerPictureMenu();
    void finishAfterFirstFrame();
    QMenu *pictureMenu();
    void giveIcons();
    void openPictureMenu(const QPoint &position);
    QMenu *deviceMenu();
    void createFavouriteLamp();
    void keepDeviceKeysFromTextBoxes();
    bool isDeviceKey(const QKeyEvent &event) const;
    bool pressBySideButton(QObject *watched, const QMouseEvent &event);

    // What the device shows and asks of the window.
    QString keyword() const override;
    void setKeyword(const QString &text) override;
    void setOutputText(const QString &text) override;
    void showLinkedText(const LinkedText &text) override;
    PictureDisplay &pictureDisplay() override { return *this; }
    void describePicturePosition(const QString &position) override;
    void setHelpPointer(bool on) override;
    void showMessage(MessageKind kind, const QString &text) override;
    void showSuggestions(const QStringList &names, bool more) override;
    void closeSuggestions() override;
    void changeScale(ScaleStep step) override;
    int scaleFactor() const override { return m_scale; }
    void setScaleFactor(int factor) override { setScale(factor); }
    void showFavouriteMark(bool favourite, const QString &topic) override;
    void openDeviceMenu() override;
    QDate today() const override;
    void stopInput() override;
    void endProgram() override;
    // Every picture reaches the display through here.
    void setPicture(const QImage &picture) override;
    void setPictureVariants(PictureVariants variants) override;

    // The picture menu's actions.
    void copyPicture();
    void savePictureAs();
    QString suggestedPictureFileName() const;

    Platform &m_platform;
    Device m_device{*this};
    SkinPixmaps m_skins{Skin(layout::ResourceFolder)};
    int m_scale = 1;
    // While a Wayland compositor maximises the window: its size is freed, and it has taken
    // the compositor's.
    bool m_sizeFreed = false;
    bool m_tookFillingSize = false;
    // The request to be normal again goes out after the next frame.
    bool m_normalDue = false;
    bool m_shownBefore = false;
    // The last paint showed the skin on show enlarged, in place of one still being drawn.
    bool m_skinStandingIn = false;
    // Every element with its place at the device's own size.
    std::vector<std::pair<QWidget *, QRect>> m_places;
    // One action per row of the table of controls, in its order.
    std::vector<QAction *> m_actions;
    PictureScreen *m_imgOutput = nullptr;
    BusyLight *m_picAccessing = nullptr;
    TextPane *m_txtOutput = nullptr;
    QLineEdit *m_txtKeyword = nullptr;
    QMenu *m_pictureMenu = nullptr;
    bool m_hasIcons = false;
    QMenu *m_deviceMenu = nullptr;
    // Where a right click asked for the device menu, in global coordinates; empty for a key.
    std::optional<QPoint> m_deviceMenuAt;
    FavouriteLamp *m_favouriteLamp = nullptr;
    // What screen readers hear about the display when it shows no topic's pictures in turn.
    QString m_displayDescription;
    ScaledScrollBarStyle *m_scrollBarStyle = nullptr;
    SuggestionList *m_lstSuggestions = nullptr;
};

} // namespace faunapad
