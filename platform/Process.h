#pragma once
// Starting another program: always an argument vector, never a shell, so no character of a
// configured path or argument can change what runs.
#include <cstddef>
#include <sys/types.h>

namespace plat {

// Starts argv[0] (a path; not searched on PATH) with the given null-terminated argument vector and
// returns at once. The child inherits the environment. A waiting thread of its own collects the
// child's exit status the moment it ends, so a finished program never stays a zombie while the
// starter runs on. Returns the child's id, or -1 with a text naming the program and the system
// error in error (errorSize bytes).
pid_t StartProcess(const char* const argv[], char* error, size_t errorSize);

// The same start for a program its caller waits for itself (ChildProcess, or waitpid): nothing
// else collects its exit status.
pid_t SpawnProcess(const char* const argv[], char* error, size_t errorSize);

// Runs argv[0] (a path) in place of this process, with the same id and environment. Returns only
// when that failed, with the text in error.
void ReplaceProcess(const char* const argv[], char* error, size_t errorSize);

// This process's id.
pid_t CurrentProcessId();

// Asks the system to end this process with a terminate signal when its parent ends, and does so
// at once when the parent is no longer the given one (it ended already).
void EndWithParent(pid_t parent);

} // namespace plat
