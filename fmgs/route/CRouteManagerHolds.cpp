// Holds in the flight plan: the computed hold with its deceleration point, the holds of procedures
// and missed approaches, the HOLD page's temporary hold, and the hold data that the guidance reads
// from the waypoint's hold.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
// Legs are chosen by HoldLegTimeFor: an altitude exactly at kLongLegAltitude still gets the short
// leg.
constexpr double kShortLegTime = 60.0;            // s
constexpr double kLongLegTime = 90.0;             // s
constexpr double kProcedureHoldSpeed = 50.0;      // m/s
constexpr double kKnotsPerMetrePerSecond = 1.94384;
constexpr double kMetresPerSecondPerKnot = 0.5144456333854638;
constexpr double kMinimumDeccelDistance = 3000.0; // m
constexpr double kPrecedingLegShare = 0.8;
// Lies outside the range of a latitude, so it cannot be mistaken for a real turn centre.
constexpr double kClearedTurnCentre = -99.0;
constexpr int32_t kHoldPhase = 6;
constexpr int32_t kProcedureHoldPhase = 5;
constexpr int32_t kDefinedHoldState = 1;          // a hold with a definition, not yet flown

// The hold's fix-end (start of the inbound leg's end at the fix) and outbound-end points as the
// waypoint's display block gives them: six (latitude, longitude) pairs in drawing order, the fix
// end pair 1 of a right-hand hold and pair 3 of a left-hand one, the outbound end pair 4 or 6.
struct HoldEndPoints {
    double FixEndLongitude;
    double FixEndLatitude;
    double OutboundEndLongitude;
    double OutboundEndLatitude;
};

// The block stores latitude before longitude, while the struct takes longitude first, hence the
// crossed indices. A right-hand hold reads elements 0 and 1 for the fix end and 6 and 7 for the
// outbound end; a left-hand one reads 4 and 5, then 10 and 11.
HoldEndPoints ReadHoldEndPoints(const HoldDisplayBlock& block, bool left)
{
    const int fixEnd = left ? 2 : 0;
    const int outboundEnd = left ? 5 : 3;
    return HoldEndPoints{block.Points[2 * fixEnd + 1], block.Points[2 * fixEnd], block.Points[2 * outboundEnd + 1],
                         block.Points[2 * outboundEnd]};
}
} // namespace

double CRouteManager::HoldLegTimeFor(double altitude)
{
    return altitude > kLongLegAltitude ? kLongLegTime : kShortLegTime;
}

// Builds a record at the fix's own position and target altitude. The caller overwrites the
// position if the point belongs elsewhere, as InsertHoldWayPoint does for the deceleration point.
waypoint CRouteManager::HoldRecord(const CWayPoint& fix, const char* ident, const char* label, int32_t kind,
                                   int32_t phase, double speed)
{
    waypoint record = PointRecord(ident, kind, phase, fix.GetLatitude(false), fix.GetLongitude(false));
    SafeCopy(record.airway, label, sizeof(record.airway));
    record.tgt_ias_spd = speed;
    record.tgt_alt = fix.GetTgtAlt();
    record.database_id = kNoDataBaseId;
    return record;
}

// Works out where to start slowing down and leaves the result to ComputeGeogPosition, from which
// the caller picks it up in ComputedPosition. A false result means that position must not be used.
// Speeds are in m/s.
bool CRouteManager::FindDeccelPoint(double fromSpeed, double toSpeed, int32_t fixId)
{
    const int32_t slot = SlotOfUniqueId(fixId);
    if (slot < 0) {
        Log.Log("CRouteManager::FindDeccelPoint->No such waypoint with Unique Id %d ", fixId);
        return false;
    }
    // With less than 1 m/s to lose, or a speed below the target, the formula would give a tiny or
    // negative distance, so the fixed 3000 m is used.
    if (fromSpeed - 1.0 < toSpeed) {
        return ComputeGeogPositionOld(slot, kMinimumDeccelDistance);
    }
    // One second per knot of speed lost, at least 3000 m unless the leg into the fix is short. The
    // point goes back along that leg, so that leg bounds it (the leg before it bounded it once, and
    // a hold at a fix after a short leg could not be entered); at the TO waypoint only the part of
    // the leg still ahead of the aircraft does.
    double distance = fromSpeed * (fromSpeed - toSpeed) / kMetresPerSecondPerKnot;
    const CWayPoint* const a = slot >= 1 ? UsedSlot(slot - 1) : nullptr;
    const CWayPoint* const b = UsedSlot(slot);
    if (a != nullptr && b != nullptr) {
        const GeoPosition pa{a->GetLongitude(false), a->GetLatitude(false), 0.0};
        const GeoPosition pb{b->GetLongitude(false), b->GetLatitude(false), 0.0};
        double leg = GreatCircleDistance(pa, pb);
        if (slot == 1 && b == ToWayPoint && DistanceToTo < leg) {
            leg = DistanceToTo;
        }
        // From 120 to 100 m/s the speed lost is 38.9 kt, so 38.9 s at 120 m/s give about 4665 m.
        // On a 5000 m leg the upper bound of 80 percent cuts this to 4000 m.
        distance = Limit(kMinimumDeccelDistance, distance, kPrecedingLegShare * leg);
    } else if (distance < kMinimumDeccelDistance) {
        distance = kMinimumDeccelDistance;
    }
    return ComputeGeogPosition(slot, distance);
}

// Puts a deceleration point and a hold in front of the fix: with the fix in slot 4, the
// deceleration point takes slot 4 and the hold slot 5. Returns the new waypoint count, not an id,
// or -1 on failure.
int32_t CRouteManager::InsertHoldWayPoint(int32_t fixId)
{
    CWayPoint* const fix = AcquireWayPoint(fixId);
    if (fix == nullptr) {
        Log.Log("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id %d ", fixId);
        return -1;
    }
    fix->SetTurnCentre(GeoPosition{kClearedTurnCentre, kClearedTurnCentre, 0.0});
    const double speed = GetDefaultHoldSpeed();
    // Must run before the first insertion, since it finds the fix and the leg into it by their
    // present slots.
    if (!FindDeccelPoint(fix->GetTgtVtas(), speed, fixId)) {
        return -1;
    }
    const int32_t slot = SlotOfUniqueId(fixId);
    waypoint deccel = HoldRecord(*fix, fix->GetName(), " ", TEMP_DECCEL_WAYPOINT, kHoldPhase, speed);
    // Both position pairs are replaced, because HoldRecord filled them with the fix's own
    // coordinates.
    deccel.lat = deccel.orig_lat = ComputedPosition.Latitude;
    deccel.lon = deccel.orig_lon = ComputedPosition.Longitude;
    if (InsertWayPoint(deccel, slot) < 0) {
        return -1;
    }
    CWayPoint* const deccelPoint = GetWayPoint(slot);
    deccelPoint->SetSlot(static_cast<uint16_t>(slot));
    deccelPoint->SetTgtVtas(speed);
    deccelPoint->ClearTurnPoints();
    waypoint holdRecord = HoldRecord(*fix, "HOLD", " ", TEMP_HOLD_WAYPOINT, kHoldPhase, speed);
    if (InsertWayPoint(holdRecord, slot + 1) < 0) {
        // No half hold stays in the plan.
        DeleteWayPoint(slot);
        return -1;
    }
    CWayPoint* const hold = GetWayPoint(slot + 1);
    hold->SetSlot(static_cast<uint16_t>(slot + 1));
    hold->SetHoldDescription(fix->GetCourse(), HoldLegTimeFor(fix->GetTgtAlt()), speed, fix->GetLatitude(false),
                             fix->GetLongitude(false), fix->GetName());
    hold->SetHoldState(kDefinedHoldState);
    hold->SetTgtVtas(speed);
    // The link uses the unique id, which stays valid when later insertions move the hold to
    // another slot.
    fix->SetHoldId(hold->GetUniqueId());
    Log.Log("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", hold->GetUniqueId());
    LogWayPointIndex();
    return GetWayPointCount();
}

int32_t CRouteManager::InsertHoldWayPoint(int32_t fixId, bool leftTurn, const char* name)
{
    const CWayPoint* const fix = AcquireWayPoint(fixId);
    // An unknown fix gives course 0.0 only to get past this line; InsertProcedureHold looks the
    // fix up again and returns -1.
    const double course = fix != nullptr ? fix->GetCourse() : 0.0;
    return InsertProcedureHold(fixId, leftTurn, course, name, true);
}

int32_t CRouteManager::InsertHoldWayPoint(int32_t fixId, bool leftTurn, double inboundCourse, const char* name)
{
    return InsertProcedureHold(fixId, leftTurn, inboundCourse, name, false);
}

// Inserts a hold without a deceleration point in the slot the fix had. The kind depends on the
// caller and the fix: MAPPHOLD for a missed approach or for a fix of type MAPPWPT or MAPPFIX,
// otherwise TEMP_HOLD_WAYPOINT. Leg time comes from the fix's target altitude, speed is the fixed
// 50 m/s.
int32_t CRouteManager::InsertProcedureHold(int32_t fixId, bool leftTurn, double inboundCourse, const char* name,
                                           bool missedApproach)
{
    CWayPoint* const fix = AcquireWayPoint(fixId);
    if (fix == nullptr) {
        Log.Log("CRouteManager::InsertHoldWayPoint->No such waypoint with Unique Id %d ", fixId);
        return -1;
    }
    fix->SetTurnCentre(GeoPosition{kClearedTurnCentre, kClearedTurnCentre, 0.0});
    const char* const given = name != nullptr ? name : "";
    const bool mappFix = fix->GetType() == MAPPWPT || fix->GetType() == MAPPFIX;
    waypoint record{};
    if (missedApproach) {
        record = HoldRecord(*fix, given, " ", MAPPHOLD, kProcedureHoldPhase, kProcedureHoldSpeed);
    } else if (mappFix) {
        record = HoldRecord(*fix, "HOLD", leftTurn ? " L" : " R", MAPPHOLD, kProcedureHoldPhase, kProcedureHoldSpeed);
    } else {
        record = HoldRecord(*fix, given, " ", TEMP_HOLD_WAYPOINT, kProcedureHoldPhase, kProcedureHoldSpeed);
    }
    const int32_t slot = SlotOfUniqueId(fixId);
    if (InsertWayPoint(record, slot) < 0) {
        return -1;
    }
    CWayPoint* const hold = GetWayPoint(slot);
    hold->SetSlot(static_cast<uint16_t>(slot));
    hold->SetHoldDescription(inboundCourse, HoldLegTimeFor(fix->GetTgtAlt()), kProcedureHoldSpeed,
                             fix->GetLatitude(false), fix->GetLongitude(false), fix->GetName());
    // The waypoint adds its magnetic variation to the course itself.
    hold->SetHoldDefinition(leftTurn, inboundCourse);
    hold->SetHoldState(kDefinedHoldState);
    char label[kLabelSize];
    // An inbound course of 90 is labelled "C090^". This label is set after the insertion, in place
    // of the one given in the record.
    SafeSprintf(label, kLabelSize, "C%03d%c", plat::SaturateToInt<int32_t>(inboundCourse), '^');
    hold->SetAirway(label);
    hold->SetTgtVtas(kProcedureHoldSpeed);
    fix->SetHoldId(hold->GetUniqueId());
    Log.Log("CRouteManager::InsertHoldWayPoint->Associated Hold Id is %d ", hold->GetUniqueId());
    LogWayPointIndex();
    return GetWayPointCount();
}

void CRouteManager::InsertTempHold()
{
    InsertTemporaryFlightPlan();
    ClearOffsetsFromHold();
    UpDateToFrom();
}

// Removes the temporary holds together with their deceleration points, which InsertHoldWayPoint
// creates as a pair. The temporary flag is updated last, when these waypoints are gone.
void CRouteManager::EraseTempHold()
{
    DeleteAllOfKind(TEMP_HOLD_WAYPOINT);
    DeleteAllOfKind(TEMP_DECCEL_WAYPOINT);
    DeleteAllOfKind(TMPPPOS);
    UpdateTemporaryFlag();
}

// Copies the geometry of a waypoint's hold into the hold data that the steps of GetHoldCourse
// steer by. Returns false without changing that data if the point is null, has no hold definition
// (state 0) or yields no record.
bool CRouteManager::InitialiseHoldPatern(CWayPoint* point)
{
    if (point == nullptr) {
        Log.Log("CRouteManager::InitialiseHoldPatern->NULL waypoint given");
        return false;
    }
    if (point->GetHoldState() == 0) {
        return false;
    }
    const double speed = GetHoldSpeed();
    Log.Log("CRouteManager::InitialiseHoldPatern->For VTAS %f", speed * kKnotsPerMetrePerSecond);
    // Comes before GetNavRecord, so that the display block read below belongs to a pattern set up
    // for the current speed.
    point->InitialiseHold(speed);
    waypoint record{};
    if (FmcRecord == nullptr || !point->GetNavRecord(record)) {
        Log.Log("CRouteManager::InitialiseHoldPatern->Unable to get Hold waypoint Info");
        return false;
    }
    RouteHoldBlock& hold = FmcRecord->HoldData;
    const bool left = point->GetHoldTurn() == 1;
    const HoldEndPoints ends = ReadHoldEndPoints(record.tail.Hold, left);
    hold.TurnDirection = left ? 1 : 0;
    hold.FixEndLongitude = ends.FixEndLongitude;
    hold.FixEndLatitude = ends.FixEndLatitude;
    hold.OutboundEndLongitude = ends.OutboundEndLongitude;
    hold.OutboundEndLatitude = ends.OutboundEndLatitude;
    hold.InboundCourse = record.tail.Hold.InboundCourse;
    // An inbound course of 090 gives -90 and, after the correction, 270; 270 gives 090 directly.
    hold.OutboundCourse = hold.InboundCourse - 180.0;
    if (hold.OutboundCourse < 0.0) {
        hold.OutboundCourse += 360.0;
    }
    // The TO hold's leg time; a page initialising a hold that is not the TO takes its own.
    const CWayPoint* const to = HoldToWayPoint();
    HoldLegTime = to != nullptr ? to->GetHoldTime() : point->GetHoldTime();
    // Read by the safety rule in GetHoldCourse: 60 s legs allow 180 s outbound.
    HoldMaxStateTime = 3.0 * HoldLegTime;
    Log.Log("CRouteManager::InitialiseHoldPatern->Initialised Hold Waypoint steering Data");
    return true;
}

// Gives the waypoint in slot 1 only if it is a hold of one of the two active kinds. A temporary
// hold is therefore never the TO hold, and null is a normal answer that callers must test.
CWayPoint* CRouteManager::HoldToWayPoint() const
{
    CWayPoint* const to = UsedSlot(1);
    if (to == nullptr) {
        return nullptr;
    }
    const int32_t kind = to->GetType();
    return kind == HOLD_WAYPOINT || kind == DATABASE_HOLD_WYPT ? to : nullptr;
}

// Called by the steps of the hold in their first frame. Hold data is renewed first and the wind
// last, because ComputeHoldWind needs the inbound course and turn direction just stored. The speed
// used for the pattern therefore contains the crosswind of the previous update.
void CRouteManager::UpdateHoldPatern()
{
    CWayPoint* const to = UsedSlot(1);
    if (to == nullptr) {
        Log.Log("CRouteManager::UpdateHoldPatern->NULL waypoint for TO_WAYPOINT");
        return;
    }
    if (HoldToWayPoint() == nullptr) {
        Log.Log("CRouteManager::UpdateHoldPatern->This is not a hold waypoint");
        return;
    }
    if (!InitialiseHoldPatern(to)) {
        // A failure is only logged; the state, circuit and wind below are still updated, with the
        // hold data left from before.
        Log.Log("CRouteManager::UpdateHoldPatern->Unable to update Hold");
    }
    // State 1 marks a defined hold, 2 one being flown and 3 one being flown with its exit armed.
    to->SetHoldState(IsHoldExitArmed() ? 3 : 2);
    to->SetHoldPhase(GetHoldCircuit());
    to->SetHoldFlag(HoldEntryFlag);
    ComputeHoldWind();
}

// Splits the wind into parts along and across the inbound course. A 20 m/s wind at 30 degrees
// gives 17.3 along and 10 across; W1 is then 10 for a left-hand hold and -10 for a right-hand one,
// and W2 is always its opposite.
void CRouteManager::ComputeHoldWind()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const double speed = FmcRecord->HostInputs.AmbientWindSpeed;
    const double angle = AngleDifference(NormaliseAngle180(FmcRecord->HoldData.InboundCourse),
                                         NormaliseAngle180(FmcRecord->HostInputs.AmbientWindDirection));
    const double radians = angle * 0.017453292519943295;
    const double across = speed * std::sin(radians);
    HoldWindAlong = speed * std::cos(radians);
    HoldWindAgainst = -HoldWindAlong;
    const bool left = FmcRecord->HoldData.TurnDirection == 1;
    HoldWindW1 = left ? across : -across;
    HoldWindW2 = -HoldWindW1;
}

// Adds the size of the crosswind to the true airspeed, whichever side it blows from: 120 m/s with
// 10 m/s across gives 130. The larger value widens the pattern and the distances derived from it.
double CRouteManager::GetHoldSpeed() const
{
    if (FmcRecord == nullptr) {
        return kDefaultHoldSpeed;
    }
    return FmcRecord->HostInputs.HostTrueAirspeed + std::fabs(HoldWindW1);
}
