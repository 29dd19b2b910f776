// The A320-family CRUISE page: the held A330 page in this page's places, the arrow limits, the
// hidden cabin values, the engine values and the engine page's items that never show here.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_Crz.h"

namespace {

class A320_CrzTest : public EcamContextFixture {
protected:
    A320_CrzTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    size_t LinesIn(const plat::Rect& box) const
    {
        size_t n = 0;
        for (const plat::DcRecord& r : Lines()) {
            n += r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom ? 1 : 0;
        }
        return n;
    }

    SdA320CrzView& crz = heap->cockpit.SdPageData.A320Crz;
    A320_Crz page;
};

TEST_F(A320_CrzTest, TheArrowNeedsMoreThanATenthInSinglePrecision)
{
    crz.VsArrowMode = 1;
    const plat::Rect arrow = page.GetCruise().GetVsArrow().GetRect();
    const struct {
        float vs;
        bool drawn;
        bool up;
    } kCases[] = {{0.1f, false, false}, {0.11f, true, true}, {-0.2f, true, false}, {-0.1f, false, false}};
    for (const auto& k : kCases) {
        crz.CabinVs.Value = k.vs;
        Update();
        EXPECT_EQ(LinesIn(arrow) > 0, k.drawn) << k.vs;
        if (!k.drawn) {
            continue;
        }
        bool toTop = false;
        for (const plat::DcRecord& r : Lines()) {
            toTop = toTop || (r.to.y <= arrow.top + 1 && r.to.x >= arrow.right - 1);
        }
        EXPECT_EQ(toTop, k.up) << k.vs;
    }
}

TEST_F(A320_CrzTest, StatusSixHidesTheCabinValuesNotTheirTexts)
{
    crz.CabinVs = SdStatusValue{-1.5f, 6};
    crz.CabinAltitude = SdStatusValue{1830.0f, 0};
    Update();
    EXPECT_TRUE(HasText("CAB V/S"));
    EXPECT_TRUE(HasText("FT/MIN"));
    EXPECT_EQ(Text("FT/MIN").textColour, EcamCyan);
    EXPECT_FALSE(HasText("-295"));
    EXPECT_TRUE(HasText("6003"));
    crz.CabinVs.Status = 0;
    crz.CabinAltitude.Status = 6;
    Update();
    EXPECT_EQ(Text("-295").textColour, EcamGreen);
    EXPECT_FALSE(HasText("6003"));
    EXPECT_TRUE(HasText("CAB ALT"));
}

TEST_F(A320_CrzTest, EngineValuesAndVibrationsComeFromThisPagesLayout)
{
    crz.Oil1 = SdStatusValue{13.5f, 4};
    crz.Oil2 = SdStatusValue{12.0f, 0};
    crz.FuelUsed1 = SdStatusValue{1250.0f, 0};
    crz.Vibration.Engine2N1 = SdStatusValue{0.2f, 0};
    Update();
    // Tenths values: the whole part, then its tenths digit.
    EXPECT_EQ(Text("13").textColour, EcamAmber);
    EXPECT_EQ(Text(".5").textColour, EcamAmber);
    EXPECT_EQ(Text("12").textColour, EcamGreen);
    EXPECT_EQ(Text("1250").textColour, EcamGreen);
    EXPECT_EQ(Text(".2").textColour, EcamGreen);
    for (const char* text : {"CRUISE", "ENG", "AIR", "F.USED", "KG", "OIL", "QT", "VIB", "(N1)", "(N2)",
                             "LDG ELEV", "AUTO", "PSI"}) {
        EXPECT_TRUE(HasText(text)) << text;
    }
    // The separator from the geometry item's top centre to its bottom centre.
    EXPECT_EQ(page.GetCruiseSeparator().X1, 524);
    EXPECT_EQ(page.GetCruiseSeparator().Y1, 80);
    EXPECT_EQ(page.GetCruiseSeparator().Y2, 320);
    EXPECT_TRUE(HasLine(524, 80, 524, 320));
}

TEST_F(A320_CrzTest, TheEnginePagesOtherItemsNeverShow)
{
    crz.LandingElevationManual = 1;
    // Bytes that would show the engine page's start section and clogs on page 30.
    heap->cockpit.SdPageData.A320Eng.Starting[0] = 0;
    Update();
    for (const char* text : {"ENGINE", "NAC", "IGN", "OIL  FILTER", " F. FILTER", "CLOG", "QTY"}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
    EXPECT_TRUE(HasText("MAN"));
    // No dial arcs: the oil dials are placed, never drawn.
    for (const plat::DcRecord& a : All(plat::DcOp::Arc)) {
        EXPECT_NE(a.box, page.GetOilPressureDial(0).GetDialRect());
        EXPECT_NE(a.box, page.GetOilQuantityDial(1).GetDialRect());
    }
}

TEST_F(A320_CrzTest, TheHeldPageIsLaidOutInThisPagesPlaces)
{
    DisplayCruise& cruise = page.GetCruise();
    // The differential-pressure row at 57 %, the gauge at (82, 54) %, the arrow at (80, 61) %.
    EXPECT_EQ(cruise.GetDeltaPValue().GetRect().top, 455);
    EXPECT_EQ(cruise.GetDeltaPValue().GetRect().left, 168);
    EXPECT_EQ(cruise.GetDeltaTriangle().GetRect().left, 120);
    EXPECT_EQ(cruise.GetVsDial().GetRect().left, 656);
    EXPECT_EQ(cruise.GetVsDial().GetRect().top, 432);
    EXPECT_EQ(cruise.GetVsArrow().GetRect().left, 640);
    EXPECT_EQ(cruise.GetVsArrow().GetRect().top, 488);
    EXPECT_EQ(cruise.GetLandingElevationText().GetRect().top, 360);
    EXPECT_EQ(cruise.GetEngineTitle().GetRect().top, 40);
    EXPECT_EQ(cruise.GetAirTitle().GetRect().top, 320);
    // The small gauge and its clearing square while +176 is 0.
    crz.CabinVs = SdStatusValue{2.0f, 0};
    Update();
    bool cleared = false;
    for (const plat::DcRecord& f : All(plat::DcOp::FillRect)) {
        cleared = cleared || (f.box == cruise.GetDialClearRect() && f.brush.colour == EcamBlack);
    }
    EXPECT_TRUE(cleared);
}

TEST_F(A320_CrzTest, NothingBeforeInitialise)
{
    A320_Crz fresh;
    fresh.Update();
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
