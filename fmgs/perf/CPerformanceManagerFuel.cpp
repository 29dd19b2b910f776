// Fuel entries, the fuel-flow model, the EFOB at every waypoint, the alternate, final and extra
// fuel and the hold exit. Fuel in kg (the pilot's entries in tonnes), fuel flow in kg/s, times in
// seconds or HHMM (hours x 100 + minutes). The fuel figures live in the data record, where the
// INIT B and fuel-prediction pages read them.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr double kDescendingLeg = 30.0;  // m: a leg that loses more goes down
constexpr double kMaxFuel = 111000.0; // kg
constexpr double kMaxBlockFuelTonnes = 111.0;
constexpr double kMinTimedFuel = 1.0;     // kg: less lasts no time
constexpr double kMinBurnStep = 0.0001;   // s
constexpr double kMinReserveBase = 100.0; // kg of trip or block a percentage is taken of
constexpr double kA320FinalRate = 1400.0; // kg/h
constexpr double kA330FinalRate = 7000.0; // kg/h
constexpr int kFinalRefinements = 5;
constexpr double kDefaultTaxiFuel = 200.0;   // kg
constexpr double kDefaultFinalFuel = 1000.0; // kg
constexpr double kA320HoldFlow = 1.1111;     // kg/s (4000 kg/h)
constexpr double kA330HoldFlow = 2.5;        // kg/s (9000 kg/h)
constexpr double kHoldExitWarning = 200.0;   // kg of extra fuel left
constexpr double kNoHoldExitFuel = -2.0;
constexpr uint32_t kAmber = 1;
constexpr double kMinAlternateDistance = 10.0;         // m
constexpr double kShortAlternate = 50000.0;            // m
constexpr double kLongAlternate = 100000.0;            // m
constexpr double kAlternateLegTime = 900.0;            // s of climb and of descent
constexpr double kMaxAlternateCruiseTime = 10000000.0; // s
constexpr double kAlternateDescentSpeedFactor = 1.2;
constexpr double kA330ReferenceWeight = 250000.0; // kg
constexpr double kA320ReferenceWeight = 90000.0;  // kg
constexpr double kReferenceTas = 200.0;           // m/s
// Both engines at flight idle: no phase burns less.
constexpr double kA320IdleFlow = 0.1111; // kg/s (400 kg/h)
constexpr double kA330IdleFlow = 0.25;   // kg/s (900 kg/h)
// The A330 altitude factor falls from 1 at sea level by a fiftieth per thousand feet, to 0.4 from
// 30,000 ft up.
constexpr double kA330FactorFeet = 50000.0; // ft
constexpr double kA330MinFactor = 0.4;
constexpr double kFeetPerMetre = 3.280839895;

// The A330 time of a fuel: offsets a and b and the base time c, in hours, by kind.
struct A330TimeRule {
    double A;
    double B;
    double C;
};
constexpr A330TimeRule kA330TripTime{10000.0, 7000.0, 2.0};
constexpr A330TimeRule kA330ReserveTime{5000.0, 4000.0, 0.5};
constexpr double kA330TimeOffset = 5000.0; // kg
constexpr double kA330TimeRate = 7000.0;   // kg/h
constexpr double kA330MaxHours = 16.0;
constexpr double kA320HoursPerTonne = 0.41;
constexpr double kA320ReserveHours = 0.25;
constexpr double kA320MaxHours = 7.0;

bool IsAlternateNamed(const char (&ident)[5])
{
    char text[sizeof(ident) + 1];
    CopyN(text, ident, static_cast<int32_t>(sizeof(ident)));
    RemoveSpaces(text);
    return text[0] != '\0' && std::strcmp(text, "NONE") != 0;
}
} // namespace

void CPerformanceManager::SetBlockFuel(double tonnes)
{
    if (FmcRecord == nullptr) {
        return;
    }
    const double fuel = Limit(0.0, tonnes, kMaxBlockFuelTonnes) * 1000.0;
    FmcRecord->FuelOnBoard = fuel;
    FmcRecord->BlockFuelKg = fuel;
    FuelOnBoard = fuel;
    BlockFuel = fuel;
    UpdateEfob();
    ComputeWeights();
}

void CPerformanceManager::SetFuelOnBoard(double tonnes)
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->FuelOnBoard = tonnes * 1000.0;
    FuelOnBoard = FmcRecord->FuelOnBoard;
    UpdateEfob();
    ComputeWeights();
}

void CPerformanceManager::SetTaxiFuel(double tonnes)
{
    if (FmcRecord != nullptr) {
        FmcRecord->TaxiFuel = tonnes * 1000.0;
    }
}

void CPerformanceManager::SetRouteReserve(double value, bool asPercent)
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    if (asPercent) {
        r.RouteReserveFuel = value / 100.0 * r.TripFuel;
        r.RouteReservePercent = value;
        r.RouteReserveAsPercent = 1;
        return;
    }
    r.RouteReserveFuel = value * 1000.0;
    r.RouteReserveAsPercent = 0;
    if (r.TripFuel > kMinReserveBase) {
        r.RouteReservePercent = r.RouteReserveFuel / r.TripFuel * 100.0;
    } else if (r.BlockFuelKg > kMinReserveBase) {
        r.RouteReservePercent = r.RouteReserveFuel / r.BlockFuelKg * 100.0;
    } else {
        r.RouteReservePercent = -1.0;
    }
}

void CPerformanceManager::RecomputeRouteReserve()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    if (r.RouteReserveAsPercent != 0) {
        SetRouteReserve(r.RouteReservePercent, true);
    } else {
        SetRouteReserve(r.RouteReserveFuel / 1000.0, false);
    }
}

void CPerformanceManager::SetAlternateFuel(double tonnes)
{
    if (FmcRecord == nullptr || !IsAlternateNamed(FmcRecord->AlternateIdent)) {
        return;
    }
    FmcRecord->AlternateFuelRecord.Fuel = tonnes * 1000.0;
    FmcRecord->AlternateFuelRecord.FuelLarge = 1;
    FmcRecord->AlternateFuelRecord.Time = -1;
}

void CPerformanceManager::ClearAlternateFuel()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->AlternateFuelRecord.Fuel = 0.0;
    FmcRecord->AlternateFuelRecord.FuelLarge = 0;
    FmcRecord->AlternateFuelRecord.Time = -1;
}

double CPerformanceManager::HhmmToHours(int32_t hhmm)
{
    return hhmm / 100 + (hhmm % 100) / 60.0;
}

// As a time the fuel is refined five times against the reserve rule of FuelToTime, so that the
// time shown for it is the time entered.
void CPerformanceManager::SetFinalReserve(double value, bool asTime)
{
    if (FmcRecord == nullptr) {
        return;
    }
    FuelTimeRecord& final = FmcRecord->FinalFuelRecord;
    final.FuelLarge = 0;
    final.TimeLarge = 0;
    double fuel = 0.0;
    if (asTime) {
        const double rate = IsA320Family != 0 ? kA320FinalRate : kA330FinalRate;
        fuel = value * rate;
        for (int pass = 0; pass < kFinalRefinements; ++pass) {
            fuel += rate * (value - HhmmToHours(FuelToTime(fuel, true)));
        }
        final.TimeLarge = 1;
    } else {
        fuel = value * 1000.0;
        final.FuelLarge = 1;
    }
    final.Time = FuelToTime(fuel, true);
    final.Fuel = fuel;
}

void CPerformanceManager::ComputeAlternateFuel(double alternateRouteDistance)
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    const double d = alternateRouteDistance;
    if (r.AlternateFuelRecord.FuelLarge != 0 || !(d >= kMinAlternateDistance)) {
        return;
    }
    const double tas = r.GreenDotTas;
    const double climb = FuelFlow(FuelFlowRequest{POF_CLIMB, r.LandingWeight, tas, 3000.0, 0.4});
    const double cruise = FuelFlow(FuelFlowRequest{POF_CRUISE, r.LandingWeight, tas, 5000.0, 0.77});
    const double descent =
        FuelFlow(FuelFlowRequest{POF_DESCENT, r.LandingWeight, kAlternateDescentSpeedFactor * tas, 5000.0, 0.7});
    const double t = kAlternateLegTime * Limit(0.0, d / kShortAlternate, 1.0);
    double fuel = 0.0;
    if (d < kShortAlternate) {
        fuel = cruise * t;
    } else if (d < kLongAlternate) {
        fuel = (climb + descent) * t;
    } else {
        const double cruiseTime =
            Limit(0.0, d / (kAlternateDescentSpeedFactor * tas) - 2.0 * kAlternateLegTime, kMaxAlternateCruiseTime);
        fuel = climb * kAlternateLegTime + cruise * cruiseTime + descent * kAlternateLegTime;
    }
    r.AlternateFuelRecord.Fuel = fuel;
    r.AlternateFuelRecord.Time = FuelToTime(fuel, true);
}

void CPerformanceManager::ResetFuelEntries()
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    r.FuelOnBoard = 0.0;
    r.HostFuelValue = 0.0;
    r.TripFuel = 0.0;
    r.TripFuelSum = 0.0;
    r.RouteReserveFuel = 0.0;
    r.RouteReservePercent = 0.0;
    r.AlternateFuelRecord = FuelTimeRecord{};
    r.ExtraFuelRecord = FuelTimeRecord{};
    r.BlockFuelKg = 0.0;
    r.FinalFuelRecord = FuelTimeRecord{};
    r.PlannedBlockFuel = 0.0;
    r.HoldExitFuel = 0.0;
    r.HoldExitTime = 0;
    r.TripTime = 0;
    r.FuelPlanningState = 0;
    r.FuelPlanIndex = 0;
    r.FuelPlanCount = 0;
    r.FuelPlanFailCount = 0;
    r.FuelPlanPass = 0;
    r.FuelPlanningActive = 0;
    r.RouteReserveAsPercent = 0;
    r.TaxiFuel = kDefaultTaxiFuel;
    r.FinalFuelRecord.Fuel = kDefaultFinalFuel;
}

// Hours and minutes are truncated through the saturating conversion: the fuel comes from host and
// pilot values and may be NaN or huge.
int32_t CPerformanceManager::FuelToTime(double fuel, bool reserve)
{
    if (!(fuel >= kMinTimedFuel)) {
        return 0;
    }
    double hours = 0.0;
    if (IsA320Family != 0) {
        hours = fuel / 1000.0 * kA320HoursPerTonne + (reserve ? kA320ReserveHours : 0.0);
        hours = Limit(0.0, hours, kA320MaxHours);
    } else {
        const A330TimeRule& rule = reserve ? kA330ReserveTime : kA330TripTime;
        hours = Limit(0.0, fuel - rule.A - rule.B - kA330TimeOffset, kMaxFuel) / kA330TimeRate + rule.C;
        hours = Limit(0.0, hours, kA330MaxHours);
    }
    const int32_t whole = plat::SaturateToInt(hours);
    return whole * 100 + plat::SaturateToInt(60.0 * (hours - whole));
}

// The A330 model uses the figures of its constant row as fixed numbers; only the A320-family
// model reads the loaded constants. The A320-family altitude term reaches 0 at 6304 m, and the
// A330 factor is taken in thousands of feet (in metres it would never fall below 1): every flow
// is held at the type's idle flow at least.
double CPerformanceManager::FuelFlow(const FuelFlowRequest& request)
{
    const bool a320 = IsA320Family != 0;
    const double referenceWeight = a320 ? kA320ReferenceWeight : kA330ReferenceWeight;
    const double k = Limit(0.4, request.Tas / kReferenceTas, 1.0) * Limit(0.2, request.Weight / referenceWeight, 1.0);
    double flow = 0.0;
    if (a320) {
        const double* c = FuelConstants.C;
        double base = c[8];
        switch (request.Phase) {
        case POF_TAKEOFF: base = k * c[0]; break;
        case POF_RUNWAY: base = k * c[1]; break;
        case POF_CLIMB: base = k * c[4]; break;
        case POF_CRUISE: base = k * c[5]; break;
        case POF_DESCENT: base = c[6]; break;
        case POF_APPROACH: base = k * c[7]; break;
        case POF_CLIMB_LEVEL: base = k * c[2]; break;
        case POF_DESCENT_LEVEL: base = k * c[3]; break;
        default: break;
        }
        flow = (base * c[9] - 0.138 * request.Altitude) * 2.0 / 3600.0;
    } else {
        double base = 20.0;
        switch (request.Phase) {
        case POF_TAKEOFF: base = 100.0; break;
        case POF_RUNWAY: base = 100.0; break;
        case POF_CLIMB: base = 85.0; break;
        case POF_CRUISE: base = 54.0 * k; break;
        case POF_DESCENT: base = 21.0; break;
        case POF_APPROACH: base = 66.0 * k; break;
        case POF_CLIMB_LEVEL: base = 60.0 * k; break;
        case POF_DESCENT_LEVEL: base = 60.0 * k; break;
        default: break;
        }
        const double a = Limit(kA330MinFactor, 1.0 - request.Altitude * kFeetPerMetre / kA330FactorFeet, 1.0);
        flow = base / 100.0 * 7.0 * a;
    }
    if (request.Phase == POF_CRUISE) {
        flow = a320 ? A320Tables.GetCruiseFuelFlow(request.Weight, request.Altitude, request.SpeedOrMach)
                    : A330Tables.GetCruiseFuelFlow(request.Weight, request.Altitude, request.SpeedOrMach);
    }
    // A NaN flow stays NaN: the fuel burn refuses it.
    const double idle = a320 ? kA320IdleFlow : kA330IdleFlow;
    return flow < idle ? idle : flow;
}

double CPerformanceManager::LegFuelFlow(int32_t index)
{
    const CWayPoint* const point = RouteManager != nullptr ? RouteManager->GetWayPoint(index) : nullptr;
    return point != nullptr ? LegFuelFlowIn(point, RouteManager->GetWayPoint(index + 1), LegPhase(index)) : 0.0;
}

// A leg is flown in the phase of its start, but the profile's points end a phase: the cruise
// follows T/C and the descent T/D, and an ETP (which takes the phase of the waypoint before it,
// the climb of T/C beyond T/C) flies on in the phase of the leg it was placed on.
int32_t CPerformanceManager::LegPhase(int32_t index)
{
    for (int32_t slot = index; slot >= 0; --slot) {
        const CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr) {
            break;
        }
        if (point->GetType() == TOC_WAYPOINT) {
            return POF_CRUISE;
        }
        if (point->GetType() == TOD_WAYPOINT) {
            return POF_DESCENT;
        }
        if (point->GetType() != ETP_WAYPOINT) {
            // An arrival's waypoints keep the approach phase of their procedure: up to the
            // intercept, a leg of theirs that goes down is flown at the descent's flow (from FL160
            // at the approach's flow the arrival burnt twice a descent's fuel), DECEL's too: it
            // slows down on the descent's path. So is the leg into the descent's speed-limit
            // point, slowing at idle however little it goes down (an arrival's waypoint just
            // above the limit burnt the approach's flow there, and a copy of the plan whose
            // waypoint had been in the descent's phase burnt 57 kg less).
            const CWayPoint* const next = RouteManager->GetWayPoint(slot + 1);
            const bool beforeTheFinal = slot < GetDescentEndSlot() || point->GetType() == ILS_DECEL_WAYPOINT;
            if (point->GetPhase() == POF_APPROACH && beforeTheFinal && next != nullptr &&
                (next->GetPredAlt() < point->GetPredAlt() - kDescendingLeg || next->GetType() == DES_DECCEL_WAYPOINT)) {
                return POF_DESCENT;
            }
            return point->GetPhase();
        }
    }
    return POF_UNKNOWN;
}

// A climbing or descending leg burns at the altitude of its middle: the flows change most with
// altitude where the legs climb or descend most.
double CPerformanceManager::LegFuelFlowIn(const CWayPoint* point, const CWayPoint* next, int32_t phase)
{
    if (FmcRecord == nullptr) {
        return 0.0;
    }
    const double start = point->GetPredAlt();
    const double end = next != nullptr && next->GetPredAlt() >= 0.0 ? next->GetPredAlt() : start;
    const double tas = point->GetLegTas() >= 1.0 ? point->GetLegTas() : point->GetTgtVtas();
    return FuelFlow(FuelFlowRequest{phase, point->GetEfob() + FmcRecord->ZeroFuelWeightKg, tas,
                                    (start + end) / 2.0, point->GetTgtIASSpd()});
}

void CPerformanceManager::TripFromLegs()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    double sum = 0.0;
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 0; i < count; ++i) {
        const CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr) {
            sum += point->GetLegFuel();
        }
    }
    FmcRecord->TripFuel = Limit(0.0, sum, kMaxFuel);
    FmcRecord->TripTime = TripTimeOfPlan(sum);
}

// The flight time the flight plan predicts to the destination, as F-PLN shows it; the fuel's
// time only while the plan holds no times yet.
int32_t CPerformanceManager::TripTimeOfPlan(double tripFuel)
{
    const CWayPoint* const origin = RouteManager->GetWayPoint(0);
    const CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    const int32_t seconds =
        origin != nullptr && destination != nullptr ? plat::SaturatingSubtract(destination->GetEta(), origin->GetEta()) : 0;
    if (seconds <= 0) {
        return FuelToTime(tripFuel, false);
    }
    const int32_t minutes = seconds / 60;
    return minutes / 60 * 100 + minutes % 60;
}

void CPerformanceManager::RequiredFuel()
{
    if (FmcRecord == nullptr) {
        return;
    }
    // The final reserve is carried too: a block without it would land below the final reserve.
    RoutePageInterface& r = *FmcRecord;
    r.PlannedBlockFuel =
        r.TripFuel + r.TaxiFuel + r.RouteReserveFuel + r.AlternateFuelRecord.Fuel + r.FinalFuelRecord.Fuel;
}

void CPerformanceManager::ComputeExtraFuel()
{
    if (FmcRecord == nullptr) {
        return;
    }
    // On the ground the whole trip and the taxi fuel lie ahead; in flight only the trip still to fly,
    // the fuel on board less the EFOB at the destination, so that the extra fuel is what the
    // destination EFOB holds above the reserves.
    RoutePageInterface& r = *FmcRecord;
    const bool onGround = r.OnGround != 0;
    const double base = onGround ? r.BlockFuelKg - r.TaxiFuel : r.FuelOnBoard;
    const double trip = onGround ? r.TripFuel : std::max(0.0, r.FuelOnBoard - r.DestinationEfob);
    const double extra = base - trip - r.RouteReserveFuel - r.AlternateFuelRecord.Fuel - r.FinalFuelRecord.Fuel;
    r.ExtraFuelRecord.Fuel = extra;
    r.ExtraFuelRecord.Time = FuelToTime(extra, true);
}

void CPerformanceManager::UpdateEfob()
{
    if (FmcRecord != nullptr && FmcRecord->OnGround != 0) {
        CalculateEfob();
    }
}

void CPerformanceManager::CalculateEfob()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    double efob = TakeOffFuel();
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 0; i < count; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr) {
            point->SetEfob(efob);
            efob -= point->GetLegFuel() * (i == 0 ? FirstLegShareToGo() : 1.0);
        }
    }
    CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    if (destination != nullptr) {
        destination->SetEfob(efob);
    }
    PerfRecord->DestinationEfob = efob;
    FmcRecord->DestinationEfob = efob;
    // The landing weight follows the EFOB it is made of, whenever that changes.
    if (destination != nullptr) {
        FmcRecord->LandingWeight = efob + FmcRecord->ZeroFuelWeightKg;
        LandingWeight = FmcRecord->LandingWeight;
    }
}

// In flight the aircraft is part way along the leg from the FROM waypoint, with the fuel on board
// now: only the part still to fly burns before the TO waypoint. On the ground, or with no TO
// waypoint, the whole leg.
double CPerformanceManager::FirstLegShareToGo() const
{
    const CWayPoint* const to = RouteManager->GetWayPoint(1);
    if (FmcRecord->OnGround != 0 || to == nullptr || RouteManager->GetToWayPoint() != to ||
        !(to->GetDistFromPrev() > 0.0)) {
        return 1.0;
    }
    const double share = RouteManager->GetDistanceToNextWaypoint() / to->GetDistFromPrev();
    return std::isfinite(share) ? Limit(0.0, share, 1.0) : 1.0;
}

double CPerformanceManager::FirstLegToGo(const CWayPoint* to) const
{
    if (FmcRecord->HostInputs.FlightPhase == FmgsPhase::Preflight) {
        return to != nullptr ? to->GetDistFromPrev() : 0.0;
    }
    return RouteManager->GetDistanceToNextWaypoint();
}

// Before the take-off roll the taxi fuel still to burn is left out: the block less the taxi fuel,
// or what is left on board when that is less.
double CPerformanceManager::TakeOffFuel() const
{
    const RoutePageInterface& r = *FmcRecord;
    if (r.HostInputs.FlightPhase != FmgsPhase::Preflight) {
        return r.FuelOnBoard;
    }
    return std::max(0.0, std::min(r.FuelOnBoard, r.BlockFuelKg - r.TaxiFuel));
}

void CPerformanceManager::RefreshLegFuel()
{
    const int32_t count = CountPredictionWaypoints();
    for (int32_t i = 0; i < count; ++i) {
        LegFuelStep(i, true);
    }
    UpdateEfob();
}

// A burn that is not a number (a NaN host fuel flow) leaves the fuel on board as it was.
bool CPerformanceManager::FuelBurnStep(double dt, double factor)
{
    if (FmcRecord == nullptr || !(dt >= kMinBurnStep)) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    r.HostFuelValue = r.HostInputs.HostFuelOnBoard;
    // From the take-off on, the fuel quantity the host measures is the fuel on board: the flow
    // alone misses what burnt before it showed (a host with no taxi phase took off 0.3 t below
    // the block, and the computer's figure stayed that much above its own for the whole flight).
    // Before the take-off the crew's block stands; a host writing no quantity is followed by its
    // flow.
    const uint32_t phase = r.HostInputs.FlightPhase;
    const double quantity = r.HostInputs.HostFuelOnBoard;
    if (phase >= FmgsPhase::TakeOff && std::isfinite(quantity) && quantity > 0.0) {
        r.FuelOnBoard = Limit(0.0, quantity, kMaxFuel);
        return true;
    }
    const double fob = r.FuelOnBoard - r.HostInputs.TotalFuelFlow / 3600.0 * dt * factor;
    if (std::isnan(fob)) {
        ErrorReport.SetError("CPerformanceManager::FuelBurnStep", "fuel burn is not a number");
        return false;
    }
    r.FuelOnBoard = Limit(0.0, fob, kMaxFuel);
    return true;
}

// In a hold the host's fuel flow is used; one that is not a finite number above 0 is replaced by
// the type's default hold flow, so the exit time stays a real time.
void CPerformanceManager::ComputeHoldExitTime()
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    const bool inHold = r.HoldData.RouteStateFlag != 0;
    const double defaultFlow = IsA320Family != 0 ? kA320HoldFlow : kA330HoldFlow;
    double flow = defaultFlow;
    if (inHold) {
        flow = static_cast<double>(r.HostInputs.TotalFuelFlow) / 3600.0;
        if (!std::isfinite(flow) || !(flow > 0.0)) {
            flow = defaultFlow;
        }
    }
    const double extra = r.ExtraFuelRecord.Fuel;
    if (!(extra >= 0.0)) {
        r.HoldExitFuel = kNoHoldExitFuel;
        r.HoldExitTime = 0;
        return;
    }
    r.HoldExitFuel = r.FuelOnBoard - extra;
    r.HoldExitTime = plat::SaturateToInt<uint32_t>(static_cast<double>(r.HostInputs.CurrentTime) + extra / flow);
    if (inHold && extra < kHoldExitWarning) {
        SetMessage("TIME TO EXIT", kAmber);
    }
}

double CPerformanceManager::FuelFlowAt(double weight, double altitude, double tas, double mach)
{
    const bool cruise = FmcRecord != nullptr && FmcRecord->HostInputs.FlightPhase == FmgsPhase::Cruise;
    return FuelFlow(FuelFlowRequest{cruise ? POF_CRUISE : POF_CLIMB, weight, tas, altitude, mach});
}

double CPerformanceManager::ClimbRateAt(double weight, double altitude, double tas, double /*mach*/)
{
    return A320Tables.GetClimbRate(RateQuery{altitude, tas, weight, 1.0});
}

double CPerformanceManager::DescentRateAt(double weight, double altitude, double tas, double /*mach*/)
{
    return A320Tables.GetDescentRate(RateQuery{altitude, tas, weight, 1.0});
}

double CPerformanceManager::ClimbRateOfType(double altitude, double tas, double weight)
{
    const RateQuery query{altitude, tas, weight, 1.0};
    return IsA320Family != 0 ? A320Tables.GetClimbRate(query) : A330Tables.GetClimbRate(query);
}
