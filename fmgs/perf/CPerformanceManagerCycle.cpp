// The performance cycle: one call per computer step, nine steps in turn (1, 2, ... 8, 0), the
// round-robin phase job, the pseudo-waypoint refresh, and the recomputation of every prediction
// when one of the ten recompute reasons holds. The manager follows the flight phase the host sets
// and holds no phase logic of its own.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CRouteManager.h"

namespace {
constexpr uint32_t kLastCycleStep = 8;
constexpr uint32_t kMaxCycleCounter = 1000;
constexpr uint32_t kWindOnlyCycle = 990;         // the winds alone, without a recomputation
constexpr uint32_t kPseudoWaypointCycles = 50;   // recomputed cycles before a refresh
constexpr double kReferenceSpeedWithZfw = 170.0; // kt
constexpr double kReferenceSpeedWithoutZfw = 210.0;
constexpr double kMinClimbSpeedLimit = 10.0;     // m/s; below it the limits are reset
constexpr int32_t kPredictionsNotPossible = 5;
constexpr int32_t kPredictionsRecomputed = -1;
constexpr uint32_t kClimbRefreshSeconds = 30;    // host clock between climb recomputations

// The recompute reasons; a later one in this order overwrites an earlier one in the log.
enum RecomputeReason : uint32_t {
    kNoReason = 0,
    kRouteChange = 1,
    kCruiseAltitude = 2,
    kCostIndex = 4,
    kWeight = 8,
    kWind = 16,
    kSpeedLimit = 32,
    kStepAltitude = 64,
    kHold = 128,
    kSequencing = 256,
    kClimbProgress = 512,
};
constexpr RecomputeReason kReasonOrder[] = {kRouteChange, kCruiseAltitude, kCostIndex, kWeight,     kWind,
                                            kSpeedLimit,  kStepAltitude,   kHold,      kSequencing, kClimbProgress};

struct ReasonText {
    uint32_t Code;
    const char* Text;
};
constexpr ReasonText kReasonTexts[] = {
    {kRouteChange, "Route change ........................"},
    {kCruiseAltitude, "New Cruise altitude ................."},
    {kCostIndex, "New Cost Index ......................"},
    {kWeight, "New aircraft weight ................."},
    {kWind, "New Wind value ..................... "},
    {kSpeedLimit, "Speed Limit change ................. "},
    {kStepAltitude, "Step Alt change .................... "},
    {kHold, "New Hold Cicuit .................... "},
    {kSequencing, "Sequenced Update ...................."},
    {kClimbProgress, "Climb progress update ..............."},
};

bool IsDescentOrApproach(uint32_t phase)
{
    return phase == FmgsPhase::Descent || phase == FmgsPhase::Approach;
}
} // namespace

void CPerformanceManager::UpdatePerformance(const CycleInputBlock& input)
{
    if (FmcRecord == nullptr || PerfRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    const uint32_t phase = input.Phase;

    const uint8_t managed = r.HostInputs.ProfileManaged;
    const bool managedChanged = managed != LastManagedProfile;
    LastManagedProfile = managed;
    if (managedChanged && (phase == FmgsPhase::Climb || phase == FmgsPhase::Descent)) {
        SetRouteChanged();
    }
    if (IsDescentOrApproach(phase)) {
        FilterVerticalDeviation();
    } else {
        ResetVerticalDeviationFilters();
    }
    r.CruiseAltitudeEcho = LastCruiseAltitude;
    // The record has one step echo: the four entries are copied in turn, the last one stays.
    r.StepAltitudeEcho = r.StepAlts[CRouteManager::kStepEntries - 1].Altitude;
    r.DescentCruiseAltitudeEcho = DescentCruiseAltitude;
    // No writer sets the inhibit flag today; the test stays for one that will.
    if (PerfRecord->PerformanceInhibit != 0) {
        LastPhase = phase;
        return;
    }

    CycleInput = input;
    PlanFuel();
    CheckTakeOffAltitudes(input.Values[2]);
    const bool routeChange = RouteManager->CheckRouteChange();
    const bool complete = CityPairEntered(r) != 0 && CruiseFlEntered(r) != 0 && CostIndexEntered(r) != 0 &&
                          WeightsEntered(r) != 0;
    if (r.FuelPlanningActive != 0 || r.NearNextWaypoint != 0 || !RouteManager->IsRouteComputed()) {
        LastPhase = phase;
        return;
    }

    uint32_t reasons = kNoReason;
    if (RouteManager->IsSequencePerfUpdate()) {
        reasons |= SequenceUpdateRequest != 0 ? kSequencing : kNoReason;
        RouteManager->ClearSequencePerfUpdate();
        CalculateEfob();
    }
    CycleStep = CycleStep + 1 > kLastCycleStep ? 0 : CycleStep + 1;
    CycleCounter = CycleCounter + 1 > kMaxCycleCounter ? 0 : CycleCounter + 1;
    reasons |= RunCycleStep(complete);
    RunPhaseJob(phase);

    if (PredictionsRecomputed != 0) {
        PseudoWaypointTimer += 1;
    }
    PseudoWaypointUpdateDue =
        (reasons & kSpeedLimit) != 0 || (PseudoWaypointTimer > kPseudoWaypointCycles && !RouteManager->HasDiscontinuity())
            ? 1
            : 0;
    if (PseudoWaypointUpdateDue != 0 && complete) {
        RefreshPseudoWaypoints();
        SetHoldSpeeds();
        PseudoWaypointUpdateDue = 0;
        PseudoWaypointTimer = 0;
        PredictionsRecomputed = 0;
        SetHelpText("Psuedo Waypoint Update");
    }

    PredictionsAvailable = complete || PredictionsAvailable != 0 ? 1 : 0;
    if (PredictionsAvailable == 0) {
        PerfRecord->PredictionState = kPredictionsNotPossible;
        r.NoPredictions = 1;
        LastPhase = phase;
        return;
    }
    r.NoPredictions = 0;
    reasons |= (routeChange && RecomputePending == 0) || RouteChanged != 0 ? kRouteChange : kNoReason;
    reasons |= StepAltChanged != 0 ? kStepAltitude : kNoReason;
    // The aircraft climbs as it climbs, not as predicted: on a long leg no sequencing would move the
    // T/C, which then lies beyond the level-off. The climb is predicted again from the present
    // position and altitude every half minute of the host's clock (a clock set back wraps the
    // unsigned difference, so it counts as due).
    const uint32_t sinceRecompute = r.HostInputs.CurrentTime - LastRecomputeTime;
    reasons |= phase == FmgsPhase::Climb && sinceRecompute >= kClimbRefreshSeconds ? kClimbProgress : kNoReason;
    RecomputePending = RecomputePending != 0 || reasons != kNoReason ? 1 : 0;
    uint32_t code = kNoReason;
    for (const RecomputeReason reason : kReasonOrder) {
        code = (reasons & reason) != 0 ? reason : code;
    }
    if (RecomputePending != 0) {
        Log.Log("  ");
        Log.Log("  ");
        Log.Log("       +++++++++++++++++++++++ START PERFORMANCE CALCS +++++++++++++++++++++++++++++++++++++");
        LogRecalculationReason(code);
        UpdateWaypointWinds();
        if (DoPerformanceCalculations(CycleInput)) {
            RecomputePending = 0;
            LastRecomputeTime = r.HostInputs.CurrentTime;
            PerfRecord->PredictionState = kPredictionsRecomputed;
            StepAltChanged = 0;
        }
        Log.Log("      +++++++++++++++++++++++ END PERFORMANCE CALCS ++++++++++++++++++++++++++++++++++++++++");
        Log.Log("  ");
        Log.Log("  ");
        PredictionsRecomputed = 1;
    }
    LastPhase = phase;
    RouteChanged = 0;
}

// The reasons the step finds.
uint32_t CPerformanceManager::RunCycleStep(bool complete)
{
    RoutePageInterface& r = *FmcRecord;
    uint32_t reasons = kNoReason;
    switch (CycleStep) {
    case 0: {
        reasons |= CheckSpdLimits() ? kSpeedLimit : kNoReason;
        const uint32_t costIndex = static_cast<uint32_t>(CostIndex(r));
        reasons |= costIndex != LastCostIndex ? kCostIndex : kNoReason;
        LastCostIndex = costIndex;
        break;
    }
    case 1:
        reasons |= WeightChanged != 0 ? kWeight : kNoReason;
        WeightChanged = 0;
        reasons |= r.CruiseAltitude != LastCruiseAltitude ? kCruiseAltitude : kNoReason;
        LastCruiseAltitude = r.CruiseAltitude;
        break;
    case 2:
        ComputeDescentIntercept();
        PerfRecord->ReferenceSpeed =
            (WeightsEntered(r) != 0 ? kReferenceSpeedWithZfw : kReferenceSpeedWithoutZfw) * perfunits::kKnotsToMs;
        break;
    case 3:
        reasons |= r.HoldEntryCounter != LastHoldCounter ? kHold : kNoReason;
        LastHoldCounter = r.HoldEntryCounter;
        RefreshWeightsFromFob();
        break;
    case 4:
        UpdateGreenDotSpeeds();
        if (complete) {
            CheckRta();
            ComputeDescentLevelOff(r.HostInputs.CruiseFlNumber);
        }
        break;
    case 5:
        WindChangeLatch.SetValue(r.WindChangeCounter);
        if (WindChangeLatch.HasChangedAndAccept()) {
            UpdateWaypointWinds();
            reasons |= kWind;
        } else if (CycleCounter == kWindOnlyCycle) {
            UpdateWaypointWinds();
        }
        break;
    case 6:
        if (IsDescentOrApproach(CycleInput.Phase)) {
            MonitorDescent();
        } else {
            SetVerticalDeviationValid(false);
        }
        break;
    case 7:
        RequiredFuel();
        ComputeExtraFuel();
        if (complete) {
            // On the ground the legs' fuel follows the legs as the route last measured them: a
            // recomputation takes its leg times before the route has measured its new speeds, and a
            // point placed or taken away after it (the ETP placed again, a speed-limit point)
            // splits or joins a leg; a leg then kept the fuel of its whole length beside the share
            // of the point placed on it.
            if (r.OnGround != 0) {
                RefreshLegFuel();
            }
            TripFromLegs();
            UpdateEfob();
            RecomputeRouteReserve();
            ComputeClimbLevelOff(r.HostInputs.CruiseFlNumber);
        }
        break;
    default:
        if (RouteManager->IsRouteComputed()) {
            RouteManager->UpdateSpdLimWayPoints();
        }
        break;
    }
    return reasons;
}

// One waypoint per call; the index goes back to 0 at the end of the prediction range.
void CPerformanceManager::RunPhaseJob(uint32_t phase)
{
    PhaseJobIndex += 1;
    const int32_t count = CountPredictionWaypoints();
    if (static_cast<int32_t>(PhaseJobIndex) >= count || static_cast<int32_t>(PhaseJobIndex) < 0) {
        PhaseJobIndex = 0;
    }
    const int32_t index = static_cast<int32_t>(PhaseJobIndex);
    if (phase == FmgsPhase::Climb) {
        CheckClimbConstraint(index);
    } else if (phase == FmgsPhase::Descent) {
        CheckDescentConstraint(index);
    } else {
        CruiseConstraintJob(index);
    }
    LookUpCharacteristicSpeeds();
}

void CPerformanceManager::LogRecalculationReason(uint32_t code)
{
    Log.Log("  ");
    Log.Log("Beacuse =>");
    Log.Log("  ");
    const char* text = "Dont know why I am re-doing prediuctions ";
    for (const ReasonText& reason : kReasonTexts) {
        text = reason.Code == code ? reason.Text : text;
    }
    Log.Log("%s", text);
    if (code == kSequencing) {
        SetHelpText("Perf Update after sequencing Waypoint");
    }
    Log.Log("  ");
}

bool CPerformanceManager::DoPerformanceCalculations(const CycleInputBlock& input)
{
    if (FmcRecord == nullptr || RouteManager == nullptr || PerfRecord == nullptr) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    if (r.ClimbSpeedLimitSpeed < kMinClimbSpeedLimit) {
        ResetSpeedLimits();
    }
    if (!RouteManager->IsRouteComputed()) {
        Log.Log("CPerformanceManager::DoPerformanceCalculations->Route Update Not Yet Done No Calcs this time");
        return false;
    }
    Log.Log("Current POF is %s", GetPhaseName(input.Phase));
    RouteManager->DumpWayPoints();
    ClimbPredicted = 0;
    DescentPredicted = 0;
    RouteManager->DeleteTopOfClimb();
    RouteManager->DeleteTopOfDescent();
    RefreshLegFuel();
    RunPhaseCalculations(input.Phase);
    // The leg fuel of the profile just computed, not of the one before it; in flight its EFOBs too
    // (on the ground the leg fuel refresh gives them), else the points the profile placed again
    // (T/C, T/D) and the waypoints of a new plan keep none until the next sequencing.
    RefreshLegFuel();
    if (r.OnGround == 0) {
        CalculateEfob();
    }
    // The ETP lies at the predicted times: placed before these, it is placed again.
    RouteManager->AskEtpRefresh();
    RouteManager->DumpWayPoints();
    return true;
}

// The jobs of the phase's recomputation; phase 0 and any value above 8 run none.
void CPerformanceManager::RunPhaseCalculations(uint32_t phase)
{
    switch (phase) {
    case FmgsPhase::Preflight:
        Log.Log("CPerformanceManager::PerformPreFlightPhase....");
        ComputeWeights();
        SetTakeOffSpeed(PerfRecord->TakeOffSpeed);
        SetOriginLevel();
        ComputeThrustReductionAltitude();
        ComputeAccelerationAltitude();
        ComputeCruiseLevels();
        PredictClimbToApproach(true);
        FormatUtcTime(FmcRecord->PreflightTimeText, FmcRecord->HostInputs.CurrentTime);
        break;
    case FmgsPhase::TakeOff:
        Log.Log("CPerformanceManager::PerformTakeoffPhase....");
        ComputeThrustReductionAltitude();
        PredictClimbToApproach(true);
        break;
    case FmgsPhase::Climb:
        Log.Log("CPerformanceManager::PerformClimbPhase....");
        ComputeAccelerationAltitude();
        ComputeCruiseLevels();
        PredictClimbToApproach(true);
        break;
    case FmgsPhase::Cruise:
        Log.Log("CPerformanceManager::PerformCruisePhase....");
        if (LastPhase != FmgsPhase::Cruise) {
            RouteManager->DeleteTopOfClimb();
        }
        ComputeCruiseLevels();
        PredictClimbToApproach(false);
        break;
    case FmgsPhase::Descent:
        Log.Log("CPerformanceManager::PerformDescentPhase....");
        DoDescentPerformance();
        ApproachPredictions();
        break;
    case FmgsPhase::Approach:
        Log.Log("CPerformanceManager::PerformApproachPhase....");
        DoApproachPredictions();
        break;
    case FmgsPhase::GoAround:
        Log.Log("CPerformanceManager::PerformGoArroundPhase....");
        ComputeCruiseLevels();
        DoGoAroundPredictions();
        DoClimbPredictions();
        DoCruisePredictions();
        break;
    case FmgsPhase::Done:
        Log.Log("CPerformanceManager::PerformDonePhase....");
        break;
    default:
        break;
    }
}

// Climb (when asked), descent, cruise and approach predictions, in that order.
void CPerformanceManager::RefreshPseudoWaypoints()
{
    if (RouteManager == nullptr || !RouteManager->IsRouteComputed()) {
        return;
    }
    const uint32_t phase = CycleInput.Phase;
    if (phase >= FmgsPhase::Preflight && phase <= FmgsPhase::Cruise) {
        UpdateClimbSpeedLimitPoint();
        if (SpeedLimitInsertion != 0) {
            UpdateDescentSpeedLimitPoint();
        }
    } else if (phase == FmgsPhase::Descent) {
        RouteManager->DeleteClbSpdLim();
        if (SpeedLimitInsertion != 0) {
            UpdateDescentSpeedLimitPoint();
        }
        RouteManager->UpdateIlsDecelWayPoint();
    } else {
        RouteManager->DeleteClbSpdLim();
        RouteManager->DeleteDescentSpdLim();
        RouteManager->DeleteIlsDecelWayPoint();
    }
}
