// The stored ROUTE page in the page manager: the city-pair listing of the route folder, the name
// search in its Routes subfolder and the summary, over the sample routes and a fixture folder.
#include "fmgs/mcdu/data/RouteData.h"

#include "fmgs/mcdu/McduDataPagesKit.h"

#include "support/BuildPaths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RouteDataTest : public McduDataPagesKit {
protected:
    void SetUp() override
    {
        McduDataPagesKit::SetUp();
        UseFolder(std::string(buildpaths::SourceFolder()) + "/assets/Routes");
    }
    void UseFolder(const std::string& folder)
    {
        HeapSimRecord::SetText(shared->control.CompanyRoutesPath, folder.c_str());
    }
    static std::string RouteFile(const char* summary)
    {
        return std::string("<Start Of Flight Plan>\nFormat=2\n") + summary +
               "\nOrigin=EGLL\nDestination=LFPG\n"
               "Name=BIG|Index=130000|Lat=51.330800|Long=0.032500|Airway=DCT\n<End Of Flight Plan>\n";
    }
    // Seven routes EGLL to LFPG in the folder; RTE1 also in its Routes subfolder, with a summary
    // of its own.
    void WriteSevenRoutes()
    {
        for (int n = 1; n <= 7; ++n) {
            const std::string name = "RTE" + std::to_string(n);
            routes.Write("EGLL_LFPG_" + name + ".Flp", RouteFile(("Summary=EGLL|LFPG|" + name + "|").c_str()));
        }
        routes.Write("Routes/EGLL_LFPG_RTE1.Flp", RouteFile("Summary=EGLL|LFPG|VIAROUTES|OCK|BIG|DET|"));
        UseFolder(routes.Root());
    }
    void Open()
    {
        Show(McduPageId::DataPage);
        Show(McduPageId::RouteData);
        Idle();
    }
    std::string TitleText() const { return TitleLine().substr(0, 23); }
    std::string Data(int row, int column, int count) const { return Screen().Data[row].Text(column, count); }

    TempFolder routes;
};

TEST_F(RouteDataTest, CityPairListsTheSampleRoutesAndTheArrowsStopAtBothEnds)
{
    Open();
    McduDecodedScreen s = Screen();
    EXPECT_EQ(TitleText(), "      ROUTE            ");
    EXPECT_EQ(s.Labels[0].Text(), " CO RTE        FROM/TO  ");
    EXPECT_EQ(s.Data[0].Text(0, 11), "@@@@@@@@@@@");
    EXPECT_EQ(s.Data[0].Text(15, 9), "@@@@/@@@@");

    Tap(McduKeyCode::LskR1, "EGLL/LFPG");
    s = Screen();
    EXPECT_EQ(TitleText(), "      ROUTE    1/2     ");
    EXPECT_EQ(s.Data[0].Text(0, 4), "RTE1");
    EXPECT_EQ(s.Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_FALSE(s.Data[0].LargeAt(0));
    EXPECT_EQ(s.Data[0].Text(15, 9), "EGLL/LFPG");
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(TitleText(), "      ROUTE    2/2     ");
    EXPECT_EQ(Data(0, 0, 4), "RTE2");
    Tap(McduKeyCode::SlewRight);
    EXPECT_EQ(TitleText(), "      ROUTE    2/2     ");
    Tap(McduKeyCode::SlewLeft);
    Tap(McduKeyCode::SlewLeft);
    EXPECT_EQ(TitleText(), "      ROUTE    1/2     ");
    EXPECT_EQ(Data(0, 0, 4), "RTE1");

    // 1L takes the route shown and searches the Routes subfolder, which the sample folder lacks.
    shared->cockpit.McduScreen[0].PageUpdate = 1;
    Tap(McduKeyCode::LskL1);
    EXPECT_STREQ(record->StoredRouteField.Text, "RTE1");
    EXPECT_EQ(TakeMessage(), "RTE1 NOT FOUND");
    EXPECT_EQ(Screen().Busy, 0);
}

TEST_F(RouteDataTest, AnUnknownCityPairOrNameIsReported)
{
    Open();
    Tap(McduKeyCode::LskR1, "EGLL/KJFK");
    EXPECT_EQ(TakeMessage(), "NOT IN DATA BASE");
    Idle(0, 3);
    // Once, until the next search.
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(TitleText(), "      ROUTE            ");
    Open();
    Tap(McduKeyCode::LskL1, "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(TakeMessage(), "ABCDEFGHIJKLMNOPQRSTU NO");
}

TEST_F(RouteDataTest, SevenMatchesListFiveAndTheFirstReadsItsSummaryFromTheRoutesFolder)
{
    WriteSevenRoutes();
    Open();
    Tap(McduKeyCode::LskR1, "EGLL/LFPG");
    EXPECT_EQ(TitleText(), "      ROUTE    1/7     ");
    for (int i = 0; i < 6; ++i) {
        Tap(McduKeyCode::SlewRight);
    }
    EXPECT_EQ(TitleText(), "      ROUTE    5/7     ");
    EXPECT_EQ(Data(0, 0, 4), "RTE5");
    for (int i = 0; i < 4; ++i) {
        Tap(McduKeyCode::SlewLeft);
    }
    EXPECT_EQ(TitleText(), "      ROUTE    1/7     ");

    Tap(McduKeyCode::LskL1);
    Idle();
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Data[0].Text(0, 4), "RTE1");
    EXPECT_EQ(s.Data[0].ColourAt(0), McduColourCode::Green);
    EXPECT_TRUE(s.Data[0].LargeAt(0));
    // The subfolder's summary, split four fields a line, on the rows below.
    EXPECT_NE(s.Data[1].Text().find("VIAROUTES"), std::string::npos) << s.Data[1].Text();
    EXPECT_NE(s.Labels[2].Text().find("DET"), std::string::npos) << s.Labels[2].Text();
    // The summary's city pair, origin and destination.
    EXPECT_EQ(s.Data[0].Text(15, 9), "EGLL/LFPG");
    EXPECT_EQ(record->FromToField.Entered, 1);

    // Re-entering the page clears both fields.
    Open();
    EXPECT_EQ(record->StoredRouteField.Entered, 0);
    EXPECT_EQ(record->FromToField.Entered, 0);
    EXPECT_EQ(TitleText(), "      ROUTE            ");
    EXPECT_EQ(Data(0, 0, 11), "@@@@@@@@@@@");
    EXPECT_EQ(Data(0, 15, 9), "@@@@/@@@@");
    EXPECT_EQ(Trimmed(Screen().Data[1].Text()), "");
}

} // namespace
