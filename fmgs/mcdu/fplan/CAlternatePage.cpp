// The ALTERNATE page: its cycle, the reset, the take-over of the requested alternate, the ident
// entry of the other alternate and the insertion of the alternate route.
#include "fmgs/mcdu/fplan/CAlternatePage.h"

#include "base/record/McduRecords.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "fmgs/records/McduPageIds.h"
#include "fmgs/route/CRouteManager.h"

#include <cstring>

namespace {

constexpr int32_t kIdentLength = 4;
constexpr int32_t kRuleLength = 74;

// The pages this page returns to on 6L: INIT A, the LAT REV page at the destination and their
// secondary copies.
constexpr int32_t kCallerPages[] = {2, 36, 76, 96};

// Any other previous page leaves the remembered return page as it was, so coming back from a page
// outside this list keeps the caller noted earlier.
bool IsCallerPage(int32_t id)
{
    for (const int32_t caller : kCallerPages) {
        if (caller == id) {
            return true;
        }
    }
    return false;
}

} // namespace

// The length is the smaller of the source field and four, so a field shorter than four bytes is
// not read past its end. The fifth byte of the target is for the terminator.
void CAlternatePage::CopyAirportIdent(char (&target)[5], const char* source, int32_t sourceSize)
{
    SafeCopy(target, EntryText(source, sourceSize < kIdentLength ? sourceSize : kIdentLength).Get(),
             sizeof(target));
}

CAlternatePage::CAlternatePage()
    : CMcduBasePage("%Z% McduPages QX5238:01 AlternatePage.cpp $Revision: 1.1 $",
                    "%Z% McduPages QX5238:02 AlternatePage.h $Revision: 1.1 $")
{
    // The page handles its keys itself: no field type on any line-select key.
    ClearKeyTables();
}

// Only the status and the NO ALTN gate are reset here. The alternate list, the inserted flag and
// the route manager's alternate route keep their state, and without an end waypoint
// AlternateFromIdent keeps its old text.
void CAlternatePage::ReInitialiset()
{
    if (record == nullptr) {
        return;
    }
    record->AlternateStatus = kNoAlternate;
    noAltnSelectable = 0;
    if (!TakeDestination()) {
        Log("CAlternatePage::ReInitialiset->No Destination available ");
    }
}

// The record is used unchecked, so a caller must have tested it for null first. The waypoint is
// read into a local, so a failed read cannot leave destinationPoint half changed.
bool CAlternatePage::TakeDestination()
{
    waypoint end{};
    if (routeManager == nullptr || !routeManager->GetEndWayPoint(end)) {
        return false;
    }
    destinationPoint = end;
    CopyAirportIdent(record->AlternateFromIdent, end.ident, sizeof(end.ident));
    return true;
}

void CAlternatePage::StoreAlternateIdent()
{
    if (record == nullptr) {
        return;
    }
    if (!TakeDestination()) {
        // Without this the title would go on pairing the previous destination with the new
        // alternate.
        std::memset(record->AlternateFromIdent, 0, sizeof(record->AlternateFromIdent));
    }
    CopyAirportIdent(record->AlternateIdent, record->RequestedAlternate, sizeof(record->RequestedAlternate));
}

// Index 0 is a real airport, so a zeroed record would otherwise look as if every entry held the
// first airport of the database. The temporary and the saved selection need the same marking
// because they are copied back into use later.
void CAlternatePage::ClearAirportIndexes()
{
    for (AlternateEntry& entry : record->AlternateList) {
        entry.AirportIndex = -1;
    }
    record->AlternateTemp.AirportIndex = -1;
    record->AlternateSave.Entry.AirportIndex = -1;
}

bool CAlternatePage::IsLongList() const
{
    // A count outside 0..5 counts as none listed.
    return record != nullptr && record->AlternateCount >= 2 && record->AlternateCount <= 5;
}

// The page takes no scratchpad entry: the text is not copied.
int32_t CAlternatePage::Update(int32_t key, const char* /*scratchpadText*/, int32_t pageId, int32_t previousPageId)
{
    if (record == nullptr || routeManager == nullptr) {
        return pageId;
    }
    RoutePageInterface& r = *record;
    if (IsCallerPage(previousPageId)) {
        returnPage = previousPageId;
    }
    // The flag is kept in the record, not in the page, so the set-up runs once for each zeroed
    // record.
    if (r.AlternatePageInitialised == 0) {
        ClearAirportIndexes();
        ReInitialiset();
        r.AlternatePageInitialised = 1;
    }
    const EntryText requested(r.RequestedAlternate, sizeof(r.RequestedAlternate));
    const EntryText inUse(r.AlternateIdent, sizeof(r.AlternateIdent));
    // Spaces are ignored so that a padded ident does not count as a new request. A difference
    // takes the request over and clears inserted, which arms one insertion for the next cycle
    // without a key.
    alternateChanged = IsEqualIgnoringSpaces(requested.Get(), inUse.Get()) ? 0 : 1;
    if (alternateChanged != 0) {
        StoreAlternateIdent();
        alternateChanged = 0;
        inserted = 0;
    }

    McduTextItem title = Item("", McduColourCode::Cyan, 1, 0, 0);
    SafeSprintf(title.Text, sizeof(title.Text), "%s/%s",
                EntryText(r.AlternateFromIdent, sizeof(r.AlternateFromIdent)).Get(), requested.Get());
    SendTitle(title);
    SendBlankLabels();

    // The company route chosen on ALTN RTE SEL becomes the alternate part of the plan.
    if (r.AlternateRouteRequested != 0) {
        InsertCompanyRoute();
        // The request is cleared whether or not the route was read. A failed read is therefore
        // reported once, and the folder is not searched again each cycle.
        ClearRouteRequest();
    }

    keyReleased = key == 0 ? 1 : 0;
    // R1 leads the active plan's page to the company routes of the destination and alternate.
    const bool routeKey = pageId == kOwnId;
    // 6L leaves for the remembered caller. The company route key works on page 69 only, so on the
    // secondary copy 1R has no effect.
    int32_t next = key == kLsk6L ? returnPage : pageId;
    if (routeKey && key == kLsk1R) {
        next = static_cast<int32_t>(McduPageId::CAltnRteSelPage);
    }
    if (keyReleased != 0) {
        SendText(Item("NONE", McduColourCode::Green, 1, 0, 0));
        if (routeKey) {
            SendText(Item("ALTN RTE>", McduColourCode::White, 1, 0, 15));
        }
        ShowReturnPrompt();
        // The steps build on each other: the ident lookup fills entry 6, that entry is copied to
        // AlternateTemp, and PerformInsert comes last because the route is made from
        // AlternateTemp. Setting inserted stops the sequence from running again on the following
        // keyless cycles.
        if (inserted == 0) {
            EnterAlternateIdent(kLsk3L, EntryText(r.AlternateIdent, sizeof(r.AlternateIdent)).Get());
            r.AlternateTemp = r.AlternateList[kOtherAlternate];
            r.AlternateTempIndex = kOtherAlternate;
            PerformInsert();
            inserted = 1;
        }
    }
    return next;
}

void CAlternatePage::EnterAlternateIdent(int32_t key, const char* ident)
{
    if (record == nullptr || key != (IsLongList() ? kLsk4L : kLsk3L)) {
        return;
    }
    const EntryText text(ident);
    // An empty entry is a selection: it makes the existing other alternate the temporary one.
    // SetTmpSelected refuses this when entry 6 holds no airport.
    if (text.Length() == 0) {
        SetTmpSelected(kOtherAlternate);
        return;
    }
    // An ident of any other length is dropped without a message.
    if (text.Length() != kIdentLength) {
        return;
    }
    const int32_t index = airportDatabase.SearchAirportIdent(text.Get());
    if (index < 0) {
        char message[kTextSize];
        SafeSprintf(message, sizeof(message), "%s NOT IN DATA BASE", text.Get());
        SetMessage(message);
        return;
    }
    AirportRecord airport{};
    if (!airportDatabase.GetAirportRecord(index, &airport)) {
        SetMessage("DATA BASE ERROR");
        return;
    }
    AlternateEntry& other = record->AlternateList[kOtherAlternate];
    other.AirportIndex = index;
    SafeCopy(other.Ident, airport.Identifier, sizeof(other.Ident));
    other.Latitude = airport.Latitude;
    other.Longitude = airport.Longitude;
    other.Elevation = airport.Elevation;
    other.Selectable = 1;
    // Track and distance read the airport again through AirportIndex, so the index must be stored
    // first. GetExtra comes last because it multiplies the stored distance: 120 NM gives 35 x 120
    // = 4200 kg.
    GetTrack(kOtherAlternate);
    GetDistance(kOtherAlternate);
    GetExtra(kOtherAlternate);
}

void CAlternatePage::PerformInsert()
{
    if (record == nullptr || routeManager == nullptr) {
        return;
    }
    char rule[kRuleLength + 1]{};
    // The array has one byte more than the rule, and that zero byte ends the string.
    std::memset(rule, '+', kRuleLength);
    LogText(rule);
    LogText("CAlternatePage::PerformInsert->Starting Addition of the Selected Alternate");
    LogText(rule);
    // The old alternate route goes first, then the new one is added in route order: origin,
    // alternate, end marker. A negative slot means no alternate waypoint was added, so there is
    // nothing for the end marker to follow.
    routeManager->DeleteAlternateRoute();
    routeManager->AddAlternateOrigin();
    const int32_t slot = routeManager->AddAlnernateWayPoint();
    if (slot >= 0) {
        routeManager->AddAltnEndOf(slot);
    }
    RoutePageInterface& r = *record;
    r.AlternateInserted = 1;
    r.AlternateStatus = kInserted;
    r.AlternateSelected = 0;
    // Entry 0 starts from a fresh entry, so only its ident and airport index are set and nothing
    // of the entry it replaces survives.
    AlternateEntry first{};
    std::memcpy(first.Ident, r.AlternateIdent, sizeof(first.Ident));
    first.AirportIndex = r.AlternateAirportIndex;
    r.AlternateList[0] = first;
}
