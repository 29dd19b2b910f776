// The INIT B page's entry keys under any crew text and any stored state. Byte 0 picks the key
// (TAXI, RTE RSV, ALTN, FINAL, ZFW/ZFWCG, BLOCK, FUEL PLANNING, TRIP WIND), byte 1 the set-up
// (A320 or A330 ZFW/CG layout, units, ZFW and city pair entered, the secondary page, an entered
// wind list), byte 2 the fuel-planning state as the record holds it, and up to 30 further bytes
// the scratchpad text, with or without a terminator. The page may move the planning state only to
// 0 or 1, keeps its title state in range, and writes nothing past the help-text buffer.
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/init/Init2Page.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr size_t kGuard = 64;
constexpr int32_t kKeys[] = {1, 3, 4, 5, 7, 8, 9, 12};

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// One flight plan with its managers, built once: three waypoints in cruise.
struct Plan {
    Plan()
    {
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        Require(route->InitialiseRouteManagement(&pair));
        const char* const names[] = {"AAA", "BBB", "CCC"};
        for (int32_t i = 0; i < 3; ++i) {
            waypoint r{};
            std::strncpy(r.ident, names[i], sizeof(r.ident) - 1);
            r.type = i == 2 ? END_WAYPOINT : STANDARD_WAYPOINT;
            r.lat = 51.0 + 0.2 * i;
            r.lon = 1.0;
            r.database_id = -1;
            CWayPoint* const point = route->CreateNewWayPoint(r);
            Require(point != nullptr);
            point->SetPhase(POF_CRUISE);
            point->SetCourse(10.0 * i);
            route->SetSlot(route->GetWayPointCount(), point);
            route->IncrementWayPointIndex();
        }
        init = CPerformanceManager::InitRecord{route.get(), perf.get(), record.get()};
        Require(performance->Initialise(&init));
        route->SetPerformanceManagerPtr(performance.get());
        for (int32_t secondary = 0; secondary < 2; ++secondary) {
            const McduPageInitRecord pageInit{0,           static_cast<uint8_t>(secondary),
                                              record.get(), navAids.get(),
                                              airports.get(), runways.get(),
                                              route.get(), performance.get()};
            Require(pages[secondary].Initialise(shared.get(), pageInit));
        }
    }

    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> route = std::make_unique<CRouteManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CWayPointManager> navAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> runways = std::make_unique<CRunwayManager>();
    Init2Page pages[2];
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Plan plan;
    static uint8_t help[CMcduBasePage::kHelpTextSize + 1 + kGuard];
    if (size < 3) {
        return 0;
    }
    const int32_t key = kKeys[data[0] % (sizeof(kKeys) / sizeof(kKeys[0]))];
    const uint8_t variant = data[1];
    RoutePageInterface& r = *plan.record;
    GenericSimSharedMemory& shared = *plan.shared;

    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    std::memset(help, 0xA5, sizeof(help));
    r.HelpTextBuffer = reinterpret_cast<char*>(help);
    shared.environment.OptAircraft = (variant & 1) != 0 ? 10 : 7;
    shared.environment.OptUnitsKg = (variant & 2) != 0 ? 0 : 1;
    if ((variant & 1) != 0) {
        CMcduBasePage::SetA320FamilyLimits();
    } else {
        CMcduBasePage::SetA330Limits();
    }
    WeightsEntered(r) = (variant & 4) != 0 ? 1 : 0;
    CityPairEntered(r) = (variant & 8) != 0 ? 1 : 0;
    CruiseWindListEntered(r) = (variant & 32) != 0 ? 1 : 0;
    r.FuelPlanningState = data[2];
    r.HostInputs.FlightPhase = 1;
    r.HostInputs.TotalFuelFlow = 0.0f;

    char text[31];
    const size_t length = size - 3 < 30 ? size - 3 : 30;
    std::memset(text, (variant & 64) != 0 ? 'X' : 0, sizeof(text));
    std::memcpy(text, data + 3, length);
    text[30] = (variant & 64) != 0 ? 'X' : '\0';

    Init2Page& page = plan.pages[(variant & 16) != 0 ? 1 : 0];
    const int32_t id = (variant & 16) != 0 ? 79 : 17;
    const uint32_t before = r.FuelPlanningState;
    const int32_t next = page.Update(key, text, id);
    page.Update(0, text, id);

    Require(next == id);
    Require(r.FuelPlanningState == before || r.FuelPlanningState <= 1);
    Require(page.GetPageState() >= 0 && page.GetPageState() <= 2);
    for (size_t i = CMcduBasePage::kHelpTextSize + 1; i < sizeof(help); ++i) {
        Require(help[i] == 0xA5);
    }
    return 0;
}
