#pragma once
// One started program that its starter watches, stops and waits for, such as a helper that must
// not outlive the program it serves. It starts through an argument vector, never a shell, and
// keeps its own exit status: the waiting of StartProcess never takes it.
#include <cstddef>
#include <sys/types.h>

namespace plat {

class ChildProcess {
public:
    ChildProcess() = default;
    // Ends a program still running: terminate signal, then kill after kStopMilliseconds.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static constexpr int kStopMilliseconds = 5000;

    // Starts argv[0] (a path; not searched on PATH) with the null-terminated argument vector; the
    // child inherits the environment and the current folder. False, with ErrorText, when it could
    // not start or this object holds a program already.
    bool Start(const char* const argv[]);
    // True while the program runs; collects its exit status once it has ended.
    bool IsRunning();
    // Sends the terminate signal to a program still running.
    void Terminate();
    // Waits up to the given time for the end; true once the program has ended.
    bool WaitFor(int milliseconds);
    // Terminate, wait up to kStopMilliseconds, then kill and wait.
    void Stop();

    bool WasStarted() const { return pid > 0; }
    pid_t Id() const { return pid; }
    // The exit code, 128 + the signal for a program ended by a signal, -1 while it runs.
    int ExitStatus() const { return exitStatus; }
    const char* ErrorText() const { return errorText; }

private:
    pid_t pid = -1;
    bool ended = false;
    int exitStatus = -1;
    char errorText[512] = {};
};

} // namespace plat
