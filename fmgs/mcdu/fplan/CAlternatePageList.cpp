// The ALTERNATE page's list operations: track, distance, extra fuel and time to an entry, the
// temporary selection and its ERASE, NO ALTN, the other alternate's distance entry and the company
// route for the alternate.
#include "fmgs/mcdu/fplan/CAlternatePage.h"

#include "base/numerics/GreatCircle.h"
#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/route/CRouteManager.h"
#include "platform/Saturate.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
// A single digit is refused, so 5 NM has to be entered as 05.
constexpr int32_t kMinDistanceLength = 2;
constexpr int32_t kPathSize = CFltPlanAccess::kRoutesPathSize + CFltPlanAccess::kRouteNameSize + 8;

} // namespace

// The index is tested before the record, so a bad index is logged even without a record. A missing
// record gives null without a log line. The function name serves the log text only.
AlternateEntry* CAlternatePage::EntryAt(int32_t i, const char* function)
{
    if (i < 0 || i >= kEntryCount) {
        Log("CAlternatePage::%s->BadIndex %d", function, i);
        return nullptr;
    }
    return record != nullptr ? &record->AlternateList[i] : nullptr;
}

// On failure the caller's airport is left untouched. The negative index test comes first, so an
// empty entry does not reach the database.
AlternateEntry* CAlternatePage::EntryWithAirport(int32_t i, const char* function, GeoPosition& airport)
{
    AlternateEntry* const entry = EntryAt(i, function);
    if (entry == nullptr) {
        return nullptr;
    }
    AirportRecord read{};
    if (entry->AirportIndex < 0 || !airportDatabase.GetAirportRecord(entry->AirportIndex, &read)) {
        Log("CAlternatePage::%s->Cant Find Airport for index %d", function, i);
        return nullptr;
    }
    // The position takes longitude before latitude, the same order as the destination in GetTrack
    // and GetDistance. Swapping one of them would still compile and give wrong courses and
    // distances.
    airport = GeoPosition{read.Longitude, read.Latitude, 0.0};
    return entry;
}

// The course runs from the destination to the alternate and is converted from radians. An entry
// without a readable airport keeps its old track.
void CAlternatePage::GetTrack(int32_t i)
{
    GeoPosition airport{};
    AlternateEntry* const entry = EntryWithAirport(i, "GetTrack", airport);
    if (entry == nullptr) {
        return;
    }
    const GeoPosition destination{destinationPoint.lon, destinationPoint.lat, 0.0};
    // fmod keeps the sign of its first argument, so a westerly course can come out negative and
    // needs the turn added: -90 becomes 270.
    double degrees = std::fmod(GreatCircleCourse(destination, airport) * kRadiansToDegrees, 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    entry->Track = plat::SaturateToInt<int16_t>(degrees);
}

// The great-circle distance in metres is converted to NM and limited to the 16-bit field. It
// overwrites a distance the pilot entered for the same entry.
void CAlternatePage::GetDistance(int32_t i)
{
    GeoPosition airport{};
    AlternateEntry* const entry = EntryWithAirport(i, "GetDistance", airport);
    if (entry == nullptr) {
        return;
    }
    const GeoPosition destination{destinationPoint.lon, destinationPoint.lat, 0.0};
    entry->Distance = plat::SaturateToInt<int16_t>(GreatCircleDistance(destination, airport) * kMetresToNm);
}

// This works from the stored distance and does not read the airport, so it follows a calculated
// and an entered distance alike. It has to run again after each change of Distance.
void CAlternatePage::GetExtra(int32_t i)
{
    AlternateEntry* const entry = EntryAt(i, "GetExtra");
    if (entry != nullptr) {
        entry->ExtraFuel = kExtraFuelPerNm * entry->Distance;
    }
}

// An entry 100 NM away gives 100 x 1852 / 180, about 1029 seconds. A result of 0 can also mean a
// distance of 0, not just a bad index.
int32_t CAlternatePage::GetTime(int32_t i)
{
    const AlternateEntry* const entry = EntryAt(i, "GetTime");
    return entry != nullptr ? plat::SaturateToInt(entry->Distance * kNmToMetres / kAlternateSpeed) : 0;
}

// The selection is provisional: the one it replaces is saved so that PerformErrase can bring it
// back. One step is kept, so a second selection overwrites the first save.
void CAlternatePage::SetTmpSelected(int32_t i)
{
    AlternateEntry* const entry = EntryAt(i, "SetTmpSelected");
    if (entry == nullptr) {
        return;
    }
    if (entry->AirportIndex < 0) {
        Log("CAlternatePage::SetTmpSelected->No Altnt Airport for this Index %d", i);
        return;
    }
    RoutePageInterface& r = *record;
    // The save must come before AlternateSelected, AlternateTemp and AlternateTempIndex are
    // overwritten below.
    r.AlternateSavedIndex = r.AlternateSelected;
    r.AlternateSave.Entry = r.AlternateTemp;
    r.AlternateSave.Index = r.AlternateTempIndex;
    r.AlternateSelected = static_cast<uint16_t>(i);
    std::memcpy(r.AlternateIdent, entry->Ident, sizeof(r.AlternateIdent));
    for (AlternateEntry& each : r.AlternateList) {
        each.Selectable = 1;
    }
    // The flag is cleared before the entry is copied, so AlternateTemp carries the not-selectable
    // state too.
    entry->Selectable = 0;
    r.AlternateStatus = kTemporary;
    r.AlternateTemp = *entry;
    r.AlternateTempIndex = static_cast<uint32_t>(i);
}

// The saved selection is put back as the temporary one, and its entry becomes the alternate in
// use. Without a valid saved index nothing is changed.
void CAlternatePage::PerformErrase()
{
    if (record == nullptr) {
        return;
    }
    RoutePageInterface& r = *record;
    // The saved index comes from the record: checked before it indexes the list.
    const uint32_t saved = r.AlternateSave.Index;
    // A stored index above the signed range turns negative in the cast, for example 4294967295
    // becomes -1, and is refused like one above 6.
    AlternateEntry* const entry = EntryAt(static_cast<int32_t>(saved), "PerformErrase");
    if (entry == nullptr) {
        return;
    }
    r.AlternateTemp = r.AlternateSave.Entry;
    r.AlternateTempIndex = saved;
    // Entry 6 is the one a new ident entry overwrites, so its content has to come back from the
    // save. The other entries are still in the list.
    if (saved == static_cast<uint32_t>(kOtherAlternate)) {
        *entry = r.AlternateTemp;
    }
    r.AlternateSelected = static_cast<uint16_t>(saved);
    std::memcpy(r.AlternateIdent, entry->Ident, sizeof(r.AlternateIdent));
    for (AlternateEntry& each : r.AlternateList) {
        each.Selectable = 1;
    }
    entry->Selectable = 0;
    if (entry->AirportIndex >= 0) {
        r.AlternateStatus = kInserted;
    } else {
        // The saved selection was empty, so no entry is in use: the mark set above is taken back
        // and the ident reads NONE.
        entry->Selectable = 1;
        SafeCopy(r.AlternateIdent, "NONE", sizeof(r.AlternateIdent));
        r.AlternateStatus = kNoAlternate;
    }
}

// The key counts only after ShowNoAltn has offered the choice, and it moves from 4L to 5L with the
// long list.
void CAlternatePage::SelectNoAltn(int32_t key)
{
    if (record == nullptr || noAltnSelectable == 0 || key != (IsLongList() ? kLsk5L : kLsk4L)) {
        return;
    }
    record->AlternateStatus = kNoAlternate;
    if (routeManager != nullptr) {
        routeManager->DeleteAlternateRoute();
    }
    // Zero bytes alone would name the first airport of the database in every entry, so the indexes
    // are set to -1 afterwards.
    std::memset(static_cast<void*>(record->AlternateList), 0, sizeof(record->AlternateList));
    for (AlternateEntry& entry : record->AlternateList) {
        entry.AirportIndex = -1;
    }
}

// The entered distance replaces the calculated one for the other alternate, and the extra fuel
// follows it: 150 NM gives 5250 kg. A refused entry is only logged and leaves both values as they
// were.
void CAlternatePage::CheckOtherAltnDist(int32_t key, const char* entry)
{
    if (record == nullptr || record->AlternateList[kOtherAlternate].AirportIndex < 0 ||
        key != (IsLongList() ? kLsk4R : kLsk3R)) {
        return;
    }
    const EntryText text(entry);
    if (text.Length() < kMinDistanceLength) {
        Log("CAlternatePage::CheckOtherAltnDist->Too small a distance %s", text.Get());
        return;
    }
    int32_t nm = 0;
    if (!GetIntegerOrZero(text.Get(), &nm)) {
        Log("CAlternatePage::CheckOtherAltnDist->Did not understand Pilot entry of %s", text.Get());
        return;
    }
    record->AlternateList[kOtherAlternate].Distance = plat::SaturateToInt<int16_t>(nm);
    GetExtra(kOtherAlternate);
}

// The read leaves the plan in fltPlanAccess, from where InsertCompanyRoute takes it. The screen
// byte is 1 during the work and back to 0 on success and failure alike, so an early return added
// between the two would leave it set.
bool CAlternatePage::AccessCompanyRoute()
{
    SetScreenByte(side, 1);
    // The host writes the folder and the route name: both are read within their fields.
    const RoutesFolder folder = CompanyRoutesFolder();
    // The extra zeroed byte ends the name even when the record field is full and has no
    // terminator.
    char name[sizeof(record->AlternateRouteName) + 1]{};
    std::memcpy(name, record->AlternateRouteName, strnlen(record->AlternateRouteName, sizeof(name) - 1));
    companyRoute.SetDirectory(folder.Path);
    // The file is the one the folder's listing found, never a path built from the name. The name
    // was picked from the routes of the destination and the other alternate, and other city pairs
    // may use it too: only a route of that city pair is taken.
    const char* const title = companyRoute.FindCityPairRoute(name, record->AlternateFromIdent,
                                                             record->AlternateList[kOtherAlternate].Ident);
    const bool found = title != nullptr && title[0] != '\0';
    char path[kPathSize]{};
    // Each step runs only if the one before it succeeded, so a plan is read only from a path that
    // was built completely.
    const bool read = found && fltPlanAccess.MakeCompanyRoutePath(folder.Path, title, path, sizeof(path)) &&
                      fltPlanAccess.ReadFlightPlan(path);
    if (!read) {
        char message[kTextSize];
        // NOT FOUND means that the lookup for this city pair gave no title. NOT READ means that it
        // did, but the path or the file failed.
        SafeSprintf(message, sizeof(message), found ? "%s NOT READ" : "%s NOT FOUND", name);
        SetMessage(message);
        Log("CAltnRteSelPage::AccessCompanyRoute->%s", message);
    }
    SetScreenByte(side, 0);
    return read;
}

// The file access stands last in the test because it uses the record unchecked and does the slow
// work. When it fails, the present alternate route stays untouched.
bool CAlternatePage::InsertCompanyRoute()
{
    if (record == nullptr || sharedRecord == nullptr || routeManager == nullptr || !AccessCompanyRoute()) {
        return false;
    }
    fltPlanAccess.InsertLoadedAlternate(*routeManager);
    // The route is recalculated after the insertion so that the new alternate part is included.
    routeManager->RecalculateRoute();
    return true;
}

void CAlternatePage::ClearRouteRequest()
{
    if (record != nullptr) {
        record->AlternateRouteRequested = 0;
    }
}
