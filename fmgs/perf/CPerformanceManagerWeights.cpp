/*
 * Keeps the aircraft's weights and centre of gravity consistent between the manager's own members
 * and the shared FmcRecord, in kg and % MAC. Pilot entries arrive in tonnes, are converted and
 * written to the record, and ComputeWeights then derives the gross, take-off and landing weights,
 * in preflight only. UpdateWeights rebuilds the derived weights from the record without that phase
 * check, and WeightBurnStep lowers the gross weight in flight. The weights held in the members
 * also drive the F, S and green dot speed lookups, which are spread over successive calls.
 */
#include "fmgs/perf/CPerformanceManager.h"

#include "base/numerics/Table.h"
#include "fmgs/perf/PerformanceUnits.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>

namespace {
constexpr double kDefaultZfw = 128950.0;           // kg
constexpr double kFuelPerRouteMetre = 0.0085;      // kg per metre of route without a block-fuel entry
constexpr double kWeightChangeThreshold = 100.0;   // kg
constexpr double kCgEcho = 23.8;                   // % MAC shown after a weight computation
constexpr double kMinBurnStep = 0.0001;            // s
constexpr double kMinSpeedLookupWeight = 10.0;     // kg
constexpr int32_t kTakeOffLookup = 0;
constexpr int32_t kLandingLookup = 10;
constexpr int32_t kSecondLandingLookup = 20;

// Take-off is not among these phases, so WeightBurnStep already burns fuel off the gross weight
// during the take-off roll.
bool IsOnGroundPhase(uint32_t phase)
{
    return phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight || phase == FmgsPhase::Done;
}
} // namespace

// The record is written before ComputeWeights runs, because that method reloads Zfw from the
// record at its end; with the order reversed the old value would replace the new entry.
void CPerformanceManager::SetZfw(double tonnes)
{
    Zfw = tonnes * 1000.0;
    if (FmcRecord != nullptr) {
        FmcRecord->ZeroFuelWeightKg = Zfw;
    }
    ComputeWeights();
}

void CPerformanceManager::SetZfwCg(double percentMac)
{
    if (FmcRecord != nullptr) {
        ZfwCg(*FmcRecord) = percentMac;
    }
    ComputeWeights();
}

// The fuel is taken as known and the ZFW as the remainder: an entry of 200 t with 50000 kg on
// board gives a ZFW of 150000 kg. The Zfw member follows when the record is next read back.
void CPerformanceManager::SetGrossWeight(double tonnes)
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->ZeroFuelWeightKg = tonnes * 1000.0 - FuelOnBoard;
    FmcRecord->GrossWeight = tonnes * 1000.0;
    FmcRecord->GrossWeightLarge = 1;
}

void CPerformanceManager::SetGrossWeightCg(double percentMac)
{
    if (FmcRecord == nullptr) {
        return;
    }
    // The entry is kept as an offset from the host's CG, so the shown value goes on following the
    // host. Entering 25.0 while the host gives 24.0 stores 1.0, and a host value of 24.5 later
    // yields 25.5.
    CgOffset = percentMac - FmcRecord->HostCg;
    ComputeGrossWeightCg();
    ComputeWeights();
}

void CPerformanceManager::SetWeightChanged()
{
    WeightChanged = 1;
}

void CPerformanceManager::UpdateWeights()
{
    if (FmcRecord == nullptr || RouteManager == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    const CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    // Without a destination the EFOB counts as zero and the landing weight equals the ZFW.
    const double destinationEfob = destination != nullptr ? destination->GetEfob() : 0.0;
    FuelOnBoard = r.FuelOnBoard;
    Zfw = r.ZeroFuelWeightKg;
    GrossWeight = Zfw + FuelOnBoard;
    r.TakeOffWeight = r.GrossWeight - r.TaxiFuel;
    r.LandingWeight = destinationEfob + r.ZeroFuelWeightKg;
    TakeWeightsFromRecord();
}

// This getter and the three below read the record, not the members of the same name, and return 0
// without a record.
double CPerformanceManager::GetGrossWeight() const
{
    return FmcRecord != nullptr ? FmcRecord->GrossWeight : 0.0;
}

double CPerformanceManager::GetGrossWeightCg() const
{
    return FmcRecord != nullptr ? FmcRecord->GrossWeightCg : 0.0;
}

double CPerformanceManager::GetTakeOffWeight() const
{
    return FmcRecord != nullptr ? FmcRecord->TakeOffWeight : 0.0;
}

double CPerformanceManager::GetLandingWeight() const
{
    return FmcRecord != nullptr ? FmcRecord->LandingWeight : 0.0;
}

void CPerformanceManager::ResetWeights()
{
    Zfw = kDefaultZfw;
    FuelOnBoard = 0.0;
    TakeOffWeight = 0.0;
    LandingWeight = 0.0;
    BlockFuel = 0.0;
    CgOffset = 0.0;
}

// Needs a non-null FmcRecord, which the callers test first. The gross weight is summed again here
// and not copied from the record.
void CPerformanceManager::TakeWeightsFromRecord()
{
    const RoutePageInterface& r = *FmcRecord;
    TakeOffWeight = r.TakeOffWeight;
    FuelOnBoard = r.FuelOnBoard;
    LandingWeight = r.LandingWeight;
    BlockFuel = r.BlockFuelKg;
    Zfw = r.ZeroFuelWeightKg;
    GrossWeight = Zfw + FuelOnBoard;
}

void CPerformanceManager::WriteWeightEchoes(double cg)
{
    FmcRecord->WeightsEchoFob = FuelOnBoard;
    FmcRecord->WeightsEchoGrossWeight = GrossWeight;
    FmcRecord->WeightsEchoCg = cg;
}

// The gross weight is rewritten before the take-off weight is taken from it, so that a new ZFW or
// block reaches the take-off and landing weights in the same computation (the landing weight is
// the take-off weight less the trip: the EFOBs start from the block less the taxi fuel).
void CPerformanceManager::ComputeWeights()
{
    if (FmcRecord == nullptr || RouteManager == nullptr || FmcRecord->HostInputs.FlightPhase != FmgsPhase::Preflight) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    // Without a block entry the fuel is estimated from the route length: 1,000,000 m gives 8500
    // kg.
    if (BlockFuelEntered(r) == 0) {
        FuelOnBoard = kFuelPerRouteMetre * RouteManager->GetRouteDistance();
    }
    PreviousTakeOffWeight = TakeOffWeight;
    TakeOffWeight = Zfw + FuelOnBoard;
    // Differences in either direction count, but one of exactly 100 kg does not. The flag stays
    // set until RefreshWeightsFromFob clears it.
    if (std::fabs(TakeOffWeight - PreviousTakeOffWeight) > kWeightChangeThreshold) {
        WeightChanged = 1;
    }
    GrossWeight = Zfw + FuelOnBoard;
    WriteWeightEchoes(r.HostCg);

    r.GrossWeight = r.ZeroFuelWeightKg + r.FuelOnBoard;
    r.TakeOffWeight = r.GrossWeight - r.TaxiFuel;
    const CWayPoint* const destination = RouteManager->GetDestinationWayPoint();
    // With no destination the record keeps its last landing weight, unlike in UpdateWeights.
    if (destination != nullptr) {
        r.LandingWeight = destination->GetEfob() + r.ZeroFuelWeightKg;
    }

    TakeWeightsFromRecord();
    WriteWeightEchoes(kCgEcho);
}

// Accepts the current fuel as the new basis: the echoes are rewritten with the host's CG and the
// pending weight change is dropped. The record's own gross weight is left alone.
void CPerformanceManager::RefreshWeightsFromFob()
{
    if (FmcRecord == nullptr) {
        return;
    }
    RoutePageInterface& r = *FmcRecord;
    r.WeightsEchoFob = r.FuelOnBoard;
    GrossWeight = r.FuelOnBoard + Zfw;
    FuelOnBoard = r.FuelOnBoard;
    WeightChanged = 0;
    r.WeightsEchoGrossWeight = GrossWeight;
    r.WeightsEchoCg = r.HostCg;
}

void CPerformanceManager::ComputeGrossWeightCg()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->GrossWeightCg = FmcRecord->HostCg + CgOffset;
    FmcRecord->GrossWeightCgLarge = 1;
}

// On the ground the gross weight is recomputed as ZFW plus fuel whatever dt is; in flight it is
// integrated from the fuel flow, so each call depends on the result of the one before. False means
// that nothing was changed.
bool CPerformanceManager::WeightBurnStep(double dt, double factor)
{
    if (FmcRecord == nullptr) {
        return false;
    }
    RoutePageInterface& r = *FmcRecord;
    if (IsOnGroundPhase(r.HostInputs.FlightPhase)) {
        r.GrossWeight = r.ZeroFuelWeightKg + r.FuelOnBoard;
        return true;
    }
    // Written as a negated comparison so that a NaN dt is refused too.
    if (!(dt >= kMinBurnStep)) {
        return false;
    }
    ComputeGrossWeightCg();
    // The flow is per hour and dt in seconds: 7200 kg/h over 0.5 s with a factor of 1 removes 1
    // kg.
    r.GrossWeight -= r.HostInputs.TotalFuelFlow / 3600.0 * dt * factor;
    return true;
}

Table* CPerformanceManager::FSpeedTableOfType()
{
    return IsA320Family != 0 ? A320Tables.FSpeedTable : A330Tables.FSpeedTable;
}

Table* CPerformanceManager::SSpeedTableOfType()
{
    return IsA320Family != 0 ? A320Tables.SSpeedTable : A330Tables.SSpeedTable;
}

// Fills F, S and green dot speed in that order, in knots. For the A320 family green dot comes from
// GreenDotCas, converted from m/s, and does not depend on the weight passed in.
void CPerformanceManager::CharacteristicSpeedsAt(double weight, double (&speeds)[3])
{
    speeds[0] = FSpeedTableOfType()->Lookup1D(weight);
    speeds[1] = SSpeedTableOfType()->Lookup1D(weight);
    speeds[2] = IsA320Family != 0 ? GreenDotCas * perfunits::kMsToKnots : A330Tables.GreenDotTable->Lookup1D(weight);
}

// Each call advances a counter and at most one speed set is looked up: set 0 from the take-off
// weight at count 0, sets 1 and 2 from the landing weight at counts 10 and 20. A weight under 10
// kg counts as not yet known, and its set keeps the old speeds.
void CPerformanceManager::LookUpCharacteristicSpeeds()
{
    SpeedLookupCounter += 1;
    // The count runs from 0 to kSpeedLookupCycle inclusive, so a set comes round again after
    // kSpeedLookupCycle + 1 calls.
    if (SpeedLookupCounter > static_cast<int32_t>(kSpeedLookupCycle)) {
        SpeedLookupCounter = 0;
    }
    if (FmcRecord == nullptr) {
        return;
    }
    int32_t set = -1;
    double weight = 0.0;
    if (SpeedLookupCounter == kTakeOffLookup && TakeOffWeight >= kMinSpeedLookupWeight) {
        set = 0;
        weight = TakeOffWeight;
    } else if ((SpeedLookupCounter == kLandingLookup || SpeedLookupCounter == kSecondLandingLookup) &&
               LandingWeight >= kMinSpeedLookupWeight) {
        set = SpeedLookupCounter == kLandingLookup ? 1 : 2;
        weight = LandingWeight;
    }
    if (set < 0) {
        return;
    }
    double speeds[3];
    CharacteristicSpeedsAt(weight, speeds);
    for (int i = 0; i < 3; ++i) {
        // The take-off speeds are also kept in the member in knots, while the record takes every
        // set in m/s.
        if (set == 0) {
            TakeOffCharacteristicSpeeds[i] = speeds[i];
        }
        FmcRecord->CharacteristicSpeeds[set][i] = speeds[i] * perfunits::kKnotsToMs;
    }
}
