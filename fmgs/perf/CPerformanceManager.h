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
// CPerformanceManagerSpeeds.cpp (green dot, F and S speeds), CPerformanceManagerPendingCalls.cpp
// (the route manager's calls whose jobs come later).
//
// Other spellings used by callers stand beside the declarations ("also ...").
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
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
class EngineeringFilter;

class CPerformanceManager {
public:
    static constexpr int32_t kProfilePoints = kFmgsMaxWayPoints;
    static constexpr int32_t kPhaseNameSize = 100;
    static constexpr int32_t kMessageLength = 23;   // characters of an MCDU message
    static constexpr int32_t kHelpTextLength = 499; // characters; the terminator and the flag follow
    static constexpr int32_t kHelpTextFlagByte = 500;
    static constexpr uint32_t kPhaseCount = 9;      // flight phases 0..8
    static constexpr uint32_t kPhaseDone = 8;
    static constexpr uint32_t kSpeedLookupCycle = 30;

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

    struct ClimbProfilePoint {
        double EstimatedAltitude;  // -1 when none
        double FloorAltitude;      // the ceiling of the climb at the waypoint, -1 when none
    };

    struct DescentProfilePoint {
        char Name[10];
        double EstimatedAltitude;  // -1 when none
        double FloorAltitude;      // -1 when none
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

    // ---- Calls of the route manager whose jobs come later (CPerformanceManagerPendingCalls.cpp) ----

    void ComputeHoldExitTime();
    void ClearStep(int32_t index, double altitude, bool failed);
    void ComputeAlternateFuel(double alternateRouteDistance);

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
    void LoadTypeConstants(const TypeConstants& constants);
    // The selected set's F-speed or S-speed table.
    Table* FSpeedTableOfType();
    Table* SSpeedTableOfType();
    // F, S and green dot (kt) at the weight (kg).
    void CharacteristicSpeedsAt(double weight, double (&speeds)[3]);
    void WriteWeightEchoes(double cg);
    // The weight members from the record's weights.
    void TakeWeightsFromRecord();
    void ClearRecordWeights();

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
