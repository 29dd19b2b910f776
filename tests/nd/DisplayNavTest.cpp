// The ROSE NAV page: its layout, the per-frame position update by the layout of the mode, the
// map record and the order of its parts.
#include "PageFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayNav.h"

namespace {

class DisplayNavTest : public PageFixture<DisplayNav> {
protected:
    DisplayNavTest()
    {
        Nd().Heading = 90.0f;
        Nd().Track = 95.0f;
        Nd().MapOrientation = 90.0f;
        Nd().Modes.Map.Range = 20;
        Nd().Modes.Map.PresentLatitude = 51.47;
        Nd().Modes.Map.PresentLongitude = -0.46;
        Common().MapAvailable = 1;
    }
    void Paint()
    {
        dc.Clear();
        page->Update(&Nd());
    }
};

TEST_F(DisplayNavTest, TheFullRoseIsCentredOnThePage)
{
    EXPECT_EQ(page->GetCentreX(), 400);
    EXPECT_EQ(page->GetCentreY(), 400);
    EXPECT_EQ(page->GetRadius(), 304);
    EXPECT_FALSE(page->GetRose().IsArcMode());
    EXPECT_FALSE(page->GetMap().IsArcMode());
}

// ROSE VOR and ILS hold the position as f32 at +84/+88, where +144 is a flag or a bearing-pointer
// record; every other mode reads the f64 pair at +144/+152.
TEST_F(DisplayNavTest, ThePositionIsReadInTheLayoutOfTheMode)
{
    Nd().Modes.RoseIls.PresentLatitude = 43.5f;
    Nd().Modes.RoseIls.PresentLongitude = 1.25f;
    struct Case {
        uint32_t mode;
        double latitude;
        double longitude;
    };
    const Case cases[] = {{1, 43.5, 1.25},   {2, 43.5, 1.25},    {3, 51.47, -0.46}, {4, 51.47, -0.46},
                          {5, 51.47, -0.46}, {32, 51.47, -0.46}, {7, 51.47, -0.46}};
    for (const Case& c : cases) {
        DisplayMap::ResetFromPoints();
        page->UpdatePosition(&Nd(), c.mode);
        EXPECT_FLOAT_EQ(DisplayMap::FromState().Latitude, static_cast<float>(c.latitude)) << "mode " << c.mode;
        EXPECT_FLOAT_EQ(DisplayMap::FromState().Longitude, static_cast<float>(c.longitude)) << "mode " << c.mode;
    }
    page->UpdatePosition(nullptr, 4);
}

TEST_F(DisplayNavTest, TheMapRecordComesFromTheMapLayout)
{
    Nd().Modes.Map.MapOptions[1] = 1; // ARPT
    Nd().Modes.Map.MapOptions[4] = 1; // CSTR
    Paint();
    const MapUpdateRecord& map = page->GetMapRecord();
    EXPECT_EQ(map.Airports, 1);
    EXPECT_EQ(map.Constraints, 1);
    EXPECT_EQ(map.Waypoints, 0);
    EXPECT_EQ(map.Heading, 90.0);
    EXPECT_EQ(map.Range, 20);
    EXPECT_EQ(map.CentreY, 400);
    EXPECT_EQ(map.Radius, 304);
    EXPECT_DOUBLE_EQ(map.Longitude, -0.46);
}

TEST_F(DisplayNavTest, TheWindComesBeforeTheMessage)
{
    Common().NdNotices[2] = 1;
    Common().SideNumber = 1;
    Paint();
    const int32_t gs = IndexOfText("GS");
    const int32_t gps = IndexOfText("GPS PRIMARY LOST");
    ASSERT_GE(gs, 0);
    EXPECT_GT(gps, gs);
}

TEST_F(DisplayNavTest, AnInvalidHeadingLeavesOutTheLubberLineAndAircraft)
{
    Paint();
    EXPECT_EQ(CountLinesIn(EcamYellow), 3);
    Nd().HeadingStatus = 1;
    Paint();
    EXPECT_EQ(CountLinesIn(EcamYellow), 0);
}

TEST_F(DisplayNavTest, ManagedGuidanceHidesTheTrackLine)
{
    const plat::Colour green = PenColourOf(EcamGreen);
    const auto trackLines = [&] {
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            n += r.op == plat::DcOp::LineTo && r.pen.colour == green && Same(r.from, {400, 400}) ? 1 : 0;
        }
        return n;
    };
    Paint();
    EXPECT_EQ(trackLines(), 1);
    Nd().Modes.Map.LateralManaged = 1;
    Paint();
    EXPECT_EQ(trackLines(), 0);
}

TEST_F(DisplayNavTest, RandomBlocksDrawWithoutFault)
{
    std::mt19937 random(50);
    for (int round = 0; round < 300; ++round) {
        Scramble(random);
        dc.Clear();
        page->UpdatePosition(&Nd(), static_cast<uint32_t>(round % 6));
        page->Update(&Nd());
    }
    SUCCEED();
}

} // namespace
