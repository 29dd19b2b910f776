// The A330 WHEEL page: spoiler states, wheels and units, gear indicators and doors, and the
// auto-brake and brake texts.
#include "EcamContextFixture.h"

#include "ecam/pages/DisplayWheels.h"

namespace {

class DisplayWheelsTest : public EcamContextFixture {
protected:
    DisplayWheelsTest()
    {
        page.Initialise(context);
        dc.Clear();
    }
    void Update()
    {
        dc.Clear();
        page.Update();
    }
    // The closed line of a door, when drawn, in its colour; 0 when not.
    plat::Colour ClosedColour(DisplayWheels::Door door) const
    {
        const LineRecord& l = page.GetDoor(door).GetClosedLine();
        return LineColourAt(l.X1, l.Y1, l.X2, l.Y2);
    }

    SdWheelView& w = heap->cockpit.SdPageData.Wheel;
    DisplayWheels page;
};

TEST_F(DisplayWheelsTest, SpoilerStatesFromTheirTwoBytes)
{
    EXPECT_EQ(DisplayWheels::SpoilerState({0, 0}), 2u);
    EXPECT_EQ(DisplayWheels::SpoilerState({1, 0}), 2u);
    EXPECT_EQ(DisplayWheels::SpoilerState({1, 1}), 0u);
    EXPECT_EQ(DisplayWheels::SpoilerState({0, 1}), 1u);
    EXPECT_EQ(DisplayWheels::SpoilerState({0xFF, 0xFF}), 0u);
}

TEST_F(DisplayWheelsTest, AllZero)
{
    Update();
    EXPECT_EQ(Text("WHEEL").textColour, EcamWhite);
    // Twelve amber spoiler numbers, 6 to 1 and 1 to 6.
    int32_t amberNumbers = 0;
    for (const plat::DcRecord& t : Texts()) {
        amberNumbers += t.textColour == EcamAmber && t.text[0] >= '1' && t.text[0] <= '6' && t.text[1] == '\0' ? 1 : 0;
    }
    EXPECT_EQ(amberNumbers, 12);
    for (int g = 0; g < DisplayWheels::kGears; ++g) {
        EXPECT_EQ(ColourIn(page.GetGear(g).GetRect()), green) << g;
    }
    for (DisplayWheels::Door d : {DisplayWheels::NoseDoorLeft, DisplayWheels::NoseDoorRight, DisplayWheels::LeftMainDoor}) {
        EXPECT_EQ(ClosedColour(d), green) << d;
    }
    EXPECT_EQ(Text("LO").textColour, EcamGreen);
    for (const char* text : {"AUTO BRAKE", "NORM BRK", "ANTI SKID", "NW STRG", "L/G CTL", "|||", "XXXXX"}) {
        EXPECT_FALSE(HasText(text)) << text;
    }
    EXPECT_GE(CountText("0"), 18u); // eight temperatures, ten pressures
}

TEST_F(DisplayWheelsTest, AutoBrakeTexts)
{
    w.AutoBrakeMode = 3;
    w.AutoBrakeArmed = 1;
    Update();
    ASSERT_EQ(CountText("AUTO BRAKE"), 2u);
    EXPECT_EQ(Text("AUTO BRAKE").textColour, EcamGreen);
    EXPECT_EQ(LastText("AUTO BRAKE").textColour, EcamAmber);
    for (const char* mode : {"LO", "MED", "MAX", "XXXXX"}) {
        EXPECT_FALSE(HasText(mode)) << mode;
    }
    const struct {
        uint32_t mode;
        const char* text;
    } kModes[] = {{0, "LO"}, {1, "MED"}, {2, "MAX"}};
    w.AutoBrakeArmed = 0;
    for (const auto& m : kModes) {
        w.AutoBrakeMode = m.mode;
        Update();
        EXPECT_EQ(Text(m.text).textColour, EcamGreen) << m.mode;
        EXPECT_EQ(Text(m.text).from.y, 75 * 8) << m.mode;
    }
    for (uint32_t mode : {4u, 5u, 0xFFFFFFFFu}) {
        w.AutoBrakeMode = mode;
        Update();
        for (const char* text : {"LO", "MED", "MAX", "AUTO BRAKE"}) {
            EXPECT_FALSE(HasText(text)) << mode << text;
        }
    }
}

TEST_F(DisplayWheelsTest, BrakeAndSteeringTexts)
{
    w.NormalBrake = w.NormalBrakeFault = 1;
    Update();
    ASSERT_EQ(CountText("NORM BRK"), 1u);
    EXPECT_EQ(Text("NORM BRK").textColour, EcamAmber);
    w.NormalBrakeFault = 0;
    Update();
    EXPECT_EQ(Text("NORM BRK").textColour, EcamGreen);
    w.AntiSkid = w.GearControl = w.NoseWheelSteering = 1;
    Update();
    EXPECT_EQ(Text("ANTI SKID").textColour, EcamAmber);
    EXPECT_EQ(Text("L/G CTL").textColour, EcamAmber);
    EXPECT_EQ(Text("NW STRG").textColour, EcamAmber);
}

TEST_F(DisplayWheelsTest, BrakeTemperatureAndItsUpperArc)
{
    w.Wheels[0].BrakeTemperature = 149.9f;
    Update();
    EXPECT_EQ(Text("145").textColour, EcamGreen);
    w.Wheels[0].TemperatureStatus = 4;
    w.Wheels[0].UpperArc = 1;
    Update();
    EXPECT_EQ(Text("145").textColour, EcamAmber);
    EXPECT_EQ(page.GetWheel(0).GetTemperatureColour(), EcamAmber);
}

TEST_F(DisplayWheelsTest, GearWordsDriveTheIndicatorsAndDoors)
{
    const plat::Colour red = PenColourOf(EcamRed);
    w.GearState[0] = 2;
    Update();
    EXPECT_EQ(ColourIn(page.GetGear(0).GetRect()), 0u);
    EXPECT_EQ(ClosedColour(DisplayWheels::NoseDoorLeft), green);
    w.GearState[0] = 1;
    Update();
    EXPECT_EQ(ColourIn(page.GetGear(0).GetRect()), red);
    EXPECT_EQ(ClosedColour(DisplayWheels::NoseDoorLeft), 0u);
}

TEST_F(DisplayWheelsTest, TheRightMainDoorFollowsTheFirstRightGearWord)
{
    w.GearState[3] = 1;
    Update();
    EXPECT_EQ(ClosedColour(DisplayWheels::RightMainDoor), green);
    EXPECT_EQ(ClosedColour(DisplayWheels::LeftMainDoor), green);
    w.GearState[3] = 0;
    w.GearState[4] = 1;
    Update();
    EXPECT_EQ(ClosedColour(DisplayWheels::RightMainDoor), 0u);
    w.GearState[4] = 0;
    w.GearState[2] = 3;
    Update();
    EXPECT_EQ(ClosedColour(DisplayWheels::LeftMainDoor), 0u);
    EXPECT_EQ(ClosedColour(DisplayWheels::RightMainDoor), green);
}

TEST_F(DisplayWheelsTest, TheNoseWheelsShowTheirPressureOnly)
{
    w.Wheels[8].BrakeTemperature = 300.0f;
    w.Wheels[8].TyrePressure = 1400000.0f;
    Update();
    EXPECT_FALSE(HasText("300"));
    EXPECT_TRUE(HasText("203"));
    EXPECT_EQ(CountText("PSI"), 5u);
    EXPECT_EQ(CountText("R"), 4u);
}

} // namespace
