// The folder lock, tried from a child process that may run as another user: the lock is
// per open folder, so a second FolderLock in one process would be refused too, but who holds
// it and what the child may read are what the messages depend on.

#include "scramble/error.h"
#include "scramble/folderlock.h"
#include "tests/support/contentfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace faunapad {
namespace {

using ::testing::HasSubstr;

// A user other than the test's, for the child to become; only root can become another.
constexpr uid_t OtherUser = 65534;

// What taking the lock in the current folder says in a child process, run as `user`: the
// message it was refused with, "taken", or what kept the child from starting.
std::string lockInChild(uid_t user)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        if (user != ::geteuid() && (::setgid(user) != 0 || ::setuid(user) != 0)) {
            result = "cannot become the other user";
        } else {
            try {
                const FolderLock lock;
                result = "taken";
            } catch (const Error &refused) {
                result = refused.what();
            }
        }
        [[maybe_unused]] const ssize_t written = ::write(channel[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[1024];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

class FolderLockTest : public ::testing::Test
{
protected:
    test::TestFolder folder;
};

TEST_F(FolderLockTest, ASecondDeviceOfTheSameUserIsToldToTurnTheFirstOff)
{
    EXPECT_EQ(lockInChild(::geteuid()), "taken");
    const FolderLock held;
    EXPECT_THAT(lockInChild(::geteuid()),
                HasSubstr("Another Faunapad device is already running in the folder \u201c"));
}

TEST_F(FolderLockTest, ALockOfAnotherUserIsNamedAsSuch)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can run the child as another user";
    std::filesystem::permissions(".", std::filesystem::perms::all);
    const FolderLock held;
    EXPECT_THAT(lockInChild(OtherUser),
                HasSubstr("Another user, \u201croot\u201d, is already running a Faunapad "
                          "device in the folder"));
}

// A folder the device may enter and write but not read cannot be locked: the device is
// refused instead of going on without the lock.
TEST_F(FolderLockTest, AFolderThatCannotBeReadIsRefusedWithTheReason)
{
    // Root reads every folder: the child then runs as another user who owns this one.
    const uid_t user = ::geteuid() == 0 ? OtherUser : ::geteuid();
    if (user != ::geteuid()) {
        ASSERT_EQ(::chown(".", user, static_cast<gid_t>(-1)), 0) << std::strerror(errno);
    }
    ASSERT_EQ(::chmod(".", 0311), 0);
    const std::string refused = lockInChild(user);
    ::chmod(".", 0700);
    EXPECT_THAT(refused, HasSubstr("Cannot claim the folder"));
    EXPECT_THAT(refused, HasSubstr("Permission denied"));
}

} // namespace
} // namespace faunapad
