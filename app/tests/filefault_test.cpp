/*
 * Makes the file system fail under the running device and checks what it reports, what it leaves
 * on disk and whether it keeps working. Tests that need a full or read-only disk run in a forked
 * child with its own mounts, where a small tmpfs covers the test folder. The child packs what it
 * saw into one string and sends it through a pipe, and the parent makes the checks on that string
 * or skips the test if the machine refuses the mounts. The other tests damage files directly in
 * the test folder.
 */
#include "app/elements.h"
#include "tests/support/devicefixture.h"
#include "tests/support/testrows.h"

#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QThreadPool>
#include <QWindow>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace faunapad::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// The usual answer of the update button, which the last test uses to show that a button not
// reading the data file still works.
const QString UpdateNotice =
    QStringLiteral("This feature was taken out to make the download time shorter.  It is "
                   "assumed you have your own browser.");

// write() may accept only part of the text, so the loop goes on from the first byte not yet taken.
// An empty text counts as written.
bool writeAll(int fd, const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool writeProcFile(const char *name, const std::string &text)
{
    const int fd = ::open(name, O_WRONLY);
    const bool ok = fd >= 0 && writeAll(fd, text);
    if (fd >= 0)
        ::close(fd);
    return ok;
}

// A private mount namespace: as root directly, otherwise inside a user namespace that maps
// this user to root.
std::optional<std::string> enterPrivateMounts()
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
    } else {
        // The ids are read before unshare, because inside a new user namespace without a map the
        // process sees only the overflow ids.
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        // The order matters: Linux lets a process without privileges write gid_map only after
        // setgroups has been denied. A map such as "0 1000 1" makes the one outside id 1000 appear
        // as 0 inside, which gives the child the right to mount in its own namespace.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return std::string("cannot make a user namespace: ") + std::strerror(errno);
    }
    // Mounts may be shared between namespaces, and then the tmpfs and the read-only remount would
    // also reach the rest of the machine. Making the whole tree private keeps them in the child.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make mounts private: ") + std::strerror(errno);
    return std::nullopt;
}

// The pipe carries nothing but text, so this prefix alone tells a machine that can't run the test
// from a result. No body may return a string that starts with it.
constexpr const char SkipMark[] = "SKIP: ";

// Runs `body` in a child process in which a fresh tmpfs (mount data `options`) lies over
// `folder`, the current folder; the mount vanishes with the child. Returns what `body`
// returned, or the reason the machine cannot do this, after SkipMark.
std::string inOwnTmpfs(const std::string &folder, const char *options,
                       const std::function<std::string()> &body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "pipe failed";
    // The child holds only the forking thread: end the pool's idle threads first, or the child's
    // pool would hand work to threads it does not have and wait for it for ever.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Each step needs the one before it. The chdir comes after the mount because a current
        // folder entered earlier would still be the covered one, and relative names would miss the
        // tmpfs.
        std::string result;
        if (const std::optional<std::string> refused = enterPrivateMounts())
            result = SkipMark + *refused;
        else if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options) != 0)
            result = SkipMark + std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        else if (::chdir(folder.c_str()) != 0)
            result = "cannot enter the tmpfs";
        else
            result = body();
        // The result must be sent before _exit, which runs no destructors and no exit handlers.
        // That is intended: the fixture and its folder belong to the parent, which is still using
        // them.
        writeAll(channel[1], result);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    // Reading ends only when no write end of the pipe is open, which is why the parent closes its
    // own first. The pipe is emptied before waitpid, since a child with more output than the pipe
    // holds would block in write and never exit.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child leaves through _exit on its normal path, so any other end, such as a signal, is
    // reported as a crash instead of passing on half a result.
    if (!WIFEXITED(status))
        return "the child process crashed";
    return result;
}

// rfind with position 0 looks at the start of the string only. GTEST_SKIP returns from the
// function it stands in, so the macro belongs directly in the test body and not in a helper.
#define SKIP_IF_UNSUPPORTED(outcome)                                                               \
    if ((outcome).rfind(SkipMark, 0) == 0)                                                         \
    GTEST_SKIP() << (outcome)

// Fills the file system of the current folder, then frees `spare` bytes again.
void fillTheDisk(std::size_t spare)
{
    {
        // The inner block closes the stream before the size is read, so nothing is left in its
        // buffer. Cutting the file then frees the space: a filler of 1,000,000 bytes with 65,536
        // to spare is cut to 934,464, and one smaller than the spare becomes empty.
        std::ofstream filler("filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            ;
    }
    const auto size = fs::file_size("filler");
    fs::resize_file("filler", size > spare ? size - spare : 0);
}

void freeTheDisk()
{
    fs::remove("filler");
}

// Each name is followed by a space, so a test can look for "temp.345 " and not be misled by a
// message, where a quotation mark follows the name.
std::string folderListing()
{
    std::string names;
    for (const auto &entry : fs::directory_iterator("."))
        names += entry.path().filename().string() + " ";
    return names;
}

class FileFaultTest : public DeviceTest
{
protected:
    // Gives one line such as "loaded | first message | second message", the only form in which the
    // child's state reaches the parent.
    std::string outcome(bool loaded) const
    {
        return std::string(loaded ? "loaded" : "refused") + " | " +
               platform.messages.join(" | ").toStdString();
    }
};

TEST_F(FileFaultTest, ReadOnlyFolderAtStartUpIsExplained)
{
    const std::string folderPath = folder.path();
    const std::string result = inOwnTmpfs(folderPath, "size=4m", [&] {
        // The content has to be written before the remount, which makes the whole tmpfs read-only
        // for everything after it.
        writeSampleContent();
        if (::mount(nullptr, folderPath.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("cannot make the folder read-only");
        const bool loaded = start();
        return outcome(loaded) + " | " + folderListing();
    });
    SKIP_IF_UNSUPPORTED(result);
    EXPECT_EQ(result.rfind("refused | ", 0), 0u) << result;
    EXPECT_THAT(result,
                HasSubstr("Cannot create \u201c.temp.345.partial\u201d, the new copy of the "
                          "working file \u201ctemp.345\u201d: Read-only file system."));
    EXPECT_THAT(result, Not(HasSubstr("temp.345 ")));
}

// Power-off still ends the program, with status 0, but first says the working copy is left.
TEST_F(FileFaultTest, PowerOffThatCannotRemoveTheWorkingFileSaysSo)
{
    const std::string folderPath = folder.path();
    const std::string result = inOwnTmpfs(folderPath, "size=4m", [&] {
        writeSampleContent();
        if (!start())
            return outcome(false);
        // The device starts while the folder can still be written, so that the working file
        // exists, and only its removal at power-off meets the read-only folder.
        if (::mount(nullptr, folderPath.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("cannot make the folder read-only");
        click("imgPower");
        // The test platform keeps the end status instead of ending the process, so the child can
        // go on to report it. "no" would mean that the program wasn't asked to end.
        const std::string ended = platform.endStatus ? std::to_string(*platform.endStatus) : "no";
        return outcome(true) + " | ended " + ended + " | " + folderListing();
    });
    SKIP_IF_UNSUPPORTED(result);
    EXPECT_THAT(result,
                HasSubstr(" | Cannot remove the working file \u201ctemp.345\u201d: Read-only file "
                          "system. | ended 0 | "));
}

// The old working copy stays whole and no cut-off copy is left to be read as if whole.
// The window manager's close, as the window system delivers it to the window, closes the
// device, which ends the program; the working files go with the device.
TEST_F(FileFaultTest, TheWindowManagersCloseLeavesNoWorkingFile)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    search(QStringLiteral("ant"));
    ASSERT_TRUE(fileExists("temp.345"));
    QCloseEvent close;
    // The event goes to the native window's object and not to the widget, the way a real close
    // request arrives. Destroying the window afterwards takes the device with it, and only then
    // are the files looked for.
    QCoreApplication::sendEvent(window->windowHandle(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_FALSE(window->isVisible());
    window.reset();
    EXPECT_FALSE(fileExists("temp.345"));
    EXPECT_FALSE(fileExists("temp.123"));
}

TEST_F(FileFaultTest, DiskFullWhileDecodingTheDataFileIsExplained)
{
    const std::string result = inOwnTmpfs(folder.path(), "size=1m", [&] {
        DataFile data = sampleDataFile();
        // The body of 300,000 characters can't fit into the 64 KiB left free, so decoding runs out
        // of space partway. The old working copy is put in place before the disk is filled and
        // must be unchanged afterwards.
        data.extraBody = std::string(300'000, '.') + "\r\n";
        writeSampleContent(data);
        writeFile("temp.345", "an old working copy");
        fillTheDisk(64 * 1024);
        const bool loaded = start();
        return outcome(loaded) + " | " + readFile("temp.345") + " | " + folderListing();
    });
    SKIP_IF_UNSUPPORTED(result);
    EXPECT_EQ(result.rfind("refused | ", 0), 0u) << result;
    EXPECT_THAT(result,
                HasSubstr("Cannot write the working file \u201ctemp.345\u201d: No space left on "
                          "device."));
    EXPECT_THAT(result, HasSubstr(" | an old working copy | "));
    EXPECT_THAT(result, Not(HasSubstr(".partial")));
}

TEST_F(FileFaultTest, DiskFullWhileDecodingAPictureIsExplainedAndTheDeviceRecovers)
{
    const std::string result = inOwnTmpfs(folder.path(), "size=1m", [&] {
        writeSampleContent();
        if (!start())
            return outcome(false);
        fillTheDisk(0);
        search(QStringLiteral("ant"));
        // What the failure left behind is recorded before space is freed, because the second
        // search is expected to succeed and would change the picture and the files.
        std::string seen = outcome(true) + " | " + shownPicture() + " | " +
                           (fileExists("temp.123") ? "temp.123 left" : "temp.123 gone") + " | " +
                           folderListing();
        freeTheDisk();
        search(QStringLiteral("ant"));
        return seen + " | then " + shownPicture() + " " + outputText().toStdString();
    });
    SKIP_IF_UNSUPPORTED(result);
    EXPECT_THAT(result,
                HasSubstr("Cannot write the working file \u201ctemp.123\u201d: No space left on "
                          "device."));
    EXPECT_THAT(result, HasSubstr(" | start | "));
    EXPECT_THAT(result, HasSubstr("temp.123 gone"));
    EXPECT_THAT(result, Not(HasSubstr(".partial")));
    EXPECT_THAT(result, HasSubstr(" | then ant A small hard worker."));
}

// Links planted at the working names (and at the name the new copy is written under) are
// replaced; the files they point at stay as they were.
TEST_F(FileFaultTest, PlantedLinksAreReplacedNotWrittenThrough)
{
    writeSampleContent();
    fs::create_directory("elsewhere");
    const char *const planted[] = {"temp.345", "temp.123", ".temp.345.partial",
                                   ".temp.123.partial"};
    for (const char *name : planted) {
        const std::string victim = std::string("elsewhere/") + name;
        writeFile(victim, "keep me");
        // The link's target is relative to the folder holding the link, here the current folder,
        // so each link leads to its own file in elsewhere.
        fs::create_symlink(victim, name);
    }
    ASSERT_TRUE(start());
    search(QStringLiteral("bee"));
    EXPECT_EQ(outputText(), QStringLiteral("Buzzes, makes honey."));
    for (const char *name : planted)
        EXPECT_EQ(readFile(std::string("elsewhere/") + name), "keep me") << name;
    // Reading follows links, so the right content alone wouldn't show that the link was replaced.
    // is_symlink looks at the name itself.
    EXPECT_FALSE(fs::is_symlink("temp.345"));
    EXPECT_EQ(readFile("temp.345"), sampleDataFile().bytes());
}

// One way of spoiling the working file after the device has started. The function acts on the
// current folder, and the third field is text that every resulting message must contain.
struct VanishedCase
{
    const char *label;
    std::function<void()> replace; // what happens to the working data file
    const char *named;
};

class WorkingFileFaultTest : public FileFaultTest,
                             public ::testing::WithParamInterface<VanishedCase>
{
};

using faunapad::test::operator<<;

// Every reading button reports the fault by name; the device keeps working.
TEST_P(WorkingFileFaultTest, IsReportedByEveryButtonAndTheDeviceKeepsWorking)
{
    writeSampleContent();
    ASSERT_TRUE(start());
    GetParam().replace();
    for (const char *name : {"ImgSearch", "imgNextTopic", "imgListTopics", "imgVersion"}) {
        SCOPED_TRACE(name);
        const qsizetype before = platform.messages.size();
        click(name);
        // Exactly one message per click: silence and a repeated report both fail. It is an
        // assertion because the next check reads the last message.
        ASSERT_EQ(platform.messages.size(), before + 1);
        EXPECT_TRUE(platform.messages.last().contains(QString::fromUtf8(GetParam().named)))
            << platform.messages.last().toStdString();
        EXPECT_FALSE(lightIsLit());
    }
    click("imgUpDate");
    EXPECT_EQ(platform.messages.last(), UpdateNotice);
    // None of the faults may have asked the program to end.
    EXPECT_FALSE(platform.endStatus);
}

// The deleted file fails with the system's own reason, while the folder exists under the right
// name and must be refused for its kind. The file is removed first because a folder can't be
// created over it.
INSTANTIATE_TEST_SUITE_P(
    WorkingFile, WorkingFileFaultTest,
    ::testing::Values(VanishedCase{"deleted", [] { fs::remove("temp.345"); },
                                   "\u201ctemp.345\u201d): No such file or directory."},
                      VanishedCase{"replaced_by_a_folder",
                                   [] {
                                       fs::remove("temp.345");
                                       fs::create_directory("temp.345");
                                   },
                                   "\u201ctemp.345\u201d): it is not a regular file."}),
    RowName());

} // namespace
} // namespace faunapad::test
