// The flight plan as the navigation display reads it: the TO-waypoint block, a mailbox that streams
// the active and then the secondary plan one waypoint per two frames (the display collects them by
// index and notices route changes by a counter), the pseudo points, the level-off, energy and
// deviation points, the hold entry and the direct-to flag.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {
// Scale factors turn the internal metres and metres per second into feet, knots and tenths of a
// nautical mile just before output; everything upstream stays in SI units.
constexpr double kCDualFmcFmsToHsiFeetPerMetre = 3.280839895;
constexpr double kKnotsPerMs = 1.94384;
constexpr double kTenthsNmPerMetre = 10.0 * 0.0005400722438832728;
// Beyond this distance to the next waypoint, SendOffsetDistance leaves the last offset it sent in
// place.
constexpr double kOffsetRange = 350000.0;      // m
constexpr int32_t kDirectToFrames = 50;
constexpr double kEnergyMinimumHeight = 750.0; // m above the destination
constexpr double kEnergyMinimumDescent = -1.0; // m/s
constexpr double kEnergyMinimumDistance = 1000.0;
// Latitude 91 and longitude 181 lie outside the valid ranges, so this pair can mark "no point"
// without clashing with a real position.
constexpr float kNoLatitude = 91.0F;
constexpr float kNoLongitude = 181.0F;
// Page 78 makes SendFirstWayPointIds read the secondary plan, while the wider range 76 to 103,
// both ends included, counts as a secondary page in SendSecPageShown.
constexpr uint32_t kSecPlanPage = 78;
constexpr int32_t kFirstSecPage = 76;
constexpr int32_t kLastSecPage = 103;
constexpr int32_t kPseudoEntries = 24;         // PseudoIndex runs 0..24

// The sign of a constraint code: at or above '+', at or below '-'.
char ConstraintSign(int32_t code)
{
    // The codes come in groups of three, ordered at or above, at, at or below: 2 to 4 carry an
    // altitude, 8 to 10 add a speed and 13 to 15 add a time. The middle code of each group falls
    // to the default and gets a blank.
    switch (code) {
    case 2:
    case 8:
    case 13:
        return '+';
    case 4:
    case 10:
    case 15:
        return '-';
    default:
        return ' ';
    }
}

// A missed constraint shows which constraint it was by its first character.
char MissedConstraintMark(int32_t previousCode, const char marks[3], char otherwise)
{
    // The marks array follows the same order as the code groups: at or above, at, at or below. A
    // previous code outside the three groups returns the caller's own character, so the label
    // stays as it was.
    switch (previousCode) {
    case 2:
    case 8:
    case 13:
        return marks[0];
    case 3:
    case 9:
    case 14:
        return marks[1];
    case 4:
    case 10:
    case 15:
        return marks[2];
    default:
        return otherwise;
    }
}

// Secondary entries carry a display character in place of the waypoint type that active entries
// send. SendMailbox uses this for every secondary entry but the first, which gets '#'.
char SecMarker(int32_t kind)
{
    switch (kind) {
    case HOLD_WAYPOINT:
    case TEMP_HOLD_WAYPOINT:
    case DATABASE_HOLD_WYPT:
        return '&';
    case END_RWY_WAYPOINT:
        return '(';
    case 13:
    case 14:
    case 16:
    case 17:
    case 20:
    case 22:
    case 24:
    case 25:
    case 29:
    case 31:
        return '\'';
    default:
        return '$';
    }
}

// A text field of the waypoint record, which need not be terminated, as a terminated text.
template <size_t N>
void FieldText(const char (&field)[N], char (&out)[N + 1])
{
    // The output array is one byte longer than the field, so a field filled to its last byte still
    // gets its terminator.
    std::memcpy(out, field, N);
    out[N] = '\0';
}
} // namespace

// The TO-waypoint block, the mailbox and the two pseudo points go out on each call, while step
// spreads the remaining items over several calls. A negative step sends just the common part.
void CDualFmc::UpdateRouteForNd(int32_t step)
{
    FmgsRouteForNdBlock& nd = Shm->cockpit.FmgsRouteForNd;
    SendToWayPoint();
    const int32_t actCount = ActRoute.GetNumberOfWayPoints();
    const int32_t secCount = SecRoute.GetNumberOfWayPoints();
    // This call advances the mailbox state, so it must run exactly once per update; a second call
    // would make the stream skip the repeat of an index.
    const int32_t index = NextMailIndex(actCount + secCount);
    // The counter moves only at the start of a pass, so a change of the active plan in mid-pass is
    // announced when index 0 comes round again. Index 0 is returned twice, but storing the stamp
    // first keeps the second one from counting the same change again.
    if (index == 0 && ActRoute.GetRouteChangeNumber() != RouteStamp) {
        RouteStamp = ActRoute.GetRouteChangeNumber();
        ++nd.NdRouteChangeCounter;
    }
    nd.NdWayPointCount = plat::SaturateToInt<uint16_t>(actCount + secCount);
    // This must follow the counter update, because SendMailbox copies the counter into the mail
    // and the first entry of a new pass has to carry the new value.
    SendMailbox(actCount, secCount, index);
    const CPerformanceManager::PseudoPoint a = ActPerformance.GetPseudoPointA();
    const CPerformanceManager::PseudoPoint b = ActPerformance.GetPseudoPointB();
    nd.NdPseudoPointA[0] = static_cast<float>(a.Longitude);
    nd.NdPseudoPointA[1] = static_cast<float>(a.Latitude);
    nd.NdPseudoPointAFlag = 0;
    nd.NdPseudoPointB[0] = static_cast<float>(b.Longitude);
    nd.NdPseudoPointB[1] = static_cast<float>(b.Latitude);
    nd.NdPseudoPointBFlag = 0;
    switch (step) {
    case 0:
    case 1:
        SendOffsetDistance();
        SendFirstWayPointIds();
        SendDirToUpdate();
        SendHoldState();
        SendLevelPoint();
        SendSecPageShown(0);
        break;
    case 2:
        // The index moves before the send, and 24 wraps to 0, so a full cycle takes 25 calls with
        // step 2.
        PseudoIndex = PseudoIndex >= kPseudoEntries ? 0 : PseudoIndex + 1;
        SendPseudoWayPoint(PseudoIndex);
        break;
    case 3:
    case 4:
        SendEnergyPoint();
        SendDeviationPoint();
        SendSecPageShown(1);
        break;
    default:
        if (step >= 5) {
            SendOffsetDistance();
            SendFirstWayPointIds();
            SendDirToUpdate();
            SendEnergyPoint();
        }
        break;
    }
}

// Every index twice, 0 up to and including total, then 0 again.
int32_t CDualFmc::NextMailIndex(int32_t total)
{
    // The first call of a pair returns the current index, the second moves on and returns the new
    // one. With total 2 and both members at 0, the results are 0, 1, 1, 2, 2, 0, 0. If total
    // shrinks, the old index may be returned once more before it wraps; SendMailbox rejects it.
    if (MailSubStep == 0) {
        MailSubStep = 1;
        return MailIndex;
    }
    MailSubStep = 0;
    MailIndex = MailIndex + 1 > total ? 0 : MailIndex + 1;
    return MailIndex;
}

// Indexes below actCount address the active plan and the rest address the secondary plan, shifted
// down by actCount. With 10 active and 4 secondary waypoints, index 12 is secondary waypoint 2.
void CDualFmc::SendMailbox(int32_t actCount, int32_t secCount, int32_t index)
{
    FmgsRouteForNdBlock& nd = Shm->cockpit.FmgsRouteForNd;
    // The counter is copied before any early return, so it stays current even in frames that bring
    // no new entry.
    nd.NdMailChangeCounter = nd.NdRouteChangeCounter;
    const bool sec = index >= actCount;
    waypoint record{};
    // The index equal to the total is part of the cycle but names no waypoint. In that case, or
    // when the record can't be read, the mail keeps its previous entry.
    if (index >= actCount + secCount ||
        !(sec ? SecRoute.GetWayPointData(index - actCount, record) : ActRoute.GetWayPointData(index, record))) {
        return;
    }
    // Only active waypoints are also published as a full record; secondary ones reach the display
    // through the mail alone.
    if (!sec) {
        CopyWayPointForNd(record, Shm->environment.NdWayPointRecord);
    }
    RoutePointRecord& mail = nd.NdMail;
    mail.Index = plat::SaturateToInt<uint16_t>(index);
    std::memcpy(mail.Ident, record.ident, sizeof mail.Ident);
    mail.Latitude = static_cast<float>(record.lat);
    mail.Longitude = static_cast<float>(record.lon);
    mail.LabelLatitude = static_cast<float>(record.orig_lat);
    mail.LabelLongitude = static_cast<float>(record.orig_lon);
    mail.ConnectFlag = sec ? 0 : record.offset;
    mail.TurnRadius = static_cast<float>(record.turn_radius);
    mail.TurnStartLongitude = static_cast<float>(record.leg_start_lon);
    mail.TurnStartLatitude = static_cast<float>(record.leg_start_lat);
    mail.TurnCentreLongitude = static_cast<float>(record.turn_centre_lon);
    mail.TurnCentreLatitude = static_cast<float>(record.turn_centre_lat);
    mail.TurnEndLongitude = static_cast<float>(record.turn_exit_lon);
    mail.TurnEndLatitude = static_cast<float>(record.turn_exit_lat);
    mail.TurnDirection = record.turn_right;
    mail.Course = plat::SaturateToInt<uint16_t>(record.course);
    // Whole metres from the start, cut to 16 bits as the display expects.
    mail.Distance = static_cast<uint16_t>(plat::SaturateToInt<int32_t>(record.dist_from_start));
    mail.UniqueId = record.unique_id;
    // Extras of an earlier entry must not reach this one: the display reads them by kind.
    std::memset(mail.LegData, 0, sizeof mail.LegData);
    // The first secondary entry is marked '#' whatever its type, which shows where the second plan
    // begins. Its leg data still follows the real type: the whole block for holds other than
    // MAPPHOLD, four doubles for a runway end, zeros otherwise.
    if (sec) {
        mail.Kind = static_cast<uint8_t>(index == actCount ? '#' : SecMarker(record.type));
        if (IsHoldKind(record.type) && record.type != MAPPHOLD) {
            std::memcpy(mail.LegData, &record.tail, sizeof mail.LegData);
        } else if (record.type == END_RWY_WAYPOINT) {
            std::memcpy(mail.LegData, &record.tail, 4 * sizeof(double));
        }
    } else {
        mail.Kind = static_cast<uint32_t>(record.type);
        SendActExtras(record, mail);
    }
    // The time starts out with a leading '#'. SendConstraintLabels replaces it with the bare time
    // for codes 12 to 15, so the '#' tells an ordinary estimate from a time constraint.
    char eta[sizeof record.eta_text + 1];
    FieldText(record.eta_text, eta);
    SafeSprintf(mail.Text, static_cast<int32_t>(sizeof mail.Text), "#%s", eta);
    // Both labels are emptied first because SendConstraintLabels may return early or fill only one
    // of them, and text from the previous entry would otherwise remain.
    mail.Altitude[0] = '\0';
    mail.Speed[0] = '\0';
    SendConstraintLabels(record, eta, mail);
}

// Adds the data that depends on the type of an active waypoint. It relies on SendMailbox having
// cleared LegData and filled the common fields, since it overwrites some of them.
void CDualFmc::SendActExtras(const waypoint& record, RoutePointRecord& mail)
{
    const FmgsHostInputs& in = ActRecord.HostInputs;
    const uint8_t* tail = reinterpret_cast<const uint8_t*>(&record.tail);
    switch (record.type) {
    case SID_WAYPOINT:
    case STAR_WAYPOINT:
        mail.LegData[0] = tail[0];
        break;
    case STEP_CLIMB_WAYPOINT:
        // For step climbs and step descents, TurnDirection is reused as an enable flag and
        // replaces the turn side copied from the record.
        mail.TurnDirection = in.StepClimbEnable != 0 ? 1 : 0;
        break;
    case STEP_DESCENT_WAYPOINT:
        mail.TurnDirection = in.StepDescentEnable != 0 ? 1 : 0;
        break;
    case RUNWAY_WAYPOINT:
    case END_RWY_WAYPOINT:
        std::memcpy(mail.LegData, tail, 4 * sizeof(double));
        break;
    default:
        // Every hold kind copies the whole block here, MAPPHOLD included, unlike in the secondary
        // branch of SendMailbox.
        if (IsHoldKind(record.type)) {
            std::memcpy(mail.LegData, tail, sizeof mail.LegData);
        }
        break;
    }
}

// Turns the constraint code into label text: the altitude comes from the waypoint object, the
// speed from the record's target and the time from the text passed in. Codes outside 2 to 15, a
// waypoint that isn't found, and code 5 leave the labels empty and the time with its '#'.
void CDualFmc::SendConstraintLabels(const waypoint& record, const char* eta, RoutePointRecord& mail)
{
    const int32_t code = record.alt_constraint;
    const char sign = ConstraintSign(code);
    const CWayPoint* point = ActRoute.AcquireWayPoint(record.unique_id);
    if (point == nullptr || code < 2 || code > 15) {
        return;
    }
    const auto altitude = [&] {
        AltitudeLabel(mail.Altitude, static_cast<int32_t>(sizeof mail.Altitude), point->GetConstraintAlt(), sign);
    };
    // Five bytes hold the marker, three digits and the terminator, as in "!250".
    const auto speed = [&] { SpeedLabel(mail.Speed, 5, record.tgt_ias_spd); };
    const auto plainTime = [&] { SafeCopy(mail.Text, eta, static_cast<int32_t>(sizeof mail.Text)); };
    // Both arrays must keep the order at or above, at, at or below, which MissedConstraintMark
    // relies on. The first serves code 6, the second code 7.
    static constexpr char kUnable[3] = {':', ';', '~'};
    static constexpr char kIgnore[3] = {'^', '!', '&'};
    switch (code) {
    case 2:
    case 3:
    case 4:
        altitude();
        break;
    case 6:
        altitude();
        // The label has to be written first, because only its first character is then replaced.
        // With code 6 and a previous code of 8, 10000 feet changes from a blank marker to ':' in
        // front of the same digits. An unknown previous code keeps the marker that AltitudeLabel
        // chose.
        mail.Altitude[0] = MissedConstraintMark(point->GetPrevAltConstraint(), kUnable, mail.Altitude[0]);
        break;
    case 7:
        altitude();
        mail.Altitude[0] = MissedConstraintMark(point->GetPrevAltConstraint(), kIgnore, mail.Altitude[0]);
        break;
    case 8:
    case 9:
    case 10:
        altitude();
        speed();
        break;
    case 11:
        speed();
        break;
    case 12:
        plainTime();
        break;
    case 13:
    case 14:
    case 15:
        altitude();
        plainTime();
        break;
    default:
        break;
    }
}

// "%c% 6d" feet up to the transition altitude, "%cFL%03d" above it; the marker is the sign while
// the managed profile is flown without expedite, else it shows the selected mode.
void CDualFmc::AltitudeLabel(char* out, int32_t size, double metres, char sign) const
{
    const FmgsHostInputs& in = ActRecord.HostInputs;
    char marker = sign;
    // In selected mode or expedite, '+' becomes '^', '-' becomes '&' and a blank becomes '!', so
    // the kind of constraint can still be read from the marker.
    if (in.ProfileManaged == 0 || in.Expedite != 0) {
        marker = sign == '+' ? '^' : sign == '-' ? '&' : '!';
    }
    // Adding 0.5 rounds to the nearest foot: 3048 m is a hair under 10000 feet after scaling and
    // would otherwise risk being cut to 9999.
    const int32_t feet = plat::SaturateToInt(metres * kCDualFmcFmsToHsiFeetPerMetre + 0.5);
    // The comparison is made in metres, and an altitude equal to the transition altitude still
    // shows feet. Above it the hundreds are cut, not rounded, so 10668 m gives 35000 feet and
    // FL350.
    if (metres <= ActRecord.TakeOffTransitionAltitude) {
        SafeSprintf(out, size, "%c% 6d", marker, feet);
    } else {
        SafeSprintf(out, size, "%cFL%03d", marker, feet / 100);
    }
}

// "---" for no speed, ".78" for a Mach number, "250" for a CAS in knots, behind the marker.
void CDualFmc::SpeedLabel(char* out, int32_t size, double value) const
{
    const char marker = ActRecord.HostInputs.SpeedManaged != 0 ? ' ' : '!';
    // One value carries both kinds of speed: exactly 0 means none, up to 1.0 is a Mach number, and
    // anything larger is metres per second. For example, 128.6 becomes 250 knots. The dashes go
    // out without a marker.
    if (value == 0.0) {
        SafeSprintf(out, size, "---");
    } else if (value <= 1.0) {
        SafeSprintf(out, size, "%c.%2d", marker, plat::SaturateToInt(value * 100.0));
    } else {
        SafeSprintf(out, size, "%c%03d", marker, plat::SaturateToInt(value * kKnotsPerMs + 0.5));
    }
}

void CDualFmc::SendToWayPoint()
{
    waypoint to{};
    waypoint from{};
    // Both ends of the current leg are needed; if either is unavailable, the block keeps what was
    // sent last.
    if (!ActRoute.GetToWayPointData(to) || !ActRoute.GetFromWayPointData(from)) {
        return;
    }
    FmgsToWaypointForNdBlock& nd = Shm->cockpit.FmgsToWaypointForNd;
    const FmgsHostInputs& in = ActRecord.HostInputs;
    nd.NdTrueReference = in.TrueReference;
    nd.NdToUniqueId = to.unique_id;
    // A discontinuity has no position to fly to, so the block gets present-position text, dashes
    // and zeros. Its unique id has already been sent and still identifies the entry.
    if (to.type == DISC_WAYPOINT) {
        SafeCopy(nd.NdToIdent, "PPOS", static_cast<int32_t>(sizeof nd.NdToIdent));
        SafeCopy(nd.NdToEta, "----", static_cast<int32_t>(sizeof nd.NdToEta));
        nd.NdToCourse = 0;
        nd.NdToDistance = 0;
        AltitudeLabel(nd.NdToAltitude, static_cast<int32_t>(sizeof nd.NdToAltitude), 0.0, ' ');
        SpeedLabel(nd.NdToSpeed, static_cast<int32_t>(sizeof nd.NdToSpeed), 0.0);
        return;
    }
    std::memcpy(nd.NdToIdent, to.ident, sizeof nd.NdToIdent);
    char eta[sizeof to.eta_text + 1];
    FieldText(to.eta_text, eta);
    SafeCopy(nd.NdToEta, eta, static_cast<int32_t>(sizeof nd.NdToEta));
    // The course is taken from the FROM waypoint's record, and so is the magnetic variation,
    // looked up through its id. Without that waypoint the variation counts as 0 and the true
    // course goes out.
    double course = from.course;
    if (in.TrueReference == 0) {
        const CWayPoint* fromPoint = ActRoute.AcquireWayPoint(from.unique_id);
        course -= fromPoint != nullptr ? fromPoint->GetMagVar() : 0.0;
    }
    // Subtracting the variation can take the course below zero: 3 degrees less a variation of 5 is
    // -2, which has to be shown as 358.
    nd.NdToCourse = plat::SaturateToInt<uint16_t>(Normalise360(course));
    // The distance goes out in tenths of a nautical mile, so 18520 m is sent as 100.
    nd.NdToDistance = plat::SaturateToInt<uint16_t>(ActRoute.GetDistanceToNextWaypoint() * kTenthsNmPerMetre);
    AltitudeLabel(nd.NdToAltitude, static_cast<int32_t>(sizeof nd.NdToAltitude), to.tgt_alt, ' ');
    SpeedLabel(nd.NdToSpeed, static_cast<int32_t>(sizeof nd.NdToSpeed), to.tgt_ias_spd);
}

void CDualFmc::SendOffsetDistance()
{
    const double distance = ActRoute.GetDistanceToNextWaypoint();
    // Written as a negated comparison so that a distance that is not a number is turned away as
    // well.
    if (!(distance <= kOffsetRange)) {
        return;
    }
    // The offset is the side opposite OffsetAngle in a right triangle along the leg: 1 degree at
    // 100000 m gives about 1746 m. While the route state flag is set, the offset is 0.
    const double offset = ActRoute.GetRouteStateFlag() ? 0.0 : std::tan(OffsetAngle * M_PI / 180.0) * distance;
    Shm->cockpit.FmgsRouteForNd.NdOffsetDistance = static_cast<float>(offset);
}

void CDualFmc::SendFirstWayPointIds()
{
    for (int32_t side = 0; side < 2; ++side) {
        // Each side's own MCDU page picks the plan, so the two displays may receive ids from
        // different plans at the same time.
        CRouteManager& route = Mcdu[side].GetCurrentPageId() == kSecPlanPage ? SecRoute : ActRoute;
        // A negative id is raised to 0 before the cast, since -1 would turn into 65535 in 16 bits.
        Shm->cockpit.FmgsRouteForNd.NdFirstWayPointId[side] =
            static_cast<uint16_t>(std::max(0, route.GetFirstWayPointId(side)));
    }
}

// The flight-plan side raises the flag; it is reported for 50 frames from the first frame seen.
void CDualFmc::SendDirToUpdate()
{
    FmgsRouteForNdBlock& nd = Shm->cockpit.FmgsRouteForNd;
    // While the flag is down, each call pushes the deadline ahead, so it is already set when the
    // flag rises. If the last idle call was at frame 100, the deadline is 150 and the first call
    // after that frame ends the report.
    if (nd.NdDirectToUpdate == 0) {
        DirectToDeadline = FrameCounter + kDirectToFrames;
    } else {
        Log.LogLine("CDualFmc::SendDirToUpdate->Sending Direct To Update Flag");
        if (FrameCounter > DirectToDeadline) {
            // DirToDone and the display flag are cleared together, before the copy below, so the
            // cockpit flag drops in the same call.
            ActRecord.DirToDone = 0;
            nd.NdDirectToUpdate = 0;
        }
    }
    Shm->cockpit.FmgsDirectToFlag = nd.NdDirectToUpdate;
}

void CDualFmc::SendHoldState()
{
    FmgsRouteForNdBlock& nd = Shm->cockpit.FmgsRouteForNd;
    // State 8 stands in for the route's own hold word whenever the route state flag is off.
    if (!ActRoute.GetRouteStateFlag()) {
        nd.NdHoldState = 8;
        return;
    }
    const int32_t state = ActRoute.GetHoldStateWord();
    nd.NdHoldState = static_cast<uint32_t>(state);
    // The entry points are written only in states 6 and 7; in other states NdHoldData keeps older
    // values, so it means something only together with NdHoldState. The size check guards the raw
    // copy against a change in either layout.
    if (state == 6 || state == 7) {
        CRouteManager::HoldEntryPoints entry{};
        ActRoute.GetHoldEntryPoints(entry);
        static_assert(sizeof entry == sizeof nd.NdHoldData);
        std::memcpy(nd.NdHoldData, &entry, sizeof nd.NdHoldData);
    }
}

// Looks for a level-off point in climb and descent only. The result is sent latitude first,
// whereas the pseudo points and the energy point are sent longitude first.
void CDualFmc::SendLevelPoint()
{
    FmgsRouteForNdBlock& nd = Shm->cockpit.FmgsRouteForNd;
    CPerformanceManager::LevelOffPoint point{kNoLatitude, kNoLongitude, 2};
    bool valid = false;
    const uint32_t phase = ActRecord.HostInputs.FlightPhase;
    if (phase == FmgsPhase::Descent) {
        valid = ActPerformance.GetDescentLevelOff(point);
    } else if (phase == FmgsPhase::Climb) {
        valid = ActPerformance.GetClimbLevelOff(point);
    }
    nd.NdLevelPoint[0] = point.Latitude;
    nd.NdLevelPoint[1] = point.Longitude;
    // Kind 2 means there is no level-off point, and it is forced here whenever the lookup fails or
    // the phase has none.
    nd.NdLevelPointKind = valid ? point.Kind : 2;
}

void CDualFmc::SendPseudoWayPoint(int32_t entry)
{
    static constexpr int32_t kShown[] = {1, 2, 5, 6, 7, 9, 10, 11};
    // Entries not in the list leave the symbol untouched, so the display goes on seeing the
    // previous one: entry 2 stays during the turns of 3 and 4.
    if (std::find(std::begin(kShown), std::end(kShown), entry) == std::end(kShown)) {
        return;
    }
    FmgsSymbolRecord& symbol = Shm->cockpit.FmgsRouteForNd.NdPseudoWayPoint;
    static_assert(sizeof symbol == sizeof ActRecord.PseudoWayPoints[0]);
    std::memcpy(&symbol, &ActRecord.PseudoWayPoints[entry], sizeof symbol);
    // The type is set after the copy, which would otherwise overwrite it; it carries the entry
    // number so the display can tell which point it received.
    symbol.Type = static_cast<uint8_t>(entry);
}

// Where the aircraft reaches the destination's level at its present descent rate and ground speed.
void CDualFmc::SendEnergyPoint()
{
    float* point = Shm->cockpit.FmgsRouteForNd.NdEnergyPoint;
    // The "no point" position is written first, so each early return below, and a failed position
    // calculation, withdraws the old point.
    point[0] = kNoLongitude;
    point[1] = kNoLatitude;
    const FmgsHostInputs& in = ActRecord.HostInputs;
    if (in.FlightPhase != FmgsPhase::Descent) {
        return;
    }
    const double height = in.AircraftAltitude - ActRecord.DestinationElevation;
    // The negated tests also reject values that are not numbers. Requiring a descent of at least 1
    // m/s keeps the division below away from zero.
    if (!(height >= kEnergyMinimumHeight) || !(in.VerticalSpeed <= kEnergyMinimumDescent)) {
        return;
    }
    // Time to descend multiplied by ground speed: 3000 m at 10 m/s takes 300 s, which at 150 m/s
    // covers 45000 m.
    const double distance = in.GroundSpeed * (height / std::fabs(in.VerticalSpeed));
    if (!(distance >= kEnergyMinimumDistance)) {
        return;
    }
    GeoPoint at{};
    const GeoPoint aircraft{in.AircraftLongitude, in.AircraftLatitude};
    if (PositionFromCourseAndDistance(aircraft, Angle180To360(in.AircraftTrack), distance, at)) {
        point[0] = static_cast<float>(at.Longitude);
        point[1] = static_cast<float>(at.Latitude);
    }
}

void CDualFmc::SendDeviationPoint()
{
    float* point = Shm->cockpit.FmgsRouteForNd.NdDeviationPoint;
    point[0] = kNoLongitude;
    point[1] = kNoLatitude;
    // The validity flag is the one SendVerticalDeviation put in the cockpit block, so this point
    // depends on the latest run of that method.
    if (ActRecord.HostInputs.FlightPhase == FmgsPhase::Descent && Shm->cockpit.FmgsVerticalDeviationValid != 0) {
        point[0] = ActRecord.DeviationPointA;
        point[1] = ActRecord.DeviationPointB;
    }
}

void CDualFmc::SendSecPageShown(int32_t side)
{
    // Any side other than 1 is treated as 0, which keeps both array accesses in range.
    side = side == 1 ? 1 : 0;
    const int32_t page = ActRecord.DisplayedPageId[side];
    Shm->cockpit.FmgsRouteForNd.NdSecPageShown[side] = page >= kFirstSecPage && page <= kLastSecPage ? 1 : 0;
}

// The owner's waypoint record in the display's 336-byte layout: the fields up to the distance from
// the start at their own offsets, the rest 24 bytes further on; spare bytes 0.
void CDualFmc::CopyWayPointForNd(const waypoint& w, NdWayPointRecordBlock& out)
{
    // Clearing the whole block first gives the gap between the two layouts defined contents.
    // Because the later fields are shifted, the record is copied field by field, and a new field
    // has to be added here by hand.
    out = NdWayPointRecordBlock{};
    out.unique_id = w.unique_id;
    out.slot = w.slot;
    out.marked = w.marked;
    out.database_id = w.database_id;
    out.aux_index = w.aux_index;
    std::memcpy(out.ident, w.ident, sizeof out.ident);
    std::memcpy(out.eta_text, w.eta_text, sizeof out.eta_text);
    out.alt_entered = w.alt_entered;
    out.from_procedure = w.from_procedure;
    out.alt_constraint = w.alt_constraint;
    out.type = w.type;
    out.pof = w.pof;
    out.lat = w.lat;
    out.lon = w.lon;
    out.orig_lat = w.orig_lat;
    out.orig_lon = w.orig_lon;
    out.offset = w.offset;
    out.rta_set = w.rta_set;
    out.tgt_alt = w.tgt_alt;
    out.tgt_ias_spd = w.tgt_ias_spd;
    out.tgt_vtas = w.tgt_vtas;
    out.fl_alt = w.fl_alt;
    out.alt_int = w.alt_int;
    out.leg_time = w.leg_time;
    out.eta = w.eta;
    out.course = w.course;
    out.dist_from_prev = w.dist_from_prev;
    out.dist_to_next = w.dist_to_next;
    out.dist_from_start = w.dist_from_start;
    out.leg_start_lon = w.leg_start_lon;
    out.leg_start_lat = w.leg_start_lat;
    out.turn_centre_lon = w.turn_centre_lon;
    out.turn_centre_lat = w.turn_centre_lat;
    out.turn_exit_lon = w.turn_exit_lon;
    out.turn_exit_lat = w.turn_exit_lat;
    out.turn_distance = w.turn_distance;
    out.turn_radius = w.turn_radius;
    out.turn_right = w.turn_right;
    std::memcpy(out.airway, w.airway, sizeof out.airway);
    // The tail is copied as raw bytes, so the build must stop if its size ever differs between the
    // two layouts.
    static_assert(sizeof out.tail == sizeof w.tail);
    std::memcpy(out.tail, &w.tail, sizeof out.tail);
}
