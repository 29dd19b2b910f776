// The host's FMGS input block copied into both data records with the values the computer derives
// from it (true airspeed, track, on ground, gross-weight CG, take-off speed), and the IRS alignment
// output of the crew's position update.
#include "fmgs/computer/CDualFmc.h"

#include <cmath>
#include <cstring>

namespace {
// The host block has no on-ground field. Preflight, unknown and done are on the ground; in the
// take-off phase the aircraft is on the ground until it is 35 ft above the origin airport (the
// take-off screen height), or, with no origin known, until it climbs at more than 1 m/s.
constexpr double kLiftOffHeight = 10.668;       // m above the origin's elevation
constexpr double kLiftOffVerticalSpeed = 1.0;   // m/s without an origin
// No host value gives the centre of gravity: the gross weight's is that of the zero-fuel weight
// and the fuel on board, the fuel's own centre taken as a constant of the type (% MAC).
constexpr double kA320FuelCg = 27.0;
constexpr double kA330FuelCg = 30.0;
// Without an entered V2 the take-off speed is that of the weight: about 0.95 of its F speed.
constexpr double kV2PerFSpeed = 0.95;
constexpr double kMinTakeOffWeight = 10.0;      // kg: below it no weight is known

bool IsGroundPhase(uint32_t phase)
{
    return phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight || phase == FmgsPhase::Done;
}

double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

bool OnGround(const RoutePageInterface& r)
{
    const FmgsHostInputs& in = r.HostInputs;
    if (IsGroundPhase(in.FlightPhase)) {
        return true;
    }
    if (in.FlightPhase != FmgsPhase::TakeOff) {
        return false;
    }
    if (r.OriginAirportIndex >= 0) {
        return !(Finite(in.AircraftAltitude) - r.OriginElevation > kLiftOffHeight);
    }
    return !(Finite(in.VerticalSpeed) > kLiftOffVerticalSpeed);
}

double GrossWeightCg(const RoutePageInterface& r, double fuelCg)
{
    const double zfw = Finite(r.ZeroFuelWeightKg);
    const double fuel = std::fmax(Finite(r.FuelOnBoard), 0.0);
    const double zfwCg = Finite(ZfwCg(r));
    if (!(zfw > 0.0) || !(zfwCg > 0.0)) {
        return 0.0;
    }
    return (zfw * zfwCg + fuel * fuelCg) / (zfw + fuel);
}
} // namespace

void CDualFmc::CopyHostInputs()
{
    static_assert(sizeof(ActRecord.HostInputs) == FmgsHostInputs::kSize);
    RoutePageInterface* const records[] = {&ActRecord, &SecRecord};
    const double fuelCg = A320Family != 0 ? kA320FuelCg : kA330FuelCg;
    for (RoutePageInterface* record : records) {
        memcpy(static_cast<void*>(&record->HostInputs), &Shm->cockpit.FmgsIn, sizeof(record->HostInputs));
        record->AircraftTas = static_cast<float>(Finite(record->HostInputs.HostTrueAirspeed));
        record->AircraftCourse = Finite(record->HostInputs.AircraftTrack);
        record->OnGround = OnGround(*record) ? 1 : 0;
        record->HostCg = GrossWeightCg(*record, fuelCg);
    }
    FeedTakeOffSpeeds();
}

void CDualFmc::FeedTakeOffSpeeds()
{
    const PlanParts* const plans[] = {&ActPlan, &SecPlan};
    for (const PlanParts* plan : plans) {
        const RoutePageInterface& r = *plan->Records.FmcRecord;
        double speed = 0.0;
        if (r.V2Entered != 0 && r.V2 > 0) {
            speed = r.V2 * kKnotsToMs;
        } else if (r.TakeOffWeight >= kMinTakeOffWeight) {
            speed = kV2PerFSpeed * plan->Performance.GetFSpeed(r.TakeOffWeight);
        }
        plan->Records.PerfRecord->TakeOffSpeed = Finite(speed);
    }
}

// The request stays up while the crew's position update is set; the computer never clears the
// update itself.
void CDualFmc::SendIrsAlignPosition()
{
    if (ActRecord.PositionUpdateRequest != 0) {
        ActRecord.AlignStarted = 1;
        Shm->cockpit.FmgsIrsAlignRequest = 1;
        Shm->cockpit.FmgsIrsAlignLatitude = PositionUpdateLatitude(ActRecord);
        Shm->cockpit.FmgsIrsAlignLongitude = PositionUpdateLongitude(ActRecord);
    } else {
        Shm->cockpit.FmgsIrsAlignRequest = 0;
    }
}
