// The LAT REV page of the FROM waypoint and the lateral offset.
#include "fmgs/mcdu/fplan/CFromLatRevPage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kOffsetRow = 1;
constexpr uint32_t kMessageColour = 0;

// The record's offset text, at most three characters, read within its four bytes.
void CopyOffsetText(char (&to)[4], const char (&from)[4])
{
    const EntryText text(from, sizeof(from));
    SafeCopy(to, text.Get(), sizeof(to));
}

} // namespace

CFromLatRevPage::CFromLatRevPage()
    : CLatRevPageBase("%Z% McduPages QX5115:01 FromLatRevPage.cpp $Revision: 1.1 $",
                      "%Z% McduPages QX5115:02 FromLatRevPage.h $Revision: 1.1 $")
{
}

// Both the shown state and the flown offset are cleared. The offset text stays in the record, but
// ShowOffsetField hides it while neither flag is set. The performance manager is told because the
// route has changed under it.
void CFromLatRevPage::ResetRevisionRequest()
{
    if (record == nullptr) {
        return;
    }
    record->OffsetActive = 0;
    record->OffsetPending = 0;
    record->OffsetWasActive = 0;
    if (routeManager != nullptr) {
        routeManager->ApplyOffsets(0.0);
    }
    if (performanceManager != nullptr) {
        performanceManager->SetRouteChanged();
    }
}

// The sign of the offset plays no part, only its size. On the ground any size from the smallest up
// is accepted. In flight the distance to the next waypoint must be greater than the offset, so an
// offset of 10 with exactly 10 to go is refused.
bool CFromLatRevPage::IsDoAble(double offset)
{
    const double size = std::fabs(offset);
    // The negated comparison also refuses a value that is not a number, which a plain less-than
    // test would let through.
    if (!(size >= kSmallestOffset)) {
        LogText("CFromLatRevPage::IsDoAble -> Ofset was zero");
        return false;
    }
    return record->OnGround != 0 || routeManager->GetDistanceToNextWaypoint() > size;
}

// A target equal to the current page means that the key leads nowhere. The hold page is closed
// while RouteStateFlag is set, and the fix info page is open from the active plan only. Both can
// change while the page is shown, so Update refreshes them each cycle.
void CFromLatRevPage::RefreshTargets(int32_t currentId)
{
    targets[kLsk3L] = record->HoldData.RouteStateFlag != 0 ? currentId : PlanId(kActiveHoldId, kSecHoldId);
    targets[kLsk1R] = secondaryPlan != 0 ? currentId : kFixInfoId;
}

void CFromLatRevPage::ShowRevisedPosition()
{
    char latitude[kLatLongTextSize + 1]{};
    char longitude[kLatLongTextSize + 1]{};
    FormatLatLong(latitude, revised.lat, 0);
    FormatLatLong(longitude, revised.lon, 1);
    McduTextItem item = Item("", McduColourCode::Green, 0, 0, 4, 1);
    SendFormatted(item, "%s %s", latitude, longitude);
}

void CFromLatRevPage::ShowOffsetField()
{
    // The offset belongs to the active plan, so on the secondary plan blanks cover its label and
    // its value.
    if (secondaryPlan != 0) {
        SendText(Item("       ", McduColourCode::White, 0, kOffsetRow, 0, 1));
        SendText(Item("       ", McduColourCode::White, 1, kOffsetRow, 0));
        return;
    }
    if (record->OffsetActive == 0 && record->OffsetPending == 0) {
        return;
    }
    char text[sizeof(record->OffsetText)]{};
    CopyOffsetText(text, record->OffsetText);
    // Green is an offset in the route and yellow one awaiting insertion. EnterOffset and Insert
    // set one flag and clear the other, so the colour follows from OffsetActive alone.
    McduTextItem item = Item("", record->OffsetActive != 0 ? McduColourCode::Green : McduColourCode::Yellow, 1,
                             kOffsetRow, 1);
    SendFormatted(item, " %s  ", text);
}

void CFromLatRevPage::ShowPage()
{
    // The waypoint is read in preflight only; in flight the position line keeps the last one read.
    if (record->HostInputs.FlightPhase != FmgsPhase::Preflight) {
        ShowLatRevTitle("PPOS", McduColourCode::Green);
    } else if (routeManager->GetWayPointData(record->LateralRevisionSlot, revised)) {
        ShowLatRevTitle(revised.ident, McduColourCode::White);
    } else {
        // Emptying the waypoint also clears its unique_id, which keeps the position line below
        // from showing an earlier waypoint.
        revised = waypoint{};
        ShowLatRevTitle("", McduColourCode::White);
    }
    SendLabels(kLabels, McduColourCode::White);
    if (revised.unique_id != 0) {
        ShowRevisedPosition();
    }
    if (record->OffsetPending != 0) {
        ShowEraseInsert();
    } else {
        ShowReturnPrompt();
    }
    ShowOffsetField();
}

// The page is drawn before the key is handled, so the effect of a key appears on the next cycle.
uint32_t CFromLatRevPage::Update(uint32_t key, const char* scratchpadText, uint32_t currentId)
{
    if (!CanRun()) {
        return currentId;
    }
    const int32_t k = KeyOf(key);
    const auto id = static_cast<int32_t>(currentId);
    if (tablesSet == 0) {
        SetFieldTypes(kFieldTypes);
        tablesSet = 1;
    }
    // The targets must be current before HandleLsk runs, and the scratchpad must be stored before
    // EnterOffset reads it.
    RefreshTargets(id);
    ShowPage();
    SetScratchPad(scratchpadText);
    int32_t result = id;
    int32_t type = 0;
    // Key 0 also passes: it releases the base's once-per-press latch.
    if ((keyReleased != 0 || k == 0) && k < 13) {
        switch (k) {
        case kLsk2L:
            if (secondaryPlan == 0) {
                EnterOffset();
            }
            break;
        case kLsk6L:
            result = EraseOrReturn(id);
            break;
        case kLsk6R:
            result = Insert(id);
            break;
        default:
            type = HandleLsk(k, fields[k]);
            break;
        }
    }
    // The latch is set from this cycle's key after the handling, so a key held over several cycles
    // acts only on the first.
    keyReleased = key == 0 ? 1 : 0;
    // The type is nonzero only after the default branch, which the k < 13 test guards, so the key
    // is below 13 when it indexes targets here. A target of 0 leaves the page as it is.
    if ((type == FieldGoToPage || type == FieldGoToPageAlways) && targets[k] != 0) {
        result = targets[k];
    }
    return static_cast<uint32_t>(result);
}

// The entry only makes the offset pending; the route is not touched until Insert. Clearing an
// active offset is the exception and takes effect at once.
void CFromLatRevPage::EnterOffset()
{
    if (record->ClrPressed[side] != 0 && IsScratchPadClr(ScratchPadText()) && record->OffsetActive != 0) {
        ResetRevisionRequest();
        ResetClr();
        return;
    }
    double offset = 0.0;
    if (!GetOffset(ScratchPadText(), &offset)) {
        DropPendingOffset();
        return;
    }
    if (!IsDoAble(offset)) {
        SetColourMessage("ENTRY OUT OF RANGE", kMessageColour);
        LogText("CFromLatRevPage::IsDoAble -> Too close to do Offset");
        SetHelpText("Too close to the TO Waypoint to set the Offset");
        DropPendingOffset();
        return;
    }
    // An offset is saved only while it is active, so replacing a pending entry keeps the one being
    // flown. With 5 active and then 8 and 10 entered, an erase brings back 5.
    if (record->OffsetActive != 0) {
        record->OffsetWasActive = 1;
        CopyOffsetText(record->PreviousOffsetText, record->OffsetText);
    }
    // The parser took at most three characters.
    SafeCopy(record->OffsetText, ScratchPadText(), sizeof(record->OffsetText));
    record->OffsetDistance = offset;
    record->OffsetPending = 1;
    record->OffsetActive = 0;
}

// The pending flag is cleared last because the test for restoring the old offset reads it.
void CFromLatRevPage::DropPendingOffset()
{
    // The route still flies the offset the pending one replaced: without it coming back the page
    // and the F-PLN title would show no offset while one is flown, and nothing could clear it.
    if (record->OffsetPending != 0 && record->OffsetWasActive != 0) {
        RestoreReplacedOffset();
    }
    record->OffsetPending = 0;
}

void CFromLatRevPage::RestoreReplacedOffset()
{
    record->OffsetActive = 1;
    record->OffsetWasActive = 0;
    CopyOffsetText(record->OffsetText, record->PreviousOffsetText);
    // The distance of the replaced offset, which waypoints inserted from now on take: its text was
    // accepted when it was entered.
    double offset = 0.0;
    // If the text does not parse, OffsetDistance keeps its present value.
    if (GetOffset(record->OffsetText, &offset)) {
        record->OffsetDistance = offset;
    }
}

// 6L has three meanings: back to the secondary plan, back to the active plan when nothing is
// pending, or erase the pending offset and stay on the page.
int32_t CFromLatRevPage::EraseOrReturn(int32_t currentId)
{
    if (secondaryPlan != 0) {
        return kSecFlightPlanId;
    }
    if (record->OffsetPending == 0) {
        return kActiveFlightPlanId;
    }
    DropPendingOffset();
    return currentId;
}

// This is where a pending offset reaches the route. Without one, or on the secondary plan, the key
// does nothing and the page stays.
int32_t CFromLatRevPage::Insert(int32_t currentId)
{
    if (secondaryPlan == 0 && record->OffsetPending != 0) {
        record->OffsetActive = 1;
        record->OffsetPending = 0;
        routeManager->ApplyOffsets(record->OffsetDistance);
        return kActiveFlightPlanId;
    }
    return currentId;
}
