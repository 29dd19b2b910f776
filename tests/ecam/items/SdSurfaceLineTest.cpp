// The surface position scale: positions to pixels in double, index sides, the status form with
// its ticks, side marks and "XX", and the plain-scale status form.
#include "EcamItemFixture.h"

#include "ecam/items/SdSurfaceLine.h"

#include <limits>

namespace {

using plat::DcOp;

class SdSurfaceLineTest : public EcamItemFixture {
protected:
    // 40 x 100 pixels at (100, 100): line x 120, T 100, B 200, centre 150.
    SdSurfaceLineTest()
    {
        line.SetPlacement(PlacementOf(12.5, 12.5, 5, 12.5, 1.0));
        dc.Clear();
    }
    // The index apex: where two green lines meet on the scale line.
    int32_t ApexY() const
    {
        for (const plat::DcRecord& r : Lines()) {
            if (r.pen.colour == EcamGreen && r.to.x == 120) {
                return r.to.y;
            }
        }
        ADD_FAILURE() << "no index";
        return 0;
    }
    // The x of the index base.
    int32_t BaseX() const
    {
        for (const plat::DcRecord& r : Lines()) {
            if (r.pen.colour == EcamGreen && r.from.x == r.to.x) {
                return r.from.x;
            }
        }
        ADD_FAILURE() << "no index";
        return 0;
    }
    bool HasTick(int32_t y) const
    {
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x == 120 && r.from.y == y && r.to.y == y && r.to.x != 120 && r.pen.colour != EcamGreen) {
                return true;
            }
        }
        return false;
    }
    SdSurfaceLine line;
};

TEST_F(SdSurfaceLineTest, PositionsMoveTheIndexOverTheHalfHeight)
{
    const struct {
        float position;
        int32_t y;
    } cases[] = {{1.0f, 100}, {-1.0f, 200}, {0.25f, 138}, {1.5f, 75}};
    for (const auto& c : cases) {
        dc.Clear();
        line.Draw(c.position, 0);
        EXPECT_EQ(ApexY(), c.y) << c.position;
    }
    // A position that is no number or beyond any readout has no index.
    for (const float position : {std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        dc.Clear();
        line.Draw(position, 0);
        for (const plat::DcRecord& r : Lines()) {
            EXPECT_NE(r.pen.colour, EcamGreen) << position;
        }
    }
}

TEST_F(SdSurfaceLineTest, ThePlainFormPutsTheIndexOnTheMarksSide)
{
    line.Draw(0.0f, 0);
    EXPECT_EQ(BaseX(), 100);
    EXPECT_EQ(Frames().size(), 2u);
    dc.Clear();
    line.SetMarksRight();
    line.Draw(0.0f, 0);
    EXPECT_EQ(BaseX(), 140);
    dc.Clear();
    line.DrawTwoIndexes(0.5f, -0.5f, 0);
    // The line, two end marks of four lines and two triangles.
    EXPECT_EQ(Lines().size(), 15u);
}

TEST_F(SdSurfaceLineTest, TheStatusFormPutsTheIndexOppositeTheMarks)
{
    line.DrawWithStatus(0.0f, 0, 0, 0, true);
    EXPECT_EQ(BaseX(), 140);
    EXPECT_TRUE(HasTick(150));
    const auto frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LT(frames[0].box.left, 120);
    EXPECT_EQ(frames[0].pen.colour, EcamWhite);
}

TEST_F(SdSurfaceLineTest, AFailedSurfaceIsAmberWithAGreenIndex)
{
    line.DrawWithStatus(0.0f, 0, 0, 0, false);
    EXPECT_EQ(Lines()[0].pen.colour, EcamAmber);
    for (const Frame& f : Frames()) {
        EXPECT_EQ(f.pen.colour, EcamWhite);
    }
    EXPECT_EQ(ApexY(), 150);
}

TEST_F(SdSurfaceLineTest, StateOneShowsCrossesInsteadOfTheIndex)
{
    line.DrawWithStatus(0.0f, 0, 0, 1, true);
    EXPECT_EQ(Text("XX").textColour, EcamAmber);
    EXPECT_EQ(Text("XX").from.x, 130);
    for (const plat::DcRecord& r : Lines()) {
        EXPECT_NE(r.pen.colour, EcamGreen);
    }
    for (const int32_t state : {0, 2, -7}) {
        dc.Clear();
        line.DrawWithStatus(0.0f, 0, 0, state, true);
        EXPECT_FALSE(HasText("XX")) << state;
    }
}

TEST_F(SdSurfaceLineTest, TheNeutralTickIsComputedInDouble)
{
    line.DrawWithStatus(0.0f, 0, 0, 0, true);
    EXPECT_FALSE(HasTick(153));
    line.SetNeutralPosition(-0.08);
    EXPECT_EQ(line.PositionToOffset(-0.08f), -3);
    dc.Clear();
    line.DrawWithStatus(0.0f, 0, 0, 0, true);
    EXPECT_TRUE(HasTick(153));
}

TEST_F(SdSurfaceLineTest, HideScaleMarksIsSetMarksRight)
{
    line.SetMarksRight();
    line.DrawWithStatus(0.2f, 0, 0, 0, true);
    const auto right = Lines();
    dc.Clear();
    line.SetMarksLeft();
    line.HideScaleMarks();
    line.DrawWithStatus(0.2f, 0, 0, 0, true);
    const auto hidden = Lines();
    ASSERT_EQ(right.size(), hidden.size());
    for (size_t i = 0; i < right.size(); ++i) {
        EXPECT_EQ(right[i].from, hidden[i].from);
        EXPECT_EQ(right[i].to, hidden[i].to);
    }
    EXPECT_EQ(BaseX(), 100);
    line.ShowScaleMarks();
    EXPECT_TRUE(line.GetMarksLeft());
}

TEST_F(SdSurfaceLineTest, ThePageRecordFormReadsPositionAndState)
{
    SdSurfaceRecord surface;
    surface.Position = 1.0f;
    surface.State = 0;
    line.DrawWithStatus(surface, true);
    EXPECT_EQ(ApexY(), 100);
    dc.Clear();
    surface.State = 1;
    line.DrawWithStatus(surface, true);
    EXPECT_TRUE(HasText("XX"));
}

TEST_F(SdSurfaceLineTest, ThePlainScaleStatusForm)
{
    line.SetNeutralPosition(-0.08);
    line.DrawWithStatusPlainScale(0.0f, 0, 0, 0, false);
    EXPECT_FALSE(HasTick(150));
    EXPECT_FALSE(HasTick(153));
    const auto ends = Frames();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].pen.colour, EcamWhite);
    EXPECT_EQ(ends[0].box.top, 100);
    EXPECT_EQ(Lines()[0].pen.colour, EcamAmber);
    EXPECT_EQ(BaseX(), 140);
}

} // namespace
