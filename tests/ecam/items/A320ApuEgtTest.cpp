// The A320-family APU EGT gauge: its own tables, the rounded value, the status-coloured needle and
// the limit band with its amber warning tick.
#include "EcamItemFixture.h"

#include "ecam/items/A320ApuEgt.h"
#include "base/text/ConfigControl.h"

namespace {

using plat::DcOp;
using plat::Point;

class A320ApuEgtTest : public EcamItemFixture {
protected:
    static constexpr Point kCentre{50, 50};
    static constexpr int32_t kRadius = 50;
    static constexpr int32_t kBand = 5;

    A320ApuEgtTest()
    {
        gauge.SetPlacement(PlacementOf(0, 0, 12.5, 12.5, 1.0));
        dc.Clear();
    }
    void DrawEgt(float egt, int32_t status, float limit = 2000.0f)
    {
        dc.Clear();
        ApuEgtRecord record;
        record.Egt = egt;
        record.Status = status;
        record.Limit = limit;
        gauge.Draw(&record);
    }
    std::vector<plat::DcRecord> RedArcs() const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& r : All(DcOp::Arc)) {
            if (r.pen.colour == EcamRed) {
                found.push_back(r);
            }
        }
        return found;
    }
    std::vector<plat::DcRecord> AmberTicks() const
    {
        std::vector<plat::DcRecord> found;
        for (const plat::DcRecord& r : Lines()) {
            if (r.pen.colour == EcamAmber && !(r.from == kCentre)) {
                found.push_back(r);
            }
        }
        return found;
    }
    A320ApuEgt gauge;
};

TEST_F(A320ApuEgtTest, TheValueIsRoundedDownTheNeedleIsNot)
{
    DrawEgt(643.0f, 0);
    EXPECT_TRUE(HasText("640"));
    const auto needles = LinesFrom(kCentre);
    ASSERT_EQ(needles.size(), 1u);
    const double percent = gauge.EgtToDialPercent(643.0f);
    EXPECT_EQ(needles[0].to, Polar(kCentre, kRadius, -3.6 * percent));
    EXPECT_EQ(needles[0].pen.colour, EcamGreen);
    EXPECT_FLOAT_EQ(gauge.GetRecord().Egt, 640.0f);
}

TEST_F(A320ApuEgtTest, TheNeedleIsClampedTo300To1200)
{
    EXPECT_DOUBLE_EQ(gauge.EgtToDialPercent(1200.0f), 65.0);
    DrawEgt(1250.0f, 0);
    EXPECT_EQ(LinesFrom(kCentre)[0].to, Polar(kCentre, kRadius, -3.6 * 65.0));
    DrawEgt(100.0f, 0);
    EXPECT_EQ(LinesFrom(kCentre)[0].to, Polar(kCentre, kRadius, -36.0));
}

TEST_F(A320ApuEgtTest, StatusColoursTheNeedle)
{
    const struct {
        int32_t status;
        bool needle;
        plat::Colour colour;
        bool value;
        bool xx;
    } cases[] = {{0, true, EcamGreen, true, false},   {1, false, 0, false, true}, {4, true, EcamAmber, true, false},
                 {5, true, EcamRed, true, false},     {6, true, EcamAmber, false, false},
                 {2, true, EcamGreen, false, false}};
    for (const auto& c : cases) {
        DrawEgt(700.0f, c.status);
        const auto needles = LinesFrom(kCentre);
        ASSERT_EQ(needles.size(), c.needle ? 1u : 0u) << c.status;
        if (c.needle) {
            EXPECT_EQ(needles[0].pen.colour, c.colour) << c.status;
        }
        EXPECT_EQ(HasText("700"), c.value) << c.status;
        EXPECT_EQ(HasText("XX"), c.xx) << c.status;
    }
}

TEST_F(A320ApuEgtTest, TheLimitBandAndTheWarningTick)
{
    DrawEgt(500.0f, 0, 1000.0f);
    const auto arcs = RedArcs();
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].start, Polar(kCentre, kRadius, 100.0));
    EXPECT_EQ(arcs[0].end, Polar(kCentre, kRadius, 120.0));
    EXPECT_DOUBLE_EQ(gauge.LimitToAngle(967.0f), 133.2);
    const auto ticks = AmberTicks();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].from, Polar(kCentre, kRadius, 133.2));
    EXPECT_EQ(ticks[0].to, Polar(kCentre, kRadius + kBand, 133.2));
}

TEST_F(A320ApuEgtTest, ALimitOf1100DrawsNoRingOnlyTheTick)
{
    DrawEgt(500.0f, 0, 1100.0f);
    EXPECT_TRUE(RedArcs().empty());
    const auto ticks = AmberTicks();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].from, Polar(kCentre, kRadius, 106.6));
    DrawEgt(500.0f, 0, 1101.0f);
    EXPECT_TRUE(RedArcs().empty());
    EXPECT_TRUE(AmberTicks().empty());
}

TEST_F(A320ApuEgtTest, EachFormRegistersItsOwnStringsOnEveryCall)
{
    ApuEgt a330;
    for (int call = 0; call < 2; ++call) {
        a330.RegisterRevision();
        EXPECT_STREQ(GetConfigFileName(), "ApuEgtLimitLfi.cpp");
        gauge.RegisterRevision();
        EXPECT_STREQ(GetConfigFileName(), "A320ApuEgt.h");
        EXPECT_STREQ(GetConfigPartNumber(), "QX-P-0001-03-1122");
    }
}

} // namespace
