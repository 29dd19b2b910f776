// The map's frame: its order of drawing, the window of the database scans, the range-change and
// map-not-available messages, the PLAN map's omissions and the terrain picture it drives.
#include "MapFixture.h"

#include "base/text/ConfigControl.h"
#include "nd/TerrainPatterns.h"
#include "support/TempFolder.h"

#include <fstream>
#include <iterator>

namespace {

class DisplayMapUpdateTest : public MapFixture {};

TEST_F(DisplayMapUpdateTest, AnInvalidHeadingDrawsTheRingsAndRangeArcsInRed)
{
    frame.Heading = -401.0;
    map->SetArcMode();
    Frame();
    const int32_t arc = dc.Find(plat::DcOp::Arc);
    ASSERT_GE(arc, 0);
    EXPECT_EQ(dc.At(arc).pen.colour, PenColourOf(EcamRed));
    map = std::make_unique<DisplayMap>();
    map->SetSharedRecord(record.Get());
    frame.Heading = 90.0;
    Frame();
    EXPECT_EQ(Nth(plat::DcOp::Arc).pen.colour, PenColourOf(EcamWhite));
}

TEST_F(DisplayMapUpdateTest, RoseRangeBelowSixDrawsTwelveTicksInPlaceOfTheCircle)
{
    frame.Range = 5;
    frame.MapAvailable = 0;
    Frame();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 0);
    EXPECT_EQ(CountLines(PenColourOf(EcamWhite), plat::PenStyle::Solid), 12);
    EXPECT_NE(FindLine({400, 608}, {400, 592}), nullptr) << "the tick at 0 degrees, straight down";
    frame.Range = 10;
    Frame();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1);
}

TEST_F(DisplayMapUpdateTest, TheWindowCoversTheRangeRingAtEveryLatitude)
{
    frame.Range = 320;
    frame.Latitude = 60.0;
    frame.Longitude = 10.0;
    map->SetGeometry(frame);
    const double* window = map->GetWindow();
    EXPECT_NEAR(window[0] - 60.0, 6.4005, 1e-3);
    // At 60 N a degree of longitude is half a degree of latitude: the east-west reach doubles.
    EXPECT_NEAR(window[3] - 10.0, 12.801, 1e-3);
    EXPECT_NEAR(10.0 - window[2], 12.801, 1e-3);

    // A fix 6.5 degrees east (195 NM) is inside the range ring and listed; one 15 degrees east
    // (450 NM) is not.
    TempFolder folder;
    const std::string path =
        folder.Write("fixes.dat", "Fixes\nNEARX|60.0|12.0\nFARXX|60.0|16.5\nOUTXX|60.0|25.0\n");
    CFixManager fixes;
    ASSERT_TRUE(fixes.ReadFixDataBase(path.c_str())) << fixes.GetErrorText();
    map->ListFixes();
    ASSERT_EQ(map->GetObjectCount(), 2);
    EXPECT_STREQ(map->GetObject(0).Ident, "NEARX");
    EXPECT_STREQ(map->GetObject(1).Ident, "FARXX");
}

TEST_F(DisplayMapUpdateTest, NearAPoleTheWindowTakesEveryLongitude)
{
    frame.Range = 40;
    frame.Latitude = 89.99;
    frame.Longitude = 10.0;
    map->SetGeometry(frame);
    EXPECT_DOUBLE_EQ(map->GetWindow()[3] - map->GetWindow()[2], 360.0);
}

TEST_F(DisplayMapUpdateTest, ARangeTooLargeForTheEarthGivesAnEmptyWindow)
{
    frame.Range = 65535;
    map->SetGeometry(frame);
    EXPECT_DOUBLE_EQ(map->GetWindow()[0], frame.Latitude);
    EXPECT_DOUBLE_EQ(map->GetWindow()[3], frame.Longitude);
}

TEST_F(DisplayMapUpdateTest, ARangeChangeShowsItsMessageOnFourteenFrames)
{
    int32_t shown = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        shown += CountText("RANGE CHANGE");
    }
    EXPECT_EQ(shown, 14) << "the latch starts unset, so the first frame counts as a change";
    frame.Range = 80;
    shown = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        shown += CountText("RANGE CHANGE");
        if (i == 0) {
            const plat::DcRecord* text = FirstText("RANGE CHANGE");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->textColour, EcamGreen);
        }
    }
    EXPECT_EQ(shown, 14);
}

TEST_F(DisplayMapUpdateTest, MapNotAvailableDrawsNoRouteButKeepsTheMarksAndTheToBlock)
{
    SetRoute({Point(0, 3, 51.4, -0.5, "FROM"), Point(1, 0, 51.5, -0.3, "TOWPT"), Point(2, 0, 51.6, -0.1, "NEXT")});
    Nd().Modes.Map.LateralManaged = 1;
    record.PokeText(73948, "TOWPT");
    frame.MapAvailable = 0;
    SettledFrame();
    const plat::DcRecord* message = FirstText("MAP NOT AVAIL");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textColour, EcamRed);
    EXPECT_EQ(CountLines(PenColourOf(EcamGreen), plat::PenStyle::Solid), 0) << "no leg";
    EXPECT_EQ(CountText("NEXT"), 0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1) << "the range circle";
    EXPECT_EQ(CountText("TOWPT"), 1) << "the TO block";
    frame.MapAvailable = 1;
    Frame();
    EXPECT_EQ(CountText("MAP NOT AVAIL"), 0);
    EXPECT_EQ(CountText("NEXT"), 1);
}

// A range the map cannot draw (0, or beyond 640 NM: the host's all-ones word) is a map not
// available with no range marks: at 65535 NM every label piled up on the aircraft symbol. The
// message stands halfway up the range, clear of the aircraft symbol at the map centre, in both
// the ARC and ROSE geometries.
TEST_F(DisplayMapUpdateTest, ARangeTheMapCannotDrawShowsNoMap)
{
    SetRoute({Point(0, 3, 51.4, -0.5, "FROM"), Point(1, 0, 51.5, -0.3, "TOWPT"), Point(2, 0, 51.6, -0.1, "NEXT")});
    Nd().Modes.Map.LateralManaged = 1;
    record.PokeText(73948, "TOWPT");
    for (const bool arc : {false, true}) {
        if (arc) {
            map->SetArcMode();
        }
        for (const uint16_t range : {uint16_t{0}, uint16_t{641}, uint16_t{65535}}) {
            frame.Range = range;
            SettledFrame();
            const plat::DcRecord* message = FirstText("MAP NOT AVAIL");
            ASSERT_NE(message, nullptr) << range;
            EXPECT_LT(message->from.y + 20, frame.CentreY) << range << " clear of the aircraft symbol";
            EXPECT_EQ(CountText("NEXT"), 0) << range;
            EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 0) << range << " no range marks";
            for (const std::string label : {"320", "480", "32767", "49151", "16383", "65535"}) {
                EXPECT_EQ(CountText(label), 0) << range << " " << label;
            }
        }
        for (const uint16_t range : {uint16_t{40}, uint16_t{640}}) {
            frame.Range = range;
            SettledFrame();
            EXPECT_EQ(CountText("MAP NOT AVAIL"), 0) << range;
            EXPECT_EQ(CountText("NEXT"), 1) << range;
        }
    }
}

TEST_F(DisplayMapUpdateTest, ThePlanMapNeverStartsTheTerrainAndDrawsNoPointersNorIntruders)
{
    map->SetTerrainPatterns(&TerrainPatterns::Generated());
    map->SetPlanMode();
    Common().Tcas.TcasDisplay = 1;
    Common().EgpwsInputRecord[21] = 1;
    Route().NdEnergyPoint[0] = frame.Longitude;
    Route().NdEnergyPoint[1] = frame.Latitude;
    Frame();
    EXPECT_FALSE(map->GetTerrain().IsInitialised());
    EXPECT_FALSE(map->IsTerrainInitialised());
    EXPECT_EQ(CountText("TERR"), 0);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 1) << "the range circle only, no altitude arc";
    EXPECT_EQ(CountText(" 0 "), 0) << "no intruder column";
}

TEST_F(DisplayMapUpdateTest, TheTerrainIsSetUpOnceAndDrawnFirstWhileSelected)
{
    map->SetTerrainPatterns(&TerrainPatterns::Generated());
    map->SetArcMode();
    Common().EgpwsInputRecord[21] = 1;
    Common().Tcas.TcasDisplay = 1;
    Common().Tcas.ShowIdentifiers = 1;
    frame.TerrainHeading = 33.0;
    Frame();
    ASSERT_TRUE(map->GetTerrain().IsInitialised());
    const TerrainCellList* published = map->GetTerrain().GetPublished(0);
    Frame();
    EXPECT_EQ(map->GetTerrain().GetPublished(0), published) << "set up once";
    // The terrain's black mask and its texts come before anything else.
    const int32_t terr = IndexOfText("TERR");
    ASSERT_GE(terr, 0);
    const plat::Colour white = PenColourOf(EcamWhite);
    for (int32_t i = 0; i < terr; ++i) {
        EXPECT_NE(dc.At(i).pen.colour, white) << "record " << i << " is not the terrain's";
    }
    int32_t firstWhite = -1;
    for (int32_t i = 0; i < dc.Count() && firstWhite < 0; ++i) {
        firstWhite = dc.At(i).op == plat::DcOp::Arc && dc.At(i).pen.colour == white ? i : -1;
    }
    EXPECT_GT(firstWhite, terr) << "the range marks are over the terrain";
    EXPECT_EQ(map->GetTerrain().GetClip().right - map->GetTerrain().GetClip().left, 780) << "the ARC layout";
    // The intruders' received-index column is the last thing drawn.
    EXPECT_STREQ(dc.Last().text, " 7 ");

    Common().EgpwsInputRecord[21] = 0;
    Frame();
    EXPECT_EQ(CountText("TERR"), 0) << "no update while the terrain display is not selected";
    map->SetTerrainPatterns(nullptr);
    EXPECT_TRUE(map->GetTerrain().IsDisabled());
    map->SetTerrainPattern(&TerrainPatterns::Generated(), true);
    EXPECT_FALSE(map->GetTerrain().IsDisabled());
}

TEST_F(DisplayMapUpdateTest, WithoutATerrainPatternTableTheMapStillDraws)
{
    Common().EgpwsInputRecord[21] = 1;
    map->SetTerrainPatterns(nullptr);
    Frame();
    EXPECT_TRUE(map->IsTerrainInitialised());
    EXPECT_FALSE(map->GetTerrain().IsInitialised()) << "a disabled picture allocates nothing";
    EXPECT_EQ(CountText("TERR"), 0);
    EXPECT_GT(dc.Count(), 0);
}

TEST_F(DisplayMapUpdateTest, RegistersItsFilesOnceThenTheMapBase)
{
    ResetRevisionRegistry();
    const TempFolder folder;
    const std::string path = folder.Path("display-map-revisions.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    map->RegisterRevision();
    map->RegisterRevision();
    CloseConfigReport();
    std::ifstream in(path);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* name : {"MapDisplay.cpp", "Route.cpp", "Curve.cpp", "DisplayRangeRings.cpp", "DisplayHold.cpp",
                             "DrawList.cpp", "DrawExtras.cpp", "DisplayMap.h", "DisplayToWaypoint.cpp",
                             "DsiplayToWaypoint.h", "DisplayBaseHsi.cpp"}) {
        const size_t first = all.find(name);
        EXPECT_NE(first, std::string::npos) << name;
        EXPECT_EQ(all.find(name, first + 1), std::string::npos) << name << " twice";
    }
    ResetRevisionRegistry();
}

} // namespace
