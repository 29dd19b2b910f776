#pragma once
// The scratchpad messages of one MCDU side. Type I messages (a page's entry errors and any message
// with a colour) are shown at once; Type II messages wait in a queue of five, raised and removed by
// the condition checks that run one step of a nine-step cycle per frame, and leave it with CLR. The
// flight-management computer owns one per side; every MCDU page owns one more for its own side.
// Everything is written into the side's blocks of the flight plan's data record; a centre side (2)
// is accepted but has no blocks there, so it touches nothing in the record.
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/route/MessageDefinitions.h"

#include <cstdint>

struct GenericSimSharedMemory;
struct RoutePageInterface;

class CMessages {
public:
    static constexpr int32_t kQueueSize = 5;
    static constexpr int32_t kSpeedRequests = 5;
    static constexpr int32_t kConditionSteps = 9;

    CMessages();
    ~CMessages();
    CMessages(const CMessages&) = delete;
    CMessages& operator=(const CMessages&) = delete;

    static void RegisterRevision();
    // The flag every side and page shares: a coloured Type I message occupies the scratchpad.
    static bool IsType1Showing();
    static void ResetType1Showing();

    bool InitialiseMcduManager(GenericSimSharedMemory* sharedRecord, RoutePageInterface* record, int32_t side);
    // Clears the counters and latches of the checks; the queue stays.
    void Reset();

    // Every powered frame: Type I release, one step of the checks, the queue head.
    void DoMessages();
    void SetMessage(const char* text);
    void SetMessage(const char* text, uint32_t colour);
    void ReSetMessage();
    void SendClrPressedNow();
    // Queues the message last, or with first set at the head of the queue, shown at once ahead of
    // those waiting (a full queue then drops its last message).
    void AddMessage(MessageEntry& definition, bool first = false);
    void RemoveMessage(MessageEntry& definition);
    void SetSpeedRequests(const uint8_t requests[kSpeedRequests]);
    void SetProgramPinFlag();
    void ClearProgramPinFlag();

    // The names the computer and the pages know these by.
    void SetConditionFlags(const uint8_t requests[kSpeedRequests]) { SetSpeedRequests(requests); }
    void RaiseFlag() { SetProgramPinFlag(); }
    const char* GetErrorText() { return errorReport.GetErrorText(); }

    // Read-outs for the owner and the tests.
    int32_t GetQueueCount() const { return QueueCount; }
    // Entry index limited to 0..4.
    const MessageEntry& GetQueueEntry(int32_t index) const;
    int32_t GetShownId() const { return ShownId; }
    int32_t GetLastClearedId() const { return LastClearedId; }
    int32_t GetConditionStep() const { return ConditionStep; }
    int32_t GetSide() const { return Side; }

private:
    void ShowQueueHead();
    void RemoveOneMessage();
    void FreeEntry(MessageEntry& entry);
    bool IsQueued(const MessageEntry& definition) const;
    void AddOrRemove(bool condition, MessageDefinitionIndex index);
    // Sides 0 and 1 only: the centre side has no blocks in the record.
    bool HasSideBlocks() const;
    void WriteScratchpad(const char* text, uint32_t colour);
    int32_t CurrentPage() const;

    void CheckConditions();
    void CheckPosition();
    void CheckAlignment();
    void CheckCabinRate();
    void CheckGrossWeight();
    void CheckTakeOffData();
    void CheckProgramPin();
    void CheckPage12();
    void CheckCruiseAltitude();
    void CheckDestinationData();
    void CheckSpeedLimit();
    void CheckLateralDiscontinuity();
    void CheckWeights();
    void CheckStepDeleted();
    void CheckIrsReset();
    void CheckMoreDrag();
    void CheckHoldSpeed();
    void CheckEntryErrors();
    void CheckPageMessage();
    void CheckTimeToExit();

    QX_ErrorReport errorReport;
    MessageEntry Queue[kQueueSize];
    uint8_t ProgramPinFlag{};
    uint8_t ProgramPinSpare{};  // cleared with the flag, read by nothing
    uint8_t SpeedRequests[kSpeedRequests]{};
    int32_t Side{};
    uint8_t NotInitialised{1};
    int32_t ConditionStep{};
    int32_t QueueCount{};
    int32_t ShownId{-1};
    int32_t LastClearedId{-1};
    RoutePageInterface* Record{};
    GenericSimSharedMemory* SharedRecord{};
    LogFileClass Log;
    QX_Remember Page12Latch;
    QX_Remember FuelFlowLatch;
    QX_Remember CityPairLatch;
    double RememberedCruiseAltitude{};  // m
    int32_t SpeedLimitCounter{};
    int32_t ClimbCounter{};
    uint8_t LatDiscontinuityFlag{};
};
