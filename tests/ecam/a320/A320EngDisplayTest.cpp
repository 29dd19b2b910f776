// The A320-family engine block: the layout of each engine type, the gauge records field by field,
// "IDLE" with its flashing across the frame-count wrap, and "ALPHA FLOOR".
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/a320/A320EngDisplay.h"

#include <cstring>
#include <limits>
#include <vector>

namespace {

class A320EngDisplayTest : public EcamContextFixture {
protected:
    A320EngDisplayTest()
    {
        BaseDisplayHead::SetSharedRecord(heap.Get());
        engines.Initialise(context);
        dc.Clear();
    }
    EwdDataBlock& Block() { return heap->cockpit.EwdData; }
    void Frame(uint32_t count, uint8_t phase = 0)
    {
        heap->control.FrameCounter = count;
        heap->control.IdleFlashPhase = phase;
        dc.Clear();
        engines.Update(&Block());
    }
    // Both engines at idle.
    void Idle(float n1, float fuelFlow)
    {
        for (int e = 0; e < 2; ++e) {
            Block().EwdN1[e].Value = n1;
            Block().EwdFuelFlow[e].Value = fuelFlow;
        }
    }
    A320EngDisplay engines;
};

TEST_F(A320EngDisplayTest, NothingBeforeInitialise)
{
    A320EngDisplay fresh;
    fresh.Update(&Block());
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_FALSE(fresh.IsInitialised());
}

TEST_F(A320EngDisplayTest, TheEngineTypeChoosesTheLayout)
{
    Block().EwdFuelFlow[0].Value = 1234.0f;
    const struct {
        uint32_t type;
        A320EngDisplay::Layout layout;
    } kCases[] = {{5, A320EngDisplay::Layout::N1}, {6, A320EngDisplay::Layout::EprB},
                  {4, A320EngDisplay::Layout::EprA}, {7, A320EngDisplay::Layout::EprA},
                  {0, A320EngDisplay::Layout::EprA}, {0xFFFFFFFFu, A320EngDisplay::Layout::EprA}};
    for (const auto& c : kCases) {
        EXPECT_EQ(A320EngDisplay::LayoutOf(c.type), c.layout) << c.type;
        Block().EwdEngineMode = c.type;
        Frame(1);
        EXPECT_EQ(engines.IsEprLayout(), c.layout != A320EngDisplay::Layout::N1) << c.type;
        // Only the N1 layout has the fuel-flow readouts; only layout B labels its N2.
        EXPECT_EQ(HasText("1234"), c.layout == A320EngDisplay::Layout::N1) << c.type;
        size_t labels = 0;
        for (const plat::DcRecord& t : Texts()) {
            labels += std::strcmp(t.text, "N2") == 0 ? 1 : 0;
        }
        EXPECT_EQ(labels == 2, c.layout == A320EngDisplay::Layout::EprB) << c.type;
    }
}

TEST_F(A320EngDisplayTest, TheItemsSitOnTheEngineCentres)
{
    // 20 % wide at x 2 and 38: centres 12 % and 48 % of 800.
    EXPECT_EQ(engines.GetN1Gauge(0).GetRect().left, 16);
    EXPECT_EQ(engines.GetN1Gauge(1).GetRect().left, 304);
    EXPECT_EQ(engines.GetN1Gauge(0).GetRect().top, 40);
    EXPECT_EQ(engines.GetN1Gauge(2).GetRect().top, 320);
    EXPECT_EQ(engines.GetEgtDial(0).GetRect().top, 224);
    EXPECT_EQ(engines.GetEgtDial(2).GetRect().top, 176);
    EXPECT_EQ(engines.GetEprGauge(1).GetRect().top, 16);
    // The centre column is 100 % wide at x -20 %: its top centre lies at x 240.
    EXPECT_EQ(engines.GetIdlePoint(), (plat::Point{240, 40}));
    EXPECT_EQ(engines.GetAlphaFloorPoint(), (plat::Point{240, 25}));
}

// Every engine type that draws layout A (EPR, EGT and N1 gauges, N2 readouts) has the column that
// names them, also the A330's N1-layout types 1 and 3: no "FF" over missing fuel flows, no "N1"
// beside the EPR gauges.
TEST_F(A320EngDisplayTest, LayoutAHasTheColumnOfItsGauges)
{
    for (const uint32_t type : {0u, 1u, 2u, 3u, 4u, 7u, 0xFFFFFFFFu}) {
        Block().EwdEngineMode = type;
        Frame(1);
        EXPECT_TRUE(HasText("EPR")) << type;
        EXPECT_FALSE(HasText("FF")) << type;
        EXPECT_FALSE(HasText("KG/HR")) << type;
        EXPECT_EQ(Text("N1").from.y, engines.GetN1Gauge(2).GetRect().top + 64) << type;
    }
}

// Layout B's labelled N2 readouts sit under their own engine's N1 gauge, clear of the gauge and of
// the flap/slat indicator on the right of the screen.
TEST_F(A320EngDisplayTest, LayoutBLabelsEachN2UnderItsN1Gauge)
{
    Block().EwdEngineMode = 6;
    for (int e = 0; e < 2; ++e) {
        Block().EwdN2[e].Value = 58.9f;
    }
    Frame(1);
    std::vector<plat::DcRecord> labels;
    for (const plat::DcRecord& t : Texts()) {
        if (std::strcmp(t.text, "N2") == 0) {
            labels.push_back(t);
        }
    }
    ASSERT_EQ(labels.size(), 2u);
    for (int e = 0; e < 2; ++e) {
        const plat::Rect gauge = engines.GetN1Gauge(2 + e).GetRect();
        EXPECT_GE(labels[e].from.y, gauge.bottom) << e;
        EXPECT_GT(labels[e].from.x, gauge.left) << e;
        EXPECT_LT(labels[e].from.x, gauge.right) << e;
    }
}

TEST_F(A320EngDisplayTest, TheN1RecordCarriesEachFieldFromItsOffset)
{
    HeapSimRecord& r = heap;
    const int32_t block = 67564;
    for (int e = 0; e < 2; ++e) {
        r.Poke<float>(block + 108 + 8 * e, 50.5f + e);
        r.Poke<int32_t>(block + 112 + 8 * e, 4);
        r.Poke<float>(block + 124 + 8 * e, 80.0f + e);
        r.Poke<float>(block + 288 + 4 * e, 6.0f + e);
        r.Poke<uint8_t>(block + 220 + 12 * e, 1);
        r.Poke<float>(block + 224 + 12 * e, 60.0f + e);
        r.Poke<float>(block + 228 + 12 * e, 70.0f + e);
        r.Poke<uint8_t>(block + 156 + 32 * e + 1, 1);
        r.Poke<float>(block + 156 + 32 * e + 12, 91.0f + e);
        r.Poke<uint8_t>(block + 313 + e, 1);
        r.Poke<uint8_t>(block + 327 + e, 1);
        r.Poke<uint8_t>(block + 329 + e, 1);
    }
    for (int e = 0; e < 2; ++e) {
        const N1Record n1 = A320EngDisplay::MakeN1Record(Block(), e, true, false);
        EXPECT_FLOAT_EQ(n1.N1, 50.5f + e);
        EXPECT_EQ(n1.Status, 4);
        EXPECT_DOUBLE_EQ(n1.ThrustCommand, 80.0 + e);
        EXPECT_DOUBLE_EQ(n1.Trend, 6.0 + e);
        EXPECT_EQ(n1.TransientMarksOff, 1);
        EXPECT_FLOAT_EQ(n1.FirstTransientTarget, 60.0f + e);
        EXPECT_FLOAT_EQ(n1.SecondTransientTarget, 70.0f + e);
        EXPECT_EQ(n1.Limits.MarkShown, 1);
        EXPECT_FLOAT_EQ(n1.Limits.Limit, 91.0f + e);
        EXPECT_EQ(n1.AvailShown, 1);
        EXPECT_EQ(n1.NoBox, 0);
        EXPECT_EQ(n1.ReverserUnlocked, 1);
        EXPECT_EQ(n1.ReverserDeployed, 1);
        // The three per-engine flags only in the N1 layout; the box byte in an EPR layout without
        // N1 MODE.
        const N1Record epr = A320EngDisplay::MakeN1Record(Block(), e, false, true);
        EXPECT_EQ(epr.AvailShown, 0);
        EXPECT_EQ(epr.ReverserUnlocked, 0);
        EXPECT_EQ(epr.ReverserDeployed, 0);
        EXPECT_EQ(epr.NoBox, 1);
    }
    Block().EwdN1Mode = 1;
    EXPECT_EQ(A320EngDisplay::MakeN1Record(Block(), 0, false, true).NoBox, 0);
    // The gauge value is passed as 0.0 while its flag is set.
    r.Poke<uint32_t>(block + 128, 1);
    EXPECT_DOUBLE_EQ(A320EngDisplay::MakeN1Record(Block(), 0, true, false).ThrustCommand, 0.0);
    EXPECT_DOUBLE_EQ(A320EngDisplay::MakeN1Record(Block(), 1, true, false).ThrustCommand, 81.0);
}

TEST_F(A320EngDisplayTest, TheEprAndEgtRecordsCarryEachFieldFromItsOffset)
{
    HeapSimRecord& r = heap;
    const int32_t block = 67564;
    for (int e = 0; e < 2; ++e) {
        r.Poke<float>(block + 20 + 8 * e, 1.3f + e);
        r.Poke<int32_t>(block + 24 + 8 * e, 5);
        r.Poke<float>(block + 124 + 8 * e, 1.4f);
        r.Poke<uint32_t>(block + 128 + 8 * e, static_cast<uint32_t>(e));
        r.Poke<float>(block + 224 + 12 * e, 1.45f);
        r.Poke<uint8_t>(block + 172 + 32 * e + 1, 1);
        r.Poke<uint8_t>(block + 313 + e, 1);
        r.Poke<uint8_t>(block + 327 + e, 1);
        r.Poke<uint8_t>(block + 329 + e, 1);
        r.Poke<float>(block + 76 + 8 * e, 600.0f + e);
        r.Poke<int32_t>(block + 80 + 8 * e, 4);
        r.Poke<float>(block + 272 + 4 * e, 900.0f);
        r.Poke<float>(block + 280 + 4 * e, 1000.0f);
    }
    r.Poke<uint8_t>(block + 220, 1);
    const EprRecord one = A320EngDisplay::MakeEprRecord(Block(), 0);
    EXPECT_FLOAT_EQ(one.Epr, 1.3f);
    EXPECT_EQ(one.Status, 5);
    EXPECT_DOUBLE_EQ(one.ThrustCommand, static_cast<double>(1.4f));
    EXPECT_DOUBLE_EQ(one.TrendOrTarget, static_cast<double>(1.45f));
    EXPECT_EQ(one.Limits.MarkShown, 1);
    EXPECT_EQ(one.AvailShown, 1);
    EXPECT_EQ(one.ReverserUnlocked, 1);
    EXPECT_EQ(one.ReverserDeployed, 1);
    // Engine 2: the gauge value flagged off, the target without its flag.
    const EprRecord two = A320EngDisplay::MakeEprRecord(Block(), 1);
    EXPECT_DOUBLE_EQ(two.ThrustCommand, 0.0);
    EXPECT_DOUBLE_EQ(two.TrendOrTarget, 0.0);
    // The five trailing bytes stay zero.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&one);
    for (size_t i = 43; i < sizeof(EprRecord); ++i) {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    const EgtRecord egt = A320EngDisplay::MakeEgtRecord(Block(), 1);
    EXPECT_FLOAT_EQ(egt.CautionLimit, 900.0f);
    EXPECT_FLOAT_EQ(egt.WarningLimit, 1000.0f);
    EXPECT_FLOAT_EQ(egt.Egt, 601.0f);
    EXPECT_EQ(egt.Status, 4);
}

TEST_F(A320EngDisplayTest, TheIdleRuleNeedsLowN1AndFuelFlowOnBothEngines)
{
    const struct {
        uint32_t type;
        float n1;
        float fuelFlow;
        bool idle;
    } kCases[] = {
        {5, 23.9f, 10.1f, true},  {5, 24.0f, 10.1f, false}, {5, 23.9f, 10.0f, false},
        {6, 22.9f, 300.0f, true}, {6, 23.0f, 300.0f, false}, {6, 23.5f, 300.0f, false},
        {5, std::numeric_limits<float>::quiet_NaN(), 300.0f, false},
    };
    for (const auto& c : kCases) {
        Block().EwdEngineMode = c.type;
        Idle(c.n1, c.fuelFlow);
        Frame(100);
        EXPECT_EQ(HasText("IDLE"), c.idle) << c.type << " " << c.n1 << " " << c.fuelFlow;
    }
    // One engine off idle is enough to lose it.
    Block().EwdEngineMode = 5;
    Idle(20.0f, 300.0f);
    Block().EwdN1[1].Value = 30.0f;
    Frame(100);
    EXPECT_FALSE(HasText("IDLE"));
}

TEST_F(A320EngDisplayTest, LayoutATakesTheHostsIdleFlag)
{
    Block().EwdEngineMode = 4;
    Idle(20.0f, 300.0f);
    Frame(1);
    EXPECT_FALSE(HasText("IDLE"));
    Block().EwdIdle = 1;
    Idle(80.0f, 0.0f);
    Frame(2);
    EXPECT_EQ(Text("IDLE").textColour, EcamGreen);
}

TEST_F(A320EngDisplayTest, IdleFlashesForItsFirstFramesAndAcrossTheWrap)
{
    Block().EwdEngineMode = 4;
    for (const uint32_t n : {1000u, 0xFFFFFFFFu - 299u}) {
        Block().EwdIdle = 0;
        Frame(n, 1);
        Block().EwdIdle = 1;
        for (const uint32_t k : {1u, 2u, 300u, 599u}) {
            Frame(n + k, 1);
            EXPECT_FALSE(HasText("IDLE")) << n << "+" << k;
            Frame(n + k, 0);
            EXPECT_TRUE(HasText("IDLE")) << n << "+" << k;
        }
        for (const uint32_t k : {600u, 601u, 5000u}) {
            Frame(n + k, 1);
            EXPECT_TRUE(HasText("IDLE")) << n << "+" << k;
        }
    }
    // Without a frame with the condition false the legend is steady.
    A320EngDisplay fresh;
    fresh.Initialise(context);
    heap->control.FrameCounter = 0xFFFFFF00u;
    heap->control.IdleFlashPhase = 1;
    dc.Clear();
    fresh.Update(&Block());
    EXPECT_TRUE(HasText("IDLE"));
}

TEST_F(A320EngDisplayTest, AlphaFloorReplacesIdleAndLeavesTheDeadline)
{
    Block().EwdEngineMode = 4;
    Block().EwdIdle = 0;
    Frame(1000, 1);
    Block().EwdIdle = 1;
    Block().EwdAlphaFloor = 1;
    // Frames with the condition false under ALPHA FLOOR do not move the deadline.
    Block().EwdIdle = 0;
    Frame(1500, 1);
    EXPECT_TRUE(HasText("ALPHA FLOOR"));
    EXPECT_EQ(Text("ALPHA FLOOR").textColour, EcamAmber);
    EXPECT_FALSE(HasText("IDLE"));
    Block().EwdAlphaFloor = 0;
    Block().EwdIdle = 1;
    Frame(1600, 1);
    EXPECT_TRUE(HasText("IDLE"));
}

} // namespace
