// The descent prediction of one flight plan: the vertical profile integrated backwards from the
// destination end in 5 s steps up to the cruise altitude, the estimate at every waypoint limited by
// its altitude constraints, the top of descent placed in the leg where the profile reaches the
// cruise altitude, and the cruise and descent marks on the waypoints. m, m/s, s, kg; feet, knots,
// ft/min and nautical miles appear only in log lines.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/RateQuery.h"
#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kStep = 5.0;                    // s
constexpr int32_t kMaxSteps = 2000;              // a leg stops after one step more
constexpr double kA320BackwardFactor = 0.95;     // descent-rate factor of the A320 family backwards
constexpr double kSpeedLimitDrop = 762.0;        // m (2500 ft): the deceleration at the speed limit
constexpr double kTodEndMargin = 1000.0;         // m from either end of the T/D leg
constexpr double kAtConstraintMargin = 152.4;    // m (500 ft) below an AT constraint
constexpr double kAboveConstraintMargin = 60.96; // m (200 ft) above an ABOVE constraint
constexpr double kCruiseTolerance = 5.0;         // m: the estimate is at the cruise altitude
constexpr double kTodSearchTolerance = 10.0;     // m: the backward search has reached the cruise
constexpr double kMaxStartAltitude = 5000.0;     // m
constexpr double kMaxEstimate = 100000.0;        // m
constexpr double kNoAltitude = -1.0;
constexpr double kMetresToNm = 0.0005400722438832728;
constexpr double kSecondsPerMinute = 60.0;
constexpr double kGravity = 9.80665;             // m/s2

bool IsPlacedOnALeg(const CWayPoint* point)
{
    return IsOneOf(point->GetType(), {TOC_WAYPOINT, ETP_WAYPOINT, DES_DECCEL_WAYPOINT, CLB_ACCELL_WAYPOINT});
}
} // namespace

double CPerformanceManager::DescentRateOfType(const RateQuery& query)
{
    return IsA320Family != 0 ? A320Tables.GetDescentRate(query) : A330Tables.GetDescentRate(query);
}

// A leg's length as the route measured it. The points placed on a leg between two route passes
// (T/C by the climb, the ETP, the speed-limit points) are measured only on the route's next pass:
// their leg is the great circle to the waypoint after it.
double CPerformanceManager::LegLength(const CWayPoint* from, const CWayPoint* to)
{
    if (from == nullptr) {
        return 0.0;
    }
    if (!IsPlacedOnALeg(from) || to == nullptr) {
        return from->GetDistToNext();
    }
    return GreatCircleDistance(GeoPosition{from->GetLongitude(false), from->GetLatitude(false), 0.0},
                               GeoPosition{to->GetLongitude(false), to->GetLatitude(false), 0.0});
}

double CPerformanceManager::IntegrateDescentLeg(int32_t slotA, int32_t slotB, double startAltitude,
                                                double limitAltitude)
{
    CWayPoint* const a = RouteManager != nullptr ? RouteManager->GetWayPoint(slotA) : nullptr;
    CWayPoint* const b = RouteManager != nullptr ? RouteManager->GetWayPoint(slotB) : nullptr;
    if (a == nullptr || b == nullptr || FmcRecord == nullptr) {
        return startAltitude;
    }
    const RoutePageInterface& r = *FmcRecord;
    const bool backwards = slotA > slotB;
    const CWayPoint* const first = backwards ? b : a;
    const double length = LegLength(first, backwards ? a : b);
    double h = startAltitude;
    double weight = a->GetEfob() + r.ZeroFuelWeightKg;
    const double factor = backwards && IsA320Family != 0 ? kA320BackwardFactor : 1.0;
    double d = 0.0;
    int32_t n = 0;
    double tas = 0.0;
    double rate = 0.0;
    bool done = false;
    while (d < length && !done) {
        tas = GetDescentLegTas(h, b);
        rate = std::fabs(DescentRateOfType(RateQuery{h, tas, weight, factor}));
        const double below = h;
        h += rate * kStep;
        weight += GetDescentFuelBurn(h, weight, tas, kStep);
        d += tas * kStep;
        ++n;
        // The slowing down to the speed limit, where the profile passes its altitude and once per
        // profile (the drop takes the profile below the limit again). Taken after the leg instead,
        // it pulled a leg that had reached the cruise back 2500 ft below it, and the descent went
        // on over the whole leg before: T/D stood a leg too early.
        if (backwards && DescentSpeedLimitPassed == 0 && below < r.DescentSpeedLimitAltitude &&
            h > r.DescentSpeedLimitAltitude) {
            Log.Log("       == Wpt %s leg stradles speed limit alt", b->GetName());
            h -= kSpeedLimitDrop;
            DescentSpeedLimitPassed = 1;
        }
        done = n > kMaxSteps || h > limitAltitude;
    }
    if (n > kMaxSteps) {
        Log.Log("       == Wpt %s required more than 2000 iterations", b->GetName());
    }
    b->SetVertSpeed(-rate);
    DescentRate = rate;
    Log.Log("       == Wpt %s at %f ft at %f ft/min at %f knots VTAS", b->GetName(), h * perfunits::kMetresToFeet,
            rate * perfunits::kMetresToFeet * kSecondsPerMinute, tas * perfunits::kMsToKnots);
    // On a leg shorter than 2000 m the bounds cross: Limit tests the upper one first, so T/D is
    // L - 1000 back once d has reached that, else 1000 back. A leg that ends within the cruise
    // tolerance below the level has its T/D at its far end, not where an earlier leg had it.
    TodDistanceBack = Limit(kTodEndMargin, d, length - kTodEndMargin);
    if (h > limitAltitude) {
        Log.Log("       == TOD point before Wpt %s at %f nm back", a->GetName(), d * kMetresToNm);
        return limitAltitude;
    }
    return h;
}

double CPerformanceManager::EstimateDescentAltitude(int32_t slot, double altitude, double cruiseAltitude)
{
    CWayPoint* const w = RouteManager != nullptr ? RouteManager->GetWayPoint(slot) : nullptr;
    if (w == nullptr || FmcRecord == nullptr || slot >= kProfilePoints || w->IsDiscOrEnd()) {
        return altitude;
    }
    if (w->GetType() == TOC_WAYPOINT && DescentActive != 0) {
        // The leg after T/C is still the descent's: a plan whose T/C and T/D fall on one leg of the
        // plan has its T/D there. The search ends at T/C either way.
        DescentActive = 0;
        const double a = IntegrateDescentLeg(slot + 1, slot, altitude, cruiseAltitude);
        if (std::fabs(a - cruiseAltitude) < kCruiseTolerance) {
            DescentProfilePoint& p = DescentProfilePoints[slot];
            p.EstimatedAltitude = kNoAltitude;
            p.FloorAltitude = kNoAltitude;
            TodLegDistance = LegLength(w, RouteManager->GetWayPoint(slot + 1));
            TodDistanceBackOnLeg = TodDistanceBack;
            TodDistanceForward = TodLegDistance - TodDistanceBackOnLeg;
            Log.Log("  ++ %s is at crz alt of  %f m", w->GetName(), cruiseAltitude);
            return cruiseAltitude;
        }
        return altitude;
    }
    // A departure's waypoint ends the descent where the climb ends on it; one the climb has passed
    // (T/C before it) lies in the cruise, and T/D may lie beyond it.
    const int32_t toc = RouteManager->GetTopOfClimbSlot();
    if ((w->GetType() == SID_WAYPOINT && !(toc > 0 && slot > toc)) || w->GetType() == TOC_WAYPOINT) {
        DescentActive = 0;
        return altitude;
    }
    if (w->GetType() == END_OF_ROUTE_WAYPOINT || DescentActive == 0) {
        return altitude;
    }
    const RoutePageInterface& r = *FmcRecord;
    DescentProfilePoint& p = DescentProfilePoints[slot];
    double a = IntegrateDescentLeg(slot + 1, slot, altitude, cruiseAltitude);
    if (w->GetType() == ILS_DECEL_WAYPOINT && a < cruiseAltitude) {
        // The leg from DECEL to the intercept is flown slowing down to VAPP: the speed given up
        // pays for height, so the path from DECEL is shallower than the idle path at its speed.
        a = std::max(altitude, a - DecelerationHeight(a, altitude));
    }
    Log.Log("  ++ %s estimated alt is %f m", w->GetName(), a);
    if (r.HostInputs.FlightPhase == FmgsPhase::Descent) {
        a = Limit(static_cast<double>(r.HostInputs.AircraftAltitude), a, kMaxEstimate);
    }
    const double constraint = w->GetConstraintAlt();
    if (slot > 1 && IsAtConstraint(w)) {
        a = constraint - kAtConstraintMargin;
        Log.Log("  ++ %s is limted from another wpt to  %f m", w->GetName(), a);
    }
    if (slot > 1 && IsAboveConstraint(w) && a < constraint + kAboveConstraintMargin) {
        a = constraint + kAboveConstraintMargin;
        Log.Log("  ++ %s is limted to be above  %f m", w->GetName(), a);
    }
    p.EstimatedAltitude = a;
    if (IsOneOf(w->GetAltConstraint(), {BELOW_ALT, SPD_BELOW_ALT}) && p.EstimatedAltitude > constraint) {
        a = p.EstimatedAltitude = constraint;
        Log.Log("  ++ %s is constrained to be  %f m", w->GetName(), a);
    }
    if (std::fabs(a - cruiseAltitude) < kCruiseTolerance) {
        // T/D lies in the leg after this waypoint.
        p.EstimatedAltitude = kNoAltitude;
        p.FloorAltitude = kNoAltitude;
        TodLegDistance = LegLength(w, RouteManager->GetWayPoint(slot + 1));
        TodDistanceBackOnLeg = TodDistanceBack;
        TodDistanceForward = TodLegDistance - TodDistanceBackOnLeg;
        a = cruiseAltitude;
        Log.Log("  ++ %s is at crz alt of  %f m", w->GetName(), a);
    }
    SetDescentTargetSpeed(slot, a);
    Log.Log("  ++ %s final estimated alt is %f m", w->GetName(), a);
    return a;
}

double CPerformanceManager::DecelerationHeight(double altitude, double interceptAltitude)
{
    if (FmcRecord == nullptr || !(FmcRecord->Vapp > 0.0) || FmcRecord->Vapp >= kIlsDecelCas) {
        return 0.0;
    }
    const double from = Atmosphere.CasToTas(kIlsDecelCas, altitude);
    const double to = Atmosphere.CasToTas(FmcRecord->Vapp, interceptAltitude);
    return (from * from - to * to) / (2.0 * kGravity);
}

void CPerformanceManager::ResetDescentProfile()
{
    for (int32_t s = 0; s < kProfilePoints; ++s) {
        DescentProfilePoint& p = DescentProfilePoints[s];
        p = DescentProfilePoint{};
        // The ident is cut to the nine characters the profile keeps.
        SafeCopy(p.Name, RouteManager->GetWayPointName(s), static_cast<int32_t>(sizeof(p.Name)));
        p.EstimatedAltitude = kNoAltitude;
        p.FloorAltitude = kNoAltitude;
    }
}

int32_t CPerformanceManager::FindTopOfDescentSlot(double startAltitude)
{
    DescentActive = 1;
    DescentSpeedLimitPassed = 0;
    int32_t tod = 0;
    double e = startAltitude;
    for (int32_t s = DescentEndSlot; s >= DescentStartSlot; --s) {
        e = EstimateDescentAltitude(s, e, DescentCruiseAltitude);
        if (std::fabs(DescentCruiseAltitude - e) < kTodSearchTolerance) {
            tod = s + 1;
            break;
        }
    }
    Log.Log("       CPerformanceManager::DoDescentPredictions2-> TOD slot found at slot %d", tod);
    return tod;
}

void CPerformanceManager::WriteDescentEstimates(int32_t count)
{
    double previous = 0.0;
    for (int32_t s = 1; s < count && s < kProfilePoints; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        DescentProfilePoint& p = DescentProfilePoints[s];
        if (point == nullptr || IsOneOf(point->GetPhase(), {POF_TAKEOFF, POF_RUNWAY, POF_CLIMB, POF_CLIMB_LEVEL}) ||
            !(p.EstimatedAltitude > 0.0)) {
            continue;
        }
        point->SetTgtAltByConstraint(p.FloorAltitude);
        point->SetPredAlt(p.EstimatedAltitude);
        p.LevelFlag = p.EstimatedAltitude == previous ? 1 : 0;
        previous = p.EstimatedAltitude;
        MarkDescentPhase(point, p.LevelFlag != 0);
    }
}

void CPerformanceManager::PlaceTopOfDescent(int32_t tod, CWayPoint* before)
{
    // The leg of a point placed on it is not measured yet (LegLength): T/D keeps to the leg itself.
    const double d = IsPlacedOnALeg(before) ? Limit(0.0, TodDistanceForward, TodLegDistance)
                                            : before->ClampLegDistance(TodDistanceForward);
    Log.Log("        Distance in last leg is %10.2f m", before->GetDistToNext());
    Log.Log("        Distance fwd to TOD is %10.2f m UNLIMITED", TodDistanceForward);
    Log.Log("        Distance fwd to TOD is %10.2f m", d);
    // T/C keeps the course its leg had at the waypoint before it: a T/D after T/C on the same leg
    // follows the great circle from T/C to the leg's end instead.
    const CWayPoint* const next = RouteManager->GetWayPoint(tod);
    const double course = before->GetType() == TOC_WAYPOINT && next != nullptr
                              ? CRouteManager::CourseAtLegStart(GeoPoint{before->GetLong(), before->GetLat()},
                                                                GeoPoint{next->GetLong(), next->GetLat()})
                              : before->GetCourse();
    GeoPoint at{};
    // A distance that is not a number gives a position that is not one either: no T/D then.
    if (!PositionFromCourseAndDistance(GeoPoint{before->GetLong(), before->GetLat()}, course, d, at) ||
        !std::isfinite(at.Latitude) || !std::isfinite(at.Longitude)) {
        return;
    }
    // The five minutes of cruise are flown at the cruise TAS of the level: the speed of the
    // waypoint before T/D (T/C's climb speed, or a cruise waypoint's of the pass before) made them
    // depend on what was predicted before.
    const double tas = CruiseResults.CruiseTas > 0.0 ? CruiseResults.CruiseTas : before->GetTgtVtasRaw();
    const bool accepted = CheckTopOfDescent(ToGeoPosition(at), tod, tas);
    DescentMetClimb = !accepted && tas > 0.0 ? 1 : 0;
    if (accepted) {
        RouteManager->InsertTopOfDescent(
            CRouteManager::PseudoPointEntry{tod, at.Latitude, at.Longitude, DescentCruiseAltitude, course,
                                            before->GetTgtVtasRaw()});
        // The route manager refuses a slot outside the plan; then there is no T/D to find.
        const int32_t slot = RouteManager->GetTopOfDescentSlot();
        CWayPoint* const point = slot > 0 ? RouteManager->GetWayPoint(slot) : nullptr;
        if (point != nullptr && point->GetType() == TOD_WAYPOINT) {
            // Positive, while the leg integration stores negative vertical speeds.
            point->SetVertSpeed(DescentRate);
        }
    }
    DescentPredicted = 1;
}

void CPerformanceManager::MarkCruiseAndDescent(int32_t tod)
{
    for (int32_t s = tod - 1; s >= 1; --s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point != nullptr && point->GetPhase() == POF_DESCENT) {
            point->SetPhase(POF_CRUISE);
            point->SetTgtAltByConstraint(DescentCruiseAltitude);
            point->SetPredAlt(DescentCruiseAltitude);
        }
    }
    // Counted again: an inserted T/D has moved the later waypoints one slot up. Without a T/D in
    // its slot (refused, or no position) the waypoint there is the first of the descent.
    const int32_t count = CountPredictionWaypoints();
    const CWayPoint* const inTodSlot = tod >= 1 ? RouteManager->GetWayPoint(tod) : nullptr;
    const int32_t first = inTodSlot != nullptr && inTodSlot->GetType() == TOD_WAYPOINT ? tod + 1 : std::max(tod, 1);
    for (int32_t s = first; s < count; ++s) {
        CWayPoint* const point = RouteManager->GetWayPoint(s);
        if (point != nullptr && point->GetPhase() == POF_CRUISE) {
            point->SetPhase(POF_DESCENT);
        }
    }
}

void CPerformanceManager::DoDescentPredictions2()
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    Log.Log("<---------- START ------- CPerformanceManager::DoDescentPredictions2 ----------->");
    RouteManager->DeleteTopOfDescent();
    RouteManager->DeleteDescentSpdLim();
    RouteManager->UpdateIlsDecelWayPoint();
    const int32_t count = CountPredictionWaypoints();
    if (count < 2) {
        SetHelpText("No descent profile with less than 2 waypoints");
        return;
    }
    ResetDescentProfile();
    SetDescentCruiseAltitude();
    DescentEndSlot = GetDescentEndSlot();
    DescentStartSlot = GetDescentStartSlot();
    const CWayPoint* const end = DescentEndSlot >= 0 ? RouteManager->GetWayPoint(DescentEndSlot) : nullptr;
    if (end == nullptr || RouteManager->GetWayPoint(DescentStartSlot) == nullptr) {
        return;
    }
    const double endAltitude = end->GetTgtAlt();
    SetDescentFloors(endAltitude);
    ComputeDescentSpeeds();
    const int32_t tod = FindTopOfDescentSlot(Limit(0.0, endAltitude, kMaxStartAltitude));
    WriteDescentEstimates(count);
    CWayPoint* before = tod >= 1 ? RouteManager->GetWayPoint(tod - 1) : nullptr;
    if (before == nullptr) {
        Log.Log("        No waypoint before TOD , using A/C position --------- "
                "CPerformanceManager::DoDescentPredictions2 ----------------->");
        before = RouteManager->GetPresentPositionWayPoint();
    }
    if (before == nullptr) {
        Log.Log("        Invalid waypoint before TOD  --------- CPerformanceManager::DoDescentPredictions2 "
                "----------------->");
        SetHelpText("No descent profile::Invalid waypoint");
        return;
    }
    Log.Log("        Waypoint Before TOD is %s ", before->GetName());
    if (tod < 1) {
        DescentMetClimb = DescentActive == 0 ? 1 : 0;
        SetHelpText("No descent profile::Slot <1");
    } else {
        PlaceTopOfDescent(tod, before);
    }
    MarkCruiseAndDescent(tod);
    Log.Log("<----------- FINISH ---------- CPerformanceManager::DoDescentPredictions2 ----------------->");
}
