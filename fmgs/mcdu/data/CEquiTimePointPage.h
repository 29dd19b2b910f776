#pragma once
// EQUI-TIME POINT (page id 59): two reference waypoints of the flight plan (1L and 3L), the
// bearing, distance and arrival time from the aircraft to each, and once the route manager has
// placed the equal-time point between them, the same from that point, its location along the
// route and the distance and time to it. The route manager computes everything into the data
// record; the page triggers the computations and draws the results.
#include "fmgs/mcdu/framework/CMcduBasePage.h"

#include <cstdint>

class CEquiTimePointPage : public CMcduBasePage {
public:
    // Cycles with a failed computation after which the failure flag is cleared (counted over the
    // page's life).
    static constexpr int32_t kFailureCycles = 100;

    CEquiTimePointPage();

    int32_t Update(int32_t key, const char* entry, int32_t currentId);
    void ShowData() override;
    void ShowTitle();
    void ShowLabels();
    // Reference 0 (1L) or 1 (3L) from the entry: a waypoint of the flight plan.
    void UpdateRef(int32_t reference, const char* entry);

    int32_t GetFailureCount() const { return failureCount; }

private:
    void ShowReference(int32_t reference, int32_t row);
    void ShowFromPoint(int32_t reference, int32_t row);
    void ShowPoint();
    // "%d^" of the degrees, "%d" of the NM and the HHMM clock time (cruise only), or "----".
    void ShowValues(int32_t row, bool valid, double bearing, double metres, uint32_t time);
    bool IsCruise() const;

    uint8_t pressLatch{1};
    int32_t failureCount{};
};
