/*
 * Queues route points and sends them to the ND one per frame through a single mail record,
 * starting over after the last.
 */
#include "scenario/RouteFeed.h"

#include <cstring>

bool RouteFeed::Add(const RoutePointSetting& setting)
{
    if (count >= kMaxPoints) {
        return false;
    }
    RoutePointRecord& p = points[count];
    p = RoutePointRecord{};
    // An id of 0 asks for a generated one: the third point gets 102.
    p.UniqueId = setting.UniqueId != 0 ? setting.UniqueId : static_cast<uint16_t>(100 + count);
    p.Index = static_cast<uint16_t>(count);
    const char* ident = setting.Ident != nullptr ? setting.Ident : "";
    memcpy(p.Ident, ident, strnlen(ident, sizeof(p.Ident) - 1));
    p.Latitude = static_cast<float>(setting.Latitude);
    p.Longitude = static_cast<float>(setting.Longitude);
    p.LabelLatitude = p.Latitude;
    p.LabelLongitude = p.Longitude;
    p.Kind = setting.Kind;
    ++count;
    return true;
}

bool RouteFeed::AddRecord(const RoutePointRecord& point)
{
    if (count >= kMaxPoints) {
        return false;
    }
    points[count] = point;
    // The position in the queue replaces the record's own index; its unique id is kept.
    points[count].Index = static_cast<uint16_t>(count);
    ++count;
    return true;
}

void RouteFeed::WritePoint(int index)
{
    FmgsRouteForNdBlock& route = r.cockpit.FmgsRouteForNd;
    route.NdMail = points[index];
    // A host count, once set, is sent in place of the real one.
    route.NdWayPointCount = hostSet ? host : static_cast<uint16_t>(count);
}

void RouteFeed::StreamFrame()
{
    if (count == 0) {
        return;
    }
    if (next < count) {
        WritePoint(next++);
        return;
    }
    // With three points the frames send 1, 2, 0 and repeat, raising the change counter at each 0.
    WritePoint(0);
    ++r.cockpit.FmgsRouteForNd.NdRouteChangeCounter;
    next = 1;
}
