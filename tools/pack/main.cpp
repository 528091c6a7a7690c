// faunapad-pack: scrambles files, checks content folders, builds runnable ones and unpacks
// them again.

#include "scramble/decodefile.h"
#include "tools/pack/contentcheck.h"
#include "tools/pack/info.h"
#include "tools/pack/pack.h"
#include "tools/pack/unpack.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using faunapad::pack::ContentReport;
using faunapad::pack::Findings;

constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;

const char Usage[] =
    "Usage: faunapad-pack COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  check --plain SRC   check the sources in SRC (faunapad.txt and pictures/)\n"
    "  build SRC DIR       check the sources in SRC and, when they have no errors,\n"
    "                      make the device folder DIR from them\n"
    "  check DIR           check the device folder DIR (faunapad.dat and the .img pictures)\n"
    "  unpack DIR SRC      turn the device folder DIR back into sources in the new folder SRC\n"
    "  info [--plain] DIR  show the topics, the valid-until date, the version text and the\n"
    "                      pictures by format of a device folder (or, with --plain, sources)\n"
    "  scramble IN OUT     complement every byte of IN into OUT (the same command decodes)\n"
    "\n"
    "The data file of the sources may be UTF-8 or Windows-1252, with LF or CR LF line ends;\n"
    "build writes it in the device's form, Windows-1252 with CR LF.\n"
    "\n"
    "check and build report each problem on standard error as\n"
    "  FILE:LINE: error: MESSAGE     or     FILE: warning: MESSAGE\n"
    "(no line when the problem concerns a whole file). Warnings do not change the exit code.\n"
    "\n"
    "Options:\n"
    "  --help              show this text\n"
    "  --version           show the version of faunapad-pack\n"
    "\n"
    "Exit status: 0 done, 1 errors found or the command failed, 2 wrong usage.\n";

int usageError(const std::string &problem)
{
    std::cerr << "faunapad-pack: " << problem << "\n\nTry \u201cfaunapad-pack --help\u201d.\n";
    return UsageError;
}

std::string counted(std::size_t count, const char *noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Prints the findings and a summary: the topics with their pictures, once the data file was
// read, and the count of findings. Returns the exit code they call for.
int report(const ContentReport &checked)
{
    const Findings &findings = checked.findings;
    for (const auto &finding : findings)
        std::cerr << formatFinding(finding) << '\n';
    const auto errors = static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [](const auto &finding) {
            return finding.severity == faunapad::pack::Severity::Error;
        }));
    std::string summary;
    if (checked.topicCount > 0)
        summary = faunapad::pack::describeTopicPictures(checked);
    if (!findings.empty())
        summary += (summary.empty() ? "" : "; ") + counted(errors, "error") + ", " +
                   counted(findings.size() - errors, "warning");
    if (!summary.empty())
        std::cerr << "faunapad-pack: " << summary << ".\n";
    return errors > 0 ? Failure : Success;
}

using faunapad::pack::ContentForm;

// The folder and its form from "[--plain] FOLDER"; std::nullopt after a usage error.
struct FolderArgument
{
    std::string folder;
    ContentForm form;
};

std::optional<FolderArgument> folderArgument(const std::string &command,
                                             const std::vector<std::string> &arguments, int &status)
{
    const bool plain = arguments.size() == 2 && arguments[0] == "--plain";
    if (arguments.size() != 1 && !plain) {
        status = usageError(command + " takes a folder, optionally after --plain");
        return std::nullopt;
    }
    if (arguments.back().rfind('-', 0) == 0) {
        status = usageError("unknown option \u201c" + arguments.back() + "\u201d");
        return std::nullopt;
    }
    return FolderArgument{arguments.back(), plain ? ContentForm::Plain : ContentForm::Scrambled};
}

int check(const std::vector<std::string> &arguments)
{
    int status = UsageError;
    const auto folder = folderArgument("check", arguments, status);
    if (!folder)
        return status;
    return report(faunapad::pack::inspectContentFolder(folder->folder, folder->form));
}

int info(const std::vector<std::string> &arguments)
{
    int status = UsageError;
    const auto folder = folderArgument("info", arguments, status);
    if (!folder)
        return status;
    const faunapad::pack::ContentInfo info =
        faunapad::pack::describeContentFolder(folder->folder, folder->form);
    std::cout << info.summary;
    if (info.errors.empty())
        return Success;
    ContentReport unknown;
    unknown.findings = info.errors;
    return report(unknown);
}

int unpack(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError("unpack takes two arguments");
    faunapad::pack::unpackContentFolder(arguments[0], arguments[1]);
    return Success;
}

int build(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError("build takes two arguments");
    const int status =
        report(faunapad::pack::checkAndBuildContentFolder(arguments[0], arguments[1]));
    if (status != Success)
        std::cerr << "faunapad-pack: nothing was built.\n";
    return status;
}

int scramble(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError("scramble takes two arguments");
    faunapad::DecodeFile(arguments[0], arguments[1]);
    return Success;
}

bool hasOption(const std::vector<std::string> &arguments, const char *longForm,
               const char *shortForm)
{
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string &argument) {
        return argument == longForm || argument == shortForm;
    });
}

int run(const std::vector<std::string> &arguments)
{
    if (hasOption(arguments, "--help", "-h")) {
        std::cout << Usage;
        return Success;
    }
    if (hasOption(arguments, "--version", "-V")) {
        std::cout << "faunapad-pack " << FAUNAPAD_VERSION << '\n';
        return Success;
    }
    if (arguments.empty())
        return usageError("a command is needed");
    const std::string &command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "scramble")
        return scramble(rest);
    if (command == "check")
        return check(rest);
    if (command == "build")
        return build(rest);
    if (command == "unpack")
        return unpack(rest);
    if (command == "info")
        return info(rest);
    return usageError("unknown command \u201c" + command + "\u201d");
}

} // namespace

int main(int argc, char *argv[])
{
    // The picture loader finds its format plug-ins through the application object.
    QCoreApplication application(argc, argv);
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc &) {
        std::cerr << "faunapad-pack: there is not enough memory for the files.\n";
        return Failure;
    } catch (const std::exception &failure) {
        std::cerr << "faunapad-pack: " << failure.what() << '\n';
        return Failure;
    }
}
