// The A330 engine block on a zeroed record: modes and layouts, the thrust-limit box, IDLE
// flashing, AVAIL and command routing, the readings of the block's contested fields, and random
// blocks.
#include "EcamItemFixture.h"

#include "app/BaseDisplayHead.h"
#include "ecam/items/EngineDisplay.h"
#include "platform/qt/QtDc.h"
#include "support/HeapRecord.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using plat::DcOp;

class EngineDisplayTest : public EcamItemFixture {
protected:
    EngineDisplayTest()
    {
        BaseDisplayHead::SetSharedRecord(record.Get());
        DisplayContext context;
        context.Scale = 1.0;
        context.Right = 800;
        context.Bottom = 800;
        context.Surface = &display;
        context.SharedRecord = record.Get();
        engines.Initialise(context);
        dc.Clear();
    }
    ~EngineDisplayTest() override { BaseDisplayHead::ResetSharedRecord(); }
    EwdDataBlock& Block() { return record->cockpit.EwdData; }
    void DrawFrame(uint32_t frame)
    {
        record->control.FrameCounter = frame;
        engines.Draw(&Block());
    }
    static bool SameRecords(const plat::DcRecord& a, const plat::DcRecord& b)
    {
        return a.op == b.op && a.from == b.from && a.to == b.to && a.box == b.box && a.start == b.start &&
               a.end == b.end && std::strcmp(a.text, b.text) == 0 && a.pen.colour == b.pen.colour &&
               a.textColour == b.textColour;
    }
    HeapSimRecord record;
    EngineDisplay engines;
};

// Every mode but 0, 1 and 2 is drawn as mode 3, the N1 layout, centre column included: its
// labels name the N1 gauges drawn (mode 4 put "EPR" over them, mode 5 its N2 and FF labels
// beside the readouts' rows, mode 6 on left the gauges unnamed).
TEST_F(EngineDisplayTest, ModesAboveThreeDrawModeThreeWithItsLabels)
{
    // The flap/slat indication records its reference corners on its first draw.
    Block().EwdEngineMode = 3;
    engines.Draw(&Block());
    dc.Clear();
    engines.Draw(&Block());
    std::vector<plat::DcRecord> three;
    for (int32_t i = 0; i < dc.Count(); ++i) {
        three.push_back(dc.At(i));
    }
    for (const uint32_t mode : {4u, 5u, 6u, 7u, 0xFFFFFFFFu}) {
        Block().EwdEngineMode = mode;
        dc.Clear();
        engines.Draw(&Block());
        ASSERT_EQ(static_cast<size_t>(dc.Count()), three.size()) << mode;
        for (int32_t i = 0; i < dc.Count(); ++i) {
            EXPECT_TRUE(SameRecords(dc.At(i), three[i])) << mode << ", record " << i;
        }
    }
}

// The EPR layouts name each third readout once, at its side: N3 in mode 0, N2 in mode 2.
TEST_F(EngineDisplayTest, EprLayoutsNameTheirThirdReadoutsOnce)
{
    const struct {
        uint32_t Mode;
        const char* Named;
        const char* Other;
    } cases[] = {{0, "N3", "N2"}, {2, "N2", "N3"}};
    for (const auto& c : cases) {
        Block().EwdEngineMode = c.Mode;
        dc.Clear();
        engines.Draw(&Block());
        int named = 0;
        for (const plat::DcRecord& r : Texts()) {
            named += std::strcmp(r.text, c.Named) == 0 ? 1 : 0;
            EXPECT_STRNE(r.text, c.Other) << c.Mode;
        }
        EXPECT_EQ(named, 2) << c.Mode;
    }
}

TEST_F(EngineDisplayTest, LayoutsPlaceTheirOwnGauges)
{
    EXPECT_EQ(engines.GetN1Gauge(true, 0).GetRect().top, 320);
    EXPECT_EQ(engines.GetN1Gauge(false, 0).GetRect().top, 40);
    EXPECT_EQ(engines.GetEgtDial(true, 0).GetRect().left, 160);
    EXPECT_EQ(engines.GetEgtDial(true, 1).GetRect().left, 480);
    EXPECT_EQ(engines.GetEgtDial(false, 0).GetRect().left, 120);
    EXPECT_EQ(engines.GetEgtDial(false, 1).GetRect().left, 520);
    // Mode 0 then mode 1: the N1 needle moves from the lower to the upper gauge.
    const auto needleFrom = [&](const DisplayN1Data& gauge) {
        const plat::Point c = gauge.GetCentre();
        return !LinesFrom(c).empty();
    };
    Block().EwdEngineMode = 0;
    engines.Draw(&Block());
    EXPECT_TRUE(engines.IsEprLayout());
    EXPECT_TRUE(needleFrom(engines.GetN1Gauge(true, 0)));
    EXPECT_FALSE(needleFrom(engines.GetN1Gauge(false, 0)));
    dc.Clear();
    Block().EwdEngineMode = 1;
    engines.Draw(&Block());
    EXPECT_FALSE(engines.IsEprLayout());
    EXPECT_TRUE(needleFrom(engines.GetN1Gauge(false, 0)));
    EXPECT_FALSE(needleFrom(engines.GetN1Gauge(true, 0)));
}

TEST_F(EngineDisplayTest, InvalidThrustLimitHidesTheBoxButNotN1Mode)
{
    HeapSimRecord::SetText(Block().EwdThrustLimitText, "TOGA");
    Block().EwdFlexShown = 1;
    Block().EwdFlexTemperature = 55.9f;
    Block().EwdEngineMode = 1;
    engines.Draw(&Block());
    EXPECT_TRUE(HasText("TOGA") && HasText("%") && HasText("55"));
    dc.Clear();
    Block().EwdThrustLimitInvalid = 1;
    engines.Draw(&Block());
    EXPECT_FALSE(HasText("TOGA") || HasText("55"));
    Block().EwdEngineMode = 0;
    Block().EwdN1Mode = 1;
    dc.Clear();
    engines.Draw(&Block());
    EXPECT_TRUE(HasText("N1 MODE"));
    EXPECT_FALSE(HasText("TOGA") || HasText("55"));
    Block().EwdThrustLimitInvalid = 0;
    Block().EwdThrustLimitValue = 91.5f;
    dc.Clear();
    engines.Draw(&Block());
    EXPECT_TRUE(HasText(" 91.5"));
}

TEST_F(EngineDisplayTest, IdleFlashesForSixHundredFramesAfterItComesOn)
{
    DrawFrame(1000);
    EXPECT_FALSE(HasText("IDLE"));
    Block().EwdIdle = 1;
    const auto shownAt = [&](uint32_t frame, uint8_t phase) {
        record->control.IdleFlashPhase = phase;
        dc.Clear();
        DrawFrame(frame);
        return HasText("IDLE");
    };
    EXPECT_FALSE(shownAt(1001, 1));
    EXPECT_TRUE(shownAt(1002, 0));
    EXPECT_FALSE(shownAt(1599, 1));
    EXPECT_TRUE(shownAt(1600, 1));
    EXPECT_TRUE(shownAt(1601, 1));
    // A drop and rise start the 600 frames again.
    Block().EwdIdle = 0;
    shownAt(2000, 1);
    Block().EwdIdle = 1;
    EXPECT_FALSE(shownAt(2001, 1));
    EXPECT_TRUE(shownAt(2600, 1));
}

TEST_F(EngineDisplayTest, IdleIsSteadyUntilADrawHasSeenItOff)
{
    Block().EwdIdle = 1;
    record->control.IdleFlashPhase = 1;
    DrawFrame(5);
    EXPECT_TRUE(HasText("IDLE"));
}

TEST_F(EngineDisplayTest, IdleFlashEndWrapsWithTheFrameCount)
{
    DrawFrame(0xFFFFFF00u);
    Block().EwdIdle = 1;
    record->control.IdleFlashPhase = 1;
    dc.Clear();
    DrawFrame(0x00000010u); // 272 frames later, past the wrap
    EXPECT_FALSE(HasText("IDLE"));
    dc.Clear();
    DrawFrame(0x00000200u); // 768 frames later
    EXPECT_TRUE(HasText("IDLE"));
}

TEST_F(EngineDisplayTest, AvailReachesTheEprGaugeInTheEprLayout)
{
    Block().EwdEngineAvail[0] = 1;
    Block().EwdEngineMode = 0;
    engines.Draw(&Block());
    ASSERT_TRUE(HasText("AVAIL"));
    EXPECT_EQ(Text("AVAIL").textColour, EcamGreen);
    size_t count = 0;
    for (const plat::DcRecord& t : Texts()) {
        count += std::strcmp(t.text, "AVAIL") == 0 ? 1 : 0;
    }
    EXPECT_EQ(count, 1u);
    dc.Clear();
    Block().EwdEngineMode = 1;
    engines.Draw(&Block());
    EXPECT_EQ(Text("AVAIL").textColour, EcamWhite); // the N1 gauge's
}

TEST_F(EngineDisplayTest, InvalidThrustCommandReachesTheGaugesAsZero)
{
    Block().EwdEngineMode = 1;
    Block().EwdThrustCommand[0] = EwdCommand{80.0f, 0};
    Block().EwdThrustCommand[1] = EwdCommand{80.0f, 0};
    engines.Draw(&Block());
    const size_t withCommand = All(DcOp::Ellipse).size();
    Block().EwdThrustCommand[0].Invalid = 1;
    Block().EwdThrustCommand[1].Invalid = 1;
    dc.Clear();
    engines.Draw(&Block());
    EXPECT_EQ(All(DcOp::Ellipse).size() + 2, withCommand);
}

TEST_F(EngineDisplayTest, TheFlapAngleLiesAt67828)
{
    engines.Draw(&Block());
    const plat::Point flap = engines.GetFlapSlat().GetFlapCorner();
    const plat::Point slat = engines.GetFlapSlat().GetSlatCorner();
    record.Poke<float>(67828, 32.0f);
    engines.Draw(&Block());
    EXPECT_FALSE(engines.GetFlapSlat().GetFlapCorner() == flap);
    EXPECT_EQ(engines.GetFlapSlat().GetSlatCorner(), slat);
}

TEST_F(EngineDisplayTest, AnUnterminatedLimitTextIsShownWhole)
{
    Block().EwdEngineMode = 1;
    std::memcpy(Block().EwdThrustLimitText, "ABCDEFGHIJKL", 12);
    engines.Draw(&Block());
    EXPECT_TRUE(HasText("ABCDEFGHIJKL"));
}

TEST_F(EngineDisplayTest, UninitialisedDrawsNothing)
{
    EngineDisplay loose;
    loose.Draw(&Block());
    engines.Draw(nullptr);
    EXPECT_EQ(dc.Count(), 0);
}

// Every field of random blocks, the floats among NaN, infinities and huge values, drawn on both
// device contexts: nothing may crash or overflow, and no text may outrun its field.
TEST_F(EngineDisplayTest, RandomBlocks)
{
    std::mt19937 random(53);
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 0.0f, 1.0f, 100.0f};
    plat::Bitmap bitmap;
    bitmap.Create(800, 800, EcamBlack);
    plat::QtDc qt(bitmap);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&Block());
    for (int round = 0; round < 3000; ++round) {
        for (size_t i = sizeof(DisplayBlockHeader); i < sizeof(EwdDataBlock); ++i) {
            bytes[i] = static_cast<uint8_t>(random());
        }
        for (size_t i = sizeof(DisplayBlockHeader); i + 4 <= sizeof(EwdDataBlock); i += 4) {
            if (random() % 3 == 0) {
                std::memcpy(bytes + i, &specials[random() % 8], 4);
            }
        }
        Block().EwdEngineMode = random() % 9;
        record->control.FrameCounter = static_cast<uint32_t>(random());
        dc.Clear();
        display.SetDC(round % 4 == 0 ? static_cast<plat::Dc*>(&qt) : &dc);
        engines.Draw(&Block());
        display.SetDC(&dc);
        for (const plat::DcRecord& t : Texts()) {
            EXPECT_LT(t.textLength, 20) << t.text;
        }
    }
}

} // namespace
