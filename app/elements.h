#pragma once

#include "device/layout/devicelayout.h"
#include "scramble/showpicture.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QImage>
#include <QPixmap>

#include <future>

namespace faunapad {

// A transparent click area over a button painted on the skin, pressing `action`. It draws
// nothing and takes no focus; it shows the action's tooltip, and screen readers meet it as a
// push button whose key is the action's.
class Hotspot : public QAbstractButton
{
    Q_OBJECT
public:
    explicit Hotspot(QAction *action, QWidget *parent = nullptr);

    QAction *action() const { return m_action; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QAction *m_action;
};

// Lets screen readers press hotspots and hear their keys. Installing it more than once does
// nothing more.
void installHotspotAccessibility();

// The left screen: shows one picture at its own size, never scaled; its top-left corner stays
// put and its size follows the picture. On a screen with more pixels, or enlarged, it shows the
// picture's larger drawing for that many pixels when there is one, and otherwise the picture
// itself enlarged by whole pixels; the place it covers and takes clicks in stays the picture's.
class PictureScreen : public QAbstractButton, public PictureDisplay
{
    Q_OBJECT
public:
    explicit PictureScreen(QWidget *parent = nullptr);

    void setPicture(const QImage &picture) override;
    void setPictureVariants(PictureVariants variants) override;
    const QImage &picture() const { return m_picture; }
    // The sharpest form of the picture at hand: its largest drawing that reads, or the picture
    // itself, for copying and saving.
    QImage sharpestPicture();

    // Shows the picture enlarged by a whole factor, pixel by pixel; the click area follows.
    void setScale(int factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the screen paints at one ratio of device pixels to picture pixels.
    struct Shown
    {
        qreal ratio = 0; // none yet
        QPixmap pixmap;
        bool smooth = false;
    };
    Shown shownAt(qreal ratio);
    void readDrawingAhead();
    void keepDrawingReadAhead();

    QImage m_picture;
    PictureVariants m_variants;
    // The drawing for the ratio the screen shows at, read on a thread of its own from the
    // moment the picture arrives, while the window goes on to paint the rest.
    std::future<PictureVariants::Drawings> m_drawingAhead;
    Shown m_shown;
    int m_scale = 1;
};

// The busy light: a rectangle of one colour, navy when idle and cyan while busy.
class BusyLight : public QAbstractButton
{
    Q_OBJECT
public:
    explicit BusyLight(QWidget *parent = nullptr);

    // Paints the new colour at once, before the caller goes on with its work.
    void setLit(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The light keeps its place in the focus order, but no key presses it: only a mouse click
    // or a screen reader's press action does.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    QColor colour() const { return m_lit ? layout::BusyLightLit : layout::BusyLightIdle; }

    bool m_lit = false;
};

// The middle spiffy light, lit while one of the reader's favourites is on display. It paints
// only while lit (the skin shows it dark), lets clicks through to the spiffy lights' hotspot,
// and tells screen readers whether the topic on display is a favourite.
class FavouriteLamp : public QWidget
{
    Q_OBJECT
public:
    explicit FavouriteLamp(QWidget *parent = nullptr);

    bool isLit() const { return m_lit; }
    // Lights the lamp or puts it out, with `description` for screen readers, who are told of
    // the change.
    void setLit(bool on, const QString &description);

    // Where the lamp's widget lies at the device's own size: its dome with room for its glow.
    static QRect place();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
};

} // namespace faunapad
