// The course pointer, dots, deviation bar, cross bar and TO/FROM arrowhead of the ROSE ILS and VOR
// pages, at full scale: item centre (400, 400), rose radius 304, pen 8, bar half-length 96,
// cross-bar half-length 24.
#include "NdFixture.h"

#include "app/EcamColours.h"
#include "nd/LateralDeviation.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kRadius = 304;

class LateralDeviationTest : public NdFixture {
protected:
    LateralDeviationTest()
    {
        ItemPlacement place;
        place.WidthPercent = 100;
        place.HeightPercent = 100;
        place.Scale = 1.0;
        place.Surface = &display;
        item.SetPlacement(place);
    }

    void Draw(double deviation, double course, uint8_t kind, bool valid, bool to = false, double heading = 0.0)
    {
        dc.Clear();
        item.Draw(LateralDeviationRecord{deviation, course, heading, kind, static_cast<uint8_t>(valid ? 1 : 0),
                                         static_cast<uint8_t>(to ? 1 : 0), kRadius});
    }
    int32_t Count(plat::DcOp op) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            n += dc.At(i).op == op ? 1 : 0;
        }
        return n;
    }
    // The centres of the circles drawn.
    std::vector<plat::Point> Dots() const
    {
        std::vector<plat::Point> out;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            const plat::Rect& b = dc.At(i).box;
            if (dc.At(i).op == plat::DcOp::Ellipse) {
                out.push_back(plat::Point{(b.left + b.right) / 2, (b.top + b.bottom) / 2});
            }
        }
        return out;
    }

    LateralDeviation item;
};

TEST_F(LateralDeviationTest, TheSizesComeFromThePage)
{
    EXPECT_EQ(item.GetItemCentre().x, 400);
    EXPECT_EQ(item.GetItemCentre().y, 400);
    EXPECT_EQ(item.GetPenWidth(), 8);
    EXPECT_EQ(item.GetBarHalfLength(), 96);
    EXPECT_EQ(item.GetCrossBarHalfLength(), 24);
}

TEST_F(LateralDeviationTest, ACourseOnTheHeadingStandsUpright)
{
    Draw(0.0, 0.0, LateralDeviation::kIls, true);
    EXPECT_TRUE(HasLine({400, 96}, {400, 279})) << "head, from the radius to 0.4 of it";
    EXPECT_TRUE(HasLine({400, 704}, {400, 521})) << "tail";
    EXPECT_TRUE(HasLine({400, 304}, {400, 496})) << "the bar, vertical";
    EXPECT_TRUE(HasLine({424, 248}, {376, 248})) << "the cross bar, half way out on the head";
    const std::vector<plat::Point> dots = Dots();
    ASSERT_EQ(dots.size(), 4u);
    for (const plat::Point& dot : dots) {
        EXPECT_EQ(dot.y, 400) << "the dots lie across the pointer";
    }
    EXPECT_EQ(item.GetOuterDot(), 150);
    EXPECT_EQ(item.GetInnerDot(), 76);
    EXPECT_EQ(dc.At(dc.Find(plat::DcOp::LineTo)).pen.colour, PenColourOf(EcamMagenta));
}

// The cross bar sits on the head half way out, not on its mirror image: at 90 degrees right the
// mirrored point would lie on the tail, left of the centre.
TEST_F(LateralDeviationTest, NinetyDegreesRightCrossesTheHeadRightOfTheCentre)
{
    Draw(0.0, 90.0, LateralDeviation::kVor, false);
    EXPECT_NEAR(item.GetPointerDegrees(), 0.0, 1e-9) << "the pointer lies along the screen's x axis";
    EXPECT_TRUE(HasLine({704, 400}, {521, 400})) << "head, horizontal to the right";
    EXPECT_TRUE(HasLine({96, 400}, {279, 400})) << "tail";
    EXPECT_TRUE(HasLine({552, 376}, {552, 424})) << "cross bar across the head";
    EXPECT_FALSE(HasLine({248, 376}, {248, 424}));
    for (const plat::Point& dot : Dots()) {
        EXPECT_EQ(dot.x, 400) << "the dots stand vertical";
    }
    EXPECT_EQ(dc.At(dc.Find(plat::DcOp::LineTo)).pen.colour, PenColourOf(EcamCyan));
}

// An oblique course: the cross bar's centre is the head point half way out.
TEST_F(LateralDeviationTest, TheCrossBarStaysOnAnObliquePointer)
{
    Draw(0.0, 30.0, LateralDeviation::kIls, false);
    // point(152, 30 degrees) = (75, 131): the head half way out at (475, 269).
    const plat::DcRecord& cross = dc.At(dc.Count() - 1);
    EXPECT_EQ((cross.from.x + cross.to.x) / 2, 475);
    EXPECT_EQ((cross.from.y + cross.to.y) / 2, 269);
}

TEST_F(LateralDeviationTest, FullScaleDeviationsReachTheOuterDot)
{
    struct Case {
        double deviation;
        uint8_t kind;
        int32_t barX;
    };
    const Case cases[] = {
        {1.6, LateralDeviation::kIls, 250},  {-1.6, LateralDeviation::kIls, 550}, {0.8, LateralDeviation::kIls, 325},
        {10.0, LateralDeviation::kVor, 250}, {5.0, LateralDeviation::kVor, 325},  {-5.0, LateralDeviation::kVor, 475},
    };
    for (const Case& c : cases) {
        Draw(c.deviation, 0.0, c.kind, true);
        EXPECT_TRUE(HasLine({c.barX, 304}, {c.barX, 496})) << c.deviation << " kind " << int(c.kind);
    }
}

TEST_F(LateralDeviationTest, TheVorArrowheadPointsToOrFromTheStation)
{
    Draw(5.0, 0.0, LateralDeviation::kVor, true, true);
    EXPECT_TRUE(HasLine({325, 304}, {334, 320})) << "TO: at the upper end, pointing up";
    EXPECT_TRUE(HasLine({325, 304}, {316, 320}));
    Draw(5.0, 0.0, LateralDeviation::kVor, true, false);
    EXPECT_TRUE(HasLine({325, 496}, {316, 480})) << "FROM: at the lower end, pointing down";
    EXPECT_TRUE(HasLine({325, 496}, {334, 480}));
    Draw(5.0, 0.0, LateralDeviation::kIls, true, true);
    EXPECT_EQ(Count(plat::DcOp::LineTo), 4) << "an ILS has no arrowhead";
}

TEST_F(LateralDeviationTest, AnInvalidDeviationDrawsPointerCrossBarAndDotsOnly)
{
    Draw(5.0, 0.0, LateralDeviation::kVor, false, true);
    EXPECT_EQ(Count(plat::DcOp::LineTo), 3);
    EXPECT_EQ(Count(plat::DcOp::Ellipse), 4);
}

TEST_F(LateralDeviationTest, HostileAnglesDrawNothingWild)
{
    Draw(std::nan(""), std::nan(""), LateralDeviation::kVor, true, true, 1e300);
    for (int32_t i = 0; i < dc.Count(); ++i) {
        EXPECT_GT(dc.At(i).from.x, -2000);
        EXPECT_LT(dc.At(i).from.x, 2000);
    }
}

} // namespace
