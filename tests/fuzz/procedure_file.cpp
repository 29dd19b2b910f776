// Any bytes as a SID, STAR and missed-approach file, each procedure found inserted into a small route.
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CSidStarReader.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstring>
#include <memory>

namespace {
// An origin and a destination, then each procedure of the last read inserted after the origin.
void InsertEach(CSidStarReader& reader, int32_t kind, int32_t found)
{
    // The two records are static and reused by each call, so both are cleared before a new route
    // manager is attached to them.
    static auto record = std::make_unique<RoutePageInterface>();
    static auto perf = std::make_unique<RoutePerfInterface>();
    ClearFmgsRecord(*record);
    ClearRoutePerf(*perf);
    const CRouteManager::RecordPair pair{record.get(), perf.get()};
    auto route = std::make_unique<CRouteManager>();
    route->InitialiseRouteManagement(&pair);
    route->AddOriginWayPoint("EGLL");
    route->AddDestinationAirport("EGLL");
    // Earlier procedures stay in the route, so it grows with each insertion and the waypoint limit
    // is checked every time.
    for (int32_t number = 0; number < found && number < CSidStarReader::kMaxProcedures; ++number) {
        FuzzFolder::Require(reader.InsertProcedure(kind, 1, number, *route));
        FuzzFolder::Require(route->GetWayPointCount() <= CRouteManager::kMaxWayPoints);
    }
    // Valid numbers end at kMaxProcedures - 1, so this one must be refused.
    FuzzFolder::Require(!reader.InsertProcedure(kind, 1, CSidStarReader::kMaxProcedures, *route));
}
} // namespace

// Writes the input to a file and reads it as each of the three procedure kinds in turn. InsertEach
// follows each read directly, because the reader holds the procedures of its last read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::Instance().Write("procedures.dat", "", data, size);
    static CSidStarReader reader;
    char names[4][20];
    ProcedureRequest request{};
    // The request starts zeroed and the copy leaves out the last byte, so even a cut path stays
    // terminated.
    std::strncpy(request.Path, path.c_str(), sizeof(request.Path) - 1);
    request.Airport = "EGLL";
    request.Runway = "27L";
    request.Capacity = 4;
    for (int n = 0; n < 4; ++n) {
        request.Names[n] = names[n];
    }
    // A count of -1 fails the check below unless ReadSids sets it.
    request.Found = -1;
    reader.ReadSids(request);
    FuzzFolder::Require(request.Found >= 0 && request.Found <= CSidStarReader::kMaxProcedures);
    ProcedureListEntry list[CSidStarReader::kMaxListed];
    FuzzFolder::Require(reader.GetProcedureList(list, CSidStarReader::kMaxListed) <= request.Found);
    InsertEach(reader, CSidStarReader::kSid, request.Found);
    reader.ReadStars(request);
    InsertEach(reader, CSidStarReader::kStar, request.Found);
    // Here the count is taken from the return value, not from request.Found.
    const int32_t missed = reader.ReadMapp(request);
    FuzzFolder::Require(missed >= 0 && missed <= CSidStarReader::kMaxProcedures);
    InsertEach(reader, CSidStarReader::kMissedApproach, missed);
    return 0;
}
