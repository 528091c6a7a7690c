#pragma once

#include "device/favourites.h"
#include "device/history.h"
#include "device/randomorder.h"

#include <QString>

#include <optional>

namespace faunapad {

// What the device remembers between runs of one content set.
struct RememberedState
{
    History history;
    RandomOrder::State random;
    // The enlargement the window had, 1 at the device's own size.
    int scale = 1;
};

// Where and how the device remembers, for the content set of one data file, keyed by the
// data file's canonical path, so that two content folders never mix: the history, the random
// order and the enlargement in $XDG_STATE_HOME/Faunapad/faunapad/<key>.ini, the favourites in
// $XDG_DATA_HOME/Faunapad/faunapad/favourites/<key>.txt (QStandardPaths's application data
// folder). Never in the device's working folder.
//
// A missing, unreadable or broken file is read as nothing remembered; one that exists but
// cannot be read (not a regular file, too large, not readable) is then left as it is for the
// rest of the run, so that it never loses what it held. Files are written whole under a new name
// and renamed into place; a place that cannot be written remembers nothing, silently.
class DeviceMemory
{
public:
    // `dataFile`: the device's data file, as found from the current folder.
    explicit DeviceMemory(const QString &dataFile);

    RememberedState loadState();
    void saveState(const RememberedState &state);

    Favourites loadFavourites();
    void saveFavourites(const Favourites &favourites);

    // The files, for the documentation and the tests.
    const QString &stateFile() const { return m_stateFile; }
    const QString &favouritesFile() const { return m_favouritesFile; }

    // The largest file either reads; anything larger is taken as broken.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

private:
    QString m_stateFile;
    QString m_favouritesFile;
    bool m_stateWritable = true;
    bool m_favouritesWritable = true;
};

// The folder of $XDG_STATE_HOME, or ~/.local/state where it is unset or not absolute.
QString stateHome();
// The folder of $XDG_DATA_HOME, or ~/.local/share where it is unset or not absolute.
QString dataHome();

} // namespace faunapad
