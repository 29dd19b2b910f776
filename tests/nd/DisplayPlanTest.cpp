// The PLAN page: the map centre from the present position or a route point, the aircraft symbol
// at the projected present position, the frame, the terrain and TCAS notices, and a shared
// record it leaves untouched.
#include "PageFixture.h"

#include "app/EcamColours.h"
#include "nd/DisplayPlan.h"
#include "nd/HsiSharedState.h"
#include "scenario/NdMapScenes.h"

#include <cstring>
#include <vector>

namespace {

class DisplayPlanTest : public PageFixture<DisplayPlan> {
protected:
    DisplayPlanTest()
    {
        Nd().Heading = 0.0f;
        Nd().Modes.Map.Range = 40;
        Nd().Modes.Map.PresentLatitude = 51.47;
        Nd().Modes.Map.PresentLongitude = -0.46;
        Common().MapAvailable = 1;
        RoutePointRecord point = NdRoutePoint(0, "WOD", 51.6, -0.9);
        point.UniqueId = 101;
        HsiSharedState::Instance().DrawingTable[0] = point;
        HsiSharedState::Instance().RoutePointCount = 1;
        record.Get()->cockpit.FmgsRouteForNd.NdWayPointCount = 1;
    }
    void Paint(int32_t id)
    {
        dc.Clear();
        page->Update(&Nd(), id);
    }
    // The fuselage of the aircraft symbol: its midpoint is where the symbol stands.
    const plat::DcRecord* Fuselage()
    {
        const plat::Colour yellow = PenColourOf(EcamYellow);
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == plat::DcOp::LineTo && r.pen.colour == yellow && r.from.x == r.to.x &&
                std::abs(r.to.y - r.from.y) == 72) {
                return &r;
            }
        }
        return nullptr;
    }
};

TEST_F(DisplayPlanTest, CentreIdZeroPutsTheAircraftAtThePageCentre)
{
    Paint(0);
    EXPECT_DOUBLE_EQ(page->GetMapRecord().Latitude, 51.47);
    EXPECT_EQ(page->GetMapRecord().Heading, 0.0);
    const plat::DcRecord* fuselage = Fuselage();
    ASSERT_NE(fuselage, nullptr);
    EXPECT_EQ(fuselage->from.x, 400);
    EXPECT_EQ((fuselage->from.y + fuselage->to.y) / 2, 400);
    EXPECT_TRUE(page->GetMap().IsPlanMode());
}

TEST_F(DisplayPlanTest, ARoutePointIdCentresTheMapNorthUp)
{
    Nd().Heading = 0.0f;
    Nd().MapOrientation = 123.0f;
    Paint(101);
    EXPECT_FLOAT_EQ(static_cast<float>(page->GetMapRecord().Latitude), 51.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(page->GetMapRecord().Longitude), -0.9f);
    EXPECT_EQ(page->GetMapRecord().Heading, 0.0) << "north up";
    ScreenPoint present{40 * 1851.60413505, -0.46, 51.47, 0.0, 0, 0};
    ASSERT_TRUE(page->GetMap().PositionToScreen(present));
    EXPECT_GT(present.X, 400) << "the aircraft lies east of the point";
    EXPECT_GT(present.Y, 400) << "and south of it";
    const plat::DcRecord* fuselage = Fuselage();
    ASSERT_NE(fuselage, nullptr);
    EXPECT_EQ(fuselage->from.x, present.X);
    EXPECT_EQ((fuselage->from.y + fuselage->to.y) / 2, present.Y);
    Paint(102);
    EXPECT_DOUBLE_EQ(page->GetMapRecord().Latitude, 51.47) << "no point with that id";
}

TEST_F(DisplayPlanTest, AnAircraftOffThePageIsNotDrawn)
{
    Nd().Modes.Map.Range = 10;
    Paint(101);
    EXPECT_EQ(Fuselage(), nullptr);
}

TEST_F(DisplayPlanTest, TheFrameHasItsCircleTrianglesAndLetters)
{
    Paint(0);
    bool circle = false;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::Rect& b = dc.At(i).box;
        circle = circle || (dc.At(i).op == plat::DcOp::Ellipse && b.left == 96 && b.right == 704);
    }
    EXPECT_TRUE(circle);
    for (const char* letter : {"N", "S", "W", "E"}) {
        EXPECT_EQ(ColourOfText(letter), EcamWhite) << letter;
    }
    plat::Point bottom;
    page->GetTriangle(DisplayPlan::North).GetBottomCentre(bottom);
    const plat::DcRecord* n = FirstText("N");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->from.y, bottom.y + 15);
}

TEST_F(DisplayPlanTest, TerrainFlagsGiveTheTerrainNotice)
{
    struct Case {
        uint8_t red;
        uint8_t amber;
        plat::Colour colour;
    };
    const Case cases[] = {{1, 1, EcamRed}, {1, 0, EcamRed}, {0, 1, EcamAmber}, {0, 0, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        Common().Egpws.Warning = c.red;
        Common().Egpws.Caution = c.amber;
        Paint(0);
        EXPECT_EQ(ColourOfText("TERR:CHANGE MODE"), c.colour) << int(c.red) << int(c.amber);
        if (const plat::DcRecord* text = FirstText("TERR:CHANGE MODE"); text != nullptr) {
            EXPECT_EQ(text->backgroundMode, plat::BackgroundMode::Transparent);
        }
    }
}

TEST_F(DisplayPlanTest, TheTcasFlagGivesChangeModeAtAnyRange)
{
    Common().Tcas.TcasFlag = 1;
    for (const uint16_t range : {10, 40, 320}) {
        Nd().Modes.Map.Range = range;
        Paint(0);
        EXPECT_EQ(ColourOfText("TCAS:CHANGE MODE"), EcamRed) << range;
        EXPECT_LT(IndexOfText("TCAS:REDUCE RANGE"), 0);
    }
}

TEST_F(DisplayPlanTest, NoByteOfTheRecordChanges)
{
    std::vector<uint8_t> before(sizeof(GenericSimSharedMemory));
    memcpy(before.data(), record.Get(), before.size());
    Paint(101);
    Paint(0);
    EXPECT_EQ(memcmp(before.data(), record.Get(), before.size()), 0);
}

TEST_F(DisplayPlanTest, RandomBlocksDrawWithoutFault)
{
    std::mt19937 random(50);
    for (int round = 0; round < 300; ++round) {
        Scramble(random);
        dc.Clear();
        page->Update(&Nd(), round % 3 == 0 ? 101 : static_cast<int32_t>(random()));
    }
    SUCCEED();
}

} // namespace
