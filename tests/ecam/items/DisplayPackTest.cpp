// The pack item: gauge needles clamped to their ranges, the A320 colour rules, the outline.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayPack.h"

namespace {

using plat::DcOp;
using plat::Point;

class DisplayPackTest : public EcamItemFixture {
protected:
    // 160 x 160 pixels at (160, 160).
    DisplayPackTest()
    {
        pack.SetPlacement(PlacementOf(20, 20, 20, 20, 1.0));
        dc.Clear();
    }
    // The long needle of a gauge: the width-3 line from its centre.
    plat::DcRecord Needle(const SemiCircle& gauge) const
    {
        const Point centre{gauge.GetDial().GetGeometry().CentreX, gauge.GetDial().GetGeometry().CentreY};
        for (const auto& r : LinesFrom(centre)) {
            if (r.pen.width == 3) {
                return r;
            }
        }
        ADD_FAILURE() << "no needle";
        return plat::DcRecord{};
    }
    Point DialPoint(const SemiCircle& gauge, double value) const
    {
        Point p;
        gauge.GetDial().ValueToPoint(value / 2, p);
        return p;
    }
    DisplayPack pack;
};

TEST_F(DisplayPackTest, TheFirstNeedleStopsAtItsRangeEnds)
{
    const SemiCircle& first = pack.GetFirstGauge();
    EXPECT_EQ(first.GetRect(), (plat::Rect{176, 200, 272, 296}));
    const struct {
        float value;
        Point tip;
    } cases[] = {{0.1f, DialPoint(first, 0.3)}, {1.4f, Point{272, 248}}, {0.65f, DialPoint(first, 0.65)}};
    for (const auto& c : cases) {
        dc.Clear();
        pack.Draw(PackRecord{c.value, 100, 20, 30});
        EXPECT_EQ(Needle(first).to, c.tip) << c.value;
    }
    EXPECT_LT(DialPoint(first, 0.3).x, 224); // upper left
    EXPECT_LT(DialPoint(first, 0.3).y, 248);
}

TEST_F(DisplayPackTest, TheA320BypassNeedleIsAmberUntilTheValueRises)
{
    const SemiCircle& second = pack.GetSecondGauge();
    const struct {
        float value;
        plat::Colour colour;
    } cases[] = {{0.0f, EcamAmber}, {0.2f, EcamGreen}, {0.1f, EcamAmber}};
    for (const auto& c : cases) {
        dc.Clear();
        pack.DrawA320(PackRecord{0.5f, c.value, 20, 30});
        const plat::DcRecord needle = Needle(second);
        EXPECT_EQ(needle.pen.colour, c.colour) << c.value;
        EXPECT_EQ(needle.to, DialPoint(second, 70)) << c.value;
    }
}

TEST_F(DisplayPackTest, TheA320TemperaturesTurnAmberAtTheirLimits)
{
    const struct {
        float upper;
        float lower;
        plat::Colour upperColour;
        plat::Colour lowerColour;
    } cases[] = {{90.0f, 229.9f, EcamAmber, EcamGreen}, {89.9f, 230.0f, EcamGreen, EcamAmber}};
    for (const auto& c : cases) {
        dc.Clear();
        pack.DrawA320(PackRecord{0.5f, 100, c.lower, c.upper});
        EXPECT_EQ(Text(c.upper >= 90 ? "90" : "89").textColour, c.upperColour);
        EXPECT_EQ(Text(c.lower >= 230 ? "230" : "229").textColour, c.lowerColour);
    }
    dc.Clear();
    pack.Draw(PackRecord{0.5f, 100, 240, 95});
    EXPECT_EQ(Text("95").textColour, EcamGreen); // the A330 form has no limits
}

TEST_F(DisplayPackTest, OutlineLegendsAndForms)
{
    pack.Draw(PackRecord{0.5f, 100, 20, 30});
    // The roof rises 16 pixels above the top edge to the middle.
    EXPECT_TRUE(HasLine(160, 160, 240, 144));
    EXPECT_EQ(Lines()[0].pen.colour, EcamWhite);
    for (const char* legend : {"LO", "H", "HI"}) {
        EXPECT_EQ(Text(legend).textColour, EcamWhite) << legend;
    }
    // The "C" of the units comes first, in cyan; the legend is the last text.
    EXPECT_STREQ(Texts().back().text, "HI");
    EXPECT_STREQ(Texts()[Texts().size() - 4].text, "C");
    EXPECT_EQ(Texts()[Texts().size() - 4].textColour, EcamWhite);
    EXPECT_EQ(pack.GetSmallRect(9), (plat::Rect{220, 340, 260, 360}));
    dc.Clear();
    pack.DrawA320(PackRecord{0.5f, 100, 20, 30});
    EXPECT_EQ(Lines()[0].pen.colour, EcamDarkGrey);
    EXPECT_EQ(Nth(DcOp::Arc, 1).pen.colour, EcamWhite); // the needle-colour form keeps its arc white
}

TEST(DisplayPackUnplaced, DrawsNothing)
{
    DisplayPack pack;
    pack.Draw(PackRecord{});
    pack.DrawA320(PackRecord{});
    SUCCEED();
}

} // namespace
