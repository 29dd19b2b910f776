// Holds put into the plan: the computed hold and its deceleration point, procedure and
// missed-approach holds, the HOLD page's temporary hold, and the hold data the guidance reads.
#include "HoldPlanKit.h"

#include <cmath>

namespace {

// In the shared plan DET is in slot 2 with two waypoints on either side. Inserted waypoints go in
// front of it, which is why the tests look for the fix in slot 3 or 4 afterwards.
class CRouteManagerHoldsTest : public HoldPlanKit {
protected:
    // EGLL BIG DET DVR LFPG with legs measured; DET's id.
    int32_t DetlingPlan(double altitude = 3000.0)
    {
        BuildLondonParis();
        CWayPoint* const det = manager->GetWayPoint(2);
        // The altitude of the fix decides the hold's leg time, so it is set before any hold is
        // inserted.
        det->SetTgtAlt(altitude);
        return det->GetUniqueId();
    }

    static std::string Label(const CWayPoint* point)
    {
        waypoint r{};
        point->GetNavRecord(r);
        // The length is limited to the field, so a label that fills it without a terminator is not
        // read past its end.
        return std::string(r.airway, strnlen(r.airway, sizeof(r.airway)));
    }

    // Measures from the position that the last FindDeccelPoint call left in the manager, so that
    // call has to come first.
    double DeccelDistanceFrom(const CWayPoint* fix)
    {
        GeoPosition at{};
        manager->GetComputedPosition(at);
        return GreatCircleDistance(at, PositionOf(fix));
    }
};

TEST_F(CRouteManagerHoldsTest, ComputedHoldPutsDecelerationAndHoldInFrontOfTheFix)
{
    LogCapture log;
    const int32_t det = DetlingPlan();
    const int32_t count = manager->InsertHoldWayPoint(det);
    // Five waypoints plus the deceleration point and the hold make 7. A procedure or
    // missed-approach hold adds just itself and returns 6.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{RUNWAY_WAYPOINT, STANDARD_WAYPOINT, TEMP_DECCEL_WAYPOINT,
                                             TEMP_HOLD_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                             END_WAYPOINT}));
    CWayPoint* const deccel = manager->GetWayPoint(2);
    CWayPoint* const hold = manager->GetWayPoint(3);
    // The fix was in slot 2 and has moved back by the two waypoints put in front of it.
    CWayPoint* const fix = manager->GetWayPoint(4);
    const double speed = CRouteManager::GetDefaultHoldSpeed();
    EXPECT_STREQ(deccel->GetName(), "DET");
    EXPECT_EQ(deccel->GetPhase(), 6);
    EXPECT_EQ(deccel->GetDataBaseId(), 999999);
    EXPECT_DOUBLE_EQ(deccel->GetTgtVtas(), speed);
    EXPECT_DOUBLE_EQ(deccel->GetTgtAlt(), 3000.0);
    EXPECT_STREQ(hold->GetName(), "HOLD");
    EXPECT_EQ(hold->GetPhase(), 6);
    EXPECT_EQ(hold->GetDataBaseId(), 999999);
    EXPECT_DOUBLE_EQ(hold->GetTgtVtas(), speed);
    EXPECT_DOUBLE_EQ(hold->GetLat(), fix->GetLat());
    EXPECT_DOUBLE_EQ(hold->GetHoldTime(), 60.0);
    EXPECT_STREQ(hold->GetHoldText(), "DET");
    // The fix is tied to its hold by unique id, which stays right when slots shift.
    EXPECT_EQ(fix->GetHoldId(), hold->GetUniqueId());
    GeoPosition centre{};
    fix->GetTurnCentre(centre);
    EXPECT_DOUBLE_EQ(centre.Longitude, -99.0);
    EXPECT_NE(log.Text().find(Formatted("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ",
                                        hold->GetUniqueId())),
              std::string::npos);
}

TEST_F(CRouteManagerHoldsTest, LegTimeIsNinetySecondsOnlyAboveFourteenThousandFeet)
{
    struct Case {
        double Altitude;
        double LegTime;
    };
    // 14,000 ft x 0.3048 is 4267.2 m. Exactly that altitude still gives 60 s, and one metre more
    // gives 90 s.
    for (const Case c : {Case{4267.2, 60.0}, Case{4268.2, 90.0}}) {
        NewPlan();
        const int32_t det = DetlingPlan(c.Altitude);
        ASSERT_GT(manager->InsertHoldWayPoint(det), 0);
        // Slot 3, because the deceleration point takes slot 2. The second variant below has no
        // deceleration point, so its hold is in slot 2.
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(3)->GetHoldTime(), c.LegTime) << c.Altitude;
        NewPlan();
        const int32_t fix = DetlingPlan(c.Altitude);
        ASSERT_GT(manager->InsertHoldWayPoint(fix, true, 90.0, "DET"), 0);
        EXPECT_DOUBLE_EQ(manager->GetWayPoint(2)->GetHoldTime(), c.LegTime) << c.Altitude;
    }
}

// The point goes back from the fix along the leg into it, so that leg bounds it: a long leg before a
// short one once gave a distance the short leg could not hold, and the hold was refused.
TEST_F(CRouteManagerHoldsTest, DecelerationDistanceIsBoundedByTheLegIntoTheFix)
{
    struct Case {
        double LegIntoFix;  // m between the waypoints of slots s-1 and s
        double FromSpeed;   // m/s
        double Distance;
    };
    // 130 to 120.9 m/s gives 130 x 9.1 / 0.5144... = 2299.6 m, raised to 3000 m unless the bound
    // 0.8 x the leg into the fix is lower; 230 m/s gives 49,720 m, bounded by that leg.
    for (const Case c : {Case{20000.0, 130.0, 3000.0}, Case{3125.0, 130.0, 3000.0}, Case{2500.0, 130.0, 2000.0},
                         Case{30000.0, 230.0, 24000.0}}) {
        NewPlan();
        Place(kHeathrow);
        GeoPoint second{};
        // The leg before is 60 km long, so a bound taken from it by mistake would be 48 km and
        // would change the results for the 2500 m and 30 km legs.
        PositionFromCourseAndDistance(GeoPosition{kHeathrow.Longitude, kHeathrow.Latitude, 0.0}, 90.0, 60000.0,
                                      second);
        Place(Point{"B", STANDARD_WAYPOINT, second.Latitude, second.Longitude});
        GeoPoint third{};
        PositionFromCourseAndDistance(GeoPosition{second.Longitude, second.Latitude, 0.0}, 150.0, c.LegIntoFix, third);
        CWayPoint* const fix = Place(Point{"FIX", STANDARD_WAYPOINT, third.Latitude, third.Longitude});
        // The bound is taken from the stored leg length, so the legs must be measured before the
        // point is sought.
        MeasureLegs();
        // The bound is compared with the computed 2299.6 m, before that is raised. For a 3125 m
        // leg it is 2500 m, which is higher, so the result is still raised to 3000 m. For 2500 m
        // it is 2000 m, which is lower and is used. For 30 km it is 24 km, below 49,720 m.
        ASSERT_TRUE(manager->FindDeccelPoint(c.FromSpeed, 120.9, fix->GetUniqueId())) << c.LegIntoFix;
        EXPECT_NEAR(DeccelDistanceFrom(fix), c.Distance, 0.005 * c.Distance) << c.LegIntoFix;
    }
    // Checks the arithmetic quoted above, where 9.1 is the speed change 130 - 120.9.
    EXPECT_NEAR(130.0 * 9.1 / 0.5144456333854638, 2299.6, 0.05);
}

TEST_F(CRouteManagerHoldsTest, DecelerationNearThePlanStartReadsNoSlotBeforeIt)
{
    // Slots 0 and 1 have fewer than two waypoints before them, which is where reading back along
    // the plan could leave it.
    for (int32_t slot = 0; slot < 2; ++slot) {
        NewPlan();
        BuildLondonParis();
        CWayPoint* const fix = manager->GetWayPoint(slot);
        // Slot 0 has no leg into it, so either answer is accepted there. Slot 1 has one, and the
        // point must be found.
        EXPECT_TRUE(manager->FindDeccelPoint(130.0, 120.9, fix->GetUniqueId()) || slot == 0);
        EXPECT_GE(manager->InsertHoldWayPoint(fix->GetUniqueId()), -1);
        EXPECT_TRUE(manager->IsPlanConsistent());
    }
}

TEST_F(CRouteManagerHoldsTest, SmallSpeedChangeUsesTheOlderComputationAtThreeKilometres)
{
    LogCapture log;
    const int32_t det = DetlingPlan();
    // The speed falls by just 0.6 m/s, which selects the other computation. Its log text shows the
    // choice, and the distance still comes out at 3000 m.
    ASSERT_TRUE(manager->FindDeccelPoint(121.5, 120.9, det));
    EXPECT_NEAR(DeccelDistanceFrom(manager->GetWayPoint(2)), 3000.0, 15.0);
    EXPECT_NE(log.Text().find("Using Old ComputeGeogPosition function"), std::string::npos);
}

TEST_F(CRouteManagerHoldsTest, DatabaseHoldOfAMissedApproachPointAndOfAnotherFix)
{
    struct Case {
        int32_t FixKind;
        bool Left;
        const char* Ident;
        int32_t Kind;
    };
    for (const Case c : {Case{MAPPWPT, true, "HOLD", MAPPHOLD}, Case{STANDARD_WAYPOINT, false, "DETHLD", TEMP_HOLD_WAYPOINT}}) {
        NewPlan();
        const int32_t det = DetlingPlan();
        // The kind of the fix selects the outcome: a missed-approach point gets a MAPPHOLD named
        // HOLD whatever name was passed, and another fix gets a temporary hold with the given
        // name.
        manager->GetWayPoint(2)->SetType(c.FixKind);
        EXPECT_EQ(manager->InsertHoldWayPoint(det, c.Left, 270.6, "DETHLD"), 6);
        CWayPoint* const hold = manager->GetWayPoint(2);
        EXPECT_STREQ(hold->GetName(), c.Ident);
        EXPECT_EQ(hold->GetType(), c.Kind);
        EXPECT_EQ(hold->GetPhase(), 5);
        // The label shows the course as given, with the fraction cut: 270.6 becomes 270. The
        // stored inbound course below keeps the fraction and adds the variation.
        EXPECT_EQ(Label(hold), "C270^");
        EXPECT_EQ(hold->GetHoldTurn(), c.Left ? 1 : 0);
        EXPECT_NEAR(hold->GetHold().GetInboundCourse(), 270.6 + hold->GetMagVar(), 1e-9);
        EXPECT_EQ(manager->GetWayPoint(3)->GetHoldId(), hold->GetUniqueId());
    }
}

TEST_F(CRouteManagerHoldsTest, MissedApproachHoldTakesTheFixCourse)
{
    const int32_t det = DetlingPlan();
    // Read before the insertion, because slot 2 holds the new hold afterwards and the fix has
    // moved to slot 3.
    const double course = manager->GetWayPoint(2)->GetCourse();
    ASSERT_EQ(manager->InsertHoldWayPoint(det, true, "MHOLD"), 6);
    CWayPoint* const hold = manager->GetWayPoint(2);
    EXPECT_EQ(hold->GetType(), MAPPHOLD);
    EXPECT_STREQ(hold->GetName(), "MHOLD");
    // This overload takes no course and uses the fix's own plus the variation, limited to
    // 359.99999 instead of wrapped.
    EXPECT_NEAR(hold->GetHold().GetInboundCourse(), std::min(course + hold->GetMagVar(), 359.99999), 1e-9);
}

TEST_F(CRouteManagerHoldsTest, HugeProcedureCourseGivesABoundedLabel)
{
    const int32_t det = DetlingPlan();
    // 1e12 written out has 13 digits. The insertion still succeeds, and the label has to stay
    // shorter than kLabelSize.
    ASSERT_EQ(manager->InsertHoldWayPoint(det, true, 1e12, "DETHLD"), 6);
    const std::string label = Label(manager->GetWayPoint(2));
    EXPECT_LT(label.size(), static_cast<size_t>(CRouteManager::kLabelSize));
    EXPECT_EQ(label.substr(0, 1), "C");
}

TEST_F(CRouteManagerHoldsTest, UnknownFixLogsAndChangesNothing)
{
    LogCapture log;
    DetlingPlan();
    const std::vector<int32_t> before = Kinds();
    // All three overloads return -1 for an unknown id, and the list of kinds shows that none of
    // them put in a waypoint first.
    EXPECT_EQ(manager->InsertHoldWayPoint(999), -1);
    EXPECT_EQ(manager->InsertHoldWayPoint(999, true, "H"), -1);
    EXPECT_EQ(manager->InsertHoldWayPoint(999, true, 90.0, "H"), -1);
    EXPECT_FALSE(manager->FindDeccelPoint(130.0, 120.0, 999));
    EXPECT_EQ(Kinds(), before);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id 999 "), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::FindDeccelPoint->No such waypoint with Unique Id 999 "), std::string::npos);
}

TEST_F(CRouteManagerHoldsTest, FullPlanGetsNoHalfHold)
{
    const int32_t det = DetlingPlan();
    // Fills the plan almost to its last slot. The computed hold needs two slots, so it must be
    // refused whole and not leave a deceleration point without its hold.
    while (manager->GetWayPointCount() < CRouteManager::kLastSlot - 1) {
        Append("FILL", STANDARD_WAYPOINT);
    }
    const std::vector<int32_t> before = Kinds();
    EXPECT_EQ(manager->InsertHoldWayPoint(det), -1);
    EXPECT_EQ(Kinds(), before);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerHoldsTest, TemporaryHoldIsMadePermanentOrErased)
{
    const int32_t det = DetlingPlan();
    ASSERT_GT(manager->InsertHoldWayPoint(det), 0);
    // Makes the temporary pair permanent by changing their kinds in place, so the slots stay the
    // same.
    manager->InsertTempHold();
    EXPECT_EQ(manager->GetWayPoint(2)->GetType(), DECCEL_WAYPOINT);
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), HOLD_WAYPOINT);

    NewPlan();
    const int32_t fix = DetlingPlan();
    ASSERT_GT(manager->InsertHoldWayPoint(fix), 0);
    // Erasing takes out both the deceleration point and the hold, which brings back the original
    // five waypoints.
    manager->EraseTempHold();
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{RUNWAY_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT,
                                             STANDARD_WAYPOINT, END_WAYPOINT}));
    EXPECT_FALSE(manager->IsTemporaryFlightPlan());
}

TEST_F(CRouteManagerHoldsTest, InitialiseHoldPaternRefusesNullAndUndefinedHolds)
{
    LogCapture log;
    EXPECT_FALSE(manager->InitialiseHoldPatern(nullptr));
    CWayPoint* const hold = BuildToHold(true);
    // State 0 marks the hold as undefined, so the pattern is refused although the waypoint exists.
    hold->SetHoldState(0);
    EXPECT_FALSE(manager->InitialiseHoldPatern(hold));
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::InitialiseHoldPatern->NULL waypoint given"), std::string::npos);
    // The missing speed text shows that the refusal came before that step was logged.
    EXPECT_EQ(text.find("For VTAS"), std::string::npos);
}

TEST_F(CRouteManagerHoldsTest, InitialiseHoldPaternPublishesThePointsOfTheHoldsSide)
{
    for (const bool left : {false, true}) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(left, 90.0, 75.0);
        ASSERT_TRUE(manager->InitialiseHoldPatern(hold));
        const CHoldPatern& pattern = hold->GetHold();
        const RouteHoldBlock& data = record->HoldData;
        EXPECT_EQ(data.TurnDirection, left ? 1 : 0);
        // The block takes its fix end from inbound point 0 and its outbound end from outbound
        // point 1, and this holds for both turn directions.
        EXPECT_NEAR(data.FixEndLatitude, pattern.GetInboundPoint(0).Latitude, 1e-4) << left;
        EXPECT_NEAR(data.FixEndLongitude, pattern.GetInboundPoint(0).Longitude, 1e-4) << left;
        EXPECT_NEAR(data.OutboundEndLatitude, pattern.GetOutboundPoint(1).Latitude, 1e-4) << left;
        EXPECT_NEAR(data.OutboundEndLongitude, pattern.GetOutboundPoint(1).Longitude, 1e-4) << left;
        EXPECT_NEAR(data.InboundCourse, 90.0, 1e-4);
        EXPECT_NEAR(data.OutboundCourse, 270.0, 1e-4);
        EXPECT_DOUBLE_EQ(manager->GetHoldLegTime(), 75.0);
        // The longest time allowed in a state is three leg times: 3 x 75 = 225 s.
        EXPECT_DOUBLE_EQ(manager->GetHoldMaxStateTime(), 225.0);
    }
}

TEST_F(CRouteManagerHoldsTest, WindAcrossTheInboundCourseIsAllCrossWind)
{
    for (const bool left : {true, false}) {
        NewPlan();
        CWayPoint* const hold = BuildToHold(left);
        ASSERT_TRUE(manager->InitialiseHoldPatern(hold));
        record->HostInputs.AmbientWindSpeed = 20.0F;
        record->HostInputs.AmbientWindDirection = 0.0F;  // 90 degrees off the inbound course 090
        // Called after the wind inputs are set, as it works from the values in the record at that
        // moment.
        manager->ComputeHoldWind();
        EXPECT_NEAR(manager->GetHoldWindAlong(), 0.0, 1e-9);
        // The two cross-wind values are equal and opposite, and their signs swap with the side of
        // the pattern.
        EXPECT_NEAR(manager->GetHoldWindW1(), left ? 20.0 : -20.0, 1e-9);
        EXPECT_NEAR(manager->GetHoldWindW2(), left ? -20.0 : 20.0, 1e-9);
        EXPECT_NEAR(manager->GetHoldSpeed(), kTas + 20.0, 1e-6);
    }
}

} // namespace
