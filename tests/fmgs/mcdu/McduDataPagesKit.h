#pragma once
// The fixture of the RTA, ACARS FUNCTION, NO FUNCTION and stored data page tests: both page
// managers over heap records with the sample navigation data (the page-manager fixture), the
// sample plan EGLL - BIG - DET - DVR - LFPG in preflight, and presses made as a pilot makes them.
#include "McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <string>

class McduDataPagesKit : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        BuildSamplePlan();
        record->HostInputs.FlightPhase = 1;
        CMcduBasePage::SetA330Limits();
    }
    static std::string Trimmed(const std::string& text)
    {
        const size_t first = text.find_first_not_of(' ');
        const size_t last = text.find_last_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }
    std::string Title(int side = 0) const { return Trimmed(TitleLine(side).substr(0, 23)); }
    uint32_t Page(int side = 0) const { return mcdu[side]->GetCurrentPageId(); }
    // A press with cycles without a key before and after: a page's key latch and the base's
    // line-select latch re-arm on two cycles without a key on that page.
    void Tap(uint32_t key, const char* scratchpad = "", int side = 0)
    {
        Idle(side, 2);
        Press(key, scratchpad, side);
        Idle(side);
    }
    std::string HelpText() const { return std::string(helpText, strnlen(helpText, CMcduBasePage::kHelpTextSize)); }
    // The scratchpad text the last page asked for (Type I pending text), cleared for the next one.
    std::string TakePendingText(int side = 0)
    {
        TypeOneRequestBlock& r = record->TypeOneRequests[side];
        std::string text(r.TypeOnePendingText, strnlen(r.TypeOnePendingText, sizeof(r.TypeOnePendingText)));
        r.TypeOnePendingText[0] = '\0';
        r.TypeOnePending = 0;
        return text;
    }
    std::string ShownMessage(int side = 0) const
    {
        const FmgsMessageRecord& line = record->MessageRecord[side];
        return std::string(line.Text, strnlen(line.Text, sizeof(line.Text)));
    }
};
