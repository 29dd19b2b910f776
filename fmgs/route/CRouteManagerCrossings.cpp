/*
 * Places waypoints where the route crosses given latitudes or longitudes. For each value, the legs
 * behind the TO waypoint are sampled every 2 NM until a sample lies close enough, and a waypoint
 * labelled with the value is inserted there. The route is recalculated after each insertion,
 * because the next search relies on the leg lengths.
 */
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "platform/Saturate.h"

#include <cmath>

namespace {
constexpr int32_t kMaxCrossings = 20;
// With 2 NM steps this covers the first 400 NM of a leg.
constexpr int32_t kMaxSteps = 200;
constexpr double kStep = 2.0 * kMetresPerNauticalMile;           // m
constexpr double kLatitudeTolerance = 2.0 / 60.0;                 // degrees: 2 NM of latitude
constexpr double kNauticalMilesPerMetre = 0.0005400722438832728;
constexpr double kMetresPerDegree = 60.0 * kMetresPerNauticalMile;
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kSouthOrWest = -0.0001;                          // degrees and below
constexpr int32_t kLabelBytes = 6;                                // five characters

// 2 NM as degrees of longitude at the latitude.
double LongitudeTolerance(double latitude)
{
    // A degree of longitude shrinks with the cosine of latitude, so the tolerance grows from about
    // 0.033 degrees at the equator to about 0.067 at 60 degrees.
    double perDegree = kMetresPerDegree * std::cos(latitude * kDegreesToRadians);
    // The lower limit keeps the division finite near the poles, and the negated test also catches
    // NaN.
    perDegree = !(perDegree >= 1000.0) ? 1000.0 : perDegree > 10000000.0 ? 10000000.0 : perDegree;
    return 2.0 / (perDegree * kNauticalMilesPerMetre);
}
} // namespace

// Start 40, increment 5 and count 3 search for 40, 45 and 50. A count below 1 can still be used to
// delete the old crossings. Returns how many were inserted.
int32_t CRouteManager::InsertXingPoints(double start, double increment, int32_t count, bool latitude, bool deleteOld)
{
    if (deleteOld) {
        DeleteAllOfKind(XING_WAYPOINT);
    }
    if (count < 1) {
        return 0;
    }
    const int32_t n = count > kMaxCrossings ? kMaxCrossings : count;
    int32_t inserted = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (ComputeXingPoint(start + increment * i, latitude) > 0) {
            ++inserted;
            RecalculateRoute();
        }
    }
    return inserted;
}

// Returns the slot where the crossed leg starts, with the new waypoint one slot later, or -1.
int32_t CRouteManager::ComputeXingPoint(double value, bool latitude)
{
    const int32_t count = GetWayPointCount();
    if (count < 3) {
        return -1;
    }
    int32_t found = -1;
    // The FROM and TO legs are never searched.
    for (int32_t slot = 2; slot <= count - 2 && found < 0; ++slot) {
        const CWayPoint* const point = UsedSlot(slot);
        if (point == nullptr || !IsXingOnLeg(slot, value, latitude)) {
            continue;
        }
        const double tolerance = latitude ? kLatitudeTolerance : LongitudeTolerance(point->GetLat());
        const GeoPoint from{point->GetLong(), point->GetLat()};
        int32_t steps = 0;
        // Sampling starts one step into the leg and ends before the next waypoint.
        for (double d = kStep; d < point->GetDistToNext() && steps < kMaxSteps; d += kStep) {
            ++steps;
            GeoPoint at{};
            if (!PlaceAlongLeg(slot, from, d, at)) {
                Log.Log("CRouteManager::ComputeXingPoint->Could not compute Xing position for Slot %d and %f", slot, value);
                break;
            }
            // Both loops end at a match, so this member still holds the matching sample when the
            // record is built below.
            ComputedPosition = ToGeoPosition(at);
            // The first sample within tolerance is taken, not the nearest, so the waypoint can lie
            // up to about 2 NM from the value.
            if (std::fabs((latitude ? at.Latitude : at.Longitude) - value) < tolerance) {
                found = slot;
                break;
            }
        }
        if (found < 0 && steps >= kMaxSteps) {
            Log.Log("CRouteManager::ComputeXingPoint->Excceded the Loops looking for a Xing for %f", value);
        }
    }
    if (found < 0) {
        Log.Log("CRouteManager::ComputeXingPoint->No Xingpoint exists for %f in current flight plan", value);
        return -1;
    }
    Log.Log("CRouteManager::ComputeXingPoint->Found Xing Point for %f", value);
    // Zero counts as north or east. Latitude -30 gives S030 and longitude 20 gives E020.
    const char letter = value <= kSouthOrWest ? (latitude ? 'S' : 'W') : (latitude ? 'N' : 'E');
    char label[kLabelBytes];
    SafeSprintf(label, kLabelBytes, "%c%03d", letter, plat::SaturateToInt(std::fabs(value)));
    const CWayPoint* const legStart = Slots[found];
    waypoint record = PointRecord(label, XING_WAYPOINT, POF_UNKNOWN, ComputedPosition.Latitude,
                                  ComputedPosition.Longitude);
    // The crossing takes its speed and altitude targets from the waypoint that starts the leg.
    record.tgt_ias_spd = legStart->GetTgtIASSpd();
    record.tgt_alt = legStart->GetTgtAlt();
    record.eta = 0;
    record.database_id = kNoDataBaseId;
    if (InsertRecordAt(record, found + 1) < 0) {
        return -1;
    }
    InheritPreviousSlot(found + 1);
    return found;
}
