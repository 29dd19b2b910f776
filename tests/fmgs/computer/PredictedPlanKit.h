#pragma once
// The computer in PREFLIGHT on a plan of its own, as a crew would prepare it: a straight plan
// northwards along the meridian 1 E from 45 N (an origin of the departure kind on the runway, then
// a waypoint every legNm nautical miles, the destination at 0 ft), INIT A's cost index and cruise
// level and INIT B's ZFW/ZFWCG and block fuel keyed on the captain's MCDU, and frames run until the
// predictions have settled. The city pair is marked entered as the INIT A page marks it: the plan
// is not one of the sample data's.
#include "DualFmcKit.h"

#include "fmgs/records/McduPageIds.h"
#include "scenario/FmgsStates.h"
#include "support/McduScreenDecoder.h"

#include <cstdio>
#include <cstring>
#include <string>

class PredictedPlanKit : public DualFmcKit {
protected:
    static constexpr double kNm = 1852.0;            // m
    static constexpr double kFeet = 0.3048;          // m
    static constexpr double kStartLatitude = 45.0;   // degrees
    static constexpr double kMeridian = 1.0;         // degrees east
    static constexpr int32_t kA320 = 13;
    static constexpr int32_t kA330 = 8;

    struct Flight {
        int32_t Type;
        double PlanNm;     // total plan length
        double LegNm;      // waypoint spacing
        int CostIndex;
        int CruiseFl;
        double ZfwTonnes;
        double BlockTonnes;
    };

    void Prepare(const Flight& flight)
    {
        shared->environment.OptUnitsKg = 1;
        shared->environment.OptAircraft = flight.Type;
        Make();
        fmc->SetAircraftType(flight.Type);
        WriteFmgsState(*shared.Get(), FmgsState::FmgsPreflight);
        In().AircraftLatitude = kStartLatitude;
        In().AircraftLongitude = kMeridian;
        In().AircraftAltitude = 0.0F;
        Frames(4);
        BuildPlan(flight.PlanNm, flight.LegNm);
        // A city pair of the sample data, taken as already checked: the plan is the test's own.
        RoutePageInterface& r = fmc->GetActRecord();
        HeapSimRecord::SetText(r.CityPairField.Text, "EGLL/EDDF");
        for (char* field : {r.OriginIdent, r.LastOriginIdent}) {
            std::memcpy(field, "EGLL", 4);
        }
        for (char* field : {r.DestinationIdent, r.LastDestinationIdent}) {
            std::memcpy(field, "EDDF", 4);
        }
        CityPairEntered(r) = 1;
        r.OriginElevation = 0.0;
        char text[16];
        std::snprintf(text, sizeof(text), "%d", flight.CostIndex);
        Key(McduKeyCode::None, McduPageKeyCode::Init);
        Key(McduKeyCode::LskL1 + 4, McduPageKeyCode::None, text);
        std::snprintf(text, sizeof(text), "FL%03d", flight.CruiseFl);
        Key(McduKeyCode::LskL1 + 5, McduPageKeyCode::None, text);
        Key(McduKeyCode::SlewRight);
        if (flight.Type == kA320) {
            std::snprintf(text, sizeof(text), "%.1f/25", flight.ZfwTonnes);
        } else {
            std::snprintf(text, sizeof(text), "25/%.1f", flight.ZfwTonnes);
        }
        Key(McduKeyCode::LskR1, McduPageKeyCode::None, text);
        std::snprintf(text, sizeof(text), "%.1f", flight.BlockTonnes);
        Key(McduKeyCode::LskR1 + 1, McduPageKeyCode::None, text);
    }

    // One key press and its release on the captain's MCDU, with the scratchpad the panel holds.
    void Key(uint32_t key, uint32_t pageKey = McduPageKeyCode::None, const char* scratchpad = "")
    {
        McduKeyRecord& keys = *fmc->GetKeyRecord(0);
        keys.KeyCode = key;
        keys.PageKeyCode = pageKey;
        HeapSimRecord::SetText(keys.ScratchPad, scratchpad);
        Frames(3);
        keys.KeyCode = McduKeyCode::None;
        keys.PageKeyCode = McduPageKeyCode::None;
        HeapSimRecord::SetText(keys.ScratchPad, "");
        Frames(3);
    }

    void BuildPlan(double planNm, double legNm)
    {
        CRouteManager& route = fmc->GetActRoute();
        route.ClearFlightPlan();
        double at = 0.0;
        CWayPoint* origin = Append(route, "ORIG", SID_WAYPOINT, kStartLatitude, kMeridian);
        origin->SetPhase(POF_RUNWAY);
        int n = 1;
        while (at + legNm < planNm - 1.0) {
            at += legNm;
            char ident[16];
            std::snprintf(ident, sizeof(ident), "W%03d", n++);
            Append(route, ident, STANDARD_WAYPOINT, kStartLatitude + at / 60.0, kMeridian);
        }
        CWayPoint* destination = Append(route, "DEST", END_WAYPOINT, kStartLatitude + planNm / 60.0, kMeridian);
        destination->SetPhase(POF_RUNWAY);
        destination->SetTgtAlt(0.0, AT_ALT);
        route.RecalculateRoute();
    }

    // The slot of the first waypoint of the kind, -1 when none.
    int32_t SlotOf(int32_t kind)
    {
        CRouteManager& route = fmc->GetActRoute();
        for (int32_t s = 0; s < route.GetWayPointCount(); ++s) {
            if (route.GetWayPoint(s)->GetType() == kind) {
                return s;
            }
        }
        return -1;
    }
    double NmFromStart(int32_t slot) { return fmc->GetActRoute().GetWayPoint(slot)->GetDistFromStart() / kNm; }
    // The message the captain's MCDU shows in its scratchpad line.
    std::string DecodeMcduScreenMessage() const { return DecodeMcduScreen(*shared.Get(), 0).MessageText; }
};
