#pragma once
// Writing a new file whole, so that a reader sees no file or the whole file, never a part, and a
// file that already has the name is never replaced.
#include <functional>

namespace plat {

// Writes the file at path (a path as the system takes it; see ResolvePath) whole: write fills a
// new file beside it, named by the path it is given, with the mode a new file gets under the
// process's umask; that file then takes the name in one step, only while no file has it.
// Returns true when the file was written. On false nothing is left beside the name and a file that
// has the name is as it was; error is EEXIST when a file has the name, the system's error number
// when making the new file or naming it failed, 0 when write returned false.
bool WriteNewFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error);

} // namespace plat
