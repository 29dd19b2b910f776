// The standby airspeed indicator: needle angles, one turn per 460 kt, and the erase of the last
// needle.
#include "StandbyFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "pfd/StndbyAsi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Metres per second in one knot, so 115 kt goes into the block as about 59.16.
constexpr double kKnot = 1.0 / 1.94384;

class Airspeed : public StandbyFixture {
protected:
    Airspeed()
    {
        const SideDisplayContext c = Context(10, 10, 79, 79);
        asi.Initialise(&c);
    }
    // Clears the record before drawing, so the last white line belongs to this draw and its end is
    // the needle's tip. back() needs at least one white line. The indicator keeps its needle
    // between calls, so the order of calls matters.
    plat::Point TipAt(double knots)
    {
        block.Airspeed = knots * kKnot;
        dc.Clear();
        asi.Draw(&block);
        return Of(plat::DcOp::LineTo, EcamWhite).back().to;
    }
    StndbyAsi asi;
};

TEST_F(Airspeed, NeedleTurnsOncePer460Knots)
{
    // Integer division: 7900 / 360 gives a radius of 21 pixels.
    EXPECT_EQ(asi.GetNeedle().GetRadius(), 79 * 100 / 360);
    const plat::Point c = asi.GetNeedle().GetCentre();
    const int32_t r = asi.GetNeedle().GetRadius();
    const plat::Point up = TipAt(0.0);
    EXPECT_EQ(up.x, c.x);
    EXPECT_EQ(up.y, c.y - r);
    // 115 kt is a quarter of 460 and points right; 230 kt is half and points down, where y is
    // larger.
    const plat::Point right = TipAt(115.0);
    EXPECT_EQ(right.x, c.x + r);
    const plat::Point down = TipAt(230.0);
    EXPECT_EQ(down.y, c.y + r);
    const plat::Point again = TipAt(460.0);
    EXPECT_EQ(again.x, up.x);
    EXPECT_EQ(again.y, up.y);
}

TEST_F(Airspeed, EachDrawFirstPaintsThePreviousNeedleBlack)
{
    TipAt(115.0);
    TipAt(0.0);
    const plat::Point c = asi.GetNeedle().GetCentre();
    // The second TipAt cleared the record, so record 0 opens the 0 kt draw. It must retrace the
    // 115 kt needle, which pointed right.
    const plat::DcRecord& first = dc.At(0);
    EXPECT_EQ(first.pen.colour, EcamBlack);
    EXPECT_EQ(first.from.x, c.x);
    EXPECT_EQ(first.to.x, c.x + asi.GetNeedle().GetRadius());
}

TEST_F(Airspeed, HostileSpeedsAndInhibit)
{
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1.0e30,
                           -1.0e30}) {
        block.Airspeed = v;
        asi.Draw(&block);
    }
    asi.SetInhibited(true);
    dc.Clear();
    asi.Draw(&block);
    // An inhibited indicator records nothing at all, not even the black line over its last needle.
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(Airspeed, RegistersItsStrings)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    asi.RegisterRevision();
    CloseConfigReport();
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    EXPECT_NE(content.str().find("StndbyAsi.cpp"), std::string::npos);
    EXPECT_NE(content.str().find("StndbyAsi.h"), std::string::npos);
}

} // namespace
