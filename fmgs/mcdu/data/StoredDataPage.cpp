/*
 * Holds the steps the stored data pages share, from key tables to drawing and database lookup. A
 * derived page points its keys at text fields of the data record through PointKeysAt; TakeKey
 * later stores typed text there. RunCycle draws before it looks up, and handles the key last, so
 * an ident typed in one cycle is looked up in the next and its data drawn in the one after. Pages
 * with another order, such as RouteData, call InitialiseKeysOnce and TakeKey themselves.
 */
#include "fmgs/mcdu/data/StoredDataPage.h"

#include "base/record/GenericSimSharedMemory.h"
#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/framework/McduEntryText.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CWayPointManager.h"

#include <cstring>

namespace {
constexpr int32_t kLatLongColumn = 5;
constexpr int32_t kSlashColumn = 8;
constexpr int32_t kLongitudeColumn = 9;
} // namespace

StoredDataPage::StoredDataPage(const char* sourceIdent, const char* headerIdent, const int32_t (&types)[kLskCount])
    : CMcduBasePage(sourceIdent, headerIdent)
{
    std::memcpy(fieldTypes, types, sizeof(fieldTypes));
}

const char* StoredDataPage::KindText(int32_t type)
{
    switch (type) {
    case 1:
        return "NDB";
    case 2:
        return "ILS";
    case 3:
        return "VOR";
    case 8:
        return "RNW";
    case 20:
        return "FIX";
    default:
        return "?";
    }
}

void StoredDataPage::PointKeysAt(FmgsTextField* left, FmgsTextField* right)
{
    for (McduFieldRef& field : fields) {
        field = McduFieldRef{};
    }
    for (int32_t& target : targets) {
        target = 0;
    }
    // Tables are indexed by key code, 1 for 1L and 7 for 1R. left may be null when the page has no
    // data record.
    fields[1] = McduFieldRef{left};
    if (right != nullptr) {
        fields[7] = McduFieldRef{right};
    }
}

void StoredDataPage::InitialiseKeysOnce()
{
    // The field pointers are taken from the record as it stands at this call and are not renewed
    // while tablesSet stays set.
    if (tablesSet == 0) {
        InitLsk();
        tablesSet = 1;
    }
}

bool StoredDataPage::ShowIdent(FmgsTextField& field, const char* boxes, int32_t latLongRow)
{
    McduTextItem item = Item("", McduColourCode::Green, 1, 0, 0);
    SendTextEntry(&field, item, boxes);
    if (field.Entered == 0) {
        return false;
    }
    SendText(Item("LAT/LONG", McduColourCode::White, 0, latLongRow, kLatLongColumn, 1));
    return true;
}

void StoredDataPage::ShowLatLong(int32_t row, double latitude, double longitude)
{
    char text[kTextSize]{};
    FormatLatLong(text, latitude, 0);
    SendText(Item(text, McduColourCode::Green, 1, row, 0));
    // Leaves columns 0 to 7 for the latitude, with the longitude starting straight after the
    // slash.
    SendText(Item("/", McduColourCode::White, 1, row, kSlashColumn));
    FormatLatLong(text, longitude, 1);
    SendText(Item(text, McduColourCode::Green, 1, row, kLongitudeColumn));
}

void StoredDataPage::RefuseIdent(FmgsTextField& field)
{
    SetMessage("NOT IN DATA BASE");
    // With the mark gone, ShowIdent returns false and the lookups leave the field alone until
    // something is typed again.
    field.Entered = 0;
}

int32_t StoredDataPage::LookUpNamesakes(FmgsTextField& field, int32_t (&ids)[kMaxResults],
                                        StoredDataResult (&results)[kMaxResults], bool station)
{
    const EntryText name(field.Text, sizeof(field.Text));
    if (navAidManager == nullptr || !navAidManager->IsNameKnown(name.Get())) {
        RefuseIdent(field);
        return 0;
    }
    // -1 marks an unused entry, so ids left from the last search cannot be taken for matches when
    // fewer are found.
    for (int32_t& id : ids) {
        id = -1;
    }
    navAidManager->SearchByName(name.Get(), ids, kMaxResults);
    int32_t count = 0;
    for (const int32_t id : ids) {
        NavAidRecord found{};
        if (id == -1 || !navAidManager->GetById(id, &found)) {
            continue;
        }
        // Results are packed without gaps: if the record of the second id cannot be read, the
        // third lands in results[1]. An index into results therefore need not match the one into
        // ids.
        StoredDataResult& result = results[count++];
        SafeCopy(result.KindText, KindText(found.Type), sizeof(result.KindText));
        result.Latitude = found.Latitude;
        result.Longitude = found.Longitude;
        SafeCopy(result.Name, found.Name, sizeof(result.Name));
        // For a plain waypoint lookup these three members keep whatever the entry held before. As
        // an example of the scaling, 11030 becomes 110.3.
        if (station) {
            // The record holds the frequency in hundredths of MHz (kHz for an NDB).
            result.Frequency = found.Frequency / 100.0;
            result.Elevation = found.Spare1;
            result.Range = found.Range;
        }
    }
    return count;
}

bool StoredDataPage::TakeKey(int32_t key, int32_t pageId)
{
    // A key held for three cycles is acted on in the first only, and a cycle with key 0 arms it
    // again. The result is also true on idle cycles, so callers must compare the key code as well.
    const bool taken = keyReleased != 0;
    if (taken) {
        HandleKey(key, fields, targets, pageId);
    }
    keyReleased = key == 0 ? 1 : 0;
    return taken;
}

bool StoredDataPage::RunCycle(int32_t key, const char* scratchpadText, int32_t pageId, const char* title,
                              const char (&labels)[kLskCount][kTextSize])
{
    InitialiseKeysOnce();
    SendTitle(Item(title, McduColourCode::White, 1, 0, 0));
    SendLabels(labels, McduColourCode::White);
    ShowData();
    // LookUp overrides use the record without a test of their own and rely on this one.
    if (record != nullptr) {
        LookUp();
    }
    SetScratchPad(scratchpadText);
    return TakeKey(key, pageId);
}
