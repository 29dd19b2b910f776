/*
 * Starts programs by path, handing the argument vector straight to posix_spawn or execv.
 * StartProcess builds on SpawnProcess and adds a detached thread that waits for the child, so its
 * caller must not wait for that id as well. Failures are described in the error buffer.
 */
#include "platform/Process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace plat {

pid_t SpawnProcess(const char* const argv[], char* error, size_t errorSize)
{
    if (error != nullptr && errorSize > 0) {
        error[0] = '\0';
    }
    if (argv == nullptr || argv[0] == nullptr || argv[0][0] == '\0') {
        if (error != nullptr && errorSize > 0) {
            snprintf(error, errorSize, "StartProcess --> no program given");
        }
        return -1;
    }
    pid_t pid = -1;
    // posix_spawn returns the error number itself instead of relying on errno, so rc is what
    // strerror gets.
    const int rc = posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        if (error != nullptr && errorSize > 0) {
            snprintf(error, errorSize, "StartProcess --> cannot start >%s<: %s", argv[0], strerror(rc));
        }
        return -1;
    }
    return pid;
}

void ReplaceProcess(const char* const argv[], char* error, size_t errorSize)
{
    if (argv == nullptr || argv[0] == nullptr || argv[0][0] == '\0') {
        snprintf(error, errorSize, "ReplaceProcess --> no program given");
        return;
    }
    execv(argv[0], const_cast<char* const*>(argv));
    snprintf(error, errorSize, "ReplaceProcess --> cannot run >%s<: %s", argv[0], strerror(errno));
}

pid_t StartProcess(const char* const argv[], char* error, size_t errorSize)
{
    const pid_t pid = SpawnProcess(argv, error, errorSize);
    if (pid < 0) {
        return -1;
    }
    try {
        // The detached thread can outlive this call, so it takes its own copy of pid.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error& failure) {
        // The program runs; only its exit status stays uncollected until this process ends.
        if (error != nullptr && errorSize > 0) {
            // The text is set although the start succeeded: callers must judge by the returned id,
            // not by an empty error.
            snprintf(error, errorSize, "StartProcess --> >%s< started, no thread to wait for it: %s", argv[0],
                     failure.what());
        }
    }
    return pid;
}

pid_t CurrentProcessId()
{
    return getpid();
}

void EndWithParent(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Checked after arming the signal: a parent that ended earlier triggers none, but getppid then
    // differs from parent.
    if (getppid() != parent) {
        raise(SIGTERM);
    }
}

} // namespace plat
