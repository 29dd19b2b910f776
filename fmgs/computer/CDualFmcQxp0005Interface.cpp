// The computer's face toward the instructors and its owner: the ten FMGS diagnostic sub-pages of
// data-screen page 27, and the repositioning to the waypoint before top of climb, before top of
// descent or before a cruise waypoint, with the position data a host needs to place the aircraft.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"

#include <cstdarg>

namespace {
// Shows the computer's inner state as text on the data screen, and moves the flight plan forward
// so that the aircraft can be placed at a later point. The diagnostic pages format values already
// held by the route, the records and shared memory, and do not steer anything. A jump copies the
// waypoint before its goal, then consumes the plan up to that waypoint's unique id and, for the
// descent and cruise jumps, sets the predicted weights. The position data comes from separate
// queries that read the plan as it stands, so their answers change once a jump has consumed
// waypoints.
constexpr uint16_t kDiagnosticPage = 27;
constexpr int16_t kLastSubPage = 10;        // 10 shows the title only
constexpr double kCDualFmcQxp0005InterfaceKnotsPerMs = 1.94384;
constexpr double kCDualFmcQxp0005InterfaceFeetPerMetre = 3.280839895;
// Metres per second to feet per minute: 5 m/s shows as about 984.
constexpr double kFeetPerMinutePerMs = 196.848;
constexpr double kTopOfClimbMargin = 500.0; // m below the T/C altitude
constexpr int32_t kSequenceInhibit = 25;    // frames
constexpr int32_t kRepositioningStep = 10;  // the route-for-ND step of the repositioning loops

// Takes numeric flags of different types through one conversion to double; zero and negative
// values both show as false.
char Flag(double value) { return BoolToTF(value > 0.0); }
} // namespace

// Formats straight into a row of the shared screen text and cuts the result at the row size. The
// line number is used as the index as it stands, so callers pass an existing row; the flight plan
// page goes as far as row 14.
void CDualFmc::DiagnosticLine(int32_t line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    SafeVsprintf(Shm->environment.DataScreenText[line], EnvironmentBlock::kDataScreenLineSize, format, args);
    va_end(args);
}

void CDualFmc::FmgsDiagnosticPages()
{
    EnvironmentBlock& screen = Shm->environment;
    // The screen is shared with other pages, so nothing is written unless this page is selected.
    if (screen.DataScreenPage != kDiagnosticPage) {
        return;
    }
    DiagnosticLine(0, "       FMGS %d ", screen.DataScreenSubPage);
    // The corrected number is written back to shared memory, so the selection itself returns to 0
    // and not just this frame's display.
    if (screen.DataScreenSubPage < 0 || screen.DataScreenSubPage > kLastSubPage) {
        screen.DataScreenSubPage = 0;
    }
    switch (screen.DataScreenSubPage) {
    case 0:
        HoldDiagnostics();
        break;
    case 1:
        SpeedDiagnostics();
        break;
    case 2:
        PerformanceDiagnostics();
        break;
    case 3:
        RadioDiagnostics();
        break;
    case 4:
        ProfileDiagnostics();
        break;
    case 5:
        SpeedTargetDiagnostics();
        break;
    case 6:
        SpeedLimitDiagnostics();
        break;
    case 7:
        GoAroundDiagnostics();
        break;
    case 8:
        FlightPlanDiagnostics();
        break;
    case 9:
        TurnControlDiagnostics();
        break;
    default:
        break;
    }
}

void CDualFmc::HoldDiagnostics()
{
    // The hold values are a snapshot taken from the route, while the last three rows show what
    // UpdateLateralSteering last put in shared memory. Comparing the two shows whether the hold
    // course reached the host.
    RouteHoldBlock hold{};
    ActRoute.GetHoldData(hold);
    const FmgsLateralSteeringBlock& steering = Shm->cockpit.FmgsLateralSteering;
    DiagnosticLine(2, "Is In Hold ... %c", BoolToTF(ActRoute.GetRouteStateFlag()));
    DiagnosticLine(3, "Exit Requested ...%c", Flag(hold.HoldExitArmed));
    DiagnosticLine(4, "Turn Direction ...%c", hold.TurnDirection > 0 ? 'L' : 'R');
    DiagnosticLine(5, "Circuits ...%d", hold.HoldCircuit);
    DiagnosticLine(6, "Up leg crs ...%3.0f", hold.InboundCourse);
    DiagnosticLine(7, "Dn leg crs ...%3.0f", hold.OutboundCourse);
    DiagnosticLine(8, "Course ...%3.0f", hold.CommandedCourse);
    char state[11]{};
    ActRoute.GetHoldStateName(state, static_cast<int32_t>(sizeof state));
    DiagnosticLine(9, "Leg ...%s", state);
    // The waypoint is tested before its name is asked for, so an empty plan shows INVALID.
    if (ActRoute.GetToWayPoint() != nullptr) {
        DiagnosticLine(10, "TO WPT ...%s", ActRoute.GetToWayPointName());
    } else {
        DiagnosticLine(10, "TO WPT ...INVALID");
    }
    if (ActRoute.GetFromWayPoint() != nullptr) {
        DiagnosticLine(11, "FROM WPT ...%s", ActRoute.GetFromWayPointName());
    } else {
        DiagnosticLine(11, "FROM WPT...INVALID");
    }
    DiagnosticLine(12, "STR CRS ...%f", static_cast<double>(steering.FmgsSteerCourse));
    DiagnosticLine(13, "NAV VALID ...%c", Flag(steering.FmgsNavValid));
    DiagnosticLine(14, "DO DEV ...%c", Flag(steering.FmgsDeviationValid));
}

void CDualFmc::SpeedDiagnostics()
{
    const CockpitBlock& out = Shm->cockpit;
    char phase[12] = "";
    FlightPhaseName(Shm->aircraftState.FmgsFlightPhase, phase, static_cast<int32_t>(sizeof phase));
    DiagnosticLine(2, "Phase Of Flight ... %s", phase);
    DiagnosticLine(5, "Green Dot VCAS ...%3.0f", ActRecord.GreenDotCas * kCDualFmcQxp0005InterfaceKnotsPerMs);
    DiagnosticLine(6, "Green Dot VTAS ...%3.0f", ActRecord.GreenDotTas * kCDualFmcQxp0005InterfaceKnotsPerMs);
    DiagnosticLine(7, "Green Dot MACH ...%4.3f", ActRecord.GreenDotMach);
    // The shared command Mach is held in thousandths: 780 shows as 0.780. The speeds beside it are
    // in m/s and are converted to knots.
    DiagnosticLine(8, "CMD Mach ...%4.3f", out.FmgsCommandMach / 1000.0);
    DiagnosticLine(9, "CMD Vcas ...%3.0f", out.FmgsCommandCas * kCDualFmcQxp0005InterfaceKnotsPerMs);
}

// The host's actual values beside the performance manager's predictions for them: climb in climb
// and cruise, descent in descent.
void CDualFmc::PerformanceDiagnostics()
{
    const AircraftStateBlock& host = Shm->aircraftState;
    const double weight = host.AircraftWeight;
    const double altitude = host.FlightAltitude;
    const double tas = host.TrueAirspeedDiag;
    const double mach = host.MachDiag;
    // The host's vertical speed is positive downward, so the sign is turned to make a climb
    // positive: -5 m/s down becomes about +984 ft/min.
    const double actualRate = -host.VerticalSpeedDown * kFeetPerMinutePerMs;
    DiagnosticLine(1, "Pilot units ft, knots etc.");
    DiagnosticLine(2, "Weight ...%7.2f", weight);
    DiagnosticLine(3, "Alt ...%7.2f", altitude * kCDualFmcQxp0005InterfaceFeetPerMetre);
    DiagnosticLine(4, "Vtas ...%7.2f", tas * kCDualFmcQxp0005InterfaceKnotsPerMs);
    DiagnosticLine(5, "Mach ...%7.2f", mach);
    // In phases other than climb, cruise and descent the page ends after the actual values. The
    // predictions are computed from the host's present weight, altitude and speeds, so a
    // difference comes from the model and not from other input conditions.
    const uint32_t phase = host.FmgsFlightPhase;
    if (phase == FmgsPhase::Climb || phase == FmgsPhase::Cruise) {
        DiagnosticLine(7, "Pred ROC ...%7.2f", ActPerformance.ClimbRateAt(weight, altitude, tas, mach) * kFeetPerMinutePerMs);
        DiagnosticLine(8, "Actual ROC ...%7.2f", actualRate);
        DiagnosticLine(10, "Pred Ff ...%7.2f", ActPerformance.FuelFlowAt(weight, altitude, tas, mach) * 3600.0 / 2.0);
        DiagnosticLine(11, "Actual Ff ...%7.2f", host.FuelFlowDiag);
    } else if (phase == FmgsPhase::Descent) {
        DiagnosticLine(13, "Pred Decs ...%7.2f",
                       ActPerformance.DescentRateAt(weight, altitude, tas, mach) * kFeetPerMinutePerMs);
        DiagnosticLine(14, "Actual Decs ...%7.2f", actualRate);
    }
}

void CDualFmc::RadioDiagnostics()
{
    const RoutePageInterface& r = ActRecord;
    const CockpitBlock& out = Shm->cockpit;
    DiagnosticLine(2, "VOR 1 ... %d", r.VorRadio[0].NavaidId);
    DiagnosticLine(3, "VOR 2 ... %d", r.VorRadio[1].NavaidId);
    DiagnosticLine(4, "ADF 1 ... %d", r.AdfRadio[0].NavaidId);
    DiagnosticLine(5, "ADF 2 ... %d", r.AdfRadio[1].NavaidId);
    DiagnosticLine(6, "SELECTED L ... %c", BoolToTF(r.RadioSelectedLeft > 0));
    DiagnosticLine(7, "SELECTED R ... %c", BoolToTF(r.RadioSelectedRight > 0));
    DiagnosticLine(8, "MANUAL TUNE L ... %c", Flag(out.FmgsManualTuneLeft));
    DiagnosticLine(9, "MANUAL TUNE R ... %c", Flag(out.FmgsManualTuneRight));
}

void CDualFmc::ProfileDiagnostics()
{
    // The profile flags come from the ACT record's copy of the host block, the deviation from the
    // computer's own output.
    const FmgsHostInputs& in = ActRecord.HostInputs;
    const CockpitBlock& out = Shm->cockpit;
    DiagnosticLine(2, "IN MNGD PROFILE ... %c", Flag(in.ProfileManaged));
    DiagnosticLine(3, "IN POF DESCENT ... %c", BoolToTF(in.FlightPhase == FmgsPhase::Descent));
    DiagnosticLine(4, "THRUST AT IDLE ... %c", Flag(in.ThrustAtIdle));
    DiagnosticLine(5, "VDEV VALID ... %c", Flag(out.FmgsVerticalDeviationValid));
    DiagnosticLine(6, "VDEV AT LIMIT ... %c", BoolToTF(out.FmgsVerticalDeviation > 200.0F));
    DiagnosticLine(8, "VDEV ... %f", static_cast<double>(out.FmgsVerticalDeviation));
}

void CDualFmc::SpeedTargetDiagnostics()
{
    const CockpitBlock& out = Shm->cockpit;
    DiagnosticLine(2, "SPEEDS IN KNOTS");
    DiagnosticLine(3, "VLS ... %f", Shm->aircraftState.Vls * kCDualFmcQxp0005InterfaceKnotsPerMs);
    // Rows 4 and 5 share one label, as do rows 6 and 7. Green dot is shown as knots and then Mach,
    // the autothrust target as Mach and then knots.
    DiagnosticLine(4, "G DOT ... %f", ActRecord.GreenDotCas * kCDualFmcQxp0005InterfaceKnotsPerMs);
    DiagnosticLine(5, "G DOT ... %f", ActRecord.GreenDotMach);
    DiagnosticLine(6, "A/THR TGT ... %f", out.FmgsCommandMach / 1000.0);
    DiagnosticLine(7, "A/THR TGT ... %f", out.FmgsCommandCas * kCDualFmcQxp0005InterfaceKnotsPerMs);
    DiagnosticLine(8, "DES UPPER ... %d", out.FmgsDescentUpperSpeed);
    DiagnosticLine(9, "DES LOWER ... %d", out.FmgsDescentLowerSpeed);
    // VmoUseKnots is already in knots and takes no conversion, unlike the m/s values above.
    DiagnosticLine(10, "VMO ... %f", VmoUseKnots);
}

void CDualFmc::SpeedLimitDiagnostics()
{
    // These limits are shown as stored, each unit from its own member, so a knots row that
    // disagrees with its m/s row points to the place where they are set and not to this page.
    DiagnosticLine(3, "VMO KTS ... %7.3f", VmoKnots);
    DiagnosticLine(4, "VMO m/s ... %7.3f", VmoMs);
    DiagnosticLine(5, "VMO Use Kts ... %7.3f", VmoUseKnots);
    DiagnosticLine(6, "VMO Use m/s ... %7.3f", VmoUseMs);
    DiagnosticLine(7, "VMO/MMO Kts ... %7.3f", VmoMmoKnots);
    DiagnosticLine(8, "VMO/MMO m/s ... %7.3f", VmoMmoMs);
    DiagnosticLine(10, "MMO ... %7.3f", Mmo);
    DiagnosticLine(11, "MMO Use ... %7.3f", MmoUse);
    DiagnosticLine(12, "MMO/VMO ... %7.3f", MmoVmo);
}

void CDualFmc::GoAroundDiagnostics()
{
    // The texts are indexed by the phase number, so their order has to follow the FmgsPhase
    // values; a new phase needs its text at the same place.
    static constexpr const char* kPhases[] = {"PHASE ... XXX", "PHASE ... PREFLT", "PHASE ... T/O",
                                              "PHASE ... CLB", "PHASE ... CRZ",    "PHASE ... DESCENT",
                                              "PHASE ... APP", "PHASE ... G/A",    "PHASE ... DONE"};
    const uint32_t phase = ActRecord.HostInputs.FlightPhase;
    const CockpitBlock& out = Shm->cockpit;
    DiagnosticLine(2, "   G/A Speed Reference ");
    DiagnosticLine(3, "BUG SPD ... %7.3f", GaBugSpeed);
    DiagnosticLine(4, "VLS SPD ... %7.3f", GaVlsSpeed);
    DiagnosticLine(5, "MAX G/A SPD ... %7.3f", GaMaxSpeed);
    DiagnosticLine(6, "GA SPD ... %7.3f", GaSpeed);
    // A phase number beyond the table shows dashes instead of reading past its end.
    DiagnosticLine(8, "%s", phase < std::size(kPhases) ? kPhases[phase] : "PHASE ... ---");
    DiagnosticLine(9, "O/P APP BUG SPD ... %7.3f", static_cast<double>(out.FmgsApproachBugSpeed));
    DiagnosticLine(10, "O/P TGT FLT SPD ... %7.3f", out.FmgsCommandCas * kCDualFmcQxp0005InterfaceKnotsPerMs);
}

void CDualFmc::FlightPlanDiagnostics()
{
    DiagnosticLine(1, "   FLIGHT PLAN");
    DiagnosticLine(2, "FROM...%s", ActRoute.GetFromWayPointName());
    DiagnosticLine(3, " TYPE... %s", ActRoute.GetFromWayPointKindName());
    DiagnosticLine(4, "TO...%s", ActRoute.GetToWayPointName());
    DiagnosticLine(5, " TYPE...%s", ActRoute.GetToWayPointKindName());
    for (int32_t slot = 0; slot < 4; ++slot) {
        // Two rows per slot: slot 0 uses rows 7 and 8, slot 3 uses rows 13 and 14.
        DiagnosticLine(7 + 2 * slot, "WPT %d...%s", slot, ActRoute.GetWayPointName(slot));
        DiagnosticLine(8 + 2 * slot, " TYPE...%s", ActRoute.GetWayPointKindName(slot));
    }
}

void CDualFmc::TurnControlDiagnostics()
{
    // The order matches the turn states of the lateral steering: 0 begin, 1 turning, 2 direct.
    // Changing those numbers means changing this table too.
    static constexpr const char* kStates[] = {"STATE ...BEGIN", "STATE ...TURNING", "STATE ...DIRECT"};
    DiagnosticLine(2, "   DF TURN CONTROL ");
    DiagnosticLine(3, "IN TURN CTL ... %c", Flag(InTurnControl));
    // ResetTurnControl keeps this at the current heading while ordinary leg steering runs, so
    // during a turn it shows the heading from before turn control began.
    DiagnosticLine(4, "INIT HDG ... %7.3f", InitialHeading);
    if (TurnState >= 0 && TurnState < static_cast<int32_t>(std::size(kStates))) {
        DiagnosticLine(5, "%s", kStates[TurnState]);
    }
    // The bearing values are computed only during turn control and are not cleared afterwards, so
    // with IN TURN CTL false they are those of the last turn.
    DiagnosticLine(6, "BRG REL ... %7.3f", BearingRelative);
    DiagnosticLine(7, "BRG RANGE ... %9.1f", BearingRange);
    DiagnosticLine(8, "BRG DIR ... %7.3f", BearingDirection);
}

// ---- Repositioning ----

bool CDualFmc::GetTopOfClimbData(RepositionData& out)
{
    const int32_t slot = ActRoute.GetTopOfClimbSlot();
    waypoint point{};
    // Slot 0 is taken as no top of climb in the plan.
    if (slot == 0 || !ActRoute.GetWayPointData(slot, point)) {
        return false;
    }
    // Half a leg back from the top of climb, 500 m below its altitude.
    return FillRepositionData(point, point.tgt_alt - kTopOfClimbMargin, -0.5, out);
}

bool CDualFmc::GetTopOfDescentData(RepositionData& out)
{
    const int32_t slot = ActRoute.GetTopOfDescentSlot();
    waypoint point{};
    // The waypoint before is used because its course and distance to next describe the leg that
    // leads to the top of descent. With the top of descent in slot 6, the data comes from slot 5.
    if (!ActRoute.GetWayPointData(slot - 1, point)) {
        return false;
    }
    // Half a leg on from the waypoint before the top of descent.
    return FillRepositionData(point, point.tgt_alt, 0.5, out);
}

bool CDualFmc::FillRepositionData(const waypoint& point, double altitude, double legFraction, RepositionData& out)
{
    GeoPoint at{};
    const GeoPoint from{point.lon, point.lat};
    // The sign of the fraction gives the direction along the course: with 40 to the next waypoint,
    // 0.5 moves 20 forward and -0.5 moves 20 back.
    if (!PositionFromCourseAndDistance(from, point.course, legFraction * point.dist_to_next, at)) {
        return false;
    }
    // Written only after the position has been found, so a failed call leaves the caller's data
    // alone. GeoPoint is filled longitude first, while RepositionData takes latitude first.
    out = RepositionData{altitude, point.tgt_vtas, point.course, at.Latitude, at.Longitude};
    return true;
}

bool CDualFmc::JumpToToc()
{
    // Stops one waypoint early so that the top of climb itself becomes the TO waypoint and is
    // still ahead of the aircraft.
    CWayPoint* before = GetWayPointCopy(ActRoute.GetTopOfClimbSlot() - 1);
    if (before == nullptr) {
        return false;
    }
    Log.LogLine("CDualFmc::JumpToToc->Waypoint Before T/C is %s Id %d", before->GetName(), before->GetUniqueId());
    // Unlike the other two jumps, this one leaves gross weight and fuel on board as they are; the
    // null text also turns off the log line for each consumed waypoint.
    return SequenceTo(before->GetUniqueId(), nullptr);
}

bool CDualFmc::JumpToTod()
{
    CWayPoint* before = GetWayPointCopy(ActRoute.GetTopOfDescentSlot() - 1);
    if (before == nullptr) {
        return false;
    }
    Log.LogLine("CDualFmc::JumpToTod->Waypoint Before T/D is %s Id %d", before->GetName(), before->GetUniqueId());
    // The fuel prediction travels with the copied waypoint, so the weights can be set for the
    // place reached.
    return SequenceToAndSetWeights(*before, "CDualFmc::JumpToTod->request TheRoute.ConsumeWaypoint");
}

bool CDualFmc::JumpTo(const char* name)
{
    // The null test comes first, so the route is not asked about a missing name. Names outside the
    // cruise segment are refused before the plan is touched.
    if (name == nullptr || !ActRoute.IsCruiseWayPoint(name)) {
        Log.LogLine("CDualFmc::JumpTo->Waypoint %s is not part of the cruise segment", name != nullptr ? name : "");
        return false;
    }
    // The named waypoint is the goal of the leg, so the plan is consumed up to the one before it
    // and the named one becomes the TO waypoint.
    CWayPoint* before = GetWayPointCopy(ActRoute.FindSlotByName(name) - 1);
    if (before == nullptr) {
        Log.LogLine("CDualFmc::JumpTo->No Waypoint exists before %s ", name);
        return false;
    }
    Log.LogLine("CDualFmc::JumpTo->Waypoint Before is %s Id %d", before->GetName(), before->GetUniqueId());
    if (!SequenceToAndSetWeights(*before, "CDualFmc::JumpTo->request TheRoute.ConsumeWaypoint")) {
        Log.LogLine("CDualFmc::JumpTo->Unable to sequence through waypoints to %s", before->GetName());
        return false;
    }
    return true;
}

// The weights at the waypoint reached: its predicted fuel on board and the zero-fuel weight.
bool CDualFmc::SequenceToAndSetWeights(CWayPoint& before, const char* consumeLog)
{
    // Both values are worked out before the plan is consumed, so they rest on the prediction and
    // zero-fuel weight in force when the jump was asked for.
    const double efob = before.GetEfob();
    const double grossWeight = efob + ActRecord.ZeroFuelWeightKg;
    if (!SequenceTo(before.GetUniqueId(), consumeLog)) {
        return false;
    }
    // The setters are given thousands of kilograms: 6000 kg predicted fuel and 60000 kg zero-fuel
    // weight give 66.0 and 6.0. If the sequencing fails, this is not reached and the weights stay.
    ActPerformance.SetGrossWeight(grossWeight / 1000.0);
    ActPerformance.SetFuelOnBoard(efob / 1000.0);
    return true;
}

// Consumes waypoints until the given one is the FROM waypoint, running the outputs after each
// step as the frame would; at most as many passes as the plan has waypoints.
bool CDualFmc::SequenceTo(uint16_t uniqueId, const char* consumeLog)
{
    // Counted once before the loop, because consuming waypoints changes the count while the loop
    // runs.
    const int32_t passes = ActRoute.GetWayPointCount();
    ActRoute.SetSequenceInhibit(kSequenceInhibit);
    bool found = false;
    for (int32_t pass = 0; pass < passes; ++pass) {
        const CWayPoint* first = ActRoute.GetWayPoint(0);
        // Compared by unique id because slots shift with each consumed waypoint. The test comes
        // before the consuming, so a waypoint already in FROM succeeds with the plan unchanged.
        // For A, B, C and the goal C, passes 0 and 1 consume A and B, and pass 2 finds C.
        found = first != nullptr && first->GetUniqueId() == uniqueId;
        if (found) {
            break;
        }
        if (consumeLog != nullptr) {
            Log.LogLine("%s", consumeLog);
        }
        ActRoute.ConsumeWaypoint();
        // The route is recalculated straight after the change and before the outputs, so steering,
        // targets and both MCDUs work from the shortened plan and not from the leg just removed.
        ActRoute.RecalculateRoute();
        UpdateLateralSteering();
        UpdateRouteForNd(kRepositioningStep);
        UpdateAltitudeTargets();
        UpdateSpeedTargets();
        UpdateTimedFlags();
        Mcdu[0].UpdateMcdu();
        Mcdu[1].UpdateMcdu();
    }
    // False means the id never came up as FROM; the waypoints consumed on the way are not put
    // back.
    return found;
}
