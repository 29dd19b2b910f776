#include "ControlFixture.h"

#include "panels/CBaseCockpitControl.h"
#include "platform/RecordingDc.h"
#include "support/Formatted.h"

#include <cstring>
#include <string>

namespace {

class CBaseCockpitControlTest : public ControlFixture {
protected:
    // A setup whose first `count` slots name files below the folder ("s0.bmp" ...).
    ControlSetup Setup(int32_t kind, int32_t count)
    {
        ControlSetup setup = MakeControlSetup(kind);
        for (int32_t slot = 0; slot < count; ++slot) {
            const std::string path = folder.Path(Formatted("s%d.bmp", slot));
            strcpy(setup.imagePaths[slot], path.c_str());
        }
        setup.x = 100;
        setup.y = 200;
        return setup;
    }
    void WriteSlots(int32_t first, int32_t last)
    {
        for (int32_t slot = first; slot <= last; ++slot) {
            WriteBitmap(Formatted("s%d.bmp", slot), 20, 10);
        }
    }
    CBaseCockpitControl control;
};

TEST_F(CBaseCockpitControlTest, AllPathsEmptyFailsAndLeavesTheErrorText)
{
    control.SetErrorText("before");
    EXPECT_FALSE(control.Initialise(MakeControlSetup(ControlKind::Button)));
    EXPECT_STREQ(control.GetErrorText(), "before");
    EXPECT_EQ(control.GetKind(), ControlKind::Unset);
}

TEST_F(CBaseCockpitControlTest, OnOffButtonNeedsOnlyFourSlots)
{
    WriteSlots(0, 3);
    ControlSetup setup = Setup(ControlKind::Button, 8);
    setup.twoImage = 1;
    EXPECT_TRUE(control.Initialise(setup));

    CBaseCockpitControl twoLamp;
    setup.twoImage = 0;
    EXPECT_FALSE(twoLamp.Initialise(setup));
    const std::string text = twoLamp.GetFullError();
    EXPECT_EQ(text, "CBaseCockpitControl::Initialise ... No image was loaded from file :\n" + folder.Path("s4.bmp") +
                        "\nUnable to load bitmap " + folder.Path("s4.bmp") + ": File not found");
}

TEST_F(CBaseCockpitControlTest, LoadErrorNamesTheFile)
{
    WriteSlots(0, 0);
    ControlSetup setup = Setup(ControlKind::Light, 2);
    EXPECT_TRUE(control.Initialise(setup)); // a light needs one image
    EXPECT_STREQ(control.GetFirstFailedFile(), folder.Path("s1.bmp").c_str());

    CBaseCockpitControl none;
    ControlSetup missing = Setup(ControlKind::Light, 1);
    strcpy(missing.imagePaths[0], folder.Path("absent.bmp").c_str());
    EXPECT_FALSE(none.Initialise(missing));
    EXPECT_EQ(none.GetFullError(), "CBaseCockpitControl::Initialise\n This image was not loaded\n\n" +
                                       folder.Path("absent.bmp") + "\nUnable to load bitmap " +
                                       folder.Path("absent.bmp") + ": File not found");

    // A path written with backslashes is named as the file opened; a folder in its place as a folder.
    std::filesystem::create_directory(folder.Path("Lights"));
    std::filesystem::create_directory(folder.Path("Lights/On.bmp"));
    CBaseCockpitControl inFolder;
    ControlSetup folderSetup = Setup(ControlKind::Light, 1);
    strcpy(folderSetup.imagePaths[0], (folder.Root() + "\\Lights\\On.bmp").c_str());
    EXPECT_FALSE(inFolder.Initialise(folderSetup));
    EXPECT_EQ(inFolder.GetFullError(), "CBaseCockpitControl::Initialise\n This image was not loaded\n\n" +
                                           folder.Path("Lights/On.bmp") + "\nUnable to load bitmap " +
                                           folder.Path("Lights/On.bmp") + ": it is a folder, not a file");
}

struct SwitchCase {
    int32_t positions;
    int32_t slotsWritten;
    bool valid;
    const char* text;
};

TEST_F(CBaseCockpitControlTest, SwitchCheckByPositions)
{
    WriteSlots(0, 2);
    const SwitchCase cases[] = {
        {1, 3, true, nullptr}, {3, 3, true, nullptr}, {5, 3, true, nullptr}, {6, 3, true, nullptr},
        {2, 2, true, nullptr}, {4, 2, true, nullptr},
        {7, 3, false, "CBaseCockpitControl::IsSwitchValid ... Invalid switch"},
        {0, 3, false, "CBaseCockpitControl::IsSwitchValid ... Invalid switch"},
    };
    for (const SwitchCase& c : cases) {
        CBaseCockpitControl sw;
        ControlSetup setup = Setup(ControlKind::Switch, c.slotsWritten);
        setup.switchPositions = c.positions;
        EXPECT_EQ(sw.Initialise(setup), c.valid) << c.positions;
        if (c.text != nullptr) {
            EXPECT_STREQ(sw.GetErrorText(), c.text);
        }
    }
    CBaseCockpitControl threeMissing;
    ControlSetup setup = Setup(ControlKind::Switch, 4);
    strcpy(setup.imagePaths[2], folder.Path("gone.bmp").c_str());
    setup.switchPositions = 1;
    EXPECT_FALSE(threeMissing.Initialise(setup));
    EXPECT_EQ(threeMissing.GetFullError(), "CBaseCockpitControl::IsSwitchValid \n\n" + folder.Path("gone.bmp") +
                                               "\nUnable to load bitmap " + folder.Path("gone.bmp") + ": File not found");
}

TEST_F(CBaseCockpitControlTest, LeverFailsWithAnEighthImage)
{
    WriteSlots(0, 7);
    EXPECT_FALSE(control.Initialise(Setup(ControlKind::Lever, 8)));
    EXPECT_STREQ(control.GetErrorText(), "CBaseCockpitControl::Initialise ... No image was loaded ");
    CBaseCockpitControl seven;
    EXPECT_TRUE(seven.Initialise(Setup(ControlKind::Lever, 7)));
}

TEST_F(CBaseCockpitControlTest, CoverNeedsBothImages)
{
    WriteSlots(0, 0);
    EXPECT_FALSE(control.Initialise(Setup(ControlKind::Cover, 2)));
    EXPECT_STREQ(control.GetErrorText(), "CBaseCockpitControl::IsCoverValid ... No image was loaded ");
}

TEST_F(CBaseCockpitControlTest, ScaleIsLimitedAndTruncates)
{
    control.SetScale(0.05);
    EXPECT_EQ(control.Scale(100), 10);
    control.SetScale(7);
    EXPECT_EQ(control.Scale(10), 50);
    control.SetScale(0.5);
    EXPECT_EQ(control.Scale(-7), -3);
    EXPECT_EQ(control.ScaleLength(-7), -3);
}

TEST_F(CBaseCockpitControlTest, RectangleAndHitTestsAreStrict)
{
    WriteSlots(0, 0);
    ASSERT_TRUE(control.Initialise(Setup(ControlKind::Light, 1)));
    PanelRect rect;
    control.GetRect(rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.bottom, 210);
    control.GetSize(rect);
    EXPECT_EQ(rect.right, 20);
    EXPECT_TRUE(control.IsInside(101, 201));
    EXPECT_FALSE(control.IsInside(100, 205));
    EXPECT_FALSE(control.IsInside(120, 205));
    EXPECT_TRUE(control.IsInsideLocal(19, 9, 0));
    EXPECT_FALSE(control.IsInsideLocal(20, 5, 0));

    CScreenPosition::SetViewOffset(90, 150, 15, 55);
    PanelPoint local;
    control.GetLocalPointer(local, nullptr);
    EXPECT_EQ(local.x, 5);
    EXPECT_EQ(local.y, 5);
}

TEST_F(CBaseCockpitControlTest, KindsDrawTheirImageAndSkipSlotsThatDidNotLoad)
{
    WriteSlots(0, 0);
    ControlSetup setup = Setup(ControlKind::Light, 2); // slot 1 missing
    ASSERT_TRUE(control.Initialise(setup));
    plat::RecordingDc dc;
    control.Draw(dc);
    ASSERT_EQ(dc.CountOf(plat::DcOp::BitBlt), 1);
    EXPECT_EQ(dc.Last().bitmap, &control.GetSlot(0).GetBitmap());
    EXPECT_EQ(dc.Last().box.left, 100);
    EXPECT_EQ(dc.Last().box.top, 200);
    control.SelectImage(true);
    dc.Clear();
    control.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(CBaseCockpitControlTest, ControlThatLoadedNothingDrawsNothing)
{
    control.Initialise(Setup(ControlKind::Button, 8));
    plat::RecordingDc dc;
    control.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(CBaseCockpitControlTest, OutlineFramesTheButton)
{
    WriteSlots(0, 3);
    ControlSetup setup = Setup(ControlKind::Button, 4);
    setup.twoImage = 1;
    ASSERT_TRUE(control.Initialise(setup));
    control.SetOutline(0, 0, 1, 1);
    plat::RecordingDc dc;
    control.Draw(dc);
    const int32_t at = dc.Find(plat::DcOp::Rectangle);
    ASSERT_GE(at, 0);
    EXPECT_EQ(dc.At(at).box.left, 96);
    EXPECT_EQ(dc.At(at).box.bottom, 214);
}

} // namespace
