/*
 * Takes a named shared-memory object through its life: the constructor composes the name, then the
 * object is created or opened, a view is mapped, and later the view is unmapped and the name
 * removed. Each step calls the platform object and, when that fails, leaves a text with its error
 * code in errorReport through StepFailed. Mapping relies on an earlier open, and clearing relies
 * on a mapped view.
 */
#include "base/shm/CBaseSharedMemory.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% BaseSharedMemory QX2082:02 BaseSharedMemory.h $Revision: 1.3 $",
    "%Z% BaseSharedMemory QX2082:01 BaseSharedMemory.cpp $Revision: 1.7 $ ",
};
CRevisionGroup g_revisions("Base Shared Memory Class ", kRevisions);
} // namespace

CBaseSharedMemory::CBaseSharedMemory(const char* recordName, uint32_t recordSize) : size(recordSize)
{
    g_revisions.Register();
    char nameError[256];
    if (!plat::MakeSharedMemoryName(recordName, name, sizeof(name), nameError, sizeof(nameError))) {
        // The empty name is the mark that IsNameValid tests.
        name[0] = '\0';
        errorReport.SetErrorText(nameError);
    }
}

CBaseSharedMemory::~CBaseSharedMemory() = default;

bool CBaseSharedMemory::StepFailed(const char* format)
{
    char text[64];
    // The format must hold exactly one %d, which takes the platform's error code.
    SafeSprintf(text, sizeof(text), format, memory.ErrorCode());
    errorReport.SetErrorText(text);
    return false;
}

bool CBaseSharedMemory::CreateMapping(uint32_t createSize)
{
    if (!memory.Create(name, createSize)) {
        return StepFailed("Creating Shared memory (Code: %d)");
    }
    return true;
}

bool CBaseSharedMemory::OpenMapping()
{
    if (!memory.Open(name, size)) {
        return StepFailed("OpenFileMapping (Code: %d)");
    }
    return true;
}

bool CBaseSharedMemory::MapView()
{
    if (!memory.Map(size)) {
        return StepFailed("MapViewOfFile (Code: %d)");
    }
    return true;
}

bool CBaseSharedMemory::Create()
{
    // The && chain stops at the first failure, so the error text kept is that step's own.
    return CreateMapping(size) && OpenMapping() && MapView();
}

bool CBaseSharedMemory::Open()
{
    return OpenMapping() && MapView();
}

void CBaseSharedMemory::Close()
{
    memory.Unmap();
}

bool CBaseSharedMemory::RemoveMapping()
{
    if (!memory.Remove(name)) {
        return StepFailed("Removing Shared memory (Code: %d)");
    }
    return true;
}

bool CBaseSharedMemory::ClearMemory(uint32_t n)
{
    if (n == 0) {
        return false;
    }
    if (memory.Address() == nullptr || n > size) {
        // The reported value is signed, so a large n is capped: 3000000000 is reported as
        // 2147483647.
        errorReport.SetErrorValue("CBaseSharedMemory::ClearMemory", "No view of that many bytes",
                                  static_cast<int32_t>(n > 0x7fffffffu ? 0x7fffffffu : n));
        return false;
    }
    memset(memory.Address(), 0, n);
    return true;
}
