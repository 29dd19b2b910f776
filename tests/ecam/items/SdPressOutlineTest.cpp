// The CAB PRESS schematic from a shared record written at its absolute offsets.
#include "EcamItemFixture.h"

#include "base/record/GenericSimSharedMemory.h"
#include "ecam/items/SdPressOutline.h"

#include <memory>

namespace {

using plat::DcOp;

class SdPressOutlineTest : public EcamItemFixture {
protected:
    SdPressOutlineTest() : record(std::make_unique<GenericSimSharedMemory>()) {}

    // 400 x 200 pixels at (100, 100).
    void Place(bool a320)
    {
        if (a320) {
            outline.SetA320Layout();
        }
        outline.SetPlacement(PlacementOf(12.5, 12.5, 50, 25, 1.0));
        dc.Clear();
    }
    void Set(uint32_t offset, uint8_t value) { reinterpret_cast<uint8_t*>(record.get())[offset] = value; }
    void Draw()
    {
        dc.Clear();
        outline.Draw(&record->cockpit.SdPageData);
    }
    // The colour the text was last drawn in; 0 when not drawn.
    plat::Colour LastColour(const char* text) const
    {
        plat::Colour colour = 0;
        for (const auto& t : Texts()) {
            if (std::strcmp(t.text, text) == 0) {
                colour = t.textColour;
            }
        }
        return colour;
    }
    bool HasGreenLine(const LineRecord& l) const
    {
        for (const auto& r : Lines()) {
            if (r.pen.colour == EcamGreen && r.from.x == l.X1 && r.from.y == l.Y1 && r.to.x == l.X2 &&
                r.to.y == l.Y2) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<GenericSimSharedMemory> record;
    SdPressOutline outline;
};

TEST_F(SdPressOutlineTest, AllFlagsZeroOnTheA330)
{
    Place(false);
    Draw();
    const auto frames = Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].box, (plat::Rect{100, 100, 500, 300}));
    EXPECT_EQ(frames[0].pen.colour, EcamWhite);
    EXPECT_EQ(LastColour("VENT"), EcamAmber);
    EXPECT_EQ(LastColour("OUTLET"), EcamAmber);
    EXPECT_EQ(LastColour("GND COOL"), EcamWhite);
    EXPECT_EQ(LastColour("SAFETY"), EcamWhite);
    EXPECT_FALSE(HasText("SYS 1"));
    EXPECT_FALSE(HasText("SYS 2"));
    EXPECT_FALSE(HasText("MAN"));
    EXPECT_FALSE(HasText("INLET"));
    for (const auto valve : {SdPressOutline::Outlet, SdPressOutline::Safety, SdPressOutline::GroundCooling}) {
        EXPECT_TRUE(HasGreenLine(outline.GetValveLines(valve).Closed)) << valve;
        EXPECT_FALSE(HasGreenLine(outline.GetValveLines(valve).Open)) << valve;
    }
}

TEST_F(SdPressOutlineTest, ValveGeometryHingesAtTheCorners)
{
    Place(false);
    // Outlet box 40 x 8 at (160, 300); safety 8 x 50 at (500, 150); ground cooling at (92, 150).
    const auto& outlet = outline.GetValveLines(SdPressOutline::Outlet);
    EXPECT_EQ((plat::Rect{outlet.Open.X1, outlet.Open.Y1, outlet.Open.X2, outlet.Open.Y2}),
              (plat::Rect{160, 308, 160, 388}));
    EXPECT_EQ((plat::Rect{outlet.PartOpen.X1, outlet.PartOpen.Y1, outlet.PartOpen.X2, outlet.PartOpen.Y2}),
              (plat::Rect{160, 308, 200, 324}));
    EXPECT_EQ(outline.GetPivot(SdPressOutline::Outlet), (plat::Rect{156, 304, 164, 312}));
    const auto& safety = outline.GetValveLines(SdPressOutline::Safety);
    EXPECT_EQ((plat::Rect{safety.Open.X1, safety.Open.Y1, safety.Open.X2, safety.Open.Y2}),
              (plat::Rect{508, 150, 532, 200}));
    const auto& cooling = outline.GetValveLines(SdPressOutline::GroundCooling);
    EXPECT_EQ((plat::Rect{cooling.Side1.X1, cooling.Side1.Y1, cooling.Side1.X2, cooling.Side1.Y2}),
              (plat::Rect{96, 150, 92, 150}));
    EXPECT_EQ((plat::Rect{cooling.Open.X1, cooling.Open.Y1, cooling.Open.X2, cooling.Open.Y2}),
              (plat::Rect{92, 150, 68, 200}));
}

TEST_F(SdPressOutlineTest, SystemLegends)
{
    const struct {
        uint8_t active1, fault1, active2, fault2;
        plat::Colour sys1, sys2;
    } cases[] = {
        {1, 1, 0, 0, EcamAmber, 0},         {1, 0, 1, 0, EcamGreen, 0},         {1, 0, 1, 1, EcamGreen, EcamAmber},
        {0, 0, 1, 0, 0, EcamGreen},         {0, 1, 0, 0, EcamAmber, 0},         {0, 0, 0, 0, 0, 0},
    };
    Place(false);
    for (const auto& c : cases) {
        Set(69655, c.active1);
        Set(69656, c.fault1);
        Set(69657, c.active2);
        Set(69658, c.fault2);
        Draw();
        EXPECT_EQ(LastColour("SYS 1"), c.sys1) << int(c.active1) << int(c.fault1) << int(c.active2);
        EXPECT_EQ(LastColour("SYS 2"), c.sys2) << int(c.active1) << int(c.fault1) << int(c.active2);
    }
}

TEST_F(SdPressOutlineTest, OpenWinsOverPartOpen)
{
    Place(false);
    const auto& outlet = outline.GetValveLines(SdPressOutline::Outlet);
    Set(69649, 1);
    Set(69651, 1);
    Draw();
    EXPECT_TRUE(HasGreenLine(outlet.Open));
    EXPECT_FALSE(HasGreenLine(outlet.PartOpen));
    Set(69649, 0);
    Draw();
    EXPECT_TRUE(HasGreenLine(outlet.PartOpen));
    EXPECT_FALSE(HasGreenLine(outlet.Closed));
}

TEST_F(SdPressOutlineTest, FlagsTurnLegendsAndFlaps)
{
    Place(false);
    Set(69650, 1); // outlet normal
    Set(69652, 1); // vent normal
    Set(69653, 1); // ground cooling open
    Set(69654, 1); // safety open
    Draw();
    EXPECT_EQ(LastColour("OUTLET"), EcamWhite);
    EXPECT_EQ(LastColour("VENT"), EcamWhite);
    EXPECT_EQ(LastColour("SAFETY"), EcamAmber);
    EXPECT_TRUE(HasGreenLine(outline.GetValveLines(SdPressOutline::Safety).Open));
    EXPECT_TRUE(HasGreenLine(outline.GetValveLines(SdPressOutline::GroundCooling).Open));
}

TEST_F(SdPressOutlineTest, TheA320LayoutShowsTheInletAndManualByTheModeWord)
{
    Place(true);
    Draw();
    EXPECT_EQ(LastColour("MAN"), EcamGreen);
    EXPECT_EQ(LastColour("INLET"), EcamAmber);
    EXPECT_FALSE(HasText("GND COOL"));
    EXPECT_TRUE(HasGreenLine(outline.GetValveLines(SdPressOutline::Inlet).Closed));
    record->cockpit.SdPageData.CabPress.CabPressMode = 0x80000000u;
    Set(69646, 1);
    Set(69647, 1);
    Draw();
    EXPECT_FALSE(HasText("MAN"));
    EXPECT_EQ(LastColour("INLET"), EcamWhite);
    EXPECT_TRUE(HasGreenLine(outline.GetValveLines(SdPressOutline::Inlet).Open));
}

TEST_F(SdPressOutlineTest, NoPageDataOrNoPlacementDrawsNothing)
{
    Place(false);
    outline.Draw(nullptr);
    EXPECT_EQ(dc.Count(), 0);
    SdPressOutline unplaced;
    unplaced.Draw(&record->cockpit.SdPageData);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
