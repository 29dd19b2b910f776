/*
 * Claims a role by locking one byte of an existing shared memory object. The byte's offset is the
 * role number, so role 2 locks byte 2 and leaves role 3 free. The open descriptor carries the lock
 * until Release closes it.
 */
#include "platform/RecordLock.h"

#include "platform/SharedMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace plat {
namespace {
constexpr size_t kObjectNameSize = 258;
} // namespace

RecordLock::~RecordLock()
{
    Release();
}

void RecordLock::Release()
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

RecordLock::Result RecordLock::Take(const char* name, int32_t role)
{
    Release();
    char path[kObjectNameSize];
    if (!SharedMemoryObjectName(name, path, sizeof(path)) || role < 0) {
        snprintf(errorText, sizeof(errorText), "no lockable record name");
        return Result::Failed;
    }
    // Without O_CREAT a missing object gives ENOENT; a write lock needs the descriptor open for
    // writing.
    const int fd = shm_open(path, O_RDWR | O_CLOEXEC, 0);
    if (fd < 0) {
        snprintf(errorText, sizeof(errorText), "%s", strerror(errno));
        return errno == ENOENT ? Result::NoObject : Result::Failed;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = role;
    lock.l_len = 1;
    // The lock belongs to this open file description, so a second RecordLock in the same process
    // conflicts too. F_OFD_SETLK fails at once instead of waiting.
    if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        const int code = errno;
        close(fd);
        snprintf(errorText, sizeof(errorText), "%s", strerror(code));
        return code == EAGAIN || code == EACCES ? Result::HeldByAnother : Result::Failed;
    }
    descriptor = fd;
    return Result::Taken;
}

} // namespace plat
