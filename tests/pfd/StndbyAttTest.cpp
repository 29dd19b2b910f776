// The standby attitude indicator: the attitude indicator's placement, the clamps, the circle and
// the aircraft symbol, and the red flag mark.
#include "StandbyFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "pfd/StndbyAtt.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace {

class Attitude : public StandbyFixture {
protected:
    Attitude()
    {
        const SideDisplayContext c = Context(100, 50, 200, 200);
        att.Initialise(&c);
    }
    // Clears the record before drawing, so the expectations that follow count the lines and arcs
    // of one draw only.
    void DrawWith(double pitch, double roll)
    {
        block.Pitch = pitch;
        block.Roll = roll;
        dc.Clear();
        att.Draw(&block);
    }
    StndbyAtt att;
};

TEST_F(Attitude, BallIsSeventyPixelsInItsArea)
{
    // 19 % of the 800-unit page at the display scale, 10 % in from the area's corner.
    EXPECT_EQ(att.GetSquare().right - att.GetSquare().left, 70);
    EXPECT_EQ(att.GetSquare().left, 100 + 37);
    EXPECT_EQ(att.GetSquare().top, 50 + 37);
    EXPECT_EQ(att.GetAdi().GetBall()->GetDiameter(), 70);
}

TEST_F(Attitude, PitchAndRollAreClamped)
{
    // The ball's pitch is not the block's number: 40 gives 64 and -20 gives -30, so the two ends
    // differ. Roll is held evenly, 90 to 70 and -90 to -70.
    DrawWith(40.0, 90.0);
    EXPECT_EQ(att.GetAdi().GetBall()->GetPitch(), 64.0);
    EXPECT_EQ(att.GetAdi().GetBall()->GetRoll(), 70.0);
    DrawWith(-20.0, -90.0);
    EXPECT_EQ(att.GetAdi().GetBall()->GetPitch(), -30.0);
    EXPECT_EQ(att.GetAdi().GetBall()->GetRoll(), -70.0);
}

TEST_F(Attitude, CircleSymbolAndFlag)
{
    // A flag value of 1 leaves the red mark out and 0 draws it, so both values are drawn in turn.
    block.AttitudeFlag = 1;
    DrawWith(0.0, 0.0);
    EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamRed).empty());
    // The sphere, then the black circle of width index 10 and the five symbol lines.
    int32_t arcs = 0;
    for (const plat::DcRecord& r : Of(plat::DcOp::Arc, EcamBlack)) {
        // Only an arc whose box starts at the square's left edge counts, which keeps other black
        // arcs out of the sum.
        arcs += r.box.left == att.GetSquare().left ? 1 : 0;
    }
    EXPECT_EQ(arcs, 1);
    const plat::Point c = att.GetCentre();
    int32_t symbol = 0;
    for (const plat::DcRecord& r : Of(plat::DcOp::LineTo, EcamBlack)) {
        // A symbol line has both ends within 7 pixels of the centre's height. The conditional
        // covers the whole && expression, so each line adds 1 or 0.
        symbol += std::abs(r.from.y - c.y) <= 7 && std::abs(r.to.y - c.y) <= 7 ? 1 : 0;
    }
    EXPECT_EQ(symbol, 5);
    block.AttitudeFlag = 0;
    DrawWith(0.0, 0.0);
    const std::vector<plat::DcRecord> flag = Of(plat::DcOp::LineTo, EcamRed);
    // Must stop the test when the count is wrong, because flag[0] is read next.
    ASSERT_EQ(flag.size(), 1u);
    EXPECT_EQ(flag[0].from.x, c.x + 25);
    EXPECT_EQ(flag[0].to.y, c.y - 15);
}

TEST_F(Attitude, HostileAttitudeDrawsSafely)
{
    // NaN compares false with everything, so a clamp made of plain comparisons can let it through.
    // The test passes when every draw returns.
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1.0e30, -1.0e30}) {
        DrawWith(v, v);
    }
    SUCCEED();
}

TEST_F(Attitude, RegistersItsStringsAndTheIndicators)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    att.RegisterRevision();
    CloseConfigReport();
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    EXPECT_NE(content.str().find("StndbyAtt.cpp"), std::string::npos);
    EXPECT_NE(content.str().find("StndbyAtt.h"), std::string::npos);
    // Registering the standby indicator must also register the attitude indicator it holds.
    EXPECT_NE(content.str().find("Adi.cpp"), std::string::npos);
}

} // namespace
