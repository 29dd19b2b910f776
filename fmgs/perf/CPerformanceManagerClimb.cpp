// The climb: the speed schedule (CAS below the crossover altitude, Mach above, the speed limit below
// its altitude), the forward integration of the climb along the flight plan that predicts the
// altitude at every climb waypoint and places T/C, the level-off point for the navigation display
// and the climb speed adjustment for a required time of arrival. m, m/s, kg.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/RtaAdjustment.h"
#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCostIndexClimbReduction = 15.0; // m/s at cost index 0
constexpr double kMinClimbMach = 0.4;
constexpr double kMaxClimbDistance = 150000.0; // m
constexpr double kMinClimbDistance = 50000.0;  // m
constexpr double kMinDistanceTas = 100.0;      // m/s
constexpr double kMaxDistanceTas = 1000.0;     // m/s
constexpr double kMinClimbRate = 1.0;          // m/s
constexpr double kV2Height = 152.4;            // m (500 ft) above the take-off altitude
constexpr double kMinLegTas = 1.0;             // m/s
constexpr double kStartRateShare = 0.55;
constexpr double kEndRateShare = 0.45;
constexpr double kSpeedLimitCost = 700.0; // m
constexpr double kAboveSpeedLimit = 2.0;  // m
constexpr double kTiny = 1e-10;
constexpr double kMinRtaMach = 0.1;
constexpr double kRtaCasStep = 1.0;          // m/s per unit of gain
constexpr double kMinLevelOffChange = 60.96; // m (200 ft)
constexpr double kNoLevelOffLongitude = -181.9;
constexpr double kNoLevelOffLatitude = -99.9;
constexpr int kMaxDryClimbPasses = 8;
constexpr double kSettledSpeedChange = 0.05; // m/s
constexpr double kClimbPieceTime = 30.0;    // s
constexpr double kMaxClimbLegTime = 7200.0;  // s: a longer leg is climbed in 240 pieces

// Kinds that keep their own target speed in the climb.
bool KeepsClimbSpeed(int32_t kind)
{
    return IsOneOf(kind, {HOLD_WAYPOINT, STAR_WAYPOINT, FIRST_WAYPOINT, DISC_WAYPOINT, END_WAYPOINT,
                          END_OF_ROUTE_WAYPOINT, RUNWAY_WAYPOINT, TEMPORAY_WAYPOINT, END_RWY_WAYPOINT,
                          TEMP_SID_WAYPOINT, TEMP_STAR_WAYPOINT, TOD_WAYPOINT, TOC_WAYPOINT, ILS_INCPT_WAYPOINT,
                          TEMP_HOLD_WAYPOINT, DATABASE_HOLD_WYPT, ILS_DECEL_WAYPOINT, END_OF_ALTN_RTE_WPT});
}

// Kinds whose altitude constraint caps the climb.
bool CapsClimb(int32_t kind)
{
    return IsOneOf(kind, {SID_WAYPOINT, FIRST_WAYPOINT, STANDARD_WAYPOINT, STEP_CLIMB_WAYPOINT, CLB_ACCELL_WAYPOINT,
                          SPEED_LIMIT_WAYPOINT, V2_WAYPOINT, COMPUTED_WAYPOINT});
}
} // namespace

void CPerformanceManager::DoClimbPredictions()
{
    Log.Log("<---------- START ------------ CPerformanceManager::DoClimbPredictions ----------------->");
    Log.Log("CPerformanceManager::DoClimbPredictions --> Re-doing Perf Calcs CLIMB");
    // Each leg is flown at the target speed the pass before set from the altitude reached: the dry
    // passes run until those speeds settle, so that the first profile written is the settled one.
    for (int pass = 0; pass < kMaxDryClimbPasses; ++pass) {
        if (ComputeClimbProfile(false) <= kSettledSpeedChange) {
            break;
        }
    }
    ComputeClimbProfile(true);
    Log.Log("<----------- FINISH ---------- CPerformanceManager::DoClimbPredictions ----------------->");
}

// The A330 climb-speed table serves both types.
void CPerformanceManager::ComputeClimbSpeedSchedule()
{
    if (FmcRecord == nullptr) {
        return;
    }
    ClimbSpeedBlock& s = ClimbSpeedSchedule;
    const double tableCas = A330Tables.ClimbSpeedTable->Lookup1D(TakeOffWeight);
    const double ci = Limit(0.0, CostIndex(*FmcRecord) / 1000.0, 1.0);
    s.EconomyClimbCas = tableCas * perfunits::kKnotsToMs - (1.0 - ci) * kCostIndexClimbReduction;
    s.ClimbCas = Limit(MinClimbSpeed, s.EconomyClimbCas + s.ClimbCasAdjustment, MaxOperatingSpeed);
    const double tas = Atmosphere.CasToTas(s.ClimbCas, CrossoverAltitude);
    s.ClimbMach = Limit(kMinClimbMach, Atmosphere.TasToMach(tas, CrossoverAltitude), MaxOperatingMach);
    s.ClimbTasAtCrossover = tas;
    s.EconomyTasAtCrossover = Atmosphere.CasToTas(s.EconomyClimbCas, CrossoverAltitude);
}

bool CPerformanceManager::PublishClimbSpeeds()
{
    if (FmcRecord == nullptr || FmcRecord->NoPredictions != 0) {
        return false;
    }
    FmcRecord->ManagedClimbMach = ClimbSpeedSchedule.ClimbMach;
    FmcRecord->ManagedClimbSpeed = ClimbSpeedSchedule.ClimbCas;
    FmcRecord->ClimbTasAtCrossoverOut = ClimbSpeedSchedule.ClimbTasAtCrossover;
    return true;
}

double CPerformanceManager::ClimbTasAt(double altitude)
{
    if (FmcRecord != nullptr && altitude < FmcRecord->ClimbSpeedLimitAltitude) {
        return Atmosphere.CasToTas(FmcRecord->ClimbSpeedLimitSpeed, altitude);
    }
    if (altitude >= CrossoverAltitude) {
        return Atmosphere.MachToTas(ClimbSpeedSchedule.ClimbMach, altitude);
    }
    return Atmosphere.CasToTas(ClimbSpeedSchedule.ClimbCas, altitude);
}

void CPerformanceManager::MarkClimbWaypoint(CWayPoint* point)
{
    if (point != nullptr && !IsOneOf(point->GetPhase(), {POF_TAKEOFF, POF_RUNWAY, POF_APPROACH})) {
        point->SetPhase(POF_CLIMB);
    }
}

void CPerformanceManager::SetClimbTargetSpeed(int32_t index, double altitude)
{
    CWayPoint* const point = RouteManager != nullptr ? RouteManager->GetWayPoint(index) : nullptr;
    if (point == nullptr || FmcRecord == nullptr || KeepsClimbSpeed(point->GetType()) ||
        IsOneOf(point->GetPhase(), {POF_CLIMB_LEVEL, POF_APPROACH}) || point->HasSpdConstraint()) {
        return;
    }
    // The altitude this climb predicts at the waypoint: the one stored there is the last
    // recomputation's, or none before the first.
    const RoutePageInterface& r = *FmcRecord;
    const double predicted = altitude;
    if (predicted >= r.TakeOffAccAltitude) {
        if (altitude < LevelFlown()) {
            point->SetTgtVtas(ClimbTasAt(altitude));
        }
        return;
    }
    const double v2Tas = Atmosphere.CasToTas(r.V2 * perfunits::kKnotsToMs, predicted);
    point->SetTgtVtas(v2Tas >= 1.0 ? v2Tas : ClimbTasAt(predicted));
}

void CPerformanceManager::ComputeMaxClimbDistance()
{
    const CWayPoint* const origin = RouteManager != nullptr ? RouteManager->GetWayPoint(0) : nullptr;
    if (origin == nullptr || FmcRecord == nullptr) {
        MaxClimbDistance = kMaxClimbDistance;
        return;
    }
    const double tas = Limit(kMinDistanceTas, origin->GetTgtVtas(), kMaxDistanceTas);
    const double weight = FmcRecord->HostInputs.FlightPhase == FmgsPhase::Preflight ? TakeOffWeight : FuelOnBoard + Zfw;
    double rate = ClimbRateOfType(LastCruiseAltitude, tas, weight);
    if (rate < kMinClimbRate) {
        rate = kMinClimbRate;
    }
    const double climb = LastCruiseAltitude - static_cast<double>(FmcRecord->HostInputs.AircraftAltitude);
    MaxClimbDistance =
        climb < 0.0 ? kMaxClimbDistance : Limit(kMinClimbDistance, climb / rate * tas, kMaxClimbDistance);
}

double CPerformanceManager::ClimbCeilingAt(int32_t index, int32_t count)
{
    return FirstClimbCeiling(index, count, MaxClimbDistance);
}

double CPerformanceManager::FirstClimbCeiling(int32_t index, int32_t count, double maxDistanceFromStart)
{
    for (int32_t j = index; j < count; ++j) {
        const CWayPoint* const point = RouteManager != nullptr ? RouteManager->GetWayPoint(j) : nullptr;
        if (point == nullptr || point->GetDistFromStart() > maxDistanceFromStart) {
            break;
        }
        if (CapsClimb(point->GetType()) && IsAtOrBelowConstraint(point)) {
            return point->GetTgtAlt();
        }
    }
    return LastCruiseAltitude;
}

double CPerformanceManager::ClimbAltitudeAtWaypoint(const ClimbLegRequest& request)
{
    const CWayPoint* const point = request.WayPoint;
    if (point == nullptr || FmcRecord == nullptr || RouteManager == nullptr || request.Index < 0 ||
        request.Index >= kProfilePoints) {
        return 0.0;
    }
    const RoutePageInterface& r = *FmcRecord;
    const uint32_t phase = r.HostInputs.FlightPhase;
    if (phase <= FmgsPhase::TakeOff && request.Index == 1 && point->GetType() == V2_WAYPOINT) {
        if (r.OnGround != 0) {
            TakeOffAltitude = static_cast<double>(r.HostInputs.AircraftAltitude);
        }
        ClimbAltitude = TakeOffAltitude + kV2Height;
        return ClimbAltitude;
    }
    const double distance = request.Index == 1 ? FirstLegToGo(point) : point->GetDistFromPrev();
    const double tas = point->GetTgtVtasRaw();
    const double time = tas > kMinLegTas ? distance / tas : 0.0;
    // The rate at both ends of pieces of half a minute: taken over a whole long leg the end's
    // guess overshot towards the ceiling and its rate held the climb back (from DVR at FL250 the
    // 68 NM leg back to OCK gained 8000 ft on the way to FL350). A leg that reaches the level ends
    // its climb there; its altitude is then the one the leg's straight line through that point
    // gives, so that T/C goes where the level was reached.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::min(time, kMaxClimbLegTime) / kClimbPieceTime)));
    const double piece = time / pieces;
    // The level counts as reached once the climb has the height the speed limit will still cost.
    const bool limitAhead = ClimbSpeedLimitPassed == 0 && request.StartAltitude <= r.ClimbSpeedLimitAltitude;
    const double level = LastCruiseAltitude + (limitAhead ? kSpeedLimitCost : 0.0);
    double h = request.StartAltitude;
    ClimbAltitude = h;
    for (int k = 0; k < pieces; ++k) {
        const double startRate = ClimbRateOfType(h, request.Tas, request.Weight);
        const double endRate = ClimbRateOfType(h + piece * startRate, request.Tas, request.Weight);
        const double next = h + piece * (kEndRateShare * endRate + kStartRateShare * startRate);
        if (next > level && h < level && k + 1 < pieces) {
            const double reached = (k + (level - h) / (next - h)) * piece;
            ClimbAltitude = request.StartAltitude + (level - request.StartAltitude) * time / reached;
            break;
        }
        h = next;
        ClimbAltitude = h;
    }
    // Slowing down to the speed limit costs height once per profile, on the leg that climbs
    // through the limit's altitude: a climb that starts above it has no speed limit to keep.
    if (ClimbSpeedLimitPassed == 0 && ClimbAltitude > r.ClimbSpeedLimitAltitude &&
        request.StartAltitude <= r.ClimbSpeedLimitAltitude) {
        ClimbAltitude -= kSpeedLimitCost;
        if (ClimbAltitude < r.ClimbSpeedLimitAltitude) {
            ClimbAltitude = r.ClimbSpeedLimitAltitude + kAboveSpeedLimit;
        }
        ClimbSpeedLimitPassed = 1;
    }
    return Limit(0.0, ClimbAltitude, ClimbProfile[request.Index].FloorAltitude);
}

double CPerformanceManager::ComputeClimbProfile(bool write)
{
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return 0.0;
    }
    const RoutePageInterface& r = *FmcRecord;
    ClimbSpeedLimitPassed = 0;
    RouteManager->DeleteClbSpdLim();
    const int32_t count = std::min(CountPredictionWaypoints(), kProfilePoints);
    for (ClimbProfilePoint& point : ClimbProfile) {
        point = ClimbProfilePoint{-1.0, -1.0};
    }
    ComputeMaxClimbDistance();
    for (int32_t i = 0; i < count; ++i) {
        ClimbProfile[i].FloorAltitude = ClimbCeilingAt(i, count);
    }
    ComputeClimbSpeedSchedule();
    PublishClimbSpeeds();

    const CWayPoint* const from = RouteManager->GetFromWayPoint();
    if (from == nullptr) {
        return 0.0;
    }
    const bool preflight = r.HostInputs.FlightPhase == FmgsPhase::Preflight;
    double tas = from->GetTgtVtas();
    double start = preflight ? r.OriginElevation : static_cast<double>(r.HostInputs.AircraftAltitude);
    double weight = preflight ? TakeOffWeight : FuelOnBoard + Zfw;
    CWayPoint* prev = RouteManager->GetWayPoint(0);
    int32_t tcIndex = 0;
    double back = 0.0;
    double legLength = 0.0;
    double speedChange = 0.0;
    for (int32_t i = 1; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || point->IsDiscOrEnd()) {
            break;
        }
        const double legTas = point->GetTgtVtasRaw();
        const double h = ClimbAltitudeAtWaypoint(ClimbLegRequest{count, i, tas, weight, start, point});
        ClimbProfile[i].EstimatedAltitude = h;
        if (ClimbAltitude <= LastCruiseAltitude) {
            // The weight the climb itself burns, not the EFOB the last pass left at the waypoint:
            // two alike plans climbed apart by the fuel of their last different passes.
            const double legLengthFlown = i == 1 ? FirstLegToGo(point) : point->GetDistFromPrev();
            const double legTime = legTas > kMinLegTas ? legLengthFlown / legTas : 0.0;
            weight -= FuelFlow(FuelFlowRequest{POF_CLIMB, weight, tas, (start + h) / 2.0, 0.0}) * legTime;
            tas = point->GetTgtVtas();
            start = h;
            const double before = point->GetTgtVtasRaw();
            SetClimbTargetSpeed(i, h);
            speedChange = std::max(speedChange, std::fabs(point->GetTgtVtasRaw() - before));
            prev = point;
            continue;
        }
        // T/C lies on this leg, back metres after its start. The first leg's climb starts at the
        // aircraft, over the distance still to go.
        ClimbProfile[i] = ClimbProfilePoint{-1.0, -1.0};
        tcIndex = i;
        legLength = i == 1 ? FirstLegToGo(point) : point->GetDistFromPrev();
        const double climbed = ClimbAltitude - start;
        const double gradient = climbed / (legLength + kTiny);
        const double over = ClimbAltitude - LastCruiseAltitude;
        back = (climbed - over) / (gradient + kTiny);
        break;
    }
    if (!write) {
        return speedChange;
    }
    for (int32_t i = 1; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr) {
            break;
        }
        if (point->GetAltConstraint() != CSTR_UNABLE || ClimbProfile[i].EstimatedAltitude < point->GetTgtAlt()) {
            continue;
        }
        const int32_t previous = point->GetPrevAltConstraint();
        if (IsOneOf(previous, {ABOVE_ALT, SPD_ABOVE_ALT})) {
            point->RestoreAltConstraint();
            ClimbProfile[i].EstimatedAltitude = point->GetTgtAlt();
        } else if (IsOneOf(previous, {AT_ALT, SPD_AT_ALT})) {
            point->RestoreAltConstraint();
        }
    }
    for (int32_t i = 1; i < tcIndex; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        SetTargetAltitude(point, ClimbProfile[i].FloorAltitude);
        if (point != nullptr && ClimbProfile[i].EstimatedAltitude > 0.0) {
            point->SetPredAlt(ClimbProfile[i].EstimatedAltitude);
            MarkClimbWaypoint(point);
        }
    }
    if (tcIndex <= 0) {
        return speedChange;
    }
    for (int32_t i = tcIndex; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr && IsOneOf(point->GetPhase(), {POF_TAKEOFF, POF_CLIMB, POF_CLIMB_LEVEL})) {
            point->SetPhase(POF_CRUISE);
        }
    }
    if (prev == nullptr || !std::isfinite(back)) {
        return speedChange;
    }
    // On the first leg the T/C goes forward from the present position, else from the waypoint
    // before, along the course at that point; it stays on the leg's straight part. A host value
    // that is not a number gives a distance that is not one either: no T/C then (above).
    const bool fromAircraft = tcIndex == 1;
    const GeoPoint legStart = fromAircraft ? GeoPoint{r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude}
                                           : GeoPoint{prev->GetLong(), prev->GetLat()};
    const CWayPoint* const tcLegEnd = RouteManager->GetWayPoint(tcIndex);
    const double flown = fromAircraft && tcLegEnd != nullptr ? std::max(0.0, tcLegEnd->GetDistFromPrev() - legLength) : 0.0;
    const double along = std::max(0.0, prev->ClampLegDistance(flown + back) - flown);
    GeoPoint at{};
    if (RouteManager->PlaceAlongLeg(tcIndex - 1, legStart, along, at) && std::isfinite(at.Latitude) &&
        std::isfinite(at.Longitude)) {
        RouteManager->InsertTopOfClimb(CRouteManager::PseudoPointEntry{
            tcIndex, at.Latitude, at.Longitude, LastCruiseAltitude, prev->GetCourse(), ClimbTasAt(LastCruiseAltitude)});
        SetTopOfClimbLegTas();
        ClimbPredicted = 1;
    }
    return speedChange;
}

bool CPerformanceManager::AdjustClimbSpeedForRta(double timeError, double gain)
{
    ClimbSpeedBlock& s = ClimbSpeedSchedule;
    if (IsInRtaDeadBand(timeError) || s.ClimbMach < kMinRtaMach) {
        s.ClimbCasAdjustment = 0.0;
        return false;
    }
    const bool limited = StepRtaAdjustment(timeError, kRtaCasStep * gain, s.ClimbCas, MaxTargetSpeed, MinClimbSpeed,
                                           s.ClimbCasAdjustment);
    ComputeClimbSpeedSchedule();
    PublishClimbSpeeds();
    if (RouteManager == nullptr) {
        return limited;
    }
    const int32_t tcSlot = RouteManager->GetTopOfClimbSlot();
    bool pastRta = false;
    for (int32_t i = 1; i <= tcSlot; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr) {
            continue;
        }
        if (point->GetPhase() == POF_CLIMB) {
            point->SetTgtVtas(pastRta ? s.EconomyTasAtCrossover : s.ClimbTasAtCrossover);
        }
        pastRta = pastRta || point->IsRtaSet();
    }
    return limited;
}

void CPerformanceManager::ComputeClimbLevelOff(double fcuAltitude)
{
    ClimbLevelOffValid = 0;
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    const double target = fcuAltitude * 100.0 * perfunits::kFeetToMetres;
    if (r.HostInputs.FlightPhase != FmgsPhase::Climb ||
        !(std::fabs(target - static_cast<double>(r.HostInputs.AircraftAltitude)) >= kMinLevelOffChange)) {
        return;
    }
    bool haveLower = false;
    double lower = 0.0;
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 0; i < count; ++i) {
        const CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || point->GetPhase() != POF_CLIMB) {
            continue;
        }
        const double predicted = point->GetPredAlt();
        if (predicted <= target) {
            lower = predicted;
            haveLower = true;
            continue;
        }
        if (!haveLower || !(lower < target)) {
            return;
        }
        const double fraction = (target - lower) / (predicted - lower);
        if (RouteManager->ComputeGeogPosition(i, (1.0 - fraction) * point->GetDistFromPrev())) {
            GeoPosition at{};
            RouteManager->GetComputedPosition(at);
            ClimbLevelOffLongitude = at.Longitude;
            ClimbLevelOffLatitude = at.Latitude;
            ClimbLevelOffValid = 1;
        } else {
            ClimbLevelOffLongitude = kNoLevelOffLongitude;
            ClimbLevelOffLatitude = kNoLevelOffLatitude;
        }
        return;
    }
}

double CPerformanceManager::ClimbAltitudeAfterLeg(double startAltitude, const CWayPoint* point, double weight)
{
    return point != nullptr ? ClimbAltitudeAfterDistance(startAltitude, point, weight, point->GetDistFromPrev())
                            : startAltitude;
}

double CPerformanceManager::ClimbAltitudeAfterDistance(double startAltitude, const CWayPoint* point, double weight,
                                                       double distance)
{
    if (point == nullptr) {
        return startAltitude;
    }
    const double tas = point->GetTgtVtas();
    const double h = startAltitude + ClimbRateOfType(startAltitude, tas, weight) * distance / (tas + kTiny);
    return h < 0.0 ? startAltitude : h;
}
