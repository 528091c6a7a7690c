#pragma once

#include <QImage>

// The device picture behind the window, smooth ARGB32 at `scale` times the skin's size: the
// same drawing at a finer grain, with every element where the layout puts it times `scale`.
QImage drawSkin(int scale = 1);

// The skin as the window shows it, on its white client area, with every live element's
// rectangle outlined so one can check that each lies on its painted part.
QImage drawLayoutPreview(const QImage &skin);
