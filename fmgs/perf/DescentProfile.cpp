/*
 * Builds a descent profile in stages, one stage per call of Step, so that the work is spread over
 * several cycles. It walks back from the end of the route until enough distance is collected,
 * copies the waypoints from there into Points, then integrates the altitude forward leg by leg
 * from StartAltitude. When the path falls below an altitude constraint the first point is dropped
 * and the next call tries again from the one after it. One of the type setters should run before
 * Step, since the type selects the descent-rate tables.
 */
#include "fmgs/perf/DescentProfile.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/CRouteManager.h"

namespace {
const char* const kRevisions[] = {
    "%Z% PerformanceManager QX4301:40 DescentProfile.cpp $Revision: 1.1 $",
    "%Z% PerformanceManager QX4301:41 DescentProfile.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions("DescentProfile", kRevisions);

constexpr int32_t kProfileKinds[] = {
    STAR_WAYPOINT, STANDARD_WAYPOINT, ILS_INCPT_WAYPOINT, STEP_CLIMB_WAYPOINT, STEP_DESCENT_WAYPOINT,
    DECCEL_WAYPOINT, XING_WAYPOINT, DES_DECCEL_WAYPOINT, ETP_WAYPOINT, SPEED_LIMIT_WAYPOINT, COMPUTED_WAYPOINT,
};

bool IsProfileKind(int32_t kind)
{
    for (const int32_t listed : kProfileKinds) {
        if (kind == listed) {
            return true;
        }
    }
    return false;
}

// The values index KindFlags, so they must stay consecutive from 0.
enum KindFlag { kAtFlag = 0, kAboveFlag = 1, kBelowFlag = 2, kOtherFlag = 3 };

KindFlag FlagOfConstraint(int32_t code)
{
    switch (code) {
    case AT_ALT:
    case SPD_AT_ALT:
        return kAtFlag;
    case ABOVE_ALT:
    case SPD_ABOVE_ALT:
        return kAboveFlag;
    case BELOW_ALT:
    case SPD_BELOW_ALT:
        return kBelowFlag;
    default:
        return kOtherFlag;
    }
}
} // namespace

void DescentProfile::RegisterRevision()
{
    g_revisions.Register();
}

DescentProfile::DescentProfile()
{
    RegisterRevision();
}

DescentProfile::~DescentProfile() = default;

// DescentRate looks only at A320Family, so the third type descends with the A330 tables.
void DescentProfile::SetType(uint8_t a320, uint8_t a330, uint8_t third, double thirdParameter)
{
    A320Family = a320;
    A330 = a330;
    ThirdType = third;
    Parameters[0] = 300.0;
    Parameters[1] = 10.0;
    Parameters[2] = thirdParameter;
}

void DescentProfile::SetA320Family()
{
    SetType(1, 0, 0, 10.0);
}

void DescentProfile::SetA330()
{
    SetType(0, 1, 0, 20.0);
}

void DescentProfile::SetThirdType()
{
    SetType(0, 0, 1, 20.0);
}

// Returns true once there is nothing left to do. The call that sees start only arms the sequence,
// the next one collects the points and later ones compute, so the earliest finish is the third
// call. State 3 is final here: further calls return true without recomputing. A null route manager
// also returns true, leaving the state as it was.
bool DescentProfile::Step(bool start, const StepInput& input)
{
    if (input.RouteManager == nullptr) {
        return true;
    }
    switch (StepState) {
    case 0:
        if (start) {
            StepState = 1;
        }
        return false;
    case 1:
        RouteManager = input.RouteManager;
        // The pseudo points of the previous descent go before the slots are counted.
        RouteManager->DeleteTopOfDescent();
        RouteManager->DeleteDescentSpdLim();
        SlotCount = input.SlotCount;
        StartAltitude = input.StartAltitude;
        FindSlots();
        RecordPoints(input.WeightOffset);
        StepState = 2;
        return false;
    case 2:
        // False means that a point was dropped; the state stays at 2 and the next call integrates
        // the shorter list.
        if (ComputePoints()) {
            StepState = 3;
        }
        return StepState == 3;
    default:
        return true;
    }
}

// The kinds are tried in order of preference, not of position, and a slot of 0 or less counts as
// not found. The last fallback is returned unchecked; if it is not positive, FindSlots does not
// enter its loop and the profile stays empty.
int32_t DescentProfile::FindEndSlot() const
{
    for (const int32_t kind : {ILS_DECEL_WAYPOINT, ILS_INCPT_WAYPOINT, END_RWY_WAYPOINT}) {
        const int32_t slot = RouteManager->FindFirstSlotOfType(kind);
        if (slot > 0) {
            return slot;
        }
    }
    return RouteManager->FindFirstSlotOfType(END_WAYPOINT);
}

void DescentProfile::FindSlots()
{
    LastSlot = FindEndSlot();
    // Stays -1 when the route is shorter than kProfileLength; RecordPoints then stores nothing and
    // ComputePoints finishes at once.
    FirstSlot = -1;
    AccumulatedDistance = 0.0;
    for (int32_t slot = LastSlot; slot > 0; --slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr || !IsProfileKind(point->GetType())) {
            continue;
        }
        // Legs ending at a kind outside kProfileKinds add no distance, though RecordPoints still
        // stores those waypoints.
        AccumulatedDistance += point->GetDistFromPrev();
        if (AccumulatedDistance >= kProfileLength) {
            FirstSlot = slot;
            break;
        }
    }
}

void DescentProfile::RecordPoints(double weight)
{
    PointCount = 0;
    if (FirstSlot < 0) {
        return;
    }
    // Filling starts at the far end, so when kMaxPoints is reached it is the slots nearest
    // LastSlot that are left out.
    for (int32_t slot = FirstSlot; slot <= LastSlot && PointCount < kMaxPoints; ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point == nullptr) {
            continue;
        }
        Point& p = Points[PointCount++];
        p = Point{};
        SafeCopy(p.Name, point->GetName(), sizeof(p.Name));
        const KindFlag flag = FlagOfConstraint(point->GetAltConstraint());
        p.KindFlags[flag] = 1;
        // -1 marks a point without an altitude constraint.
        p.ConstraintAltitude = flag == kOtherFlag ? -1.0 : point->GetTgtAlt();
        p.LegDistance = point->GetDistFromPrev();
        p.TargetTas = point->GetTgtVtasRaw();
        p.Weight = weight;
    }
}

double DescentProfile::DescentRate(double altitude, double tas, double weight)
{
    const RateQuery query{altitude, tas, weight, 1.0};
    return A320Family != 0 ? A320Tables.GetDescentRate(query) : A330Tables.GetDescentRate(query);
}

// Points[0] only supplies the starting altitude; its own leg and constraint are not used. Each
// later altitude is the previous one less leg time times descent rate: 10000 m at 200 m/s takes 50
// s, and at 10 m/s the aircraft loses 500 m.
bool DescentProfile::ComputePoints()
{
    if (PointCount == 0) {
        return true;
    }
    WorkingAltitude = StartAltitude;
    AccumulatedTime = 0.0;
    Points[0].ComputedAltitude = WorkingAltitude;
    for (uint32_t k = 1; k < PointCount; ++k) {
        Point& p = Points[k];
        PreviousAltitude = WorkingAltitude;
        // A target speed under 1 m/s gives a zero leg time, which avoids the division and carries
        // the altitude on unchanged.
        const double legTime = p.TargetTas >= 1.0 ? p.LegDistance / p.TargetTas : 0.0;
        AccumulatedTime += legTime;
        // The rate is taken at the altitude where the leg begins and held for the whole leg.
        WorkingAltitude = PreviousAltitude - legTime * DescentRate(PreviousAltitude, p.TargetTas, p.Weight);
        p.ComputedAltitude = WorkingAltitude;
        // Only being too low at an "at" or "above" constraint is rejected; "below" constraints are
        // not tested here.
        const bool low = (p.KindFlags[kAtFlag] != 0 || p.KindFlags[kAboveFlag] != 0) &&
                         WorkingAltitude < p.ConstraintAltitude;
        if (low && PointCount > 1) {
            // Starting one waypoint later leaves less distance to lose altitude before the
            // constraint. Each retry removes one point, so the retries end at the latest with a
            // single point, for which the loop does not run.
            for (uint32_t m = 1; m < PointCount; ++m) {
                Points[m - 1] = Points[m];
            }
            --PointCount;
            ++FirstSlot;
            return false;
        }
    }
    return true;
}
