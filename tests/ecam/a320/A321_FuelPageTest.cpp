// The A321 body of the A320-family FUEL page: its own layout, the pump pairs' links, the crossfeed
// and supply lines by their codes, the FOB box, the fuel flow, the APU symbol and what it leaves
// out of the A320 picture.
#include "ecam/a320/FuelPageFixture.h"

#include "ecam/a320/A321_FuelPage.h"

namespace {

using Page = A321_FuelPage;

class A321_FuelPageTest : public FuelPageFixture<Page> {
protected:
    A321_FuelPageTest() { fuel.A321Layout = 1; }
};

TEST_F(A321_FuelPageTest, TheLayoutIsTheA321s)
{
    // The outline 5 % lower, the temperature row at 62 %, the quantities 30 units below their rows.
    EXPECT_EQ(page.GetA321Outline().GetRect().top, 40);
    EXPECT_EQ(page.GetTemperatureRow(), 62.0);
    EXPECT_EQ(page.GetTankPoint(0), (plat::Point{100, 410}));
    EXPECT_EQ(page.GetTankPoint(2), (plat::Point{400, 390}));
    EXPECT_EQ(page.GetTankPoint(3), (plat::Point{570, 410}));
    // 5 % pumps, 6 % valves; no APU valve.
    EXPECT_EQ(page.GetPump(Page::PumpC1).GetPixelWidth(), 40);
    EXPECT_EQ(page.GetValve(Page::CrossfeedValve).GetPixelWidth(), 48);
    EXPECT_EQ(page.GetValve(Page::ApuValve).GetPixelWidth(), 0);
    // From the crossfeed valve's top centre C: "F.USED" 185 above, the brackets from 70 to 150
    // either side, 20 and 30 below the title.
    plat::Point c;
    page.GetValve(Page::CrossfeedValve).GetTopCentre(c);
    EXPECT_EQ(page.GetA321Text(Page::FuelUsedTitle), (plat::Point{c.x, c.y - 185}));
    EXPECT_EQ(page.GetBracket(1).X1, c.x + 70);
    EXPECT_EQ(page.GetBracket(1).X2, c.x + 150);
    EXPECT_EQ(page.GetBracket(0).Y2, c.y - 185 + 30);
    EXPECT_EQ(page.GetBracketWidth(), page.GetA321Outline().GetThickLineWidth());
    // The links half way (integer halving) between the crossfeed line and the outer pumps' tops.
    plat::Point left;
    plat::Point l1;
    page.GetValve(Page::CrossfeedValve).GetLeftCentre(left);
    page.GetPump(Page::PumpL1).GetTopCentre(l1);
    EXPECT_EQ(page.GetLinkY(), left.y + (l1.y - left.y) / 2);
    // The FOB box 2 pixels in from the left, 640 to 690 units down, 300 wide; inset 130 and 70.
    EXPECT_EQ(page.GetOuterBoxEdge(0).X1, 2);
    EXPECT_EQ(page.GetOuterBoxEdge(0).Y1, 640);
    EXPECT_EQ(page.GetOuterBoxEdge(1).X1, 302);
    EXPECT_EQ(page.GetOuterBoxEdge(2).Y1, 690);
    EXPECT_EQ(page.GetInnerBoxEdge(0).X1, 132);
    EXPECT_EQ(page.GetInnerBoxEdge(1).X1, 232);
    EXPECT_EQ(page.GetInnerBoxEdge(0).Y1, 648);
    EXPECT_EQ(page.GetInnerBoxEdge(2).Y1, 685);
    EXPECT_EQ(page.GetApuSymbol().GetType(), SystemTriangle::OutlineLeft);
}

TEST_F(A321_FuelPageTest, EveryCrossfeedCodeButFourDrawsTheCrossfeedLines)
{
    for (uint32_t code : {0u, 1u, 3u, 4u, 5u, 10u, 0xFFFFFFFFu}) {
        fuel.CrossfeedValve = code;
        Update();
        EXPECT_EQ(Drawn(page.GetLine(Page::CrossfeedLeft)), code != 4) << code;
        EXPECT_EQ(Drawn(page.GetLine(Page::CrossfeedRight)), code != 4) << code;
    }
}

TEST_F(A321_FuelPageTest, SupplyLinesShowUnlessTheirValveIsStateFour)
{
    for (uint32_t state : {0u, 1u, 3u, 4u, 5u}) {
        fuel.Engine1Valve = state;
        fuel.Engine2Valve = state == 4 ? 0 : 4;
        Update();
        EXPECT_EQ(LineColour(page.GetLine(Page::Engine1Supply)), state != 4 ? green : 0u) << state;
        EXPECT_EQ(Drawn(page.GetLine(Page::Engine2Supply)), state == 4) << state;
    }
}

TEST_F(A321_FuelPageTest, TheLinesAreAlwaysGreenAndTheA320sAreLeftOut)
{
    for (uint32_t& pump : fuel.PumpState) {
        pump = 0;
    }
    Update();
    for (Page::PumpLink l : {Page::L2Riser, Page::L2Link, Page::R1Riser, Page::R1Link}) {
        EXPECT_EQ(LineColour(page.GetPumpLink(l)), green) << l;
    }
    for (Page::Line l : {Page::Engine1Feed, Page::CentreFeedLeft, Page::Engine2Feed, Page::CentreFeedRight,
                         Page::LeftCrossfeedRun, Page::RightCrossfeedRun}) {
        EXPECT_EQ(LineColour(page.GetLine(l)), green) << l;
    }
    // No manifolds, pump lines, transfer valves, tank labels or units text at the top.
    EXPECT_EQ(CountLines(blue), 0u);
    // Circles: the three valves and the two degree rings, no transfer valve.
    EXPECT_EQ(Count(plat::DcOp::Ellipse), 5);
    for (const char* text : {"LEFT", "RIGHT", "CTR", "F-USED"}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
}

TEST_F(A321_FuelPageTest, FobStatusOneAddsTheInnerBoxAndKeepsTheLabel)
{
    fuel.Fob = SdStatusValue{37100.0f, 0};
    Update();
    EXPECT_TRUE(HasText("FOB   :"));
    EXPECT_EQ(Text("37100").textColour, EcamGreen);
    EXPECT_FALSE(BoxDrawn(true, amber));
    fuel.Fob.Status = 1;
    Update();
    EXPECT_TRUE(HasText("FOB   :"));
    EXPECT_TRUE(BoxDrawn(true, amber));
}

TEST_F(A321_FuelPageTest, FuelFlowAndUnits)
{
    fuel.TotalFuelFlow = SdStatusValue{95.7f, 0};
    fuel.UnitsKg = 0;
    Update();
    EXPECT_EQ(Text("95").textColour, EcamGreen);
    EXPECT_EQ(Text("95").from, page.GetA321Text(Page::FuelFlowValue));
    EXPECT_EQ(Text("LB/MIN").textColour, EcamCyan);
    // "LB" under "1+2" and beside the FOB.
    EXPECT_EQ(CountText("LB"), 2u);
    EXPECT_TRUE(HasText("F.FLOW"));
    EXPECT_TRUE(HasText("1+2    :"));
    fuel.UnitsKg = 1;
    for (int32_t status : {1, 4, 6}) {
        fuel.TotalFuelFlow.Status = status;
        Update();
        EXPECT_FALSE(HasText("95")) << status;
        EXPECT_TRUE(HasText("KG/MIN")) << status;
        EXPECT_EQ(CountText("KG"), 2u) << status;
    }
}

TEST_F(A321_FuelPageTest, TheApuSymbolIsWhiteWhileItsByteIsSet)
{
    const plat::Rect& r = page.GetApuSymbol().GetRect();
    Update();
    EXPECT_EQ(ColourIn(r), green);
    EXPECT_EQ(Text("APU").textColour, EcamWhite);
    EXPECT_EQ(Text("APU").from, page.GetTextPoint(Page::ApuLabel));
    fuel.ApuValve = 3;
    Update();
    EXPECT_EQ(ColourIn(r), white);
}

} // namespace
