#pragma once

#include "device/messages.h"

#include <QString>

// Everything the window and the program around it say, in one place: the window's title and
// menus, what screen readers hear of the window's own parts, the command line and the reasons
// the program cannot start. What the device itself says is in device/messages.h, the controls'
// names and keys in the table of controls (device/controls.cpp).
namespace faunapad::messages {

// The window.
inline const QString WindowTitle = QStringLiteral("Faunapad \u00df-1 (Beta-One)");
// What the keyword box holds when the window opens.
inline const QString InitialKeyword = QStringLiteral("glimmox");

// What screen readers call the window's parts that are not controls.
inline const QString TextDisplayName = QStringLiteral("Text display");
inline const QString KeywordName = QStringLiteral("Keyword");
inline const QString DeviceMenuName = QStringLiteral("Device menu");
inline const QString FavouriteLightName = QStringLiteral("Favourite light");
inline const QString SuggestionsName = QStringLiteral("Suggestions");
// The action a screen reader offers on a name in the text pane.
inline const QString OpenNameAction = QStringLiteral("Opens the topic of the name at the caret");

// The picture menu and its dialog.
inline const QString CopyPicture = QStringLiteral("Copy Picture");
inline const QString SavePictureAs = QStringLiteral("Save Picture As...");
inline const QString SavePictureDialogTitle = QStringLiteral("Save Picture As");
// The file name proposed for a picture shown without a topic's name.
inline const QString UnnamedPictureFile = QStringLiteral("picture.png");

// The text pane's own menu.
inline const QString CopyText = QStringLiteral("&Copy");
inline const QString SelectAllText = QStringLiteral("Select &All");

// The suggestion list's last row when more names begin with the text than it holds.
inline const QString MoreNames = QStringLiteral("More names: type on");

// The command line.
inline const QString CommandDescription =
    QStringLiteral("Opens the Faunapad device, a field guide to invented creatures drawn as a\n"
                   "hand-held device. With a NAME, the device searches it once it is up, as if\n"
                   "it were typed into the keyword box and the orange button clicked. Where a\n"
                   "device already runs in the working folder, the NAME goes to that device,\n"
                   "which comes to the front.");
inline const QString HelpOption = QStringLiteral("Show this help and exit.");
inline const QString VersionOption = QStringLiteral("Show the version and exit.");
inline const QString NameArgument =
    QStringLiteral("A creature to look up; several words are joined by single spaces.");
// "faunapad: unknown option 'x'." and how to get help.
QString usageError(const QString &reason);
// "faunapad 1.0.0".
QString versionLine(const QString &version);

// No window can be opened: why, and how to start the device all the same.
QString cannotOpenWindow(const QString &reason);
inline const QString NoDisplayFound =
    QStringLiteral("no display was found: neither DISPLAY nor WAYLAND_DISPLAY is set");
// "the display could not be opened (DISPLAY=:5, WAYLAND_DISPLAY is not set"; the caller adds
// the platform asked for, the closing parenthesis and what Qt said.
QString displayNotOpened(const QString &display, const QString &waylandDisplay);
// How a display variable stands: "DISPLAY=:5", or "DISPLAY is not set".
QString displayVariableSetting(const QString &name, const QString &value);

// A launch handed over on the session bus asked for something the device does not do.
inline const QString OnlySearchAction =
    QStringLiteral("The device's one action is \"search\", with one name.");

} // namespace faunapad::messages
