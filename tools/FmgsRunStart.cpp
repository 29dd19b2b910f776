#include "FmgsRunStart.h"

#include "base/shm/RecordRoles.h"
#include "platform/Paths.h"
#include "platform/RecordUsers.h"
#include "platform/SharedMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fmgsrun_start {

bool TakeRunFolderOption(int& argc, char** argv, const char*& folder)
{
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], kRunFolderOption) != 0) {
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        folder = argv[i + 1];
        for (int j = i; j + 2 <= argc; ++j) {
            argv[j] = argv[j + 2];
        }
        argc -= 2;
        return true;
    }
    return true;
}

bool LockComputer(const char* name, plat::RecordLock& lock)
{
    const plat::RecordLock::Result result = lock.Take(name, record_roles::kComputer);
    if (result == plat::RecordLock::Result::HeldByAnother) {
        const char* suffix = getenv(plat::kSharedMemorySuffixVariable);
        fprintf(stderr,
                "fmgsrun: another fmgsrun runs on the record %s (%s \"%s\"): this one does not start and leaves the "
                "record as it is\n",
                name, plat::kSharedMemorySuffixVariable, suffix != nullptr ? suffix : "");
        return false;
    }
    if (result != plat::RecordLock::Result::Taken) {
        fprintf(stderr, "fmgsrun: the record %s cannot be locked (%s): a second computer would not be seen\n", name,
                lock.ErrorText());
    }
    return true;
}

bool EnterRunFolder(const char* name, const char* given)
{
    char found[4096];
    const char* folder = given;
    const char* why = "given by --run-folder";
    if (folder == nullptr && plat::FindMapperFolder(name, "Plandor", found, sizeof(found))) {
        folder = found;
        why = "the folder Plandor runs in";
    }
    if (folder == nullptr) {
        char current[4096];
        CurrentFolder(current, sizeof(current));
        printf("fmgsrun: data paths are taken from %s (the current folder: no Plandor on the record was seen)\n",
               current);
        return true;
    }
    if (!plat::ChangeFolder(folder)) {
        fprintf(stderr, "fmgsrun: the run folder %s (%s) cannot be entered: %s\n", folder, why, strerror(errno));
        return false;
    }
    printf("fmgsrun: data paths are taken from %s (%s)\n", folder, why);
    return true;
}

void CurrentFolder(char* out, size_t size)
{
    if (!plat::GetCurrentFolder(out, size)) {
        snprintf(out, size, "(the current folder)");
    }
}

} // namespace fmgsrun_start
