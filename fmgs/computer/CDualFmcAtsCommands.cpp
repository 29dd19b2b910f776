// What the autothrust and the flight guidance get as the managed speed: the commanded Mach or CAS
// with the managed flags, worked out by flight phase from the TO waypoint, the speed limits (VMO,
// MMO, the speed-limit altitude, the flap configuration), the descent speed window and its path
// correction, the go-around reference and the pilot's preselected climb and cruise speeds; also
// the flex temperature and the derate flags.
//
// Speeds are m/s inside and knots only where a name says so; altitudes are metres. Commands reach
// their integer fields through the saturating conversion: the host's values may be anything.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/Limit.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

namespace {
// The code below works in m/s while the limits tables, the descent window and several output
// fields are in knots; this factor converts m/s to knots.
constexpr double kMsToKnots = 1.94384;
// In m/s, and high enough that clamping an airspeed to it changes nothing.
constexpr double kNoSpeedLimit = 1000.0;
constexpr double kMachAltitude = 7620.00000003048;   // m, 25,000 ft: Mach above, CAS below
constexpr double kMinTakeOffSpeed = 10.0;            // below it V2 counts as not entered
constexpr double kMinDescentKnots = 210.0;
constexpr double kDescentWindowKnots = 15.0;         // either side of the descent target
constexpr double kDecelLead = 180.0;                 // s before a deceleration point
constexpr double kCaptureOn = -167.64;               // m, 550 ft below the path
constexpr double kCaptureOff = -22.86;               // m, 75 ft below the path
constexpr double kPathErrorBand = 50.0;              // m
constexpr double kGaIncrementSmall = 7.716684500781957;   // 15 kt
constexpr double kGaIncrementLarge = 12.861140834636595;  // 25 kt
constexpr uint32_t kGoAroundApproachSpeed = 10;      // go-around mode word selecting VAPP
constexpr double kVlsMargin = 3.0;
constexpr double kMachFloor = 0.4;
constexpr double kMachCommandMin = 0.1;              // a Mach command above this is a Mach
constexpr double kMachOrCas = 1.0;                   // targets not above it are Mach numbers
constexpr int32_t kPreselMachAbove = 400;            // preselections above it are Mach x 1000
constexpr double kPreselectManagedTime = 0.5;        // s
constexpr uint32_t kPreselActive = 0;
constexpr uint32_t kPreselArmed = 1;
constexpr uint32_t kPreselNone = 2;
constexpr uint16_t kNoFlexTemp = 100;

// The flap-configuration limits of one aircraft type, knots; index 5 down to 2 by flap angle.
struct FlapRow {
    double FlapAbove;
    double MaxKnots;
    double MinKnots;
};
// The rows must stay in falling order of angle: UpdateFlapConfig takes the first row whose
// threshold the flap angle exceeds and turns its position into the index, so row 0 gives 5 and row
// 3 gives 2.
constexpr FlapRow kA320FlapRows[] = {{21.0, 177.5, 105.0}, {16.0, 185.5, 115.0}, {11.0, 200.5, 80.0}, {1.0, 215.5, 110.0}};
constexpr FlapRow kA330FlapRows[] = {{27.0, 182.5, 125.0}, {23.0, 188.5, 145.0}, {18.0, 198.5, 110.0}, {1.0, 242.5, 110.0}};
constexpr double kCleanMaxKnots[2] = {330.0, 350.0};    // A330, A320 family
constexpr double kSlatsOnlyMaxKnots = 242.5;
constexpr double kRetractedAngle = 1.0;                 // degrees

double Higher(double a, double b) { return a > b ? a : b; }

uint16_t Speed(double value) { return plat::SaturateToInt<uint16_t>(value); }

// The output fields of one preselected speed.
struct PreselFields {
    // The members are references into the shared cockpit block, so a copy passed by value still
    // writes the real fields.
    uint8_t& IsMach;
    uint16_t& Value;
    uint32_t& State;
};

// A preselected speed as the record's fields give it, kt or Mach x 1000 above 400, written in the
// given state when entered; answers whether it was.
bool WritePresel(uint8_t entered, int32_t value, uint32_t state, PreselFields out)
{
    // Without an entry nothing is written, so the caller has to set the state to none beforehand;
    // the value and the Mach flag keep what they held.
    if (entered == 0) {
        return false;
    }
    out.State = state;
    out.Value = plat::SaturateToInt<uint16_t>(static_cast<double>(value));
    // 250 is sent as knots with the flag 0, 780 as Mach 0.780 with the flag 1; exactly 400 still
    // counts as knots.
    out.IsMach = value > kPreselMachAbove ? 1 : 0;
    return true;
}
} // namespace

void CDualFmc::SetManagedSpeed(bool managed)
{
    Shm->cockpit.FmgsManagedSpeedA = managed ? 1 : 0;
    Shm->cockpit.FmgsManagedSpeedB = managed ? 1 : 0;
}

// Runs on schedule steps 1 and 3. The speed limit, the flap configuration and VLS must be fresh
// before the phase rule reads them, and LimitCommand comes last because it trims the command that
// rule has left. An active preselection skips all of this, so these values then stay as the last
// full pass set them.
void CDualFmc::UpdateSpeedTargets()
{
    if (UpdatePreselection()) {
        return;
    }
    RoutePageInterface& r = ActRecord;
    const FmgsHostInputs& in = r.HostInputs;
    SpeedLimit = SpeedLimitRule();
    UpdateFlapConfig(in.FlapAngle, in.SlatAngle);
    const double vls = Shm->aircraftState.Vls;
    VlsKnots = vls * kMsToKnots;
    VlsMs = vls;
    ActPerformance.SetVls(vls);
    SecPerformance.SetVls(vls);
    double bug = Shm->cockpit.FmgsCommandCas;
    bool check = true;
    switch (in.FlightPhase) {
    case FmgsPhase::Preflight:
    case FmgsPhase::TakeOff:
        TakeOffTarget();
        check = false;
        break;
    case FmgsPhase::Climb:
    case FmgsPhase::Cruise:
        ClimbCruiseTarget();
        break;
    case FmgsPhase::Descent:
        // The descent command is the one UpdateDescentSpeed writes every frame.
        break;
    case FmgsPhase::Approach:
        ApproachTarget();
        bug = r.Vapp * kMsToKnots;
        break;
    case FmgsPhase::GoAround:
        GoAroundTarget();
        bug = GoAroundBug() * kMsToKnots;
        break;
    default:
        NoTarget();
        break;
    }
    Shm->cockpit.FmgsApproachBugSpeed = static_cast<float>(bug);
    // Refreshed on passes outside go-around, so during a go-around it holds the airspeed from just
    // before it; GoAroundTarget builds on that frozen value.
    if (in.FlightPhase != FmgsPhase::GoAround) {
        GaEntrySpeed = in.CalibratedAirspeed;
    }
    if (check) {
        LimitCommand();
    }
}

// Returns m/s. Phases are compared by number, so the rule depends on their order. Up to climb the
// limit is V2 below the acceleration altitude, then the climb limit speed below its own altitude.
double CDualFmc::SpeedLimitRule()
{
    const RoutePageInterface& r = ActRecord;
    const double altitude = r.HostInputs.AircraftAltitude;
    const uint32_t phase = r.HostInputs.FlightPhase;
    if (phase <= FmgsPhase::Climb) {
        if (altitude < r.TakeOffAccAltitude) {
            return r.V2 * kKnotsToMs;
        }
        return altitude < r.ClimbSpeedLimitAltitude ? r.ClimbSpeedLimitSpeed : kNoSpeedLimit;
    }
    if (phase <= FmgsPhase::Done && altitude < r.DescentSpeedLimitAltitude) {
        return r.DescentSpeedLimitSpeed;
    }
    return kNoSpeedLimit;
}

// Index 0 is clean, 1 is slats only, and 2 to 5 are growing flap angles. Flap 20 degrees on the
// A320 family is not above 21 but is above 16, which gives index 4 and at most 185.5 kt. The same
// angle on the A330 first exceeds 18, which gives index 3 and 198.5 kt.
void CDualFmc::UpdateFlapConfig(double flap, double slat)
{
    const RoutePageInterface& r = ActRecord;
    const FlapRow* rows = A320Family != 0 ? kA320FlapRows : kA330FlapRows;
    FlapConfigIndex = slat > kRetractedAngle ? 1 : 0;
    FlapConfigMaxSpeed = FlapConfigIndex == 1 ? kSlatsOnlyMaxKnots : kCleanMaxKnots[A320Family != 0 ? 1 : 0];
    FlapConfigMinSpeed = 0.0;
    for (int32_t row = 0; row < 4; ++row) {
        if (flap > rows[row].FlapAbove) {
            FlapConfigIndex = 5 - row;
            FlapConfigMaxSpeed = rows[row].MaxKnots;
            FlapConfigMinSpeed = rows[row].MinKnots;
            break;
        }
    }
    // The conversion has to precede the assignments below, which hand these limits on as m/s.
    FlapConfigMaxSpeed *= kKnotsToMs;
    FlapConfigMinSpeed *= kKnotsToMs;

    ConfigMaxSpeed = FlapConfigMaxSpeed;
    const double weight = r.GrossWeight;
    const auto fSpeed = [&] { return ActPerformance.GetFSpeedForConfig(weight, FlapConfigIndex == 3); };
    const bool overridden = r.ApproachSpeedOverride != 0;
    switch (FlapConfigIndex) {
    case 1:
        ConfigMinSpeed = ConfigTargetSpeed = ActPerformance.GetSSpeed(weight);
        // ConfigKind numbers the settings differently from the index: slats only is 5, and indexes
        // 2 to 5 become 1 to 4.
        ConfigKind = 5;
        break;
    case 2:
    case 3:
        ConfigMinSpeed = ConfigTargetSpeed = fSpeed();
        ConfigKind = FlapConfigIndex - 1;
        break;
    case 4:
        ConfigMinSpeed = FlapConfigMinSpeed;
        // With landing configuration FULL the configuration-3 target is the F speed.
        ConfigTargetSpeed = r.Config3 == 0 ? fSpeed() : overridden ? r.Vapp : r.ConfigSpeedA;
        ConfigKind = 3;
        break;
    case 5:
        ConfigMinSpeed = FlapConfigMinSpeed;
        ConfigTargetSpeed = overridden ? r.Vapp : r.ConfigSpeedB;
        ConfigKind = 4;
        break;
    default:
        ConfigMinSpeed = ConfigTargetSpeed = r.GreenDotCas;
        ConfigKind = 0;
        break;
    }
}

void CDualFmc::TakeOffTarget()
{
    const double v2 = Shm->cockpit.FmgsV2;
    // -1.0 when V2 was not entered.
    if (!(v2 >= kMinTakeOffSpeed)) {
        NoTarget();
        return;
    }
    Shm->cockpit.FmgsCommandMach = 0;
    Shm->cockpit.FmgsCommandCas = Speed(v2 + 0.5);
    SetManagedSpeed(true);
}

void CDualFmc::ClimbCruiseTarget()
{
    const CWayPoint* to = ActRoute.GetToWayPoint();
    if (to == nullptr) {
        return;
    }
    const FmgsHostInputs& in = ActRecord.HostInputs;
    CockpitBlock& out = Shm->cockpit;
    const double target = to->GetTgtIASSpd();
    // Kept for the descent as well: DescentWayPointTarget goes on returning this speed while a
    // deceleration point is still far ahead.
    LastTargetSpeed = target;
    LastTargetCas = to->GetTgtCas();
    const int32_t kind = to->GetType();
    // With an end-of-route point or a negative target there is no speed to fly to, so the command
    // follows the present airspeed and the managed flags drop.
    if (kind == END_OF_ROUTE_WAYPOINT || kind == END_RWY_WAYPOINT || kind == END_OF_ALTN_RTE_WPT || target < 0.0) {
        out.FmgsCommandMach = 0;
        out.FmgsCommandCas = Speed(in.CalibratedAirspeed);
        SetManagedSpeed(false);
        return;
    }
    if (in.Expedite != 0) {
        ExpediteTarget();
        return;
    }
    if (!(target > kMachOrCas)) {
        MachTarget(target);
        return;
    }
    // The configuration limits are applied second, so they prevail where they disagree with VLS or
    // the speed limit.
    double cas = Limit(VlsMs, LastTargetCas, SpeedLimit);
    cas = Limit(ConfigMinSpeed, cas, ConfigMaxSpeed);
    out.FmgsCommandMach = 0;
    out.FmgsCommandCas = Speed(cas + 0.5);
}

void CDualFmc::MachTarget(double mach)
{
    CockpitBlock& out = Shm->cockpit;
    if (ActRecord.HostInputs.AircraftAltitude < kMachAltitude) {
        // Converted at the changeover altitude, not the present one, so a constant Mach target
        // gives a constant CAS before clamping, whatever the altitude below 25,000 ft.
        double cas = Atmosphere.MachToCas(mach, kMachAltitude);
        cas = Limit(VlsMs, cas, SpeedLimit);
        cas = Limit(VlsMs, cas, VmoMs);
        out.FmgsCommandCas = Speed(cas);
        out.FmgsCommandMach = 0;
        return;
    }
    // Sent in thousandths, so 0.78 becomes 780. MmoUse dates from an earlier pass, because
    // LimitCommand refreshes it after this method has run.
    out.FmgsCommandMach = Speed(Limit(kMachFloor, mach, MmoUse) * 1000.0);
    out.FmgsCommandCas = 0;
}

// Writes the command and also returns it as CAS in m/s, the Mach case included, for
// UpdateDescentSpeed. Above the selected altitude it takes the maximum speed, otherwise green dot,
// which it reads from the shared block, so SendGreenDot must have filled that first.
double CDualFmc::ExpediteTarget()
{
    CockpitBlock& out = Shm->cockpit;
    const double altitude = ActRecord.HostInputs.AircraftAltitude;
    double value = out.FmgsGreenDotCas;
    if (IsAboveSelectedAltitude()) {
        if (altitude > kMachAltitude) {
            out.FmgsCommandMach = Speed(Mmo * 1000.0);
            out.FmgsCommandCas = 0;
            return CasOfMach(Mmo, altitude);
        }
        value = VmoMs - 0.5;
    }
    out.FmgsCommandMach = 0;
    out.FmgsCommandCas = Speed(value);
    return value;
}

double CDualFmc::CasOfMach(double mach, double altitude)
{
    const double used = altitude > kMachAltitude ? altitude : kMachAltitude;
    return Atmosphere.TasToCas(Atmosphere.MachToTas(mach, used), used);
}

// Called on each powered frame ahead of the schedule step, so SpeedLimit, VlsKnots and VmoUseKnots
// come from an earlier speed pass. It adds the path correction to the limited waypoint target and
// keeps the sum inside a window. Outside descent it clears the correction, so the next descent
// starts from 0.
void CDualFmc::UpdateDescentSpeed()
{
    const RoutePageInterface& r = ActRecord;
    const FmgsHostInputs& in = r.HostInputs;
    CockpitBlock& out = Shm->cockpit;
    if (in.FlightPhase != FmgsPhase::Descent) {
        DescentCaptureActive = 0;
        DescentIntegrator = 0.0;
        DescentTarget = 0.0;
        return;
    }
    double target = DescentWayPointTarget();
    if (target < kMachOrCas) {
        target = CasOfMach(target, in.AircraftAltitude);
    }
    const double base = Limit(0.0, target, SpeedLimit);
    const double baseKnots = base * kMsToKnots;
    const double limitKnots = SpeedLimit * kMsToKnots;
    // The window is in knots, so its floor is too.
    const double floorKnots = MinDescentSpeed * kMsToKnots;
    // A 280 kt target under a 250 kt limit gives a base of 250. The upper edge, 265, is cut to 250
    // and the lower edge is 235, provided the floor is lower and VMO higher.
    double upper = Limit(floorKnots, baseKnots + kDescentWindowKnots, limitKnots);
    upper = Limit(floorKnots, upper, VmoUseKnots);
    double lower = Limit(floorKnots, baseKnots - kDescentWindowKnots, upper);
    if (lower > upper) {
        lower = upper - 1.0;
    }
    // Applied after the window is built, so the lower edge is not under VLS even when the target
    // would allow it.
    lower = Higher(lower, VlsKnots);
    out.FmgsDescentUpperSpeed = Speed(upper);
    out.FmgsDescentLowerSpeed = Speed(lower);
    const double correction = DescentCorrection(out.FmgsVerticalDeviation, r.DeviationRate);
    // The correction is in m/s: a base of 140 with a correction of 2 is 142 m/s, about 276 kt,
    // which is compared with the window and converted back.
    const double speed = Limit(lower, (correction + base) * kMsToKnots, upper) * kKnotsToMs;
    SetManagedSpeed(true);
    if (in.Expedite != 0) {
        const double value = ExpediteTarget();
        out.FmgsDescentUpperSpeed = Speed(value * kMsToKnots + 0.5);
        out.FmgsDescentLowerSpeed = Speed(value * kMsToKnots - 0.5);
        out.FmgsDescentTargetSpeed = static_cast<float>(value);
        return;
    }
    out.FmgsDescentTargetSpeed = static_cast<float>(speed);
    out.FmgsCommandMach = 0;
    out.FmgsCommandCas = Speed(speed);
    DescentTarget = speed;
}

// Returns the speed to descend at, as a Mach number or m/s. On first meeting a deceleration point
// it latches that point's speed and time to go, then counts down by frame time, so it relies on
// being called once per frame. Another type of waypoint releases the latch.
double CDualFmc::DescentWayPointTarget()
{
    const CWayPoint* to = ActRoute.GetToWayPoint();
    if (to == nullptr) {
        MinDescentSpeed = Higher(kMinDescentKnots, VlsKnots) * kKnotsToMs;
        return 0.0;
    }
    const int32_t kind = to->GetType();
    if (ActRecord.HostInputs.FlightPhase == FmgsPhase::Descent &&
        (kind == DES_DECCEL_WAYPOINT || kind == ILS_DECEL_WAYPOINT)) {
        if (DecelLatched == 0) {
            DecelTargetSpeed = to->GetTgtIASSpd();
            DecelTimeToNext = to->GetTimeToNext();
            DecelCountdown = DecelTimeToNext;
            DecelLatched = 1;
            return LastTargetSpeed;
        }
        // The speed of the leg ahead is kept until three minutes before the deceleration point.
        DecelCountdown -= FrameTime;
        // With 400 s to go at the latch, the earlier speed is held for about 220 s before the new
        // one takes over.
        return DecelCountdown >= kDecelLead ? LastTargetSpeed : DecelTargetSpeed;
    }
    LastTargetSpeed = to->GetTgtIASSpd();
    LastTargetCas = to->GetTgtCas();
    DecelLatched = 0;
    return LastTargetSpeed;
}

// Returns a speed correction in m/s; a negative deviation means below the path. Capture starts
// under -167.64 m and ends over -22.86 m. Between the two it keeps its state, so it does not
// flicker around a single threshold.
double CDualFmc::DescentCorrection(double deviation, double rate)
{
    if (deviation < kCaptureOn) {
        DescentCaptureActive = 1;
    } else if (deviation > kCaptureOff) {
        DescentCaptureActive = 0;
    }
    const double step = IntegratorRate * FrameTime;
    if (DescentCaptureActive != 0) {
        // Well below the path: the correction winds back to 0.
        if (deviation < 0.0) {
            DescentIntegrator += step;
            // A negative correction climbs back one step per frame; a positive one is cut to 0 at
            // once.
            if (DescentIntegrator > 0.0) {
                DescentIntegrator = 0.0;
            }
        } else {
            DescentIntegrator -= step;
            if (DescentIntegrator < 0.0) {
                DescentIntegrator = 0.0;
            }
        }
        return DescentIntegrator;
    }
    const double error = rate * PathErrorGain + deviation;
    // Below the path the speed is reduced step by step, above it raised. Within 50 m either way
    // the correction is held, not reset. With no deviation rate, -80 m takes off one step per
    // frame.
    if (error < -kPathErrorBand) {
        DescentIntegrator -= step;
    } else if (error > kPathErrorBand) {
        DescentIntegrator += step;
    }
    DescentIntegrator = Limit(-IntegratorLimit, DescentIntegrator, IntegratorLimit);
    return DescentIntegrator;
}

void CDualFmc::ApproachTarget()
{
    Shm->cockpit.FmgsCommandMach = 0;
    Shm->cockpit.FmgsCommandCas = Speed(ConfigTargetSpeed);
    SetManagedSpeed(true);
}

void CDualFmc::GoAroundTarget()
{
    const RoutePageInterface& r = ActRecord;
    SetManagedSpeed(true);
    const double vls = Shm->aircraftState.Vls;
    const double max = vls + (r.HostInputs.GoAroundIncrement != 0 ? kGaIncrementSmall : kGaIncrementLarge);
    // The higher of the entry speed and VAPP, capped at VLS plus the increment. With VLS 65, VAPP
    // 70, entry speed 80 and the 25 kt increment, the cap of 77.86 m/s applies.
    const double low = Limit(r.Vapp, Higher(GaEntrySpeed, r.Vapp), max);
    const double target = r.HostInputs.GoAroundMode == kGoAroundApproachSpeed ? low : r.GreenDotCas;
    Shm->cockpit.FmgsCommandMach = 0;
    Shm->cockpit.FmgsCommandCas = Speed(target);
    GaVlsSpeed = vls * kMsToKnots;
    GaMaxSpeed = max * kMsToKnots;
    GaSpeed = target * kMsToKnots;
}

double CDualFmc::GoAroundBug()
{
    const RoutePageInterface& r = ActRecord;
    const double bug = r.HostInputs.GoAroundMode == kGoAroundApproachSpeed ? r.Vapp : r.GreenDotCas;
    GaBugSpeed = bug * kMsToKnots;
    GaVappKnots = r.Vapp * kMsToKnots;
    return bug;
}

void CDualFmc::NoTarget()
{
    Shm->cockpit.FmgsCommandMach = 0;
    Shm->cockpit.FmgsCommandCas = 0;
    SetManagedSpeed(false);
}

// Exactly one of the two command fields is trimmed. A Mach field of 0 marks a CAS command, which
// is why the target methods zero the field they do not use. The Mach floor is the higher of green
// dot and VLS plus the margin, converted at the present altitude.
void CDualFmc::LimitCommand()
{
    const double altitude = ActRecord.HostInputs.AircraftAltitude;
    UpdateSpeedLimits(altitude);
    CockpitBlock& out = Shm->cockpit;
    const double mach = out.FmgsCommandMach / 1000.0;
    const double cas = out.FmgsCommandCas;
    const double floor = VlsMs + kVlsMargin;
    if (mach > kMachCommandMin) {
        const double minMach = Higher(Atmosphere.TasToMach(Atmosphere.CasToTas(floor, altitude), altitude), ActRecord.GreenDotMach);
        out.FmgsCommandMach = Speed(Limit(minMach, mach, Mmo) * 1000.0);
    } else {
        out.FmgsCommandCas = Speed(Limit(floor, cas, VmoUseMs));
    }
}

// Expresses VMO as a Mach number and MMO as a CAS at this altitude, then keeps the lower of each
// pair, so whichever limit binds first is used in both units.
void CDualFmc::UpdateSpeedLimits(double altitude)
{
    MmoVmo = Atmosphere.TasToMach(Atmosphere.CasToTas(VmoMs, altitude), altitude);
    VmoMmoMs = Atmosphere.TasToCas(Atmosphere.MachToTas(Mmo, altitude), altitude);
    VmoMmoKnots = VmoMmoMs * kMsToKnots;
    MmoUse = Mmo <= MmoVmo ? Mmo : MmoVmo;
    VmoUseKnots = VmoKnots <= VmoMmoKnots ? VmoKnots : VmoMmoKnots;
    VmoUseMs = VmoUseKnots * kKnotsToMs;
}

// Answers true while a preselected speed is in force, which makes UpdateSpeedTargets leave the
// managed command alone. A preselection is armed in the phase before its own and active in its
// own.
bool CDualFmc::UpdatePreselection()
{
    RoutePageInterface& r = ActRecord;
    CockpitBlock& out = Shm->cockpit;
    const PreselFields climb{out.FmgsClimbPreselIsMach, out.FmgsClimbPreselValue, out.FmgsClimbPreselState};
    const PreselFields cruise{out.FmgsCruisePreselIsMach, out.FmgsCruisePreselValue, out.FmgsCruisePreselState};
    PreselectLatch.SetState(r.HostInputs.SpeedManaged != 0);
    // Pushing for managed speed cancels the preselection of the phase on both sides' pages.
    const bool managedPushed = PreselectLatch.IsRisingEdge();
    // The entry flag is taken by reference so that it is read after the cancel calls, not before
    // them.
    const auto activate = [&](void (CMcduManagement::*cancel)(), const uint8_t& entered, int32_t value, PreselFields fields) {
        if (managedPushed) {
            for (CMcduManagement& mcdu : Mcdu) {
                (mcdu.*cancel)();
            }
        }
        return WritePresel(entered, value, kPreselActive, fields);
    };
    // Both states start at none on each pass, since WritePresel changes them only for an entered
    // speed.
    climb.State = kPreselNone;
    cruise.State = kPreselNone;
    bool active = false;
    switch (r.HostInputs.FlightPhase) {
    case FmgsPhase::Preflight:
    case FmgsPhase::TakeOff:
        WritePresel(r.ClimbPreselEntered, r.ClimbPresel, kPreselArmed, climb);
        break;
    case FmgsPhase::Climb:
        active = activate(&CMcduManagement::ClearClimbPresel, r.ClimbPreselEntered, r.ClimbPresel, climb);
        WritePresel(r.CruisePreselEntered, r.CruisePresel, kPreselArmed, cruise);
        break;
    case FmgsPhase::Cruise:
        active = activate(&CMcduManagement::ClearCruisePresel, r.CruisePreselEntered, r.CruisePresel, cruise);
        break;
    default:
        break;
    }
    if (!active) {
        PreselectTime = 0.0;
        return false;
    }
    PreselectTime += FrameTime;
    // The managed flags are left as they were until the preselection has been active for this
    // long; losing it restarts the count.
    if (PreselectTime > kPreselectManagedTime) {
        SetManagedSpeed(false);
    }
    return true;
}

void CDualFmc::SendFlexTemp()
{
    const RoutePageInterface& r = ActRecord;
    const uint32_t phase = r.HostInputs.FlightPhase;
    const bool groundPhase = phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight ||
                             phase == FmgsPhase::TakeOff || phase == FmgsPhase::Done;
    // 100 stands for no flex temperature, sent in the airborne phases and when none was entered.
    Shm->cockpit.FmgsFlexTemp =
        groundPhase && r.FlexTempEntered != 0 ? plat::SaturateToInt<uint16_t>(static_cast<double>(r.FlexTemp)) : kNoFlexTemp;
}

void CDualFmc::SendDerates()
{
    Shm->cockpit.FmgsDerates[0] = ActRecord.DerateD1;
    Shm->cockpit.FmgsDerates[1] = ActRecord.DerateD2;
}

// Part of the full re-initialisation. Releasing the latch makes the next deceleration point be
// read afresh instead of continuing an old countdown.
void CDualFmc::ResetAts()
{
    PreselectTime = 0.0;
    DecelTargetSpeed = 0.0;
    DecelTimeToNext = 0.0;
    DecelCountdown = 0.0;
    DecelLatched = 0;
}
