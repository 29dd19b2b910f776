/*
 * Checks how the wind entries of the record become the wind of each waypoint. A test fills entries
 * of a list, appends waypoints of a phase at chosen altitudes, has the winds of the whole plan
 * computed and compares direction and speed slot by slot. The phase picks the list: climb phases
 * read list 0, cruise list 1 and descent list 2. Waypoints add up over several calls, so slot
 * numbers run on.
 */
#include "PerformanceManagerFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class CPerformanceManagerWindsTest : public PerformanceManagerFixture {
protected:
    // Altitude is in metres and speed in metres per second. Setting Valid is what makes the entry
    // count.
    void Enter(int32_t list, int32_t entry, double direction, double speed, double altitude)
    {
        WindEntry& e = record->WindLists[list][entry];
        e.WindToDirection = direction;
        e.Speed = speed;
        e.Altitude = altitude;
        e.Valid = 1;
    }

    // One waypoint of the phase at each altitude, winds computed for the whole plan.
    void WindsAt(int32_t phase, std::initializer_list<double> altitudes)
    {
        for (const double altitude : altitudes) {
            PlacePlan({{"W", STANDARD_WAYPOINT, 1000.0, phase, NO_CSTR, 0.0, altitude, 0.0}});
        }
        // Computes every waypoint again, including those placed by earlier calls.
        performance->UpdateWaypointWinds();
    }

    void ExpectWind(int32_t slot, double direction, double speed)
    {
        const CWayPoint* const point = manager->GetWayPoint(slot);
        EXPECT_DOUBLE_EQ(point->GetWindDir(), direction) << slot;
        EXPECT_DOUBLE_EQ(point->GetWindSpd(), speed) << slot;
    }
};

TEST_F(CPerformanceManagerWindsTest, OneEntryGivesItsWindAtEveryAltitude)
{
    Enter(0, 0, 270.0, 20.0, 3000.0);
    WindsAt(POF_CLIMB, {0.0, 3000.0, 12000.0});
    for (int32_t slot = 0; slot < 3; ++slot) {
        ExpectWind(slot, 270.0, 20.0);
    }
}

TEST_F(CPerformanceManagerWindsTest, BetweenTwoEntriesTheWindIsInterpolated)
{
    Enter(2, 0, 300.0, 10.0, 2000.0);
    Enter(2, 1, 320.0, 30.0, 6000.0);
    // 4000 m lies half way, giving 310 degrees and 20 m/s. Below the first and above the last
    // entry the nearest one holds; nothing is extrapolated.
    WindsAt(POF_DESCENT, {4000.0, 1000.0, 7000.0, 6000.0});
    ExpectWind(0, 310.0, 20.0);
    ExpectWind(1, 300.0, 10.0);
    ExpectWind(2, 320.0, 30.0);
    ExpectWind(3, 320.0, 30.0);
}

// The fifth entry takes no part; a gap ends the list; phases choose their list.
TEST_F(CPerformanceManagerWindsTest, OnlyTheLeadingFourEntriesOfThePhaseListCount)
{
    for (int32_t i = 0; i < 5; ++i) {
        Enter(0, i, 10.0 * (i + 1), 5.0 * (i + 1), 1000.0 * (i + 1));
    }
    Enter(1, 0, 90.0, 40.0, 10000.0);
    WindsAt(POF_CLIMB, {4500.0, 9000.0});
    WindsAt(POF_CRUISE, {500.0});
    WindsAt(POF_CLIMB_LEVEL, {500.0});
    // With the fifth entry in play, 4500 m would give 45 degrees and 22.5 m/s.
    ExpectWind(0, 40.0, 20.0);  // the fourth entry above its altitude
    ExpectWind(1, 40.0, 20.0);
    ExpectWind(2, 90.0, 40.0);  // the cruise list however low the waypoint
    ExpectWind(3, 10.0, 5.0);

    // The fourth entry is still valid but lies behind the gap, so it no longer counts.
    record->WindLists[0][2].Valid = 0;
    performance->UpdateWaypointWinds();
    ExpectWind(0, 20.0, 10.0);  // entries 1 and 2 only
}

// Directions are interpolated as numbers, so half way from 350 to 10 degrees is 180; a direction
// interpolated beyond 360 wraps once.
TEST_F(CPerformanceManagerWindsTest, DirectionsInterpolateAsPlainNumbers)
{
    Enter(0, 0, 350.0, 10.0, 1000.0);
    Enter(0, 1, 10.0, 10.0, 3000.0);
    WindsAt(POF_TAKEOFF, {2000.0});
    ExpectWind(0, 180.0, 10.0);
    EXPECT_DOUBLE_EQ(CPerformanceManager::InterpolateWind(3000.0, record->WindLists[0][0], record->WindLists[0][1])
                         .Direction,
                     10.0);
    record->WindLists[0][0].WindToDirection = 380.0;
    record->WindLists[0][1].WindToDirection = 400.0;
    performance->UpdateWaypointWinds();
    ExpectWind(0, 30.0, 10.0);
    // Wrapping works below zero too: half way between -40 and 0 is -20, which becomes 340.
    record->WindLists[0][0].WindToDirection = -40.0;
    record->WindLists[0][1].WindToDirection = 0.0;
    performance->UpdateWaypointWinds();
    ExpectWind(0, 340.0, 10.0);
}

TEST_F(CPerformanceManagerWindsTest, WithoutAFirstEntryTheWaypointKeepsItsWind)
{
    WindsAt(POF_APPROACH, {1000.0});
    // The arguments are speed, then direction, the reverse of ExpectWind.
    manager->GetWayPoint(0)->SetWind(5.0, 45.0);
    // Only the second entry is filled; without the first the list counts as empty.
    Enter(2, 1, 300.0, 10.0, 2000.0);
    performance->UpdateWaypointWind(manager->GetWayPoint(0));
    performance->UpdateWaypointWind(nullptr);
    performance->CalculateWindValues(nullptr);
    ExpectWind(0, 45.0, 5.0);
}

TEST_F(CPerformanceManagerWindsTest, TheLogLineShowsKnotsAndFeet)
{
    Enter(1, 0, 5.5, 20.0, 3000.0);
    LogCapture log;
    WindsAt(POF_CRUISE, {10000.0});
    // The fraction of 5.5 degrees is dropped, 20 m/s is 38.9 kt shown as 39, and the altitude is
    // the waypoint's 10000 m, not the entry's.
    EXPECT_NE(log.Text().find("CPerformanceManager::CalculateWindValues ::          W 005    39 kts   32808.4\n"),
              std::string::npos)
        << log.Text();
}
} // namespace
