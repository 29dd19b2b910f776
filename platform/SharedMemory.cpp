#include "platform/SharedMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

constexpr mode_t kMode = 0600;
// "/" + name + terminator; a composed name is at most 42 characters, the probe's at most 255.
constexpr size_t kPathSize = 258;

void SetText(char* error, size_t errorSize, const char* text)
{
    if (error != nullptr && errorSize > 0) {
        snprintf(error, errorSize, "%s", text);
    }
}


} // namespace

bool SharedMemoryObjectName(const char* name, char* path, size_t size)
{
    if (name == nullptr || name[0] == '\0' || strchr(name, '/') != nullptr) {
        return false;
    }
    const int written = snprintf(path, size, "/%s", name);
    return written > 0 && static_cast<size_t>(written) < size;
}

bool ComposeSharedMemoryName(const char* recordName, const char* suffix, char* out, size_t size, char* error,
                             size_t errorSize)
{
    SetText(error, errorSize, "");
    if (out == nullptr || size == 0) {
        SetText(error, errorSize, "no room for the shared-memory name");
        return false;
    }
    out[0] = '\0';
    if (suffix == nullptr) {
        suffix = "";
    }
    if (recordName == nullptr || recordName[0] == '\0') {
        SetText(error, errorSize, "empty shared-memory name");
        return false;
    }
    if (strchr(recordName, '/') != nullptr || strchr(suffix, '/') != nullptr) {
        char text[512];
        snprintf(text, sizeof(text), "shared-memory name >%.100s%.100s< must not hold '/' (check %s)", recordName, suffix,
                 kSharedMemorySuffixVariable);
        SetText(error, errorSize, text);
        return false;
    }
    const size_t length = strlen(recordName) + strlen(suffix);
    if (length >= size) {
        char text[512];
        snprintf(text, sizeof(text),
                 "shared-memory name >%.100s< with suffix >%.100s< from %s has %zu characters; at most %zu fit",
                 recordName, suffix, kSharedMemorySuffixVariable, length, size - 1);
        SetText(error, errorSize, text);
        return false;
    }
    snprintf(out, size, "%s%s", recordName, suffix);
    return true;
}

bool MakeSharedMemoryName(const char* recordName, char* out, size_t size, char* error, size_t errorSize)
{
    return ComposeSharedMemoryName(recordName, getenv(kSharedMemorySuffixVariable), out, size, error, errorSize);
}

SharedMemory::~SharedMemory()
{
    CloseDescriptor();
}

bool SharedMemory::Fail(int code)
{
    errorCode = code;
    snprintf(errorText, sizeof(errorText), "%s", strerror(code));
    return false;
}

void SharedMemory::CloseDescriptor()
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

bool SharedMemory::FoundNothing() const
{
    return errorCode == ENOENT;
}

bool SharedMemory::AlreadyExists() const
{
    return errorCode == EEXIST;
}

bool SharedMemory::Create(const char* name, uint32_t size)
{
    char path[kPathSize];
    if (!SharedMemoryObjectName(name, path, sizeof(path))) {
        return Fail(EINVAL);
    }
    const int fd = shm_open(path, O_RDWR | O_CREAT | O_EXCL, kMode);
    if (fd < 0) {
        return Fail(errno);
    }
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        const int code = errno;
        // A zero-sized object would only make every later program fail its size check.
        shm_unlink(path);
        close(fd);
        return Fail(code);
    }
    close(fd);
    return true;
}

bool SharedMemory::Open(const char* name, uint32_t size)
{
    CloseDescriptor();
    char path[kPathSize];
    if (!SharedMemoryObjectName(name, path, sizeof(path))) {
        return Fail(EINVAL);
    }
    const int fd = shm_open(path, O_RDWR, 0);
    if (fd < 0) {
        return Fail(errno);
    }
    struct stat st{};
    if (fstat(fd, &st) != 0) {
        const int code = errno;
        close(fd);
        return Fail(code);
    }
    if (st.st_size < static_cast<off_t>(size)) {
        close(fd);
        errorCode = EINVAL;
        snprintf(errorText, sizeof(errorText), "shared memory >%.120s< holds %lld bytes, fewer than the %u of the record",
                 path, static_cast<long long>(st.st_size), size);
        return false;
    }
    descriptor = fd;
    return true;
}

bool SharedMemory::Map(uint32_t size)
{
    if (descriptor < 0) {
        return Fail(EBADF);
    }
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (view == MAP_FAILED) {
        const int code = errno;
        CloseDescriptor();
        return Fail(code);
    }
    // The mapping keeps the object; the descriptor is no longer needed.
    CloseDescriptor();
    Unmap();
    address = static_cast<uint8_t*>(view);
    mappedSize = size;
    return true;
}

void SharedMemory::Unmap()
{
    if (address != nullptr) {
        munmap(address, mappedSize);
        address = nullptr;
        mappedSize = 0;
    }
    CloseDescriptor();
}

bool SharedMemory::Remove(const char* name)
{
    char path[kPathSize];
    if (!SharedMemoryObjectName(name, path, sizeof(path))) {
        return Fail(EINVAL);
    }
    if (shm_unlink(path) != 0) {
        return Fail(errno);
    }
    return true;
}

} // namespace plat
