// The APPROACH VIAS page of the arrival.
#include "fmgs/mcdu/procedures/ArivalViaPage.h"

#include "base/record/McduRecords.h"
#include "fmgs/mcdu/framework/McduEntryText.h"

namespace {

// Settles the approach via between the STAR and the transition page. Without vias, a single cycle
// marks the via and returns the transition page's id, needing no key. With vias it stays, draws up
// to three of them and handles the row and prompt keys like its sister pages.
constexpr int32_t kArivalViaPageOwnId = 56;
constexpr int32_t kArivalViaPageSecOwnId = 85;
constexpr int32_t kTransitionPage = 57;
constexpr int32_t kSecTransitionPage = 97;
constexpr int32_t kArivalViaPageArrivalKind = 0;
constexpr int32_t kViaItem = 1;
constexpr int32_t kViaNameSize = 16;
constexpr uint8_t kArivalViaPageLarge = 1;
constexpr uint8_t kArivalViaPageSmallLine = 1;

} // namespace

// The page registers under the STAR page's source ident.
ArivalViaPage::ArivalViaPage()
    : ArrivalTopPage("%Z% McduPages QX5122:01 ArivalStarPage.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5123:02 ArivalViaPage.h $Revision: 1.1 $")
{
}

int32_t ArivalViaPage::ViaCount() const
{
    // An erased arrival leaves -1 here, which counts as no vias; the upper limit keeps the row
    // loop inside the record's array.
    const int32_t count = record->ApproachViaCount;
    return count < 0 ? 0 : (count > kFmgsApproachVias ? kFmgsApproachVias : count);
}

uint32_t ArivalViaPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!HasPlan()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    StartCycle(kArivalViaPageOwnId, kArivalViaPageSecOwnId, false);
    ShowArrivalLabels();
    SendTitle(Item(secondaryPlan != 0 ? "SEC APPROACH VIAS" : "APPROACH VIAS", McduColourCode::White, kArivalViaPageLarge, 0, 0));
    SendPageArrow(1, McduColourCode::White);
    SendText(Item("APPR   AVAILABLE", McduColourCode::White, 0, 1, 0));
    SendText(Item("VIAS", McduColourCode::White, kArivalViaPageLarge, kFirstListRow, 0, kArivalViaPageSmallLine));
    ShowVias();
    SetScratchPad(scratchpadText);
    int32_t next = static_cast<int32_t>(currentId);
    if (ViaCount() >= 1) {
        ShowArrivalSelections();
        SetUpScroll(k, 0, ViaCount(), kShownRows);
        ShowArrivalPrompts();
        // The previous cycle must have been without a key, so a key held down selects once.
        if (keyReleased != 0 && k >= kLsk3L && k <= kLsk5L) {
            SelectVia(k - kLsk3L);
        }
        next = HandleArrivalPromptKeys(k, NextArrivalPage(k, next));
    } else {
        // No vias: the via is "NONE" and the transition page, where the STAR goes into the
        // temporary flight plan, follows at once.
        SelectVia(0);
        // The prompt keys are not consulted on this path, because the page is left in the same
        // cycle.
        next = PlanId(kTransitionPage, kSecTransitionPage);
    }
    return EndCycle(k, next);
}

void ArivalViaPage::ShowVias()
{
    const int32_t count = ViaCount();
    for (int32_t row = 0; row < kShownRows && row < count; ++row) {
        const EntryText name(record->ApproachVias[row], kViaNameSize);
        McduTextItem item = Item("", McduColourCode::Cyan, kArivalViaPageLarge, kFirstListRow + row, 0);
        SendFormatted(item, "%c%s", '{', name.Get());
    }
}

void ArivalViaPage::SelectVia(int32_t n)
{
    // With an empty list the call is SelectVia(0) and 0 >= 0 holds, so the via becomes "NONE". A
    // count of -1 fails the test, and the via merely loses its temporary mark.
    if (record->ApproachViaCount >= n) {
        SetArrivalText(kViaItem, "NONE");
        SelectItem(kArivalViaPageArrivalKind, kViaItem, "NONE");
        return;
    }
    record->ArrivalSelection[kViaItem].Temporary = 0;
}
