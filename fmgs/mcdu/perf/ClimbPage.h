#pragma once
// PERF CLB (page id 19, 91 on the secondary flight plan): speed mode, cost index, the climb speed
// preselection (before the climb) or the selected speed (in it), the PRED TO predictions for the
// managed, selected and expedite climb, the managed climb speed and Mach, the take-off derate, the
// phase prompts and the approach-phase activation.
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <cstdint>

class ClimbPage : public ClbDesPage {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 7};

    ClimbPage();

    // The preselection cleared and the cost index 0 (its entered flag stays).
    void ResetPage() override;
    void InitLsk() override;
    void ShowData() override;
    // The selected slot's speed: the selected speed in the climb, else a knots preselection.
    void DoCalculations() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);
    // Back to the managed climb speed; the speed-target logic calls it through the page manager.
    void ClearPreselection();

private:
    void ShowSelectedOrPreselection();
    void ShowPhasePrompts();
    void ComputeCyclePrediction();
    void ShowPredictions();
    // Only for engine options 0 to 2; any other clears both derates.
    void ShowDerate();
    void EnterDerate(const char* text);
    bool HasDerate() const;
};
