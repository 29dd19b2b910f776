#pragma once
// A search the route manager spreads over its route cycles: a small state machine driven by the
// state word that the FIX INFO page writes into the data record (1 requested, 2 working, 3 found,
// 4 failed, 5 idle). Each Run dispatches on the state copied in before it; the derived searches
// override the start and the working step.
#include "base/files/LogFileClass.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CRouteManager;

class CBkgTask {
public:
    static constexpr int32_t kIdentSize = 250;
    static constexpr int32_t kRequested = 1;
    static constexpr int32_t kWorking = 2;
    static constexpr int32_t kFound = 3;
    static constexpr int32_t kFailed = 4;
    static constexpr int32_t kIdle = 5;

    // The derived class's two identification strings, kept and registered with the base's own.
    CBkgTask(const char* sourceIdent, const char* headerIdent);
    virtual ~CBkgTask() = default;
    CBkgTask(const CBkgTask&) = delete;
    CBkgTask& operator=(const CBkgTask&) = delete;

    // Stores both pointers and starts inactive searches over: Step and SlotCount 0. A null record
    // or owner leaves the task inactive.
    virtual void Activate(RoutePageInterface* record, CRouteManager* owner);
    // 1 OnStart, 2 OnWorking, 3 OnComplete, 4 OnFailed, 5 OnIdle; any other state nothing.
    virtual void Run();
    virtual void OnIdle();
    virtual void OnStart();
    virtual void OnWorking();
    virtual void OnFailed();
    virtual void OnComplete();

    bool IsActive() const { return Active != 0; }
    int32_t GetState() const { return State; }
    int32_t GetStep() const { return Step; }
    int32_t GetSlotCount() const { return SlotCount; }
    const char* GetSourceIdent() const { return SourceIdent; }
    const char* GetHeaderIdent() const { return HeaderIdent; }
    const char* GetErrorText() { return ErrorReport.GetErrorText(); }

protected:
    // The sub-page's FIX INFO block; null for a page outside 0..1 or without a record.
    FixInfoBlock* Block(int32_t page) const;

    QX_ErrorReport ErrorReport;
    CRouteManager* Owner{};
    RoutePageInterface* FmcRecord{};
    uint8_t Active{};
    int32_t State{};
    int32_t Step{};
    int32_t SlotCount{};
    LogFileClass Log;
    char SourceIdent[kIdentSize]{};
    char HeaderIdent[kIdentSize]{};
};
