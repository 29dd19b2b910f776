// The FUEL PRED entries shared by both layouts: the fuel on board or its source, and the gross
// weight and CG; and the keys of the A330 layout.
#include "fmgs/mcdu/fuelpred/FuelPred.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"

namespace {

constexpr int32_t kWeightKey = 3;  // LSK 3L
constexpr int32_t kFobKey = 9;     // LSK 3R

} // namespace

void FuelPred::HandleEntry(int32_t key, const char* entry)
{
    if (key == kWeightKey) {
        EnterWeight(entry);
    } else if (key == kFobKey) {
        EnterFuelOnBoard(entry);
    }
}

void FuelPred::EnterFuelOnBoard(const char* entry)
{
    int32_t source = fobSource;
    double tonnes = 0.0;
    if (!GetFobEntry(entry, &source, &tonnes)) {
        // "/FF", "/FQ" and both: only the source changes; any other text was refused.
        fobSource = source;
        return;
    }
    if (performanceManager == nullptr) {
        return;
    }
    if (BlockFuelEntered(*record) == 0) {
        BlockFuelEntered(*record) = 1;
        BlockFuel(*record) = tonnes;
        performanceManager->SetBlockFuel(tonnes);
    }
    performanceManager->SetFuelOnBoard(tonnes);
    performanceManager->UpdateEfob();
    performanceManager->SetWeightChanged();
    performanceManager->UpdateWeights();
    if (routeManager != nullptr) {
        routeManager->RecalculateRoute();
    }
    performanceManager->UpdateWeights();
    performanceManager->ComputeApproachSpeeds();
}

void FuelPred::EnterWeight(const char* entry)
{
    if (performanceManager == nullptr || entry == nullptr || entry[0] == '\0') {
        return;
    }
    double gw = 0.0;
    double cg = 0.0;
    if (StartsWithSlash(entry)) {
        if (!GetSlashCg(entry, &cg)) {
            return;
        }
        performanceManager->SetGrossWeightCg(cg);
        performanceManager->SetWeightChanged();
        CgEntered(*record) = 1;
    } else if (HasSlash(entry)) {
        if (!GetGrossWeightAndCg(entry, &cg, &gw)) {
            return;
        }
        performanceManager->SetGrossWeight(gw);
        performanceManager->SetGrossWeightCg(cg);
        performanceManager->SetWeightChanged();
        WeightsEntered(*record) = 1;
        CgEntered(*record) = 1;
    } else {
        if (!GetGrossWeight(entry, &gw)) {
            return;
        }
        performanceManager->SetGrossWeight(gw);
        performanceManager->SetWeightChanged();
        WeightsEntered(*record) = 1;
    }
    performanceManager->UpdateWeights();
    performanceManager->ComputeApproachSpeeds();
}
