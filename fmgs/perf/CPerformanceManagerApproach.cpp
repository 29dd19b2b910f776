// The approach speeds VLS and VAPP from the flight control computers' stall speeds and the
// landing wind, and the small functions the predictions share: the prediction range, the
// altitude-constraint tests, the hold, take-off and origin targets and the T/D helpers. m/s, m,
// degrees.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"

#include <algorithm>

namespace {
constexpr double kNoTargetTas = 52.0;         // m/s: below it a waypoint has no target of its own (50)
constexpr double kMinWindCorrection = 2.5722; // m/s (5 kt)
constexpr double kMaxWindCorrection = 7.7166; // m/s (15 kt)
constexpr double kWindCorrectionFactor = 0.333;
constexpr double kVlsFactor = 1.23;
constexpr double kMinLandingWeight = 1.0; // kg
constexpr double kA330Conf3Flaps = 26.0;  // degrees
constexpr double kA330FullFlaps = 32.0;
constexpr double kA320Conf3Flaps = 20.0;
constexpr double kA320FullFlaps = 40.0;
constexpr double kMinTakeOffSpeed = 50.0; // m/s
constexpr double kMaxTakeOffSpeed = 150.0;
constexpr double kApproachPathGradient = 0.052407779283041196; // tan 3 degrees

int32_t CodeOf(const CWayPoint* point)
{
    return point->GetAltConstraint();
}

bool EndsPredictions(int32_t kind)
{
    return IsOneOf(kind, {DISC_WAYPOINT, END_WAYPOINT, END_OF_ROUTE_WAYPOINT, TEMPORAY_WAYPOINT, TEMP_SID_WAYPOINT,
                          TEMP_STAR_WAYPOINT});
}
} // namespace

// The altitudes of the approach come first: its target speeds are CAS at those altitudes. A plan
// with an approach and no arrival (no STAR slot: 0) gets its approach speeds too; a STAR from slot 1
// leaves them alone.
void CPerformanceManager::ApproachPredictions()
{
    PredictApproachAltitudes();
    if (PredictsApproachSpeeds()) {
        ComputeApproachSpeeds();
        SetApproachTargetSpeeds();
    }
}

bool CPerformanceManager::PredictsApproachSpeeds() const
{
    return RouteManager != nullptr && RouteManager->GetFirstStarSlot() != 1;
}

// The descent is integrated back from its end slot (DECEL, else the intercept): the points from
// there to the runway had no estimate (an intercept fix at 0 ft on F-PLN before the runway). The
// descent goes on from DECEL to the intercept, which is met at its own altitude, and the points
// after it lie on the 3 degree path up from the runway, never above the point before them.
void CPerformanceManager::PredictApproachAltitudes()
{
    if (RouteManager == nullptr) {
        return;
    }
    const int32_t end = GetDescentEndSlot();
    const CWayPoint* const start = end > 0 ? RouteManager->GetWayPoint(end) : nullptr;
    const CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    const CWayPoint* const intercept = RouteManager->GetIlsInterceptWayPoint();
    if (start == nullptr || destination == nullptr || !(start->GetPredAlt() > 0.0)) {
        return;
    }
    const double runway = destination->GetPredAlt();
    const bool interceptAhead = intercept != nullptr && intercept->GetDistFromStart() > start->GetDistFromStart();
    const double interceptAltitude =
        interceptAhead && IsAtConstraint(intercept) ? intercept->GetConstraintAlt() : start->GetPredAlt();
    double altitude = start->GetPredAlt();
    bool final = !interceptAhead;
    for (int32_t slot = end + 1; slot < RouteManager->GetNumberOfWayPoints(); ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr || point == destination || EndsPredictions(point->GetType())) {
            return;
        }
        final = final || point == intercept;
        double along = interceptAltitude;
        if (!final) {
            // Between DECEL and the intercept: on the straight line from one to the other.
            const double span = intercept->GetDistFromStart() - start->GetDistFromStart();
            const double share = (point->GetDistFromStart() - start->GetDistFromStart()) / span;
            along = start->GetPredAlt() + (interceptAltitude - start->GetPredAlt()) * Limit(0.0, share, 1.0);
        }
        const double path = runway + kApproachPathGradient * (destination->GetDistFromStart() - point->GetDistFromStart());
        altitude = std::max(runway, std::min({altitude, along, final ? path : along}));
        point->SetPredAlt(altitude);
    }
}

// From DECEL the aircraft slows to VAPP by the ILS intercept and flies the final at VAPP (a speed
// the crew gave the intercept is kept). The intercept's own target was the speed of a waypoint
// without one, and the final was timed at the 97 kt floor of the ground speed. Points between
// DECEL and the intercept keep DECEL's speed at most (a waypoint left behind DECEL kept the speed
// of its descent, and the turn it gave DECEL no straight leg to stand on).
void CPerformanceManager::SetApproachTargetSpeeds()
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    CWayPoint* const intercept = RouteManager->GetIlsInterceptWayPoint();
    if (destination == nullptr || intercept == nullptr) {
        return;
    }
    const bool crewSpeed = PerfRecord != nullptr && PerfRecord->IlsInterceptSpeed > 0.0;
    if (!crewSpeed && FmcRecord->Vapp > 0.0) {
        intercept->SetTgtCas(FmcRecord->Vapp);
    }
    const double approach = intercept->GetTgtCas();
    double decel = 0.0;
    bool final = false;
    for (int32_t i = 0; i < RouteManager->GetNumberOfWayPoints(); ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || point == destination) {
            break;
        }
        if (point->GetType() == ILS_DECEL_WAYPOINT) {
            point->SetTgtCas(kIlsDecelCas);
            decel = kIlsDecelCas;
        } else if (point == intercept) {
            final = true;
        } else if (final && !point->HasSpdConstraint()) {
            point->SetTgtCas(approach);
        } else if (decel > 0.0 && (point->GetTgtVtasRaw() < kNoTargetTas || point->GetTgtCas() > decel)) {
            point->SetTgtCas(decel);
        }
    }
    destination->SetTgtCas(approach);
}

void CPerformanceManager::ComputeApproachSpeeds()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    if (LandingWeight < kMinLandingWeight) {
        r.Vapp = -1.0;
        r.Vls = -1.0;
        return;
    }
    const CWayPoint* const intercept = RouteManager->GetIlsInterceptWayPoint();
    const double course =
        intercept != nullptr ? intercept->GetCourse() : static_cast<double>(r.HostInputs.AircraftTrack);
    // The wind blows towards the reciprocal of its direction; along the course a tail wind is
    // positive.
    ComponentRecord wind{r.LandingWindSpeed, ReciprocalCourse(r.LandingWindDirection), course, 0.0, 0.0};
    ResolveComponents(wind);
    const double headwind = -wind.Along;
    const double correction = Limit(kMinWindCorrection, kWindCorrectionFactor * headwind, kMaxWindCorrection);
    const bool a320 = IsA320Family != 0;
    const double stallConf3 = a320 ? A320Fcc.GetStallSpeed(kA320Conf3Flaps, LandingWeight)
                                   : A330Fcc.GetStallSpeed(kA330Conf3Flaps, LandingWeight);
    const double stallFull = a320 ? A320Fcc.GetStallSpeed(kA320FullFlaps, LandingWeight)
                                  : A330Fcc.GetStallSpeed(kA330FullFlaps, LandingWeight);
    const double vlsConf3 = kVlsFactor * stallConf3;
    const double vlsFull = kVlsFactor * stallFull;
    r.VappConf3 = vlsConf3 + correction;
    r.VappFull = vlsFull + correction;
    const bool conf3 = r.Config3 != 0;
    r.Vls = conf3 ? vlsConf3 : vlsFull;
    if (r.VappEntered == 0) {
        r.Vapp = conf3 ? r.VappConf3 : r.VappFull;
    }
}

void CPerformanceManager::SetVapp(double vapp)
{
    if (FmcRecord != nullptr) {
        FmcRecord->Vapp = vapp;
        FmcRecord->VappEntered = 1;
    }
}

void CPerformanceManager::ClearVapp()
{
    if (FmcRecord != nullptr) {
        FmcRecord->VappEntered = 0;
    }
    ComputeApproachSpeeds();
}

int32_t CPerformanceManager::CountPredictionWaypoints()
{
    if (RouteManager == nullptr) {
        return 0;
    }
    const int32_t count = RouteManager->GetNumberOfWayPoints();
    for (int32_t i = 0; i < count; ++i) {
        const CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr && EndsPredictions(point->GetType())) {
            return i;
        }
    }
    return count;
}

bool CPerformanceManager::IsSpeedAltConstraint(const CWayPoint* point)
{
    return point != nullptr && CodeOf(point) >= SPD_ABOVE_ALT && CodeOf(point) <= SPD_ONLY;
}

bool CPerformanceManager::HasActiveAltConstraint(const CWayPoint* point)
{
    return point != nullptr && IsOneOf(CodeOf(point), {ABOVE_ALT, AT_ALT, BELOW_ALT, CSTR_UNABLE, SPD_ABOVE_ALT,
                                                       SPD_AT_ALT, SPD_BELOW_ALT});
}

bool CPerformanceManager::IsAtOrAboveConstraint(const CWayPoint* point)
{
    return point != nullptr && IsOneOf(CodeOf(point), {ABOVE_ALT, AT_ALT, SPD_ABOVE_ALT, SPD_AT_ALT});
}

bool CPerformanceManager::IsAtOrBelowConstraint(const CWayPoint* point)
{
    return point != nullptr && IsOneOf(CodeOf(point), {AT_ALT, BELOW_ALT, CSTR_UNABLE, SPD_AT_ALT, SPD_BELOW_ALT});
}

// A waypoint whose previous code is AT ALT passes whatever its own code.
bool CPerformanceManager::IsAtConstraint(const CWayPoint* point)
{
    if (point == nullptr) {
        return false;
    }
    const int32_t c = CodeOf(point);
    const int32_t p = point->GetPrevAltConstraint();
    return c == AT_ALT || c == SPD_AT_ALT || (c == CSTR_UNABLE && p == SPD_AT_ALT) || p == AT_ALT;
}

bool CPerformanceManager::IsAboveConstraint(const CWayPoint* point)
{
    if (point == nullptr) {
        return false;
    }
    const int32_t c = CodeOf(point);
    const int32_t p = point->GetPrevAltConstraint();
    return c == ABOVE_ALT || c == SPD_ABOVE_ALT || (c == CSTR_UNABLE && p == SPD_AT_ALT) || p == AT_ALT;
}

bool CPerformanceManager::IsAnyAltConstraint(const CWayPoint* point)
{
    if (point == nullptr) {
        return false;
    }
    const std::initializer_list<int32_t> codes{ABOVE_ALT, AT_ALT, SPD_ABOVE_ALT, SPD_AT_ALT};
    return IsOneOf(CodeOf(point), codes) ||
           (CodeOf(point) == CSTR_UNABLE && IsOneOf(point->GetPrevAltConstraint(), codes));
}

void CPerformanceManager::SetTargetAltitude(CWayPoint* point, double altitude)
{
    if (point != nullptr) {
        point->SetTgtAltByConstraint(altitude);
    }
}

void CPerformanceManager::SetHoldSpeeds()
{
    if (RouteManager == nullptr) {
        return;
    }
    const double speed = A330Tables.GetGreenDotPlus10Speed(GrossWeight);
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 1; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr && (point->GetType() == HOLD_WAYPOINT || point->GetType() == DATABASE_HOLD_WYPT)) {
            point->SetTgtCasLimited(speed);
        }
    }
}

void CPerformanceManager::SetTakeOffSpeed(double speed)
{
    CWayPoint* const origin = RouteManager != nullptr ? RouteManager->GetWayPoint(0) : nullptr;
    if (origin == nullptr || origin->GetPhase() != POF_RUNWAY) {
        return;
    }
    const double limited = Limit(kMinTakeOffSpeed, speed, kMaxTakeOffSpeed);
    if (limited != LastTakeOffSpeed) {
        origin->SetTgtVtas(limited);
    }
    LastTakeOffSpeed = limited;
}

void CPerformanceManager::SetOriginLevel()
{
    if (RouteManager == nullptr) {
        return;
    }
    CWayPoint* const origin = RouteManager->GetWayPoint(0);
    const CWayPoint* const next = RouteManager->GetWayPoint(1);
    if (origin != nullptr && next != nullptr && origin->GetPhase() == POF_RUNWAY) {
        origin->SetFlightLevel(next->GetTgtAlt());
    }
}

int32_t CPerformanceManager::ComputeTodDistance(int32_t index, double distance)
{
    if (RouteManager == nullptr) {
        return 0;
    }
    const CWayPoint* const point = RouteManager->GetWayPoint(index);
    TodDistanceFromStart = (point != nullptr ? point->GetDistFromStart() : 0.0) - distance;
    for (int32_t i = index - 1; i >= 1; --i) {
        const CWayPoint* const before = RouteManager->GetWayPoint(i);
        if (before != nullptr && before->GetDistFromStart() < TodDistanceFromStart) {
            TodDistanceFromWaypoint = TodDistanceFromStart - before->GetDistFromStart();
            return i + 1;
        }
    }
    return 0;
}

void CPerformanceManager::InsertTopOfDescentAt(int32_t slot)
{
    const CWayPoint* const before =
        slot >= 1 && RouteManager != nullptr ? RouteManager->GetWayPoint(slot - 1) : nullptr;
    if (before == nullptr) {
        return;
    }
    const GeoPoint from{before->GetLong(), before->GetLat()};
    GeoPoint at{};
    if (PositionFromCourseAndDistance(from, before->GetCourse(), TodDistanceFromWaypoint, at)) {
        RouteManager->InsertTopOfDescent(CRouteManager::PseudoPointEntry{
            slot, at.Latitude, at.Longitude, LastCruiseAltitude, before->GetCourse(), CruiseResults.CruiseTas});
    }
}
