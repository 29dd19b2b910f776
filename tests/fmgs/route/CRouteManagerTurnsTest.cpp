#include "RoutePlanKit.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kBankAcceleration = 0.5 * 1.15 * 9.8065;  // at 30 degrees of bank

class CRouteManagerTurnsTest : public RoutePlanKit {
protected:
    void SetUp() override
    {
        RoutePlanKit::SetUp();
        BuildRoute({kHeathrow, kBiggin, kDetling, Point{"TURN", STANDARD_WAYPOINT, 51.30, 1.0}, kDover, kDeGaulle});
        previous = manager->GetWayPoint(2);
        point = manager->GetWayPoint(3);
    }

    // The leg P->W on course 90, the leg leaving W turned by change degrees.
    void Legs(double change, double speed)
    {
        previous->SetCourse(90.0 * kRadiansPerDegree);
        point->SetCourse(Normalise360(90.0 + change) * kRadiansPerDegree);
        previous->SetTgtVtas(speed);
    }

    double CentreLatitude()
    {
        GeoPosition c{};
        previous->GetTurnCentre(c);
        return c.Latitude;
    }

    CWayPoint* previous{};
    CWayPoint* point{};
};

TEST_F(CRouteManagerTurnsTest, TurnAnglesAndRadii)
{
    double angle = 0.0;
    bool right = false;
    EXPECT_FALSE(CRouteManager::ComputeTurnAngle(91.0, 90.0, angle, right));
    EXPECT_FALSE(CRouteManager::ComputeTurnAngle(90.0, 91.05, angle, right));
    ASSERT_TRUE(CRouteManager::ComputeTurnAngle(180.0, 90.0, angle, right));
    EXPECT_EQ(angle, 90.0);
    EXPECT_TRUE(right);
    ASSERT_TRUE(CRouteManager::ComputeTurnAngle(350.0, 10.0, angle, right));  // across north, to the left
    EXPECT_NEAR(angle, 160.0, 1e-9);
    EXPECT_FALSE(right);
    EXPECT_FALSE(CRouteManager::ComputeTurnAngle(270.0, 90.0, angle, right));  // a reversal
    EXPECT_FALSE(CRouteManager::ComputeTurnAngle(std::nan(""), 90.0, angle, right));

    EXPECT_EQ(CRouteManager::ComputeTurnRadius(90.0, 0.9), 0.0);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(0.02, 100.0), 0.0);
    EXPECT_NEAR(CRouteManager::ComputeTurnRadius(90.0, 128.6), 3183.0, 1.0);
    EXPECT_NEAR(CRouteManager::ComputeTurnRadius(5.0, 100.0),
                10000.0 / (std::sin(15.0 * kRadiansPerDegree) * 1.15 * 9.8065) + 250.0, 1e-6);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(90.0, 2000.0), 75000.0);
    EXPECT_EQ(CRouteManager::ComputeTurnRadius(90.0, std::nan("")), 0.0);
}

TEST_F(CRouteManagerTurnsTest, FlyByTurns)
{
    struct Case {
        double Change;
        double Speed;
        uint32_t Phase;
        bool Turn;
        double Radius;
    };
    const Case cases[] = {
        {1.0, 128.6, 4, false, 0.0},    // no turn
        {179.0, 128.6, 4, false, 0.0},  // angle 1, a near reversal
        {90.0, 128.6, 4, true, 3183.0},
        {-90.0, 60.0, 4, true, 888.4},
        {90.0, 50.0, 4, false, 0.0},    // 693 m of anticipation
        {90.0, 128.6 - 7.716684500781957, 5, true, 3183.0},  // descent adds 15 kt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        SCOPED_TRACE(c.Speed);
        SetAircraft(51.4, 0.0, 90.0f, c.Phase);
        Legs(c.Change, c.Speed);
        manager->ComputeLegTurn(point, previous, true);
        if (!c.Turn) {
            EXPECT_EQ(previous->GetTurnDistance(), 250.0);
            EXPECT_EQ(previous->GetTurnRadius(), 0.0);
            EXPECT_EQ(CentreLatitude(), -99.0);
            EXPECT_EQ(point->GetLegStraightStart(), 0.0);
            continue;
        }
        EXPECT_NEAR(previous->GetTurnRadius(), c.Radius, 1.0);
        EXPECT_NEAR(previous->GetTurnDistance(), c.Radius, 1.0);  // a right angle: d = r
        EXPECT_NEAR(point->GetLegStraightStart(), c.Radius, 1.0);
        EXPECT_EQ(previous->Record().turn_right != 0, c.Change > 0.0);
        GeoPosition start{};
        previous->GetLegStart(start);
        EXPECT_NEAR(GreatCircleDistance(start, PositionOf(point)), c.Radius, 0.01 * c.Radius);
        GeoPosition centre{};
        previous->GetTurnCentre(centre);
        EXPECT_NEAR(GreatCircleDistance(start, centre), c.Radius, 0.01 * c.Radius);
        // Flying east, a right turn has its centre to the south.
        EXPECT_EQ(centre.Latitude < start.Latitude, c.Change > 0.0);
    }
}

// A reversal flown by would start r x tan of half its track change before the waypoint: 169
// degrees at 231 m/s (M0.76 at FL250) is 101 km, more than the 28 km leg from DET to TURN, so
// the turn would begin before that leg does: no fly-by turn (the aircraft flies to the waypoint).
// The same reversal at 60 m/s (9.2 km) and a 120 degree turn at 231 m/s (16.8 km) fit the leg.
TEST_F(CRouteManagerTurnsTest, AReversalLongerThanTheLegBeforeIsNotFlownBy)
{
    struct Case {
        double Change;
        double Speed;
        bool Turn;
    };
    const Case cases[] = {{169.0, 231.0, false}, {-169.0, 231.0, false}, {169.0, 60.0, true}, {120.0, 231.0, true}};
    const double leg = GreatCircleDistance(PositionOf(previous), PositionOf(point));
    ASSERT_NEAR(leg, 28000.0, 500.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        SCOPED_TRACE(c.Speed);
        SetAircraft(51.4, 0.0, 90.0f, 4);
        Legs(c.Change, c.Speed);
        manager->ComputeLegTurn(point, previous, true);
        if (!c.Turn) {
            EXPECT_EQ(previous->GetTurnRadius(), 0.0);
            EXPECT_EQ(previous->GetTurnDistance(), 250.0);
            EXPECT_EQ(point->GetLegStraightStart(), 0.0);
            continue;
        }
        EXPECT_GT(previous->GetTurnRadius(), 0.0);
        EXPECT_GT(point->GetLegStraightStart(), 800.0);
        EXPECT_LT(point->GetLegStraightStart(), leg);
    }
}

TEST_F(CRouteManagerTurnsTest, NoTurnWithoutPermissionOrAtAnEnd)
{
    Legs(90.0, 128.6);
    manager->ComputeLegTurn(point, previous, false);
    EXPECT_EQ(previous->GetTurnRadius(), 0.0);
    point->SetType(END_WAYPOINT);
    manager->ComputeLegTurn(point, previous, true);
    EXPECT_EQ(previous->GetTurnRadius(), 0.0);
    GeoPosition exit{};
    previous->GetTurnExit(exit);
    EXPECT_EQ(exit.Latitude, point->GetLat());
}

TEST_F(CRouteManagerTurnsTest, AFlyOverTurnStartsAtTheWaypoint)
{
    Legs(90.0, 128.6);
    point->SetMarked();
    manager->ComputeLegTurn(point, previous, true);
    EXPECT_EQ(previous->GetTurnDistance(), 250.0);
    EXPECT_NEAR(point->GetLegStraightStart(), 3183.0, 1.0);
    GeoPosition start{};
    previous->GetLegStart(start);
    EXPECT_LT(GreatCircleDistance(start, PositionOf(point)), 0.01 * 3183.0);
}

TEST_F(CRouteManagerTurnsTest, TheToWaypointTurnsAtTheSensorSpeed)
{
    Legs(90.0, 128.6);
    point->SetTo(1);
    record->SensorSpeed[1] = SensorSpeedRecord{60.0f, 1};
    record->SensorSpeed[2] = SensorSpeedRecord{200.0f, 1};
    manager->ComputeLegTurn(point, previous, true);
    EXPECT_NEAR(previous->GetTurnRadius(), 888.4, 1.0);
    record->SensorSpeed[1].Speed = 59.0f;  // too slow: the planned speed
    EXPECT_EQ(manager->GetActualTurnSpeed(128.6), 128.6);
    record->SensorSpeed[1].Valid = 0;
    EXPECT_EQ(manager->GetActualTurnSpeed(128.6), 200.0);
}

TEST_F(CRouteManagerTurnsTest, ADirectedTurnToTheToWithoutASensorSpeed)
{
    point->SetTo(1);
    previous->SetInboundCourse(90.0);
    ASSERT_TRUE(manager->ComputeDirectedTurn(false, point, previous));
    EXPECT_NEAR(point->GetTurnRadius(), 4.0 / kBankAcceleration + 250.0, 1e-6);
    EXPECT_NEAR(point->GetTurnRadius(), 250.7, 0.05);
    EXPECT_EQ(point->Record().turn_right, 1);
    EXPECT_FALSE(point->IsTurnFromPpos());
    GeoPosition start{};
    point->GetLegStart(start);
    EXPECT_EQ(start.Latitude, previous->GetLat());
    GeoPosition centre{};
    point->GetTurnCentre(centre);
    EXPECT_LT(centre.Latitude, start.Latitude);  // right of an eastbound course
    EXPECT_FALSE(manager->ComputeDirectedTurn(true, nullptr, previous));
    point->SetType(DISC_WAYPOINT);
    EXPECT_FALSE(manager->ComputeDirectedTurn(true, point, previous));
}

TEST_F(CRouteManagerTurnsTest, ADirectedTurnFromTheAircraftIsKept)
{
    point->SetTgtVtas(100.0);
    previous->SetInboundCourse(90.0);
    SetAircraft(51.2, 0.8, 90.0f, 4);
    record->SequencedToId = point->GetUniqueId();
    ASSERT_TRUE(manager->ComputeDirectedTurn(true, point, previous));
    EXPECT_TRUE(point->IsTurnFromPpos());
    GeoPosition start{};
    point->GetLegStart(start);
    EXPECT_NEAR(GreatCircleDistance(start, GeoPosition{0.8, 51.2, 0.0}), CRouteManager::kDirectedTurnLead, 20.0);
    // Later updates, also with another TO, keep it.
    record->SequencedToId = 0;
    SetAircraft(51.0, 0.5, 180.0f, 4);
    ASSERT_TRUE(manager->ComputeDirectedTurn(false, point, previous));
    GeoPosition again{};
    point->GetLegStart(again);
    EXPECT_EQ(again.Latitude, start.Latitude);
    EXPECT_EQ(point->Record().turn_right, 0);
}

TEST_F(CRouteManagerTurnsTest, ADirectedTurnFromAnUnusableTrackStartsAtTheAircraft)
{
    point->SetTgtVtas(100.0);
    SetAircraft(51.2, 0.8, std::nanf(""), 4);
    record->SequencedToId = point->GetUniqueId();
    ASSERT_TRUE(manager->ComputeDirectedTurn(true, point, previous));
    GeoPosition start{};
    point->GetLegStart(start);
    EXPECT_EQ(start.Latitude, 51.2);
}

TEST_F(CRouteManagerTurnsTest, ClearingTurnsAndSmallTurns)
{
    manager->ClearWayPointTurn(point);
    GeoPosition centre{};
    point->GetTurnCentre(centre);
    EXPECT_EQ(centre.Latitude, point->GetLat());
    EXPECT_EQ(point->GetTurnRadius(), 0.0);
    EXPECT_EQ(point->GetLegStraightStart(), 0.0);

    CWayPoint* next = manager->GetWayPoint(4);
    next->SetLegTurnDirection(1);
    previous->SetCourse(90.0 * kRadiansPerDegree);
    next->SetCourse(150.0 * kRadiansPerDegree);
    manager->UpdateSmallTurn(previous, next);
    EXPECT_TRUE(next->IsSmallTurn());
    next->SetCourse(200.0 * kRadiansPerDegree);
    manager->UpdateSmallTurn(previous, next);
    EXPECT_FALSE(next->IsSmallTurn());
    EXPECT_EQ(CRouteManager::GetPlannedTurnSpeed(80.0, 120.0, 30.0), 80.0);
}

// A planned turn at the lower of the two legs' speeds: the descent's waypoint at 280 kt TAS after
// one at 390 kt turns at 280 kt (a climb's at the previous, lower one); a waypoint with no target
// (50 m/s) leaves the previous one's.
TEST_F(CRouteManagerTurnsTest, APlannedTurnIsFlownAtTheLowerSpeed)
{
    struct Case {
        double Previous;
        double Point;
        double Expected;
    };
    const Case cases[] = {{200.4, 142.5, 142.5}, {80.0, 120.0, 80.0}, {150.0, 50.0, 150.0}, {150.0, 0.0, 150.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CRouteManager::GetPlannedTurnSpeed(c.Previous, c.Point, 60.0), c.Expected) << c.Previous << " " << c.Point;
    }
}

} // namespace
