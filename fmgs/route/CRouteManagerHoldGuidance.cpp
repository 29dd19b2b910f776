// The start of a hold (entry choice and entry points), the commanded-course turn, the leg-end test,
// the crew's exit and cancel, and the hold queries of the guidance and the diagnostic page.
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"

#include <cmath>

namespace {
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr float kNoEntryLongitude = -190.0F;
constexpr float kNoEntryLatitude = -99.0F;
constexpr double kSnapTolerance = 20.0;         // degrees
constexpr double kAtTurnPoint = 500.0;          // m
constexpr double kCloseToTurnPoint = 4500.0;    // m
constexpr double kFlyingAwayLimit = 5.0;        // s
constexpr double kAbeamTolerance = 5.0;         // degrees either side of the perpendicular
constexpr double kTearDropSide = 7000.0;        // m
constexpr double kTearDropLegShare = 0.6;
constexpr double kParallelSide = 3000.0;        // m
constexpr double kParallelLeg = 12000.0;        // m
constexpr double kMinEntryOffset = 2000.0;      // m
constexpr double kMaxEntryOffset = 4500.0;      // m

bool MovePoint(const GeoPosition& from, double course, double distance, GeoPosition& out)
{
    GeoPoint point{};
    if (!PositionFromCourseAndDistance(from, CRouteManager::WrapCourse(course), distance, point)) {
        return false;
    }
    out = ToGeoPosition(point);
    return true;
}
} // namespace

double CRouteManager::WrapCourse(double a)
{
    const double r = std::fmod(a, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

double CRouteManager::HoldHeading() const
{
    return FmcRecord != nullptr ? FmcRecord->CurrentHeading : 0.0;
}

double CRouteManager::HoldTrack() const
{
    return FmcRecord != nullptr ? Angle180To360(FmcRecord->HostInputs.AircraftTrack) : 0.0;
}

bool CRouteManager::StartHold(CWayPoint* hold)
{
    if (!InitialiseHoldPatern(hold) || FmcRecord == nullptr) {
        return false;
    }
    RouteHoldBlock& data = FmcRecord->HoldData;
    data.CommandedCourse = data.InboundCourse;
    HoldTurnLegTimer = 0.0;
    HoldPreviousDistance = 0.0;
    HoldStateTimer = 0.0;
    FlyingAwayTimer = 0.0;
    ComputeHoldWind();
    // The aircraft's heading relative to the inbound course picks the entry.
    const double relative = WrapCourse(HoldHeading() - data.InboundCourse);
    const bool left = data.TurnDirection == 1;
    int32_t entry = 0;
    if (relative >= 90.0 && relative < 180.0) {
        entry = left ? 7 : 6;
    } else if (relative >= 180.0 && relative < 270.0) {
        entry = left ? 6 : 7;
    }
    LastHoldState = 0;
    data.HoldCircuit = -1;
    HoldInboundLeg = 1;
    HoldEntryTimer = 0.0;
    HoldEntryFlag = 0;
    UpdateHoldPatern();
    for (auto& point : EntryPoints.Points) {
        point[0] = kNoEntryLongitude;
        point[1] = kNoEntryLatitude;
    }
    EntryPoints.Offset = -1.0F;
    HoldFix = GeoPosition{hold->GetLongitude(false), hold->GetLatitude(false), 0.0};
    if (entry != 0) {
        MakeTearDropPoints(*hold, entry == 7);
        HoldEntryFlag = 1;
    } else {
        const double track = HoldTrack();
        if (track >= 0.0) {
            data.CommandedCourse = track;
        }
    }
    data.HoldState = entry;
    return true;
}

bool CRouteManager::MakeTearDropPoints(const CWayPoint& hold, bool parallel)
{
    if (FmcRecord == nullptr) {
        return false;
    }
    const RouteHoldBlock& data = FmcRecord->HoldData;
    const double side = data.TurnDirection == 1 ? 1.0 : -1.0;
    const double outbound = data.OutboundCourse;
    const double inbound = data.InboundCourse;
    const GeoPosition fix{hold.GetLongitude(false), hold.GetLatitude(false), 0.0};
    const double offset = Limit(kMinEntryOffset, hold.GetHoldTurnRadius(), kMaxEntryOffset);
    const char* const name = parallel ? "paralelle" : "Tear Drop";
    GeoPosition points[4]{};
    const bool a = parallel ? MovePoint(fix, inbound + side * 135.0, kParallelSide, points[0])
                            : MovePoint(fix, outbound + side * 45.0, kTearDropSide, points[0]);
    if (!a) {
        Log.Log("CRouteManager::MakeTearDropPoints->Could not compute %s Pt A", name);
        return false;
    }
    const double legB = parallel ? kParallelLeg
                                 : HoldLegTime * FmcRecord->HostInputs.HostTrueAirspeed * kTearDropLegShare;
    if (!MovePoint(points[0], outbound, legB, points[1])) {
        Log.Log("CRouteManager::MakeTearDropPoints->Could not compute %s Pt B", name);
        return false;
    }
    if (!parallel) {
        TearDropCourse = WrapCourse(InitialCourse(fix, points[1], 0) * kRadiansToDegrees);
        TearDropLength = GreatCircleDistance(fix, points[1]);
    }
    const double base = parallel ? inbound : outbound;
    const double courseC = base - side * (parallel ? 65.0 : 110.0);
    if (!MovePoint(points[1], courseC, 2.0 * offset, points[2])) {
        Log.Log("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt C");
        return false;
    }
    if (!MovePoint(points[2], base - side * 90.0, offset, points[3])) {
        Log.Log("CRouteManager::MakeTearDropPoints->Could not compute paralelle Pt D");
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        EntryPoints.Points[i][0] = static_cast<float>(points[i].Longitude);
        EntryPoints.Points[i][1] = static_cast<float>(points[i].Latitude);
    }
    EntryPoints.Offset = static_cast<float>(offset);
    return true;
}

bool CRouteManager::AnglesWithin(double a, double b, double tolerance)
{
    return std::fabs(NormaliseAngle180(a - b)) < tolerance;
}

double CRouteManager::TurnTowardCourseBy(double target, double step)
{
    if (FmcRecord == nullptr) {
        return -1.0;
    }
    RouteHoldBlock& data = FmcRecord->HoldData;
    double course = data.CommandedCourse + (data.TurnDirection == 1 ? -step : step);
    course = WrapCourse(course);
    if (AnglesWithin(course, target, kSnapTolerance)) {
        course = target;
    }
    data.CommandedCourse = course;
    return course;
}

bool CRouteManager::CheckHoldLeg(double longitude, double latitude, double timeStep)
{
    const double d = GreatCircleDistance(AircraftPosition(), GeoPosition{longitude, latitude, 0.0});
    const bool away = HoldPreviousDistance < d;
    HoldPreviousDistance = d;
    HoldLegDistance = d;
    FlyingAwayTimer = away ? FlyingAwayTimer + timeStep : 0.0;
    if (d < kAtTurnPoint) {
        Log.Log("++++++ CRouteManager::CheckHoldLeg-> At Turn Point");
        return true;
    }
    if (away && d < kCloseToTurnPoint) {
        Log.Log("++++++ CRouteManager::CheckHoldLeg-> Close to Turn and flying away");
        return true;
    }
    if (FlyingAwayTimer > kFlyingAwayLimit) {
        Log.Log("++++++ CRouteManager::CheckHoldLeg-> Flying away for more than 5 seconds");
        return true;
    }
    return false;
}

void CRouteManager::SetHoldExit(bool armed)
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->HoldData.HoldExitArmed = armed ? 1 : 0;
    if (!armed) {
        FmcRecord->HoldData.HoldExitNow = 0;
    }
    CWayPoint* const to = HoldToWayPoint();
    if (to != nullptr) {
        to->SetHoldExitArmed(armed ? 1 : 0);
        UpdateHoldPatern();
    }
}

void CRouteManager::ResumeHold()
{
    CWayPoint* const to = HoldToWayPoint();
    if (!IsHoldExitArmed() || to == nullptr) {
        return;
    }
    to->SetHoldTime(HoldLegTimeFor(FmcRecord->HostInputs.AircraftAltitude));
    SetHoldExit(false);
}

void CRouteManager::CancelHold()
{
    if (FmcRecord != nullptr) {
        FmcRecord->HoldData.HoldState = kNotInHold;
        FmcRecord->HoldData.RouteStateFlag = 0;
    }
    ResetHoldFlags();
}

bool CRouteManager::IsHoldExitArmed() const
{
    return FmcRecord != nullptr && FmcRecord->HoldData.HoldExitArmed != 0;
}

bool CRouteManager::GetHoldFlag() const
{
    return IsHoldExitArmed();
}

bool CRouteManager::GetRouteStateFlag() const
{
    return FmcRecord != nullptr && FmcRecord->HoldData.RouteStateFlag != 0;
}

int32_t CRouteManager::GetHoldState() const
{
    return FmcRecord != nullptr ? FmcRecord->HoldData.HoldState : kNotInHold;
}

void CRouteManager::SetHoldStateWord(int32_t state)
{
    if (FmcRecord != nullptr) {
        FmcRecord->HoldData.HoldState = state;
    }
}

int32_t CRouteManager::GetHoldCircuit() const
{
    return FmcRecord != nullptr ? FmcRecord->HoldData.HoldCircuit : -1;
}

bool CRouteManager::GetHoldLegEndPoint(double& longitude, double& latitude) const
{
    if (FmcRecord == nullptr) {
        return false;
    }
    const RouteHoldBlock& data = FmcRecord->HoldData;
    switch (data.HoldState) {
    case 0:
    case 3:
        longitude = data.FixEndLongitude;
        latitude = data.FixEndLatitude;
        return true;
    case 1:
    case 2:
    case 9:
        longitude = data.OutboundEndLongitude;
        latitude = data.OutboundEndLatitude;
        return true;
    default:
        return false;
    }
}

void CRouteManager::GetHoldEntryPoints(HoldEntryPoints& out) const
{
    out = EntryPoints;
}

void CRouteManager::GetHoldData(RouteHoldBlock& out) const
{
    out = FmcRecord != nullptr ? FmcRecord->HoldData : RouteHoldBlock{};
}

bool CRouteManager::IsAbeamHoldFix(double heading) const
{
    const double bearing = GetBearingToHoldFix();
    return std::fabs(std::fabs(NormaliseAngle180(bearing - heading)) - 90.0) <= kAbeamTolerance;
}

double CRouteManager::GetBearingToHoldFix() const
{
    return WrapCourse(GreatCircleCourse(AircraftPosition(), HoldFix) * kRadiansToDegrees);
}
