#pragma once

#include "device/layout/devicelayout.h"

#include <QImage>
#include <QString>

// The fixed pictures the device shows on its left screen, each fitting its display.
namespace pictures {

constexpr int side = faunapad::layout::PictureScreenSize.width();

QImage drawStart();
QImage drawChart();
QImage drawSearchHelp();
QImage drawPowerHelp();
QImage drawAccessHelp();
QImage drawPictureArrowsHelp();
QImage drawTopicArrowsHelp();

// The chart's meaning in words, for the text shown beneath the chart picture.
// One line of plain ASCII without commas or quotes, so it fits in one data-file field.
QString chartLegend();

} // namespace pictures
