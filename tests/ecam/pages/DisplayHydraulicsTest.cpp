// The A330 HYD page: the pressure rounding in single precision, the names and triangles by each
// system's pressure flag, and the columns from their own records.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayHydraulics.h"

#include <bit>
#include <cmath>

namespace {

class DisplayHydraulicsTest : public EcamContextFixture {
protected:
    DisplayHydraulicsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    plat::DcRecord NameAt(DisplayHydraulics::Column c, const char* name)
    {
        const plat::Point at = page.GetNamePoint(c);
        plat::DcRecord found;
        for (const plat::DcRecord& t : Texts()) {
            if (std::strcmp(t.text, name) == 0 && t.from.y == at.y &&
                std::abs(t.from.x + display.GetTextWidth(213, name) / 2 - at.x) <= 1) {
                found = t;
            }
        }
        return found;
    }

    SdHydView& hyd = heap->cockpit.SdPageData.Hyd;
    DisplayHydraulics page;
};

TEST_F(DisplayHydraulicsTest, PressuresAreRoundedToTenPsiInSinglePrecision)
{
    EXPECT_EQ(std::bit_cast<uint32_t>(DisplayHydraulics::kPsiPerBar), 0x4168105Eu);
    const struct {
        float bar;
        float shown;
    } kCases[] = {{206.84f, 3000.0f}, {207.2f, 3010.0f}, {0.3f, 0.0f}, {0.0f, 0.0f}, {-0.03f, 0.0f}};
    for (const auto& c : kCases) {
        EXPECT_EQ(DisplayHydraulics::RoundedPressure(c.bar), c.shown) << c.bar;
    }
    // A pressure of -1 psi or less, no number or beyond any readout is no number: its readout
    // fails.
    for (const float bar : {-0.3f, -50.0f, std::nanf(""), 3e38f, -3e38f}) {
        EXPECT_TRUE(std::isnan(DisplayHydraulics::RoundedPressure(bar))) << bar;
    }
    hyd.Systems[1].Pressure = 207.2f;
    hyd.Systems[2].Pressure = 206.84f;
    Update();
    EXPECT_EQ(Text("3010").textColour, EcamGreen);
    EXPECT_EQ(Text("3000").textColour, EcamGreen);
}

TEST_F(DisplayHydraulicsTest, AStatusThatHidesTheValueHidesTheRoundedOne)
{
    hyd.Systems[0].Pressure = 206.84f;
    hyd.Systems[0].PressureStatus = 1;
    Update();
    EXPECT_FALSE(HasText("3000"));
    hyd.Systems[0].PressureStatus = 4;
    Update();
    EXPECT_EQ(Text("3000").textColour, EcamAmber);
}

TEST_F(DisplayHydraulicsTest, AllZeroIsAmberAcrossWithGreenZeros)
{
    Update();
    using C = DisplayHydraulics;
    EXPECT_EQ(NameAt(C::GreenLeft, "GREEN").textColour, EcamAmber);
    EXPECT_EQ(NameAt(C::Blue, "BLUE").textColour, EcamAmber);
    EXPECT_EQ(NameAt(C::Yellow, "YELLOW").textColour, EcamAmber);
    EXPECT_EQ(NameAt(C::GreenRight, "GREEN").textColour, EcamAmber);
    for (int s = 0; s < DisplayHydraulics::kPressures; ++s) {
        EXPECT_EQ(ColourIn(page.GetTriangle(s).GetRect()), amber) << s;
    }
    EXPECT_EQ(LastText("1").textColour, EcamAmber);
    EXPECT_EQ(LastText("2").textColour, EcamAmber);
    EXPECT_EQ(CountText("LO AIR"), 3u);
    EXPECT_EQ(CountText("PRESS"), 3u);
    EXPECT_EQ(CountText("ELEC"), 3u);
    EXPECT_EQ(LastText("ELEC").textColour, EcamAmber);
    int32_t greenZeros = 0;
    for (const plat::DcRecord& t : Texts()) {
        greenZeros += std::strcmp(t.text, "0") == 0 && t.textColour == EcamGreen ? 1 : 0;
    }
    EXPECT_EQ(greenZeros, 3);
    for (int c = 0; c < DisplayHydraulics::kColumns; ++c) {
        EXPECT_EQ(LineColour(page.GetColumn(static_cast<DisplayHydraulics::Column>(c)).GetUpperLine()), amber) << c;
    }
    EXPECT_EQ(Text("PSI").textColour, EcamCyan);
    EXPECT_EQ(Text("HYD").textColour, EcamWhite);
}

TEST_F(DisplayHydraulicsTest, BothGreenNamesFollowTheLeftRecord)
{
    hyd.Systems[0].Pressurised = 1;
    hyd.Systems[0].UpperLineGreen = 1;
    Update();
    EXPECT_EQ(NameAt(DisplayHydraulics::GreenLeft, "GREEN").textColour, EcamWhite);
    EXPECT_EQ(NameAt(DisplayHydraulics::GreenRight, "GREEN").textColour, EcamWhite);
    EXPECT_EQ(ColourIn(page.GetTriangle(0).GetRect()), green);
    EXPECT_EQ(LineColour(page.GetColumn(DisplayHydraulics::GreenLeft).GetUpperLine()), green);
    EXPECT_EQ(LineColour(page.GetColumn(DisplayHydraulics::GreenRight).GetUpperLine()), amber);
}

TEST_F(DisplayHydraulicsTest, NameAnchorsStandAboveTheColumns)
{
    const double kUp[DisplayHydraulics::kColumns] = {60, 90, 90, 60};
    for (int c = 0; c < DisplayHydraulics::kColumns; ++c) {
        plat::Point top;
        page.GetColumn(static_cast<DisplayHydraulics::Column>(c)).GetTopCentre(top);
        const plat::Point name = page.GetNamePoint(static_cast<DisplayHydraulics::Column>(c));
        EXPECT_EQ(name.x, top.x) << c;
        EXPECT_EQ(name.y, top.y - static_cast<int32_t>(kUp[c])) << c;
    }
}

} // namespace
