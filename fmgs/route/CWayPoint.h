#pragma once
// One waypoint of a flight plan: the navigation record that the databases and the route manager
// fill, and everything the flight-management computer attaches to the point (target altitude and
// speed, constraints, predictions, wind, turn geometry, step, required time of arrival, procedure
// leg terminations, a hold). The route manager owns one per flight-plan slot; the performance
// manager writes its predictions on them and the MCDU pages read them.
//
// Altitudes and distances in metres, speeds m/s (CAS, TAS) or a Mach number (a speed below 1),
// times in seconds, courses in degrees true unless a name says otherwise.
//
// Sources: CWayPoint.cpp (life cycle, record, families), CWayPointNames.cpp (names and the phase),
// CWayPointAccess.cpp (positions, legs, turn points), CWayPointAltitude.cpp (altitude targets,
// constraint codes, steps), CWayPointSpeed.cpp (speed targets, wind, leg time),
// CWayPointRta.cpp, CWayPointHold.cpp, CWayPointLegs.cpp (procedure-leg terminations and
// inheritance).
#include "base/files/LogFileClass.h"
#include "base/numerics/CAtmosphere.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/records/FmgsRecords.h"
#include "fmgs/route/CHoldPatern.h"
#include "fmgs/route/WaypointVocabulary.h"

#include <cstdint>
#include <string>

class SettingsFileClass;

class CWayPoint : public QX_ErrorReport {
public:
    static constexpr int32_t kNameBufferSize = 200;
    static constexpr int32_t kTextBufferSize = 100;
    static constexpr int32_t kIdentSize = 10;
    static constexpr double kNoConstraintAlt = 1.0e7;       // after Reset
    static constexpr double kClearedConstraintAlt = 100000.0;  // after ClearConstraints
    static constexpr int32_t kNoRta = 5;                     // RtaKind without an RTA
    static constexpr int32_t kRtaAtOrBefore = 3;
    static constexpr int32_t kRtaAtOrAfter = 4;
    static constexpr double kMachAltitude = 7620.00000003048;  // m (25,000 ft): CAS below, Mach above
    static constexpr double kNoTurnCentre = -99.999;
    static constexpr int32_t kAltTermination = 9;     // LegTermination kinds
    static constexpr int32_t kManualTermination = 17;

    CWayPoint();
    ~CWayPoint();
    CWayPoint(const CWayPoint&) = delete;
    CWayPoint& operator=(const CWayPoint&) = delete;

    // Its own strings, then the hold's. The route manager's registration calls it.
    static void RegisterRevision();

    // ---- Life cycle and the record ----

    // Clears the record and the predictions; pof UNKNOWN, NO CSTR, no step, no hold id. The RTA
    // time and kind, the leg termination and the hold are left as they are.
    void Reset();
    // Copies a whole record in and marks the waypoint valid; SID and V2 points start in CLIMB, a
    // STANDARD point has no constraint.
    void SetFromNavRecord(const waypoint& record);
    // The runway of the start (RUNWAY) or end (END_RWY) from a runway's record.
    void SetFromRunway(bool isEnd, const waypoint& record);
    // The route manager's name for SetFromRunway.
    void SetRunway(bool isEnd, const waypoint& record) { SetFromRunway(isEnd, record); }
    // Copies the record (keeping the unique id), the predictions, step, wind and procedure-leg
    // block, and the hold when the waypoint is then of a hold kind. Not copied: the RTA, DistToGo,
    // StepStartAlt, HoldId, PrevAltConstraint, OrigIdent, the FROM/TO flags and the leg
    // termination. False for a null source.
    bool CopyFrom(const CWayPoint* other);
    // False (nothing copied) while the waypoint is not valid.
    bool GetNavRecord(waypoint& out) const;
    const waypoint& Record() const { return Nav; }

    void SetValid() { Valid = 1; }
    void ClearValid() { Valid = 0; }
    bool IsValid() const { return Valid != 0; }
    bool IsFromWayPoint() const { return IsFrom != 0; }
    bool IsToWayPoint() const { return IsTo != 0; }
    void SetFrom(uint8_t flag) { IsFrom = flag; }
    void SetTo(uint8_t flag) { IsTo = flag; }
    void ClearFromTo() { IsFrom = IsTo = 0; }

    // ---- Families ----

    bool IsHold() const { return IsHoldKind(Nav.type); }
    bool IsDatabaseHold() const { return IsDatabaseHoldKind(Nav.type); }
    bool IsTemporary() const { return IsTemporaryKind(Nav.type); }
    bool IsMarker() const { return IsMarkerKind(Nav.type); }
    bool IsDiscOrEnd() const { return IsDiscOrEndKind(Nav.type); }
    bool IsAlternate() const { return IsAlternateKind(Nav.type); }
    bool IsPseudoOrTemporary() const { return IsPseudoOrTemporaryKind(Nav.type); }
    bool HasAltConstraint() const { return HasAltConstraintCode(Nav.alt_constraint); }
    bool HasSpdConstraint() const { return HasSpdConstraintCode(Nav.alt_constraint); }

    // ---- Names: the four kind, phase and constraint names share TextBuffer ----

    const char* GetTypeName();
    const char* GetTypeShortName();
    const char* GetPhaseName();
    const char* GetConstraintName();
    const char* GetName();
    // "hh:mm" of a clock time in seconds, "--:--" below 1 s; buffer of kUtcTimeTextSize bytes.
    static char* FormatEtaText(char* buffer, int32_t seconds);
    void SetPhase(int32_t pof);

    // ---- Plain getters ----

    uint16_t GetUniqueId() const { return Nav.unique_id; }
    uint16_t GetSlot() const { return Nav.slot; }
    int32_t GetDataBaseId() const { return Nav.database_id; }
    int32_t GetType() const { return Nav.type; }
    int32_t GetPhase() const { return Nav.pof; }
    int32_t GetAltConstraint() const { return Nav.alt_constraint; }
    int32_t GetPrevAltConstraint() const { return PrevAltConstraint; }
    double GetLat() const { return Nav.lat; }
    double GetLong() const { return Nav.lon; }
    double GetLatitude(bool unoffset) const { return unoffset ? Nav.orig_lat : Nav.lat; }
    double GetLongitude(bool unoffset) const { return unoffset ? Nav.orig_lon : Nav.lon; }
    int32_t GetEta() const { return Nav.eta; }
    double GetTgtAlt() const { return Nav.tgt_alt; }
    double GetTgtIASSpd() const { return Nav.tgt_ias_spd; }
    double GetTgtVtasRaw() const { return Nav.tgt_vtas; }
    double GetPredAlt() const { return PredAlt; }
    double GetConstraintAlt() const { return ConstraintAlt; }
    double GetConstraintMiss() const { return ConstraintMiss; }
    double GetSpdConstraint() const { return SpdConstraint; }
    double GetDistFromPrev() const { return Nav.dist_from_prev; }
    double GetDistToNext() const { return Nav.dist_to_next; }
    double GetDistFromStart() const { return Nav.dist_from_start; }
    double GetDistToGo() const { return DistToGo; }
    double GetTurnDistance() const { return Nav.turn_distance; }
    double GetTurnRadius() const { return Nav.turn_radius; }
    double GetLegStraightStart() const { return LegStraightStart; }
    double GetLegStraightEnd() const { return LegStraightEnd; }
    void GetLegStart(GeoPosition& out) const;
    void GetTurnCentre(GeoPosition& out) const;
    void GetTurnExit(GeoPosition& out) const;
    double GetEfob() const { return Efob; }
    double GetLegFuel() const { return LegFuel; }
    double GetVertSpeed() const { return VertSpeed; }
    double GetWindSpd() const { return WindSpd; }
    double GetWindDir() const { return WindDir; }
    double GetWindComponent() const { return WindComponent; }
    int32_t GetStepId() const { return StepId; }
    double GetStepAlt() const { return StepAlt; }
    int32_t GetStepRef() const { return StepRef; }
    double GetStepStartAlt() const { return StepStartAlt; }
    int32_t GetHoldId() const { return HoldId; }
    double GetMagVar() const { return MagVar; }
    double GetInboundCourse() const { return InboundCourse; }
    double GetAltTerminationM() const { return AltTerminationM; }
    int32_t GetAltTerminationFt() const { return AltTerminationFt; }
    bool HasAltTermination() const { return AltTerminationGiven != 0; }
    bool HasManualTermination() const { return ManualTerminationGiven != 0; }
    int32_t GetLegTermination() const { return Termination.Kind; }
    void CopyLegTermination(LegTermination& out) const { out = Termination; }
    int32_t GetLegTurnDir() const { return LegTurnDir; }
    bool IsAltEntered() const { return Nav.alt_entered != 0; }
    bool IsMarked() const { return Nav.marked != 0; }
    bool IsOffset() const { return Nav.offset != 0; }
    bool IsTgtMach() const { return TgtIsMach != 0; }
    bool IsSpdConstraintMach() const { return SpdConstraintIsMach != 0; }
    bool IsRtaSet() const { return RtaSet != 0; }
    bool IsSmallTurn() const { return SmallTurn != 0; }
    bool IsTurnFromPpos() const { return TurnFromPpos != 0; }
    double GetCourseReference() const { return CourseRef; }
    bool IsCourseReferenceKept() const { return CourseRefKept != 0; }
    int32_t GetRouteTag() const { return RouteTag; }
    const char* GetOrigIdent() const { return OrigIdent; }

    // ---- Getters with a rule ----

    // 50 without a target (below 0.1).
    double GetTgtVtas() const;
    // The target as a CAS at the predicted altitude; a stored target below 1 is a Mach number.
    double GetTgtCas() const;
    // Refreshes the ground speed from the target TAS and the wind, limited to 50..1000.
    double GetGroundSpeed();
    // 0 without a target speed; the leg is timed at its leg TAS.
    double GetTimeToNext() const;
    // The TAS the leg from this point is flown at: the target TAS unless a leg TAS is set. T/C
    // shows the climb speed reaching it, and the leg after it is flown at the cruise speed.
    double GetLegTas() const;
    void SetLegTas(double tas) { legTas = tas; }
    double GetFullDistToNext() const;
    // A hold's inbound course (whole degrees) for hold kinds, else the leg course.
    double GetCourse() const;
    double GetMagCourse() const;
    // Whole feet, also kept in alt_int.
    int32_t GetTgtAltFeet();
    double GetFlightLevelAlt() const { return Nav.fl_alt; }
    bool HasStepId() const { return StepId != -1; }
    bool HasStepAlt() const { return StepAlt > 1.0 && StepRef > -1; }
    double ClampLegDistance(double d) const;
    double ClampToLegWindow(double d) const;
    // Also writes the flag into the first byte of the record's tail, unless the tail holds the
    // hold display block or the runway values.
    bool IsLegTurnGiven();

    // ---- Store-only setters ----

    void SetUniqueId(uint16_t id) { Nav.unique_id = id; }
    void SetSlot(uint16_t slot) { Nav.slot = slot; }
    void SetType(int32_t kind) { Nav.type = kind; }
    // A plain STANDARD point: the kind-dependent tail (runway ends, hold block) goes with the kind.
    void MakePlain();
    void SetDistFromPrev(double d) { Nav.dist_from_prev = d; }
    void SetDistToNext(double d) { Nav.dist_to_next = d; }
    void SetDistFromStart(double d) { Nav.dist_from_start = d; }
    void SetDistToGo(double d) { DistToGo = d; }
    void SetEfob(double kg) { Efob = kg; }
    void SetConstraintMiss(double m) { ConstraintMiss = m; }
    void SetLegFuel(double kg) { LegFuel = kg; }
    void SetVertSpeed(double v) { VertSpeed = v; }
    void SetMagVar(double degrees) { MagVar = degrees; }
    void SetHoldId(int32_t id) { HoldId = id; }
    void SetRouteTag(int32_t tag) { RouteTag = tag; }
    void SetInboundCourse(double degrees) { InboundCourse = degrees; }
    void SetLegStraightStart(double d) { LegStraightStart = d; }
    void SetTurnFromPpos(uint8_t flag) { TurnFromPpos = flag; }
    void SetSmallTurn(uint8_t flag) { SmallTurn = flag; }
    void SetAltEntered() { Nav.alt_entered = 1; }
    void ClearAltEntered() { Nav.alt_entered = 0; }
    void SetFromProcedure() { Nav.from_procedure = 1; }
    void SetMarked() { Nav.marked = 1; }
    void SetOffsetChanged() { OffsetChanged = 1; }
    // The stored altitude of a step; the id is not used.
    void SetStepStartAlt(int32_t id, double alt);
    void SetLegTermination(const LegTermination& record) { Termination = record; }
    void SetLegTerminationKind(int32_t kind) { Termination.Kind = kind; }
    void ClearTgtMach() { TgtIsMach = 0; }
    // Answers whether an offset was applied since the last call, and clears the flag.
    bool TakeOffsetChanged();
    // Keeps the distance to the next waypoint while this one is not yet the FROM waypoint.
    void SaveFullDistToNext();

    // ---- Setters with a rule ----

    void SetName(const char* text);
    void SetLat(double v);
    void SetLong(double v);
    void SetAirway(const char* text);
    void SetCourse(double radians);
    void SetCourseReference();
    void SetEta(int32_t seconds);
    // leg_time from distance and speed (0 at 1 m/s or below), eta = leg_time + baseEta.
    void SetLegTime(double distance, int32_t baseEta, double speed);
    // The acceleration and deceleration points keep theirs; SetAccelDecelAlt sets only theirs.
    void SetPredAlt(double alt);
    void SetAccelDecelAlt(double alt);
    void SetFlightLevel(double alt);
    // Limited to 250..1000000; also ends the straight part of the leg there.
    void SetTurnDistance(double d);
    void SetLegStartPoint(const GeoPosition& p);
    void SetTurnCentre(const GeoPosition& p);
    void SetTurnExitPoint(const GeoPosition& p);
    void SetTurnRadius(double radius, uint8_t right);
    void ClearTurnPoints();
    // A window a..b measured back from this waypoint along the leg from the previous one; the
    // whole leg when a > b.
    void SetLegWindow(double a, double b);
    void SetWind(double speed, double direction);
    void SetOriginPosition(double lat, double lon);
    void SetOffsetPosition(const GeoPosition& p);
    void SetUnoffsetPosition(const GeoPosition& p);
    void ClearOffset();
    void SetTgtIASSpd(double v);

    // ---- Altitude targets, constraint codes and steps ----

    // The pilot's entry: sets alt_entered.
    void SetTgtAlt(double alt);
    // The form with a phase, which is not used; alt_entered untouched.
    void SetTgtAlt(double alt, waypoint_pof pof);
    // Sets the constraint code first, then the constraint altitude when the code has one.
    void SetTgtAlt(double alt, wpt_alt_constraint code);
    // The target altitude that the constraint allows for alt.
    void SetTgtAltByConstraint(double alt);
    // 0 gives NO CSTR; CSTR UNABLE does not overwrite the saved code.
    void SetAltConstraint(int32_t code);
    void RestoreAltConstraint() { SetAltConstraint(PrevAltConstraint); }
    void SetSpdConstraint(double v);
    void ClearConstraints();
    void ClearSpdConstraint();
    void ClearAltPart();
    // Only the kinds that may carry a step take it.
    void SetStepAlt(int32_t id, double alt);
    void ClearStepAlt();
    // For the step of that id only: the step cleared and alt as the new target.
    void CancelStepAlt(int32_t id, double alt);

    // ---- Speed targets ----

    // False for a speed below 1, or above 100 on a V2 point; the value is stored all the same.
    bool SetTgtVtas(double v);
    void SetTgtCas(double cas);
    // 210 to 300 kt.
    void SetTgtCasLimited(double cas);
    // Converted at the target altitude, not the predicted one.
    void SetTgtMach(double mach);

    // ---- Required time of arrival ----

    int32_t GetRtaTime() const { return RtaSet != 0 ? RtaTime : -1; }
    int32_t GetRta() const { return GetRtaTime(); }
    int32_t GetRtaKind() const { return RtaSet != 0 ? RtaKind : kNoRta; }
    int32_t GetRtaError() const { return RtaSet != 0 ? RtaTime - Nav.eta : 0; }
    // True without an RTA, within the distance-dependent tolerance, or early/late as the kind
    // allows.
    bool IsRtaMet() const;
    void SetRta(int32_t time, int32_t kind);
    void ClearRta();
    void ClearRtaFlag() { RtaSet = 0; }

    // ---- Procedure-leg terminations ----

    void SetAltTermination(int32_t feet);
    void SetManualTermination(int32_t heading, int32_t mode);
    // 0 left, 1 right.
    void SetLegTurnDirection(int32_t direction);
    void ClearLegTurn();

    // ---- The hold: every change of its geometry is copied into the record's tail ----

    void DefineHold(const HoldDefinition& definition, bool turnLeft);
    void DefineHold(const HoldDefinition& definition);
    // The route manager's hold description: a right-hand hold.
    void SetHoldDescription(double course, double legTime, double speed, double lat, double lon, const char* name);
    void InitialiseHold(double speed);
    void SetHoldCourse(int32_t degrees);
    void SetHoldCourseDeg(double degrees);
    void SetHoldTurn(bool left);
    void SetHoldTime(double seconds);
    // A magnetic course; the hold keeps it true (course + MagVar) as its default.
    void SetHoldDefinition(bool left, double course);
    void RestoreHoldDefaults();
    void SetHoldState(int32_t state);
    void SetHoldExitArmed(uint8_t flag);
    void SetHoldPhase(int32_t value);
    void SetHoldFlag(uint8_t flag);
    void ActivateHold();
    // -1, -1.0 or null for a waypoint not of a hold kind.
    int32_t GetHoldInboundCourse() const;
    double GetHoldTime() const;
    double GetHoldLegLength() const;
    const char* GetHoldTurnText();
    // The hold's own values whatever the kind; state 0 is no hold in progress.
    int32_t GetHoldTurn() const;
    bool IsHoldModified() const;
    const char* GetHoldText() const;
    double GetHoldTurnRadius() const;
    int32_t GetHoldState() const;
    bool IsActiveHold() const;
    bool IsHoldInProgress() const;
    const CHoldPatern& GetHold() const { return Hold; }

    // ---- Inheritance: each does nothing for a null target ----

    void InheritStep(CWayPoint* target) const;
    void InheritTgtAlt(CWayPoint* target) const;
    void InheritSpeed(CWayPoint* target) const;
    void InheritPhase(CWayPoint* target) const;

    // ---- Snapshot lines and the debug dump (CWayPointSnapshot.cpp) ----
    // Numbers are written and read with a decimal point whatever the process locale; a null file
    // writes nothing.

    // "WAYPOINT<slot> = ..." (the short form and a HOLD line for the hold kinds and SECHOLD).
    void StoreWaypoint(int32_t slot, SettingsFileClass* file);
    // "ENDWPT = ...", the stored destination waypoint.
    void StoreEndWaypoint(SettingsFileClass* file);
    // From the value of a WAYPOINT or ENDWPT line; false (nothing changed) unless its version
    // field is 1.
    bool RestoreWaypoint(const char* value);
    // From the value of a HOLD line; false (nothing changed) for fewer than 17 fields. nameOut
    // (size bytes) receives the hold text.
    bool RestoreHold(const char* value, char* nameOut, int32_t size);
    // What makes the value of a WAYPOINT or ENDWPT line (hold false) or of a HOLD line (hold true)
    // no data for a restore: a version other than 1, a latitude outside -90 to 90 or a longitude
    // outside -180 to 180, a kind or phase no waypoint has, a number that is not finite or does
    // not fit the field it is read into, too few fields for a hold. Empty for a sound value.
    static std::string SnapshotLineFault(const char* value, bool hold);
    // One line in the log: identifier, phase, kind, constraint, altitudes and the target speed.
    void Dump();

private:
    void RestoreTail(const char* const* fields);
    void ClearRecord();
    void CopyHoldDisplay();
    // The long kind name, or "UNKNOWN TYPE %d", into size bytes.
    static const char* FormatTypeName(char* out, int32_t size, int32_t kind);
    void LogTgtAlt(const char* format);

    char NameBuffer[kNameBufferSize]{};
    uint8_t CourseRefKept{};
    double CourseRef{};
    waypoint Nav{};
    double PredAlt{};
    double ConstraintMiss{};
    double ConstraintAlt{};
    double LegStraightStart{};
    double LegStraightEnd{};
    double LegWindowStart{};
    double LegWindowEnd{};
    double SpdConstraint{};
    uint8_t SpdConstraintIsMach{};
    int32_t StepId{};
    double StepAlt{};
    int32_t StepRef{};
    uint8_t TgtIsMach{};
    double Efob{};
    double GroundSpeed{};
    double WindSpd{};
    double WindDir{};
    double WindComponent{};  // along the leg, tail wind positive
    double legTas{};         // m/s; 0: the leg is flown at the target TAS
    double LegFuel{};
    double VertSpeed{};
    double FullDistToNext{};
    uint8_t OffsetChanged{};
    double MagVar{};
    LegTermination Termination{};
    char TextBuffer[kTextBufferSize]{};
    CHoldPatern Hold;
    CAtmosphere Atmosphere;
    char OrigIdent[kIdentSize]{};
    uint8_t Valid{};
    uint8_t IsFrom{};
    uint8_t IsTo{};
    int32_t PrevAltConstraint{};
    int32_t RouteTag{};
    int32_t HoldId{};
    // The procedure-leg block, HasAltTermination through SmallTurn.
    uint8_t AltTerminationGiven{};
    uint8_t ManualTerminationGiven{};
    uint8_t LegTurnGiven{};
    int32_t AltTerminationFt{};
    int32_t ManualHeadingInt{};
    double AltTerminationM{};
    double LegHeading{};
    int32_t LegTurnDir{};  // 0 left, 1 right; 2 the mode of a manual termination
    uint8_t SmallTurn{};
    LogFileClass Log;
    double DistToGo{};
    double StepStartAlt{};
    uint8_t RtaSet{};
    int32_t RtaTime{};
    int32_t RtaKind{};
    double InboundCourse{};  // of the previous waypoint
    uint8_t TurnFromPpos{};
};
