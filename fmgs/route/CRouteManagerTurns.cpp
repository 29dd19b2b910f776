#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"

#include <cmath>

namespace {
constexpr double kCRouteManagerTurnsDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 1.0 / kCRouteManagerTurnsDegreesPerRadian;
constexpr double kNoTurnChange = 1.1;       // degrees of track change flown without a turn
constexpr double kMinTurnAngle = 2.0;       // degrees between the legs: below it a reversal
constexpr double kMaxBank = 30.0;           // degrees
constexpr double kMinBank = 0.1;
constexpr double kLoadFactor = 1.15;
constexpr double kGravity = 9.8065;
constexpr double kRadiusMargin = 250.0;     // m
constexpr double kMaxRadius = 75000.0;
constexpr double kMinSpeed = 1.0;           // m/s
constexpr double kMinSensorSpeed = 60.0;
constexpr double kDescentSpeedMargin = 7.716684500781957;  // 15 kt
constexpr double kMinAnticipation = 800.0;  // m
constexpr double kDirectedTurnSpeed = 2.0;  // m/s without a sensor speed
constexpr double kNoCentre = -99.0;
constexpr double kLeastReversalAngle = 45.0;  // degrees between the legs: track changes above 135

GeoPosition CRouteManagerTurnsPositionOf(const CWayPoint& point)
{
    return GeoPosition{point.GetLong(), point.GetLat(), 0.0};
}

// The point at the course and distance; false when it cannot be formed.
bool Reach(const GeoPosition& from, double course, double distance, GeoPosition& out)
{
    GeoPoint point{};
    if (!PositionFromCourseAndDistance(from, course, distance, point)) {
        return false;
    }
    out = ToGeoPosition(point);
    return true;
}

double Wrap180(double change)
{
    if (change > 180.0) {
        return change - 360.0;
    }
    return change < -180.0 ? change + 360.0 : change;
}

// A fly-by turn starts its anticipation distance before the waypoint: r x tan of half the track
// change, more than 2.4 radii beyond 135 degrees (54 NM for the 169 degrees back from DVR towards
// OCK at M0.76). Such a reversal can need more than the leg that leads to the waypoint, after the
// turn at its start: it cannot be flown by, it would begin before the leg does, and the
// predictions, kept on the leg's straight part, found none (T/C stood at DET, the waypoint before
// DVR). The aircraft then flies to the waypoint and joins the next leg from there.
bool FitsTheLegBefore(const CWayPoint& previous, const CWayPoint& point, double angle, double anticipation)
{
    if (std::fabs(angle) >= kLeastReversalAngle) {
        return true;
    }
    const double leg = GreatCircleDistance(CRouteManagerTurnsPositionOf(previous), CRouteManagerTurnsPositionOf(point));
    return anticipation <= leg - previous.GetLegStraightStart();
}
} // namespace

bool CRouteManager::ComputeTurnAngle(double outbound, double inbound, double& angle, bool& right)
{
    double change = NormaliseAngle180(outbound) - NormaliseAngle180(inbound);
    if (!(change <= -kNoTurnChange || change >= kNoTurnChange)) {
        return false;
    }
    change = Wrap180(change);
    right = change >= 0.0;
    angle = Wrap180(right ? 180.0 - change : 180.0 + change);
    return angle != 0.0 && angle >= -180.0 && angle <= 180.0;
}

double CRouteManager::ComputeTurnRadius(double angle, double speed)
{
    if (!(speed >= kMinSpeed)) {
        return 0.0;
    }
    const double bank = std::fabs(Limit(-kMaxBank, 3.0 * angle, kMaxBank));
    if (!(bank >= kMinBank)) {
        return 0.0;
    }
    const double a = std::fabs(std::sin(bank * kRadiansPerDegree) * kLoadFactor * kGravity);
    return Limit(0.0, speed * speed / (a + 1e-10) + kRadiusMargin, kMaxRadius);
}

double CRouteManager::GetActualTurnSpeed(double fallback) const
{
    double speed = 0.0;
    if (FmcRecord != nullptr) {
        for (const SensorSpeedRecord& source : FmcRecord->SensorSpeed) {
            if (source.Valid != 0) {
                speed = source.Speed;
                break;
            }
        }
    }
    return speed >= kMinSensorSpeed ? speed : fallback;
}

void CRouteManager::ClearLegTurn(CWayPoint* point, CWayPoint* previous)
{
    if (point == nullptr || previous == nullptr) {
        return;
    }
    const GeoPosition at = CRouteManagerTurnsPositionOf(*point);
    previous->SetLegStartPoint(at);
    previous->SetTurnExitPoint(at);
    previous->SetTurnCentre(GeoPosition{kNoCentre, kNoCentre, 0.0});
    previous->SetTurnDistance(0.0);
    previous->SetTurnRadius(0.0, 0);
    point->SetLegStraightStart(0.0);
}

void CRouteManager::ClearWayPointTurn(CWayPoint* point)
{
    if (point == nullptr) {
        return;
    }
    const GeoPosition at = CRouteManagerTurnsPositionOf(*point);
    point->SetLegStartPoint(at);
    point->SetTurnCentre(at);
    point->SetTurnExitPoint(at);
    point->SetTurnDistance(0.0);
    point->SetTurnRadius(0.0, 0);
    point->SetLegStraightStart(0.0);
}

void CRouteManager::UpdateSmallTurn(CWayPoint* previous, CWayPoint* next)
{
    if (previous != nullptr && next != nullptr && next->IsLegTurnGiven()) {
        next->SetSmallTurn(std::fabs(AngleDifference(previous->GetCourse(), next->GetCourse())) < 90.0 ? 1 : 0);
    }
}

void CRouteManager::ComputeLegTurn(CWayPoint* point, CWayPoint* previous, bool permitted)
{
    if (point == nullptr || previous == nullptr) {
        return;
    }
    const double in = previous->GetCourse();
    double out = point->GetCourse();
    double angle = 0.0;
    bool right = false;
    if (!permitted || point->IsDiscOrEnd() || !ComputeTurnAngle(out, in, angle, right) ||
        std::fabs(angle) < kMinTurnAngle) {
        ClearLegTurn(point, previous);
        return;
    }
    const bool isTo = point == ToWayPoint || point->IsToWayPoint();
    double speed = isTo ? GetActualTurnSpeed(previous->GetTgtVtas())
                        : GetPlannedTurnSpeed(previous->GetTgtVtas(), point->GetTgtVtas(), angle);
    if (FmcRecord != nullptr && FmcRecord->HostInputs.FlightPhase == FmgsPhase::Descent) {
        speed += kDescentSpeedMargin;
    }
    const double radius = ComputeTurnRadius(angle, speed);
    const double anticipation = std::tan((90.0 - angle / 2.0) * kRadiansPerDegree) * radius;
    if (radius == 0.0 || !(anticipation >= kMinAnticipation) || !FitsTheLegBefore(*previous, *point, angle, anticipation)) {
        ClearLegTurn(point, previous);
        return;
    }
    GeoPosition turnPoint = CRouteManagerTurnsPositionOf(*point);
    const bool flyOver = point->IsMarked();
    if (flyOver) {
        if (!Reach(turnPoint, in, anticipation, turnPoint)) {
            ClearLegTurn(point, previous);
            return;
        }
        const CWayPoint* const next = UsedSlot(point->GetSlot() + 1);
        if (next != nullptr) {
            out = GreatCircleCourse(turnPoint, CRouteManagerTurnsPositionOf(*next)) * kCRouteManagerTurnsDegreesPerRadian;
        }
    }
    GeoPosition start{};
    GeoPosition exit{};
    GeoPosition centre{};
    if (!Reach(turnPoint, Normalise360(in + 180.0), anticipation, start) ||
        !Reach(turnPoint, Normalise360(out), anticipation, exit) ||
        !Reach(start, Normalise360(right ? in + 90.0 : in - 90.0), radius, centre)) {
        ClearLegTurn(point, previous);
        return;
    }
    previous->SetLegStartPoint(start);
    previous->SetTurnCentre(centre);
    previous->SetTurnExitPoint(exit);
    previous->SetTurnDistance(flyOver ? 0.0 : anticipation);
    previous->SetTurnRadius(radius, right ? 1 : 0);
    point->SetLegStraightStart(anticipation);
}

bool CRouteManager::ComputeDirectedTurn(bool left, CWayPoint* point, CWayPoint* previous)
{
    if (point == nullptr || previous == nullptr || point->IsDiscOrEnd()) {
        return false;
    }
    // A turn computed from the aircraft position stays as it was.
    if (point->IsTurnFromPpos()) {
        return true;
    }
    GeoPosition start = CRouteManagerTurnsPositionOf(*previous);
    if (FmcRecord != nullptr && point->GetUniqueId() == FmcRecord->SequencedToId) {
        const GeoPosition aircraft = AircraftPosition();
        if (!Reach(aircraft, FmcRecord->HostInputs.AircraftTrack, kDirectedTurnLead, start)) {
            start = aircraft;
        }
        point->SetTurnFromPpos(1);
    } else {
        point->SetTurnFromPpos(0);
    }
    const bool isTo = point == ToWayPoint || point->IsToWayPoint();
    const double speed = isTo ? GetActualTurnSpeed(kDirectedTurnSpeed) : point->GetTgtVtas();
    const double radius = ComputeTurnRadius(90.0, speed);
    if (radius == 0.0) {
        return false;
    }
    const double inbound = previous->GetInboundCourse();
    GeoPosition centre{};
    if (!Reach(start, Normalise360(left ? inbound - 90.0 : inbound + 90.0), radius, centre)) {
        return false;
    }
    const GeoPosition target = CRouteManagerTurnsPositionOf(*point);
    const double d = GreatCircleDistance(centre, target);
    const double c = InitialCourse(centre, target, 0);
    // atan, not acos: the flown paths of stored plans follow this tangent.
    const double a = d > 0.0 ? std::atan(radius / d) : c / 2.0;
    GeoPosition exit{};
    if (!Reach(centre, Normalise360((left ? c + a : c - a) * kCRouteManagerTurnsDegreesPerRadian), radius, exit)) {
        return false;
    }
    point->SetLegStartPoint(start);
    point->SetTurnCentre(centre);
    point->SetTurnExitPoint(exit);
    point->SetTurnRadius(radius, left ? 0 : 1);
    return true;
}
