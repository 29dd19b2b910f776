// The company route through the page manager: the city pair entered on INIT A opens ROUTE
// SELECTION (46, or 77 from SEC INIT), the route picked there on R6 goes back to INIT A, which
// loads it from its flight-plan file over the next cycles.
#include "fmgs/mcdu/McduManagementKit.h"

#include "base/text/TextFunctions.h"

#include <string>

namespace {

class CMcduManagementCompanyRouteTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        const std::string routes = std::string(buildpaths::SourceFolder()) + "/assets/Routes";
        SafeCopy(shared->control.CompanyRoutesPath, routes.c_str(), sizeof(shared->control.CompanyRoutesPath));
        record->HostInputs.FlightPhase = 1;
        secRecord->HostInputs.FlightPhase = 1;
    }
};

TEST_F(CMcduManagementCompanyRouteTest, RoutePickedOnRouteSelectionIsLoadedByInitA)
{
    Show(2);
    Press(7, "EGLL/LFPG");
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 46U);
    Idle();
    EXPECT_EQ(TitleLine(), "      EGLL/LFPG    1/2  ");
    Press(16);
    EXPECT_EQ(DataLine(0).substr(0, 4), "RTE2");
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 2U);
    Idle(0, 8);
    EXPECT_EQ(record->CoRouteState, 6U);
    EXPECT_EQ(PlanNames(*manager), "EGLL DISC OCK MID WILLO TIMBA MOPAR LFPG END ");
    EXPECT_EQ(DataLine(0).substr(0, 4), "RTE2");
}

TEST_F(CMcduManagementCompanyRouteTest, SecInitLeadsToTheSecondaryRouteSelection)
{
    Show(76);
    Press(7, "EGLL/LFPG");
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 77U);
    Idle();
    Press(16);
    Idle();
    EXPECT_EQ(TitleLine(), "      EGLL/LFPG    2/2  ");
    Press(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 76U);
    EXPECT_STREQ(secRecord->CoRouteField.Text, "RTE2");
    EXPECT_EQ(record->CoRouteField.Entered, 0);
}

// The sample folder names a route RTE1 for EGLL/EDDF, EGLL/EHAM and EGLL/LFPG: the one of the
// entered city pair is loaded, not the first of that name.
TEST_F(CMcduManagementCompanyRouteTest, RouteNameOfSeveralCityPairsLoadsTheEnteredCityPairsRoute)
{
    Show(2);
    Press(7, "EGLL/LFPG");
    Idle();
    EXPECT_EQ(DataLine(0).substr(0, 4), "RTE1");
    Press(12);
    Idle(0, 8);
    EXPECT_EQ(PlanNames(*manager), "EGLL DISC LON OCK BIG DET DVR MOPAR PON LFPG END ");
    EXPECT_STREQ(record->CityPairField.Text, "EGLL/LFPG");
}

// The route's cruise level is an entered level: CRZ TEMP is the ISA temperature there.
TEST_F(CMcduManagementCompanyRouteTest, TheLoadedCruiseLevelGivesTheCruiseTemperature)
{
    Show(2);
    Press(7, "EGLL/LFPG");
    Idle();
    Press(12);
    Idle(0, 8);
    ASSERT_STREQ(CruiseFlText(*record), "FL290");
    EXPECT_NEAR(record->CruiseAltitude, 29000 * 0.3048, 0.01);
    EXPECT_EQ(CruiseTempValue(*record), -42);
    EXPECT_EQ(DataLine(5).substr(0, 10), "FL290 /-42");
}

// A new city pair clears the company route with the plan; the same route chosen again is
// loaded again, not only the city pair's plan.
TEST_F(CMcduManagementCompanyRouteTest, TheSameRouteChosenAgainAfterACityPairChangeLoadsAgain)
{
    Show(2);
    Press(7, "EGLL/LFPG");
    Idle();
    Press(12);
    Idle(0, 8);
    ASSERT_EQ(PlanNames(*manager), "EGLL DISC LON OCK BIG DET DVR MOPAR PON LFPG END ");
    Show(2);
    Press(7, "EGLL/EDDF");
    Idle();
    Show(2);
    EXPECT_EQ(record->CoRouteField.Entered, 0);
    Idle();  // a key on the first cycle back on a page is lost: the crew takes longer
    Press(7, "EGLL/LFPG");
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 46U);
    Idle();
    EXPECT_EQ(DataLine(0).substr(0, 4), "RTE1");
    Press(12);
    Idle(0, 8);
    EXPECT_EQ(PlanNames(*manager), "EGLL DISC LON OCK BIG DET DVR MOPAR PON LFPG END ");
    EXPECT_STREQ(record->CoRouteField.Text, "RTE1");
}

} // namespace
