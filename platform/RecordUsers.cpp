#include "platform/RecordUsers.h"

#include "platform/SharedMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

constexpr size_t kObjectPathSize = 300;

// The object's file under /dev/shm, as the map listings name it.
bool ObjectPathOf(const char* name, char* path)
{
    char object[kObjectPathSize];
    if (!SharedMemoryObjectName(name, object, sizeof(object))) {
        return false;
    }
    const int written = snprintf(path, kObjectPathSize, "/dev/shm%s", object);
    return written > 0 && static_cast<size_t>(written) < kObjectPathSize;
}

// Mappings of the object in one process's map listing: lines whose path is exactly it; -1 when
// the listing may not be read (a process that has ended meanwhile maps nothing).
int32_t CountIn(const char* mapsPath, const char* objectPath)
{
    FILE* maps = fopen(mapsPath, "re");
    if (maps == nullptr) {
        return errno == EACCES || errno == EPERM ? -1 : 0;
    }
    const size_t length = strlen(objectPath);
    int32_t count = 0;
    char line[4096];
    while (fgets(line, sizeof(line), maps) != nullptr) {
        const char* at = strstr(line, objectPath);
        if (at != nullptr && (at[length] == '\n' || at[length] == '\0') && at > line && at[-1] == ' ') {
            ++count;
        }
    }
    fclose(maps);
    return count;
}

// Calls found(pid) for every process id under /proc; stops when it returns true.
template <typename Found>
bool ForEachProcess(Found found)
{
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return false;
    }
    bool stopped = false;
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = strtol(entry->d_name, &end, 10);
        if (pid > 0 && end != nullptr && *end == '\0' && found(pid)) {
            stopped = true;
            break;
        }
    }
    closedir(proc);
    return stopped;
}

} // namespace

MappingCount CountMappings(const char* name)
{
    MappingCount count;
    char objectPath[kObjectPathSize];
    if (!ObjectPathOf(name, objectPath)) {
        return count;
    }
    ForEachProcess([&](long pid) {
        char maps[64];
        snprintf(maps, sizeof(maps), "/proc/%ld/maps", pid);
        const int32_t found = CountIn(maps, objectPath);
        if (found < 0) {
            char folder[32];
            snprintf(folder, sizeof(folder), "/proc/%ld", pid);
            struct stat owner {};
            if (stat(folder, &owner) == 0 && owner.st_uid != geteuid()) {
                ++count.unseen;
            }
        } else {
            count.mappings += found;
        }
        return false;
    });
    return count;
}

bool FindMapperFolder(const char* name, const char* program, char* out, size_t size)
{
    char objectPath[kObjectPathSize];
    if (!ObjectPathOf(name, objectPath) || program == nullptr || out == nullptr || size == 0) {
        return false;
    }
    const long self = getpid();
    return ForEachProcess([&](long pid) {
        char path[64];
        snprintf(path, sizeof(path), "/proc/%ld/comm", pid);
        FILE* comm = pid != self ? fopen(path, "re") : nullptr;
        if (comm == nullptr) {
            return false;
        }
        char command[64] = "";
        const bool read = fgets(command, sizeof(command), comm) != nullptr;
        fclose(comm);
        command[strcspn(command, "\n")] = '\0';
        // The system keeps the first 15 characters of the program's name.
        if (!read || strncmp(command, program, 15) != 0) {
            return false;
        }
        snprintf(path, sizeof(path), "/proc/%ld/maps", pid);
        if (CountIn(path, objectPath) <= 0) {
            return false;
        }
        snprintf(path, sizeof(path), "/proc/%ld/cwd", pid);
        const ssize_t n = readlink(path, out, size - 1);
        if (n <= 0) {
            return false;
        }
        out[n] = '\0';
        return true;
    });
}

} // namespace plat
