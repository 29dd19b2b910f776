// The A320-family fuel-on-board line and the fuel-flow readout of engine type 4.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320Fob.h"
#include "ecam/a320/A320FuelFlow.h"

namespace {

// Places a fuel-on-board line and a fuel-flow readout, updates them with values and status codes,
// and checks the texts, colours and lines recorded in dc. The constructor clears dc after placing
// both items, so each test starts from an empty recording. The first two tests find the FOB number
// by exclusion through ValueColour, which needs the exact label and units strings.
class A320FobTest : public EcamContextFixture {
protected:
    A320FobTest()
    {
        fob.SetPlacement(PlacementOf(68, 33, 31, 5, 1.0));
        fuelFlow.SetPlacement(PlacementOf(70, 20, 25, 15, 1.0));
        dc.Clear();
    }
    // The value record's colour: its digits are the text records other than the labels.
    plat::Colour ValueColour(const char* label, const char* units) const
    {
        for (const plat::DcRecord& t : Texts()) {
            if (std::strcmp(t.text, label) != 0 && std::strcmp(t.text, units) != 0) {
                return t.textColour;
            }
        }
        // 0 means that no text other than the label and the units was recorded.
        return 0;
    }
    A320Fob fob;
    A320FuelFlow fuelFlow;
};

TEST_F(A320FobTest, StatusOneKeepsTheGreenValueAndAddsTheAmberBracket)
{
    fob.Update(12600.0f, 1, 0);
    EXPECT_EQ(ValueColour("FOB :", "KG"), EcamGreen);
    const plat::Point v = fob.GetValuePoint();
    const plat::Colour amber = PenColourOf(EcamAmber);
    fob.Update(12600.0f, 1, 0);
    ASSERT_EQ(Lines().size(), 2u);
    // The bracket hangs on the value point: an upright 5 units to its left, from 2 above to 33
    // below, then a foot that starts at the same corner and ends 90 to its right.
    EXPECT_TRUE(HasLine(v.x - 5, v.y - 2, v.x - 5, v.y + 33));
    EXPECT_TRUE(HasLine(v.x - 5, v.y + 33, v.x + 90, v.y + 33));
    EXPECT_EQ(Lines()[0].pen.colour, amber);
    EXPECT_EQ(Text("FOB :").textColour, EcamWhite);
    EXPECT_EQ(Text("KG").textColour, EcamCyan);
}

TEST_F(A320FobTest, StatusSixIsPassedOnAndEveryOtherDrawsGreen)
{
    for (const int32_t status : {0, 4, 5, 7, -1}) {
        dc.Clear();
        fob.Update(5000.0f, status, 1);
        EXPECT_EQ(ValueColour("FOB :", "LBS"), EcamGreen) << status;
        EXPECT_TRUE(Lines().empty()) << status;
    }
    // Status 6 keeps the current colour: the white of the label before it.
    dc.Clear();
    fob.Update(5000.0f, 6, 1);
    EXPECT_TRUE(HasText("LBS"));
    EXPECT_EQ(ValueColour("FOB :", "LBS"), EcamWhite);
}

TEST_F(A320FobTest, FuelFlowStatusOneShowsAmberCrosses)
{
    fuelFlow.Update(0, 1200.0f, 1, 0);
    EXPECT_EQ(Text(" XX ").textColour, EcamAmber);
    EXPECT_EQ(Text("F.F.").textColour, EcamWhite);
    EXPECT_EQ(Text("KG/HR").textColour, EcamCyan);
    dc.Clear();
    fuelFlow.Update(1, 1200.0f, 0, 1);
    EXPECT_FALSE(HasText(" XX "));
    EXPECT_TRUE(HasText("LBS/HR"));
    EXPECT_TRUE(HasText("1200"));
    // Positions are 8 units per percent, so the item placed at (70, 20) % starts at (560, 160);
    // the value of index 1 lies 160 right of that and 60 below.
    EXPECT_EQ(fuelFlow.GetValuePoint(1), (plat::Point{720, 220}));
}

} // namespace
