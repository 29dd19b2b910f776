// The revision pages of the MCDU flight plan driven by any keys and scratchpads over a small plan
// (EGLL, up to seven fixes, EDDF, end of route) and the shared small navigation database with
// duplicate idents. Byte 0 sets the plan size (bits 0 to 2), whether the pages serve the secondary
// plan (bit 3) and a hold among the fixes (bit 6); then each cycle takes 1 byte for the page (bits 0
// and 1), the CLR flag (bit 2) and the revised slot (bits 4 to 7), 1 byte for the key (0 to 16), 1
// byte for the text length (up to 30 bytes, without a terminator when 30) and the text; up to 200
// cycles, with a round of the route manager's background searches after each. After every cycle
// the plan holds at most 250 slots, the page id returned is a page id (0 to 255), and no file
// exists under the fuzz folder but the database files and the saved routes of the save folder's
// Routes folder.
#include "FuzzFolder.h"
#include "McduFuzzData.h"

#include "base/files/LogFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/McduPageGlobals.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"

// ---- HOLD, FIX INFO and FLT PLAN SAVE ----
#include "fmgs/mcdu/CHoldPage.h"
#include "fmgs/mcdu/FixInfo.h"
#include "fmgs/mcdu/FltPlanSavePage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int32_t kMaxCycles = 200;
constexpr int32_t kMaxSlots = 250;
constexpr int32_t kTaskRound = 17;

// ---- HOLD, FIX INFO and FLT PLAN SAVE ----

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
    record->HostInputs.AircraftLatitude = 51.3;
    record->HostInputs.AircraftLongitude = 0.5;
    record->HostInputs.AircraftTrack = 95.0F;
    record->AircraftTas = 120.0F;

    const McduPageInitRecord init{0, static_cast<uint8_t>((setUp >> 3) & 1), record.get(), base.navAids.get(),
                                  base.airports.get(), base.runways.get(), manager.get(), base.performance.get()};

    // ---- HOLD, FIX INFO and FLT PLAN SAVE ----
    const std::string saveFolder = SaveFolder();
    std::memcpy(shared->cockpit.McduKeys[0].reserved37, saveFolder.c_str(),
                std::min(saveFolder.size(), sizeof(shared->cockpit.McduKeys[0].reserved37)));
    auto hold = std::make_unique<CHoldPage>();
    auto fixInfo = std::make_unique<FixInfo>();
    auto save = std::make_unique<FltPlanSavePage>();
    FuzzFolder::Require(hold->Initialise(shared.get(), init));
    FuzzFolder::Require(fixInfo->Initialise(shared.get(), init));
    FuzzFolder::Require(save->Initialise(shared.get(), init));
    const uint32_t holdId = init.SecondaryPlan != 0 ? 89 : 67;
    constexpr uint32_t kRevisionIds[4] = {0, 45, 33, 45};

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
        record->ClrPressed[0] = (control & 4) != 0 ? 1 : 0;
        record->LateralRevisionSlot = static_cast<int32_t>(control >> 4) - 2;
        const uint32_t id = (control & 3) == 0 ? holdId : kRevisionIds[control & 3];
        CMcduBasePage::SetPreviousPageId(record->DisplayedPageId[0]);
        record->DisplayedPageId[0] = static_cast<int32_t>(id);
        int64_t result = 0;
        switch (id) {
        case 45: result = fixInfo->Update(key, text, id); break;
        case 33: result = save->Update(key, text, id); break;
        default: result = hold->Update(key, text, id); break;
        }
        for (int32_t step = 0; step < kTaskRound; ++step) {
            manager->RunBackgroundTasks();
        }
        FuzzFolder::Require(result >= 0 && result <= 255);
        FuzzFolder::Require(manager->GetWayPointCount() <= kMaxSlots);
        FuzzFolder::Require(OnlyFilesInRoutes(saveFolder));
    }
    return 0;
}
