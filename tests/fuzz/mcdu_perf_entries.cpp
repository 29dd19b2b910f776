// The entries of the MCDU PERF pages under any crew text: PERF TAKE OFF (V-speeds, TRANS ALT,
// FLEX, FLAPS/THS, THR RED/ACC and ENG OUT ACC), PERF CLB, PERF CRZ, PERF DES (cost index, descent
// speed, PRED TO), PERF APPR (QNH, TEMP, MAG WIND, TRANS ALT, VAPP, MDA, DH, CONF3/FULL) and PERF
// GO AROUND (THR RED/ACC, ENG OUT ACC), on the active or the secondary plan. Byte 0 picks the page
// and plan, byte 1 the key (0 to 16), byte 2 the flight phase (0 to 9) and the host's
// acceleration-altitude cap, and up to 30 further bytes of any value are the scratchpad text, with or without a terminator. The page runs the cycle with the key and then
// two cycles without one. Afterwards the acceleration altitudes are numbers within their limits,
// the FLAPS/THS texts are terminated, the cabin rate is in its range, the PRED TO levels are within
// their limits, PERF DES leaves the cost index 0..999, the MDA is none or between the destination
// and 5000 ft, the DH none, NO or at most 700 ft, the QNH text terminated, and every screen line
// ends in its terminator cell.
#include "FuzzFolder.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/perf/ApproachPage.h"
#include "fmgs/mcdu/perf/ClimbPage.h"
#include "fmgs/mcdu/perf/CrzPage.h"
#include "fmgs/mcdu/perf/DesPage.h"
#include "fmgs/mcdu/perf/PerfGaPage.h"
#include "fmgs/mcdu/perf/TakeOffPage.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr double kFeetToMetres = CMcduBasePage::kFeetToMetres;

struct Managers {
    std::unique_ptr<GenericSimSharedMemory> Shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<RoutePageInterface> Record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> Perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair Pair{};
    std::unique_ptr<CRouteManager> Route = std::make_unique<CRouteManager>();
    std::unique_ptr<CPerformanceManager> Performance = std::make_unique<CPerformanceManager>();
    // Empty lookups: these pages look nothing up in the databases.
    std::unique_ptr<CWayPointManager> NavAids = std::make_unique<CWayPointManager>();
    std::unique_ptr<CAirportManager> Airports = std::make_unique<CAirportManager>();
    std::unique_ptr<CRunwayManager> Runways = std::make_unique<CRunwayManager>();
    CPerformanceManager::InitRecord Init{};
    char Help[CMcduBasePage::kHelpTextSize + 1]{};

    Managers()
    {
        ClearFmgsRecord(*Record);
        ClearRoutePerf(*Perf);
        Pair = CRouteManager::RecordPair{Record.get(), Perf.get()};
        FuzzFolder::Require(Route->InitialiseRouteManagement(&Pair));
        Init = CPerformanceManager::InitRecord{Route.get(), Perf.get(), Record.get()};
        FuzzFolder::Require(Performance->Initialise(&Init));
    }
};

template <class Page>
void RunPage(Managers& m, uint8_t secondary, int32_t id, int32_t key, const char* text)
{
    Page page;
    const McduPageInitRecord init{0,
                                  secondary,
                                  m.Record.get(),
                                  m.NavAids.get(),
                                  m.Airports.get(),
                                  m.Runways.get(),
                                  m.Route.get(),
                                  m.Performance.get()};
    FuzzFolder::Require(page.Initialise(m.Shared.get(), init));
    page.ResetPage();
    CMcduBasePage::SetPreviousPageId(id);
    page.Update(key, text, id);
    page.Update(0, "", id);
    page.Update(0, "", id);
}

bool Within(double value, double lo, double hi)
{
    return !std::isnan(value) && value >= lo - 1e-6 && value <= hi + 1e-6;
}

bool Terminated(const char* text, size_t size)
{
    return std::memchr(text, '\0', size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Managers m;
    if (size < 3) {
        return 0;
    }
    RoutePageInterface& r = *m.Record;
    ClearFmgsRecord(r);
    std::memset(m.Help, 0, sizeof(m.Help));
    r.HelpTextBuffer = m.Help;
    std::memset(&m.Shared->cockpit.McduScreen[0], 0, sizeof(m.Shared->cockpit.McduScreen[0]));
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();

    const uint8_t page = data[0] % 12;
    const int32_t key = data[1] % 17;
    r.HostInputs.FlightPhase = data[2] % 10;
    const double caps[] = {0.0, 30.0, 410.0, std::numeric_limits<double>::quiet_NaN(), -50.0, 1e300};
    m.Shared->aircraftState.AccelAltitudeCap = caps[(data[2] / 10) % 6];
    r.OriginElevationValid = (data[2] & 128) != 0 ? 1 : 0;
    r.OriginElevation = 2000.0 * kFeetToMetres;
    r.HostInputs.CruiseFlNumber = 350;
    r.ClimbPredToLimit = 39000.0 * kFeetToMetres;
    r.DescentPredToLimit = 39000.0 * kFeetToMetres;
    r.DestinationElevation = 1000.0 * kFeetToMetres;
    r.Mda = -1.0;
    r.Dh = -1.0;
    r.Vapp = -1.0;
    CityPairEntered(r) = 1;
    m.Shared->environment.OptEngine = data[0] / 6 % 4;

    char text[31];
    const size_t length = size - 3 < 30 ? size - 3 : 30;
    std::memset(text, (data[0] & 128) != 0 ? 'X' : 0, sizeof(text));
    std::memcpy(text, data + 3, length);
    text[30] = '\0';

    const uint8_t secondary = page % 2;
    switch (page / 2) {
    case 0: RunPage<TakeOffPage>(m, secondary, secondary != 0 ? 90 : 18, key, text); break;
    case 1: RunPage<ClimbPage>(m, secondary, secondary != 0 ? 91 : 19, key, text); break;
    case 2: RunPage<CrzPage>(m, secondary, secondary != 0 ? 92 : 20, key, text); break;
    case 3: RunPage<DesPage>(m, secondary, secondary != 0 ? 93 : 21, key, text); break;
    case 4: RunPage<ApproachPage>(m, secondary, secondary != 0 ? 94 : 22, key, text); break;
    default: RunPage<PerfGaPage>(m, secondary, secondary != 0 ? 95 : 73, key, text); break;
    }

    const double elevation = r.OriginElevationValid != 0 ? r.OriginElevation : 0.0;
    const double lo = elevation + 400.0 * kFeetToMetres;
    const double hi = elevation + 31000.0 * kFeetToMetres;
    if (r.HostInputs.FlightPhase != 3 && page / 2 == 0) {
        FuzzFolder::Require(Within(r.TakeOffThrRedAltitude, lo, hi));
        FuzzFolder::Require(Within(r.TakeOffAccAltitude, r.TakeOffThrRedAltitude, hi));
        FuzzFolder::Require(Within(r.TakeOffEngOutAccAltitude, lo, hi));
    }
    FuzzFolder::Require(Terminated(r.TakeOffFlapsText, sizeof(r.TakeOffFlapsText)));
    FuzzFolder::Require(Terminated(r.TakeOffThsText, sizeof(r.TakeOffThsText)));
    FuzzFolder::Require(r.TakeOffFlaps >= 0 && r.TakeOffFlaps <= 4);
    FuzzFolder::Require(r.DescentCabinRate == 0 || (r.DescentCabinRate >= 100 && r.DescentCabinRate <= 999) ||
                        r.DescentCabinRate == CrzPage::kDefaultCabinRate);
    FuzzFolder::Require(Within(r.ClimbPredToAltitude, 0.0, 41001.0 * kFeetToMetres));
    if (page / 2 == 5) {
        const double destination = r.OriginElevationValid != 0 ? r.DestinationElevation : 0.0;
        const double top = destination + 31000.0 * kFeetToMetres;
        FuzzFolder::Require(Within(r.GoAroundThrRedAltitude, destination + 400.0 * kFeetToMetres, top));
        FuzzFolder::Require(Within(r.GoAroundAccAltitude, r.GoAroundThrRedAltitude, top));
    }
    FuzzFolder::Require(Within(r.DescentPredToAltitude, 0.0, r.DescentPredToLimit));
    if (page / 2 == 3) {
        FuzzFolder::Require(CostIndex(r) >= 0 && CostIndex(r) <= 999);
    }
    FuzzFolder::Require(r.Mda == -1.0 || Within(r.Mda, r.DestinationElevation, ApproachPage::kMaxMda));
    FuzzFolder::Require(r.Dh == -1.0 || Within(r.Dh, 0.0, 700.0 * kFeetToMetres));
    FuzzFolder::Require(Terminated(r.QnhText, sizeof(r.QnhText)));
    const McduScreenBlock& screen = m.Shared->cockpit.McduScreen[0];
    for (int row = 0; row < kMcduRows; ++row) {
        FuzzFolder::Require(screen.LargeRows[row][kMcduColumns - 1].Character == 0);
        FuzzFolder::Require(screen.SmallRows[row][kMcduColumns - 1].Character == 0);
    }
    return 0;
}
