#pragma once
// Named shared memory on POSIX objects ("/" + name under /dev/shm), mapped whole and shared.
//
// An object is created exclusively (O_CREAT | O_EXCL, mode 0600) and then sized, so two programs
// that race to create it cannot both believe they made it: the loser sees "already exists" and
// opens. Opening checks the object's size against the record before mapping it, so a short object
// gives an error text instead of a SIGBUS on first touch. Nothing here ever clears an object.
// POSIX objects outlive their processes; removing one is an explicit Remove.
#include <cstddef>
#include <cstdint>

namespace plat {

// Environment variable whose value is appended to every shared-record name, so that tests and
// parallel runs never meet each other or a live host. Child processes inherit it.
inline constexpr const char kSharedMemorySuffixVariable[] = "PLANDOR_SHM_SUFFIX";

// recordName followed by suffix into out (size bytes, terminator included). Refuses, with a text
// in error (errorSize bytes) and out empty, a name that does not fit (never cut: cut names
// collide), an empty record name and a suffix holding '/'.
bool ComposeSharedMemoryName(const char* recordName, const char* suffix, char* out, size_t size, char* error,
                             size_t errorSize);

// The same with the suffix taken from kSharedMemorySuffixVariable (none when it is not set).
bool MakeSharedMemoryName(const char* recordName, char* out, size_t size, char* error, size_t errorSize);

// "/" + name into path (size bytes), the name shm_open takes; false for an empty name, one that
// holds '/' or one that does not fit.
bool SharedMemoryObjectName(const char* name, char* path, size_t size);

// One object and, once mapped, its view. The view stays mapped until Unmap or the end of the
// process; destroying this object does not unmap it (a program may keep using the record).
class SharedMemory {
public:
    SharedMemory() = default;
    ~SharedMemory();
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;

    // Creates the object exclusively with size zero bytes. The new object is not opened.
    bool Create(const char* name, uint32_t size);
    // Opens an existing object holding at least size bytes; the descriptor is kept for Map.
    bool Open(const char* name, uint32_t size);
    // Maps size bytes of the opened object read-write and shared, then closes the descriptor.
    bool Map(uint32_t size);
    // Unmaps the view (and closes a descriptor still open).
    void Unmap();
    // Removes the name; programs that have the object mapped keep their view.
    bool Remove(const char* name);

    uint8_t* Address() const { return address; }

    // errno of the last failed step and its text (strerror, or what the size check found).
    int ErrorCode() const { return errorCode; }
    const char* ErrorText() const { return errorText; }
    // The last failure was "no such object" or "object already exists".
    bool FoundNothing() const;
    bool AlreadyExists() const;

private:
    bool Fail(int code);
    void CloseDescriptor();

    int descriptor = -1;
    uint8_t* address = nullptr;
    uint32_t mappedSize = 0;
    int errorCode = 0;
    char errorText[256] = "";
};

} // namespace plat
