#pragma once
// What fmgsrun settles before it runs: the computer's lock on the record (one computer per
// record), and the run folder the record's relative data paths are taken from.
#include "platform/RecordLock.h"

#include <cstddef>

namespace fmgsrun_start {

inline constexpr char kRunFolderOption[] = "--run-folder";

// Takes "--run-folder DIR" out of the arguments (argc and argv shrink); folder receives DIR, or
// stays null without the option. False for the option without its folder.
bool TakeRunFolderOption(int& argc, char** argv, const char*& folder);

// Takes the computer's role on the record name; false, with a message naming the record and the
// suffix on standard error, when a live computer holds it. The record is left as it is.
bool LockComputer(const char* name, plat::RecordLock& lock);

// Enters the run folder: the one given, else the folder Plandor runs in on that record when it
// can be told, else the current folder stays. Says on standard output which folder and why;
// false with a message on standard error when the folder cannot be entered.
bool EnterRunFolder(const char* name, const char* given);

// The current folder, for the messages of a path that does not open.
void CurrentFolder(char* out, size_t size);

} // namespace fmgsrun_start
