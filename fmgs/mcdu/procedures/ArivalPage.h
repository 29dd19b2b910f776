#pragma once
// The ARRIVAL page (page id 54; 83 on the secondary plan): the approaches to the destination's
// runways, the runways first and then an RNAV approach for each ILS runway. Choosing one makes it
// the temporary approach, checks it against a manually tuned ILS and prepares the automatic ILS
// tuning of the approach (active plan only), and steps on to the STAR page.
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include <cstdint>

class ArivalPage : public ArrivalTopPage {
public:
    static constexpr int32_t kMaxApproaches = 19;

    ArivalPage();

    uint32_t Update(uint32_t key, const char* scratchpadText, uint32_t currentId);
    void ResetPage() override;

    // The approach list of the destination into the data record; the number of approaches.
    int32_t GetApproaches();
    // The chosen approach against a manually tuned ILS, then the approach ILS tuning request.
    void CheckApproachIls();
    int32_t GetApproachCount() const { return approachCount; }

private:
    void ShowApproaches();
    void SelectApproach(int32_t key);

    int32_t approachCount{};
    int32_t rowTable[kShownRows]{-1, -1, -1};
    char approachText[kSelectionNameLength]{};
};
