#pragma once
// INIT B: the weights and fuel of the flight before engine start (taxi fuel, ZFW and its CG, block
// fuel, route reserve, alternate and final fuel, trip wind) and the fuel-planning exchange with the
// performance manager, which holds and computes every fuel value. Page 17 on the active flight
// plan, 79 on the secondary one; once airborne or with the engines running it hands over to FUEL
// PRED.
//
// The fuel-planning exchange runs through the data record's FuelPlanningState alone: this page
// writes 0 (idle) and 1 (requested) and reads 2 (computing), 3 (done, the proposal in
// PlannedBlockFuel) and 4 (failed); the performance manager's PlanFuel moves it on.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class Init2Page : public CMcduBasePage {
public:
    // PageState: the title shown.
    static constexpr int32_t kStateInit = 0;
    static constexpr int32_t kStateFuelPrediction = 1;  // a block fuel exists
    static constexpr int32_t kStateFuelPlanning = 2;    // a planning request runs

    Init2Page();

    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;

    int32_t Update(int32_t key, const char* scratchpadText, int32_t pageId);

    int32_t GetPageState() const { return pageState; }
    bool IsFuelPlanningAvailable() const { return fuelPlanningAvailable != 0; }

private:
    void HandleEntry(int32_t key, const char* text);
    void EnterZfwAndCg(const char* text);
    void StoreZfw(double tonnes);
    void StoreCg(double cg);
    void EnterFuelPlanning();
    void ApplyTripWind();
    void ShowBlockFuel();
    void ShowPlanningPrompt();
    void ShowTripAndTime();
    void ShowWeight(int32_t row, double kilograms);
    void ShowTripWind();
    void ShowZfwAndCg();

    uint8_t initialised{};
    int32_t pageState{};
    uint8_t fuelPlanningAvailable{};
    uint8_t taxiEnteredHere{};
    char titlePrefix[5]{" "};
    uint8_t keyReleased{1};
};
