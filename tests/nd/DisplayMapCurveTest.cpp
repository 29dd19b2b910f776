// The curved elements of the map: the ARC range arcs and their labels, the ROSE ticks and labels,
// the turn arcs with their skip rules and colours, and the holds with their entry.
#include "MapFixture.h"

#include "base/text/TextFunctions.h"

namespace {

class DisplayMapCurveTest : public MapFixture {
protected:
    std::vector<std::string> CyanTexts() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::TextOut && dc.At(i).textColour == EcamCyan) {
                out.emplace_back(dc.At(i).text);
            }
        }
        return out;
    }
    // A point with a turn of the radius around a centre east of it.
    static RoutePointRecord Turning(int index, uint32_t kind, double longitude, float radius)
    {
        RoutePointRecord p = Point(index, kind, 51.47, longitude);
        p.TurnRadius = radius;
        p.TurnStartLongitude = static_cast<float>(longitude - 0.01);
        p.TurnEndLongitude = static_cast<float>(longitude + 0.01);
        p.TurnEndLatitude = 51.48f;
        p.TurnCentreLatitude = 51.475f;
        p.TurnCentreLongitude = static_cast<float>(longitude);
        return p;
    }
    std::vector<plat::Colour> ArcColours() const
    {
        std::vector<plat::Colour> out;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::Arc && dc.At(i).pen.style == plat::PenStyle::Solid) {
                out.push_back(dc.At(i).pen.colour);
            }
        }
        return out;
    }
    void SetHold(RoutePointRecord& p, char side)
    {
        const float turns[12] = {51.50f, -0.50f, 51.51f, -0.50f, 51.52f, -0.50f,
                                 51.52f, -0.40f, 51.51f, -0.40f, 51.50f, -0.40f};
        memcpy(p.LegData, turns, sizeof(turns));
        const float radius = 2000.0f;
        memcpy(p.LegData + 52, &radius, sizeof(radius));
        p.LegData[56] = static_cast<uint8_t>(side);
    }
    void SetEntry()
    {
        const float entry[9] = {-0.55f, 51.45f, -0.56f, 51.44f, -0.57f, 51.43f, -0.565f, 51.435f, 1500.0f};
        memcpy(Route().NdHoldData, entry, sizeof(entry));
    }
};

TEST_F(DisplayMapCurveTest, ArcRangeTenDrawsTwoArcsAndFiveTicks)
{
    map->SetArcMode();
    frame.Range = 10;
    frame.MapAvailable = 0;
    SettledFrame();
    EXPECT_EQ(dc.CountOf(plat::DcOp::Arc), 2);
    const std::vector<std::string> labels = CyanTexts();
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0], "7.5");
    EXPECT_EQ(labels[2], "5.0");
    EXPECT_EQ(CountText("2.5"), 0);
    EXPECT_EQ(CountLines(PenColourOf(EcamWhite), plat::PenStyle::Solid), 5);
    const plat::DcRecord& outer = Nth(plat::DcOp::Arc, 0);
    EXPECT_EQ(outer.box.right - outer.box.left, 2 * 300);
    EXPECT_LT(outer.start.y, 400) << "across the top";
    EXPECT_GT(outer.start.x, 400) << "counter-clockwise from the right";
}

// Each ring is labelled with its own distance: at 5 NM the rings lie at 1.25, 2.5 and 3.75 NM; a
// range no ND offers (65535) labels no ring with digits made of it.
TEST_F(DisplayMapCurveTest, ArcRingLabelsAreTheirOwnDistances)
{
    // The ARC page's geometry: centre 400, 720, radius 600 units.
    map->SetArcMode();
    frame.CentreY = 720;
    frame.Radius = 600;
    frame.Range = 5;
    frame.MapAvailable = 0;
    SettledFrame();
    EXPECT_EQ(CountText("3.75"), 2);
    EXPECT_EQ(CountText("2.5"), 2);
    EXPECT_EQ(CountText("1.25"), 2);
    EXPECT_EQ(CountText("7.5"), 0);
    // Each label ends within the page: the right "3.75" ran past the ND's right edge.
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        if (r.op == plat::DcOp::TextOut && r.textColour == EcamCyan) {
            EXPECT_LE(r.from.x + display.GetTextWidth(DisplayMap::kLabelFont, r.text), 800) << r.text;
            EXPECT_GE(r.from.x, 0) << r.text;
        }
    }
    frame.Range = 65535;
    SettledFrame();
    EXPECT_EQ(CountText("49149"), 0);
    EXPECT_EQ(CountText("32766"), 0);
    EXPECT_TRUE(CyanTexts().empty());
}

TEST_F(DisplayMapCurveTest, ArcRangeFortyLabelsItsArcsInMiles)
{
    map->SetArcMode();
    frame.MapAvailable = 0;
    SettledFrame();
    const std::vector<std::string> labels = CyanTexts();
    ASSERT_GE(labels.size(), 6u);
    EXPECT_EQ(labels[0], " 30");
    EXPECT_EQ(labels[1], " 30");
    EXPECT_EQ(labels[2], " 20");
    EXPECT_EQ(labels[4], " 10");
    const plat::DcRecord* left = FirstText(" 30");
    // The label points stay where the first call put them.
    frame.Radius = 200;
    Frame();
    EXPECT_EQ(FirstText(" 30")->from.x, left->from.x);
}

TEST_F(DisplayMapCurveTest, RoseRangeFiveWritesOnlyTheOuterLabel)
{
    frame.Range = 5;
    frame.MapAvailable = 0;
    SettledFrame();
    EXPECT_EQ(CountText("  2"), 0);
    const plat::DcRecord* outer = FirstText("  5");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->from.x, 400 - 400 / 3);
    EXPECT_EQ(outer->backgroundMode, plat::BackgroundMode::Transparent);
}

TEST_F(DisplayMapCurveTest, TurnArcsNeedFiveHundredMetresAndTakeTheirColours)
{
    SetRoute({Turning(0, 3, -0.9, 0), Turning(1, 0, -0.7, 499.0f), Turning(2, 0, -0.5, 1000.0f),
              Turning(3, 9, -0.3, 1000.0f), Turning(4, 26, -0.2, 1000.0f), Turning(5, 0, -0.1, 0),
              Turning(6, 0, -0.05, 0)});
    SettledFrame();
    const std::vector<plat::Colour> colours = ArcColours();
    ASSERT_EQ(colours.size(), 3u) << "no arc for 499 m";
    EXPECT_EQ(colours[0], PenColourOf(EcamAmber)) << "the next point is temporary";
    EXPECT_EQ(colours[1], PenColourOf(EcamGreen));
    EXPECT_EQ(colours[2], PenColourOf(EcamBlue)) << "an alternate point";
}

TEST_F(DisplayMapCurveTest, AnyHoldStateButNoHoldDrawsOnlyTheTurnAtPointZero)
{
    DisplayMap::FromState().Previous = Turning(0, 0, -1.0, 1000.0f);
    SetRoute({Turning(0, 3, -0.9, 1000.0f), Turning(1, 0, -0.7, 1000.0f), Turning(2, 0, -0.5, 1000.0f),
              Turning(3, 0, -0.3, 0)});
    SettledFrame();
    EXPECT_EQ(ArcColours().size(), 3u);
    Route().NdHoldState = 9;
    Frame();
    EXPECT_EQ(ArcColours().size(), 1u);
}

TEST_F(DisplayMapCurveTest, HoldStateSixDrawsTheEntryLegAndArc)
{
    Nd().Modes.Map.LateralManaged = 1;
    RoutePointRecord hold = Point(1, 1, 51.5, -0.5, "HLD");
    SetHold(hold, 'L');
    SetRoute({Point(0, 3, 51.4, -0.9), hold, Point(2, 0, 51.6, -0.1)});
    SetEntry();
    Route().NdHoldState = 6;
    SettledFrame();
    EXPECT_NE(FindLine(Screen(51.5f, -0.5f), Screen(51.44f, -0.56f)), nullptr) << "fix to E2";
    std::vector<const plat::DcRecord*> arcs;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        if (dc.At(i).op == plat::DcOp::Arc && dc.At(i).pen.style == plat::PenStyle::Solid) {
            arcs.push_back(&dc.At(i));
        }
    }
    ASSERT_EQ(arcs.size(), 3u) << "two turns and the entry";
    const plat::Point e2 = Screen(51.44f, -0.56f);
    const plat::Point e3 = Screen(51.43f, -0.57f);
    EXPECT_EQ(arcs[2]->start.x, e2.x);
    EXPECT_EQ(arcs[2]->end.x, e3.x);

    SetHold(hold, 'R');
    SetRoute({Point(0, 3, 51.4, -0.9), hold, Point(2, 0, 51.6, -0.1)});
    Route().NdHoldState = 5; // leaves the switch on
    Frame();
    const plat::DcRecord& entry = Nth(plat::DcOp::Arc, 3);
    EXPECT_EQ(entry.start.x, e3.x) << "a right-hand hold runs E3 to E2";
    Route().NdHoldState = 9;
    Frame();
    EXPECT_EQ(FindLine(Screen(51.5f, -0.5f), Screen(51.44f, -0.56f)), nullptr) << "entry finished";
}

TEST_F(DisplayMapCurveTest, AMissedApproachHoldIsOneTurnOnly)
{
    RoutePointRecord hold = Point(1, 43, 51.5, -0.5, "MAPH");
    SetHold(hold, 'L');
    SetRoute({Point(0, 3, 51.4, -0.9), hold, Point(2, 0, 51.6, -0.1)});
    SetEntry();
    Route().NdHoldState = 6;
    SettledFrame();
    const std::vector<plat::Colour> colours = ArcColours();
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0], PenColourOf(EcamWhite));
    EXPECT_EQ(FindLine(Screen(51.50f, -0.50f), Screen(51.50f, -0.40f)), nullptr) << "no straight legs";
}

TEST_F(DisplayMapCurveTest, AtRangeZeroNoArcIsDrawnAndNothingFails)
{
    RoutePointRecord hold = Point(1, 1, 51.5, -0.5, "HLD");
    SetHold(hold, 'L');
    SetRoute({Turning(0, 3, -0.9, 1000.0f), hold, Turning(2, 0, -0.5, 1000.0f), Turning(3, 0, -0.3, 0)});
    frame.Range = 0;
    SettledFrame();
    EXPECT_EQ(ArcColours().size(), 0u);
    ArcRecord arc;
    arc.RadiusMetres = 1000.0;
    map->DrawArcRecord(arc);
    EXPECT_EQ(ArcColours().size(), 0u);
    plat::Point p{5, 5};
    map->GeoToScreen(51.5, -0.5, p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

} // namespace
