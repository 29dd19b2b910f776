// The database objects of the map: the scans of the window, the object list drawn in passes by
// first character within the budget of 101, the tuned navaids, the flight-management reference
// points and lines, and the TCAS intruders with their received-index column.
#include "MapFixture.h"

#include "base/text/TextFunctions.h"
#include "support/BuildPaths.h"
#include "support/TempFolder.h"

#include <string>

namespace {

class DisplayMapListTest : public MapFixture {
protected:
    // Fixes north to south around the map centre, one per ident.
    void LoadFixes(const std::vector<std::string>& idents)
    {
        std::string text = "Fixes\n";
        for (size_t k = 0; k < idents.size(); ++k) {
            char line[64];
            SafeSprintf(line, sizeof(line), "%s|%.5f|%.5f\n", idents[k].c_str(), 51.70 - 0.0001 * k,
                        -0.46 + 0.0001 * k);
            text += line;
        }
        CFixManager fixes;
        ASSERT_TRUE(fixes.ReadFixDataBase(folder.Write("fixes.dat", text).c_str())) << fixes.GetErrorText();
    }
    std::vector<std::string> Named(char first, int count, int from = 0)
    {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            char ident[8];
            SafeSprintf(ident, sizeof(ident), "%c%04d", first, from + i);
            out.emplace_back(ident);
        }
        return out;
    }
    std::vector<std::string> DrawnTexts() const
    {
        std::vector<std::string> out;
        for (const std::string& text : Texts()) {
            if (text.size() == 5 && text[0] >= 'A' && text[0] <= 'C') {
                out.push_back(text);
            }
        }
        return out;
    }
    // One intruder message as the host sends it: the index at +16, the record at +20.
    void Send(int32_t index, uint32_t threat = 3, double latitude = 51.5, double longitude = -0.4)
    {
        uint8_t message[68] = {};
        memcpy(message + 16, &index, sizeof(index));
        uint8_t* intruder = message + 20;
        intruder[0] = 1;
        memcpy(intruder + 40, &threat, sizeof(threat));
        const float position[4] = {static_cast<float>(latitude), static_cast<float>(longitude),
                                   static_cast<float>(latitude + 0.05), static_cast<float>(longitude)};
        memcpy(intruder + 24, position, sizeof(position));
        map->ReceiveExtraObject(message);
    }

    TempFolder folder;
};

TEST_F(DisplayMapListTest, PassesDrawByFirstCharacterAndStopAfterTheBudget)
{
    std::vector<std::string> idents = Named('C', 50);
    for (const auto& group : {Named('B', 50), Named('A', 50)}) {
        idents.insert(idents.end(), group.begin(), group.end());
    }
    LoadFixes(idents);
    frame.Waypoints = 1;
    SettledFrame();
    EXPECT_EQ(map->GetObjectCount(), 150);
    const std::vector<std::string> drawn = DrawnTexts();
    ASSERT_EQ(drawn.size(), 101u);
    EXPECT_EQ(drawn[0], "A0000");
    EXPECT_EQ(drawn[49], "A0049");
    EXPECT_EQ(drawn[50], "B0000");
    EXPECT_EQ(drawn[100], "C0000");
    EXPECT_TRUE(map->IsMapPartiallyDisplayed());
}

struct BudgetCase {
    int fixes;
    size_t drawn;
    bool partial;
};

class MapObjectBudget : public ::testing::WithParamInterface<BudgetCase>, public DisplayMapListTest {};

TEST_P(MapObjectBudget, ExactlyOneHundredAndOneAreAllDrawnAndSetTheFlag)
{
    LoadFixes(Named('A', GetParam().fixes));
    frame.Waypoints = 1;
    SettledFrame();
    EXPECT_EQ(DrawnTexts().size(), GetParam().drawn);
    EXPECT_EQ(map->IsMapPartiallyDisplayed(), GetParam().partial);
}

INSTANTIATE_TEST_SUITE_P(Counts, MapObjectBudget,
                         ::testing::Values(BudgetCase{0, 0, false}, BudgetCase{100, 100, false},
                                           BudgetCase{101, 101, true}, BudgetCase{102, 101, true}));

TEST_F(DisplayMapListTest, IdentsBeginningWithADigitAreNeverDrawn)
{
    LoadFixes({"1ABCD", "AB123", "9ZZZZ", "?ABCD", "*STAR", "!BANG"});
    frame.Waypoints = 1;
    SettledFrame();
    EXPECT_EQ(map->GetObjectCount(), 6);
    EXPECT_EQ(CountText("1ABCD"), 0);
    EXPECT_EQ(CountText("9ZZZZ"), 0);
    EXPECT_EQ(CountText("?ABCD"), 0);
    EXPECT_LT(IndexOfText("AB123"), IndexOfText("*STAR"));
    EXPECT_LT(IndexOfText("*STAR"), IndexOfText("!BANG"));
}

TEST_F(DisplayMapListTest, TheListStopsAtFourThousand)
{
    LoadFixes(Named('A', 4100));
    frame.Waypoints = 1;
    frame.Range = 320;
    SettledFrame();
    EXPECT_EQ(map->GetObjectCount(), DisplayMap::kObjectCapacity);
    EXPECT_EQ(DrawnTexts().size(), 101u);
}

TEST_F(DisplayMapListTest, SampleDataObjectsAreListedWithTheirSymbolsInMagenta)
{
    const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
    CAirportManager airports;
    ASSERT_TRUE(airports.ReadDataBase((data + "/Airports.dat").c_str()));
    CNavAidManager navaids;
    ASSERT_TRUE(navaids.ReadDataBase(data.c_str()));
    frame.Airports = 1;
    frame.Vors = 1;
    frame.Ndbs = 1;
    SettledFrame();
    const plat::DcRecord* heathrow = FirstText("EGLL");
    ASSERT_NE(heathrow, nullptr);
    EXPECT_EQ(heathrow->textColour, EcamMagenta);
    const plat::Point at = Screen(51.4706, -0.4619);
    const plat::Point label{at.x + 5, at.y + 8};
    EXPECT_NE(FindLine({label.x - 10, label.y}, {label.x + 10, label.y}), nullptr) << "the star at the label point";
    EXPECT_NE(FirstText("LON"), nullptr);
    EXPECT_NE(FirstText("EPM"), nullptr);
    EXPECT_LT(IndexOfText("EGLL"), IndexOfText("LON")) << "airports, then VORs";
    EXPECT_LT(IndexOfText("LON"), IndexOfText("EPM")) << "VORs, then NDBs";
}

TEST_F(DisplayMapListTest, TunedNavaidsWithAnIndexAreDrawnInCyanAndBlue)
{
    const std::string data = std::string(buildpaths::SourceFolder()) + "/assets/navdata";
    CNavAidManager navaids;
    ASSERT_TRUE(navaids.ReadDataBase(data.c_str()));
    const int32_t london = navaids.FindFirstNavAid("LON");
    ASSERT_GE(london, 0);
    Nd().Modes.Map.NavaidRecords[0].DatabaseIndex = london;
    Nd().Modes.Map.NavaidRecords[0].Kind = 1;
    Nd().Modes.Map.NavaidRecords[1].DatabaseIndex = -1;
    SettledFrame();
    EXPECT_EQ(ColourOfText("LON"), EcamCyan);
    EXPECT_EQ(CountText("LON"), 1);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Ellipse), 1) << "the VOR circle; index -1 draws nothing";
    Nd().Modes.Map.NavaidRecords[0].DatabaseIndex = 15000;
    Frame();
    EXPECT_EQ(CountText("LON"), 0);
}

TEST_F(DisplayMapListTest, AReferencePointWithoutIdsHasNoLinks)
{
    SetRoute({Point(0, 3, 51.4, -0.6), Point(1, 0, 51.5, -0.3)});
    FmgsSymbolRecord& symbol = Route().NdPseudoWayPoint;
    symbol.Type = 1;
    symbol.Data[0] = 1;
    symbol.Data[1] = 3;
    memcpy(symbol.Data + 2, "REFPT", 5);
    const float position[2] = {-0.46f, 51.47f};
    memcpy(symbol.Data + 12, position, sizeof(position));
    SettledFrame();
    EXPECT_EQ(ColourOfText("REFPT"), EcamCyan);
    EXPECT_EQ(CountLines(PenColourOf(EcamBlue), plat::PenStyle::Dash), 0);
    const uint16_t id = 101;
    memcpy(symbol.Data + 22, &id, sizeof(id));
    Frame();
    EXPECT_NE(FindLine(Screen(51.47f, -0.46f), Screen(51.5f, -0.3f)), nullptr) << "linked to point 1";
}

TEST_F(DisplayMapListTest, AReferenceLineIsDashedBlueWithALabel)
{
    FmgsSymbolRecord& symbol = Route().NdPseudoWayPoint;
    symbol.Type = 5;
    symbol.Data[0] = 1;
    memcpy(symbol.Data + 1, "RADIAL", 6);
    const float ends[4] = {-0.6f, 51.4f, -0.3f, 51.6f};
    memcpy(symbol.Data + 12, ends, sizeof(ends));
    SettledFrame();
    const plat::DcRecord* line = FindLine(Screen(51.4f, -0.6f), Screen(51.6f, -0.3f));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen.style, plat::PenStyle::Dash);
    EXPECT_EQ(ColourOfText("RADIAL"), EcamCyan);
}

TEST_F(DisplayMapListTest, WithTheThreatOptionIntrudersShowOnlyAfterAThreat)
{
    Common().Tcas.TcasDisplay = 1;
    Common().Tcas.ThreatOption = 1;
    Send(0, 3);
    Send(1, 3);
    Send(0, 3);
    SettledFrame();
    const int32_t quiet = dc.Count();
    Common().Tcas.ThreatOption = 0;
    Frame();
    EXPECT_GT(dc.Count(), quiet) << "two intruders drawn without the option";
    Common().Tcas.ThreatOption = 1;
    Send(1, 2);
    Send(0, 3);
    Frame();
    EXPECT_EQ(dc.Count(), quiet) << "the threat is seen in this frame";
    Frame();
    EXPECT_GT(dc.Count(), quiet) << "and shown in the next";
}

TEST_F(DisplayMapListTest, TheColumnShowsWhichIndicesArrived)
{
    Common().Tcas.TcasDisplay = 1;
    Common().Tcas.ShowIdentifiers = 1;
    for (int round = 0; round < 3; ++round) {
        for (int32_t index = 0; index < 4; ++index) {
            Send(index);
            Frame();
        }
    }
    for (int n = 0; n < 8; ++n) {
        char text[8];
        SafeSprintf(text, sizeof(text), " %d ", n);
        const plat::DcRecord* column = FirstText(text);
        ASSERT_NE(column, nullptr) << n;
        EXPECT_EQ(column->textColour, n < 4 ? EcamGreen : EcamRed) << n;
        EXPECT_EQ(column->from.x, 400 + 10 * n + 105);
    }
}

} // namespace
