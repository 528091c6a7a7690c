// The command line, tried on the real program in a folder with the sample content: help,
// version and usage errors need no display and touch nothing; a NAME is searched once the
// device is up (the unattended device writes its right screen's text when it turns itself
// off); the options Qt and session managers pass are not taken for a name; without a display
// the program says so and ends with status 1.

#include "tests/support/contentfixture.h"
#include "tests/support/programrun.h"
#include "tests/support/testrows.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace faunapad::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const char *const StartNoticeLine = "Click light blue button to exit Faunapad when you're done.\n";

enum class Screen {
    Offscreen,   // Qt's offscreen platform, the device unattended
    None,        // no display variable and no platform at all
    Unreachable, // a DISPLAY no X server listens on
};

struct CommandLineCase
{
    const char *label;
    QStringList arguments;
    Screen screen;
    int exitCode;
    const char *output; // standard output exactly; nullptr: begins with `outputStart`
    const char *outputStart;
    const char *errors; // what standard error holds
    bool leavesFolderAlone;
};

using faunapad::test::operator<<;

QProcessEnvironment environmentFor(Screen screen)
{
    QProcessEnvironment environment = unattendedEnvironment();
    if (screen == Screen::Offscreen)
        return environment;
    // The private runtime folder of the tests holds no Wayland socket.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    if (screen == Screen::Unreachable)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65000"));
    return environment;
}

const char *const Help = "Usage: faunapad [options] [NAME...]\n";
const char *const Version = "faunapad " FAUNAPAD_VERSION "\n";
const char *const UnknownOption = "faunapad: Unknown option 'bogus'.\n"
                                  "Try 'faunapad --help' for more information.\n";

const CommandLineCase CommandLineCases[] = {
    {"help", {"--help"}, Screen::None, 0, nullptr, Help, "", true},
    {"help_short", {"-h"}, Screen::None, 0, nullptr, Help, "", true},
    {"version", {"--version"}, Screen::None, 0, Version, nullptr, "", true},
    {"version_short", {"-v"}, Screen::None, 0, Version, nullptr, "", true},
    {"unknown_option", {"--bogus", "bee"}, Screen::None, 2, "", nullptr, UnknownOption, true},
    {"qt_option_without_its_value",
     {"bee", "-platform"},
     Screen::None,
     2,
     "",
     nullptr,
     "faunapad: Missing value after '-platform'.\n",
     true},
    {"no_name", {}, Screen::Offscreen, 0, "Welcome, traveller.\n", nullptr, StartNoticeLine, false},
    {"name",
     {"bee"},
     Screen::Offscreen,
     0,
     "Buzzes, makes honey.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"unknown_name",
     {"dragon"},
     Screen::Offscreen,
     0,
     "No such topic.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"words_joined",
     {"red", "ant"},
     Screen::Offscreen,
     0,
     "Bites.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"name_after_double_dash",
     {"--", "-bee"},
     Screen::Offscreen,
     0,
     "No such topic.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"session_and_qt_options_are_not_names",
     {"-session", "10d2e3f4", "-style=fusion", "-reverse", "-platform", "offscreen", "cat",
      "--qwindowtitle", "x"},
     Screen::Offscreen,
     0,
     "Sleeps in the sun.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"only_a_session",
     {"-session", "10d2e3f4"},
     Screen::Offscreen,
     0,
     "Welcome, traveller.\n",
     nullptr,
     StartNoticeLine,
     false},
    {"no_display",
     {"bee"},
     Screen::None,
     1,
     "",
     nullptr,
     "faunapad: cannot open the device's window: no display was found: neither DISPLAY nor "
     "WAYLAND_DISPLAY is set.\n",
     true},
    {"unreachable_display",
     {"bee"},
     Screen::Unreachable,
     1,
     "",
     nullptr,
     "(DISPLAY=:65000, WAYLAND_DISPLAY is not set): could not connect to display :65000.\n",
     true},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase>
{
protected:
    TestFolder folder;
};

TEST_P(CommandLineTest, DoesWhatTheArgumentsAsk)
{
    const CommandLineCase &c = GetParam();
    DataFile data = sampleDataFile();
    data.topics.push_back({"RED ANT", "ant", "Bites."});
    writeSampleContent(data);
    const FolderState before = folderState();

    const Finished program =
        runToEnd(QStringLiteral(FAUNAPAD_PROGRAM), c.arguments, environmentFor(c.screen));

    EXPECT_EQ(program.exitCode, c.exitCode) << program.errors;
    if (c.output)
        EXPECT_EQ(program.output, c.output);
    else
        EXPECT_THAT(program.output, StartsWith(c.outputStart));
    if (c.exitCode == 0)
        EXPECT_EQ(program.errors, c.errors);
    else
        EXPECT_THAT(program.errors, HasSubstr(c.errors));
    // Power-off removes the working data file, so a device that ran leaves the same names.
    if (c.leavesFolderAlone) {
        EXPECT_TRUE(folderState() == before) << "the program wrote into the folder";
    }
    EXPECT_EQ(folderState().names, before.names);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(CommandLineCases),
                         RowName());

// The help lists what the program takes and nothing of Qt's own options.
TEST(CommandLineHelpTest, NamesTheOptionsAndTheName)
{
    const Finished help = runToEnd(QStringLiteral(FAUNAPAD_PROGRAM), {QStringLiteral("--help")});
    EXPECT_THAT(help.output, HasSubstr("-h, --help"));
    EXPECT_THAT(help.output, HasSubstr("-v, --version"));
    EXPECT_THAT(help.output, HasSubstr("NAME"));
    EXPECT_THAT(help.output, ::testing::Not(HasSubstr("session")));
    EXPECT_THAT(help.output, ::testing::Not(HasSubstr("platform")));
}

} // namespace
} // namespace faunapad::test
