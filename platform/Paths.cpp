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
    // Rebuild component by component in built, reading the plain conversion in out: a component
    // that does not exist as written is looked up in its folder without regard to case, and after
    // the first one not found there the rest stay as written. A case match has the same length, so
    // the result is exactly as long as the plain conversion.
    char built[4096] = "";
    if (length >= sizeof(built)) {
        return true; // too long to search: keep the plain conversion
    }
    size_t builtLength = 0;
    const char* cursor = out;
    if (*cursor == '/') {
        built[builtLength++] = '/';
        ++cursor;
    }
    bool searching = true;
    for (;;) {
        const char* slash = strchr(cursor, '/');
        const size_t componentLength = slash != nullptr ? static_cast<size_t>(slash - cursor) : strlen(cursor);
        char component[1024];
        if (componentLength >= sizeof(component)) {
            return true;
        }
        memcpy(component, cursor, componentLength);
        component[componentLength] = '\0';
        // The candidate path is built so far plus the component as written.
        memcpy(built + builtLength, component, componentLength + 1);
        if (searching && componentLength > 0 && !Exists(built)) {
            built[builtLength] = '\0';
            char real[1024];
            searching = FindEntryIgnoringCase(built, component, real, sizeof(real));
            memcpy(built + builtLength, searching ? real : component, componentLength + 1);
        }
        builtLength += componentLength;
        if (slash == nullptr) {
            break;
        }
        built[builtLength++] = '/';
        built[builtLength] = '\0';
        cursor = slash + 1;
    }
    memcpy(out, built, builtLength + 1);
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

bool GetCurrentFolder(char* out, size_t size)
{
    if (size == 0) {
        return false;
    }
    if (getcwd(out, size) == nullptr) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool IsFolder(const char* path)
{
    char resolved[4096];
    struct stat st {};
    return ResolvePath(path, resolved, sizeof(resolved)) && stat(resolved, &st) == 0 && S_ISDIR(st.st_mode);
}

bool ChangeFolder(const char* folder)
{
    return folder != nullptr && chdir(folder) == 0;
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

FileStamp GetFileStamp(FILE* file)
{
    struct stat state{};
    if (file == nullptr || fstat(fileno(file), &state) != 0) {
        return FileStamp{};
    }
    auto nanoseconds = [](const timespec& time) { return int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; };
    return FileStamp{state.st_size, nanoseconds(state.st_mtim), nanoseconds(state.st_ctim), true};
}

} // namespace plat
