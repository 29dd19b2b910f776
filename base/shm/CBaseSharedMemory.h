#pragma once
// One named shared-memory object: create it, open it, map a view of all of it, clear it, close it,
// and keep the text of the step that failed. The record classes build the attach protocol on it
// (CSharedRecord). The name is the record name followed by the suffix of PLANDOR_SHM_SUFFIX.
#include "base/text/QX_ErrorReport.h"
#include "platform/SharedMemory.h"

#include <cstdint>

class CBaseSharedMemory {
public:
    static constexpr int kNameSize = 43;  // name field, terminator included

    // Composes the name; a name that does not fit is refused (IsNameValid false, text kept).
    CBaseSharedMemory(const char* recordName, uint32_t size);
    // Destroys the error part only: the view stays mapped until Close or the end of the process.
    ~CBaseSharedMemory();
    CBaseSharedMemory(const CBaseSharedMemory&) = delete;
    CBaseSharedMemory& operator=(const CBaseSharedMemory&) = delete;

    // Creates the object of size bytes, exclusively; "Creating Shared memory (Code: %d)" on failure.
    bool CreateMapping(uint32_t size);
    // Opens the object by name, checking that it holds the record; "OpenFileMapping (Code: %d)".
    bool OpenMapping();
    // Maps the whole record read-write and shared; "MapViewOfFile (Code: %d)".
    bool MapView();
    // CreateMapping, OpenMapping, MapView; false at the first step that fails.
    bool Create();
    // OpenMapping, MapView.
    bool Open();
    // Unmaps the view.
    void Close();
    // Removes the object's name, so the next program creates a fresh record.
    bool RemoveMapping();
    // Zeroes the first n bytes of the view; false (nothing written) when n is 0, there is no view
    // or n exceeds the record.
    bool ClearMemory(uint32_t n);

    uint8_t* GetSharedMemoryPtr() { return memory.Address(); }
    const char* GetErrorString() { return errorReport.GetErrorText(); }
    const char* GetName() const { return name; }
    bool IsNameValid() const { return name[0] != '\0'; }
    // The text of the last platform failure (strerror, or what the size check found).
    const char* GetSystemErrorText() const { return memory.ErrorText(); }
    // The last open found no object of that name; the last create found one already there.
    bool OpenFoundNothing() const { return memory.FoundNothing(); }
    bool CreateFoundOne() const { return memory.AlreadyExists(); }

protected:
    QX_ErrorReport errorReport;

private:
    bool StepFailed(const char* format);

    char name[kNameSize];
    plat::SharedMemory memory;
    uint32_t size;
};
