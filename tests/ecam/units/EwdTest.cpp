// The E/WD unit: the message-block alternation, the selection bit, the item set by aircraft type,
// the draw stamps, and the A320-family branch (the items it places and calls, the fuel-flow readout
// of engine type 4 only, the flap/slat record it builds from the block, random blocks).
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/units/Ewd.h"
#include "platform/qt/QtDc.h"

#include <cstring>
#include <limits>
#include <random>

namespace {

using plat::DcOp;

class EwdTest : public EcamContextFixture {
protected:
    EwdTest()
    {
        ewd.SetDisplayIndex(4);
        block.Header.PowerBits = 0x10;
        block.EwdEngineMode = 1;
        std::strcpy(heap->cockpit.EcamMessages[0].LineSlot[0].Text, "LEFT");
        heap->cockpit.EcamMessages[0].LineSlot[0].ColourCode = 4;
        std::strcpy(heap->cockpit.EcamMessages[1].LineSlot[0].Text, "RIGHT");
        heap->cockpit.EcamMessages[1].LineSlot[0].ColourCode = 4;
    }
    void Start()
    {
        ewd.Initialise(&context);
        dc.Clear();
    }
    void Draw()
    {
        dc.Clear();
        ewd.Draw(&block, &heap->cockpit.EcamMessages[0], &heap->cockpit.EcamMessages[1], &dc);
    }

    EwdDataBlock& block = heap->cockpit.EwdData;
    Ewd ewd;
};

TEST_F(EwdTest, BeforeInitialiseADrawOnlyTurnsTheAlternation)
{
    const bool before = ewd.IsAlternateFrame();
    Draw();
    EXPECT_NE(ewd.IsAlternateFrame(), before);
    Draw();
    EXPECT_EQ(ewd.IsAlternateFrame(), before);
    EXPECT_EQ(dc.Count(), 0);
    EXPECT_FALSE(ewd.IsInitialised());
}

TEST_F(EwdTest, InitialiseTakesTheAreaAndTheRecord)
{
    Start();
    EXPECT_TRUE(ewd.IsInitialised());
    EXPECT_TRUE(ewd.IsAlternateFrame());
    EXPECT_EQ(ewd.GetClearRect(), (plat::Rect{-2, -2, 802, 802}));
    EXPECT_EQ(BaseDisplayHead::GetSharedRecord(), heap.Get());
    EXPECT_TRUE(ewd.GetMemoArea().IsInitialised());
    EXPECT_TRUE(ewd.GetEngineDisplay().IsInitialised());
    EXPECT_TRUE(ewd.IsA320Layout());
}

TEST_F(EwdTest, WithoutItsSelectionBitTheScreenStaysBlackAndTheAlternationGoesOn)
{
    Start();
    block.Header.PowerBits = 0x2F;
    Draw();
    ASSERT_EQ(dc.Count(), 1);
    EXPECT_EQ(dc.At(0).op, DcOp::FillRect);
    EXPECT_EQ(dc.At(0).box, ewd.GetClearRect());
    EXPECT_EQ(dc.At(0).brush.colour, EcamBlack);
    EXPECT_FALSE(ewd.IsAlternateFrame());
    Draw();
    EXPECT_TRUE(ewd.IsAlternateFrame());
    EXPECT_EQ(ewd.GetMemoArea().GetCopy(0).LineSlot[0].Text[0], '\0');
    EXPECT_EQ(ewd.GetMemoArea().GetCopy(1).LineSlot[0].Text[0], '\0');
}

TEST_F(EwdTest, TheBlocksAreRefreshedInTurnAndBothColumnsDrawnEveryTime)
{
    Start();
    Draw(); // block 1 first
    EXPECT_STREQ(ewd.GetMemoArea().GetCopy(1).LineSlot[0].Text, "RIGHT");
    EXPECT_EQ(ewd.GetMemoArea().GetCopy(0).LineSlot[0].Text[0], '\0');
    EXPECT_TRUE(HasText("RIGHT"));
    EXPECT_FALSE(HasText("LEFT"));
    Draw(); // then block 0
    EXPECT_TRUE(HasText("RIGHT"));
    EXPECT_TRUE(HasText("LEFT"));

    // A column's copy lags its block until the block's turn.
    std::strcpy(heap->cockpit.EcamMessages[0].LineSlot[0].Text, "NEW");
    Draw();
    EXPECT_TRUE(HasText("LEFT"));
    EXPECT_FALSE(HasText("NEW"));
    Draw();
    EXPECT_TRUE(HasText("NEW"));
    EXPECT_TRUE(HasText("RIGHT"));
}

TEST_F(EwdTest, TheAircraftTypeChoosesTheItemSet)
{
    const struct {
        int32_t type;
        bool a320;
    } kCases[] = {{7, false}, {8, false}, {9, false}, {10, true}, {11, true}, {12, true},
                  {13, true}, {14, false}, {5, false}, {6, false}, {0, false}, {-1, false}};
    for (const auto& c : kCases) {
        ewd.SetAircraftType(c.type);
        EXPECT_EQ(ewd.IsA320Layout(), c.a320) << c.type;
        EXPECT_EQ(ewd.GetMemoArea().IsA320Layout(), c.a320) << c.type;
    }
}

TEST_F(EwdTest, TheA330SetDrawsTheEngineBlockBeforeTheMemoArea)
{
    ewd.SetAircraftType(9);
    Start();
    Draw();
    EXPECT_TRUE(HasText("EGT"));
    EXPECT_TRUE(HasText("N1"));
    EXPECT_TRUE(HasText("LEFT") || HasText("RIGHT"));
    // The A320-family set draws its own engine items ("FOB :" with the colon of that form) and
    // the memo area.
    EXPECT_FALSE(HasText("FOB :") && HasText("KG"));
    ewd.SetAircraftType(13);
    Draw();
    EXPECT_TRUE(HasText("EGT"));
    EXPECT_TRUE(HasText("KG"));
    EXPECT_TRUE(HasText("LEFT"));
}

TEST_F(EwdTest, TheDrawIsStampedAroundTheDrawing)
{
    Start();
    EXPECT_EQ(ewd.GetDrawStart(), 0);
    Draw();
    EXPECT_GT(ewd.GetDrawStart(), 0);
    EXPECT_LE(ewd.GetDrawStart(), ewd.GetDrawEnd());
}

TEST_F(EwdTest, TheItemsArePlacedOnThePage)
{
    Start();
    EXPECT_EQ(ewd.GetA320FuelFlow().GetRect(), (plat::Rect{560, 160, 760, 280}));
    EXPECT_EQ(ewd.GetA320Fob().GetRect(), (plat::Rect{544, 264, 792, 304}));
    EXPECT_EQ(ewd.GetA320EngLim().GetRect(), (plat::Rect{560, 16, 808, 160}));
    EXPECT_EQ(ewd.GetA320Flap().GetRect(), (plat::Rect{528, 288, 776, 544}));
    EXPECT_TRUE(ewd.GetA320Engines().IsInitialised());
}

TEST_F(EwdTest, OnlyEngineTypeFourDrawsTheFuelFlowReadout)
{
    Start();
    for (const uint32_t type : {4u, 5u, 6u, 7u}) {
        block.EwdEngineMode = type;
        Draw();
        EXPECT_EQ(HasText("F.F."), type == 4) << type;
        EXPECT_TRUE(HasText("FOB :")) << type;
    }
    // The A330 set draws none of the A320-family items.
    ewd.SetAircraftType(9);
    block.EwdEngineMode = 4;
    block.EwdFlapAngle = 10.0f;
    Draw();
    EXPECT_FALSE(HasText("F.F."));
    EXPECT_FALSE(HasText("FLAP"));
}

TEST_F(EwdTest, TheFlapRecordTakesItsFieldsFromTheBlock)
{
    Start();
    HeapSimRecord& r = heap;
    r.Poke<uint8_t>(67876, 16);
    r.Poke<uint8_t>(67880, 1);
    r.Poke<float>(67828, 20.0f);
    r.Poke<float>(67832, 22.0f);
    r.Poke<float>(67820, 25.0f);
    r.Poke<float>(67824, 27.0f);
    r.Poke<uint8_t>(67879, 0x20);
    const A320FlapRecord f = Ewd::MakeFlapRecord(block, 1);
    EXPECT_EQ(f.ConfigurationCode, 16u);
    EXPECT_EQ(f.FlapWhite, 1);
    EXPECT_FLOAT_EQ(f.FlapAngle, 20.0f);
    EXPECT_FLOAT_EQ(f.SlatAngle, 22.0f);
    EXPECT_FLOAT_EQ(f.FlapTarget, 25.0f);
    EXPECT_FLOAT_EQ(f.SlatTarget, 27.0f);
    EXPECT_EQ(f.FaultBits, 0x20);
    EXPECT_EQ(f.FlashPhase, 1);
    // Configuration codes above 255 cannot come from the one byte.
    r.Poke<uint8_t>(67876, 0xFF);
    EXPECT_EQ(Ewd::MakeFlapRecord(block, 0).ConfigurationCode, 255u);
}

TEST_F(EwdTest, AValueAt67828MovesTheFlapSymbol)
{
    Start();
    HeapSimRecord& r = heap;
    A320Flap probe;
    probe.SetPlacement(PlacementOf(66, 36, 31, 32, 1.0));
    for (const float angle : {10.0f, 20.0f, 30.0f}) {
        r.Poke<float>(67828, angle);
        r.Poke<float>(67820, angle);
        Draw();
        const plat::Point track = probe.FlapTrackPoint(probe.FlapPercent(angle));
        EXPECT_FALSE(LinesFrom(track).empty()) << angle;
    }
    // The idle flash phase reaches the indicator's "A LOCKED".
    r.Poke<float>(67832, 18.0f);
    r.Poke<float>(67824, 18.0f);
    r.Poke<uint8_t>(67879, 0x20);
    heap->control.IdleFlashPhase = 1;
    BaseDisplayHead::SetSharedRecord(heap.Get());
    Draw();
    EXPECT_TRUE(HasText("A LOCKED"));
}

// Every field of random blocks, the floats among NaN, infinities and huge values, drawn on both
// device contexts: nothing may crash or overflow, and no text may outrun its field.
TEST_F(EwdTest, RandomBlocks)
{
    Start();
    std::mt19937 random(52);
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 3e38f, -3e38f, 0.0f, 1.0f, 100.0f};
    plat::Bitmap bitmap;
    bitmap.Create(800, 800, EcamBlack);
    plat::QtDc qt(bitmap);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&block);
    for (int round = 0; round < 2000; ++round) {
        for (size_t i = sizeof(DisplayBlockHeader); i < sizeof(EwdDataBlock); ++i) {
            bytes[i] = static_cast<uint8_t>(random());
        }
        for (size_t i = sizeof(DisplayBlockHeader); i + 4 <= sizeof(EwdDataBlock); i += 4) {
            if (random() % 3 == 0) {
                std::memcpy(bytes + i, &specials[random() % 8], 4);
            }
        }
        block.EwdEngineMode = random() % 9;
        heap->control.FrameCounter = static_cast<uint32_t>(random());
        heap->control.IdleFlashPhase = static_cast<uint8_t>(random());
        dc.Clear();
        display.SetDC(round % 4 == 0 ? static_cast<plat::Dc*>(&qt) : &dc);
        ewd.Draw(&block, &heap->cockpit.EcamMessages[0], &heap->cockpit.EcamMessages[1], &dc);
        display.SetDC(&dc);
        for (const plat::DcRecord& t : Texts()) {
            EXPECT_LT(t.textLength, 24) << t.text;
        }
    }
}

} // namespace
