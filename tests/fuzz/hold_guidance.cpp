// The hold guidance under any host input: one small plan with a HOLD waypoint as the TO waypoint is
// built once; each input fills the host block (which the host writes, so any bytes, NaN and huge
// values included), then the heading and the exit flag, starts the hold and flies frames of
// GetHoldCourse. The hold state stays 0..10 and the plan keeps its waypoints. Then the same host
// block drives route cycles over a second small plan, built anew for each input: the waypoint count
// stays 0..249 with a waypoint in every used slot, and the sequencing history stays 0..249.
#include "FuzzFolder.h"

#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct HoldPlan {
    std::unique_ptr<RoutePageInterface> Record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> Perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair Pair{};
    std::unique_ptr<CRouteManager> Manager = std::make_unique<CRouteManager>();
    CWayPoint* Hold = nullptr;
    int32_t Count = 0;

    HoldPlan()
    {
        ClearFmgsRecord(*Record);
        ClearRoutePerf(*Perf);
        Pair = CRouteManager::RecordPair{Record.get(), Perf.get()};
        FuzzFolder::Require(Manager->InitialiseRouteManagement(&Pair));
        Build();
        Count = Manager->GetWayPointCount();
    }

    // BIG, the left-hand hold at DET, DVR.
    void Build()
    {
        Add("BIG", STANDARD_WAYPOINT, 51.3308, 0.0325);
        Hold = Add("HOLD", HOLD_WAYPOINT, 51.3040, 0.5972);
        Add("DVR", STANDARD_WAYPOINT, 51.1625, 1.3597);
        HoldDefinition definition{90.0, 60.0, 120.0, 51.3040, 0.5972, "DET"};
        Hold->DefineHold(definition, true);
        Hold->SetHoldState(1);
        Manager->UpDateToFrom();
    }

    // The plan again, with no hold flown.
    void Rebuild()
    {
        Manager->ClearFlightPlan();
        Record->HoldData = RouteHoldBlock{};
        Build();
    }

    CWayPoint* Add(const char* ident, int32_t kind, double lat, double lon)
    {
        waypoint r{};
        std::strncpy(r.ident, ident, sizeof(r.ident) - 1);
        r.type = kind;
        r.lat = r.orig_lat = lat;
        r.lon = r.orig_lon = lon;
        r.database_id = -1;
        CWayPoint* const point = Manager->CreateNewWayPoint(r);
        FuzzFolder::Require(point != nullptr);
        Manager->SetSlot(Manager->GetWayPointCount(), point);
        Manager->IncrementWayPointIndex();
        return point;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HoldPlan plan;
    RoutePageInterface& record = *plan.Record;
    const size_t block = sizeof(record.HostInputs);
    std::memcpy(&record.HostInputs, data, size < block ? size : block);
    size_t at = block;
    if (size >= at + sizeof(double)) {
        std::memcpy(&record.CurrentHeading, data + at, sizeof(double));
        at += sizeof(double);
    }
    const uint8_t flags = size > at ? data[at++] : 0;
    const int frames = size > at ? data[at++] * 4 : 100;
    record.HoldData.RouteStateFlag = 1;
    record.HoldData.HoldExitArmed = flags & 1;
    plan.Manager->StartHold(plan.Hold);
    plan.Hold->ActivateHold();
    if ((flags & 2) != 0) {
        plan.Manager->SetHoldExit((flags & 4) != 0);
    }
    for (int i = 0; i < frames; ++i) {
        plan.Manager->GetHoldCourse(0.1);
        const int32_t state = plan.Manager->GetHoldState();
        FuzzFolder::Require(state >= 0 && state <= 10);
    }
    if ((flags & 8) != 0) {
        plan.Manager->CancelHold();
    }
    FuzzFolder::Require(plan.Manager->GetWayPointCount() == plan.Count);
    FuzzFolder::Require(plan.Manager->IsPlanConsistent());

    // Route cycles, the host block copied in before each as the computer does.
    static HoldPlan cycles;
    cycles.Rebuild();
    RoutePageInterface& cycleRecord = *cycles.Record;
    const int cycleCount = frames / 2 + 2;
    for (int i = 0; i < cycleCount; ++i) {
        std::memcpy(&cycleRecord.HostInputs, data, size < block ? size : block);
        cycles.Manager->DoRouteUpdate();
        if (cycleRecord.HoldData.RouteStateFlag != 0) {
            cycles.Manager->GetHoldCourse(0.1);
        }
        const int32_t count = cycles.Manager->GetWayPointCount();
        FuzzFolder::Require(count >= 0 && count <= CRouteManager::kLastSlot);
        // The slot reads answer nothing in DONE: they run in cruise here; the next copy brings the
        // fuzzed phase back.
        cycleRecord.HostInputs.FlightPhase = 4;
        for (int32_t slot = 0; slot < count; ++slot) {
            FuzzFolder::Require(cycles.Manager->GetWayPoint(slot) != nullptr);
        }
        FuzzFolder::Require(cycleRecord.ActualWaypointCount >= 0 &&
                            cycleRecord.ActualWaypointCount <= CRouteManager::kHistoryLastEntry);
    }
    FuzzFolder::Require(cycles.Manager->IsPlanConsistent());
    return 0;
}
