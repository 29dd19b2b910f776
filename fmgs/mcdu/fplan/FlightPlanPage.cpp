// The F-PLN page: the cycle, the scrolling and layout switch, the title and the lines.
#include "fmgs/mcdu/fplan/FlightPlanPage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

#include <algorithm>
#include <cstring>

namespace {

// Fewer waypoints than this scroll without wrapping.
constexpr int32_t kShortPlan = 5;
constexpr char kBlank[CMcduBasePage::kTextSize] = "                        ";

} // namespace

FlightPlanPage::FlightPlanPage()
    : CMcduBasePage("%Z% McduPages QX5101:01 FlightPlanPage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5101:02 FlightPlanPage.h $Revision: 1.1 $")
{
}

// The page keeps its scroll position, layout and pending insertion through a reset.
void FlightPlanPage::ResetPage() {}

void FlightPlanPage::DoCalculations() {}

void FlightPlanPage::InitLsk()
{
    std::copy(std::begin(secondaryPlan != 0 ? kSecondaryTargets : kActiveTargets),
              std::end(secondaryPlan != 0 ? kSecondaryTargets : kActiveTargets), std::begin(Targets));
    FlightPlanLines.Initialise(ShowFlightPlanInit{side, record, routeManager, sharedRecord});
    Chooser.Initialise(sharedRecord, side, record, navAidManager);
    Initialised = 1;
}

void FlightPlanPage::SetScrollPosition(int32_t index)
{
    if (index >= 0) {
        ScrollIndex = index;
    }
}

uint32_t FlightPlanPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    const int32_t current = static_cast<int32_t>(currentId);
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (Initialised == 0) {
        InitLsk();
    }
    UpdateScroll(k);
    int32_t next = current;
    if (!RunChooser(k)) {
        Chooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
        ShowTitle();
        ShowData();
        CheckCityPair();
        SetScratchPad(scratchpadText);
        if (KeyReleased != 0) {
            next = HandleFlightPlanKey(k, current);
        }
    }
    KeyReleased = key == 0 ? 1 : 0;
    return static_cast<uint32_t>(next);
}

bool FlightPlanPage::ReturnsToOwnScroll(int32_t previous) const
{
    if (previous == static_cast<int32_t>(McduPageId::FlightPlanPage)) {
        return false;
    }
    return previous == Targets[kLatRevWaypoint] || previous == Targets[kLatRevDestination] ||
           previous == Targets[kLatRevOrigin] || previous == Targets[kVertRev] ||
           previous == static_cast<int32_t>(McduPageId::AirportKeyPage) ||
           previous == static_cast<int32_t>(McduPageId::CHoldPage) ||
           previous == static_cast<int32_t>(McduPageId::SecCHoldPage);
}

void FlightPlanPage::UpdateScroll(int32_t key)
{
    if (key == kSlewLeft && LayoutB != 0) {
        LayoutB = 0;
    } else if (key == kSlewRight && LayoutB == 0) {
        LayoutB = 1;
    }
    WayPointCount = routeManager->GetNumberOfWayPoints();
    // A pending new destination ends the list three slots before its own slot: -1 for one entered
    // at the origin, so that no line of that plan exists.
    const int32_t limit = record->NewDestinationPending != 0 ? record->NewDestinationSlot - 3 : WayPointCount;
    if (ReturnsToOwnScroll(GetPreviousPageId())) {
        SetScrollIndex(ScrollIndex);
    }
    const bool shortPlan = WayPointCount < kShortPlan;
    if (ChooserActive == 0) {
        if (shortPlan) {
            const int32_t stepped = StepScrollIndex(key, 0, limit - 1);
            ScrollIndex = std::min(std::max(stepped, 0), limit - 1);
            SetScrollIndex(ScrollIndex);
        } else {
            ScrollIndex = ScrollWithWrap(key, 0, limit - 1);
        }
    } else if (ChooserActiveBefore != 0) {
        SetScrollIndex(ScrollIndex);
    }
    ChooserActiveBefore = ChooserActive;
    for (int32_t i = 0; i < kLines; ++i) {
        int32_t slot = ScrollIndex + i;
        if (!shortPlan && slot >= limit) {
            slot -= limit;
        }
        LineSlots[i] = slot;
    }
    LineSlots[kLines] = -1;
    if (!shortPlan) {
        record->ChooserArrowFlag[side] = 1;
    }
    CountSecInsert();
}

void FlightPlanPage::CountSecInsert()
{
    if (secondaryPlan == 0) {
        SecInsertCounter = 0;
        return;
    }
    if (++SecInsertCounter < kSecInsertCycles) {
        return;
    }
    SecInsertCounter = 0;
    if (routeManager->IsTemporaryFlightPlan()) {
        routeManager->InsertTemporaryFlightPlan();
        record->TempFlightPlanPending = 0;
    }
}

bool FlightPlanPage::RunChooser(int32_t key)
{
    if (ChooserActive == 0 || ChosenCandidate != CChooseNavAidPage::kNoChoice) {
        return false;
    }
    ChosenCandidate = Chooser.Update(key, navAidManager, Candidates);
    TakeChoice(ChosenCandidate);
    return true;
}

void FlightPlanPage::ShowTitle()
{
    if (routeManager->IsTemporaryFlightPlan() || record->NewDestinationPending != 0) {
        SendTitle(Item("TEMPY", McduColourCode::Amber, 0, 0, 0));
    } else if (record->OffsetActive != 0) {
        // FROM where the plain title has it, so that the FROM ident (columns 9 to 15) and OFST
        // (17 to 20) both fit.
        SendTitle(Item("FROM           OFST  ", McduColourCode::White, 0, 0, 0));
    } else {
        SendTitle(Item("FROM                 ", McduColourCode::White, 0, 0, 0));
    }
    // Code 1 draws '}' (layout A), code 0 '{' (layout B).
    SendPageArrow(LayoutB != 0 ? 0 : 1, McduColourCode::White);
    SendBlankLabels();
}

void FlightPlanPage::ShowData()
{
    if (record == nullptr || routeManager == nullptr || Initialised == 0) {
        return;
    }
    FlightPlanLines.ShowLines(LineSlots, LayoutB != 0 ? CShowFlightPlan::kEfobMode : CShowFlightPlan::kTimeMode);
    bool prompt = false;
    if (record->NewDestinationPending != 0) {
        SendText(Item(kBlank, McduColourCode::White, 0, 3, 0, 1));
        ShowDestHeader(4);
        char ident[sizeof(record->NewDestinationIdent) + 1]{};
        std::memcpy(ident, record->NewDestinationIdent,
                    strnlen(record->NewDestinationIdent, sizeof(record->NewDestinationIdent)));
        McduTextItem item = Item("", McduColourCode::Green, 1, 4, 0);
        SendFormatted(item, " %s   ---   % 4d ---", ident, record->NewDestinationDistanceNm);
        prompt = true;
    } else if (!routeManager->IsTemporaryFlightPlan()) {
        ShowDestLine();
    } else {
        prompt = true;
    }
    // The secondary page inserts its temporary plan by itself: it offers no prompt.
    if (prompt && secondaryPlan == 0) {
        ShowEraseInsert();
    }
}
