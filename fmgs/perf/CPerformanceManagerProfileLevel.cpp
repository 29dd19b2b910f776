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

#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// What one trial profile leaves on the plan's waypoints for the next one: their phases (the climb,
// cruise and descent each skip waypoints of some phases) and target speeds (each leg is flown at
// the target TAS of the waypoint it leaves). Every trial starts from the waypoints as the search
// found them, so a level fits or not whatever was tried before it.
struct TrialStart {
    uint16_t Id;
    int32_t Phase;
    double Tas;
};

std::vector<TrialStart> SaveTrialStart(CRouteManager& route)
{
    std::vector<TrialStart> saved;
    for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
        if (const CWayPoint* const point = route.GetWayPoint(slot)) {
            saved.push_back(TrialStart{point->GetUniqueId(), point->GetPhase(), point->GetTgtVtasRaw()});
        }
    }
    return saved;
}

// The waypoints keep their order; the points a trial placed (T/C, T/D ...) are not among them.
void RestoreTrialStart(CRouteManager& route, const std::vector<TrialStart>& saved)
{
    size_t next = 0;
    for (int32_t slot = 0; slot < route.GetWayPointCount() && next < saved.size(); ++slot) {
        CWayPoint* const point = route.GetWayPoint(slot);
        if (point == nullptr || point->GetUniqueId() != saved[next].Id) {
            continue;
        }
        if (point->GetPhase() != saved[next].Phase) {
            point->SetPhase(saved[next].Phase);
        }
        if (point->GetTgtVtasRaw() != saved[next].Tas) {
            point->SetTgtVtas(saved[next].Tas);
        }
        ++next;
    }
}

constexpr double kCPerformanceManagerProfileLevelLevelStep = 30.48; // m (100 ft)
constexpr double kMaxLevels = 1000.0; // 100,000 ft
constexpr double kFeetPerLevel = 100.0;
constexpr double kProfileLevelMetresToFeet = 3.280839895;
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
    const std::vector<TrialStart> start = SaveTrialStart(*RouteManager);
    auto trial = [this, &start](double level) {
        RestoreTrialStart(*RouteManager, start);
        return PredictClimbAndDescentTo(level);
    };
    if (!aboveRecMax && (trial(cruise) || (DescentPredicted == 0 && DescentMetClimb == 0))) {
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
        if (trial(level * kCPerformanceManagerProfileLevelLevelStep)) {
            best = level;
        }
    }
    if (best < 0) {
        // No level fits: the predictions of the entered level, without a T/D.
        trial(cruise);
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
