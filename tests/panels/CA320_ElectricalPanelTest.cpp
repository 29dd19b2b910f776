#include "PanelRecordFixture.h"

#include "panels/CA320_ElectricalPanel.h"
#include "platform/RecordingDc.h"

#include <limits>

namespace {

constexpr int32_t kCA320_ElectricalPanelTestPlace = 0;
constexpr uint32_t kCA320_ElectricalPanelTestButton0 = 129955;
constexpr uint32_t kButton10 = 129965;
constexpr uint32_t kPreset = 129167;
constexpr uint32_t kCA320_ElectricalPanelTestReset = 129168;

class CA320_ElectricalPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override { WriteOverheadBitmaps(); }
    void Start() { StartAtPlace(panel, kCA320_ElectricalPanelTestPlace); }

    CA320_ElectricalPanel panel;
};

TEST_F(CA320_ElectricalPanelTest, InitialiseLeavesThePreset)
{
    ASSERT_TRUE(panel.Initialise(Folder(), kPanelLayout[kCA320_ElectricalPanelTestPlace].y, kPanelLayout[kCA320_ElectricalPanelTestPlace].x));
    EXPECT_STREQ(panel.GetErrorText(), "Initialising Electrical Panel Items");
    EXPECT_EQ(Digits(kCA320_ElectricalPanelTestButton0, kButton10), "00000111100");
}

TEST_F(CA320_ElectricalPanelTest, CoveredButtonTakesNoClick)
{
    Start();
    ClickOn(panel, panel.GetButton(5));
    EXPECT_EQ(Bytes()[129960], 1);
    PointAtControl(panel.GetButton(5));
    RightPress(panel);
    // The preset left it in: the first click releases it, the next one pushes it in again.
    ClickOn(panel, panel.GetButton(5));
    EXPECT_EQ(Bytes()[129960], 0);
    ClickOn(panel, panel.GetButton(5));
    EXPECT_EQ(Bytes()[129960], 1);
}

TEST_F(CA320_ElectricalPanelTest, ReadoutTexts)
{
    struct Case {
        float value;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const Case& c : {Case{12.34F, "12.3"}, Case{7.0F, "07.0"}, Case{150.0F, "99.9"}, Case{-3.0F, "00.0"},
                          Case{nan, "00.0"}, Case{infinity, "99.9"}, Case{-infinity, "00.0"}, Case{3.0e38F, "99.9"}}) {
        char text[CA320_ElectricalPanel::kReadoutCells + 2];
        CA320_ElectricalPanel::FormatReadout(c.value, text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

TEST_F(CA320_ElectricalPanelTest, ResetAndPresetRequests)
{
    Start();
    Bytes()[kCA320_ElectricalPanelTestReset] = 1;
    for (int32_t id = 0; id < CA320_ElectricalPanel::kButtonCount; ++id) {
        ClickOn(panel, panel.GetButton(id));
        EXPECT_EQ(Digits(kCA320_ElectricalPanelTestButton0, kCA320_ElectricalPanelTestButton0 + 9), "1111111111") << id;
    }
    PointAt(0, 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kButton10], 0) << "momentary: out with the pointer off it";
    PointAtControl(panel.GetButton(10));
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kButton10], 1);
    Bytes()[kCA320_ElectricalPanelTestReset] = 0;
    Bytes()[kPreset] = 1;
    PointAt(0, 0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Digits(kCA320_ElectricalPanelTestButton0, kButton10), "00111111110");
}

TEST_F(CA320_ElectricalPanelTest, MomentaryButtonTenWhileHeld)
{
    Start();
    PointAtControl(panel.GetButton(10));
    UpdateWith(panel, kMouseLeftDown);
    UpdateWith(panel, kMouseLeftDown);
    EXPECT_EQ(Bytes()[kButton10], 1);
    UpdateWith(panel, kMouseReleased);
    EXPECT_EQ(Bytes()[kButton10], 0);
}

TEST_F(CA320_ElectricalPanelTest, TextsPlacesAndHostileRecord)
{
    CBasePanel::SetSharedRecord(nullptr);
    CA320_ElectricalPanel bare;
    EXPECT_FALSE(bare.Initialise(Folder(), 0, 0));
    EXPECT_STREQ(bare.GetErrorText(), "CA320_ElectricalPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    Start();
    std::vector<PanelRect> rects;
    for (int32_t id = 0; id < CA320_ElectricalPanel::kButtonCount; ++id) {
        rects.push_back(RectOf(panel.GetButton(id)));
    }
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    FindBitmapFile("DigitalDisplay\\zero.bmp", cellWidth, cellHeight);
    const PanelPoint origin = panel.GetOrigin();
    rects.push_back({origin.x + 192, origin.y + 28, origin.x + 192 + 4 * cellWidth, origin.y + 28 + cellHeight});
    rects.push_back({origin.x + 368, origin.y + 28, origin.x + 368 + 4 * cellWidth, origin.y + 28 + cellHeight});
    ExpectNoOverlap(rects);
    ExpectInsidePlace(rects, kCA320_ElectricalPanelTestPlace);
    Put<float>(129136, 12.34F);
    plat::RecordingDc dc(3000, 5000);
    panel.Draw(&dc);
    EXPECT_EQ(ShownInCells(dc, origin.x + 192, origin.y + 28, 4).substr(0, 2), "12");
    const std::vector<uint32_t> changed = HostileRun(panel, {{kCA320_ElectricalPanelTestButton0, kButton10}});
    EXPECT_TRUE(changed.empty()) << changed.front();
}

} // namespace
