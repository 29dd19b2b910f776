#pragma once
// The fixture of the RTA, ACARS FUNCTION, NO FUNCTION and stored data page tests: the managed-page
// kit (both managers over the sample navigation data and runways, a screen blanked before each
// cycle) with the sample plan EGLL - BIG - DET - DVR - LFPG in preflight, and presses made as a
// pilot makes them.
#include "McduManagedPageKit.h"

#include "fmgs/records/McduPageIds.h"

#include <string>

class McduDataPagesKit : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        BuildSamplePlan();
        record->HostInputs.FlightPhase = 1;
        CMcduBasePage::SetA330Limits();
    }
    // The title without the page arrow and the blanks around it.
    std::string Title(int side = 0) const
    {
        const std::string text = TitleLine(side).substr(0, 23);
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : Trimmed(text.substr(first));
    }
    uint32_t Page(int side = 0) const { return mcdu[side]->GetCurrentPageId(); }
    // A press with cycles without a key before and after: a page's key latch and the base's
    // line-select latch re-arm on two cycles without a key on that page.
    void Tap(uint32_t key, const char* scratchpad = "", int side = 0)
    {
        Idle(side, 2);
        Press(key, scratchpad, side);
        Idle(side);
    }
};
