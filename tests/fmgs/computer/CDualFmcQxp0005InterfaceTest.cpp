// The FMGS diagnostic sub-pages of the data screen and the repositioning operations.
#include "StartedDualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <cstring>
#include <string>

namespace {
class DualFmcQxp0005InterfaceTest : public StartedDualFmcKit {
protected:
    void SetUp() override
    {
        StartedDualFmcKit::SetUp();
        for (auto& line : Screen().DataScreenText) {
            std::memset(line, '#', sizeof line);
            line[sizeof line - 1] = '\0';
        }
        Screen().DataScreenPage = 27;
    }
    EnvironmentBlock& Screen() { return shared->environment; }
    std::string Line(int n) const { return std::string(shared->environment.DataScreenText[n]); }
    bool Untouched(int n) const { return Line(n) == std::string(23, '#'); }
    // Climb, cruise and descent waypoints with T/C after the second and T/D after the fourth.
    void MakePlan()
    {
        CRouteManager& route = fmc->GetActRoute();
        const struct {
            const char* Ident;
            int32_t Kind;
            int32_t Phase;
        } points[] = {{"ORIG", FIRST_WAYPOINT, POF_CLIMB},   {"CLB1", STANDARD_WAYPOINT, POF_CLIMB},
                      {"T/C", TOC_WAYPOINT, POF_CRUISE},     {"CRZ1", STANDARD_WAYPOINT, POF_CRUISE},
                      {"CRZ2", STANDARD_WAYPOINT, POF_CRUISE}, {"T/D", TOD_WAYPOINT, POF_CRUISE},
                      {"DES1", STANDARD_WAYPOINT, 4},        {"DEST", END_WAYPOINT, 4}};
        for (const auto& p : points) {
            CWayPoint* point = Append(route, p.Ident, p.Kind);
            point->SetPhase(p.Phase);
            point->SetTgtAlt(p.Phase == POF_CRUISE ? 10000.0 : 3000.0);
            point->SetEfob(9000.0 - 500.0 * route.GetWayPointCount());
        }
        route.RecalculateRoute();
        route.UpDateToFrom();
    }
};

TEST_F(DualFmcQxp0005InterfaceTest, OnlyPageTwentySevenIsWritten)
{
    Screen().DataScreenPage = 26;
    fmc->FmgsDiagnosticPages();
    EXPECT_TRUE(Untouched(0));
}

TEST_F(DualFmcQxp0005InterfaceTest, SubPagesOutsideTheRangePrintTheirNumberThenShowTheHoldPage)
{
    Screen().DataScreenSubPage = 12;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(0), "       FMGS 12 ");
    EXPECT_EQ(Screen().DataScreenSubPage, 0);
    EXPECT_EQ(Line(2), "Is In Hold ... F");
    EXPECT_EQ(Line(4), "Turn Direction ...R");
    EXPECT_EQ(Line(10), "TO WPT ...INVALID");
    EXPECT_EQ(Line(11), "FROM WPT...INVALID");
    EXPECT_TRUE(Untouched(1));
    EXPECT_TRUE(Untouched(15));
    // A course too long for the line is cut at 23 characters and terminated.
    shared->cockpit.FmgsLateralSteering.FmgsSteerCourse = 123456.0F;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(12), std::string("STR CRS ...123456.000000").substr(0, 23));

    Screen().DataScreenSubPage = 10;
    for (auto& line : Screen().DataScreenText) {
        line[0] = '#';
    }
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(0), "       FMGS 10 ");
    for (int n = 1; n < EnvironmentBlock::kDataScreenLines; ++n) {
        EXPECT_EQ(Screen().DataScreenText[n][0], '#') << n;
    }
}

TEST_F(DualFmcQxp0005InterfaceTest, PerformancePageShowsPredictionsOnlyInTheirPhases)
{
    Screen().DataScreenSubPage = 2;
    AircraftStateBlock& host = shared->aircraftState;
    host.AircraftWeight = 64000.0;
    host.FlightAltitude = 3048.0;
    host.VerticalSpeedDown = -5.08;
    host.FmgsFlightPhase = 6;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(1), "Pilot units ft, knots e") << "cut to the line";
    EXPECT_EQ(Line(2), "Weight ...64000.00");
    EXPECT_EQ(Line(3), "Alt ...10000.00");
    for (int n = 6; n < 20; ++n) {
        EXPECT_TRUE(Untouched(n)) << n;
    }
    host.FmgsFlightPhase = 3;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(8), "Actual ROC ... 999.99");
    EXPECT_EQ(Line(7).rfind("Pred ROC ...", 0), 0U);
    EXPECT_TRUE(Untouched(13));
    host.FmgsFlightPhase = 5;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(14), "Actual Decs ... 999.99");
}

TEST_F(DualFmcQxp0005InterfaceTest, FlightPlanAndTurnControlPages)
{
    MakePlan();
    Screen().DataScreenSubPage = 8;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(2), "FROM...ORIG");
    EXPECT_EQ(Line(4), "TO...CLB1");
    EXPECT_EQ(Line(9), "WPT 1...CLB1");
    EXPECT_EQ(Line(10), " TYPE...STANDARD_WAYPOI");
    Screen().DataScreenSubPage = 9;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(2), "   DF TURN CONTROL ");
    EXPECT_EQ(Line(5), "STATE ...BEGIN");
    Screen().DataScreenSubPage = 7;
    shared->cockpit.FmgsIn.FlightPhase = 0;
    fmc->GetActRecord().HostInputs.FlightPhase = 5;
    fmc->FmgsDiagnosticPages();
    EXPECT_EQ(Line(8), "PHASE ... DESCENT");
}

TEST_F(DualFmcQxp0005InterfaceTest, RepositioningWithoutItsWayPointConsumesNothing)
{
    CRouteManager& route = fmc->GetActRoute();
    Append(route, "ORIG", FIRST_WAYPOINT);
    CWayPoint* climb = Append(route, "CLB1", STANDARD_WAYPOINT);
    climb->SetPhase(POF_CLIMB);
    Append(route, "DEST", END_WAYPOINT);
    LogCapture log;
    EXPECT_FALSE(fmc->JumpToToc());
    EXPECT_FALSE(fmc->JumpTo("CLB1"));
    EXPECT_EQ(route.GetWayPointCount(), 3);
    EXPECT_NE(log.Text().find("CDualFmc::JumpTo->Waypoint CLB1 is not part of the cruise segment"), std::string::npos);
    CDualFmc::RepositionData data{};
    EXPECT_FALSE(fmc->GetTopOfClimbData(data));
}

TEST_F(DualFmcQxp0005InterfaceTest, JumpToTodReachesTheWayPointBeforeItAndSetsTheWeights)
{
    MakePlan();
    fmc->GetActRecord().ZeroFuelWeightKg = 60000.0;
    const double efob = fmc->GetActRoute().GetWayPoint(4)->GetEfob();
    ASSERT_TRUE(fmc->JumpToTod());
    EXPECT_STREQ(fmc->GetActRoute().GetWayPoint(0)->GetName(), "CRZ2");
    EXPECT_NEAR(fmc->GetActPerformance().GetGrossWeight(), 60000.0 + efob, 1e-6) << "set in tonnes, read in kg";

    CDualFmc::RepositionData data{};
    ASSERT_TRUE(fmc->GetTopOfDescentData(data));
    EXPECT_DOUBLE_EQ(data.Altitude, 10000.0);
    EXPECT_GT(data.Latitude, fmc->GetActRoute().GetWayPoint(0)->GetLat()) << "half a leg on, northwards";
}

TEST_F(DualFmcQxp0005InterfaceTest, JumpToTocReachesTheWayPointBeforeItAndLeavesTheWeights)
{
    MakePlan();
    Record().ZeroFuelWeightKg = 60000.0;
    const double grossWeight = fmc->GetActPerformance().GetGrossWeight();
    const double fuel = fmc->GetActPerformance().GetFuelOnBoard();
    const uint16_t id = fmc->GetActRoute().GetWayPoint(1)->GetUniqueId();
    LogCapture log;
    ASSERT_TRUE(fmc->JumpToToc());
    EXPECT_STREQ(fmc->GetActRoute().GetWayPoint(0)->GetName(), "CLB1");
    EXPECT_EQ(fmc->GetActPerformance().GetGrossWeight(), grossWeight);
    EXPECT_EQ(fmc->GetActPerformance().GetFuelOnBoard(), fuel);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CDualFmc::JumpToToc->Waypoint Before T/C is CLB1 Id " + std::to_string(id)), std::string::npos);
    EXPECT_EQ(text.find("request TheRoute.ConsumeWaypoint"), std::string::npos) << "only the other two log each step";
}

TEST_F(DualFmcQxp0005InterfaceTest, JumpToACruiseWayPointAndTheClimbData)
{
    MakePlan();
    CDualFmc::RepositionData data{};
    ASSERT_TRUE(fmc->GetTopOfClimbData(data));
    EXPECT_DOUBLE_EQ(data.Altitude, 10000.0 - 500.0);
    EXPECT_LT(data.Latitude, fmc->GetActRoute().GetWayPoint(2)->GetLat()) << "half a leg back";
    ASSERT_TRUE(fmc->JumpTo("CRZ2"));
    EXPECT_STREQ(fmc->GetActRoute().GetWayPoint(0)->GetName(), "CRZ1");
}
} // namespace
