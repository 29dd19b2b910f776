// The hydraulic column and the PTU symbol.
#include "EcamItemFixture.h"

#include "ecam/items/HydSysLine.h"
#include "ecam/items/SdPtu.h"

namespace {

using plat::DcOp;

// Tests place the column, draw one data block and read back the recorded calls, so the expected
// numbers are absolute pixels. Placement comes before any geometry is read or drawn. A test that
// draws again clears the record first, or lines and texts from the earlier draw would still match.
class HydSysLineTest : public EcamItemFixture {
protected:
    // (80, 80) to (280, 480): W 200, H 400, centre x 180; pump box (140, 160)-(220, 200), valve
    // (140, 240)-(220, 280), gauge x 150, green box top 370.
    void Place() { column.SetPlacement(PlacementOf(10, 10, 25, 50, 1.0)); }
    // Baseline with every line green, the pump on, the valve open and a half-full gauge. Each test
    // changes just the fields it is about, so a differing colour or shape can be traced to them.
    HydSystemData Normal()
    {
        // The empty braces give the fields not assigned below, such as GaugeStatus and PumpLow, a
        // defined start instead of leftover stack contents.
        HydSystemData d{};
        d.Pressurised = 1;
        d.PumpOn = 1;
        d.ValveOpen = 1;
        d.ReservoirNormal = 1;
        d.LowerLineGreen = 1;
        d.PumpToValveLineGreen = 1;
        d.UpperLineGreen = 1;
        d.TopLineGreen = 1;
        d.GaugeLevel = 50;
        return d;
    }
    // Accepts the line drawn from either end, so the tests don't depend on stroke direction. A
    // match in another colour doesn't end the search, because the same segment may be recorded
    // again later in the wanted colour.
    bool HasLineOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2, plat::Colour colour) const
    {
        for (const plat::DcRecord& r : Lines()) {
            const bool same = (r.from.x == x1 && r.from.y == y1 && r.to.x == x2 && r.to.y == y2) ||
                              (r.from.x == x2 && r.from.y == y2 && r.to.x == x1 && r.to.y == y1);
            if (same && r.pen.colour == colour) {
                return true;
            }
        }
        return false;
    }
    // Recognises gauge strokes by an end at x 150, which holds for the placement used here. The
    // pump's bar ends at 145 and 215 and the column runs at 180, so neither is counted.
    int GaugeLines() const
    {
        int n = 0;
        for (const plat::DcRecord& r : Lines()) {
            n += r.from.x == 150 || r.to.x == 150 ? 1 : 0;
        }
        return n;
    }
    HydSysLine column;
};

TEST_F(HydSysLineTest, LayoutOfTheA330Column)
{
    Place();
    EXPECT_EQ(column.GetColumnX(), 180);
    EXPECT_EQ(column.GetGaugeX(), 150);
    const plat::Rect pump = column.GetPumpBox().GetRect();
    EXPECT_EQ(pump.left, 140);
    EXPECT_EQ(pump.top, 160);
    EXPECT_EQ(pump.bottom, 200);
    EXPECT_EQ(column.GetValve().GetRect().top, 240);
    EXPECT_EQ(column.GetGreenGaugeBox().top, 370);
    EXPECT_EQ(column.GetGreenGaugeBox().bottom, 430);
    EXPECT_EQ(column.GetAmberGaugeBox().top, 420);
    EXPECT_EQ(column.GetAmberGaugeBox().right, 200);
}

// The three draws cover the pump symbol's precedence: on and low gives LO without a bar, off gives
// the amber horizontal bar, on and not low gives the green vertical bar.
TEST_F(HydSysLineTest, PumpBoxByPumpAndLow)
{
    Place();
    HydSystemData d = Normal();
    d.PumpLow = 1;
    column.Draw(d);
    EXPECT_EQ(Text("LO").textColour, EcamAmber);
    EXPECT_FALSE(HasLine(180, 160, 180, 200));
    EXPECT_FALSE(HasLine(145, 180, 215, 180));
    dc.Clear();
    // PumpLow is still 1 here, which shows that a pump switched off suppresses LO and not just
    // that the low flag went away.
    d.PumpOn = 0;
    column.Draw(d);
    EXPECT_FALSE(HasText("LO"));
    EXPECT_TRUE(HasLineOf(145, 180, 215, 180, EcamAmber));
    dc.Clear();
    d.PumpOn = 1;
    d.PumpLow = 0;
    column.Draw(d);
    EXPECT_TRUE(HasLineOf(180, 160, 180, 200, EcamGreen));
}

// Status 1 replaces the whole gauge with an amber XX, although the baseline still supplies a level
// of 50.
TEST_F(HydSysLineTest, GaugeStatusOneShowsOnlyXx)
{
    Place();
    HydSystemData d = Normal();
    d.GaugeStatus = 1;
    column.Draw(d);
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    EXPECT_EQ(Text("XX").from.x, 180 - 60);
    EXPECT_EQ(GaugeLines(), 0);
    // 370 and 420 are the tops of the green and amber gauge boxes, so no frame starting there
    // means that neither box was drawn.
    for (const Frame& f : Frames()) {
        EXPECT_NE(f.box.top, 370);
        EXPECT_NE(f.box.top, 420);
    }
}

// The level moves between the column bottom at 480 and the green box top at 370, and the line is
// drawn 2 pixels higher. Level 50 gives 480 - 110 / 2 - 2 = 423.
TEST_F(HydSysLineTest, LevelLineTwoPixelsAboveBottomOrGreenTop)
{
    Place();
    struct Case {
        int32_t level;
        int32_t y;
    };
    for (const Case& c : {Case{0, 478}, Case{100, 368}, Case{50, 423}}) {
        dc.Clear();
        HydSystemData d = Normal();
        d.GaugeLevel = c.level;
        column.Draw(d);
        EXPECT_TRUE(HasLineOf(150, c.y, 180, c.y, EcamGreen)) << c.level;
        EXPECT_TRUE(HasLineOf(150, c.y, 150, 480, EcamGreen)) << c.level;
        // The slanted stroke starts 24 pixels above the level at the gauge x and meets the level
        // line on the column, so it has to move with the level.
        EXPECT_TRUE(HasLineOf(150, c.y - 24, 180, c.y, EcamGreen)) << c.level;
    }
}

// Status 0 takes its colour from the lower line's byte, and status 5 is red. The other values
// tried are amber even with that byte green, including the negative one.
TEST_F(HydSysLineTest, GaugeColourByStatus)
{
    Place();
    struct Case {
        int32_t status;
        uint8_t lowerGreen;
        plat::Colour colour;
    };
    for (const Case& c : {Case{0, 1, EcamGreen}, Case{0, 0, EcamAmber}, Case{4, 1, EcamAmber},
                          Case{6, 1, EcamAmber}, Case{5, 1, EcamRed}, Case{2, 1, EcamAmber},
                          Case{-7, 1, EcamAmber}}) {
        dc.Clear();
        HydSystemData d = Normal();
        d.GaugeStatus = c.status;
        d.LowerLineGreen = c.lowerGreen;
        // Level 0 puts the level line at 478, clear of the base line at 480 whose colour is
        // checked below.
        d.GaugeLevel = 0;
        column.Draw(d);
        EXPECT_TRUE(HasLineOf(150, 480, 180, 480, c.colour)) << c.status;
    }
}

// Hiding the section removes the gauge and the reservoir texts, and the line under the valve then
// ends at 330 instead of 480. The call comes after placement and still takes effect in the next
// draw.
TEST_F(HydSysLineTest, HiddenPumpSectionKeepsPumpBoxAndValve)
{
    Place();
    column.HidePumpSection();
    HydSystemData d = Normal();
    // An abnormal reservoir would normally bring up LO AIR and PRESS, so their absence below is
    // due to the hidden section.
    d.ReservoirNormal = 0;
    column.Draw(d);
    EXPECT_EQ(GaugeLines(), 0);
    EXPECT_FALSE(HasText("LO AIR"));
    EXPECT_FALSE(HasText("PRESS"));
    EXPECT_EQ(Count(DcOp::Ellipse), 1);
    EXPECT_TRUE(HasLineOf(180, 160, 180, 200, EcamGreen));
    EXPECT_TRUE(HasLineOf(180, 280, 180, 330, EcamGreen));
    EXPECT_FALSE(HasLine(180, 280, 180, 480));
}

// The low air warning outranks overheat: with both conditions set, OVHT stays away until the
// reservoir is normal again.
TEST_F(HydSysLineTest, ReservoirWarnings)
{
    Place();
    HydSystemData d = Normal();
    d.ReservoirNormal = 0;
    d.ReservoirOverheat = 1;
    column.Draw(d);
    EXPECT_EQ(Text("LO AIR").from.y, 80 + 340);
    EXPECT_EQ(Text("PRESS").from.y, 80 + 360);
    EXPECT_FALSE(HasText("OVHT"));
    dc.Clear();
    // ReservoirOverheat remains 1 from the first draw, so this single change is what lets OVHT
    // appear.
    d.ReservoirNormal = 1;
    column.Draw(d);
    EXPECT_EQ(Text("OVHT").textColour, EcamAmber);
    EXPECT_EQ(Text("OVHT").font.height, -kFont160);
}

TEST_F(HydSysLineTest, WithoutLineEndTheTopLineHasNoLength)
{
    Place();
    int32_t top[4];
    int32_t upper[4];
    column.GetTopLine().GetEndPoints(top);
    column.GetUpperLine().GetEndPoints(upper);
    EXPECT_EQ(top[1], 80);
    EXPECT_EQ(top[3], 80);
    EXPECT_EQ(upper[1], 160);
    EXPECT_EQ(upper[3], 80);
    // The line end is an absolute y in pixels, not an offset from the column's top. The end points
    // are read after placing the column again with it.
    column.SetLineEnd(120);
    Place();
    column.GetTopLine().GetEndPoints(top);
    column.GetUpperLine().GetEndPoints(upper);
    EXPECT_EQ(upper[3], 120);
    EXPECT_EQ(top[1], 120);
    EXPECT_EQ(top[3], 80);
}

// Two bytes are cleared and one is left set, so a shared colour for all segments would fail one of
// the checks.
TEST_F(HydSysLineTest, LineColoursFollowTheirBytes)
{
    Place();
    HydSystemData d = Normal();
    d.UpperLineGreen = 0;
    d.PumpToValveLineGreen = 0;
    column.Draw(d);
    EXPECT_TRUE(HasLineOf(180, 160, 180, 80, EcamAmber));
    EXPECT_TRUE(HasLineOf(180, 200, 180, 240, EcamAmber));
    EXPECT_TRUE(HasLineOf(180, 280, 180, 480, EcamGreen));
}

// Both branches take their amber from Pressurised being 0, while the column lines keep their own
// bytes. The second half makes the ELEC pump unavailable but leaves it running, so its triangle
// remains and changes colour.
TEST_F(HydSysLineTest, BranchesElecAndRat)
{
    Place();
    column.ShowFirstBranch();
    column.ShowSecondBranch();
    column.ShowElec();
    column.ShowRat();
    HydSystemData d = Normal();
    d.Pressurised = 0;
    d.ElecPumpAvailable = 1;
    d.ElecPumpRunning = 1;
    column.Draw(d);
    // S = 50 below the valve; ticks of 10 at the far ends.
    EXPECT_TRUE(HasLineOf(180, 330, 80, 330, EcamAmber));
    EXPECT_TRUE(HasLineOf(180, 80, 280, 80, EcamAmber));
    // The tick crosses the branch end (80, 330) diagonally, 10 pixels to each side on both axes.
    EXPECT_TRUE(HasLineOf(70, 340, 90, 320, EcamAmber));
    EXPECT_TRUE(HasLineOf(270, 90, 290, 70, EcamAmber));
    EXPECT_EQ(Text("ELEC").textColour, EcamWhite);
    EXPECT_EQ(Text("ELEC").from.x, 80 - 50);
    EXPECT_EQ(Text("RAT").textColour, EcamWhite);
    EXPECT_EQ(Text("RAT").from.x, 180 + 60);
    ASSERT_EQ(Count(DcOp::Polygon), 1); // the running ELEC pump's filled triangle
    EXPECT_EQ(Nth(DcOp::Polygon).brush.colour, EcamGreen);
    dc.Clear();
    d.ElecPumpAvailable = 0;
    column.Draw(d);
    EXPECT_EQ(Text("ELEC").textColour, EcamAmber);
    EXPECT_EQ(Nth(DcOp::Polygon).brush.colour, EcamAmber);
}

// The layout flag is set before each placement because the boxes are checked after it: false puts
// the pump 180 below the top, true 200. DrawA320's second argument chooses between the valve
// symbol and a plain line.
TEST_F(HydSysLineTest, A320FormDrawsTheTopLineAndMayReplaceTheValve)
{
    column.SetA320Layout(false);
    column.SetLineEnd(120);
    Place();
    EXPECT_EQ(column.GetPumpBox().GetRect().top, 80 + 180);
    EXPECT_EQ(column.GetValve().GetRect().top, 80 + 240);
    HydSystemData d = Normal();
    d.TopLineGreen = 0;
    column.DrawA320(d, false);
    EXPECT_TRUE(HasLineOf(180, 120, 180, 80, EcamAmber));
    EXPECT_EQ(Count(DcOp::Ellipse), 0);
    // With the valve left out, a line spans its box from 320 to 360, so the column has no gap
    // there.
    EXPECT_TRUE(HasLineOf(180, 320, 180, 360, EcamGreen));
    dc.Clear();
    column.DrawA320(d, true);
    EXPECT_EQ(Count(DcOp::Ellipse), 1);
    column.SetA320Layout(true);
    Place();
    EXPECT_EQ(column.GetPumpBox().GetRect().top, 80 + 200);
}

// The shut valve's bar crosses at y 260, the middle of its box from 240 to 280.
TEST_F(HydSysLineTest, ShutValveIsAmberAndHorizontal)
{
    Place();
    HydSystemData d = Normal();
    d.ValveOpen = 0;
    column.Draw(d);
    EXPECT_EQ(Nth(DcOp::Ellipse).pen.colour, EcamAmber);
    EXPECT_TRUE(HasLineOf(140, 260, 220, 260, EcamAmber));
}

// The symbol is placed once in the constructor, so each test starts with finished geometry and
// passes just the state to Draw.
class SdPtuTest : public EcamItemFixture {
protected:
    // (80, 80) to (480, 120): W 400, half 200, step 20.
    SdPtuTest() { ptu.SetPlacement(PlacementOf(10, 10, 50, 5, 1.0)); }
    SdPtu ptu;
};

// The arc is one step of 20 to each side of the centre x 280, giving 260 to 300. The connecting
// lines end at its edges and at the placement's outer edges, 80 and 480.
TEST_F(SdPtuTest, Layout)
{
    EXPECT_EQ(ptu.GetCppIdent(), std::string("--"));
    EXPECT_EQ(ptu.GetItemId(), -1);
    EXPECT_EQ(ptu.GetArcRect().left, 260);
    EXPECT_EQ(ptu.GetArcRect().right, 300);
    EXPECT_EQ(ptu.GetTriangle(0).GetRect().left, 80 + 76);
    EXPECT_EQ(ptu.GetLine(0).X2, 80);
    EXPECT_EQ(ptu.GetLine(1).X2, 260);
    EXPECT_EQ(ptu.GetLine(2).X1, 300);
    EXPECT_EQ(ptu.GetLine(3).X2, 480);
    EXPECT_EQ(ptu.GetTextPoint().x, ptu.GetTriangle(1).GetRect().left + 50);
    EXPECT_EQ(ptu.GetTextPoint().y, 100 - 15);
}

// States 2 and 3 fill the triangles and draw four connecting lines. The other states tried use
// outlines and two lines, and 0 and -5 also turn symbol and text amber.
TEST_F(SdPtuTest, StatesSelectShapesLinesAndColours)
{
    struct Case {
        int32_t state;
        int polygons;
        size_t lines; // connecting lines plus the outline triangles' three strokes each
        plat::Colour colour;
        plat::Colour text;
    };
    // The line count tells the forms apart: three outline triangles give nine strokes plus two
    // connecting lines, 11 in all, while filled ones are recorded as polygons and leave 4.
    for (const Case& c : {Case{1, 0, 2 + 9, EcamGreen, EcamWhite}, Case{2, 3, 4, EcamGreen, EcamWhite},
                          Case{3, 3, 4, EcamGreen, EcamWhite}, Case{0, 0, 2 + 9, EcamAmber, EcamAmber},
                          Case{-5, 0, 2 + 9, EcamAmber, EcamAmber}}) {
        dc.Clear();
        ptu.Draw(c.state);
        EXPECT_EQ(Count(DcOp::Polygon), c.polygons) << c.state;
        EXPECT_EQ(Lines().size(), c.lines) << c.state;
        ASSERT_EQ(Count(DcOp::Arc), 1) << c.state;
        EXPECT_EQ(Nth(DcOp::Arc).pen.colour, c.colour) << c.state;
        EXPECT_EQ(Text("PTU").textColour, c.text) << c.state;
        EXPECT_EQ(Text("PTU").font.height, -kFont213) << c.state;
    }
    // The triangle type is changed by Draw itself, so the getters report the state drawn last.
    ptu.Draw(2);
    EXPECT_EQ(ptu.GetTriangle(0).GetType(), SystemTriangle::FilledRight);
    ptu.Draw(1);
    EXPECT_EQ(ptu.GetTriangle(2).GetType(), SystemTriangle::OutlineRight);
}

} // namespace
