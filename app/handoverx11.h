#pragma once

#include <QString>

class QWidget;

namespace faunapad {

// Completes on X11 a launch that was handed over to the shown top-level `window`, by the
// launch's start-up notification id (DESKTOP_STARTUP_ID): the window is marked with the id,
// the window manager is asked to activate it with the time stamp the id carries (the time of
// the user's click on the launcher, which focus-stealing prevention weighs), and the launch's
// busy feedback is ended with the "remove" message. Returns false, doing nothing, where the
// platform is not X11 or the id is not one a launcher gives.
bool completeLaunchOnX11(QWidget &window, const QString &startupId);

} // namespace faunapad
