// The approach kept for a go-around: stored in APP, put back once after a go-around behind a DISC
// in front of END_OF_ROUTE, never in SEC, never without a complete stored approach; its removal,
// and the END_OF_ROUTE waypoint placed at the end position block.
#include "RouteCycleKit.h"

#include <vector>

namespace {

// Builds a short plan that ends in an approach and runs real route updates in a chosen flight
// phase. Storing and reinserting both happen inside those updates, so the order of the phases
// decides the outcome.
class CRouteManagerStoredApproachTest : public RouteCycleKit {
protected:
    static constexpr uint32_t kApproach = 6;
    static constexpr uint32_t kGoAround = 7;

    // Five waypoints with the intercept, four without. The intercept is what makes a stored
    // approach complete, so leaving it out gives the case in which nothing may be kept.
    void BuildApproach(bool withIntercept = true)
    {
        Place(North("A", STANDARD_WAYPOINT, 0.0));
        Place(North("B", STANDARD_WAYPOINT, 20000.0));
        if (withIntercept) {
            Place(North("ILS27", ILS_INCPT_WAYPOINT, 40000.0));
        }
        Place(North("RW27", END_RWY_WAYPOINT, 60000.0));
        Place(North("---", END_OF_ROUTE_WAYPOINT, 60000.0));
        // Nothing is sequenced here.
        record->HostInputs.HostModeFlag = 1;
    }

    // The phase is set once and then holds for all n updates, which lets a test show that
    // something happens on one update and is not repeated on the later ones.
    void Cycles(uint32_t phase, int32_t n)
    {
        record->HostInputs.FlightPhase = phase;
        for (int32_t i = 0; i < n; ++i) {
            manager->DoRouteUpdate();
        }
    }
};

TEST_F(CRouteManagerStoredApproachTest, AGoAroundReinsertsTheStoredApproachOnceBehindADisc)
{
    BuildApproach();
    Cycles(kApproach, 3);
    EXPECT_TRUE(manager->GetStoredApproach().IsStored());
    // Kept before the go-around, to show that the reinserted intercept is a new waypoint with its
    // own id and not the old one moved.
    const int32_t interceptId = manager->GetWayPoint(2)->GetUniqueId();
    // Five updates, yet the approach appears only once: the restored state stops the later ones
    // from adding it again.
    Cycles(kGoAround, 5);
    EXPECT_EQ(Kinds(), (std::vector<int32_t>{STANDARD_WAYPOINT, STANDARD_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT,
                                             DISC_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT,
                                             END_OF_ROUTE_WAYPOINT}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "ILS27", "RW27", "---", "ILS27", "RW27", "---"}));
    EXPECT_TRUE(manager->GetStoredApproach().IsRestored());
    EXPECT_NE(manager->GetWayPoint(5)->GetUniqueId(), interceptId);
    EXPECT_NEAR(manager->GetWayPoint(5)->GetLat(), manager->GetWayPoint(2)->GetLat(), 1e-12);
    EXPECT_TRUE(manager->IsPlanConsistent());

    int32_t ids[CStoredApp::kIdCount];
    manager->GetStoredApproach().GetIds(ids);
    // The ids come in the order intercept, runway, discontinuity, which is not plan order: slots
    // 5, 6 and 4.
    EXPECT_EQ(ids[0], manager->GetWayPoint(5)->GetUniqueId());
    EXPECT_EQ(ids[1], manager->GetWayPoint(6)->GetUniqueId());
    EXPECT_EQ(ids[2], manager->GetWayPoint(4)->GetUniqueId());

    // Removal takes out those three waypoints and leaves the original approach in slots 2 and 3.
    manager->RemoveStoredApproach();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "ILS27", "RW27", "---"}));

    // Back on the ground the stored approach is forgotten.
    Cycles(1, 1);
    EXPECT_FALSE(manager->GetStoredApproach().IsStored());
}

TEST_F(CRouteManagerStoredApproachTest, TheSecondaryPlanNeverStoresNorReinserts)
{
    // Made secondary before any update runs, so no update can store the approach first.
    manager->MakeSecondary();
    BuildApproach();
    Cycles(kApproach, 3);
    Cycles(kGoAround, 3);
    EXPECT_FALSE(manager->GetStoredApproach().IsStored());
    EXPECT_EQ(manager->GetWayPointCount(), 5);
}

// Without an APP phase before it, or with a plan that has no ILS intercept, a go-around inserts
// nothing on any cycle.
TEST_F(CRouteManagerStoredApproachTest, AGoAroundWithoutACompleteStoredApproachInsertsNothing)
{
    struct Case {
        const char* What;
        bool Intercept;
        bool Approach;
    };
    for (const Case c : {Case{"no approach phase", true, false}, Case{"no ILS intercept", false, true}}) {
        SCOPED_TRACE(c.What);
        // A new plan for each case, so that nothing stored in the first can reach the second.
        NewPlan();
        BuildApproach(c.Intercept);
        const int32_t count = manager->GetWayPointCount();
        if (c.Approach) {
            Cycles(kApproach, 3);
        }
        Cycles(kGoAround, 20);
        EXPECT_EQ(manager->GetWayPointCount(), count);
        EXPECT_FALSE(manager->GetStoredApproach().IsStored());
    }
}

TEST_F(CRouteManagerStoredApproachTest, AFullPlanGetsNoPartOfTheApproach)
{
    BuildApproach();
    Cycles(kApproach, 1);
    // Filled after the approach was stored, so only the lack of room can stop the insertion. It is
    // all or nothing: the count does not change and the approach is not marked as restored.
    while (manager->GetWayPointCount() < CRouteManager::kLastSlot - 2) {
        Append("FILL", STANDARD_WAYPOINT);
    }
    const int32_t count = manager->GetWayPointCount();
    Cycles(kGoAround, 3);
    EXPECT_EQ(manager->GetWayPointCount(), count);
    EXPECT_FALSE(manager->GetStoredApproach().IsRestored());
}

TEST_F(CRouteManagerStoredApproachTest, TheEndOfRouteGoesToTheEndPositionBlock)
{
    BuildApproach();
    // The first argument selects the block, true for the destination. PlaceEndOfRoute then reads
    // the position from it.
    manager->SetPositionBlock(true, "LFPG", 49.0097, 2.5479, 119.0);
    manager->PlaceEndOfRoute();
    CWayPoint* const end = manager->GetWayPoint(4);
    EXPECT_DOUBLE_EQ(end->GetLat(), 49.0097);
    EXPECT_DOUBLE_EQ(end->GetLong(), 2.5479);
    // Leg start, turn exit and turn centre have to move with the waypoint; otherwise leg geometry
    // would still use the old place.
    GeoPosition start{};
    GeoPosition exit{};
    end->GetLegStart(start);
    end->GetTurnExit(exit);
    EXPECT_DOUBLE_EQ(start.Latitude, 49.0097);
    EXPECT_DOUBLE_EQ(start.Longitude, 2.5479);
    EXPECT_DOUBLE_EQ(exit.Latitude, 49.0097);
    EXPECT_DOUBLE_EQ(exit.Longitude, 2.5479);
    waypoint r{};
    ASSERT_TRUE(end->GetNavRecord(r));
    EXPECT_DOUBLE_EQ(r.turn_centre_lat, 49.0097);
    EXPECT_DOUBLE_EQ(r.turn_centre_lon, 2.5479);
}

} // namespace
