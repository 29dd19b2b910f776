#include "platform/Process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <unistd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace plat {
namespace {
constexpr int kMaxChildren = 32;
pid_t g_children[kMaxChildren] = {};
} // namespace

void ReapFinishedProcesses()
{
    for (pid_t& child : g_children) {
        if (child > 0) {
            int status = 0;
            const pid_t r = waitpid(child, &status, WNOHANG);
            if (r == child || (r < 0 && errno == ECHILD)) {
                child = 0;
            }
        }
    }
}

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
    ReapFinishedProcesses();
    const pid_t pid = SpawnProcess(argv, error, errorSize);
    if (pid < 0) {
        return -1;
    }
    for (pid_t& child : g_children) {
        if (child == 0) {
            child = pid;
            break;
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
    if (getppid() != parent) {
        raise(SIGTERM);
    }
}

} // namespace plat
