#include "DescentPlanKit.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

const char* const kStart = "       +++++++++++++++++++++++ START PERFORMANCE CALCS +++++++++++++++++++++++++++++++++++++\n";
const char* const kEnd = "      +++++++++++++++++++++++ END PERFORMANCE CALCS ++++++++++++++++++++++++++++++++++++++++\n";

// A flight of 600 km southwards: the runway, twelve waypoints 50 km apart and the destination, an
// A330 at 180 t with the entries that make predictions possible, a real route manager brought to
// a computed route, and the cycle stepped as the computer does.
class CPerformanceManagerCycleTest : public DescentPlanKit {
protected:
    void SetUp() override
    {
        DescentPlanKit::SetUp();
        std::vector<Leg> legs{{"RWY", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0}};
        for (int32_t i = 1; i <= 12; ++i) {
            const int32_t phase = i <= 4 ? POF_CLIMB : (i <= 8 ? POF_CRUISE : POF_DESCENT);
            legs.push_back(Leg{kIdents[i - 1], STANDARD_WAYPOINT, 50000.0, phase, NO_CSTR, 0.0});
        }
        legs.push_back(Leg{"DEST", END_WAYPOINT, 50000.0, POF_DESCENT, NO_CSTR, 0.0});
        PlaceDescent(legs, 100.0);
        manager->UpDateToFrom();
        const CWayPoint* const origin = manager->GetWayPoint(0);
        SetAircraft(origin->GetLat(), origin->GetLong(), 180.0F, FmgsPhase::Preflight);
        record->HostInputs.AircraftAltitude = 100.0F;
        record->OnGround = 1;
        record->CruiseAltitude = 10000.0;
        CostIndex(*record) = 30;
        record->HostInputs.CurrentTime = 12 * 3600 + 34 * 60 + 56;
        ComputeRoute();
    }

    void ComputeRoute()
    {
        for (int32_t n = 0; n < 40 && !manager->IsRouteComputed(); ++n) {
            manager->DoRouteUpdate();
        }
        ASSERT_TRUE(manager->IsRouteComputed());
    }

    void Step(uint32_t phase, int32_t calls = 1)
    {
        record->HostInputs.FlightPhase = phase;
        for (int32_t i = 0; i < calls; ++i) {
            performance->UpdatePerformance(CPerformanceManager::CycleInputBlock{phase, {0.0, 0.0, 100.0}});
        }
    }

    // Inputs complete, and the first recomputation (the cruise altitude found on step 1) done.
    void StartPredictions(uint32_t phase)
    {
        EnterInitialData();
        Step(phase, 9);
        ASSERT_FALSE(performance->IsRecomputePending());
        ASSERT_EQ(perf->PredictionState, -1);
    }

    static constexpr const char* kIdents[] = {"P01", "P02", "P03", "P04", "P05", "P06",
                                              "P07", "P08", "P09", "P10", "P11", "P12"};
};

// Until the city pair, cruise FL, cost index and ZFW are known nothing is predicted; a route
// change from the route manager is then seen on the next call.
TEST_F(CPerformanceManagerCycleTest, PredictionsWaitForTheFourInputsThenFollowRouteChanges)
{
    LogCapture log;
    Step(FmgsPhase::Preflight, 12);
    EXPECT_EQ(perf->PredictionState, 5);
    EXPECT_EQ(record->NoPredictions, 1);
    EXPECT_EQ(performance->GetCycleStep(), 3u);
    EXPECT_FALSE(performance->ArePredictionsAvailable());
    // Complete, but nothing has changed since the steps last looked.
    EnterInitialData();
    Step(FmgsPhase::Preflight, 9);
    EXPECT_TRUE(performance->ArePredictionsAvailable());
    EXPECT_EQ(record->NoPredictions, 0);
    EXPECT_EQ(log.Text().find(kStart), std::string::npos);
    EXPECT_EQ(manager->GetTopOfClimbSlot(), 0);

    LogCapture again;
    manager->SetRouteChange("test", true);
    Step(FmgsPhase::Preflight);
    const std::string text = again.Text();
    EXPECT_EQ(Count(text, kStart), 1u);
    EXPECT_NE(text.find("  \n  \n" + std::string(kStart) + "  \nBeacuse =>\n  \nRoute change ........................\n  \n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(kEnd + std::string("  \n  \n")), std::string::npos);
    EXPECT_EQ(perf->PredictionState, -1);
    EXPECT_GT(manager->GetTopOfClimbSlot(), 0);
}

// The PREFLIGHT recomputation places T/C and T/D, fills the predicted altitudes and writes the
// UTC time as "hh:mm".
TEST_F(CPerformanceManagerCycleTest, ThePreflightRecomputationPredictsTheWholeFlight)
{
    LogCapture log;
    StartPredictions(FmgsPhase::Preflight);
    const int32_t tc = manager->GetTopOfClimbSlot();
    const int32_t td = manager->GetTopOfDescentSlot();
    EXPECT_GT(tc, 1);
    EXPECT_GT(td, tc);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(tc)->GetPredAlt(), 10000.0);
    EXPECT_GT(manager->GetWayPoint(1)->GetPredAlt(), 1000.0);
    EXPECT_LT(manager->GetWayPoint(td + 2)->GetPredAlt(), 10000.0);
    EXPECT_STREQ(record->PreflightTimeText, "12:34");
    const std::string text = log.Text();
    EXPECT_NE(text.find("Current POF is  POF ==> PREFLIGHT    \n"), std::string::npos);
    EXPECT_NE(text.find("CPerformanceManager::PerformPreFlightPhase....\n"), std::string::npos);
    EXPECT_GT(perf->ReferenceSpeed, 87.0);  // 170 kt with the ZFW set
}

// A cost-index change is found only on step 0, a cruise-altitude change only on step 1: either
// takes up to nine calls.
TEST_F(CPerformanceManagerCycleTest, CostIndexAndCruiseAltitudeChangesWaitForTheirSteps)
{
    StartPredictions(FmgsPhase::Cruise);
    struct Case {
        const char* Reason;
        uint32_t Step;
    };
    for (const Case& c : {Case{"New Cost Index ......................\n", 0}, Case{"New Cruise altitude .................\n", 1}}) {
        while (performance->GetCycleStep() != c.Step) {
            Step(FmgsPhase::Cruise);
        }
        if (c.Step == 0) {
            CostIndex(*record) = 80;
        } else {
            record->CruiseAltitude = 10500.0;
        }
        LogCapture log;
        for (int32_t call = 1; call <= 8; ++call) {
            Step(FmgsPhase::Cruise);
        }
        EXPECT_EQ(log.Text().find(kStart), std::string::npos) << c.Reason;
        LogCapture ninth;
        Step(FmgsPhase::Cruise);
        const std::string text = ninth.Text();
        EXPECT_NE(text.find(c.Reason), std::string::npos) << text;
        EXPECT_NE(text.find("CPerformanceManager::PerformCruisePhase....\n"), std::string::npos);
    }
}

// Two reasons in one call log only the higher code.
TEST_F(CPerformanceManagerCycleTest, TwoReasonsInOneCallLogTheHigherCode)
{
    StartPredictions(FmgsPhase::Climb);
    while (performance->GetCycleStep() != 8) {
        Step(FmgsPhase::Climb);
    }
    CostIndex(*record) = 80;
    record->ClimbSpeedLimitEntry = SpeedLimitRecord{1, 130.0, 1, 3000.0};
    LogCapture log;
    Step(FmgsPhase::Climb);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Speed Limit change ................. \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("New Cost Index"), std::string::npos);
    EXPECT_EQ(Count(text, kStart), 1u);
}

// Counter 990 recomputes the winds alone; a new wind entry also recomputes the predictions.
TEST_F(CPerformanceManagerCycleTest, TheWindsAloneAtCounter990)
{
    StartPredictions(FmgsPhase::Cruise);
    WindEntry& wind = record->WindLists[1][0];
    wind = WindEntry{270.0, 20.0, 10000.0, {}, 1, 1};
    SetCycleSchedule(4, 989);
    LogCapture log;
    Step(FmgsPhase::Cruise);
    EXPECT_EQ(performance->GetCycleCounter(), 990u);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(6)->GetWindSpd(), 20.0);
    EXPECT_EQ(log.Text().find(kStart), std::string::npos);

    wind.Speed = 30.0;
    record->WindChangeCounter += 1;
    SetCycleSchedule(4, 10);
    LogCapture changed;
    Step(FmgsPhase::Cruise);
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(6)->GetWindSpd(), 30.0);
    EXPECT_NE(changed.Text().find("New Wind value ..................... \n"), std::string::npos);
}

// A managed-profile change requests a recomputation in CLIMB and DESCENT only.
TEST_F(CPerformanceManagerCycleTest, AManagedProfileChangeCountsInClimbOnly)
{
    StartPredictions(FmgsPhase::Cruise);
    {
        LogCapture log;
        record->HostInputs.ProfileManaged = 1;
        Step(FmgsPhase::Cruise);
        EXPECT_EQ(log.Text().find(kStart), std::string::npos);
    }
    LogCapture log;
    record->HostInputs.ProfileManaged = 0;
    Step(FmgsPhase::Climb);
    EXPECT_NE(log.Text().find("Route change ........................\n"), std::string::npos);
}

// Every phase 1 to 8 logs its line; 0 and 9 run no jobs. In APPROACH and DONE no prediction
// changes.
TEST_F(CPerformanceManagerCycleTest, ThePhaseTableOfTheRecomputation)
{
    StartPredictions(FmgsPhase::Preflight);
    const char* const lines[] = {nullptr,
                                 "CPerformanceManager::PerformPreFlightPhase....\n",
                                 "CPerformanceManager::PerformTakeoffPhase....\n",
                                 "CPerformanceManager::PerformClimbPhase....\n",
                                 "CPerformanceManager::PerformCruisePhase....\n",
                                 "CPerformanceManager::PerformDescentPhase....\n",
                                 "CPerformanceManager::PerformApproachPhase....\n",
                                 "CPerformanceManager::PerformGoArroundPhase....\n",
                                 "CPerformanceManager::PerformDonePhase....\n",
                                 nullptr};
    for (uint32_t phase = 0; phase <= 9; ++phase) {
        record->HostInputs.FlightPhase = phase;
        LogCapture log;
        EXPECT_TRUE(performance->DoPerformanceCalculations(CPerformanceManager::CycleInputBlock{phase, {}}));
        const std::string text = log.Text();
        EXPECT_NE(text.find(std::string("Current POF is ") + performance->GetPhaseName(phase)), std::string::npos);
        if (lines[phase] != nullptr) {
            EXPECT_NE(text.find(lines[phase]), std::string::npos) << phase;
        } else {
            EXPECT_EQ(text.find("CPerformanceManager::Perform"), std::string::npos) << phase;
        }
    }
    // The recomputation deletes T/C and T/D first; the waypoints keep their predictions.
    for (const uint32_t phase : {6u, 8u}) {
        ASSERT_TRUE(performance->DoPerformanceCalculations(CPerformanceManager::CycleInputBlock{1, {}}));
        std::vector<std::pair<std::string, double>> before;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* const point = manager->GetWayPoint(slot);
            if (point->GetType() != TOC_WAYPOINT && point->GetType() != TOD_WAYPOINT) {
                before.emplace_back(point->GetName(), point->GetPredAlt());
            }
        }
        record->HostInputs.FlightPhase = phase;
        ASSERT_TRUE(performance->DoPerformanceCalculations(CPerformanceManager::CycleInputBlock{phase, {}}));
        record->HostInputs.FlightPhase = 1;  // in DONE the route manager shows no plan
        for (const auto& [name, altitude] : before) {
            const CWayPoint* const point = manager->GetWayPoint(manager->FindSlotByName(name.c_str()));
            ASSERT_NE(point, nullptr) << name;
            EXPECT_EQ(point->GetPredAlt(), altitude) << phase << " " << name;
        }
    }
}

// After more than 50 calls since a recomputation the pseudo waypoints are placed again: in CLIMB
// below the speed-limit altitude that is the climb speed-limit point.
TEST_F(CPerformanceManagerCycleTest, ThePseudoWaypointRefreshPlacesTheClimbSpeedLimitPoint)
{
    StartPredictions(FmgsPhase::Climb);
    manager->DeleteClbSpdLim();
    ASSERT_LT(manager->FindFirstSlotOfType(CLB_ACCELL_WAYPOINT), 1);
    ASSERT_TRUE(ArePredictionsRecomputed());
    while (PseudoWaypointTimer() < 50) {
        Step(FmgsPhase::Climb);
    }
    EXPECT_LT(manager->FindFirstSlotOfType(CLB_ACCELL_WAYPOINT), 1);
    Step(FmgsPhase::Climb);
    EXPECT_EQ(PseudoWaypointTimer(), 0u);
    EXPECT_GT(manager->FindFirstSlotOfType(CLB_ACCELL_WAYPOINT), 0);
    EXPECT_STREQ(helpText, "Psuedo Waypoint Update");
}

// A recomputation asked for while the route is not computed stays pending and runs once it is.
TEST_F(CPerformanceManagerCycleTest, ARecomputationWaitsForTheRoute)
{
    StartPredictions(FmgsPhase::Cruise);
    manager->DoRouteUpdate();
    while (manager->IsRouteComputed()) {
        manager->DoRouteUpdate();
    }
    LogCapture log;
    EXPECT_FALSE(performance->DoPerformanceCalculations(CPerformanceManager::CycleInputBlock{4, {}}));
    EXPECT_NE(log.Text().find("CPerformanceManager::DoPerformanceCalculations->Route Update Not Yet Done No Calcs "
                              "this time\n"),
              std::string::npos);
    performance->SetRouteChanged();
    Step(FmgsPhase::Cruise, 3);
    EXPECT_TRUE(performance->IsRouteChanged());
    ComputeRoute();
    LogCapture later;
    Step(FmgsPhase::Cruise);
    EXPECT_NE(later.Text().find("Route change ........................\n"), std::string::npos);
    EXPECT_FALSE(performance->IsRouteChanged());
}

// A sequencing update recomputes with reason 256 only while the sequence request is set, which
// only Initialise clears.
TEST_F(CPerformanceManagerCycleTest, SequencingUpdatesFollowTheRequest)
{
    StartPredictions(FmgsPhase::Cruise);
    record->SequencePerfUpdate.UpdateDue = 1;
    {
        LogCapture log;
        Step(FmgsPhase::Cruise);
        EXPECT_EQ(log.Text().find(kStart), std::string::npos);
        EXPECT_EQ(record->SequencePerfUpdate.UpdateDue, 0);
    }
    performance->RequestSequenceUpdate();
    record->SequencePerfUpdate.UpdateDue = 1;
    LogCapture log;
    Step(FmgsPhase::Cruise);
    EXPECT_NE(log.Text().find("Sequenced Update ....................\n"), std::string::npos);
    EXPECT_STREQ(helpText, "Perf Update after sequencing Waypoint");
    EXPECT_TRUE(performance->IsSequenceUpdateRequested());
    ASSERT_TRUE(performance->Initialise(&init));
    EXPECT_FALSE(performance->IsSequenceUpdateRequested());
}

// In CLIMB the climb is predicted again every 30 s of the host's clock, so that the T/C follows an
// aircraft that climbs otherwise than predicted on a leg with no sequencing; in the other phases the
// clock alone recomputes nothing. A clock set back (a new day, a reset host) counts as due.
TEST_F(CPerformanceManagerCycleTest, TheClimbIsPredictedAgainEveryHalfMinute)
{
    const struct {
        uint32_t Phase;
        int32_t Seconds;
        bool Recomputes;
    } cases[] = {
        {FmgsPhase::Climb, 29, false},  {FmgsPhase::Climb, 30, true},  {FmgsPhase::Climb, -60, true},
        {FmgsPhase::Cruise, 600, false}, {FmgsPhase::Descent, 600, false},
    };
    const uint32_t start = record->HostInputs.CurrentTime;
    for (const auto& c : cases) {
        record->HostInputs.CurrentTime = start;
        record->OnGround = 0;
        StartPredictions(c.Phase);
        record->HostInputs.CurrentTime = static_cast<uint32_t>(static_cast<int64_t>(start) + c.Seconds);
        LogCapture log;
        Step(c.Phase);
        EXPECT_EQ(log.Text().find("Climb progress update ...............\n") != std::string::npos, c.Recomputes)
            << c.Phase << " after " << c.Seconds << " s";
        // Due again only 30 s after the recomputation.
        Step(c.Phase);
        EXPECT_EQ(Count(log.Text(), kStart), c.Recomputes ? 1U : 0U) << c.Phase << " after " << c.Seconds << " s";
    }
}

// A recomputation in flight gives the points it places again their EFOB: the fuel on board less
// the share of the leg flown now still to fly, then each leg's fuel, falling to the destination.
TEST_F(CPerformanceManagerCycleTest, ARecomputationInFlightGivesEveryPointItsEfob)
{
    record->OnGround = 0;
    record->FuelOnBoard = 30000.0;
    StartPredictions(FmgsPhase::Climb);
    record->HostInputs.CurrentTime += 30;
    Step(FmgsPhase::Climb);
    ASSERT_GT(manager->GetTopOfClimbSlot(), 0);
    const int32_t count = manager->GetWayPointCount();
    EXPECT_DOUBLE_EQ(manager->GetWayPoint(0)->GetEfob(), 30000.0);
    for (int32_t slot = 1; slot < count; ++slot) {
        CWayPoint* const point = manager->GetWayPoint(slot);
        EXPECT_GT(point->GetEfob(), 0.0) << slot << " " << point->GetName();
        EXPECT_LE(point->GetEfob(), manager->GetWayPoint(slot - 1)->GetEfob()) << slot << " " << point->GetName();
    }
}

TEST_F(CPerformanceManagerCycleTest, UnknownReasonsAreLoggedAsSuch)
{
    LogCapture log;
    performance->LogRecalculationReason(3);
    EXPECT_NE(log.Text().find("  \nBeacuse =>\n  \nDont know why I am re-doing prediuctions \n  \n"), std::string::npos);
}
// Random and extreme host values (NaN, infinities, 1e30, negative times, every phase 0..255) and
// pilot entries for many cycles, the route cycle running beside: nothing crashes, the schedule's
// indices stay in range and the deviation stays within its limits.
TEST_F(CPerformanceManagerCycleTest, RandomAndExtremeHostValuesKeepEveryIndexInRange)
{
    EnterInitialData();
    LogCapture log;
    std::mt19937 random(62);  // the same sequence every run
    const double extremes[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 1e30, -1e30, -1.0, 0.0, 3000.0, 1e-300};
    auto value = [&]() {
        return random() % 3 == 0 ? extremes[random() % std::size(extremes)]
                                 : std::uniform_real_distribution<double>(-20000.0, 20000.0)(random);
    };
    auto single = [&]() { return static_cast<float>(value()); };
    for (int32_t cycle = 0; cycle < 3000; ++cycle) {
        FmgsHostInputs& in = record->HostInputs;
        in.FlightPhase = static_cast<uint32_t>(cycle % 256);
        in.AircraftLatitude = value();
        in.AircraftLongitude = value();
        in.AircraftAltitude = single();
        in.PathAltitude = single();
        in.VerticalSpeed = single();
        in.GroundSpeed = single();
        in.HostTrueAirspeed = single();
        in.AircraftTrack = single();
        in.TotalFuelFlow = single();
        in.HostFuelOnBoard = single();
        in.StaticAirTemperature = single();
        in.CruiseFlNumber = static_cast<uint16_t>(random());
        in.CurrentTime = static_cast<uint32_t>(random());
        in.ProfileManaged = static_cast<uint8_t>(random() % 2);
        record->ModelTime = value();
        record->CruiseAltitude = value();
        CostIndex(*record) = static_cast<int32_t>(random() % 2000) - 500;
        record->WindChangeCounter = static_cast<uint32_t>(random() % 4);
        record->HoldEntryCounter = static_cast<uint32_t>(random() % 3);
        record->HoldData.RouteStateFlag = static_cast<uint8_t>(random() % 4 == 0);
        WindEntry& wind = record->WindLists[random() % 3][random() % 5];
        wind = WindEntry{value(), value(), value(), {}, static_cast<uint8_t>(random() % 2), 0};
        StepAltRecord& step = record->StepAlts[random() % 4];
        step.Distance = value();
        step.Altitude = value();
        step.PlaceUid = static_cast<int32_t>(random() % 24) - 2;
        switch (random() % 16) {
        case 0:
            performance->EnterStep(static_cast<int32_t>(random() % 8) - 2);
            break;
        case 1:
            performance->ClearStep(static_cast<int32_t>(random() % 8) - 2, value(), random() % 2 == 0);
            break;
        case 2: {
            RtaBlock rta{1, 1, 0, static_cast<uint32_t>(random()), {}, 0, 0, static_cast<int32_t>(random() % 24), {}, {}, {}, 2};
            performance->SetRta(rta);
            break;
        }
        case 3:
            manager->DoRouteUpdate();
            break;
        case 4:
            performance->MoveStep(static_cast<int32_t>(random() % 8) - 2, 0);
            break;
        default:
            break;
        }
        if (cycle % 5 == 0) {
            manager->DoRouteUpdate();
        }
        performance->UpdatePerformance(
            CPerformanceManager::CycleInputBlock{in.FlightPhase, {value(), value(), value()}});
        ASSERT_LE(performance->GetCycleStep(), 8u);
        ASSERT_LE(performance->GetCycleCounter(), 1000u);
        ASSERT_LE(static_cast<int32_t>(PhaseJobIndex()), manager->GetWayPointCount());
        ASSERT_LE(std::fabs(performance->GetRawVerticalDeviation()), 10000.0);
        ASSERT_LE(manager->GetWayPointCount(), 250);
    }
    EXPECT_GT(Count(log.Text(), kStart), 100u);  // the recomputations ran, logging every value
}
} // namespace
