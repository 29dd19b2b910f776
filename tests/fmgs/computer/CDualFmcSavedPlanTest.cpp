// FLT PLAN SAVE in a crew session at the captain's MCDU of the A320-family fit that the running
// program's panels key: a plan with a departure, an airway and an arrival saved, then loaded again
// through INIT A and ROUTE SELECTION with its en-route points, airports, cruise level, flight
// number and cost index; a name in use by a company route refused, the route's file kept whole.
#include "CrewSessionKit.h"

#include "fmgs/records/McduPageIds.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

class CDualFmcSavedPlanTest : public CrewSessionKit {
protected:
    int32_t AircraftType() const override { return kA320; }

    void SaveAs(const char* name)
    {
        PageKey(McduPageKeyCode::McduMenu);
        ASSERT_EQ(Page(), McduPageId::McduMenuPage);
        Key(L(6));
        ASSERT_EQ(Page(), McduPageId::AtsuPage);
        Key(R(5));
        ASSERT_EQ(Page(), McduPageId::FltPlanSavePage);
        Key(L(1), name);
        Key(L(2));
        Frames(8);
    }
    // INIT A's city pair, then the company route of that name on ROUTE SELECTION.
    void LoadThroughRouteSelection(const char* name)
    {
        PageKey(McduPageKeyCode::Init);
        ASSERT_EQ(Page(), McduPageId::CInitPage);
        Key(R(1), "EGLL/LFPG");
        ASSERT_EQ(Page(), McduPageId::CRouteSelectionPage);
        for (int step = 0; step < 5 && Data(0).rfind(name, 0) != 0; ++step) {
            Key(McduKeyCode::SlewRight);
        }
        ASSERT_EQ(Data(0).rfind(name, 0), 0u) << Dump();
        Key(R(6));
        Frames(16);
        ASSERT_EQ(Page(), McduPageId::CInitPage);
    }
    // The plan's ordinary waypoints, the ones a saved file holds.
    std::vector<std::string> EnRoutePoints()
    {
        std::vector<std::string> names;
        CRouteManager& route = fmc->GetActRoute();
        for (int32_t slot = 0; slot < route.GetWayPointCount(); ++slot) {
            CWayPoint* point = route.GetWayPoint(slot);
            if (point != nullptr && point->GetType() == STANDARD_WAYPOINT) {
                names.emplace_back(point->GetName());
            }
        }
        return names;
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(CDualFmcSavedPlanTest, ASavedPlanComesBackWholeThroughRouteSelection)
{
    LoadThroughRouteSelection("RTE1");
    ClrMessage();
    Key(L(3), "QXP77");
    Key(L(5), "45");
    Key(L(6), "FL330");
    ASSERT_EQ(Data(2).substr(0, 5), "QXP77");
    // The departure: runway 27R and CPT3G.
    PageKey(McduPageKeyCode::FPlan);
    Key(L(1));
    Key(L(1));
    ASSERT_EQ(Page(), McduPageId::CDeparturePage);
    Key(L(3));
    Key(L(3));
    Key(R(6));
    Key(R(6));
    Frames(8);
    // The airway: UM605 from DVR to PON on LAT REV at DVR.
    PageKey(McduPageKeyCode::FPlan);
    int dover = -1;
    for (int scroll = 0; scroll < 6 && dover < 0; ++scroll) {
        for (int row = 0; row < 5; ++row) {
            if (Data(row).rfind("DVR ", 0) == 0) {
                dover = row;
            }
        }
        if (dover < 0) {
            Key(McduKeyCode::SlewDown);
        }
    }
    ASSERT_GE(dover, 0) << Dump();
    Key(L(static_cast<uint32_t>(dover + 1)));
    ASSERT_EQ(Page(), McduPageId::CStandardLatRevPage);
    Key(R(5));
    ASSERT_EQ(Page(), McduPageId::AirwaysPage);
    Key(L(1), "UM605");
    Key(R(1), "PON");
    Key(R(6));
    Frames(8);
    // The arrival: ILS26R and MOPA1W.
    PageKey(McduPageKeyCode::FPlan);
    Key(L(6));
    ASSERT_EQ(Page(), McduPageId::DestinationLatRevPage);
    Key(R(1));
    ASSERT_EQ(Page(), McduPageId::ArivalPage);
    Key(L(4));
    Key(L(3));
    Key(R(6));
    Key(R(6));
    Frames(8);
    const std::string plan = PlanNames();
    ASSERT_EQ(plan.rfind("EGLL27R ", 0), 0u) << plan;
    ASSERT_NE(plan.find("LFPG26R"), std::string::npos) << plan;
    const std::vector<std::string> saved = EnRoutePoints();
    ASSERT_FALSE(saved.empty());

    SaveAs("CREW2");
    const std::string file = routes.Path("Routes/EGLL_LFPG_CREW2.Flp");
    ASSERT_TRUE(std::filesystem::exists(file)) << Dump();
    const std::string text = Read(file);
    EXPECT_NE(text.find("\nFormat=2\nSummary=EGLL|LFPG|CREW2|\nOrigin=EGLL\nDestination=LFPG\nCrzAlt=FL330\n"
                        "FltNumber=QXP77\nCostIndex=45\n"),
              std::string::npos)
        << text;

    // Another plan in between: the second company route with its own values.
    LoadThroughRouteSelection("RTE2");
    ClrMessage();
    ASSERT_EQ(Data(2).substr(0, 5), "QXP23");
    ASSERT_NE(EnRoutePoints(), saved);
    LoadThroughRouteSelection("CREW2");
    ClrMessage();
    EXPECT_EQ(Data(0), "CREW2          EGLL/LFPG");
    EXPECT_EQ(Data(2).substr(0, 5), "QXP77") << "the flight number";
    EXPECT_EQ(Data(4).substr(0, 3), " 45") << "the cost index";
    EXPECT_EQ(Data(5).substr(0, 5), "FL330") << "the cruise level";
    EXPECT_EQ(EnRoutePoints(), saved) << PlanNames();
    const std::string loaded = PlanNames();
    EXPECT_EQ(loaded.rfind("EGLL ", 0), 0u) << "the origin, its runway left to the departure: " << loaded;
    EXPECT_NE(loaded.find(" LFPG "), std::string::npos) << "the destination: " << loaded;
}

TEST_F(CDualFmcSavedPlanTest, ANameInUseByACompanyRouteIsRefusedAndItsFileKeptWhole)
{
    LoadThroughRouteSelection("RTE2");
    ClrMessage();
    const std::string file = routes.Path("Routes/EGLL_LFPG_RTE1.Flp");
    const std::string before = Read(file);
    ASSERT_FALSE(before.empty());
    SaveAs("RTE1");
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(Data(2), "ROUTE NAME ALREADY USED ");
    EXPECT_EQ(Data(3), "ENTER ANOTHER NAME      ");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(routes.Path("Routes")), {}),
              std::distance(std::filesystem::directory_iterator(std::string(buildpaths::SourceFolder()) + "/assets/Routes"), {}))
        << "no file left beside it";
    SaveAs("RTE3");
    EXPECT_TRUE(std::filesystem::exists(routes.Path("Routes/EGLL_LFPG_RTE3.Flp")));
}

} // namespace

