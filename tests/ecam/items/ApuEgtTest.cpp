// The A330 APU EGT gauge: the non-linear needle table, the status rules of needle and value, and
// the clamped red limit arc.
#include "EcamItemFixture.h"

#include "ecam/items/ApuEgt.h"

namespace {

using plat::DcOp;
using plat::Point;

class ApuEgtTest : public EcamItemFixture {
protected:
    static constexpr Point kCentre{50, 50};
    static constexpr int32_t kRadius = 50;

    // 100 x 100 pixels at (0, 0).
    ApuEgtTest()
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
    bool HasAmberXX() const
    {
        for (const plat::DcRecord& r : Texts()) {
            if (std::strcmp(r.text, "XX") == 0 && r.textColour == EcamAmber) {
                return true;
            }
        }
        return false;
    }
    ApuEgt gauge;
};

TEST_F(ApuEgtTest, TheTableTurnsTheTemperatureIntoTheNeedle)
{
    EXPECT_DOUBLE_EQ(gauge.EgtToDialPercent(650.0f), 47.5);
    DrawEgt(650.0f, 0);
    const auto needles = Needles();
    ASSERT_EQ(needles.size(), 1u);
    EXPECT_EQ(needles[0].to, Polar(kCentre, kRadius, -171.0));
    EXPECT_EQ(needles[0].pen.colour, EcamGreen);
    EXPECT_FALSE(HasAmberXX());
    EXPECT_FALSE(Texts().empty());
}

TEST_F(ApuEgtTest, StatusDecidesNeedleAndValue)
{
    const struct {
        float egt;
        int32_t status;
        bool needle;
        bool xx;
    } cases[] = {{0.0f, 0, true, true}, {650.0f, 1, false, true}, {650.0f, 2, false, false}, {650.0f, 3, false, false}};
    for (const auto& c : cases) {
        DrawEgt(c.egt, c.status);
        EXPECT_EQ(Needles().size(), c.needle ? 1u : 0u) << c.status;
        EXPECT_EQ(HasAmberXX(), c.xx) << c.status;
    }
    DrawEgt(0.0f, 0);
    EXPECT_EQ(Needles()[0].to, (Point{kCentre.x, kCentre.y + kRadius}));
}

TEST_F(ApuEgtTest, TheLimitArcRunsFromTheHighEndAndIsClamped)
{
    const struct {
        float limit;
        bool drawn;
        double angle;
    } cases[] = {{1100.0f, true, 110.0}, {1101.0f, false, 0.0}, {300.0f, true, 101.0}, {800.0f, true, 150.0}};
    for (const auto& c : cases) {
        DrawEgt(500.0f, 0, c.limit);
        const auto arcs = RedArcs();
        ASSERT_EQ(arcs.size(), c.drawn ? 1u : 0u) << c.limit;
        if (c.drawn) {
            EXPECT_EQ(arcs[0].start, Polar(kCentre, kRadius, 100.0)) << c.limit;
            EXPECT_EQ(arcs[0].end, Polar(kCentre, kRadius, c.angle)) << c.limit;
        }
    }
}

TEST_F(ApuEgtTest, TheScaleHasFourMarks)
{
    DrawEgt(500.0f, 0);
    for (const char* label : {"3", "5", "7", "11"}) {
        EXPECT_TRUE(HasText(label)) << label;
    }
    const plat::DcRecord arc = All(DcOp::Arc)[0];
    EXPECT_EQ(arc.start, Polar(kCentre, kRadius, 100.0));
    EXPECT_EQ(arc.end, Polar(kCentre, kRadius, -35.0));
    EXPECT_TRUE(HasLine(Polar(kCentre, kRadius, 170.0).x, Polar(kCentre, kRadius, 170.0).y,
                        Polar(kCentre, 45, 170.0).x, Polar(kCentre, 45, 170.0).y));
}

TEST_F(ApuEgtTest, NothingIsDrawnBeforePlacement)
{
    ApuEgt unplaced;
    ApuEgtRecord record;
    unplaced.Draw(&record);
    unplaced.Draw(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
