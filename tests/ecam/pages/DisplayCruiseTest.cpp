// The CRUISE page: the N3 row, the vertical-speed arrow or dial, the fuel-used total, the landing
// elevation mode and the layout constants.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayCruise.h"

#include <cmath>

namespace {

// Checks the cruise page by writing values into the shared cockpit data and reading back the
// drawing calls that the page records. Start lays the page out and Update records one fresh frame,
// so a test sets its values, calls Update and then searches the texts, lines and fills. Start is a
// separate step because the layout test has to change constants first, and the last test needs a
// page that was never initialised.
class DisplayCruiseTest : public EcamContextFixture {
protected:
    void Start()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // Returns the position in the recording, not a bool, so that a caller can also check what came
    // before the fill; -1 means no such fill.
    int IndexOfFill(const plat::Rect& box, plat::Colour colour) const
    {
        for (int32_t i = 0; i < dc.Count(); ++i) {
            if (dc.At(i).op == plat::DcOp::FillRect && dc.At(i).box == box && dc.At(i).brush.colour == colour) {
                return i;
            }
        }
        return -1;
    }
    // Lines drawn inside the box.
    size_t LinesIn(const plat::Rect& box) const
    {
        size_t n = 0;
        for (const plat::DcRecord& r : Lines()) {
            // A line counts by its start point alone, with the box edges included.
            n += r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom ? 1 : 0;
        }
        return n;
    }

    SdCruiseView& cruise = heap->cockpit.SdPageData.Cruise;
    DisplayCruise page;
};

TEST_F(DisplayCruiseTest, TheN3RowNeedsThreeSpoolEngines)
{
    Start();
    // Tenths are drawn as a text of their own.
    cruise.Vib1N3.Value = 1.7f;
    cruise.Vib2N3.Value = 2.5f;
    // The tenths differ on purpose: .7 and .5 stand for the N3 values, while .8 shows that the N1
    // row is there in both frames.
    cruise.Vib1N1.Value = 0.8f;
    Update();
    EXPECT_FALSE(HasText("N3"));
    EXPECT_FALSE(HasText(".7"));
    EXPECT_FALSE(HasText(".5"));
    EXPECT_TRUE(HasText("N1"));
    EXPECT_TRUE(HasText(".8"));
    cruise.ThreeSpool = 1;
    Update();
    EXPECT_TRUE(HasText("N3"));
    EXPECT_TRUE(HasText(".7"));
    EXPECT_TRUE(HasText(".5"));
    EXPECT_TRUE(HasText(".8"));
}

TEST_F(DisplayCruiseTest, TheArrowNeedsMoreThanATenthOfAMetrePerSecond)
{
    Start();
    cruise.VsArrowMode = 1;
    const plat::Rect arrow = page.GetVsArrow().GetRect();
    const struct {
        float vs;
        // The limit itself must not draw. 0.1f widened to double is slightly more than 0.1, so a
        // comparison with a double 0.1 would show the arrow in the first two cases.
        bool drawn;
    } kCases[] = {{0.1f, false}, {-0.1f, false}, {0.0f, false}, {0.11f, true}, {-0.11f, true}};
    for (const auto& c : kCases) {
        cruise.CabinVs.Value = c.vs;
        Update();
        EXPECT_EQ(LinesIn(arrow) > 0, c.drawn) << c.vs;
        // The black fill marks a drawn dial, so its absence shows that arrow mode leaves the dial
        // out even when the arrow is hidden.
        EXPECT_EQ(IndexOfFill(page.GetDialClearRect(), EcamBlack), -1) << c.vs;
    }
    // Up ends at the top-right corner, down at the bottom-right.
    cruise.CabinVs.Value = 0.11f;
    Update();
    bool toTop = false;
    for (const plat::DcRecord& r : Lines()) {
        toTop = toTop || (r.to.y <= arrow.top + 1 && r.to.x >= arrow.right - 1);
    }
    EXPECT_TRUE(toTop);
}

TEST_F(DisplayCruiseTest, TheDialIsClearedAfterItIsDrawn)
{
    Start();
    cruise.CabinVs.Value = 2.0f;
    Update();
    const int fill = IndexOfFill(page.GetDialClearRect(), EcamBlack);
    ASSERT_GE(fill, 0);
    plat::Point edge;
    page.GetVsDial().GetRightCentre(edge);
    // The cleared square is 100 pixels wide and high and is tied to the dial's right centre, so it
    // moves with the dial.
    EXPECT_EQ(page.GetDialClearRect(), (plat::Rect{edge.x - 30, edge.y - 5, edge.x + 70, edge.y + 95}));
    // The value item at (72, 72) % starts its number at its top centre.
    EXPECT_EQ(page.GetCabinVsValue().GetRect().left, 576);
    EXPECT_EQ(page.GetCabinVsValue().GetRect().top, 576);
    const plat::Point anchor = page.GetCabinVsValue().GetAnchor();
    bool shown = false;
    for (const plat::DcRecord& t : Texts()) {
        // 2.0 m/s is 393.7 feet per minute. Comparing two characters accepts 390 as well as 394,
        // so the check does not depend on the rounding step.
        shown = shown || (t.from == anchor && std::strncmp(t.text, "39", 2) == 0 && t.textColour == EcamGreen);
    }
    EXPECT_TRUE(shown);
    EXPECT_GT(fill, 0);
    EXPECT_TRUE(HasText("FT/MN"));
}

TEST_F(DisplayCruiseTest, TotalFuelUsedIsAlwaysNormal)
{
    Start();
    cruise.FuelUsed1 = SdStatusValue{1200.0f, 4};
    cruise.FuelUsed2 = SdStatusValue{1300.0f, 5};
    Update();
    // 1200 + 1300 gives 2500, which stays green although its parts carry status 4 (amber) and 5
    // (red).
    EXPECT_EQ(Text("2500").textColour, EcamGreen);
    EXPECT_EQ(Text("1200").textColour, EcamAmber);
    EXPECT_EQ(Text("1300").textColour, EcamRed);
}

TEST_F(DisplayCruiseTest, TheLandingElevationModeFollowsItsByte)
{
    Start();
    cruise.LandingElevation = 100.0f;
    Update();
    EXPECT_EQ(Text("AUTO").textColour, EcamGreen);
    EXPECT_FALSE(HasText("MAN"));
    cruise.LandingElevationManual = 1;
    Update();
    EXPECT_EQ(Text("MAN").textColour, EcamGreen);
    EXPECT_TRUE(HasText("LDG ELEV"));
    // 100 metres are 328.08 feet.
    EXPECT_TRUE(HasText("328"));
}

TEST_F(DisplayCruiseTest, TheLayoutConstantsMoveTheirItems)
{
    DisplayCruise::Layout& layout = page.GetLayout();
    const DisplayCruise::Layout defaults;
    EXPECT_EQ(defaults.TriangleX, 40);
    EXPECT_EQ(defaults.DialY, 65);
    // The constants have to be changed before Start, because Initialise turns them into pixel
    // positions at 8 pixels per percent: 30 becomes 240.
    layout.TriangleX = 30;
    layout.PX = 34;
    layout.DeltaPX = 36;
    layout.DeltaPY = 45;
    layout.LandingElevationY = 40;
    layout.DialX = 50;
    layout.DialY = 50;
    layout.ArrowX = 60;
    layout.ArrowY = 63;
    layout.CabinValueX = 62;
    layout.CabinVsY = 62;
    Start();
    EXPECT_EQ(page.GetDeltaTriangle().GetRect().left, 240);
    // The triangle's top follows DeltaPY: 45 % of 800 is 360.
    EXPECT_EQ(page.GetDeltaTriangle().GetRect().top, 360);
    EXPECT_EQ(page.GetPText().GetRect().left, 272);
    EXPECT_EQ(page.GetDeltaPValue().GetRect().left, 288);
    EXPECT_EQ(page.GetLandingElevationText().GetRect().top, 320);
    EXPECT_EQ(page.GetVsDial().GetRect().left, 400);
    EXPECT_EQ(page.GetVsDial().GetRect().top, 400);
    EXPECT_EQ(page.GetVsArrow().GetRect().left, 480);
    EXPECT_EQ(page.GetCabinVsValue().GetRect().left, 496);
    EXPECT_EQ(page.GetCabinVsValue().GetRect().top, 496);
}

TEST_F(DisplayCruiseTest, BadNumbersDrawWithoutFault)
{
    Start();
    // 3e38 is finite but close to the float limit, so adding two such fuel values in float
    // overflows to infinity.
    for (float v : {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f}) {
        for (SdStatusValue* s : {&cruise.FuelUsed1, &cruise.FuelUsed2, &cruise.CabinVs, &cruise.CabinAltitude,
                                 &cruise.CabinDeltaP, &cruise.Vib1N1}) {
            *s = SdStatusValue{v, -7};
        }
        cruise.LandingElevation = v;
        cruise.CabinTemperature[0] = v;
        cruise.ThreeSpool = 0xFF;
        cruise.VsArrowMode = 0;
        Update();
        EXPECT_TRUE(HasText("CRUISE")) << v;
        // A second frame with the other gauge form takes the same bad cabin speed through the
        // arrow's path.
        cruise.VsArrowMode = 0xFFFFFFFFu;
        Update();
    }
}

TEST_F(DisplayCruiseTest, NothingIsDrawnBeforeInitialise)
{
    page.Update();
    page.UpdateCabinPart(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
