#pragma once

#include "scramble/picturevariants.h"

#include <QImage>

#include <exception>
#include <memory>
#include <string>
#include <thread>

namespace faunapad {

class DeviceFolder;

// What start-up reads from the folder before the window first shows: the folder claimed, the
// data file decoded into the working data file, the header's valid-until date, welcome text
// and unused field, and the start picture with its larger drawings. It may be read ahead on a
// thread of its own while the window is built. Reading stops at the first failure, as start-up
// would; start-up then takes each step's result in its own order, so that the messages and
// their order are the same whichever thread read the files.
class StartUpFiles
{
public:
    // The steps in the order start-up takes them; a failure is kept with its step.
    enum class Step { Claim, Decode, ValidUntil, Welcome, Unused, Picture, Close, Done };

    // Nothing is read yet: read() reads on the calling thread.
    StartUpFiles();
    // Joins the thread reading ahead. Where start-up took no folder from here, the folder is
    // given up and its working files removed.
    ~StartUpFiles();
    StartUpFiles(const StartUpFiles &) = delete;
    StartUpFiles &operator=(const StartUpFiles &) = delete;

    // Starts reading everything on a thread of its own. Once.
    void readAhead();
    // Claims the folder, where that was not done yet; then the rest, unless the claim failed.
    // What the thread reads ahead is waited for.
    void claim();
    void read();

    // Rethrows the failure of `step`, if reading stopped there.
    void rethrowFailureOf(Step step) const;
    std::unique_ptr<DeviceFolder> takeFolder();
    const std::string &validUntil() const { return m_validUntil; }
    const std::string &welcome() const { return m_welcome; }
    const QImage &picture() const { return m_picture; }
    PictureVariants takePictureVariants() { return std::move(m_variants); }

private:
    void readEverything();
    void claimFolder();
    void readFiles();
    void waitForThread();

    std::thread m_thread;
    bool m_claimed = false;
    bool m_read = false;
    std::unique_ptr<DeviceFolder> m_folder;
    Step m_failedStep = Step::Done;
    std::exception_ptr m_failure;
    std::string m_validUntil;
    std::string m_welcome;
    QImage m_picture;
    PictureVariants m_variants;
};

} // namespace faunapad
