// PERF GO AROUND: the acceleration altitudes, the prompts and the keys.
#include "fmgs/mcdu/perf/PerfGaPage.h"

#include "fmgs/records/McduPageIds.h"

#include <algorithm>
#include <iterator>

namespace {

// Label and data line of each row.
const char kPerfGaPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "       FLP RETR         ", "       F                ", "       SLT RETR         ", "       S                ",
    "       CLEAN            ", "       O                ", "                        ", "                        ",
    "THR RED/ACC  ENG OUT ACC", "                        ", "                        ", "                        ",
};

} // namespace

PerfGaPage::PerfGaPage()
    : ClbDesPage("%Z% McduPages QX5268:01 PerfGaPage.cpp $Revision: 1.1 $",
                 "%Z% McduPages QX5268:02 PerfGaPage.h $Revision: 1.1 $")
{}

void PerfGaPage::ResetPage()
{
    if (!Altitudes->SetContext(AccelAltsContext{record, secondaryPlan, sharedRecord, side})) {
        Log("PerfGaPage::ResetPage->Acceleration altitudes not set: %s", Altitudes->GetErrorText());
    }
    Altitudes->ResetPage();
}

void PerfGaPage::InitLsk()
{
    std::fill(std::begin(fieldTypes), std::end(fieldTypes), 0);
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
}

int32_t PerfGaPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    if (record == nullptr) {
        return currentId;
    }
    // The secondary copy compares with the active id as well, so there the confirmation never
    // survives a cycle and the activation cannot complete.
    if (GetPreviousPageId() != McduPageId::PerfGaPage) {
        ConfirmApproachPhase = 0;
    }
    const char* const text = scratchpadText != nullptr ? scratchpadText : "";
    int32_t next = TakeKeys(key, text, currentId);
    Altitudes->ProcessEntries(key == 5, key == 11, text);
    ShowPerfTitle("GO AROUND", FmgsPhase::GoAround);
    SendLabels(kPerfGaPageLabels, McduColourCode::White);
    ShowData();

    const bool goAround = FlightPhase() == FmgsPhase::GoAround;
    if (key == 6) {
        next = goAround ? ApproachPhaseKey(next) : PlanId(McduPageId::ApproachPage, McduPageId::SecApproachPage);
    }
    if (key == 12 && goAround) {
        // Whatever the confirmation: NEXT PHASE stays on this page while it is pending.
        next = PlanId(McduPageId::ApproachPage, McduPageId::SecApproachPage);
    }
    return next;
}

void PerfGaPage::ShowData()
{
    constexpr int32_t kGoAroundSet = 2;
    ShowFSpeed(kGoAroundSet);
    ShowSSpeed(kGoAroundSet);
    ShowGreenDotSpeed(kGoAroundSet);
    if (FlightPhase() == FmgsPhase::GoAround) {
        if (ConfirmApproachPhase != 0) {
            ShowConfirmApproachPhase();
        } else {
            ShowActivateApproachPhase();
        }
        ShowNextPhase();
    } else {
        ShowPrevPhase();
    }
    Altitudes->ShowThrRedAcc();
    Altitudes->ShowEngOutAcc();
}
