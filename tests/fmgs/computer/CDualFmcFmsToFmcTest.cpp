// The radio, timed-flag, take-off, elevation, deviation and approach outputs of the active plan.
#include "StartedDualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CNavAidManager.h"

#include <cstring>

namespace {
// Checks the values the computer derives from the active plan and its record for the rest of the
// cockpit. A test fills the record, the plan or the shared blocks, calls one send or update job
// and reads the result from the cockpit block. The jobs are called directly, so timers advance by
// one 0.25 s step per call; only the schedule test powers the computer up and runs frames. Outputs
// without a valid source are expected to carry a fixed "none" value such as -1, 0 or -1000, which
// the tests check beside the normal case.
class DualFmcFmsToFmcTest : public StartedDualFmcKit {
protected:
    // Returned by reference because some tests also write here: a few jobs take their inputs, such
    // as flight levels and the approach flags, from the same block.
    CockpitBlock& Out() { return shared->cockpit; }
    // The navigation-database id of the first navaid of a type in the sample data, -1 when none.
    static int32_t FirstNavaidOfType(int32_t type)
    {
        // The id is the record's position, so the lowest matching id wins. Callers that go on to
        // use the record must rule out -1 first.
        for (int32_t id = 0; id < CNavAidManager::GetNumberOfNavAids(); ++id) {
            if (CNavAidManager::GetRecordPointer(id)->Type == type) {
                return id;
            }
        }
        return -1;
    }
    // Switches only the entry at index 2, on which automatic tuning depends in these tests.
    void IrsValid(bool valid) { Record().HostInputs.Irs[2].PositionValid = valid ? 1 : 0; }
};

TEST_F(DualFmcFmsToFmcTest, AutomaticTuningFillsTheSlotOfTheNavaidsType)
{
    const int32_t vor = FirstNavaidOfType(3);
    const int32_t ndb = FirstNavaidOfType(1);
    // Both ids are used below to fetch records, so the test stops here if the sample data lacks
    // either type.
    ASSERT_GE(vor, 0);
    ASSERT_GE(ndb, 0);
    IrsValid(true);
    Record().HostInputs.AutoTunedNavaidId[0] = vor;
    Record().HostInputs.AutoTunedNavaidId[1] = ndb;
    fmc->SendRadioTuning();

    const NavRadioSlot& left = Record().VorRadio[0];
    EXPECT_EQ(left.Tuned, 1);
    EXPECT_STREQ(left.Ident, CNavAidManager::GetRecordPointer(vor)->Identifier);
    // The database stores the frequency in hundredths: a stored 11570 would read 115.70 in the
    // slot.
    EXPECT_DOUBLE_EQ(left.Frequency, CNavAidManager::GetRecordPointer(vor)->Frequency / 100.0);
    EXPECT_EQ(Out().FmgsVor1Id, static_cast<uint16_t>(vor));
    // An NDB goes to the ADF slot; the VOR slot still carries its id.
    EXPECT_EQ(Record().AdfRadio[1].Tuned, 1);
    EXPECT_STREQ(Record().AdfRadio[1].Ident, CNavAidManager::GetRecordPointer(ndb)->Identifier);
    // The two outputs of side 2 differ on purpose: the VOR slot is not tuned, yet the id sent out
    // is that of the NDB.
    EXPECT_EQ(Record().VorRadio[1].Tuned, 0);
    EXPECT_EQ(Out().FmgsVor2Id, static_cast<uint16_t>(ndb));
    EXPECT_EQ(Out().FmgsManualTuneLeft, 0);

    // Without a valid IRS position the automatic tuning drops the VOR slots.
    IrsValid(false);
    fmc->SendRadioTuning();
    EXPECT_EQ(Record().VorRadio[0].Tuned, 0);
}

// The left side offers a real VOR against a manual slot, and the right side offers an id that
// finds no record. In the first the slot wins, and the id sent out is the slot's 4321; in the
// second only the id changes.
TEST_F(DualFmcFmsToFmcTest, AManualSlotKeepsItsNavaidAndAnUnknownIdIsStillStored)
{
    IrsValid(true);
    NavRadioSlot& manual = Record().VorRadio[0];
    manual.Manual = 1;
    manual.Tuned = 1;
    manual.NavaidId = 4321;
    HeapSimRecord::SetText(manual.Ident, "MAN");
    Record().HostInputs.AutoTunedNavaidId[0] = FirstNavaidOfType(3);
    Record().HostInputs.AutoTunedNavaidId[1] = -1;
    Record().VorRadio[1].Tuned = 1;
    HeapSimRecord::SetText(Record().VorRadio[1].Ident, "OLD");
    fmc->SendRadioTuning();
    EXPECT_EQ(manual.NavaidId, 4321);
    EXPECT_STREQ(manual.Ident, "MAN");
    EXPECT_EQ(Out().FmgsManualTuneLeft, 1);
    EXPECT_EQ(Out().FmgsVor1Id, 4321);
    // -1 finds nothing: the slot keeps what it had, with the id the host gave.
    EXPECT_EQ(Record().VorRadio[1].NavaidId, -1);
    EXPECT_STREQ(Record().VorRadio[1].Ident, "OLD");
    // The output is an unsigned 16-bit number, so -1 arrives as 65535.
    EXPECT_EQ(Out().FmgsVor2Id, 0xFFFF);
}

// A runway id and a course alone are not enough: with neither the tuned nor the manual flag set,
// the id reads -1 and the course 0. The left radio selection is passed on regardless. Setting the
// manual flag alone releases the stored 812 and 265.
TEST_F(DualFmcFmsToFmcTest, TheIlsFieldsReadNoneWithoutATunedOrManualIls)
{
    Record().Ils.IlsRunwayId = 812;
    Record().Ils.IlsCourse = 265;
    Record().RadioSelectedLeft = 7;
    fmc->SendRadioTuning();
    EXPECT_EQ(Out().FmgsIlsId, -1);
    EXPECT_EQ(Out().FmgsIlsManual, 0U);
    EXPECT_EQ(Out().FmgsIlsCourse, 0U);
    EXPECT_EQ(Out().FmgsRadioSelectedLeft, 7U);
    Record().Ils.IlsManual = 1;
    fmc->SendRadioTuning();
    EXPECT_EQ(Out().FmgsIlsId, 812);
    EXPECT_EQ(Out().FmgsIlsManual, 1U);
    EXPECT_EQ(Out().FmgsIlsCourse, 265U);
}

TEST_F(DualFmcFmsToFmcTest, CruiseLevelFlagNeedsACruiseAltitudeAndFiveSecondsLevel)
{
    shared->aircraftState.AltitudeMetres = 0.0;
    // Forty calls make 10 s, twice the dwell needed, at an altitude exactly equal to the cruise
    // altitude. Only the rule about a cruise altitude of 0 can keep the flag down.
    for (int i = 0; i < 40; ++i) {
        fmc->UpdateTimedFlags();
    }
    EXPECT_EQ(Out().FmgsCruiseLevelFlag, 0) << "a cruise altitude of 0 never counts";

    Record().CruiseAltitude = 10000.0;
    // 49 m below the cruise altitude is just inside the 50 m band, so the dwell starts with the
    // next call.
    shared->aircraftState.AltitudeMetres = 10000.0 - 49.0;
    // The first call sees the change from the start value 0.
    fmc->UpdateTimedFlags();
    EXPECT_EQ(Out().FmgsCruiseAltitudeChangedFlag, 1);
    // 0.25 s per call: the dwell passes 5 s on the 21st call.
    for (int i = 1; i < 20; ++i) {
        fmc->UpdateTimedFlags();
    }
    // Twenty calls have now been made, and 20 x 0.25 = 5.0 s does not yet exceed the limit; the
    // next call brings 5.25 s. By then the change flag raised on the first call has run down.
    EXPECT_EQ(Out().FmgsCruiseLevelFlag, 0);
    fmc->UpdateTimedFlags();
    EXPECT_EQ(Out().FmgsCruiseLevelFlag, 1);
    EXPECT_EQ(Out().FmgsCruiseAltitudeChangedFlag, 0);
    // A deviation of exactly 50 m is already outside the band, but the raised flag outlives it.
    shared->aircraftState.AltitudeMetres = 10000.0 + 50.0;
    fmc->UpdateTimedFlags();
    EXPECT_EQ(Out().FmgsCruiseLevelFlag, 1) << "the flag's timer runs on after leaving the band";
}

// The first call uses up the three event bytes and raises their outputs for a limited time, so an
// event is reported once even though its flag stays up for many calls. The sequenced latch is
// passed on beside them.
TEST_F(DualFmcFmsToFmcTest, EventFlagsRiseWithTheirEventAndRunDownByTheFrameStep)
{
    Record().WayPointSequenced = 1;
    Record().WayPointSequencedLatch = 1;
    Record().NewDestinationEvent = 1;
    Record().ApproachPhaseRequest = 1;
    Record().DisplayedPageId[1] = 5;
    fmc->UpdateTimedFlags();
    EXPECT_EQ(Record().WayPointSequenced, 0);
    EXPECT_EQ(Record().NewDestinationEvent, 0);
    EXPECT_EQ(Record().ApproachPhaseRequest, 0);
    EXPECT_EQ(Out().FmgsWayPointSequencedFlag, 1);
    EXPECT_EQ(Out().FmgsNewDestinationFlag, 1);
    EXPECT_EQ(Out().FmgsApproachActivationFlag, 1);
    EXPECT_EQ(Out().FmgsInitPageFlag, 1);
    EXPECT_EQ(Out().FmgsSequencedLatch, 1);
    // The page is left before counting, so that its 2 s timer can run down instead of being raised
    // again.
    Record().DisplayedPageId[1] = 3;
    // 2 s timers are down after eight calls of 0.25 s, the 5 s ones after twenty.
    for (int i = 0; i < 8; ++i) {
        fmc->UpdateTimedFlags();
    }
    EXPECT_EQ(Out().FmgsApproachActivationFlag, 0);
    EXPECT_EQ(Out().FmgsInitPageFlag, 0);
    EXPECT_EQ(Out().FmgsWayPointSequencedFlag, 1);
    for (int i = 8; i < 20; ++i) {
        fmc->UpdateTimedFlags();
    }
    EXPECT_EQ(Out().FmgsWayPointSequencedFlag, 0);
    EXPECT_EQ(Out().FmgsNewDestinationFlag, 0);
}

// The event byte shows whether the timer job ran, since that job clears it. On a step other than 0
// and 2 it must come through the frame unchanged.
TEST_F(DualFmcFmsToFmcTest, TheTimersRunOnlyOnScheduleStepsZeroAndTwo)
{
    PowerUp();
    Record().NewDestinationEvent = 1;
    for (int frame = 0; frame < 12; ++frame) {
        // The schedule advances within the frame, so the step about to run is the one after the
        // current, wrapping to 0 at the end.
        const int32_t step = (fmc->GetScheduleStep() + 1) % CDualFmc::kScheduleSteps;
        const uint8_t before = Record().NewDestinationEvent;
        Frames(1);
        if (step != 0 && step != 2) {
            EXPECT_EQ(Record().NewDestinationEvent, before) << step;
        }
        // The byte is set again for the next frame because steps 0 and 2 use it up.
        Record().NewDestinationEvent = 1;
    }
}

// Speeds are entered in knots and sent in metres per second: 140 becomes about 72.0. In phases 0
// and 3 the output is -1 despite the entry, and VR stays at -1 throughout because its entered flag
// is never set.
TEST_F(DualFmcFmsToFmcTest, TakeOffSpeedsOnlyInPreflightAndTakeOffWhenEntered)
{
    Record().V1Entered = 1;
    Record().V1 = 140;
    Record().V2Entered = 1;
    Record().V2 = 150;
    const std::pair<uint32_t, float> cases[] = {{1, 140 * 0.51444566F}, {2, 140 * 0.51444566F}, {3, -1.0F}, {0, -1.0F}};
    for (const auto& [phase, v1] : cases) {
        Record().HostInputs.FlightPhase = phase;
        fmc->SendTakeOffSpeeds();
        EXPECT_FLOAT_EQ(Out().FmgsV1, v1) << phase;
        EXPECT_FLOAT_EQ(Out().FmgsVr, -1.0F) << "VR not entered";
    }
    Record().HostInputs.FlightPhase = 2;
    fmc->SendTakeOffSpeeds();
    EXPECT_FLOAT_EQ(Out().FmgsV2, 150 * 0.51444566F);
}

// The sources are added in rising priority: with none the output is -1000, the entered city pair
// gives 119, and the end waypoint's own 106 then overrides it although the city pair remains
// entered.
TEST_F(DualFmcFmsToFmcTest, DestinationElevationFromTheEndWayPointElseTheCityPair)
{
    fmc->SendDestinationElevation();
    EXPECT_EQ(Out().FmgsDestinationElevation, -1000.0F);
    Record().DestinationElevation = 119.0;
    CityPairEntered(Record()) = 1;
    fmc->SendDestinationElevation();
    EXPECT_EQ(Out().FmgsDestinationElevation, 119.0F);
    waypoint end{};
    HeapSimRecord::SetText(end.ident, "LFPG");
    end.type = END_WAYPOINT;
    end.tgt_alt = 106.0;
    end.lat = 49.0;
    end.lon = 2.5;
    fmc->GetActRoute().SetEndWayPoint(end);
    fmc->SendDestinationElevation();
    EXPECT_EQ(Out().FmgsDestinationElevation, 106.0F);
}

TEST_F(DualFmcFmsToFmcTest, ShortRouteFlagNeedsAShortLowPlanWithoutAStepDescent)
{
    CRouteManager& route = fmc->GetActRoute();
    Append(route, "AAA", FIRST_WAYPOINT);
    Append(route, "BBB", STANDARD_WAYPOINT);
    Append(route, "CCC", END_WAYPOINT);
    // The distance must be computed before it is compared. The assertion after it fixes the
    // short-route condition, so a flag of 0 further down can come only from the level or the step
    // descent.
    route.RecalculateRoute();
    ASSERT_LT(route.GetRouteDistance(), 370320.82701);
    Out().FmgsCruiseFlightLevel = 150;
    Out().FmgsToFlightLevel = 100;
    fmc->SendShortRouteFlag();
    EXPECT_EQ(Out().FmgsLowLevelShortRoute, 1);
    // Equal levels, 150 against 150, must already fail: the comparison is strict.
    Out().FmgsToFlightLevel = 150;
    fmc->SendShortRouteFlag();
    EXPECT_EQ(Out().FmgsLowLevelShortRoute, 0) << "not below the cruise level";
    Out().FmgsToFlightLevel = 100;
    route.GetWayPoint(1)->SetType(STEP_DESCENT_WAYPOINT);
    fmc->SendShortRouteFlag();
    EXPECT_EQ(Out().FmgsLowLevelShortRoute, 0) << "a step descent";
}

// The path rises from the runway end at a slope of 0.0524. At 0.1 x 60 x 1852 = 11112 m it stands
// at 100 + 582.3 = 682.3 m, so an aircraft at 800 m is about 117.7 m above it. Without a runway
// end in the plan there is no valid deviation.
TEST_F(DualFmcFmsToFmcTest, ApproachPathDeviationOnFinalApproachToTheRunwayEnd)
{
    RoutePageInterface& r = Record();
    r.HostInputs.FlightPhase = 6;
    Out().FmgsApproachFlagsValid = 1;
    fmc->SendApproachPathDeviation();
    EXPECT_EQ(Out().FmgsApproachPathValid, 0) << "no runway end";

    CRouteManager& route = fmc->GetActRoute();
    Append(route, "AAA", FIRST_WAYPOINT);
    CWayPoint* end = Append(route, "RW27", END_RWY_WAYPOINT);
    r.DestinationElevation = 100.0;
    r.HostInputs.AircraftLatitude = end->GetLat() - 0.1; // 0.1 degree south: about 11.1 km
    // Sharing the longitude keeps the offset purely north-south, so the distance follows from the
    // latitude alone. The tolerance of 3 m below absorbs small differences in how the distance is
    // computed.
    r.HostInputs.AircraftLongitude = end->GetLong();
    r.HostInputs.PathAltitude = 800.0F;
    fmc->SendApproachPathDeviation();
    EXPECT_EQ(Out().FmgsApproachPathValid, 1);
    const double distance = 0.1 * 60.0 * 1852.0;
    EXPECT_NEAR(Out().FmgsApproachPathDeviation, 800.0 - (100.0 + 0.0524 * distance), 3.0);

    // Losing the approach flags must also zero the deviation, so that the earlier figure does not
    // linger beside an invalid mark.
    Out().FmgsApproachFlagsValid = 0;
    fmc->SendApproachPathDeviation();
    EXPECT_EQ(Out().FmgsApproachPathValid, 0);
    EXPECT_EQ(Out().FmgsApproachPathDeviation, 0.0F);
}

// The spare byte starts at 9 so that its 0 afterwards proves it was written. The figures are
// exactly representable as float, which is why the narrowed outputs can be compared for equality.
TEST_F(DualFmcFmsToFmcTest, ApproachKindMinimumsAndVerticalDeviationArePassedOn)
{
    RoutePageInterface& r = Record();
    r.ApproachKind = 3;
    std::memcpy(r.ApproachFlags, "ABC", 3);
    Out().FmgsRouteForNd.FmgsApproachSpare = 9;
    r.Mda = 450.0;
    r.Dh = 200.0;
    r.VerticalDeviation = -35.5;
    r.VerticalDeviationValid = 1;
    fmc->SendApproachKind();
    fmc->SendMinimums();
    fmc->SendVerticalDeviation();
    EXPECT_EQ(Out().FmgsApproachKind, 3U);
    EXPECT_EQ(Out().FmgsRouteForNd.FmgsApproachKindNd, 3U);
    EXPECT_EQ(std::memcmp(Out().FmgsRouteForNd.FmgsApproachFlags, "ABC", 3), 0);
    EXPECT_EQ(Out().FmgsRouteForNd.FmgsApproachSpare, 0);
    EXPECT_EQ(Out().FmgsMda, 450.0F);
    EXPECT_EQ(Out().FmgsDh, 200.0F);
    EXPECT_EQ(Out().FmgsVerticalDeviation, -35.5F);
    EXPECT_EQ(Out().FmgsVerticalDeviationValid, 1);
}

TEST_F(DualFmcFmsToFmcTest, ThePendingIlsIsTunedOnceWithinOneHundredAndEightyMiles)
{
    RoutePageInterface& r = Record();
    // Both groups are rebuilt for each case, so an ILS copied in one case cannot pass for a result
    // of the next. IlsTuned in the request is the pending mark.
    const auto pending = [&r] {
        r.ApproachTuningRequest = IlsGroup{};
        r.ApproachTuningRequest.IlsRunwayId = 4711;
        r.ApproachTuningRequest.IlsTuned = 1;
        r.Ils = IlsGroup{};
    };
    struct Case {
        double Distance;
        uint32_t Kind;
        uint8_t HostMode;
        bool Tuned;
    };
    // The first distance lies just under 180 x 1852 = 333360 m and is accepted; 181 miles is
    // refused. The remaining rows are near enough but fail on the approach kind, the host mode or
    // the unmeasured distance, which being negative would otherwise pass as close.
    const Case cases[] = {{333288.744309, 1, 0, true}, {181 * 1852.0, 1, 0, false}, {100000.0, 3, 0, false},
                          {100000.0, 1, 1, false}, {-1.0, 1, 0, false}};  // -1: not yet measured
    for (const Case& c : cases) {
        pending();
        r.DistanceToDestination = c.Distance;
        r.ApproachKind = c.Kind;
        r.HostInputs.HostModeFlag = c.HostMode;
        fmc->CheckIlsAutoTune();
        EXPECT_EQ(r.Ils.IlsRunwayId == 4711, c.Tuned) << c.Distance << " " << c.Kind;
        // A refused request must stay pending, so that it can still be tuned once the conditions
        // are met.
        EXPECT_EQ(r.ApproachTuningRequest.IlsTuned == 0, c.Tuned);
    }
    // Once copied, the cleared pending flag stops a second copy over a later change.
    pending();
    r.DistanceToDestination = 1000.0;
    r.ApproachKind = 1;
    r.HostInputs.HostModeFlag = 0;
    fmc->CheckIlsAutoTune();
    // The 99 stands for a later change of the ILS, which a second copy would overwrite with 4711.
    r.Ils.IlsRunwayId = 99;
    fmc->CheckIlsAutoTune();
    EXPECT_EQ(r.Ils.IlsRunwayId, 99);
}
} // namespace
