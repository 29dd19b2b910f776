/*
 * Answers queries on the one fix table that every object shares: copies by index, box tests,
 * latitude bands, and substring or exact name searches. The table, its bands, the character masks
 * and the loaded flag live in a single FixState, while the search results belong to each object.
 * Look-ups by name, index or band find nothing until a read has set the loaded flag.
 * SetLatitudeBands has to run after the table is filled, since the bands are positions in it.
 */
#include "navdata/CFixManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"
#include "navdata/AreaBox.h"
#include "navdata/FixTable.h"
#include "navdata/NavDataText.h"

#include <cstring>

namespace {
// The fix unit registers under the identification texts of the airport unit it grew from.
const char* const kRevisions[] = {
    "%Z% NavData QX3404:01 AirportManager.cpp $Revision: 1.4 $",
    "%Z% NavData QX3404:02 AirportManager.h $Revision: 1.4 $",
    "%Z% NavData QX3404:03 ReadFixData.cpp $Revision: 1.2 $",
};
CRevisionGroup g_revisions("FixManager", kRevisions);

const CRecordTable<FixRecord, CFixManager::kCapacity>& Table()
{
    return navdata::Fixes().table;
}

// The identifier as a zero-padded key of the record's width, so that equality is one compare of
// the whole field.
bool MakeKey(const char* name, char (&key)[sizeof(FixRecord::Identifier)])
{
    // FindFixes compares all 16 bytes, so whatever follows the name has to be zero here, as it is
    // in the stored records.
    memset(key, 0, sizeof(key));
    const size_t length = strlen(name);
    if (length >= sizeof(key)) {
        return false;
    }
    memcpy(key, name, length);
    return true;
}
} // namespace

navdata::FixState& navdata::Fixes()
{
    static FixState state;
    return state;
}

CFixManager::CFixManager() : rejectedCount(0), currentIndex(0), found{}, foundCount(0)
{
    RegisterRevision();
    for (int32_t& index : found) {
        index = -1;
    }
}

CFixManager::~CFixManager() = default;

void CFixManager::RegisterRevision()
{
    g_revisions.Register();
}

int32_t CFixManager::GetNumberOfFixes() const
{
    return Table().GetCount();
}

int32_t CFixManager::GetNumberOfDroppedLines()
{
    return Table().GetDropped();
}

bool CFixManager::IsTableFull()
{
    return Table().IsFull();
}

bool CFixManager::IsLoaded()
{
    return navdata::Fixes().loaded;
}

bool CFixManager::GetFix(int32_t index, FixRecord* copy) const
{
    if (!IsLoaded() || !Table().IsStored(index) || copy == nullptr) {
        return false;
    }
    *copy = Table().At(index);
    return true;
}

bool CFixManager::IsFixInArea(const double box[4], int32_t index, FixRecord* copy) const
{
    if (!IsLoaded() || box == nullptr || !Table().IsStored(index)) {
        return false;
    }
    const FixRecord& fix = Table().At(index);
    // GetFix comes last and refuses a null copy, so even a fix inside the box gives false when
    // there is nowhere to copy it.
    return navdata::IsInsideBox(box, fix.Latitude, fix.Longitude) && GetFix(index, copy);
}

int32_t CFixManager::GetBandStart(double latitude) const
{
    // Start and end are both 0 while nothing is loaded, which makes the display's scan empty.
    return IsLoaded() ? navdata::Fixes().bands.GetStart(latitude) : 0;
}

int32_t CFixManager::GetBandEnd(double latitude) const
{
    return IsLoaded() ? navdata::Fixes().bands.GetEnd(latitude) : 0;
}

void CFixManager::SetLatitudeBands()
{
    navdata::Fixes().bands.Set(Table().GetCount(), [](int32_t i) { return Table().At(i).Latitude; });
}

bool CFixManager::SearchFix(const char* text)
{
    for (int32_t& index : found) {
        index = -1;
    }
    foundCount = 0;
    if (!IsLoaded() || !navtext::HasText(text)) {
        return false;
    }
    const navdata::FixState& state = navdata::Fixes();
    const uint32_t keyMask = navdata::CharacterMask(text);
    bool any = false;
    for (int32_t i = 0; i < Table().GetCount(); ++i) {
        // The mask is a cheap filter: an entry lacking any of the key's bits is passed over
        // without the costlier strstr.
        if ((state.masks[i] & keyMask) == keyMask && strstr(Table().At(i).Identifier, text) != nullptr) {
            any = true;
            // Moves on with every match, even past the tenth: matches at 3, 7 and 12 leave 12
            // here, and GetFixByName and FindFixIndex use that one.
            currentIndex = i;
            if (foundCount < kMaxFound) {
                found[foundCount++] = i;
            }
        }
    }
    return any;
}

bool CFixManager::GetFixByName(const char* text, FixRecord* copy)
{
    return SearchFix(text) && GetFix(currentIndex, copy);
}

int32_t CFixManager::FindFixIndex(const char* text)
{
    return SearchFix(text) ? currentIndex : -1;
}

bool CFixManager::FindFixes(const char* name, int32_t out[], int32_t n) const
{
    if (out == nullptr || n <= 0) {
        return false;
    }
    for (int32_t k = 0; k < n; ++k) {
        out[k] = -1;
    }
    char key[sizeof(FixRecord::Identifier)];
    if (!IsLoaded() || !navtext::HasText(name) || strlen(name) > static_cast<size_t>(kMaxNameLength) || !MakeKey(name, key)) {
        return false;
    }
    int32_t written = 0;
    bool any = false;
    for (int32_t i = 0; i < Table().GetCount(); ++i) {
        if (memcmp(Table().At(i).Identifier, key, sizeof(key)) == 0) {
            any = true;
            // Matches beyond n are left out, yet the result stays true: with n = 2 and matches at
            // 4, 9 and 15, out gets 4 and 9.
            if (written < n) {
                out[written++] = i;
            }
        }
    }
    return any;
}

void CFixManager::CopyTable(void* destination, int64_t byteCount) const
{
    Table().CopyBytes(destination, byteCount);
}

void CFixManager::ClearTable()
{
    // The masks need no clearing: SearchFix reads them only below the table's count, and ReadWith
    // writes one with each stored record.
    navdata::FixState& state = navdata::Fixes();
    state.table.Clear();
    state.bands.Clear();
    state.loaded = false;
}
