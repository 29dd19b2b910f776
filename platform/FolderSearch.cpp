/*
 * Walks one folder through a directory stream that Open starts, Next reads and Close ends; while
 * the stream is null Next answers false, and a new Open or the destructor closes the old one.
 */
#include "platform/FolderSearch.h"

#include "platform/Paths.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace plat {

FolderSearch::~FolderSearch()
{
    Close();
}

bool FolderSearch::Open(const char* path)
{
    Close();
    char resolved[4096];
    if (path == nullptr || path[0] == '\0' || !ResolvePath(path, resolved, sizeof(resolved))) {
        return false;
    }
    folder = opendir(resolved);
    return folder != nullptr;
}

bool FolderSearch::Next(char* name, size_t size, bool& isFolder)
{
    DIR* dir = static_cast<DIR*>(folder);
    if (dir == nullptr || name == nullptr || size == 0) {
        return false;
    }
    while (const dirent* entry = readdir(dir)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        const size_t length = strlen(entry->d_name);
        // The terminator needs a byte too: with size 8 a 7-character name fits and an 8-character
        // one is skipped.
        if (length >= size) {
            continue;
        }
        if (entry->d_type == DT_DIR || entry->d_type == DT_REG) {
            isFolder = entry->d_type == DT_DIR;
        } else {
            // Links and entries of unreported type are queried here. Flags 0 follow a link, so a
            // dangling one fails and counts as no folder.
            struct stat st{};
            isFolder = fstatat(dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        memcpy(name, entry->d_name, length + 1);
        return true;
    }
    return false;
}

void FolderSearch::Close()
{
    if (folder != nullptr) {
        closedir(static_cast<DIR*>(folder));
        folder = nullptr;
    }
}

} // namespace plat
