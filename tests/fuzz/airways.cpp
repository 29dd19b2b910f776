// Airway file lines: every read of the airways reader over a file of the input's lines.
#include "navdata/CAirwaysManager.h"
#include "tests/fuzz/FuzzFolder.h"

#include <cstring>

namespace {

void CheckRecord(const AirwayRecord& record, int32_t points)
{
    FuzzFolder::Require(points >= 0 && points <= CAirwaysManager::kMaxPoints);
    FuzzFolder::Require(record.LastPoint >= -1 && record.LastPoint < CAirwaysManager::kMaxPoints);
    FuzzFolder::Require(memchr(record.Name, '\0', sizeof(record.Name)) != nullptr);
    for (int32_t i = 0; i < points; ++i) {
        FuzzFolder::Require(strlen(record.Points[i].Name) <= 9);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::Instance().Write("airways.dat", "Airways\n", data, size);
    static CAirwaysManager airways;
    AirwayRecord record;

    airways.ReadAirwayInRegion({path.c_str(), "UL9", 11});
    airways.GetAirwayRecord(&record);
    CheckRecord(record, airways.GetNumberOfPoints());
    airways.ReadAirwayOfRegion(path.c_str(), "UL9", 2);

    char name[4] = "UL9";
    airways.ReadAirwayWith({path.c_str(), name, sizeof(name), "B"});
    FuzzFolder::Require(memchr(name, '\0', sizeof(name)) != nullptr);
    airways.IsPointOnAirway("B");

    airways.ReadAirwayBetween({path.c_str(), "UL9", "B", "D"});
    airways.GetAirwayRecord(&record);
    CheckRecord(record, airways.GetNumberOfPoints());
    AirwayRecord segment{};
    CheckRecord(segment, airways.GetSegmentPoints(&segment, true));

    const int32_t regions = airways.ReadAirwayRegions(path.c_str(), "UL9");
    FuzzFolder::Require(regions >= 0 && regions <= CAirwaysManager::kMaxRegions);
    for (int32_t i = 0; i < regions; ++i) {
        airways.IsPointOnRegionAirway(i, "C");
        FuzzFolder::Require(strlen(airways.GetRegionListName(i)) <= 3);
    }
    return 0;
}
