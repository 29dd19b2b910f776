// The route for the navigation display: the mailbox rotation and its entries as the display reads
// them, the labels, the TO-waypoint block and the direct-to flag.
#include "StartedDualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Metres per foot. Altitudes go into the record and the waypoints in metres while the labels read
// in feet, so 5000 ft is stored as 1524 m.
constexpr double kCDualFmcFmsToHsiTestFeet = 0.3048;

// Fixture that builds a route in the FMC and reads back what the display would find in the shared
// cockpit block. Nd() and To() return references into that block, so a read after an update call
// sees the newest values. The tests either step one output directly, with UpdateRouteForNd(2) or
// SendToWayPoint(), or run whole frames after PowerUp(); direct stepping makes the position in the
// rotation predictable.
class DualFmcFmsToHsiTest : public StartedDualFmcKit {
protected:
    FmgsRouteForNdBlock& Nd() { return shared->cockpit.FmgsRouteForNd; }
    FmgsToWaypointForNdBlock& To() { return shared->cockpit.FmgsToWaypointForNd; }
    // Builds an ACT route of A0, A1, A2 and so on, the first as FIRST_WAYPOINT. The recalculation
    // and then the TO/FROM update follow once all points are in; afterwards slot 1 is the TO
    // waypoint, which the label tests rely on.
    void MakeAct(int count)
    {
        CRouteManager& route = fmc->GetActRoute();
        for (int i = 0; i < count; ++i) {
            // The ident has a single digit, so count must not exceed 10: an eleventh point would
            // get ':' after the 'A'.
            const char ident[3] = {'A', static_cast<char>('0' + i), '\0'};
            Append(route, ident, i == 0 ? FIRST_WAYPOINT : STANDARD_WAYPOINT);
        }
        route.RecalculateRoute();
        route.UpDateToFrom();
    }
    // The mailbox entry of the given ACT slot, streamed through a whole rotation.
    const RoutePointRecord& MailOf(int32_t index)
    {
        // The bound keeps a missing index from hanging the test. If the entry never comes, the
        // last one streamed is returned and the caller's checks fail on it.
        for (int frame = 0; frame < 400; ++frame) {
            fmc->UpdateRouteForNd(2);
            // The index alone is not enough: the two counters must agree too, so that an entry
            // sent for an earlier state of the route is not taken for the current one.
            if (Nd().NdMail.Index == index && Nd().NdMailChangeCounter == Nd().NdRouteChangeCounter) {
                break;
            }
        }
        // This is the live mailbox, not a copy. The next UpdateRouteForNd call can overwrite it,
        // so callers that stream again and still need the entry must copy it first.
        return Nd().NdMail;
    }
    // The length is capped at the field size, so a field filled to its last byte without a
    // terminator is still read within its bounds.
    static std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
};

TEST_F(DualFmcFmsToHsiTest, TheMailboxShowsEachIndexTwiceThenOnlyTheCounterAtTheEnd)
{
    MakeAct(3);
    Append(fmc->GetSecRoute(), "S0", FIRST_WAYPOINT);
    Append(fmc->GetSecRoute(), "S1", STANDARD_WAYPOINT);
    // From the reset the rotation starts with a single 0; the full pass follows.
    for (int frame = 0; frame < 11; ++frame) {
        // Five entries make a pass of 12 calls, two for each index and two at the end. The first
        // pass has only one 0, so 11 calls bring the rotation exactly to the start of a full pass.
        fmc->UpdateRouteForNd(2);
    }
    std::vector<int> indices;
    for (int frame = 0; frame < 12; ++frame) {
        // 99 is no index of this route, so it survives only in a call that leaves the mailbox
        // index alone. That is how the two calls at the end of the pass become visible.
        Nd().NdMail.Index = 99;
        fmc->UpdateRouteForNd(2);
        indices.push_back(Nd().NdMail.Index);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 99, 99}));
    // ACT and SEC waypoints share one numbering: 3 ACT points take 0 to 2, and 2 SEC points follow
    // as 3 and 4.
    EXPECT_EQ(Nd().NdWayPointCount, 5);
    fmc->UpdateRouteForNd(2);
    // The thirteenth call wraps round to the first entry.
    EXPECT_EQ(Nd().NdMail.Index, 0);
    // The first SEC waypoint carries '#', the next its kind's marker.
    EXPECT_EQ(MailOf(3).Kind, static_cast<uint32_t>('#'));
    EXPECT_EQ(MailOf(4).Kind, static_cast<uint32_t>('$'));
    EXPECT_EQ(MailOf(4).ConnectFlag, 0);
}

TEST_F(DualFmcFmsToHsiTest, TheRouteChangeCounterMovesOnlyAtTheStartOfAPass)
{
    MakeAct(3);
    PowerUp();
    uint32_t counter = Nd().NdRouteChangeCounter;
    int changes = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frames(1);
        if (Nd().NdRouteChangeCounter != counter) {
            ++changes;
            // A frame may raise the counter by one step at most, and the next check requires that
            // step to fall on index 0, so the display never sees the number change halfway through
            // a pass.
            EXPECT_EQ(Nd().NdRouteChangeCounter, counter + 1);
            EXPECT_EQ(Nd().NdMail.Index, 0) << frame;
            counter = Nd().NdRouteChangeCounter;
        }
        // The entry's counter has to follow in the same frame, because a reader matches the two to
        // tell whether the entry belongs to the announced route.
        EXPECT_EQ(Nd().NdMailChangeCounter, Nd().NdRouteChangeCounter);
    }
    EXPECT_GT(changes, 0) << "the route's passes move the counter";
}

TEST_F(DualFmcFmsToHsiTest, ARouteChangeInTheMiddleOfAPassCountsOnceAtIndexZero)
{
    MakeAct(3);
    CRouteManager& route = fmc->GetActRoute();
    // Through index 0 once, then into the middle of the pass.
    bool seenZero = false;
    // Index 0 must have been seen first, so that the 2 belongs to a pass that was followed from
    // its start.
    for (int frame = 0; frame < 40 && !(seenZero && Nd().NdMail.Index == 2); ++frame) {
        fmc->UpdateRouteForNd(2);
        seenZero = seenZero || Nd().NdMail.Index == 0;
    }
    ASSERT_EQ(Nd().NdMail.Index, 2);
    const uint32_t counter = Nd().NdRouteChangeCounter;
    const int32_t passes = route.GetRouteChangeNumber();
    // The route is updated on its own, without streaming, until its change number moves. The
    // mailbox therefore still stands at index 2 when the change arrives.
    for (int cycle = 0; cycle < 100 && route.GetRouteChangeNumber() == passes; ++cycle) {
        route.DoRouteUpdate();
    }
    ASSERT_NE(route.GetRouteChangeNumber(), passes) << "the route completed a pass";
    // The number of points has to stay the same, as the lengths of the passes counted below depend
    // on it.
    ASSERT_EQ(route.GetNumberOfWayPoints(), 3);
    int frames = 0;
    do {
        // Guards against a rotation that never returns to 0; from index 2 of three points only the
        // rest of the pass remains.
        ASSERT_LT(frames++, 20);
        fmc->UpdateRouteForNd(2);
        if (Nd().NdMail.Index != 0) {
            EXPECT_EQ(Nd().NdRouteChangeCounter, counter) << "index " << Nd().NdMail.Index;
        }
    } while (Nd().NdMail.Index != 0);
    EXPECT_EQ(Nd().NdRouteChangeCounter, counter + 1);
    // Two more whole passes without a route change leave it there.
    for (int frame = 0; frame < 16; ++frame) {
        // Three points give a pass of 3 x 2 + 2 = 8 calls, so 16 calls are two passes.
        fmc->UpdateRouteForNd(2);
        EXPECT_EQ(Nd().NdRouteChangeCounter, counter + 1) << frame;
        EXPECT_EQ(Nd().NdMailChangeCounter, counter + 1);
    }
}

TEST_F(DualFmcFmsToHsiTest, AltitudeAndSpeedLabelsOfTheToWayPoint)
{
    MakeAct(3);
    CWayPoint* to = fmc->GetActRoute().GetWayPoint(1);
    RoutePageInterface& r = Record();
    // The transition altitude decides between feet and flight level: with 5000 ft, 3000 ft reads
    // as "3000" and 12000 ft as "FL120".
    r.TakeOffTransitionAltitude = 5000 * kCDualFmcFmsToHsiTestFeet;
    r.HostInputs.ProfileManaged = 1;
    r.HostInputs.SpeedManaged = 1;
    struct Case {
        double Feet;
        uint8_t Expedite;
        double Speed;
        const char* Altitude;
        const char* SpeedText;
    };
    // The speed column covers three forms: 0.78 is shown as a Mach number, 128.6 m/s as 250 kt,
    // and 0 as dashes. The expedite flag puts '!' in the first column without moving the digits.
    const Case cases[] = {
        {3000, 0, 0.78, "   3000", " .78"}, {3000, 1, 128.6, "!  3000", " 250"}, {12000, 0, 0.0, " FL120", "---"}};
    for (const Case& c : cases) {
        to->SetTgtAlt(c.Feet * kCDualFmcFmsToHsiTestFeet);
        to->SetTgtIASSpd(c.Speed);
        r.HostInputs.Expedite = c.Expedite;
        fmc->SendToWayPoint();
        EXPECT_EQ(Text(To().NdToAltitude, 8), c.Altitude) << c.Feet;
        EXPECT_EQ(Text(To().NdToSpeed, 5), c.SpeedText) << c.Speed;
    }
    r.HostInputs.SpeedManaged = 0;
    fmc->SendToWayPoint();
    EXPECT_EQ(Text(To().NdToIdent, 10), "A1");
    EXPECT_EQ(To().NdToUniqueId, to->GetUniqueId());

    // The same slot now becomes a discontinuity. Its own ident must give way to PPOS, with the
    // time and speed dashed and the course zero.
    to->SetType(DISC_WAYPOINT);
    fmc->SendToWayPoint();
    EXPECT_EQ(Text(To().NdToIdent, 10), "PPOS");
    EXPECT_EQ(Text(To().NdToEta, 7), "----");
    EXPECT_EQ(To().NdToCourse, 0);
    EXPECT_EQ(Text(To().NdToSpeed, 5), "---");
}

TEST_F(DualFmcFmsToHsiTest, ConstraintLabelsInTheMailbox)
{
    MakeAct(4);
    RoutePageInterface& r = Record();
    r.TakeOffTransitionAltitude = 5000 * kCDualFmcFmsToHsiTestFeet;
    r.HostInputs.ProfileManaged = 1;
    CWayPoint* above = fmc->GetActRoute().GetWayPoint(1);
    // Constraint value 2 is the one labelled '+' below.
    above->SetAltConstraint(2);
    above->SetTgtAlt(3000 * kCDualFmcFmsToHsiTestFeet);
    CWayPoint* unable = fmc->GetActRoute().GetWayPoint(2);
    // The value is set to 4 and then to 6, and the label expected after the pair is '~'.
    unable->SetAltConstraint(4);
    unable->SetAltConstraint(6);
    unable->SetTgtAlt(4000 * kCDualFmcFmsToHsiTestFeet);
    EXPECT_EQ(Text(MailOf(1).Altitude, 8), "+  3000");
    EXPECT_EQ(Text(MailOf(1).Speed, 8), "");
    EXPECT_EQ(Text(MailOf(2).Altitude, 8), "~  4000") << "a missed BELOW constraint";
    EXPECT_EQ(MailOf(2).Text[0], '#');
}

TEST_F(DualFmcFmsToHsiTest, EntriesReadBackAsTheDisplaysRoutePoint)
{
    MakeAct(4);
    CRouteManager& route = fmc->GetActRoute();
    CWayPoint* runway = route.GetWayPoint(1);
    runway->SetType(RUNWAY_WAYPOINT);
    // The record is a copy; the edits reach the waypoint only through SetFromNavRecord. The id is
    // then set again because the checks compare the entry with record.unique_id.
    waypoint record = runway->Record();
    record.tail.RunwayValues[0] = 1234.5;
    record.leg_start_lon = 1.5;
    record.leg_start_lat = 51.5;
    record.turn_radius = 2500.0;
    record.dist_from_start = 70000.9;
    runway->SetFromNavRecord(record);
    runway->SetUniqueId(record.unique_id);
    CWayPoint* sid = route.GetWayPoint(2);
    sid->SetType(SID_WAYPOINT);

    // Copied by value, since the later MailOf(2) streams on and reuses the mailbox.
    const RoutePointRecord runwayMail = MailOf(1);
    EXPECT_EQ(runwayMail.UniqueId, record.unique_id);
    EXPECT_FLOAT_EQ(runwayMail.Latitude, static_cast<float>(record.lat));
    EXPECT_FLOAT_EQ(runwayMail.TurnStartLongitude, 1.5F);
    EXPECT_FLOAT_EQ(runwayMail.TurnStartLatitude, 51.5F);
    EXPECT_FLOAT_EQ(runwayMail.TurnRadius, 2500.0F);
    // The distance loses its fraction and is then cut to 16 bits: 70000.9 becomes 70000, which is
    // stored as 70000 - 65536 = 4464.
    EXPECT_EQ(runwayMail.Distance, static_cast<uint16_t>(70000));
    EXPECT_EQ(runwayMail.Kind, static_cast<uint32_t>(RUNWAY_WAYPOINT));
    double runwayValue = 0.0;
    std::memcpy(&runwayValue, runwayMail.LegData, sizeof runwayValue);
    EXPECT_EQ(runwayValue, 1234.5);
    // The copy of the slot's record at the display layout's offsets.
    const NdWayPointRecordBlock& copy = shared->environment.NdWayPointRecord;
    EXPECT_EQ(copy.unique_id, record.unique_id);
    EXPECT_EQ(copy.leg_start_lon, 1.5);
    EXPECT_EQ(copy.turn_radius, 2500.0);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&copy);
    // The 24 bytes from offset 168 up to 191 must all be zero in the copy.
    EXPECT_EQ(std::count(bytes + 168, bytes + 192, 0), 24);

    // A SID point streamed right after the runway keeps nothing of the runway's data.
    uint32_t procedureMark = 1;
    const RoutePointRecord& sidMail = MailOf(2);
    std::memcpy(&procedureMark, sidMail.LegData, sizeof procedureMark);
    EXPECT_EQ(procedureMark, 0U);
}

TEST_F(DualFmcFmsToHsiTest, AHoldARunwayAndASidEntryReadBackWithPositionsTurnKindAndTail)
{
    MakeAct(5);
    CRouteManager& route = fmc->GetActRoute();
    struct Case {
        int32_t Slot;
        int32_t Kind;
        size_t TailBytes; // of the waypoint's kind-specific data the entry carries
    };
    // The entry carries a different amount of the tail for each kind: 64 bytes for a hold, 32 for
    // a runway and a single byte for a SID.
    const Case cases[] = {{1, HOLD_WAYPOINT, 64}, {2, RUNWAY_WAYPOINT, 32}, {3, SID_WAYPOINT, 1}};
    for (const Case& c : cases) {
        CWayPoint* point = route.GetWayPoint(c.Slot);
        if (c.Kind == HOLD_WAYPOINT) {
            point->SetType(HOLD_WAYPOINT);
            point->SetHoldDescription(90.0, 60.0, 100.0, point->GetLat(), point->GetLong(), "HLD");
        } else {
            waypoint record = point->Record();
            record.type = c.Kind;
            auto* tail = reinterpret_cast<uint8_t*>(&record.tail);
            for (size_t i = 0; i < sizeof record.tail; ++i) {
                // Counting up from 1 gives neighbouring bytes different values, so a shifted copy
                // or one that carries too many bytes does not compare equal.
                tail[i] = static_cast<uint8_t>(i + 1);
            }
            point->SetFromNavRecord(record);
            point->SetUniqueId(record.unique_id);
        }
        // Every value distinct, so a swapped pair or a field read from its neighbour shows.
        const double k = c.Slot;
        // GeoPosition takes the longitude first. For slot 1 this is longitude 3 and latitude 46,
        // which the entry must return as its Longitude and Latitude.
        point->SetOffsetPosition(GeoPosition{2.0 + k, 45.0 + k, 0.0});
        point->SetLegStartPoint(GeoPosition{1.1 + k, 50.1 + k, 0.0});
        point->SetTurnCentre(GeoPosition{1.2 + k, 50.2 + k, 0.0});
        point->SetTurnExitPoint(GeoPosition{1.3 + k, 50.3 + k, 0.0});
        point->SetTurnRadius(1000.0 + k, 1);
    }
    // Without a radius here the hold comparison below could pass on an empty tail.
    ASSERT_GT(route.GetWayPoint(1)->Record().tail.Hold.TurnRadius, 0.0F) << "the hold has its display block";
    for (const Case& c : cases) {
        const waypoint w = route.GetWayPoint(c.Slot)->Record();
        const RoutePointRecord mail = MailOf(c.Slot);
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(mail.UniqueId, w.unique_id);
        EXPECT_EQ(mail.Index, c.Slot);
        EXPECT_FLOAT_EQ(mail.Latitude, static_cast<float>(45.0 + c.Slot));
        EXPECT_FLOAT_EQ(mail.Longitude, static_cast<float>(2.0 + c.Slot));
        EXPECT_FLOAT_EQ(mail.LabelLatitude, static_cast<float>(w.orig_lat));
        EXPECT_FLOAT_EQ(mail.LabelLongitude, static_cast<float>(w.orig_lon));
        // The label sits at the original position and the entry at the offset one. They must
        // differ, or the four checks above could not tell them apart.
        EXPECT_NE(mail.LabelLatitude, mail.Latitude);
        EXPECT_EQ(mail.ConnectFlag, 1);
        EXPECT_FLOAT_EQ(mail.TurnRadius, static_cast<float>(1000.0 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnStartLongitude, static_cast<float>(1.1 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnStartLatitude, static_cast<float>(50.1 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnCentreLongitude, static_cast<float>(1.2 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnCentreLatitude, static_cast<float>(50.2 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnEndLongitude, static_cast<float>(1.3 + c.Slot));
        EXPECT_FLOAT_EQ(mail.TurnEndLatitude, static_cast<float>(50.3 + c.Slot));
        EXPECT_EQ(mail.TurnDirection, 1);
        EXPECT_EQ(mail.Kind, static_cast<uint32_t>(c.Kind));
        // The whole LegData field is compared, with zeros expected beyond the carried bytes, so
        // leftovers from the entry streamed before would show.
        uint8_t expected[sizeof mail.LegData]{};
        std::memcpy(expected, &w.tail, c.TailBytes);
        EXPECT_EQ(std::memcmp(mail.LegData, expected, sizeof expected), 0) << "tail bytes " << c.TailBytes;
    }
    // The hold's turn radius and side where the display reads them in the tail.
    const RoutePointRecord hold = MailOf(1);
    float radius = 0.0F;
    // The radius is a four-byte float at offset 52, so the turn side follows at 56. memcpy avoids
    // reading a float through a byte pointer.
    std::memcpy(&radius, hold.LegData + 52, sizeof radius);
    EXPECT_FLOAT_EQ(radius, route.GetWayPoint(1)->Record().tail.Hold.TurnRadius);
    EXPECT_EQ(static_cast<char>(hold.LegData[56]), route.GetWayPoint(1)->Record().tail.Hold.TurnSide);
    EXPECT_TRUE(hold.LegData[56] == 'L' || hold.LegData[56] == 'R');
}

TEST_F(DualFmcFmsToHsiTest, TheDirectToFlagIsReportedForFiftyFrames)
{
    MakeAct(3);
    PowerUp();
    // Both flags are raised beforehand, the display's update flag and the record's done flag; both
    // must be cleared by the end.
    Nd().NdDirectToUpdate = 1;
    Record().DirToDone = 1;
    int reported = 0;
    // 80 frames leave about 30 after the reporting period, enough to see the flag drop again.
    for (int frame = 0; frame < 80; ++frame) {
        Frames(1);
        reported += shared->cockpit.FmgsDirectToFlag;
    }
    EXPECT_EQ(Nd().NdDirectToUpdate, 0);
    EXPECT_EQ(Record().DirToDone, 0);
    // 50 frames from the first frame seen, written on the four steps of six that send it.
    EXPECT_GE(reported, 45);
    EXPECT_LE(reported, 52);
}
} // namespace
