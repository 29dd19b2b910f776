/*
 * Passes procedure requests to two readers, one shared by SIDs and STARs and one for missed
 * approaches, and on failure copies the reader's error text into this object's own. The insert
 * calls carry no request, only a number or place, so they depend on what an earlier list or find
 * call left in the same reader.
 */
#include "fmgs/route/CFltPlanAccess.h"

#include "fmgs/route/CRouteManager.h"

bool CFltPlanAccess::GetSidList(ProcedureRequest& request)
{
    Log.LogLine("CFltPlanAccess::GetSidList --> Reading SID file :%s", request.Path);
    if (!SidStarReader.ReadSids(request)) {
        ErrorReport.SetErrorText(SidStarReader.GetErrorText());
        return false;
    }
    return true;
}

bool CFltPlanAccess::GetStarList(ProcedureRequest& request)
{
    Log.LogLine("CFltPlanAccess::GetStarList --> Reading STAR file :%s", request.Path);
    if (!SidStarReader.ReadStars(request)) {
        ErrorReport.SetErrorText(SidStarReader.GetErrorText());
        Log.LogLine("%s", SidStarReader.GetErrorText());
        return false;
    }
    return true;
}

bool CFltPlanAccess::FindMapp(ProcedureRequest& request)
{
    // A null airport or runway is logged as empty text, because a null pointer for %s is
    // undefined.
    Log.LogLine("CFltPlanAccess::FindMapp --> Reading Mapp file : for %.19s %.19s",
                request.Airport != nullptr ? request.Airport : "", request.Runway != nullptr ? request.Runway : "");
    // Unlike the bool of the other reads, this result must be above zero to count as found.
    if (MappReader.ReadMapp(request) > 0) {
        return true;
    }
    ErrorReport.SetErrorText(MappReader.GetErrorText());
    return false;
}

bool CFltPlanAccess::InsertSid(int32_t number, CRouteManager& route)
{
    if (!SidStarReader.InsertProcedure(CSidStarReader::kSid, 1, number, route)) {
        ErrorReport.SetErrorText(SidStarReader.GetErrorText());
        return false;
    }
    return true;
}

bool CFltPlanAccess::InsertStar(int32_t number, CRouteManager& route)
{
    // The destination's place is asked for at each call, since points inserted before it move it.
    if (!SidStarReader.InsertProcedure(CSidStarReader::kStar, route.GetDestinationWaypointPlace(), number, route)) {
        ErrorReport.SetErrorText(SidStarReader.GetErrorText());
        return false;
    }
    return true;
}

bool CFltPlanAccess::InsertMapp(int32_t place, CRouteManager& route)
{
    // Uses the reader that FindMapp filled, which SID and STAR listings leave alone.
    if (!MappReader.InsertProcedure(CSidStarReader::kMissedApproach, place, 0, route)) {
        ErrorReport.SetErrorText(MappReader.GetErrorText());
        return false;
    }
    return true;
}

int32_t CFltPlanAccess::GetProcedureList(ProcedureListEntry* out, int32_t n) const
{
    return SidStarReader.GetProcedureList(out, n);
}
