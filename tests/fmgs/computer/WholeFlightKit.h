#pragma once
// A whole flight over the computer as a host flies it: the crew keys INIT A (a company route of the
// sample data, cost index, cruise level) and INIT B (weights, block fuel) on the MCDU key record
// of the fit, clears the plan's discontinuities on F-PLN, and the host then moves the aircraft
// along the plan much faster than real time, writing the input block as a host does: position and
// IRS, track, speeds, altitude, vertical speed, phase, clock, fuel on board and fuel flow.
//
// The host's own simple model, not aircraft data: it turns at once onto the great circle to the
// computer's TO waypoint (in a hold it flies the computer's course at its hold speed, turning at 3 degrees a second); it rolls and accelerates to lift-off at 75 m/s, climbs at 12 m/s to the
// cruise level with the true airspeed growing from 80 to 230 m/s, cruises at 230 m/s, and leaves
// the cruise level on a 3 degree path to the destination airport at 210 m/s, slowing to 75 m/s
// below 1000 m above it. Fuel: the fuel flow of each phase (kg/h, per type, the Flow table) drawn
// from the fuel on board every frame.
#include "DualFmcKit.h"

#include "base/numerics/GreatCircle.h"
#include "fmgs/route/WaypointVocabulary.h"
#include "navdata/CRunwayManager.h"
#include "support/McduScreenDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class WholeFlightKit : public DualFmcKit {
protected:
    static constexpr double kFlightDt = 0.5;           // s a host frame
    static constexpr double kHoldFlightDt = 0.1;       // s a host frame in a hold
    static constexpr double kHoldSpeed = 121.0;        // m/s, the computer's hold speed (235 kt)
    static constexpr double kLiftOffSpeed = 75.0;      // m/s
    static constexpr double kClimbRate = 12.0;         // m/s
    static constexpr double kCruiseSpeed = 230.0;      // m/s
    static constexpr double kDescentSpeed = 210.0;     // m/s
    static constexpr double kApproachSpeed = 75.0;     // m/s
    static constexpr double kDescentPath = 0.0524;     // tan 3 degrees
    static constexpr double kFeetToMetres = 0.3048;
    static constexpr double kHoldTurnRate = 3.0;       // degrees a second
    static constexpr uint32_t kStartClock = 36000;     // 10:00:00

    struct Fit {
        int32_t Type;               // the computer's aircraft type
        int32_t OptionsAircraft;    // the host's options block
        const char* Weights;        // the INIT B ZFW entry of the fit's order
        const char* Block;          // t
        double BlockKg;
        double Flow[6];             // kg/h: at the gate (engines off), take-off, climb, cruise, descent, approach
    };
    static Fit A320() { return Fit{13, 13, "60/25", "8.0", 8000.0, {0, 5000, 3200, 2400, 700, 1100}}; }
    static Fit A330() { return Fit{8, 8, "25/170", "20.0", 20000.0, {0, 12000, 8000, 5800, 1800, 2800}}; }

    void SetUp() override
    {
        DualFmcKit::SetUp();
        const std::string routes = std::string(buildpaths::SourceFolder()) + "/assets/Routes";
        HeapSimRecord::SetText(shared->control.CompanyRoutesPath, routes.c_str());
        // The runways of the sample data, as the runner loads them, for the take-off runway.
        CRunwayManager::ClearTable();
        CRunwayManager runways;
        ASSERT_TRUE(runways.ReadDataBase((Folder() + "/Runways.dat").c_str())) << runways.GetErrorText();
    }
    void TearDown() override
    {
        DualFmcKit::TearDown();
        CRunwayManager::ClearTable();
    }

    // The computer of the fit, powered, at the gate of Heathrow in preflight.
    void Start(const Fit& fit)
    {
        type = fit;
        shared->environment.OptAircraft = fit.OptionsAircraft;
        shared->environment.OptUnitsKg = 1;
        Make();
        fmc->SetAircraftType(fit.Type);
        fob = fit.BlockKg;
        latitude = kGateLatitude;
        longitude = kGateLongitude;
        altitude = kHeathrowElevation;
        phase = FmgsPhase::Preflight;
        WriteHost();
        PowerUp();
        Frames(8);
    }

    McduKeyRecord& Keys() { return *fmc->GetKeyRecord(0); }
    RoutePageInterface& Record() { return fmc->GetActRecord(); }
    CRouteManager& Route() { return fmc->GetActRoute(); }
    uint32_t PageId() { return fmc->GetMcdu(0).GetCurrentPageId(); }
    McduDecodedScreen Screen() { return DecodeMcduScreen(*shared.Get(), 0); }

    // Keys are held for a few frames and released for a few, as a crew's press lasts.
    void Hold(int frames = 6)
    {
        for (int i = 0; i < frames; ++i) {
            WriteHost();
            fmc->DoModel(kDt);
        }
    }
    void PageKey(uint32_t code)
    {
        Keys().PageKeyCode = code;
        Hold();
        Keys().PageKeyCode = McduPageKeyCode::None;
        Hold();
    }
    void LineKey(uint32_t code, const char* scratchpad = "")
    {
        std::memset(Keys().ScratchPad, 0, sizeof(Keys().ScratchPad));
        std::memcpy(Keys().ScratchPad, scratchpad, std::min(std::strlen(scratchpad), sizeof(Keys().ScratchPad) - 1));
        Keys().KeyCode = code;
        Hold();
        Keys().KeyCode = McduKeyCode::None;
        std::memset(Keys().ScratchPad, 0, sizeof(Keys().ScratchPad));
        Hold();
    }
    // CLR on an empty scratch pad (the panel's CLR request, "CLR" in the scratch pad), then the
    // line-select key.
    void ClrLineKey(uint32_t code)
    {
        Keys().ClrRequest = 1;
        Hold();
        Keys().ClrRequest = 0;
        LineKey(code, "CLR");
    }

    // INIT A: the company route of the city pair, cost index 30, FL290; INIT B: the fit's weights
    // and block fuel; then every discontinuity of the plan cleared on F-PLN.
    void KeyThePreflight()
    {
        PageKey(McduPageKeyCode::Init);
        ASSERT_EQ(PageId(), 2U);
        LineKey(McduKeyCode::LskR1, "EGLL/LFPG");
        ASSERT_EQ(PageId(), 46U);                       // ROUTE SELECTION: RTE1 first
        LineKey(McduKeyCode::LskR1 + 5);                // R6: INSERT
        ASSERT_EQ(PageId(), 2U);
        Hold(60);                                       // the route is loaded over a few cycles
        ASSERT_EQ(Record().CoRouteState, 6U);
        LineKey(McduKeyCode::LskL1 + 4, "30");          // L5 COST INDEX
        LineKey(McduKeyCode::LskL1 + 5, "FL290");       // L6 CRZ FL
        EXPECT_NEAR(Record().CruiseAltitude, 29000 * kFeetToMetres, 1.0);
        LineKey(McduKeyCode::SlewRight);
        ASSERT_EQ(PageId(), 17U);                       // INIT B
        LineKey(McduKeyCode::LskR1, type.Weights);      // R1 ZFW and ZFWCG in the fit's order
        LineKey(McduKeyCode::LskR1 + 1, type.Block);    // R2 BLOCK
        EXPECT_EQ(BlockFuelEntered(Record()), 1);
        KeyDepartureRunway();
        ClearDiscontinuities();
        Hold(120);
    }

    // The take-off runway: the origin's lateral revision on F-PLN, DEPARTURES, the first runway
    // listed, then INSERT (6R).
    void KeyDepartureRunway()
    {
        PageKey(McduPageKeyCode::FPlan);
        const int line = FindLine("EGLL");
        ASSERT_GE(line, 0) << "no origin line on F-PLN";
        LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        LineKey(McduKeyCode::LskL1);                    // 1L DEPARTURES
        ASSERT_EQ(PageId(), 28U);
        LineKey(McduKeyCode::LskL1 + 1);                // 2L: the first runway listed
        LineKey(McduKeyCode::LskR1 + 5);                // 6R INSERT
        Hold(30);
        ASSERT_NE(Route().GetWayPoint(0), nullptr);
        const std::string origin = Ident(Route().GetWayPoint(0));
        ASSERT_GT(origin.size(), 4U) << "no take-off runway: the origin is " << origin;
    }

    void ClearDiscontinuities()
    {
        PageKey(McduPageKeyCode::FPlan);
        for (int guard = 0; guard < 10 && Route().HasDiscontinuity(); ++guard) {
            const int line = FindLine("DISCONTINUITY");
            ASSERT_GE(line, 0) << "no discontinuity on the first page of F-PLN";
            ClrLineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        }
        ASSERT_FALSE(Route().HasDiscontinuity());
    }

    // DIR TO a waypoint of the plan: its line of the DIRECT TO list, then DIR TO (1L).
    void DirectTo(const char* ident)
    {
        PageKey(McduPageKeyCode::Dir);
        const int line = FindLine(ident);
        ASSERT_GE(line, 1) << ident << " not listed on DIRECT TO";
        LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        LineKey(McduKeyCode::LskL1);
    }

    // A hold at a waypoint of the plan: its lateral revision on F-PLN (scrolling the plan until its
    // line is below the top line), HOLD (3L), then INSERT (6R) on the HOLD page.
    void EnterHold(const char* ident)
    {
        PageKey(McduPageKeyCode::FPlan);
        const int line = ScrollTo(ident);
        ASSERT_GE(line, 1) << "no " << ident << " line on F-PLN";
        LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        LineKey(McduKeyCode::LskL1 + 2);                // 3L HOLD
        const McduDecodedScreen hold = Screen();
        ASSERT_NE(hold.Title.Text().find("HOLD"), std::string::npos) << hold.Title.Text();
        LineKey(McduKeyCode::LskR1 + 5);                // 6R INSERT
    }

    // The crew's request to leave the hold: the right key of the hold's line on F-PLN.
    void ExitHold()
    {
        PageKey(McduPageKeyCode::FPlan);
        const int line = ScrollTo("HOLD");
        ASSERT_GE(line, 0) << "no HOLD line on F-PLN";
        LineKey(McduKeyCode::LskR1 + static_cast<uint32_t>(line));
    }

    // The data line of the part on F-PLN, scrolling down from the top of the plan, then up; -1 when
    // it is not found or only on the top line.
    int ScrollTo(const char* part)
    {
        int line = FindLine(part);
        for (int scroll = 0; scroll < 20 && line < 1; ++scroll) {
            LineKey(scroll < 10 ? McduKeyCode::SlewUp : McduKeyCode::SlewDown);
            line = FindLine(part);
        }
        return line;
    }

    // The crew's cut of the ETP on F-PLN: CLR on its line, scrolling the plan until it is below the
    // top line (the FROM waypoint, which CLR does not remove).
    void RemoveEtp()
    {
        PageKey(McduPageKeyCode::FPlan);
        const int line = ScrollTo("(ETP)");
        ASSERT_GE(line, 1) << "no (ETP) line on F-PLN";
        ClrLineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
    }

    // The data line (0..5) whose text holds the part, -1 when none.
    int FindLine(const std::string& part)
    {
        const McduDecodedScreen screen = Screen();
        for (int row = 0; row < 6; ++row) {
            if (screen.Data[row].Text().find(part) != std::string::npos) {
                return row;
            }
        }
        return -1;
    }

    // ---- The host ----

    struct Pass {
        std::vector<std::string> Tos;          // each new TO waypoint
        std::vector<std::string> Froms;        // each new FROM waypoint
        std::vector<int32_t> ToKinds;
        double FobAtCruise = -1.0;             // the computer's fuel on board once level
        double HostFobAtCruise = -1.0;
        bool TopOfDescentSeen = false;         // placed at some time
        bool TopOfClimbSeen = false;
        std::vector<double> EfobsAtCruise;     // by slot from the TO waypoint to the destination
        std::vector<double> LegsAtCruise;      // m, the leg into each of those slots
        std::vector<double> AltitudesInClimb;  // predicted altitudes along the plan, once airborne
        double TopOfClimbOffLeg = 0.0;         // m, the most a T/C lay beside its leg in flight
        int TopOfClimbBehind = 0;              // frames a T/C on the leg flown lay behind the aircraft
        int NdMismatches = 0;
        double EfobRise = 0.0;                 // kg, the most a new TO waypoint's EFOB rose as it became TO
        std::string EfobRiseAt;
        int32_t HoldCircuits = -2;             // the most circuits of a hold counted, -2 with no hold
        int Frames = 0;
        bool Arrived = false;
    };

    static std::string Ident(const CWayPoint* point)
    {
        if (point == nullptr) {
            return "";
        }
        const char* field = point->Record().ident;
        std::string ident(field, strnlen(field, sizeof(point->Record().ident)));
        ident.erase(ident.find_last_not_of(' ') + 1);
        return ident;
    }

    // The plan's waypoint idents from the TO waypoint to the destination, computed points left out.
    std::vector<std::string> PlannedIdents()
    {
        std::vector<std::string> idents;
        for (int32_t slot = 1; slot < Route().GetWayPointCount(); ++slot) {
            const CWayPoint* point = Route().GetWayPoint(slot);
            if (point == nullptr || IsComputedKind(point->GetType()) || IsMarkerKind(point->GetType())) {
                continue;
            }
            idents.push_back(Ident(point));
            if (point->GetType() == END_WAYPOINT || point->GetType() == END_RWY_WAYPOINT) {
                break;
            }
        }
        return idents;
    }

    int32_t DestinationSlot() { return DestinationSlot(Route()); }
    static int32_t DestinationSlot(CRouteManager& route)
    {
        for (int32_t slot = 1; slot < route.GetWayPointCount(); ++slot) {
            const CWayPoint* point = route.GetWayPoint(slot);
            if (point != nullptr && (point->GetType() == END_WAYPOINT || point->GetType() == END_RWY_WAYPOINT)) {
                return slot;
            }
        }
        return -1;
    }

    bool HasKind(int32_t kind)
    {
        for (int32_t slot = 0; slot < Route().GetWayPointCount(); ++slot) {
            const CWayPoint* point = Route().GetWayPoint(slot);
            if (point != nullptr && point->GetType() == kind) {
                return true;
            }
        }
        return false;
    }

    // Flies from the gate to the destination airport; a frame budget stops a flight that never gets
    // there.
    // The crew's action runs before each host frame (none: an empty function).
    Pass Fly(const std::function<void()>& crew = {}, int maxFrames = 30000)
    {
        Pass pass;
        std::string lastTo;
        std::string lastFrom;
        double speed = 0.0;
        bool descending = false;
        std::vector<std::pair<uint16_t, double>> lastEfobs;
        phase = FmgsPhase::TakeOff;
        for (int frame = 0; frame < maxFrames; ++frame) {
            const CWayPoint* to = Route().GetToWayPoint();
            const CWayPoint* from = Route().GetFromWayPoint();
            if (to != nullptr && Ident(to) != lastTo) {
                // A new TO waypoint that was planned on the frame before (a sequencing, or the
                // point in front of it deleted) keeps its EFOB: the fuel up to it only burns. A
                // leg counted twice or dropped moves it by the leg's fuel (50 to 500 kg on these
                // plans); 10 kg leaves room for the first leg's burn predicted again on that frame.
                // From the cruise on: in the climb the predictions start again from the present
                // position every half minute and whenever the T/C moves, and the EFOBs with them.
                const auto before = std::find_if(lastEfobs.begin(), lastEfobs.end(),
                                                 [to](const auto& entry) { return entry.first == to->GetUniqueId(); });
                if (before != lastEfobs.end() && phase >= FmgsPhase::Cruise && to->GetEfob() - before->second > pass.EfobRise) {
                    pass.EfobRise = to->GetEfob() - before->second;
                    pass.EfobRiseAt = Ident(to);
                }
                lastTo = Ident(to);
                pass.Tos.push_back(lastTo);
                pass.ToKinds.push_back(to->GetType());
            }
            if (from != nullptr && Ident(from) != lastFrom) {
                lastFrom = Ident(from);
                pass.Froms.push_back(lastFrom);
            }
            pass.TopOfClimbSeen = pass.TopOfClimbSeen || HasKind(TOC_WAYPOINT);
            pass.TopOfDescentSeen = pass.TopOfDescentSeen || HasKind(TOD_WAYPOINT);
            CheckNd(pass);
            if (phase >= FmgsPhase::TakeOff) {
                CheckTopOfClimb(pass);
            }
            lastEfobs.clear();
            for (int32_t slot = 0; slot < Route().GetWayPointCount(); ++slot) {
                lastEfobs.emplace_back(Route().GetWayPoint(slot)->GetUniqueId(), Route().GetWayPoint(slot)->GetEfob());
            }
            if (crew) {
                crew();
                // The crew's action may have removed the TO waypoint (a DIR TO cuts it).
                to = Route().GetToWayPoint();
            }

            const double cruise = Record().CruiseAltitude;
            const GeoPosition here{longitude, latitude, 0.0};
            const GeoPosition destination{kDestinationLongitude, kDestinationLatitude, 0.0};
            const double toGo = GreatCircleDistance(here, destination);
            if (toGo < 2000.0) {
                pass.Arrived = true;
                break;
            }
            if (!descending && phase >= FmgsPhase::Climb &&
                (altitude - kDestinationElevation) > kDescentPath * toGo) {
                descending = true;
                phase = FmgsPhase::Descent;
            }
            double targetSpeed = kCruiseSpeed;
            if (phase == FmgsPhase::TakeOff && altitude - kHeathrowElevation < 1.0) {
                targetSpeed = speed + 2.0;  // the roll
                verticalSpeed = speed >= kLiftOffSpeed ? kClimbRate : 0.0;
            } else if (!descending) {
                verticalSpeed = altitude < cruise ? kClimbRate : 0.0;
                targetSpeed = 80.0 + (kCruiseSpeed - 80.0) * std::min(1.0, altitude / std::max(cruise, 1.0));
                if (altitude >= cruise) {
                    altitude = cruise;
                    verticalSpeed = 0.0;
                    phase = FmgsPhase::Cruise;
                } else if (altitude - kHeathrowElevation > 457.0) {
                    phase = FmgsPhase::Climb;
                }
            } else {
                const double height = altitude - kDestinationElevation;
                targetSpeed = height < 1000.0 ? kApproachSpeed : kDescentSpeed;
                verticalSpeed = -kDescentPath * speed;
                if (height < 1500.0) {
                    phase = FmgsPhase::Approach;
                }
            }
            // The hold's guidance turns its course by a step each frame, as at the program's frame
            // rate: the host flies a hold in frames of a tenth of a second.
            const bool holding = Record().HoldData.RouteStateFlag != 0;
            const double dt = holding ? kHoldFlightDt : kFlightDt;
            targetSpeed = holding ? std::min(targetSpeed, kHoldSpeed) : targetSpeed;
            speed = std::min(targetSpeed, speed + 2.0 * dt);
            altitude = std::max(kDestinationElevation, altitude + verticalSpeed * dt);
            if (phase >= FmgsPhase::Climb && altitude > cruise) {
                altitude = cruise;
            }
            groundSpeed = speed;
            trueAirspeed = speed;
            const FmgsLateralSteeringBlock& steering = shared->cockpit.FmgsLateralSteering;
            if (holding && steering.FmgsNavValid != 0 && speed > 0.0) {
                // In a hold the host flies the computer's course, turning at 3 degrees a second.
                pass.HoldCircuits = std::max(pass.HoldCircuits, Record().HoldData.HoldCircuit);
                const double turn = std::remainder(static_cast<double>(steering.FmgsSteerCourse) - track, 360.0);
                track = std::fmod(track + std::clamp(turn, -kHoldTurnRate * dt, kHoldTurnRate * dt) + 360.0, 360.0);
                GeoPoint next{};
                if (CRouteManager::PointOnCourse(GeoPoint{longitude, latitude}, track, speed * dt, next)) {
                    latitude = next.Latitude;
                    longitude = next.Longitude;
                }
            } else if (to != nullptr && speed > 0.0) {
                track = CRouteManager::CourseAtLegStart(GeoPoint{longitude, latitude}, GeoPoint{to->GetLong(), to->GetLat()});
                GeoPoint next{};
                if (CRouteManager::PointOnCourse(GeoPoint{longitude, latitude}, track, speed * dt, next)) {
                    latitude = next.Latitude;
                    longitude = next.Longitude;
                }
            }
            fob -= type.Flow[FlowIndex()] / 3600.0 * dt;
            clock += dt;
            WriteHost();
            fmc->DoModel(dt);
            ++pass.Frames;

            if (phase == FmgsPhase::Cruise && pass.FobAtCruise < 0.0 && altitude >= cruise) {
                pass.FobAtCruise = Record().FuelOnBoard;
                pass.HostFobAtCruise = fob;
                pass.EfobsAtCruise = Efobs();
                pass.LegsAtCruise = Legs();
            }
            if (phase == FmgsPhase::Climb && pass.AltitudesInClimb.empty() && HasKind(TOC_WAYPOINT)) {
                pass.AltitudesInClimb = PredictedAltitudes();
            }
        }
        return pass;
    }

    size_t FlowIndex() const
    {
        switch (phase) {
        case FmgsPhase::TakeOff: return 1;
        case FmgsPhase::Climb: return 2;
        case FmgsPhase::Cruise: return 3;
        case FmgsPhase::Descent: return 4;
        case FmgsPhase::Approach: return 5;
        default: return 0;
        }
    }

    // A value of each slot from the TO waypoint up to the destination.
    std::vector<double> UpToTheDestination(double (CWayPoint::*value)() const)
    {
        std::vector<double> values;
        const int32_t end = DestinationSlot();
        for (int32_t slot = 1; slot <= end; ++slot) {
            values.push_back((Route().GetWayPoint(slot)->*value)());
        }
        return values;
    }
    std::vector<double> Efobs() { return UpToTheDestination(&CWayPoint::GetEfob); }
    std::vector<double> Legs() { return UpToTheDestination(&CWayPoint::GetDistFromPrev); }
    std::vector<double> PredictedAltitudes()
    {
        std::vector<double> altitudes;
        const int32_t end = DestinationSlot();
        for (int32_t slot = 1; slot < end; ++slot) {
            altitudes.push_back(Route().GetWayPoint(slot)->GetPredAlt());
        }
        return altitudes;
    }

    // A T/C lies on its leg: on the great circle between the waypoints either side of it (on the
    // leg flown, the aircraft's, which flies straight to its TO waypoint), and ahead of the aircraft.
    void CheckTopOfClimb(Pass& pass)
    {
        const int32_t slot = Route().GetTopOfClimbSlot();
        const CWayPoint* const toc = slot >= 1 ? Route().GetWayPoint(slot) : nullptr;
        const CWayPoint* const after = slot >= 1 ? Route().GetWayPoint(slot + 1) : nullptr;
        if (toc == nullptr || after == nullptr) {
            return;
        }
        const GeoPoint start = slot == 1 ? GeoPoint{longitude, latitude}
                                         : GeoPoint{Route().GetWayPoint(slot - 1)->GetLong(), Route().GetWayPoint(slot - 1)->GetLat()};
        const GeoPoint point{toc->GetLong(), toc->GetLat()};
        const GeoPoint end{after->GetLong(), after->GetLat()};
        const double toPoint = GreatCircleDistance(start, point);
        const double toEnd = GreatCircleDistance(start, end);
        if (toPoint < 1.0 || toEnd < 1.0) {
            return;
        }
        const double turn = (CRouteManager::CourseAtLegStart(start, point) - CRouteManager::CourseAtLegStart(start, end)) *
                            0.017453292519943295;
        const double offLeg = std::fabs(std::asin(std::sin(toPoint / kEarthRadius) * std::sin(turn))) * kEarthRadius;
        pass.TopOfClimbOffLeg = std::max(pass.TopOfClimbOffLeg, offLeg);
        if (slot == 1 && (std::cos(turn) < 0.0 || toPoint > toEnd)) {
            ++pass.TopOfClimbBehind;
        }
    }

    // The ND's TO block names the computer's TO waypoint and its distance (tenths of a NM, within
    // 1 NM): a block left as it was, or never written, is a mismatch.
    void CheckNd(Pass& pass)
    {
        const CWayPoint* to = Route().GetToWayPoint();
        if (to == nullptr || to->GetType() == DISC_WAYPOINT) {
            return;
        }
        const FmgsToWaypointForNdBlock& nd = shared->cockpit.FmgsToWaypointForNd;
        std::string ident(nd.NdToIdent, strnlen(nd.NdToIdent, sizeof(nd.NdToIdent)));
        ident.erase(ident.find_last_not_of(' ') + 1);
        const double tenths = Route().GetDistanceToNextWaypoint() / 185.2;
        if (nd.NdToUniqueId != to->GetUniqueId() || ident != Ident(to) || std::fabs(nd.NdToDistance - tenths) > 10.0) {
            ++pass.NdMismatches;
        }
    }

    void WriteHost()
    {
        FmgsHostInputs& in = In();
        in.McduPower[0] = in.McduPower[1] = 1;
        in.CurrentTime = kStartClock + static_cast<uint32_t>(clock);
        in.FlightPhase = phase;
        in.AircraftLatitude = latitude;
        in.AircraftLongitude = longitude;
        in.AircraftAltitude = static_cast<float>(altitude);
        in.PathAltitude = static_cast<float>(altitude);
        in.VerticalSpeed = static_cast<float>(verticalSpeed);
        in.GroundSpeed = static_cast<float>(groundSpeed);
        in.HostTrueAirspeed = static_cast<float>(trueAirspeed);
        in.CalibratedAirspeed = static_cast<float>(trueAirspeed * std::exp(-altitude / 17000.0));
        in.AircraftTrack = static_cast<float>(track > 180.0 ? track - 360.0 : track);
        in.HostFuelOnBoard = static_cast<float>(fob);
        in.TotalFuelFlow = static_cast<float>(type.Flow[FlowIndex()]);
        in.HostGrossWeight = Record().ZeroFuelWeightKg + fob;
        in.CruiseFlNumber = 290;
        in.ProfileManaged = 1;
        in.SpeedManaged = 1;
        in.StaticAirTemperature = static_cast<float>(15.0 - 0.0065 * std::min(altitude, 11000.0));
        in.TrueReference = 1;
        for (FmgsIrsRecord& irs : in.Irs) {
            irs.Latitude = latitude;
            irs.Longitude = longitude;
            irs.TrueHeading = static_cast<float>(track);
            irs.GroundSpeed = static_cast<float>(groundSpeed);
            irs.TrueTrack = in.AircraftTrack;
            irs.PositionValid = irs.NavValid = irs.TrackValid = 1;
            irs.Aligning = 0;
        }
        // Real time: the frame's time is the flight's (the computer's burn between host fuel values).
        shared->environment.SimSpeedFactor = 1.0;
        shared->aircraftState.AltitudeMetres = altitude;
        shared->aircraftState.FmgsFlightPhase = phase;
    }

    static constexpr double kGateLatitude = 51.4700;
    static constexpr double kGateLongitude = -0.4543;
    static constexpr double kHeathrowElevation = 25.0;      // m
    static constexpr double kDestinationLatitude = 49.0097;
    static constexpr double kDestinationLongitude = 2.5478;
    static constexpr double kDestinationElevation = 119.0;  // m

    Fit type = A320();
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    double verticalSpeed = 0.0;
    double groundSpeed = 0.0;
    double trueAirspeed = 0.0;
    double track = 0.0;
    double fob = 0.0;
    double clock = 0.0;
    uint32_t phase = FmgsPhase::Preflight;
};
