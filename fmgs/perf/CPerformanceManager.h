#pragma once
// The vertical predictions of one flight plan: speeds, altitudes, times and fuel at every waypoint,
// the top of climb and top of descent, the fuel plan and the aircraft weights. The flight-management
// computer owns one per flight plan, each paired with the route manager of the same plan; the
// manager reads and writes the plan's data record (RoutePageInterface) and the block behind it
// (RoutePerfInterface) and publishes its results there, never in the shared record.
//
// The object keeps its shape for every job it runs: the blocks that the climb, cruise, descent,
// monitor, RTA and step jobs use are declared here. Sources by topic: CPerformanceManager.cpp
// (construction, set-up, type constants, reset), CPerformanceManagerServices.cpp (messages, help
// text, phase names, level-off points, speed limits, prediction status),
// CPerformanceManagerWeights.cpp (weights and the characteristic speeds by weight),
// CPerformanceManagerSpeeds.cpp (green dot, F and S speeds), CPerformanceManagerFuel.cpp (fuel
// entries, fuel-flow model, EFOB, hold exit), CPerformanceManagerFuelPlan.cpp (the fuel plan and the
// leg fuel), CPerformanceManagerApproach.cpp (approach speeds and the functions the predictions
// share), CPerformanceManagerClimb.cpp (climb speeds and profile, T/C), CPerformanceManagerTakeOff.cpp
// (thrust-reduction and acceleration altitudes), CPerformanceManagerCruise.cpp (cruise speeds and
// levels); the in-flight services and the cycle have their own units, named beside their block.
//
// Other spellings used by callers stand beside the declarations ("also ...").
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"
#include "fcc/CElacSec.h"
#include "fcc/QXP0001_02_FlightControlComputer.h"
#include "fmgs/perf/A320_PerformanceTables.h"
#include "fmgs/perf/A330_PerformanceTables.h"
#include "fmgs/perf/DescentProfile.h"
#include "fmgs/perf/GreenDot.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CRouteManager;
class CWayPoint;
class EngineeringFilter;

class CPerformanceManager {
public:
    static constexpr int32_t kProfilePoints = kFmgsMaxWayPoints;
    static constexpr int32_t kPhaseNameSize = 100;
    static constexpr int32_t kMessageLength = 23;   // characters of an MCDU message
    static constexpr int32_t kHelpTextLength = 499; // characters; the terminator and the flag follow
    static constexpr int32_t kHelpTextFlagByte = 500;
    static constexpr uint32_t kPhaseCount = FmgsPhase::Done + 1; // the flight phases, Unknown..Done
    static constexpr uint32_t kSpeedLookupCycle = 30;
    static constexpr double kIlsDecelCas = 108.0336; // m/s (210 kt): the speed from DECEL on

    // What the flight-management computer binds the manager to.
    struct InitRecord {
        CRouteManager* RouteManager;
        RoutePerfInterface* PerfRecord;
        RoutePageInterface* FmcRecord;
    };

    // A level-off point for the navigation display; kind 0 climb, 1 descent, 2 no symbol.
    struct LevelOffPoint {
        float Latitude;
        float Longitude;
        uint32_t Kind;
    };

    struct PseudoPoint {
        double Longitude;
        double Latitude;
    };

    struct ClimbSpeedBlock {
        double ClimbTasAtCrossover;
        double ClimbMach;
        double ClimbCas;
        double ClimbCasAdjustment;
        double EconomyClimbCas;
        double EconomyTasAtCrossover;
    };

    struct CruiseBlock {
        double CruiseTas;
        double CruiseMach;
        double CruiseCas;
        double CruiseMachAdjustment;
        double EconomyCruiseMach;
        double EconomyCruiseTas;
    };

    // The descent speed schedule.
    struct DescentBlock {
        double DescentCrossoverTas;
        double DescentMach;
        double DescentCas;
        double RtaMachAdjustment;
        double EconomyDescentMach;
        double EconomyCrossoverTas;
        double TableDescentMach;
        double CabinRateMachIncrement;
        double SelectedDescentMach;
    };

    // What the fuel-flow model is asked: the waypoint phase (waypoint_pof), weight kg, TAS m/s,
    // altitude m and the speed or Mach that the cruise tables read.
    struct FuelFlowRequest {
        int32_t Phase;
        double Weight;
        double Tas;
        double Altitude;
        double SpeedOrMach;
    };

    // One leg of the climb integration: the prediction range, the waypoint's flight-plan index, the
    // TAS (m/s), weight (kg) and altitude (m) at the start of the leg, and the waypoint at its end.
    struct ClimbLegRequest {
        int32_t Count;
        int32_t Index;
        double Tas;
        double Weight;
        double StartAltitude;
        CWayPoint* WayPoint;
    };

    struct ClimbProfilePoint {
        double EstimatedAltitude; // -1 when none
        double FloorAltitude;     // the ceiling of the climb at the waypoint, -1 when none
    };

    struct DescentProfilePoint {
        char Name[10];
        double EstimatedAltitude; // -1 when none
        double FloorAltitude;     // -1 when none
        int32_t Slot;
        uint8_t LevelFlag;
    };

    // The fuel-flow model's coefficients C0..C9.
    struct FuelConstantBlock {
        double C[10];
    };

    // The constants of one aircraft family, loaded by the type set-up.
    struct TypeConstants {
        uint8_t A320Family;
        double MaxOperatingMach;
        double MaxOperatingSpeedKt;
        double MaxTargetSpeedKt;
        double MaxTargetMach;
        FuelConstantBlock Fuel;
    };

    // What UpdatePerformance is handed: the host's flight phase and three aircraft-state values,
    // the third an altitude in m.
    struct CycleInputBlock {
        uint32_t Phase;
        double Values[3];
    };

    CPerformanceManager();
    ~CPerformanceManager();
    CPerformanceManager(const CPerformanceManager&) = delete;
    CPerformanceManager& operator=(const CPerformanceManager&) = delete;

    // The strings of the manager's units and of the table set, once per process.
    static void RegisterRevision();

    const char* GetErrorText() { return ErrorReport.GetErrorText(); }

    // ---- Set-up (CPerformanceManager.cpp) ----

    bool Initialise(const InitRecord* record);
    void SetA330Constants();
    void SetA320FamilyConstants();
    void ResetPerformance();

    // ---- Services (CPerformanceManagerServices.cpp) ----

    void SetRouteChanged();
    void SetSpeedLimitCleared(bool cleared);
    // PredictionsAvailable; the mask: 1 no city pair, 2 no cruise FL, 4 no cost index, 8 fewer than
    // 3 STANDARD waypoints, 16 route not computed while no predictions exist, 32 no ZFW.
    bool GetPredictionStatus(uint32_t& mask);
    void SetHelpText(const char* text);
    void RequestSequenceUpdate();
    void SetMessage(const char* text);
    void SetMessage(const char* text, uint32_t colour);
    // Also TakePerfMessage and TakeMessage.
    bool GetMessage(char* buffer, int32_t size, uint32_t& colour);
    const char* GetPhaseName(uint32_t phase);
    // Also GetClimbPoint.
    bool GetClimbLevelOff(LevelOffPoint& point);
    // Also GetDescentPoint.
    bool GetDescentLevelOff(LevelOffPoint& point);
    void WriteDebugLine(const char* text);
    bool CheckSpdLimits();
    void ResetSpeedLimits();
    void RaiseFreezeFlag();
    PseudoPoint GetPseudoPointA() const { return PseudoPointA; }
    PseudoPoint GetPseudoPointB() const { return PseudoPointB; }
    // The gross weight, kg.
    double GetWeightValue() const { return GrossWeight; }

    // ---- Weights (CPerformanceManagerWeights.cpp); entries in tonnes and % MAC ----

    void SetZfw(double tonnes);
    void SetZfwCg(double percentMac);
    void SetGrossWeight(double tonnes);
    void SetGrossWeightCg(double percentMac);
    void SetWeightChanged();
    void UpdateWeights();
    double GetZfw() const { return Zfw; }
    double GetBlockFuel() const { return BlockFuel; }
    double GetGrossWeight() const;
    double GetGrossWeightCg() const;
    double GetTakeOffWeight() const;
    double GetLandingWeight() const;
    void ResetWeights();
    void ComputeWeights();
    void RefreshWeightsFromFob();
    void ComputeGrossWeightCg();
    // Also UpdateGrossWeight.
    bool WeightBurnStep(double dt, double factor);
    void LookUpCharacteristicSpeeds();

    // ---- Characteristic speeds (CPerformanceManagerSpeeds.cpp); m/s ----

    void UpdateGreenDotSpeeds();
    void ComputeGreenDot();
    void SetVls(double vls);
    // Also GetFSpeed (gross weight, conf3) for the computer and the pages.
    double GetFSpeedForConfig(double weight, bool config3);
    double GetSSpeed(double weight);
    double GetFSpeed(double weight);
    double LimitToVlsMargin(double speed) const;

    // ---- Fuel (CPerformanceManagerFuel.cpp); entries in tonnes, fuel in kg, flows in kg/s ----

    void SetBlockFuel(double tonnes);
    void SetFuelOnBoard(double tonnes);
    void SetTaxiFuel(double tonnes);
    // A percentage of the trip fuel, or a weight in tonnes.
    void SetRouteReserve(double value, bool asPercent);
    void RecomputeRouteReserve();
    void SetAlternateFuel(double tonnes);
    void ClearAlternateFuel();
    // A time in hours, or a weight in tonnes.
    void SetFinalReserve(double value, bool asTime);
    // From the alternate route's length, m; called by the route manager.
    void ComputeAlternateFuel(double alternateRouteDistance);
    void ResetFuelEntries();
    // HHMM (hours x 100 + minutes) that the fuel lasts, by the trip or the reserve rule.
    int32_t FuelToTime(double fuel, bool reserve);
    double FuelFlow(const FuelFlowRequest& request);
    // The fuel flow of the leg that starts at the slot, in the leg's phase; 0 without a waypoint.
    double LegFuelFlow(int32_t index);
    // The phase of the leg that starts at the slot: T/C starts the cruise, T/D the descent.
    int32_t LegPhase(int32_t index);
    // The same leg flown in the given phase; next is the waypoint at its end, null for none.
    double LegFuelFlowIn(const CWayPoint* point, const CWayPoint* next, int32_t phase);
    void TripFromLegs();
    // HHMM of the predicted flight time from the plan's first waypoint to the destination.
    int32_t TripTimeOfPlan(double tripFuel);
    // The fuel on board at take-off: before the roll the taxi fuel is still to burn.
    double TakeOffFuel() const;
    // The share of the first leg still to fly (1 on the ground).
    double FirstLegShareToGo() const;
    // The part of the leg into slot 1 still to fly: the aircraft's distance to its TO waypoint in
    // flight, the whole leg before it (the aircraft stands at the origin, and a plan just built or
    // copied has no distance to its TO waypoint measured yet: the secondary copy's first leg once
    // climbed over 0 m, LON at 83 ft against 812 ft on the active plan).
    double FirstLegToGo(const CWayPoint* to) const;
    void RequiredFuel();
    void ComputeExtraFuel();
    void UpdateEfob();
    void CalculateEfob();
    // The leg fuel of every prediction waypoint, then the EFOBs.
    void RefreshLegFuel();
    bool FuelBurnStep(double dt, double factor);
    void ComputeHoldExitTime();
    // Read-outs of the diagnostic page: kg/s and m/s.
    double FuelFlowAt(double weight, double altitude, double tas, double mach);
    double ClimbRateAt(double weight, double altitude, double tas, double mach);
    double DescentRateAt(double weight, double altitude, double tas, double mach);

    // ---- The fuel plan (CPerformanceManagerFuelPlan.cpp) ----

    void PlanFuel();
    // One planning step; true when the plan is complete.
    bool PlanFuelStep();
    // The leg fuel of the waypoint at the index; with legFuelOnly clear it also adds to the trip
    // sum. False when the plan cannot go on.
    bool LegFuelStep(int32_t index, bool legFuelOnly);

    // ---- Approach speeds and shared functions (CPerformanceManagerApproach.cpp); m/s ----

    void ApproachPredictions();
    // The predictions compute VAPP and the approach speeds (not on a plan whose STAR starts at slot 1).
    bool PredictsApproachSpeeds() const;
    void PredictApproachAltitudes();
    // The level the predictions fly now: the trial level of the level search, else the entered one.
    double LevelFlown() const;
    static double LegLength(const CWayPoint* from, const CWayPoint* to);
    void SetApproachTargetSpeeds();
    void ComputeApproachSpeeds();
    void SetVapp(double vapp);
    void ClearVapp();
    int32_t CountPredictionWaypoints();
    static bool IsSpeedAltConstraint(const CWayPoint* point);
    static bool HasActiveAltConstraint(const CWayPoint* point);
    static bool IsAtOrAboveConstraint(const CWayPoint* point);
    static bool IsAtOrBelowConstraint(const CWayPoint* point);
    static bool IsAtConstraint(const CWayPoint* point);
    static bool IsAboveConstraint(const CWayPoint* point);
    static bool IsAnyAltConstraint(const CWayPoint* point);
    static void SetTargetAltitude(CWayPoint* point, double altitude);
    void SetHoldSpeeds();
    void SetTakeOffSpeed(double speed);
    void SetOriginLevel();
    // The slot after which T/D lies distance d (m) before the waypoint at the index; 0 when none.
    int32_t ComputeTodDistance(int32_t index, double distance);
    void InsertTopOfDescentAt(int32_t slot);

    // ---- Climb (CPerformanceManagerClimb.cpp) ----

    void DoClimbPredictions();
    void ComputeClimbSpeedSchedule();
    bool PublishClimbSpeeds();
    double ClimbTasAt(double altitude);
    void MarkClimbWaypoint(CWayPoint* point);
    void SetClimbTargetSpeed(int32_t index, double altitude);
    void ComputeMaxClimbDistance();
    double ClimbCeilingAt(int32_t index, int32_t count);
    double ClimbAltitudeAtWaypoint(const ClimbLegRequest& request);
    // The largest change of a target speed the pass made, m/s.
    double ComputeClimbProfile(bool write);
    // True when the adjustment is at its limit.
    bool AdjustClimbSpeedForRta(double timeError, double gain);
    // The FCU altitude in hundreds of feet.
    void ComputeClimbLevelOff(double fcuAltitude);
    double ClimbAltitudeAfterLeg(double startAltitude, const CWayPoint* point, double weight);
    double ClimbAltitudeAfterDistance(double startAltitude, const CWayPoint* point, double weight, double distance);

    // ---- Climb to an altitude (CPerformanceManagerClimbToAltitude.cpp) ----

    // The PERF CLB prediction: distance (m) and whole seconds from the present state to the
    // altitude (m) at the speed (kt); false when nothing can be predicted.
    bool PredictClimbToAltitude(double altitude, double speedKt, double& distance, int32_t& seconds);

    // ---- Speed-limit points, approach and go-around steps (CPerformanceManagerSpeedLimitPoints.cpp) ----

    void UpdateClimbSpeedLimitPoint();
    void UpdateDescentSpeedLimitPoint();
    void DoApproachPredictions();
    void DoGoAroundPredictions();

    // ---- Descent speed schedule (CPerformanceManagerDescentSpeeds.cpp); m/s ----

    void ComputeDescentSpeeds();
    bool PublishDescentSpeeds();
    // The PERF DES page's selected descent Mach.
    void SetDescentSpeed(double mach);
    void ClearDescentSpeed();
    bool IsDescentSpeedSelected() const;
    // The TAS flown at the altitude on the leg ending at the waypoint (50 m/s without one), and
    // the target TAS of a descent waypoint at the altitude.
    double GetDescentLegTas(double altitude, const CWayPoint* point);
    double GetDescentTargetTas(double altitude);

    // ---- Descent slots, floors, marks and the missed-constraint check (CPerformanceManagerDescentSlots.cpp) ----

    int32_t GetDescentEndSlot();
    int32_t GetDescentStartSlot();
    void SetDescentFloors(double destinationAltitude);
    double GetFloorConstraintAltitude(int32_t slot);
    void SetDescentTargetSpeed(int32_t slot, double altitude);
    void MarkDescentPhase(CWayPoint* point, bool level);
    // Called in the DES phase with the cycle's round-robin waypoint index.
    void CheckDescentConstraint(int32_t slot);
    bool IsDescentConstraintMissed(int32_t code, double altitude);

    // ---- T/D acceptance, descent level-off, descent fuel (CPerformanceManagerTopOfDescent.cpp) ----

    bool CheckTopOfDescent(const GeoPosition& position, int32_t todSlot, double tas);
    // The FCU altitude in hundreds of feet.
    void ComputeDescentLevelOff(double fcuFlightLevel);
    // kg burnt in step seconds.
    double GetDescentFuelBurn(double altitude, double weight, double tas, double step);

    // ---- Descent predictions and T/D (CPerformanceManagerDescentPredictions.cpp); m ----

    // The descent job: the backward profile from the destination end, the estimates, T/D and the
    // cruise and descent marks. Failures leave a help text.
    void DoDescentPredictions2();
    // The estimate at the waypoint in the slot from the estimate at the waypoint after it.
    double EstimateDescentAltitude(int32_t slot, double altitude, double cruiseAltitude);
    // The height the slowing from DECEL's speed at the altitude to VAPP at the intercept's gives
    // back to the path (m; 0 without VAPP).
    double DecelerationHeight(double altitude, double interceptAltitude);
    // The altitude reached at the waypoint in slotB from the one in slotA, backwards when slotA is
    // the later slot; the limit altitude when the profile reaches it inside the leg.
    double IntegrateDescentLeg(int32_t slotA, int32_t slotB, double startAltitude, double limitAltitude);

    // ---- Climb target altitudes (CPerformanceManagerClimbTargets.cpp) and turn values
    // (CPerformanceManagerTurnValues.cpp); nothing in the system calls them ----

    // Target altitudes of the climb waypoints from the present state with the climb gains of each
    // leg, capped by the next AT or BELOW constraint within 150 NM and by the cruise altitude.
    void ComputeClimbTargetAltitudes();
    // An ABOVE or AT type constraint more than 10 m above the waypoint's predicted altitude becomes
    // CSTR UNABLE; an unable one that can be met again gets its code back.
    void ReviewClimbConstraint(int32_t slot);
    // The target altitude of the first AT or BELOW type constraint from the slot on within 150 NM
    // ahead of it, else the cruise altitude, m.
    double FindNextClimbCeiling(int32_t slot, int32_t count);
    // ReviewClimbConstraint at the slot and, in turn, at every later slot below count.
    void ReevaluateClimbConstraints(int32_t slot, int32_t count);
    void ComputeTurnValues();

    // ---- Take-off altitudes (CPerformanceManagerTakeOff.cpp); m ----

    void ResetTakeOffAltitudes();
    void ComputeThrustReductionAltitude();
    void ComputeAccelerationAltitude();
    void CheckTakeOffAltitudes(double altitude);

    // ---- Cruise (CPerformanceManagerCruise.cpp) ----

    void DoCruisePredictions();
    void ComputeCruiseSpeeds();
    bool PublishCruiseSpeeds();
    void ReapplyCruiseMach();
    // T/C keeps the climb speed reaching it; the leg after it is flown at the cruise TAS.
    void SetTopOfClimbLegTas();
    void SetConstantMach();
    void ApplyConstantMach(double mach, const char* startIdent, const char* endIdent);
    // True when the adjustment is at its limit.
    bool AdjustCruiseSpeedForRta(double timeError, double gain);
    void SetDescentCruiseAltitude();
    void CruiseConstraintJob(int32_t index);
    void ComputeCruiseLevels();

    // ==== The in-flight services and the performance cycle ====

    // ---- Descent monitor and intercept (CPerformanceManagerDescentMonitor.cpp,
    // CPerformanceManagerDescentIntercept.cpp); m, s, m/s ----

    void CreateMonitorFilters();
    void DeleteMonitorFilters();
    // One step of the two lags (DES and APP); a step whose model time has not advanced is skipped.
    void FilterVerticalDeviation();
    void ResetVerticalDeviationFilters();
    void MonitorDescent();
    void SetVerticalDeviationValid(bool valid);
    // Limited to +-10000 m.
    void SetRawVerticalDeviation(double deviation);
    double GetRawVerticalDeviation() const { return RawVerticalDeviation; }
    void LogDescentMonitor(double profileAltitude);
    // The DESCENT phase job: the remaining predicted altitudes moved by the deviation.
    void DoDescentPerformance();
    void ComputeDescentIntercept();
    // s; -1 when the aircraft moves away from the profile or does not move towards it.
    double GetInterceptTime(bool isBelow);
    // The leg on which the intercept lies and what was found there: the projected altitude (m),
    // the side, the distance (m) and the time (s).
    struct InterceptReport {
        CWayPoint* From;
        CWayPoint* To;
        double Altitude;
        bool Below;
        double Distance;
        double Time;
    };
    void LogDescentIntercept(const InterceptReport& report);
    // Without a caller: the point at the TO waypoint's distance along the FROM waypoint's course,
    // and a correction that is always 0.
    void ComputeDescentInterceptAtTo();
    double GetInterceptCorrection();
    // The CLIMB phase job with the cycle's round-robin waypoint index.
    void CheckClimbConstraint(int32_t slot);
    bool IsClimbConstraintMissed(int32_t code, double altitude);

    // ---- Winds along the route (CPerformanceManagerWinds.cpp); degrees, m/s, m ----

    struct WindValue {
        double Direction;
        double Speed;
    };
    // The wind of the waypoint's phase list at its predicted altitude; nothing for a null waypoint.
    void CalculateWindValues(CWayPoint* point);
    void UpdateWaypointWinds();
    // The wind pages' call for one waypoint.
    void UpdateWaypointWind(CWayPoint* point);
    static WindValue InterpolateWind(double altitude, const WindEntry& lower, const WindEntry& upper);

    // ---- Required time of arrival (CPerformanceManagerRta.cpp); s ----

    // The RTA page's entry; kept only when its waypoint is in the flight plan.
    void SetRta(const RtaBlock& request);
    void ClearRta();
    // Every adjustment back to 0; the descent adjustment's result.
    bool RecomputeForRta();
    // The cycle's check: one adjustment step while the RTA is entered and not met.
    void CheckRta();
    void AdjustForRta(CWayPoint* point);
    // True when the descent Mach is at its limit in the wanted direction.
    bool AdjustDescentMachForRta(double timeError, double gain);
    const RtaBlock& GetRtaRequest() const { return RtaRequest; }

    // ---- Step altitudes (CPerformanceManagerSteps.cpp); m, step numbers 0..3 ----

    // Also InsertStep.
    bool EnterStep(int32_t n);
    bool EnterGeographicStep(int32_t n);
    void ApplyStepAltitude(int32_t slot, int32_t n);
    // Also the one-argument ApplyStepAltitude.
    void ReapplyStep(int32_t n);
    // The second argument has no effect.
    void MoveStep(int32_t n, int32_t unused);
    void RenumberStep(int32_t newNumber, int32_t oldNumber);
    void CancelStep(int32_t n, CWayPoint* point);
    void DeleteStep(int32_t n);
    // Also the route manager's call for a step sequenced without the FCU altitude set to it.
    void ClearStep(int32_t n, double altitude, bool failed);
    // Called by the STEP ALTS page after each entry; nothing to do.
    void StepAltsChanged();
    int32_t GetStepSlot() const { return StepSlot; }
    bool IsStepAltChanged() const { return StepAltChanged != 0; }

    // ---- The performance cycle (CPerformanceManagerCycle.cpp) ----

    // One step of the nine-step schedule, the phase job, the pseudo-waypoint refresh and, when a
    // recompute reason holds, the recomputation.
    void UpdatePerformance(const CycleInputBlock& input);
    // The recomputation for the input's phase; false (and still pending) while the route is not
    // computed.
    bool DoPerformanceCalculations(const CycleInputBlock& input);
    // The highest reason code of the call: 1 route, 2 cruise altitude, 4 cost index, 8 weight,
    // 16 wind, 32 speed limit, 64 step altitude, 128 hold, 256 sequencing.
    void LogRecalculationReason(uint32_t code);
    // The speed-limit and decel pseudo waypoints placed again by phase.
    void RefreshPseudoWaypoints();
    uint32_t GetCycleStep() const { return CycleStep; }
    uint32_t GetCycleCounter() const { return CycleCounter; }
    bool IsRecomputePending() const { return RecomputePending != 0; }
    bool ArePredictionsAvailable() const { return PredictionsAvailable != 0; }

    // ---- Read-outs of the state ----

    bool IsA320() const { return IsA320Family != 0; }
    double GetMaxOperatingMach() const { return MaxOperatingMach; }
    double GetMaxOperatingSpeed() const { return MaxOperatingSpeed; }
    double GetMinClimbSpeed() const { return MinClimbSpeed; }
    double GetCrossoverAltitude() const { return CrossoverAltitude; }
    double GetMaxTargetSpeed() const { return MaxTargetSpeed; }
    double GetMaxTargetMach() const { return MaxTargetMach; }
    const FuelConstantBlock& GetFuelConstants() const { return FuelConstants; }
    uint32_t GetLastPhase() const { return LastPhase; }
    bool IsWeightChanged() const { return WeightChanged != 0; }
    bool IsFreezeFlagRaised() const { return FreezeFlag != 0; }
    bool IsRouteChanged() const { return RouteChanged != 0; }
    bool IsSpeedLimitInsertion() const { return SpeedLimitInsertion != 0; }
    bool IsSequenceUpdateRequested() const { return SequenceUpdateRequest != 0; }
    double GetFuelOnBoard() const { return FuelOnBoard; }
    double GetPreviousTakeOffWeight() const { return PreviousTakeOffWeight; }
    double GetMemberTakeOffWeight() const { return TakeOffWeight; }
    const double (&GetTakeOffCharacteristicSpeeds() const)[3] { return TakeOffCharacteristicSpeeds; }
    double GetGreenDotTas() const { return GreenDotTas; }
    double GetGreenDotCas() const { return GreenDotCas; }
    double GetGreenDotMach() const { return GreenDotMach; }
    const ::DescentProfile& GetDescentProfile() const { return DescentProfile; }
    ::DescentProfile& GetDescentProfile() { return DescentProfile; }
    A330_PerformanceTables& GetA330Tables() { return A330Tables; }
    A320_PerformanceTables& GetA320Tables() { return A320Tables; }

private:
    // The tests stand in for the performance cycle, which sets the cruise altitude it last saw and
    // the T/C and T/D flags of a pass.
    friend class PerformanceManagerFixture;

    void LoadTypeConstants(const TypeConstants& constants);
    // The climb rate of the type's table set, m/s.
    double ClimbRateOfType(double altitude, double tas, double weight);
    // The CRZ waypoints strictly between T/C and T/D get the cruise TAS (the economy TAS after the
    // first one with an RTA when economyAfterRta is set), and lose their target Mach when clearMach
    // is set.
    void ApplyCruiseTas(bool clearMach, bool economyAfterRta);
    // HHMM as hours.
    static double HhmmToHours(int32_t hhmm);
    // The selected set's F-speed or S-speed table.
    Table* FSpeedTableOfType();
    Table* SSpeedTableOfType();
    // F, S and green dot (kt) at the weight (kg).
    void CharacteristicSpeedsAt(double weight, double (&speeds)[3]);
    void WriteWeightEchoes(double cg);
    // The weight members from the record's weights.
    void TakeWeightsFromRecord();
    void ClearRecordWeights();
    // The steps of the descent prediction.
    double DescentRateOfType(const RateQuery& query);
    void ResetDescentProfile();
    // The slot T/D goes into, 0 when the backward search never reaches the cruise altitude.
    int32_t FindTopOfDescentSlot(double startAltitude);
    void WriteDescentEstimates(int32_t count);
    void PlaceTopOfDescent(int32_t tod, CWayPoint* before);
    void MarkCruiseAndDescent(int32_t tod);
    // The backward profile has taken its one deceleration at the descent speed limit.
    uint8_t DescentSpeedLimitPassed{};
    // The climb's start altitude (m) and weight (kg): the origin and the take-off weight before
    // flight, else the aircraft and its present weight.
    void ClimbStartState(double& altitude, double& weight) const;
    // The first climb-capping AT or BELOW constraint from the index on, not beyond the distance
    // from the start; the cruise altitude when none.
    double FirstClimbCeiling(int32_t index, int32_t count, double maxDistanceFromStart);
    // The in-flight services' own helpers.
    bool StartDescentIntercept();
    void StoreInterceptPoint(const GeoPoint& start, double course, double distance);
    bool IsStepNumber(int32_t n, const char* caller);
    uint32_t RunCycleStep(bool complete);
    void RunPhaseJob(uint32_t phase);
    void RunPhaseCalculations(uint32_t phase);
    void PredictClimbToApproach(bool climb);
    // The climb and descent to the cruise level, or to the highest level a short plan holds.
    void PredictClimbAndDescent();
    // The climb and descent to the level (m); true when both T/C and T/D are placed.
    bool PredictClimbAndDescentTo(double level);
    void SetTrialStart();
    // The last descent ran into the climb: its search met the T/C or a departure waypoint, or its
    // T/D was refused beside the T/C.
    uint8_t DescentMetClimb{};
    // The predictions fly below the entered cruise level.
    uint8_t CruiseLevelReduced{};

    QX_ErrorReport ErrorReport;
    double AircraftVls{};
    CRouteManager* RouteManager{};
    RoutePerfInterface* PerfRecord{};
    RoutePageInterface* FmcRecord{};
    uint8_t RouteChanged{};
    uint8_t DescentSpeedSelected{};
    uint8_t IsA320Family{};
    double MaxOperatingMach{};
    double MaxOperatingSpeed{};
    double MinClimbSpeed{};
    double CrossoverAltitude{};
    double MaxTargetSpeed{};
    double MaxTargetMach{};
    CAtmosphere Atmosphere;
    QX_Remember WindChangeLatch;
    A330_PerformanceTables A330Tables;
    A320_PerformanceTables A320Tables;
    EngineeringFilter* MonitorValueFilter{};
    EngineeringFilter* MonitorRateFilter{};
    QX_Remember RtaLatch;
    ::GreenDot GreenDot;
    ::DescentProfile DescentProfile;
    QXP0001_02_FlightControlComputer A330Fcc;
    CElacSec A320Fcc;
    uint32_t CycleStep{};
    uint8_t SequenceUpdateRequest{};
    double ClimbLevelOffLongitude{};
    double ClimbLevelOffLatitude{};
    double DescentLevelOffLongitude{};
    double DescentLevelOffLatitude{};
    uint8_t ClimbLevelOffValid{};
    uint8_t DescentLevelOffValid{};
    double LastCruiseAltitude{};
    double DescentCruiseAltitude{};
    ClimbProfilePoint ClimbProfile[kProfilePoints]{};
    DescentProfilePoint DescentProfilePoints[kProfilePoints]{};
    uint8_t PredictionsAvailable{};
    CycleInputBlock CycleInput{};
    uint8_t WeightChanged{};
    double TakeOffCharacteristicSpeeds[3]{};
    double TodDistanceFromWaypoint{};
    double TodDistanceFromStart{};
    uint8_t ClimbPredicted{};
    uint8_t DescentPredicted{};
    double PreviousTakeOffWeight{};
    uint8_t StepAltChanged{};
    uint8_t RecomputePending{};
    uint32_t LastRecomputeTime{};  // host clock, s
    uint32_t LastPhase{};
    uint32_t PseudoWaypointTimer{};
    uint8_t PseudoWaypointUpdateDue{};
    uint8_t PredictionsRecomputed{};
    uint32_t LastHoldCounter{};
    ClimbSpeedBlock ClimbSpeedSchedule{};
    CruiseBlock CruiseResults{};
    DescentBlock DescentResults{};
    double GreenDotTas{};
    double GreenDotMach{};
    double GreenDotCas{};
    uint32_t CycleCounter{};
    char PhaseNameText[kPhaseNameSize]{};
    uint8_t SpeedLimitInsertion{};
    uint32_t LastCostIndex{};
    uint8_t LastManagedProfile{};
    uint32_t PhaseJobIndex{};
    double Zfw{};
    double FuelOnBoard{};
    double TakeOffWeight{};
    double LandingWeight{};
    double BlockFuel{};
    double GrossWeight{};
    FuelConstantBlock FuelConstants{};
    // Weights and characteristic speeds by weight.
    double CgOffset{};
    int32_t SpeedLookupCounter{};
    // Climb.
    double ClimbAltitude{};
    double MaxClimbDistance{};
    double TakeOffAltitude{};
    uint8_t ClimbSpeedLimitPassed{};
    // Approach.
    double LastTakeOffSpeed{};
    // Descent working values.
    double TodDistanceBack{};
    double DescentRate{};
    double TodLegDistance{};
    double TodDistanceBackOnLeg{};
    double TodDistanceForward{};
    uint8_t DescentActive{};
    int32_t DescentEndSlot{};
    int32_t DescentStartSlot{};
    // Descent monitor.
    uint32_t MonitorCycleCounter{};
    double LastFilteredDeviation{};
    double LastDeviationTime{};
    double RawVerticalDeviation{};
    // Required time of arrival.
    QX_Remember TimeErrorLatch;
    RtaBlock RtaRequest{};
    // Step altitudes.
    int32_t StepSlot{};
    // Asked for by the computer; nothing reads it.
    uint8_t FreezeFlag{};
    // The two positions the computer copies for the navigation display; nothing computes them.
    PseudoPoint PseudoPointA{};
    PseudoPoint PseudoPointB{};
    LogFileClass Log;
    uint32_t MessageColour{};
    char MessageText[kMessageLength + 1]{};
    uint8_t MessagePending{};
};
