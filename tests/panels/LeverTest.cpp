#include "ControlFixture.h"

#include "panels/Lever.h"
#include "platform/RecordingDc.h"

#include <cstring>

namespace {

// The flap lever's detents: (left, right, top, bottom) in percent.
const double kFlapZones[5][4] = {{0, 100, 0, 29}, {0, 100, 30, 47}, {0, 100, 51, 59}, {0, 100, 60, 74}, {0, 100, 75, 100}};
const char* const kFlapFiles[5] = {"FlapUp.bmp", "Flap1.bmp", "Flap2.bmp", "Flap3.bmp", "FlapFull.bmp"};

class LeverTest : public ControlFixture {
protected:
    LeverTest() { WriteSet("Levers/FlapHandle", kFlapFiles, 5, 40, 100); }
    // The flap lever at reference point (200, 300).
    LeverDefinition Flap(double scale = 1.0) const
    {
        LeverDefinition definition = {};
        definition.folder = Folder();
        definition.originX = 150;
        definition.originY = 250;
        definition.xOffset = 50;
        definition.yOffset = 50;
        definition.scale = scale;
        for (int i = 0; i < 8; ++i) {
            LeverPosition& position = definition.positions[i];
            if (i < 5) {
                position.enabled = 1;
                snprintf(position.image, sizeof(position.image), "FlapHandle\\%s", kFlapFiles[i]);
                position.left = kFlapZones[i][0];
                position.right = kFlapZones[i][1];
                position.top = kFlapZones[i][2];
                position.bottom = kFlapZones[i][3];
            } else {
                position.left = position.right = position.top = position.bottom = 100;
            }
        }
        return definition;
    }
    static int32_t Send(Lever& lever, int32_t x, int32_t y, int32_t code)
    {
        SendAt(lever, x, y, code);
        return lever.GetPosition();
    }
};

TEST_F(LeverTest, ClickBetweenZonesSelectsNothing)
{
    Lever lever;
    ASSERT_TRUE(lever.Initialise(Flap()));
    EXPECT_EQ(lever.GetId(), -1);
    EXPECT_EQ(Send(lever, 220, 350, kMouseLeftDown), 0);
    EXPECT_EQ(Send(lever, 220, 355, kMouseLeftDown), 2);
    EXPECT_EQ(Send(lever, 220, 330, kMouseLeftDown), 2); // on position 1's top edge
    PanelRect zone;
    lever.GetZone(zone, 1);
    EXPECT_EQ(zone.top, 330);
    EXPECT_EQ(zone.bottom, 347);
    EXPECT_FALSE(lever.IsInZone(8, 220, 340));
}

TEST_F(LeverTest, WheelStopsAtTheHighestPositionWithAPicture)
{
    Lever lever;
    ASSERT_TRUE(lever.Initialise(Flap()));
    for (int i = 0; i < 7; ++i) {
        Send(lever, 220, 350, kMouseWheelTowards);
    }
    EXPECT_EQ(lever.GetPosition(), 4);
    for (int i = 0; i < 7; ++i) {
        Send(lever, 220, 350, kMouseWheelAway);
    }
    EXPECT_EQ(lever.GetPosition(), 0);
    EXPECT_EQ(Send(lever, 500, 350, kMouseWheelTowards), 0); // off the lever
}

TEST_F(LeverTest, SetPositionTakesAnyOfTheEight)
{
    Lever lever;
    ASSERT_TRUE(lever.Initialise(Flap()));
    lever.SetPosition(6);
    EXPECT_EQ(lever.GetPosition(), 6);
    plat::RecordingDc dc;
    lever.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
    lever.SetPosition(8);
    EXPECT_EQ(lever.GetPosition(), 6);
}

TEST_F(LeverTest, ScaledPictureUnscaledZones)
{
    Lever lever;
    ASSERT_TRUE(lever.Initialise(Flap(0.5)));
    PanelRect rect;
    lever.GetRect(rect);
    EXPECT_EQ(rect.left, 175);
    EXPECT_EQ(rect.top, 275);
    PanelRect zone;
    lever.GetZone(zone, 4);
    EXPECT_EQ(zone.top, 375);
}

TEST_F(LeverTest, EightPositionsFail)
{
    WriteBitmap("Levers/FlapHandle/Extra.bmp", 40, 100);
    LeverDefinition definition = Flap();
    for (int i = 5; i < 8; ++i) {
        definition.positions[i].enabled = 1;
        strcpy(definition.positions[i].image, "FlapHandle\\Extra.bmp");
    }
    Lever lever;
    EXPECT_FALSE(lever.Initialise(definition));
    EXPECT_STREQ(lever.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
}

} // namespace
