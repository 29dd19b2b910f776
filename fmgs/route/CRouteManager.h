#pragma once
// The flight-plan engine of one flight plan (ACT or SEC). The plan is an ordered list of up to 250
// slots, each owning a heap CWayPoint; the first two occupied slots are the FROM and TO waypoints
// of the active leg. Every page, the performance manager, the steering and the displays find
// waypoints through it, by slot or by the waypoint's 16-bit unique id.
//
// Slots 0..count-1 hold the plan, where count is the waypoint index clamped to 0..249
// (GetWayPointCount); slots from count on are null. Unique ids are never 0 and never repeat an id
// still in a slot: the counter starts at 1 (ACT) or 257 (SEC) and, after 65535, wraps past 0.
//
// Its sources are CRouteManager.cpp (life cycle, initialisation, databases, messages) and
// CRouteManager<Aspect>.cpp, each named after the part of the engine it holds.
#include "base/files/LogFileClass.h"
#include "base/files/QX_Remember.h"
#include "base/numerics/CAtmosphere.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CBkgAbeam.h"
#include "fmgs/route/CBkgRadial.h"
#include "fmgs/route/CStoredApp.h"
#include "fmgs/route/CTerrain.h"
#include "fmgs/route/CWayPoint.h"
#include "navdata/CAirportManager.h"
#include "navdata/CWayPointManager.h"

#include <cstdint>
#include <string>
#include <vector>
#include <initializer_list>

class CPerformanceManager;
class Ini_File_Reader;
class SettingsFileClass;

class CRouteManager {
public:
    static constexpr int32_t kMaxWayPoints = kFmgsMaxWayPoints;
    static constexpr int32_t kLastSlot = kMaxWayPoints - 1;
    static constexpr uint16_t kFirstPrimaryId = 1;
    static constexpr uint16_t kFirstSecondaryId = 257;
    static constexpr int32_t kNavDataBaseNameSize = 50;
    static constexpr int32_t kTextBufferSize = 250;
    static constexpr int32_t kRouteMessageSize = 23;
    static constexpr int32_t kHelpTextSize = 500;   // the help text's flag byte follows
    static constexpr int32_t kPositionIdentSize = 5;
    static constexpr int32_t kLabelSize = 10;
    static constexpr double kNoToDistance = 100000.0;  // m, the distance to TO without a TO
    static constexpr double kUnknownDistance = -1.0;   // m, the record's distance to the destination before a pass measured it
    static constexpr int32_t kCreationSuppression = 100;  // route cycles without sequencing
    static constexpr int32_t kSequencingInhibitReset = -10;

    // The origin (start) or destination (end) data given by the editing operations.
    struct PositionBlock {
        double Longitude;
        double Latitude;
        double Elevation;  // m
        char Ident[kPositionIdentSize];
    };

    // One entry of the caller's list for GetLastTempStar.
    struct WayPointName {
        int32_t UniqueId;
        char Ident[kLabelSize];
    };

    // The two data records of one flight plan, handed in together.
    struct RecordPair {
        RoutePageInterface* FmcRecord;
        RoutePerfInterface* PerfRecord;
    };

    static constexpr int32_t kDiagnosticTextSize = 25;
    static constexpr int32_t kPlaceNameSize = 27;
    static constexpr int32_t kOriginDataBaseId = 99998;      // an origin or destination airport
    static constexpr int32_t kNoDataBaseId = 999999;         // a point that no database holds
    static constexpr int32_t kComputedDataBaseId = 130000;   // computed and temporary points

    // A SID or STAR point from the procedure reader or the INIT A page.
    struct ProcedureEntry {
        int32_t Slot;
        char Ident[kLabelSize];
        int32_t DataBaseId;
        double Latitude;
        double Longitude;
        double Altitude;    // m; used above 0
        double Speed;       // m/s calibrated; used above 10
        int32_t Constraint; // altitude-constraint code
    };

    // A pseudo point placed by the performance manager (T/C, T/D, steps).
    struct PseudoPointEntry {
        int32_t Slot;
        double Latitude;
        double Longitude;
        double Altitude;    // m; used above 0
        double Spare;       // not read
        double Speed;       // m/s true
    };

    // A named point (temporary, computed, ILS intercept, (DECEL)). The temporary and ILS points read
    // label, ident and position; the computed point also its targets; (DECEL) its target speed only.
    struct NamedPointEntry {
        char Label[kLabelSize];
        char Ident[kLabelSize];
        double Latitude;
        double Longitude;
        double TargetSpeed;     // m/s
        double TargetAltitude;  // m
    };

    // The departure runway of the V2 point.
    struct RunwayEntry {
        int32_t Slot;
        char Ident[kLabelSize];
        int32_t DataBaseId;
        double Altitude;  // m
        double Course;    // degrees
        double Speed;     // m/s calibrated
    };

    // The MCDU page's place/bearing/distance record: the new point's slot and name, and the place.
    struct PlaceBearingEntry {
        int32_t Slot;
        char Name[kPlaceNameSize];
        double Bearing;   // degrees magnetic
        double Distance;  // m
        double Latitude;
        double Longitude;
        uint8_t Temporary;
    };

    CRouteManager();
    ~CRouteManager();
    CRouteManager(const CRouteManager&) = delete;
    CRouteManager& operator=(const CRouteManager&) = delete;

    // The strings of every unit of this class once per process, with those of the waypoint and the
    // stored approach.
    static void RegisterRevision();

    const char* GetErrorText() { return ErrorReport.GetErrorText(); }
    const std::string& GetFullError() const { return ErrorReport.GetFullError(); }

    // ---- Construction and initialisation (CRouteManager.cpp) ----

    void ResetRouteState();
    void MakeSecondary();
    bool IsSecondaryPlan() const { return IsSecondary != 0; }
    bool InitialiseRouteManagement(const RecordPair* records);
    // The pointer is stored even when it is null; a null one also leaves an error.
    void SetPerformanceManagerPtr(CPerformanceManager* manager);
    bool ReadFixDataBase(const char* path);
    bool ReadNavDataBase(const char* path);
    const char* GetNavDataBaseName() const { return NavDataBaseName; }
    void IgnoreFcuAltitude() { IgnoringFcuAltitude = 1; }
    bool IsIgnoringFcuAltitude() const { return IgnoringFcuAltitude != 0; }
    void SetDataBaseSwapped() { DataBaseSwapped = 1; }
    // Answers the flag and clears it.
    bool TakeDataBaseSwapped();

    // ---- Messages and texts (CRouteManager.cpp) ----

    // Keeps 22 characters and marks the message pending.
    void PostRouteMessage(const char* text);
    // False for a size below 1 or nothing pending; else copies at most size - 1 characters.
    bool TakeRouteMessage(char* buffer, int32_t size);
    bool TakeMessage(char* buffer, int32_t size) { return TakeRouteMessage(buffer, size); }
    // Into the record's help-text buffer (at most 499 characters), then its new-text flag.
    void SetHelpText(const char* text);
    void ShowRouteEvent(const char* text) { SetHelpText(text); }
    // Into the log only while the record has a report file attached.
    void LogIfReporting(const char* text);

    // ---- Slots and waypoints (CRouteManagerSlots.cpp) ----

    CWayPoint* GetWayPoint(int32_t slot);
    int32_t GetWayPointCount() const;
    CWayPoint* AcquireWayPoint(int32_t uniqueId);
    // Copies the found waypoint into out (with its unique id); false for a negative or unknown id.
    bool AcquireWayPoint(CWayPoint& out, int32_t uniqueId);
    bool AcquireWayPoint(waypoint& out, int32_t uniqueId);
    // 0 when absent.
    int32_t FindSlotByUniqueId(int32_t uniqueId);
    // -1 outside 0..count-1 or for an empty slot.
    int32_t GetSlotUniqueId(int32_t slot);
    int32_t FindUniqueIdByDataBaseId(int32_t dataBaseId);
    void SetDisplaySlot(uint16_t slot, int32_t side);
    int32_t GetDisplayUniqueId(int32_t side);
    int32_t GetFirstWayPointId(int32_t side) { return GetDisplayUniqueId(side); }
    void CheckWaypointIndex();
    void UpDateToFrom();
    void RefreshFromTo() { UpDateToFrom(); }
    int32_t GetWayPointIndex() const { return WayPointIndex; }
    // Route cycles during which nothing is sequenced; 100 after every waypoint creation.
    int32_t GetSequencingSuppression() const { return SequencingSuppression; }

    // ---- Slot primitives (CRouteManagerSlots.cpp) ----

    void ResetSlots();
    void SetSlot(int32_t slot, CWayPoint* point);
    void PlaceWayPoint(int32_t slot, CWayPoint* point) { SetSlot(slot, point); }
    void ReplaceSlot(int32_t slot, CWayPoint* point);
    // Deletes the slot's waypoint and empties the slot.
    void DeleteSlotWaypoint(int32_t slot);
    // Moves slots slot..247 up by one and empties the slot; false (nothing moved) for a full plan
    // (249 or more waypoints) or a slot outside 0..249.
    bool OpenSlot(int32_t slot);
    // Slots from firstKept on move down by n; the vacated slots become empty.
    void CutSlots(int32_t firstKept, int32_t n);
    // Destroys the slot's waypoint and moves the slots above it down by one.
    void CloseSlot(int32_t slot);
    void ClearSlotsFromCount();
    void IncrementWayPointIndex();
    void DecrementWayPointIndex();
    void IncrementWayPointCount() { IncrementWayPointIndex(); }
    void DecrementWayPointCount() { DecrementWayPointIndex(); }
    // Room for one more waypoint: the count is below 249.
    bool HasFreeSlot() const;
    void ClearFromWayPoint() { FromWayPoint = nullptr; }
    void ClearToWayPoint() { ToWayPoint = nullptr; }

    // ---- Constraints (CRouteManagerConstraints.cpp) ----

    void ClearConstraint(int32_t slot);
    void ClearAltConstraint(int32_t slot);
    void ClearSpdConstraint(int32_t slot);
    void SetTgtAltConstraint(int32_t slot, double altitude, bool above, bool below);
    // The slot written; the count when the slot is not below it; -1 for a negative or empty slot.
    int32_t UpdateTgtAlt(int32_t slot, double altitude);
    void UpdateTgtSpd(int32_t slot, double speed);

    // ---- Route change (CRouteManagerSteering.cpp) ----

    void SetRouteChange(const char* caller, bool value);
    void SetRouteChangeDelayed(const char* caller, int32_t cycles);
    void CountDownRouteChange();
    bool CheckRouteChange();
    // The last completed pass began after the last route change: a pass under way when a change
    // came measured part of the plan before it.
    bool IsPassSettled() const { return CompletedPasses >= SettledPass; }
    bool IsRouteComputed() const { return RouteComputed != 0; }
    bool IsRouteChangeFlagged() const { return RouteChange != 0; }
    int32_t GetRouteChangeDelay() const { return RouteChangeDelay; }
    int32_t GetCompletedPasses() const { return CompletedPasses; }
    int32_t GetRouteChangeNumber() const { return GetCompletedPasses(); }

    // ---- Slots and waypoints by kind (CRouteManagerQueries.cpp) ----

    int32_t GetDestinationWaypointPlace();
    int32_t GetEndWayPointSlot();
    int32_t GetLastEndSlot();
    int32_t GetTopOfClimbSlot();
    int32_t GetTopOfDescentSlot();
    int32_t GetFirstStarSlot();
    int32_t GetLastStarSlot();
    int32_t GetEndOfRouteSlot();
    CWayPoint* GetDestinationWayPoint();
    CWayPoint* GetIlsInterceptWayPoint();
    CWayPoint* GetFirstWayPointOfType(int32_t kind);
    int32_t FindUniqueIdByType(int32_t kind);
    bool GetTopOfDescentWayPoint(waypoint& out);
    bool HasDiscontinuity();
    // A DISC lies in front of the slot on the way to the destination: the predictions (times,
    // EFOB) do not reach it.
    bool IsBeyondDiscontinuity(int32_t slot);
    int32_t CountStandardWayPoints();
    static bool IsPseudoWayPoint(const CWayPoint* point);
    bool IsToWayPointTopOfDescent() const;
    bool IsFromWayPoint(int32_t uniqueId);
    bool IsTemporaryFlightPlan() const { return TemporaryFlightPlan != 0; }
    void UpdateTemporaryFlag();

    // ---- By name and id (CRouteManagerQueries.cpp); idents count within their 10 bytes ----

    int32_t FindSlotByName(const char* ident);
    int32_t FindUniqueIdByName(const char* ident);
    bool IsCruiseWayPoint(const char* ident);
    bool GetWayPointData(int32_t slot, waypoint& out);
    double GetWayPointAltitude(int32_t uniqueId);
    int32_t GetWayPointWindDirection(int32_t uniqueId);
    int32_t GetWayPointWindSpeed(int32_t uniqueId);
    const char* GetFirstMachWayPointName();
    const char* GetLastMachWayPointName();
    bool ClearCms();
    bool GetNavDataById(int32_t dataBaseId, NavAidRecord& out) const;

    // ---- Present position, FROM, TO and distances (CRouteManagerSteering.cpp) ----

    CWayPoint* GetPresentPositionWayPoint() { return &PresentPosition; }
    CWayPoint* GetToWayPoint() const { return ToWayPoint; }
    CWayPoint* GetFromWayPoint() const { return FromWayPoint; }
    bool GetToWayPointData(waypoint& out) const;
    bool GetFromWayPointData(waypoint& out) const;
    bool GetToWayPointRecord(waypoint& out) const { return GetToWayPointData(out); }
    bool GetFromWayPointRecord(waypoint& out) const { return GetFromWayPointData(out); }
    double GetDistanceToNextWaypoint() const;
    // The great-circle distance from the aircraft to the TO waypoint, as the route cycle keeps it.
    void MeasureDistanceToTo();
    double GetRouteDistance();
    static double GetLegPointDistance(const CWayPoint* a, const CWayPoint* b);
    double GetLegProgress(const CWayPoint* point) const;

    // ---- Steering (CRouteManagerSteering.cpp); positions are {longitude, latitude} ----

    bool HasActiveLeg() const;
    double GetLegCourse();
    double GetActiveLegCourse() { return GetLegCourse(); }
    double GetBearingDifference(double course);
    double GetInterceptAngle(double course) { return GetBearingDifference(course); }
    bool GetToPosition(double& latitude, double& longitude) const;
    double GetDistanceFromAircraft(const GeoPosition& position) const;
    double GetCourseFromAircraft(const GeoPosition& position) const;
    void GetSteeringTarget(GeoPosition& out) const { out = SteeringTarget; }

    // ---- Creation and deletion (CRouteManagerWayPoints.cpp) ----

    // Stamps the next unique id into the record; null for a refused record or a failed allocation.
    CWayPoint* CreateNewWayPoint(waypoint& record);
    // Destroys one waypoint object; FROM and TO lose it. The slot is the caller's to clear.
    void DeleteWayPointObject(CWayPoint* point);
    void ClassifyInsertSlot(int32_t slot);
    CWayPoint* CreateWayPointForSlot(waypoint& record, int32_t slot);
    bool InheritPreviousSlot(int32_t slot);
    void DeleteAllWayPoints();
    void DeleteLastWayPoint();
    void ResetHoldFlags();
    // Marks a new waypoint for the active lateral offset; the flag is not used.
    void AdjustForOffset(CWayPoint* point, bool flag);
    int32_t GetInsertSlot() const { return InsertSlot; }
    bool IsInsertIntoAltn() const { return InsertIntoAltn != 0; }
    bool IsInsertIntoMapp() const { return InsertIntoMapp != 0; }
    bool IsInsertPlain() const { return InsertPlain != 0; }

    // ---- Slot helpers, segment table, position blocks (CRouteManagerHelpers.cpp) ----

    int32_t FindFirstSlotOfType(int32_t kind);
    int32_t FindLastSlotOfType(int32_t kind);
    bool IsDescentSpdLimSlot(int32_t slot);
    bool IsRtaSetAtSlot(int32_t slot);
    void SetWayPointType(int32_t uniqueId, int32_t kind);
    void ClearWayPointTurns(int32_t uniqueId);
    char* GetApproachRunwayText();
    void UpdateToWayPointCrzAlt();
    void SetProcedureLabel(bool sid, const char* text);
    void SetCourseLabel(bool v2, double course);
    // The last TEMP_STAR waypoint into list[0] when max allows; 1, or 0 when none.
    int32_t GetLastTempStar(WayPointName* list, int32_t max);
    void UpdateSegmentTable();
    void UpdateRouteSections() { UpdateSegmentTable(); }
    void SetPositionBlock(bool end, const char* ident, double latitude, double longitude, double elevation);
    void StoreAirportRecord(bool end, const char* ident, double latitude, double longitude, double elevation)
    {
        SetPositionBlock(end, ident, latitude, longitude, elevation);
    }
    void GetPositionBlock(bool end, double& latitude, double& longitude, double& elevation) const;

    // ---- Positions and distances along the plan (CRouteManagerGeometry.cpp) ----
    // Each position operation clears ComputedPosition on entry and answers through it.

    // The slot of the last waypoint farther from the end than the distance; -1 when none.
    int32_t FindWaypoint(double distanceFromEnd);
    // The slot before the first waypoint farther from the start than the distance; -1 when none.
    int32_t FindWaypointFromStart(double distanceFromStart);
    // From the aircraft to the waypoint in the slot; -1.0 for a slot below 1 or not below the count.
    double GetDistanceToSlot(int32_t slot);
    double SumDistanceToSlot(int32_t slot, double /*ignored*/) { return GetDistanceToSlot(slot); }
    // From the aircraft to the highest top-of-descent slot; -1.0 without one.
    double GetDistanceToTopOfDescent();
    // The point the distance before the waypoint in the slot, on the leg arriving at it.
    bool ComputeGeogPosition(int32_t slot, double distance);
    // The point the distance after the waypoint in the slot; its own failures keep the last result.
    bool ComputeGeogPositionFwd(int32_t slot, double distance);
    // The earlier form: backwards along the waypoint's own course, the previous slot not checked.
    bool ComputeGeogPositionOld(int32_t slot, double distance);
    // The point at the course (degrees) and distance from the waypoint in the slot.
    bool ComputePositionFromSlot(int32_t slot, double distance, double course);
    void GetComputedPosition(GeoPosition& out) const { out = ComputedPosition; }
    // The leg from the slot to the next one crosses the latitude (flag set) or longitude.
    bool IsXingOnLeg(int32_t slot, double value, bool latitude);
    int32_t FindLatitudeCrossingLeg(double latitude);
    int32_t FindLongitudeCrossingLeg(double longitude);

    // ---- Lateral offset and DIR TO abeam points (CRouteManagerOffsets.cpp) ----

    // The point abeam the waypoint at |offset| m, left of its course for an offset of 0 or more.
    bool ComputeOffset(CWayPoint* point, double offset);
    bool ComputeOffsetForSlot(int32_t slot, double offset);
    // Offsets (or, below 0.9 m, clears) the waypoints from the TO to the first arrival or end point.
    void ApplyOffsets(double offset);
    // The active offset on one new waypoint.
    void AdjustForOffset(CWayPoint* point);
    // The first hold and every later waypoint lose their offset.
    void ClearOffsetsFromHold();
    void ClearOffsetsAfterHold() { ClearOffsetsFromHold(); }
    // Turns the waypoint in the slot into the point abeam it on the course a->b.
    bool ComputeAbeamOnLeg(const GeoPosition& a, const GeoPosition& b, int32_t slot);

    // ---- Turns (CRouteManagerTurns.cpp); the turn at W joins the leg from P to the leg leaving W ----

    static constexpr double kDirectedTurnLead = 3703.2082701;  // m ahead of the aircraft

    // The fly-by (or, for a marked W, fly-over) turn at W, stored on P.
    void ComputeLegTurn(CWayPoint* point, CWayPoint* previous, bool permitted);
    // The directed turn onto the leg P->W, stored on W.
    bool ComputeDirectedTurn(bool left, CWayPoint* point, CWayPoint* previous);
    void ClearLegTurn(CWayPoint* point, CWayPoint* previous);
    void ClearWayPointTurn(CWayPoint* point);
    void UpdateSmallTurn(CWayPoint* previous, CWayPoint* next);
    // The angle between the two legs (180 straight on) and the turn's side; false for no turn.
    static bool ComputeTurnAngle(double outbound, double inbound, double& angle, bool& right);
    static double ComputeTurnRadius(double angle, double speed);
    // The first valid sensor speed when at least 60 m/s, else the fallback.
    double GetActualTurnSpeed(double fallback) const;
    // A planned turn is flown at the lower of the two target speeds: a descent has slowed to the
    // waypoint's speed by its turn, a climb has not yet gone past the previous one's. (At the previous
    // waypoint's speed alone, PON below 10,000 ft turned at the 390 kt TAS of MOPAR at FL163: its
    // 7 NM anticipation left the leg after it no straight part for DECEL, which went up the arrival
    // or not, as a speed-limit point happened to stand between them.) A waypoint without a target
    // of its own (50 m/s) leaves the previous one's.
    static double GetPlannedTurnSpeed(double speedAtPrevious, double speedAtPoint, double /*angle*/)
    {
        constexpr double kNoTarget = 52.0;  // m/s
        return speedAtPoint >= kNoTarget ? std::min(speedAtPrevious, speedAtPoint) : speedAtPrevious;
    }

    // ---- The per-slot leg update (CRouteManagerLegs.cpp) ----

    // One leg handed to ComputeLegGeometry.
    struct LegGeometryRequest {
        double SumBefore;       // m, the distance to go before the leg
        const waypoint* End;    // the waypoint the leg ends at
        const waypoint* Start;  // the waypoint the leg starts from
        double Length;          // out, m
        double Course;          // out, radians
        uint8_t ToSlot;         // the leg ends at slot 1: measured from the aircraft
    };

    // Brings the leg arriving at the slot's waypoint up to date; slot 0 opens a pass.
    void UpdateWayPointLeg(int32_t slot);
    // Fills the leg's length and course; the distance to go after it.
    double ComputeLegGeometry(LegGeometryRequest& request) const;
    static void SetDistFromStartIfUnset(CWayPoint* point, const CWayPoint* previous, double length);
    // Missing targets of the TO waypoint from the aircraft state.
    void SeedToWayPointTargets(int32_t slot, CWayPoint* point);
    uint32_t GetFromWayPointTime();
    // A target speed (a Mach number below 1) as a true airspeed at the altitude.
    double SpeedToTas(double speed, double altitude) const;
    double GetDistanceToGoSum() const { return DistanceToGoSum; }
    double GetLastRouteDistance() const { return LastRouteDistance; }
    double GetLastRouteDistanceKm() const { return LastRouteDistanceKm; }
    double GetLastRouteDistanceNm() const { return LastRouteDistanceNm; }
    uint32_t GetPassStartClock() const { return PassStartClock; }
    bool IsTakeOffTimePending() const { return TakeOffTimePending != 0; }

    // ---- Insertions (CRouteManagerInsertions.cpp); slots 0..count, the plan never above 249 ----

    void LogWayPointIndex();
    // UpdateWayPointLeg for every slot of a plan of two or more waypoints.
    void RecalculateRoute();
    // The record through the slot-aware factory; the count, -1 when refused.
    int32_t InsertWayPoint(waypoint& record, int32_t slot);
    int32_t InsertRecordAt(waypoint& record, int32_t slot) { return InsertWayPoint(record, slot); }
    // A navaid or fix with a DISC behind it where the plan wants one; the count (unchanged for an
    // unknown id), -1 when refused.
    int32_t InsertWayPoint(int32_t slot, int32_t dataBaseId);
    // As above, then the first waypoint carrying the id gets the kind.
    int32_t InsertWayPoint(int32_t slot, int32_t dataBaseId, int32_t kind);
    // Overwrites the slot's waypoint, or fills the slot at the count; the count, -1 when full.
    int32_t AddWayPoint(int32_t slot, int32_t dataBaseId);
    // The unique id, -1 when refused.
    int32_t InsertSidWayPoint(const ProcedureEntry& entry);
    int32_t InsertStarWayPoint(const ProcedureEntry& entry);
    // The unique id when asked, else the count; -1 when refused.
    int32_t CreateDiscontinuity(int32_t slot, bool wantId);
    void InsertDiscontinuity(int32_t slot);
    int32_t InsertEndOfRoute(int32_t slot);
    // The count, -1 when refused; the caller reads the new waypoint's id from its slot.
    int32_t InsertTempWayPoint(int32_t slot, const NamedPointEntry& entry);
    int32_t InsertComputedWayPoint(int32_t slot, const NamedPointEntry& entry);
    int32_t CopyWayPoint(const CWayPoint* source, int32_t slot);
    int32_t InsertThisWayPoint(waypoint& record, int32_t slot);
    // A placeholder that then reads itself from a snapshot WAYPOINT value.
    int32_t InsertRestoredWayPoint(int32_t slot, const char* text);
    // The present-position waypoint into slot 0 in place of the waypoint there.
    int32_t InsertFromWayPoint();

    // ---- Deletions and cuts (CRouteManagerDeletions.cpp) ----

    // Removes slots firstRemoved..firstKept-1; a cut reaching the count removes the last waypoint.
    void CutBetween(int32_t firstKept, int32_t firstRemoved);
    void DeleteWayPoint(int32_t slot) { CutBetween(slot + 1, slot); }
    void DeleteThisWayPoint(int32_t uniqueId);
    // Everything from the first to the last waypoint of the kind.
    void DeleteWayPointsOfType(int32_t kind);
    void DeleteTempSid() { DeleteWayPointsOfType(TEMP_SID_WAYPOINT); }
    void DeleteTempStar() { DeleteWayPointsOfType(TEMP_STAR_WAYPOINT); }
    void EraseTemporaryFlightPlan();
    void DeleteAllOfKind(int32_t kind);
    void DeleteAllOfType(int32_t kind) { DeleteAllOfKind(kind); }
    void DeletePseudoWayPoints();
    void ClearFlightPlan();
    // Every DISC from the slot's waypoint on.
    void ClearDiscontinuitiesFrom(int32_t slot);
    void RemoveDoubleDiscontinuities();

    // ---- Temporary flight plan (CRouteManagerTemporary.cpp) ----

    void InsertTemporaryWaypoints(int32_t fromKind, int32_t toKind);
    void InsertTemporaryFlightPlan();
    void InsertTempSid();
    void InsertTempStar();
    void CloseTempSid();
    // A procedure made permanent meets the rest of the plan at a waypoint both hold: what lies
    // between goes, with the discontinuity; without one in common the plan stays as it is.
    void JoinSid();
    void JoinStar();
    // Temporary waypoints strung behind the slot's waypoint (an airway) whose last one is a fix the
    // plan already holds further on, before its first waypoint a procedure cannot replace: the run
    // leads into the plan's own fix. The plan's waypoints between are set aside (ERASE puts them
    // back behind the slot's waypoint, INSERT drops them), the points placed from the predictions
    // there go, and so does the run's copy of the fix. Without the fix further on nothing changes.
    void JoinTemporaryRun(int32_t slot);
    void SetCruiseWayPointAltitudes(double altitude);
    void MarkWayPoint(int32_t uniqueId);

    // ---- Start and end waypoints, origin and destination (CRouteManagerEndPoints.cpp) ----

    void SetStartWayPoint(const waypoint& record);
    void SetEndWayPoint(const waypoint& record);
    void SetEndWayPointEta(int32_t time);
    void UpdateStartWayPoint(const waypoint& runway);
    // A runway point's four runway values from its threshold (lat, lon) and course: the far end
    // (the leg end) at the runway's length, then the threshold, each longitude first. A far end
    // that cannot be computed is the threshold.
    static void FillRunwayEnds(waypoint& runway, double length);
    // Points placed forward along a leg (CRouteManagerLegPoints.cpp), all on the 6378137 m sphere
    // of GreatCircleDistance: the course (degrees, 0 to 360) at the start of the great circle from
    // one point to another; the point at a distance (metres) along a course; the point at a
    // distance from a position on the leg that starts at the slot, along the course at that
    // position toward the next waypoint (the slot's stored course without one, or when the next
    // waypoint lies within 1 m).
    static double CourseAtLegStart(const GeoPoint& from, const GeoPoint& to);
    static bool PointOnCourse(const GeoPoint& from, double course, double distance, GeoPoint& out);
    bool PlaceAlongLeg(int32_t slot, const GeoPoint& from, double distance, GeoPoint& out) const;
    int32_t UpdateEndWayPoint(const waypoint& runway);
    void ImportStartWayPoint(const waypoint& record);
    void ImportEndWayPoint(const waypoint& record);
    bool ExportStartWayPoint(waypoint& out) const;
    bool ExportEndWayPoint(waypoint& out) const;
    bool GetEndWayPoint(waypoint& out) const { return ExportEndWayPoint(out); }
    const char* GetStartWayPointName();
    const char* GetEndWayPointName();
    int32_t GetStartWayPointDataBaseId() const;
    int32_t GetEndWayPointDataBaseId() const;
    void AddOriginWayPoint(const char* ident);
    void AddDestinationAirport(const char* ident) { AddDestinationWayPoint(ident, 1); }
    void AddDestinationWayPoint(const char* ident, int32_t slot);
    bool IsOriginEntered() const { return OriginEntered != 0; }
    void SetOriginEntered() { OriginEntered = 1; }
    void ClearOriginEntered() { OriginEntered = 0; }
    double GetDestinationElevation() const { return DestinationElevation; }

    // ---- Small queries, diagnostic texts and the dump (CRouteManagerDiagnostics.cpp) ----
    // The texts share one 25-character buffer, overwritten by the next call.

    int32_t GetWayPointDataBaseId(int32_t slot);
    int32_t GetNumberOfWayPoints() const { return GetWayPointCount(); }
    const char* GetFromWayPointName();
    const char* GetToWayPointName();
    const char* GetFromWayPointKindName();
    const char* GetToWayPointKindName();
    const char* GetWayPointName(int32_t slot);
    const char* GetWayPointKindName(int32_t slot);
    const char* GetFromName() { return GetFromWayPointName(); }
    const char* GetToName() { return GetToWayPointName(); }
    const char* GetFromTypeName() { return GetFromWayPointKindName(); }
    const char* GetToTypeName() { return GetToWayPointKindName(); }
    const char* GetWayPointTypeName(int32_t slot) { return GetWayPointKindName(slot); }
    void SetDumpSwitch(bool on) { DumpSwitch = on ? 1 : 0; }
    // The plan's own rules: the waypoint index 0..249, no waypoint from the count on, FROM and TO
    // in the plan or null, every unique id once.
    bool IsPlanConsistent() const;
    void DumpWayPoints();

    // ---- Crossing points (CRouteManagerCrossings.cpp) ----

    // Up to 20 crossings of the latitudes (flag set) or longitudes start, start + increment, ...
    int32_t InsertXingPoints(double start, double increment, int32_t count, bool latitude, bool deleteOld);
    // The slot of the leg start of the inserted crossing, -1 when none.
    int32_t ComputeXingPoint(double value, bool latitude);

    // ---- Pseudo and computed waypoints (CRouteManagerPseudo.cpp) ----

    int32_t InsertPesudoWaypint(const char* name, int32_t kind, const PseudoPointEntry& entry);
    void InsertTopOfClimb(const PseudoPointEntry& entry);
    void DeleteTopOfClimb();
    void InsertTopOfDescent(const PseudoPointEntry& entry);
    void DeleteTopOfDescent();
    void InsertIlsWayPoint(const NamedPointEntry& entry, bool fixedHeight);
    int32_t InsertILSDecelWaypint(const NamedPointEntry& entry, int32_t slot);
    void InsertV2Waypoint(const RunwayEntry& entry, double distance);

    // ---- Place/bearing/distance points (CRouteManagerPlacePoints.cpp) ----

    bool InsertPdWayPointByPlace(const NavAidRecord& place, int32_t slot, const char* name, double bearing,
                                 double distance, bool temporary);
    bool InsertPdWayPointById(int32_t slot, const char* name, int32_t dataBaseId, double bearing, double distance,
                              bool temporary);
    bool InsertPdWayPointFromEntry(const PlaceBearingEntry& entry);
    bool InsertPdWaypint(int32_t slot, const char* name, const PbdEntry& entry, bool temporary);
    // ---- Holds: insertion and the HOLD page (CRouteManagerHolds.cpp) ----

    static constexpr double kDefaultHoldSpeed = 120.894723845584;  // m/s, 235 kt
    static constexpr double kLongLegAltitude = 4267.200000017069;  // m, 14,000 ft: 90 s legs above
    static constexpr int32_t kNotInHold = 8;
    static constexpr int32_t kHoldStateCount = 11;

    // The entry procedure's points for the navigation display, (longitude, latitude) each.
    struct HoldEntryPoints {
        float Points[4][2];
        float Offset;  // m, -1.0 when not set
    };

    // The computed hold in front of the fix: TEMP_DECCEL, TEMP_HOLD, the fix. The count, -1 when
    // nothing was inserted.
    int32_t InsertHoldWayPoint(int32_t fixId);
    // The missed-approach hold at the fix on the fix's own course.
    int32_t InsertHoldWayPoint(int32_t fixId, bool leftTurn, const char* name);
    // A procedure's hold in front of the fix; the count, -1 for an unknown fix or a full plan.
    int32_t InsertHoldWayPoint(int32_t fixId, bool leftTurn, double inboundCourse, const char* name);
    // The HOLD page's temporary hold becomes part of the plan.
    void InsertTempHold();
    void EraseTempHold();
    // The guidance's hold data from the waypoint's hold at the hold speed.
    bool InitialiseHoldPatern(CWayPoint* point);
    // The deceleration point from speed F to speed T before the fix, into the computed position.
    bool FindDeccelPoint(double fromSpeed, double toSpeed, int32_t fixId);
    static double GetDefaultHoldSpeed() { return kDefaultHoldSpeed; }
    // True airspeed plus the turn-side cross-wind.
    double GetHoldSpeed() const;
    void ComputeHoldWind();
    // The TO hold refreshed for the hold speed, the exit request, the circuit and the entry flag.
    void UpdateHoldPatern();

    // ---- Hold guidance (CRouteManagerHoldGuidance.cpp, CRouteManagerHoldStates.cpp) ----

    bool StartHold(CWayPoint* hold);
    // The course to fly (degrees) after one frame of the time step, -1.0 without an active hold.
    double GetHoldCourse(double timeStep);
    // Tear-drop (parallel clear) or parallel entry points around the hold fix.
    bool MakeTearDropPoints(const CWayPoint& hold, bool parallel);
    double TurnTowardCourseBy(double target, double step);
    double TurnTowardCourse(double target) { return TurnTowardCourseBy(target, 0.25); }
    static bool AnglesWithin(double a, double b, double tolerance);
    // Any angle into [0, 360); NaN stays NaN.
    static double WrapCourse(double a);
    bool CheckHoldLeg(double longitude, double latitude, double timeStep);
    void SetHoldExit(bool armed);
    void ResumeHold();
    void CancelHold();
    bool IsHoldExitArmed() const;
    bool GetRouteStateFlag() const;
    int32_t GetHoldState() const;
    int32_t GetHoldStateWord() const { return GetHoldState(); }
    void SetHoldStateWord(int32_t state);
    // The short name of the state, empty outside 0..10; false for no buffer.
    bool GetHoldStateName(char* text, int32_t size) const;
    static const char* GetHoldStateLongName(int32_t state);
    int32_t GetHoldCircuit() const;
    bool IsHoldInboundLeg() const { return HoldInboundLeg != 0; }
    // The end of the leg being flown: false (outputs untouched) in states without one.
    bool GetHoldLegEndPoint(double& longitude, double& latitude) const;
    void GetHoldEntryPoints(HoldEntryPoints& out) const;
    void GetHoldData(RouteHoldBlock& out) const;
    bool IsHoldLegTimeOver() const { return HoldStateTimer > HoldLegTime; }
    // The hold fix lies 90 +/- 5 degrees off the heading.
    bool IsAbeamHoldFix(double heading) const;
    // Degrees 0..360 from the aircraft to the hold fix.
    double GetBearingToHoldFix() const;
    double GetHoldLegTime() const { return HoldLegTime; }
    double GetHoldMaxStateTime() const { return HoldMaxStateTime; }
    double GetHoldWindW1() const { return HoldWindW1; }
    double GetHoldWindW2() const { return HoldWindW2; }
    double GetHoldWindAlong() const { return HoldWindAlong; }
    double GetTearDropCourse() const { return TearDropCourse; }
    double GetTearDropLength() const { return TearDropLength; }
    bool IsHoldEntryFlagSet() const { return HoldEntryFlag != 0; }
    // The names the flight-management computer calls.
    bool GetHoldSteerPoint(double& first, double& second) const { return GetHoldLegEndPoint(first, second); }
    bool GetHoldDeviationFlag() const { return IsHoldInboundLeg(); }
    void GetHoldDiagnostics(RouteHoldBlock& out) const { GetHoldData(out); }
    bool GetHoldFlag() const;

    // ---- Step points (CRouteManagerSteps.cpp) ----

    static constexpr int32_t kStepEntries = 4;

    // An S/C or S/D after the slot's waypoint, the distance along its course.
    bool InsertGeograqphicStep(int32_t index, bool climb, int32_t slot, double distance, double stepAltitude,
                               double stepStartAltitude = 0.0);
    void ListStepWayPoints();
    void CheckSequencedStep(CWayPoint* point);
    bool HasStepDescent();
    bool InsertOptimum(double distanceFromEnd, double altitude);
    // A step may follow a waypoint of the kind.
    static bool AllowsStepAfter(int32_t kind);

    // ---- Speed-limit points (CRouteManagerSpeedLimits.cpp) ----
    // The (LIM) points where the predicted climb and descent pass the speed-limit altitudes of the
    // data record; each exists once, placed again by the performance manager after its predictions.

    // Places (or moves) the point from the waypoints' predicted altitudes; a failure logs and
    // leaves the plan as it was.
    void InsertDescentSpdLim();
    void InsertClbSpdLim();
    // The lowest-slot DES_DECCEL (CLB_ACCELL) waypoint; one in slot 0 is kept.
    void DeleteDescentSpdLim();
    void DeleteClbSpdLim();
    // Removes the point the aircraft has passed: the climb point up to CLB more than 100 m above
    // its limit, the descent point from CRZ on more than 100 m below its limit.
    void UpdateSpdLimWayPoints();
    void ClearSpdLimIds();
    // From the higher waypoint (predicted at upper) towards the lower one over the leg: where the
    // limit altitude is passed, 500 m..leg; 0 when the limit or the higher one is below the lower.
    static double SpdLimCrossingDistance(double upper, double lower, double leg, double limit);
    // The ids of the points as last inserted (-1 when refused or after ClearSpdLimIds).
    int32_t GetDesSpdLimId() const { return DesSpdLimId; }
    int32_t GetClbSpdLimId() const { return ClbSpdLimId; }

    // ---- The ILS deceleration point (CRouteManagerIlsDecel.cpp) ----

    // With an ILS approach: (DECEL) half way along the last leg before the ILS intercept that is
    // longer than 2000 m and whose midpoint lies on its straight part (the turns at its ends are
    // over before it and start after it); a DISC on either side of the intercept prevents it.
    void UpdateIlsDecelWayPoint();
    // Slots from down to to + 1, each leg arriving at a slot.
    void FindIlsDecelLeg(int32_t from, int32_t to);
    // (DECEL) at the slot, half way along the leg arriving there.
    void InsertIlsDecelAtLegMidpoint(int32_t slot);
    // The highest ILS_DECEL waypoint from slot 1 on.
    void DeleteIlsDecelWayPoint();

    // ---- FIX INFO background searches (CRouteManagerBackground.cpp) ----

    static constexpr int32_t kAbeamTasks = 2;
    static constexpr int32_t kRadialTasks = 6;

    // Every search gets the data record and the manager.
    void InitialiseBackgroundTasks();
    // Once per route cycle: TaskCounter 0..16 round; 0, 1 the abeam searches of the two sub-pages,
    // 2..7 the radial searches (sub-page 0 radials 0..2, then sub-page 1), 8 the temporary flag.
    void RunBackgroundTasks();
    int32_t GetTaskCounter() const { return TaskCounter; }
    const CBkgAbeam& GetAbeamTask(int32_t index) const { return AbeamTasks[index]; }
    const CBkgRadial& GetRadialTask(int32_t index) const { return RadialTasks[index]; }
    // ---- The route cycle (CRouteManagerCycle.cpp) ----

    static constexpr double kEnteredSpeedPerKnot = 0.5144456333854638;  // m/s per knot of the entered speed
    static constexpr int32_t kIdlePassCycles = 8;  // the pass slot counter restarts at -8

    // One route cycle: present position, heading source, origin and destination, one leg, the
    // distance to TO and its sequencing, the segment table and the stored approach; true while the
    // route is computed.
    bool DoRouteUpdate();
    void UpdatePresentPosition();
    void SelectInertialSource();
    // Armed by every sequencing; due once the plan has flown on for 200 cycles and 10 km.
    void CheckSequencePerfUpdate(double distanceToTo);
    void ArmSequencePerfUpdate();
    bool IsSequencePerfUpdate() const;
    void ClearSequencePerfUpdate();
    // Positive: that many cycles without sequencing, then one cycle reported as sequenced.
    void SetSequenceInhibit(int32_t cycles) { SequencingInhibit = cycles; }
    int32_t GetSequenceInhibit() const { return SequencingInhibit; }
    // The next cycle rebuilds neither the origin nor the destination.
    void SynchroniseOrigDest();
    bool IsRunwayEndSequenced() const;
    bool IsLocaliserSequenced() const;
    int32_t GetPassSlotCounter() const { return PassSlotCounter; }
    double GetCompletedPassDistance() const { return CompletedPassDistance; }

    // ---- Sequencing (CRouteManagerSequencing.cpp, CRouteManagerConsume.cpp) ----

    static constexpr double kSequencingMinimumSpeed = 5.144456333854638;  // m/s, 10 kt
    static constexpr double kHoldSequencingDistance = 2000.0;             // m
    static constexpr double kHoldExitSequencingDistance = 2200.0;         // m
    static constexpr double kMinimumSequencingDistance = 1100.0;          // m
    static constexpr double kNearToDistance = 5000.0;                     // m
    static constexpr double kWrongWayTime = 3.0;                          // s of cycles
    static constexpr double kCycleTime = 0.1;                             // s a cycle, as counted here
    static constexpr int32_t kHistoryLastEntry = kMaxWayPoints - 1;

    // The sequencing rule: true when the TO waypoint was passed this cycle.
    bool AtNextWaypoint();
    // The TO waypoint is sequenced: the FROM waypoint leaves the plan.
    void ConsumeWaypoint();
    // The missed approach becomes the active arrival.
    void ActivateMissedApproach();
    // An altitude-terminated TO once the aircraft is above its altitude.
    void DeleteAltCtlWaypoint();
    // A TO with a required turn direction, when the lateral steering has turned onto the next leg.
    void DeleteTurnCtlWaypoint();
    bool IsExitingHold() const { return ExitingHold != 0; }
    double GetLastSequencedDistance() const { return LastSequencedDistance; }

    // ---- Stored approach and end of route (CRouteManagerStoredApproach.cpp) ----

    static constexpr double kPlaceholderLatitude = 88.0;

    // Keeps the approach in APP and puts it back behind a DISC after a go-around (ACT only).
    void UpdateStoredApproach();
    // Deletes the re-inserted approach and its DISC.
    void RemoveStoredApproach();
    // The END_OF_ROUTE waypoint at the end position block.
    void PlaceEndOfRoute();
    const CStoredApp& GetStoredApproach() const { return StoredApproach; }

    // ---- Equi-time point (CRouteManagerEtp.cpp, page values CRouteManagerEtpPage.cpp) ----
    // References 0 and 1 are EtpReferences[0..1] of the data record; other references are ignored.

    // The airport (origin, destination or alternate of the plan) or the plan's waypoint of that
    // name becomes the reference.
    void SetReferenceWaypoint(const char* name, int32_t reference);
    // Both references: not set, slot 0, no unique id, sequenced.
    void ClearEtpRefs();
    // The reference of that waypoint id is marked passed: its stored ETA is used from then on.
    void MarkEtpRefSequenced(int32_t uniqueId);
    // The slot of the first waypoint with the reference's ident, -1 when none.
    void UpdateEtpRefSlot(int32_t reference);
    void AdoptEtpReferences(CRouteManager& from);
    void StoreEtpRefSlot(int32_t reference, int32_t slot);
    // The unique id of the waypoint in the reference's slot, -1 for an empty slot.
    void UpdateEtpRefUniqueId(int32_t reference);
    void SetEtpRefSlot(int32_t reference, int32_t slot);
    // s: the stored ETA of a sequenced reference, else its waypoint's; 0 without one.
    uint32_t GetEtpRefEta(int32_t reference);
    // The ETP removed and placed again; nothing while EtpRemoved is set.
    void UpdateEtp();
    // True while no ETP is placed, or the plan (its waypoints other than computed points) or the
    // references have changed since the last placement, or the predictions were made again: only
    // then does a pass place it again.
    bool IsEtpOutOfDate() const;
    // The predictions were made again: the next pass places the ETP again at their times.
    void AskEtpRefresh();
    uint64_t EtpInputsSignature() const;
    // Deletes the ETP waypoint unless it is the FROM waypoint.
    void RemoveEtp();
    void EstimateEtpDistance();
    // Places "(ETP)" at the time half way between the references' ETAs.
    bool ComputeEpt();
    void ComputeEtpRefBearing(int32_t reference, bool fromEtp);
    void ComputeEtpRefDistance(int32_t reference, bool fromEtp);
    void ComputeEtpRefTime(int32_t reference, bool fromEtp);
    void ComputeEtpBearing();
    void ComputeEtpDistance();
    void ComputeEtpTime();

    // ---- Alternate route (CRouteManagerAlternate.cpp) ----

    // ALTN_ORIGIN, a copy of the destination, after the first END_OF_ROUTE (slot 0 without one).
    void AddAlternateOrigin();
    // ALTERNATE from the record's AlternateTemp at END_OF_ROUTE + 2 (slot 1 without one); the slot,
    // -1 when refused.
    int32_t AddAlnernateWayPoint();
    // END_OF_ALTN_RTE after the slot; slot + 1, -1 when refused.
    int32_t AddAltnEndOf(int32_t slot);
    // A navaid or fix as ALTNRTE: its unique id, -1 when refused; the count for an unknown id.
    int32_t InsertAltRouteWayPoint(int32_t slot, int32_t dataBaseId);
    // A point by position (ident, leg label, latitude, longitude are read): its unique id or -1.
    int32_t InsertAltRouteWayPoint(int32_t slot, const NamedPointEntry& point);
    int32_t InsertAltRouteRecord(int32_t slot, waypoint& record);
    // The last ALTERNATE slot, -1 when none.
    int32_t GetAlternateSlot();
    void DeleteAlternateRoute();
    // STANDARD copies of the ALTNRTE waypoints (at most 48) from the slot on.
    void CopyAltRouteAsPrimary(int32_t slot);
    // The route cycle's leg update of the alternate kinds.
    void UpdateAltWayPointLeg(int32_t slot);
    // The alternate route's length summed by the pass before the last one to reach ALTN_ORIGIN.
    double GetAlternateDistanceNm() const { return AltnRouteDistanceNm; }
    double GetAlternateDistance() const { return AltnRouteDistance; }
    double GetAlternateDistanceKm() const { return AltnRouteDistanceKm; }
    // AlternateFuel (t) from AlternateFuelRecord's kg, after the performance manager's prediction.
    void UpdateAltnFuel();
    // AlternateTime (s) from AlternateFuelRecord's HHMM; a negative time gives 0.
    void UpdateAltnTime();

    // ---- Diversion to the alternate (CRouteManagerDiversion.cpp) ----

    // Temporary copies of the alternate section (at most 50) after the slot, then a DISC.
    void SelectTempAlternate(int32_t slot);
    // One temporary copy of the waypoint at the slot; the slot, -1 when refused.
    int32_t AlnernateTempAltn(bool airport, int32_t uniqueId, int32_t slot);
    void ApplyTempAlternateRoute();
    void ApplyTempAlternateDestination();
    int32_t GetTempAltnSlot() const { return TempAltnSlot; }
    int32_t GetTempAltnAirportSlot() const { return TempAltnAirportSlot; }
    int32_t GetTempAltnDestId() const { return TempAltnDestId; }

    // ---- New destination (CRouteManagerNewDestination.cpp) ----

    void ClearNewDestination();
    // Applies the request of NewDestinationSlot (1..249, else nothing); the value is not used.
    void ApplyNewDestination(int32_t value);
    void SetDestinationData(const char* ident, int32_t airportId, double elevation);
    void TakeNewDestinationData();
    // The destination waypoint becomes the new destination, or one is added at the slot.
    void UpdateDestinationWayPoint(int32_t slot);
    // Plain copies of the ALTNRTE waypoints (at most 28) from the slot on; the listed ones go.
    void ConvertAltRouteToPlain(int32_t slot);
    int32_t InsertPlainCopy(int32_t slot, const CWayPoint& point);

    // ---- Calls into the performance manager (CRouteManagerPerfCalls.cpp); none without one ----

    // From the alternate fuel update, with the alternate route's length (m).
    void ComputeAlternateFuel(double alternateRouteDistance);

    // ---- The snapshot file's block of this flight plan (CRouteManagerSnapshot.cpp) ----
    // Key = value lines of the record's crew entries, the MCDU entry counters, then the plan
    // waypoint by waypoint (the waypoint writes its own lines) and the end waypoint. Numbers are
    // written and read with a decimal point whatever the process locale.

    // Nothing for a null file.
    void SaveSnapshot(SettingsFileClass* file);
    // Reads the block under [section] of the file the object names (it is reopened by name);
    // nothing changes when the file cannot be opened. A missing key leaves its field.
    void RestoreSnapshot(SettingsFileClass* file, const char* section);
    // What makes the block under [section] of the file no data for RestoreSnapshot, the key named
    // ("[FMGS_ACT] WAYPOINT1: latitude 1e308 outside -90 to 90"): a number of an entry, wind,
    // counter, waypoint, hold or end waypoint that is not finite or lies outside its range (see
    // CWayPoint::SnapshotLineFault). Empty for a sound block, or a file that cannot be opened.
    static std::string SnapshotFault(SettingsFileClass* file, const char* section);
    // One wind entry, keys prefix + D, S, F, T, P, E (for example WND_CRZ2D); nothing unless the
    // list is 0..3 (climb, cruise, descent, history) and the index 0..4.
    void SaveWindEntry(SettingsFileClass* file, const char* prefix, int32_t phase, int32_t index);
    void RestoreWindEntry(Ini_File_Reader& reader, const char* section, const char* prefix, int32_t phase,
                          int32_t index);
    // The waypoint of WAYPOINT<index> at slot index, with its HOLD<index> line for a hold kind.
    void RestoreSnapshotWayPoint(int32_t index, Ini_File_Reader& reader, const char* section);

private:
    // The slot holds a plan waypoint of the point's ident (JoinSid, JoinStar).
    bool SameIdentAt(int32_t slot, const CWayPoint& point);
    // ERASE: the waypoints a temporary run replaced go back behind their waypoint (deleted when
    // that waypoint is gone). Dropping them deletes them.
    void RestoreSetAside();
    void DropSetAside();
    // The hold waypoint's fix: the first waypoint after it whose ident is the fix name, else the
    // last one before it; nothing when none.
    void AssociateHoldFix(CWayPoint* hold, const char* fixName);
    // Restore steps after the waypoint lines: the end marker of an alternate route that lacks one,
    // and the alternate-airport selection from the ALTERNATE waypoint.
    void RestoreAlternateSelection();

    // ---- Calls into the performance manager (CRouteManagerPerfCalls.cpp); none without one ----

    // At the end of a hold's inbound leg.
    void ComputeHoldExitTime();
    // From the sequenced-step check: the step of that index is cleared.
    void ClearStep(int32_t index, double altitude, bool failed);

    void DeleteLowestOfKind(int32_t kind);
    // The slot of the first id, else the slot after the other id; -1 when neither is in the plan.
    int32_t SlotOfEither(int32_t uniqueId, int32_t otherId);
    // What a speed-limit point is given after its insertion.
    struct SpeedLimitTargets {
        int32_t Kind;
        double Limit;           // m, also its predicted altitude
        double LimitSpeed;      // m/s CAS, the insertion's speed
        double TargetAltitude;  // m
        double TargetTas;       // m/s
    };
    // "(LIM)" at the computed position, retyped with its targets and the label "(SPD)"; its unique
    // id, -1 when refused.
    int32_t InsertSpeedLimitPoint(int32_t slot, const SpeedLimitTargets& targets);
    void ResetPresentPosition();
    // The change on the waypoint of a used slot, then a route change named after the caller.
    template <typename Change>
    void ChangeConstraint(int32_t slot, const char* caller, Change change);
    // The slot of the waypoint with that id, -1 when none.
    int32_t SlotOfUniqueId(int32_t uniqueId);
    int32_t SlotOfCopiedWayPoint(int32_t uniqueId, const char* form);
    // The slot's waypoint for 0 <= slot < count, else null; no log line.
    CWayPoint* UsedSlot(int32_t slot) const;
    bool IsUniqueIdInSlots(uint16_t id) const;
    // The id for a new waypoint: the counter, past 0 and past every id still in a slot.
    uint16_t TakeNextUniqueId();
    void ResetLatch(int32_t slot);
    // Lowest (or highest) slot from `from` to count-1 holding one of the kinds; none when absent.
    int32_t FindSlotOfKinds(std::initializer_list<int32_t> kinds, int32_t from, bool highest, int32_t none);
    CWayPoint* FindWayPointByName(const char* ident);
    // The aircraft position of the record, {longitude, latitude}; zero without a record.
    GeoPosition AircraftPosition() const;
    // The waypoint in a used slot, or null after the slot and empty-slot log lines of the caller.
    CWayPoint* PositionSlot(int32_t slot, const char* caller);
    bool FormPosition(const CWayPoint& from, double course, double distance, double logged, const char* caller);
    // Deletes every waypoint whose kind matches, each slot examined until it holds no match.
    template <typename Match>
    void DeleteEachMatching(Match match);
    // Deletes the waypoints of the ids still in the plan (only DISCs when asked).
    void DeleteListedWayPoints(const int32_t* ids, int32_t n, bool onlyDiscontinuities);
    // A new waypoint may go into the slot: 0..count, and the plan has a free slot.
    bool CanInsertAt(int32_t slot) const;
    // Open, place, count, log; false (the waypoint destroyed) when the slot cannot be opened.
    bool StandardInsertion(int32_t slot, CWayPoint* point);
    // The marker records: ident "---", phase 0, NO CSTR, database id -1.
    static waypoint MarkerRecord(int32_t kind, double latitude, double longitude);
    // A record with the ident (bounded), kind, phase, NO CSTR and position.
    static waypoint PointRecord(const char* ident, int32_t kind, int32_t phase, double latitude, double longitude);
    // The speed and altitude rules of a procedure entry.
    void ApplyEntryTargets(CWayPoint* point, double speed, double altitude, bool predicted);
    void ApplyPseudoTargets(CWayPoint* point, double altitude, double speed);
    // The text into the 25-character diagnostic buffer.
    const char* DiagnosticText(const char* text);
    const char* SlotDiagnostic(int32_t slot, bool kindName);
    // The standard insertion of a new waypoint (null passes through): its unique id, -1 when refused.
    int32_t InsertCreated(int32_t slot, CWayPoint* point);
    // Slots from the slot move up, the waypoint goes in, the route is recalculated, then the count.
    bool InsertAndRecalculate(int32_t slot, CWayPoint* point);
    bool InsertPlacePoint(int32_t slot, const char* name, bool temporary, const CWayPoint* targets);
    // ComputedPosition zeroed, then the point at the course and distance from the position; false
    // also for a result that is not finite.
    bool MovePosition(double latitude, double longitude, double course, double distance);
    // The help text and the log line of a place position that could not be formed.
    void ReportPlacePositionFailure(double distance, const char* placeName);
    // The airport's procedure entry for the slot; false for a missing or unknown ident.
    bool FindAirportEntry(const char* ident, int32_t slot, ProcedureEntry& entry, AirportRecord& airport);
    // ComputeEpt's steps: the ETA checks; the slot before the ETP time, -1 when none, with the
    // metres beyond it; the point after that slot.
    bool EtpEtasUsable(int32_t start, int32_t end);
    int32_t FindEtpLeg(int32_t etpTime, double& beyond);
    bool PlaceEtp(int32_t before, double beyond);
    GeoPosition EtpPosition() const;
    // s at the host ground speed, 0 at 1 m/s or below.
    double TimeAtGroundSpeed(double distance) const;
    // The page's reference when it is set; an unset one gets -1.0 in the field given (none: null).
    EtpReference* PageReference(int32_t reference, double EtpReference::*unsetValue);
    // A new waypoint of the record at the slot, its slot word set: its unique id, -1 when refused.
    int32_t InsertNewWayPoint(waypoint& record, int32_t slot);
    // A section record (database id 999999, aux_index the slot) created and inserted; the slot or -1.
    int32_t InsertSectionRecord(waypoint& record, int32_t slot);
    // The unique ids of the ALTNRTE waypoints in slot order, at most max; their number.
    int32_t ListAltRouteWayPoints(int32_t* ids, int32_t max);
    // ALTN_ORIGIN first, then ALTNRTE and ALTERNATE in slot order, at most 50; the ALTERNATE's position.
    int32_t ListDiversionWayPoints(int32_t* ids, int32_t& airportPosition);
    // The cruise altitude and its text after a new destination.
    void SetNewDestinationCruise();

    // The route cycle's steps.
    void UpdateCityPairEnd(bool destination);
    void StepPassCounter();
    void SequenceToWayPoint();
    void WriteCycleResults();
    // The sequencing distance of the TO waypoint.
    double SequencingDistance() const;
    // Near, closure and wrong-way tracking; true on wrong way.
    bool TrackClosure(double sequencingDistance);
    void ResetClosure();
    void StartHoldAtTo();
    // The last sequenced block and the history entry of the TO about to be sequenced.
    void RecordSequencedWayPoint(CWayPoint* to);
    void ApplySequencedTypeAction(CWayPoint* sequenced);
    // The stored approach after a go-around, behind a DISC in front of END_OF_ROUTE.
    void ReinsertStoredApproach();
    void StoreApproach();

    // Hold guidance steps of GetHoldCourse, each the course to fly; the bool ones end their state.
    bool FlyInboundLeg();
    void CheckHoldExit(double timeStep);
    bool FlyFirstTurn(double timeStep);
    bool FlyOntoOutbound();
    bool FlyOutboundLeg(double timeStep);
    bool FlyOntoInbound();
    bool FlyTearDrop(double timeStep);
    bool FlyParallel(double timeStep);
    void LogHoldLine(const char* text);
    // The TO waypoint when it is a hold waypoint, else null.
    CWayPoint* HoldToWayPoint() const;
    double HoldHeading() const;
    double HoldTrack() const;
    // The hold's leg time by the altitude: 90 s above 14,000 ft, else 60 s.
    static double HoldLegTimeFor(double altitude);
    // The fix's hold waypoint record: ident, label, kind, phase, the fix's position and altitude.
    waypoint HoldRecord(const CWayPoint& fix, const char* ident, const char* label, int32_t kind, int32_t phase,
                        double speed);
    int32_t InsertProcedureHold(int32_t fixId, bool leftTurn, double inboundCourse, const char* name,
                                bool missedApproach);
    // The step waypoint of a new pseudo point at the slot: targets, phase and the step.
    bool PlacePseudoPoint(int32_t slot, bool climb, const CWayPoint& previous, const GeoPoint& at);
    // The log line and the help text of a step refused after a waypoint of its kind.
    void RefuseStepAfter(const char* caller, CWayPoint& previous);

    QX_ErrorReport ErrorReport;
    char NavDataBaseName[kNavDataBaseNameSize]{};
    char TextBuffer[kTextBufferSize]{};
    CWayPoint PresentPosition;
    CPerformanceManager* PerformanceManager{};
    uint8_t IgnoringFcuAltitude{};
    uint8_t IsSecondary{};
    GeoPosition SteeringTarget{};  // longitude, latitude, the course given with it
    RoutePageInterface* FmcRecord{};
    RoutePerfInterface* PerfRecord{};
    GeoPosition ComputedPosition{};
    double DistanceToGoSum{};      // sum of the leg distances of the pass in progress
    waypoint PrevRecord{};
    waypoint CurRecord{};
    waypoint LastLegRecord{};      // the last leg end that was no marker: legs after one start here
    double LastRouteDistance{};    // m, the distance to go of the previous pass
    double LastRouteDistanceKm{};
    double LastRouteDistanceNm{};
    uint32_t PassStartClock{};     // s
    uint8_t TakeOffTimePending{};
    PositionBlock StartBlock{};
    PositionBlock EndBlock{};
    int32_t SequencingSuppression{};
    uint64_t EtpSignature{};       // EtpInputsSignature at the last placement
    uint8_t EtpRefreshDue{};       // set by AskEtpRefresh, cleared by a placement
    CAtmosphere Atmosphere;
    uint8_t RouteChange{};
    int32_t CompletedPasses{};
    int32_t SettledPass{};         // the first completed pass that began after the last change
    uint16_t NextUniqueId{kFirstPrimaryId};
    int32_t SequencingInhibit{};
    int32_t RouteChangeDelay{};
    QX_Remember OriginLatch;
    QX_Remember DestinationLatch;
    CStoredApp StoredApproach;
    CAirportManager AirportDatabase;
    CWayPointManager WayPointDatabase;
    CTerrain Terrain;
    int32_t WayPointIndex{};
    CWayPoint StartWayPoint;
    CWayPoint EndWayPoint;
    CWayPoint* ToWayPoint{};
    int32_t ToSlot{};
    CWayPoint* FromWayPoint{};
    int32_t FromSlot{};
    CWayPoint SpareWayPoint;
    double LastSequencedDistance{};
    CWayPoint* Slots[kMaxWayPoints]{};
    QX_Remember SlotLatches[kMaxWayPoints];
    int32_t PassSlotCounter{};
    double CompletedPassDistance{};
    double DistanceToTo{};
    uint8_t OriginEntered{};
    uint16_t DisplaySlot[2]{};
    uint8_t RouteComputed{};
    double HeldRouteDistance{};
    int32_t LastMissingId{-1};
    uint8_t ExitingHold{};
    LogFileClass Log;
    uint8_t TemporaryFlightPlan{};
    // A plan waypoint a temporary run replaced, owned here until ERASE puts it back behind the
    // waypoint of the id or INSERT or a cleared plan deletes it.
    struct SetAsideWayPoint {
        CWayPoint* Point;
        int32_t AfterId;
    };
    std::vector<SetAsideWayPoint> setAside;  // in the order they go back
    double ClosurePreviousDistance{};
    double ClosureRate{};
    double WrongWayTimer{};       // s
    double BearingToTo{};         // degrees
    char RouteMessage[kRouteMessageSize]{};
    uint8_t RouteMessagePending{};
    uint8_t DataBaseSwapped{};
    int32_t InsertSlot{};
    uint8_t InsertIntoAltn{};
    uint8_t InsertIntoMapp{};
    uint8_t InsertPlain{};
    double DestinationElevation{};  // m
    char DiagnosticBuffer[kDiagnosticTextSize]{};
    uint8_t DumpSwitch{1};
    // Hold working data.
    uint8_t HoldInboundLeg{};
    uint8_t HoldEntryFlag{};
    uint8_t TearDropExtension{};
    HoldEntryPoints EntryPoints{};
    double HoldEntryTimer{};
    int32_t LastHoldState{};
    double HoldStateTimer{};
    double HoldLegTime{};
    double HoldMaxStateTime{};
    double HoldLegDistance{};
    double HoldPreviousDistance{};
    double FlyingAwayTimer{};
    double OutboundTimer{};
    double OutboundClosingTime{};
    double HoldTurnTimer{};
    double HoldTurnLegTimer{};
    double PreviousFixDistance{};
    double HoldWindAlong{};
    double HoldWindAgainst{};
    double HoldWindW1{};
    double HoldWindW2{};
    GeoPosition HoldFix{};
    double TearDropCourse{};
    double TearDropLength{};
    double HoldBearingDeviation{};
    double HoldCourseOutput{};
    int32_t DesSpdLimId{-1};
    int32_t ClbSpdLimId{-1};
    CBkgAbeam AbeamTasks[kAbeamTasks];
    CBkgRadial RadialTasks[kRadialTasks];
    int32_t TaskCounter{};
    // The alternate route and the diversion.
    double AltnDistanceSum{};      // m, the alternate legs of the pass in progress
    double AltnRouteDistance{};    // m, as published at ALTN_ORIGIN
    double AltnRouteDistanceKm{};
    double AltnRouteDistanceNm{};
    int32_t TempAltnSlot{-1};
    int32_t TempAltnAirportSlot{-1};
    int32_t TempAltnDestId{-1};
};
