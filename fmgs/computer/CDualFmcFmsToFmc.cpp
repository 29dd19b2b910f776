// What the computer hands to the host's radios and guidance from the active plan's record: the
// VOR/ADF/ILS tuning with the automatic navaid tuning, the timed event flags, the take-off speeds,
// the destination elevation, the vertical and approach-path deviations, the approach type, the
// minimums and the automatic ILS tuning for the approach.
#include "fmgs/computer/CDualFmc.h"

#include "base/numerics/GreatCircle.h"
#include "base/text/TextFunctions.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CNavAidManager.h"

#include <cmath>
#include <cstring>

namespace {
constexpr double kKnotsToMetresPerSecond = 0.51444566;
constexpr double kShortRouteDistance = 370320.82701;   // m, 200 NM
constexpr double kIlsAutoTuneDistance = 333288.744309; // m, 180 NM
constexpr double kApproachPathGradient = 0.0524;       // a 3-degree path, m per m
constexpr double kCruiseLevelBand = 50.0;              // m either side of the cruise altitude
constexpr double kCruiseLevelDwell = 5.0;              // s level before the flag rises
constexpr double kCruiseAltitudeChange = 2.0;          // m
constexpr int32_t kNavaidTypeVor = 3;
constexpr int32_t kInitPageId = 2;
constexpr int32_t kSecondInitPageId = 5;
constexpr uint32_t kApproachIls = 1;

uint8_t Running(double timer) { return timer > 0.0 ? 1 : 0; }

float TakeOffSpeed(bool send, uint8_t entered, int32_t knots)
{
    return send && entered != 0 ? static_cast<float>(knots * kKnotsToMetresPerSecond) : -1.0F;
}
} // namespace

void CDualFmc::SendRadioTuning()
{
    AutoTuneSide(0);
    AutoTuneSide(1);
    const RoutePageInterface& r = ActRecord;
    CockpitBlock& out = Shm->cockpit;
    // The ids go out as their low 16 bits.
    out.FmgsVor1Id = static_cast<uint16_t>(r.VorRadio[0].NavaidId);
    out.FmgsVor1Course = r.VorRadio[0].Course;
    out.FmgsVor2Id = static_cast<uint16_t>(r.VorRadio[1].NavaidId);
    out.FmgsVor2Course = r.VorRadio[1].Course;
    out.FmgsAdf1Id = static_cast<uint16_t>(r.AdfRadio[0].NavaidId);
    out.FmgsRadioSelectedLeft = r.RadioSelectedLeft;
    out.FmgsAdf2Id = static_cast<uint16_t>(r.AdfRadio[1].NavaidId);
    out.FmgsRadioSelectedRight = r.RadioSelectedRight;
    out.FmgsManualTuneLeft = r.VorRadio[0].Manual != 0 || r.AdfRadio[0].Manual != 0 ? 1 : 0;
    out.FmgsManualTuneRight = r.VorRadio[1].Manual != 0 || r.AdfRadio[1].Manual != 0 ? 1 : 0;
    if (r.Ils.IlsTuned == 0 && r.Ils.IlsManual == 0) {
        out.FmgsIlsId = -1;
        out.FmgsIlsManual = 0;
        out.FmgsIlsCourse = 0;
    } else {
        out.FmgsIlsId = r.Ils.IlsRunwayId;
        out.FmgsIlsManual = r.Ils.IlsManual;
        out.FmgsIlsCourse = r.Ils.IlsCourse;
    }
}

// The host names the navaid to tune automatically, by navigation-database id (-1 for none); the
// tuning needs a valid IRS position. The id is kept in the VOR slot even when it names an NDB.
void CDualFmc::AutoTuneSide(int32_t side)
{
    side = side == 1 ? 1 : 0;
    RoutePageInterface& r = ActRecord;
    NavRadioSlot& vor = r.VorRadio[side];
    bool enabled = false;
    for (const FmgsIrsRecord& irs : r.HostInputs.Irs) {
        enabled = enabled || irs.PositionValid != 0;
    }
    if (!enabled) {
        vor.Tuned = 0;
        return;
    }
    if (vor.Manual != 0) {
        return;
    }
    vor.NavaidId = r.HostInputs.AutoTunedNavaidId[side];
    NavAidRecord navaid{};
    if (!WayPointLookup.GetById(vor.NavaidId, &navaid)) {
        return;
    }
    NavRadioSlot& slot = navaid.Type == kNavaidTypeVor ? vor : r.AdfRadio[side];
    slot.Tuned = 1;
    SafeCopy(slot.Ident, navaid.Identifier, static_cast<int32_t>(sizeof slot.Ident));
    slot.Frequency = navaid.Frequency / 100.0;
}

void CDualFmc::UpdateTimedFlags()
{
    RoutePageInterface& r = ActRecord;
    MessageTimerSet& t = MessageTimers;
    const double dt = FrameTime;
    const double cruise = r.CruiseAltitude;
    const double altitude = Shm->aircraftState.AltitudeMetres;
    if (cruise != 0.0 && std::fabs(altitude - cruise) < kCruiseLevelBand) {
        CruiseLevelDwell += dt;
    } else {
        CruiseLevelDwell = 0.0;
    }
    if (CruiseLevelDwell > kCruiseLevelDwell) {
        t.CruiseLevel = 10.0;
    }
    if (r.WayPointSequenced != 0) {
        t.Sequenced = 5.0;
        r.WayPointSequenced = 0;
    }
    if (r.NewDestinationEvent != 0) {
        t.NewDestination = 5.0;
        r.NewDestinationEvent = 0;
    }
    if (std::fabs(cruise - LastCruiseAltitude) > kCruiseAltitudeChange) {
        t.CruiseAltitudeChanged = 2.0;
    }
    LastCruiseAltitude = cruise;
    for (int32_t page : r.DisplayedPageId) {
        if (page == kInitPageId || page == kSecondInitPageId) {
            t.InitPage = 2.0;
        }
    }
    if (r.ApproachPhaseRequest != 0) {
        t.ApproachActivation = 2.0;
        r.ApproachPhaseRequest = 0;
    }
    CockpitBlock& out = Shm->cockpit;
    out.FmgsCruiseLevelFlag = Running(t.CruiseLevel);
    out.FmgsWayPointSequencedFlag = Running(t.Sequenced);
    out.FmgsNewDestinationFlag = Running(t.NewDestination);
    out.FmgsCruiseAltitudeChangedFlag = Running(t.CruiseAltitudeChanged);
    out.FmgsInitPageFlag = Running(t.InitPage);
    out.FmgsApproachActivationFlag = Running(t.ApproachActivation);
    out.FmgsSequencedLatch = r.WayPointSequencedLatch;
    for (double* timer : {&t.CruiseLevel, &t.Sequenced, &t.NewDestination, &t.CruiseAltitudeChanged, &t.InitPage,
                          &t.ApproachActivation}) {
        *timer -= dt;
    }
}

void CDualFmc::SendTakeOffSpeeds()
{
    const RoutePageInterface& r = ActRecord;
    const uint32_t phase = r.HostInputs.FlightPhase;
    const bool send = phase == FmgsPhase::Preflight || phase == FmgsPhase::TakeOff;
    CockpitBlock& out = Shm->cockpit;
    out.FmgsV1 = TakeOffSpeed(send, r.V1Entered, r.V1);
    out.FmgsVr = TakeOffSpeed(send, r.VrEntered, r.Vr);
    out.FmgsV2 = TakeOffSpeed(send, r.V2Entered, r.V2);
}

void CDualFmc::SendDestinationElevation()
{
    waypoint end{};
    float elevation = -1000.0F;
    if (ActRoute.GetEndWayPoint(end)) {
        elevation = static_cast<float>(end.tgt_alt);
    } else if (CityPairEntered(ActRecord) != 0) {
        elevation = static_cast<float>(ActRecord.DestinationElevation);
    }
    Shm->cockpit.FmgsDestinationElevation = elevation;
}

// A short flight plan at low level without a step descent: the host's low-level route mode.
void CDualFmc::SendShortRouteFlag()
{
    CockpitBlock& out = Shm->cockpit;
    bool stepDescent = false;
    for (int32_t slot = 0; slot < ActRoute.GetWayPointCount() && !stepDescent; ++slot) {
        const CWayPoint* point = ActRoute.GetWayPoint(slot);
        stepDescent = point != nullptr && point->GetType() == STEP_DESCENT_WAYPOINT;
    }
    const bool shortRoute = ActRoute.GetRouteDistance() < kShortRouteDistance && out.FmgsToFlightLevel < 200 &&
                            out.FmgsToFlightLevel < out.FmgsCruiseFlightLevel && !stepDescent;
    out.FmgsLowLevelShortRoute = shortRoute ? 1 : 0;
}

void CDualFmc::SendVerticalDeviation()
{
    Shm->cockpit.FmgsVerticalDeviation = static_cast<float>(ActRecord.VerticalDeviation);
    Shm->cockpit.FmgsVerticalDeviationValid = ActRecord.VerticalDeviationValid;
}

// Height above a 3-degree path down to the runway end, on final approach only.
void CDualFmc::SendApproachPathDeviation()
{
    const RoutePageInterface& r = ActRecord;
    CockpitBlock& out = Shm->cockpit;
    if (r.HostInputs.FlightPhase != FmgsPhase::Approach || out.FmgsApproachFlagsValid == 0) {
        out.FmgsApproachPathDeviation = 0.0F;
        out.FmgsApproachPathValid = 0;
        return;
    }
    const int32_t slot = ActRoute.GetLastEndSlot();
    const CWayPoint* end = slot >= 0 ? ActRoute.GetWayPoint(slot) : nullptr;
    double distance = 0.0;
    if (end != nullptr) {
        const GeoPosition aircraft{r.HostInputs.AircraftLongitude, r.HostInputs.AircraftLatitude, 0.0};
        const GeoPosition runwayEnd{end->GetLong(), end->GetLat(), 0.0};
        distance = std::fabs(GreatCircleDistance(aircraft, runwayEnd));
    }
    const double pathAltitude = r.DestinationElevation + kApproachPathGradient * distance;
    out.FmgsApproachPathDeviation = static_cast<float>(r.HostInputs.PathAltitude - pathAltitude);
    out.FmgsApproachPathValid = end != nullptr ? 1 : 0;
}

void CDualFmc::SendApproachKind()
{
    CockpitBlock& out = Shm->cockpit;
    out.FmgsApproachKind = ActRecord.ApproachKind;
    out.FmgsRouteForNd.FmgsApproachKindNd = ActRecord.ApproachKind;
    std::memcpy(out.FmgsRouteForNd.FmgsApproachFlags, ActRecord.ApproachFlags, sizeof ActRecord.ApproachFlags);
    out.FmgsRouteForNd.FmgsApproachSpare = 0;
}

void CDualFmc::SendMinimums()
{
    Shm->cockpit.FmgsMda = static_cast<float>(ActRecord.Mda);
    Shm->cockpit.FmgsDh = static_cast<float>(ActRecord.Dh);
}

// The ILS of the selected approach is tuned once, within 180 NM of the destination along the
// plan; a distance not yet measured (below 0) is not near.
void CDualFmc::CheckIlsAutoTune()
{
    RoutePageInterface& r = ActRecord;
    if (r.HostInputs.HostModeFlag == 0 && r.DistanceToDestination >= 0.0 && r.DistanceToDestination <= kIlsAutoTuneDistance &&
        r.ApproachKind == kApproachIls && r.ApproachTuningRequest.IlsTuned != 0) {
        r.Ils = r.ApproachTuningRequest;
        r.ApproachTuningRequest.IlsTuned = 0;
    }
}
