/*
 * Ties the plain working files to the folder claim, so decoding starts only after construction has
 * taken the lock.
 */
#include "scramble/devicefolder.h"

#include "scramble/decodefile.h"
#include "scramble/workingfiles.h"

#include <cstdio>

namespace faunapad {

DeviceFolder::DeviceFolder() = default;

DeviceFolder::~DeviceFolder()
{
    // Members are destroyed after this body, so the files go while the folder is still locked.
    std::remove(WorkingPictureFile);
    std::remove(WorkingDataFile);
}

void DeviceFolder::decodeDataFile()
{
    DecodeWorkingFile(ScrambledDataFile, WorkingDataFile, MaxDataFileSize);
}

} // namespace faunapad
