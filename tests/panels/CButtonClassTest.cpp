#include "ControlFixture.h"

#include "panels/CButtonClass.h"
#include "panels/LightClass.h"
#include "platform/RecordingDc.h"

namespace {

const char* const kTwoLamp[] = {"TopIn.bmp", "BotIn.bmp", "BothIn.bmp", "NoneIn.bmp",
                                "TopOut.bmp", "BotOut.bmp", "BothOut.bmp", "NoneOut.bmp"};
const char* const kOnOff[] = {"OnIn.bmp", "OffIn.bmp", "OnOut.bmp", "OffOut.bmp"};

class CButtonClassTest : public ControlFixture {
protected:
    CButtonClassTest()
    {
        WriteSet("Buttons/Test", kTwoLamp, 8, 30, 20);
        WriteSet("Buttons/Test", kOnOff, 4, 30, 20);
    }
    ControlDefinition Definition(bool momentary, bool onOff) const
    {
        return {7, Folder(), "Buttons\\Test", 100, 50, 10, 20, momentary, onOff, 1.0};
    }
    // Pointer over the button (placed at 110, 70).
    static void OverButton() { PointAt(115, 80); }
};

TEST_F(CButtonClassTest, LatchingPressReleasePressRelease)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    EXPECT_EQ(button.GetId(), 7);
    OverButton();
    const int32_t codes[] = {1, 0, 1, 0};
    const int32_t states[] = {kButtonPressed, kButtonLatched, kButtonOut, kButtonOut};
    for (int i = 0; i < 4; ++i) {
        const CockpitMouseEvent event = Event(codes[i]);
        button.Update(&event, false, false, false);
        EXPECT_EQ(button.GetPressedState(), states[i]) << i;
    }
}

// The window reports the second press of a quick double click as a double click: the button has no
// double-click action, so it takes it as the press it is and the two clicks change it twice.
TEST_F(CButtonClassTest, ADoubleClickIsTheSecondPressOfTwoClicks)
{
    const int32_t codes[] = {kMouseLeftDown, kMouseReleased, kMouseDoubleClick, kMouseReleased};
    struct Case {
        bool momentary;
        int32_t states[4];
    };
    const Case cases[] = {{false, {kButtonPressed, kButtonLatched, kButtonOut, kButtonOut}},
                          {true, {kButtonPressed, kButtonOut, kButtonPressed, kButtonOut}}};
    for (const Case& c : cases) {
        for (const bool onOff : {false, true}) {
            CButtonClass button;
            ASSERT_TRUE(button.Initialise(Definition(c.momentary, onOff)));
            OverButton();
            for (int i = 0; i < 4; ++i) {
                const CockpitMouseEvent event = Event(codes[i]);
                button.Update(&event, false, false, false);
                EXPECT_EQ(button.GetPressedState(), c.states[i]) << "momentary " << c.momentary << " on/off " << onOff << " " << i;
            }
        }
    }
}

// Whatever set the button last (a click, a host refresh, a reset), one click changes it once.
TEST_F(CButtonClassTest, OneClickChangesAHostSetButtonOnce)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    OverButton();
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    const CockpitMouseEvent release = Event(kMouseReleased);
    for (const bool in : {true, false}) {
        button.SetState(in);
        EXPECT_EQ(button.GetState(), in);
        button.Update(&press, false, false, false);
        button.Update(&release, false, false, false);
        EXPECT_EQ(button.GetState(), !in) << "set " << in;
    }
}

TEST_F(CButtonClassTest, HoldingChangesNothingAfterTheFirstUpdate)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    OverButton();
    const CockpitMouseEvent held = Event(kMouseLeftDown);
    for (int i = 0; i < 10; ++i) {
        button.Update(&held, false, false, false);
        EXPECT_EQ(button.GetPressedState(), kButtonPressed);
    }
}

TEST_F(CButtonClassTest, ReleasedOffTheButtonLatchesAtTheNextUpdateOverIt)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    OverButton();
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    const CockpitMouseEvent release = Event(kMouseReleased);
    button.Update(&press, false, false, false);
    PointAt(300, 300);
    button.Update(&release, false, false, false);
    EXPECT_EQ(button.GetPressedState(), kButtonPressed);
    OverButton();
    button.Update(&release, false, false, false);
    EXPECT_EQ(button.GetPressedState(), kButtonLatched);
}

TEST_F(CButtonClassTest, MomentaryDraggedOffGoesOut)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(true, false)));
    OverButton();
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    button.Update(&press, false, false, false);
    EXPECT_TRUE(button.GetState());
    PointAt(115, 91); // below the button
    button.Update(&press, false, false, false);
    EXPECT_FALSE(button.GetState());
}

TEST_F(CButtonClassTest, EdgesCountAsOnTheButton)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    PointAt(140, 90); // right and bottom edge: local (30, 20)
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    button.Update(&press, false, false, false);
    EXPECT_EQ(button.GetPressedState(), kButtonPressed);
}

TEST_F(CButtonClassTest, LampShowsAtTheNextUpdateWithAnEvent)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    PointAt(0, 0);
    button.Update(nullptr, true, false, false);
    EXPECT_EQ(button.GetImageIndex(), 0);
    EXPECT_EQ(button.GetLampState(), kLampTop);
    const CockpitMouseEvent none = Event(kMouseReleased);
    button.Update(&none, true, false, false);
    EXPECT_EQ(button.GetImageIndex(), 4);
}

TEST_F(CButtonClassTest, LampTestShowsBothLampsInAndOut)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    const CockpitMouseEvent release = Event(kMouseReleased);
    PointAt(0, 0);
    button.Update(&release, false, false, true);
    EXPECT_EQ(button.GetImageIndex(), 6);
    button.SetState(true);
    EXPECT_EQ(button.GetImageIndex(), 2);
}

TEST_F(CButtonClassTest, SelectLampsTable)
{
    CButtonClass button;
    EXPECT_EQ(button.SelectLamps(true, false, false), kLampTop);
    EXPECT_EQ(button.SelectLamps(false, true, false), kLampBottom);
    EXPECT_EQ(button.SelectLamps(true, true, false), kLampBoth);
    EXPECT_EQ(button.SelectLamps(false, false, true), kLampBoth);
    EXPECT_EQ(button.SelectLamps(false, false, false), kLampNone);
}

TEST_F(CButtonClassTest, OnOffImagesFollowStateAndLamp)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, true)));
    button.SetOnOffLamp(true, false);
    button.SetState(true);
    EXPECT_EQ(button.GetImageIndex(), 0);
    button.SetLamp(false, false);
    EXPECT_EQ(button.GetImageIndex(), 1);
    button.SetState(false);
    EXPECT_EQ(button.GetImageIndex(), 3);
    button.SetLamp(false, true);
    EXPECT_EQ(button.GetImageIndex(), 2);
}

TEST_F(CButtonClassTest, DisabledButtonIgnoresTheMouse)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    button.SetDisabled(true);
    OverButton();
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    button.Update(&press, false, false, false);
    EXPECT_EQ(button.GetPressedState(), kButtonOut);
    button.SetDisabled(false);
    button.Update(&press, false, false, false); // the last code stayed 0: this press counts
    EXPECT_EQ(button.GetPressedState(), kButtonPressed);
}

TEST_F(CButtonClassTest, MissingImageFailsWithTheBaseText)
{
    CButtonClass button;
    const ControlDefinition definition = {1, Folder(), "Buttons\\Absent", 0, 0, 0, 0, 0, 0, 1.0};
    EXPECT_FALSE(button.Initialise(definition));
    // Nothing loaded: the load error of the last file tried, named as the file opened.
    const std::string opened = std::string(Folder()) + "/Buttons/Absent/NoneOut.bmp";
    EXPECT_EQ(button.GetFullError(), "CBaseCockpitControl::Initialise\n This image was not loaded\n\n" + opened +
                                         "\nUnable to load bitmap " + opened + ": File not found");
    EXPECT_EQ(button.GetId(), 1);
    plat::RecordingDc dc;
    button.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(CButtonClassTest, DrawsTheImageOfTheIndex)
{
    CButtonClass button;
    ASSERT_TRUE(button.Initialise(Definition(false, false)));
    button.SetState(true);
    button.Update(nullptr, false, true, false);
    button.SetState(true);
    plat::RecordingDc dc;
    button.DrawButton(dc);
    ASSERT_EQ(dc.CountOf(plat::DcOp::BitBlt), 1);
    EXPECT_EQ(dc.Last().bitmap, &button.GetSlot(1).GetBitmap());
}

class LightClassTest : public ControlFixture {};

TEST_F(LightClassTest, LitByLampOrTest)
{
    const char* const files[] = {"On.bmp", "Off.bmp"};
    WriteSet("Lights/Lamp", files, 2, 12, 8);
    LightClass light;
    ASSERT_TRUE(light.Initialise({42, Folder(), "Lights\\Lamp", 10, 10, 5, 5, 0, 0, 1.0}));
    EXPECT_EQ(light.GetId(), 42);
    light.SetLight(false, true);
    EXPECT_EQ(light.GetImageIndex(), 0);
    light.Update(false, false);
    EXPECT_EQ(light.GetImageIndex(), 1);
    light.Update(false, true, false); // unpowered
    EXPECT_EQ(light.GetImageIndex(), 1);
    light.Update(true, true, false);
    EXPECT_EQ(light.GetImageIndex(), 0);
}

TEST_F(LightClassTest, MissingOffImageIsInvisibleWhileUnlit)
{
    WriteBitmap("Lights/Half/On.bmp", 12, 8);
    LightClass light;
    ASSERT_TRUE(light.Initialise({1, Folder(), "Lights\\Half", 0, 0, 0, 0, 0, 0, 1.0}));
    plat::RecordingDc dc;
    light.SetLight(false, false);
    light.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
    light.DrawAt(dc, 300, 400); // the lit picture, whatever the state
    ASSERT_EQ(dc.CountOf(plat::DcOp::BitBlt), 1);
    EXPECT_EQ(dc.Last().box.left, 300);
    dc.Clear();
    light.DrawIfVisible(false, dc);
    light.SetLight(true, false);
    light.DrawIfVisible(true, dc);
    EXPECT_EQ(dc.CountOf(plat::DcOp::BitBlt), 1);
}

TEST_F(LightClassTest, NoImageFailsWithTheLoadError)
{
    LightClass light;
    EXPECT_FALSE(light.Initialise({1, Folder(), "Lights\\None", 0, 0, 0, 0, 0, 0, 1.0}));
    EXPECT_NE(light.GetFullError().find("This image was not loaded"), std::string::npos);
    EXPECT_NE(light.GetFullError().find("Off.bmp"), std::string::npos);
}

} // namespace
