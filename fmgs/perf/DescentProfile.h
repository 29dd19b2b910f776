#pragma once
// A stepwise builder of a descent profile over the last 350 km of a flight plan, with its own pair
// of performance-table sets and the aircraft-type parameters. The manager holds one, sets its type
// with its own constants and destroys it with itself; no operation of the system starts the
// builder (the descent prediction in use is the manager's own).
//
// Step: state 0 waits for the start flag; state 1 deletes the T/D and descent speed-limit points of
// the plan, finds the profile's slots and records up to 20 points; state 2 computes the points forward from the start altitude with the descent rate of the
// type's table set and, when a point falls below its at or at-or-above constraint, drops the first
// point (the profile starts one slot later) and computes again on the next step; state 3 is done.
#include "base/text/QX_ErrorReport.h"
#include "fmgs/perf/A320_PerformanceTables.h"
#include "fmgs/perf/A330_PerformanceTables.h"

#include <cstdint>

class CRouteManager;

class DescentProfile {
public:
    static constexpr uint32_t kMaxPoints = 20;
    static constexpr double kProfileLength = 350000.0;  // m back from the last slot

    struct StepInput {
        uint32_t SlotCount;
        double WeightOffset;     // kg: the weight the points are computed at
        double StartAltitude;    // m
        CRouteManager* RouteManager;
    };

    struct Point {
        char Name[10];
        double ConstraintAltitude;  // m, -1 without an altitude constraint
        double ComputedAltitude;    // m
        uint8_t KindFlags[4];       // AT, ABOVE, BELOW, other
        double LegDistance;         // m
        double TargetTas;           // m/s
        double Weight;              // kg
    };

    DescentProfile();
    ~DescentProfile();
    DescentProfile(const DescentProfile&) = delete;
    DescentProfile& operator=(const DescentProfile&) = delete;

    static void RegisterRevision();

    void SetA320Family();
    void SetA330();
    void SetThirdType();

    // One step of the builder; true when done (at once without a route manager).
    bool Step(bool start, const StepInput& input);

    uint32_t GetStepState() const { return StepState; }
    int32_t GetFirstSlot() const { return FirstSlot; }
    int32_t GetLastSlot() const { return LastSlot; }
    uint32_t GetPointCount() const { return PointCount; }
    const Point& GetPoint(uint32_t index) const { return Points[index < kMaxPoints ? index : kMaxPoints - 1]; }
    double GetParameter(int index) const { return Parameters[index >= 0 && index < 3 ? index : 0]; }
    bool IsA320Family() const { return A320Family != 0; }
    bool IsA330() const { return A330 != 0; }
    bool IsThirdType() const { return ThirdType != 0; }

private:
    void SetType(uint8_t a320, uint8_t a330, uint8_t third, double thirdParameter);
    // The slot the descent ends at: ILS_DECEL, else ILS_INCPT, else END_RWY (each when above 0),
    // else the first END; -1 when none.
    int32_t FindEndSlot() const;
    void FindSlots();
    void RecordPoints(double weight);
    // Computes the points; false after moving the start of the profile forward.
    bool ComputePoints();
    double DescentRate(double altitude, double tas, double weight);

    QX_ErrorReport ErrorReport;
    CRouteManager* RouteManager{};
    uint32_t StepState{};
    int32_t FirstSlot{-1};
    int32_t LastSlot{-1};
    double StartAltitude{};
    double AccumulatedDistance{};
    double AccumulatedTime{};
    double WorkingAltitude{};
    double PreviousAltitude{};
    uint32_t SlotCount{};
    uint32_t PointCount{};
    double Parameters[3]{};
    uint8_t A320Family{1};
    uint8_t A330{};
    uint8_t ThirdType{};
    Point Points[kMaxPoints]{};
    A330_PerformanceTables A330Tables;
    A320_PerformanceTables A320Tables;
};
