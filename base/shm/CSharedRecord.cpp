#include "base/shm/CSharedRecord.h"

#include "base/text/TextFunctions.h"
#include "platform/RecordUsers.h"

#include <atomic>
#include <cstring>

namespace {
constexpr int kVersionFieldSize = 64;
const char kMismatch[] = "Shared Memory Version Mismatch\nPlease rebuild software";
} // namespace

CSharedRecord::CSharedRecord(const SharedRecordKind& recordKind)
    : CBaseSharedMemory(recordKind.recordName, recordKind.size), connected(0), versionMatched(0), staleCount(0),
      kind(recordKind)
{
}

CSharedRecord::~CSharedRecord()
{
    Detach();
}

uint32_t& CSharedRecord::Counter()
{
    return *reinterpret_cast<uint32_t*>(GetSharedMemoryPtr() + kind.attachCountOffset);
}

uint32_t CSharedRecord::GetAttachCount()
{
    if (GetSharedMemoryPtr() == nullptr) {
        return 0;
    }
    return std::atomic_ref<uint32_t>(Counter()).load();
}

bool CSharedRecord::CheckVersion()
{
    if (GetSharedMemoryPtr() == nullptr) {
        return false;
    }
    char stored[kVersionFieldSize + 1];
    memcpy(stored, GetSharedMemoryPtr(), kVersionFieldSize);
    stored[kVersionFieldSize] = '\0';
    return strcmp(stored, kind.versionText) == 0;
}

bool CSharedRecord::CreateRecord()
{
    if (!Create()) {
        return false;
    }
    ClearMemory(kind.size);
    SafeCopy(reinterpret_cast<char*>(GetSharedMemoryPtr()), kind.versionText, kVersionFieldSize);
    std::atomic_ref<uint32_t>(Counter()).store(1);
    connected = 1;
    versionMatched = 1;
    return true;
}

bool CSharedRecord::Attach()
{
    if (!IsNameValid()) {
        errorReport.SetError(kind.constructorName, GetErrorString());
        return false;
    }
    bool opened = Open();
    if (!opened && OpenFoundNothing()) {
        if (CreateRecord()) {
            return true;
        }
        // Another program created it between our open and our create: use its record.
        opened = CreateFoundOne() && Open();
    }
    if (!opened) {
        errorReport.SetError(kind.constructorName, GetSystemErrorText());
        return false;
    }
    connected = 1;
    versionMatched = CheckVersion() ? 1 : 0;
    if (versionMatched != 0) {
        TakeCount();
    } else {
        errorReport.SetError(kind.constructorName, kMismatch);
    }
    return false;
}

void CSharedRecord::TakeCount()
{
    std::atomic_ref<uint32_t> counter(Counter());
    // Our own view is the one mapping: every program counted before has ended without detaching.
    if (plat::CountMappings(GetName()) == 1) {
        staleCount = counter.exchange(1);
        return;
    }
    counter.fetch_add(1);
}

void CSharedRecord::Detach()
{
    if (!IsConnected()) {
        return;
    }
    std::atomic_ref<uint32_t> counter(Counter());
    uint32_t seen = counter.load();
    uint32_t next = 0;
    do {
        next = static_cast<int32_t>(seen) < 2 ? 0 : seen - 1;
    } while (!counter.compare_exchange_weak(seen, next));
    if (next == 0) {
        Close();
        RemoveMapping();
    }
}
