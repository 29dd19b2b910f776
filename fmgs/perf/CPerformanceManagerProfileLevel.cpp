// The level the climb and descent predictions are flown to. A level fits when the climb reaches
// it with its constraints, the descent from it meets its constraints and T/D lies at least five
// minutes of cruise after T/C; a level above REC MAX does not fit. With altitude constraints on the
// way (a departure's "at or above", an arrival's "at or below") a level that fits does not make
// every lower one fit, so the levels are tried from the entered one (or REC MAX when that is
// lower) downwards in whole hundreds of feet and the first that fits is flown. When none fits, the
// entered level's predictions stand, without a T/D. "CRZ FL ABOVE MAX FL" tells the crew once when
// the entered level is above REC MAX; a level lowered only by the length of the plan gets no
// message. The entered cruise level itself stays as it is. m.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/perf/ValueSets.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {

// The waypoints whose phase and target speed the profile gives: those of the route between the
// departure's take-off legs and the arrival. The climb, cruise and descent each skip waypoints of
// some phases, and each leg is flown at the target TAS of a waypoint at its end: a trial starting
// from what the plan's last pass left (a cruise speed of another level, a phase of a level tried
// before) flew another profile, so that two alike plans with different histories levelled apart.
bool TakesTrialStart(const CWayPoint* point)
{
    return point != nullptr && !point->HasSpdConstraint() &&
           IsOneOf(point->GetPhase(), {POF_CLIMB, POF_CRUISE, POF_DESCENT, POF_DESCENT_LEVEL, POF_UNKNOWN}) &&
           IsOneOf(point->GetType(), {SID_WAYPOINT, STANDARD_WAYPOINT, STEP_CLIMB_WAYPOINT, STEP_DESCENT_WAYPOINT,
                                      XING_WAYPOINT, COMPUTED_WAYPOINT});
}

constexpr double kCPerformanceManagerProfileLevelLevelStep = 30.48; // m (100 ft)
constexpr double kMaxLevels = 1000.0; // 100,000 ft
constexpr double kFeetPerLevel = 100.0;
constexpr double kProfileLevelMetresToFeet = 3.280839895;
constexpr int kSettlingSearches = 3;
constexpr double kSettledFuel = 0.5; // kg at the destination
}

// The route manager places T/C only away from the echo of the level: the echo follows the level
// at once, not one cycle later.
bool CPerformanceManager::PredictClimbAndDescentTo(double level)
{
    LastCruiseAltitude = level;
    FmcRecord->CruiseAltitudeEcho = level;
    SetTrialStart();
    ClimbPredicted = 0;
    DescentPredicted = 0;
    DescentMetClimb = 0;
    DoClimbPredictions();
    DoDescentPredictions2();
    const int32_t tod = RouteManager->GetTopOfDescentSlot();
    const CWayPoint* const point = tod > 0 ? RouteManager->GetWayPoint(tod) : nullptr;
    return ClimbPredicted != 0 && point != nullptr && point->GetType() == TOD_WAYPOINT;
}

// Every trial starts from the same state, whatever the plan's last pass left: the route's waypoints
// in the descent's phase (the climb marks its own, the descent its level legs and the cruise before
// T/D) and at the climb's TAS at the level tried (the climb and the descent then set the speeds of
// their legs; the leg T/C lies on is climbed at it, and the cruise gets its own TAS afterwards).
void CPerformanceManager::SetTrialStart()
{
    // The points a trial places go first: T/D and the descent's speed-limit point of the level tried
    // before stood on the leg the climb reached this level on.
    RouteManager->DeleteTopOfClimb();
    RouteManager->DeleteTopOfDescent();
    RouteManager->DeleteClbSpdLim();
    RouteManager->DeleteDescentSpdLim();
    ComputeCruiseSpeeds();
    ComputeClimbSpeedSchedule();
    const double tas = ClimbTasAt(LastCruiseAltitude);
    const int32_t count = CountPredictionWaypoints();
    for (int32_t slot = 1; slot < count; ++slot) {
        CWayPoint* const point = RouteManager->GetWayPoint(slot);
        if (point != nullptr && point->HasSpdConstraint()) {
            // The constraint's speed as a TAS at the point's altitude, not at the one it had when
            // the speed was last given (a copied V2 point flew its first leg 1 kt apart).
            point->SetTgtVtas(point->GetTgtVtasRaw());
        }
        if (!TakesTrialStart(point)) {
            continue;
        }
        if (point->GetPhase() != POF_DESCENT) {
            point->SetPhase(POF_DESCENT);
        }
        if (point->GetTgtVtasRaw() != tas) {
            point->SetTgtVtas(tas);
        }
    }
}

double CPerformanceManager::LevelFlown() const
{
    return LastCruiseAltitude > 0.0 || FmcRecord == nullptr ? LastCruiseAltitude : FmcRecord->CruiseAltitude;
}

void CPerformanceManager::PredictClimbAndDescent()
{
    const double cruise = LastCruiseAltitude;
    // REC MAX in feet (0: not known yet, no limit); the entered level counts as above it from 10 ft
    // over, as the message check has it.
    const double recMax = FmcRecord->RecMaxFl > 0 ? FmcRecord->RecMaxFl * kFeetPerLevel : 0.0;
    const double cruiseFeet = cruise * kProfileLevelMetresToFeet;
    const bool aboveRecMax = recMax > 0.0 && cruiseFeet > recMax + 10.0;
    // The ETP is placed on the predicted times once the pass is done (AskEtpRefresh): where the
    // last pass left it, it split the leg T/C or T/D lies on, and moved them.
    RouteManager->RemoveEtp();
    if (!aboveRecMax && (PredictClimbAndDescentTo(cruise) || (DescentPredicted == 0 && DescentMetClimb == 0))) {
        // The entered level fits, or the plan has no descent to fit at all (a discontinuity).
        CruiseLevelReduced = 0;
        return;
    }
    double startAltitude = 0.0;
    double weight = 0.0;
    ClimbStartState(startAltitude, weight);
    // Whole hundreds of feet above the start, up to the entered level or REC MAX; a host altitude
    // that is not a number counts as 0.
    const int32_t low = plat::SaturateToInt(std::clamp(std::floor(startAltitude / kCPerformanceManagerProfileLevelLevelStep), 0.0, kMaxLevels)) + 1;
    const double top = aboveRecMax ? recMax / kFeetPerLevel : std::ceil(cruiseFeet / kFeetPerLevel - 1e-6) - 1.0;
    const int32_t high = plat::SaturateToInt(std::clamp(top, 0.0, kMaxLevels));
    int32_t best = -1;
    for (int32_t level = high; level >= low && best < 0; --level) {
        if (PredictClimbAndDescentTo(level * kCPerformanceManagerProfileLevelLevelStep)) {
            best = level;
        }
    }
    if (best < 0) {
        // No level fits: the predictions of the entered level, without a T/D.
        PredictClimbAndDescentTo(cruise);
        CruiseLevelReduced = 0;
        return;
    }
    if (aboveRecMax && CruiseLevelReduced == 0) {
        SetMessage("CRZ FL ABOVE MAX FL");
    }
    CruiseLevelReduced = aboveRecMax ? 1 : 0;
}

void CPerformanceManager::PredictClimbToApproach(bool climb)
{
    const double cruise = LastCruiseAltitude;
    if (climb) {
        // The descent weighs the aircraft by the EFOBs along the plan, which the pass before left,
        // and slows from DECEL to the VAPP of the landing weight they give: the level is searched
        // again with those of the profile just found until the fuel at the destination settles, so
        // that it does not depend on what was predicted before.
        PredictClimbAndDescent();
        double landing = -1.0;
        for (int settle = 0; settle < kSettlingSearches && ClimbPredicted != 0 && DescentPredicted != 0; ++settle) {
            DoCruisePredictions();
            RefreshLegFuel();
            CalculateEfob();
            if (std::fabs(FmcRecord->DestinationEfob - landing) < kSettledFuel) {
                break;
            }
            landing = FmcRecord->DestinationEfob;
            LastCruiseAltitude = cruise;
            if (PredictsApproachSpeeds()) {
                ComputeApproachSpeeds();
            }
            PredictClimbAndDescent();
        }
    } else {
        DoDescentPredictions2();
    }
    // The cruise and approach predictions fly the level the profile reached.
    DoCruisePredictions();
    ApproachPredictions();
    LastCruiseAltitude = cruise;
    FmcRecord->CruiseAltitudeEcho = cruise;
}
