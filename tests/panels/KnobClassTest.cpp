#include "ControlFixture.h"

#include "panels/KnobClass.h"
#include "platform/RecordingDc.h"

namespace {

const char* const kKnobFiles[] = {"Knob000.bmp", "Knob045.bmp", "Knob090.bmp", "Knob135.bmp",
                                  "Knob180.bmp", "Knob225.bmp", "Knob270.bmp", "Knob315.bmp"};

class KnobClassTest : public ControlFixture {
protected:
    KnobClassTest() { WriteSet("Knobs/Sel", kKnobFiles, 8, 30, 30); }
    // A 30 x 30 knob with its top-left corner at picture (100, 200).
    KnobDefinition Definition(uint8_t enabledMask, int32_t margin = 0) const
    {
        KnobDefinition definition = {};
        for (int i = 0; i < 8; ++i) {
            definition.enabled[i] = (enabledMask >> i) & 1;
        }
        definition.folder = Folder();
        definition.imageSet = "Knobs\\Sel";
        definition.originX = 100;
        definition.originY = 200;
        definition.scale = 1.0;
        definition.verticalMargin = margin;
        definition.horizontalMargin = margin;
        return definition;
    }
    static int32_t ClickAt(KnobClass& knob, int32_t localX, int32_t localY, int32_t code = kMouseLeftDown)
    {
        SendAt(knob, 100 + localX, 200 + localY, code);
        return knob.GetPosition();
    }
};

struct ZoneCase {
    int32_t position;
    PanelRect zone;
};

TEST_F(KnobClassTest, ZonesAreTheOuterCellsOfAThreeByThreeGrid)
{
    KnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(0xFF)));
    const ZoneCase cases[] = {
        {0, {10, 0, 20, 10}}, {1, {20, 0, 30, 10}}, {2, {20, 10, 30, 20}}, {3, {20, 20, 30, 30}},
        {4, {10, 20, 20, 30}}, {5, {0, 20, 10, 30}}, {6, {0, 10, 10, 20}}, {7, {0, 0, 10, 10}},
    };
    for (const ZoneCase& c : cases) {
        PanelRect zone;
        knob.GetZone(zone, c.position);
        EXPECT_EQ(zone.left, c.zone.left) << c.position;
        EXPECT_EQ(zone.top, c.zone.top) << c.position;
        EXPECT_EQ(zone.right, c.zone.right) << c.position;
        EXPECT_EQ(zone.bottom, c.zone.bottom) << c.position;
    }
}

TEST_F(KnobClassTest, ClicksSelectStrictlyInsideAZone)
{
    KnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(0xFF)));
    EXPECT_EQ(ClickAt(knob, 25, 15), 2);
    EXPECT_EQ(ClickAt(knob, 5, 5), 7);
    EXPECT_EQ(ClickAt(knob, 20, 15), 7); // on the zone line: nothing
    EXPECT_EQ(ClickAt(knob, 15, 15), 7); // centre cell: nothing
    EXPECT_EQ(ClickAt(knob, 15, 25, kMouseReleased), 7);
    EXPECT_EQ(ClickAt(knob, 15, 25, kMouseWheelAway), 4); // a wheel event selects too
}

TEST_F(KnobClassTest, MarginsReachOutsideThePicture)
{
    KnobClass knob;
    ASSERT_TRUE(knob.InitialiseWithMargins(Definition(0xFF, 8)));
    knob.SetPosition(4);
    EXPECT_EQ(ClickAt(knob, 15, -5), 0);
}

TEST_F(KnobClassTest, DisabledPositionsAreNeitherLoadedNorSelected)
{
    KnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(0x83))); // 7, 0, 1
    EXPECT_FALSE(knob.IsSlotLoaded(2));
    EXPECT_EQ(ClickAt(knob, 25, 15), 0);
    knob.SetPosition(2);
    EXPECT_EQ(knob.GetPosition(), 0);
    knob.SetPosition(8);
    EXPECT_EQ(knob.GetPosition(), 0);
    knob.SetPosition(7);
    EXPECT_EQ(knob.GetPosition(), 7);
}

TEST_F(KnobClassTest, MissingImageFailsAndTheMouseDoesNothing)
{
    KnobDefinition definition = Definition(0xFF);
    definition.imageSet = "Knobs\\Half";
    WriteBitmap("Knobs/Half/Knob000.bmp", 30, 30);
    KnobClass knob;
    EXPECT_FALSE(knob.Initialise(definition));
    EXPECT_STREQ(knob.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
    EXPECT_EQ(ClickAt(knob, 25, 15), 0);
}

TEST_F(KnobClassTest, DrawsThePositionAndTheZones)
{
    KnobClass knob;
    ASSERT_TRUE(knob.Initialise(Definition(0x83)));
    knob.SetPosition(1);
    plat::RecordingDc dc;
    knob.Draw(dc);
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.Last().bitmap, &knob.GetSlot(1).GetBitmap());
    dc.Clear();
    knob.DrawEnabledZones(dc);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Rectangle), 3);
    EXPECT_EQ(dc.At(0).box.left, 110);
    dc.Clear();
    knob.DrawAllZones(dc);
    EXPECT_EQ(dc.CountOf(plat::DcOp::Rectangle), 8);
}

} // namespace
