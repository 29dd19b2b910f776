#pragma once
// The part shared by the whole-file writers: a file written beside its name, then given the name.
#include <functional>

namespace plat {

// The mode a new file gets under the process's umask.
unsigned NewFileMode();

// Makes a file beside path (the same folder, the path's name with a random ending) with mode, lets
// write fill it, then lets name give it path's name. Returns true when all three succeeded. On
// false nothing is left beside the name; error is the system's error number when making the file
// failed, 0 when write returned false, and what name set when naming failed.
bool WriteBeside(const char* path, unsigned mode, const std::function<bool(const char* besideFile)>& write,
                 const std::function<bool(const char* besideFile, int& error)>& name, int& error);

} // namespace plat
