/*
 * Reads the start-up files either on a thread begun by readAhead() or on the caller's own through
 * claim() and read(), and keeps the results in members. No lock guards those members: claim()
 * joins the thread first and read() goes through claim(), so results are to be taken only after
 * one of them. A failure is kept with its step and thrown again on the caller's thread by
 * rethrowFailureOf().
 */
#include "device/startupfiles.h"

#include "data/datareader.h"
#include "data/headerfields.h"
#include "data/workingdata.h"
#include "scramble/devicefolder.h"
#include "scramble/showpicture.h"
#include "scramble/workingfiles.h"

#include <utility>

namespace faunapad {

namespace {

// Holds the picture ShowPicture puts on it, to be put on the device's display later.
class HeldPicture : public PictureDisplay
{
public:
    HeldPicture(QImage &picture, PictureVariants &variants)
        : m_picture(picture)
        , m_variants(variants)
    {}
    void setPicture(const QImage &picture) override { m_picture = picture; }
    void setPictureVariants(PictureVariants variants) override { m_variants = std::move(variants); }

private:
    QImage &m_picture;
    PictureVariants &m_variants;
};

} // namespace

StartUpFiles::StartUpFiles() = default;

StartUpFiles::~StartUpFiles()
{
    // Destroying a std::thread that is still joinable ends the program, and the thread writes to
    // members about to be destroyed.
    waitForThread();
}

void StartUpFiles::readAhead()
{
    if (m_thread.joinable() || m_claimed)
        return;
    // Set before the thread starts and never by it, so claim() and read() find the work taken and
    // only wait.
    m_claimed = m_read = true;
    m_thread = std::thread([this] { readEverything(); });
}

void StartUpFiles::claim()
{
    waitForThread();
    if (m_claimed)
        return;
    m_claimed = true;
    claimFolder();
}

void StartUpFiles::read()
{
    claim();
    if (m_read)
        return;
    m_read = true;
    // After a failed claim m_folder is null, and readFiles() would call through it.
    if (!m_failure)
        readFiles();
}

void StartUpFiles::waitForThread()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StartUpFiles::readEverything()
{
    claimFolder();
    if (!m_failure)
        readFiles();
}

void StartUpFiles::claimFolder()
{
    // Nothing may escape here: an exception leaving the thread's function would end the program.
    try {
        m_folder = std::make_unique<DeviceFolder>();
    } catch (...) {
        m_failedStep = Step::Claim;
        m_failure = std::current_exception();
    }
}

// The working data file stays open while the start picture is shown, as in start-up itself.
void StartUpFiles::readFiles()
{
    // Moved on before each call, so the catch block records the step that threw: if the welcome
    // text fails, the step is Welcome and m_validUntil is already filled.
    Step step = Step::Decode;
    try {
        m_folder->decodeDataFile();
        step = Step::ValidUntil;
        DataReader data = openWorkingData();
        HeaderReader header(data);
        m_validUntil = header.read(HeaderField::ValidUntil);
        step = Step::Welcome;
        m_welcome = header.read(HeaderField::Welcome);
        step = Step::Unused;
        // The value is dropped; the field is read so that a failure in it is kept under its own
        // step.
        header.read(HeaderField::Unused);
        step = Step::Picture;
        HeldPicture held(m_picture, m_variants);
        ShowPicture(StartPicture, held);
        step = Step::Close;
        data.close();
        step = Step::Done;
    } catch (...) {
        m_failedStep = step;
        m_failure = std::current_exception();
    }
}

void StartUpFiles::rethrowFailureOf(Step step) const
{
    if (m_failure && m_failedStep == step)
        std::rethrow_exception(m_failure);
}

std::unique_ptr<DeviceFolder> StartUpFiles::takeFolder()
{
    // Leaves m_folder null, so take the folder only after read(), whose decoding works through it.
    return std::move(m_folder);
}

} // namespace faunapad
