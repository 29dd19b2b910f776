// The wind entry "DIR/SPD/ALT" of a row key, its sorted insertion and the deletion of a row by CLR.
#include "fmgs/mcdu/winds/WindPage.h"

#include "base/numerics/AngleNormalisation.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

constexpr const char* kWindHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN";
constexpr const char* kWindFormHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, that is DIR/SPD/ALT";
constexpr const char* kWindSpeedHelp = "Wind Entry expected to be NNN/NNN/FLNNN or NNN/NNN/NNNNN, (0<Spd<200 knts)";
constexpr const char* kRefused = "ENTRY OUT OF RANGE";
constexpr uint32_t kMessageColour = 0;
constexpr int32_t kShortestEntry = 8;
constexpr int32_t kMaxParts = 4;
constexpr double kHighestDirection = 360.0;
// In knots, as typed; the value is converted to m/s only after this limit has been checked.
constexpr double kHighestSpeedKnots = 200.0;
// An empty entry sorts as this altitude (m), above every wind.
constexpr double kEmptyAltitude = 100000.0;
constexpr int32_t kWindPageEntryBackKey = 6;

} // namespace

// For entries of the right form with a value out of range: the help text quotes what was typed.
// Errors of form use a fixed help text instead.
void WindPage::RefuseWind(const char* entry, const char* tail)
{
    FormatHelpText("scratch pad entry was  %s %s", entry, tail);
    SetColourMessage(kRefused, kMessageColour);
}

// Checks run from cheap to specific, and each refusal returns before the list is touched. The key
// only has to be a row key: the row pressed does not decide where the wind goes, since InsertWind
// places it by altitude.
void WindPage::EnterWind(int32_t list, int32_t key, const char* entry)
{
    const EntryText t(entry);
    if (record == nullptr || !IsList(list) || t.Length() == 0 || IsClr(t.Get())) {
        return;
    }
    // The cruise list accepts typed winds on four rows, the other lists on five.
    const bool rowKey = (key >= 1 && key <= 4) || (key == 5 && list != kCruiseList);
    if (!rowKey) {
        return;
    }
    if (t.Length() < kShortestEntry) {
        SetHelpText(kWindHelp);
        SetColourMessage(kRefused, kMessageColour);
        return;
    }
    // Only digits, slashes, F and L get through, so signs and decimal points never reach the
    // number conversions below.
    if (std::strspn(t.Get(), "/FL0123456789") != static_cast<size_t>(t.Length())) {
        SetHelpText(kWindFormHelp);
        SetColourMessage(kRefused, kMessageColour);
        return;
    }
    // The text is split in a copy, so that the refusals below can still quote the entry as typed.
    EntryText split(t.Get());
    char* parts[kMaxParts + 1]{};
    if (TokeniseLimited(split.Get(), "/", parts, kMaxParts) != 3 || parts[2] == nullptr) {
        SetHelpText(kWindFormHelp);
        SetColourMessage(kRefused, kMessageColour);
        return;
    }
    const double direction = ToDouble(parts[0]);
    // Both ends are allowed, so 0 and 360 are accepted. The negated form also refuses a value that
    // is not a number.
    if (!(direction >= 0.0 && direction <= kHighestDirection)) {
        RefuseWind(t.Get(), kWindFormHelp);
        return;
    }
    const double knots = ToDouble(parts[1]);
    if (!(knots >= 0.0 && knots <= kHighestSpeedKnots)) {
        RefuseWind(t.Get(), kWindSpeedHelp);
        return;
    }
    McduScratchPadEntry altitudeEntry{};
    // The altitude goes through the shared constraint parser, which is given it behind a slash:
    // "230/20/FL050" is passed on as "/FL050".
    SafeSprintf(altitudeEntry.Text, sizeof(altitudeEntry.Text), "/%s", parts[2]);
    altitudeEntry.Present = 1;
    AltitudeConstraintEntry altitude{&altitudeEntry, 0.0, 0, 0};
    if (!GetAltitudeConstraint(&altitude)) {
        RefuseWind(t.Get(), kWindFormHelp);
        return;
    }
    if (!InsertWind(list, direction, knots * kKnotsToMs, altitude.Altitude)) {
        SetColourMessage(kRefused, kMessageColour);
    }
}

bool WindPage::InsertWind(int32_t list, double direction, double speed, double altitude)
{
    if (record == nullptr || !IsList(list)) {
        return false;
    }
    WindEntry (&winds)[kEntries] = record->WindLists[list];
    int32_t at = 0;
    // Stops at the first entry at or above the new altitude. With winds at 1524, 4572 and 7620 m,
    // a new one at 3000 m stops at index 1 and one at 9000 m at index 3, the first empty entry. A
    // wind at an altitude already present goes in front of the old one, which is kept.
    while (at < kEntries && !((winds[at].Valid != 0 ? winds[at].Altitude : kEmptyAltitude) >= altitude)) {
        ++at;
    }
    // A full list with the new wind above all five: refused, so the list is never written past
    // its end and no crew wind is dropped for one that would not fit.
    if (at == kEntries) {
        return false;
    }
    // An empty entry is simply filled. Otherwise the winds from here on move up one place, copied
    // from the end so that none is overwritten before it has moved. In a full list the highest
    // wind drops out.
    if (winds[at].Valid != 0) {
        for (int32_t i = kEntries - 1; i > at; --i) {
            winds[i] = winds[i - 1];
        }
    }
    WindEntry& wind = winds[at];
    wind.Speed = speed;
    wind.Altitude = altitude;
    wind.WindToDirection = ReciprocalCourse(direction);
    wind.Valid = 1;
    wind.Entered = 1;
    FormatAltitudeOrFl(wind.AltitudeText, sizeof(wind.AltitudeText), altitude);
    CountWinds(list);
    ++record->WindChangeCounter;
    // Runs after the entry and count are complete, because the waypoint winds are computed from
    // them.
    if (list == kCruiseList && routeManager != nullptr) {
        PropagateCruiseWind(routeManager->FindSlotByUniqueId(cruiseWaypointId));
    }
    return true;
}

void WindPage::DeleteWind(int32_t list, int32_t key, const char* entry)
{
    // CLR counts only when it was pressed on this page's own side, so the side must be a valid
    // index before ClrPressed is read.
    if (record == nullptr || !IsList(list) || (side != 0 && side != 1) || record->ClrPressed[side] == 0 ||
        key == 0 || key == kWindPageEntryBackKey || !IsClr(EntryText(entry).Get())) {
        return;
    }
    if (key >= 1 && key <= 4) {
        // Every wind but the cleared one is kept, in its order.
        WindEntry kept[kEntries];
        std::memcpy(kept, record->WindLists[list], sizeof(kept));
        // Clearing first leaves the freed last entry blank. With key 2, entries 0, 2, 3 and 4 end
        // up in places 0 to 3 and place 4 stays empty.
        ClearWindList(list);
        int32_t to = 0;
        for (int32_t from = 0; from < kEntries; ++from) {
            if (from != key - 1) {
                record->WindLists[list][to++] = kept[from];
            }
        }
    }
    CountWinds(list);
}
