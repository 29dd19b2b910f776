// Arbitrary snapshot files restored into both flight plans of one computer: the input is the
// whole file (the fuzzer finds the [FMGS_ACT] and [FMGS_SEC] sections and their keys). After
// every restore both plans hold at most their slot count, both MCDUs show the restored page, and
// the restored plans save again and read back without harm.
#include "FuzzFolder.h"

#include "base/files/SettingsFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/computer/CDualFmc.h"
#include "fmgs/records/McduEntryCounters.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// One computer for the whole run, over a zeroed record (no data files: the restore reads no
// database); every restore begins with the computer's full reset.
CDualFmc& Computer()
{
    static auto record = std::make_unique<GenericSimSharedMemory>();
    static auto fmc = std::make_unique<CDualFmc>(record.get(), 0);
    return *fmc;
}

void RequireSound(CDualFmc& fmc)
{
    for (CRouteManager* route : {&fmc.GetActRoute(), &fmc.GetSecRoute()}) {
        const int32_t count = route->GetWayPointCount();
        FuzzFolder::Require(count >= 0 && count <= CRouteManager::kMaxWayPoints);
        for (int32_t slot = 0; slot < count; ++slot) {
            FuzzFolder::Require(route->GetWayPoint(slot) != nullptr);
        }
    }
    for (int32_t side = 0; side < 2; ++side) {
        FuzzFolder::Require(fmc.GetMcdu(side).GetCurrentPageId() == CDualFmc::kRestoredPageId);
    }
    for (int32_t kind = 0; kind < 6; ++kind) {
        const int32_t counter = McduEntryCounter(kind);
        FuzzFolder::Require(counter >= 0 && counter < kMcduEntryCounterLimit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDualFmc& fmc = Computer();
    const std::string path = FuzzFolder::Instance().Write("snapshot.qxf", "", data, size);
    {
        SettingsFileClass source(path, SettingsFileClass::kRead);
        fmc.RestoreFlightPlans(&source);
    }
    RequireSound(fmc);
    const std::string again = FuzzFolder::Instance().Get() + "/again.qxf";
    {
        SettingsFileClass file(again, SettingsFileClass::kWrite);
        fmc.SaveFlightPlans(&file);
    }
    SettingsFileClass source(again, SettingsFileClass::kRead);
    fmc.RestoreFlightPlans(&source);
    RequireSound(fmc);
    return 0;
}
