// The revision pages reached from the LAT REV pages, driven by any keys and scratchpads over a
// small plan (EGLL, up to seven fixes W0.., EDDF, end of route), the shared small navigation
// database and, for AIRWAYS, a small airways and intercept file. Byte 0 picks the family, byte 1
// the plan: its size (bits 2 to 4), the revised slot and the aircraft's place (bits 5 to 7), bits
// 0 and 1 left to the family. Then each cycle takes
// 1 control byte (its meaning is the family's), 1 byte for the key (0 to 16), 1 byte for the text
// length (0 to 30 bytes of any value, without a terminator when 30; 31 takes a word of the
// family's list by the next byte) and the text; up to 200 cycles. After every cycle the page id
// returned is one the page may return and the plan holds at most 250 slots; after HOLD, FIX INFO
// and FLT PLAN SAVE also no file exists under the fuzz folder but the database files and the
// saved routes of the save folder's Routes folder.
#include "FuzzFolder.h"
#include "McduFuzzData.h"

#include "base/files/LogFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/fplan/AirwaysPage.h"
#include "fmgs/mcdu/fplan/CFromLatRevPage.h"
#include "fmgs/mcdu/fplan/CHoldPage.h"
#include "fmgs/mcdu/fplan/FixInfo.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/menu/FltPlanSavePage.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr int32_t kMaxCycles = 200;
constexpr int32_t kMaxSlots = 250;

// ---- What every family shares ----

// The input after byte 0, cycle by cycle.
class Input {
public:
    Input(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}
    uint8_t Next() { return at < size ? data[at++] : 0; }
    bool More() const { return at < size; }
    // The cycle's key and text; words is the family's list for a length of 31.
    uint32_t Cycle(char (&text)[31], std::initializer_list<const char*> words)
    {
        const uint32_t key = Next() % 17;
        const size_t length = Next() % 32;
        std::memset(text, 0, sizeof(text));
        if (length == 31) {
            const size_t pick = Next() % words.size();
            std::snprintf(text, sizeof(text), "%s", words.begin()[pick]);
            return key;
        }
        for (size_t i = 0; i < length; ++i) {
            text[i] = static_cast<char>(Next());
        }
        if (length == 30) {
            text[30] = 'X';
        }
        return key;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 2;
};

// Records, route manager and plan of one run; the page objects are the family's.
struct RevisionRun {
    explicit RevisionRun(uint8_t setUp)
    {
        LogFileClass::EnableLogging(false);
        ResetMcduPageGlobals();
        ResetMessageDefinitions();
        std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        record->HelpTextBuffer = helpText;
        FuzzFolder::Require(manager->InitialiseRouteManagement(&pair));
        mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("EGLL", FIRST_WAYPOINT, 51.4706, -0.4619));
        for (int32_t i = 0; i < ((setUp >> 2) & 7); ++i) {
            char name[8];
            std::snprintf(name, sizeof(name), "W%d", i);
            mcdufuzz::Add(*manager, mcdufuzz::PlanRecord(name, STANDARD_WAYPOINT, 51.0 + 0.2 * i, 1.0));
        }
        mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("EDDF", END_WAYPOINT, 50.0333, 8.5706));
        mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("", END_OF_ROUTE_WAYPOINT, 50.0333, 8.5706));
        record->LateralRevisionSlot = static_cast<int32_t>((setUp >> 5) & 7) - 1;
        record->HostInputs.AircraftLatitude = 50.8 + 0.05 * (setUp >> 5);
        record->HostInputs.AircraftLongitude = 1.0;
        manager->UpDateToFrom();
    }
    McduPageInitRecord Init(bool secondary)
    {
        mcdufuzz::Databases& base = mcdufuzz::Data();
        return McduPageInitRecord{0, static_cast<uint8_t>(secondary ? 1 : 0), record.get(), base.navAids.get(),
                                  base.airports.get(), base.runways.get(), manager.get(), base.performance.get()};
    }
    // As the dispatcher steps a page: the previous page id, then the page shown now.
    void Enter(uint32_t previous, uint32_t id)
    {
        CMcduBasePage::SetPreviousPageId(static_cast<int32_t>(previous));
        record->DisplayedPageId[0] = static_cast<int32_t>(id);
    }
    void CheckPlan() const { FuzzFolder::Require(manager->GetWayPointCount() <= kMaxSlots); }

    std::unique_ptr<GenericSimSharedMemory> shared = std::make_unique<GenericSimSharedMemory>();
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{record.get(), perf.get()};
    std::unique_ptr<CRouteManager> manager = std::make_unique<CRouteManager>();
    char helpText[CMcduBasePage::kHelpTextSize + 1]{};
};

bool IsOneOf(uint32_t id, std::initializer_list<uint32_t> ids)
{
    for (const uint32_t allowed : ids) {
        if (id == allowed) {
            return true;
        }
    }
    return false;
}

// ---- LAT REV FROM PPOS and the lateral offset ----
// Control byte: bit 0 the secondary page, bit 1 CLR, bit 2 on the ground, bit 3 preflight, bit 4
// in a hold, bit 5 a direct-to done (the page manager then drops a pending offset), bit 6 a route
// cycle before the page.
void FuzzFromLatRev(RevisionRun& run, Input& input, uint8_t)
{
    auto active = std::make_unique<CFromLatRevPage>();
    auto secondary = std::make_unique<CFromLatRevPage>();
    FuzzFolder::Require(active->Initialise(run.shared.get(), run.Init(false)));
    FuzzFolder::Require(secondary->Initialise(run.shared.get(), run.Init(true)));
    RoutePageInterface& r = *run.record;
    uint32_t shown = 26;
    for (int32_t cycle = 0; cycle < kMaxCycles && input.More(); ++cycle) {
        const uint8_t control = input.Next();
        char text[31];
        const uint32_t key = input.Cycle(text, {"L10", "10R", "R50", "L51", "CLR", "L1", "00L", "R05"});
        const bool sec = (control & 1) != 0;
        r.ClrPressed[0] = (control & 2) != 0 ? 1 : 0;
        r.OnGround = (control & 4) != 0 ? 1 : 0;
        r.HostInputs.FlightPhase = (control & 8) != 0 ? 1 : 4;
        r.HoldData.RouteStateFlag = (control & 16) != 0 ? 1 : 0;
        r.DirToDone = (control & 32) != 0 ? 1 : 0;
        if ((control & 64) != 0) {
            run.manager->DoRouteUpdate();
        }
        if (r.DirToDone != 0 && r.OffsetPending != 0) {
            active->ResetRevisionRequest();
        }
        const uint32_t id = sec ? 103 : 44;
        run.Enter(shown, id);
        const uint32_t next = (sec ? *secondary : *active).Update(key, text, id);
        FuzzFolder::Require(sec ? IsOneOf(next, {103, 78, 89}) : IsOneOf(next, {44, 26, 67, 45}));
        // A pending offset is never shown as flown; the texts stay within their four bytes.
        FuzzFolder::Require(!(r.OffsetActive != 0 && r.OffsetPending != 0));
        FuzzFolder::Require(strnlen(r.OffsetText, sizeof(r.OffsetText)) < sizeof(r.OffsetText));
        FuzzFolder::Require(strnlen(r.PreviousOffsetText, sizeof(r.PreviousOffsetText)) < sizeof(r.PreviousOffsetText));
        FuzzFolder::Require(!(r.OffsetDistance > 50.0 * CMcduBasePage::kNmToMetres + 1e-6) &&
                            !(r.OffsetDistance < -50.0 * CMcduBasePage::kNmToMetres - 1e-6));
        run.CheckPlan();
        shown = id;
    }
}

// ---- AIRWAYS ----

// The airways of the family, written once beside the database (path without its ending): AW1
// east from W1, AW2 across it at BBB (the intercept file's
// crossing), AW3 meeting it between BBB and CCC only geometrically, AW4 parallel to it.
const std::string& AirwayFiles()
{
    static const std::string stem = [] {
        const std::string path = FuzzFolder::Instance().Get() + "/airways";
        std::ofstream(path + ".dat")
            << "Airways: region,airway,sequence,point,latitude,longitude,lower,upper,type,level\n"
               "EUR,AW1,10,W1,51.2,1.0,FL245,FL460,FIX,high\nEUR,AW1,20,AAA,51.2,1.5,FL245,FL460,FIX,high\n"
               "EUR,AW1,30,BBB,51.2,2.0,FL245,FL460,FIX,high\nEUR,AW1,40,CCC,51.2,2.5,FL245,FL460,FIX,high\n"
               "EUR,AW2,10,NNN,52.0,2.0,FL245,FL460,FIX,high\nEUR,AW2,20,BBB,51.2,2.0,FL245,FL460,FIX,high\n"
               "EUR,AW2,30,SSS,50.5,2.0,FL245,FL460,FIX,high\nEUR,AW3,10,QONE,51.6,2.2,FL245,FL460,FIX,high\n"
               "EUR,AW3,20,QTWO,50.8,2.3,FL245,FL460,FIX,high\nEUR,AW4,10,PAONE,51.5,1.0,FL245,FL460,FIX,high\n"
               "EUR,AW4,20,PATWO,51.5,3.0,FL245,FL460,FIX,high\n";
        std::ofstream(path + ".intercepts") << "Version=2\nAW1|EUR|30|AW2|20|BBB|51.2|2.0\n"
                                               "AW2|EUR|20|AW1|30|BBB|51.2|2.0\n";
        return path;
    }();
    return stem;
}

// Control byte: bit 0 the secondary page, bit 1 the page entered afresh, bits 2 to 4 the city-pair
// direction code, bit 5 the file names left empty.
void FuzzAirways(RevisionRun& run, Input& input, uint8_t)
{
    auto active = std::make_unique<AirwaysPage>();
    auto secondary = std::make_unique<AirwaysPage>();
    FuzzFolder::Require(active->Initialise(run.shared.get(), run.Init(false)));
    FuzzFolder::Require(secondary->Initialise(run.shared.get(), run.Init(true)));
    RoutePageInterface& r = *run.record;
    const std::string airways = AirwayFiles() + ".dat";
    const std::string intercepts = AirwayFiles() + ".intercepts";
    uint32_t shown = 35;
    for (int32_t cycle = 0; cycle < kMaxCycles && input.More(); ++cycle) {
        const uint8_t control = input.Next();
        char text[31];
        const uint32_t key = input.Cycle(text, {"AW1", "AW2", "AW3", "AW4", "AW9", "W1", "AAA", "BBB", "CCC", "SSS",
                                                "QTWO", "PATWO"});
        const bool sec = (control & 1) != 0;
        const bool noFiles = (control & 32) != 0;
        SafeCopy(run.shared->control.AirwaysFile, noFiles ? "" : airways.c_str(), ControlBlock::kPathSize);
        SafeCopy(run.shared->control.AirwaysInterceptFile, noFiles ? "" : intercepts.c_str(), ControlBlock::kPathSize);
        r.CityPairDirection = (control >> 2) & 7;
        const uint32_t id = sec ? 104 : 43;
        run.Enter((control & 2) != 0 ? 35 : shown, id);
        const uint32_t next = (sec ? *secondary : *active).Update(key, text, id);
        FuzzFolder::Require(sec ? IsOneOf(next, {104, 78}) : IsOneOf(next, {43, 1}));
        for (const AirwayRow& row : r.AirwayRows) {
            FuzzFolder::Require(strnlen(row.ViaText, sizeof(row.ViaText)) < sizeof(row.ViaText));
            FuzzFolder::Require(strnlen(row.ToText, sizeof(row.ToText)) < sizeof(row.ToText));
        }
        run.CheckPlan();
        shown = id;
    }
}

// ---- HOLD, FIX INFO and FLT PLAN SAVE ----

constexpr int32_t kTaskRound = 17;

// The save folder inside the fuzz folder, with its Routes folder, emptied for each input.
std::string SaveFolder()
{
    const std::string folder = FuzzFolder::Instance().Get() + "/save";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder + "/Routes", ignored);
    return folder;
}

// Only the database files at the top of the fuzz folder and files in save/Routes.
bool OnlyFilesInRoutes(const std::string& saveFolder)
{
    const std::filesystem::path top = FuzzFolder::Instance().Get();
    const std::filesystem::path routes = std::filesystem::path(saveFolder) / "Routes";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(top, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) {
            continue;
        }
        const std::filesystem::path parent = it->path().parent_path();
        if (parent != top && parent != routes) {
            return false;
        }
    }
    return !error;
}

// Plan byte: bit 0 the pages serve the secondary plan, bit 1 the third fix is a hold. Control
// byte: bits 0 and 1 the page (HOLD, FIX INFO, FLT PLAN SAVE, FIX INFO), bit 2 CLR, bits 4 to 7
// the revised slot (-2 to 13). A round of the route manager's background searches follows every
// cycle.
void FuzzHoldFixInfoSave(RevisionRun& run, Input& input, uint8_t setUp)
{
    RoutePageInterface& r = *run.record;
    if ((setUp & 2) != 0 && run.manager->GetWayPointCount() > 5) {
        run.manager->GetWayPoint(3)->SetType(HOLD_WAYPOINT);
    }
    r.HostInputs.AircraftTrack = 95.0F;
    r.AircraftTas = 120.0F;
    const bool secondary = (setUp & 1) != 0;
    const McduPageInitRecord init = run.Init(secondary);
    const std::string saveFolder = SaveFolder();
    std::memcpy(run.shared->cockpit.McduKeys[0].reserved37, saveFolder.c_str(),
                std::min(saveFolder.size(), sizeof(run.shared->cockpit.McduKeys[0].reserved37)));
    auto hold = std::make_unique<CHoldPage>();
    auto fixInfo = std::make_unique<FixInfo>();
    auto save = std::make_unique<FltPlanSavePage>();
    FuzzFolder::Require(hold->Initialise(run.shared.get(), init));
    FuzzFolder::Require(fixInfo->Initialise(run.shared.get(), init));
    FuzzFolder::Require(save->Initialise(run.shared.get(), init));
    const uint32_t holdId = secondary ? 89 : 67;
    const uint32_t ids[4] = {holdId, 45, 33, 45};
    for (int32_t cycle = 0; cycle < kMaxCycles && input.More(); ++cycle) {
        const uint8_t control = input.Next();
        char text[31];
        const uint32_t key = input.Cycle(text, {"090", "W1", "W2/090", "EDDF", "L", "R", "1.5", "10", "MYROUTE",
                                                "../ROUTE", "CLR"});
        r.ClrPressed[0] = (control & 4) != 0 ? 1 : 0;
        r.LateralRevisionSlot = static_cast<int32_t>(control >> 4) - 2;
        const uint32_t id = ids[control & 3];
        run.Enter(static_cast<uint32_t>(r.DisplayedPageId[0]), id);
        int64_t result = 0;
        switch (id) {
        case 45: result = fixInfo->Update(key, text, id); break;
        case 33: result = save->Update(key, text, id); break;
        default: result = hold->Update(key, text, id); break;
        }
        for (int32_t step = 0; step < kTaskRound; ++step) {
            run.manager->RunBackgroundTasks();
        }
        FuzzFolder::Require(result >= 0 && result <= 255);
        FuzzFolder::Require(OnlyFilesInRoutes(saveFolder));
        run.CheckPlan();
    }
}

// ---- The families, by byte 0 ----
using Family = void (*)(RevisionRun&, Input&, uint8_t);
constexpr Family kFamilies[] = {
    FuzzFromLatRev,
    FuzzAirways,
    FuzzHoldFixInfoSave,
};
constexpr size_t kFamilyCount = sizeof(kFamilies) / sizeof(kFamilies[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    mcdufuzz::Data();
    RevisionRun run(data[1]);
    Input input(data, size);
    kFamilies[data[0] % kFamilyCount](run, input, data[1]);
    return 0;
}
