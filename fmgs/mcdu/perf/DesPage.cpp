// PERF DES: the saved values, the cost index and descent speed entries, and the lines.
#include "fmgs/mcdu/perf/DesPage.h"

#include "base/numerics/Limit.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Runs the descent performance page one cycle at a time. Update captures the values to fall back
// on, leaves at once when the flight phase is approach or go-around, and otherwise draws the page
// and only then acts on the key, so an entry is drawn by the next cycle. Cost index and PRED TO go
// straight into the route record, while a descent speed is handed to the performance manager as a
// Mach number. Without a record Update keeps the current page.
constexpr int32_t kMaxCostIndex = 999;

// Label and data line of each row; the blanks clear what an earlier page left.
const char kDesPageLabels[CMcduBasePage::kLskCount][CMcduBasePage::kTextSize] = {
    "ACT MODE   UTC DEST     ", "                        ", "CI                      ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
    "                        ", "                        ", "                        ", "                        ",
};

} // namespace

DesPage::DesPage()
    : ClbDesPage("%Z% McduPages QX5266:01 DesPage.cpp $Revision: 1.1 $",
                 "%Z% McduPages QX5266:02 DesPage.h $Revision: 1.1 $")
{
    DesPage::ResetPage();
}

void DesPage::ResetPage()
{
    SavedCostIndex = 0;
    SavedDescentMach = kDefaultDescentMach;
    SavedValuesTaken = 0;
}

void DesPage::InitLsk()
{
    // The length is that of the destination, so kFieldTypes must never be the shorter array.
    std::memcpy(fieldTypes, kFieldTypes, sizeof(fieldTypes));
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    // Targets are indexed by key number from 1 and hold the active plan's ids; PageKeys picks the
    // secondary ids when that plan is shown.
    targets[6] = McduPageId::CrzPage;
    targets[12] = McduPageId::ApproachPage;
    // Bound for the cost-index line only: the page takes the entry itself.
    if (record != nullptr) {
        costIndex.Bind(&CostIndexEntered(*record), &CostIndex(*record));
    }
}

int32_t DesPage::Update(int32_t key, const char* scratchpadText, int32_t currentId)
{
    InitialiseKeysAndSelectionOnce();
    if (record == nullptr) {
        return currentId;
    }
    RoutePageInterface& r = *record;
    // Taken once, in the first cycle with NoPredictions set; the Mach then stays as captured until
    // ResetPage clears SavedValuesTaken.
    if (SavedValuesTaken == 0 && r.NoPredictions != 0) {
        SavedCostIndex = CostIndex(r);
        SavedDescentMach = r.ManagedDescentMach;
        SavedValuesTaken = 1;
    }
    if (GetPreviousPageId() != PlanId(McduPageId::DesPage, McduPageId::SecDesPage)) {
        ConfirmApproachPhase = 0;
        DisplayMode = 0;
        // Less than 1 m counts as not set and the cruise level takes its place: flight level 350
        // becomes 35,000 ft, stored as 10,668 m.
        if (r.DescentPredToAltitude < 1.0) {
            r.DescentPredToAltitude = r.HostInputs.CruiseFlNumber * 100.0 * kFeetToMetres;
        }
    }
    const uint32_t phase = FlightPhase();
    if (phase != FmgsPhase::Descent) {
        // So that the value from before the descent stays saved through it.
        SavedCostIndex = CostIndex(r);
    }
    // Both phase exits come before the drawing and the key handling, so a key that arrives in such
    // a cycle is not acted on here.
    if (phase == FmgsPhase::Approach) {
        return PlanId(McduPageId::ApproachPage, McduPageId::SecApproachPage);
    }
    if (phase == FmgsPhase::GoAround) {
        return PlanId(McduPageId::PerfGaPage, McduPageId::SecPerfGaPage);
    }
    ShowPerfTitle("DES", FmgsPhase::Descent);
    SendLabels(kDesPageLabels, McduColourCode::White);
    ShowData();
    DoCalculations();

    const char* const text = scratchpadText != nullptr ? scratchpadText : "";
    // TakeKeys is an argument and therefore runs first; PageKeys receives the page it chose and
    // replaces it only for keys 6 and 12.
    return PageKeys(key, text, TakeKeys(key, text, currentId));
}

int32_t DesPage::PageKeys(int32_t key, const char* text, int32_t next)
{
    const bool descent = FlightPhase() == FmgsPhase::Descent;
    double predTo = 0.0;
    // Unlike keys 2 and 3, PRED TO is also accepted during the descent, but on the active plan
    // only. Limit takes lower bound, value and upper bound, so an entry above DescentPredToLimit
    // is cut to it.
    if (key == 8 && secondaryPlan == 0 && GetFlightLevel(text, &predTo)) {
        record->DescentPredToAltitude = Limit(0.0, predTo, record->DescentPredToLimit);
    }
    if (key == 3 && !descent) {
        EnterDescentSpeed(text);
    }
    if (key == 2 && !descent) {
        EnterCostIndex(text);
    }
    if (key == 6) {
        // Only the active plan in descent goes through the approach phase activation; in the other
        // cases the key is a plain page change.
        next = descent && secondaryPlan == 0 ? ApproachPhaseKey(next)
                                             : PlanId(McduPageId::CrzPage, McduPageId::SecCrzPage);
    }
    if (key == 12 && ConfirmApproachPhase == 0) {
        next = PlanId(McduPageId::ApproachPage, McduPageId::SecApproachPage);
    }
    return next;
}

void DesPage::EnterCostIndex(const char* text)
{
    RoutePageInterface& r = *record;
    int32_t value = 0;
    if (text[0] == '\0') {
        return;
    }
    if (IsClr(text)) {
        CostIndex(r) = SavedCostIndex;
        // Text that does not parse leaves both the value and its entered flag as they were.
        CostIndexEntered(r) = 1;
    } else if (GetIntegerUpTo999(text, &value)) {
        CostIndex(r) = Limit(0, value, kMaxCostIndex);
        CostIndexEntered(r) = 1;
    }
}

void DesPage::EnterDescentSpeed(const char* text)
{
    if (text[0] == '\0' || performanceManager == nullptr) {
        return;
    }
    if (IsClr(text)) {
        // Also when no descent speed was selected.
        performanceManager->SetDescentSpeed(SavedDescentMach);
        // Comes after the saved Mach is handed over, so that clearing the selection has the last
        // word.
        performanceManager->ClearDescentSpeed();
        return;
    }
    int32_t value = 0;
    if (!GetSpeedEntry(text, &value)) {
        return;
    }
    // 780 gives Mach 0.78. A value below 401, such as 300, is in knots and this result is replaced
    // below.
    double mach = value / 1000.0;
    if (value < kFirstMachEntry) {
        waypoint topOfDescent{};
        const double altitude = routeManager != nullptr && routeManager->GetTopOfDescentWayPoint(topOfDescent)
                                    ? topOfDescent.tgt_alt
                                    : kDefaultReferenceAltitude;
        // Both conversions need the same altitude; with two different ones the Mach would no
        // longer match the entered CAS.
        const double tas = atmosphere.CasToTas(value * kKnotsToMs, altitude);
        mach = atmosphere.TasToMach(tas, altitude);
    }
    performanceManager->SetDescentSpeed(mach);
}

void DesPage::ShowData()
{
    if (record == nullptr) {
        return;
    }
    ShowActMode();
    ShowCostIndex(costIndex);
    if (secondaryPlan == 0) {
        ShowPredToHeader();
        ShowFlightLevel(1, 19, record->DescentPredToAltitude);
    }
    ShowPhasePrompts();
    const bool selected = performanceManager != nullptr && performanceManager->IsDescentSpeedSelected();
    ShowManagedSpeed(selected ? kLarge : kSmall, 0, record->ManagedDescentSpeed, record->ManagedDescentMach);
    ShowDestinationTime();
    ShowEfob();
}

void DesPage::ShowPhasePrompts()
{
    // Needs the class name: the method without arguments declared in this class hides the base
    // one, so an unqualified call would not compile.
    ClbDesPage::ShowPhasePrompts(FmgsPhase::Descent);
    if (FlightPhase() == FmgsPhase::Descent && record->HostInputs.SpeedManaged == 0) {
        ShowSelectedSpeed();
    }
}

void DesPage::ShowSelectedSpeed()
{
    SendText(Item("SELECTED", McduColourCode::White, kSmall, 3, 0, 1));
    McduTextItem item = Item("", McduColourCode::Cyan, kSmall, 3, 0);
    SendFormatted(item, "%3d", plat::SaturateToInt(record->HostInputs.SelectedSpeed * kMsToKnots));
    item = Item("", McduColourCode::Cyan, kSmall, 3, 4);
    // The dot belongs to the format and the Mach is sent in hundredths, so 0.78 appears as /.78.
    SendFormatted(item, "/.%2d", plat::SaturateToInt(record->HostInputs.SelectedMach * 100.0));
}

void DesPage::DoCalculations()
{
    if (record == nullptr) {
        return;
    }
    RoutePageInterface& r = *record;
    // In m/s. It stays 0 outside the descent without a preselection and is stored all the same, so
    // the slot does not keep an older speed.
    double speed = 0.0;
    if (FlightPhase() == FmgsPhase::Descent) {
        speed = r.HostInputs.SelectedSpeed;
    } else if (r.DescentPreselEntered != 0) {
        // As stored: no page of this set enters a descent preselection.
        speed = r.DescentPresel;
    }
    r.DescentSelectedPrediction.Speed = speed;
}
