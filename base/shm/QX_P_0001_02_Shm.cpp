#include "base/shm/QX_P_0001_02_Shm.h"

#include "base/text/CRevisionGroup.h"

#include <cstddef>
#include <cstdint>

namespace {
const char* const kRevisions[] = {
    "%Z% Classes QX2146 QX_P_0001_02_Shm.cpp $Revision: 1.4 $ ",
    "%Z% Classes QX2146 QX_P_0001_02_Shm.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("QX_P_0001_02_Shm", kRevisions);

const SharedRecordKind kGenericKind = {
    kGenericSimRecordName,
    GenericSimSharedMemory::kSize,
    kGenericSimVersionText,
    offsetof(GenericSimSharedMemory, block5.AttachCount),
    "QX_P_0001_02_Shm::QX_P_0001_02_Shm",
};

// Nobody reads the table (the addresses mean nothing to another process), so a 64-bit build keeps
// the 32-bit slots and stores the low half of each address.
uint32_t Low32(const void* address)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
}
} // namespace

void QX_P_0001_02_Shm::RegisterRevision()
{
    g_revisions.Register();
}

QX_P_0001_02_Shm::QX_P_0001_02_Shm() : CSharedRecord(kGenericKind), sharedRecord(nullptr)
{
    RegisterRevision();
    const bool created = Attach();
    sharedRecord = reinterpret_cast<GenericSimSharedMemory*>(GetSharedMemoryPtr());
    if (created) {
        SetUpPointers();
    }
}

QX_P_0001_02_Shm::~QX_P_0001_02_Shm() = default;

void QX_P_0001_02_Shm::SetUpPointers()
{
    if (sharedRecord == nullptr) {
        return;
    }
    uint32_t* slots = sharedRecord->control.BlockPointers;
    slots[0] = Low32(&sharedRecord->control);
    slots[1] = Low32(&sharedRecord->aircraftState);
    slots[2] = Low32(&sharedRecord->cockpit);
    slots[3] = Low32(&sharedRecord->environment);
    slots[4] = Low32(&sharedRecord->startUp);
    slots[5] = Low32(&sharedRecord->block5);
    slots[6] = Low32(&sharedRecord->block6);
    slots[7] = Low32(&sharedRecord->a320Cockpit);
    slots[kBlockPointerAux] = Low32(sharedRecord->control.AuxBlock);
}
