#pragma once

#include <QImage>

// The window icon: the device's red shell with its dark screen, a glimmox glowing on it,
// and the orange search button. Drawn on a 64-unit grid, scaled to size × size pixels.
QImage drawIcon(int size);
