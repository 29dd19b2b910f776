/*
 * Joins the fix and navaid databases behind one id space and one set of name searches. The length
 * of a name picks the database to search, and the size of an id picks the one to read from. Fix
 * indices are shifted by kFixIdBase on the way out and shifted back in GetById. Load failures are
 * copied from the member database into this object's own error text.
 */
#include "navdata/CWayPointManager.h"

#include "base/text/CRevisionGroup.h"
#include "base/text/TextFunctions.h"

#include <cstring>

namespace {
const char* const kRevisions[] = {
    "%Z% NavData QX3406:01 WayPointManager.cpp $Revision: 1.2 $",
    "%Z% NavData QX3406:02 WayPointManager.h $Revision: 1.2 $",
};
CRevisionGroup g_revisions("WayPointManager", kRevisions);

constexpr int32_t kFirstIdRoom = 4;

// The length alone decides, with no second try in the other database. The name must not be null.
bool IsFixName(const char* name)
{
    return strlen(name) >= CWayPointManager::kFixNameLength;
}
} // namespace

CWayPointManager::CWayPointManager()
{
    RegisterRevision();
}

CWayPointManager::~CWayPointManager() = default;

void CWayPointManager::RegisterRevision()
{
    g_revisions.Register();
}

bool CWayPointManager::ReadFixDataBase(const char* path)
{
    if (fixes.ReadFixDataBase(path)) {
        return true;
    }
    SetErrorText(fixes.GetFullError());
    return false;
}

bool CWayPointManager::ReadNavAidDataBase(const char* folder)
{
    if (navAids.ReadDataBase(folder)) {
        return true;
    }
    SetErrorText(navAids.GetFullError());
    return false;
}

bool CWayPointManager::GetById(int32_t id, NavAidRecord* record) const
{
    if (id < 0 || record == nullptr) {
        return false;
    }
    // Id 19999 still goes to the navaids, while 20000 is fix index 0 and 20005 fix index 5.
    if (id < kFixIdBase) {
        return navAids.GetNavAid(id, record);
    }
    FixRecord fix;
    if (!fixes.GetFix(id - kFixIdBase, &fix)) {
        return false;
    }
    record->Latitude = fix.Latitude;
    record->Longitude = fix.Longitude;
    record->Type = kFixType;
    SafeCopy(record->Name, fix.Identifier, sizeof(record->Name));
    return true;
}

bool CWayPointManager::SearchByName(const char* name, int32_t ids[], int32_t n) const
{
    if (name == nullptr || ids == nullptr || n <= 0) {
        return false;
    }
    if (!IsFixName(name)) {
        return navAids.FindNavAids(name, ids, n);
    }
    const bool any = fixes.FindFixes(name, ids, n);
    for (int32_t k = 0; k < n; ++k) {
        // Empty slots must stay -1; shifted, they would become 19999, which reads as a navaid id.
        if (ids[k] != -1) {
            ids[k] += kFixIdBase;
        }
    }
    return any;
}

// Counts the filled slots among the n given, so a result of n may hide further matches.
int32_t CWayPointManager::FindByName(const char* name, int32_t ids[], int32_t n) const
{
    if (!SearchByName(name, ids, n)) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t k = 0; k < n; ++k) {
        count += ids[k] != -1 ? 1 : 0;
    }
    return count;
}

int32_t CWayPointManager::GetFirstIdByName(const char* name) const
{
    int32_t ids[kFirstIdRoom];
    return SearchByName(name, ids, kFirstIdRoom) ? ids[0] : -1;
}

bool CWayPointManager::IsNameKnown(const char* name)
{
    if (name == nullptr) {
        return false;
    }
    return IsFixName(name) ? fixes.SearchFix(name) : navAids.IsNavAidKnown(name);
}

int32_t CWayPointManager::GetTypeById(int32_t id) const
{
    // Zeroed first because GetById leaves some fields unset for a fix.
    NavAidRecord record{};
    if (id < 0 || !GetById(id, &record)) {
        return -1;
    }
    return record.Type;
}

const char* CWayPointManager::GetAiracCycle() const
{
    return navAids.GetAiracCycle();
}
