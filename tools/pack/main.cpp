// faunapad-pack: scrambles files, checks content folders, builds runnable ones and unpacks
// them again.

#include "scramble/decodefile.h"
#include "scramble/workingfiles.h"
#include "tools/pack/contentcheck.h"
#include "tools/pack/info.h"
#include "tools/pack/lookup.h"
#include "tools/pack/messages.h"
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
namespace messages = faunapad::pack::messages;

// Exit codes: 1 covers errors found in the content, a search without a hit and exceptions; 2 is
// kept for a wrong command line.
constexpr int Success = 0;
constexpr int Failure = 1;
constexpr int UsageError = 2;

// Returns the code so that a caller can print the problem and leave in one statement.
int usageError(const std::string &problem)
{
    std::cerr << messages::usageProblem(problem);
    return UsageError;
}

// Prints the findings and a summary: the topics with their pictures, once the data file was
// read, and the count of findings. Returns the exit code they call for.
int report(const ContentReport &checked)
{
    const Findings &findings = checked.findings;
    // Findings and summary go to standard error, which leaves standard output to the text a
    // command was asked for.
    for (const auto &finding : findings)
        std::cerr << formatFinding(finding) << '\n';
    const auto errors = static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [](const auto &finding) {
            return finding.severity == faunapad::pack::Severity::Error;
        }));
    std::string topics;
    if (checked.topicCount > 0)
        topics = faunapad::pack::describeTopicPictures(checked);
    std::string counts;
    if (!findings.empty())
        counts = messages::findingCounts(errors, findings.size() - errors);
    // With no topics read and no findings there is nothing to sum up, so no line is printed.
    if (!topics.empty() || !counts.empty())
        std::cerr << messages::toolLine(messages::summary(topics, counts));
    // Warnings alone still count as success.
    return errors > 0 ? Failure : Success;
}

using faunapad::pack::ContentForm;

// The folder and its form from "[--plain] FOLDER"; std::nullopt after a usage error.
struct FolderArgument
{
    std::string folder;
    ContentForm form;
};

// `status` is written only when std::nullopt is returned.
std::optional<FolderArgument> folderArgument(const std::string &command,
                                             const std::vector<std::string> &arguments, int &status)
{
    // The option is known only in front of the folder. "check DIR --plain" has two arguments but
    // does not match, so it is refused for its form; "check --plain" has one and is refused below
    // as an unknown option.
    const bool plain = arguments.size() == 2 && arguments[0] == "--plain";
    if (arguments.size() != 1 && !plain) {
        status = usageError(messages::takesAFolder(command));
        return std::nullopt;
    }
    // rfind with position 0 looks only at the start, so this asks whether the argument begins with
    // a dash.
    if (arguments.back().rfind('-', 0) == 0) {
        status = usageError(messages::unknownOption(arguments.back()));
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
    // Printed even when parts are unknown; the errors follow on the other stream.
    std::cout << info.summary;
    if (info.errors.empty())
        return Success;
    // Wraps the errors in a report of their own so that report() prints and counts them. All of
    // them have severity Error, so the exit code is Failure.
    ContentReport unknown;
    unknown.findings = info.errors;
    return report(unknown);
}

// Failures arrive as exceptions, which main turns into a message and an exit code.
int unpack(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError(messages::takesTwoArguments("unpack"));
    faunapad::pack::unpackContentFolder(arguments[0], arguments[1]);
    return Success;
}

int build(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError(messages::takesTwoArguments("build"));
    // The findings are printed whether or not the folder was built; errors among them add the
    // closing line, warnings do not.
    const int status =
        report(faunapad::pack::checkAndBuildContentFolder(arguments[0], arguments[1]));
    if (status != Success)
        std::cerr << messages::toolLine(messages::NothingBuilt);
    return status;
}

int scramble(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 2)
        return usageError(messages::takesTwoArguments("scramble"));
    // No file the device reads is larger than its data file may be, so nothing larger is
    // copied: a sparse file of a terabyte would fill the disk.
    faunapad::DecodeFile(arguments[0], arguments[1], faunapad::MaxDataFileSize);
    return Success;
}

// find and show: "[--plain] DIR WORDS..." and "[--plain] DIR NAME".
int lookUp(const std::string &command, const std::vector<std::string> &arguments)
{
    const bool plain = !arguments.empty() && arguments[0] == "--plain";
    // Without the option, so that the folder is at index 0 in both cases.
    const std::vector<std::string> rest(arguments.begin() + (plain ? 1 : 0), arguments.end());
    const bool show = command == "show";
    // A name with spaces must be quoted for show, which takes exactly one; find accepts any number
    // of words.
    if (rest.size() < 2 || (show && rest.size() != 2))
        return usageError(show ? messages::takesAFolderAndAName(command)
                               : messages::takesAFolderAndWords(command));
    if (rest[0].rfind('-', 0) == 0)
        return usageError(messages::unknownOption(rest[0]));
    const ContentForm form = plain ? ContentForm::Plain : ContentForm::Scrambled;
    std::string words;
    // Joins the words with single spaces: "find DIR red fox" searches for "red fox". For show
    // there is just one, so the name stays as it was typed.
    for (auto word = rest.begin() + 1; word != rest.end(); ++word)
        words += (words.empty() ? "" : " ") + *word;
    const faunapad::pack::Lookup found =
        show ? faunapad::pack::showTopic(rest[0], form, words)
             : faunapad::pack::findInContentFolder(rest[0], form, words);
    std::cout << found.text;
    // A search without a hit ends with Failure, so a script can tell the two apart.
    if (found.found)
        return Success;
    std::cerr << messages::toolLine(show ? messages::noTopicNamed(words)
                                         : messages::noTopicMentions(words));
    return Failure;
}

// Looks at every argument, not only the first.
bool hasOption(const std::vector<std::string> &arguments, const char *longForm,
               const char *shortForm)
{
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string &argument) {
        return argument == longForm || argument == shortForm;
    });
}

int run(const std::vector<std::string> &arguments)
{
    // Tested before the command, so "check DIR -h" prints the usage and checks nothing. Help also
    // wins when both options are given.
    if (hasOption(arguments, "--help", "-h")) {
        std::cout << messages::Usage;
        return Success;
    }
    if (hasOption(arguments, "--version", "-V")) {
        std::cout << messages::versionLine(FAUNAPAD_VERSION);
        return Success;
    }
    // Has to come before front(), which needs at least one argument.
    if (arguments.empty())
        return usageError(messages::CommandNeeded);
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
    if (command == "find" || command == "show")
        return lookUp(command, rest);
    // Reached only when no command above matched.
    return usageError(messages::unknownCommand(command));
}

} // namespace

int main(int argc, char *argv[])
{
    // The picture loader finds its format plug-ins through the application object.
    QCoreApplication application(argc, argv);
    // Under a file-size limit (ulimit -f) a write fails with a message and its file is removed,
    // instead of the tool ending half-way with a cut-off file left behind.
    faunapad::ignoreFileSizeSignal();
    try {
        // Leaves out the program's own name, so the command comes first.
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc &) {
        // std::bad_alloc is itself a std::exception, so its handler has to stand first to be
        // reached.
        std::cerr << messages::toolLine(messages::OutOfMemory);
        return Failure;
    } catch (const std::exception &failure) {
        std::cerr << messages::toolLine(failure.what());
        return Failure;
    }
}
