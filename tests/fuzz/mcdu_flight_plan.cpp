// The F-PLN page, the LAT REV page at a waypoint and the pages reached from the plan (RADIO NAV,
// PROG, VERT REV, STEP ALTS) over a small plan (EGLL, up to seven fixes, EDDF, end of route) and
// the shared small navigation database with duplicate idents, driven by any keys and scratchpads.
// Byte 0 sets the plan size, a hold among the fixes and whether the pages serve the secondary
// plan; then each cycle takes 1 byte for the page (bits 0, 2 and 3), the CLR flag (bit 1) and the
// revised slot (bits 4 to 7), 1 byte for the key (0 to 16), 1 byte for the text length (up
// to 30 bytes, without a terminator when 30) and the text; up to 200 cycles. After every cycle the
// plan holds at most 250 slots and the page id returned is a page id (0 to 255).
#include "FuzzFolder.h"
#include "McduFuzzData.h"

#include "base/files/LogFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/fplan/CStandardLatRevPage.h"
#include "fmgs/mcdu/fplan/CStepAltsPage.h"
#include "fmgs/mcdu/fplan/CVerticalRevisionPage.h"
#include "fmgs/mcdu/fplan/FlightPlanPage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/prog/ProgressPage.h"
#include "fmgs/mcdu/radnav/RadNavPage.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t kMaxCycles = 200;
constexpr int32_t kMaxSlots = 250;

// A plan waypoint; the fixes carry a database id so that their right keys act.
void AddPoint(CRouteManager& manager, const char* ident, int32_t kind, double latitude, double longitude)
{
    waypoint r = mcdufuzz::PlanRecord(ident, kind, latitude, longitude);
    r.database_id = kind == STANDARD_WAYPOINT ? 0 : -1;
    mcdufuzz::Add(manager, r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    mcdufuzz::Databases& base = mcdufuzz::Data();
    LogFileClass::EnableLogging(false);
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    auto shared = std::make_unique<GenericSimSharedMemory>();
    std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
    auto record = std::make_unique<RoutePageInterface>();
    auto perf = std::make_unique<RoutePerfInterface>();
    ClearFmgsRecord(*record);
    ClearRoutePerf(*perf);
    char helpText[CMcduBasePage::kHelpTextSize + 1]{};
    record->HelpTextBuffer = helpText;
    CRouteManager::RecordPair pair{record.get(), perf.get()};
    auto manager = std::make_unique<CRouteManager>();
    FuzzFolder::Require(manager->InitialiseRouteManagement(&pair));

    const uint8_t setUp = data[0];
    AddPoint(*manager, "EGLL", FIRST_WAYPOINT, 51.4706, -0.4619);
    for (int32_t i = 0; i < (setUp & 7); ++i) {
        char name[8];
        std::snprintf(name, sizeof(name), "W%d", i);
        AddPoint(*manager, name, (setUp & 0x40) != 0 && i == 2 ? HOLD_WAYPOINT : STANDARD_WAYPOINT, 51.0 + 0.2 * i,
            1.0 + 0.5 * i);
    }
    AddPoint(*manager, "EDDF", END_WAYPOINT, 50.0333, 8.5706);
    AddPoint(*manager, "", END_OF_ROUTE_WAYPOINT, 50.0333, 8.5706);

    const McduPageInitRecord init{0, static_cast<uint8_t>((setUp >> 3) & 1), record.get(), base.navAids.get(),
                                  base.airports.get(), base.runways.get(), manager.get(), base.performance.get()};
    auto fpln = std::make_unique<FlightPlanPage>();
    auto latRev = std::make_unique<CStandardLatRevPage>();
    FuzzFolder::Require(fpln->Initialise(shared.get(), init));
    FuzzFolder::Require(latRev->Initialise(shared.get(), init));
    auto radNav = std::make_unique<RadNavPage>();
    auto progress = std::make_unique<ProgressPage>();
    auto vertRev = std::make_unique<CVerticalRevisionPage>();
    auto stepAlts = std::make_unique<CStepAltsPage>();
    FuzzFolder::Require(radNav->Initialise(shared.get(), init));
    FuzzFolder::Require(progress->Initialise(shared.get(), init));
    FuzzFolder::Require(vertRev->Initialise(shared.get(), init));
    FuzzFolder::Require(stepAlts->Initialise(shared.get(), init));
    // The page ids of the six pages, by the page bits of the control byte.
    constexpr uint32_t kPageIds[8] = {26, 35, 23, 4, 50, 51, 26, 35};

    size_t at = 1;
    const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    for (int32_t cycle = 0; cycle < kMaxCycles && at < size; ++cycle) {
        const uint8_t control = next();
        const uint32_t key = next() % 17;
        const size_t length = next() % 31;
        char text[31]{};
        for (size_t i = 0; i < length; ++i) {
            text[i] = static_cast<char>(next());
        }
        if (length == 30) {
            text[30] = 'X';
        }
        record->ClrPressed[0] = (control & 2) != 0 ? 1 : 0;
        record->LateralRevisionSlot = static_cast<int32_t>(control >> 4) - 2;
        const uint32_t id = kPageIds[(control & 1) | ((control >> 1) & 6)];
        CMcduBasePage::SetPreviousPageId(record->DisplayedPageId[0]);
        record->DisplayedPageId[0] = static_cast<int32_t>(id);
        const auto k = static_cast<int32_t>(key);
        const auto i = static_cast<int32_t>(id);
        int64_t result = 0;
        switch (id) {
        case 26: result = fpln->Update(key, text, id); break;
        case 35: result = latRev->Update(key, text, id); break;
        case 23: result = radNav->Update(k, text, i); break;
        case 4: result = progress->Update(k, text, i); break;
        case 50: result = vertRev->Update(k, text, i); break;
        default: result = stepAlts->Update(k, text, i); break;
        }
        FuzzFolder::Require(result >= 0 && result <= 255);
        FuzzFolder::Require(manager->GetWayPointCount() <= kMaxSlots);
    }
    return 0;
}
