// The FUEL page outline and the fuel-used readout.
#include "EcamItemFixture.h"

#include "ecam/items/DisplayFuelUsed.h"
#include "ecam/items/FuelOutline.h"

namespace {

using plat::DcOp;

TEST_F(EcamItemFixture, OutlinePointsAreFixedPercentagesOfTheItem)
{
    struct Case {
        double width;
        double height;
    };
    for (const Case& c : {Case{50, 50}, Case{25, 12.5}}) {
        FuelOutline outline;
        outline.SetPlacement(PlacementOf(10, 10, c.width, c.height, 1.0));
        const double w = c.width * 8;
        const double h = c.height * 8;
        // Line 1 along the trailing edge, line 5 up to the root chord, line 8 one short mark.
        const struct {
            int index;
            double x1, y1, x2, y2;
        } lines[] = {{0, 5, 55, 95, 55}, {4, 37, 55, 40, 37}, {7, 27, 40.9, 27, 45.9}, {13, 80, 42, 95, 47}};
        for (const auto& l : lines) {
            const LineRecord& r = outline.GetLine(l.index);
            EXPECT_EQ(r.X1, 80 + static_cast<int32_t>(l.x1 / 100 * w)) << l.index;
            EXPECT_EQ(r.Y1, 80 + static_cast<int32_t>(l.y1 / 100 * h)) << l.index;
            EXPECT_EQ(r.X2, 80 + static_cast<int32_t>(l.x2 / 100 * w)) << l.index;
            EXPECT_EQ(r.Y2, 80 + static_cast<int32_t>(l.y2 / 100 * h)) << l.index;
        }
        dc.Clear();
        outline.Draw();
        ASSERT_EQ(Lines().size(), 14u);
        for (const plat::DcRecord& line : Lines()) {
            EXPECT_EQ(line.pen.colour, EcamWhite);
            EXPECT_EQ(line.pen.width, 5);
        }
    }
}

class DisplayFuelUsedTest : public EcamItemFixture {
protected:
    // (80, 160) to (240, 200): anchor (160, 160).
    DisplayFuelUsedTest() { fuel.SetPlacement(PlacementOf(10, 20, 20, 5, 1.0)); }
    DisplayFuelUsed fuel;
};

// Truncated (-0.5 shows 0); a value no readout holds (3e38, NaN) or of -1 or less (no fuel is
// unburnt) is the amber "XX" of a value not available.
TEST_F(DisplayFuelUsedTest, A320NumberIsTruncated)
{
    struct Case {
        float value;
        int32_t status;
        const char* text;
        plat::Colour colour;
    };
    for (const Case& c :
         {Case{1234.9f, 0, "1234", EcamGreen}, Case{-0.5f, 0, "0", EcamGreen},
                          Case{-50.0f, 0, "XX", EcamAmber}, Case{12.0f, 4, "12", EcamAmber},
          Case{12.0f, 5, "12", EcamRed}, Case{3e38f, 0, "XX", EcamAmber},
          Case{std::numeric_limits<float>::quiet_NaN(), 0, "XX", EcamAmber}}) {
        dc.Clear();
        fuel.DrawA320(c.value, c.status, false);
        ASSERT_EQ(Texts().size(), 1u) << c.value;
        EXPECT_STREQ(dc.Last().text, c.text);
        EXPECT_EQ(dc.Last().textColour, c.colour);
        EXPECT_EQ(dc.Last().from.x, 160 - Width(213, c.text) / 2);
        EXPECT_EQ(dc.Last().from.y, 160);
    }
}

TEST_F(DisplayFuelUsedTest, SmallOnlyForStatusThree)
{
    fuel.DrawA320(800.0f, 3, true);
    EXPECT_EQ(dc.Last().font.height, -kFont160);
    EXPECT_EQ(dc.Last().from.y, 160 + display.GetFontHeightDifference());
    EXPECT_EQ(dc.Last().textColour, EcamGreen);
    fuel.DrawA320(800.0f, 3, false);
    EXPECT_EQ(dc.Last().font.height, -kFont213);
    fuel.DrawA320(800.0f, 0, true);
    EXPECT_EQ(dc.Last().font.height, -kFont213);
    EXPECT_EQ(dc.Last().from.y, 160);
}

TEST_F(DisplayFuelUsedTest, OtherStatusesDrawNothing)
{
    for (int32_t status : {1, 2, 6, 7, -1}) {
        fuel.DrawA320(800.0f, status, false);
    }
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(DisplayFuelUsedTest, ValueRecordFormCentredInFont213)
{
    fuel.Draw(2500.0f, 0);
    EXPECT_STREQ(dc.Last().text, "2500");
    EXPECT_EQ(dc.Last().from.x, 160 - Width(213, "2500") / 2);
    EXPECT_EQ(dc.Last().textColour, EcamGreen);
    dc.Clear();
    fuel.Draw(2500.0f, 1);
    EXPECT_EQ(Texts().size(), 0u);
}

} // namespace
