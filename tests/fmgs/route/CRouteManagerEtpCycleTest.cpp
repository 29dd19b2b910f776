// The equi-time point in the route cycle: the references follow the origin and destination, a
// pass places the point, it is placed again only for a new plan or new references, and a passed
// reference keeps its ETA.
#include "AlternatePlanKit.h"

namespace {

class CRouteManagerEtpCycleTest : public AlternatePlanKit {
protected:
    // Route cycles until n more passes are complete.
    void RunPasses(int32_t n)
    {
        const int32_t target = manager->GetCompletedPasses() + n;
        for (int32_t cycle = 0; cycle < 5000 && manager->GetCompletedPasses() < target; ++cycle) {
            manager->DoRouteUpdate();
        }
        ASSERT_GE(manager->GetCompletedPasses(), target);
    }
};

TEST_F(CRouteManagerEtpCycleTest, TheOriginAndDestinationBecomeTheReferencesAndAPassPlacesTheEtp)
{
    SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 0.0F, kPreflight);
    record->HostInputs.CurrentTime = kClock;
    record->OriginAirportIndex = AirportIndex("EGLL");
    record->DestinationAirportIndex = AirportIndex("LFPG");
    manager->DoRouteUpdate();
    const EtpReference* const refs = record->EtpReferences;
    EXPECT_STREQ(refs[0].Ident, "EGLL");
    EXPECT_STREQ(refs[1].Ident, "LFPG");
    EXPECT_EQ(refs[0].Valid + refs[1].Valid, 2);
    EXPECT_EQ(record->EtpRefIsAirport, 1);
    EXPECT_EQ(refs[1].Slot, -1);  // not in the plan yet

    PlaceRoute({kBiggin, kDetling, kDover});
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationWayPoint("LFPG", 4);
    EXPECT_EQ(refs[0].Slot, 0);
    EXPECT_EQ(refs[0].UniqueId, manager->GetSlotUniqueId(0));
    EXPECT_EQ(refs[1].Slot, 4);
    EXPECT_EQ(refs[1].UniqueId, manager->GetSlotUniqueId(4));

    RunPasses(1);
    EXPECT_EQ(record->EtpComputed, 1);
    EXPECT_EQ(CountOfKind(ETP_WAYPOINT), 1);
    const int32_t slot = EtpSlot();
    ASSERT_GT(slot, 0);
    EXPECT_EQ(manager->GetWayPoint(slot)->GetUniqueId(), record->EtpWayPointId);
    EXPECT_GE(static_cast<int32_t>(record->EtpEtaTime), manager->GetWayPoint(slot - 1)->GetEta());
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerEtpCycleTest, SequencingTheReferenceZeroWaypointFreezesItsEta)
{
    BuildMeridian();
    // Predicted at the aircraft's speed: the ETP lies well after B, near C.
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        manager->GetWayPoint(slot)->SetTgtVtas(kGroundSpeed);
    }
    record->HostInputs.CurrentTime = kClock;
    AircraftAt(0.0);
    Settle();
    manager->SetReferenceWaypoint("B", 0);
    manager->SetReferenceWaypoint("D", 1);
    RunPasses(2);
    const EtpReference* const refs = record->EtpReferences;
    const uint32_t eta = refs[0].Eta;
    const uint32_t end = refs[1].Eta;
    EXPECT_GT(eta, kClock);
    EXPECT_GT(end, eta);

    // Neither the plan nor the references change while B is flown and sequenced: the passes
    // leave the point where it is, and its creation held no sequencing up.
    const int32_t etpId = record->EtpWayPointId;
    BeforeB(15000.0);
    FlySteps(3000, [] { return 0.0; }, [&] { return refs[0].Sequenced != 0; });
    ASSERT_EQ(refs[0].Sequenced, 1);
    EXPECT_EQ(refs[1].Sequenced, 0);
    EXPECT_EQ(CountOfKind(ETP_WAYPOINT), 1);
    EXPECT_EQ(record->EtpWayPointId, etpId);
    EXPECT_EQ(record->PredictionsComplete, 0);

    // A new reference places it again: the passed reference keeps its ETA.
    record->HostInputs.CurrentTime = kClock + 5000;
    manager->SetReferenceWaypoint("C", 1);
    RunPasses(2);
    EXPECT_EQ(refs[0].Eta, eta);
    EXPECT_GT(refs[1].Eta, end);
}

// Placed once, the ETP stays the same point over many passes; a plan change places it again.
TEST_F(CRouteManagerEtpCycleTest, TheEtpIsPlacedAgainOnlyWhenThePlanChanges)
{
    BuildMeridian();
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        manager->GetWayPoint(slot)->SetTgtVtas(kGroundSpeed);
    }
    record->HostInputs.CurrentTime = kClock;
    AircraftAt(0.0);
    Settle();
    manager->SetReferenceWaypoint("A", 0);
    manager->SetReferenceWaypoint("D", 1);
    RunPasses(2);
    const int32_t etpId = record->EtpWayPointId;
    ASSERT_EQ(CountOfKind(ETP_WAYPOINT), 1);
    RunPasses(5);
    EXPECT_EQ(record->EtpWayPointId, etpId);
    EXPECT_LE(manager->GetSequencingSuppression(), 0);

    manager->DeleteThisWayPoint(manager->GetSlotUniqueId(manager->FindSlotByName("C")));
    RunPasses(2);
    EXPECT_EQ(CountOfKind(ETP_WAYPOINT), 1);
    EXPECT_NE(record->EtpWayPointId, etpId);
}

} // namespace
