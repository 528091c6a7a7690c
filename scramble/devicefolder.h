#pragma once

#include "scramble/folderlock.h"

namespace faunapad {

// The current folder, claimed for one device, and the working files the device keeps there.
// From the claim on, the working files belong to this object: when it goes, however the device
// ends (power-off, a start-up that failed after decoding, a signal, the window closed), it
// removes them, so that no plain copy of the content stays behind. A device refused the
// folder never touches another one's working files.
class DeviceFolder
{
public:
    // Claims the folder (see FolderLock). Throws Error.
    DeviceFolder();
    ~DeviceFolder();
    DeviceFolder(const DeviceFolder &) = delete;
    DeviceFolder &operator=(const DeviceFolder &) = delete;

    // Decodes the scrambled data file into the working data file, readable by its owner alone
    // and refused when larger than MaxDataFileSize. Throws Error.
    void decodeDataFile();

private:
    FolderLock m_lock;
};

} // namespace faunapad
