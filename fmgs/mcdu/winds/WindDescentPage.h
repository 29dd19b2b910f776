#pragma once
// DESCENT WIND (page id 62, secondary 87): the descent wind list (list 2), editable up to and
// including the cruise and after the flight (done); 4R leads to CRUISE WIND AT before the descent.
#include "fmgs/mcdu/winds/WindPage.h"

#include <cstdint>

class WindDescentPage : public WindPage {
public:
    WindDescentPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void InitLsk() override;
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();
    void ShowPrevPhasePrompt();
    // Read-only from the descent to the go-around and in any phase past done.
    static bool IsReadOnlyPhase(uint32_t phase);

private:
    uint8_t readOnly{};
};
