// The equi-time point: references, placement at the time half way between their ETAs, removal,
// and the ETP page's values.
#include "AlternatePlanKit.h"

#include <cmath>

namespace {

// Each test starts from EGLL, BIG, DET, DVR and LFPG in slots 0 to 4, with EGLL as reference 0 at
// 36000 s and LFPG as reference 1 at 43200 s. DET is passed at 38500 s, which puts the half-way
// time on the leg to DVR.
class CRouteManagerEtpTest : public AlternatePlanKit {
protected:
    void SetUp() override
    {
        AlternatePlanKit::SetUp();
        BuildTimedPlan();
        SetAirportReferences();
    }

    // Looks the ETP up afresh on each call, since an update replaces the waypoint and can move its
    // slot. A pointer from before an update must not be used after it. The result is null when the
    // plan has no ETP.
    CWayPoint* Etp()
    {
        const int32_t slot = EtpSlot();
        return slot >= 0 ? manager->GetWayPoint(slot) : nullptr;
    }
};

TEST_F(CRouteManagerEtpTest, TheEtpLiesOnTheLegAfterBeforeAtTheTimeHalfWayBetweenTheReferences)
{
    // These values are read before the update because inserting the ETP splits the DET-DVR leg and
    // moves DVR from slot 3 to 4. dvrLeg must be the length of the undivided leg.
    const GeoPosition det = PositionOf(manager->GetWayPoint(2));
    const double detCourse = manager->GetWayPoint(2)->GetCourse();
    const double dvrLeg = manager->GetWayPoint(3)->GetDistFromPrev();
    LogCapture log;
    manager->UpdateEtp();
    const std::string text = log.Text();

    EXPECT_EQ(record->EtpReferences[0].Eta, 36000U);
    EXPECT_EQ(record->EtpReferences[1].Eta, 43200U);
    // Half of the 7200 s between the references is 3600 s, so the ETP is due at 36000 + 3600 =
    // 39600. DET at 38500 is the last waypoint before that time, so the ETP goes in behind it at
    // slot 3.
    EXPECT_EQ(record->EtpEtaTime, 39600U);
    ASSERT_EQ(EtpSlot(), 3);
    CWayPoint* const etp = Etp();
    EXPECT_STREQ(etp->GetName(), "(ETP)");
    EXPECT_EQ(record->EtpComputed, 1);
    EXPECT_EQ(record->EtpWayPointId, etp->GetUniqueId());
    // 1100 s at DET's 30 m/s along the DET-DVR leg, on the course at its start.
    const CWayPoint* dvr = manager->GetWayPoint(4);
    // GeoPoint takes longitude first, then latitude; swapping them would still compile.
    const GeoPoint from{det.Longitude, det.Latitude};
    GeoPoint expected{};
    ASSERT_TRUE(CRouteManager::PointOnCourse(
        from, CRouteManager::CourseAtLegStart(from, GeoPoint{dvr->GetLong(), dvr->GetLat()}), 33000.0, expected));
    EXPECT_NEAR(etp->GetLat(), expected.Latitude, 1e-9);
    EXPECT_NEAR(etp->GetLong(), expected.Longitude, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(det, PositionOf(etp)), 33000.0, 0.1);
    // The leg's stored course, its course on arrival at DVR, would have put it off the leg.
    GeoPoint stored{};
    ASSERT_TRUE(PositionFromCourseAndDistance(det, detCourse, 33000.0, stored));
    // This checks the test itself: without a clear gap between the two points, the position checks
    // above could not tell which course was used.
    EXPECT_GT(GreatCircleDistance(expected, stored), 100.0);
    EXPECT_DOUBLE_EQ(record->EtpLat, etp->GetLat());
    EXPECT_DOUBLE_EQ(record->EtpLong, etp->GetLong());
    EXPECT_STREQ(record->EtpLocationIdent, "DVR");
    // The ETP is described by the waypoint after it, DVR, and by what is left of the leg up to
    // there.
    EXPECT_NEAR(record->EtpLocationOffset, dvrLeg - 33000.0, 1e-6);
    EXPECT_EQ(etp->GetPhase(), POF_CRUISE);
    // Altitude and speed are taken over from DET, the waypoint before the ETP, so that the split
    // leg is flown as before.
    EXPECT_DOUBLE_EQ(etp->GetTgtAlt(), kDetAltitude);
    EXPECT_DOUBLE_EQ(etp->GetTgtVtasRaw(), kDetTas);
    EXPECT_NE(text.find("---- CRouteManager::ComputeEpt-> ETP Computation started ----"), std::string::npos);
    EXPECT_NE(text.find("  CRouteManager::ComputeEpt->Slot before ETP is DET"), std::string::npos);
    EXPECT_NE(text.find("  CRouteManager::ComputeEpt->Slot After ETP is DVR"), std::string::npos);
    EXPECT_NE(text.find("---- CRouteManager::ComputeEpt-> ETP Computation Ended ----"), std::string::npos);
    EXPECT_TRUE(manager->IsPlanConsistent());
}

TEST_F(CRouteManagerEtpTest, EachPassReplacesTheEtpAndNewPredictionsMoveIt)
{
    manager->UpdateEtp();
    const int32_t firstId = record->EtpWayPointId;
    const GeoPosition first = PositionOf(Etp());
    // Slower over the channel. The removal recomputes the legs, so the ETAs are now those of the
    // target speeds (at least 50 m/s each): EGLL 36000 s, then about 720, 780, 1100 and 4160 s on.
    manager->GetWayPoint(manager->FindSlotByName("DVR"))->SetTgtVtas(60.0);
    manager->UpdateEtp();

    EXPECT_EQ(CountOfKind(ETP_WAYPOINT), 1);
    EXPECT_NE(record->EtpWayPointId, firstId);
    // The ETAs are read only now, since the update has recomputed them. The steps add up to 6760
    // s, half of which is 3380 s. DVR is reached after 2600 s, so the ETP falls 780 s beyond it on
    // the leg to LFPG.
    const int32_t london = manager->GetWayPoint(0)->GetEta();
    const int32_t paris = manager->GetWayPoint(manager->FindSlotByName("LFPG"))->GetEta();
    EXPECT_NEAR(static_cast<double>(record->EtpEtaTime), london + (paris - london) / 2, 2.0);
    EXPECT_EQ(EtpSlot(), 4);  // after DVR
    EXPECT_STREQ(record->EtpLocationIdent, "LFPG");
    EXPECT_GT(GreatCircleDistance(first, PositionOf(Etp())), 10000.0);
    // Replacing the ETP during an update must not count as a deletion by the pilot, which would
    // set this flag and stop later updates.
    EXPECT_EQ(record->EtpRemoved, 0);
}

TEST_F(CRouteManagerEtpTest, ThePilotsDeletionOfTheEtpStopsItsRecomputation)
{
    manager->UpdateEtp();
    // Deleting through the general DeleteWayPoint is what sets EtpRemoved. The flag then makes the
    // next UpdateEtp leave the plan without an ETP, even though both references are still set.
    manager->DeleteWayPoint(EtpSlot());
    EXPECT_EQ(record->EtpRemoved, 1);
    manager->UpdateEtp();
    EXPECT_EQ(EtpSlot(), -1);
}

struct RefusedCase {
    const char* Name;
    // ETAs for slots 0 to 4; the first belongs to reference 0 and the last to reference 1.
    int32_t Etas[5];
    bool Disc;
    // False clears reference 1 before the computation.
    bool SecondReference;
    const char* Line;
};

TEST_F(CRouteManagerEtpTest, EveryRefusalLeavesNoEtpAndLogsItsLine)
{
    // Each case breaks one condition. References 9 s apart count as the same time, and a negative
    // ETA counts as none. The last two cases keep the good times 36000 and 43200, so only the
    // discontinuity or the cleared reference can cause the refusal.
    const RefusedCase cases[] = {
        {"9 s apart", {36000, 36001, 36002, 36003, 36009}, false, true,
         "  XXXX CRouteManager::ComputeEpt->ETA same time: Start 36000 > End 36009"},
        {"reference 1 first", {43200, 37000, 38500, 40000, 36000}, false, true,
         "  XXXX CRouteManager::ComputeEpt->ETA : Start 43200 > End 36000"},
        {"no start", {-100, 37000, 38500, 40000, 43200}, false, true,
         "  XXXX CRouteManager::ComputeEpt->ETA : Start -100 invalid"},
        {"DISC", {36000, 37000, 38500, 40000, 43200}, true, true,
         "  XXXX CRouteManager::ComputeEpt->Discontinuity present"},
        {"reference 1 cleared", {36000, 37000, 38500, 40000, 43200}, false, false,
         "   XXXX CRouteManager::ComputeEpt->Ref 1 not set"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new plan is needed for each case, because the changed ETAs, the discontinuity or the
        // cleared reference would carry over into the next one.
        NewPlan();
        BuildTimedPlan();
        SetAirportReferences();
        SetEtas(c.Etas);
        if (c.Disc) {
            // The discontinuity lies between the two references, which leaves no continuous path
            // on which to place the point.
            manager->CreateDiscontinuity(2, false);
        }
        record->EtpReferences[1].Valid = c.SecondReference ? 1 : 0;
        LogCapture log;
        // ComputeEpt is called directly, since its result has to be checked as well as its log
        // line.
        EXPECT_FALSE(manager->ComputeEpt());
        EXPECT_NE(log.Text().find(c.Line), std::string::npos);
        EXPECT_EQ(EtpSlot(), -1);
        EXPECT_EQ(record->EtpComputed, 0);
    }
}

TEST_F(CRouteManagerEtpTest, AnAirportReferenceZeroKeepsItsEtaAfterTakeOff)
{
    // The stored 35000 differs on purpose from the plan's 36000, to show which one is used. In
    // cruise the stored value holds: 35000 + (43200 - 35000) / 2 = 39100.
    record->EtpReferences[0].Eta = 35000;
    record->HostInputs.FlightPhase = kCruise;
    manager->UpdateEtp();
    EXPECT_EQ(record->EtpReferences[0].Eta, 35000U);
    EXPECT_EQ(record->EtpEtaTime, 39100U);

    // With a waypoint reference set last the ETA is refreshed in flight.
    manager->SetReferenceWaypoint("BIG", 0);
    EXPECT_EQ(record->EtpRefIsAirport, 0);
    manager->UpdateEtp();
    EXPECT_EQ(record->EtpReferences[0].Eta, static_cast<uint32_t>(manager->GetWayPoint(1)->GetEta()));
    // A value above 36000 rules out that the frozen 35000 is still in place.
    EXPECT_GT(record->EtpReferences[0].Eta, 36000U);
}

TEST_F(CRouteManagerEtpTest, ReferencesOutsideThePlanAreRefusedWithTheirLines)
{
    // The copy shows that a refused call leaves the old reference untouched.
    const EtpReference before = record->EtpReferences[1];
    LogCapture log;
    // Three different refusals: an airport that is not one of the plan's, a name without a slot,
    // and an index beyond the two references.
    manager->SetReferenceWaypoint("EGKK", 1);
    manager->SetReferenceWaypoint("XYZ", 1);
    manager->SetReferenceWaypoint("EGLL", 2);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CRouteManager::SetReferenceWaypoint->EGKK Not in flightplan"), std::string::npos);
    EXPECT_NE(text.find("CRouteManager::SetReferenceWaypoint-> No slot for this waypoint >XYZ< "), std::string::npos);
    EXPECT_STREQ(record->EtpReferences[1].Ident, before.Ident);
    EXPECT_EQ(record->EtpReferences[1].UniqueId, before.UniqueId);

    // The alternate airport is one of the plan's airports.
    record->AlternateAirportIndex = static_cast<int16_t>(AirportIndex("EGKK"));
    manager->SetReferenceWaypoint("EGKK", 1);
    EXPECT_STREQ(record->EtpReferences[1].Ident, "EGKK");
    // EGKK is accepted as the alternate but has no waypoint in the plan, so slot and id are -1.
    // Code using such a reference must rely on its stored position.
    EXPECT_EQ(record->EtpReferences[1].Slot, -1);
    EXPECT_EQ(record->EtpReferences[1].UniqueId, -1);
    EXPECT_NEAR(record->EtpReferences[1].Latitude, 51.1481, 1e-9);
}

TEST_F(CRouteManagerEtpTest, AnEtpThatIsTheFromWaypointStays)
{
    manager->UpdateEtp();
    const int32_t id = record->EtpWayPointId;
    manager->CutBetween(EtpSlot(), 0);  // the plan now starts at the ETP
    // The FROM waypoint has to be determined again after the cut; only then is the ETP the start
    // of the active leg, which RemoveEtp refuses to take away.
    manager->UpDateToFrom();
    ASSERT_EQ(manager->GetFromWayPoint()->GetUniqueId(), id);
    LogCapture log;
    manager->RemoveEtp();
    EXPECT_NE(log.Text().find("CRouteManager::RemoveEtp-> XXXX Cant remove the ETP as it is the FROM waypoint"),
              std::string::npos);
    EXPECT_EQ(manager->GetSlotUniqueId(0), id);
}

TEST_F(CRouteManagerEtpTest, ARefusedInsertionOnAFullPlanRetypesNoWaypoint)
{
    // At kLastSlot waypoints the plan accepts no further insertion.
    while (manager->GetWayPointCount() < CRouteManager::kLastSlot) {
        Append("FILL", STANDARD_WAYPOINT);
    }
    LogCapture log;
    EXPECT_FALSE(manager->ComputeEpt());
    EXPECT_NE(log.Text().find("XXXX CRouteManager::ComputeEpt->Unable to set ETP waypoint Alt at 3"), std::string::npos);
    // The ETP was due at slot 3, where DVR still stands because nothing was inserted. Giving slot
    // 3 the ETP's type and altitude regardless of the failure would have turned DVR into the ETP.
    EXPECT_STREQ(manager->GetWayPoint(3)->GetName(), "DVR");
    EXPECT_EQ(manager->GetWayPoint(3)->GetType(), STANDARD_WAYPOINT);
    EXPECT_EQ(record->EtpComputed, 0);
}

TEST_F(CRouteManagerEtpTest, ReferenceSlotsIdsAndSequencing)
{
    manager->SetEtpRefSlot(0, 2);
    EXPECT_EQ(record->EtpReferences[0].Slot, 2);
    EXPECT_EQ(record->EtpReferences[0].UniqueId, manager->GetSlotUniqueId(2));
    manager->StoreEtpRefSlot(1, 40);
    // The id is derived from the stored slot, and slot 40 is beyond this five-waypoint plan, so it
    // becomes -1. The slot 4 found next therefore cannot come from the id.
    manager->UpdateEtpRefUniqueId(1);
    EXPECT_EQ(record->EtpReferences[1].UniqueId, -1);
    manager->UpdateEtpRefSlot(1);  // LFPG
    EXPECT_EQ(record->EtpReferences[1].Slot, 4);
    const RoutePageInterface copy = *record;
    manager->SetEtpRefSlot(2, 1);
    manager->SetEtpRefSlot(-1, 1);
    // Comparing the whole record byte by byte shows that the indexes 2 and -1 wrote nothing, not
    // even into fields next to the references.
    EXPECT_EQ(std::memcmp(&copy, record.get(), sizeof(copy)), 0);
    EXPECT_EQ(manager->GetEtpRefEta(2), 0U);

    // A sequenced reference keeps its stored ETA.
    manager->SetEtpRefSlot(0, 2);
    record->EtpReferences[0].Eta = 1234;
    // Until the reference is sequenced, the waypoint's own ETA in slot 2 is returned and the
    // stored 1234 is ignored.
    EXPECT_EQ(manager->GetEtpRefEta(0), 38500U);
    // Sequencing is matched by the waypoint's unique id, so only the reference on that waypoint is
    // marked.
    manager->MarkEtpRefSequenced(manager->GetSlotUniqueId(2));
    EXPECT_EQ(record->EtpReferences[0].Sequenced, 1);
    EXPECT_EQ(record->EtpReferences[1].Sequenced, 0);
    EXPECT_EQ(manager->GetEtpRefEta(0), 1234U);

    manager->ClearEtpRefs();
    for (const EtpReference& ref : record->EtpReferences) {
        EXPECT_EQ(ref.Valid, 0);
        // A cleared reference has slot 0, which is also a real slot, so Valid has to be tested
        // before the slot is used.
        EXPECT_EQ(ref.Slot, 0);
        EXPECT_EQ(ref.UniqueId, -1);
        EXPECT_EQ(ref.Sequenced, 1);
    }
}

TEST_F(CRouteManagerEtpTest, PageValuesFromTheAircraftAndFromTheEtp)
{
    // Without an ETP.
    manager->ComputeEtpBearing();
    manager->ComputeEtpDistance();
    manager->ComputeEtpTime();
    // The missing bearing is -1 because 0 is a real bearing, north; distance and time simply read
    // 0.
    EXPECT_EQ(record->EtpBearing, -1.0);
    EXPECT_EQ(record->EtpDistance, 0.0);
    EXPECT_EQ(record->EtpTime, 0U);

    manager->UpdateEtp();
    ASSERT_EQ(record->EtpComputed, 1);
    record->HostInputs.AircraftLatitude = kBiggin.Latitude;
    record->HostInputs.AircraftLongitude = kBiggin.Longitude;
    const GeoPosition aircraft{kBiggin.Longitude, kBiggin.Latitude, 0.0};
    const GeoPosition etp{record->EtpLong, record->EtpLat, 0.0};
    const GeoPosition paris{kDeGaulle.Longitude, kDeGaulle.Latitude, 0.0};
    record->HostInputs.GroundSpeed = 200.0F;
    manager->ComputeEtpBearing();
    manager->ComputeEtpDistance();
    manager->ComputeEtpTime();
    EXPECT_DOUBLE_EQ(record->EtpDistance, GreatCircleDistance(aircraft, etp));
    // Bearings are the courses at the start of the great circles.
    EXPECT_NEAR(record->EtpBearing, CRouteManager::CourseAtLegStart(GeoPoint{aircraft.Longitude, aircraft.Latitude}, GeoPoint{etp.Longitude, etp.Latitude}), 1e-9);
    // The constant converts radians to degrees. The difference of more than 0.1 degrees shows that
    // InitialCourse gives another bearing here and cannot stand in for CourseAtLegStart.
    EXPECT_GT(std::fabs(record->EtpBearing - InitialCourse(aircraft, etp, 0) * 57.29577951308232), 0.1);
    // The flying time is cut to whole seconds before the clock is added.
    EXPECT_EQ(record->EtpTime, kClock + static_cast<uint32_t>(record->EtpDistance / 200.0));

    // False measures from the aircraft and fills the reference itself; true measures from the ETP
    // and fills the matching EtpToReference entry.
    for (const bool fromEtp : {false, true}) {
        manager->ComputeEtpRefBearing(1, fromEtp);
        manager->ComputeEtpRefDistance(1, fromEtp);
        manager->ComputeEtpRefTime(1, fromEtp);
    }
    const EtpReference& ref = record->EtpReferences[1];
    const EtpToReferenceRecord& via = record->EtpToReference[1];
    EXPECT_DOUBLE_EQ(ref.Distance, GreatCircleDistance(aircraft, paris));
    EXPECT_DOUBLE_EQ(via.Distance, GreatCircleDistance(etp, paris));
    EXPECT_NEAR(via.Bearing, CRouteManager::CourseAtLegStart(GeoPoint{etp.Longitude, etp.Latitude}, GeoPoint{paris.Longitude, paris.Latitude}), 1e-9);
    EXPECT_EQ(ref.ArrivalTime, static_cast<uint32_t>(ref.Distance / 200.0));  // a duration
    // From the ETP the value is a time of day: the clock plus the flying time from the ETP to the
    // reference.
    EXPECT_EQ(via.ArrivalTime, kClock + static_cast<uint32_t>(via.Distance / 200.0));

    // At 1 m/s or less there is no time: from the ETP the clock itself.
    record->HostInputs.GroundSpeed = 1.0F;
    manager->ComputeEtpRefTime(1, false);
    manager->ComputeEtpRefTime(1, true);
    manager->ComputeEtpTime();
    EXPECT_EQ(ref.ArrivalTime, 0U);
    EXPECT_EQ(via.ArrivalTime, kClock);
    EXPECT_EQ(record->EtpTime, 0U);

    // A reference not set.
    record->EtpReferences[0].Valid = 0;
    manager->ComputeEtpRefBearing(0, true);
    manager->ComputeEtpRefDistance(0, false);
    EXPECT_EQ(record->EtpReferences[0].Bearing, -1.0);
    EXPECT_EQ(record->EtpReferences[0].Distance, -1.0);
}

TEST_F(CRouteManagerEtpTest, TheDistanceEstimateIsToReferenceZeroAndHalfWayOn)
{
    // The aircraft is put on BIG so that slot 1 can supply its position in the expected sum. No
    // ETP has been computed: the estimate needs only the aircraft and the two references.
    record->HostInputs.AircraftLatitude = kBiggin.Latitude;
    record->HostInputs.AircraftLongitude = kBiggin.Longitude;
    manager->EstimateEtpDistance();
    const GeoPosition london{kHeathrow.Longitude, kHeathrow.Latitude, 0.0};
    const GeoPosition paris{kDeGaulle.Longitude, kDeGaulle.Latitude, 0.0};
    EXPECT_NEAR(record->EtpDistanceEstimate,
                GreatCircleDistance(PositionOf(manager->GetWayPoint(1)), london) +
                    0.5 * GreatCircleDistance(london, paris),
                1e-6);
}

} // namespace
