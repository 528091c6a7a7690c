// faunapad-firstframe PROGRAM [ARGUMENTS...]: starts PROGRAM as a new process and prints, in
// milliseconds, the time from its start until the first line it writes to standard output.
// The device run unattended and faunapad-minimalwindow both write their first line right after
// their first frame is painted, queued behind that paint, so this is their start-up to the first
// frame, without what either does after it (the device's power-off, each one's exit). It waits
// for the program to end and fails, with a message, unless it wrote a line and ended with status
// 0. No Qt here: the timer's own start-up stays outside what it times.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

extern char **environ;

namespace {

double nowMs()
{
    using Ms = std::chrono::duration<double, std::milli>;
    return Ms(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int fail(const char *what)
{
    std::fprintf(stderr, "faunapad-firstframe: %s\n", what);
    return 1;
}

// Reads the program's output until its end, noting when the first line ended; false on a
// read error.
bool readOutput(int from, double &firstLineAt)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (firstLineAt < 0 && std::memchr(buffer, '\n', static_cast<size_t>(got)))
            firstLineAt = nowMs();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return fail("usage: faunapad-firstframe PROGRAM [ARGUMENTS...]");
    int output[2];
    if (pipe(output) != 0)
        return fail("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    const double startedAt = nowMs();
    pid_t program = 0;
    const int spawned = posix_spawnp(&program, argv[1], &actions, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0)
        return fail("cannot start the program");
    double firstLineAt = -1;
    const bool read = readOutput(output[0], firstLineAt);
    close(output[0]);
    int status = 0;
    while (waitpid(program, &status, 0) < 0) {
        if (errno != EINTR)
            return fail("lost the program");
    }
    if (!read)
        return fail("cannot read the program's output");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return fail("the program did not end with status 0");
    if (firstLineAt < 0)
        return fail("the program wrote no line");
    std::printf("%.3f\n", firstLineAt - startedAt);
    return 0;
}
