// The values the ETP page shows, each computed when the page asks: bearing, distance and time from
// the aircraft (or from the equi-time point) to each reference, and from the aircraft to the point.
// Bearings are degrees true, distances metres, times seconds (the clock times of day).
#include "fmgs/route/CRouteManager.h"

#include "base/numerics/GreatCircle.h"
#include "platform/Saturate.h"

namespace {
constexpr double kMinimumGroundSpeed = 1.0;  // m/s: no time at or below it
constexpr double kNoBearing = -1.0;

bool CRouteManagerEtpPageIsReference(int32_t reference)
{
    return reference >= 0 && reference < 2;
}

GeoPosition CRouteManagerEtpPagePositionOf(const EtpReference& reference)
{
    return GeoPosition{reference.Longitude, reference.Latitude, 0.0};
}

// The bearing shown is the course at the start of the great circle, degrees.
double BearingTo(const GeoPosition& from, const GeoPosition& to)
{
    return CRouteManager::CourseAtLegStart(GeoPoint{from.Longitude, from.Latitude}, GeoPoint{to.Longitude, to.Latitude});
}
} // namespace

GeoPosition CRouteManager::EtpPosition() const
{
    return GeoPosition{FmcRecord->EtpLong, FmcRecord->EtpLat, 0.0};
}

double CRouteManager::TimeAtGroundSpeed(double distance) const
{
    const double speed = FmcRecord->HostInputs.GroundSpeed;
    return speed > kMinimumGroundSpeed ? distance / speed : 0.0;
}

EtpReference* CRouteManager::PageReference(int32_t reference, double EtpReference::*unsetValue)
{
    if (FmcRecord == nullptr || !CRouteManagerEtpPageIsReference(reference)) {
        return nullptr;
    }
    EtpReference& ref = FmcRecord->EtpReferences[reference];
    if (ref.Valid != 0) {
        return &ref;
    }
    if (unsetValue != nullptr) {
        ref.*unsetValue = -1.0;
    }
    return nullptr;
}

void CRouteManager::ComputeEtpRefBearing(int32_t reference, bool fromEtp)
{
    EtpReference* const ref = PageReference(reference, &EtpReference::Bearing);
    if (ref == nullptr) {
        return;
    }
    if (fromEtp) {
        FmcRecord->EtpToReference[reference].Bearing = BearingTo(EtpPosition(), CRouteManagerEtpPagePositionOf(*ref));
    } else {
        ref->Bearing = BearingTo(AircraftPosition(), CRouteManagerEtpPagePositionOf(*ref));
    }
}

void CRouteManager::ComputeEtpRefDistance(int32_t reference, bool fromEtp)
{
    EtpReference* const ref = PageReference(reference, &EtpReference::Distance);
    if (ref == nullptr) {
        return;
    }
    if (fromEtp) {
        FmcRecord->EtpToReference[reference].Distance = GreatCircleDistance(EtpPosition(), CRouteManagerEtpPagePositionOf(*ref));
    } else {
        ref->Distance = GetDistanceFromAircraft(CRouteManagerEtpPagePositionOf(*ref));
    }
}

void CRouteManager::ComputeEtpRefTime(int32_t reference, bool fromEtp)
{
    EtpReference* const ref = PageReference(reference, nullptr);
    if (ref == nullptr) {
        return;
    }
    EtpToReferenceRecord& viaEtp = FmcRecord->EtpToReference[reference];
    const double t = TimeAtGroundSpeed(fromEtp ? viaEtp.Distance : ref->Distance);
    const auto seconds = plat::SaturateToInt<uint32_t>(t);
    if (fromEtp) {
        viaEtp.ArrivalTime = FmcRecord->HostInputs.CurrentTime + seconds;
    } else {
        // A duration, although the page shows the field as a clock time.
        ref->ArrivalTime = seconds;
    }
}

void CRouteManager::ComputeEtpBearing()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->EtpBearing =
        FmcRecord->EtpComputed != 0 ? BearingTo(AircraftPosition(), EtpPosition()) : kNoBearing;
}

void CRouteManager::ComputeEtpDistance()
{
    if (FmcRecord == nullptr) {
        return;
    }
    FmcRecord->EtpDistance = FmcRecord->EtpComputed != 0 ? GetDistanceFromAircraft(EtpPosition()) : 0.0;
}

void CRouteManager::ComputeEtpTime()
{
    if (FmcRecord == nullptr) {
        return;
    }
    if (FmcRecord->EtpComputed == 0) {
        FmcRecord->EtpTime = 0;
        return;
    }
    const double t = TimeAtGroundSpeed(FmcRecord->EtpDistance);
    FmcRecord->EtpTime = t < 1.0 ? 0U : FmcRecord->HostInputs.CurrentTime + plat::SaturateToInt<uint32_t>(t);
}
