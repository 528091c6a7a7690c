/*
 * Runs the build's install and packaging steps into temporary folders and checks what comes out.
 * Outside programs are started through run(), which folds exit code and output into a Finished.
 * InstalledTree does the install, and InstallTest keeps it in a static pointer that is filled
 * before a suite's first test and emptied after its last, so the tests of a suite share one tree
 * and must leave it as they found it. LauncherTest adds a home folder for each test and starts the
 * launcher there. PackageTest stands apart from that chain and shares one built package among its
 * tests.
 */
#include "tests/support/testrows.h"
// The installed application: every file in its place, the desktop entry and the metainfo as
// their validators see them, the launcher starting the device in the user's working folder,
// and the Debian package. The device runs unattended (FAUNAPAD_UNATTENDED=1) on the offscreen
// platform: its messages go to standard error and it powers itself off once shown.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using faunapad::test::operator<<;
using faunapad::test::RowName;

// These namespace-level strings are built from top to bottom as the program starts, so AppId has
// to stay above the paths further down that are joined from it.
const QString AppId = QStringLiteral(FAUNAPAD_APP_ID);
// Looked for in the device's output as a sign that it really came up, which an exit code of zero
// alone does not show: --help ends with zero too.
const QString StartNotice =
    QStringLiteral("Click light blue button to exit Faunapad when you're done.");
// Has no leading slash because it is joined in two ways: below the temporary root, and after a '/'
// where the absolute path on the user's system is meant.
constexpr char Prefix[] = "usr";

struct Finished
{
    // Stays -1 unless the program ended by itself, so a check for 0 or 1 also rules out a crash or
    // a timeout.
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Runs a program to its end and returns what it printed. Without an environment argument the
// program gets that of the test run; the launcher tests pass their own instead.
Finished run(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged, so that a failing test can show errors in place among the other output, and so that
    // the device's messages on standard error are found in the same string.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program could not be started at all, so a wrong path ends here as well,
    // with -1 and the "did not finish" text.
    if (!process.waitForFinished(90'000)) {
        process.kill();
        // Waits for the killed process to be gone, so that it is not still running when the
        // QProcess is destroyed and what it had printed can be read.
        process.waitForFinished();
        return {-1, QStringLiteral("did not finish: ") + process.readAll()};
    }
    // After a crash exitCode() means nothing, so the exit status is looked at first.
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAll())};
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a comparison with expected text fails
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The content files the build shipped into the device folder.
QStringList shippedContentNames()
{
    // Sorted by name like namesIn(), because the two lists are compared element by element.
    return QDir(QStringLiteral(FAUNAPAD_DEVICE_DIR))
        .entryList({QStringLiteral("faunapad.dat"), QStringLiteral("*.img")}, QDir::Files,
                   QDir::Name);
}

QStringList namesIn(const QString &folder)
{
    // Hidden entries and folders are listed too, so that a stray one in the content folder makes
    // the comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Installs the build into a temporary root, as `cmake --install` with DESTDIR does.
class InstalledTree
{
public:
    // Only stores the outcome, since a fatal gtest assertion cannot be used in a constructor;
    // SetUpTestSuite() checks it.
    InstalledTree()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // DESTDIR is put in front of the absolute prefix, so files meant for /usr land in
        // <root>/usr. The installed files are thus laid out for /usr while nothing outside the
        // temporary root is written.
        environment.insert(QStringLiteral("DESTDIR"), m_root.path());
        installResult = run(QStringLiteral(CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(FAUNAPAD_BUILD_DIR),
                             QStringLiteral("--prefix"), QLatin1Char('/') + Prefix},
                            environment);
    }

    QString prefix() const { return m_root.filePath(QLatin1String(Prefix)); }
    // Takes a path relative to the prefix, like the constants below: "bin/faunapad" becomes
    // <root>/usr/bin/faunapad.
    QString path(const QString &relative) const { return prefix() + QLatin1Char('/') + relative; }

    Finished installResult;

private:
    // Owns the files: the folder is removed with this object, and paths taken from it are then
    // stale.
    QTemporaryDir m_root;
};

// The install folders come from the build as relative paths, and every path joined from them is
// relative to the prefix as well. The same constants therefore serve the installed tree, the
// service file's Exec line and the package listing.
const QString BinDir = QStringLiteral(INSTALL_BINDIR);
const QString LibexecDir = QStringLiteral(INSTALL_LIBEXECDIR);
const QString DataDir = QStringLiteral(INSTALL_DATADIR);
const QString Launcher = BinDir + QStringLiteral("/faunapad");
const QString Program = LibexecDir + QStringLiteral("/faunapad/faunapad");
const QString PackTool = BinDir + QStringLiteral("/faunapad-pack");
const QString PackToolManual = QStringLiteral(INSTALL_MANDIR "/man1/faunapad-pack.1.gz");
const QString DeviceManual = QStringLiteral(INSTALL_MANDIR "/man1/faunapad.1.gz");
const QString DocDir = DataDir + QStringLiteral("/doc/faunapad");
const QString Copyright = DocDir + QStringLiteral("/copyright");
const QString Changelog = DocDir + QStringLiteral("/changelog.gz");
const QString ContentDir = DataDir + QStringLiteral("/faunapad");
const QString DesktopEntry = DataDir + QStringLiteral("/applications/") + AppId + ".desktop";
const QString Metainfo = DataDir + QStringLiteral("/metainfo/") + AppId + ".metainfo.xml";
const QString BusService = DataDir + QStringLiteral("/dbus-1/services/") + AppId + ".service";

class InstallTest : public ::testing::Test
{
protected:
    // gtest calls this once for each suite, and the suites of the derived fixtures inherit it.
    // Each of them therefore installs anew rather than once for the whole program.
    static void SetUpTestSuite()
    {
        tree = std::make_unique<InstalledTree>();
        ASSERT_EQ(tree->installResult.exitCode, 0) << tree->installResult.output.toStdString();
    }
    // Destroying the tree deletes the installed files before the next suite makes its own.
    static void TearDownTestSuite() { tree.reset(); }

    static std::unique_ptr<InstalledTree> tree;
};

// One pointer serves InstallTest and all fixtures derived from it. That works because gtest runs
// suites one after another, so a suite finds it empty when it installs.
std::unique_ptr<InstalledTree> InstallTest::tree;

struct InstalledFileCase
{
    const char *label;
    QString path;
    bool executable;
};

class InstalledFileTest : public InstallTest,
                          public ::testing::WithParamInterface<InstalledFileCase>
{
};

TEST_P(InstalledFileTest, IsInPlace)
{
    const QFileInfo file(tree->path(GetParam().path));
    // Fatal, because the size and permissions of something that is not a file would only add
    // misleading failures.
    ASSERT_TRUE(file.isFile()) << file.filePath().toStdString();
    EXPECT_GT(file.size(), 0);
    // Compared both ways: a program without its execute permission fails, and so does a manual or
    // desktop entry that has one.
    EXPECT_EQ(file.isExecutable(), GetParam().executable);
}

INSTANTIATE_TEST_SUITE_P(
    Tree, InstalledFileTest,
    ::testing::Values(InstalledFileCase{"launcher", Launcher, true},
                      InstalledFileCase{"program", Program, true},
                      InstalledFileCase{"pack_tool", PackTool, true},
                      InstalledFileCase{"pack_tool_manual", PackToolManual, false},
                      InstalledFileCase{"device_manual", DeviceManual, false},
                      InstalledFileCase{"copyright", Copyright, false},
                      InstalledFileCase{"changelog", Changelog, false},
                      InstalledFileCase{"desktop_entry", DesktopEntry, false},
                      InstalledFileCase{"metainfo", Metainfo, false},
                      InstalledFileCase{"bus_service", BusService, false},
                      InstalledFileCase{"scalable_icon",
                                        DataDir + "/icons/hicolor/scalable/apps/" + AppId + ".svg",
                                        false}),
    RowName());

class InstalledIconTest : public InstallTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(InstalledIconTest, IsAPictureOfItsSize)
{
    const int size = GetParam();
    // "%2" occurs twice and both are filled by the one size, so 16 gives
    // .../hicolor/16x16/apps/<AppId>.png.
    const QString path = tree->path(
        QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(DataDir).arg(size).arg(AppId));
    // The format and size are asked of the file itself, so a picture put into the wrong size's
    // folder is noticed. For a missing file the format is empty and the size invalid, and both
    // checks fail.
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png") << path.toStdString();
    EXPECT_EQ(reader.size(), QSize(size, size));
}

INSTANTIATE_TEST_SUITE_P(Hicolor, InstalledIconTest, ::testing::Values(16, 32, 48, 64, 128, 256));

TEST_F(InstallTest, ContentFolderHoldsExactlyTheShippedContent)
{
    const QStringList shipped = shippedContentNames();
    // Without this an empty device folder and an empty installed one would compare equal and the
    // test would prove nothing.
    ASSERT_TRUE(shipped.contains(QStringLiteral("faunapad.dat")));
    const QString content = tree->path(ContentDir);
    EXPECT_EQ(namesIn(content), shipped);
    for (const QString &name : shipped) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(contentsOf(content + '/' + name),
                  contentsOf(QStringLiteral(FAUNAPAD_DEVICE_DIR "/") + name));
    }
}

TEST_F(InstallTest, DesktopEntryPassesItsValidatorSilently)
{
    const Finished check = run(QStringLiteral(DESKTOP_FILE_VALIDATE), {tree->path(DesktopEntry)});
    EXPECT_EQ(check.exitCode, 0);
    // The validator can print remarks and still exit with zero, so the output has to be empty as
    // well.
    EXPECT_EQ(check.output.trimmed(), QString()) << check.output.toStdString();
}

TEST_F(InstallTest, MetainfoPassesItsValidatorWithoutWarnings)
{
    // --no-net keeps the result independent of the network, as the addresses in the metainfo are
    // then not looked up.
    const Finished check =
        run(QStringLiteral(APPSTREAMCLI), {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                           QStringLiteral("--no-net"), tree->path(Metainfo)});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // With the multiline option "^" matches at the start of each line, so one "W: " line anywhere
    // fails the test, while notes of a lower level may be printed.
    EXPECT_FALSE(check.output.contains(
        QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
        << check.output.toStdString();
}

TEST_F(InstallTest, DesktopEntryNamesTheLauncherAndTheIcon)
{
    const QString entry = QString::fromUtf8(contentsOf(tree->path(DesktopEntry)));
    // The line breaks on both sides pin the whole line: "TryExec=faunapad" or "Exec=faunapad
    // --help" would not match.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=faunapad\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=") + AppId + '\n'));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nStartupWMClass=faunapad\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nDBusActivatable=true\n")));
    // The launcher's busy feedback, which the device ends once its window shows, or once it
    // has brought forward the device a second launch handed over to.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nStartupNotify=true\n")));
}

// The session bus starts the installed launcher, by its absolute path, for the name the desktop
// entry's launchers call.
TEST_F(InstallTest, BusServiceStartsTheLauncher)
{
    // The whole file is compared. With "bin" as the program folder the last line reads
    // Exec=/usr/bin/faunapad: the temporary root must not appear in it, since it exists only
    // during the test.
    EXPECT_EQ(contentsOf(tree->path(BusService)),
              QStringLiteral("[D-BUS Service]\nName=%1\nExec=/%2/%3\n")
                  .arg(AppId, QLatin1String(Prefix), Launcher)
                  .toUtf8());
}

// The installed authoring tool works without the build: it checks the installed content,
// and turns it back into sources that build again into the same files.
TEST_F(InstallTest, PackToolChecksAndUnpacksTheInstalledContent)
{
    // Runs the installed copy of the tool, not the one in the build folder.
    const QString tool = tree->path(PackTool);
    const Finished version = run(tool, {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, QStringLiteral("faunapad-pack " FAUNAPAD_VERSION "\n"));

    const QString content = tree->path(ContentDir);
    const Finished check = run(tool, {QStringLiteral("check"), content});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_FALSE(check.output.contains(QStringLiteral("error:"))) << check.output.toStdString();

    QTemporaryDir work;
    const QString sources = work.filePath(QStringLiteral("sources"));
    const QString rebuilt = work.filePath(QStringLiteral("rebuilt"));
    // Fatal, as is the check of the build after it, because each step reads the folder the one
    // before it wrote.
    ASSERT_EQ(run(tool, {QStringLiteral("unpack"), content, sources}).exitCode, 0);
    const Finished build = run(tool, {QStringLiteral("build"), sources, rebuilt});
    ASSERT_EQ(build.exitCode, 0) << build.output.toStdString();
    // The names are compared before the contents, because the loop walks only the installed names
    // and would not notice an additional rebuilt file.
    EXPECT_EQ(namesIn(rebuilt), namesIn(content));
    for (const QString &name : namesIn(content)) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(contentsOf(rebuilt + '/' + name), contentsOf(content + '/' + name));
    }
}

// Lets gzip write the text to its output and leaves the installed file as it is. The exit code is
// checked with EXPECT because a fatal assertion cannot be used in a function that returns a value.
QString uncompressed(const QString &path)
{
    const Finished text = run(QStringLiteral(GZIP), {QStringLiteral("-dc"), path});
    EXPECT_EQ(text.exitCode, 0) << path.toStdString();
    return text.output;
}

TEST_F(InstallTest, PackToolManualPageIsCompressedRoff)
{
    const QString page = uncompressed(tree->path(PackToolManual));
    EXPECT_TRUE(page.startsWith(QStringLiteral(".TH FAUNAPAD-PACK 1 ")))
        << page.left(80).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Faunapad " FAUNAPAD_VERSION)));
    // The commands are looked for with their ".B" markup, so a command merely mentioned in running
    // text does not count.
    for (const char *command : {"check", "build", "unpack", "info", "scramble"})
        EXPECT_TRUE(page.contains(QStringLiteral(".B faunapad-pack ") + command)) << command;
}

TEST_F(InstallTest, DeviceManualPageDescribesTheWorkingFolderAndItsFiles)
{
    const QString page = uncompressed(tree->path(DeviceManual));
    EXPECT_TRUE(page.startsWith(QStringLiteral(".TH FAUNAPAD 1 "))) << page.left(80).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Faunapad " FAUNAPAD_VERSION)));
    // The search runs over the page's roff source and not its formatted text, so each mention has
    // to be written here as it stands in the source, such as "faunapad-pack (1)" with its space.
    for (const char *mention : {"XDG_DATA_HOME", "FAUNAPAD_UNATTENDED", "temp.345", "temp.123",
                                "Only one device runs in a folder", "faunapad-pack (1)"})
        EXPECT_TRUE(page.contains(QLatin1String(mention))) << mention;
}

// Both licences in Debian's machine-readable form: the code under Expat (MIT), the shipped
// content under CC-BY-4.0, each with its full text from the repository's licence files.
TEST_F(InstallTest, CopyrightNamesBothLicencesWithTheirTexts)
{
    const QString copyright = QString::fromUtf8(contentsOf(tree->path(Copyright)));
    EXPECT_TRUE(copyright.startsWith(QStringLiteral(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    // Each piece starts with a line break, so it matches only at the start of a line, and the
    // pieces may come in any order.
    for (const char *paragraph :
         {"\nFiles: *\nCopyright: 2026 The Faunapad authors\nLicense: Expat\n",
          "\nFiles: assets/content/*\nCopyright: 2026 The Faunapad authors\n",
          "\nLicense: Expat\n Permission is hereby granted, free of charge,",
          "\nLicense: CC-BY-4.0\n Attribution 4.0 International\n .\n"})
        EXPECT_TRUE(copyright.contains(QLatin1String(paragraph))) << paragraph;
    // In this format the lines of a licence text start with a space and an empty line in it is
    // written " .". A truly empty line ends the paragraph, so one followed by an indented line
    // would mean a licence text cut in two.
    EXPECT_FALSE(copyright.contains(QStringLiteral("\n\n ")));
}

TEST_F(InstallTest, ChangelogNamesThisVersion)
{
    const QString changelog = uncompressed(tree->path(Changelog));
    // The start of the file is its newest entry. The closing bracket is part of the match, so for
    // version 1.2 an entry "(1.2-1)" would not do.
    EXPECT_TRUE(changelog.startsWith(QStringLiteral("faunapad (" FAUNAPAD_VERSION ") ")))
        << changelog.left(80).toStdString();
}

TEST_F(InstallTest, MetainfoNamesBothLicences)
{
    const QString metainfo = QString::fromUtf8(contentsOf(tree->path(Metainfo)));
    EXPECT_TRUE(
        metainfo.contains(QStringLiteral("<project_license>MIT AND CC-BY-4.0</project_license>")));
}

// The launcher run by a user with a home folder of their own.
class LauncherTest : public InstallTest
{
protected:
    QProcessEnvironment userEnvironment() const
    {
        // Starts out empty and takes over only PATH, so that a variable such as XDG_DATA_HOME set
        // where the tests run cannot move the working folder.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), home.path());
        // Lets the device run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("FAUNAPAD_UNATTENDED"), QStringLiteral("1"));
        return environment;
    }

    // An empty launcher name stands for the installed one; only the test that starts through a
    // link passes another.
    Finished launch(const QProcessEnvironment &environment, const QString &launcher = QString(),
                    const QStringList &arguments = {})
    {
        return run(launcher.isEmpty() ? tree->path(Launcher) : launcher, arguments, environment);
    }
    Finished launch() { return launch(userEnvironment()); }

    // Where the working folder is expected as long as XDG_DATA_HOME is not set, which is how
    // userEnvironment() leaves it.
    QString defaultWorkingFolder() const { return home.filePath(".local/share/faunapad"); }

    // Every shipped file is there, as a link to the installed one.
    void expectFilledWithLinks(const QString &folder) const
    {
        for (const QString &name : shippedContentNames()) {
            SCOPED_TRACE(name.toStdString());
            const QFileInfo file(folder + '/' + name);
            EXPECT_TRUE(file.isSymLink());
            // Both sides are resolved, so it does not matter if the temporary folder itself is
            // reached through a link. A dangling link resolves to an empty string and fails.
            EXPECT_EQ(file.canonicalFilePath(),
                      QFileInfo(tree->path(ContentDir + '/' + name)).canonicalFilePath());
        }
    }

    // Made anew for each test, unlike the shared tree, so no test sees the working folder another
    // one filled.
    QTemporaryDir home;
};

TEST_F(LauncherTest, StartsTheDeviceInAFreshWorkingFolderThatItFills)
{
    // Listed before the launch, to show afterwards that the device added nothing to the folder its
    // links point to.
    const QStringList installedContent = namesIn(tree->path(ContentDir));
    const Finished device = launch();
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    EXPECT_TRUE(device.output.contains(StartNotice)) << device.output.toStdString();
    expectFilledWithLinks(defaultWorkingFolder());
    // Power-off removed the working data file; the installation gained nothing.
    EXPECT_FALSE(QFileInfo::exists(defaultWorkingFolder() + "/temp.345"));
    EXPECT_EQ(namesIn(tree->path(ContentDir)), installedContent);
}

TEST_F(LauncherTest, StartsAgainInTheFolderItFilledBefore)
{
    // The first run leaves the folder filled, so the second meets a link for each shipped file and
    // has to cope with finding them there.
    ASSERT_EQ(launch().exitCode, 0);
    const Finished again = launch();
    EXPECT_EQ(again.exitCode, 0) << again.output.toStdString();
    expectFilledWithLinks(defaultWorkingFolder());
}

TEST_F(LauncherTest, StartsThroughALinkToTheLauncher)
{
    const QString link = home.filePath(QStringLiteral("faunapad-link"));
    // The link lies in the home folder, with neither the program nor the content beside it. The
    // launcher therefore has to find them from the place the link leads to.
    ASSERT_TRUE(QFile::link(tree->path(Launcher), link));
    const Finished device = launch(userEnvironment(), link);
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    expectFilledWithLinks(defaultWorkingFolder());
}

TEST_F(LauncherTest, KeepsTheUsersOwnFilesAndReplacesDanglingLinks)
{
    const QString folder = defaultWorkingFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    // A real copy, with which the device can start. It has the same bytes as the installed file,
    // so only its not being a link shows afterwards that it was kept.
    ASSERT_TRUE(QFile::copy(tree->path(ContentDir + "/faunapad.dat"), folder + "/faunapad.dat"));
    // The folder "gone" is never made, so this link leads nowhere, and the launcher has to replace
    // it although the name is taken.
    ASSERT_TRUE(QFile::link(home.filePath("gone/start.img"), folder + "/start.img"));

    const Finished device = launch();
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    EXPECT_FALSE(QFileInfo(folder + "/faunapad.dat").isSymLink());
    EXPECT_EQ(QFileInfo(folder + "/start.img").canonicalFilePath(),
              QFileInfo(tree->path(ContentDir + "/start.img")).canonicalFilePath());
}

TEST_F(LauncherTest, ReportsAFailedStartUpAsAFailure)
{
    const QString folder = defaultWorkingFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile broken(folder + "/faunapad.dat");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a data file");
    // Closed here so that the bytes are on disk before the device opens the file.
    broken.close();

    const Finished device = launch();
    // Exactly 1, as run() gives -1 for a crash or a timeout, which would not be a reported
    // failure.
    EXPECT_EQ(device.exitCode, 1) << device.output.toStdString();
    EXPECT_TRUE(device.output.contains(QStringLiteral("faunapad.dat")))
        << device.output.toStdString();
}

TEST_F(LauncherTest, PassesTheCommandLineToTheDevice)
{
    const Finished device = launch(userEnvironment(), QString(), {QStringLiteral("shiverfin")});
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    // This text on the output shows that the argument passed through the launcher and reached the
    // device.
    EXPECT_TRUE(device.output.contains(QStringLiteral("A pale blue seal of the ice floes")))
        << device.output.toStdString();
}

// What the launcher says where it cannot give the device a working folder; the help and the
// version need none.
struct HomeCase
{
    const char *label;
    const char *home; // nullptr: not set
    QStringList arguments;
    int exitCode;
    const char *output; // what the output begins with
};

class HomeTest : public LauncherTest, public ::testing::WithParamInterface<HomeCase>
{
};

TEST_P(HomeTest, ExplainsWhatIsWrong)
{
    const HomeCase &c = GetParam();
    QProcessEnvironment environment = userEnvironment();
    // Taken out first, so that a row with nullptr really runs without HOME and not with the
    // fixture's folder.
    environment.remove(QStringLiteral("HOME"));
    if (c.home)
        environment.insert(QStringLiteral("HOME"), QLatin1String(c.home));
    const Finished device = launch(environment, QString(), c.arguments);
    EXPECT_EQ(device.exitCode, c.exitCode) << device.output.toStdString();
    // Only the beginning is compared, so the message has to come first, and the rest of the usage
    // text can change without touching this test.
    EXPECT_TRUE(device.output.startsWith(QLatin1String(c.output))) << device.output.toStdString();
}

// "home" is refused like an unset HOME because it is not an absolute path. /proc passes that
// check, but no folder can be made in it even by root, so the row gives the same result whoever
// runs the tests.
INSTANTIATE_TEST_SUITE_P(
    Launcher, HomeTest,
    ::testing::Values(
        HomeCase{"unset", nullptr, {}, 1, "faunapad: HOME is not set to a folder"},
        HomeCase{"relative", "home", {}, 1, "faunapad: HOME is not set to a folder"},
        HomeCase{"where_nothing_can_be_made",
                 "/proc",
                 {},
                 1,
                 "faunapad: cannot make the working folder /proc/.local/share/faunapad"},
        HomeCase{"help_needs_none", nullptr, {"--help"}, 0, "Usage: faunapad [options]"},
        HomeCase{"version_needs_none", nullptr, {"--version"}, 0, "faunapad " FAUNAPAD_VERSION}),
    RowName());

struct DataHomeCase
{
    const char *label;
    const char *xdgDataHome;   // nullptr: not set; "~" stands for the home folder
    const char *workingFolder; // below the home folder
};

class DataHomeTest : public LauncherTest, public ::testing::WithParamInterface<DataHomeCase>
{
};

TEST_P(DataHomeTest, WorkingFolderFollowsTheDataHome)
{
    const DataHomeCase &c = GetParam();
    QProcessEnvironment environment = userEnvironment();
    // An empty string is still set in the environment; only nullptr leaves the variable out. The
    // rows "unset" and "empty" are thus two different cases.
    if (c.xdgDataHome)
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           QString::fromLatin1(c.xdgDataHome).replace('~', home.path()));
    const Finished device = launch(environment);
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    expectFilledWithLinks(home.filePath(QLatin1String(c.workingFolder)));
}

// The test itself puts the home folder in place of "~", so "~/data" is passed as <home>/data and
// the device is expected in <home>/data/faunapad. "data" has no "~" and stays relative, which the
// XDG rules say to ignore, so the default folder is expected.
INSTANTIATE_TEST_SUITE_P(
    Xdg, DataHomeTest,
    ::testing::Values(DataHomeCase{"unset", nullptr, ".local/share/faunapad"},
                      DataHomeCase{"absolute", "~/data", "data/faunapad"},
                      DataHomeCase{"with_spaces", "~/my data", "my data/faunapad"},
                      DataHomeCase{"empty", "", ".local/share/faunapad"},
                      DataHomeCase{"relative_is_ignored", "data", ".local/share/faunapad"}),
    RowName());

// The Debian package, made by CPack from the same install rules.
class PackageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        packaging = std::make_unique<QTemporaryDir>();
        // -B sends the package to the temporary folder, so the build folder's own packages are
        // neither replaced nor picked up.
        const Finished cpack =
            run(QStringLiteral(CPACK_COMMAND),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(FAUNAPAD_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                 packaging->path()});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.output.toStdString();
        const QStringList debs = QDir(packaging->path()).entryList({QStringLiteral("*.deb")});
        // The tests work on the first match, so there must be exactly one; being fatal, this also
        // keeps first() from being called on an empty list.
        ASSERT_EQ(debs.size(), 1);
        package = packaging->filePath(debs.first());
    }
    static void TearDownTestSuite() { packaging.reset(); }

    static Finished dpkgDeb(const QStringList &arguments)
    {
        return run(QStringLiteral(DPKG_DEB), arguments);
    }

    static std::unique_ptr<QTemporaryDir> packaging;
    // Full path of the package, usable only while packaging holds its folder.
    static QString package;
};

std::unique_ptr<QTemporaryDir> PackageTest::packaging;
QString PackageTest::package;

TEST_F(PackageTest, DependsOnTheLibrariesTheProgramLinks)
{
    const Finished depends =
        dpkgDeb({QStringLiteral("--field"), package, QStringLiteral("Depends")});
    ASSERT_EQ(depends.exitCode, 0);
    // Searched for and not compared whole, because the field lists many packages and may give a
    // version condition after a name.
    EXPECT_TRUE(depends.output.contains(QStringLiteral("libqt6widgets6")))
        << depends.output.toStdString();
    EXPECT_TRUE(depends.output.contains(QStringLiteral("libc6"))) << depends.output.toStdString();
    // The X11 start-up notification of a launch handed over.
    EXPECT_TRUE(depends.output.contains(QStringLiteral("libxcb1"))) << depends.output.toStdString();
    // A font package holds no library to link, so this dependency cannot follow from the program's
    // libraries.
    EXPECT_TRUE(depends.output.contains(QStringLiteral("fonts-dejavu-core")))
        << depends.output.toStdString();
}

TEST_F(PackageTest, RecommendsTheWaylandPlugin)
{
    const Finished recommends =
        dpkgDeb({QStringLiteral("--field"), package, QStringLiteral("Recommends")});
    ASSERT_EQ(recommends.exitCode, 0);
    // Compared whole, unlike Depends, so a further recommendation has to be added here too. Qt
    // loads its platform plugins at run time, so linking does not show the need for this one.
    EXPECT_EQ(recommends.output.trimmed(), QStringLiteral("qt6-wayland"));
}

TEST_F(PackageTest, HoldsTheInstalledFilesUnderUsr)
{
    const Finished listing = dpkgDeb({QStringLiteral("--contents"), package});
    ASSERT_EQ(listing.exitCode, 0);
    for (const QString &path :
         {Launcher, Program, PackTool, PackToolManual, DeviceManual, Copyright, Changelog,
          ContentDir + "/faunapad.dat", DesktopEntry, Metainfo, BusService}) {
        // The path is the last thing on a listing line, so the space before it and the line break
        // after it pin it whole: the entry for "faunapad-pack" does not count as the launcher
        // "faunapad".
        EXPECT_TRUE(listing.output.contains(QStringLiteral(" ./usr/") + path + '\n'))
            << path.toStdString();
    }
}

// Debian's own check of a package, with every tag it knows of down to the pedantic ones.
TEST_F(PackageTest, LintianFindsNoErrorsOrWarnings)
{
    // A build that found no lintian leaves the path empty, and the test is then skipped and not
    // failed.
    if (QStringLiteral(LINTIAN).isEmpty())
        GTEST_SKIP() << "lintian is not installed (Debian package lintian)";
    const Finished check =
        run(QStringLiteral(LINTIAN), {QStringLiteral("--pedantic"), QStringLiteral("--fail-on"),
                                      QStringLiteral("error,warning"), package});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    // Pedantic remarks start with another letter and may be printed; only lines starting with "E:
    // " or "W: " fail the test.
    EXPECT_FALSE(check.output.contains(
        QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
        << check.output.toStdString();
}

TEST_F(PackageTest, ItsLauncherStartsTheDevice)
{
    QTemporaryDir unpacked;
    // Only unpacks the files, which needs no root rights and installs nothing. The launcher then
    // lies below a temporary folder and has to find its program and content from there.
    ASSERT_EQ(dpkgDeb({QStringLiteral("--extract"), package, unpacked.path()}).exitCode, 0);
    QTemporaryDir home;
    // The same variables as LauncherTest's userEnvironment(), which this fixture does not inherit;
    // a change to one belongs in the other.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FAUNAPAD_UNATTENDED"), QStringLiteral("1"));
    const Finished device = run(unpacked.filePath("usr/" + Launcher), {}, environment);
    EXPECT_EQ(device.exitCode, 0) << device.output.toStdString();
    EXPECT_TRUE(device.output.contains(StartNotice));
    EXPECT_TRUE(QFileInfo(home.filePath(".local/share/faunapad/faunapad.dat")).isSymLink());
}

} // namespace
