// The PERF pages' shared state and line writers.
#include "fmgs/mcdu/perf/ClbDesPage.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Gives the climb and cruise pages their common line writers and key handling. A derived page's
// Update calls the writers, which turn the record's metres and m/s into NM, knots and Mach text,
// and then passes the key to TakeKeys. InitCostIndexKeys has to run before that, because it links
// LSK 2L to the cost index. Between cycles the page keeps whether the key was released, whether
// the approach phase is armed, and a DisplayMode that each derived page uses in its own way.
const char* const kRevisions[] = {
    "%Z% McduPages QX5261:01 ClbDesPage.cpp $Revision: 1.1 $",
    "%Z% McduPages QX5261:02 ClbDesPage.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

constexpr uint8_t kLabelLine = 1;

} // namespace

// The derived page passes its own two revision strings to the base; the pair of this file is
// registered through g_revisions.
ClbDesPage::ClbDesPage(const char* sourceIdent, const char* headerIdent) : CMcduBasePage(sourceIdent, headerIdent)
{
    g_revisions.Register();
}

void ClbDesPage::ShowPredToHeader()
{
    SendText(Item("PRED TO", McduColourCode::White, kSmall, 1, 11, kLabelLine));
    SendText(Item("UTC      DIST", McduColourCode::White, kSmall, 2, 11, kLabelLine));
}

void ClbDesPage::ShowPrediction(int32_t line, double distance, int32_t time)
{
    // Written as a negated >= so that a NaN distance is dropped too, which distance < 1.0 would
    // let through. The zeros ComputePrediction leaves on failure also end here, so nothing is
    // sent.
    if (time < 1 || !(distance >= 1.0)) {
        return;
    }
    SendText(Item(FormatHoursMinutes(time), McduColourCode::Cyan, kSmall, line - 1, 11));
    McduTextItem item = Item("", McduColourCode::Cyan, kSmall, line - 1, 20);
    // The space flag puts a blank before a positive number: 5 NM gives "  5", while 123 NM takes
    // four characters, " 123".
    SendFormatted(item, "% 3d", plat::SaturateToInt(distance / kNmToMetres));
}

void ClbDesPage::ShowManagedSpeed(uint8_t large, uint8_t star, double speed, double mach)
{
    constexpr int32_t kRow = 2;
    SendText(Item("MANAGED", McduColourCode::White, kSmall, kRow, 0, kLabelLine));
    int32_t column = 0;
    // The star takes column 0 and moves the speed and Mach one column to the right.
    if (star != 0) {
        SendText(Item("*", McduColourCode::Amber, kLarge, kRow, 0));
        column = 1;
    }
    const uint8_t font = large != 0 ? kLarge : kSmall;
    // A speed below 1 m/s leaves the knots out and the Mach moves to their place; the cruise page
    // passes 0.0 for this. Otherwise 150 m/s is 291.576 knots and shows as "291/", four
    // characters, which is why the column advances by 4.
    if (speed >= 1.0) {
        McduTextItem item = Item("", McduColourCode::Cyan, font, kRow, column);
        SendFormatted(item, "%3d/", plat::SaturateToInt(speed * kMsToKnots));
        column += 4;
    }
    McduTextItem item = Item("", McduColourCode::Cyan, font, kRow, column);
    // Truncated, not rounded: Mach 0.785 becomes 78 and shows as ".78".
    SendFormatted(item, ".%2d", plat::SaturateToInt(mach * 100.0));
}

void ClbDesPage::ShowActivateApproachPhase()
{
    if (secondaryPlan != 0) {
        return;
    }
    SendText(Item("ACTIVATE", McduColourCode::Cyan, kSmall, 5, 0, kLabelLine));
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, 5, 0);
    SendFormatted(item, "%cAPPR PHASE", '{');
}

void ClbDesPage::ShowConfirmApproachPhase()
{
    if (secondaryPlan != 0) {
        return;
    }
    SendText(Item("ACTIVATE", McduColourCode::Amber, kSmall, 5, 0, kLabelLine));
    SendText(Item("*CONFIRM APPR PHASE", McduColourCode::Amber, kLarge, 5, 0));
}

void ClbDesPage::ShowPrevPhase()
{
    SendText(Item("PREV", McduColourCode::White, kSmall, 5, 0, kLabelLine));
    SendText(Item("<PHASE", McduColourCode::White, kLarge, 5, 0));
}

void ClbDesPage::ShowNextPhase()
{
    SendText(Item("NEXT", McduColourCode::White, kSmall, 5, 19, kLabelLine));
    SendText(Item("PHASE>", McduColourCode::White, kLarge, 5, 18));
}

void ClbDesPage::ShowActMode()
{
    // Without a record the mode reads SELECTED.
    const bool managed = record != nullptr && record->HostInputs.SpeedManaged != 0;
    SendText(Item(managed ? "MANAGED" : "SELECTED", McduColourCode::Cyan, kLarge, 0, 0));
}

void ClbDesPage::ShowExpedite()
{
    // The label as the crew has always seen it.
    SendText(Item("EXPEDIATE", McduColourCode::White, kSmall, 4, 0));
}

void ClbDesPage::ShowCostIndex(McduIntegerLink& link)
{
    McduTextItem item = Item("", McduColourCode::Cyan, kLarge, 1, 0);
    // Three places hold the largest cost index TakeKeys lets through, 999.
    SendIntegerOrBoxes(link.Load(), item, 3);
}

void ClbDesPage::ShowEfob()
{
    if (record == nullptr) {
        return;
    }
    SendText(Item("EFOB", McduColourCode::White, kSmall, 0, 20, kLabelLine));
    McduTextItem item = Item("--.-", McduColourCode::Green, kLarge, 0, 20);
    // The item starts out with dashes, and they are sent as they are while the destination has no
    // prediction.
    if (!DestinationPredicted()) {
        SendText(item);
        return;
    }
    // "%4.1f", not "% 4.1f": the same text below 10, and 10.0 and more still fit the line.
    SendFormatted(item, "%4.1f", record->DestinationEfob / 1000.0 * WeightUnitFactor());
}

void ClbDesPage::ShowDestinationTime()
{
    CWayPoint* const destination = routeManager != nullptr ? routeManager->GetDestinationWayPoint() : nullptr;
    if (destination == nullptr) {
        return;
    }
    char text[6] = "-----";
    const int32_t eta = destination->GetEta();
    // An ETA of 0 means no time is known, so the five dashes stay.
    if (eta != 0) {
        FormatTime(text, sizeof(text), eta);
    }
    SendText(Item(text, McduColourCode::Green, kLarge, 0, 10));
}

void ClbDesPage::ShowPreselection(uint8_t entered, int32_t value)
{
    constexpr int32_t kRow = 3;
    SendText(Item("PRESEL", McduColourCode::White, kSmall, kRow, 1, kLabelLine));
    if (entered == 0) {
        SendText(Item("*[ ]", McduColourCode::Amber, kLarge, kRow, 0));
        return;
    }
    McduTextItem item = Item("", McduColourCode::Green, kLarge, kRow, 0);
    // One integer carries both kinds of speed: 250 is below the threshold of 400 and shows as
    // "250"; 780 is Mach x 1000 and, divided by 10, shows as ".78".
    if (value >= kMachThreshold) {
        SendFormatted(item, ".%2d", value / 10);
    } else {
        SendFormatted(item, "%3d", value);
    }
}

// The slot is both input and output: Speed is read, Distance and Time are written. On failure both
// results become 0, so figures from an earlier call do not stay on the screen.
void ClbDesPage::ComputePrediction(double altitude, FmgsPredictionSlot& slot)
{
    // The slots hold m/s; the performance manager takes knots.
    double distance = 0.0;
    int32_t seconds = 0;
    if (record == nullptr || performanceManager == nullptr ||
        !performanceManager->PredictClimbToAltitude(altitude, slot.Speed / kKnotsToMs, distance, seconds)) {
        slot.Distance = 0.0;
        slot.Time = 0;
        return;
    }
    slot.Distance = distance;
    // The flight time is added to the current clock time: 600 s from 36000 s gives 36600 s, or
    // 10:10. The saturating add clamps where a plain one could overflow.
    slot.Time = plat::SaturatingAdd(seconds, plat::SaturateToInt32(record->HostInputs.CurrentTime));
}

bool ClbDesPage::GetSpeedEntry(const char* text, int32_t* value)
{
    return GetSpeedOrMach(text, value);
}

void ClbDesPage::ShowPerfTitle(const char* title, uint32_t ownPhase)
{
    char text[kTextSize];
    SafeSprintf(text, sizeof(text), "%s%s", secondaryPlan != 0 ? "SEC " : "", title);
    // The title is green only while the aircraft is in the phase this page belongs to.
    const uint8_t colour = FlightPhase() == ownPhase ? McduColourCode::Green : McduColourCode::White;
    SendTitle(Item(text, colour, kLarge, 0, 0));
}

void ClbDesPage::InitCostIndexKeys(const int32_t (&types)[kLskCount])
{
    std::memcpy(fieldTypes, types, sizeof(fieldTypes));
    // Fields and targets are emptied here, so a page must set its own targets after this call, as
    // ClimbPage::InitLsk does.
    std::fill(std::begin(fields), std::end(fields), McduFieldRef{});
    std::fill(std::begin(targets), std::end(targets), 0);
    if (record != nullptr) {
        costIndex.Bind(&CostIndexEntered(*record), &CostIndex(*record));
        fields[kCostIndexKey] = &costIndex.Field;
    }
}

// LSK 3L clears only the flag and leaves the old value. The entry is parsed into a local first, so
// a refused text changes neither the value nor the flag.
void ClbDesPage::PreselectionKeys(int32_t key, const char* text, uint8_t& entered, int32_t& value)
{
    int32_t presel = 0;
    if (key == 3) {
        entered = 0;
    } else if (key == 4 && GetSpeedEntry(text, &presel)) {
        value = presel;
        entered = 1;
    }
}

int32_t ClbDesPage::TakeKeys(int32_t key, const char* scratchpadText, int32_t currentId)
{
    SetScratchPad(scratchpadText);
    int32_t next = currentId;
    // The cost index takes 0 to 999 only; any other entry keeps the value and says why.
    int32_t checked = 0;
    // The parse stands last in the chain, so it runs only on a new press of 2L with text in the
    // scratchpad. The number in checked is not used further.
    const bool refused = keyReleased != 0 && key == kCostIndexKey && fields[kCostIndexKey].Numeric == &costIndex.Field &&
                         scratchPad.Present != 0 && !GetIntegerUpTo999(scratchPad.Text, &checked);
    if (keyReleased != 0 && !refused) {
        // The field table points into the link and not into the record, so the link is loaded
        // before HandleKey and stored back after it.
        costIndex.Load();
        next = HandleKey(key, fields, targets, currentId);
        costIndex.Store();
    }
    // Only a cycle with key 0 sets this again, so a key held over ten cycles reaches HandleKey
    // once.
    keyReleased = key == 0 ? 1 : 0;
    return next;
}

int32_t ClbDesPage::ApproachPhaseKey(int32_t currentId)
{
    if (ConfirmApproachPhase == 0) {
        // The flag stays set after the second press too; the climb and cruise pages clear it when
        // they are next entered.
        ConfirmApproachPhase = 1;
        return currentId;
    }
    ActivateApproachPhase();
    return PlanId(McduPageId::ApproachPage, McduPageId::SecApproachPage);
}

void ClbDesPage::ShowPhasePrompts(uint32_t ownPhase)
{
    const uint32_t phase = FlightPhase();
    if (phase != ownPhase) {
        ShowPrevPhase();
        ShowNextPhase();
        if (phase == FmgsPhase::TakeOff) {
            ShowExpedite();
        }
        return;
    }
    ShowExpedite();
    // Once armed, the confirmation replaces both the activation prompt and NEXT PHASE.
    if (ConfirmApproachPhase == 0) {
        ShowActivateApproachPhase();
        ShowNextPhase();
    } else {
        ShowConfirmApproachPhase();
    }
}
