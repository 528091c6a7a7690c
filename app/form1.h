#pragma once

#include "app/crispskin.h"
#include "help/helpview.h"
#include "scramble/showpicture.h"
#include "topics/suggestionview.h"
#include "topics/topicview.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QMenu;

namespace faunapad {

class BusyLight;
class FolderLock;
class Platform;
class PictureScreen;
class ScaledScrollBarStyle;
class SuggestionList;
class TextPane;

// The device window: the skin with its hotspots, the picture display, the text pane, the
// keyword box and the busy light. Every click runs one handler, chosen by the routing table.
// A right click on the picture display opens a menu to copy or save the picture.
class Form1 : public QWidget,
              public TopicView,
              public HelpView,
              public SuggestionView,
              private PictureDisplay
{
    Q_OBJECT
public:
    explicit Form1(Platform &platform, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up: runs once, before the window is first shown. On failure it has told the user
    // why and returns false; the program then ends without showing the window.
    bool Form_Load();

    // The whole device enlarged by a whole factor: the skin, every element, the pictures and
    // the text. The factor stays within 1 and what fits the screen; the state is kept.
    int scale() const { return m_scale; }
    void setScale(int factor);
    int largestFittingScale() const;
    // The skin at the sizes the window shows it at, and the size drawn ahead.
    const SkinPixmaps &skin() const { return m_skins; }

    // Click handlers, one per routed element.
    void imgPower_Click();
    void imgSpiffy_Click();
    void imgOutput_Click();
    void picAccessing_Click();
    void imgPrevImg_Click();
    void imgNextImg_Click();
    void imgListTopics_Click();
    void imgPrevTopic_Click();
    void imgNextTopic_Click();
    void ImgSearch_Click();
    void imgChart_Click();
    void imgVersion_Click();
    void imgUpDate_Click();
    void imgHelp_Click();
    // The user has changed the keyword box's text (typing, deleting, pasting).
    void txtKeyword_Edited();

    // Window state and elements, as topic lookup and help mode see them.
    QString keyword() const override;
    void setKeyword(const QString &text) override;
    void setOutputText(const QString &text) override;
    void setBusyLight(bool on) override;
    PictureDisplay &pictureDisplay() override;
    int topicIndex() const override { return m_topicIndex; }
    void setTopicIndex(int ordinal) override { m_topicIndex = ordinal; }
    int pictureNumber() const override { return m_pictureNumber; }
    void setPictureNumber(int number, int count) override;
    bool helpMode() const override { return m_helpMode; }
    void setHelpMode(bool on) override { m_helpMode = on; }
    void setHelpPointer(bool on) override;
    void showSuggestions(const QStringList &names) override;
    void closeSuggestions() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    using Action = void (Form1::*)();
    struct Route;
    static const Route Routes[];

    void setUpWindow();
    void createRoutedElements();
    void createTextBoxes();
    void createScaleKeys();
    void place(QWidget *element, const QRect &ownSizePlace);
    void placeElements();
    void keepOnScreen();
    void prepareNextSize();
    void setFocusOrder();
    void createSuggestions();
    void describeForScreenReaders(QWidget *element, const char *helpKey);
    void createPictureMenu();
    void openPictureMenu(const QPoint &position);
    // Every picture reaches the display through here.
    void setPicture(const QImage &picture) override;
    void describePicturePosition(const QString &position);
    QAbstractButton *createHotspot(const Route &row);
    QAbstractButton *createPictureScreen(const Route &row);
    QAbstractButton *createBusyLight(const Route &row);

    // Runs the routing row of this handler; the row is found when compiling.
    template <Action handler> void dispatch();
    void run(const Route &row);
    void startUp();
    void checkValidUntil(const std::string &field);
    void reportFailure(const std::exception &failure);

    // Normal actions that belong to the window itself.
    void powerOff();
    void searchTopics();
    void stepToNextTopic();
    void stepToPreviousTopic();
    void stepToNextPicture();
    void stepToPreviousPicture();
    void listTopics();
    void showBattleChart();
    void showVersionText();
    void showUpdateNotice();
    void toggleHelp();

    // The picture menu's actions.
    void copyPicture();
    void savePictureAs();
    QString suggestedPictureFileName() const;

    Platform &m_platform;
    SkinPixmaps m_skins{Skin(QStringLiteral(":/faunapad"))};
    int m_scale = 1;
    // Every element with its place at the device's own size.
    std::vector<std::pair<QWidget *, QRect>> m_places;
    PictureScreen *m_imgOutput = nullptr;
    BusyLight *m_picAccessing = nullptr;
    TextPane *m_txtOutput = nullptr;
    QLineEdit *m_txtKeyword = nullptr;
    QMenu *m_pictureMenu = nullptr;
    // What screen readers hear about the display when it shows no topic's pictures in turn.
    QString m_displayDescription;
    ScaledScrollBarStyle *m_scrollBarStyle = nullptr;
    SuggestionList *m_lstSuggestions = nullptr;

    bool m_helpMode = false;
    bool m_poweredOff = false;
    // Held from start-up until the window is gone, which is when the process ends.
    std::unique_ptr<FolderLock> m_folderLock;
    // Ordinal of the topic last found; 32 bits, so that large data files step correctly.
    int m_topicIndex = 0;
    // Which picture of that topic is on display; 0 when the display shows none of them.
    int m_pictureNumber = 0;
};

} // namespace faunapad
