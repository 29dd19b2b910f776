// Route operations whose work belongs to the alternate-route and equi-time-point code. The route
// cycle and the sequencing already call them at the right moments; until that code fills them they
// do nothing and report nothing.
#include "fmgs/route/CRouteManager.h"

// The alternate-route work fills this with the leg update of the alternate kinds.
void CRouteManager::UpdateAltWayPointLeg(int32_t /*slot*/)
{
}

// The equi-time-point work fills this: the named airport or waypoint becomes the reference.
void CRouteManager::SetReferenceWaypoint(const char* /*name*/, int32_t /*reference*/)
{
}

// The equi-time-point work fills this with the recomputation of the equi-time point.
void CRouteManager::UpdateEtp()
{
}

// The equi-time-point work fills this: both references cleared once the ETP is sequenced.
void CRouteManager::ClearEtpRefs()
{
}

// The equi-time-point work fills this: the reference of the sequenced waypoint is marked passed.
void CRouteManager::MarkEtpRefSequenced(int32_t /*uniqueId*/)
{
}
