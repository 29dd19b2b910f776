// The E/WD unit: the message-block alternation, the selection bit, the item set by aircraft type
// and the draw stamps.
#include "ecam/pages/EcamContextFixture.h"

#include "ecam/units/Ewd.h"

#include <cstring>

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
    EXPECT_EQ(BaseDisplayHead::GetSharedMemory(), heap.Get());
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
    // The A320-family set draws the memo area alone until its engine items join.
    ewd.SetAircraftType(13);
    Draw();
    EXPECT_FALSE(HasText("EGT"));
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

} // namespace
