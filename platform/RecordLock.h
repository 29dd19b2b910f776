#pragma once
// An advisory lock on one role of a named shared-memory object (a byte of it, through an open
// file description lock), held from Take until Release or the end of this object. The system
// drops it when the process ends however it ends, so a record left by a crash never blocks a new
// start. The lock changes nothing in the object.
#include <cstddef>
#include <cstdint>

namespace plat {

class RecordLock {
public:
    enum class Result : uint8_t { Taken, HeldByAnother, NoObject, Failed };

    RecordLock() = default;
    ~RecordLock();
    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

    // Takes the role (0, 1, ...) of the object name (without "/"), without waiting. A lock this
    // object already holds is released first.
    Result Take(const char* name, int32_t role);
    void Release();
    bool IsHeld() const { return descriptor >= 0; }
    // The system's text of the last Failed.
    const char* ErrorText() const { return errorText; }

private:
    int descriptor = -1;
    char errorText[256] = "";
};

} // namespace plat
