// The route for the navigation display: the mailbox rotation and its entries as the display reads
// them, the labels, the TO-waypoint block and the direct-to flag.
#include "StartedDualFmcKit.h"

#include "fmgs/route/WaypointVocabulary.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr double kFeet = 0.3048;

class DualFmcFmsToHsiTest : public StartedDualFmcKit {
protected:
    FmgsRouteForNdBlock& Nd() { return shared->cockpit.FmgsRouteForNd; }
    FmgsToWaypointForNdBlock& To() { return shared->cockpit.FmgsToWaypointForNd; }
    void MakeAct(int count)
    {
        CRouteManager& route = fmc->GetActRoute();
        for (int i = 0; i < count; ++i) {
            const char ident[3] = {'A', static_cast<char>('0' + i), '\0'};
            Append(route, ident, i == 0 ? FIRST_WAYPOINT : STANDARD_WAYPOINT);
        }
        route.RecalculateRoute();
        route.UpDateToFrom();
    }
    // The mailbox entry of the given ACT slot, streamed through a whole rotation.
    const RoutePointRecord& MailOf(int32_t index)
    {
        for (int frame = 0; frame < 400; ++frame) {
            fmc->UpdateRouteForNd(2);
            if (Nd().NdMail.Index == index && Nd().NdMailChangeCounter == Nd().NdRouteChangeCounter) {
                break;
            }
        }
        return Nd().NdMail;
    }
    static std::string Text(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }
};

TEST_F(DualFmcFmsToHsiTest, TheMailboxShowsEachIndexTwiceThenOnlyTheCounterAtTheEnd)
{
    MakeAct(3);
    Append(fmc->GetSecRoute(), "S0", FIRST_WAYPOINT);
    Append(fmc->GetSecRoute(), "S1", STANDARD_WAYPOINT);
    // From the reset the rotation starts with a single 0; the full pass follows.
    for (int frame = 0; frame < 11; ++frame) {
        fmc->UpdateRouteForNd(2);
    }
    std::vector<int> indices;
    for (int frame = 0; frame < 12; ++frame) {
        Nd().NdMail.Index = 99;
        fmc->UpdateRouteForNd(2);
        indices.push_back(Nd().NdMail.Index);
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 99, 99}));
    EXPECT_EQ(Nd().NdWayPointCount, 5);
    fmc->UpdateRouteForNd(2);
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
            EXPECT_EQ(Nd().NdRouteChangeCounter, counter + 1);
            EXPECT_EQ(Nd().NdMail.Index, 0) << frame;
            counter = Nd().NdRouteChangeCounter;
        }
        EXPECT_EQ(Nd().NdMailChangeCounter, Nd().NdRouteChangeCounter);
    }
    EXPECT_GT(changes, 0) << "the route's passes move the counter";
}

TEST_F(DualFmcFmsToHsiTest, AltitudeAndSpeedLabelsOfTheToWayPoint)
{
    MakeAct(3);
    CWayPoint* to = fmc->GetActRoute().GetWayPoint(1);
    RoutePageInterface& r = Record();
    r.TakeOffTransitionAltitude = 5000 * kFeet;
    r.HostInputs.ProfileManaged = 1;
    r.HostInputs.SpeedManaged = 1;
    struct Case {
        double Feet;
        uint8_t Expedite;
        double Speed;
        const char* Altitude;
        const char* SpeedText;
    };
    const Case cases[] = {
        {3000, 0, 0.78, "   3000", " .78"}, {3000, 1, 128.6, "!  3000", " 250"}, {12000, 0, 0.0, " FL120", "---"}};
    for (const Case& c : cases) {
        to->SetTgtAlt(c.Feet * kFeet);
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
    r.TakeOffTransitionAltitude = 5000 * kFeet;
    r.HostInputs.ProfileManaged = 1;
    CWayPoint* above = fmc->GetActRoute().GetWayPoint(1);
    above->SetAltConstraint(2);
    above->SetTgtAlt(3000 * kFeet);
    CWayPoint* unable = fmc->GetActRoute().GetWayPoint(2);
    unable->SetAltConstraint(4);
    unable->SetAltConstraint(6);
    unable->SetTgtAlt(4000 * kFeet);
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

    const RoutePointRecord runwayMail = MailOf(1);
    EXPECT_EQ(runwayMail.UniqueId, record.unique_id);
    EXPECT_FLOAT_EQ(runwayMail.Latitude, static_cast<float>(record.lat));
    EXPECT_FLOAT_EQ(runwayMail.TurnStartLongitude, 1.5F);
    EXPECT_FLOAT_EQ(runwayMail.TurnStartLatitude, 51.5F);
    EXPECT_FLOAT_EQ(runwayMail.TurnRadius, 2500.0F);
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
    EXPECT_EQ(std::count(bytes + 168, bytes + 192, 0), 24);

    // A SID point streamed right after the runway keeps nothing of the runway's data.
    uint32_t procedureMark = 1;
    const RoutePointRecord& sidMail = MailOf(2);
    std::memcpy(&procedureMark, sidMail.LegData, sizeof procedureMark);
    EXPECT_EQ(procedureMark, 0U);
}

TEST_F(DualFmcFmsToHsiTest, TheDirectToFlagIsReportedForFiftyFrames)
{
    MakeAct(3);
    PowerUp();
    Nd().NdDirectToUpdate = 1;
    Record().DirToDone = 1;
    int reported = 0;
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
