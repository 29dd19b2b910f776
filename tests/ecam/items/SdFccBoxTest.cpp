// The flight-control computer box: open frame, number and name colours.
#include "EcamItemFixture.h"

#include "ecam/items/SdFccBox.h"

namespace {

// The placement scales by 8 pixels per unit, so 25 becomes 200 and 12.5 becomes 100. The expected
// coordinates below follow from that.
class SdFccBoxTest : public EcamItemFixture {
protected:
    // 100 x 40 pixels at (200, 200).
    SdFccBoxTest()
    {
        box.SetPlacement(PlacementOf(25, 25, 12.5, 5, 1.0));
        dc.Clear();
    }
    SdFccBox box;
};

// Three strokes form the frame: the bottom, the right side and a 10-pixel lip at the top right.
// The exact count matters, since a fourth stroke would close a side that must stay open.
TEST_F(SdFccBoxTest, TheFrameIsOpenAtTheLeftAndTop)
{
    box.Draw('1', true);
    EXPECT_TRUE(HasLine(200, 240, 300, 240));
    EXPECT_TRUE(HasLine(300, 240, 300, 200));
    EXPECT_TRUE(HasLine(300, 200, 290, 200));
    EXPECT_EQ(Lines().size(), 3u);
    for (const plat::DcRecord& r : Lines()) {
        EXPECT_EQ(r.pen.colour, EcamWhite);
    }
    const plat::DcRecord number = Text("1");
    EXPECT_EQ(number.textColour, EcamGreen);
    EXPECT_EQ(number.from, (plat::Point{285, 207}));
}

// The failed flag colours the frame and the number but not the name, which starts at the box's
// left edge on the number's text line.
TEST_F(SdFccBoxTest, AFailedComputerIsAmberButItsNameStaysWhite)
{
    box.DrawWithName("ELAC", '2', false);
    for (const plat::DcRecord& r : Lines()) {
        EXPECT_EQ(r.pen.colour, EcamAmber);
    }
    EXPECT_EQ(Text("2").textColour, EcamAmber);
    const plat::DcRecord name = Text("ELAC");
    EXPECT_EQ(name.textColour, EcamWhite);
    EXPECT_EQ(name.from, (plat::Point{200, 207}));
}

} // namespace
