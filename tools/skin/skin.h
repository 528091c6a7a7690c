#pragma once

#include <QImage>

// The device picture behind the window, smooth ARGB32 at the skin's size.
QImage drawSkin();

// The skin as the window shows it, on its white client area, with every live element's
// rectangle outlined so one can check that each lies on its painted part.
QImage drawLayoutPreview(const QImage &skin);
