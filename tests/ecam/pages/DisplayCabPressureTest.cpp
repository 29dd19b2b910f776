// The CAB PRESS page: pack triangles, manual outflow valves, the landing elevation mode, the
// system legends of the outline and the page's own seven steps.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayCabPressure.h"

#include <cmath>

namespace {

// Records which steps run through the virtual table.
class CountingPage : public DisplayCabPressure {
public:
    // The overrides count and do not call the base step. If Update reached them through the
    // virtual table, the outflow and landing elevation texts would be missing as well.
    void UpdateOutflowValves(const SdPageDataBlock*) override { ++Overridden; }
    void UpdateLandingElevation(const SdPageDataBlock*) override { ++Overridden; }
    int Overridden = 0;
};

// `press` refers into the heap that the page reads, and the page is initialised once per test. The
// helpers look for lines by start point and pen colour, and for texts by content and colour.
class DisplayCabPressureTest : public EcamContextFixture {
protected:
    DisplayCabPressureTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // Colours of the lines drawn inside the item's rectangle.
    bool LineIn(const plat::Rect& box, plat::Colour colour) const
    {
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom &&
                r.pen.colour == colour) {
                return true;
            }
        }
        return false;
    }
    // Counts exact matches of text and colour together, because MAN can come from both outflow
    // valves and from the landing elevation.
    size_t Count(const char* text, plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, text) == 0 && t.textColour == colour ? 1 : 0;
        }
        return n;
    }

    SdCabPressView& press = heap->cockpit.SdPageData.CabPress;
    DisplayCabPressure page;
};

TEST_F(DisplayCabPressureTest, PackTrianglesAreGreenWithAnyFlow)
{
    // Flow is treated as a yes or no: 1 and 255 both give green, so the page must test for
    // non-zero and not for a particular value.
    const struct {
        uint8_t flow;
        plat::Colour colour;
    } kCases[] = {{0, EcamWhite}, {1, EcamGreen}, {255, EcamGreen}};
    for (const auto& c : kCases) {
        press.Pack1Flow = c.flow;
        press.Pack2Flow = c.flow;
        // Lines are recorded with a pen colour, so the expected text colour is converted before
        // the comparison.
        const plat::Colour pen = PenColourOf(c.colour);
        Update();
        for (int k = 0; k < 2; ++k) {
            const plat::Rect box = page.GetPack(k).Triangle.GetRect();
            EXPECT_TRUE(LineIn(box, pen)) << int(c.flow) << " pack " << k;
        }
        EXPECT_EQ(Text("PACK 1").textColour, EcamWhite);
    }
}

TEST_F(DisplayCabPressureTest, ManualPressurisationShowsManOnBothOutflowValves)
{
    // Mode 0 is the manual one and puts one MAN on each outflow valve. AUTO still appears, since
    // the landing elevation has its own manual flag, which is not set here.
    press.CabPressMode = 0;
    Update();
    EXPECT_EQ(Count("MAN", EcamGreen), 2u);
    EXPECT_TRUE(HasText("AUTO"));
    // Any non-zero mode counts as automatic, even with all bits set.
    for (uint32_t mode : {1u, 0xFFFFFFFFu}) {
        press.CabPressMode = mode;
        Update();
        EXPECT_EQ(Count("MAN", EcamGreen), 0u) << mode;
    }
}

TEST_F(DisplayCabPressureTest, AManualLandingElevationStillShowsTheValue)
{
    // An automatic mode keeps MAN off the outflow valves, so the MAN found below can only come
    // from the landing elevation.
    press.CabPressMode = 1;
    // The value is held in metres and shown in feet: 100 x 3.2808 gives 328.
    press.LandingElevation = 100.0f;
    press.LandingElevationManual = 1;
    Update();
    EXPECT_EQ(Text("MAN").textColour, EcamGreen);
    EXPECT_FALSE(HasText("AUTO"));
    EXPECT_TRUE(HasText("LDG ELEV"));
    EXPECT_TRUE(HasText("328"));
}

TEST_F(DisplayCabPressureTest, OpeningsOutsideTheScaleKeepTheNeedleAtItsEnds)
{
    press.CabPressMode = 1;
    std::vector<plat::DcRecord> ends[2];
    // The first pair lies on the ends of the scale and the second beyond them. If the needle is
    // held at its ends, both frames consist of the same lines.
    const float kOpenings[][2] = {{1.0f, 0.0f}, {7.5f, -3.0f}};
    for (int k = 0; k < 2; ++k) {
        press.ForwardOutflowOpening = kOpenings[k][0];
        press.AftOutflowOpening = kOpenings[k][1];
        Update();
        ends[k] = Lines();
    }
    // The sizes have to agree first, because the loop indexes both frames with the same i.
    ASSERT_EQ(ends[0].size(), ends[1].size());
    for (size_t i = 0; i < ends[0].size(); ++i) {
        EXPECT_EQ(ends[0][i].to, ends[1][i].to) << i;
    }
}

TEST_F(DisplayCabPressureTest, TheSystemLegendsFollowActiveAndFault)
{
    // With both systems active SYS 1 is the legend shown and SYS 2 is left out.
    press.PressSys1Active = press.PressSys2Active = 1;
    Update();
    EXPECT_EQ(Count("SYS 1", EcamGreen), 1u);
    EXPECT_FALSE(HasText("SYS 2"));
    press.PressSys2Active = 0;
    press.PressSys1Fault = 1;
    Update();
    EXPECT_EQ(Count("SYS 1", EcamAmber), 1u);
}

TEST_F(DisplayCabPressureTest, StatusSixBlanksOnlyTheValue)
{
    // Compares the first three characters only. 1000 m is 3280.8 ft, so the check holds whether
    // the page shows 3280 or 3281.
    const auto altitudeShown = [this] {
        for (const plat::DcRecord& t : Texts()) {
            if (std::strncmp(t.text, "328", 3) == 0) {
                return true;
            }
        }
        return false;
    };
    press.CabinAltitude = SdStatusValue{1000.0f, 0};
    Update();
    EXPECT_TRUE(altitudeShown());
    // An equal number of lines before and after shows that status 6 takes away the number while
    // the gauge is still drawn.
    const size_t lines = Lines().size();
    press.CabinAltitude.Status = 6;
    Update();
    EXPECT_FALSE(altitudeShown());
    EXPECT_EQ(Lines().size(), lines);
    EXPECT_TRUE(HasText("CAB ALT"));
}

TEST_F(DisplayCabPressureTest, UpdateRunsItsOwnStepsWhateverADerivedPageOverrides)
{
    CountingPage derived;
    derived.Initialise(context);
    // Manual mode makes the page's own outflow step visible as two MAN texts, which proves that it
    // ran in place of the override.
    press.CabPressMode = 0;
    dc.Clear();
    derived.Update();
    EXPECT_EQ(derived.Overridden, 0);
    EXPECT_EQ(Count("MAN", EcamGreen), 2u);
    EXPECT_TRUE(HasText("LDG ELEV"));
}

TEST_F(DisplayCabPressureTest, BadNumbersDrawWithoutFault)
{
    // Besides NaN and the infinities, 3e38 is close to the largest float of about 3.4e38, so a
    // conversion to feet in float would overflow. The test asks for a completed update with its
    // title, not for particular values.
    for (float v : {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f}) {
        press.LandingElevation = press.ForwardOutflowOpening = press.AftOutflowOpening = v;
        press.CabinAltitude = press.CabinVs = press.CabinDeltaP = SdStatusValue{v, -3};
        Update();
        EXPECT_TRUE(HasText("CAB PRESS")) << v;
    }
}

} // namespace
