#pragma once

#include <QSize>

namespace faunapad::test {

// Makes Qt's offscreen platform show one screen of `size` device pixels at `pixelRatio`
// device pixels per logical pixel. The platform reads this when the application object is
// made, so a test executable calls it from a static initializer, before main runs.
bool useOffscreenScreen(QSize size, double pixelRatio = 1.0);

} // namespace faunapad::test
