// CLIMB WIND: the climb list, its HISTORY WIND prompt and the read-only climb phases.
#include "fmgs/mcdu/winds/WindClimbPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"

#include <cstring>

namespace {

constexpr int32_t kWindClimbPageFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    0, CMcduBasePage::FieldGoToPage, 0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPage, 0, 0,
};
// Keys count 1 to 6 down the left side and 7 to 12 down the right, with 0 when none is pressed.
// The field type table above runs row by row instead (1L, 1R, 2L), so key 7 belongs to its index 1
// and key 11 to its index 9.
constexpr int32_t kHistoryKey = 7;   // LSK 1R
constexpr int32_t kCruiseKey = 11;   // LSK 5R

const char kWindClimbPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " TRU  WIND/ALT          ", "                        ", "                   WIND ", "                REQUEST ",
    "                        ", "                        ", "                        ", "                        ",
    "                    NEXT", "                  PHASE>", "                        ", "                        ",
};

} // namespace

WindClimbPage::WindClimbPage()
    : WindPage("%Z% McduPages QX5241:01 WindClimbPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kWindClimbPageFieldTypes, sizeof(fieldTypes));
}

bool WindClimbPage::IsReadOnlyPhase(uint32_t phase)
{
    // The test relies on the numeric order of FmgsPhase. Unknown lies below TakeOff, so a page
    // without a data record counts as editable.
    return !(phase <= FmgsPhase::TakeOff || phase == FmgsPhase::Done);
}

void WindClimbPage::InitLsk()
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    // Targets are indexed by key number. The active or secondary cruise page is chosen here once,
    // since tablesSet keeps Update from filling the tables again.
    targets[kHistoryKey] = static_cast<int32_t>(McduPageId::WindHistoryPage);
    targets[kCruiseKey] = static_cast<int32_t>(IsSecondaryPlan() ? McduPageId::SecCWindCruisePage
                                                                 : McduPageId::CWindCruisePage);
    tablesSet = 1;
}

void WindClimbPage::ShowTitle()
{
    SendTitle(Item(IsSecondaryPlan() ? "SEC CLIMB WIND" : "CLIMB WIND", McduColourCode::White, 1, 0, 0));
}

void WindClimbPage::ShowLabels()
{
    SendLabels(kWindClimbPageLabels, McduColourCode::White);
}

void WindClimbPage::ShowHistoryPrompt()
{
    // Outside preflight neither the text nor the key is offered; Update has already cleared the
    // key flag.
    if (FlightPhase() != FmgsPhase::Preflight) {
        return;
    }
    navigationEnabled[kHistoryKey] = 1;
    SendText(Item("HSITORY", McduColourCode::White, 0, 0, 17, 1));
    SendText(Item("WIND", McduColourCode::Green, 1, 0, 19));
    SendText(Item(">", McduColourCode::White, 1, 0, 23));
}

void WindClimbPage::ShowData()
{
    if (!IsSecondaryPlan()) {
        ShowHistoryPrompt();
    }
    for (int32_t row = 0; row < kEntries; ++row) {
        ShowClimbWind(row, readOnly != 0);
    }
}

int32_t WindClimbPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    if (tablesSet == 0) {
        InitLsk();
    }
    // Cleared before ShowData, which sets it again through ShowHistoryPrompt on the active plan in
    // preflight. Clearing it afterwards would disable the prompt just drawn.
    navigationEnabled[kHistoryKey] = 0;
    ShowTitle();
    ShowLabels();
    ShowData();
    readOnly = IsReadOnlyPhase(FlightPhase()) ? 1 : 0;
    // The phase is evaluated just before the edit, so a key pressed in the first read-only cycle
    // no longer changes the list.
    EditList(kClimbList, key, entry, readOnly != 0);
    return FinishCycle(key, entry, currentId);
}
