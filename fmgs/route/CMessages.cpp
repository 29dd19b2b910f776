/*
 * Keeps a short queue of message copies in step with the scratchpad line of one side. DoMessages
 * drives it: the condition checks add or remove entries, then ShowQueueHead writes the head when
 * its Id differs from ShownId. Delay and inhibit state stay in the definitions, so a queued copy
 * carries a pointer back to its own. A direct coloured text bypasses the queue and sets
 * g_type1Showing, which all CMessages objects share. InitialiseMcduManager must succeed first;
 * until then the public methods that change the queue or the record return early.
 */
#include "fmgs/route/CMessages.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "fmgs/records/FmgsRecords.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4211:40 Messages.cpp $Revision: 1.6 $",
    "%Z% RouteManager QX4211:41 Messages.h $Revision: 1.3 $",
    "%Z% RouteManager QX4211:42 MessageList.h $Revision: 1.4 $",
    "%Z% RouteManager QX4211:43 MessageList.cpp $Revision: 1.5 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// One flag for the whole process: a text written through one object is seen by the others, and
// ReSetMessage on one side clears it for the other side too.
bool g_type1Showing = false;

constexpr uint32_t kFreeColour = 2;
// A scratchpad line holds 24 characters and its terminator.
constexpr int32_t kScratchpadText = 25;

// A text of blanks only shows nothing: the panel would take no message, and a queue entry of it
// would hold every later message back.
bool IsBlankText(const char* text, size_t size)
{
    // Ends at the terminator or at size, whichever comes first, so a full buffer without a
    // terminator is not overrun and an empty text counts as blank.
    for (size_t i = 0; i < size && text[i] != '\0'; ++i) {
        if (text[i] != ' ') {
            return false;
        }
    }
    return true;
}

// Accepts codes 32 to 123, so '{' (123) passes and '|' (124) does not. An empty text passes as
// well, which is why ShowQueueHead tests for blanks separately.
bool IsShowable(const char* text, size_t size)
{
    for (size_t i = 0; i < size && text[i] != '\0'; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c > 123) {
            return false;
        }
    }
    return true;
}

// Leaves out Delay, DelayCount and Inhibit: AddMessage and SendClrPressedNow read and change those
// in the definition, not in the queued copy.
void CopyEntry(MessageEntry& to, const MessageEntry& from)
{
    std::memcpy(to.Text, from.Text, sizeof(to.Text));
    to.Colour = from.Colour;
    to.Id = from.Id;
    to.Definition = from.Definition;
}
} // namespace

void CMessages::RegisterRevision()
{
    g_revisions.Register();
}

bool CMessages::IsType1Showing()
{
    return g_type1Showing;
}

void CMessages::ResetType1Showing()
{
    g_type1Showing = false;
}

CMessages::CMessages()
{
    RegisterRevision();
    for (MessageEntry& entry : Queue) {
        FreeEntry(entry);
    }
}

CMessages::~CMessages() = default;

const MessageEntry& CMessages::GetQueueEntry(int32_t index) const
{
    // An index outside the queue gives the nearest entry: 7 returns entry 4 and -3 returns entry
    // 0.
    return Queue[std::clamp(index, 0, kQueueSize - 1)];
}

// Checks all arguments before it changes any message state, so a refused call only records an
// error. The two pointers are kept but not owned, and must stay valid for as long as the object is
// used.
bool CMessages::InitialiseMcduManager(GenericSimSharedMemory* sharedRecord, RoutePageInterface* record, int32_t side)
{
    static const char* const kFunction = "CMessages::InitialiseMcduManager";
    if (side < 0) {
        errorReport.SetErrorValue(kFunction, "Side Less than zero", side);
        return false;
    }
    if (side > 2) {
        errorReport.SetErrorValue(kFunction, "Side > CENTER", side);
        return false;
    }
    if (sharedRecord == nullptr) {
        errorReport.SetError(kFunction, "Shared Memory pointer is NULL");
        return false;
    }
    if (record == nullptr) {
        errorReport.SetError(kFunction, "Route Page data pointer is NULL");
        return false;
    }
    Side = side;
    SharedRecord = sharedRecord;
    Record = record;
    ConditionStep = 0;
    QueueCount = 0;
    ShownId = -1;
    LastClearedId = -1;
    Reset();
    for (MessageEntry& entry : Queue) {
        FreeEntry(entry);
    }
    ProgramPinFlag = 0;
    ProgramPinSpare = 0;
    std::memset(SpeedRequests, 0, sizeof(SpeedRequests));
    // Cleared last, because this opens the guards in the other methods, which then dereference
    // Record.
    NotInitialised = 0;
    return true;
}

// With RememberedCruiseAltitude at 0, any other cruise altitude counts as new at the next
// CheckCruiseAltitude. With ClimbCounter at 0, the IRS reset message is held off until another
// climb frame has been counted.
void CMessages::Reset()
{
    ClimbCounter = 0;
    Page12Latch.SetState(false);
    Page12Latch.Accept();
    FuelFlowLatch.SetState(false);
    FuelFlowLatch.Accept();
    CityPairLatch.SetState(false);
    CityPairLatch.Accept();
    RememberedCruiseAltitude = 0.0;
    SpeedLimitCounter = 0;
    LatDiscontinuityFlag = 0;
}

// Id -1 is the mark of a free slot; ShowQueueHead relies on it to recognise an empty queue.
void CMessages::FreeEntry(MessageEntry& entry)
{
    entry = MessageEntry{};
    entry.Colour = kFreeColour;
    entry.Id = -1;
}

bool CMessages::HasSideBlocks() const
{
    return NotInitialised == 0 && (Side == 0 || Side == 1);
}

// Callers must have passed HasSideBlocks, since Side indexes the record here without a check.
void CMessages::WriteScratchpad(const char* text, uint32_t colour)
{
    FmgsMessageRecord& line = Record->MessageRecord[Side];
    SafeCopy(line.Text, text, kScratchpadText);
    line.NewMessage = 1;
    line.Colour = colour;
}

// Only "CLR" is written directly. Other texts are left as a pending request in the record, which
// CheckPageMessage puts at the head of the queue on a later DoMessages.
void CMessages::SetMessage(const char* text)
{
    if (!HasSideBlocks() || text == nullptr || IsBlankText(text, kScratchpadText)) {
        return;
    }
    if (IsEqualIgnoringSpaces(text, "CLR")) {
        WriteScratchpad(text, 0);
        return;
    }
    TypeOneRequestBlock& flags = Record->TypeOneRequests[Side];
    SafeCopy(flags.TypeOnePendingText, text, sizeof(flags.TypeOnePendingText));
    flags.TypeOnePending = 1;
    Log.LogLine("CMessages::SetMessage-->Set Type1 message %s", flags.TypeOnePendingText);
}

// The known entry errors only raise a flag, which CheckEntryErrors turns into a queued message.
// Their colour argument is not used; the queued definition supplies its own.
void CMessages::SetMessage(const char* text, uint32_t colour)
{
    if (!HasSideBlocks() || text == nullptr || IsBlankText(text, kScratchpadText)) {
        return;
    }
    char shown[kScratchpadText];
    SafeCopy(shown, text, sizeof(shown));
    Log.LogLine("CMessages::SetMessage(Color)-->Set Type1 message %s", shown);
    TypeOneRequestBlock& flags = Record->TypeOneRequests[Side];
    if (IsEqualIgnoringSpaces(text, "FORMAT ERROR")) {
        flags.TypeOneFormatError = 1;
    } else if (IsEqualIgnoringSpaces(text, "OUT OF RANGE") || IsEqualIgnoringSpaces(text, "ENTRY OUT OF RANGE")) {
        flags.TypeOneOutOfRange = 1;
    } else if (IsEqualIgnoringSpaces(text, "NOT ALLOWED")) {
        flags.TypeOneNotAllowed = 1;
    } else if (IsEqualIgnoringSpaces(text, "TIME TO EXIT")) {
        flags.TypeOneTimeToExit = 1;
        // Queues the message within this call, as the frame cycle does not run this check.
        CheckTimeToExit();
    } else {
        WriteScratchpad(text, colour);
        g_type1Showing = true;
    }
}

void CMessages::ReSetMessage()
{
    if (!HasSideBlocks()) {
        return;
    }
    WriteScratchpad("@", 0);
    Log.LogLine("CMessages::ReSetMessage-->Set Type1/2 message");
    g_type1Showing = false;
}

void CMessages::DoMessages()
{
    if (NotInitialised != 0) {
        return;
    }
    if (g_type1Showing && Record->ScratchpadCopy[0] == '\0') {
        Log.LogLine("CMessages::DoMessages-->Clearing Type1Showing as the scratchpad is now empty");
        g_type1Showing = false;
    }
    // The checks run before the head is shown, so a message raised in this frame can reach the
    // scratchpad in the same frame.
    CheckConditions();
    ShowQueueHead();
}

void CMessages::ShowQueueHead()
{
    bool empty = true;
    for (const MessageEntry& entry : Queue) {
        empty = empty && entry.Id == -1;
    }
    if (empty) {
        // Forgetting the last Id lets the same message be written again when it is next raised.
        ShownId = -1;
        return;
    }
    const MessageEntry& head = Queue[0];
    if (head.Id == ShownId || !IsShowable(head.Text, sizeof(head.Text))) {
        return;
    }
    if (IsBlankText(head.Text, sizeof(head.Text))) {
        // Nothing the panel could show: dropped, so that the next message shows.
        RemoveOneMessage();
        return;
    }
    if (HasSideBlocks()) {
        WriteScratchpad(head.Text, head.Colour);
    }
    // Also recorded for the centre side, where nothing was written, so the head is not handled
    // again on the next frame.
    ShownId = head.Id;
}

bool CMessages::IsQueued(const MessageEntry& definition) const
{
    for (const MessageEntry& entry : Queue) {
        if (entry.Id == definition.Id) {
            return true;
        }
    }
    return false;
}

// Counts a delay down over repeated calls before queueing. With Delay 3 the count goes 2, 1, 0 and
// the third call queues the message; with 0 or 1 the first call does. A full queue turns away an
// ordinary message before the countdown, so its count stands still meanwhile. The definition must
// outlive its entry, which points to it.
void CMessages::AddMessage(MessageEntry& definition, bool first)
{
    if (NotInitialised != 0 || QueueCount < 0 || definition.Inhibit != 0 || (QueueCount >= kQueueSize && !first)) {
        return;
    }
    // Held at the bottom of its range: a message raised for ever would otherwise wrap round and be
    // kept out of the queue for another 32,767 adds.
    if (definition.DelayCount > INT16_MIN) {
        --definition.DelayCount;
    }
    if (definition.DelayCount >= 1 || IsQueued(definition)) {
        return;
    }
    // Reached only with first set. The dropped message gets its full delay back, so it has to
    // count down again before it returns.
    if (QueueCount >= kQueueSize) {
        MessageEntry& last = Queue[kQueueSize - 1];
        if (last.Definition != nullptr) {
            last.Definition->DelayCount = last.Definition->Delay;
        }
        FreeEntry(last);
        QueueCount = kQueueSize - 1;
    }
    const int32_t at = first ? 0 : QueueCount;
    // Moves entries from the back so none is overwritten before it is copied. With three queued
    // and first set, 2 goes to 3, 1 to 2 and 0 to 1, leaving slot 0 free.
    for (int32_t i = QueueCount; i > at; --i) {
        CopyEntry(Queue[i], Queue[i - 1]);
    }
    MessageEntry& entry = Queue[at];
    CopyEntry(entry, definition);
    entry.Text[sizeof(entry.Text) - 1] = '\0';
    entry.Definition = &definition;
    Log.LogLine("CMessages::AddMessage-->TypeII message Added to Q %d %s", at, entry.Text);
    QueueCount = std::min(QueueCount + 1, kQueueSize);
    definition.DelayCount = definition.Delay;
}

// Finds the entry by Id, closes the gap and frees the last used slot. A message that is not queued
// changes nothing, so checks may call this repeatedly.
void CMessages::RemoveMessage(MessageEntry& definition)
{
    if (NotInitialised != 0 || QueueCount < 0) {
        return;
    }
    int32_t at = -1;
    for (int32_t i = 0; i < QueueCount && at < 0; ++i) {
        if (Queue[i].Id == definition.Id) {
            at = i;
        }
    }
    if (at < 0) {
        return;
    }
    for (int32_t i = at; i + 1 < QueueCount; ++i) {
        CopyEntry(Queue[i], Queue[i + 1]);
    }
    FreeEntry(Queue[QueueCount - 1]);
    --QueueCount;
    definition.DelayCount = definition.Delay;
    if (QueueCount == 0) {
        Log.LogLine("CMessages::RemoveMessage-->TypeII message Q is now empty, clearing scratchpad");
        ReSetMessage();
    }
}

void CMessages::SendClrPressedNow()
{
    if (NotInitialised != 0) {
        return;
    }
    if (g_type1Showing) {
        // The CLR took the direct message away: a queued message it covered shows again.
        g_type1Showing = false;
        // Makes the queue head look unshown, so the next ShowQueueHead writes it again.
        ShownId = -1;
        return;
    }
    if (QueueCount <= 0) {
        return;
    }
    // Taken before RemoveOneMessage shifts the queue, after which Queue[0] belongs to the next
    // message.
    MessageEntry* definition = Queue[0].Definition;
    Log.LogLine("CMessages::SendClrPressedNow--> Clr pressed for a Non Type 1 message");
    RemoveOneMessage();
    ShowQueueHead();
    if (definition != nullptr) {
        LastClearedId = definition->Id;
        // From now on AddMessage refuses this message if InhibitAfterClr is set, even while its
        // condition still holds.
        definition->Inhibit = definition->InhibitAfterClr;
    }
}

void CMessages::RemoveOneMessage()
{
    for (int32_t i = 0; i + 1 < kQueueSize; ++i) {
        CopyEntry(Queue[i], Queue[i + 1]);
    }
    FreeEntry(Queue[kQueueSize - 1]);
    QueueCount = std::max(QueueCount - 1, 0);
    if (QueueCount == 0) {
        Log.LogLine("CMessages::RemoveOneMessage-->Last TypeII message removed, clearing scratchpad");
        ReSetMessage();
    }
}

void CMessages::SetSpeedRequests(const uint8_t requests[kSpeedRequests])
{
    // A null pointer keeps the earlier requests.
    if (requests != nullptr) {
        std::memcpy(SpeedRequests, requests, sizeof(SpeedRequests));
    }
}

void CMessages::SetProgramPinFlag()
{
    ProgramPinFlag = 1;
}

void CMessages::ClearProgramPinFlag()
{
    ProgramPinFlag = 0;
}
