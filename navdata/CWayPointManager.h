#pragma once
// The one door through which the flight-management side finds named points: fixes and navaids
// mapped onto one number space, the navigation-database id.
//
//   id < 0            none
//   0 .. 19 999       navaid: the index in the sorted navaid table (which holds fewer than 15 000)
//   20 000 and above  fix: the fix table index plus 20 000
#include "base/text/QX_ErrorReport.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"

#include <cstdint>

class CWayPointManager : public QX_ErrorReport {
public:
    static constexpr int32_t kFixIdBase = 20000;
    static constexpr int32_t kFixType = 20;
    // Names of this many characters or more are fixes; shorter ones are navaids.
    static constexpr size_t kFixNameLength = 4;

    CWayPointManager();
    ~CWayPointManager();
    CWayPointManager(const CWayPointManager&) = delete;
    CWayPointManager& operator=(const CWayPointManager&) = delete;

    static void RegisterRevision();

    bool ReadFixDataBase(const char* path);
    bool ReadNavAidDataBase(const char* folder);

    // A navaid fills the whole record; a fix sets latitude, longitude, type 20 and the name (its
    // identifier) and leaves the other fields as the caller had them.
    bool GetById(int32_t id, NavAidRecord* record) const;
    bool SearchByName(const char* name, int32_t ids[], int32_t n) const;
    int32_t FindByName(const char* name, int32_t ids[], int32_t n) const;
    int32_t GetFirstIdByName(const char* name) const;
    bool IsNameKnown(const char* name);
    // 20 for a fix, 3 for a VOR, 1 for an NDB, -1 for none.
    int32_t GetTypeById(int32_t id) const;
    const char* GetAiracCycle() const;

private:
    CNavAidManager navAids;
    CFixManager fixes;
};
