#include "base/shm/CTrnShm.h"

#include <cstddef>

namespace {
const SharedRecordKind kTrnKind = {
    kTrnRecordName,
    TrnShmSpace::kSize,
    kTrnVersionText,
    offsetof(TrnShmSpace, AttachCount),
    "CTrnShm::CTrnShm",
};
} // namespace

CTrnShm::CTrnShm() : CSharedRecord(kTrnKind), record(nullptr)
{
    Attach();
    record = reinterpret_cast<TrnShmSpace*>(GetSharedMemoryPtr());
}

CTrnShm::~CTrnShm() = default;
