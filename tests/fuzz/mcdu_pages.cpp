// The INIT A and DIR TO pages, the waypoint entry helper, the DUPLICATE NAMES chooser and the
// flight-plan line formatter over a small plan and a small navigation database with duplicate
// idents, driven by any key codes and scratchpad texts. Byte 0 sets the plan (0 to 7 waypoints
// between EGLL and EDDF), byte 1 the side, the flight phase and the aircraft's position validity;
// then each cycle takes 1 byte for the class run, 4 bytes for the key (any u32), 1 byte for the
// text length (up to 30 bytes, without a terminator when 30) and the text; up to 300 cycles.
// After every cycle: the shared record is unchanged outside the two MCDU screen blocks and the
// direct-to flag of the route for the ND, the plan keeps its own rules, the help text stays within
// its 501 bytes and every page id returned is a page id (0 to 255).
#include "FuzzFolder.h"
#include "McduFuzzData.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/dir/CDirPage.h"
#include "fmgs/mcdu/fplan/CShowFlightPlan.h"
#include "fmgs/mcdu/fplan/CWayPointEntry.h"
#include "fmgs/mcdu/framework/CChooseNavAidPage.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/init/CInitPage.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CAirportManager.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kGuard = 64;
constexpr int32_t kMaxCycles = 300;

using mcdufuzz::Add;
using mcdufuzz::Data;
using mcdufuzz::Databases;
using mcdufuzz::PlanRecord;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool Empty() const { return at >= size; }

    uint8_t U8() { return at < size ? data[at++] : 0; }

    uint32_t U32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | U8();
        }
        return v;
    }

    // Up to 30 bytes; 30 of them come without a terminator, as a full scratchpad line.
    void Text(char (&text)[31])
    {
        const size_t length = U8() % 31;
        std::memset(text, 0, sizeof(text));
        for (size_t i = 0; i < length; ++i) {
            text[i] = static_cast<char>(U8());
        }
        if (length == 30) {
            text[30] = 'X';
        }
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

void BuildPlan(CRouteManager& manager, uint8_t count)
{
    if (count == 0) {
        return;
    }
    Add(manager, PlanRecord("EGLL", FIRST_WAYPOINT, 51.4706, -0.4619));
    for (int32_t i = 0; i < count % 8; ++i) {
        const std::string name = "W" + std::to_string(i);
        Add(manager, PlanRecord(name.c_str(), STANDARD_WAYPOINT, 51.0 + 0.2 * i, 1.0 + 0.5 * i));
    }
    Add(manager, PlanRecord("EDDF", END_WAYPOINT, 50.0333, 8.5706));
    Add(manager, PlanRecord("", END_OF_ROUTE_WAYPOINT, 50.0333, 8.5706));
}

struct Range {
    size_t from;
    size_t size;
};

template <typename T>
Range RangeOf(const GenericSimSharedMemory& shared, const T& field)
{
    return Range{static_cast<size_t>(reinterpret_cast<const uint8_t*>(&field) - reinterpret_cast<const uint8_t*>(&shared)),
                 sizeof(T)};
}

// Every byte outside the ranges (in record order, not overlapping) as it was.
bool SameOutside(const uint8_t* a, const uint8_t* b, size_t size, const std::vector<Range>& ranges)
{
    size_t at = 0;
    for (const Range& r : ranges) {
        if (std::memcmp(a + at, b + at, r.from - at) != 0) {
            return false;
        }
        at = r.from + r.size;
    }
    return std::memcmp(a + at, b + at, size - at) == 0;
}

void RequirePageId(int32_t id)
{
    FuzzFolder::Require(id >= 0 && id <= 255);
}

// The classes of one run, over one set of records.
struct Pages {
    CInitPage init;
    CDirPage dir;
    CWayPointEntry entry;
    CChooseNavAidPage chooser;
    CShowFlightPlan lines;
    McduScratchPadEntry scratch{};
};

void RunCycle(Pages& pages, Bytes& in, const McduPageInitRecord& initRecord, GenericSimSharedMemory* shared)
{
    const uint8_t run = in.U8();
    const int32_t key = static_cast<int32_t>(in.U32());
    char text[31];
    in.Text(text);
    CRouteManager& manager = *initRecord.RouteManager;
    switch (run % 6) {
    case 0:
        RequirePageId(pages.init.Update(key, text, CInitPage::kOwnId));
        CMcduBasePage::SetPreviousPageId(CInitPage::kOwnId);
        break;
    case 1:
        RequirePageId(pages.dir.Update(key, text, CDirPage::kOwnId));
        CMcduBasePage::SetPreviousPageId(CDirPage::kOwnId);
        break;
    case 2:
    case 3: {
        // A name or place/bearing/distance entry at a slot near the plan, then the key.
        const int32_t slot = static_cast<int32_t>(run >> 3) - 2;
        pages.scratch = McduScratchPadEntry{};
        SafeCopy(pages.scratch.Text, text, sizeof(pages.scratch.Text));
        pages.scratch.Present = text[0] != '\0' ? 1 : 0;
        const uint32_t kind = (run & 4) != 0 ? CWayPointEntry::kPlaceBearingDistance : CWayPointEntry::kName;
        const WayPointEntryRecord request{kind,    static_cast<uint8_t>(run & 1), static_cast<uint8_t>((run >> 1) & 1),
                                          &pages.scratch, initRecord.DataRecord, &manager, initRecord.NavAidManager,
                                          shared,  initRecord.Side};
        if (run % 6 == 2 && pages.entry.IsChoiceDone()) {
            if (kind == CWayPointEntry::kName) {
                pages.entry.EnterIdent(slot, request);
            } else {
                PbdEntry parsed{};
                if (pages.entry.GetPbd(&parsed, pages.scratch.Text)) {
                    pages.entry.EnterPlaceBearingDistance(slot, request, parsed);
                }
            }
        }
        pages.entry.Update(key, slot);
        break;
    }
    case 4: {
        // Any candidate ids, most of them small.
        int32_t candidates[CChooseNavAidPage::kCandidates];
        for (int32_t i = 0; i < CChooseNavAidPage::kCandidates; ++i) {
            const uint8_t b = i < 30 ? static_cast<uint8_t>(text[i]) : 0xFF;
            candidates[i] = b >= 0xF0 ? -1 : (b & 0x80) != 0 ? static_cast<int32_t>(b) << 20 : b % 8;
        }
        if ((run & 8) != 0) {
            pages.chooser.SetReferencePosition(static_cast<int8_t>(text[0]), static_cast<int8_t>(text[1]) * 2);
        }
        const int32_t result = pages.chooser.Update(key, initRecord.NavAidManager, candidates);
        FuzzFolder::Require(result >= CChooseNavAidPage::kCancelled);
        break;
    }
    default: {
        // Any row slots: each text byte pair a slot around the plan, or any value.
        int32_t rows[CShowFlightPlan::kRows];
        for (int32_t i = 0; i < CShowFlightPlan::kRows; ++i) {
            const uint8_t b = static_cast<uint8_t>(text[i]);
            rows[i] = (b & 0x80) != 0 ? static_cast<int32_t>(static_cast<uint32_t>(key) * (i + 1)) : b % 16 - 2;
        }
        const uint8_t mode = (run & 8) != 0 ? CShowFlightPlan::kEfobMode : CShowFlightPlan::kTimeMode;
        pages.lines.SetLabelsEnabled((run >> 4) & 1);
        if ((run & 32) != 0) {
            pages.lines.ShowLinesRange(rows, mode, static_cast<int8_t>(text[6]) % 9, static_cast<int8_t>(text[7]) % 9);
        } else {
            pages.lines.ShowLines(rows, mode);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Databases& databases = Data();
    if (size < 2) {
        return 0;
    }
    Bytes in(data, size);
    const uint8_t planSize = in.U8();
    const uint8_t setting = in.U8();

    auto shared = std::make_unique<GenericSimSharedMemory>();
    auto record = std::make_unique<RoutePageInterface>();
    auto perf = std::make_unique<RoutePerfInterface>();
    std::memset(shared.get(), 0, sizeof(GenericSimSharedMemory));
    ClearFmgsRecord(*record);
    ClearRoutePerf(*perf);
    static uint8_t help[CMcduBasePage::kHelpTextSize + 1 + kGuard];
    std::memset(help, 0, CMcduBasePage::kHelpTextSize + 1);
    std::memset(help + CMcduBasePage::kHelpTextSize + 1, 0xA5, kGuard);
    record->HelpTextBuffer = reinterpret_cast<char*>(help);
    SafeCopy(shared->control.CompanyRoutesPath, FuzzFolder::Instance().Get().c_str(),
             sizeof(shared->control.CompanyRoutesPath));
    shared->environment.OptUnitsKg = (setting & 64) != 0 ? 0 : 1;
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();

    CRouteManager::RecordPair pair{record.get(), perf.get()};
    auto manager = std::make_unique<CRouteManager>();
    FuzzFolder::Require(manager->InitialiseRouteManagement(&pair));
    BuildPlan(*manager, planSize);

    record->HostInputs.FlightPhase = (setting >> 1) % 9;
    record->HostInputs.AircraftLatitude = 50.4 + (planSize >> 3) * 0.1;
    record->HostInputs.AircraftLongitude = static_cast<int8_t>(planSize) * 0.05;
    record->HostInputs.Irs[1].NavValid = (setting >> 5) & 1;
    record->HostInputs.Irs[2].TrackValid = 1;
    record->HostInputs.Irs[2].TrueTrack = static_cast<float>(planSize) * 1.4f;
    shared->cockpit.FmgsIn.Irs[0].Aligning = (setting >> 4) & 1;

    const int32_t side = setting & 1;
    const McduPageInitRecord initRecord{side,
                                        static_cast<uint8_t>((setting >> 7) & 1),
                                        record.get(),
                                        databases.navAids.get(),
                                        databases.airports.get(),
                                        databases.runways.get(),
                                        manager.get(),
                                        databases.performance.get()};
    auto pages = std::make_unique<Pages>();
    FuzzFolder::Require(pages->init.Initialise(shared.get(), initRecord));
    FuzzFolder::Require(pages->dir.Initialise(shared.get(), initRecord));
    FuzzFolder::Require(pages->entry.Initialise(shared.get(), initRecord));
    FuzzFolder::Require(pages->chooser.Initialise(shared.get(), side, record.get(), databases.navAids.get()));
    FuzzFolder::Require(pages->lines.Initialise(ShowFlightPlanInit{side, record.get(), manager.get(), shared.get()}));

    const std::vector<Range> allowed = {RangeOf(*shared, shared->cockpit.McduScreen),
                                        RangeOf(*shared, shared->cockpit.FmgsRouteForNd.NdDirectToUpdate)};
    // Nothing outside those ranges is written at all: one copy before the first cycle.
    std::vector<uint8_t> before(sizeof(GenericSimSharedMemory));
    std::memcpy(before.data(), shared.get(), before.size());
    for (int32_t cycle = 0; cycle < kMaxCycles && !in.Empty(); ++cycle) {
        RunCycle(*pages, in, initRecord, shared.get());
        FuzzFolder::Require(SameOutside(reinterpret_cast<const uint8_t*>(shared.get()), before.data(), before.size(), allowed));
        FuzzFolder::Require(manager->IsPlanConsistent());
        FuzzFolder::Require(manager->GetWayPointCount() >= 0 && manager->GetWayPointCount() <= 249);
        FuzzFolder::Require(std::memchr(help, '\0', CMcduBasePage::kHelpTextSize + 1) != nullptr);
        for (size_t i = CMcduBasePage::kHelpTextSize + 1; i < sizeof(help); ++i) {
            FuzzFolder::Require(help[i] == 0xA5);
        }
    }
    ResetMcduPageGlobals();
    return 0;
}
