#include "PanelRecordFixture.h"

#include "panels/CStabPanel.h"
#include "panels/GlyphTable.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr int32_t kOriginX = 1080;
constexpr int32_t kOriginY = 2860;

struct Offsets {
    uint32_t position;
    uint32_t active;
    uint32_t command;
};
constexpr Offsets kA320 = {129560, 130623, 130624};
constexpr Offsets kA330 = {74928, 76027, 76028};

class CStabPanelTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteBitmapSets({"StabLeft.bmp", "StabRight.bmp", "A320StabL.bmp", "A320StabR.bmp", "Lights\\StabTrim",
                         "Lights\\A320StabTrim", "Lights\\StabTrimIndL", "Lights\\StabTrimIndR", "Lights\\A320StabIndL",
                         "Lights\\A320StabIndR"});
    }
    void Start(CStabPanel& each, int32_t type)
    {
        each.SetAircraftType(type);
        ASSERT_TRUE(each.Initialise(Folder(), kOriginY, kOriginX)) << each.GetErrorText();
    }
    void SetTrim(const Offsets& at, float value) { Put<float>(at.position, value); }
    // The readout's characters in a recorded drawing ('?' for a cell nothing was drawn into).
    static std::string Readout(const plat::RecordingDc& dc)
    {
        std::string shown(CStabPanel::kReadoutCells, '?');
        for (int32_t index = 0; index < dc.Count(); ++index) {
            const plat::DcRecord& op = dc.At(index);
            const int32_t cell = (op.box.left - kOriginX - 160) / 15;
            if (op.op != plat::DcOp::BitBlt || op.box.top != kOriginY + 12 || cell < 0 || cell >= CStabPanel::kReadoutCells) {
                continue;
            }
            for (const char c : std::string(" 0123456789.Ud")) {
                if (op.bitmap == &GetGlyphTable().entries[GetGlyphEntry(c)].image.GetBitmap()) {
                    shown[static_cast<size_t>(cell)] = c;
                }
            }
        }
        return shown;
    }
    static int32_t CountDrawn(const plat::RecordingDc& dc, const LightClass& light)
    {
        int32_t count = 0;
        for (int32_t index = 0; index < dc.Count(); ++index) {
            count += dc.At(index).bitmap == &light.GetSlot(0).GetBitmap() ? 1 : 0;
        }
        return count;
    }

    CStabPanel panel;
};

TEST_F(CStabPanelTest, ReadoutShowsTheSizeAndTheSense)
{
    struct Case {
        float trim;
        const char* shown;
    };
    const Case cases[] = {{-2.5F, " 2.50 U"}, {0.0F, " 0.00 d"}, {-0.5F, " 0.50 U"}, {3.25F, " 3.25 d"}, {-13.5F, "13.50 U"}};
    for (const int32_t type : {8, 13}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.trim);
            CStabPanel each;
            Start(each, type);
            SetTrim(type == 8 ? kA330 : kA320, c.trim);
            plat::RecordingDc dc(3000, 5000);
            each.Draw(&dc);
            EXPECT_EQ(Readout(dc), c.shown);
        }
    }
}

TEST_F(CStabPanelTest, WheelsCommandByFit)
{
    struct Case {
        int32_t type;
        int32_t side;
        double down; // where on the wheel, as a fraction of its height
        float held;  // the command while the button is held
    };
    const Case cases[] = {
        {8, 0, 0.1, 1.01F},  {8, 1, 0.1, 1.01F},  {8, 0, 0.9, 0.99F}, {8, 1, 0.9, 0.99F},
        {13, 0, 0.1, 1.0F},  {13, 1, 0.1, 1.0F},  {13, 0, 0.9, -1.0F}, {13, 1, 0.9, -1.0F},
        {13, 0, 0.5, 1.0F},  {8, 1, 0.5, 1.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " side " << c.side << " at " << c.down);
        memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
        const Offsets& at = c.type == 8 ? kA330 : kA320;
        CStabPanel each;
        Start(each, c.type);
        SetTrim(at, 1.0F);
        PointAtControl(each.GetWheel(c.side), c.down);
        const bool moves = c.down != 0.5;
        for (int32_t update = 0; update < 3; ++update) {
            UpdateWith(each, kMouseLeftDown);
            EXPECT_FLOAT_EQ(At<float>(at.command), c.held);
            EXPECT_EQ(Bytes()[at.active], moves ? 1 : 0);
        }
        UpdateWith(each, kMouseReleased);
        EXPECT_FLOAT_EQ(At<float>(at.command), 1.0F);
        EXPECT_EQ(Bytes()[at.active], 0);
        EXPECT_EQ(each.GetWheel(0).GetImageIndex(), 1);
    }
}

TEST_F(CStabPanelTest, DoubleClickOnAScaleCommandsAPositionInTheA330FitOnly)
{
    for (const int32_t type : {8, 13}) {
        const Offsets& at = type == 8 ? kA330 : kA320;
        CStabPanel each;
        Start(each, type);
        SetTrim(at, 0.5F);
        const int32_t height = each.GetScaleHeight();
        struct Case {
            int32_t side;
            int32_t y; // in the scale
            float command;
        };
        const Case cases[] = {{0, 1, static_cast<float>(6.0 / height - 6.0)}, {1, height / 2, -3.0F},
                              {0, height - 1, static_cast<float>(6.0 * (height - 1) / height - 6.0)}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.side << " " << c.y);
            const PanelRect& scale = each.GetScaleRect(c.side);
            PointAt(scale.left + 2, scale.top + c.y);
            UpdateWith(each, kMouseDoubleClick);
            EXPECT_FLOAT_EQ(At<float>(at.command), type == 8 ? c.command : 0.5F);
            EXPECT_EQ(Bytes()[at.active], type == 8 ? 1 : 0);
        }
        // Outside both scales, and on a scale's edge: the command follows the position.
        const PanelRect& scale = each.GetScaleRect(0);
        PointAt(scale.left, scale.top + 5);
        UpdateWith(each, kMouseDoubleClick);
        EXPECT_FLOAT_EQ(At<float>(at.command), 0.5F);
    }
}

TEST_F(CStabPanelTest, PointerHeightsStayInTheirRange)
{
    struct Case {
        int32_t type;
        float trim;
        int32_t height;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {13, 0.0F, 190},  {13, -6.0F, 340}, {13, -1.0F, 239}, {13, 1.5F, 109}, {13, 6.0F, 29},  {13, nan, 190},
        {13, 1e30F, 29},  {13, -inf, 340},  {8, 0.0F, 15},    {8, -3.0F, 110}, {8, 6.0F, 210},  {8, -6.0F, 210},
        {8, nan, 15},     {8, 1e30F, 210},  {8, -inf, 210},   {8, -0.1F, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.trim);
        memset(Bytes(), 0, sizeof(GenericSimSharedMemory));
        CStabPanel each;
        Start(each, c.type);
        EXPECT_EQ(each.PointerHeight(c.trim), c.height);
        SetTrim(c.type == 8 ? kA330 : kA320, c.trim);
        plat::RecordingDc dc(3000, 5000);
        each.Draw(&dc);
        const PanelRect& left = each.GetScaleRect(0);
        const PanelRect& right = each.GetScaleRect(1);
        bool drewLeft = false;
        bool drewRight = false;
        for (int32_t index = 0; index < dc.Count(); ++index) {
            const plat::DcRecord& op = dc.At(index);
            drewLeft = drewLeft || (op.bitmap == &each.GetPointer(0).GetSlot(0).GetBitmap() &&
                                    op.box.left == left.left + (c.type == 13 ? 4 : 0) && op.box.top == left.bottom - c.height);
            drewRight = drewRight || (op.bitmap == &each.GetPointer(1).GetSlot(0).GetBitmap() && op.box.left == right.left &&
                                      op.box.top == right.bottom - c.height);
        }
        EXPECT_TRUE(drewLeft);
        EXPECT_TRUE(drewRight);
    }
}

TEST_F(CStabPanelTest, DrawsScalesAndPointersOnlyOnAChangeAboveAHundredth)
{
    Start(panel, 13);
    plat::RecordingDc first(3000, 5000);
    panel.Draw(&first);
    EXPECT_EQ(CountDrawn(first, panel.GetScale(0)), 1);
    EXPECT_EQ(CountDrawn(first, panel.GetPointer(0)), 1);
    struct Step {
        float trim;
        int32_t scaleDraws;
        const char* readout; // the cells drawn
    };
    const Step steps[] = {
        {0.0F, 0, "???????"}, {0.01F, 0, "????1??"}, {0.005F, 0, "????0??"}, {0.02F, 1, "????2??"},
        {-0.02F, 1, "??????U"}, {-1.0F, 1, "?1??0??"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.trim);
        SetTrim(kA320, s.trim);
        plat::RecordingDc dc(3000, 5000);
        panel.Draw(&dc);
        EXPECT_EQ(CountDrawn(dc, panel.GetScale(0)), s.scaleDraws);
        EXPECT_EQ(CountDrawn(dc, panel.GetScale(1)), s.scaleDraws);
        EXPECT_EQ(CountDrawn(dc, panel.GetPointer(1)), s.scaleDraws);
        EXPECT_EQ(Readout(dc), s.readout);
    }
}

TEST_F(CStabPanelTest, CommandsOfTheManager)
{
    Start(panel, 13);
    SetTrim(kA320, -1.0F);
    panel.SetTrimRequest(2.5);
    EXPECT_FLOAT_EQ(At<float>(kA320.command), 2.5F);
    EXPECT_EQ(Bytes()[kA320.active], 1);
    panel.StepTrimCommand(2.0);
    EXPECT_FLOAT_EQ(At<float>(kA320.command), 2.52F);
    panel.ClearTrimRequest();
    EXPECT_EQ(Bytes()[kA320.active], 0);
    EXPECT_FLOAT_EQ(At<float>(kA320.command), 2.52F);
    // The next update puts the host's position back.
    UpdateWith(panel, kMouseReleased);
    EXPECT_FLOAT_EQ(At<float>(kA320.command), -1.0F);
    panel.SetLocked(true);
    panel.SetTrimCommand(3.0);
    UpdateWith(panel, kMouseReleased);
    EXPECT_FLOAT_EQ(At<float>(kA320.command), 3.0F);
}

TEST_F(CStabPanelTest, InitialiseFailures)
{
    CBasePanel::SetSharedRecord(nullptr);
    CStabPanel noRecord;
    noRecord.SetAircraftType(13);
    EXPECT_FALSE(noRecord.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_STREQ(noRecord.GetErrorText(), "CStabPanel::Initialise --> SharedMemory ptr not set");
    CBasePanel::SetSharedRecord(record.get());
    for (const int32_t type : {6, 14}) {
        CStabPanel fit;
        fit.SetAircraftType(type);
        EXPECT_FALSE(fit.Initialise(Folder(), kOriginY, kOriginX));
        EXPECT_STREQ(fit.GetErrorText(), "CStabPanel::Initialise --> Incorrect aircraft fit");
    }
    RemoveBitmap("Lights/A320StabIndR/On.bmp");
    RemoveBitmap("Lights/A320StabIndR/Off.bmp");
    CStabPanel a330;
    Start(a330, 8);
    CStabPanel missing;
    missing.SetAircraftType(13);
    EXPECT_FALSE(missing.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_EQ(strncmp(missing.GetErrorText(), "CBaseCockpitControl::", 21), 0) << missing.GetErrorText();
    RemoveBitmap("Switches/StabRight.bmp");
    CStabPanel noWheel;
    noWheel.SetAircraftType(8);
    EXPECT_FALSE(noWheel.Initialise(Folder(), kOriginY, kOriginX));
    EXPECT_EQ(strncmp(noWheel.GetErrorText(), "CBaseCockpitControl::", 21), 0) << noWheel.GetErrorText();
}

TEST_F(CStabPanelTest, HostileRecordWritesOnlyItsOutputs)
{
    for (const int32_t type : {8, 13}) {
        const Offsets& at = type == 8 ? kA330 : kA320;
        CStabPanel each;
        Start(each, type);
        for (const uint32_t seed : {18U, 56U}) {
            EXPECT_EQ(HostileRun(each, {{at.active, at.command + 3}}, seed), std::vector<uint32_t>{}) << type << " " << seed;
        }
    }
}

} // namespace
