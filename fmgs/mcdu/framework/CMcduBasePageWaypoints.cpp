// The MCDU page base's waypoint creation: the latitude/longitude crossing points of a crew entry,
// the place/distance (PD) and place/bearing/distance (PBD) waypoints, and the city-pair idents.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

// Turns crew entries into waypoints and idents, with the route manager doing the actual insertion.
// A crossing entry is split, checked field by field and passed on as a start value, step and
// count; its step stays in the record and decides whether the next entry replaces those points.
// The PD and PBD paths differ in how the reference place is given: inside the entry, by database
// id, or by an ident looked up here. The last two methods work on the shared record, filling the
// city-pair idents and applying a pending destination for one side.
constexpr uint32_t kCMcduBasePageWaypointsMessageColour = 0;
constexpr int32_t kCMcduBasePageWaypointsSplitLength = 24;
constexpr int32_t kStartLength = 4;
constexpr int32_t kMaxStep = 20;
constexpr int32_t kMaxCount = 20;
constexpr int32_t kPbdKind = 1;
constexpr int32_t kPdKind = 4;
constexpr int32_t kAirportIdentSize = 5;
constexpr int32_t kNameSize = 10;

constexpr const char* kXingHelp = "Expected an Entry of [N,S,E,W]XXX/Y/Z or XXX[N,S,E,W]/Y/Z";

} // namespace

bool CMcduBasePage::EnterCrossingPoints(const char* text)
{
    LogText("-------------------------------- XING Point Start -----------------------\n");
    if (record == nullptr) {
        return false;
    }
    // An earlier crossing entry exists while a step is kept: its points are replaced.
    const bool replace = record->XingStep != 0;
    // The split needs writable text and returns pointers into it, so this copy must outlive the
    // use of fields.
    EntryText t(text, kCMcduBasePageWaypointsSplitLength);
    char* fields[3]{};
    const int count = SplitAtChar(t.Get(), "/", fields, 2);
    if (count < 3) {
        SetHelpText(kXingHelp);
        SetColourMessage("FORMAT ERROR", kCMcduBasePageWaypointsMessageColour);
        return false;
    }
    // Four characters hold a letter and three digits, in either order.
    const EntryText start(fields[0], kStartLength);
    SafeCopy(record->XingStartText, start.Get(), sizeof(record->XingStartText));
    const char* letter = std::strpbrk(start.Get(), "NSEW");
    if (letter == nullptr) {
        SetHelpText(kXingHelp);
        SetColourMessage("FORMAT ERROR", kCMcduBasePageWaypointsMessageColour);
        return false;
    }
    const bool latitude = *letter == 'N' || *letter == 'S';
    const bool negative = *letter == 'S' || *letter == 'W';
    char digits[kStartLength + 1]{};
    // Digits are collected wherever the letter stands, so "W040" and "040W" both give "040". At
    // most four are copied, which leaves the fifth byte as the terminator.
    for (int32_t i = 0, n = 0; i < start.Length(); ++i) {
        if (start[i] >= '0' && start[i] <= '9') {
            digits[n++] = start[i];
        }
    }
    const double value = ToInt32(digits) * (negative ? -1.0 : 1.0);
    // The value is in whole degrees, so 89 passes and 90 is refused.
    if (latitude && (value < -89.9 || value > 89.9)) {
        SetColourMessage("ENTRY OUT OF RANGE", kCMcduBasePageWaypointsMessageColour);
        SetHelpText("Latitude limited to +/- 90");
        return false;
    }
    if (!latitude && (value < -189.9 || value > 189.9)) {
        SetColourMessage("ENTRY OUT OF RANGE", kCMcduBasePageWaypointsMessageColour);
        SetHelpText("Longitude limited to +/- 180");
        return false;
    }
    const int32_t step = ToInt32(fields[1]);
    if (step < -kMaxStep || step > kMaxStep) {
        SetColourMessage("ENTRY OUT OF RANGE", kCMcduBasePageWaypointsMessageColour);
        SetHelpText("For Step size is between 1 and 20 degrees");
        return false;
    }
    const int32_t points = ToInt32(fields[2]);
    if (points < 0 || points > kMaxCount) {
        SetColourMessage("ENTRY OUT OF RANGE(20)", kCMcduBasePageWaypointsMessageColour);
        SetHelpText("Steps are beteen 1 and 99 but are limited to 20 in this Aid");
        return false;
    }
    // A south or west start turns the step round as well as the value: "W040/10/5" is passed on as
    // -40, step -10 and 5 points. Without a route manager the count is 0, but the entry still
    // succeeds.
    const int32_t added = routeManager != nullptr
                              ? routeManager->InsertXingPoints(value, negative ? -step : step, points, latitude, replace)
                              : 0;
    FormatHelpText("%d Waypoints added to flight plan", added);
    // Kept as typed, before the sign change for south or west. It is stored only after the
    // insertion, because replace had to be taken from the previous entry's step.
    record->XingStep = step;
    record->XingCount = points;
    LogText("\n-------------------------------- XING Point End -----------------------\n");
    return true;
}

// The format must take exactly one integer. With "PD%02d" the number 7 gives "PD07".
void CMcduBasePage::NewPointName(char* name, int32_t size, const char* format, int32_t kind)
{
    SafeSprintf(name, size, format, NextEntryNumber(kind));
}

bool CMcduBasePage::InsertPdWaypoint(int32_t slot, const PbdEntry& entry, bool flag)
{
    if (routeManager == nullptr) {
        return false;
    }
    char name[kNameSize];
    NewPointName(name, kNameSize, "PD%02d", kPdKind);
    return routeManager->InsertPdWaypint(slot, name, entry, flag);
}

// The reference place is given by dataBaseId; of the entry only the bearing and distance are used.
bool CMcduBasePage::InsertPbdWaypoint(int32_t slot, int32_t dataBaseId, const PbdEntry& entry, bool flag)
{
    if (routeManager == nullptr) {
        return false;
    }
    char name[kNameSize];
    NewPointName(name, kNameSize, "PBD%02d", kPbdKind);
    return routeManager->InsertPdWayPointById(slot, name, dataBaseId, entry.Bearing, entry.Distance, flag);
}

// True means that the ident was found, not that a point was inserted: another kind of entry, or no
// route manager, also returns true.
bool CMcduBasePage::InsertPbdFromEntry(int32_t kind, int32_t slot, const char* ident, const PbdEntry& entry)
{
    McduPlaceRecord place{};
    // Airports are searched first, so an airport wins over a route place with the same ident.
    if (!FindAirportPlace(ident, &place) && !FindRoutePlace(ident, &place)) {
        return false;
    }
    if (kind == kEntryPlaceBearingDistance && routeManager != nullptr) {
        CRouteManager::PlaceBearingEntry point{};
        point.Slot = slot;
        NewPointName(point.Name, sizeof(point.Name), "PBD%02d", kPbdKind);
        point.Bearing = entry.Bearing;
        point.Distance = entry.Distance;
        point.Latitude = place.Point.lat;
        point.Longitude = place.Point.lon;
        point.Temporary = entry.Flag;
        routeManager->InsertPdWayPointFromEntry(point);
    }
    return true;
}

void CMcduBasePage::SetCityPairIdents()
{
    if (record == nullptr) {
        return;
    }
    // The field's own size is the limit, so a text that fills it without a terminator is not read
    // past its end.
    const EntryText pair(record->CityPairField.Text, sizeof(record->CityPairField.Text));
    if (!GetTextField(pair.Get(), record->OriginIdent, kAirportIdentSize, 0)) {
        SafeCopy(record->OriginIdent, "----", kAirportIdentSize);
    }
    // A missing half shows as dashes: "EGLL" alone gives the origin "EGLL" and the destination
    // "----".
    if (!GetTextField(pair.Get(), record->DestinationIdent, kAirportIdentSize, 1)) {
        SafeCopy(record->DestinationIdent, "----", kAirportIdentSize);
    }
}

void CMcduBasePage::ApplyNewDestination(int32_t slot)
{
    // A side other than 0 and 1 has no applied flag: nothing is applied for it.
    if (record == nullptr || routeManager == nullptr || (side != 0 && side != 1) ||
        record->NewDestinationPending == 0) {
        return;
    }
    routeManager->ApplyNewDestination(slot);
    // Only this side's flag is set, and the pending flag is not cleared here.
    record->NewDestinationApplied[side] = 1;
}
