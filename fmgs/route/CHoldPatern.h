#pragma once
// The racetrack hold that every waypoint carries. For a waypoint of a hold kind it keeps the
// hold's definition (inbound course, turn side, leg time), the speed it is flown at, the turn
// radius that speed gives, the racetrack's corner points and turn centres, and the compact display
// block that the waypoint copies into its navigation record so that the hold's shape travels with
// the record to the navigation display and the snapshot.
#include "base/files/LogFileClass.h"
#include "base/numerics/GeoPosition.h"
#include "base/text/QX_ErrorReport.h"
#include "fmgs/records/FmgsRecords.h"

#include <cstdint>

class CHoldPatern : public QX_ErrorReport {
public:
    static constexpr double kMinSpeed = 75.0;   // m/s
    static constexpr double kMaxSpeed = 300.0;  // m/s
    static constexpr double kMaxCourse = 359.99999;
    static constexpr int32_t kTextSize = 10;

    CHoldPatern();
    ~CHoldPatern();
    CHoldPatern(const CHoldPatern&) = delete;
    CHoldPatern& operator=(const CHoldPatern&) = delete;

    static void RegisterRevision();

    // Definition, display block and state cleared, the hold active; the fix, the points, the
    // radius, the side course and the name stay.
    void Reset();
    // Everything that describes the hold's shape; the destination keeps its own Active, Modified
    // and State. Nothing for a null source.
    void CopyFrom(const CHoldPatern* other);

    // Takes course, time, speed, fix and name from the definition and keeps course, time and turn
    // side as the defaults. Modified is unchanged. The one-argument form is a right-hand hold.
    void Define(const HoldDefinition& definition, bool turnLeft);
    void Define(const HoldDefinition& definition);

    // Limited to 75..300 m/s. A speed change is not a crew modification.
    void SetSpeed(double speed);
    // Course, turn and time changes are the crew's: each marks the hold modified.
    void SetInboundCourse(double degrees);
    void SetTurnDirection(bool left);
    void SetLegTime(double seconds);
    // A new default course and turn side; Modified is unchanged.
    void SetDefinition(bool left, double course);
    // Back to the defined course, time and turn; Modified cleared.
    void RestoreDefaults();

    // The route manager's hold sequencing bytes, stored without recomputing.
    void SetState(int32_t state) { State = state; }
    void SetExitArmed(uint8_t flag) { Display.ExitArmed = flag; }
    void SetPhase(int32_t value);
    void SetFlag(uint8_t flag) { Display.Flag = flag; }
    void SetActive() { Active = 1; }

    bool IsActive() const { return Active != 0; }
    bool IsModified() const { return Modified != 0; }
    int32_t GetInboundCourseInt() const { return static_cast<int32_t>(InboundCourse); }
    double GetInboundCourse() const { return InboundCourse; }
    double GetLegTime() const { return LegTime; }
    double GetLegLength() const { return LegLength; }
    double GetSpeed() const { return Speed; }
    double GetSideCourse() const { return SideCourse; }
    bool IsTurnLeft() const { return TurnLeft != 0; }
    double GetTurnRadius() const { return TurnRadius; }
    const char* GetText() const { return Text; }
    int32_t GetState() const { return State; }
    const GeoPosition& GetFix() const { return Fix; }
    const GeoPosition& GetInboundPoint(int i) const { return InboundPoints[i & 1]; }
    const GeoPosition& GetTurnCentre(int i) const { return TurnCentres[i & 1]; }
    const GeoPosition& GetOutboundPoint(int i) const { return OutboundPoints[i & 1]; }
    void CopyDisplayBlock(HoldDisplayBlock& destination) const { destination = Display; }

    // Metres: speed^2 / (sin 30 deg x 1.15 x g + 1e-10) + 250, limited to 0..75000.
    static double ComputeTurnRadius(double speed);

private:
    // The racetrack from the fix, course, side, time and the current speed.
    void Recompute();
    void FillDisplayBlock();

    uint8_t Active{};
    double LegTime{};
    double LegLength{};
    double InboundCourse{};
    double Speed{};
    HoldDisplayBlock Display{};
    double DefTime{};
    double DefCourse{};
    uint8_t DefTurnLeft{};
    uint8_t Modified{};
    int32_t State{};
    GeoPosition Fix{};
    GeoPosition InboundPoints[2]{};   // [0] the fix, [1] the start of the inbound leg
    GeoPosition TurnCentres[2]{};
    GeoPosition OutboundPoints[2]{};  // abeam the inbound points at twice the turn radius
    double TurnRadius{};
    double SideCourse{};              // from the inbound leg towards the outbound side
    uint8_t TurnLeft{};
    char Text[kTextSize]{};
    LogFileClass Log;
};
