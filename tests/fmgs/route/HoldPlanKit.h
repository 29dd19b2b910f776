#pragma once
// The hold tests: the editing kit's plans with a hold waypoint as the TO waypoint, the aircraft
// state in the host inputs, and the point-mass aircraft that flies the hold course.
#include "RouteEditingKit.h"

#include "support/PointMassAircraft.h"

class HoldPlanKit : public RouteEditingKit {
protected:
    static constexpr double kInbound = 90.0;       // degrees, the test hold's inbound course
    static constexpr float kTas = 120.0F;          // m/s

    // FROM BIG, TO a HOLD at DET with the given side, then DVR and LFPG; the aircraft at BIG.
    CWayPoint* BuildToHold(bool left, double inbound = kInbound, double legTime = 60.0)
    {
        Place(kBiggin);
        CWayPoint* const hold = Place(Point{"HOLD", HOLD_WAYPOINT, kDetling.Latitude, kDetling.Longitude});
        PlaceRoute({kDover, kDeGaulle});
        MeasureLegs();
        HoldDefinition definition{inbound, legTime, kTas, kDetling.Latitude, kDetling.Longitude, {}};
        SafeCopy(definition.Name, "DET", sizeof(definition.Name));
        hold->DefineHold(definition, left);
        hold->SetHoldState(1);
        manager->UpDateToFrom();
        record->HostInputs.HostTrueAirspeed = kTas;
        record->HostInputs.AircraftLatitude = kDetling.Latitude;
        record->HostInputs.AircraftLongitude = kDetling.Longitude - 0.2;
        return hold;
    }

    // The hold as the route cycle starts it at the TO waypoint.
    bool StartAt(CWayPoint* hold, double heading)
    {
        record->CurrentHeading = heading;
        record->HostInputs.AircraftTrack = static_cast<float>(NormaliseAngle180(heading));
        record->HoldData.RouteStateFlag = 1;
        const bool started = manager->StartHold(hold);
        hold->ActivateHold();
        return started;
    }

    double Distance(const GeoPosition& a, double longitude, double latitude)
    {
        return GreatCircleDistance(a, GeoPosition{longitude, latitude, 0.0});
    }
};
