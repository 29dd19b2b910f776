// PERF CRZ: the layouts, the cabin rate, STEP TO and the keys.
#include "fmgs/mcdu/perf/CrzPage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Label and data line of each row; the blanks clear what an earlier page left.
const char kCrzPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "ACT MODE   UTC DEST     ", "                        ", "CI                      ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                   NEXT ", "                  PHASE>",
};

} // namespace

// Draws the cruise page in one of three layouts and gives the keys the meaning that fits the
// layout. Update picks the layout once per cycle into DisplayMode, and both the drawing and
// PageKeys go by it. Keys are handled in steps: the cabin rate before the layout is drawn, then
// the shared key tables and the preselection, and last PageKeys, which may replace the page chosen
// so far.
CrzPage::CrzPage()
    : ClbDesPage("%Z% McduPages QX5265:01 CrzPage.cpp $Revision: 1.1 $",
                 "%Z% McduPages QX5265:02 CrzPage.h $Revision: 1.1 $")
{}

// Only the preselection flag is cleared; the speed value stays in the record but is no longer
// shown.
void CrzPage::ResetPage()
{
    if (record != nullptr) {
        record->CruisePreselEntered = 0;
        record->DescentCabinRate = kDefaultCabinRate;
    }
}

void CrzPage::ClearPreselection()
{
    if (record != nullptr) {
        record->CruisePreselEntered = 0;
    }
}

void CrzPage::DoCalculations()
{
    CalculationFlag = 0;
}

void CrzPage::InitLsk()
{
    // No targets are added after this call, so all of them stay 0 and the phase and STEP ALTS page
    // changes come from PageKeys.
    InitCostIndexKeys(kFieldTypes);
}

int32_t CrzPage::ChooseLayout() const
{
    // The phase is tested first: outside the cruise the preview layout is used even when steps are
    // planned.
    if (FlightPhase() != FmgsPhase::Cruise) {
        return kPreviewLayout;
    }
    // One entered step anywhere in the list is enough for the step layout.
    const bool step = std::any_of(std::begin(record->StepAlts), std::end(record->StepAlts),
                                  [](const StepAltRecord& s) { return s.AltitudeEntered != 0; });
    return step ? kStepLayout : kCruiseLayout;
}

int32_t CrzPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    // The private writers and EnterCabinRate use record without a test of their own and depend on
    // this return.
    if (record == nullptr) {
        return currentId;
    }
    // The secondary copy compares with the active id as well, so on it every cycle is a fresh entry.
    if (GetPreviousPageId() != McduPageId::CrzPage) {
        // A first press of the activation does not outlive a page change; the crew has to arm it
        // again.
        ConfirmApproachPhase = 0;
    }
    const uint32_t phase = FlightPhase();
    // In the descent the page hands over before drawing or taking a key.
    if (phase == FmgsPhase::Descent) {
        return McduPageId::DesPage;
    }
    const char* const text = scratchpadText != nullptr ? scratchpadText : "";
    ShowPerfTitle("CRZ", FmgsPhase::Cruise);
    SendLabels(kCrzPageLabels, McduColourCode::White);
    // Chosen before the keys are handled, so a press is judged by the same layout that was drawn
    // in this cycle.
    DisplayMode = ChooseLayout();
    ShowData();
    // Taken before the layout is drawn, so a new rate shows in the same cycle, while a cost index
    // entered through TakeKeys shows in the next one.
    if (key == 10) {
        EnterCabinRate(text);
    }

    switch (DisplayMode) {
    case kPreviewLayout:
        ShowPrevPhase();
        ShowNextPhase();
        ShowDestinationTime();
        ShowEfob();
        ShowCabinRate();
        ShowStepAltsPrompt();
        ShowPreselection(record->CruisePreselEntered, record->CruisePresel);
        break;
    case kStepLayout:
        ShowPrevPhase();
        ShowNextPhase();
        ShowDestinationTime();
        ShowEfob();
        ShowStepAltsPrompt();
        ShowCabinRate();
        ShowStepTo();
        break;
    default:
        // PREV PHASE is missing in this layout because LSK 6L is the activation here. Arming it
        // also takes NEXT PHASE off the screen, matching the test in PageKeys.
        if (ConfirmApproachPhase == 0) {
            ShowActivateApproachPhase();
            ShowNextPhase();
        } else {
            ShowConfirmApproachPhase();
        }
        ShowDestinationTime();
        ShowEfob();
        ShowStepAltsPrompt();
        ShowCabinRate();
        break;
    }

    int32_t next = TakeKeys(key, text, currentId);
    // Depends on the numeric order of the phases: the cruise speed can be preselected up to and
    // including the climb, and after the flight is done.
    if (phase <= FmgsPhase::Climb || phase == FmgsPhase::Done) {
        PreselectionKeys(key, text, record->CruisePreselEntered, record->CruisePresel);
    }
    return PageKeys(key, next);
}

int32_t CrzPage::PageKeys(int32_t key, int32_t next)
{
    if (key == 6) {
        return DisplayMode == kCruiseLayout ? ApproachPhaseKey(next)
                                            : PlanId(McduPageId::ClimbPage, McduPageId::SecClimbPage);
    }
    // The step layout draws NEXT PHASE whatever the confirmation flag says, so there key 12 works
    // even if the activation was armed earlier in the cruise layout.
    if (key == 12 && (DisplayMode == kStepLayout || ConfirmApproachPhase == 0)) {
        return PlanId(McduPageId::DesPage, McduPageId::SecDesPage);
    }
    if (key == 11) {
        return PlanId(McduPageId::CStepAltsPage, McduPageId::SecCStepAltsPage);
    }
    // Any other key keeps the page that the shared handling returned.
    return next;
}

void CrzPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    ShowActMode();
    ShowCostIndex(costIndex);
    const uint8_t star = FlightPhase() != FmgsPhase::Cruise && record->CruisePreselEntered != 0 ? 1 : 0;
    // The speed of 0.0 makes ShowManagedSpeed skip the knots, so a managed Mach of 0.785 stands
    // alone as ".78", one column further right behind a star.
    ShowManagedSpeed(0, star, 0.0, record->ManagedCruiseMach);
}

void CrzPage::EnterCabinRate(const char* text)
{
    double rate = 0.0;
    // CLR does not empty the rate but puts it back to 350 ft/min.
    if (IsClr(text)) {
        record->DescentCabinRate = kDefaultCabinRate;
    } else if (GetCabinRate(text, &rate)) {
        // The sign is dropped because ShowCabinRate writes its own minus: an accepted -500 is
        // stored as 500 and shown as "-500".
        record->DescentCabinRate = plat::SaturateToInt(std::fabs(rate));
    }
    // Also after a refused entry.
    if (performanceManager != nullptr) {
        performanceManager->SetRouteChanged();
    }
}

void CrzPage::ShowCabinRate()
{
    if (secondaryPlan != 0) {
        return;
    }
    SendText(Item("DES CABIN RATE", McduColourCode::White, kSmall, 3, 10, 1));
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, 3, 15);
    // With the default rate the text "-350" fills columns 15 to 18, and the unit follows at column
    // 19.
    SendFormatted(item, "-%d", record->DescentCabinRate);
    SendText(Item("FT/MN", McduColourCode::White, kSmall, 3, 19));
}

void CrzPage::ShowStepAltsPrompt()
{
    SendText(Item("STEP ALTS>", McduColourCode::White, kLarge, 4, 14));
}

void CrzPage::ShowStepTo()
{
    // Only the first record is shown, whichever step put the page into this layout.
    const StepAltRecord& step = record->StepAlts[0];
    // The waypoint is looked up only for an entered step. If there is no step, no route manager or
    // no waypoint, none of the step lines is sent.
    CWayPoint* const point =
        step.AltitudeEntered != 0 && routeManager != nullptr ? routeManager->AcquireWayPoint(step.PlaceUid) : nullptr;
    if (point == nullptr) {
        return;
    }
    SendText(Item("AT", McduColourCode::White, kSmall, 1, 15, 1));
    SendText(Item(point->GetName(), McduColourCode::Cyan, kSmall, 1, 18, 1));
    SendText(Item("STEP TO", McduColourCode::White, kSmall, 1, 11));
    // One byte longer than FlText and zeroed, so a level text that fills its whole array still
    // ends in a null.
    char level[sizeof(step.FlText) + 1]{};
    SafeCopy(level, step.FlText, sizeof(step.FlText));
    SendText(Item(level, McduColourCode::Cyan, kLarge, 1, 19));
    SendText(Item("UTC    DIST", McduColourCode::White, kSmall, 2, 12, 1));
    // FormatClockTime takes the time by address as a 64-bit value, hence the local.
    const int64_t eta = point->GetEta();
    McduTextItem item = Item("", McduColourCode::Green, kSmall, 2, 12);
    // The distance is cut to whole NM: 93500 m is 50.5 NM and shows as 50.
    SendFormatted(item, "%s  %d", FormatClockTime(&eta), plat::SaturateToInt(point->GetDistToGo() / kNmToMetres));
}
