#include "PanelRecordFixture.h"

#include "panels/CVentilationPanel.h"

#include <cstring>

namespace {

constexpr int32_t kCVentilationPanelTestOriginX = 1567;
constexpr int32_t kCVentilationPanelTestOriginY = 920;

struct CVentilationPanelTestOffsets {
    uint32_t inputs;
    uint32_t buttonIn;
};
constexpr CVentilationPanelTestOffsets kCVentilationPanelTestA320 = {129426, 130207};
constexpr CVentilationPanelTestOffsets kCVentilationPanelTestA330 = {74763, 75570};

class CVentilationPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\SmokeDots", "Buttons\\FaultOvrd", "Buttons\\FaultOvrdW", "Buttons\\FaultOff",
                         "Buttons\\DotsOff"});
    }
    void Start(CVentilationPanel& each, int32_t type)
    {
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kCVentilationPanelTestOriginY, kCVentilationPanelTestOriginX)) << each.GetErrorText();
        UpdateWith(each, kMouseReleased);
    }
    static const CVentilationPanelTestOffsets& At(int32_t type) { return type <= 9 ? kCVentilationPanelTestA330 : kCVentilationPanelTestA320; }
    std::vector<int32_t> ButtonsIn(int32_t type)
    {
        std::vector<int32_t> in;
        for (uint32_t button = 0; button < 4; ++button) {
            in.push_back(Bytes()[At(type).buttonIn + button]);
        }
        return in;
    }

    CVentilationPanel panel;
};

TEST_F(CVentilationPanelTest, PressesLatchAndReleaseByFit)
{
    struct Case {
        int32_t type;
        int32_t button;
        std::vector<int32_t> afterFirst;
        std::vector<int32_t> afterSecond;
    };
    const Case cases[] = {
        {8, 0, {1, 0, 0, 0}, {1, 0, 0, 0}},  {8, 1, {1, 1, 0, 0}, {1, 0, 0, 0}},  {8, 2, {1, 0, 1, 0}, {1, 0, 0, 0}},
        {8, 3, {1, 0, 0, 1}, {1, 0, 0, 0}},  {13, 0, {1, 0, 0, 0}, {0, 0, 0, 0}}, {13, 1, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {13, 2, {0, 0, 1, 0}, {0, 0, 0, 0}}, {13, 3, {0, 0, 0, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " button " << c.button);
        memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
        CVentilationPanel each;
        Start(each, c.type);
        PointAtControl(each.GetButton(c.button));
        Click(each);
        EXPECT_EQ(ButtonsIn(c.type), c.afterFirst);
        Click(each);
        EXPECT_EQ(ButtonsIn(c.type), c.afterSecond);
    }
}

TEST_F(CVentilationPanelTest, A320FitDoesNotDrawButton3)
{
    for (const int32_t type : {8, 13}) {
        CVentilationPanel each;
        Start(each, type);
        plat::RecordingDc dc(3000, 5000);
        each.Draw(&dc);
        const PanelRect third = RectOf(each.GetButton(2));
        bool drewThird = false;
        for (int32_t index = 0; index < dc.Count(); ++index) {
            drewThird = drewThird || (dc.At(index).box.left == third.left && dc.At(index).box.top == third.top);
        }
        EXPECT_EQ(dc.Count(), type == 8 ? 4 : 3);
        EXPECT_EQ(drewThird, type == 8);
    }
}

TEST_F(CVentilationPanelTest, LampsAndTheTest)
{
    Start(panel, 13);
    struct Case {
        uint8_t upper;
        uint8_t lower;
        uint8_t test;
        int32_t lamps;
    };
    const Case cases[] = {{0, 0, 0, kLampNone}, {1, 0, 0, kLampTop}, {0, 1, 0, kLampBottom}, {1, 1, 0, kLampBoth},
                          {0, 0, 1, kLampBoth}};
    for (const Case& c : cases) {
        Bytes()[kCVentilationPanelTestA320.inputs + 2] = c.upper;
        Bytes()[kCVentilationPanelTestA320.inputs + 3] = c.lower;
        Bytes()[kCVentilationPanelTestA320.inputs + 8] = c.test;
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(panel.GetButton(1).GetLampState(), c.lamps) << int(c.upper) << int(c.lower) << int(c.test);
    }
}

TEST_F(CVentilationPanelTest, ResetRequestAndResetButtons)
{
    for (const int32_t type : {8, 13}) {
        SCOPED_TRACE(type);
        CVentilationPanel each;
        Start(each, type);
        for (const int32_t button : {1, 2}) {
            PointAtControl(each.GetButton(button));
            Click(each);
        }
        EXPECT_EQ(ButtonsIn(type), (std::vector<int32_t>{type == 8 ? 1 : 0, 1, 1, 0}));
        Bytes()[At(type).inputs + 10] = 1;
        PointAtControl(each.GetButton(2));
        Click(each);
        UpdateWith(each, kMouseReleased);
        EXPECT_EQ(ButtonsIn(type), (std::vector<int32_t>{type == 8 ? 1 : 0, 0, 0, 1}));
        Bytes()[At(type).inputs + 10] = 0;
        // A button the reset put in is latched in: one click lets it out.
        PointAtControl(each.GetButton(3));
        Click(each);
        EXPECT_EQ(ButtonsIn(type), (std::vector<int32_t>{type == 8 ? 1 : 0, 0, 0, 0}));
        PointAtControl(each.GetButton(1));
        Click(each);
        EXPECT_EQ(ButtonsIn(type), (std::vector<int32_t>{type == 8 ? 1 : 0, 1, 0, 0}));
        each.ResetButtons();
        UpdateWith(each, kMouseReleased);
        EXPECT_EQ(ButtonsIn(type), (std::vector<int32_t>{type == 8 ? 1 : 0, 0, 0, 1}));
    }
}

TEST_F(CVentilationPanelTest, RefreshTakesTheButtonBytes)
{
    Start(panel, 13);
    const uint8_t in[] = {1, 0, 7, 1};
    memcpy(Bytes() + kCVentilationPanelTestA320.buttonIn, in, sizeof(in));
    Bytes()[kCVentilationPanelTestA320.inputs] = 1;
    panel.RefreshFromSharedMemory();
    for (int32_t button = 0; button < 4; ++button) {
        EXPECT_EQ(panel.GetButton(button).GetState(), in[button] != 0) << button;
    }
    EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampTop);
    panel.SetLocked(true);
    Bytes()[kCVentilationPanelTestA320.buttonIn + 1] = 1;
    PointAtControl(panel.GetButton(0));
    Click(panel);
    EXPECT_TRUE(panel.GetButton(0).GetState());
    EXPECT_TRUE(panel.GetButton(1).GetState());
}

TEST_F(CVentilationPanelTest, InitialiseFailures)
{
    CBasePanel::SetSharedRecord(nullptr);
    CVentilationPanel noRecord;
    noRecord.SetAircraftType(13);
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCVentilationPanelTestOriginY, kCVentilationPanelTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CVentilationPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    for (const int32_t type : {6, 14}) {
        CVentilationPanel fit;
        fit.SetAircraftType(type);
        EXPECT_FALSE(fit.Initialise(Folder(), kCVentilationPanelTestOriginY, kCVentilationPanelTestOriginX));
        EXPECT_STREQ(fit.GetErrorText(), "CVentilationPanel::Initialise --> Incorrect aircraft fit");
    }
    RemoveBitmap("Buttons/SmokeDots/TopIn.bmp");
    CVentilationPanel a320;
    Start(a320, 13);
    CVentilationPanel missing;
    missing.SetAircraftType(7);
    EXPECT_FALSE(missing.Initialise(Folder(), kCVentilationPanelTestOriginY, kCVentilationPanelTestOriginX));
    EXPECT_EQ(strncmp(missing.GetErrorText(), "CBaseCockpitControl::", 21), 0) << missing.GetErrorText();
}

TEST_F(CVentilationPanelTest, ButtonsDoNotOverlapInEitherFit)
{
    for (const int32_t type : {8, 13}) {
        CVentilationPanel each;
        Start(each, type);
        const std::vector<PanelRect> rects = {RectOf(each.GetButton(0)), RectOf(each.GetButton(1)), RectOf(each.GetButton(2)),
                                              RectOf(each.GetButton(3))};
        ExpectNoOverlap(rects);
        if (type == 13) {
            ExpectInsidePlace(rects, 29); // the cockpit manager's fit
        }
    }
}

TEST_F(CVentilationPanelTest, HostileRecordWritesOnlyItsButtonBytes)
{
    for (const int32_t type : {8, 13}) {
        CVentilationPanel each;
        Start(each, type);
        for (const uint32_t seed : {18U, 56U}) {
            EXPECT_EQ(HostileRun(each, {{At(type).buttonIn, At(type).buttonIn + 3}}, seed), std::vector<uint32_t>{}) << type << " " << seed;
        }
    }
}

} // namespace
