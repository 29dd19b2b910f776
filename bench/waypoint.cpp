// The per-waypoint work of one route pass over a full flight plan of 250 waypoints, with logging
// disabled: wind and ground speed, target speed, leg time and ETA, turn distance and the RTA test.
#include "base/files/LogFileClass.h"
#include "fmgs/route/CWayPoint.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWayPoints = 250;

void BM_RoutePassOver250WayPoints(benchmark::State& state)
{
    LogFileClass::EnableLogging(false);
    std::unique_ptr<CWayPoint[]> plan(new CWayPoint[kWayPoints]);
    for (int i = 0; i < kWayPoints; ++i) {
        CWayPoint& point = plan[i];
        point.SetType(STANDARD_WAYPOINT);
        point.SetName("WPT");
        point.SetCourse(0.01 * i);
        point.SetPredAlt(100.0 * i);
        point.SetDistToNext(20000.0);
        point.SetDistToGo(20000.0 * i);
        point.SetRta(36000 + 100 * i, i % 2 == 0 ? 3 : 4);
    }
    for (auto _ : state) {
        int32_t eta = 36000;
        int met = 0;
        for (int i = 0; i < kWayPoints; ++i) {
            CWayPoint& point = plan[i];
            point.SetWind(20.0, 10.0 * (i % 36));
            point.SetTgtVtas(230.0);
            point.SetLegTime(20000.0, eta, point.GetGroundSpeed());
            point.SetTurnDistance(3000.0);
            eta = point.GetEta();
            met += point.IsRtaMet() ? 1 : 0;
        }
        benchmark::DoNotOptimize(met);
    }
}
BENCHMARK(BM_RoutePassOver250WayPoints)->Unit(benchmark::kMicrosecond);

} // namespace
