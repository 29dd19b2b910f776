// The level the climb and descent predictions are flown to. A plan too short for the climb to the
// cruise level and the descent from it, with the five minutes of cruise the T/D needs, would get a
// climb into the descent and no T/D; the predictions then climb to the highest level, in whole
// hundreds of feet, from which the descent still fits, and "CRZ FL ABOVE MAX FL" tells the crew
// once. The entered cruise level itself stays as it is. m.
#include "fmgs/perf/CPerformanceManager.h"

#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCPerformanceManagerProfileLevelLevelStep = 30.48; // m (100 ft)
constexpr double kMaxLevels = 1000.0; // 100,000 ft
}

// The route manager places T/C only away from the echo of the level: the echo follows the level
// at once, not one cycle later.
bool CPerformanceManager::PredictClimbAndDescentTo(double level)
{
    LastCruiseAltitude = level;
    FmcRecord->CruiseAltitudeEcho = level;
    RouteManager->DeleteTopOfClimb();
    ClimbPredicted = 0;
    DescentPredicted = 0;
    DescentMetClimb = 0;
    DoClimbPredictions();
    DoDescentPredictions2();
    const int32_t tod = RouteManager->GetTopOfDescentSlot();
    const CWayPoint* const point = tod > 0 ? RouteManager->GetWayPoint(tod) : nullptr;
    return ClimbPredicted != 0 && point != nullptr && point->GetType() == TOD_WAYPOINT;
}

void CPerformanceManager::PredictClimbAndDescent()
{
    const double cruise = LastCruiseAltitude;
    if (PredictClimbAndDescentTo(cruise) || DescentMetClimb == 0) {
        CruiseLevelReduced = 0;
        return;
    }
    double start = 0.0;
    double weight = 0.0;
    ClimbStartState(start, weight);
    // Whole hundreds of feet above the start, below the cruise level; a host altitude that is not
    // a number counts as 0.
    int32_t low = plat::SaturateToInt(std::clamp(std::floor(start / kCPerformanceManagerProfileLevelLevelStep), 0.0, kMaxLevels)) + 1;
    int32_t high = plat::SaturateToInt(std::clamp(std::ceil(cruise / kCPerformanceManagerProfileLevelLevelStep), 0.0, kMaxLevels)) - 1;
    int32_t best = -1;
    int32_t tried = -1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        tried = middle;
        if (PredictClimbAndDescentTo(middle * kCPerformanceManagerProfileLevelLevelStep)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (best < 0) {
        // Not even a low level fits: the predictions of the entered level, without a T/D.
        PredictClimbAndDescentTo(cruise);
        CruiseLevelReduced = 0;
        return;
    }
    if (tried != best) {
        PredictClimbAndDescentTo(best * kCPerformanceManagerProfileLevelLevelStep);
    }
    if (CruiseLevelReduced == 0) {
        SetMessage("CRZ FL ABOVE MAX FL");
    }
    CruiseLevelReduced = 1;
}

void CPerformanceManager::PredictClimbToApproach(bool climb)
{
    const double cruise = LastCruiseAltitude;
    if (climb) {
        PredictClimbAndDescent();
    } else {
        DoDescentPredictions2();
    }
    // The cruise and approach predictions fly the level the profile reached.
    DoCruisePredictions();
    ApproachPredictions();
    LastCruiseAltitude = cruise;
    FmcRecord->CruiseAltitudeEcho = cruise;
}
