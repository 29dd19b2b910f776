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

// Copies the page ids for the active or the secondary plan and connects the line formatter and the
// chooser. The plan is read here only, so planTargets holds that choice until the method runs
// again.
void FlightPlanPage::InitLsk()
{
    std::copy(std::begin(secondaryPlan != 0 ? kSecondaryTargets : kActiveTargets),
              std::end(secondaryPlan != 0 ? kSecondaryTargets : kActiveTargets), std::begin(planTargets));
    flightPlanLines.Initialise(ShowFlightPlanInit{side, record, routeManager, sharedRecord});
    chooser.Initialise(sharedRecord, side, record, navAidManager);
    initialised = 1;
}

// A negative index is ignored and the present position kept.
void FlightPlanPage::SetScrollPosition(int32_t index)
{
    if (index >= 0) {
        scrollIndex = index;
    }
}

// The slots must be worked out by UpdateScroll before ShowData draws them. While the chooser runs,
// it has the display and the key, and the page id stays unchanged.
uint32_t FlightPlanPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    const int32_t current = static_cast<int32_t>(currentId);
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    if (initialised == 0) {
        InitLsk();
    }
    UpdateScroll(k);
    int32_t next = current;
    if (!RunChooser(k)) {
        chooser.SetReferencePosition(record->HostInputs.AircraftLatitude, record->HostInputs.AircraftLongitude);
        ShowTitle();
        ShowData();
        CheckCityPair();
        SetScratchPad(scratchpadText);
        if (keyReleased != 0) {
            next = HandleFlightPlanKey(k, current);
        }
    }
    keyReleased = key == 0 ? 1 : 0;
    return static_cast<uint32_t>(next);
}

// True when coming back from a page listed here, so that UpdateScroll restores this page's own
// position. It compares with planTargets, so InitLsk must have run.
bool FlightPlanPage::ReturnsToOwnScroll(int32_t previous) const
{
    if (previous == static_cast<int32_t>(McduPageId::FlightPlanPage)) {
        return false;
    }
    return previous == planTargets[kLatRevWaypoint] || previous == planTargets[kLatRevDestination] ||
           previous == planTargets[kLatRevOrigin] || previous == planTargets[kVertRev] ||
           previous == static_cast<int32_t>(McduPageId::AirportKeyPage) ||
           previous == static_cast<int32_t>(McduPageId::CHoldPage) ||
           previous == static_cast<int32_t>(McduPageId::SecCHoldPage);
}

void FlightPlanPage::UpdateScroll(int32_t key)
{
    // Each slew key selects a fixed layout instead of toggling, so pressing the same one again
    // changes nothing.
    if (key == kSlewLeft && layoutB != 0) {
        layoutB = 0;
    } else if (key == kSlewRight && layoutB == 0) {
        layoutB = 1;
    }
    wayPointCount = routeManager->GetNumberOfWayPoints();
    // A pending new destination ends the list three slots before its own slot: -1 for one entered
    // at the origin, so that no line of that plan exists.
    const int32_t limit = record->NewDestinationPending != 0 ? record->NewDestinationSlot - 3 : wayPointCount;
    if (ReturnsToOwnScroll(GetPreviousPageId())) {
        // Hands the kept position back to the base before the scroll keys are evaluated, so
        // stepping continues from where the list was left.
        SetScrollIndex(scrollIndex);
    }
    const bool shortPlan = wayPointCount < kShortPlan;
    if (chooserActive == 0) {
        if (shortPlan) {
            const int32_t stepped = StepScrollIndex(key, 0, limit - 1);
            // The upper bound is applied last, so an empty list with a limit of 0 gives index -1,
            // not slot 0.
            scrollIndex = std::min(std::max(stepped, 0), limit - 1);
            SetScrollIndex(scrollIndex);
        } else {
            scrollIndex = ScrollWithWrap(key, 0, limit - 1);
        }
    } else if (chooserActiveBefore != 0) {
        // From the chooser's second cycle on, the position is written back every cycle, so keys
        // pressed there do not move the list behind it.
        SetScrollIndex(scrollIndex);
    }
    chooserActiveBefore = chooserActive;
    for (int32_t i = 0; i < kLines; ++i) {
        int32_t slot = scrollIndex + i;
        // The list runs on from its end to its start: with a limit of 12 and an index of 10, the
        // lines show slots 10, 11, 0, 1 and so on. Short plans do not wrap.
        if (!shortPlan && slot >= limit) {
            slot -= limit;
        }
        lineSlots[i] = slot;
    }
    // Ends the list for the line formatter; lineSlots therefore needs one entry more than there
    // are lines.
    lineSlots[kLines] = -1;
    if (!shortPlan) {
        record->ChooserArrowFlag[side] = 1;
    }
    CountSecInsert();
}

// Called once per cycle through UpdateScroll. On the secondary plan the counter runs all the time,
// not from the creation of a temporary plan, so such a plan is inserted at the next full count,
// after at most kSecInsertCycles cycles.
void FlightPlanPage::CountSecInsert()
{
    if (secondaryPlan == 0) {
        secInsertCounter = 0;
        return;
    }
    if (++secInsertCounter < kSecInsertCycles) {
        return;
    }
    secInsertCounter = 0;
    if (routeManager->IsTemporaryFlightPlan()) {
        routeManager->InsertTemporaryFlightPlan();
        record->TempFlightPlanPending = 0;
    }
}

bool FlightPlanPage::RunChooser(int32_t key)
{
    // Once a choice is stored the page draws itself again. The cycle that receives the choice
    // still returns true, so the page comes back one cycle later.
    if (chooserActive == 0 || chosenCandidate != CChooseNavAidPage::kNoChoice) {
        return false;
    }
    chosenCandidate = chooser.Update(key, navAidManager, candidates);
    TakeChoice(chosenCandidate);
    return true;
}

void FlightPlanPage::ShowTitle()
{
    // TEMPY takes precedence: an active offset is not announced while a temporary plan or a new
    // destination is pending.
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
    SendPageArrow(layoutB != 0 ? 0 : 1, McduColourCode::White);
    SendBlankLabels();
}

void FlightPlanPage::ShowData()
{
    if (record == nullptr || routeManager == nullptr || initialised == 0) {
        return;
    }
    // Layout B selects the formatter's EFOB mode, layout A its time mode.
    flightPlanLines.ShowLines(lineSlots, layoutB != 0 ? CShowFlightPlan::kEfobMode : CShowFlightPlan::kTimeMode);
    bool prompt = false;
    if (record->NewDestinationPending != 0) {
        // Drawn after the plan lines, so that the blank row and the new destination replace
        // whatever the formatter put there.
        SendText(Item(kBlank, McduColourCode::White, 0, 3, 0, 1));
        ShowDestHeader(4);
        // One byte longer than the record's field and zeroed, so an ident that fills the field is
        // still terminated.
        char ident[sizeof(record->NewDestinationIdent) + 1]{};
        std::memcpy(ident, record->NewDestinationIdent,
                    strnlen(record->NewDestinationIdent, sizeof(record->NewDestinationIdent)));
        McduTextItem item = Item("", McduColourCode::Green, 1, 4, 0);
        SendFormatted(item, " %s   ---   % 4d ---", ident, record->NewDestinationDistanceNm);
        prompt = true;
    } else if (!routeManager->IsTemporaryFlightPlan()) {
        // The destination line appears only without a temporary plan; otherwise the erase and
        // insert prompt is requested instead.
        ShowDestLine();
    } else {
        prompt = true;
    }
    // The secondary page inserts its temporary plan by itself: it offers no prompt.
    if (prompt && secondaryPlan == 0) {
        ShowEraseInsert();
    }
}
