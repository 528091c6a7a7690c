/*
 * Builds the messages that carry values known only at run time, by filling numbered placeholders.
 */
#include "app/messages.h"

namespace faunapad::messages {

QString usageError(const QString &reason)
{
    // One arg call fills both places, so a "%1" inside the reason is kept as text instead of being
    // replaced in a second pass.
    return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
        .arg(ProgramName, reason);
}

QString versionLine(const QString &version)
{
    return QStringLiteral("%1 %2\n").arg(ProgramName, version);
}

QString cannotOpenWindow(const QString &reason)
{
    return QStringLiteral("%1: cannot open the device's window: %2.\nStart it from a desktop "
                          "session, or on a machine without a screen under a virtual X server: "
                          "xvfb-run -a %1\n")
        .arg(ProgramName, reason);
}

QString displayNotOpened(const QString &display, const QString &waylandDisplay)
{
    return QStringLiteral("the display could not be opened (%1, %2").arg(display, waylandDisplay);
}

QString displayVariableSetting(const QString &name, const QString &value)
{
    // A variable set to an empty string reads the same as one that is not set.
    return value.isEmpty() ? QStringLiteral("%1 is not set").arg(name)
                           : QStringLiteral("%1=%2").arg(name, value);
}

} // namespace faunapad::messages
