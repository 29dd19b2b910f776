// Any bytes as a ".Flp" flight-plan file for the reader.
#include "fmgs/route/CFltPlanAccess.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::Instance().Write("route.Flp", "", data, size);
    static CFltPlanAccess access;
    access.ReadFlightPlan(path.c_str());
    FuzzFolder::Require(access.GetLoadedCount() >= 0 && access.GetLoadedCount() <= CFltPlanAccess::kMaxLoaded);
    FuzzFolder::Require(strlen(access.GetOrigin()) <= 4 && strlen(access.GetDestination()) <= 4);
    // A flight number is kept to the MCDU field's seven characters.
    FuzzFolder::Require(strlen(access.GetCruiseLevel()) <= 5 && strlen(access.GetFlightNumber()) <= 7);
    for (int32_t n = 0; n < access.GetLoadedCount(); ++n) {
        const LoadedWaypoint* point = access.GetLoadedWaypoint(n);
        FuzzFolder::Require(point != nullptr && strlen(point->Name) >= 3 && strlen(point->Name) <= 9);
        FuzzFolder::Require(point->Index >= 0 && point->Index <= CFltPlanAccess::kPositionIndex);
        FuzzFolder::Require(std::isfinite(point->Latitude) && std::fabs(point->Latitude) < 90.0);
        FuzzFolder::Require(std::isfinite(point->Longitude) && std::fabs(point->Longitude) < 180.0);
    }
    return 0;
}
