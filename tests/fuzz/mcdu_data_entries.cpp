// The data entries of the RTA page and the stored WAYPOINT, NAVAID, RUNWAY and ROUTE pages under
// any crew text. Byte 0 picks the entry, byte 1 the set-up (flight phase, an RTA waypoint already
// entered, a text with or without a terminator), and up to 30 further bytes are the scratchpad
// text. The pages keep their blocks in range (RTA kind, waypoint id, terminated texts) and write
// nothing past the help-text buffer.
//
// ALTERNATE (entries 8 to 12): the other alternate's ident on 3L or 4L, its distance on 3R or 4R,
// and the requested alternate itself (the first five bytes, unterminated) taken over by the page's
// cycle; byte 1 sets the number of listed alternates (0 to 7, so also counts the page treats as
// none) and whether the other alternate holds an airport first. The page keeps its status in 1 to
// 3, its list indexes -1 or a database airport, its tracks in 0..359.
#include "McduFuzzData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/data/NavAidData.h"
#include "fmgs/mcdu/data/RouteData.h"
#include "fmgs/mcdu/data/RunwayData.h"
#include "fmgs/mcdu/data/WayPointData.h"
#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "fmgs/mcdu/fplan/RtaPage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/route/MessageDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using mcdufuzz::Add;
using mcdufuzz::Data;
using mcdufuzz::PlanRecord;

constexpr size_t kGuard = 64;
constexpr size_t kTextBytes = 30;

bool Terminated(const char* text, size_t size)
{
    return strnlen(text, size) < size;
}

// The RTA and stored data pages over one plan AAA (SID) - BBB - CCC (temporary) - DDD (end), the
// fuzz database with its namesakes, a runway file and a route folder with a Routes subfolder.
struct Pages {
    Pages()
    {
        mcdufuzz::Databases& data = Data();
        const std::string& folder = FuzzFolder::Instance().Get();
        std::ofstream(folder + "/Runways.dat") << "Runways\nLFPG,27R,CGW,2700,108.30,265.4,49.02627,2.53844,119,3.0\n"
                                                  "LFPG,09L,CGE,2700,110.10,85.4,49.02433,2.50157,119,3.0\n";
        FuzzFolder::Require(data.runways->ReadDataBase((folder + "/Runways.dat").c_str()));
        const std::string route = "<Start Of Flight Plan>\nFormat=2\nSummary=EGLL|LFPG|RTE1|BIG|\nOrigin=EGLL\n"
                                  "Destination=LFPG\n<End Of Flight Plan>\n";
        std::filesystem::create_directories(folder + "/Routes");
        std::ofstream(folder + "/EGLL_LFPG_RTE1.Flp") << route;
        std::ofstream(folder + "/Routes/EGLL_LFPG_RTE1.Flp") << route;
        SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));

        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        FuzzFolder::Require(route_->InitialiseRouteManagement(&pair));
        Add(*route_, PlanRecord("AAA", SID_WAYPOINT, 51.0, 1.0));
        Add(*route_, PlanRecord("BBB", STANDARD_WAYPOINT, 51.2, 1.0));
        Add(*route_, PlanRecord("CCC", TEMPORAY_WAYPOINT, 51.4, 1.0));
        Add(*route_, PlanRecord("DDD", END_WAYPOINT, 51.6, 1.0));
        for (int32_t slot = 0; slot < 4; ++slot) {
            CWayPoint* const point = route_->GetWayPoint(slot);
            point->SetEta(86000 + 300 * slot);
            point->SetDistToGo(slot == 1 ? -1.0 : 10000.0 * slot);
        }
        init = CPerformanceManager::InitRecord{route_.get(), perf.get(), record.get()};
        FuzzFolder::Require(performance->Initialise(&init));
        route_->SetPerformanceManagerPtr(performance.get());
        const McduPageInitRecord pageInit{0, 0, record.get(), data.navAids.get(), data.airports.get(),
                                          data.runways.get(), route_.get(), performance.get()};
        CMcduBasePage* const all[] = {&rta, &wayPoints, &navAids, &runways, &routes};
        for (CMcduBasePage* page : all) {
            FuzzFolder::Require(page->Initialise(shared.get(), pageInit));
        }
    }

    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> route_ = std::make_unique<CRouteManager>();
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    CPerformanceManager::InitRecord init{};
    RtaPage rta;
    WayPointData wayPoints;
    NavAidData navAids;
    RunwayData runways;
    RouteData routes;
};

// Two cycles without a key (the page's and the base's latches re-arm), the press, and two more
// (the lookup, then the display of its result).
template <typename Page>
void Press(Page& page, int32_t key, const char* text, int32_t id)
{
    CMcduBasePage::SetPreviousPageId(id);
    page.Update(0, "", id);
    page.Update(0, "", id);
    FuzzFolder::Require(page.Update(key, text, id) >= 0);
    page.Update(0, text, id);
    page.Update(0, "", id);
}

// ---- RTA: the waypoint (1L), RTA time (1R) and take-off time (6R) entries ----
void CheckRta(const RtaBlock& rta)
{
    FuzzFolder::Require(rta.RtaKind >= 2 && rta.RtaKind <= 4);
    FuzzFolder::Require(rta.RtaWaypointSet <= 1 && rta.RtaTimeEntered <= 1 && rta.EttEntered <= 1);
    FuzzFolder::Require(Terminated(rta.RtaTimeText, sizeof(rta.RtaTimeText)));
    FuzzFolder::Require(Terminated(rta.EttText, sizeof(rta.EttText)));
    FuzzFolder::Require(Terminated(rta.RtaWaypointName, sizeof(rta.RtaWaypointName)));
    FuzzFolder::Require(rta.RtaWaypointSet != 0 || rta.RtaWaypointId == -1);
}

void EnterRta(Pages& pages, int32_t which, uint8_t variant, const char* text)
{
    static constexpr int32_t kKeys[] = {1, 7, 12};
    RoutePageInterface& r = *pages.record;
    pages.rta.ResetRta();
    r.Rta.EttEntered = 0;
    if ((variant & 0x10) != 0) {
        // BBB entered as the RTA waypoint, with a time.
        Press(pages.rta, 1, "BBB", 74);
        Press(pages.rta, 7, "-235959", 74);
    }
    Press(pages.rta, kKeys[which], text, 74);
    CheckRta(r.Rta);
    pages.rta.CheckRtaCleared();
    pages.rta.ResendRta();
    pages.rta.DeleteRta();
    CheckRta(r.Rta);
}

// ---- Stored data: the WAYPOINT, NAVAID, RUNWAY lookups and the ROUTE name and city pair ----
void CheckField(const FmgsTextField& field)
{
    FuzzFolder::Require(field.Entered <= 1 && Terminated(field.Text, sizeof(field.Text)));
}

void CheckResults(const StoredDataResult (&results)[StoredDataPage::kMaxResults])
{
    for (const StoredDataResult& result : results) {
        FuzzFolder::Require(Terminated(result.Name, sizeof(result.Name)));
        FuzzFolder::Require(Terminated(result.KindText, sizeof(result.KindText)));
    }
}

void EnterStoredData(Pages& pages, int32_t which, uint8_t variant, const char* text)
{
    RoutePageInterface& r = *pages.record;
    switch (which) {
    case 0:
        Press(pages.wayPoints, 1, text, 15);
        break;
    case 1:
        Press(pages.navAids, 1, text, 38);
        Press(pages.navAids, (variant & 0x20) != 0 ? 15 : 16, "", 38);
        break;
    case 2:
        Press(pages.runways, 1, text, 39);
        break;
    default:
        // The city pair first when asked, so that 1L may take a listed route.
        if ((variant & 0x20) != 0) {
            Press(pages.routes, 7, "EGLL/LFPG", 40);
        }
        Press(pages.routes, which == 3 ? 1 : 7, text, 40);
        Press(pages.routes, 16, "", 40);
        Press(pages.routes, 1, "", 40);
        break;
    }
    const FmgsTextField* const fields[] = {&r.WaypointIdentField, &r.NavaidIdentField, &r.RunwayIdentField,
                                           &r.StoredRouteField, &r.FromToField};
    for (const FmgsTextField* field : fields) {
        CheckField(*field);
    }
    CheckResults(r.WaypointResults);
    CheckResults(r.NavaidResults);
    FuzzFolder::Require(Terminated(r.RunwayIlsIdent, sizeof(r.RunwayIlsIdent)));
    FuzzFolder::Require(pages.shared->cockpit.McduScreen[0].PageUpdate <= 1);
}

// ---- ALTERNATE ----

// A plan EGLL to EGKK with EGKK the end waypoint, and the ALTERNATE page over it.
struct AlternatePlan {
    AlternatePlan()
    {
        mcdufuzz::Databases& data = mcdufuzz::Data();
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        FuzzFolder::Require(route->InitialiseRouteManagement(&pair));
        mcdufuzz::Add(*route, mcdufuzz::PlanRecord("EGLL", STANDARD_WAYPOINT, 51.4706, -0.4619));
        mcdufuzz::Add(*route, mcdufuzz::PlanRecord("EGKK", END_WAYPOINT, 51.1481, -0.1903));
        mcdufuzz::Add(*route, mcdufuzz::PlanRecord("", END_OF_ROUTE_WAYPOINT, 51.1481, -0.1903));
        route->SetEndWayPoint(mcdufuzz::PlanRecord("EGKK", END_WAYPOINT, 51.1481, -0.1903));
        const McduPageInitRecord init{0, 0, record.get(), data.navAids.get(), data.airports.get(),
                                      data.runways.get(), route.get(), data.performance.get()};
        FuzzFolder::Require(page.Initialise(shared.get(), init));
    }

    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> route = std::make_unique<CRouteManager>();
    CAlternatePage page;
};

void RunAlternate(uint8_t entry, uint8_t variant, const char* text, const uint8_t* raw, size_t rawSize)
{
    static AlternatePlan plan;
    static uint8_t help[CMcduBasePage::kHelpTextSize + 1 + kGuard];
    RoutePageInterface& r = *plan.record;
    std::memset(help, 0xA5, sizeof(help));
    r.HelpTextBuffer = reinterpret_cast<char*>(help);
    r.AlternateCount = static_cast<int16_t>(variant & 7);
    if ((variant & 8) != 0) {
        plan.page.EnterAlternateIdent(r.AlternateCount >= 2 && r.AlternateCount <= 5 ? 4 : 3, "EGLL");
    }
    switch (entry % 5) {
    case 0:
    case 1:
        plan.page.EnterAlternateIdent(3 + entry % 2, text);
        break;
    case 2:
    case 3:
        plan.page.CheckOtherAltnDist(9 + entry % 2, text);
        break;
    default:
        std::memcpy(r.RequestedAlternate, raw, rawSize < 5 ? rawSize : 5);
        plan.page.Update(0, text, CAlternatePage::kOwnId, (variant & 16) != 0 ? 2 : 36);
        break;
    }
    plan.page.ShowOtherAltn();
    plan.page.ShowNoAltn();

    FuzzFolder::Require(r.AlternateStatus <= CAlternatePage::kTemporary);
    for (const AlternateEntry& alternate : r.AlternateList) {
        FuzzFolder::Require(alternate.AirportIndex >= -1 && alternate.AirportIndex < 3);
        FuzzFolder::Require(alternate.AirportIndex < 0 || (alternate.Track >= 0 && alternate.Track < 360));
    }
    for (size_t i = CMcduBasePage::kHelpTextSize + 1; i < sizeof(help); ++i) {
        FuzzFolder::Require(help[i] == 0xA5);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Pages pages;
    static uint8_t help[CMcduBasePage::kHelpTextSize + 1 + kGuard];
    if (size < 2) {
        return 0;
    }
    const uint8_t variant = data[1];
    RoutePageInterface& r = *pages.record;
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    std::memset(help, 0xA5, sizeof(help));
    r.HelpTextBuffer = reinterpret_cast<char*>(help);
    r.HostInputs.FlightPhase = variant % 9;
    r.HostInputs.CurrentTime = 86000u + 97u * variant;

    // The panel's text: up to 30 bytes, terminated or filled to the end without a terminator.
    char text[kTextBytes + 1];
    const size_t length = size - 2 < kTextBytes ? size - 2 : kTextBytes;
    std::memset(text, (variant & 0x40) != 0 ? 'X' : 0, sizeof(text));
    std::memcpy(text, data + 2, length);
    text[kTextBytes] = '\0';

    const int32_t entry = data[0] % 13;
    if (entry < 3) {
        EnterRta(pages, entry, variant, text);
    } else if (entry < 8) {
        EnterStoredData(pages, entry - 3, variant, text);
    } else {
        RunAlternate(static_cast<uint8_t>(entry - 8), variant, text, data + 2, length);
    }
    for (size_t i = CMcduBasePage::kHelpTextSize + 1; i < sizeof(help); ++i) {
        FuzzFolder::Require(help[i] == 0xA5);
    }
    return 0;
}
