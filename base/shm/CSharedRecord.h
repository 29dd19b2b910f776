#pragma once
// The attach and detach protocol of a shared record, shared by both record classes.
//
// The shared-memory layers, from the bottom up:
//   1. platform mapping  plat::SharedMemory (platform/SharedMemory.h): the POSIX object, created
//                        exclusively, size-checked on open, mapped whole, removed on request.
//   2. named memory      CBaseSharedMemory (base/shm/CBaseSharedMemory.h): the record name with
//                        the PLANDOR_SHM_SUFFIX suffix, create/open/map/clear, the failed step's text.
//   3. attach protocol   CSharedRecord (this file): version check and attach counter, below.
//   4. the two records   QX_P_0001_02_Shm (GenericSimSharedMemory, base/shm/QX_P_0001_02_Shm.h)
//                        and CTrnShm (TrnShmSpace, base/shm/CTrnShm.h): the typed views.
//
// Attach: open the record; when it exists, compare its version text (the 64-byte field at offset
// 0, up to its first zero byte) with this program's and, when they match, count this program in
// (attach counter + 1), or, when no other view of it exists in any process, start the count
// afresh at 1 (the count was left by programs that ended without detaching). A process whose
// views this program may not look into (another user's, as /proc shows them) might be a live
// host: then the count is kept, for taking over a live host's count would remove its record
// under it at the last detach. A record of another
// version is left exactly as it is. When no record exists, create it exclusively, clear it, write the version text and set the counter to 1; a
// program that loses a create race opens the winner's record instead. A record is never cleared
// or removed on open, so a host that creates and fills it first keeps its data.
//
// Detach (destructor, only after a matched attach): the program that brings the counter below 1
// sets it to 0, unmaps and removes the object, so the next program creates a fresh record; any
// other program decrements the counter and keeps its view until it exits.
#include "base/shm/CBaseSharedMemory.h"

#include <cstdint>

// What tells the two records apart.
struct SharedRecordKind {
    const char* recordName;       // without the suffix
    uint32_t size;
    const char* versionText;      // at most 63 characters
    uint32_t attachCountOffset;   // of the u32 attach counter
    const char* constructorName;  // first line of the attach error texts
};

class CSharedRecord : public CBaseSharedMemory {
public:
    // Connected and version matched.
    bool IsConnected() const { return connected != 0 && versionMatched != 0; }
    // The stored version text up to its first zero byte (at most 64 characters) equals ours.
    bool CheckVersion();
    uint32_t GetAttachCount();
    // The count found on a record that no live program maps (left by programs that ended without
    // detaching): the attach then started the count afresh at 1. 0 when the count was live.
    uint32_t GetStaleCount() const { return staleCount; }
    // The count found on a record that no process this program can look into maps, while it may
    // not look into some (another user's host may hold the record): the count was kept and this
    // program counted in. 0 otherwise.
    uint32_t GetUncheckedCount() const { return uncheckedCount; }
    // One line on how the attach took the count (stale and started afresh, or kept unchecked) for
    // the program to print; false, text untouched, when the count was plainly live or new.
    bool DescribeCount(char* text, size_t size) const;

protected:
    explicit CSharedRecord(const SharedRecordKind& kind);
    ~CSharedRecord();

    // Runs the attach protocol; true when this program created the record.
    bool Attach();

    uint8_t connected;
    uint8_t versionMatched;

private:
    bool CreateRecord();
    // Counts this program in; a stale count is replaced by 1.
    void TakeCount();
    // Beside the mismatch box: the record's version text and the one expected, on standard error.
    void ReportMismatch();
    void Detach();
    uint32_t& Counter();

    uint32_t staleCount;
    uint32_t uncheckedCount;
    int32_t unseenProcesses;
    const SharedRecordKind& kind;
};
