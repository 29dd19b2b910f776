/*
 * Shares one record between programs through an attach count and a version text, both kept inside
 * the record itself. Attach opens the record or, if none exists, creates it; a joining program
 * compares the version text and, only when it matches, enters itself in the count. Detach takes
 * the program out again, and the one that brings the count to 0 removes the object's name. Other
 * processes change the count at the same time, so it is accessed through atomic_ref.
 */
#include "base/shm/CSharedRecord.h"

#include "base/text/TextFunctions.h"
#include "platform/RecordUsers.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
constexpr int kVersionFieldSize = 64;
const char kMismatch[] = "Shared Memory Version Mismatch\nPlease rebuild software";

// The text of a version field as one printable line: a byte outside printable ASCII as \xNN.
std::string PrintableText(const char* text)
{
    std::string line;
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        // The backslash is escaped too, as \x5C, so a backslash in the output always starts an
        // escape. A newline becomes \x0A and the text stays on one line.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            line += static_cast<char>(byte);
        } else {
            char escaped[8];
            snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            line += escaped;
        }
    }
    return line;
}
} // namespace

CSharedRecord::CSharedRecord(const SharedRecordKind& recordKind)
    : CBaseSharedMemory(recordKind.recordName, recordKind.size), connected(0), versionMatched(0), staleCount(0),
      uncheckedCount(0), unseenProcesses(0),
      kind(recordKind)
{
}

CSharedRecord::~CSharedRecord()
{
    Detach();
}

uint32_t& CSharedRecord::Counter()
{
    // Needs a mapped view, as the address is worked out from its start.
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
    // The extra byte ends the text even when all 64 bytes of the field are filled.
    char stored[kVersionFieldSize + 1];
    memcpy(stored, GetSharedMemoryPtr(), kVersionFieldSize);
    stored[kVersionFieldSize] = '\0';
    return strcmp(stored, kind.versionText) == 0;
}

void CSharedRecord::ReportMismatch()
{
    char stored[kVersionFieldSize + 1];
    memcpy(stored, GetSharedMemoryPtr(), kVersionFieldSize);
    stored[kVersionFieldSize] = '\0';
    fprintf(stderr,
            "%s: the record's version text is \"%s\", this program expects \"%s\" (a program that creates "
            "the record writes that text at offset 0 before anyone attaches)\n",
            GetName(), PrintableText(stored).c_str(), PrintableText(kind.versionText).c_str());
}

bool CSharedRecord::CreateRecord()
{
    if (!Create()) {
        return false;
    }
    // Clearing comes first because it would wipe the version text and the count. The count starts
    // at 1 for the creator itself.
    ClearMemory(kind.size);
    SafeCopy(reinterpret_cast<char*>(GetSharedMemoryPtr()), kind.versionText, kVersionFieldSize);
    std::atomic_ref<uint32_t>(Counter()).store(1);
    connected = 1;
    versionMatched = 1;
    return true;
}

// Returns true only for the program that created the record. A program that joins an existing one
// gets false, as does a failed attach; connected and versionMatched tell these apart.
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
        // The count is touched only after a match, since with another version its offset may hold
        // something else.
        TakeCount();
    } else {
        errorReport.SetError(kind.constructorName, kMismatch);
        ReportMismatch();
    }
    return false;
}

// Must run with the view mapped, so that our own mapping is among those counted. With a count of
// 3, one mapping and no unseen process, the count becomes 1 and staleCount 3. With two unseen
// processes it becomes 4, uncheckedCount is 3 and unseenProcesses 2.
void CSharedRecord::TakeCount()
{
    std::atomic_ref<uint32_t> counter(Counter());
    const plat::MappingCount views = plat::CountMappings(GetName());
    if (views.mappings == 1 && views.unseen == 0) {
        // Our own view is the one mapping: every program counted before has ended without
        // detaching.
        staleCount = counter.exchange(1);
        return;
    }
    const uint32_t before = counter.fetch_add(1);
    if (views.mappings == 1 && before != 0) {
        uncheckedCount = before;
        unseenProcesses = views.unseen;
    }
}

bool CSharedRecord::DescribeCount(char* text, size_t size) const
{
    // TakeCount sets at most one of the two counts, so the order of these tests does not matter.
    // When both are 0, text is left untouched.
    if (staleCount != 0) {
        snprintf(text, size,
                 "the record %s was left with attach count %u by programs that ended without detaching; no live "
                 "program holds it, so the count starts afresh",
                 GetName(), staleCount);
        return true;
    }
    if (uncheckedCount != 0) {
        snprintf(text, size,
                 "the record %s holds attach count %u, but %d processes of other users cannot be looked into and "
                 "one of them may be a host that holds it: the count is kept (recordprobe remove clears a record "
                 "left by a crash once nothing runs on it)",
                 GetName(), uncheckedCount, unseenProcesses);
        return true;
    }
    return false;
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
        // Counts of 0 and 1 both give 0, so the count cannot wrap below zero; the signed cast
        // sends values from 0x80000000 up to 0 as well. A count of 3 gives 2. If another program
        // changes the count meanwhile, the failed exchange reloads seen and next is worked out
        // again.
        next = static_cast<int32_t>(seen) < 2 ? 0 : seen - 1;
    } while (!counter.compare_exchange_weak(seen, next));
    if (next == 0) {
        // The view may go only now, because counter refers to memory inside it.
        Close();
        RemoveMapping();
    }
}
