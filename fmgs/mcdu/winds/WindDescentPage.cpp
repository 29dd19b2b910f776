// DESCENT WIND: the descent list, its PREV PHASE prompt and the read-only descent phases.
#include "fmgs/mcdu/winds/WindDescentPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/records/McduPageIds.h"

#include <cstring>

namespace {

constexpr int32_t kWindDescentPageFieldTypes[CMcduBasePage::kLskCount] = {
    // 1L, 1R, 2L, 2R, ... 6L, 6R
    0, 0, 0, 0, 0, 0, 0, CMcduBasePage::FieldGoToPage, 0, 0, 0, 0,
};
constexpr int32_t kFirstRightKey = 7;  // LSK 1R
// Right-hand keys start at 7, so 4R is key 10, while the row-by-row field type table above holds
// 4R at index 7. Moving the prompt means changing both places.
constexpr int32_t kWindDescentPageCruiseKey = 10;     // LSK 4R

const char kWindDescentPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    " TRU  WIND/ALT          ", "                        ", "                   WIND ", "                REQUEST ",
    "                        ", "                        ", "                  PREV  ", "                  PHASE>",
    "                        ", "                        ", "                        ", "                        ",
};

} // namespace

WindDescentPage::WindDescentPage()
    : WindPage("%Z% McduPages QX5242:01 WindDescentPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
    std::memcpy(fieldTypes, kWindDescentPageFieldTypes, sizeof(fieldTypes));
}

bool WindDescentPage::IsReadOnlyPhase(uint32_t phase)
{
    // As on the climb page, the comparison depends on the order of the phase numbers; Unknown
    // falls below Cruise and therefore leaves the list editable.
    return !(phase <= FmgsPhase::Cruise || phase == FmgsPhase::Done);
}

void WindDescentPage::InitLsk()
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    // The target depends on the plan this page serves and is set once, in the first cycle. Whether
    // the key may be used is decided in each cycle by Update.
    targets[kWindDescentPageCruiseKey] = static_cast<int32_t>(IsSecondaryPlan() ? McduPageId::SecCWindCruisePage
                                                                 : McduPageId::CWindCruisePage);
    tablesSet = 1;
}

void WindDescentPage::ShowTitle()
{
    SendTitle(Item(IsSecondaryPlan() ? "SEC DESCENT WIND" : "DESCENT WIND", McduColourCode::White, 1, 0, 0));
}

void WindDescentPage::ShowLabels()
{
    SendLabels(kWindDescentPageLabels, McduColourCode::White);
}

// Both words go to column 18 of row 3, where the label table already holds the same words, so the
// two places must be moved together.
void WindDescentPage::ShowPrevPhasePrompt()
{
    SendText(Item("PREV", McduColourCode::White, 0, 3, 18, 1));
    SendText(Item("PHASE>", McduColourCode::White, 1, 3, 18));
}

void WindDescentPage::ShowData()
{
    for (int32_t row = 0; row < kEntries; ++row) {
        ShowDescentWind(row, readOnly != 0);
    }
}

int32_t WindDescentPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    if (tablesSet == 0) {
        InitLsk();
    }
    // This page has no prompt at 1R, so the key is kept disabled in every cycle.
    navigationEnabled[kFirstRightKey] = 0;
    ShowTitle();
    ShowLabels();
    ShowData();
    const uint32_t phase = FlightPhase();
    // Prompt and key are switched together: up to and including the cruise the crew can step back
    // to the cruise winds, and from the descent to done the key is disabled.
    if (phase <= FmgsPhase::Cruise) {
        ShowPrevPhasePrompt();
        navigationEnabled[kWindDescentPageCruiseKey] = 1;
    } else if (phase <= FmgsPhase::Done) {
        navigationEnabled[kWindDescentPageCruiseKey] = 0;
    }
    readOnly = IsReadOnlyPhase(phase) ? 1 : 0;
    // Uses the phase read in this cycle, so the list is closed to typing and CLR as soon as the
    // descent begins.
    EditList(kDescentList, key, entry, readOnly != 0);
    return FinishCycle(key, entry, currentId);
}
