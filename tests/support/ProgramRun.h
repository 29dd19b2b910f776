#pragma once
// Runs a built program of the tree (tools' tests): argument vector, no shell; standard output and
// error go to files of the test's folder and come back as texts with the exit status. A program
// may also be started and finished apart, to be signalled while it runs.
#include "support/TempFolder.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ProgramRun {
    int status = -1;  // -1 when the program did not exit normally
    std::string output;
    std::string errors;
};

// Starts the program with its output going to the folder's files, in the folder itself when
// asked (a program that reads files of its current folder); the child's id, -1 when none.
inline pid_t StartProgram(std::vector<std::string> args, const TempFolder& folder, bool inFolder = false)
{
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // The files are emptied here, before the child exists: a caller that waits for a line of the
    // new run must never read the run before's output while the child is still starting.
    const int o = open(folder.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int e = open(folder.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_t child = -1;
    if (o >= 0 && e >= 0) {
        child = fork();
        if (child == 0) {
            if (dup2(o, 1) < 0 || dup2(e, 2) < 0 || (inFolder && chdir(folder.Root().c_str()) != 0)) {
                _exit(100);
            }
            execv(argv[0], argv.data());
            _exit(101);
        }
    }
    if (o >= 0) {
        close(o);
    }
    if (e >= 0) {
        close(e);
    }
    return child;
}

// Waits for the started program and reads back its status and output.
inline ProgramRun FinishProgram(pid_t child, const TempFolder& folder)
{
    ProgramRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    std::stringstream o, e;
    o << std::ifstream(folder.Path("out")).rdbuf();
    e << std::ifstream(folder.Path("err")).rdbuf();
    run.output = o.str();
    run.errors = e.str();
    return run;
}

inline ProgramRun RunProgram(std::vector<std::string> args, const TempFolder& folder)
{
    return FinishProgram(StartProgram(std::move(args), folder), folder);
}
