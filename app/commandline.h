#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace faunapad {

// What the command line asks for. Either the device starts, and searches `name` once it is up
// when one is given; or the program ends at once with `exitStatus`, after printing `text`:
// the help or the version on standard output, a usage error on standard error.
struct CommandLine
{
    std::optional<QString> name;
    std::optional<int> exitStatus;
    QString text;
    bool textIsError = false;
};

// Reads the program's arguments, the program's own path first, as the process got them: the
// options Qt and session managers pass (-platform, -session, ...) are accepted and left to
// Qt, never taken for a name. Needs no application object and no display.
CommandLine readCommandLine(const QStringList &arguments);

// The process's arguments as text, decoded as Qt decodes them.
QStringList argumentsOf(int argc, char *argv[]);

// Prints what an ending command line asks to print and returns its exit status.
int printCommandLineEnd(const CommandLine &command);

} // namespace faunapad
