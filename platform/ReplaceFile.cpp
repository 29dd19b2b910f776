#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// The mode of the file at path, or that of a new file under the umask when there is none.
mode_t ModeFor(const char* path)
{
    struct stat old {};
    if (stat(path, &old) == 0) {
        return old.st_mode & 07777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool ReplaceFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error)
{
    error = 0;
    std::string beside = std::string(path).append(".XXXXXX");
    // mkstemp makes the new file private until it has its mode.
    const int descriptor = mkstemp(beside.data());
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    const bool moded = fchmod(descriptor, ModeFor(path)) == 0;
    if (!moded) {
        error = errno;
    }
    close(descriptor);
    if (!moded || !write(beside.c_str())) {
        std::remove(beside.c_str());
        return false;
    }
    if (std::rename(beside.c_str(), path) != 0) {
        error = errno;
        std::remove(beside.c_str());
        return false;
    }
    return true;
}

} // namespace plat
