// The host's FMGS input block copied into both data records, and the IRS alignment output of the
// crew's position update.
#include "fmgs/computer/CDualFmc.h"

#include <cstring>

namespace {
// No host input says "on ground": the copied flight phase does (preflight, unknown and done).
bool IsGroundPhase(uint32_t phase)
{
    return phase == FmgsPhase::Unknown || phase == FmgsPhase::Preflight || phase == FmgsPhase::Done;
}
} // namespace

void CDualFmc::CopyHostInputs()
{
    static_assert(sizeof(ActRecord.HostInputs) == FmgsHostInputs::kSize);
    RoutePageInterface* const records[] = {&ActRecord, &SecRecord};
    for (RoutePageInterface* record : records) {
        memcpy(static_cast<void*>(&record->HostInputs), &Shm->cockpit.FmgsIn, sizeof(record->HostInputs));
        record->OnGround = IsGroundPhase(record->HostInputs.FlightPhase) ? 1 : 0;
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
