#pragma once
// PERF DES (page id 21, 93 on the secondary flight plan): speed mode, cost index, the PRED TO
// level, the managed descent speed and Mach, the selected speed in the descent, the destination
// time and EFOB, and the phase prompts. Before the descent it takes the cost index and a managed
// descent speed or Mach, and "CLR" restores either to the value saved before.
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include <cstdint>

class DesPage : public ClbDesPage {
public:
    static constexpr int32_t kFieldTypes[kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    static constexpr double kDefaultDescentMach = 0.6;
    // A CAS entry is turned into a Mach at this altitude (m) when the plan has no top of descent.
    static constexpr double kDefaultReferenceAltitude = 10000.0;
    // Speed entries from here on are Mach x 1000; below, knots CAS.
    static constexpr int32_t kFirstMachEntry = 401;

    DesPage();

    // The saved cost index 0 and Mach 0.6; the first-time capture armed again.
    void ResetPage() override;
    // Targets only (6L PERF CRZ, 6R PERF APPR); no field.
    void InitLsk() override;
    void ShowData() override;
    // The speed of the selected descent prediction slot.
    void DoCalculations() override;
    int32_t Update(int32_t key, const char* scratchpadText, int32_t currentId);

    int32_t SavedCostIndex{};
    double SavedDescentMach{kDefaultDescentMach};
    uint8_t SavedValuesTaken{};

private:
    void EnterCostIndex(const char* text);
    void EnterDescentSpeed(const char* text);
    void ShowPhasePrompts();
    void ShowSelectedSpeed();
    int32_t PageKeys(int32_t key, const char* text, int32_t next);
};
