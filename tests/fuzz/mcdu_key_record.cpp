// The page managers of both MCDU sides under any key record the panel or a host could leave: each
// cycle takes 40 bytes, the side's KeyCode and PageKeyCode (any u32), MessageAck, a 25-byte
// ScratchPad without a terminator, both FmgcAvailable bytes and the flight phase (and in the first byte the units option), for up to 300
// cycles of UpdateMcdu. Nothing of the shared record outside the two screen blocks and the two key
// records may change; the data records may.
#include "FuzzFolder.h"

#include "base/files/LogFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CMessages.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t kCycleBytes = 40;
constexpr size_t kMaxCycles = 300;

struct Plan {
    std::unique_ptr<RoutePageInterface> record = std::make_unique<RoutePageInterface>();
    std::unique_ptr<RoutePerfInterface> perf = std::make_unique<RoutePerfInterface>();
    CRouteManager::RecordPair pair{};
    std::unique_ptr<CRouteManager> route = std::make_unique<CRouteManager>();
    CPerformanceManager::InitRecord init{};
    std::unique_ptr<CPerformanceManager> performance = std::make_unique<CPerformanceManager>();
    char helpText[CPerformanceManager::kHelpTextFlagByte + 1]{};

    // Every input starts from empty records.
    void Reset()
    {
        ClearFmgsRecord(*record);
        ClearRoutePerf(*perf);
        pair = CRouteManager::RecordPair{record.get(), perf.get()};
        FuzzFolder::Require(route->InitialiseRouteManagement(&pair));
        record->HelpTextBuffer = helpText;
        init = CPerformanceManager::InitRecord{route.get(), perf.get(), record.get()};
        FuzzFolder::Require(performance->Initialise(&init));
    }
};

// True when the two records differ outside the screen blocks and the key records (which follow
// the screen blocks in the record).
bool ChangedOutsideTheMcdu(const GenericSimSharedMemory& shared, const std::vector<uint8_t>& before)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&shared);
    const size_t screens = static_cast<size_t>(reinterpret_cast<const uint8_t*>(&shared.cockpit.McduScreen) - bytes);
    const size_t keys = static_cast<size_t>(reinterpret_cast<const uint8_t*>(&shared.cockpit.McduKeys) - bytes);
    const size_t screensEnd = screens + sizeof(shared.cockpit.McduScreen);
    const size_t keysEnd = keys + sizeof(shared.cockpit.McduKeys);
    FuzzFolder::Require(screensEnd <= keys && keysEnd <= before.size());
    return std::memcmp(bytes, before.data(), screens) != 0 ||
           std::memcmp(bytes + screensEnd, before.data() + screensEnd, keys - screensEnd) != 0 ||
           std::memcmp(bytes + keysEnd, before.data() + keysEnd, before.size() - keysEnd) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LogFileClass::EnableLogging(false);
    ResetMcduPageGlobals();
    ResetMessageDefinitions();
    CMessages::ResetType1Showing();
    auto shared = std::make_unique<GenericSimSharedMemory>();
    std::memset(static_cast<void*>(shared.get()), 0, sizeof(GenericSimSharedMemory));
    // The plans are built once; every input gets them reset.
    static Plan active;
    static Plan secondary;
    active.Reset();
    secondary.Reset();
    std::unique_ptr<CMcduManagement> sides[2];
    for (int32_t side = 0; side < 2; ++side) {
        sides[side] = std::make_unique<CMcduManagement>();
        CMcduManagement& m = *sides[side];
        m.SetSecFmcRecord(secondary.record.get());
        FuzzFolder::Require(m.InitialiseSecFltPlan(secondary.route.get(), secondary.performance.get()));
        m.SetFmcRecord(active.record.get());
        FuzzFolder::Require(m.InitialiseMcduManager(shared.get(), active.route.get(), active.performance.get(), side));
        m.SetA330Type(8);
        m.SetKeyRecord(0, &shared->cockpit.McduKeys[0]);
        m.SetKeyRecord(1, &shared->cockpit.McduKeys[1]);
    }
    shared->environment.OptUnitsKg = size > 0 ? data[0] & 1 : 1;
    std::vector<uint8_t> before(sizeof(GenericSimSharedMemory));
    std::memcpy(before.data(), shared.get(), before.size());

    for (size_t cycle = 0; cycle < kMaxCycles && (cycle + 1) * kCycleBytes <= size; ++cycle) {
        const uint8_t* in = data + cycle * kCycleBytes;
        const int32_t side = static_cast<int32_t>(cycle % 2);
        McduKeyRecord& keys = shared->cockpit.McduKeys[side];
        std::memcpy(&keys.KeyCode, in, sizeof(keys.KeyCode));
        std::memcpy(&keys.PageKeyCode, in + 4, sizeof(keys.PageKeyCode));
        keys.MessageAck = in[8];
        std::memcpy(keys.ScratchPad, in + 9, sizeof(keys.ScratchPad));
        active.record->FmgcAvailable[0] = in[34];
        active.record->FmgcAvailable[1] = in[35];
        active.record->HostInputs.FlightPhase = in[36] % 10;
        sides[side]->UpdateMcdu();
        FuzzFolder::Require(!ChangedOutsideTheMcdu(*shared, before));
        FuzzFolder::Require(sides[side]->GetCurrentPageId() != McduPageId::Back);
    }
    return 0;
}
