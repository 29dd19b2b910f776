// The data entries of the MCDU service pages under any crew text: byte 0 picks the page's entry,
// byte 1 the set-up, and up to 30 further bytes are the scratchpad text, with or without a
// terminator.
//
// ALTERNATE: the other alternate's ident on 3L or 4L, its distance on 3R or 4R, and the requested
// alternate itself (the first five bytes, unterminated) taken over by the page's cycle; byte 1 sets
// the number of listed alternates (0 to 7, so also counts the page treats as none) and whether the
// other alternate holds an airport first. The page keeps its status in 1 to 3, its list indexes
// -1 or a database airport, its tracks in 0..359, and writes nothing past the help-text buffer.
#include "McduFuzzData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/CAlternatePage.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/route/MessageDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr size_t kGuard = 64;
constexpr size_t kTextLength = 30;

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
    if (size < 2) {
        return 0;
    }
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    const uint8_t variant = data[1];
    char text[kTextLength + 1];
    const size_t length = size - 2 < kTextLength ? size - 2 : kTextLength;
    std::memset(text, (variant & 128) != 0 ? 'X' : 0, sizeof(text));
    std::memcpy(text, data + 2, length);
    text[kTextLength] = (variant & 128) != 0 ? 'X' : '\0';
    RunAlternate(data[0], variant, text, data + 2, length);
    return 0;
}
