// The A320-family BLEED page: the strict engine-pressure and inclusive pack-supply thresholds,
// cross-flow from the APU, the APU, ground and RAM AIR groups, the pack outlets and the value
// tables, on the A330 page's items.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_SdBleed.h"

namespace {

using plat::DcOp;

// Tests write codes and pressures through bleed, run one frame, and then look for what was
// recorded at the geometry the page reports for its items. ValveStateIn gives the state of the
// valve drawn in a rectangle, and these tests expect -2 where no valve was drawn.
class A320_SdBleedTest : public EcamContextFixture {
protected:
    A320_SdBleedTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    bool ManifoldDrawn(DisplayBleed::Manifold m) const { return Drawn(page.GetManifold(m)); }

    SdA320BleedView& bleed = heap->cockpit.SdPageData.A320Bleed;
    A320_SdBleed page;
};

// Plain TEST, since both tables are static and need no page. RAM AIR codes 1, 2 and 6 have states
// of their own, the rest of 1 to 10 share state 5, and a code outside that range gives -1. The
// pack table has no such "none" result: an unknown code, 0 included, becomes 5.
TEST(A320_SdBleedTables, RamAirAndPackValveCodes)
{
    const int32_t kRamAir[][2] = {{1, 0},  {2, 1},  {3, 5},  {4, 5},  {5, 5},  {6, 3}, {7, 5},
                                  {8, 5},  {9, 5},  {10, 5}, {0, -1}, {11, -1}, {-3, -1}};
    for (const auto& k : kRamAir) {
        EXPECT_EQ(A320_SdBleed::RamAirState(k[0]), k[1]) << k[0];
    }
    EXPECT_EQ(A320_SdBleed::PackValveStateOfCode(1), 0);
    EXPECT_EQ(A320_SdBleed::PackValveStateOfCode(2), 1);
    EXPECT_EQ(A320_SdBleed::PackValveStateOfCode(0), 5);
    EXPECT_EQ(A320_SdBleed::PackValveStateOfCode(3), 5);
}

// Exactly 121590 stays amber and 121591 is green. Both numbers are exact in a float, so the single
// unit between them is not lost to rounding. With cross-bleed code 3, the side without pressure
// gets its short manifold and the supplied side its long one.
TEST_F(A320_SdBleedTest, AnEnginePressureMustExceedTheThreshold)
{
    bleed.CrossBleedValveCode = 3;
    bleed.Eng1SupplyPressure = 121590.0f;
    bleed.Eng2SupplyPressure = 121591.0f;
    Update();
    EXPECT_EQ(LineColour(page.GetManifoldSupply(0)), amber);
    EXPECT_EQ(LineColour(page.GetManifoldSupply(1)), green);
    EXPECT_TRUE(ManifoldDrawn(DisplayBleed::LeftShort));
    EXPECT_FALSE(ManifoldDrawn(DisplayBleed::LeftLong));
    EXPECT_TRUE(ManifoldDrawn(DisplayBleed::RightLong));
}

// The same 121590 that is too little for an engine is enough here, and 121589 is not. The supply
// triangles and the third pack outlet follow this one pressure.
TEST_F(A320_SdBleedTest, ThePackSupplyNeedsOnlyToReachTheThreshold)
{
    bleed.PackSupplyPressure = 121590.0f;
    Update();
    for (int k = 0; k < A320_SdBleed::kSupplyTriangles; ++k) {
        const plat::Rect& r = page.GetOutletTriangle(k).GetRect();
        // This local flag hides the fixture's pen colour of the same name, so the comparison below
        // has to say this->green.
        bool green = false;
        for (const plat::DcRecord& l : Lines()) {
            green = green || (l.from.x >= r.left && l.from.x <= r.right && l.from.y >= r.top && l.from.y <= r.bottom &&
                              l.pen.colour == this->green);
        }
        EXPECT_TRUE(green) << k;
    }
    EXPECT_EQ(LineColour(page.GetPackOutlet(2)), green);
    bleed.PackSupplyPressure = 121589.0f;
    Update();
    EXPECT_EQ(LineColour(page.GetPackOutlet(2)), amber);
}

// Code 2 leaves the cross-bleed valve closed, yet APU code 1 alone makes both sides draw their
// long manifolds.
TEST_F(A320_SdBleedTest, ApuAirGivesCrossFlowWithTheCrossBleedClosed)
{
    bleed.CrossBleedValveCode = 2;
    bleed.ApuBleedValveCode = 1;
    bleed.Eng1SupplyPressure = bleed.Eng2SupplyPressure = 200000.0f;
    Update();
    EXPECT_TRUE(ManifoldDrawn(DisplayBleed::LeftLong));
    EXPECT_TRUE(ManifoldDrawn(DisplayBleed::RightLong));
    EXPECT_EQ(page.GetManifold(DisplayBleed::LeftLong).X1 != 0, true);
    // Code 10: the cross-bleed valve amber in transit.
    bleed.CrossBleedValveCode = 10;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetCrossBleedValve().GetRect()), 5);
}

// The valve code is 1 in both frames. Only ApuBleedShown changes, and it brings in the valve and
// its duct, while the label is there from the start.
TEST_F(A320_SdBleedTest, TheApuLabelStandsWithoutItsValve)
{
    bleed.ApuBleedValveCode = 1;
    Update();
    EXPECT_TRUE(HasText("APU"));
    EXPECT_EQ(ValveStateIn(page.GetApuValve().GetRect()), -2);
    EXPECT_FALSE(Drawn(page.GetApuDuct()));
    bleed.ApuBleedShown = 1;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetApuValve().GetRect()), 0);
    EXPECT_EQ(LineColour(page.GetApuDuct()), green);
    // 10 units below the valve's bottom centre.
    plat::Point bottom;
    page.GetApuValve().GetBottomCentre(bottom);
    EXPECT_EQ(page.GetApuAnchor(), (plat::Point{bottom.x, bottom.y + 10}));
}

// Code 0 maps to -1, which leaves the label without a valve. Code 1 draws state 0 with a green
// duct, and code 6 draws state 3.
TEST_F(A320_SdBleedTest, RamAirWithoutAKnownCodeHasNoValve)
{
    bleed.RamAirValveCode = 0;
    Update();
    EXPECT_TRUE(HasText("RAM AIR"));
    EXPECT_EQ(ValveStateIn(page.GetRamAirValve().GetRect()), -2);
    bleed.RamAirValveCode = 1;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetRamAirValve().GetRect()), 0);
    EXPECT_EQ(LineColour(page.GetRamAirDuct()), green);
    bleed.RamAirValveCode = 6;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetRamAirValve().GetRect()), 3);
}

// GndShown decides whether the text appears at all; GndConnected only picks its colour, green when
// set and white when clear.
TEST_F(A320_SdBleedTest, GroundNeedsItsShownByte)
{
    bleed.GndConnected = 1;
    Update();
    EXPECT_FALSE(HasText("GND"));
    bleed.GndShown = 1;
    Update();
    EXPECT_EQ(Text("GND").textColour, EcamGreen);
    bleed.GndConnected = 0;
    Update();
    EXPECT_EQ(Text("GND").textColour, EcamWhite);
}

// The flow is the second word of each pack record. The test is strict, so 0.49 is amber and
// exactly 0.5 is already green.
TEST_F(A320_SdBleedTest, APackFlowBelowHalfMakesItsOutletAmber)
{
    bleed.Pack1.Words[1] = 0.49f;
    bleed.Pack2.Words[1] = 0.5f;
    Update();
    EXPECT_EQ(LineColour(page.GetPackOutlet(0)), amber);
    EXPECT_EQ(LineColour(page.GetPackOutlet(1)), green);
}

// The upper valve code drives the bleed valve (2 gives state 1) and the lower code the HP valve (1
// gives state 0). Pack code 7 is unknown and falls to state 5.
TEST_F(A320_SdBleedTest, EnginesReadThisPagesCodesAndBytes)
{
    bleed.Eng1BleedAvailable = 1;
    bleed.Eng1UpperValveCode = 2;
    bleed.Eng1LowerValveCode = 1;
    bleed.Pack1ValveCode = 2;
    bleed.Pack2ValveCode = 7;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetBleedValve(0).GetRect()), 1);
    EXPECT_EQ(ValveStateIn(page.GetHpValve(0).GetRect()), 0);
    // Engine 2 without bleed: the fixed amber bars, "2" amber.
    EXPECT_EQ(ValveStateIn(page.GetBleedValve(1).GetRect()), 4);
    EXPECT_EQ(ValveStateIn(page.GetHpValve(1).GetRect()), 3);
    EXPECT_EQ(Text("2").textColour, EcamAmber);
    EXPECT_EQ(Text("1").textColour, EcamWhite);
    EXPECT_EQ(ValveStateIn(page.GetPackValve(0).GetRect()), 1);
    EXPECT_EQ(ValveStateIn(page.GetPackValve(1).GetRect()), 5);
    // The ports at y 660: IP 160 and 640, HP 320 and 480; the numbers at 260 and 540, y 550.
    EXPECT_EQ(page.GetLabelAnchor(DisplayBleed::Ip1), (plat::Point{160, 660}));
    EXPECT_EQ(page.GetLabelAnchor(DisplayBleed::Hp2), (plat::Point{480, 660}));
    EXPECT_EQ(page.GetLabelAnchor(DisplayBleed::Engine2), (plat::Point{540, 550}));
}

// The box turns pascals into PSI: 275790 / 6894.76 is 40.0, shown as 40.
TEST_F(A320_SdBleedTest, BleedBoxesShowPsiAndTheirFrameInDarkGrey)
{
    bleed.Eng1Bleed = SdBleedBoxRecord{150.0f, 275790.0f, 0, 1, {}};
    Update();
    EXPECT_EQ(Text("40").textColour, EcamGreen);
    EXPECT_EQ(Text("150").textColour, EcamAmber);
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    bool grey = false;
    const plat::Colour darkGrey = PenColourOf(EcamDarkGrey);
    Update();
    for (const Frame& f : Frames()) {
        grey = grey || f.pen.colour == darkGrey;
    }
    EXPECT_TRUE(grey);
}

// Side bytes count from 1 and anchors from 0, so WingAntiIce2 must put its text at anchor 1.
TEST_F(A320_SdBleedTest, WingAntiIceByItsSideBytes)
{
    bleed.WingAntiIce2 = 1;
    Update();
    EXPECT_EQ(Texts().size() > 0, true);
    EXPECT_TRUE(HasText("ANTI"));
    EXPECT_EQ(Text("ANTI").from.x, page.GetAntiAnchor(1).x);
}

// A separate page is needed because the fixture has already initialised its own; the recording was
// emptied there, so a count of 0 speaks for the fresh page alone.
TEST_F(A320_SdBleedTest, NothingBeforeInitialise)
{
    A320_SdBleed fresh;
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
