// The STAR page of the arrival.
#include "fmgs/mcdu/procedures/ArivalStarPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/procedures/McduProcedureRequest.h"

#include <cstring>

namespace {

// Lists the STARs that suit the destination and approach, and turns a left-hand row key into the
// temporary STAR. On entry from another page the list is read into the state shared by the arrival
// pages; later cycles draw from that copy without touching the file. A cycle draws first, then
// lets the row key choose, and last works out the following page, because stepping on depends on
// what the earlier steps left in the key table.
constexpr int32_t kArivalStarPageOwnId = 55;
constexpr int32_t kArivalStarPageSecOwnId = 84;
constexpr int32_t kArivalStarPageArrivalKind = 0;
constexpr int32_t kArivalStarPageApproachItem = 0;
constexpr int32_t kStarItem = 2;
constexpr uint8_t kLarge = 1;
constexpr uint8_t kArivalStarPageSmallLine = 1;

} // namespace

ArivalStarPage::ArivalStarPage()
    : ArrivalTopPage("%Z% McduPages QX5122:01 ArivalStarPage.cpp $Revision: 1.1 $",
                     "%Z% McduPages QX5122:02 ArivalStarPage.h $Revision: 1.1 $")
{
}

void ArivalStarPage::InitLsk()
{
    ArrivalTopPage::InitLsk();
    lastChosenStar = kNoSelection;
}

uint32_t ArivalStarPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    // The code below uses the data record without testing it again, so this check has to stay
    // first.
    if (!HasPlan()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    const bool fresh = StartCycle(kArivalStarPageOwnId, kArivalStarPageSecOwnId, true);
    ShowArrivalLabels();
    ShowArrivalTitle();
    ShowArrivalSelections();
    ShowTransSelection();
    SendText(Item("APPR", McduColourCode::White, 0, 1, 0, kArivalStarPageSmallLine));
    SendText(Item("<VIAS", McduColourCode::White, kLarge, 1, 0));
    // The read comes before the scrolling is set up, so that the window is bounded by the new
    // count and not by that of the previous runway.
    if (fresh) {
        record->FoundStarCount = ReadStars();
    }
    SetUpScroll(k, 0, Shared().StarCount, kShownRows);
    ShowStars(record->FoundStarCount);
    ShowArrivalPrompts();
    if (record->FoundStarCount >= 1) {
        SelectStar(k);
    }
    SetScratchPad(scratchpadText);
    // A prompt key overrides the step to the next page. EndCycle notes the key after
    // NextArrivalPage has looked at the previous cycle's state, so a held key steps once.
    return EndCycle(k, HandleArrivalPromptKeys(k, NextArrivalPage(k, static_cast<int32_t>(currentId))));
}

int32_t ArivalStarPage::ReadStars()
{
    if (record == nullptr || sharedRecord == nullptr) {
        return 0;
    }
    RoutePageInterface& r = *record;
    ProcedureRequest& request = r.StarRequest;
    SetProcedureFile(request, sharedRecord->control.StarFile);
    SafeCopy(airport, EntryText(r.DestinationIdent, sizeof(r.DestinationIdent)).Get(), sizeof(airport));
    // The approach text without blanks ("ILS26L"): the reader takes its digits and suffix.
    SafeCopy(runway, EntryText(r.ArrivalProcedureNames[kArivalStarPageApproachItem].Text, kSelectionNameLength).Get(),
             sizeof(runway));
    AimProcedureRequest(request, airport, runway, nameBuffers);
    const bool read = RunWithWait([&request](CFltPlanAccess& access) { return access.GetStarList(request); });
    // A failed read leaves no list behind: the STARs of an earlier read are not this runway's.
    ArrivalShared& shared = Shared();
    shared.StarCount = read ? Access().GetProcedureList(shared.Stars, kStarCapacity) : 0;
    return request.Found;
}

void ArivalStarPage::SelectStar(int32_t key)
{
    record->ChosenStar = kNoSelection;
    ArrivalShared& shared = Shared();
    if (key < kLsk3L || key > kLsk5L) {
        return;
    }
    // Rows count from the top of the scroll window: with entry 3 on the first row, L4 gives entry
    // 3 + 1 = 4.
    const int32_t entry = FirstShown() + key - kLsk3L;
    if (entry < 0 || entry >= shared.StarCount || entry >= kStarCapacity) {
        return;
    }
    lastChosenStar = entry;
    const EntryText name(shared.Stars[entry].Name, sizeof(shared.Stars[entry].Name));
    SetArrivalText(kStarItem, name.Get());
    // A zero count makes the APPROACH VIAS page mark the via as "NONE" and move straight on.
    record->ApproachViaCount = 0;
    SelectItem(kArivalStarPageArrivalKind, kStarItem, name.Get());
    shared.SelectedStar = entry;
    entryEnabled[key] = 1;
}
