#pragma once
// A copy of the approach of the primary flight plan (the ILS intercept waypoint and the
// destination runway waypoint), kept so that after a go-around the route manager can put the
// approach back behind END_OF_ROUTE for a second approach. The route manager stores it once in
// APP, restores it once in GA, deletes the re-inserted points by their ids and resets it in
// UNKNOWN, PREFLT and DONE; only the primary plan uses it.
#include "fmgs/route/CWayPoint.h"

#include <cstdint>

class CStoredApp {
public:
    static constexpr int32_t kRunwayCode = 10;        // END_RWY
    static constexpr int32_t kIlsInterceptCode = 15;  // ILS_INCPT
    static constexpr int32_t kIdCount = 3;            // ILS intercept, runway, discontinuity

    CStoredApp();
    ~CStoredApp();
    CStoredApp(const CStoredApp&) = delete;
    CStoredApp& operator=(const CStoredApp&) = delete;

    static void RegisterRevision();

    void Reset();
    bool IsStored() const { return Stored != 0; }
    bool IsRestored() const { return Restored != 0; }
    // Copies the waypoint under code 10 or 15; other codes copy nothing. Both codes stored (or one
    // stored twice) sets Stored.
    void Store(const CWayPoint* point, int32_t code);
    // Copies the stored waypoint of code 10 or 15 into point (keeping its unique id) when that copy
    // is valid, and counts down either way; other codes change nothing.
    void Restore(CWayPoint* point, int32_t code);
    void SetIds(int32_t ilsInterceptId, int32_t runwayId, int32_t discontinuityId);
    void GetIds(int32_t out[kIdCount]) const;

private:
    CWayPoint* StoredFor(int32_t code);

    CWayPoint IlsIntercept;
    CWayPoint Runway;
    uint8_t Stored{};
    uint8_t Restored{};
    // Waypoints stored and not yet restored. Starts at 0 like after Reset: Store counts up from it.
    int32_t Count{};
    int32_t Ids[kIdCount]{-1, -1, -1};
};
