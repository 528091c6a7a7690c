#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Reduces a smooth drawing to an 8-bit indexed image with a palette chosen for that
// drawing (median cut), so gradients keep their steps small and labels keep exact edges.
// Colours listed in keep get palette entries of their own and map exactly.
QImage toIndexed8(const QImage &image, const QList<QRgb> &keep = {});

// The palette that toIndexed8 would use, at most 256 entries.
QList<QRgb> medianCutPalette(const QImage &image, const QList<QRgb> &keep = {});
