#pragma once
// The dual flight-management computer: the one object its owner builds over the shared record and
// steps once per frame (DoModel). It holds the active (ACT) and the secondary (SEC) flight plan,
// each a data record, its performance block, a route manager and a performance manager; the page
// sets of both MCDU sides; both sides' message queues; and the state of its shared-record jobs.
// The object is very large (two data records, two page sets): make it on the heap, once.
//
// Units: seconds, metres, m/s, degrees unless a comment says otherwise. Sides are 0 (left) and 1.
// The above-selected-altitude flag is set when (aircraft altitude - 5 m) is above the FCU altitude
// (hundreds of feet): the speed-target job reads it as "more than 5 m above the selected level".
//
// Source units: CDualFmc.cpp (object and set-up), CDualFmcQueries.cpp (the owner's queries),
// CDualFmcCycle.cpp (the frame cycle and its schedule), CDualFmcJobs.cpp (the computer's own small
// jobs), CDualFmcHostInputs.cpp (host inputs and IRS output), CDualFmcSnapshot.cpp (the snapshot
// file: its name, save and restore), and the output units: CDualFmcFmsToFmc.cpp (radio tuning,
// timed flags, approach outputs), CDualFmcAtsCommands.cpp (autothrust and speed targets),
// CDualFmcAfcsCommands.cpp (vertical guidance), CDualFmcLatSteering.cpp (lateral steering),
// CDualFmcFmsToHsi.cpp (the route for the navigation display), CDualFmcQxp0005Interface.cpp (the
// diagnostic data-screen pages).
#include "app/DataScreenFmc.h"
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/record/QXP0001_02_ArincBus.h"
#include "base/startup/QXP0001_02_InitMessage.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CMessages.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "navdata/CWayPointManager.h"

#include <cstdint>
#include <memory>

class SettingsFileClass;

class CDualFmc : public QX_ErrorReport, public DataScreenFmc {
public:
    static constexpr int32_t kStartUpMessageSlot = 27;
    static constexpr int32_t kArincBus = 1;
    static constexpr double kPowerRunOn = 20.0;        // s the powered model runs after power loss
    static constexpr double kPowerDebounce = 0.5;      // s a power byte must be set, strictly more
    static constexpr int32_t kScheduleSteps = 6;
    static constexpr int32_t kBookkeepingFrames = 20;  // fuel and weight step every 20th frame
    static constexpr int32_t kMessageSize = 24;        // 23 characters and the terminator
    static constexpr double kKnotsToMs = 0.5144456333854638;
    static constexpr uint32_t kSecCompareIdents = 5;   // SecCheckMode that compares TO idents
    static constexpr uint32_t kRestoredPageId = 26;    // F-PLN, shown on both MCDUs after a restore

    struct Position {
        double Latitude;   // degrees
        double Longitude;  // degrees
    };

    // The reserved value is accepted and not used.
    CDualFmc(GenericSimSharedMemory* shared, uint32_t reserved);
    ~CDualFmc();
    CDualFmc(const CDualFmc&) = delete;
    CDualFmc& operator=(const CDualFmc&) = delete;

    // ---- Object and set-up (CDualFmc.cpp) ----

    bool IsInitialised() const { return InitialisedOk != 0; }
    void SetAircraftType(int32_t type);
    void ReInitialiseFmc();
    void ClearFlightPlans();
    void ClearFmcRecords();       // the schedule's ClearRecords
    void ClearRoutePerfBlocks();
    void ResetInterfaceState();
    // The owner stops stepping the computer: both MCDU screens (and the panels' copies) unpowered
    // and empty, as the screens of a computer that is switched off.
    void SwitchOffScreens();
    // The computer's strings, its units', page set 0's pages' and its parts' classes'.
    void RegisterRevision();
    // "----" when no take-off runway is set.
    const char* GetTakeOffRunway() const override;
    double GetTakeOffRunwayLength() const override;

    // ---- Queries for the owner (CDualFmcQueries.cpp; no caller inside the system) ----

    bool IsAlignIrsPromptShown() const;
    bool GetPredictionStatus(uint32_t& mask);
    bool HasDiscontinuity();
    bool HasTopOfClimb();
    bool HasTopOfDescent();
    const char* GetDestination();
    void SetRoutePerfFlagC(uint8_t value);
    double GetRouteDistanceA() const;
    double GetDistanceToDestination() const;
    uint8_t GetRouteFlagA() const;
    uint8_t GetRouteFlagB() const;
    double GetZeroFuelWeight();
    double GetPerformanceValue();
    bool GetRouteStateFlag() const;
    bool GetHoldFlag();
    void RaiseMessageFlag();
    bool GetDestinationPosition(Position& out) const;
    double GetGrossWeight() const;
    double GetGrossWeightCg() const;
    double GetFuelOnBoard() const;
    double GetApproachSpeed() const;
    double GetAccelerationAltitude() const;
    double GetDestinationElevation() const;
    void SelectAlternateDescentGuidance();
    void SetGuidanceMode() { SelectAlternateDescentGuidance(); }
    void SetFmgsPhaseInput(uint32_t phase);
    bool GetWayPointIfMissedApproach(int32_t slot, CWayPoint* out);
    bool GetWayPointIfArrival(int32_t slot, CWayPoint* out);
    bool GetWayPointIfDeparture(int32_t slot, CWayPoint* out);
    const char* GetDestinationName();
    void SetProgramPin();
    bool IsRunwayEndSequenced() const;
    bool IsLocaliserSequenced() const;
    void SetPrintWindow(uint32_t handle);
    void SetReportFile(SettingsFileClass* file);
    // A buffer of 500 characters followed by the new-text flag byte; answers the pointer.
    char* SetHelpTextBuffer(char* buffer);
    void SetOwnerValueB(uint32_t value);
    uint32_t GetCurrentPageId() const;
    int32_t GetNumberOfWayPoints() const;
    double GetFromWayPointLatitude();
    double GetFromWayPointLongitude();
    // The target altitude (tgt_alt) of slot 0's waypoint.
    double GetFromWayPointValue();
    // Null when the slot holds no waypoint.
    CWayPoint* GetWayPointCopy(int32_t slot);
    // Stores 0 whatever it is given: only side 0's screen is cleared at set-up.
    void SetSide(int32_t side);

    // ---- The frame cycle (CDualFmcCycle.cpp) ----

    void DoModel(double dt);
    void DoPoweredModel(double dt);
    void DoUnPoweredModel();
    bool UpdateMcduPower(int32_t side);        // also McduPowerDebounce
    void ReInitialiseFmgs();                   // also ResetFmgs

    // ---- The computer's own jobs (CDualFmcJobs.cpp) ----

    void SetClearFlags();
    void SetClearFlag(int32_t side);
    void CheckDataBaseSwap();
    void ResetSpeedFlags();
    void CheckWaypointIndexes();
    void DeleteTopOfClimbInCruise();           // also DeleteTocInCruise
    void DeleteAltCtlWayPoints();              // also DeleteAltitudeControlPoint
    void SendAirportElevation();               // also SendTransitionValue
    void UpdateNavAccuracy();
    void SendPilotEntry();                     // also SendTakeOffFlaps
    void CheckSecondaryToWayPoint();           // also CheckSecToWayPoint
    void WatchFlightPhase();                   // also CheckPhaseChange
    void UpdateBelowLevelFlag();               // also UpdateAboveSelectedAltitude
    bool IsAboveSelectedAltitude() const { return AboveSelectedAltitude != 0; }

    // ---- Host inputs and IRS output (CDualFmcHostInputs.cpp) ----

    void CopyHostInputs();                     // also CopyFmgsInputs
    void FeedTakeOffSpeeds();                  // each plan's take-off speed: V2 or that of the weight
    void SendIrsAlignPosition();               // also SendFmsToIrs

    // ---- The snapshot file (CDualFmcSnapshot.cpp) ----

    // "<origin>_<destination>_<phase>_<TO ident>_<frame>.qxf", cut to size - 1 characters;
    // answers its length, negative when cut.
    int MakeSaveFileName(char* buffer, int32_t size);
    // "UNKNOWN", "PREFLT", "TO", "CLB", "CRZ", "DES", "APP", "GA", "DONE" for 0..8; any other
    // phase leaves the buffer as it is and answers false.
    static bool FlightPhaseName(uint32_t phase, char* buffer, int32_t size);
    // Both flight plans into the open file; nothing for a null file.
    void SaveFlightPlans(SettingsFileClass* file);
    // The full reset, then both flight plans from the file the object names with their fuel,
    // weights and approach speeds recomputed, and both MCDUs on the restored plan's page (26);
    // nothing for a null source. A file with a value no plan may hold (a position off the globe, a
    // number that is not finite: CRouteManager::SnapshotFault) changes nothing and answers false,
    // the fault in the error text.
    bool RestoreFlightPlans(SettingsFileClass* source);

    // ---- Output units, called from their places in the schedule ----

    void SendRadioTuning();                    // also SendNavaidTuning
    void AutoTuneSide(int32_t side);
    void UpdateTimedFlags();                   // also UpdateMessageTimers
    void SendDestinationElevation();           // also SendLandingElevation
    void SendDerates();                        // also SendAtsFlags
    void SendGreenDot();                       // also SendGuidanceTargets
    void UpdateSpeedTargets();                 // also UpdateSpeedTarget
    void SendVerticalDeviation();              // also SendFmsValue
    void CheckIlsAutoTune();                   // also PromotePendingTuning
    void SendAccelAltitudes();                 // also SendGuidanceValues
    void SendApproachKind();                   // also SendTuningWords
    void SendMinimums();                       // also SendTwoRecordValues
    void SendApproachPathDeviation();          // the cycle's SendVerticalDeviation of step 3
    void SendShortRouteFlag();                 // also SendApproachFlag
    void SendApproachFlags();                  // also SendApproachGuidanceFlags
    void SendTakeOffSpeeds();
    void SendFlexTemp();                       // also SendAtsWord
    void SendRouteStateFlag();                 // also SendGuidanceFlag
    void UpdateDescentSpeed();                 // also UpdateAutothrust
    void UpdateLateralSteering();
    void ComputeHoldNavValues();
    void DirectToTurnControl(CWayPoint& to);
    void UpdateRouteForNd(int32_t step);
    int32_t NextMailIndex(int32_t total);
    void SendMailbox(int32_t actCount, int32_t secCount, int32_t index);
    void SendToWayPoint();
    void SendOffsetDistance();
    void SendFirstWayPointIds();
    void SendDirToUpdate();
    void SendHoldState();
    void SendLevelPoint();
    void SendPseudoWayPoint(int32_t entry);
    void SendEnergyPoint();
    void SendDeviationPoint();
    void SendSecPageShown(int32_t side);
    // The owner's waypoint record in the display's layout.
    static void CopyWayPointForNd(const waypoint& w, NdWayPointRecordBlock& out);
    void UpdateAltitudeTargets();              // also UpdateGuidance
    void UpdateVerticalModeRequest();
    void VerticalSpeedCommand();               // also UpdateVerticalGuidance
    void VerticalSpeedCommandAlternate();      // also UpdateModeGuidance
    void FmgsDiagnosticPages();

    // ---- Repositioning (CDualFmcQxp0005Interface.cpp); a host's, no caller in the cockpit ----

    // Where a host puts the aircraft: altitude (m), true airspeed (m/s), course (degrees), position.
    struct RepositionData {
        double Altitude;
        double Speed;
        double Course;
        double Latitude;
        double Longitude;
    };
    bool GetTopOfClimbData(RepositionData& out);
    bool GetTopOfDescentData(RepositionData& out);
    // The active plan sequenced until the waypoint before top of climb, before top of descent or
    // before the named cruise waypoint is the FROM waypoint; false when it cannot be reached.
    bool JumpToToc();
    bool JumpToTod();
    bool JumpTo(const char* name);
    void ResetTurnControl();                   // also ResetLateralSteering
    void ResetAts();                           // also ResetAtsState

    // ---- Autothrust and speed targets (CDualFmcAtsCommands.cpp) ----

    // Speeds in m/s and altitudes in metres unless a name says knots.
    double SpeedLimitRule();
    void UpdateFlapConfig(double flap, double slat);   // degrees
    void TakeOffTarget();
    void ClimbCruiseTarget();
    void MachTarget(double mach);
    // Writes the expedite command; answers its CAS.
    double ExpediteTarget();
    // The CAS of a Mach number at the altitude, taken no lower than 25,000 ft.
    double CasOfMach(double mach, double altitude);
    // The TO waypoint's target speed, or the latched one around a deceleration point; 0 without
    // a TO waypoint. A value below 1.0 is a Mach number.
    double DescentWayPointTarget();
    // Speed correction that keeps the descent on its path, from the vertical deviation (m) and
    // its rate (m/s).
    double DescentCorrection(double deviation, double rate);
    void ApproachTarget();
    void GoAroundTarget();
    // The go-around bug speed.
    double GoAroundBug();
    void NoTarget();
    void LimitCommand();
    void UpdateSpeedLimits(double altitude);
    // True while a preselected climb or cruise speed is active.
    bool UpdatePreselection();
    void SetManagedSpeed(bool managed);

    double GetSpeedLimit() const { return SpeedLimit; }
    int32_t GetFlapConfigIndex() const { return FlapConfigIndex; }
    double GetFlapConfigMaxSpeed() const { return FlapConfigMaxSpeed; }
    double GetFlapConfigMinSpeed() const { return FlapConfigMinSpeed; }
    double GetConfigMinSpeed() const { return ConfigMinSpeed; }
    double GetConfigTargetSpeed() const { return ConfigTargetSpeed; }
    int32_t GetConfigKind() const { return ConfigKind; }
    double GetMmoUse() const { return MmoUse; }
    double GetVmoUseMs() const { return VmoUseMs; }
    double GetMinDescentSpeed() const { return MinDescentSpeed; }
    bool IsDescentCaptureActive() const { return DescentCaptureActive != 0; }
    double GetDescentIntegrator() const { return DescentIntegrator; }
    double GetGaBugSpeed() const { return GaBugSpeed; }

    // ---- Read-outs for tests and the owner ----

    int32_t GetFrameCounter() const { return FrameCounter; }
    int32_t GetScheduleStep() const { return ScheduleStep; }
    RoutePageInterface& GetActRecord() { return ActRecord; }
    RoutePageInterface& GetSecRecord() { return SecRecord; }
    RoutePerfInterface& GetActRoutePerf() { return ActRoutePerf; }
    CRouteManager& GetActRoute() { return ActRoute; }
    CRouteManager& GetSecRoute() { return SecRoute; }
    CPerformanceManager& GetActPerformance() { return ActPerformance; }
    CPerformanceManager& GetSecPerformance() { return SecPerformance; }
    CMcduManagement& GetMcdu(int32_t side) { return Mcdu[side == 1 ? 1 : 0]; }
    CMessages& GetMessages(int32_t side) { return Messages[side == 1 ? 1 : 0]; }
    uint8_t IsA320Family() const { return A320Family; }
    double GetVmoKnots() const { return VmoKnots; }
    double GetVmoMs() const { return VmoMs; }
    double GetMmo() const { return Mmo; }
    double GetPathErrorGain() const { return PathErrorGain; }
    double GetIntegratorRate() const { return IntegratorRate; }
    double GetIntegratorLimit() const { return IntegratorLimit; }
    McduKeyRecord* GetKeyRecord(int32_t side) const { return KeyRecords[side == 1 ? 1 : 0]; }
    uint8_t UsesAlternateDescentGuidance() const { return UseAlternateDescentGuidance; }
    int32_t GetTurnState() const { return TurnState; }
    double GetOffsetAngle() const { return OffsetAngle; }
    double GetHoldTime() const { return HoldTime; }

private:
    // The mailbox entry's kind-specific extras and its constraint labels.
    void SendActExtras(const waypoint& record, RoutePointRecord& mail);
    void SendConstraintLabels(const waypoint& record, const char* eta, RoutePointRecord& mail);
    void AltitudeLabel(char* out, int32_t size, double metres, char sign) const;
    void SpeedLabel(char* out, int32_t size, double value) const;
    // Diagnostic sub-pages, one line of the data screen each call.
    void DiagnosticLine(int32_t line, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void HoldDiagnostics();
    void SpeedDiagnostics();
    void PerformanceDiagnostics();
    void RadioDiagnostics();
    void ProfileDiagnostics();
    void SpeedTargetDiagnostics();
    void SpeedLimitDiagnostics();
    void GoAroundDiagnostics();
    void FlightPlanDiagnostics();
    void TurnControlDiagnostics();
    bool FillRepositionData(const waypoint& point, double altitude, double legFraction, RepositionData& out);
    bool SequenceToAndSetWeights(CWayPoint& before, const char* consumeLog);
    bool SequenceTo(uint16_t uniqueId, const char* consumeLog);

    void InitialiseFmgs(GenericSimSharedMemory* shared);
    void InitialiseSecondaryFlightPlan();
    struct PlanParts;
    void InitialisePlan(PlanParts& plan);
    // Copies the part's error text into the computer's report and clears the OK flag on failure.
    template <typename Part>
    void Check(bool ok, Part& part);
    void ClearScreenBlock();
    void RunScheduleStep();
    void HandOverMessage();
    void HandleEndOfFlight();
    void MarkScreens();
    bool GetWayPointOfKinds(int32_t slot, CWayPoint* out, int32_t kindA, int32_t kindB);
    uint32_t SharedPhase() const;
    // The restored plan's block fuel, then its performance manager's ZFW (tonnes), fuel on board,
    // EFOBs, weights and approach speeds.
    static void RecomputeRestoredPlan(RoutePageInterface& record, CPerformanceManager& performance, double zfw);

    uint8_t UseAlternateDescentGuidance{};
    RoutePageInterface ActRecord{};
    RoutePerfInterface ActRoutePerf{};
    RoutePageInterface SecRecord{};
    RoutePerfInterface SecRoutePerf{};
    CWayPoint ScratchWayPoint;
    char DestinationText[100]{};
    double FrameTime{};
    double HoldTime{};
    QX_Remember PowerLatch;
    mutable char TakeOffRunwayText[10]{};
    char DestinationIdentText[10]{};
    uint8_t McduPower[2]{};
    double McduPowerTime[2]{};
    uint8_t A320Family{};
    double DescentTarget{};
    uint8_t AboveSelectedAltitude{};
    double VmoKnots{};
    double VmoMs{};
    double VmoUseKnots{};
    double VmoUseMs{};
    double VmoMmoKnots{};
    double VmoMmoMs{};
    double Mmo{};
    double MmoVmo{};
    double MmoUse{};
    double GaBugSpeed{};
    double GaVlsSpeed{};
    double GaMaxSpeed{};
    double GaSpeed{};
    double GaVappKnots{};
    int32_t FlapConfigIndex{};
    double FlapConfigMaxSpeed{};
    double FlapConfigMinSpeed{};
    uint32_t LastFmgsPhase{};
    int32_t ScheduleStep{};
    double MinDescentSpeed{};
    double DecelTargetSpeed{};
    double DecelTimeToNext{};
    double DecelCountdown{};
    uint8_t DecelLatched{};
    CMcduManagement Mcdu[2];
    CRouteManager ActRoute;
    CPerformanceManager ActPerformance;
    CAtmosphere Atmosphere;
    CRouteManager SecRoute;
    CPerformanceManager SecPerformance;
    uint8_t InitialisedOk{};
    int32_t ScreenSide{};
    int32_t MailboxIndex{};
    int32_t MailIndex{};
    int32_t MailSubStep{};
    QX_Remember SteeringLatch;
    double SteerRampTime{};
    double OffsetAngle{};
    uint8_t EndOfFlightHandled{};
    uint8_t EndOfFlightReported{};
    uint8_t LastScreenMarking{};
    int32_t RouteStamp{};
    GenericSimSharedMemory* Shm{};
    std::unique_ptr<QXP0001_02_ArincBus> Arinc;
    std::unique_ptr<QXP0001_02_InitMessage> StartUpMessage;
    CWayPointManager WayPointLookup;
    // Timed event flags: seconds left while an event's flag is shown.
    struct MessageTimerSet {
        double CruiseLevel;
        double Sequenced;
        double NewDestination;
        double CruiseAltitudeChanged;
        double InitPage;
        double ApproachActivation;
    };
    MessageTimerSet MessageTimers{};
    double CruiseLevelDwell{};          // s level within 50 m of the cruise altitude
    double LastCruiseAltitude{};
    int32_t FrameCounter{};
    int32_t DirectToDeadline{};
    uint8_t TopOfClimbDeleted{};
    double ConfigMaxSpeed{};
    double ConfigMinSpeed{};
    double ConfigTargetSpeed{};
    int32_t ConfigKind{};
    LogFileClass Log;
    char* KeptHelpText{};
    QX_Remember ClearLatch[2];
    QX_Remember ClearSetLatch[2];
    QX_Remember PreselectLatch;
    CMessages Messages[2];
    double LastTargetSpeed{};
    double LastTargetCas{};
    double VsIntegrator{};
    double PowerOnCountDown{};
    double SpeedLimit{};
    double VlsKnots{};
    double VlsMs{};
    double GaEntrySpeed{};
    double PreselectTime{};
    int32_t PseudoIndex{};
    uint8_t DescentCaptureActive{};
    double DescentIntegrator{};
    double PathErrorGain{};
    double IntegratorRate{};
    double IntegratorLimit{};
    QX_Remember HoldStateLatch;
    int32_t TurnState{};
    uint8_t InTurnControl{};
    uint8_t BearingCaptured{};
    double InitialHeading{};
    double BearingRange{};
    double BearingDirectionRad{};
    double BearingDirection{};
    double BearingRelative{};
    double PresentHeading{};
    double CommandedCourse{};
    // The two MCDU key records given with the aircraft type (McduKeys or McduKeysA320); null
    // until a type of the table is set.
    McduKeyRecord* KeyRecords[2]{};
    // One flight plan's parts as its route and performance managers are set up over them.
    struct PlanParts {
        CRouteManager& Route;
        CPerformanceManager& Performance;
        CRouteManager::RecordPair Records;
        CPerformanceManager::InitRecord Init;
    };
    PlanParts ActPlan{ActRoute, ActPerformance, {&ActRecord, &ActRoutePerf}, {&ActRoute, &ActRoutePerf, &ActRecord}};
    PlanParts SecPlan{SecRoute, SecPerformance, {&SecRecord, &SecRoutePerf}, {&SecRoute, &SecRoutePerf, &SecRecord}};
};
