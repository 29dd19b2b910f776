// The A330 FUEL page: the crossfeed valve's state between frames, the feed lines from the pump
// codes, the tank figures, the trim-pipe valve, the transfers, jettison and the auxiliary values.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayFuel.h"

namespace {

using F = DisplayFuel;

class DisplayFuelTest : public EcamContextFixture {
protected:
    DisplayFuelTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    void Pump(int k, uint32_t code) { f.PumpWords[F::kPumpWord[k]] = code; }
    plat::Colour Colour(F::Line line) const { return LineColour(page.GetLine(line)); }
    plat::DcRecord TextNear(plat::Point at, int32_t font)
    {
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (t.from.y == at.y && std::abs(t.from.x + display.GetTextWidth(font, t.text) / 2 - at.x) <= 1) {
                found = t;
            }
        }
        return found;
    }

    SdFuelView& f = heap->cockpit.SdPageData.Fuel;
    DisplayFuel page;
};

TEST_F(DisplayFuelTest, TheCrossfeedValveKeepsItsStateForUnknownCodes)
{
    EXPECT_EQ(DisplayFuel::CrossfeedState(3, 0), 1);
    EXPECT_EQ(DisplayFuel::CrossfeedState(4, 1), 0);
    for (uint32_t code : {8u, 9u, 10u}) {
        EXPECT_EQ(DisplayFuel::CrossfeedState(code, 0), 5) << code;
    }
    for (uint32_t code : {0u, 1u, 2u, 5u, 6u, 7u, 11u, 0xFFFFFFFFu}) {
        EXPECT_EQ(DisplayFuel::CrossfeedState(code, 1), 1) << code;
    }
    Pump(4, 1);
    f.CrossfeedCode = 6;
    Update();
    EXPECT_EQ(page.GetValveState(F::CrossfeedValve), 0);
    EXPECT_FALSE(Drawn(page.GetLine(F::CrossfeedLeft)));
    f.CrossfeedCode = 3;
    Update();
    for (uint32_t code : {5u, 6u, 7u}) {
        f.CrossfeedCode = code;
        Update();
        EXPECT_EQ(page.GetValveState(F::CrossfeedValve), 1) << code;
        EXPECT_EQ(ValveStateIn(page.GetValve(F::CrossfeedValve).GetRect()), 1) << code;
        EXPECT_EQ(Colour(F::CrossfeedLeft), green) << code;
    }
    f.CrossfeedCode = 9;
    Update();
    EXPECT_EQ(Colour(F::CrossfeedLeft), amber);
    EXPECT_EQ(ValveStateIn(page.GetValve(F::CrossfeedValve).GetRect()), 5);
}

TEST_F(DisplayFuelTest, AnOpenCrossfeedWithoutARunningPumpDrawsNoLine)
{
    f.CrossfeedCode = 3;
    Update();
    EXPECT_EQ(ValveStateIn(page.GetValve(F::CrossfeedValve).GetRect()), 1);
    EXPECT_FALSE(Drawn(page.GetLine(F::CrossfeedLeft)));
    EXPECT_FALSE(Drawn(page.GetLine(F::CrossfeedRight)));
}

TEST_F(DisplayFuelTest, TheCrossfeedFeedsTheEngineWhoseSideHasNoPump)
{
    Pump(4, 1);
    f.CrossfeedCode = 3;
    Update();
    EXPECT_EQ(Colour(F::CrossfeedLeft), green);
    EXPECT_EQ(Colour(F::CrossfeedRight), green);
    EXPECT_EQ(Colour(F::CrossfeedToEngine1), green);
    EXPECT_EQ(Colour(F::RightEngineFeed), green);
    EXPECT_EQ(Colour(F::Pump4Riser), green);
    // The left engine feed shares the crossfeed-to-engine-1 segment's top: its own lower part
    // stays undrawn.
    int32_t p[4];
    page.GetLine(F::LeftEngineFeed).GetEndPoints(p);
    EXPECT_FALSE(HasLine(p[0], p[1], p[2], p[3]));
}

TEST_F(DisplayFuelTest, FeedLinesFollowThePumpCodes)
{
    const struct {
        uint32_t code;
        plat::Colour colour;
    } kCases[] = {{0, 0}, {1, green}, {2, 0}, {6, 0}, {7, amber}, {8, amber}, {9, 0}, {10, amber}, {11, 0}, {99, 0}};
    for (const auto& c : kCases) {
        Pump(0, c.code);
        Update();
        EXPECT_EQ(Colour(F::Pump0Riser), c.colour) << c.code;
        EXPECT_EQ(Colour(F::LeftCollectorOuter), c.colour) << c.code;
        EXPECT_EQ(Colour(F::LeftEngineFeed), c.colour != 0 ? green : 0u) << c.code;
    }
}

TEST_F(DisplayFuelTest, TheInnerTankFiguresSumTheirParts)
{
    f.Tanks[1] = SdStatusValue{1000.0f, 0};
    f.Tanks[2] = SdStatusValue{234.9f, 0};
    f.Tanks[4] = SdStatusValue{-12.7f, 4};
    Update();
    const plat::DcRecord left = TextNear(page.GetTankPoint(1), 213);
    EXPECT_STREQ(left.text, "1234");
    const plat::DcRecord part = TextNear(page.GetTankPoint(2), 160);
    EXPECT_STREQ(part.text, "234");
    EXPECT_EQ(part.font.height, Text("APU").font.height); // font 160
    EXPECT_NE(left.font.height, part.font.height);
    EXPECT_EQ(TextNear(page.GetTankPoint(4), 213).textColour, EcamAmber);
}

TEST_F(DisplayFuelTest, ForwardCodeTwoShowsOnlyTheCentreTransfer)
{
    f.ForwardTransfer = 2;
    Update();
    EXPECT_FALSE(Drawn(page.GetLine(F::LeftTransferRiser)));
    EXPECT_FALSE(Drawn(page.GetLine(F::RightTransferRiser)));
    EXPECT_EQ(Colour(F::CentreTransferRiser), green);
    EXPECT_EQ(page.GetArrow(F::CentreTrimArrow).GetType(), SystemTriangle::FilledUp);
    f.ForwardTransfer = 1;
    Update();
    EXPECT_EQ(Colour(F::LeftTransferRiser), green);
    EXPECT_FALSE(Drawn(page.GetLine(F::CentreTransferRiser)));
    f.ForwardTransfer = 0;
    f.AftTransfer = 3;
    Update();
    EXPECT_EQ(Colour(F::RightTransferRiser), amber);
    EXPECT_EQ(ColourIn(page.GetArrow(F::LeftAftArrow).GetRect()), amber);
}

TEST_F(DisplayFuelTest, TheTrimPipeValve)
{
    const struct {
        uint8_t apu, held;
        uint32_t forward, aft;
        int32_t state;
    } kCases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 4, 4, 1}, {1, 0, 4, 4, 0}, {0, 0, 4, 1, 0}, {0, 1, 0, 0, 1}, {1, 1, 1, 1, 1},
    };
    for (const auto& c : kCases) {
        f.ApuFed = c.apu;
        f.TrimPipeHeldClosed = c.held;
        f.ForwardTransfer = c.forward;
        f.AftTransfer = c.aft;
        Update();
        const auto label = ::testing::Message() << int(c.apu) << int(c.held) << c.forward << c.aft;
        EXPECT_EQ(page.GetValveState(F::TrimPipeValve), c.state) << label;
        EXPECT_EQ(Drawn(page.GetLine(F::TrimPipeLower)), c.state == 0) << label;
    }
}

TEST_F(DisplayFuelTest, JettisonNeedsItsActiveByte)
{
    f.Jettisons[0].Fault = 1;
    Update();
    EXPECT_FALSE(HasText("JETTISON"));
    EXPECT_FALSE(Drawn(page.GetLine(F::LeftJettisonLine)));
    f.Jettisons[0].Active = 1;
    Update();
    EXPECT_EQ(Text("JETTISON").textColour, EcamAmber);
    EXPECT_EQ(Colour(F::LeftJettisonLine), amber);
    f.Jettisons[0].Fault = 0;
    Update();
    EXPECT_EQ(Text("JETTISON").textColour, EcamWhite);
    EXPECT_EQ(Colour(F::LeftJettisonLine), green);
}

TEST_F(DisplayFuelTest, AuxiliaryValuesKeepTheirFirstFourCharacters)
{
    f.AuxiliaryValues[0].Value = 123.4f;
    f.AuxiliaryValues[1].Value = 8.3f;
    f.AuxiliaryValues[2].Value = 12.0f;
    Update();
    EXPECT_STREQ(LastTextAt(page.GetTextPoint(F::Auxiliary1)).text, "123.");
    EXPECT_STREQ(LastTextAt(page.GetTextPoint(F::Auxiliary2)).text, " 8.3");
    EXPECT_STREQ(LastTextAt(page.GetTextPoint(F::TrimAuxiliary)).text, "67.7");
    EXPECT_EQ(LastTextAt(page.GetTextPoint(F::Auxiliary1)).textColour, EcamCyan);
}

TEST_F(DisplayFuelTest, TheFixedTextsAndUnits)
{
    Update();
    EXPECT_EQ(Text("FUEL").textColour, EcamWhite);
    EXPECT_EQ(CountText("KG"), 2u);
    EXPECT_EQ(LastText("KG").textColour, EcamCyan);
    EXPECT_EQ(Text("F.USED").textColour, EcamWhite);
    EXPECT_EQ(Text("FOB :").from, page.GetTextPoint(F::FobLabel));
    EXPECT_EQ(Text("1").textColour, EcamAmber);
    EXPECT_EQ(Text("APU").textColour, EcamWhite);
    EXPECT_EQ(ColourIn(page.GetArrow(F::ApuArrow).GetRect()), EcamWhite);
    EXPECT_EQ(page.GetTankPoint(7), (plat::Point{400, 650}));
}

} // namespace
