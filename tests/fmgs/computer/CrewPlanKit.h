#pragma once
// A plan as a crew builds it on the captain's MCDU from the sample data: INIT A by city pair and a
// company route of EGLL/LFPG (RTE1 or RTE2), the cost index and cruise level, INIT B's weights and
// block fuel, the take-off runway 09R with or without the DVR6F departure, the airway UL607 from DVR
// to KONAN when asked, the ILS27L approach with or without the MOPA1W arrival, and every
// discontinuity cleared with CLR. Then the predictions are read off the waypoints as F-PLN shows
// them: the level flown, T/C and T/D, each waypoint's altitude, CAS and EFOB, and the trip.
#include "WholeFlightKit.h"

#include "base/numerics/CAtmosphere.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

class CrewPlanKit : public WholeFlightKit {
protected:
    static constexpr double kNm = 1852.0;
    static constexpr double kKnots = 0.5144456333854638;  // m/s

    struct CrewPlan {
        int Route;       // 1 RTE1, 2 RTE2 of EGLL/LFPG
        bool Sid;        // DVR6F from 09R (otherwise 09R alone)
        bool Airway;     // UL607 from DVR to KONAN
        bool Star;       // MOPA1W with ILS27L (otherwise ILS27L alone)
    };

    void SetUp() override
    {
        // The ARRIVAL pages share their lists between objects: a plan of another test leaves them.
        ArrivalTopPage::ResetShared();
        WholeFlightKit::SetUp();
        ControlBlock& control = shared->control;
        HeapSimRecord::SetText(control.SidFile, (Folder() + "/sid.dat").c_str());
        HeapSimRecord::SetText(control.StarFile, (Folder() + "/star.dat").c_str());
        HeapSimRecord::SetText(control.MappFile, (Folder() + "/mapp.dat").c_str());
        HeapSimRecord::SetText(control.AirwaysFile, (Folder() + "/Airways.dat").c_str());
        HeapSimRecord::SetText(control.AirwaysInterceptFile, (Folder() + "/AirwaysIntercept.dat").c_str());
    }

    void TearDown() override
    {
        WholeFlightKit::TearDown();
        ArrivalTopPage::ResetShared();
    }

    // The fit with its own block fuel (t) and zero-fuel weight (t).
    static Fit WithWeights(Fit fit, double zfwTonnes, double blockTonnes, std::string& weights, std::string& block)
    {
        char text[32];
        if (fit.Type == 8) {
            std::snprintf(text, sizeof(text), "25/%.1f", zfwTonnes);
        } else {
            std::snprintf(text, sizeof(text), "%.1f/25", zfwTonnes);
        }
        weights = text;
        std::snprintf(text, sizeof(text), "%.1f", blockTonnes);
        block = text;
        fit.Weights = weights.c_str();
        fit.Block = block.c_str();
        fit.BlockKg = blockTonnes * 1000.0;
        return fit;
    }

    // INIT A and INIT B of the plan, its procedures, and the discontinuities cleared.
    void KeyCrewPlan(const CrewPlan& plan, int cruiseFl)
    {
        PageKey(McduPageKeyCode::Init);
        ASSERT_EQ(PageId(), 2U);
        LineKey(McduKeyCode::LskR1, "EGLL/LFPG");
        ASSERT_EQ(PageId(), 46U);
        for (int r = 1; r < plan.Route; ++r) {
            LineKey(McduKeyCode::SlewRight);
        }
        LineKey(McduKeyCode::LskR1 + 5);
        ASSERT_EQ(PageId(), 2U);
        Hold(60);
        LineKey(McduKeyCode::LskL1 + 4, "30");
        char level[16];
        std::snprintf(level, sizeof(level), "FL%03d", cruiseFl);
        LineKey(McduKeyCode::LskL1 + 5, level);
        LineKey(McduKeyCode::SlewRight);
        ASSERT_EQ(PageId(), 17U);
        LineKey(McduKeyCode::LskR1, type.Weights);
        LineKey(McduKeyCode::LskR1 + 1, type.Block);
        // The airway first, as a crew strings the route before its procedures.
        if (plan.Airway) {
            KeyAirway("DVR", "UL607", "KONAN");
        }
        KeyDeparture(plan.Sid);
        KeyArrival(plan.Star);
        ClearEveryDiscontinuity();
        Hold(160);
    }

    // The line of the part on the page, scrolling down (slew) up to a few times; -1 when absent.
    int SlewTo(const char* part)
    {
        int line = FindLine(part);
        for (int scroll = 0; scroll < 6 && line < 0; ++scroll) {
            LineKey(McduKeyCode::SlewDown);
            line = FindLine(part);
        }
        return line;
    }

    // CLR on each discontinuity, wherever it stands on F-PLN.
    void ClearEveryDiscontinuity()
    {
        for (int guard = 0; guard < 6 && Route().HasDiscontinuity(); ++guard) {
            PageKey(McduPageKeyCode::FPlan);
            PageKey(McduPageKeyCode::FPlan);
            const int line = LineDown("---F-PLN DISCONTINUITY--");
            ASSERT_GE(line, 1) << "no discontinuity line on F-PLN";
            ClrLineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        }
        ASSERT_FALSE(Route().HasDiscontinuity());
    }

    // The data line 1..4 of F-PLN that starts with the text, scrolling down the plan from where it
    // stands; -1 when it is not found.
    int LineDown(const std::string& start)
    {
        for (int scroll = 0; scroll < 16; ++scroll) {
            const McduDecodedScreen screen = Screen();
            for (int row = 1; row < 5; ++row) {
                if (screen.Data[row].Text().rfind(start, 0) == 0) {
                    return row;
                }
            }
            LineKey(McduKeyCode::SlewUp);
        }
        return -1;
    }

    // INSERT on the procedure page, then INSERT of the temporary plan on F-PLN when it is offered.
    void InsertTemporary()
    {
        LineKey(McduKeyCode::LskR1 + 5);
        Hold(20);
        if (FindLine("INSERT") == 5) {
            LineKey(McduKeyCode::LskR1 + 5);
        }
        Hold(30);
    }

    void KeyDeparture(bool sid)
    {
        PageKey(McduPageKeyCode::FPlan);
        PageKey(McduPageKeyCode::FPlan);                // the plan from its top
        LineKey(McduKeyCode::LskL1);                    // the origin's line
        LineKey(McduKeyCode::LskL1);                    // 1L DEPARTURE
        ASSERT_EQ(PageId(), 28U);
        const int runway = SlewTo("09R");
        ASSERT_GE(runway, 0) << "no runway 09R listed";
        LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(runway));
        if (sid) {
            const int line = SlewTo("DVR6F");
            ASSERT_GE(line, 0) << "no DVR6F listed";
            LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
            const int transition = FindLine("DVR}");
            ASSERT_GE(transition, 0) << "no DVR transition listed";
            LineKey(McduKeyCode::LskR1 + static_cast<uint32_t>(transition));
        }
        InsertTemporary();
    }

    void KeyArrival(bool star)
    {
        PageKey(McduPageKeyCode::FPlan);
        PageKey(McduPageKeyCode::FPlan);
        LineKey(McduKeyCode::LskL1 + 5);                // the destination's line
        LineKey(McduKeyCode::LskR1);                    // 1R ARRIVAL
        const int approach = SlewTo("ILS27L");
        ASSERT_GE(approach, 0) << "no ILS27L listed";
        LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(approach));
        if (star) {
            const int line = SlewTo("MOPA1W");
            ASSERT_GE(line, 0) << "no MOPA1W listed";
            LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
        }
        InsertTemporary();
    }

    // LAT REV at the waypoint, AIRWAYS (5R), the airway and its end, INSERT.
    void KeyAirway(const char* from, const char* airway, const char* to)
    {
        KeyAirwayLeg(from, airway, to);
        InsertTemporary();
    }
    // The same up to the end fix: the legs stand in the temporary plan.
    void KeyAirwayLeg(const char* from, const char* airway, const char* to)
    {
        // The F-PLN lines move when the predictions place a point before the waypoint between the
        // look and the press, and the press then opens another waypoint's LAT REV: as a crew
        // would, look at the title and press again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            PageKey(McduPageKeyCode::FPlan);
            PageKey(McduPageKeyCode::FPlan);
            const int line = LineDown(std::string(from) + " ");
            ASSERT_GE(line, 1) << "no " << from << " line on F-PLN";
            LineKey(McduKeyCode::LskL1 + static_cast<uint32_t>(line));
            if (Screen().Title.Text().find(std::string(" ") + from) != std::string::npos) {
                break;
            }
        }
        ASSERT_NE(Screen().Title.Text().find(std::string(" ") + from), std::string::npos) << Screen().Title.Text();
        LineKey(McduKeyCode::LskR1 + 4);
        ASSERT_EQ(PageId(), 43U);
        LineKey(McduKeyCode::LskL1, airway);
        LineKey(McduKeyCode::LskR1, to);
    }

    // ---- What the predictions give ----

    struct Point {
        std::string Name;
        int32_t Kind = 0;
        double Nm = 0.0;         // from the start
        double Feet = 0.0;       // predicted altitude
        double CasKt = 0.0;      // the speed F-PLN shows, as a CAS
        double Mach = 0.0;
        double Efob = 0.0;       // kg
        int32_t Eta = 0;         // s
        int32_t LegTime = 0;     // s, the leg into the point
        int32_t Constraint = 0;  // altitude constraint code
        double ConstraintFeet = 0.0;
        GeoPoint Position{};
    };
    struct Predicted {
        std::vector<Point> Points;   // origin to destination
        int TopOfClimb = -1;         // index into Points
        int TopOfDescent = -1;
        double LevelFeet = 0.0;      // the level of T/C
    };

    Predicted Read() { return Read(Route()); }
    // The predictions of one plan (the active one, or the secondary).
    static Predicted Read(CRouteManager& route)
    {
        Predicted p;
        CAtmosphere atmosphere;
        const int32_t end = DestinationSlot(route);
        for (int32_t slot = 0; slot <= end && slot < route.GetWayPointCount(); ++slot) {
            const CWayPoint* w = route.GetWayPoint(slot);
            Point point;
            point.Name = Ident(w);
            point.Kind = w->GetType();
            point.Nm = w->GetDistFromStart() / kNm;
            point.Feet = w->GetPredAlt() / kFeetToMetres;
            const double tas = w->GetTgtVtas();
            point.CasKt = atmosphere.TasToCas(tas, w->GetPredAlt()) / kKnots;
            point.Mach = atmosphere.TasToMach(tas, w->GetPredAlt());
            point.Efob = w->GetEfob();
            point.Eta = w->GetEta();
            point.LegTime = w->Record().leg_time;
            point.Constraint = w->GetAltConstraint();
            point.ConstraintFeet = w->GetConstraintAlt() / kFeetToMetres;
            point.Position = GeoPoint{w->GetLong(), w->GetLat()};
            if (point.Kind == TOC_WAYPOINT) {
                p.TopOfClimb = static_cast<int>(p.Points.size());
                p.LevelFeet = point.Feet;
            }
            if (point.Kind == TOD_WAYPOINT) {
                p.TopOfDescent = static_cast<int>(p.Points.size());
            }
            p.Points.push_back(point);
        }
        PlaceOnTheirLegs(p, p.TopOfClimb);
        PlaceOnTheirLegs(p, p.TopOfDescent);
        return p;
    }

    // T/C and T/D as the predictions placed them: the route measures a point it was just given only
    // on its next pass (until then it carries the distance and time of the waypoint before it), so
    // their distance is taken from their position on the leg and their time between the leg's two
    // ends by that distance. Their EFOB is the predictions' own, from the fuel of the legs before
    // them (between the leg's ends by distance it took the cruise's flow on the descent's side
    // of T/D and read the descent 100 kg costlier on RTE1).
    static void PlaceOnTheirLegs(Predicted& p, int index)
    {
        if (index < 1 || index + 1 >= static_cast<int>(p.Points.size())) {
            return;
        }
        const Point& before = p.Points[index - 1];
        const Point& after = p.Points[index + 1];
        Point& point = p.Points[index];
        const double leg = GreatCircleDistance(before.Position, after.Position);
        const double part = GreatCircleDistance(before.Position, point.Position);
        const double f = leg > 1.0 ? std::clamp(part / leg, 0.0, 1.0) : 0.0;
        point.Nm = before.Nm + (after.Nm - before.Nm) * f;
        point.Eta = before.Eta + static_cast<int32_t>(std::lround((after.Eta - before.Eta) * f));
    }

    static std::string Describe(const Predicted& p)
    {
        std::string text;
        char line[160];
        for (const Point& point : p.Points) {
            std::snprintf(line, sizeof(line), "%-8s k%2d %6.1fNM %6.0fft %4.0fkt M%.2f efob %6.0f eta %5d cstr %d/%.0f\n",
                          point.Name.c_str(), point.Kind, point.Nm, point.Feet, point.CasKt, point.Mach, point.Efob,
                          point.Eta, point.Constraint, point.ConstraintFeet);
            text += line;
        }
        return text;
    }
};
