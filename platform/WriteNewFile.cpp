#include "platform/WriteNewFile.h"

#include "platform/WriteBeside.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// Gives the written file beside the name the name itself, never replacing a file that has it.
bool NameWithoutReplacing(const char* beside, const char* path, int& error)
{
    // A hard link gives the name only when no file has it, in one step.
    if (link(beside, path) == 0) {
        std::remove(beside);
        return true;
    }
    error = errno;
    if (error == EEXIST) {
        return false;
    }
    // A folder that takes no hard links: the rename, once no file has the name.
    struct stat existing {};
    if (lstat(path, &existing) == 0) {
        error = EEXIST;
        return false;
    }
    if (std::rename(beside, path) != 0) {
        error = errno;
        return false;
    }
    error = 0;
    return true;
}

} // namespace

bool WriteNewFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error)
{
    return WriteBeside(path, NewFileMode(), write, [path](const char* beside, int& nameError) {
        return NameWithoutReplacing(beside, path, nameError);
    }, error);
}

} // namespace plat
