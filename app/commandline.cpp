/*
 * Turns the process's arguments into one CommandLine value that says whether to start, perhaps
 * with a name to search, or to print a text and end. argumentsOf makes the list that
 * readCommandLine parses, and printCommandLineEnd writes out a result whose exitStatus is set.
 * Parsing itself prints nothing and never ends the process, so the caller decides what happens
 * next. Qt's options are declared to the parser only so that it steps over them; their values are
 * not kept.
 */
#include "app/commandline.h"

#include "app/messages.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace faunapad {

namespace {

// The options QGuiApplication, QApplication and Qt's X11 platform take out of the command line
// for themselves, with or without a value; session managers restart programs with -session.
const char *const QtOptionsWithValue[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "style",
                                          "stylesheet",
                                          "display",
                                          "name",
                                          "visual",
                                          "qmljsdebugger"};
const char *const QtFlags[] = {"reverse", "widgetcount", "testability",
                               "nograb",  "dograb",      "qdevel"};

// Both tables must be registered before parsing, since the parser reports an undeclared option as
// an error.
void addQtOptions(QCommandLineParser &parser)
{
    // A non-empty value name makes the parser consume the next argument: with it, "-platform xcb
    // fox" leaves only "fox" as a name; without it, "xcb" would join the search.
    auto addHidden = [&parser](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setValueName(valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : QtOptionsWithValue)
        addHidden(name, QStringLiteral("value"));
    for (const char *name : QtFlags)
        addHidden(name, QString());
}

// A set exitStatus is what marks a command line as ending; the starting path leaves it empty.
CommandLine ending(int status, const QString &text, bool isError)
{
    CommandLine command;
    command.exitStatus = status;
    command.text = text;
    command.textIsError = isError;
    return command;
}

QString helpText(const QCommandLineParser &parser)
{
    // Without an application object the parser cannot know the program's name.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), messages::ProgramName);
    return text;
}

} // namespace

// The parser skips the first argument as the program's path, so a list without it would lose a
// word.
CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform xcb"), as X11 programs' are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(messages::CommandDescription);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  messages::HelpOption);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     messages::VersionOption);
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);
    parser.addPositionalArgument(QStringLiteral("NAME"), messages::NameArgument,
                                 QStringLiteral("[NAME...]"));

    // Errors are checked first: an unknown option beside --help gives the usage error and status
    // 2. Help in turn wins over version.
    if (!parser.parse(arguments))
        return ending(2, messages::usageError(parser.errorText()), true);
    if (parser.isSet(help))
        return ending(0, helpText(parser), false);
    if (parser.isSet(version))
        return ending(0, messages::versionLine(QStringLiteral(FAUNAPAD_VERSION)), false);

    CommandLine command;
    const QStringList words = parser.positionalArguments();
    // Unquoted words form one name: the arguments red and fox give "red fox". With no words, name
    // stays unset rather than becoming an empty string.
    if (!words.isEmpty())
        command.name = words.join(QLatin1Char(' '));
    return command;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printCommandLineEnd(const CommandLine &command)
{
    std::FILE *stream = command.textIsError ? stderr : stdout;
    // fputs adds no line break, so the text must bring its own.
    std::fputs(command.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return command.exitStatus.value_or(0);
}

} // namespace faunapad
