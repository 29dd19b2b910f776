// The A320 body of the A320-family FUEL page: boxed quantities, the FOB's degraded form, the
// crossfeed, pump, supply and manifold lines, the transfer valves by state, the units and the
// temperature states, on its layout at full scale.
#include "ecam/a320/FuelPageFixture.h"

namespace {

using Page = A320_FuelPage;

// Runs the A320 FUEL page on the fixture's fuel block: a test sets fields, calls Update with them
// in place, and reads the recording. Lines, boxes and valves are mostly looked up by the geometry
// the page itself reports, so those checks follow the layout, and one test pins the layout to
// numbers. State codes decide whether a line or value is drawn and in which colour, so the tests
// also feed codes beyond the known ones to see what the page falls back to.
class A320_FuelPageTest : public FuelPageFixture<Page> {
protected:
    // KG is the unit unless a test changes it, as the units test does.
    A320_FuelPageTest() { fuel.UnitsKg = 1; }
    // Frames of the colour round the point.
    size_t FramesRound(plat::Point p, plat::Colour colour) const
    {
        size_t n = 0;
        for (const Frame& f : Frames()) {
            // The edges count as inside, so a frame that passes exactly through the point is found
            // too.
            const bool round = f.box.left <= p.x && f.box.right >= p.x && f.box.top <= p.y && f.box.bottom >= p.y;
            n += round && f.pen.colour == colour ? 1 : 0;
        }
        return n;
    }
};

TEST(A320_FuelPageTables, TemperatureStatesGiveTheirStatus)
{
    // States 0 and 3 give status 0, states 2, 4, 5 and 6 give status 4, and the rest give -1, for
    // which no value is drawn.
    const int32_t kCases[][2] = {{0, 0}, {3, 0}, {2, 4}, {4, 4}, {5, 4}, {6, 4}, {1, -1}, {7, -1}, {-1, -1}};
    for (const auto& k : kCases) {
        EXPECT_EQ(A320_FuelPage::TemperatureStatus(k[0]), k[1]) << k[0];
    }
}

TEST_F(A320_FuelPageTest, NothingIsDrawnBeforeInitialiseOrForANullBlock)
{
    Page fresh;
    // Two separate guards: fresh has never been initialised but gets a real block, while page is
    // initialised but gets none.
    fresh.Update(&fuel);
    page.Update(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(A320_FuelPageTest, TheLayoutPlacesTheItemsOfThePage)
{
    // Pumps 6.8 % by their centres 20 and 80 % at y 54 %, thin frames; tank anchors in page units.
    EXPECT_EQ(page.GetPump(Page::PumpL1).GetRect().left, 132);
    EXPECT_EQ(page.GetPump(Page::PumpL1).GetFrameWidth(), page.GetPump(Page::PumpL1).GetThinLineWidth());
    // 54 % of 800 units is 432. Sideways the pump is centred: 20 % is 160, less half of the 54.4
    // width is 132.8, kept as 132.
    EXPECT_EQ(page.GetPump(Page::PumpR2).GetRect().top, 432);
    EXPECT_EQ(page.GetTankPoint(0), (plat::Point{100, 555}));
    EXPECT_EQ(page.GetTankPoint(2), (plat::Point{400, 565}));
    EXPECT_EQ(page.GetTextPoint(Page::RightLabel), (plat::Point{685, 350}));
    EXPECT_EQ(page.GetTemperatureRow(), 79.5);
    // The row is held as a percentage with its half, and becomes 79.5 x 8 = 636 on the page.
    EXPECT_EQ(page.GetTemperature(3).GetRect().top, 636);
    // The manifolds 30 units above the pump tops, reaching 55 beyond the outer pumps.
    int32_t m[4];
    page.GetManifold(Page::RightManifold).GetEndPoints(m);
    const plat::Rect r2 = page.GetPump(Page::PumpR2).GetRect();
    EXPECT_EQ(m[1], r2.top - 30);
    // The end is measured from the pump's centre and not from its edge, unlike the height, which
    // starts from the pump's top.
    EXPECT_EQ(m[0], (r2.left + r2.right) / 2 + 55);
    // The FOB box 20 units round the value (10 above it), the inner box 8 in and 5 at the bottom.
    const plat::Rect fob = page.GetFob().GetRect();
    EXPECT_EQ(page.GetOuterBoxEdge(0).X1, fob.left - 20);
    EXPECT_EQ(page.GetOuterBoxEdge(0).Y1, fob.top - 10);
    EXPECT_EQ(page.GetOuterBoxEdge(2).Y1, fob.bottom + 20);
    // Insets from the outer box: the top goes from 10 above the value to 2 above, 8 in, and the
    // right side from 20 to 12. The bottom moves by only 5, from 20 to 15.
    EXPECT_EQ(page.GetInnerBoxEdge(0).Y1, fob.top - 2);
    EXPECT_EQ(page.GetInnerBoxEdge(2).Y1, fob.bottom + 15);
    EXPECT_EQ(page.GetInnerBoxEdge(1).X1, fob.right + 12);
    // The transfer valves' stubs run 12 % of the page; the right valve's open stub to the left.
    const A320FuelXfr& right = page.GetTransferValve(1);
    EXPECT_EQ(right.GetSide(), 1);
    EXPECT_EQ(right.GetOpenStub(1).X1 - right.GetOpenStub(1).X2, 96);
}

TEST_F(A320_FuelPageTest, TankStatusFourBoxesTheQuantityInAmber)
{
    // The status changes the frame, not the number: in all five cases the quantity stays green and
    // without its fraction, and only 4 puts an amber frame round it.
    for (int32_t status : {0, 1, 4, 5, 6}) {
        fuel.Quantity[1] = SdStatusValue{5240.4f, status};
        Update();
        EXPECT_EQ(Text("5240").textColour, EcamGreen) << status;
        EXPECT_EQ(FramesRound(Text("5240").from, amber), status == 4 ? 1u : 0u) << status;
    }
}

TEST_F(A320_FuelPageTest, FobStatusOneDropsTheLabelAndAddsTheAmberInnerBox)
{
    fuel.Fob = SdStatusValue{13760.0f, 0};
    Update();
    EXPECT_TRUE(HasText("FOB"));
    EXPECT_EQ(Text("13760").textColour, EcamGreen);
    // The first argument selects the box: false for the outer one, true for the inner one.
    EXPECT_TRUE(BoxDrawn(false, white));
    EXPECT_FALSE(BoxDrawn(true, amber));
    fuel.Fob.Status = 1;
    Update();
    EXPECT_FALSE(HasText("FOB"));
    EXPECT_EQ(Text("13760").textColour, EcamGreen);
    // At the item's top-left corner, not centred.
    EXPECT_EQ(Text("13760").from.x, page.GetFob().GetRect().left);
    // The white outer box stays in the degraded form; the amber one is added inside it.
    EXPECT_TRUE(BoxDrawn(false, white));
    EXPECT_TRUE(BoxDrawn(true, amber));
    // A status that is not drawn hides the value and keeps the label.
    fuel.Fob.Status = 2;
    Update();
    EXPECT_TRUE(HasText("FOB"));
    EXPECT_FALSE(HasText("13760"));
}

TEST_F(A320_FuelPageTest, OnlyCrossfeedCodeThreeDrawsTheCrossfeedLines)
{
    // The list has both neighbours of 3 and the largest unsigned value, so a comparison such as "3
    // or more" in the page would fail here.
    for (uint32_t code : {0u, 1u, 2u, 3u, 4u, 5u, 8u, 0xFFFFFFFFu}) {
        fuel.CrossfeedValve = code;
        Update();
        EXPECT_EQ(Drawn(page.GetLine(Page::CrossfeedLeft)), code == 3) << code;
        EXPECT_EQ(Drawn(page.GetLine(Page::CrossfeedRight)), code == 3) << code;
        // The run beside the valve does not depend on the code: it is green for all of them, even
        // with the crossfeed lines absent.
        EXPECT_EQ(LineColour(page.GetLine(Page::LeftCrossfeedRun)), green) << code;
    }
    fuel.CrossfeedValve = 3;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(Page::CrossfeedLeft)), green);
    // Code 3 sets the in-line (horizontal) bar.
    EXPECT_EQ(ValveStateIn(page.GetValve(Page::CrossfeedValve).GetRect()), 1);
}

TEST_F(A320_FuelPageTest, OnlyPumpStateOneDrawsAPumpsLine)
{
    // Entry k is the line of pump k, so the order here must match the order of the pump indices.
    const Page::Line kLines[Page::kPumps] = {Page::PumpL1Line, Page::PumpL2Line, Page::PumpC1Line,
                                             Page::PumpC2Line, Page::PumpR1Line, Page::PumpR2Line};
    for (uint32_t state : {0u, 1u, 2u, 3u, 5u, 6u, 11u, 12u}) {
        for (uint32_t& pump : fuel.PumpState) {
            pump = state;
        }
        Update();
        for (int k = 0; k < Page::kPumps; ++k) {
            EXPECT_EQ(Drawn(page.GetLine(kLines[k])), state == 1) << state << " pump " << k;
        }
    }
    // Above, all pumps share one state, which would not show two lines swapped. With only this
    // pump at 1, its own line must appear and its neighbour's must not.
    fuel.PumpState[Page::PumpC2] = 1;
    for (int k = 0; k < Page::kPumps; ++k) {
        if (k != Page::PumpC2) {
            fuel.PumpState[k] = 0;
        }
    }
    Update();
    EXPECT_TRUE(Drawn(page.GetLine(Page::PumpC2Line)));
    EXPECT_FALSE(Drawn(page.GetLine(Page::PumpC1Line)));
}

TEST_F(A320_FuelPageTest, SupplyAndFeedLinesFollowTheirBytes)
{
    Update();
    // The manifolds in blue, the feed lines green whatever the page data says.
    EXPECT_EQ(LineColour(page.GetManifold(Page::CentreManifold)), blue);
    EXPECT_EQ(LineColour(page.GetLine(Page::Engine2Feed)), green);
    EXPECT_EQ(LineColour(page.GetLine(Page::ApuFeedLine)), green);
    EXPECT_EQ(LineColour(page.GetLine(Page::Engine1Supply)), amber);
    EXPECT_EQ(LineColour(page.GetLine(Page::ApuSupply)), amber);
    // Only engine 1's supply is set, so engine 2 staying amber shows that the two bytes are read
    // separately.
    fuel.Engine1Supply = 1;
    fuel.ApuFeed = 1;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(Page::Engine1Supply)), green);
    EXPECT_EQ(LineColour(page.GetLine(Page::Engine2Supply)), amber);
    EXPECT_EQ(LineColour(page.GetLine(Page::ApuSupply)), green);
    // The APU supply needs the valve state 0 and the feed exactly 1.
    fuel.ApuValve = 1;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(Page::ApuSupply)), amber);
    // The two conditions are broken one at a time: valve 1 with feed 1 above, now valve 0 with
    // feed 2. A plain nonzero test of the feed would wrongly accept the 2.
    fuel.ApuValve = 0;
    fuel.ApuFeed = 2;
    Update();
    EXPECT_EQ(LineColour(page.GetLine(Page::ApuSupply)), amber);
}

TEST_F(A320_FuelPageTest, ValveStatesOutsideTheTableShowNoSymbol)
{
    // State 4 has a symbol and is the counter-example here; 6, 11 and 0xFFFFFFFF have none and
    // read back as -1.
    fuel.Engine1Valve = 4;
    fuel.Engine2Valve = 6;
    fuel.ApuValve = 0xFFFFFFFFu;
    fuel.CrossfeedValve = 11;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetValve(Page::Engine1Valve).GetRect()), 4);
    EXPECT_EQ(ValveStateIn(page.GetValve(Page::Engine2Valve).GetRect()), -1);
    EXPECT_EQ(ValveStateIn(page.GetValve(Page::ApuValve).GetRect()), -1);
    EXPECT_EQ(ValveStateIn(page.GetValve(Page::CrossfeedValve).GetRect()), -1);
}

TEST_F(A320_FuelPageTest, TransferValveStatesChooseFormAndColour)
{
    // 0: open, 1: closed, -1: colour of the circle.
    const struct {
        int32_t state;
        bool open;
        bool amberColour;
    } kCases[] = {{0, false, true}, {1, true, false}, {2, true, false}, {3, false, true},
                  {4, false, false}, {5, false, true}, {-1, false, true}};
    // States 1 and 2 give the open form in green and 4 the closed form in green. States 0, 3 and 5
    // and the unknown -1 give the closed form in amber, so a bad code never looks like an open
    // valve.
    for (const auto& k : kCases) {
        fuel.TransferValve[0] = k.state;
        fuel.TransferValve[1] = k.state;
        Update();
        for (int side = 0; side < 2; ++side) {
            const A320FuelXfr& valve = page.GetTransferValve(side);
            // Each valve's stubs are read at the index of its own side; the stubs at the other
            // index belong to the form it would have on the opposite side.
            const LineRecord& open = valve.GetOpenStub(side);
            const LineRecord& closed = valve.GetClosedStub(side);
            const plat::Colour colour = k.amberColour ? amber : green;
            EXPECT_EQ(Drawn(open), k.open) << k.state << " side " << side;
            EXPECT_EQ(Drawn(closed), !k.open) << k.state << " side " << side;
            EXPECT_EQ(LineColourAt(k.open ? open.X1 : closed.X1, k.open ? open.Y1 : closed.Y1,
                                   k.open ? open.X2 : closed.X2, k.open ? open.Y2 : closed.Y2),
                      colour)
                << k.state;
        }
    }
}

TEST_F(A320_FuelPageTest, UnitsByteNamesTheUnit)
{
    fuel.UnitsKg = 0;
    Update();
    EXPECT_EQ(Text("LB").textColour, EcamCyan);
    EXPECT_EQ(Text("LB").from, page.GetTextPoint(Page::UnitsLabel));
    EXPECT_FALSE(HasText("KG"));
    // Any nonzero byte means KG, so 7 acts like 1.
    fuel.UnitsKg = 7;
    Update();
    EXPECT_TRUE(HasText("KG"));
    EXPECT_FALSE(HasText("LB"));
    for (const char* label : {"LEFT", "RIGHT", "CTR", "APU", "F-USED"}) {
        EXPECT_EQ(Text(label).textColour, EcamWhite) << label;
    }
}

TEST_F(A320_FuelPageTest, EngineNumbersAreWhiteWhileTheirEnginesRun)
{
    fuel.Engine2Running = 1;
    Update();
    // Only engine 2 was set running, so the number 1 still has the amber of a stopped engine.
    EXPECT_EQ(Text("1").textColour, EcamAmber);
    EXPECT_EQ(Text("2").textColour, EcamWhite);
    EXPECT_EQ(Text("2").from, page.GetTextPoint(Page::Engine2Number));
}

TEST_F(A320_FuelPageTest, TemperatureStatesColourAndPulseTheValues)
{
    const struct {
        int32_t state;
        plat::Colour colour; // 0: not drawn
    } kCases[] = {{0, EcamGreen}, {3, EcamGreen}, {2, EcamAmber}, {4, EcamAmber}, {5, EcamAmber},
                  {6, EcamAmber}, {1, 0},         {7, 0},         {-2, 0}};
    // The states of the table test again, now through the drawing: status 0 comes out green,
    // status 4 amber, and -1 leaves no text.
    for (const auto& k : kCases) {
        fuel.Temperature[4] = SdStatusValue{-38.0f, k.state};
        Update();
        EXPECT_EQ(HasText("-38"), k.colour != 0) << k.state;
        if (k.colour != 0) {
            EXPECT_EQ(Text("-38").textColour, k.colour) << k.state;
        }
    }
    // The centre tank's pair is not read.
    fuel.Temperature[2] = SdStatusValue{55.0f, 0};
    fuel.Temperature[4] = SdStatusValue{-38.0f, 3};
    heap->control.FlashPhase = 0;
    Update();
    // Index 2 holds a state that is drawn at index 4, so a missing 55 means that the pair is not
    // read, not that its state hides it.
    EXPECT_FALSE(HasText("55"));
    // The record is copied, because the next Update replaces the recording it came from.
    const plat::DcRecord normal = Text("-38");
    heap->control.FlashPhase = 1;
    Update();
    const plat::DcRecord small = Text("-38");
    EXPECT_NE(small.font.height, normal.font.height);
    EXPECT_NE(small.from, normal.from);
    // Any other state keeps the item's own form (font 160, no offset) in either phase.
    fuel.Temperature[4].Status = 0;
    Update();
    // The flash phase is still 1. The height equals that of the pulsing value in this phase but
    // the start point does not, so it is the offset that tells the two forms apart here.
    EXPECT_EQ(Text("-38").font.height, small.font.height);
    EXPECT_NE(Text("-38").from, small.from);
    // Both degree marks in cyan.
    EXPECT_EQ(CountText("C"), 2u);
}

} // namespace
