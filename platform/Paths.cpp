#include "platform/Paths.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

bool Exists(const char* path)
{
    struct stat st{};
    return stat(path, &st) == 0;
}

// Looks for an entry of folder whose name equals name without regard to case; copies the real
// name into found.
bool FindEntryIgnoringCase(const char* folder, const char* name, char* found, size_t size)
{
    DIR* dir = opendir(folder[0] != '\0' ? folder : ".");
    if (dir == nullptr) {
        return false;
    }
    bool ok = false;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name) == 0 && strlen(entry->d_name) < size) {
            strcpy(found, entry->d_name);
            ok = true;
            break;
        }
    }
    closedir(dir);
    return ok;
}

} // namespace

bool ResolvePath(const char* path, char* out, size_t size)
{
    if (size == 0) {
        return false;
    }
    out[0] = '\0';
    if (path == nullptr) {
        return false;
    }
    const size_t length = strlen(path);
    if (length >= size) {
        return false;
    }
    for (size_t i = 0; i <= length; ++i) {
        out[i] = path[i] == '\\' ? '/' : path[i];
    }
    if (out[0] == '\0' || Exists(out)) {
        return true;
    }
    // Rebuild component by component; "built" grows in place inside a work copy.
    char work[4096];
    if (length >= sizeof(work)) {
        return true; // too long to search: keep the plain conversion
    }
    strcpy(work, out);
    char built[4096] = "";
    size_t builtLength = 0;
    const char* cursor = work;
    if (*cursor == '/') {
        built[builtLength++] = '/';
        built[builtLength] = '\0';
        ++cursor;
    }
    bool searching = true;
    while (*cursor != '\0') {
        const char* slash = strchr(cursor, '/');
        const size_t componentLength = slash != nullptr ? static_cast<size_t>(slash - cursor) : strlen(cursor);
        char component[1024];
        if (componentLength >= sizeof(component)) {
            return true;
        }
        memcpy(component, cursor, componentLength);
        component[componentLength] = '\0';
        char candidate[4096];
        snprintf(candidate, sizeof(candidate), "%s%s", built, component);
        if (searching && componentLength > 0 && !Exists(candidate)) {
            char real[1024];
            const char* folder = builtLength > 0 ? built : ".";
            char folderCopy[4096];
            snprintf(folderCopy, sizeof(folderCopy), "%s", folder);
            if (FindEntryIgnoringCase(folderCopy, component, real, sizeof(real))) {
                strcpy(component, real);
            } else {
                searching = false;
            }
        }
        const size_t needed = builtLength + strlen(component) + (slash != nullptr ? 1 : 0);
        if (needed >= sizeof(built)) {
            return true;
        }
        strcpy(built + builtLength, component);
        builtLength += strlen(component);
        if (slash != nullptr) {
            built[builtLength++] = '/';
            built[builtLength] = '\0';
            cursor = slash + 1;
        } else {
            break;
        }
    }
    if (builtLength >= size) {
        out[0] = '\0';
        return false;
    }
    strcpy(out, built);
    return true;
}

FILE* OpenFile(const char* path, const char* mode)
{
    char resolved[4096];
    if (!ResolvePath(path, resolved, sizeof(resolved))) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return fopen(resolved, mode);
}

bool PathExists(const char* path)
{
    char resolved[4096];
    return ResolvePath(path, resolved, sizeof(resolved)) && Exists(resolved);
}

bool GetProgramFolder(char* out, size_t size)
{
    if (size == 0) {
        return false;
    }
    out[0] = '\0';
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0) {
        return false;
    }
    exe[n] = '\0';
    char* slash = strrchr(exe, '/');
    if (slash == nullptr) {
        return false;
    }
    *slash = '\0';
    if (strlen(exe) >= size) {
        return false;
    }
    strcpy(out, exe);
    return true;
}

char* StripCarriageReturn(char* line)
{
    if (line == nullptr) {
        return line;
    }
    size_t n = strlen(line);
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
        line[n - 2] = '\n';
        line[n - 1] = '\0';
    } else if (n >= 1 && line[n - 1] == '\r') {
        line[n - 1] = '\0';
    }
    return line;
}

} // namespace plat
