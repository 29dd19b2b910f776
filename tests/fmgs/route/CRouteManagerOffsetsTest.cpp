/*
 * Checks two ways of moving waypoints sideways: a parallel offset of the route and the projection
 * of a waypoint onto a direct leg. The offset tests build one mixed route, call ApplyOffsets or
 * AdjustForOffset and compare the current position with the original one, which the waypoint keeps
 * and returns through GetLatitude(true). The abeam tests hand ComputeAbeamOnLeg the two ends of a
 * leg and a slot, then compare the result with AbeamPosition. Positions that serve as a reference
 * are read before the call that moves the waypoint.
 */
#include "RoutePlanKit.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/AngleNormalisation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 18516.04 m, the distance that also appears in the log text below. A positive offset lies left of
// the course, a negative one right.
constexpr double kTenMiles = 10.0 * 1851.60413505;

class CRouteManagerOffsetsTest : public RoutePlanKit {
protected:
    void SetUp() override
    {
        RoutePlanKit::SetUp();
        // The manager writes its help text through this pointer, so the buffer belongs to the
        // fixture and lives as long as the test.
        record->HelpTextBuffer = helpText;
    }

    // A departure, en-route points with a discontinuity and an alternate point, then the arrival.
    void BuildOffsetPlan()
    {
        // Slots: 0 EGLL, 1 SID1, 2 BIG, 3 DET, 4 DISC, 5 DVR, 6 ALT1, 7 ABB, 8 STAR1, 9 APP1, 10
        // LFPG. The tests address waypoints by these numbers, so a new point in the middle shifts
        // their expectations.
        BuildRoute({kHeathrow, Point{"SID1", SID_WAYPOINT, 51.40, -0.20}, kBiggin, kDetling,
                    Point{"DISC", DISC_WAYPOINT, 51.25, 0.90}, kDover, Point{"ALT1", ALTNRTE, 50.6, 1.6},
                    Point{"ABB", STANDARD_WAYPOINT, 50.1353, 1.8547}, Point{"STAR1", STAR_WAYPOINT, 49.5, 2.2},
                    Point{"APP1", STANDARD_WAYPOINT, 49.2, 2.4}, kDeGaulle});
    }

    bool Offset(int32_t slot) { return manager->GetWayPoint(slot)->IsOffset(); }

    char helpText[CRouteManager::kHelpTextSize + 1]{};
};

TEST_F(CRouteManagerOffsetsTest, ALeftOffsetRunsFromTheToToTheFirstStar)
{
    BuildOffsetPlan();
    // Position and course are read before the offset is applied, because afterwards PositionOf
    // returns the moved point.
    const GeoPosition biggin = PositionOf(manager->GetWayPoint(2));
    const double course = manager->GetWayPoint(2)->GetCourse();
    LogCapture log;
    manager->ApplyOffsets(kTenMiles);
    EXPECT_STREQ(helpText, "Inserting Offset");
    // slot: offset
    const bool expected[] = {false, false, true, true, false, true, false, true, false, false, false};
    // BIG, DET, DVR and ABB move. The discontinuity and the alternate point are skipped without
    // ending the run, while STAR1 ends it, so APP1 stays in place although it is a standard
    // waypoint.
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        EXPECT_EQ(Offset(slot), expected[slot]) << NameAt(slot);
    }
    const GeoPosition moved = PositionOf(manager->GetWayPoint(2));
    // The distance may differ by 0.3 percent, about 56 m; the position itself is checked to 1e-9
    // degrees below.
    EXPECT_NEAR(GreatCircleDistance(moved, biggin), kTenMiles, 0.003 * kTenMiles);
    // Left of the course: the course from the original point to the offset one is course - 90.
    GeoPoint left{};
    // Normalise360 brings the left-hand course back into range: a course of 45 gives -45, which
    // becomes 315.
    ASSERT_TRUE(PositionFromCourseAndDistance(biggin, Normalise360(course - 90.0), kTenMiles, left));
    EXPECT_NEAR(moved.Latitude, left.Latitude, 1e-9);
    EXPECT_NE(log.Text().find("CRouteManager::ApplyOffsets->Setting Offset of 18516.04"), std::string::npos);
    EXPECT_NE(log.Text().find(" for BIG\n"), std::string::npos);
    EXPECT_EQ(manager->GetWayPoint(2)->GetLatitude(true), kBiggin.Latitude);
}

TEST_F(CRouteManagerOffsetsTest, ClearingAndTheDeadBand)
{
    BuildOffsetPlan();
    manager->ApplyOffsets(-kTenMiles);
    ASSERT_TRUE(Offset(3));
    // Emptied so that the next check can tell whether the call wrote a new text.
    helpText[0] = '\0';
    // 0.9 lies in the dead band: it neither sets a new offset nor clears the present one. 0.5
    // below does clear it.
    manager->ApplyOffsets(0.9);
    EXPECT_TRUE(Offset(3));
    EXPECT_STREQ(helpText, "");
    LogCapture log;
    manager->ApplyOffsets(0.5);
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        EXPECT_FALSE(Offset(slot)) << NameAt(slot);
    }
    EXPECT_EQ(manager->GetWayPoint(3)->GetLat(), kDetling.Latitude);
    EXPECT_STREQ(helpText, "Clearing Offset");
    const std::string text = log.Text();
    // Clearing visits STAR1 even though it had no offset, and stops there. APP1 behind it and the
    // discontinuity before it do not appear in the log.
    EXPECT_NE(text.find("CRouteManager::ApplyOffsets->Clr Offset for STAR1"), std::string::npos);
    EXPECT_EQ(text.find("Clr Offset for APP1"), std::string::npos);
    EXPECT_EQ(text.find("Clr Offset for DISC"), std::string::npos);
}

TEST_F(CRouteManagerOffsetsTest, NewComputedPointsGetTheirUnoffsetPositionOnTheOtherSide)
{
    BuildOffsetPlan();
    record->OffsetActive = 1;
    record->OffsetDistance = kTenMiles;
    for (const int32_t kind : {XING_WAYPOINT, ETP_WAYPOINT}) {
        CWayPoint* point = manager->GetWayPoint(3);
        // Slot 3 is used for both kinds, so type and position are set again on each round.
        point->SetType(kind);
        point->SetLat(51.3);
        point->SetLong(0.6);
        manager->AdjustForOffset(point);
        // A crossing or ETP point is computed on the offset track, so its current position is
        // already right and must not move. Its original position is derived instead, ten miles to
        // the right for a left offset.
        EXPECT_EQ(point->GetLat(), 51.3) << kind;
        const GeoPosition unoffset{point->GetLongitude(true), point->GetLatitude(true), 0.0};
        GeoPoint right{};
        ASSERT_TRUE(PositionFromCourseAndDistance(GeoPosition{0.6, 51.3, 0.0}, Normalise360(point->GetCourse() + 90.0),
                                                  kTenMiles, right));
        EXPECT_NEAR(unoffset.Latitude, right.Latitude, 1e-9) << kind;
        EXPECT_NEAR(unoffset.Longitude, right.Longitude, 1e-9) << kind;
    }
    CWayPoint* standard = manager->GetWayPoint(5);
    manager->AdjustForOffset(standard);
    // A standard waypoint goes the other way: it is moved, and its old position becomes the
    // original one. A STAR waypoint is refused, and with OffsetActive at 0 nothing is moved.
    EXPECT_TRUE(standard->IsOffset());
    EXPECT_EQ(standard->GetLatitude(true), kDover.Latitude);
    CWayPoint* star = manager->GetWayPoint(8);
    manager->AdjustForOffset(star);
    EXPECT_FALSE(star->IsOffset());
    record->OffsetActive = 0;
    CWayPoint* abbeville = manager->GetWayPoint(7);
    manager->AdjustForOffset(abbeville);
    EXPECT_FALSE(abbeville->IsOffset());
}

TEST_F(CRouteManagerOffsetsTest, AHoldAndTheWaypointsAfterItLoseTheirOffset)
{
    BuildOffsetPlan();
    manager->ApplyOffsets(kTenMiles);
    // The type changes after the offsets are in place. The hold fix itself loses its offset along
    // with the waypoints behind it, and DET in front keeps its own.
    manager->GetWayPoint(5)->SetType(HOLD_FIX_WAYPOINT);
    manager->ClearOffsetsAfterHold();
    EXPECT_TRUE(Offset(3));
    EXPECT_FALSE(Offset(5));
    EXPECT_FALSE(Offset(7));
}

TEST_F(CRouteManagerOffsetsTest, ComputeOffsetRefusesANullWaypoint)
{
    LogCapture log;
    EXPECT_FALSE(manager->ComputeOffset(nullptr, kTenMiles));
    EXPECT_NE(log.Text().find("CRouteManager::ComputeOffset->NULL Pointer passed in"), std::string::npos);
}

class CRouteManagerAbeamTest : public RoutePlanKit {};

TEST_F(CRouteManagerAbeamTest, AStandardWaypointBecomesItsAbeamPoint)
{
    // The new name is AB followed by the first three letters of the old one, so KORDO becomes
    // ABKOR.
    BuildRoute({kHeathrow, Point{"KORDO", STANDARD_WAYPOINT, 51.45, 0.2}, kDover});
    const GeoPosition a = PositionOf(manager->GetWayPoint(0));
    const GeoPosition b = PositionOf(manager->GetWayPoint(2));
    ASSERT_TRUE(manager->ComputeAbeamOnLeg(a, b, 1));
    const CWayPoint* point = manager->GetWayPoint(1);
    EXPECT_STREQ(point->Record().ident, "ABKOR");
    EXPECT_STREQ(point->Record().airway, " ");
    // The members are start, end, the point and the resulting foot, each with longitude first.
    // AbeamPosition fills the last one, and the manager must match it exactly.
    AbeamRecord foot{{a.Longitude, a.Latitude}, {b.Longitude, b.Latitude}, {0.2, 51.45}, {}};
    AbeamPosition(foot);
    EXPECT_EQ(point->GetLat(), foot.Abeam.Latitude);
    EXPECT_EQ(point->GetLong(), foot.Abeam.Longitude);
}

TEST_F(CRouteManagerAbeamTest, ADiscontinuityOrAHoldIsLeftAlone)
{
    BuildRoute({kHeathrow, Point{"DISC", DISC_WAYPOINT, 51.45, 0.2}, Point{"HOLD", HOLD_WAYPOINT, 51.3, 0.9}, kDover});
    const GeoPosition a = PositionOf(manager->GetWayPoint(0));
    const GeoPosition b = PositionOf(manager->GetWayPoint(3));
    EXPECT_FALSE(manager->ComputeAbeamOnLeg(a, b, 1));
    EXPECT_FALSE(manager->ComputeAbeamOnLeg(a, b, 2));
    // Slot 9 lies outside this plan of four waypoints and is refused in the same way as the
    // discontinuity and the hold.
    EXPECT_FALSE(manager->ComputeAbeamOnLeg(a, b, 9));
    EXPECT_STREQ(manager->GetWayPoint(1)->Record().ident, "DISC");
    EXPECT_EQ(manager->GetWayPoint(2)->GetLat(), 51.3);
}

TEST_F(CRouteManagerAbeamTest, APointWithoutAFootIsRefused)
{
    // At longitude -3 the point lies well west of Heathrow, behind the start of the leg, so no
    // perpendicular from it meets the leg. The waypoint must keep its name.
    BuildRoute({kHeathrow, Point{"WEST", STANDARD_WAYPOINT, 51.0, -3.0}, kDover});
    EXPECT_FALSE(manager->ComputeAbeamOnLeg(PositionOf(manager->GetWayPoint(0)), PositionOf(manager->GetWayPoint(2)), 1));
    EXPECT_STREQ(manager->GetWayPoint(1)->Record().ident, "WEST");
}

TEST_F(CRouteManagerAbeamTest, APreviousWaypointFartherFromTheStartSwapsPlaces)
{
    // FAR lies abeam beyond NEAR along EGLL->DVR: the two keep their order.
    BuildRoute({kHeathrow, Point{"FAR", STANDARD_WAYPOINT, 51.40, 0.9}, Point{"NEAR", STANDARD_WAYPOINT, 51.45, 0.1},
                kDover});
    const GeoPosition a = PositionOf(manager->GetWayPoint(0));
    const GeoPosition b = PositionOf(manager->GetWayPoint(3));
    const GeoPosition far = PositionOf(manager->GetWayPoint(1));
    // The foot of NEAR comes before FAR, so the positions change places: slot 1 receives the foot
    // and slot 2 the untouched position of FAR. The new name does not move with the position; slot
    // 2 is called ABNEA.
    ASSERT_TRUE(manager->ComputeAbeamOnLeg(a, b, 2));
    EXPECT_EQ(manager->GetWayPoint(2)->GetLat(), far.Latitude);
    EXPECT_EQ(manager->GetWayPoint(2)->GetLong(), far.Longitude);
    AbeamRecord foot{{a.Longitude, a.Latitude}, {b.Longitude, b.Latitude}, {0.1, 51.45}, {}};
    AbeamPosition(foot);
    EXPECT_EQ(manager->GetWayPoint(1)->GetLat(), foot.Abeam.Latitude);
    EXPECT_STREQ(manager->GetWayPoint(2)->Record().ident, "ABNEA");
}

} // namespace
