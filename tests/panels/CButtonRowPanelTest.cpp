// The plain button-row panels: both flight controls parts, the GPWS, fuel and recorder panels.
#include "PanelRecordFixture.h"

#include "panels/CA320_FltCtlsLeft.h"
#include "panels/CA320_FltCtlsRight.h"
#include "panels/CA320_FuelPanel.h"
#include "panels/CA320_RcdrPanel.h"
#include "panels/CGpwsPanel.h"
#include "platform/RecordingDc.h"

namespace {

class CButtonRowPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    template <class Panel>
    void ClickEverywhereUnderReset(Panel& panel, uint32_t reset, uint32_t first, const std::string& held)
    {
        Bytes()[reset] = 1;
        for (int32_t index = 0; index < Panel::kButtonCount; ++index) {
            ClickOn(panel, panel.GetButton(index));
            EXPECT_EQ(Digits(first, first + static_cast<uint32_t>(held.size()) - 1), held) << index;
        }
    }
};

struct RowCase {
    const char* name;
    int32_t place;
    uint32_t firstState;
    uint32_t lampTest;
    uint32_t reset;
    const char* missingRecordText;
    const char* startText;
};

constexpr RowCase kLeft = {"left", 17, 130088, 129273, 129275, "CHydPanelPanel::Initialise --> SharedMemory ptr not set",
                           "Initialising Flt Ctl panel items"};
constexpr RowCase kRight = {"right", 33, 130091, 129284, 129286, "CHydPanelPanel::Initialise --> SharedMemory ptr not set",
                            "Initialising Flt Ctl panel items"};
constexpr RowCase kGpws = {"gpws", 45, 130067, 129248, 129250, "CGpwsPanel::Initialise --> SharedMemory ptr not set",
                           "Initialising GPWS Panel items"};
constexpr RowCase kFuel = {"fuel", 12, 130155, 129392, 129394, "CGpwsPanel::Initialise --> SharedMemory ptr not set",
                           "Initialising FEUL Panel items"};
constexpr RowCase kRcdr = {"recorder", 48, 130098, 129293, 129295, "CHydPanelPanel::Initialise --> SharedMemory ptr not set",
                           "Initialising Flt Ctl panel items"};

TEST_F(CButtonRowPanelTest, LeftClicksToggleAndTheThirdRightButtonWritesItsOwnByte)
{
    CA320_FltCtlsLeft left;
    StartAtPlace(left, kLeft.place);
    ClickOn(left, left.GetButton(0));
    EXPECT_EQ(Bytes()[130088], 1);
    ClickOn(left, left.GetButton(0));
    EXPECT_EQ(Bytes()[130088], 0);
    CA320_FltCtlsRight right;
    StartAtPlace(right, kRight.place);
    ClickOn(right, right.GetButton(2));
    EXPECT_EQ(Bytes()[130093], 1);
    EXPECT_EQ(Bytes()[130096], 0);
}

TEST_F(CButtonRowPanelTest, ResetRequestsHoldTheirStates)
{
    CA320_FltCtlsLeft left;
    StartAtPlace(left, kLeft.place);
    ClickEverywhereUnderReset(left, kLeft.reset, kLeft.firstState, "111");
    CA320_FltCtlsRight right;
    StartAtPlace(right, kRight.place);
    ClickEverywhereUnderReset(right, kRight.reset, kRight.firstState, "1111");
    CGpwsPanel gpws;
    StartAtPlace(gpws, kGpws.place);
    ClickOn(gpws, gpws.GetButton(3));
    Bytes()[kGpws.reset] = 1;
    UpdateWith(gpws, kMouseReleased);
    EXPECT_EQ(Digits(130067, 130071), "11000");
}

TEST_F(CButtonRowPanelTest, GpwsButtonFourWritesItsByte)
{
    CGpwsPanel gpws;
    StartAtPlace(gpws, kGpws.place);
    ClickOn(gpws, gpws.GetButton(4));
    EXPECT_EQ(Bytes()[130071], 1);
}

TEST_F(CButtonRowPanelTest, FuelButtonsMasksAndReset)
{
    CA320_FuelPanel fuel;
    StartAtPlace(fuel, kFuel.place);
    for (const int32_t id : {0, 6, 7}) {
        ClickOn(fuel, fuel.GetButton(id));
        EXPECT_EQ(Bytes()[130155 + static_cast<uint32_t>(id)], 1) << id;
    }
    Bytes()[kFuel.reset] = 1;
    UpdateWith(fuel, kMouseReleased);
    EXPECT_EQ(Digits(130155, 130162), "11111111");
    for (const uint32_t code : {11U, 12U, 13U}) {
        Put<uint32_t>(129388, code);
        plat::RecordingDc dc(3000, 5000);
        fuel.Draw(&dc);
        EXPECT_EQ(fuel.GetMask(0).GetImageIndex(), code == 11 ? 0 : 1) << code;
        EXPECT_EQ(fuel.GetMask(1).GetImageIndex(), code == 11 ? 0 : 1) << code;
        ASSERT_EQ(dc.Count(), 10);
        EXPECT_EQ(dc.At(0).box.left, RectOf(fuel.GetMask(0)).left);
        EXPECT_EQ(dc.At(1).box.left, RectOf(fuel.GetMask(1)).left);
        EXPECT_EQ(dc.At(2).box.left, RectOf(fuel.GetButton(0)).left);
    }
}

TEST_F(CButtonRowPanelTest, RecorderResetPutsTheCallButtonsInOnlyUnderThePointer)
{
    CA320_RcdrPanel recorder;
    StartAtPlace(recorder, kRcdr.place);
    Bytes()[kRcdr.reset] = 1;
    PointAt(0, 0);
    UpdateWith(recorder, kMouseReleased);
    EXPECT_EQ(Digits(130098, 130100), "100");
    PointAtControl(recorder.GetButton(1));
    UpdateWith(recorder, kMouseReleased);
    EXPECT_EQ(Digits(130098, 130100), "110");
    Bytes()[kRcdr.reset] = 0;
    PointAtControl(recorder.GetButton(2));
    UpdateWith(recorder, kMouseLeftDown);
    EXPECT_EQ(Digits(130098, 130100), "101");
    UpdateWith(recorder, kMouseReleased);
    EXPECT_EQ(Digits(130098, 130100), "100");
}

class RowPanelFixture : public CButtonRowPanelTest {
protected:
    template <class Panel>
    void Basics(const RowCase& row)
    {
        SCOPED_TRACE(row.name);
        CBasePanel::SetSharedRecord(nullptr);
        Panel bare;
        EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
        EXPECT_STREQ(bare.GetErrorText(), row.missingRecordText);
        bare.Update(nullptr);
        CBasePanel::SetSharedRecord(record.get());
        Panel panel;
        StartAtPlace(panel, row.place);
        EXPECT_STREQ(panel.GetErrorText(), row.startText);
        Bytes()[row.lampTest] = 1;
        UpdateWith(panel, kMouseReleased);
        EXPECT_EQ(panel.GetButton(0).GetLampState(), kLampBoth);
        Bytes()[row.lampTest] = 0;
        Bytes()[row.firstState] = 1;
        panel.RefreshFromSharedMemory();
        EXPECT_TRUE(panel.GetButton(0).GetState());
        std::vector<PanelRect> rects;
        for (int32_t index = 0; index < Panel::kButtonCount; ++index) {
            rects.push_back(RectOf(panel.GetButton(index)));
        }
        ExpectNoOverlap(rects);
        ExpectInsidePlace(rects, row.place);
        const uint32_t last = row.firstState + static_cast<uint32_t>(Panel::kButtonCount) - 1;
        const std::vector<uint32_t> changed = HostileRun(panel, {{row.firstState, last}});
        EXPECT_TRUE(changed.empty()) << changed.front();
        RemoveBitmap(std::string(row.name) == "recorder" ? "Buttons/DotsOnBlue/BothOut.bmp" : "Buttons/FaultOff/BothOut.bmp");
        Panel without;
        EXPECT_FALSE(without.Initialise(Folder(), 0, 0));
        EXPECT_NE(std::string(without.GetErrorText()).find("BothOut.bmp"), std::string::npos) << without.GetErrorText();
        WriteOverheadBitmaps();
    }
};

// Texts, the lamp test, the refresh, places, a hostile record and a missing picture, panel by panel.
TEST_F(RowPanelFixture, TextsLampTestRefreshPlacesAndHostileRecords)
{
    Basics<CA320_FltCtlsLeft>(kLeft);
    Basics<CA320_FltCtlsRight>(kRight);
    Basics<CGpwsPanel>(kGpws);
    Basics<CA320_FuelPanel>(kFuel);
    Basics<CA320_RcdrPanel>(kRcdr);
}

} // namespace
