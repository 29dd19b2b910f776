// The BLEED page: engine valves and ducts with and without bleed, the manifold and outlet
// thresholds, the cross-bleed, APU and pack valves, and the duct geometry from the placements.
#include "EcamContextFixture.h"

#include "ecam/items/DisplayValve.h"
#include "ecam/pages/DisplayBleed.h"

namespace {

using plat::DcOp;

// The page is initialised in the constructor with the unscaled context, so page units equal pixels
// in most tests. A test sets fields through `bleed`, calls Update and then asks whether a given
// duct or valve was drawn and in which colour.
class DisplayBleedTest : public EcamContextFixture {
protected:
    DisplayBleedTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        // Every Update starts from an empty record, so that a duct missing from the new frame
        // cannot be found in the previous one.
        dc.Clear();
        page.Update();
    }
    // A running engine 1 and 2 with both bleed valves open and the HP valves closed.
    void BothEnginesRunning()
    {
        // Code 1 on the bleed valve draws state 0, and code 2 on the HP valve draws state 1. The
        // test of the engine without bleed checks both on engine 2.
        bleed.Eng1BleedAvailable = bleed.Eng2BleedAvailable = 1;
        bleed.Eng1BleedValveCode = bleed.Eng2BleedValveCode = 1;
        bleed.Eng1HpValveCode = bleed.Eng2HpValveCode = 2;
    }

    SdBleedView& bleed = heap->cockpit.SdPageData.Bleed;
    DisplayBleed page;
};

TEST_F(DisplayBleedTest, DuctsLandOnThePageUnitsOfThePlacements)
{
    using D = DisplayBleed;
    // The table refers to the lines held by the page and does not draw them. Direction counts:
    // pack supply and manifold supply cover the same stretch, 160,400 to 160,304 on the left side,
    // but with their ends exchanged.
    const struct {
        const SystemLine& line;
        int32_t x1, y1, x2, y2;
    } kLines[] = {
        {page.GetDuct(D::LowerIp, 0), 160, 650, 160, 568},
        {page.GetDuct(D::LowerIp, 1), 640, 650, 640, 568},
        {page.GetDuct(D::UpperIp, 0), 160, 520, 160, 480},
        {page.GetDuct(D::UpperIp, 1), 640, 520, 640, 480},
        {page.GetDuct(D::HpPort, 0), 320, 650, 320, 624},
        {page.GetDuct(D::HpPort, 1), 480, 650, 480, 624},
        {page.GetDuct(D::HpToHpValve, 0), 320, 624, 248, 624},
        {page.GetDuct(D::HpToHpValve, 1), 480, 624, 552, 624},
        {page.GetDuct(D::HpValveToIp, 0), 200, 624, 160, 624},
        {page.GetDuct(D::HpValveToIp, 1), 600, 624, 640, 624},
        {page.GetPackSupply(0), 160, 400, 160, 304},
        {page.GetPackSupply(1), 640, 400, 640, 304},
        {page.GetManifoldSupply(0), 160, 304, 160, 400},
        {page.GetManifoldSupply(1), 640, 304, 640, 400},
        {page.GetApuDuct(), 400, 480, 400, 368},
        {page.GetPackOutlet(0), 160, 80, 160, 50},
        {page.GetPackOutlet(1), 640, 80, 640, 50},
        {page.GetPackOutlet(2), 160, 50, 640, 50},
        {page.GetRamAirDuct(), 400, 112, 400, 48},
    };
    for (const auto& k : kLines) {
        int32_t p[4];
        k.line.GetEndPoints(p);
        // Two points are packed into one Rect just to compare four coordinates in a single
        // expectation. They are not a box with ordered corners: y1 is often larger than y2.
        EXPECT_EQ((plat::Rect{p[0], p[1], p[2], p[3]}), (plat::Rect{k.x1, k.y1, k.x2, k.y2}));
    }
    // Each side has two alternatives from the same starting point. The short one is a stub of 10
    // units, such as 480 to 470; the long one runs on to the engine duct at 160 or 640.
    const struct {
        DisplayBleed::Manifold m;
        LineRecord line;
    } kManifolds[] = {{D::LeftShort, {480, 368, 470, 368}},
                      {D::LeftLong, {480, 368, 160, 368}},
                      {D::RightShort, {528, 368, 538, 368}},
                      {D::RightLong, {528, 368, 640, 368}}};
    for (const auto& k : kManifolds) {
        const LineRecord& l = page.GetManifold(k.m);
        EXPECT_EQ((plat::Rect{l.X1, l.Y1, l.X2, l.Y2}), (plat::Rect{k.line.X1, k.line.Y1, k.line.X2, k.line.Y2}));
    }
    const struct {
        plat::Point at, expected;
    } kAnchors[] = {
        {page.GetLabelAnchor(D::Ip1), {160, 660}},
        {page.GetLabelAnchor(D::Ip2), {640, 660}},
        {page.GetLabelAnchor(D::Hp1), {320, 660}},
        {page.GetLabelAnchor(D::Hp2), {480, 660}},
        {page.GetLabelAnchor(D::Engine1), {260, 550}},
        {page.GetLabelAnchor(D::Engine2), {540, 550}},
        {page.GetPsiAnchor(0), {210, 410}},
        {page.GetPsiAnchor(1), {550, 410}},
        {page.GetDegreesAnchor(0), {210, 450}},
        {page.GetDegreesAnchor(1), {550, 450}},
        {page.GetApuAnchor(), {400, 538}},
        {page.GetGroundAnchor(), {332, 402}},
        {page.GetRamAirAnchor(), {400, 170}},
        {page.GetAntiAnchor(0), {10, 300}},
        {page.GetAntiAnchor(1), {710, 300}},
    };
    for (const auto& k : kAnchors) {
        EXPECT_EQ(k.at, k.expected);
    }
    // ICE stands one text height below ANTI. The step is measured on "WING" in the same font, so
    // it follows the font and is not a fixed number.
    EXPECT_EQ(page.GetIceAnchor(0).y - page.GetAntiAnchor(0).y, display.GetTextHeight(213, "WING"));
}

// Without bleed the valve codes of engine 1 have no influence: whichever code is set, the bleed
// valve draws state 4, the HP valve state 3, and the ducts and the engine number turn amber.
// Engine 2 keeps running beside it, which shows that the two sides are independent.
TEST_F(DisplayBleedTest, AnEngineWithoutBleedShowsItsFixedAmberValvesAndDucts)
{
    BothEnginesRunning();
    for (int32_t code : {1, 2, 5, 10}) {
        bleed.Eng1BleedAvailable = 0;
        bleed.Eng1BleedValveCode = bleed.Eng1HpValveCode = code;
        Update();
        EXPECT_EQ(ValveStateIn(page.GetBleedValve(0).GetRect()), 4) << code;
        EXPECT_EQ(ValveStateIn(page.GetHpValve(0).GetRect()), 3) << code;
        EXPECT_EQ(LineColour(page.GetDuct(DisplayBleed::LowerIp, 0)), amber) << code;
        EXPECT_EQ(LineColour(page.GetDuct(DisplayBleed::HpPort, 0)), amber) << code;
        EXPECT_EQ(Text("1").textColour, EcamAmber);
        EXPECT_EQ(Text("2").textColour, EcamWhite);
        EXPECT_EQ(LineColour(page.GetDuct(DisplayBleed::LowerIp, 1)), green);
    }
    Update();
    // Engine 2 still has bleed, so its own codes count: 1 gives state 0 and 2 gives state 1.
    EXPECT_EQ(ValveStateIn(page.GetBleedValve(1).GetRect()), 0);
    EXPECT_EQ(ValveStateIn(page.GetHpValve(1).GetRect()), 1);
}

TEST_F(DisplayBleedTest, TheHpCrossDuctNeedsCodeThreeAndBleed)
{
    // Bleed is still unavailable here. Code 3 alone draws the duct up to the HP valve, but the
    // part from the valve to the IP duct also needs bleed, which is added in the next step.
    bleed.Eng1HpValveCode = 3;
    Update();
    EXPECT_TRUE(Drawn(page.GetDuct(DisplayBleed::HpToHpValve, 0)));
    EXPECT_FALSE(Drawn(page.GetDuct(DisplayBleed::HpValveToIp, 0)));
    bleed.Eng1BleedAvailable = 1;
    Update();
    EXPECT_EQ(LineColour(page.GetDuct(DisplayBleed::HpValveToIp, 0)), green);
    // Bleed stays available, so the missing duct is now due to the HP valve code alone.
    bleed.Eng1HpValveCode = 2;
    Update();
    EXPECT_FALSE(Drawn(page.GetDuct(DisplayBleed::HpValveToIp, 0)));
    EXPECT_FALSE(Drawn(page.GetDuct(DisplayBleed::UpperIp, 0)));
    // The upper IP duct depends on the bleed valve and not on the HP valve, whose code is still 2.
    bleed.Eng1BleedValveCode = 1;
    Update();
    EXPECT_TRUE(Drawn(page.GetDuct(DisplayBleed::UpperIp, 0)));
}

TEST_F(DisplayBleedTest, ManifoldNeedsMoreThanTheThresholdAndTheOutletAtLeastIt)
{
    // Floats near 121590 lie 1/128 apart, so 121590.02 and 121589.99 remain distinct values on
    // either side of the threshold. Much smaller offsets would collapse onto it.
    const struct {
        float pressure;
        bool longSegment;
    } kCases[] = {{121590.0f, false}, {121590.02f, true}, {121589.99f, false}};
    // With the cross-bleed valve open the pressure alone chooses between the short and the long
    // manifold line.
    bleed.CrossBleedValveCode = 3;
    for (const auto& k : kCases) {
        bleed.LeftManifoldPressure = bleed.RightManifoldPressure = k.pressure;
        bleed.PackOutletPressure = k.pressure;
        Update();
        EXPECT_EQ(Drawn(page.GetManifold(DisplayBleed::LeftLong)), k.longSegment) << k.pressure;
        EXPECT_EQ(Drawn(page.GetManifold(DisplayBleed::LeftShort)), !k.longSegment) << k.pressure;
        EXPECT_EQ(Drawn(page.GetManifold(DisplayBleed::RightLong)), k.longSegment) << k.pressure;
        EXPECT_EQ(Drawn(page.GetManifoldSupply(0)), k.longSegment) << k.pressure;
        // The two limits differ at equality. At exactly 121590 the manifold still shows its short
        // line, while the outlet line is already green.
        const plat::Colour outlet = k.pressure >= 121590.0f ? green : amber;
        EXPECT_EQ(LineColour(page.GetPackOutlet(2)), outlet) << k.pressure;
    }
}

TEST_F(DisplayBleedTest, OutletTrianglesAreGreenFromTheThresholdOn)
{
    // Collects the pen colours of the lines that start inside the rectangle of one triangle, so
    // that a single side in the wrong colour is noticed.
    const auto triangleColours = [this](int t) {
        const plat::Rect r = page.GetOutletTriangle(t).GetRect();
        std::vector<plat::Colour> colours;
        for (const plat::DcRecord& l : Lines()) {
            if (l.from.x >= r.left && l.from.x <= r.right && l.from.y >= r.top && l.from.y <= r.bottom) {
                colours.push_back(l.pen.colour);
            }
        }
        return colours;
    };
    for (float pressure : {121590.0f, 121589.99f}) {
        bleed.PackOutletPressure = pressure;
        Update();
        const plat::Colour expected = pressure >= 121590.0f ? green : amber;
        for (int t = 0; t < 4; ++t) {
            const std::vector<plat::Colour> colours = triangleColours(t);
            // An empty list would let the colour loop below pass without checking anything, so a
            // triangle that was not drawn has to fail here.
            ASSERT_FALSE(colours.empty()) << t;
            for (plat::Colour c : colours) {
                EXPECT_EQ(c, expected) << pressure << " triangle " << t;
            }
        }
    }
}

TEST_F(DisplayBleedTest, CrossBleedCodeTenIsAmberAndNotOpen)
{
    // Both pressures are far above the 121590 threshold, which leaves the valve code as the one
    // reason for a short line.
    bleed.LeftManifoldPressure = bleed.RightManifoldPressure = 300000.0f;
    bleed.CrossBleedValveCode = 10;
    Update();
    // Code 10 draws state 5 and keeps the short manifold line; code 3, set further down, draws
    // state 1 and gives the long one.
    EXPECT_EQ(ValveStateIn(page.GetCrossBleedValve().GetRect()), 5);
    EXPECT_TRUE(Drawn(page.GetManifold(DisplayBleed::LeftShort)));
    EXPECT_FALSE(Drawn(page.GetManifold(DisplayBleed::LeftLong)));
    bleed.CrossBleedValveCode = 3;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetCrossBleedValve().GetRect()), 1);
    EXPECT_TRUE(Drawn(page.GetManifold(DisplayBleed::LeftLong)));
    EXPECT_TRUE(Drawn(page.GetManifold(DisplayBleed::RightLong)));
}

TEST_F(DisplayBleedTest, AnApuValveCodeOfOneOpensTheManifoldEvenWhenNotShown)
{
    // The manifold pressures are above the threshold and the cross-bleed code is left unset, so
    // the long line seen below comes from the APU valve code.
    bleed.LeftManifoldPressure = bleed.RightManifoldPressure = 300000.0f;
    bleed.ApuBleedValveCode = 1;
    bleed.ApuBleedShown = 0;
    Update();
    EXPECT_FALSE(HasText("APU"));
    // With the valve hidden the helper returns -2 here, in place of the 0 it returns once the
    // valve is shown.
    EXPECT_EQ(ValveStateIn(page.GetApuValve().GetRect()), -2);
    EXPECT_FALSE(Drawn(page.GetApuDuct()));
    // IsApuValveOpen is not a direct reading of the code. The code is already 1, yet the flag
    // stays false until an update runs with the valve shown.
    EXPECT_FALSE(page.IsApuValveOpen());
    EXPECT_TRUE(Drawn(page.GetManifold(DisplayBleed::LeftLong)));
    bleed.ApuBleedShown = 1;
    Update();
    EXPECT_EQ(Text("APU").textColour, EcamWhite);
    EXPECT_EQ(ValveStateIn(page.GetApuValve().GetRect()), 0);
    EXPECT_EQ(LineColour(page.GetApuDuct()), green);
    EXPECT_TRUE(page.IsApuValveOpen());
    // The flag keeps its value while the valve is not shown.
    bleed.ApuBleedShown = 0;
    bleed.ApuBleedValveCode = 2;
    Update();
    EXPECT_TRUE(page.IsApuValveOpen());
}

TEST_F(DisplayBleedTest, PackFlowValveCodes)
{
    // Code 1 maps to state 0 and code 2 to state 4; the other codes tried, negative and large ones
    // among them, fall back to 5. The static mapping and the drawn valve are both checked, so they
    // cannot drift apart.
    const struct {
        int32_t code, state;
    } kCases[] = {{0, 5}, {1, 0}, {2, 4}, {3, 5}, {-1, 5}, {99, 5}};
    for (const auto& k : kCases) {
        EXPECT_EQ(DisplayBleed::PackValveState(k.code), k.state) << k.code;
        bleed.Pack1FlowValveCode = k.code;
        Update();
        EXPECT_EQ(ValveStateIn(page.GetPackValve(0).GetRect()), k.state) << k.code;
    }
}

TEST_F(DisplayBleedTest, PackOutletLinesFollowTheSecondPackWord)
{
    bleed.Pack1.Words[1] = 0.5f;
    bleed.Pack2.Words[1] = 0.49f;
    Update();
    EXPECT_EQ(LineColour(page.GetPackOutlet(0)), green);
    EXPECT_EQ(LineColour(page.GetPackOutlet(1)), amber);
}

TEST_F(DisplayBleedTest, BoxesShowPsiAndTheirColours)
{
    BothEnginesRunning();
    // The first flag belongs to the temperature and the second to the pressure. With 1 and 0 the
    // box shows a green 180 next to an amber 40.
    bleed.Eng1Bleed = SdBleedBoxRecord{180.0f, 275790.0f, 1, 0, {}};
    Update();
    // 275790 Pa is 40 psi.
    EXPECT_EQ(Text("40").textColour, EcamAmber);
    EXPECT_EQ(Text("180").textColour, EcamGreen);
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    // The literal is split because a hex escape takes in as many hex digits as follow. Written in
    // one piece, the C would become part of the escape.
    EXPECT_EQ(Text("\xB0"
                   "C")
                  .textColour,
              EcamCyan);
}

TEST_F(DisplayBleedTest, AntiIceAndGroundOnlyWhenShown)
{
    Update();
    EXPECT_FALSE(HasText("ANTI"));
    EXPECT_FALSE(HasText("GND"));
    EXPECT_EQ(Text("RAM AIR").textColour, EcamWhite);
    // Side 2 is switched on alone, so the texts must stand at the right-hand anchors, index 1.
    bleed.WingAntiIce2 = 1;
    bleed.Eng2Bleed.PressureNormal = 1;
    bleed.GndShown = 1;
    Update();
    EXPECT_EQ(Text("ANTI").from, page.GetAntiAnchor(1));
    EXPECT_EQ(Text("ICE").from, page.GetIceAnchor(1));
    EXPECT_EQ(Text("GND").textColour, EcamWhite);
    const plat::Rect r = page.GetAntiIceTriangle(2).GetRect();
    bool greenTriangle = false;
    for (const plat::DcRecord& l : Lines()) {
        // The result is carried along, so one green line starting in the rectangle is enough and
        // later lines cannot undo it.
        greenTriangle = greenTriangle || (l.from.x >= r.left && l.from.x <= r.right && l.from.y >= r.top &&
                                          l.from.y <= r.bottom && l.pen.colour == green);
    }
    EXPECT_TRUE(greenTriangle);
}

TEST_F(DisplayBleedTest, TheGroundLabelOfTheOtherFitIsGreenWhenConnected)
{
    // The label is drawn by a direct call, without Update. With the first argument 1 it appears
    // only if the second is set, and then in green; with 0 and 1 it is white.
    page.DrawGroundLabel(1, 0);
    EXPECT_EQ(dc.Count(), 0);
    page.DrawGroundLabel(1, 1);
    EXPECT_EQ(Text("GND").textColour, EcamGreen);
    // Without this the green label would still be in the record when the white one is looked up.
    dc.Clear();
    page.DrawGroundLabel(0, 1);
    EXPECT_EQ(Text("GND").textColour, EcamWhite);
}

TEST_F(DisplayBleedTest, RamAirDuctOnlyForCodeOne)
{
    bleed.RamAirValveCode = 1;
    Update();
    EXPECT_EQ(LineColour(page.GetRamAirDuct()), green);
    // Code 2 removes the duct altogether; it is not drawn in another colour.
    bleed.RamAirValveCode = 2;
    Update();
    EXPECT_FALSE(Drawn(page.GetRamAirDuct()));
}

TEST_F(DisplayBleedTest, NothingBeforeInitialise)
{
    // The fixture's own page is already initialised, so a second one is needed. Both the plain
    // Update and the single steps called with null data must return without drawing.
    DisplayBleed fresh;
    fresh.Update();
    fresh.UpdatePacks(nullptr);
    fresh.UpdateCrossBleed(nullptr);
    fresh.DrawAntiIce(0, 1, nullptr);
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_EQ(fresh.GetPageData(), nullptr);
}

// On the SD area of the cockpit picture: page units become origin + trunc(units x scale).
TEST_F(DisplayBleedTest, PageUnitsAreTruncatedFromTheAreaOrigin)
{
    // An area of 370 pixels for 800 page units gives a scale of 0.4625, and the origin is added
    // after scaling.
    context.Left = 1107;
    context.Top = 2197;
    context.Right = 1107 + 370;
    context.Bottom = 2197 + 370;
    context.Scale = 370.0 / 800.0;
    // Initialise turns the placements into pixels, so the changed context needs a page that is
    // initialised after the change.
    DisplayBleed placed;
    placed.Initialise(context);
    int32_t p[4];
    placed.GetDuct(DisplayBleed::LowerIp, 0).GetEndPoints(p);
    // 160 x 0.4625 = 74, 650 x 0.4625 = 300.6, 568 x 0.4625 = 262.7.
    EXPECT_EQ((plat::Rect{p[0], p[1], p[2], p[3]}), (plat::Rect{1107 + 74, 2197 + 300, 1107 + 74, 2197 + 262}));
    const LineRecord& l = placed.GetManifold(DisplayBleed::LeftLong);
    EXPECT_EQ((plat::Rect{l.X1, l.Y1, l.X2, l.Y2}), (plat::Rect{1107 + 222, 2197 + 170, 1107 + 74, 2197 + 170}));
    // This anchor tells truncation from rounding: 332 x 0.4625 is 153.55 and 402 x 0.4625 is
    // 185.9, so rounding would give 154 and 186.
    EXPECT_EQ(placed.GetGroundAnchor(), (plat::Point{1107 + 153, 2197 + 185}));
}

} // namespace
