#pragma once
// Writing a file whole over the one that has its name, so that a reader sees the old file or the
// whole new one, never a part, and a failed write leaves the old file as it was.
#include <functional>

namespace plat {

// Writes the file at path (a path as the system takes it; see ResolvePath) whole: write fills a
// new file beside it, named by the path it is given, with the mode of the regular file that has
// the name (or, when none has it, the mode a new file gets under the process's umask); that file
// then takes the name in one step, replacing the old one (a symbolic link at the name is replaced,
// not followed). Returns true when the file was written. On false nothing is left beside the name
// and a file that has the name is as it was; error is EEXIST when the name is held by something
// that is not a regular file (a folder, a device), the system's error number when making the new
// file or naming it failed, 0 when write returned false.
bool ReplaceFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error);

} // namespace plat
