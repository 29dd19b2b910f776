// The standby altimeter: counter digits and their colours, the flag window, the barometric setting
// and the needle with its erase.
#include "StandbyFixture.h"

#include "app/EcamColours.h"
#include "base/text/ConfigControl.h"
#include "pfd/StndbyAlt.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

constexpr double kFoot = 0.3048000000012192;

class Altimeter : public StandbyFixture {
protected:
    Altimeter()
    {
        const SideDisplayContext c = Context(20, 30, 78, 78);
        alt.Initialise(&c);
        block.AltimeterFlag = 1;
        block.BaroSetting = 1013;
    }
    void DrawAt(double feet)
    {
        block.Altitude = feet * kFoot;
        dc.Clear();
        alt.Draw(&block);
    }
    StndbyAlt alt;
};

TEST_F(Altimeter, LayoutFromItsArea)
{
    EXPECT_EQ(alt.GetNeedle().GetCentre().x, 20 + 39);
    EXPECT_EQ(alt.GetNeedle().GetRadius(), 78 * 100 / 320);
    EXPECT_EQ(alt.GetClearRect().left, 18);
    EXPECT_EQ(alt.GetClearRect().bottom, 30 + 78 + 2);
}

TEST_F(Altimeter, LeadingZerosAreBlack)
{
    DrawAt(9500.0);
    ASSERT_EQ(Texts().size(), 4u);
    EXPECT_EQ(Texts()[0], "0");
    EXPECT_EQ(FindText("0")->textColour, EcamBlack);
    EXPECT_EQ(FindText("9")->textColour, EcamWhite);
    EXPECT_EQ(FindText("500")->textColour, EcamWhite);
    EXPECT_TRUE(HasText("1013"));
    // 9500 ft: the needle points down.
    EXPECT_NEAR(alt.GetNeedle().GetPreviousAngle(), 0.0, 1e-9);
    DrawAt(500.0);
    EXPECT_EQ(Texts()[0], "0");
    EXPECT_EQ(Texts()[1], "0");
    EXPECT_EQ(FindText("0")->textColour, EcamBlack);
    EXPECT_EQ(dc.At(dc.Find(plat::DcOp::TextOut, dc.Find(plat::DcOp::TextOut) + 1)).textColour, EcamBlack);
    DrawAt(12345.0);
    EXPECT_EQ(Texts()[0], "1");
    EXPECT_EQ(FindText("1")->textColour, EcamWhite);
}

TEST_F(Altimeter, NegativeAltitudeShowsAMinusAndTurnsTheNeedle)
{
    DrawAt(-500.0);
    EXPECT_EQ(Texts()[0], "-");
    EXPECT_EQ(FindText("-")->textColour, EcamWhite);
    EXPECT_NEAR(alt.GetNeedle().GetPreviousAngle() * 180.0 / 3.14159265358979323846, 360.0, 1e-6);
    DrawAt(-250.0);
    EXPECT_NEAR(alt.GetNeedle().GetPreviousAngle() * 180.0 / 3.14159265358979323846, 270.0, 1e-6);
}

TEST_F(Altimeter, NeedleAngles)
{
    EXPECT_NEAR(StndbyAlt::NeedleAngle(0.0), 3.14159265358979323846, 1e-12);
    EXPECT_NEAR(StndbyAlt::NeedleAngle(250.0), 90.0 * 0.017453292519943295, 1e-12);
    EXPECT_NEAR(StndbyAlt::NeedleAngle(750.0), -90.0 * 0.017453292519943295, 1e-12);
    EXPECT_NEAR(StndbyAlt::NeedleAngle(1250.0), 90.0 * 0.017453292519943295, 1e-9);
}

TEST_F(Altimeter, EachDrawFirstPaintsThePreviousNeedleBlack)
{
    DrawAt(250.0);
    DrawAt(750.0);
    const std::vector<plat::DcRecord> black = Of(plat::DcOp::LineTo, EcamBlack);
    ASSERT_FALSE(black.empty());
    // The first line of the needle's part: from the centre to where the 250 ft needle pointed.
    const plat::Point c = alt.GetNeedle().GetCentre();
    const int32_t r = alt.GetNeedle().GetRadius();
    bool erased = false;
    for (const plat::DcRecord& line : black) {
        erased = erased || (line.from.x == c.x && line.from.y == c.y && line.to.x == c.x + r && line.to.y == c.y);
    }
    EXPECT_TRUE(erased);
    // The new needle: white outer half to the left, grey inner half.
    const std::vector<plat::DcRecord> white = Of(plat::DcOp::LineTo, EcamWhite);
    bool needle = false;
    for (const plat::DcRecord& line : white) {
        needle = needle || (line.to.x == c.x - r && line.to.y == c.y);
    }
    EXPECT_TRUE(needle);
    EXPECT_EQ(Of(plat::DcOp::LineTo, EcamDarkGrey).size(), 1u);
}

// The old needle is erased before anything is drawn, the counter after the new needle: at
// 10,000 ft neither the erase nor the needle cuts the counter's "000".
TEST_F(Altimeter, TheCounterIsDrawnAfterTheNeedleAndItsErase)
{
    DrawAt(9000.0);
    DrawAt(10000.0);
    int32_t lastNeedle = -1;
    int32_t firstText = dc.Count();
    for (int32_t i = 0; i < dc.Count(); ++i) {
        const plat::DcRecord& r = dc.At(i);
        const plat::Point c = alt.GetNeedle().GetCentre();
        if (r.op == plat::DcOp::LineTo && r.from.x == c.x && r.from.y == c.y) {
            lastNeedle = i;
        }
        if (r.op == plat::DcOp::TextOut && firstText == dc.Count()) {
            firstText = i;
        }
    }
    ASSERT_GE(lastNeedle, 0);
    EXPECT_LT(lastNeedle, firstText);
    EXPECT_TRUE(HasText("000"));
}

// An altitude that is no number or none an aircraft flies at: the flag, no digits, no needle.
TEST_F(Altimeter, HostileAltitudeShowsTheFlag)
{
    for (const double feet : {std::numeric_limits<double>::quiet_NaN(), 1.0e9, -1.0e9}) {
        DrawAt(feet);
        EXPECT_FALSE(HasText("00000") || HasText("000") || HasText("0")) << feet;
        int red = 0;
        for (const plat::DcRecord& r : Of(plat::DcOp::FillRect, EcamRed)) {
            red += r.box.left == alt.GetFlagWindow().left ? 1 : 0;
        }
        EXPECT_EQ(red, 1) << feet;
        EXPECT_TRUE(Of(plat::DcOp::LineTo, EcamWhite).empty() ||
                    Of(plat::DcOp::LineTo, EcamDarkGrey).empty()) << feet;
    }
}

TEST_F(Altimeter, RedWindowWhileTheFlagIsClearAndBlackOnceWhenItSets)
{
    const plat::Rect window = alt.GetFlagWindow();
    const auto fills = [&](plat::Colour colour) {
        int n = 0;
        for (const plat::DcRecord& r : Of(plat::DcOp::FillRect, colour)) {
            n += r.box.left == window.left && r.box.top == window.top ? 1 : 0;
        }
        return n;
    };
    block.AltimeterFlag = 0;
    DrawAt(1000.0);
    EXPECT_EQ(fills(EcamRed), 1);
    DrawAt(1000.0);
    EXPECT_EQ(fills(EcamRed), 1);
    block.AltimeterFlag = 1;
    DrawAt(1000.0);
    EXPECT_EQ(fills(EcamRed), 0);
    EXPECT_EQ(fills(EcamBlack), 1);
    DrawAt(1000.0);
    EXPECT_EQ(fills(EcamBlack), 0);
}

TEST_F(Altimeter, NothingWhileInhibitedOrNotInitialised)
{
    StndbyAlt fresh;
    fresh.Draw(&block);
    alt.SetInhibited(true);
    DrawAt(1000.0);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(Altimeter, HostileValuesAreCutToTheirBuffers)
{
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 1.0e30, -1.0e30}) {
        block.Altitude = v;
        block.Airspeed = v;
        block.BaroSetting = -2147483647 - 1;
        dc.Clear();
        alt.Draw(&block);
        for (const std::string& t : Texts()) {
            EXPECT_LE(t.size(), 5u);
        }
    }
}

TEST_F(Altimeter, RegistersItsStrings)
{
    ResetRevisionRegistry();
    TempFolder folder;
    const std::string path = folder.Path("config.txt");
    ASSERT_TRUE(OpenConfigReport(path.c_str()));
    alt.RegisterRevision();
    CloseConfigReport();
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    EXPECT_NE(content.str().find("StndbyAlt.cpp"), std::string::npos);
    EXPECT_NE(content.str().find("StndbyAlt.h"), std::string::npos);
}

} // namespace
