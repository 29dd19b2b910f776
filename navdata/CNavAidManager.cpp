/*
 * Turns the stations as read into a table sorted from north to south and answers identifier, area
 * and index queries from it. SortByLatitude orders indices into the read table, has StoreNavAid
 * copy each station across, then builds the bands. Queries look only at the sorted table, so
 * stations that have been read stay invisible until the sort has run. Both tables, the bands and
 * the sorted flag are shared by all objects; the counters and the place in the range list belong
 * to each object.
 */
#include "navdata/CNavAidManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/numerics/Limit.h"
#include "base/text/TextFunctions.h"
#include "navdata/AreaBox.h"
#include "navdata/NavAidTable.h"
#include "navdata/NavDataText.h"
#include "platform/Saturate.h"

#include <algorithm>
#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3405:01 NavAidManager.cpp $Revision: 1.5 $",
    "%Z% NavData QX3405:02 NavAidManager.h $Revision: 1.5 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

// Station ranges in nautical miles, handed out in turn as the stations are stored.
constexpr int32_t kRanges[] = {100, 98, 97, 87, 120, 135, 134, 110, 94, 105, 115, 93};
constexpr int32_t kRangeCount = sizeof(kRanges) / sizeof(kRanges[0]);
constexpr int32_t kMinimumRange = 60;
constexpr int32_t kMaximumRange = 500;
constexpr size_t kMaxKeyLength = 5;
// Stored identifiers hold at most four characters, so the fifth character of a key is accepted but
// never compared.
constexpr size_t kComparedLength = 4;

navdata::NavAidState& State()
{
    return navdata::NavAids();
}
} // namespace

navdata::NavAidState& navdata::NavAids()
{
    // Created on the first call and shared from then on, so its set-up does not depend on the
    // order in which other static objects are built.
    static NavAidState state;
    return state;
}

CNavAidManager::CNavAidManager() : storedByThis(0), vorCount(0), ndbCount(0), badLineCount(0), rangePosition(0) {}

CNavAidManager::~CNavAidManager() = default;

void CNavAidManager::RegisterRevision()
{
    g_revisions.Register();
}

void CNavAidManager::SortByLatitude()
{
    navdata::NavAidState& state = State();
    // StoreNavAid appends, so a second pass over the same stations would store them all twice.
    // ClearTable resets the flag.
    if (state.isSorted) {
        return;
    }
    const int32_t count = state.read.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        state.order[i] = i;
    }
    // Descending latitude; stations of equal latitude stay in reading order.
    std::sort(state.order, state.order + count, [&state](int32_t a, int32_t b) {
        // std::sort does not keep the order of equal elements by itself, so the read index breaks
        // ties: of two stations at 48.5 degrees read as 7 and 3, number 3 comes first.
        const double latitudeA = state.read.At(a).Latitude;
        const double latitudeB = state.read.At(b).Latitude;
        return latitudeA > latitudeB || (latitudeA == latitudeB && a < b);
    });
    for (int32_t k = 0; k < count; ++k) {
        StoreNavAid(state.order[k]);
    }
    // The bands hold positions in the sorted table, so they can be set only after the last station
    // has been stored.
    SetLatitudeBands();
    state.isSorted = true;
}

void CNavAidManager::StoreNavAid(int32_t readIndex)
{
    navdata::NavAidState& state = State();
    if (!state.read.IsStored(readIndex)) {
        return;
    }
    const StationFileRecord& station = state.read.At(readIndex);
    // Zeroing the whole entry first leaves zeros behind a short identifier, which the four-byte
    // compare in ScanIdentifier needs.
    NavAidRecord entry{};
    SafeCopy(entry.Name, station.Name, sizeof(entry.Name));
    SafeCopy(entry.Identifier, station.Identifier, sizeof(entry.Identifier));
    entry.Type = station.Type;
    entry.Latitude = station.Latitude;
    entry.Longitude = station.Longitude;
    // The scaled value may lie outside the int32_t range, where a plain cast would be undefined.
    entry.Frequency = plat::SaturateToInt<int32_t>(station.Frequency * 100.0);
    // The range depends on the order of storing, not on the station: the first gets 100, the
    // second 98, and the thirteenth 100 again.
    entry.Range = kRanges[rangePosition];
    // Taken before Append, the count is the index this entry is about to get.
    entry.RecordIndex = state.sorted.GetCount();
    if (state.sorted.Append(entry)) {
        // Moves on only after a successful Append, so a station that found no room uses up no
        // range.
        rangePosition = (rangePosition + 1) % kRangeCount;
        ++storedByThis;
    }
}

int32_t CNavAidManager::GetNumberOfNavAids()
{
    return State().sorted.GetCount();
}

bool CNavAidManager::IsSorted()
{
    return State().isSorted;
}

int32_t CNavAidManager::GetNumberOfDroppedLines()
{
    return State().read.GetDropped();
}

void CNavAidManager::SetLatitudeBands()
{
    // Must be the sorted table: the bands assume descending latitude, and the read table is in
    // file order.
    const auto& table = State().sorted;
    State().bands.Set(table.GetCount(), [&table](int32_t i) { return table.At(i).Latitude; });
}

int32_t CNavAidManager::GetBandStart(double latitude)
{
    return State().bands.GetStart(latitude);
}

int32_t CNavAidManager::GetBandEnd(double latitude)
{
    return State().bands.GetEnd(latitude);
}

template <typename OnMatch>
bool CNavAidManager::ScanIdentifier(const char* identifier, OnMatch onMatch) const
{
    if (!navtext::HasText(identifier) || strlen(identifier) > kMaxKeyLength) {
        return false;
    }
    // The key padded with terminators, so that a key of up to four characters matches only an
    // identical identifier.
    char key[kMaxKeyLength] = {};
    // Five characters fill the key with no terminator, which is harmless since memcmp stops after
    // four. The key AB becomes A, B and two zeros, so it does not match ABC, while ABCDE matches
    // ABCD.
    memcpy(key, identifier, strlen(identifier));
    const auto& table = State().sorted;
    bool any = false;
    for (int32_t i = 0; i < table.GetCount(); ++i) {
        if (memcmp(table.At(i).Identifier, key, kComparedLength) == 0) {
            any = true;
            // The callback ends the scan by returning false; the match it was given still counts
            // in the result.
            if (!onMatch(i)) {
                break;
            }
        }
    }
    return any;
}

bool CNavAidManager::IsNavAidKnown(const char* identifier) const
{
    // One match is enough, so the scan stops there.
    return ScanIdentifier(identifier, [](int32_t) { return false; });
}

bool CNavAidManager::FindNavAids(const char* identifier, int32_t out[], int32_t n) const
{
    if (out == nullptr || n <= 0) {
        return false;
    }
    for (int32_t k = 0; k < n; ++k) {
        out[k] = -1;
    }
    int32_t written = 0;
    return ScanIdentifier(identifier, [&](int32_t index) {
        out[written++] = index;
        // Stops the scan once out is full, so written never passes n. With n = 2 the second match
        // is stored and ends it.
        return written < n;
    });
}

int32_t CNavAidManager::FindFirstNavAid(const char* identifier) const
{
    int32_t found[4];
    // FindNavAids sets all four places before it searches, and the first holds the lowest matching
    // index, which is the northernmost station of that identifier.
    return FindNavAids(identifier, found, 4) ? found[0] : -1;
}

bool CNavAidManager::IsTypeInArea(int32_t type, const double box[4], int32_t index, NavAidRecord* copy) const
{
    const auto& table = State().sorted;
    if (box == nullptr || !table.IsStored(index)) {
        return false;
    }
    const NavAidRecord& station = table.At(index);
    // The cheap type and box tests come before the copy, so copy stays untouched for a station
    // that fails them. A null copy gives false even for a station inside the box.
    return station.Type == type && navdata::IsInsideBox(box, station.Latitude, station.Longitude) &&
           GetNavAid(index, copy);
}

bool CNavAidManager::IsVorInArea(const double box[4], int32_t index, NavAidRecord* copy) const
{
    return IsTypeInArea(kVor, box, index, copy);
}

bool CNavAidManager::IsNdbInArea(const double box[4], int32_t index, NavAidRecord* copy) const
{
    return IsTypeInArea(kNdb, box, index, copy);
}

bool CNavAidManager::GetNavAid(int32_t index, NavAidRecord* copy) const
{
    const auto& table = State().sorted;
    if (!table.IsStored(index) || copy == nullptr) {
        return false;
    }
    *copy = table.At(index);
    // Limits only the caller's copy; the stored entry keeps its own range.
    copy->Range = Limit(kMinimumRange, copy->Range, kMaximumRange);
    copy->RecordIndex = index;
    return true;
}

const NavAidRecord* CNavAidManager::GetRecordPointer(int32_t index)
{
    const auto& table = State().sorted;
    // Points into the shared table, so unlike a copy from GetNavAid the range is not limited, and
    // the entry does not outlast a ClearTable and new read.
    return table.IsStored(index) ? &table.At(index) : nullptr;
}

void CNavAidManager::ClearTable()
{
    storedByThis = 0;
    vorCount = 0;
    ndbCount = 0;
    badLineCount = 0;
    rangePosition = 0;
    // From here on the shared state is emptied for every object, while the counters above are
    // reset in this one only.
    navdata::NavAidState& state = State();
    state.read.Clear();
    state.sorted.Clear();
    state.bands.Clear();
    // Without this the next SortByLatitude would return at once and leave the sorted table empty.
    state.isSorted = false;
    memset(state.airacCycle, 0, sizeof(state.airacCycle));
    state.airacRead = false;
}

void CNavAidManager::CopyTable(void* destination, int64_t byteCount) const
{
    State().sorted.CopyBytes(destination, byteCount);
}

void CNavAidManager::CopyReadTable(void* destination, int64_t byteCount) const
{
    State().read.CopyBytes(destination, byteCount);
}
