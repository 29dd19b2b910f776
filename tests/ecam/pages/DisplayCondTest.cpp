// The COND page: valve codes, the cross-valve lines, the cold-air valve, the manifold colours,
// the cargo values, the placement constants of the other fit and the three-zone update.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayCond.h"

#include <vector>

namespace {

// `cond` refers into the heap that the page reads. Tests set codes and flags there, call Update
// and check the record for bar states, line colours and filled boxes at the places the page
// reports.
class DisplayCondTest : public EcamContextFixture {
protected:
    DisplayCondTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    bool FilledBlack(const plat::Rect& r) const
    {
        for (const plat::DcRecord& f : All(plat::DcOp::FillRect)) {
            // The match is by box and must be exact, so a larger fill that covers the area does
            // not count.
            if (f.box == r) {
                return true;
            }
        }
        return false;
    }

    SdCondView& cond = heap->cockpit.SdPageData.Cond;
    DisplayCond page;
};

TEST_F(DisplayCondTest, ValveCodesGiveTheirBars)
{
    // Code 1 draws state 0 and code 4 state 1 on both kinds of valve. Code 2 is where they part: 4
    // on a hot-air valve, 1 on the cross valve. The remaining codes give 5.
    const struct {
        int32_t code;
        int32_t hotAir;
        int32_t cross;
    } kCases[] = {{1, 0, 0}, {2, 4, 1}, {4, 1, 1}, {0, 5, 5}, {3, 5, 5}, {99, 5, 5}, {-1, 5, 5}};
    for (const auto& k : kCases) {
        EXPECT_EQ(DisplayCond::ValveStateFromCode(k.code, false), k.hotAir) << k.code;
        EXPECT_EQ(DisplayCond::ValveStateFromCode(k.code, true), k.cross) << k.code;
        cond.HotAirValve1Code = cond.HotAirValve2Code = cond.CrossValveCode = k.code;
        Update();
        EXPECT_EQ(ValveStateIn(page.GetHotAirValve(0).GetRect()), k.hotAir) << k.code;
        EXPECT_EQ(ValveStateIn(page.GetHotAirValve(1).GetRect()), k.hotAir) << k.code;
        EXPECT_EQ(ValveStateIn(page.GetCrossValve().GetRect()), k.cross) << k.code;
    }
}

TEST_F(DisplayCondTest, OnlyCodeOneDrawsTheLinesThroughTheCrossValve)
{
    // The manifold is supplied during the loop, so a missing line can only be due to the valve
    // code.
    cond.Manifold1Supplied = 1;
    for (int32_t code : {1, 2, 4, 0}) {
        cond.CrossValveCode = code;
        Update();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Drawn(page.GetCrossValveLine(k)), code == 1) << code << " line " << k;
        }
        EXPECT_EQ(ValveStateIn(page.GetCrossValve().GetRect()), DisplayCond::ValveStateFromCode(code, true));
    }
    cond.CrossValveCode = 1;
    // Loss of supply does not remove the lines of an open cross valve; it turns them amber.
    cond.Manifold1Supplied = 0;
    Update();
    const LineRecord& l = page.GetCrossValveLine(0);
    EXPECT_EQ(LineColourAt(l.X1, l.Y1, l.X2, l.Y2), amber);
}

TEST_F(DisplayCondTest, TheColdAirValveBars)
{
    // Open takes precedence: with it set the diagonal flag makes no difference. A closed valve
    // draws state 2 with the flag and 1 without it.
    const struct {
        uint8_t open, diagonal;
        int32_t state;
    } kCases[] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 2}, {0, 0, 1}};
    for (const auto& k : kCases) {
        cond.ColdAirValveOpen = k.open;
        cond.ColdAirValveDiagonal = k.diagonal;
        Update();
        EXPECT_EQ(ValveStateIn(page.GetColdAirValve().GetRect()), k.state) << int(k.open) << int(k.diagonal);
    }
}

TEST_F(DisplayCondTest, AnUnsuppliedManifoldKeepsItsGreenFeedAndLabels)
{
    cond.Manifold1Supplied = 0;
    cond.HotAir1Normal = 1;
    cond.Manifold2Supplied = 1;
    Update();
    const DuctLineSet& set0 = page.GetDucts(0);
    for (int line : {0, 1, 2, 3, 4, 6, 7}) {
        EXPECT_EQ(LineColour(set0.Lines[line]), amber) << line;
    }
    EXPECT_EQ(LineColour(set0.Lines[5]), green);
    for (const plat::DcRecord& t : Texts()) {
        // The labels are picked by their anchors, as the same words also belong to the other side.
        if (t.from == page.GetLabels(0).Hot.GetAnchor() || t.from == page.GetLabels(0).Number.GetAnchor()) {
            EXPECT_EQ(t.textColour, EcamGreen) << t.text;
        }
    }
    EXPECT_EQ(LineColour(page.GetDucts(1).Lines[0]), green);
    EXPECT_EQ(LineColour(page.GetDucts(1).Lines[5]), amber);
    EXPECT_EQ(Text("COLD").textColour, EcamAmber);
}

TEST_F(DisplayCondTest, CargoValuesAreDrawnSmallAboveTheirGauges)
{
    // Four different numbers, so that each text found below can be traced to its field.
    cond.FwdCargoValue = 15.0f;
    cond.BulkCargoValue = 10.0f;
    cond.FwdCargoTemp = 12.0f;
    cond.BulkCargoTemp = 8.0f;
    Update();
    const plat::DcRecord forward = Text("15");
    const plat::DcRecord bulk = Text("10");
    EXPECT_LT(forward.from.y, page.GetForwardGauge().GetRect().top);
    EXPECT_LT(bulk.from.y, page.GetBulkGauge().GetRect().top + 1);
    // The recorded x is the left edge; adding half the width gives the centre, which may differ
    // from the intended point by up to two pixels because of integer rounding.
    EXPECT_LT(std::abs(forward.from.x + display.GetTextWidth(160, "15") / 2 - page.GetForwardSmallValuePoint().x), 3);
    EXPECT_EQ(forward.textColour, EcamGreen);
    EXPECT_TRUE(HasText("12"));
    EXPECT_TRUE(HasText("8"));
    // The cargo gauges show no value of their own: one text of each value only.
    size_t fifteen = 0;
    for (const plat::DcRecord& t : Texts()) {
        fifteen += std::strcmp(t.text, "15") == 0 ? 1 : 0;
    }
    EXPECT_EQ(fifteen, 1u);
    EXPECT_EQ(Text("FWD").textColour, EcamWhite);
    EXPECT_EQ(Text("BULK").textColour, EcamWhite);
}

TEST_F(DisplayCondTest, ThePlacementConstantsOfTheOtherFitMoveOutlineAndGauges)
{
    DisplayCond moved;
    EXPECT_EQ(moved.OutlineX, 1);
    EXPECT_EQ(moved.OutlineY, 8);
    EXPECT_EQ(moved.ZoneRowX, 0);
    EXPECT_EQ(moved.ZoneRowY, 23);
    // The constants are read while Initialise works out the layout, so they have to be set before
    // it. They belong to the single page object: the fixture's page keeps its default places, as
    // the last two checks show.
    moved.OutlineX = 5;
    moved.OutlineY = 20;
    moved.ZoneRowX = 5;
    moved.ZoneRowY = 35.5;
    moved.Initialise(context);
    // 5 percent of 800 pixels is 40, and 20 percent is 160.
    EXPECT_EQ(moved.GetAirframe().GetRect().left, 40);
    EXPECT_EQ(moved.GetAirframe().GetRect().top, 160);
    for (int k = 0; k < DisplayCond::kZones; ++k) {
        // Percent to pixels truncates: 29 % of 800 comes out as 231.99... and so 231.
        EXPECT_NEAR(moved.GetZoneGauge(k).GetRect().left, (17 + 12 * k) * 8, 1) << k;
        // The row constant may hold a fraction: 35.5 percent of 800 is 284.
        EXPECT_EQ(moved.GetZoneGauge(k).GetRect().top, 284) << k;
    }
    EXPECT_EQ(page.GetZoneGauge(0).GetRect().left, 96);
    EXPECT_EQ(page.GetZoneGauge(0).GetRect().top, 184);
}

// Records the zones the virtual slot is asked for.
class ThreeZonePage : public DisplayCond {
public:
    // Records the zone and draws nothing, so the boxes found in the test come from
    // UpdateThreeZones itself.
    void UpdateZoneTemperature(int zone) override { Zones.push_back(zone); }
    std::vector<int> Zones;
};

TEST_F(DisplayCondTest, ThreeZonesClearTheirValueAreasAndCallTheSlot)
{
    ThreeZonePage three;
    three.Initialise(context);
    dc.Clear();
    three.UpdateThreeZones(&heap->cockpit.SdPageData);
    EXPECT_EQ(three.Zones, (std::vector<int>{0, 1, 2}));
    // Three zones clear the areas 0, 2 and 4, while the slot is called with 0, 1 and 2. The two
    // index series must not be mixed up.
    for (int k : {0, 2, 4}) {
        EXPECT_TRUE(FilledBlack(three.GetZoneValueRect(k))) << k;
    }
    EXPECT_FALSE(FilledBlack(three.GetZoneValueRect(1)));
    // The page's own update draws the seven zones itself.
    three.Zones.clear();
    // Overriding the slot does not change the ordinary update, which draws its zones without
    // calling it.
    three.Update();
    EXPECT_TRUE(three.Zones.empty());
    // Null data ends the call before the first zone, so the list stays empty.
    three.UpdateThreeZones(nullptr);
    EXPECT_TRUE(three.Zones.empty());
}

TEST_F(DisplayCondTest, ZoneGaugesShowTheirTemperatures)
{
    for (int k = 0; k < SdCondView::kZones; ++k) {
        // Zone k gets 20 + k, which gives each gauge its own text. The check then samples 20, 23
        // and 26, the first, middle and last of seven.
        cond.Zones[k] = SdZoneTemperature{20.0f + k, 50.0f};
    }
    Update();
    for (const char* value : {"20", "23", "26"}) {
        EXPECT_EQ(Text(value).textColour, EcamGreen) << value;
    }
    EXPECT_EQ(Text("COND").textColour, EcamWhite);
    for (int k = 0; k < DisplayCond::kZones; ++k) {
        EXPECT_TRUE(FilledBlack(page.GetZoneValueRect(k))) << k;
    }
    // The duct junctions are also painted as filled boxes, at exactly the rectangles the page
    // reports.
    for (int k = 0; k < DisplayCond::kJunctions; ++k) {
        EXPECT_TRUE(FilledBlack(page.GetJunction(k))) << k;
    }
}

TEST_F(DisplayCondTest, NothingBeforeInitialise)
{
    DisplayCond fresh;
    fresh.Update();
    // The single steps are called directly because they can be reached without Update, so each
    // needs its own guard against a missing context or null data.
    fresh.UpdateZoneTemperature(0);
    fresh.UpdateCargo(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
