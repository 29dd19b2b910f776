// The A320-family CAB PRESS page: the hidden landing-elevation group, the one outflow valve, the
// system legends of the A320 outline and the seven steps run through the virtual table.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320_Press.h"
#include "ecam/pages/DisplayCabPressure.h"

#include <cmath>

namespace {

// Replaces one of the base's slots, to see that Update reaches it through the virtual table.
class CountingPage : public A320_Press {
public:
    // Counts the call and draws nothing. If Update called the base's own version directly, the
    // count would stay 0 and the pack texts would still appear.
    void UpdatePacks(const SdPageDataBlock*) override { ++PacksCalls; }
    int PacksCalls = 0;
};

// The constructor initialises the page and empties the recording, so a test sees only what it
// draws itself. shared and press refer straight into the heap's page data, so a value written
// through them is what the next Update reads.
class A320_PressTest : public EcamContextFixture {
protected:
    A320_PressTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        // The counting helpers look at the whole recording. Without the Clear, a second Update
        // would add to the first, and an expected count of 1 would become 2.
        dc.Clear();
        page.Update();
    }
    // Text and colour must both match for a record to count. The && binds tighter than the ?:, so
    // one record adds 1 or 0.
    size_t Count(const char* text, plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& t : Texts()) {
            n += std::strcmp(t.text, text) == 0 && t.textColour == colour ? 1 : 0;
        }
        return n;
    }
    // A line belongs to the box by its starting point alone, edges included; its far end may lie
    // outside.
    size_t LinesIn(const plat::Rect& box, plat::Colour colour) const
    {
        size_t n = 0;
        for (const plat::DcRecord& r : Lines()) {
            n += r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top && r.from.y <= box.bottom &&
                         r.pen.colour == colour
                     ? 1
                     : 0;
        }
        return n;
    }
    // Gives the lines that start in the valve's rectangle or up to 200 units above it, in drawing
    // order, so that two frames can be compared index by index.
    std::vector<plat::DcRecord> ValveLines() const
    {
        std::vector<plat::DcRecord> out;
        const plat::Rect& box = page.GetOutflowValve(0).GetRect();
        for (const plat::DcRecord& r : Lines()) {
            if (r.from.x >= box.left && r.from.x <= box.right && r.from.y >= box.top - 200 && r.from.y <= box.bottom) {
                out.push_back(r);
            }
        }
        return out;
    }

    SdCabPressView& shared = heap->cockpit.SdPageData.CabPress;
    SdA320PressView& press = heap->cockpit.SdPageData.A320Press;
    A320_Press page;
};

// The elevation of 100 appears as 328, metres turned into feet (100 x 3.2808 = 328.08). The green
// MAN has two sources: in mode 0 it belongs to the outline, and in mode 1 it replaces AUTO in the
// landing-elevation group when LandingElevationManual is set. A count of exactly 1 shows that the
// two do not appear together.
TEST_F(A320_PressTest, ManualControlHidesTheLandingElevationAndShowsManInTheOutline)
{
    press.CabPressMode = 0;
    press.LandingElevation = 100.0f;
    Update();
    EXPECT_FALSE(HasText("LDG ELEV"));
    EXPECT_FALSE(HasText("AUTO"));
    EXPECT_FALSE(HasText("328"));
    EXPECT_EQ(Count("MAN", EcamGreen), 1u);

    press.CabPressMode = 1;
    Update();
    EXPECT_TRUE(HasText("LDG ELEV"));
    EXPECT_EQ(Text("AUTO").textColour, EcamGreen);
    EXPECT_TRUE(HasText("328"));
    press.LandingElevationManual = 1;
    Update();
    EXPECT_EQ(Count("MAN", EcamGreen), 1u);
    EXPECT_FALSE(HasText("AUTO"));
}

// The limit itself is still amber: 0.5 fails and 0.51 passes. NaN is amber too, because a "greater
// than" comparison with NaN is false.
TEST_F(A320_PressTest, TheNeedleIsGreenOnlyAboveOneHalf)
{
    const plat::Rect& box = page.GetOutflowValve(0).GetRect();
    const plat::Rect wide{box.left, box.top - 200, box.right, box.bottom};
    const struct {
        float health;
        plat::Colour colour;
    } kCases[] = {{0.5f, amber}, {0.0f, amber}, {std::nanf(""), amber}, {0.51f, green}, {1.0f, green}};
    for (const auto& c : kCases) {
        press.OutflowNormal = c.health;
        // The opening stays at mid-scale in each case, so only the health value can change the
        // colour.
        press.OutflowOpening = 0.5f;
        Update();
        EXPECT_GT(LinesIn(wide, c.colour), 0u) << c.health;
    }
}

// The A330 page is initialised on the same context only to have its valve rectangle for
// comparison; this page's valve must lie further right.
TEST_F(A320_PressTest, OneValveWithoutLabelAtItsA320Place)
{
    Update();
    EXPECT_FALSE(HasText("FWD"));
    EXPECT_FALSE(HasText("AFT"));
    DisplayCabPressure a330;
    a330.Initialise(context);
    EXPECT_GT(page.GetOutflowValve(0).GetRect().left, a330.GetOutflowValve(0).GetRect().left);
    EXPECT_TRUE(page.GetOutflowValve(1).GetRect().right == page.GetOutflowValve(1).GetRect().left)
        << "the second valve is never placed";
}

// Each pair holds a value off the scale and the end it must be held to: 1.3 has to draw like 1.0,
// and -0.2 like 0.0.
TEST_F(A320_PressTest, OpeningsOutsideTheScaleKeepTheNeedleAtItsEnds)
{
    const float kPairs[][2] = {{1.3f, 1.0f}, {-0.2f, 0.0f}};
    for (const auto& pair : kPairs) {
        std::vector<plat::DcRecord> drawn[2];
        for (int k = 0; k < 2; ++k) {
            press.OutflowOpening = pair[k];
            Update();
            drawn[k] = ValveLines();
        }
        // The sizes must agree before the loop, which indexes both lists by the length of the
        // first; ASSERT leaves the test if they differ.
        ASSERT_EQ(drawn[0].size(), drawn[1].size()) << pair[0];
        for (size_t i = 0; i < drawn[0].size(); ++i) {
            EXPECT_EQ(drawn[0][i].to, drawn[1][i].to) << pair[0] << " line " << i;
        }
    }
}

// With both systems active and no fault, only SYS 1 is shown. A fault outranks the active state,
// turning SYS 1 amber, and is enough to show SYS 2 although it is not active.
TEST_F(A320_PressTest, TheSystemLegendsFollowActiveAndFault)
{
    shared.PressSys1Active = shared.PressSys2Active = 1;
    Update();
    EXPECT_EQ(Count("SYS 1", EcamGreen), 1u);
    EXPECT_FALSE(HasText("SYS 2"));
    shared.PressSys2Active = 0;
    shared.PressSys1Active = 1;
    shared.PressSys1Fault = shared.PressSys2Fault = 1;
    Update();
    EXPECT_EQ(Count("SYS 1", EcamAmber), 1u);
    EXPECT_EQ(Count("SYS 2", EcamAmber), 1u);
}

TEST_F(A320_PressTest, TheBaseSlotsDrawAsOnTheA330Page)
{
    shared.CabinAltitude = SdStatusValue{1000.0f, 0};
    shared.CabinVs = SdStatusValue{2.0f, 0};
    shared.CabinDeltaP = SdStatusValue{30000.0f, 0};
    shared.Pack1Flow = 1;
    DisplayCabPressure a330;
    a330.Initialise(context);
    // The parameter is auto because the two pages have different types. The lambda returns its own
    // copy of the records, so the Clear of the second run cannot empty the first list. The slot
    // order is the same for both pages, which lets the texts be compared by index.
    const auto texts = [this](auto& p, const SdPageDataBlock* d) {
        dc.Clear();
        p.UpdateDeltaP(d);
        p.UpdateCabinVs(d);
        p.UpdateCabinAltitude(d);
        p.UpdatePacks(d);
        return Texts();
    };
    const SdPageDataBlock* d = &heap->cockpit.SdPageData;
    const std::vector<plat::DcRecord> ours = texts(page, d);
    const std::vector<plat::DcRecord> theirs = texts(a330, d);
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_STREQ(ours[i].text, theirs[i].text);
        EXPECT_EQ(ours[i].from, theirs[i].from) << ours[i].text;
    }
}

// One Update must reach the override exactly once, and the missing PACK 1 shows that the base's
// version did not run as well.
TEST_F(A320_PressTest, UpdateRunsTheSlotsThroughTheVirtualTable)
{
    CountingPage derived;
    derived.Initialise(context);
    press.CabPressMode = 0;
    dc.Clear();
    derived.Update();
    EXPECT_EQ(derived.PacksCalls, 1);
    EXPECT_FALSE(HasText("PACK 1"));
    EXPECT_EQ(Count("MAN", EcamGreen), 1u) << "this page's slot 4, not the base's two manual valves";
    EXPECT_FALSE(HasText("LDG ELEV")) << "this page's slot 5";
}

// Each bad value goes into both views at once, together with a status of -3 and a mode of 7, so
// that several odd inputs meet in one frame.
TEST_F(A320_PressTest, BadNumbersDrawWithoutFault)
{
    for (float v : {std::nanf(""), INFINITY, -INFINITY, 3e38f, -3e38f}) {
        press.LandingElevation = press.OutflowNormal = press.OutflowOpening = v;
        shared.CabinAltitude = shared.CabinVs = shared.CabinDeltaP = SdStatusValue{v, -3};
        press.CabPressMode = 7;
        Update();
        EXPECT_TRUE(HasText("CAB PRESS")) << v;
    }
}

} // namespace
