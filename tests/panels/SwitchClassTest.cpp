#include "ControlFixture.h"

#include "panels/SwitchClass.h"
#include "platform/RecordingDc.h"

#include <cstring>

namespace {

class SwitchClassTest : public ControlFixture {
protected:
    SwitchClassTest()
    {
        const char* const files[] = {"Up.bmp", "Mid.bmp", "Dn.bmp"};
        WriteSet("Switches", files, 3, 20, 30);
    }
    // A 20 x 30 switch at picture (50, 60).
    SwitchDefinition Definition(int32_t type) const
    {
        SwitchDefinition definition = {};
        definition.id = 4;
        definition.folder = Folder();
        definition.type = type;
        strcpy(definition.images[0], "Up.bmp");
        strcpy(definition.images[1], "Mid.bmp");
        strcpy(definition.images[2], "Dn.bmp");
        definition.xOffset = 50;
        definition.yOffset = 60;
        definition.scale = 1.0;
        return definition;
    }
    static int32_t ClickAt(SwitchClass& sw, int32_t localX, int32_t localY, int32_t code = kMouseLeftDown)
    {
        SendAt(sw, 50 + localX, 60 + localY, code);
        return sw.GetPosition();
    }
};

TEST_F(SwitchClassTest, VerticalThirds)
{
    SwitchClass sw;
    ASSERT_TRUE(sw.Initialise(Definition(kSwitchVertical3)));
    EXPECT_EQ(sw.GetId(), 4);
    EXPECT_EQ(ClickAt(sw, 10, 9), 0);
    EXPECT_EQ(ClickAt(sw, 10, 10), 0); // on the zone line: nothing
    EXPECT_EQ(ClickAt(sw, 10, 15), 1);
    EXPECT_EQ(ClickAt(sw, 10, 25, kMouseRightDown), 1);
    EXPECT_EQ(ClickAt(sw, 10, 25), 2);
}

TEST_F(SwitchClassTest, TwoPositionLowerHalfShowsImageTwo)
{
    SwitchClass sw;
    ASSERT_TRUE(sw.Initialise(Definition(kSwitchVertical2)));
    EXPECT_EQ(ClickAt(sw, 10, 20), 2);
    plat::RecordingDc dc;
    sw.Draw(dc);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.Last().bitmap, &sw.GetSlot(2).GetBitmap());
    sw.SetFromFlags(false, false);
    EXPECT_EQ(sw.GetPosition(), 1);
}

TEST_F(SwitchClassTest, HorizontalThirds)
{
    SwitchClass sw;
    ASSERT_TRUE(sw.Initialise(Definition(kSwitchHorizontal3)));
    EXPECT_EQ(ClickAt(sw, 3, 15), 0);
    EXPECT_EQ(ClickAt(sw, 10, 15), 1);
    EXPECT_EQ(ClickAt(sw, 17, 15), 2);
    SwitchClass two;
    ASSERT_TRUE(two.Initialise(Definition(kSwitchHorizontal2)));
    EXPECT_EQ(ClickAt(two, 15, 15), 2);
    EXPECT_EQ(ClickAt(two, 5, 15), 0);
}

TEST_F(SwitchClassTest, SpringReturnsAfterElevenReports)
{
    SwitchClass sw;
    ASSERT_TRUE(sw.Initialise(Definition(kSwitchSpringVertical)));
    sw.SetPosition(1);
    bool up = false;
    bool down = false;
    for (int i = 0; i < 5; ++i) {
        sw.GetFlags(up, down); // resting in the middle
    }
    ClickAt(sw, 10, 5);
    for (int report = 1; report <= 11; ++report) {
        sw.GetFlags(up, down);
        EXPECT_TRUE(up) << report;
    }
    sw.GetFlags(up, down);
    EXPECT_FALSE(up);
    EXPECT_FALSE(down);
    EXPECT_EQ(sw.GetPosition(), 1);
}

TEST_F(SwitchClassTest, FirstMoveAfterStartUpIsReportedOnce)
{
    SwitchClass sw;
    ASSERT_TRUE(sw.Initialise(Definition(kSwitchSpringVertical)));
    ClickAt(sw, 10, 25);
    uint8_t bytes[2] = {9, 9};
    sw.WriteOutput(bytes);
    EXPECT_EQ(bytes[1], 1);
    sw.WriteOutput(bytes);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[0], 0);
    const uint8_t up[2] = {1, 0};
    sw.ReadOutput(up);
    EXPECT_EQ(sw.GetPosition(), 0);
    sw.RestartSpringTimer();
}

TEST_F(SwitchClassTest, FailedSwitchStaysUninitialised)
{
    SwitchClass sw;
    SwitchDefinition definition = Definition(7);
    EXPECT_FALSE(sw.Initialise(definition));
    EXPECT_STREQ(sw.GetErrorText(), "CBaseCockpitControl::IsSwitchValid ... Invalid switch");
    EXPECT_EQ(sw.GetPosition(), -1);
    sw.SetPosition(2);
    EXPECT_EQ(sw.GetPosition(), -1);
    bool first = true;
    bool second = true;
    sw.GetFlags(first, second);
    EXPECT_TRUE(first);
}

TEST_F(SwitchClassTest, InitialiseScalesTheOriginAndInitialiseImagesDoesNot)
{
    SwitchDefinition definition = Definition(kSwitchVertical2);
    definition.originX = 100;
    definition.originY = 100;
    definition.xOffset = 10;
    definition.yOffset = 10;
    definition.scale = 0.5;
    SwitchClass scaled;
    ASSERT_TRUE(scaled.Initialise(definition));
    PanelRect rect;
    scaled.GetRect(rect);
    EXPECT_EQ(rect.left, 55);

    SwitchImageRecord record = {Folder(), kSwitchVertical2, {"Up.bmp", "Mid.bmp", "Dn.bmp"}, 100, 100, 10, 10, 0.5};
    SwitchClass plain;
    ASSERT_TRUE(plain.Initialise(record));
    plain.GetRect(rect);
    EXPECT_EQ(rect.left, 105);
}

} // namespace
