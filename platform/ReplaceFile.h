#pragma once
// Replacing a file whole, so that a reader sees the old file or the new one and never a part.
#include <functional>

namespace plat {

// Replaces the file at path (a path as the system takes it; see ResolvePath) whole: write fills a
// new file beside it, named by the path it is given; that file takes the old file's mode, or the
// mode a new file gets under the process's umask, and then the old file's place in one rename.
// Returns true when the file was replaced. On false the old file is as it was and nothing is left
// beside it; error is the system's error number when making the new file or the rename failed,
// 0 when write returned false.
bool ReplaceFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error);

} // namespace plat
