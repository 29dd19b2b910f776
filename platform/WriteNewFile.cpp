#include "platform/WriteNewFile.h"

#include <cerrno>
#include <cstdio>
#include <string>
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
    error = 0;
    std::string beside = std::string(path).append(".XXXXXX");
    // mkstemp makes the new file private until it has its mode.
    const int descriptor = mkstemp(beside.data());
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    const mode_t mask = umask(0);
    umask(mask);
    const bool moded = fchmod(descriptor, 0666 & ~mask) == 0;
    if (!moded) {
        error = errno;
    }
    close(descriptor);
    if (moded && write(beside.c_str()) && NameWithoutReplacing(beside.c_str(), path, error)) {
        return true;
    }
    std::remove(beside.c_str());
    return false;
}

} // namespace plat
