/*
 * Sets up, resets and tears down the performance manager and loads the limits of the aircraft
 * type. The constructor prepares only what needs no outside data; Initialise then stores the
 * pointers from its record, resets the working state and loads the A330 constants. A caller that
 * wants the A320 family has to select it after Initialise, because each successful Initialise
 * loads the A330 set again. ResetPerformance can run on its own later: it clears results and
 * entered weights but leaves the type constants and the stored pointers alone.
 */
#include "fmgs/perf/CPerformanceManager.h"

#include "base/text/CRevisionGroup.h"
#include "fmgs/perf/PerformanceUnits.h"

#include <cstring>

namespace {
// Each unit of the class adds its string here.
const char* const kRevisions[] = {
    "%Z% PerformanceManager QX4301:01 PerformanceManager.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:02 PerformanceManager.h $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:03 PerformanceManagerServices.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:04 PerformanceManagerWeights.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:05 PerformanceManagerSpeeds.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:07 PerformanceFuel.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:08 PerformanceFuelPlan.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:09 PerformanceApproach.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:10 PerformanceClimb.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:11 PerformanceTakeOff.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:12 PerformanceCruise.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:13 PerformanceClimbToAltitude.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:14 PerformanceSpeedLimitPoints.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:15 PerformanceDescentSpeeds.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:16 PerformanceDescentSlots.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:17 PerformanceTopOfDescent.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:18 PerformanceDescentPredictions.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:19 PerformanceClimbTargets.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:20 PerformanceTurnValues.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:21 PerformanceDescentMonitor.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:22 PerformanceDescentIntercept.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:23 PerformanceWinds.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:24 PerformanceRta.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:25 PerformanceSteps.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:26 PerformanceCycle.cpp $Revision: 1.1 $",
};
// Covers the units of this class only; the tables, GreenDot and DescentProfile register their own
// strings.
CRevisionGroup g_revisions("PerformanceManager", kRevisions);

using perfunits::kKnotsToMs;

// Assigned in the constructor only; neither Initialise nor ResetPerformance puts it back directly.
constexpr double kInitialMaxClimbDistance = 150000.0;  // m

// In both sets the target limits lie 10 kt and Mach 0.02 below the operating limits. Speeds are in
// knots here and become m/s in LoadTypeConstants.
constexpr CPerformanceManager::TypeConstants kA330Constants{0, 0.86, 330.0, 320.0, 0.84,
                                                            {{100, 100, 60, 60, 85, 54, 21, 66, 20, 7}}};
constexpr CPerformanceManager::TypeConstants kA320Constants{1, 0.82, 350.0, 340.0, 0.80,
                                                            {{100, 100, 60, 60, 65, 55, 15, 66, 20, 58}}};
constexpr double kMinClimbSpeedKt = 225.0;
constexpr double kCrossoverAltitude = 7620.0;  // m, 25000 ft
} // namespace

void CPerformanceManager::RegisterRevision()
{
    g_revisions.Register();
    A330_PerformanceTables::RegisterRevision();
    GreenDot::RegisterRevision();
    // A name before :: is looked up as a type or namespace, so this is the class, although the
    // manager also has a member called DescentProfile.
    DescentProfile::RegisterRevision();
}

CPerformanceManager::CPerformanceManager()
{
    RegisterRevision();
    ClimbSpeedSchedule = ClimbSpeedBlock{};
    MaxClimbDistance = kInitialMaxClimbDistance;
    RtaLatch.SetState(false);
    RtaLatch.Accept();
    CreateMonitorFilters();
}

CPerformanceManager::~CPerformanceManager()
{
    DeleteMonitorFilters();
    // This also runs when Initialise was never called or returned false, so the release must cope
    // with alpha speeds that were never initialised.
    A330Fcc.ReleaseAlphaSpeeds();
}

bool CPerformanceManager::Initialise(const InitRecord* record)
{
    // The record itself is tested first, since the other tests read through it. Nothing is stored
    // before all four pass, so a failed call leaves the manager as it was; one error text serves
    // every case.
    if (record == nullptr || record->RouteManager == nullptr || record->PerfRecord == nullptr ||
        record->FmcRecord == nullptr) {
        ErrorReport.SetError("CPerformanceManager::Initialise", "NULL Ptr for RouteManager");
        return false;
    }
    RouteManager = record->RouteManager;
    PerfRecord = record->PerfRecord;
    FmcRecord = record->FmcRecord;
    MonitorCycleCounter = 0;
    LastFilteredDeviation = 0.0;
    LastDeviationTime = 0.0;
    RawVerticalDeviation = 0.0;
    PerfRecord->PredictionState = 0;
    // Has to follow the pointer assignments above: the reset also clears fields in FmcRecord and
    // skips them while that pointer is null.
    ResetPerformance();
    CycleCounter = 0;
    // ResetPerformance does not itself touch this latch, SequenceUpdateRequest or the
    // pseudo-waypoint fields, so a later reset alone does not repeat these assignments.
    WindChangeLatch.SetValue(0);
    WindChangeLatch.Accept();
    LastPhase = FmgsPhase::Done;
    SequenceUpdateRequest = 0;
    PredictionsAvailable = 0;
    PseudoWaypointUpdateDue = 0;
    PredictionsRecomputed = 0;
    PseudoWaypointTimer = 0;
    LastHoldCounter = 0;
    PhaseJobIndex = 0;
    SetA330Constants();
    A330Fcc.InitialiseAlphaSpeeds();
    return true;
}

void CPerformanceManager::SetA330Constants()
{
    // The limits and the descent profile are switched as a pair here and in
    // SetA320FamilyConstants; changing only one would mix two aircraft types.
    LoadTypeConstants(kA330Constants);
    DescentProfile.SetA330();
}

void CPerformanceManager::SetA320FamilyConstants()
{
    LoadTypeConstants(kA320Constants);
    DescentProfile.SetA320Family();
}

void CPerformanceManager::LoadTypeConstants(const TypeConstants& constants)
{
    IsA320Family = constants.A320Family;
    MaxOperatingMach = constants.MaxOperatingMach;
    // Stored in m/s: 330 kt becomes about 169.8 and 350 kt about 180.1. Mach numbers are copied
    // unchanged, and the minimum climb speed and crossover altitude are the same for both types.
    MaxOperatingSpeed = constants.MaxOperatingSpeedKt * kKnotsToMs;
    MinClimbSpeed = kMinClimbSpeedKt * kKnotsToMs;
    CrossoverAltitude = kCrossoverAltitude;
    MaxTargetSpeed = constants.MaxTargetSpeedKt * kKnotsToMs;
    MaxTargetMach = constants.MaxTargetMach;
    FuelConstants = constants.Fuel;
}

void CPerformanceManager::ResetPerformance()
{
    ClimbSpeedSchedule = ClimbSpeedBlock{};
    ClimbAltitude = 0.0;
    TakeOffAltitude = 0.0;
    ClimbSpeedLimitPassed = 0;
    DescentMetClimb = 0;
    CruiseLevelReduced = 0;
    CruiseResults = CruiseBlock{};
    DescentResults = DescentBlock{};
    TodDistanceBack = 0.0;
    DescentRate = 0.0;
    TodLegDistance = 0.0;
    TodDistanceBackOnLeg = 0.0;
    TodDistanceForward = 0.0;
    DescentActive = 0;
    DescentEndSlot = 0;
    DescentStartSlot = 0;
    GreenDotTas = 0.0;
    GreenDotMach = 0.0;
    GreenDotCas = 0.0;
    MonitorCycleCounter = 0;
    LastFilteredDeviation = 0.0;
    LastDeviationTime = 0.0;
    RawVerticalDeviation = 0.0;
    LastCruiseAltitude = 0.0;
    CycleStep = 0;
    LastHoldCounter = 0;
    CycleCounter = 0;
    PhaseJobIndex = 0;
    ClimbLevelOffValid = 0;
    DescentLevelOffValid = 0;
    MessagePending = 0;
    RtaLatch.SetState(false);
    RtaLatch.Accept();
    PredictionsAvailable = 0;
    LastPhase = FmgsPhase::Done;
    // The one flag that this list sets to 1 instead of clearing.
    SpeedLimitInsertion = 1;
    ResetWeights();
    ResetSpeedLimits();
    ResetTakeOffAltitudes();
    // The guard, like the one in ClearRecordWeights, lets a reset run before Initialise has
    // supplied the record.
    if (FmcRecord != nullptr) {
        FmcRecord->VappEntered = 0;
    }
    ClearRecordWeights();
    ClearDescentSpeed();
}

void CPerformanceManager::ClearRecordWeights()
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    // The values and their entered flags are cleared together, so that no zero weight or centre of
    // gravity remains marked as entered. ZfwCg, WeightsEntered and CgEntered give access to fields
    // that are assigned through the call.
    r.ZeroFuelWeightKg = 0.0;
    ZfwCg(r) = 0.0;
    r.TakeOffWeight = 0.0;
    r.LandingWeight = 0.0;
    r.GrossWeight = 0.0;
    r.GrossWeightCg = 0.0;
    WeightsEntered(r) = 0;
    CgEntered(r) = 0;
    r.GrossWeightLarge = 0;
    r.GrossWeightCgLarge = 0;
}
