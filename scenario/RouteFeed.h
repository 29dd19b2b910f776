#pragma once
// A flight plan streamed the way the flight-management side streams it to the ND: one route point
// per frame into the route block's mailbox, then one frame that raises the route change counter.
// The ND publishes what it has collected when the counter changes, so after FramesToPublish()
// frames (each followed by the map's update) the whole route is drawn.
#include "base/record/GenericSimSharedMemory.h"

#include <cstdint>

struct RoutePointSetting {
    const char* Ident = "";
    double Latitude = 0.0;
    double Longitude = 0.0;
    uint32_t Kind = 0;
    uint16_t UniqueId = 0;
};

class RouteFeed {
public:
    static constexpr int kMaxPoints = 250;

    explicit RouteFeed(GenericSimSharedMemory& record) : r(record) {}

    // False when the feed is full.
    bool Add(const RoutePointSetting& setting);
    // A whole route point as the flight-management side writes it; its index becomes the next one.
    bool AddRecord(const RoutePointRecord& point);
    int Count() const { return count; }
    // The host's point count (written with every frame); by default the number of points added.
    void SetHostCount(uint16_t hostCount) { host = hostCount; hostSet = true; }
    // One frame: the next point, or after the last one the raised change counter (with point 0
    // again in the mailbox).
    void StreamFrame();
    int FramesToPublish() const { return count + 1; }

private:
    void WritePoint(int index);

    GenericSimSharedMemory& r;
    RoutePointRecord points[kMaxPoints] = {};
    int count = 0;
    int next = 0;
    uint16_t host = 0;
    bool hostSet = false;
};
