// The wind page base: the page with id 25, the wind rows and the hand-over of a cruise wind.
#include "fmgs/mcdu/winds/WindPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/mcdu/manager/CMcduManagement.h"
#include "fmgs/perf/CPerformanceManager.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"
#include "fmgs/route/CWayPoint.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "platform/Saturate.h"

#include <cstring>

namespace {

// Only LSK 6R (back) has a field type.
constexpr int32_t kWindPageFieldTypes[CMcduBasePage::kLskCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                            CMcduBasePage::FieldGoToPageAlways};
constexpr int32_t kBackKey = 12;
constexpr double kCruiseWindSpeedFloor = 2.0;  // m/s: below it a waypoint has no wind of its own

} // namespace

// Used when the page with id 25 stands by itself; the derived pages call the other constructor
// with their own idents.
WindPage::WindPage()
    : WindPage("%Z% McduPages QX5240:01 WindPage.cpp $Revision: 1.1 $", CMcduManagement::kHeaderIdent)
{
}

WindPage::WindPage(const char* sourceIdent, const char* headerIdent)
    : CMcduBasePage(sourceIdent, headerIdent)
{
    // A derived constructor runs after this one and copies its own table over these types.
    std::memcpy(fieldTypes, kWindPageFieldTypes, sizeof(fieldTypes));
}

void WindPage::ShowData() {}

// The history page declares no title of its own and draws this one.
void WindPage::ShowTitle()
{
    SendTitle(Item("HISTORY WIND", McduColourCode::White, 1, 0, 0));
}

void WindPage::ShowLabels()
{
    SendBlankLabels();
}

int32_t WindPage::Update(int32_t key, const char* entry, int32_t currentId)
{
    ShowTitle();
    ShowLabels();
    SetScratchPad(entry);
    // Only the pointer is kept, for SplitEntryAtSlash, so the text must stay valid for as long as
    // that method may be called.
    entryText = entry;
    int32_t next = currentId;
    if (pressLatch != 0 && key >= 0 && key <= kLskCount) {
        const int32_t type = HandleLsk(key, McduFieldRef{});
        // HandleLsk reports the kind of key; the page change is made here, and only 6R leads back.
        if ((type == FieldGoToPage || type == FieldGoToPageAlways) && key == kBackKey) {
            next = static_cast<int32_t>(McduPageId::Back);
        }
    }
    // The latch is armed while no key is down and cleared by any key, so an action runs once per
    // press and not again while the key is held.
    pressLatch = key == 0 ? 1 : 0;
    return next;
}

int32_t WindPage::FinishCycle(int32_t key, const char* entry, int32_t currentId)
{
    SetScratchPad(entry);
    // The latch is tested before it is updated on the next line; the other way round, no press
    // would ever reach HandleKey.
    const int32_t next = pressLatch != 0 ? HandleKey(key, fields, targets, currentId) : currentId;
    pressLatch = key == 0 ? 1 : 0;
    return next;
}

// At most one of the two calls acts in a cycle: DeleteWind needs CLR as the entry, and EnterWind
// ignores CLR.
void WindPage::EditList(int32_t list, int32_t key, const char* entry, bool readOnly)
{
    if (!readOnly) {
        DeleteWind(list, key, entry);
        EnterWind(list, key, entry);
    }
}

uint32_t WindPage::FlightPhase() const
{
    return record != nullptr ? record->HostInputs.FlightPhase : FmgsPhase::Unknown;
}

// Callers must have checked the record and the list number; nothing is checked here.
void WindPage::CountWinds(int32_t list)
{
    int32_t count = 0;
    for (const WindEntry& wind : record->WindLists[list]) {
        count += wind.Valid != 0 ? 1 : 0;
    }
    record->WindCount[list] = count;
}

// Leaves WindCount as it is, so a caller that clears a list has to recount, as DeleteWind does.
void WindPage::ClearWindList(int32_t list)
{
    if (record == nullptr || !IsList(list)) {
        return;
    }
    for (WindEntry& wind : record->WindLists[list]) {
        wind.Valid = 0;
        wind.Altitude = 0.0;
        wind.Speed = 0.0;
        wind.WindToDirection = 0.0;
        wind.Entered = 0;
        SafeCopy(wind.AltitudeText, "  ", sizeof(wind.AltitudeText));
    }
}

void WindPage::ShowWind(int32_t row, int32_t list, uint8_t colour)
{
    // The comparison with the count lets one row past the valid winds through. With a count of 2,
    // rows 0 and 1 show winds, row 2 shows the empty entry form, and rows 3 and 4 are not drawn.
    if (record == nullptr || !IsList(list) || row < 0 || row >= kEntries || row > record->WindCount[list]) {
        return;
    }
    const WindEntry& wind = record->WindLists[list][row];
    if (wind.Valid == 0) {
        SendText(Item("[ ] /[ ]/[ ]", McduColourCode::Cyan, 1, row, 0));
        return;
    }
    char text[kTextSize];
    // Directions are stored as the way the wind blows towards and shown as the way it comes from,
    // and speeds are stored in m/s. A wind towards 50 degrees at 20 kt and FL050 reads
    // 230^/020/FL050. The precision keeps the altitude text from being read past its field.
    SafeSprintf(text, sizeof(text), "%03d%c/%03d/%.*s", plat::SaturateToInt(ReciprocalCourse(wind.WindToDirection)),
                '^', plat::SaturateToInt(wind.Speed / kKnotsToMs), static_cast<int>(sizeof(wind.AltitudeText)),
                wind.AltitudeText);
    SendText(Item(text, colour, wind.Entered != 0 ? 1 : 0, row, 0));
}

// Green marks a list that cannot be edited, cyan one that can.
void WindPage::ShowClimbWind(int32_t row, bool readOnly)
{
    ShowWind(row, kClimbList, readOnly ? McduColourCode::Green : McduColourCode::Cyan);
}

void WindPage::ShowDescentWind(int32_t row, bool readOnly)
{
    ShowWind(row, kDescentList, readOnly ? McduColourCode::Green : McduColourCode::Cyan);
}

void WindPage::ShowCruiseWind(int32_t row)
{
    ShowWind(row, kCruiseList, McduColourCode::Cyan);
}

void WindPage::ShowHistoryWind(int32_t row)
{
    ShowWind(row, kHistoryList, McduColourCode::Cyan);
}

// Gives the wind computed for the waypoint in this slot to the cruise waypoints from there up to,
// but not including, the top of descent. With slot 4 and the top of descent in slot 7, slots 4, 5
// and 6 are visited. Without a top of descent, or when the starting point is not in the cruise,
// nothing changes.
void WindPage::PropagateCruiseWind(int32_t slot)
{
    waypoint topOfDescent{};
    if (routeManager == nullptr || performanceManager == nullptr ||
        !routeManager->GetTopOfDescentWayPoint(topOfDescent)) {
        return;
    }
    CWayPoint* const from = routeManager->GetWayPoint(slot);
    if (from == nullptr || from->GetPhase() != POF_CRUISE) {
        return;
    }
    // The wind must be computed before it is read, and the wind list must already hold the new
    // entry by then; InsertWind calls this method last for that reason.
    performanceManager->CalculateWindValues(from);
    const double speed = from->GetWindSpd();
    const double direction = from->GetWindDir();
    const int32_t end = routeManager->FindSlotByUniqueId(topOfDescent.unique_id);
    for (int32_t s = slot; s < end; ++s) {
        CWayPoint* const point = routeManager->GetWayPoint(s);
        if (point != nullptr && point->GetPhase() == POF_CRUISE) {
            point->SetWind(speed, direction);
        }
    }
}

// Replaces row 0 of the cruise list with the waypoint's own wind. The negated comparison also
// turns away a speed that is not a number.
void WindPage::SetCruiseWindFromWaypoint(int32_t slot)
{
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    const CWayPoint* const point = routeManager->GetWayPoint(slot);
    if (point == nullptr || point->GetPhase() != POF_CRUISE || !(point->GetWindSpd() > kCruiseWindSpeedFloor)) {
        return;
    }
    WindEntry& first = record->WindLists[kCruiseList][0];
    first.WindToDirection = point->GetWindDir();
    first.Speed = point->GetWindSpd();
    // The waypoint's target altitude stands for the altitude of the wind.
    first.Altitude = point->GetTgtAlt();
    char text[10];
    FormatAltitudeOrFl(text, sizeof(text), first.Altitude);
    SafeCopy(first.AltitudeText, text, sizeof(first.AltitudeText));
    first.Valid = 1;
    first.Entered = 1;
}

// Returns false and leaves both buffers untouched when the entry is empty or has no slash.
// "25/FL350" gives "25" and "FL350"; "/FL350" gives an empty first part and still returns true. A
// caller that needs one part can pass null for the other.
bool WindPage::SplitEntryAtSlash(char* before, int32_t beforeSize, char* after, int32_t afterSize) const
{
    const EntryText t(entryText);
    const char* const slash = std::strchr(t.Get(), '/');
    if (t.Length() == 0 || slash == nullptr) {
        return false;
    }
    const int32_t at = static_cast<int32_t>(slash - t.Get());
    if (before != nullptr && beforeSize > 0) {
        SafeSprintf(before, beforeSize, "%.*s", at, t.Get());
    }
    if (after != nullptr && afterSize > 0) {
        SafeCopy(after, slash + 1, afterSize);
    }
    return true;
}

// Zero is a valid result, so callers must test for a negative value. With a limit of 360, "360"
// gives 360 while "361" and an empty text give -1.
int32_t WindPage::GetNumberUpTo(const char* text, int32_t highest)
{
    const EntryText t(text);
    if (t.Length() == 0) {
        return -1;
    }
    const int32_t n = ToInt32(t.Get());
    return n >= 0 && n <= highest ? n : -1;
}

int32_t WindPage::GetDirection(const char* text)
{
    return GetNumberUpTo(text, 360);
}

int32_t WindPage::GetNumberUpTo700(const char* text)
{
    return GetNumberUpTo(text, 700);
}
