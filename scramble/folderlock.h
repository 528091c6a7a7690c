#pragma once

namespace faunapad {

// Claims the current folder for one device. Two devices in one folder would share the working
// files, and turning one off would delete the other's, so while one device holds the folder a
// second one started there is refused. The lock is flock(2) on the folder itself: it leaves no
// file behind and ends with the process, however the process ends.
class FolderLock
{
public:
    // Takes the lock; throws Error, naming the folder, when another device holds it (saying so
    // when another user runs it) or when the folder cannot be locked at all, such as one the
    // device may enter and write but not read: a device that went on without the lock would
    // delete the working file of another one started there.
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    // Whether another process holds the current folder's lock now. The lock is not kept: a
    // device that finds the folder free still takes it by constructing a FolderLock.
    static bool heldElsewhere();
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_folder = -1;
};

} // namespace faunapad
