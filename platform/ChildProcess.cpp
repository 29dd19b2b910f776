/*
 * Runs one child program and polls it without blocking. IsRunning collects the exit status, and
 * Terminate, WaitFor and Stop all ask it first, so that no signal goes to a process id already
 * collected, which the system may have given to another process.
 */
#include "platform/ChildProcess.h"

#include "platform/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>

namespace plat {

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const char* const argv[])
{
    // The id is kept after the program ends, so an object starts one program at most.
    if (pid > 0) {
        snprintf(errorText, sizeof(errorText), "ChildProcess --> a program is started already");
        return false;
    }
    pid = SpawnProcess(argv, errorText, sizeof(errorText));
    ended = false;
    exitStatus = -1;
    return pid > 0;
}

bool ChildProcess::IsRunning()
{
    if (pid <= 0 || ended) {
        return false;
    }
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) {
        return true;
    }
    ended = true;
    if (r == pid) {
        // An exit code of 3 stays 3; an end by SIGKILL, signal 9, gives 137.
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return false;
}

void ChildProcess::Terminate()
{
    if (IsRunning()) {
        kill(pid, SIGTERM);
    }
}

bool ChildProcess::WaitFor(int milliseconds)
{
    const timespec step{0, 10 * 1000 * 1000};
    for (int waited = 0; IsRunning(); waited += 10) {
        if (waited >= milliseconds) {
            return false;
        }
        nanosleep(&step, nullptr);
    }
    return true;
}

void ChildProcess::Stop()
{
    Terminate();
    if (!WaitFor(kStopMilliseconds) && IsRunning()) {
        kill(pid, SIGKILL);
        // There is no time limit here: the loop goes on until the killed child is collected.
        while (IsRunning()) {
            const timespec step{0, 10 * 1000 * 1000};
            nanosleep(&step, nullptr);
        }
    }
}

} // namespace plat
