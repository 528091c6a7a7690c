#pragma once

#include "device/layout/devicelayout.h"

#include <QImage>
#include <QString>

// The fixed pictures the device shows on its left screen, each fitting its display when
// drawn at `scale` 1, and drawn anew at `scale` times its pixels for the larger screens.
namespace pictures {

constexpr int side = faunapad::layout::PictureScreenSize.width();

QImage drawStart(int scale);
QImage drawChart(int scale);
QImage drawSearchHelp(int scale);
QImage drawPowerHelp(int scale);
QImage drawAccessHelp(int scale);
QImage drawPictureArrowsHelp(int scale);
QImage drawTopicArrowsHelp(int scale);

// The chart's meaning in words, for the text shown beneath the chart picture.
// One line of plain ASCII without commas or quotes, so it fits in one data-file field.
QString chartLegend();

} // namespace pictures
