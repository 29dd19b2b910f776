// The APU N1 gauge: needle angles over the 192 % dial, the status rules and the red band that
// stays on once switched on.
#include "EcamItemFixture.h"

#include "ecam/items/ApuN1.h"

#include <limits>

namespace {

using plat::DcOp;
using plat::Point;

class ApuN1Test : public EcamItemFixture {
protected:
    static constexpr Point kCentre{50, 50};
    static constexpr int32_t kRadius = 50;

    ApuN1Test()
    {
        gauge.SetPlacement(PlacementOf(0, 0, 12.5, 12.5, 1.0));
        dc.Clear();
    }
    void DrawN1(float n1, int32_t status, bool band = false)
    {
        dc.Clear();
        const ApuN1Record record{n1, status};
        if (band) {
            gauge.DrawWithRedBand(&record);
        } else {
            gauge.Draw(&record);
        }
    }
    std::vector<plat::DcRecord> Needles() const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& r : LinesFrom(kCentre)) {
            if (r.pen.width == 3) {
                found.push_back(r);
            }
        }
        return found;
    }
    int RedArcs() const
    {
        int n = 0;
        for (const plat::DcRecord& r : All(DcOp::Arc)) {
            n += r.pen.colour == EcamRed ? 1 : 0;
        }
        return n;
    }
    ApuN1 gauge;
};

TEST_F(ApuN1Test, TheNeedleTurnsOver192Percent)
{
    const struct {
        float n1;
        double angle;
        plat::Colour colour;
    } cases[] = {{100.0f, 142.5, EcamGreen}, {0.0f, -30.0, EcamGreen}, {250.0f, -30.0, EcamRed}};
    for (const auto& c : cases) {
        DrawN1(c.n1, 0);
        const auto needles = Needles();
        ASSERT_EQ(needles.size(), 1u) << c.n1;
        // The dial's own trigonometry may truncate a pixel differently.
        EXPECT_NEAR(needles[0].to.x, Polar(kCentre, kRadius, c.angle).x, 1) << c.n1;
        EXPECT_NEAR(needles[0].to.y, Polar(kCentre, kRadius, c.angle).y, 1) << c.n1;
        EXPECT_EQ(needles[0].pen.colour, c.colour) << c.n1;
    }
    // A speed that is no number or beyond any readout has no needle.
    for (const float n1 : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        DrawN1(n1, 0);
        EXPECT_TRUE(Needles().empty()) << n1;
    }
    DrawN1(100.0f, 0);
    EXPECT_TRUE(HasText("100"));
}

TEST_F(ApuN1Test, StatusDecidesNeedleAndValue)
{
    DrawN1(50.0f, 1);
    EXPECT_TRUE(Needles().empty());
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    DrawN1(50.0f, 3);
    EXPECT_TRUE(Needles().empty());
    EXPECT_FALSE(HasText("XX"));
    EXPECT_FALSE(HasText("50"));
}

TEST_F(ApuN1Test, TheRedBandOnceOnStaysOn)
{
    DrawN1(50.0f, 0);
    ASSERT_EQ(RedArcs(), 1);
    const plat::DcRecord thin = All(DcOp::Arc)[1];
    EXPECT_EQ(thin.start, Polar(kCentre, kRadius, 100.0));
    EXPECT_EQ(thin.end, Polar(kCentre, kRadius, 125.0));
    DrawN1(50.0f, 0, true);
    EXPECT_EQ(RedArcs(), 2);
    DrawN1(50.0f, 0);
    ASSERT_EQ(RedArcs(), 2);
    EXPECT_TRUE(gauge.HasRedBand());
    // The band's outer arc runs counter-clockwise from 120 to 135 degrees.
    for (const plat::DcRecord& r : All(DcOp::Arc)) {
        if (r.pen.colour == EcamRed) {
            EXPECT_EQ(r.start, Polar(kCentre, kRadius, 120.0));
            EXPECT_EQ(r.end, Polar(kCentre, kRadius, 135.0));
            break;
        }
    }
}

} // namespace
