/*
 * Searches the legs of the flight plan, one leg per tick, for the point abeam a reference fix.
 * Tick copies the sub-page's state word out of the data record and Run picks the handler: OnStart
 * rewinds Step and marks the search working, OnWorking then tests the leg from slot Step to the
 * next slot. The result and the new state go straight into the record's block, which the next tick
 * reads again. Activate must have supplied record and owner first.
 */
#include "fmgs/route/CBkgAbeam.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/CRevisionGroup.h"
#include "fmgs/route/CRouteManager.h"

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4204:03 BkgAbeam.cpp $Revision: 1.3 $",
    "%Z% RouteManager QX4204:04 BkgAbeam.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);

const char* const kOpeningBanner = "================ ===========================================";
const char* const kClosingBanner = "============================================================";
} // namespace

CBkgAbeam::CBkgAbeam() : CBkgTask(kRevisions[0], kRevisions[1])
{
    g_revisions.Register();
}

void CBkgAbeam::Tick(int32_t page)
{
    // Block accepts the same page range and an active task has a record, so the handlers get no
    // null block.
    if (Active == 0 || page < 0 || page > 1) {
        return;
    }
    Page = page;
    State = Block(Page)->AbeamState;
    Run();
}

void CBkgAbeam::OnStart()
{
    SlotCount = Owner->GetWayPointCount();
    Step = 0;
    Block(Page)->AbeamState = kWorking;
}

void CBkgAbeam::Fail(const char* message)
{
    Log.Log("%s", kOpeningBanner);
    Log.Log("%s", message);
    Log.Log("%s", kClosingBanner);
    Block(Page)->AbeamState = kFailed;
}

void CBkgAbeam::OnWorking()
{
    FixInfoBlock* const block = Block(Page);
    CWayPoint* const start = Owner->GetWayPoint(Step);
    if (start == nullptr) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam, NULL Start Waypoint ");
        return;
    }
    CWayPoint* const end = Owner->GetWayPoint(Step + 1);
    if (end == nullptr) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam NULL End Waypoint");
        return;
    }
    AbeamRecord abeam{};
    abeam.From = GeoPoint{start->GetLong(), start->GetLat()};
    abeam.To = GeoPoint{end->GetLong(), end->GetLat()};
    abeam.Point = GeoPoint{block->RefLong, block->RefLat};
    AbeamPosition(abeam);
    const double product = abeam.From.Longitude * abeam.From.Latitude * abeam.To.Longitude * abeam.To.Latitude *
                           abeam.Point.Longitude * abeam.Point.Latitude;
    const bool valid = abeam.Abeam.Latitude > -90.0 && abeam.Abeam.Latitude != 0.0 && product != 0.0;
    // An invalid point gets 500001 m without a distance being computed; that fails the 500000 m
    // limit, so the point is out of range too.
    const double distance = valid ? GreatCircleDistance(abeam.Abeam, abeam.From) : kNoDistance;
    const bool inRange = distance < kMaxDistance;

    SlotCount = Owner->GetWayPointCount();
    if (Step <= SlotCount) {
        ++Step;
        Log.Log("%s", kOpeningBanner);
        Log.Log("CBkgAbeam::OnWorking->Looking between %s and %s Pos Val = %c Distance Val =%c", start->GetName(),
                end->GetName(), valid ? 'T' : 'F', inRange ? 'T' : 'F');
        Log.Log("%s", kClosingBanner);
        if (valid && inRange) {
            block->AbeamPoint = FixInfoPoint{abeam.Abeam.Longitude, abeam.Abeam.Latitude};
            block->Abeam.LegWayPointId = start->GetUniqueId();
            block->Abeam.InsertedId = end->GetUniqueId();
            block->Abeam.Distance = distance;
            // State itself keeps the old value until the next Tick copies this word in; OnComplete
            // runs then.
            block->AbeamState = kFound;
        }
    }
    if (Step > SlotCount && !valid) {
        Fail("CBkgAbeam::OnWorking->Failed Fix Info Abeam ");
    }
}
