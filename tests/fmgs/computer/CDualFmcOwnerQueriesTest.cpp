// The owner's operations that nothing in the cockpit calls, each shown by its effect on the active
// plan: the secondary plan is set up otherwise wherever the two could be mixed up.
#include "StartedDualFmcKit.h"

#include "base/files/SettingsFileClass.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "support/McduScreenDecoder.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
class DualFmcOwnerQueriesTest : public StartedDualFmcKit {
protected:
    // A plan of the given kinds, the first slot the FROM waypoint.
    static void Plan(CRouteManager& route, const std::vector<int32_t>& kinds)
    {
        route.ClearFlightPlan();
        int n = 0;
        for (const int32_t kind : kinds) {
            char ident[16];
            std::snprintf(ident, sizeof ident, "P%d", n++);
            Append(route, ident, kind);
        }
        route.UpDateToFrom();
    }
    // After one round of the message queues' nine checks the left scratchpad shows the program-pin
    // message and the right one shows nothing.
    void ExpectProgramPinMessageAfter(void (CDualFmc::*raise)())
    {
        PowerUp();
        (fmc.get()->*raise)();
        Frames(CMessages::kConditionSteps);
        for (int32_t side = 0; side < 2; ++side) {
            const FmgsMessageRecord& line = fmc->GetActRecord().MessageRecord[side];
            EXPECT_EQ(std::string(line.Text, strnlen(line.Text, sizeof(line.Text))),
                      side == 0 ? "UNKOWN PROGRAM PIN" : "")
                << side;
        }
    }
};

TEST_F(DualFmcOwnerQueriesTest, TheReportFileTakesTheActivePerformanceManagersLines)
{
    const std::string path = logFolder.Path("report.txt");
    {
        SettingsFileClass file(path, SettingsFileClass::kWrite);
        ASSERT_TRUE(file.IsOpen());
        fmc->GetActPerformance().WriteDebugLine("BEFORE");
        fmc->SetReportFile(&file);
        fmc->GetActPerformance().WriteDebugLine("ACT LINE");
        fmc->GetSecPerformance().WriteDebugLine("SEC LINE");
        fmc->SetReportFile(nullptr);
        fmc->GetActPerformance().WriteDebugLine("AFTER");
    }
    EXPECT_EQ(LogFolderFile("report.txt"), "ACT LINE\n");
}

TEST_F(DualFmcOwnerQueriesTest, TheFromWayPointValueIsSlotZerosTargetAltitude)
{
    EXPECT_EQ(fmc->GetFromWayPointValue(), 0.0);
    Append(fmc->GetSecRoute(), "SEC", FIRST_WAYPOINT)->SetTgtAlt(999.0);
    EXPECT_EQ(fmc->GetFromWayPointValue(), 0.0);
    Append(fmc->GetActRoute(), "FROM", FIRST_WAYPOINT)->SetTgtAlt(1234.5);
    Append(fmc->GetActRoute(), "TO", STANDARD_WAYPOINT)->SetTgtAlt(3000.0);
    EXPECT_EQ(fmc->GetFromWayPointValue(), 1234.5);
}

TEST_F(DualFmcOwnerQueriesTest, BothNamesOfTheAlternateDescentGuidanceSelectIt)
{
    // In cruise a new FCU level becomes the PROG cruise level after a wait; the left MCDU no
    // longer takes it once the alternate guidance is selected.
    struct Case {
        void (CDualFmc::*Select)();
        bool Selected;
    };
    const Case cases[] = {{nullptr, false}, {&CDualFmc::SetGuidanceMode, true},
                          {&CDualFmc::SelectAlternateDescentGuidance, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Selected);
        fmc.reset();
        Make();
        if (c.Select != nullptr) {
            (fmc.get()->*c.Select)();
        }
        EXPECT_EQ(fmc->UsesAlternateDescentGuidance(), c.Selected ? 1 : 0);
        EXPECT_EQ(fmc->GetActRoute().IsIgnoringFcuAltitude(), c.Selected);
        EXPECT_EQ(fmc->GetActPerformance().IsFreezeFlagRaised(), c.Selected);
        EXPECT_FALSE(fmc->GetSecRoute().IsIgnoringFcuAltitude());
        EXPECT_FALSE(fmc->GetSecPerformance().IsFreezeFlagRaised());

        PowerUp();
        In().FlightPhase = FmgsPhase::Cruise;
        In().CruiseFlNumber = 350;
        Frames(CMcduManagement::kCrzFlCountDown + 10);
        In().CruiseFlNumber = 370;
        Frames(CMcduManagement::kCrzFlCountDown + 10);
        for (int32_t side = 0; side < 2; ++side) {
            const bool tookOver = std::string(fmc->GetMcdu(side).GetErrorText()).find("Changed PROG FLT LVL to FCU Value") !=
                                  std::string::npos;
            EXPECT_EQ(tookOver, side == 1 || !c.Selected) << side;
        }
    }
}

TEST_F(DualFmcOwnerQueriesTest, DiscontinuityAndTopOfClimbAndDescentOfTheActivePlan)
{
    struct Case {
        std::vector<int32_t> Kinds;
        bool Discontinuity, TopOfClimb, TopOfDescent;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}, false, false, false},
        {{FIRST_WAYPOINT, DISC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}, true, false, false},
        // In slot 1 (the TO) they no longer count.
        {{FIRST_WAYPOINT, TOC_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}, false, false, false},
        {{FIRST_WAYPOINT, TOD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT}, false, false, false},
        {{FIRST_WAYPOINT, STANDARD_WAYPOINT, TOC_WAYPOINT, TOD_WAYPOINT, END_WAYPOINT}, false, true, true},
        {{FIRST_WAYPOINT, STANDARD_WAYPOINT, TOC_WAYPOINT, END_WAYPOINT}, false, true, false},
    };
    // The secondary plan has all three: the queries read the active plan only.
    Plan(fmc->GetSecRoute(), {FIRST_WAYPOINT, DISC_WAYPOINT, TOC_WAYPOINT, TOD_WAYPOINT, END_WAYPOINT});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Kinds));
        Plan(fmc->GetActRoute(), c.Kinds);
        EXPECT_EQ(fmc->HasDiscontinuity(), c.Discontinuity);
        EXPECT_EQ(fmc->HasTopOfClimb(), c.TopOfClimb);
        EXPECT_EQ(fmc->HasTopOfDescent(), c.TopOfDescent);
    }
}

TEST_F(DualFmcOwnerQueriesTest, ThePredictionStatusNamesWhatTheActivePlanStillLacks)
{
    constexpr uint32_t kCityPair = 1, kCruiseFl = 2, kCostIndex = 4, kWayPoints = 8, kNotComputed = 16, kZfw = 32;
    RoutePageInterface& act = fmc->GetActRecord();
    RoutePageInterface& sec = fmc->GetSecRecord();
    CityPairEntered(sec) = CruiseFlEntered(sec) = CostIndexEntered(sec) = WeightsEntered(sec) = 1;
    Plan(fmc->GetSecRoute(), {FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    uint32_t mask = 0;
    EXPECT_FALSE(fmc->GetPredictionStatus(mask));
    EXPECT_EQ(mask, kCityPair | kCruiseFl | kCostIndex | kWayPoints | kNotComputed | kZfw);

    struct Step {
        const char* Entry;
        uint32_t Cleared;
        std::function<void()> Enter;
    };
    const Step steps[] = {
        {"city pair", kCityPair, [&] { CityPairEntered(act) = 1; }},
        {"cruise level", kCruiseFl, [&] { CruiseFlEntered(act) = 1; }},
        {"cost index", kCostIndex, [&] { CostIndexEntered(act) = 1; }},
        {"three waypoints", kWayPoints,
         [&] {
             Plan(fmc->GetActRoute(),
                  {FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
         }},
        // A pass over the slots, then the route reads computed.
        {"route passes", kNotComputed,
         [&] {
             for (int i = 0; i < 10 && !fmc->GetActRoute().IsRouteComputed(); ++i) {
                 fmc->GetActRoute().DoRouteUpdate();
             }
         }},
        {"weights", kZfw, [&] { WeightsEntered(act) = 1; }},
    };
    uint32_t expected = mask;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Entry);
        step.Enter();
        expected &= ~step.Cleared;
        EXPECT_FALSE(fmc->GetPredictionStatus(mask));
        EXPECT_EQ(mask, expected);
    }
    // Everything entered: the next performance pass makes predictions.
    fmc->GetActPerformance().UpdatePerformance({FmgsPhase::Preflight, {0.0, 0.0, 0.0}});
    EXPECT_TRUE(fmc->GetPredictionStatus(mask));
}

TEST_F(DualFmcOwnerQueriesTest, TheHoldFlagIsTheExitArmedStateAfterTheHoldUpdate)
{
    struct Case {
        int32_t ToKind;
        bool Armed;
        bool Flag;
        int32_t ToHoldState;  // after the update
    };
    const Case cases[] = {
        {HOLD_WAYPOINT, true, true, 3},
        {HOLD_WAYPOINT, false, false, 2},
        // No hold at the TO: no update, the TO keeps its state.
        {STANDARD_WAYPOINT, false, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ToKind * 10 + c.Armed);
        Plan(fmc->GetActRoute(), {FIRST_WAYPOINT, c.ToKind, END_WAYPOINT});
        Plan(fmc->GetSecRoute(), {FIRST_WAYPOINT, HOLD_WAYPOINT, END_WAYPOINT});
        fmc->GetSecRoute().SetHoldExit(!c.Armed);
        fmc->GetActRoute().SetHoldExit(c.Armed);
        CWayPoint* to = fmc->GetActRoute().GetToWayPoint();
        ASSERT_NE(to, nullptr);
        to->SetHoldState(7);
        EXPECT_EQ(fmc->GetHoldFlag(), c.Flag);
        EXPECT_EQ(to->GetHoldState(), c.ToHoldState);
    }
}

TEST_F(DualFmcOwnerQueriesTest, TheRouteStateFlagIsSetWhileTheActivePlanFliesAHold)
{
    // The aircraft is over both plans' TO waypoint; only the active plan's is a hold.
    PowerUp();
    Plan(fmc->GetActRoute(), {FIRST_WAYPOINT, HOLD_WAYPOINT, END_WAYPOINT});
    Plan(fmc->GetSecRoute(), {FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    CWayPoint* hold = fmc->GetActRoute().GetToWayPoint();
    hold->SetHoldState(1);
    In().AircraftLatitude = hold->GetLat();
    In().AircraftLongitude = hold->GetLong();
    In().GroundSpeed = 120.0F;
    In().FlightPhase = FmgsPhase::Cruise;
    // New waypoints are not sequenced for the first 100 route passes (200 frames).
    int frames = 0;
    for (; frames < 300 && !fmc->GetRouteStateFlag(); ++frames) {
        Frames(1);
    }
    ASSERT_LT(frames, 300);
    // The secondary plan sequenced its TO on the same pass; the hold stays the active plan's TO.
    EXPECT_EQ(fmc->GetSecRoute().GetWayPointCount(), 2);
    EXPECT_EQ(fmc->GetSecRecord().HoldData.RouteStateFlag, 0);
    Frames(12);
    EXPECT_TRUE(fmc->GetRouteStateFlag());
    EXPECT_EQ(fmc->GetActRoute().GetToWayPoint(), hold);
}

TEST_F(DualFmcOwnerQueriesTest, TheWeightsAndFuelOfTheActivePlan)
{
    struct Weights {
        CPerformanceManager& Performance;
        RoutePageInterface& Record;
        double ZfwTonnes, FuelTonnes, CgPercent;
    };
    const Weights plans[] = {{fmc->GetSecPerformance(), fmc->GetSecRecord(), 50.0, 5.0, 20.0},
                             {fmc->GetActPerformance(), fmc->GetActRecord(), 60.0, 12.5, 28.0}};
    for (const Weights& w : plans) {
        w.Record.HostInputs.FlightPhase = FmgsPhase::Cruise;
        w.Performance.SetZfw(w.ZfwTonnes);
        w.Performance.SetFuelOnBoard(w.FuelTonnes);
        w.Performance.SetGrossWeightCg(w.CgPercent);
        w.Performance.UpdateWeights();
        // The ground rule of the weight step: gross weight = ZFW + FOB.
        w.Record.HostInputs.FlightPhase = FmgsPhase::Preflight;
        w.Performance.WeightBurnStep(1.0, 1.0);
    }
    EXPECT_DOUBLE_EQ(fmc->GetFuelOnBoard(), 12500.0);
    EXPECT_DOUBLE_EQ(fmc->GetGrossWeight(), 72500.0);
    EXPECT_DOUBLE_EQ(fmc->GetGrossWeightCg(), 28.0);
    EXPECT_DOUBLE_EQ(fmc->GetPerformanceValue(), 72500.0);
    EXPECT_DOUBLE_EQ(fmc->GetActRoutePerf().PerformanceValueCopy, 72500.0);
}

TEST_F(DualFmcOwnerQueriesTest, TheDestinationNameAndPositionAreTheActivePlansAirport)
{
    CAirportManager airports;
    fmc->GetActRecord().DestinationAirportIndex = airports.SearchAirportIdent("LFPG");
    fmc->GetSecRecord().DestinationAirportIndex = airports.SearchAirportIdent("EHAM");
    EXPECT_STREQ(fmc->GetDestinationName(), "");
    fmc->GetActRoute().DoRouteUpdate();
    fmc->GetSecRoute().DoRouteUpdate();
    EXPECT_STREQ(fmc->GetDestinationName(), "LFPG");
    CDualFmc::Position position{};
    ASSERT_TRUE(fmc->GetDestinationPosition(position));
    EXPECT_DOUBLE_EQ(position.Latitude, 49.0097);
    EXPECT_DOUBLE_EQ(position.Longitude, 2.5479);
}

TEST_F(DualFmcOwnerQueriesTest, TheAlignIrsPromptOfTheLeftInitPage)
{
    struct Case {
        uint32_t LeftPage, RightPage;
        uint8_t Aligning;
        bool Shown;
    };
    const Case cases[] = {
        {McduPageId::CInitPage, McduPageId::TopPage, 1, true},
        // The prompt goes with the left page, whatever the right MCDU shows.
        {McduPageId::TopPage, McduPageId::CInitPage, 1, false},
        {McduPageId::CInitPage, McduPageId::TopPage, 1, true},
        {McduPageId::CInitPage, McduPageId::TopPage, 0, false},
    };
    RoutePageInterface& act = fmc->GetActRecord();
    PowerUp();
    In().FlightPhase = FmgsPhase::Preflight;
    PositionValid(act) = 1;
    PositionReference(act) = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LeftPage * 100 + c.RightPage * 10 + c.Aligning);
        In().Irs[0].Aligning = c.Aligning;
        fmc->GetMcdu(0).SetCurrentPageId(c.LeftPage);
        fmc->GetMcdu(1).SetCurrentPageId(c.RightPage);
        Frames(1);
        EXPECT_EQ(fmc->IsAlignIrsPromptShown(), c.Shown);
        EXPECT_EQ(DecodeMcduScreen(*shared.Get(), 0).Data[2].Text(14, 10) == "ALIGN IRS>", c.Shown);
    }
}

TEST_F(DualFmcOwnerQueriesTest, TheProgramPinQueuesItsMessageOnTheLeftSide)
{
    ExpectProgramPinMessageAfter(&CDualFmc::SetProgramPin);
}

TEST_F(DualFmcOwnerQueriesTest, TheRaisedMessageFlagIsTheProgramPin)
{
    ExpectProgramPinMessageAfter(&CDualFmc::RaiseMessageFlag);
}

TEST_F(DualFmcOwnerQueriesTest, RunwayEndAndLocaliserOnceTheActivePlanSequencesThem)
{
    struct Case {
        const char* Ident;
        int32_t Kind;
        bool RunwayEnd, Localiser;
    };
    const Case cases[] = {
        {"D27", STANDARD_WAYPOINT, false, false},
        {"RW27", END_RWY_WAYPOINT, true, false},
        {"CI27", ILS_INCPT_WAYPOINT, false, true},
        {"I27(LOC)", STANDARD_WAYPOINT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ident);
        fmc.reset();
        Make();
        CRouteManager& sec = fmc->GetSecRoute();
        Append(sec, "FROM", FIRST_WAYPOINT);
        Append(sec, "RW09", END_RWY_WAYPOINT);
        Append(sec, "END", END_WAYPOINT);
        sec.UpDateToFrom();
        sec.ConsumeWaypoint();
        ASSERT_TRUE(sec.IsRunwayEndSequenced());
        CRouteManager& act = fmc->GetActRoute();
        Append(act, "FROM", FIRST_WAYPOINT);
        Append(act, c.Ident, c.Kind);
        Append(act, "END", END_WAYPOINT);
        act.UpDateToFrom();
        EXPECT_FALSE(fmc->IsRunwayEndSequenced());
        EXPECT_FALSE(fmc->IsLocaliserSequenced());
        act.ConsumeWaypoint();
        EXPECT_EQ(fmc->IsRunwayEndSequenced(), c.RunwayEnd);
        EXPECT_EQ(fmc->IsLocaliserSequenced(), c.Localiser);
    }
}
} // namespace
