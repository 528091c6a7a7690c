/*
 * Turns a signal into an orderly exit: the constructor opens a pipe before it installs the
 * handler, the handler sets a flag and writes to the pipe, and a notifier in the event loop then
 * calls readPipe(), which ends the loop. Pipe and flag are file-wide because a handler receives no
 * object.
 */
#include "app/terminationsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace faunapad {

namespace {

int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t signalArrived = 0;

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void noteSignal(int)
{
    signalArrived = 1;
    const char byte = 1;
    // The pipe is non-blocking, so when full this write fails rather than hangs, and the bytes
    // already waiting still wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
}

void setHandler(void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : HandledSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals()
{
    if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default action: the device is ended at once
    m_notifier = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    setHandler(noteSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Restored before the pipe closes, so no later signal writes to a closed descriptor.
    setHandler(SIG_DFL);
    m_notifier.reset();
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

bool TerminationSignals::requested()
{
    return signalArrived != 0;
}

void TerminationSignals::readPipe()
{
    char bytes[16];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::exit(0);
}

} // namespace faunapad
