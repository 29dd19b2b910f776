#include "PanelRecordFixture.h"

#include "panels/CA330_Acp.h"

namespace {

constexpr int32_t kCA330_AcpTestOriginX = 765;
constexpr int32_t kCA330_AcpTestOriginY = 3228;
constexpr uint32_t kPowered = 129708;
constexpr uint32_t kAllUpper = 129712;
constexpr uint32_t kLock = 130796;
constexpr uint32_t kSelected = 130800;
constexpr uint32_t kRow2 = 130802;
// Row 3 buttons 0, 1, 5, 6, 2, 3 in byte order.
constexpr uint32_t kRow3 = 130803;

class CA330_AcpTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"Buttons\\AcpCall", "Buttons\\AcpMech", "Buttons\\AcpAtt", "Buttons\\AcpVolume"});
    }
    void Start(int32_t type = 13, int32_t side = 0)
    {
        panel.SetSide(side);
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(Folder(), kCA330_AcpTestOriginY, kCA330_AcpTestOriginX)) << panel.GetErrorText();
        UpdateWith(panel, kMouseReleased);
    }
    uint16_t Selected(uint32_t offset = kSelected) { return static_cast<uint16_t>(Bytes()[offset] | Bytes()[offset + 1] << 8); }
    void PressKey(int32_t id)
    {
        PointAtControl(panel.GetKey(id));
        Click(panel);
    }

    CA330_Acp panel;
};

TEST_F(CA330_AcpTest, FirstUpdateSelectsNothingAndLeavesRow3Bytes)
{
    for (uint32_t offset = kRow3; offset < kRow3 + 6; ++offset) {
        Bytes()[offset] = 7;
    }
    Start();
    EXPECT_EQ(Selected(), AcpOutputsBlock::kNoKey);
    EXPECT_EQ(Bytes()[kRow2], 0);
    for (uint32_t offset = kRow3; offset < kRow3 + 6; ++offset) {
        EXPECT_EQ(Bytes()[offset], 7) << offset;
    }
}

TEST_F(CA330_AcpTest, PoweredKeysSelectOneAtATime)
{
    Start();
    Bytes()[kPowered] = 1;
    PressKey(2);
    EXPECT_EQ(Selected(), 2);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(2).GetLampState(), kLampTop);
    PressKey(5);
    EXPECT_EQ(Selected(), 5);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(panel.GetKey(2).GetLampState(), kLampNone);
    // Without power a key selects nothing; the selection stays.
    Bytes()[kPowered] = 0;
    PressKey(3);
    EXPECT_EQ(Selected(), 5);
}

TEST_F(CA330_AcpTest, AllUpperLampsLightEveryKeyAndSelectNothing)
{
    Start();
    Bytes()[kPowered] = 1;
    Bytes()[kAllUpper] = 1;
    PressKey(3);
    EXPECT_EQ(Selected(), AcpOutputsBlock::kNoKey);
    for (int32_t id = 0; id < CA330_Acp::kKeys; ++id) {
        EXPECT_EQ(panel.GetKey(id).GetLampState(), kLampTop) << id;
    }
}

TEST_F(CA330_AcpTest, ReceptionButtonsOfTheSelectedKey)
{
    Start();
    Bytes()[kPowered] = 1;
    PressKey(2);
    PointAtControl(panel.GetRow2Button(2));
    Click(panel);
    EXPECT_EQ(Bytes()[kRow2], 1);
    PointAtControl(panel.GetRow3Button(0));
    Click(panel);
    EXPECT_EQ(Bytes()[kRow3], 10);
    // Row 3 button 4 works but is neither drawn nor written.
    std::vector<uint8_t> before(Bytes() + 130796, Bytes() + 130796 + 14);
    PointAtControl(panel.GetRow3Button(CA330_Acp::kHiddenRow3Button));
    Click(panel);
    EXPECT_TRUE(panel.GetRow3Button(CA330_Acp::kHiddenRow3Button).GetState());
    EXPECT_EQ(std::vector<uint8_t>(Bytes() + 130796, Bytes() + 130796 + 14), before);
    plat::RecordingDc dc;
    panel.Draw(&dc);
    EXPECT_EQ(dc.Count(), 7 + 7 + 6);
    const PanelRect hidden = RectOf(panel.GetRow3Button(CA330_Acp::kHiddenRow3Button));
    for (int32_t index = 0; index < dc.Count(); ++index) {
        EXPECT_NE(dc.At(index).box.left, hidden.left) << index;
    }
    // Keys and row 2 alternate, then row 3.
    EXPECT_EQ(dc.At(0).box.left, RectOf(panel.GetKey(0)).left);
    EXPECT_EQ(dc.At(1).box.left, RectOf(panel.GetRow2Button(0)).left);
    EXPECT_EQ(dc.At(14).box.left, RectOf(panel.GetRow3Button(0)).left);
}

TEST_F(CA330_AcpTest, HostLockKeepsEveryOutput)
{
    Start();
    Bytes()[kPowered] = 1;
    Bytes()[kLock] = 1;
    std::vector<uint8_t> before(Bytes() + 130796, Bytes() + 130796 + 14);
    PressKey(2);
    PointAtControl(panel.GetRow2Button(2));
    Click(panel);
    EXPECT_EQ(std::vector<uint8_t>(Bytes() + 130796, Bytes() + 130796 + 14), before);
}

TEST_F(CA330_AcpTest, BlocksBySideAndFit)
{
    struct Case {
        int32_t type;
        int32_t side;
        uint32_t powered;
        uint32_t selected;
    };
    const Case cases[] = {{13, 1, 129716, 130814}, {13, 2, 129528, 130320}, {8, 0, 75076, 76204}, {8, 1, 75084, 76218},
                          {8, 2, 74884, 75696}};
    for (const Case& c : cases) {
        CA330_Acp acp;
        acp.SetSide(c.side);
        acp.SetAircraftType(c.type);
        ASSERT_TRUE(acp.Initialise(Folder(), kCA330_AcpTestOriginY, kCA330_AcpTestOriginX)) << acp.GetErrorText();
        UpdateWith(acp, kMouseReleased);
        EXPECT_EQ(Selected(c.selected), AcpOutputsBlock::kNoKey) << c.type << " " << c.side;
        Bytes()[c.powered] = 1;
        PointAtControl(acp.GetKey(4));
        Click(acp);
        EXPECT_EQ(Selected(c.selected), 4) << c.type << " " << c.side;
    }
    CA330_Acp clamped;
    clamped.SetSide(7);
    EXPECT_EQ(clamped.GetSide(), 2);
    clamped.SetSide(-1);
    EXPECT_EQ(clamped.GetSide(), 0);
}

TEST_F(CA330_AcpTest, InitialiseFailures)
{
    CA330_Acp fit;
    fit.SetAircraftType(14);
    EXPECT_FALSE(fit.Initialise(Folder(), kCA330_AcpTestOriginY, kCA330_AcpTestOriginX));
    EXPECT_STREQ(fit.GetErrorText(), "CA330_Acp::Initialise --> Incorrect aircraft fit");
    // A missing picture of a key fails; the rows are all set up all the same.
    CA330_Acp missing;
    missing.SetAircraftType(13);
    TempFolder empty;
    EXPECT_FALSE(missing.Initialise(empty.Root().c_str(), kCA330_AcpTestOriginY, kCA330_AcpTestOriginX));
    EXPECT_NE(std::string(missing.GetErrorText()).find("AcpCall"), std::string::npos) << missing.GetErrorText();
    CBasePanel::SetSharedRecord(nullptr);
    CA330_Acp noRecord;
    EXPECT_FALSE(noRecord.Initialise(Folder(), kCA330_AcpTestOriginY, kCA330_AcpTestOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CA330_Acp::Initialise --> SharedMemory ptr not set");
}

TEST_F(CA330_AcpTest, ControlsDoNotOverlap)
{
    Start();
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CA330_Acp::kKeys; ++id) {
        rects.push_back(RectOf(panel.GetKey(id)));
        rects.push_back(RectOf(panel.GetRow2Button(id)));
        rects.push_back(RectOf(panel.GetRow3Button(id)));
    }
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, 40);
}

TEST_F(CA330_AcpTest, HostileRecordWritesOnlyItsOutputs)
{
    Start();
    EXPECT_EQ(HostileRun(panel, {{kSelected, kRow3 + 5}}), std::vector<uint32_t>{});
}

} // namespace
