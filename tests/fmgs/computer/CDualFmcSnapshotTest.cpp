// The snapshot file's name and the flight-phase names.
#include "DualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <string>

namespace {
class CDualFmcSnapshotTest : public DualFmcKit {
protected:
    void SetUp() override
    {
        DualFmcKit::SetUp();
        Make();
    }
    void Append(const char* ident)
    {
        CRouteManager& route = fmc->GetActRoute();
        waypoint r{};
        HeapSimRecord::SetText(r.ident, ident);
        r.type = STANDARD_WAYPOINT;
        r.lat = r.orig_lat = 51.0;
        r.lon = r.orig_lon = -2.0;
        r.database_id = -1;
        route.SetSlot(route.GetWayPointCount(), route.CreateNewWayPoint(r));
        route.IncrementWayPointIndex();
    }
    // The frame counter set by running unpowered frames after the construction-time reset.
    void RunTo(int32_t frame)
    {
        Frames(1);
        while (fmc->GetFrameCounter() < frame) {
            Frames(1);
        }
    }
    std::string Name()
    {
        char buffer[64];
        EXPECT_GT(fmc->MakeSaveFileName(buffer, sizeof(buffer)), 0);
        return buffer;
    }
};

TEST_F(CDualFmcSnapshotTest, TheNameCarriesPlacesPhaseToWaypointAndFrame)
{
    RunTo(12345);
    HeapSimRecord::SetText(fmc->GetActRecord().OriginIdent, "EGLL");
    HeapSimRecord::SetText(fmc->GetActRecord().DestinationIdent, "LFPG");
    shared->aircraftState.FmgsFlightPhase = 4;
    Append("EGLL");
    Append("N51/W002");
    EXPECT_EQ(Name(), "EGLL_LFPG_CRZ_N51OW002_12345.qxf");
}

TEST_F(CDualFmcSnapshotTest, EmptyPlanUnknownPhaseAndCutNames)
{
    Frames(1);
    shared->aircraftState.FmgsFlightPhase = 1;
    EXPECT_EQ(Name(), "__PREFLT_X_0.qxf");
    shared->aircraftState.FmgsFlightPhase = 99;
    EXPECT_EQ(Name(), "___X_0.qxf");
    char small[8];
    EXPECT_LT(fmc->MakeSaveFileName(small, sizeof(small)), 0);
    EXPECT_EQ(std::string(small), "___X_0.");
}

TEST_F(CDualFmcSnapshotTest, NoFolderSeparatorInAnyPart)
{
    Frames(1);
    HeapSimRecord::SetText(fmc->GetActRecord().OriginIdent, "A\\B");
    HeapSimRecord::SetText(fmc->GetActRecord().DestinationIdent, "C/D");
    Append("EGLL");
    Append("..\\TOOLONGID");
    const std::string name = Name();
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
    EXPECT_EQ(name, "AOB_COD_UNKNOWN_..OTOOLON_0.qxf");
}

TEST_F(CDualFmcSnapshotTest, FlightPhaseNames)
{
    const char* const names[] = {"UNKNOWN", "PREFLT", "TO", "CLB", "CRZ", "DES", "APP", "GA", "DONE"};
    char buffer[16];
    for (uint32_t phase = 0; phase < 9; ++phase) {
        ASSERT_TRUE(CDualFmc::FlightPhaseName(phase, buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, names[phase]);
    }
    HeapSimRecord::SetText(buffer, "KEPT");
    EXPECT_FALSE(CDualFmc::FlightPhaseName(9, buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "KEPT");
}
} // namespace
