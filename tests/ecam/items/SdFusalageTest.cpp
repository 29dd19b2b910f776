// The CRUISE-page fuselage: gap lines after the separators, the tail cut, both forms' values.
#include "EcamItemFixture.h"

#include "ecam/items/SdFusalage.h"

namespace {

using plat::DcOp;

class SdFusalageTest : public EcamItemFixture {
protected:
    // 400 x 200 pixels at (0, 0): percent points by width and height, sN by the scale 1.
    SdFusalageTest()
    {
        fuselage.SetPlacement(PlacementOf(0, 0, 50, 25, 1.0));
        dc.Clear();
    }
    // Returns the position in drawing order, or -1 if the line is missing. Unlike a plain presence
    // check, this lets a test prove what is painted over what. The direction must match too.
    int32_t IndexOfLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::DcRecord& r = dc.At(i);
            if (r.op == DcOp::LineTo && r.from.x == x1 && r.from.y == y1 && r.to.x == x2 && r.to.y == y2) {
                return i;
            }
        }
        return -1;
    }
    // Each pair is a value and its status: 4 shows the value in amber and 1 hides it.
    SdZoneValue values[6] = {{21, 0}, {22, 0}, {23, 4}, {24, 0}, {15, 0}, {16, 1}};
    SdFusalage fuselage;
};

TEST_F(SdFusalageTest, TheSeparatorsBreakBelowTheCabinFloor)
{
    fuselage.Draw(values);
    const int32_t separator = IndexOfLine(108, 16, 108, 160);
    const int32_t gap52 = IndexOfLine(32, 104, 360, 104);
    const int32_t gap54 = IndexOfLine(32, 108, 360, 108);
    // Without this check a missing separator, at -1, would let any gap line pass the order
    // comparisons. With it, they also prove that the gap lines exist.
    ASSERT_GE(separator, 0);
    EXPECT_GT(gap52, separator);
    EXPECT_GT(gap54, separator);
    EXPECT_EQ(dc.At(gap52).pen.colour, EcamBlack);
    EXPECT_EQ(dc.At(gap52).pen.width, 5);
}

// The fill covers part of the tail's arc, from x 360 and 30 pixels in from the box's top and
// bottom. Painted before the arc, it would cut nothing.
TEST_F(SdFusalageTest, TheTailMiddleIsCutAfterItsArc)
{
    const ZoneTail& tail = fuselage.GetA330Tail();
    EXPECT_EQ(tail.Box, (plat::Rect{310, 16, 390, 160}));
    EXPECT_EQ(tail.Fill, (plat::Rect{360, 46, 390, 130}));
    fuselage.Draw(values);
    const int32_t arc = dc.Find(DcOp::Arc);
    const int32_t fill = dc.Find(DcOp::FillRect);
    ASSERT_GE(arc, 0);
    EXPECT_EQ(dc.At(arc).box, tail.Box);
    EXPECT_EQ(dc.At(arc).start, (plat::Point{360, 160}));
    EXPECT_EQ(dc.At(fill).box, tail.Fill);
    EXPECT_GT(fill, arc);
}

TEST_F(SdFusalageTest, BothFormsDrawTheirValuesAndLegends)
{
    fuselage.Draw(values);
    for (const char* t : {"CKPT", "FWD", "MID", "AFT", "21", "22", "23", "24", "15"}) {
        EXPECT_TRUE(HasText(t)) << t;
    }
    EXPECT_FALSE(HasText("16")); // status 1
    EXPECT_EQ(Text("23").textColour, EcamAmber);
    dc.Clear();
    // The A320 form skips the third pair and takes the fourth for its aft zone, so 24 appears and
    // 23 doesn't, although both are supplied.
    fuselage.DrawA320(values);
    EXPECT_FALSE(HasText("MID"));
    EXPECT_TRUE(HasText("24")); // the pair at words 6 and 7
    EXPECT_FALSE(HasText("23"));
    EXPECT_EQ(Text("AFT").from.x, 220); // 55 %
    EXPECT_EQ(Nth(DcOp::FillRect).box, (plat::Rect{280, 26, 320, 90}));
}

// One count at the end covers all three calls, because the constructor emptied the record and
// nothing clears it in between.
TEST_F(SdFusalageTest, NoValuesOrNoPlacementDrawsNothing)
{
    fuselage.Draw(nullptr);
    fuselage.DrawA320(nullptr);
    SdFusalage unplaced;
    unplaced.Draw(values);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
