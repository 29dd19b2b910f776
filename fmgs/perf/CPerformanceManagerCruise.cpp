// The cruise: the cruise Mach, TAS and CAS from the cruise Mach table and the cost index, applied to
// every cruise waypoint between T/C and T/D, the step altitudes along the cruise, the constant-Mach
// segment, the cruise Mach adjustment for a required time of arrival, the cruise constraints that
// became flyable and the recommended maximum and optimum flight levels. m, m/s, kg; flight levels
// in hundreds of feet.
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Limit.h"
#include "base/numerics/Table.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/perf/RtaAdjustment.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <algorithm>

namespace {
constexpr double kCostIndexMachReduction = 0.025; // at cost index 0
constexpr double kMinCruiseMach = 0.4;
constexpr double kMaxCruiseMach = 0.86;    // both types
constexpr double kMinCruiseCas = 108.0336; // m/s (210 kt)
constexpr double kMaxCruiseCas = 169.7671; // m/s (330 kt)
constexpr double kCPerformanceManagerCruiseMinRtaMach = 0.1;
constexpr double kRtaMachStep = 0.01;              // per unit of gain
constexpr int32_t kFirstCruiseIndex = 2;           // in CRUISE, the range starts here
constexpr double kA330MaxWeight = 250000.0;        // kg
constexpr double kA330RecMaxBase = 420.0;          // FL
constexpr double kA330RecMaxWeightTerm = 20.0;     // FL at the maximum weight
constexpr double kA330MinOptimum = 280.0;          // FL
constexpr double kA320MaxLevel = 390.0;            // FL
constexpr double kA320MinOptimum = 220.0;          // FL
constexpr double kA320OptimumBaseWeight = 55000.0; // kg
constexpr int32_t kLevelStep = 5;                  // FL

// The A320 family's recommended maximum level by take-off weight.
struct WeightStep {
    double Below; // kg
    int32_t Level;
};
constexpr WeightStep kA320RecMax[] = {{63000.0, 390}, {66000.0, 380}, {68000.0, 370}, {72000.0, 360}, {75000.0, 350}};
constexpr int32_t kA320HeaviestRecMax = 340;

int32_t DownToLevelStep(double level)
{
    return plat::SaturateToInt(level / kLevelStep) * kLevelStep;
}
} // namespace

// The A330 cruise-Mach table serves both types.
void CPerformanceManager::ComputeCruiseSpeeds()
{
    if (FmcRecord == nullptr) {
        return;
    }
    CruiseBlock& c = CruiseResults;
    // The level flown: the predictions may fly below the entered one (a short plan, REC MAX).
    const double h = LevelFlown();
    const double tableMach = A330Tables.CruiseMachTable->Lookup2D(GrossWeight, h * perfunits::kMetresToFeet);
    const double ci = Limit(0.0, CostIndex(*FmcRecord) / 1000.0, 1.0);
    c.EconomyCruiseMach = tableMach - (1.0 - ci) * kCostIndexMachReduction;
    const double maxMach = std::min(kMaxCruiseMach, MaxOperatingMach > 0.0 ? MaxOperatingMach : kMaxCruiseMach);
    c.CruiseMach = Limit(kMinCruiseMach, c.EconomyCruiseMach + c.CruiseMachAdjustment, maxMach);
    c.CruiseTas = Atmosphere.MachToTas(c.CruiseMach, h);
    const double machCas = Atmosphere.TasToCas(c.CruiseTas, h);
    c.CruiseCas = Limit(kMinCruiseCas, machCas, kMaxCruiseCas);
    // A low level flies the CAS limit rather than the Mach, and below the speed-limit altitude the
    // speed limit: no cruise speed above the type's maximum or the limit.
    const RoutePageInterface& r = *FmcRecord;
    if (h < r.ClimbSpeedLimitAltitude && r.ClimbSpeedLimitSpeed > 0.0) {
        c.CruiseCas = std::min(c.CruiseCas, r.ClimbSpeedLimitSpeed);
    }
    if (c.CruiseCas < machCas) {
        c.CruiseTas = Atmosphere.CasToTas(c.CruiseCas, h);
    }
    PublishCruiseSpeeds();
    c.EconomyCruiseTas = std::min(Atmosphere.MachToTas(c.EconomyCruiseMach, h), Atmosphere.CasToTas(kMaxCruiseCas, h));
}

bool CPerformanceManager::PublishCruiseSpeeds()
{
    if (FmcRecord == nullptr || FmcRecord->NoPredictions != 0) {
        return false;
    }
    FmcRecord->ManagedCruiseMach = CruiseResults.CruiseMach;
    FmcRecord->ManagedCruiseSpeed = CruiseResults.CruiseCas;
    FmcRecord->CruiseTasOut = CruiseResults.CruiseTas;
    return true;
}

// A step altitude right after a level waypoint starts at the old cruise altitude on a step
// waypoint; on any other kind its predicted altitude is left as it was.
void CPerformanceManager::DoCruisePredictions()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    const bool cruise = FmcRecord->HostInputs.FlightPhase == FmgsPhase::Cruise;
    if (!((ClimbPredicted != 0 || cruise) && DescentPredicted != 0)) {
        Log.Log("CPerformanceManager::DoCruisePredictions -->TOC or TOD not set");
        return;
    }
    Log.Log("CPerformanceManager::DoCruisePredictions --> Re-doing Perf Calcs CRZ");
    ComputeCruiseSpeeds();
    const int32_t first = cruise ? kFirstCruiseIndex : RouteManager->GetTopOfClimbSlot() + 1;
    const int32_t end = RouteManager->GetTopOfDescentSlot();
    bool afterLevel = false;
    for (int32_t i = first; i < end; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr) {
            continue;
        }
        point->SetPhase(POF_CRUISE);
        point->SetTgtVtas(CruiseResults.CruiseTas);
        if (!point->HasStepAlt()) {
            afterLevel = true;
            SetTargetAltitude(point, LastCruiseAltitude);
            point->SetPredAlt(LastCruiseAltitude);
            continue;
        }
        SetTargetAltitude(point, point->GetStepAlt());
        if (!afterLevel) {
            point->SetPredAlt(point->GetStepAlt());
        } else if (point->GetType() == STEP_CLIMB_WAYPOINT || point->GetType() == STEP_DESCENT_WAYPOINT) {
            point->SetPredAlt(LastCruiseAltitude);
            SetTargetAltitude(point, LastCruiseAltitude);
        }
        afterLevel = false;
    }
    ReapplyCruiseMach();
}

void CPerformanceManager::ReapplyCruiseMach()
{
    ComputeCruiseSpeeds();
    if (RouteManager == nullptr || FmcRecord == nullptr) {
        return;
    }
    const int32_t end = RouteManager->GetTopOfDescentSlot();
    for (int32_t i = RouteManager->GetTopOfClimbSlot() + 1; i < end; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr) {
            continue;
        }
        if (point->GetPhase() != POF_CRUISE) {
            point->ClearTgtMach();
            continue;
        }
        point->SetTgtVtas(CruiseResults.CruiseTas);
        if (point->IsTgtMach()) {
            point->SetTgtMach(FmcRecord->CmsMach);
        }
    }
    SetTopOfClimbLegTas();
}

void CPerformanceManager::SetTopOfClimbLegTas()
{
    if (RouteManager == nullptr) {
        return;
    }
    const int32_t slot = RouteManager->GetTopOfClimbSlot();
    CWayPoint* const topOfClimb = slot >= 0 ? RouteManager->GetWayPoint(slot) : nullptr;
    if (topOfClimb != nullptr && topOfClimb->GetType() == TOC_WAYPOINT) {
        topOfClimb->SetLegTas(CruiseResults.CruiseTas);
    }
}

void CPerformanceManager::SetConstantMach()
{
    if (FmcRecord == nullptr) {
        return;
    }
    const RoutePageInterface& r = *FmcRecord;
    if (r.CmsMachEntered == 0 || r.CmsStartEntered == 0 || r.CmsEndEntered == 0) {
        return;
    }
    // The page's idents fill their fields and may lack a terminator.
    char start[sizeof(r.CmsStartWpt) + 1];
    char end[sizeof(r.CmsEndWpt) + 1];
    CopyN(start, r.CmsStartWpt, static_cast<int32_t>(sizeof(r.CmsStartWpt)));
    CopyN(end, r.CmsEndWpt, static_cast<int32_t>(sizeof(r.CmsEndWpt)));
    ApplyConstantMach(r.CmsMach, start, end);
}

// The segment covers the same waypoints whichever of its ends was entered first.
void CPerformanceManager::ApplyConstantMach(double mach, const char* startIdent, const char* endIdent)
{
    ComputeCruiseSpeeds();
    ApplyCruiseTas(true, false);
    if (RouteManager == nullptr || startIdent == nullptr || endIdent == nullptr) {
        return;
    }
    const int32_t a = RouteManager->FindSlotByName(startIdent);
    const int32_t b = RouteManager->FindSlotByName(endIdent);
    if (a < 0 || b < 0) {
        return;
    }
    for (int32_t i = std::min(a, b); i <= std::max(a, b); ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point != nullptr && point->GetPhase() == POF_CRUISE) {
            point->SetTgtMach(mach);
        }
    }
}

bool CPerformanceManager::AdjustCruiseSpeedForRta(double timeError, double gain)
{
    CruiseBlock& c = CruiseResults;
    if (IsInRtaDeadBand(timeError) || c.CruiseMach < kCPerformanceManagerCruiseMinRtaMach) {
        c.CruiseMachAdjustment = 0.0;
        return false;
    }
    const bool limited = StepRtaAdjustment(timeError, kRtaMachStep * gain, c.CruiseMach, MaxTargetMach, GreenDotMach,
                                           c.CruiseMachAdjustment);
    ComputeCruiseSpeeds();
    ApplyCruiseTas(false, true);
    return limited;
}

void CPerformanceManager::ApplyCruiseTas(bool clearMach, bool economyAfterRta)
{
    if (RouteManager == nullptr) {
        return;
    }
    const int32_t end = RouteManager->GetTopOfDescentSlot();
    bool pastRta = false;
    for (int32_t i = RouteManager->GetTopOfClimbSlot() + 1; i < end; ++i) {
        CWayPoint* const point = RouteManager->GetWayPoint(i);
        if (point == nullptr || point->GetPhase() != POF_CRUISE) {
            continue;
        }
        point->SetTgtVtas(pastRta ? CruiseResults.EconomyCruiseTas : CruiseResults.CruiseTas);
        if (clearMach) {
            point->ClearTgtMach();
        }
        pastRta = pastRta || (economyAfterRta && point->IsRtaSet());
    }
    SetTopOfClimbLegTas();
}

void CPerformanceManager::SetDescentCruiseAltitude()
{
    const double step = FmcRecord != nullptr ? FmcRecord->LastStepAltitude : 0.0;
    DescentCruiseAltitude = step > 0.0 ? step : LastCruiseAltitude;
}

// The cycle also moves the job index on, so the cruise job visits every second waypoint.
void CPerformanceManager::CruiseConstraintJob(int32_t index)
{
    if (FmcRecord == nullptr || RouteManager == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Cruise) {
        return;
    }
    CWayPoint* const point = RouteManager->GetWayPoint(index);
    if (point != nullptr && point->GetAltConstraint() == CSTR_UNABLE) {
        point->SetAltConstraint(point->GetPrevAltConstraint());
    }
    PhaseJobIndex += 1;
}

// Flight levels are truncated through the saturating conversion: the weight comes from host fuel.
void CPerformanceManager::ComputeCruiseLevels()
{
    if (FmcRecord == nullptr || BlockFuelEntered(*FmcRecord) == 0) {
        return;
    }
    const double w = TakeOffWeight;
    const double costIndex = CostIndex(*FmcRecord);
    int32_t recMax = kA320HeaviestRecMax;
    int32_t optimum = 0;
    if (IsA320Family != 0) {
        for (const WeightStep& step : kA320RecMax) {
            if (w < step.Below) {
                recMax = step.Level;
                break;
            }
        }
        const double level = kA320MaxLevel - (5.0 * (w - kA320OptimumBaseWeight) / 1000.0 + costIndex / 100.0);
        optimum = DownToLevelStep(Limit(kA320MinOptimum, level, kA320MaxLevel));
    } else {
        recMax = DownToLevelStep(kA330RecMaxBase -
                                 Limit(0.0, w / kA330MaxWeight * kA330RecMaxWeightTerm, kA330RecMaxWeightTerm));
        const double table = A330Tables.OptimumFlTable->Lookup2D(w, costIndex / 10.0);
        optimum = DownToLevelStep(Limit(kA330MinOptimum, table, static_cast<double>(recMax)));
    }
    FmcRecord->RecMaxFl = recMax;
    FmcRecord->OptimumFl = optimum;
}
