// The FUEL PRED page of the A320 family.
#include "fmgs/mcdu/fuelpred/A320FuelPred.h"

#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"

namespace {

constexpr int32_t kRouteReserveKey = 3;  // LSK 3L
constexpr int32_t kAlternateKey = 4;     // LSK 4L
constexpr int32_t kFinalKey = 5;         // LSK 5L
constexpr int32_t kFobKey = 10;          // LSK 4R
constexpr int32_t kWeightKey = 11;       // LSK 5R

// The screen shows one '%' after "RTE RSV/".
const char kLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " AT      TIME       EFOB", "                        ",
    "                        ", "                        ",
    "RTE RSV/%     ZFW/ZFWCG ", "                        ",
    "ALTN /TIME     FOB      ", "                        ",
    "FINAL/TIME     GW / CG  ", "                        ",
    "EXTRA/TIME  MIN DEST FOB", "                        ",
};

} // namespace

A320FuelPred::A320FuelPred()
    : FuelPred("%Z% McduPages QX5235:01 A320FuelPred.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent, true)
{
}

int32_t A320FuelPred::Update(int32_t key, const char* scratchpadText, int32_t pageId)
{
    if (sharedRecord == nullptr || record == nullptr) {
        return pageId;
    }
    BeginCycle();
    ShowTitle();
    ShowLabels();
    if (IsPreflight()) {
        ShowPlaceholders();
    } else {
        HandleEntry(key, scratchpadText);
        ShowData();
    }
    return EndCycle(key, scratchpadText, pageId);
}

void A320FuelPred::ShowLabels()
{
    SendLabels(kLabels, McduColourCode::White);
}

void A320FuelPred::ShowData()
{
    if (RefreshPredictions() == nullptr) {
        // Without a destination (after landing) the FOB and the gross weight keep their own
        // places of this layout, under FOB and GW / CG (the other layout's places are under
        // " AT" and "RTE RSV/%" here).
        ShowPlaceholders();
        ShowFob(fobSourceText, 3, 13);
        ShowGw(4, 13, McduColourCode::Green);
        return;
    }
    ShowDestination();
    ShowDestinationUtc();
    ShowWeight(1, 19, 0);
    ShowFob(fobSourceText, 3, 13);
    ShowGwCg(4, 18, McduColourCode::Green);
    ShowGw(4, 13, McduColourCode::Green);
    ShowFinalFuel(4);
    ShowExtraFuel(5);
    ShowRouteReserve(2);
    ShowZfwCg(2, 19);
    ShowZfw(2, 13);
    SendText(Item("/", McduColourCode::White, 1, 2, 18));
    ShowAltnFuel(3);
    if (HasAlternate()) {
        ShowAlternateIdent();
        ShowAlternateUtc();
        ShowWeight(2, 19, 1);
        ShowMinDestFob(5);
    }
}

void A320FuelPred::HandleEntry(int32_t key, const char* entry)
{
    if (key == kWeightKey) {
        EnterWeight(entry);
        return;
    }
    if (key == kFobKey) {
        EnterFuelOnBoard(entry);
        return;
    }
    if (performanceManager == nullptr) {
        return;
    }
    double value = 0.0;
    if (key == kRouteReserveKey && GetRouteReserve(entry, &value)) {
        performanceManager->SetRouteReserve(value, StartsWithSlash(entry));
    } else if (key == kAlternateKey && IsScratchPadClr(entry)) {
        performanceManager->ClearAlternateFuel();
    } else if (key == kAlternateKey && GetAltnFuel(entry, &value)) {
        performanceManager->SetAlternateFuel(value);
    } else if (key == kFinalKey && GetFinalFuelOrTime(entry, &value)) {
        performanceManager->SetFinalReserve(value, StartsWithSlash(entry));
    }
}
