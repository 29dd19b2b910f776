#pragma once
// PERF CRZ (page id 20, 92 on the secondary flight plan): speed mode, cost index, the managed
// cruise Mach, the destination time and EFOB, the descent cabin rate, the STEP ALTS prompt and,
// in the cruise with a step planned, the first step; the cruise speed preselection before the
// cruise, the phase prompts and the approach-phase activation.
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <cstdint>

class CrzPage : public ClbDesPage {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int32_t kDefaultCabinRate = 350; // ft/min
    // Layouts (DisplayMode): before the cruise, in it with a step planned, in it without.
    static constexpr int32_t kPreviewLayout = 0;
    static constexpr int32_t kStepLayout = 2;
    static constexpr int32_t kCruiseLayout = 3;

    CrzPage();

    // The preselection cleared and the cabin rate back to 350 ft/min.
    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;
    // Clears the calculation flag only.
    void DoCalculations() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
    // Back to the managed cruise speed; the speed-target logic calls it through the page manager.
    void ClearPreselection();

    // Kept for the calculation slot; nothing on this page raises it.
    uint8_t CalculationFlag{};

private:
    int32_t ChooseLayout() const;
    void EnterCabinRate(const char* text);
    void ShowCabinRate();
    void ShowStepAltsPrompt();
    void ShowStepTo();
    int32_t PageKeys(int32_t key, int32_t next);
};
