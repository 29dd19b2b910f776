#include "platform/WriteBeside.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

unsigned NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteBeside(const char* path, unsigned mode, const std::function<bool(const char* besideFile)>& write,
                 const std::function<bool(const char* besideFile, int& error)>& name, int& error)
{
    error = 0;
    std::string beside = std::string(path).append(".XXXXXX");
    // mkstemp makes the file private until it has its mode.
    const int descriptor = mkstemp(beside.data());
    if (descriptor < 0) {
        error = errno;
        return false;
    }
    const bool moded = fchmod(descriptor, static_cast<mode_t>(mode)) == 0;
    if (!moded) {
        error = errno;
    }
    close(descriptor);
    if (moded && write(beside.c_str()) && name(beside.c_str(), error)) {
        return true;
    }
    std::remove(beside.c_str());
    return false;
}

} // namespace plat
