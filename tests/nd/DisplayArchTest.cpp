// The ARC page: its layout, the map record it fills, the order of its parts and the notices.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayArch.h"
#include "nd/HsiSharedState.h"

#include <memory>

namespace {

class DisplayArchTest : public NdFixture {
protected:
    DisplayArchTest()
    {
        DisplayMap::ResetFromPoints();
        SideDisplayContext context;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        page->Initialise(context);
        Nd().Heading = 90.0f;
        Nd().Track = 95.0f;
        Nd().MapOrientation = 90.0f;
        Nd().Modes.Map.Range = 40;
        Nd().Modes.Map.PresentLatitude = 51.47;
        Nd().Modes.Map.PresentLongitude = -0.46;
        Common().MapAvailable = 1;
    }
    ~DisplayArchTest() override { DisplayMap::ResetFromPoints(); }

    NdDataBlock& Nd() { return record.Get()->cockpit.NdData[0]; }
    NdCommonBlock& Common() { return record.Get()->cockpit.NdCommonData[0]; }
    void Paint()
    {
        dc.Clear();
        page->Update(&Nd());
    }
    // 1-pixel green lines from the arc centre: the track line.
    int32_t TrackLines()
    {
        const plat::Colour green = PenColourOf(EcamGreen);
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            n += r.op == plat::DcOp::LineTo && r.pen.colour == green && r.from.x == 400 && r.from.y == 720 ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<DisplayArch> page = std::make_unique<DisplayArch>();
};

TEST_F(DisplayArchTest, TheArcSitsLowOnThePage)
{
    EXPECT_EQ(page->GetCentreX(), 400);
    EXPECT_EQ(page->GetCentreY(), 720);
    EXPECT_EQ(page->GetRadius(), 600);
    EXPECT_TRUE(page->GetRose().IsArcMode());
    EXPECT_TRUE(page->GetMap().IsArcMode());
}

TEST_F(DisplayArchTest, TheMapRecordComesFromTheBlock)
{
    Nd().Modes.Map.MapOptions[0] = 1; // WPT
    Nd().Modes.Map.MapOptions[2] = 1; // VOR.D
    Nd().MapOrientationStatus = 1;
    Paint();
    Paint();
    const MapUpdateRecord& map = page->GetMapRecord();
    EXPECT_EQ(map.Waypoints, 1);
    EXPECT_EQ(map.Airports, 0);
    EXPECT_EQ(map.Vors, 1);
    EXPECT_EQ(map.Heading, -401.0);
    EXPECT_EQ(map.TerrainHeading, 90.0);
    EXPECT_EQ(map.Range, 40);
    EXPECT_EQ(map.MapAvailable, 1);
    EXPECT_EQ(map.CentreY, 720);
    EXPECT_DOUBLE_EQ(map.Latitude, 51.47);
}

TEST_F(DisplayArchTest, ManagedGuidanceHidesTheTrackLine)
{
    Paint();
    EXPECT_EQ(TrackLines(), 1);
    Nd().Modes.Map.LateralManaged = 1;
    Paint();
    EXPECT_EQ(TrackLines(), 0);
}

TEST_F(DisplayArchTest, AnInvalidHeadingLeavesOutTheLubberLineAndAircraft)
{
    Paint();
    EXPECT_EQ(ColourOfText("9"), EcamWhite) << "the heading labels";
    const plat::Colour yellow = PenColourOf(EcamYellow);
    Paint();
    int32_t yellowLines = 0;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        yellowLines += dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == yellow ? 1 : 0;
    }
    EXPECT_EQ(yellowLines, 3);
    Nd().HeadingStatus = 1;
    Paint();
    for (int32_t i = 0; i < dc.Count(); ++i) {
        EXPECT_FALSE(dc.At(i).op == plat::DcOp::LineTo && dc.At(i).pen.colour == yellow);
    }
    EXPECT_EQ(ColourOfText("9"), 0xFFFFFFFFu) << "no labels";
}

TEST_F(DisplayArchTest, TcasReduceRangeFromEightyMiles)
{
    Common().Tcas.TcasFlag = 1;
    Nd().Modes.Map.Range = 160;
    Paint();
    EXPECT_EQ(ColourOfText("TCAS:REDUCE RANGE"), EcamRed);
    Nd().Modes.Map.Range = 40;
    Paint();
    EXPECT_EQ(ColourOfText("TCAS:REDUCE RANGE"), 0xFFFFFFFFu);
}

TEST_F(DisplayArchTest, TheMessageAndWindAreDrawnOverTheMap)
{
    Common().NdNotices[2] = 1;
    Common().SideNumber = 1;
    Paint();
    const int32_t message = dc.Find(plat::DcOp::TextOut);
    ASSERT_GE(message, 0);
    int32_t gps = -1;
    int32_t gs = -1;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::TextOut && std::string(dc.At(i).text) == "GPS PRIMARY LOST") {
            gps = i;
        }
        if (dc.At(i).op == plat::DcOp::TextOut && std::string(dc.At(i).text) == "GS") {
            gs = i;
        }
    }
    ASSERT_GE(gps, 0);
    EXPECT_GT(gs, gps) << "the message before the wind";
}

} // namespace
