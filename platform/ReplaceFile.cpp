#include "platform/ReplaceFile.h"

#include "platform/WriteBeside.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace plat {

bool ReplaceFile(const char* path, const std::function<bool(const char* newFile)>& write, int& error)
{
    struct stat existing {};
    const bool named = lstat(path, &existing) == 0;
    if (named && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        error = EEXIST;
        return false;
    }
    const unsigned mode = named && S_ISREG(existing.st_mode) ? (existing.st_mode & 0777) : NewFileMode();
    return WriteBeside(path, mode, write, [path](const char* beside, int& nameError) {
        if (std::rename(beside, path) != 0) {
            nameError = errno;
            return false;
        }
        return true;
    }, error);
}

} // namespace plat
