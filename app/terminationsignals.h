#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace faunapad {

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in the terminal, the end of a session) end the
// program as its power button does, with status 0, instead of killing it with its working
// files on disk: the handler only writes a byte to a pipe, and once the event loop reads it
// every event loop is ended, so that main returns and the device's clean-up runs. A signal
// that comes while start-up runs without an event loop is told by requested(). One object at
// a time.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

    // True once one of the signals has arrived, also before any event loop ran to tell.
    static bool requested();

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace faunapad
