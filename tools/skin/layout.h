#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// Where the window places its live elements on the skin, in skin pixels.
// The painted device must put the element of the same role under each of these.
namespace layout {

constexpr QSize skinSize{480, 384};
constexpr QSize clientSize{485, 387};

constexpr QRect power{16, 24, 41, 33};
constexpr QRect spiffy{80, 24, 41, 9};
constexpr QRect output{56, 112, 121, 121};
constexpr QRect accessing{56, 296, 65, 41};
constexpr QRect textPane{272, 88, 169, 81};
constexpr QRect keyword{272, 328, 169, 19};
constexpr QRect prevImage{272, 192, 25, 17};
constexpr QRect nextImage{272, 216, 25, 17};
constexpr QRect listTopics{304, 192, 33, 17};
constexpr QRect chart{304, 216, 33, 25};
constexpr QRect upDate{344, 192, 25, 17};
constexpr QRect prevTopic{416, 192, 25, 17};
constexpr QRect nextTopic{416, 216, 25, 17};
constexpr QRect help{264, 264, 41, 33};
constexpr QRect version{304, 264, 57, 33};
constexpr QRect search{400, 280, 33, 33};

constexpr std::array<QRect, 16> allElements{
    power,      spiffy, output, accessing, textPane,  keyword, prevImage, nextImage,
    listTopics, chart,  upDate, prevTopic, nextTopic, help,    version,   search};

// The skin is also drawn at these multiples of its size, in full colour, for screens with
// more device pixels per skin pixel; each is an asset of its own, named by skinVariantName.
constexpr std::array<int, 3> skinVariantScales{2, 3, 4};

inline QString skinVariantName(int scale)
{
    return QStringLiteral("skin@%1x.png").arg(scale);
}

} // namespace layout
