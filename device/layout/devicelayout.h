#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// The device's layout: the skin's sizes and files, where the window puts each element on the
// skin, in client-area pixels (15 twips each), and the colours the window and the skin share.
// The window places its elements here and the skin generator paints the device's buttons under
// the same rectangles, so a button moved here moves in both.
namespace faunapad::layout {

inline constexpr QSize SkinSize{480, 384};
inline constexpr QSize ClientSize{485, 387};

// The window's background, which shows in the margin right of and below the skin; the skin is
// drawn on the same colour around the device.
inline constexpr QColor Background{255, 255, 255};

// The program's own resources (the skin, its drawings and the window's icon) lie in this
// folder of Qt's resource system, which the build fills and names (":/faunapad").
inline constexpr QLatin1String ResourceFolder{FAUNAPAD_RESOURCE_FOLDER};

// A file of that folder.
inline QString resourcePath(QLatin1String fileName)
{
    return QString(ResourceFolder) + QLatin1Char('/') + fileName;
}

// The skin at its own size, a 256-colour bitmap.
inline constexpr QLatin1String SkinBitmapFileName{"skin.bmp"};

// The window's icon.
inline constexpr QLatin1String IconFileName{"icon.png"};

// The skin is also drawn at these multiples of its size, in full colour, for screens with more
// device pixels per skin pixel; each is an asset of its own, named by skinVariantFileName.
inline constexpr std::array<int, 3> SkinVariantScales{2, 3, 4};

// The file name of the skin drawn at `scale` times its size, beside the bitmap.
inline QString skinVariantFileName(int scale)
{
    return QStringLiteral("skin@%1x.png").arg(scale);
}

// The size of the device's left screen, and of the picture display before the first picture
// sets its size. A larger picture covers the parts of the device around the screen.
inline constexpr QSize PictureScreenSize{121, 121};

// The live elements.
inline constexpr QRect imgOutput{QPoint{56, 112}, PictureScreenSize};
inline constexpr QRect picAccessing{56, 296, 65, 41};
inline constexpr QRect txtOutput{272, 88, 169, 81};
inline constexpr QRect txtKeyword{272, 328, 169, 19};

// The hotspots over the painted buttons.
inline constexpr QRect imgPower{16, 24, 41, 33};
inline constexpr QRect imgSpiffy{80, 24, 41, 9};
inline constexpr QRect imgPrevImg{272, 192, 25, 17};
inline constexpr QRect imgNextImg{272, 216, 25, 17};
inline constexpr QRect imgListTopics{304, 192, 33, 17};
inline constexpr QRect imgChart{304, 216, 33, 25};
inline constexpr QRect imgUpDate{344, 192, 25, 17};
inline constexpr QRect imgPrevTopic{416, 192, 25, 17};
inline constexpr QRect imgNextTopic{416, 216, 25, 17};
inline constexpr QRect imgHelp{264, 264, 41, 33};
inline constexpr QRect imgVersion{304, 264, 57, 33};
inline constexpr QRect ImgSearch{400, 280, 33, 33};

// The three spiffy lights under imgSpiffy, left to right, each a dome about its rectangle's
// centre; the middle one lights while one of the reader's favourites is on display.
inline constexpr QRect SpiffyLamps[] = {{80, 24, 9, 9}, {96, 24, 9, 9}, {112, 24, 9, 9}};
inline constexpr QRect FavouriteLamp = SpiffyLamps[1];
// The lit lamp's colour at its middle.
inline constexpr QColor FavouriteLampLit{255, 236, 96};

// The busy light: navy when idle, cyan while busy.
inline constexpr QColor BusyLightIdle{0, 0, 128};
inline constexpr QColor BusyLightLit{0, 255, 255};

} // namespace faunapad::layout
