// A whole preflight keyed at the captain's MCDU: INIT A by city pair and company route, INIT B,
// the flight plan with its departure, arrival and a discontinuity cleared with CLR, DIR TO, PERF
// TAKE OFF, PROG, RAD NAV, FUEL PRED, SEC INDEX copy and activate, FLT PLAN SAVE and the saved plan
// loaded again, an airway on LAT REV, and a wrong entry on each kind of field with its message
// before the right one; each screen read back cell by cell as the real cycle leaves it and checked
// for cells left from the page before (CrewSessionKit::LeftOver).
#include "CrewSessionKit.h"

#include "fmgs/records/McduPageIds.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What differs between the fits: the order of INIT B's weight field and the weights a fit takes,
// and so every weight, fuel and level figure after them.
struct CrewFit {
    const char* Name;
    int32_t Type;
    const char* WeightsLabel;   // INIT B label line 1
    const char* WeightsBoxes;   // INIT B data line 1 before the entry
    const char* TooHeavy;       // a zero-fuel weight above the fit's maximum
    const char* Weights;        // the right entry
    const char* WeightsShown;   // data line 1 after it
    const char* Block;          // the block fuel entered
    const char* BlockShown;     // INIT B data line 2 after it
    const char* TakeOffLine;    // INIT B data line 4: ALTN and TOW
    const char* LandingLine;    // INIT B data line 5: FINAL and LW
    const char* ExtraFuel;      // INIT B data line 6: the EXTRA fuel
    const char* ProgLevels;     // PROG data line 1 after CRZ: OPT and REC MAX
};

class CDualFmcCrewSessionTest : public CrewSessionKit, public ::testing::WithParamInterface<CrewFit> {
protected:
    int32_t AircraftType() const override { return GetParam().Type; }

    // The plan's waypoints without the pseudo waypoints the predictions place.
    std::string Waypoints()
    {
        std::string names;
        const std::string all = PlanNames();
        size_t from = 0;
        while (from < all.size()) {
            const size_t end = all.find(' ', from);
            const std::string name = all.substr(from, end - from);
            if (name != "T/C" && name.front() != '(') {
                names += name + " ";
            }
            from = end + 1;
        }
        return names;
    }
};

// The boxes of a required field are drawn with '@' in the screen block.
TEST_P(CDualFmcCrewSessionTest, APreflightKeyedAtTheCaptainsMcdu)
{
    // ---- INIT A by city pair and company route ----
    PageKey(McduPageKeyCode::Init);
    ASSERT_EQ(Page(), McduPageId::CInitPage);
    EXPECT_EQ(Data(0), "@@@@@@@@@@@@   @@@@/@@@@");
    EXPECT_EQ(LeftOver(), "") << "INIT A over the status page";
    Key(R(1), "EGLL");
    EXPECT_EQ(shownMessage, "FORMAT ERROR") << "a city pair without its destination";
    ClrMessage();
    Key(R(1), "EGLL/LFPG");
    ASSERT_EQ(Page(), McduPageId::CRouteSelectionPage);
    EXPECT_EQ(Title(), "      EGLL/LFPG    1/2  ");
    EXPECT_NE(Dump().find("[RTE1                    ]"), std::string::npos) << Dump();
    EXPECT_EQ(LeftOver(), "") << "ROUTE SELECTION over INIT A";
    Key(R(6));
    Frames(16);
    ASSERT_EQ(Page(), McduPageId::CInitPage);
    EXPECT_EQ(Data(0), "RTE1           EGLL/LFPG");
    EXPECT_EQ(Data(2), "QXP21                   ");
    EXPECT_EQ(Data(4), " 30                WIND>");
    EXPECT_EQ(Data(5), "FL290 /-42         36089");
    EXPECT_EQ(shownMessage, "NEW CRZ ALT FL290");
    ClrMessage();
    EXPECT_EQ(PlanNames(), "EGLL DISC LON OCK BIG DET DVR MOPAR PON LFPG --- ");
    EXPECT_EQ(LeftOver(), "") << "INIT A over ROUTE SELECTION";
    Key(L(5), "ABC");
    EXPECT_EQ(shownMessage, "FORMAT ERROR") << "a cost index in letters";
    ClrMessage();
    EXPECT_EQ(Data(4), " 30                WIND>");
    Key(L(5), "45");
    EXPECT_EQ(Data(4), " 45                WIND>");
    Key(L(6), "FL999");
    EXPECT_EQ(shownMessage, "ENTRY OUT OF RANGE") << "a cruise level above the ceiling";
    ClrMessage();
    Key(L(6), "FL330");
    EXPECT_EQ(Data(5), "FL330 /-50         36089");
    EXPECT_EQ(LeftOver(), "") << "INIT A";
    EXPECT_EQ(Whole(), "[          INIT         }]\n"
                       "[CO ROUTE         FROM/TO]\n[RTE1           EGLL/LFPG]\n"
                       "[ALTN ROUTE          ALTN]\n[------             NONE ]\n"
                       "[FLT NBR                 ]\n[QXP21                   ]\n"
                       "[LAT                 LONG]\n[5128.2N        00027.7W ]\n"
                       "[COST INDEX              ]\n[ 45                WIND>]\n"
                       "[CRZ FL/TEMP        TROPO]\n[FL330 /-50         36089]\n")
        << "the whole of INIT A";

    // ---- INIT B: weights, then block fuel ----
    Key(McduKeyCode::SlewRight);
    ASSERT_EQ(Page(), McduPageId::Init2Page);
    const CrewFit& fit = GetParam();
    EXPECT_EQ(Label(0), fit.WeightsLabel);
    EXPECT_EQ(Data(0), fit.WeightsBoxes);
    EXPECT_EQ(LeftOver(), "") << "INIT B over INIT A";
    Key(R(1), fit.TooHeavy);
    EXPECT_EQ(shownMessage, "ENTRY OUT OF RANGE") << "a zero-fuel weight above the maximum";
    ClrMessage();
    Key(R(1), fit.Weights);
    EXPECT_EQ(Data(0), fit.WeightsShown) << "the CG keeps its tenth";
    EXPECT_EQ(Data(1), "---.-/-----       @@@.@ ");
    Key(R(2), "2O.0");
    EXPECT_EQ(shownMessage, "FORMAT ERROR") << "a block fuel with a letter in it";
    ClrMessage();
    EXPECT_EQ(Data(1), "---.-/-----       @@@.@ ");
    Key(R(2), fit.Block);
    EXPECT_EQ(Title(), "   INIT FUEL PREDICTION{");
    EXPECT_EQ(Data(1), fit.BlockShown);
    Frames(40);  // the take-off weight follows on a later prediction cycle
    // The plan still holds the discontinuity after the origin, where the predictions end: no trip
    // yet, so the landing weight is the take-off weight (block less taxi, plus the ZFW).
    EXPECT_EQ(Data(1), fit.BlockShown);
    EXPECT_EQ(Data(3), fit.TakeOffLine);
    EXPECT_EQ(Data(4), fit.LandingLine);
    EXPECT_EQ(LeftOver(), "") << "INIT B";
    EXPECT_EQ(Label(1), "TRIP/TIME          BLOCK");
    EXPECT_EQ(Label(2), "RTE RSV/%               ");
    EXPECT_EQ(Data(2), "---.-/-.-               ");
    EXPECT_EQ(Label(3), "ALTN TIME            TOW");
    EXPECT_EQ(Label(4), "FINAL TIME            LW");
    EXPECT_EQ(Label(5), "EXTRA TIME     TRIP WIND");
    // The extra fuel: block less taxi and final reserve (its time is the fuel model's).
    EXPECT_EQ(Data(5).substr(0, 7), fit.ExtraFuel);
    EXPECT_EQ(Data(5).substr(19), "HD000");

    // ---- F-PLN: departure runway and SID on LAT REV at the origin ----
    PageKey(McduPageKeyCode::FPlan);
    ASSERT_EQ(Page(), McduPageId::FlightPlanPage);
    EXPECT_EQ(Data(0), "EGLL    -----           ");
    EXPECT_EQ(Data(1), "---F-PLN DISCONTINUITY--");
    // No time and no EFOB beyond the discontinuity, as INIT B has no trip (at the floor speed
    // over the legs after it the destination once read 02:31).
    EXPECT_EQ(Data(5), "LFPG    -----  246NM ---") << "DEST distance along the plan";
    for (int row = 2; row < 5; ++row) {
        EXPECT_EQ(Data(row).substr(8, 5), "-----") << "a time beyond the discontinuity: " << Dump();
    }
    EXPECT_EQ(LeftOver(), "") << "F-PLN over INIT B";
    Key(L(1));
    ASSERT_EQ(Page(), McduPageId::LatRevPage);
    EXPECT_EQ(Title(), "     LAT REV FROM EGLL {");
    EXPECT_EQ(Data(0), "<DEPARTURE     FIX INFO>");
    EXPECT_EQ(LeftOver(), "") << "LAT REV over F-PLN";
    Key(L(1));
    ASSERT_EQ(Page(), McduPageId::CDeparturePage);
    EXPECT_EQ(Title(), "  DEPARTURES FROM EGLL  ");
    EXPECT_EQ(Data(2), "{ILS27R  3902m          ");
    EXPECT_EQ(LeftOver(), "") << "DEPARTURES over LAT REV";
    Key(L(3));
    EXPECT_EQ(Data(0), "ILS27R   ----      ---- ");
    EXPECT_EQ(Data(2), "{CPT3G                  ");
    EXPECT_EQ(LeftOver(), "") << "DEPARTURES SIDs over the runways";
    Key(L(3));
    EXPECT_EQ(Data(0), "ILS27R   CPT3G      NONE");
    Key(R(6));
    ASSERT_EQ(Page(), McduPageId::FlightPlanPage);
    Key(R(6));
    Frames(8);
    EXPECT_EQ(Waypoints(), "EGLL27R LON OCK BIG DET DVR MOPAR PON LFPG --- ")
        << "the SID joins the plan at LON, the waypoint in common";
    EXPECT_EQ(Label(1), "CPT3G                   ") << "the leg leaving the runway is the SID's";
    EXPECT_EQ(Label(2), "UL9     CRS176 10       ") << "the leg leaving LON is the airway to OCK";
    EXPECT_EQ(LeftOver(), "") << "F-PLN over the TEMPY plan";

    // ---- the F-PLN key returns the plan to its top ----
    Key(McduKeyCode::SlewDown);
    Key(McduKeyCode::SlewDown);
    EXPECT_EQ(Data(0).substr(0, 8), "OCK     ");
    PageKey(McduPageKeyCode::FPlan);
    EXPECT_EQ(Data(0), "EGLL27R -----           ");

    // ---- STAR and approach at the destination ----
    Key(L(6));
    ASSERT_EQ(Page(), McduPageId::DestinationLatRevPage);
    EXPECT_EQ(Title(), "     LAT REV FROM LFPG  ");
    EXPECT_EQ(LeftOver(), "") << "LAT REV at the destination over F-PLN";
    Key(R(1));
    ASSERT_EQ(Page(), McduPageId::ArivalPage);
    EXPECT_EQ(Title(), "       ARRIVAL TO LFPG }");
    EXPECT_EQ(Data(3), "{ILS26R  4215m          ");
    EXPECT_EQ(LeftOver(), "") << "ARRIVAL over LAT REV";
    Key(L(4));
    EXPECT_EQ(Data(0), "ILS26R     ----    ---- ");
    EXPECT_EQ(Data(2), "{MOPA1W                 ");
    EXPECT_EQ(LeftOver(), "") << "ARRIVAL STARs over the approaches";
    Key(L(3));
    EXPECT_EQ(Data(0).substr(0, 16), "ILS26R     NONE ");
    EXPECT_NE(Data(0).find("MOPA1W"), std::string::npos);
    Key(R(6));
    Key(R(6));
    Frames(8);
    EXPECT_EQ(Waypoints(), "EGLL27R LON OCK BIG DET DVR MOPAR PON DISC CF26R LFPG26R --- ")
        << "the STAR joins the plan at MOPAR, the waypoint in common";

    // ---- the discontinuity after the STAR cleared with CLR ----
    for (int i = 0; i < 6; ++i) {
        Key(McduKeyCode::SlewDown);
    }
    int discRow = -1;
    for (int row = 0; row < 5; ++row) {
        if (Data(row + 1) == "---F-PLN DISCONTINUITY--") {
            discRow = row + 1;
        }
    }
    ASSERT_GE(discRow, 0) << Dump();
    Clr();
    EXPECT_EQ(shownMessage, "CLR") << "CLR on an empty scratch pad shows CLR";
    // The key as Key() presses it, the DEST distance read on every frame: the plan's before the
    // CLR or the settled one after it, never a pass's that measured part of each (440 NM and more
    // for a frame once).
    {
        const double before = Act().DistanceToDestination;
        std::vector<double> shown;
        Type("CLR");
        Keys().KeyCode = L(static_cast<uint32_t>(discRow + 1));
        for (int frame = 0; frame < 2 * kSettleFrames + 60; ++frame) {
            if (frame == kSettleFrames) {
                Keys().KeyCode = McduKeyCode::None;
            }
            Frames(1);
            shown.push_back(Act().DistanceToDestination);
        }
        const double settled = shown.back();
        for (const double distance : shown) {
            EXPECT_TRUE(std::fabs(distance - before) < 1852.0 || std::fabs(distance - settled) < 1852.0)
                << distance / 1852.0 << " NM between " << before / 1852.0 << " and " << settled / 1852.0;
        }
    }
    EXPECT_EQ(PlanNames().find("DISC"), std::string::npos) << "CLR on the discontinuity";
    // The DEST distance along the plan: the (DECEL) point placed half way from the DISC's marker
    // once made it 4909NM.
    EXPECT_EQ(Data(5).substr(0, 8), "LFPG26R ");
    EXPECT_LT(std::stoi(Data(5).substr(14, 5)), 300) << Data(5);
    EXPECT_EQ(LeftOver(), "") << "F-PLN after CLR";
    // (DECEL) half way along the leg into the ILS intercept, and no speed after it above its own
    // (it once stood on the arrival's first leg, with PON at 283 kt after it).
    Frames(40);
    {
        CRouteManager& route = fmc->GetActRoute();
        int32_t decel = -1;
        for (int32_t slot = 1; slot < route.GetWayPointCount(); ++slot) {
            if (route.GetWayPoint(slot)->GetType() == ILS_DECEL_WAYPOINT) {
                decel = slot;
            }
        }
        ASSERT_GE(decel, 1) << PlanNames();
        EXPECT_EQ(route.GetWayPoint(decel + 1)->GetType(), ILS_INCPT_WAYPOINT) << PlanNames();
        EXPECT_EQ(route.GetWayPoint(decel - 1)->GetType(), STAR_WAYPOINT) << PlanNames();
        const double speed = route.GetWayPoint(decel)->GetTgtCas();
        for (int32_t slot = decel + 1; slot < route.GetWayPointCount(); ++slot) {
            CWayPoint* point = route.GetWayPoint(slot);
            EXPECT_LE(point->GetTgtCas(), speed + 0.1) << point->GetName() << " after (DECEL)";
            if (point->GetType() == END_RWY_WAYPOINT) {
                break;
            }
        }
    }
    for (int row = 1; row < 5; ++row) {
        EXPECT_NE(Data(row).substr(14, 4), "0  /") << "a speed the predictions have not set: " << Dump();
    }

    // ---- DIR TO ----
    PageKey(McduPageKeyCode::Dir);
    ASSERT_EQ(Page(), McduPageId::CDirPage);
    EXPECT_EQ(Title(), "        DIRECT TO       ");
    EXPECT_EQ(LeftOver(), "") << "DIR TO over F-PLN";
    Key(L(1), "XYZZY");
    EXPECT_EQ(shownMessage, "XYZZY NOT IN DATA BASE") << "DIR TO a name the data base lacks";
    ClrMessage();
    Key(L(1), "DVR");
    Frames(8);
    EXPECT_EQ(Data(0), "*DVR                    ") << "the typed waypoint offered on L1 after its own press";
    if (Data(0) != "*DVR                    ") {
        Key(L(1));  // the entry shows only on the next press; the session goes on from there
    }
    EXPECT_EQ(LeftOver(), "") << "DIR TO DVR offered";
    Key(L(1));
    Frames(8);
    ASSERT_EQ(Page(), McduPageId::FlightPlanPage);
    EXPECT_EQ(Data(0), "T.P     -----           ");
    EXPECT_EQ(Label(1), "DIRECT                  ") << "the leg to the DIR TO waypoint";
    EXPECT_EQ(Waypoints(), "T.P DVR MOPAR PON CF26R LFPG26R --- ")
        << "direct to the plan's own DVR: the legs before it go, no second DVR";
    EXPECT_EQ(LeftOver(), "") << "F-PLN after DIR TO";

    // ---- PERF TAKE OFF speeds ----
    PageKey(McduPageKeyCode::Perf);
    ASSERT_EQ(Page(), McduPageId::TakeOffPage);
    EXPECT_EQ(Title(), "        TAKE OFF        ");
    EXPECT_EQ(LeftOver(), "") << "PERF TAKE OFF over DIR TO";
    Key(L(1), "ABC");
    EXPECT_EQ(shownMessage, "FORMAT ERROR") << "V1 in letters";
    ClrMessage();
    Key(L(1), "145");
    Key(L(2), "150");
    Key(L(3), "155");
    EXPECT_EQ(Data(0).substr(0, 3), "145");
    EXPECT_EQ(Data(1).substr(0, 3), "150");
    EXPECT_EQ(Data(2).substr(0, 3), "155");
    EXPECT_EQ(LeftOver(), "") << "PERF TAKE OFF";

    // ---- PROG, RAD NAV, FUEL PRED ----
    PageKey(McduPageKeyCode::Prog);
    ASSERT_EQ(Page(), McduPageId::ProgressPage);
    EXPECT_EQ(Title(), "           TO QXP21     ");
    EXPECT_EQ(Data(0).substr(5), fit.ProgLevels);
    // After the DIR TO from the gate the plan is short for FL330: CRZ shows the level flown, T/C's
    // (a whole level below FL330 for the A320; the A330's tables climb it faster than the type,
    // and with the descent going on to the intercept FL330 fits it).
    const int32_t toc = fmc->GetActRoute().GetTopOfClimbSlot();
    ASSERT_GT(toc, 0);
    const double flown = fmc->GetActRoute().GetWayPoint(toc)->GetPredAlt() / 0.3048;
    EXPECT_LE(flown, 33000.0 + 1.0);
    char level[8];
    std::snprintf(level, sizeof(level), "FL%03ld", std::lround(flown / 100.0));
    EXPECT_EQ(Data(0).substr(0, 5), level);
    EXPECT_EQ(LeftOver(), "") << "PROG over PERF TAKE OFF";
    PageKey(McduPageKeyCode::RadNav);
    ASSERT_EQ(Page(), McduPageId::RadNavPage);
    EXPECT_EQ(Title(), "        RADIO NAV       ");
    EXPECT_EQ(LeftOver(), "") << "RAD NAV over PROG";
    Key(L(1), "ABC1");
    EXPECT_EQ(shownMessage, "ABC1 NOT IN DATA BASE") << "a VOR the data base lacks";
    ClrMessage();
    Key(L(1), "LON");
    EXPECT_EQ(Data(0), "LON /113.60  ---.--/--- ") << "VOR1 tuned by its ident";
    PageKey(McduPageKeyCode::FuelPred);
    ASSERT_EQ(Page(), McduPageId::FuelPred);
    EXPECT_EQ(Title(), "        FUEL PRED       ");
    EXPECT_EQ(LeftOver(), "") << "FUEL PRED over RAD NAV";

    // ---- SEC INDEX: copy, then activate ----
    PageKey(McduPageKeyCode::SecFPlan);
    ASSERT_EQ(Page(), McduPageId::SecondaryTop);
    EXPECT_EQ(Data(0), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(LeftOver(), "") << "SEC INDEX over FUEL PRED";
    Key(L(1));
    Frames(8);
    EXPECT_EQ(Data(3), "*ACTIVATE SEC           ") << "ACTIVATE once the copy has its city pair and cost index";
    // The copy climbs as the active plan does, up to the T/D: the same level and the same points at
    // the same predicted altitudes, to 1 ft (the copy's speed-limit points may come a few cycles
    // later; the altitudes do not depend on them). Before, the copy levelled 500-600 ft lower (its
    // T/C 183 m below the active plan's on the A320, 152 m on the A330): each trial of the level
    // search started from what the plan's last pass had left.
    Frames(60);
    {
        CRouteManager& act = fmc->GetActRoute();
        CRouteManager& sec = fmc->GetSecRoute();
        const int32_t actToc = act.GetTopOfClimbSlot();
        const int32_t secToc = sec.GetTopOfClimbSlot();
        ASSERT_GT(actToc, 0) << PlanNames();
        ASSERT_GT(secToc, 0) << "no T/C on the copy";
        EXPECT_NEAR(sec.GetWayPoint(secToc)->GetPredAlt(), act.GetWayPoint(actToc)->GetPredAlt(), 0.3048)
            << "the level the copy flies";
        int compared = 0;
        for (int32_t slot = 1; slot < act.GetWayPointCount(); ++slot) {
            CWayPoint* const point = act.GetWayPoint(slot);
            if (point->GetType() == TOD_WAYPOINT) {
                break;
            }
            for (int32_t other = 1; other < sec.GetWayPointCount(); ++other) {
                CWayPoint* const copy = sec.GetWayPoint(other);
                if (copy->GetType() == point->GetType() && std::strcmp(copy->GetName(), point->GetName()) == 0 &&
                    point->GetType() != CLB_ACCELL_WAYPOINT) {
                    EXPECT_NEAR(copy->GetPredAlt(), point->GetPredAlt(), 0.3048) << point->GetName();
                    ++compared;
                }
            }
        }
        EXPECT_GT(compared, 0) << PlanNames();
    }
    Key(L(4));
    Frames(8);
    EXPECT_EQ(LeftOver(), "") << "SEC INDEX after ACTIVATE";


    // ---- FLT PLAN SAVE, then the saved plan loaded ----
    PageKey(McduPageKeyCode::McduMenu);
    ASSERT_EQ(Page(), McduPageId::McduMenuPage);
    EXPECT_EQ(Data(5), "<ATSU            RETURN>");
    EXPECT_EQ(LeftOver(), "") << "MCDU MENU over SEC INDEX";
    Key(L(6));
    ASSERT_EQ(Page(), McduPageId::AtsuPage);
    EXPECT_EQ(Data(4), "          SAVE FLT PLAN>");
    EXPECT_EQ(LeftOver(), "") << "ATSU DATA LINK over MCDU MENU";
    Key(R(5));
    ASSERT_EQ(Page(), McduPageId::FltPlanSavePage);
    EXPECT_EQ(Title(), "      FLT PLAN SAVE     ");
    EXPECT_EQ(Data(0), "@@@@@@@@@@@@            ");
    EXPECT_EQ(LeftOver(), "") << "FLT PLAN SAVE over ATSU DATA LINK";
    Key(L(1), "CREW1");
    EXPECT_EQ(Data(0), "CREW1                   ");
    EXPECT_EQ(Data(1), "<SAVE FLIGHT PLAN       ");
    Key(L(2));
    Frames(8);
    EXPECT_TRUE(std::filesystem::exists(routes.Path("Routes/EGLL_LFPG_CREW1.Flp")))
        << "saved among the company routes, named for the city pair";
    EXPECT_EQ(Data(0), "@@@@@@@@@@@@            ");
    EXPECT_EQ(LeftOver(), "") << "FLT PLAN SAVE after the save";
    PageKey(McduPageKeyCode::Init);
    Key(L(1), "CREW1");
    Frames(16);
    EXPECT_EQ(Data(0), "CREW1          EGLL/LFPG");
    // The en-route waypoints left after the DIR TO (the STAR's are left to the procedure).
    EXPECT_EQ(Waypoints(), "EGLL DISC DVR LFPG --- ") << "the saved plan's en-route waypoints";
    EXPECT_EQ(LeftOver(), "") << "INIT A with the saved plan";

    // ---- an airway from DVR on LAT REV ----
    PageKey(McduPageKeyCode::FPlan);
    Key(McduKeyCode::SlewDown);
    Key(McduKeyCode::SlewDown);
    const int dover = RowOf("DVR");
    ASSERT_GE(dover, 0) << Dump();
    Key(L(static_cast<uint32_t>(dover + 1)));
    ASSERT_EQ(Page(), McduPageId::CStandardLatRevPage);
    EXPECT_EQ(Title(), "     LAT REV FROM DVR   ");
    EXPECT_EQ(LeftOver(), "") << "LAT REV at DVR over F-PLN";
    Key(R(5));
    ASSERT_EQ(Page(), McduPageId::AirwaysPage);
    EXPECT_EQ(Title(), "    AIRWAYS FROM  DVR   ");
    EXPECT_EQ(LeftOver(), "") << "AIRWAYS over LAT REV";
    Key(L(1), "XX99");
    EXPECT_EQ(shownMessage, "AWY/WPT MISMATCH") << "an airway the data base lacks through DVR";
    ClrMessage();
    Key(L(1), "UM605");
    Key(R(1), "PON");
    Key(R(6));
    Frames(8);
    EXPECT_EQ(Waypoints(), "EGLL DISC DVR MOPAR PON LFPG --- ") << "UM605 DVR to PON";
    EXPECT_EQ(Title(), "     LAT REV FROM DVR   ");
    EXPECT_EQ(LeftOver(), "") << "LAT REV after the airway's insertion";
}

// The A330 fit on the MCDU key record, and the A320-family fit that the running program's panels
// key (type 13, its own key record). Whole tonnes from 10 t on the DEST line.
INSTANTIATE_TEST_SUITE_P(
    Fits, CDualFmcCrewSessionTest,
    ::testing::Values(CrewFit{"A330", CrewSessionKit::kA330, "TAXI           ZFWCG/ZFW", "0.2          @@.@/@@@.@ ",
                              "25.0/999.0", "25.0/150.0", "0.2          25.0/150.0 ", "20.0",
                              "---.-/-----        20.0 ", "---.- /----        169.8", "  1.0 /----        169.8",
                              " 18.8 /",
                              "   FL280     FL405 "},
                      CrewFit{"A320", CrewSessionKit::kA320, "TAXI           ZFW/ZFWCG", "0.2           @@@.@/@@.@",
                              "99.0/25.0", "60.0/25.0", "0.2            60.0/25.0", "10.0",
                              "---.-/-----        10.0 ", "---.- /----        69.8 ", "  1.0 /----        69.8 ",
                              "  8.8 /",
                              "   FL315     FL360 "}),
    [](const ::testing::TestParamInfo<CrewFit>& info) { return info.param.Name; });

// ---- Damaged files ----
// A company route and an airway, each with one damaged line, keyed at the captain's MCDU as a crew
// would: neither reaches the plan in part. The route cut at half (LON and OCK whole, the next
// point cut) is listed on ROUTE SELECTION by its summary line, and its insertion is refused with
// "RTE1 NOT FOUND", the plan as it was; UL9 with OCK at latitude 95.3 is no airway through LON on
// the AIRWAYS page ("AWY/WPT MISMATCH"), while the same page takes the whole airway.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CDualFmcDamagedFilesTest : public CrewSessionKit {
protected:
    // INIT A by city pair; ROUTE SELECTION's first route inserted.
    void InsertFirstCompanyRoute()
    {
        PageKey(McduPageKeyCode::Init);
        ASSERT_EQ(Page(), McduPageId::CInitPage);
        Key(R(1), "EGLL/LFPG");
        ASSERT_EQ(Page(), McduPageId::CRouteSelectionPage);
        ASSERT_NE(Dump().find("[RTE1                    ]"), std::string::npos) << Dump();
        Key(R(6));
        Frames(16);
        ASSERT_EQ(Page(), McduPageId::CInitPage);
    }
    // F-PLN, LAT REV at LON, AIRWAYS, and the airway typed into VIA.
    void EnterAirwayFromLon(const char* airway)
    {
        PageKey(McduPageKeyCode::FPlan);
        const int lon = RowOf("LON");
        ASSERT_GE(lon, 0) << Dump();
        Key(L(static_cast<uint32_t>(lon + 1)));
        ASSERT_EQ(Page(), McduPageId::CStandardLatRevPage);
        Key(R(5));
        ASSERT_EQ(Page(), McduPageId::AirwaysPage);
        Key(L(1), airway);
    }
};

TEST_F(CDualFmcDamagedFilesTest, ARouteCutAtHalfIsNotFoundAndThePlanStaysAsItWas)
{
    const std::string route = routes.Path("Routes/EGLL_LFPG_RTE1.Flp");
    const std::string whole = ReadWholeFile(route);
    std::ofstream(route, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    PageKey(McduPageKeyCode::Init);
    Key(R(1), "EGLL/LFPG");
    ASSERT_EQ(Page(), McduPageId::CRouteSelectionPage);
    ASSERT_NE(Dump().find("[RTE1                    ]"), std::string::npos) << Dump();
    const std::string before = PlanNames();
    testing::internal::CaptureStderr();
    Key(R(6));
    Frames(16);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Page(), McduPageId::CInitPage);
    EXPECT_EQ(shownMessage, "RTE1 NOT FOUND");
    EXPECT_EQ(PlanNames(), before);
    EXPECT_EQ(PlanNames().find("LON"), std::string::npos) << PlanNames();
    // No route taken: with the city pair entered the CO ROUTE field is left blank.
    EXPECT_EQ(Data(0), "               EGLL/LFPG") << Dump();
    EXPECT_NE(said.find("EGLL_LFPG_RTE1.Flp: 2 records read, 1 lines skipped"), std::string::npos) << said;
}

// The sample airways file, whole or with OCK of UL9 at latitude 95.3, as the record's airways file
// for a session that has loaded RTE1 and types UL9 into VIA on AIRWAYS FROM LON.
class CDualFmcAirwayTest : public CDualFmcDamagedFilesTest, public ::testing::WithParamInterface<bool> {
};

TEST_P(CDualFmcAirwayTest, AnAirwayWithAPointOffTheGlobeIsNotOffered)
{
    const bool damaged = GetParam();
    std::string text = ReadWholeFile(std::string(buildpaths::SourceFolder()) + "/assets/navdata/Airways.dat");
    const std::string good = "EUR,UL9,30,OCK,51.3050,";
    ASSERT_NE(text.find(good), std::string::npos);
    if (damaged) {
        text.replace(text.find(good), good.size(), "EUR,UL9,30,OCK,95.3,");
    }
    HeapSimRecord::SetText(shared->control.AirwaysFile, routes.Write("Airways.dat", text).c_str());
    InsertFirstCompanyRoute();
    ClrMessage();
    const std::string before = PlanNames();
    testing::internal::CaptureStderr();
    EnterAirwayFromLon("UL9");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shownMessage, damaged ? "AWY/WPT MISMATCH" : "");
    // VIA shows the airway taken, or stays empty; nothing is inserted either way before a TO fix.
    EXPECT_EQ(Data(0).rfind("UL9", 0) == 0, !damaged) << Dump();
    EXPECT_EQ(PlanNames(), before);
    EXPECT_EQ(said.find("airway UL9 point OCK at 95.3") != std::string::npos, damaged) << said;
}

INSTANTIATE_TEST_SUITE_P(WholeAndDamaged, CDualFmcAirwayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Damaged" : "Whole"; });

} // namespace
