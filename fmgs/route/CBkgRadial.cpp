/*
 * Walks a search point along the legs of the flight plan until it crosses one radial of a
 * reference fix. Each tick copies that radial's state word in and runs one handler: OnStart takes
 * the fix and the first leg, and every working tick either steps along the leg or moves to the
 * next one, then tests the point reached. The position, the leg values and Walked stay in the
 * object between ticks, while the state and the crossing are kept in the data record.
 */
#include "fmgs/route/CBkgRadial.h"

#include "base/numerics/AngleConstants.h"
#include "base/numerics/GreatCircle.h"
#include "base/text/CRevisionGroup.h"
#include "fmgs/route/CRouteManager.h"

#include <cmath>

namespace {
const char* const kRevisions[] = {
    "%Z% RouteManager QX4204:05 BkgRadial.cpp $Revision: 1.4 $",
    "%Z% RouteManager QX4204:06 BkgRadial.h $Revision: 1.1 $",
};
CRevisionGroup g_revisions(nullptr, kRevisions);
} // namespace

CBkgRadial::CBkgRadial() : CBkgTask(kRevisions[0], kRevisions[1])
{
    g_revisions.Register();
}

void CBkgRadial::Tick(int32_t page, int32_t radial)
{
    if (Active == 0 || page < 0 || page > 1 || radial < 0 || radial > 2) {
        return;
    }
    Page = page;
    Radial = radial;
    State = StateWord();
    Run();
}

int32_t& CBkgRadial::StateWord() const
{
    // A reference into the data record, so an assignment to it is what the next Tick reads back.
    return Block(Page)->RadialState[Radial];
}

bool CBkgRadial::IsOnRadial(double bearing, double radial)
{
    // Bearing 2 against radial 358 gives -356, brought round to 4, which is just outside the
    // exclusive window.
    double d = std::fmod(bearing - radial, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    return std::fabs(d) < kRadialWindow;
}

void CBkgRadial::OnStart()
{
    SlotCount = Owner->GetWayPointCount();
    Step = 0;
    // Set before StartLeg, which may replace it with failed.
    StateWord() = kWorking;
    const FixInfoBlock* const block = Block(Page);
    RefPoint = GeoPoint{block->RefLong, block->RefLat};
    StartLeg();
}

void CBkgRadial::StartLeg()
{
    CWayPoint* const point = Owner->GetWayPoint(Step);
    if (point == nullptr) {
        StateWord() = kFailed;
        return;
    }
    FixInfoBlock* const block = Block(Page);
    SearchPoint = GeoPoint{point->GetLong(), point->GetLat()};
    LegLength = point->GetDistToNext();
    LegCourse = point->GetCourse();
    Walked = 0.0;
    RadialBearing = block->Radial[Radial].Bearing;
    // Written as negated ranges so that a value that is not finite fails the leg too.
    const bool lengthOk = LegLength >= 0.0 && LegLength <= kMaxLegLength;
    const bool courseOk = LegCourse >= 0.0 && LegCourse <= 360.0;
    const bool positionOk = SearchPoint.Latitude >= -90.0 && std::isfinite(SearchPoint.Latitude) &&
                            std::isfinite(SearchPoint.Longitude);
    if (!lengthOk || !courseOk || !positionOk) {
        StateWord() = kFailed;
    }
    block->Radial[Radial].LegWayPointId = point->GetUniqueId();
}

void CBkgRadial::StepAlongLeg()
{
    GeoPoint moved{};
    // Without a new position the point stays put, but Walked still grows, so the leg ends after
    // the same number of steps.
    if (PositionFromCourseAndDistance(SearchPoint, LegCourse, kStepLength, moved)) {
        SearchPoint = moved;
    }
    Walked += kStepLength;
    // A 12000 m leg is left at the third step, when Walked reaches 15000.
    if (Walked < LegLength) {
        return;
    }
    SlotCount = Owner->GetWayPointCount();
    ++Step;
    if (Step > SlotCount) {
        StateWord() = kFailed;
    } else {
        StartLeg();
    }
}

void CBkgRadial::OnWorking()
{
    // Measured from the current search point, so a walk that gets 750 km away also gives up the
    // rest of its leg.
    if (GreatCircleDistance(RefPoint, SearchPoint) >= kFarLeg) {
        // The leg is left unwalked: Step moves first, so the point, the leg values and Step
        // always name the same leg.
        ++Step;
        StartLeg();
    } else {
        StepAlongLeg();
    }
    // A leg that failed ends the search; its start is not tested.
    if (StateWord() == kWorking) {
        TestSearchPoint();
    }
}

void CBkgRadial::TestSearchPoint()
{
    const double bearing = GreatCircleCourse(SearchPoint, RefPoint) * kRadiansToDegrees;
    // A bearing of 270 gives 450, then 90, which lies on radial 092 with 2 degrees to spare.
    double reciprocal = bearing + 180.0;
    if (reciprocal >= 360.0) {
        reciprocal -= 360.0;
    }
    const double product = SearchPoint.Longitude * SearchPoint.Latitude * RefPoint.Longitude * RefPoint.Latitude;
    const bool valid = SearchPoint.Latitude > -90.0 && SearchPoint.Latitude != 0.0 && product != 0.0;
    const double distance = valid ? GreatCircleDistance(RefPoint, SearchPoint) : kNoDistance;
    const bool onRadial = IsOnRadial(bearing, RadialBearing) || IsOnRadial(reciprocal, RadialBearing);
    if (valid && distance < kMaxDistance && onRadial) {
        FixInfoBlock* const block = Block(Page);
        block->RadialPoint[Radial] = FixInfoPoint{SearchPoint.Longitude, SearchPoint.Latitude};
        block->Radial[Radial].Distance = Walked;
        StateWord() = kFound;
    }
}
