// The computer object: construction over the sample data, the aircraft-type table, the clears and
// re-initialisation, the revision order and the owner's queries.
#include "DualFmcKit.h"

#include "base/text/ConfigControl.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "support/TempFolder.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {
class DualFmcTest : public DualFmcKit {};

TEST_F(DualFmcTest, ConstructionOverTheSampleDataInitialisesEveryPart)
{
    CDualFmc& f = Make();
    EXPECT_TRUE(f.IsInitialised()) << f.GetErrorText();
    EXPECT_TRUE(f.GetSecRoute().IsSecondaryPlan());
    EXPECT_FALSE(f.GetActRoute().IsSecondaryPlan());
    EXPECT_EQ(f.GetFrameCounter(), 0);
    EXPECT_EQ(f.UsesAlternateDescentGuidance(), 0);
    // Type 8 at construction: the A330 row and the A330 key records.
    EXPECT_DOUBLE_EQ(f.GetVmoKnots(), 330.0);
    EXPECT_EQ(f.GetKeyRecord(0), &shared->cockpit.McduKeys[0]);
    EXPECT_EQ(shared->environment.InitMessages[27].MessageCounter, 1U);
}

TEST_F(DualFmcTest, AMissingFixFileLeavesTheRouteManagersTextAndTheObjectUsable)
{
    SetPaths("/nonexistent/Fixes.dat", Folder().c_str());
    CDualFmc& f = Make();
    EXPECT_FALSE(f.IsInitialised());
    EXPECT_NE(std::string(f.GetErrorText()).find("CRouteManager"), std::string::npos) << f.GetErrorText();
    // The rest is set up and runs.
    Frames(1);
    PowerUp();
    EXPECT_EQ(f.GetActRecord().FmgcAvailable[0], 1);
}

TEST_F(DualFmcTest, TheTypeTableSetsOnlyItsRow)
{
    CDualFmc& f = Make();
    f.SetAircraftType(13);
    EXPECT_EQ(f.IsA320Family(), 1);
    EXPECT_DOUBLE_EQ(f.GetVmoKnots(), 350.0);
    EXPECT_NEAR(f.GetVmoMs(), 180.056, 0.001);
    EXPECT_DOUBLE_EQ(f.GetMmo(), 0.82);
    EXPECT_DOUBLE_EQ(f.GetPathErrorGain(), 0.1);
    EXPECT_DOUBLE_EQ(f.GetIntegratorRate(), 0.2);
    EXPECT_DOUBLE_EQ(f.GetIntegratorLimit(), 10.0);
    EXPECT_EQ(f.GetKeyRecord(0), &shared->a320Cockpit.McduKeysA320[0]);
    EXPECT_EQ(f.GetKeyRecord(1), &shared->a320Cockpit.McduKeysA320[1]);

    // 6: the page sets' type and the family flag only.
    f.SetAircraftType(6);
    EXPECT_EQ(f.IsA320Family(), 0);
    EXPECT_DOUBLE_EQ(f.GetVmoKnots(), 350.0);
    EXPECT_DOUBLE_EQ(f.GetMmo(), 0.82);
    EXPECT_EQ(f.GetKeyRecord(0), &shared->a320Cockpit.McduKeysA320[0]);

    // 3: nothing but the key records given again.
    f.SetAircraftType(8);
    f.SetAircraftType(3);
    EXPECT_EQ(f.IsA320Family(), 0);
    EXPECT_DOUBLE_EQ(f.GetVmoKnots(), 330.0);
    EXPECT_NEAR(f.GetVmoMs(), 169.767, 0.001);
    EXPECT_DOUBLE_EQ(f.GetMmo(), 0.86);
    EXPECT_DOUBLE_EQ(f.GetPathErrorGain(), 1.0);
    EXPECT_DOUBLE_EQ(f.GetIntegratorRate(), 0.1);
    EXPECT_EQ(f.GetKeyRecord(1), &shared->cockpit.McduKeys[1]);
}

TEST_F(DualFmcTest, ClearFlightPlansKeepsTheSecondaryPlanAndClearsBothRecords)
{
    CDualFmc& f = Make();
    Append(f.GetActRoute(), "EGLL", RUNWAY_WAYPOINT, 51.47, -0.46);
    Append(f.GetSecRoute(), "LFPG", END_WAYPOINT, 49.0, 2.5);
    f.GetActRecord().Vapp = 70.0;
    f.GetSecRecord().Vapp = 71.0;
    f.ClearFlightPlans();
    EXPECT_EQ(f.GetActRoute().GetWayPointCount(), 0);
    EXPECT_EQ(f.GetSecRoute().GetWayPointCount(), 1);
    for (RoutePageInterface* r : {&f.GetActRecord(), &f.GetSecRecord()}) {
        RoutePageInterface cleared{};
        ClearFmgsRecord(cleared);
        // The route manager's slot table reads "no waypoint" (-1) in every row.
        memcpy(cleared.RoutePageTable, r->RoutePageTable, sizeof(cleared.RoutePageTable));
        // The DEPARTURES pages' reset puts the active plan's departure entries at their levels.
        if (r == &f.GetActRecord()) {
            const int32_t levels[4] = {0, 3, 1, 4};
            for (int i = 0; i < 4; ++i) {
                cleared.DepartureSelection[i].Level = levels[i];
            }
        }
        EXPECT_EQ(memcmp(static_cast<const void*>(r), &cleared, sizeof(cleared)), 0);
        EXPECT_DOUBLE_EQ(r->TakeOffAccAltitude, 457.2);
        EXPECT_EQ(r->OriginAirportIndex, -1);
    }
}

TEST_F(DualFmcTest, ReInitialiseFmcClearsSideZerosScreenPartsAndLogs)
{
    CDualFmc& f = Make();
    LogCapture log;
    memset(&shared->cockpit.McduScreen, 0x55, sizeof(shared->cockpit.McduScreen));
    f.ReInitialiseFmc();
    const uint8_t* screen = reinterpret_cast<const uint8_t*>(&shared->cockpit.McduScreen[0]);
    for (size_t i = 0; i < sizeof(McduScreenBlock); ++i) {
        const bool cleared = (i >= 8 && i < 368) || i >= 368;
        ASSERT_EQ(screen[i], cleared ? 0 : 0x55) << i;
    }
    EXPECT_EQ(shared->cockpit.McduScreen[1].Powered, 0x55);
    EXPECT_TRUE(f.IsInitialised());
    EXPECT_EQ(Count(log.Text(), "CDualFmc::ReInitialiseFmc->Re-Initialised the MCDU/FMC"), 1);
}

TEST_F(DualFmcTest, TheRevisionRegistryListsTheComputerFirstThenItsUnitsInOrder)
{
    CDualFmc& f = Make();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ResetRevisionRegistry();
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    f.RegisterRevision();
    CloseConfigReport();
    ResetRevisionRegistry();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const char* const order[] = {"DualFmc.cpp", "DualFmc.h", "ResetMcduPages", "AfcsCommands", "AtsCommands",
                                 "FmsInputs", "FmsToFmc", "FmsToHsi", "FmsToIrs", "LatSteering",
                                 "Qxp0005Interface", "FmcInit", "Restore.cpp"};
    size_t at = 0;
    for (const char* name : order) {
        const size_t found = report.find(name, at);
        ASSERT_NE(found, std::string::npos) << name;
        at = found;
    }
    EXPECT_NE(report.find("QX-P-0001-02-7200"), std::string::npos);
}

TEST_F(DualFmcTest, OwnerQueriesOnASmallPlan)
{
    CDualFmc& f = Make();
    CRouteManager& route = f.GetActRoute();
    Append(route, "EGLL", SID_WAYPOINT, 51.47, -0.46);
    Append(route, "BIG", STAR_WAYPOINT, 51.33, 0.03);
    Append(route, "MAP", 42, 51.30, 0.60);
    RoutePageInterface& r = f.GetActRecord();
    HeapSimRecord::SetText(r.DestinationIdent, "LFPG");
    r.Vapp = 66.0;
    r.DestinationElevation = 119.0;
    r.RouteDistanceA = 1234.0;
    r.DistanceToDestination = 5678.0;
    r.RouteFlagA = 1;
    EXPECT_STREQ(f.GetTakeOffRunway(), "----");
    EXPECT_DOUBLE_EQ(f.GetTakeOffRunwayLength(), 0.0);
    HeapSimRecord::SetText(r.DepartureRunwayIdent, "27L");
    r.DepartureRunwayLength = 3902.0;
    r.DepartureRunwayValid = 1;
    EXPECT_STREQ(f.GetTakeOffRunway(), "27L");
    EXPECT_DOUBLE_EQ(f.GetTakeOffRunwayLength(), 3902.0);
    EXPECT_STREQ(f.GetDestination(), "LFPG");
    EXPECT_DOUBLE_EQ(f.GetApproachSpeed(), 66.0);
    EXPECT_DOUBLE_EQ(f.GetDestinationElevation(), 119.0);
    EXPECT_DOUBLE_EQ(f.GetAccelerationAltitude(), 457.2);
    EXPECT_DOUBLE_EQ(f.GetRouteDistanceA(), 1234.0);
    EXPECT_DOUBLE_EQ(f.GetDistanceToDestination(), 5678.0);
    EXPECT_EQ(f.GetRouteFlagA(), 1);
    EXPECT_EQ(f.GetRouteFlagB(), 0);
    EXPECT_EQ(f.GetNumberOfWayPoints(), 3);
    EXPECT_DOUBLE_EQ(f.GetFromWayPointLatitude(), 51.47);
    EXPECT_DOUBLE_EQ(f.GetFromWayPointLongitude(), -0.46);
    f.GetZeroFuelWeight();
    EXPECT_DOUBLE_EQ(f.GetActRoutePerf().ZfwCopy, f.GetActPerformance().GetZfw());
    f.SetRoutePerfFlagC(1);
    EXPECT_EQ(f.GetActRoutePerf().FlagC, 1);

    struct KindCase {
        int32_t Slot;
        bool Missed, Arrival, Departure;
    };
    const KindCase cases[] = {{0, false, false, true}, {1, false, true, false}, {2, true, false, false},
                              {7, false, false, false}};
    CWayPoint out;
    for (const KindCase& c : cases) {
        EXPECT_EQ(f.GetWayPointIfMissedApproach(c.Slot, &out), c.Missed) << c.Slot;
        EXPECT_EQ(f.GetWayPointIfArrival(c.Slot, &out), c.Arrival) << c.Slot;
        EXPECT_EQ(f.GetWayPointIfDeparture(c.Slot, &out), c.Departure) << c.Slot;
    }
    EXPECT_FALSE(f.GetWayPointIfDeparture(0, nullptr));
    ASSERT_TRUE(f.GetWayPointIfArrival(1, &out));
    EXPECT_STREQ(out.Record().ident, "BIG");
    ASSERT_NE(f.GetWayPointCopy(2), nullptr);
    EXPECT_STREQ(f.GetWayPointCopy(2)->Record().ident, "MAP");
    EXPECT_EQ(f.GetWayPointCopy(2)->GetUniqueId(), f.GetActRoute().GetWayPoint(2)->GetUniqueId());
    EXPECT_EQ(f.GetWayPointCopy(9), nullptr);

    f.SetFmgsPhaseInput(4);
    EXPECT_EQ(r.HostInputs.FlightPhase, 4U);
    f.SetPrintWindow(77);
    EXPECT_EQ(r.OwnerWindowHandle, 77U);
    f.SetOwnerValueB(5);
    EXPECT_EQ(r.OwnerValueB, 5U);
    char help[CPerformanceManager::kHelpTextFlagByte + 1]{};
    EXPECT_EQ(f.SetHelpTextBuffer(help), help);
    EXPECT_EQ(r.HelpTextBuffer, help);
    f.SelectAlternateDescentGuidance();
    EXPECT_EQ(f.UsesAlternateDescentGuidance(), 1);
    EXPECT_TRUE(f.GetActRoute().IsIgnoringFcuAltitude());
    EXPECT_EQ(f.GetCurrentPageId(), f.GetMcdu(0).GetCurrentPageId());
    EXPECT_FALSE(f.IsRunwayEndSequenced());
    EXPECT_FALSE(f.IsLocaliserSequenced());
    f.SetProgramPin();
    f.RaiseMessageFlag();
    // No stored end waypoint yet.
    CDualFmc::Position position{};
    EXPECT_FALSE(f.GetDestinationPosition(position));
}
} // namespace
