#pragma once
// The equi-time-point, alternate-route and new-destination tests: the route-cycle kit's plans and
// aircraft, the London-Paris plan of sample points with given ETAs and target speeds (as the
// predictions would leave them), airport indexes of the sample airports, and an alternate section
// behind END_OF_ROUTE built the way the ALTERNATE page builds it.
#include "RouteCycleKit.h"

#include <string>
#include <vector>

class AlternatePlanKit : public RouteCycleKit {
protected:
    static constexpr uint32_t kPreflight = 1;
    static constexpr uint32_t kClock = 36000;  // s, 10:00:00
    // The ETAs of EGLL, BIG, DET, DVR and LFPG; the ETP time half way between the airports is
    // 39600 s, 1100 s after DET.
    static constexpr int32_t kEtas[5] = {36000, 37000, 38500, 40000, 43200};
    static constexpr double kDetTas = 30.0;          // m/s: the ETP lies 33 km after DET
    static constexpr double kDetAltitude = 9000.0;   // m

    static int32_t AirportIndex(const char* ident)
    {
        CAirportManager airports;
        return airports.SearchAirportIdent(ident);
    }

    // EGLL BIG DET DVR LFPG with the legs of a pass before take-off, then the ETAs of kEtas; DET
    // in CRZ at 9000 m and 30 m/s.
    void BuildTimedPlan()
    {
        BuildLondonParis();
        SetAircraft(kHeathrow.Latitude, kHeathrow.Longitude, 0.0F, kPreflight);
        record->HostInputs.CurrentTime = kClock;
        manager->RecalculateRoute();
        manager->UpDateToFrom();
        SetEtas(kEtas);
        CWayPoint* const det = manager->GetWayPoint(2);
        det->SetPhase(POF_CRUISE);
        det->SetTgtAlt(kDetAltitude, POF_CRUISE);
        det->SetTgtVtas(kDetTas);
    }

    // The ETAs of the five London-Paris waypoints, whatever slots they hold now.
    void SetEtas(const int32_t (&etas)[5])
    {
        const char* const names[5] = {"EGLL", "BIG", "DET", "DVR", "LFPG"};
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t slot = manager->FindSlotByName(names[i]);
            if (slot >= 0) {
                manager->GetWayPoint(slot)->SetEta(etas[i]);
            }
        }
    }

    // EGLL the origin and LFPG the destination of the record, and both the ETP references.
    void SetAirportReferences()
    {
        record->OriginAirportIndex = AirportIndex("EGLL");
        record->DestinationAirportIndex = AirportIndex("LFPG");
        manager->SetReferenceWaypoint("EGLL", 0);
        manager->SetReferenceWaypoint("LFPG", 1);
    }

    int32_t EtpSlot() { return manager->FindFirstSlotOfType(ETP_WAYPOINT); }

    // The ALTERNATE page's calls with LFPO in AlternateTemp, after END_OF_ROUTE behind the plan.
    void AddAlternateSection()
    {
        AlternateEntry& alternate = record->AlternateTemp;
        SafeCopy(alternate.Ident, "LFPO", sizeof(alternate.Ident));
        alternate.Latitude = kOrly.Latitude;
        alternate.Longitude = kOrly.Longitude;
        alternate.Elevation = kOrlyElevation;
        alternate.AirportIndex = AirportIndex("LFPO");
        manager->DeleteAlternateRoute();
        manager->AddAlternateOrigin();
        manager->AddAltnEndOf(manager->AddAlnernateWayPoint());
    }

    // The plan with END_OF_ROUTE after LFPG and the alternate section to LFPO.
    void BuildPlanWithAlternate()
    {
        BuildLondonParis();
        manager->InsertEndOfRoute(manager->GetWayPointCount());
        AddAlternateSection();
    }

    // n ALTNRTE points R00, R01, ... in front of the ALTERNATE airport, along the way to it.
    void AddAltRoutePoints(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            CRouteManager::NamedPointEntry point{};
            std::snprintf(point.Ident, sizeof(point.Ident), "R%02d", i);
            point.Latitude = kDeGaulle.Latitude - 0.005 * (i + 1);
            point.Longitude = kDeGaulle.Longitude - 0.003 * (i + 1);
            manager->InsertAltRouteWayPoint(manager->GetAlternateSlot(), point);
        }
    }

    static constexpr Point kOrly{"LFPO", ALTERNATE_WAYPOINT, 48.7233, 2.3794};
    static constexpr double kOrlyElevation = 88.7;  // m
};
