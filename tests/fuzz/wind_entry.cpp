// The wind lists under any crew text: the four lists of the data record start with any contents
// (counts within the list size), then each step takes 1 byte for the operation (a wind entry on a
// row key of a list, a SAT/ALT entry on the CRUISE WIND page, or a deletion), 1 byte for the list
// and the key, 1 byte for the text length (up to 30 bytes, without a terminator when 30) and the
// text; up to 100 steps. After every step each count stays within its list, and a wind entry that
// did not count as a change left all four lists as they were.
#include "FuzzFolder.h"
#include "McduFuzzData.h"

#include "base/files/LogFileClass.h"
#include "base/record/GenericSimSharedMemory.h"
#include "fmgs/mcdu/framework/McduPageGlobals.h"
#include "fmgs/mcdu/winds/CWindCruisePage.h"
#include "fmgs/mcdu/winds/WindPage.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/MessageDefinitions.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t kMaxSteps = 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
    mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("EGLL", FIRST_WAYPOINT, 51.4706, -0.4619));
    mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("KONAN", STANDARD_WAYPOINT, 51.3308, 2.0));
    mcdufuzz::Add(*manager, mcdufuzz::PlanRecord("EDDF", END_WAYPOINT, 50.0333, 8.5706));

    size_t at = 0;
    const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
    // Any list contents; the counts are the lists' own business, so they start within the size.
    auto* lists = reinterpret_cast<uint8_t*>(record->WindLists);
    for (size_t i = 0; i < sizeof(record->WindLists); ++i) {
        lists[i] = next();
    }
    for (int32_t& count : record->WindCount) {
        count = next() % (kFmgsWindsPerList + 1);
    }

    const McduPageInitRecord init{0, 0, record.get(), base.navAids.get(), base.airports.get(), base.runways.get(),
                                  manager.get(), base.performance.get()};
    auto wind = std::make_unique<WindPage>();
    auto cruise = std::make_unique<CWindCruisePage>();
    FuzzFolder::Require(wind->Initialise(shared.get(), init));
    FuzzFolder::Require(cruise->Initialise(shared.get(), init));

    for (int32_t step = 0; step < kMaxSteps && at < size; ++step) {
        const uint8_t operation = next() % 3;
        const uint8_t target = next();
        const int32_t list = target % kFmgsWindLists;
        const int32_t key = (target >> 2) % 17;
        const size_t length = next() % 31;
        char text[31]{};
        for (size_t i = 0; i < length; ++i) {
            text[i] = static_cast<char>(next());
        }
        if (length == 30) {
            text[30] = 'X';
        }
        WindEntry before[kFmgsWindLists][kFmgsWindsPerList];
        std::memcpy(before, record->WindLists, sizeof(before));
        const uint32_t changes = record->WindChangeCounter;
        if (operation == 0) {
            wind->EnterWind(list, key, text);
            FuzzFolder::Require(record->WindChangeCounter != changes ||
                                std::memcmp(before, record->WindLists, sizeof(before)) == 0);
        } else if (operation == 1) {
            cruise->UpdateSatAlt(text);
        } else {
            wind->DeleteWind(list, key, text);
        }
        for (const int32_t count : record->WindCount) {
            FuzzFolder::Require(count >= 0 && count <= kFmgsWindsPerList);
        }
    }
    return 0;
}
