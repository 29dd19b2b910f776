#include "base/files/QX_Remember.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
TEST(Remember, NewLatchIsAnUnchangedFalseFlag)
{
    QX_Remember latch;
    EXPECT_FALSE(latch.HasChanged());
    EXPECT_FALSE(latch.GetState());
    EXPECT_EQ(latch.GetValue(), -1);
    EXPECT_TRUE(latch.IsFalse());
    EXPECT_EQ(latch.GetChange(), 0);
}

TEST(Remember, FlagEdgesAreReportedOnce)
{
    QX_Remember latch;
    latch.SetState(true);
    EXPECT_TRUE(latch.HasChanged());
    EXPECT_TRUE(latch.HasChanged());
    EXPECT_TRUE(latch.IsRisingEdge());
    EXPECT_FALSE(latch.IsRisingEdge());
    latch.SetState(false);
    EXPECT_FALSE(latch.IsRisingEdge());
    latch.SetState(true);
    latch.SetState(false);
    EXPECT_FALSE(latch.HasChangedAndAccept());
    latch.SetState(true);
    EXPECT_TRUE(latch.HasChangedAndAccept());
    latch.SetState(false);
    EXPECT_TRUE(latch.IsFallingEdge());
    EXPECT_FALSE(latch.IsFallingEdge());
}

TEST(Remember, IntegerLatchStartsAtMinusOne)
{
    QX_Remember latch;
    latch.SetValue(-1);
    EXPECT_FALSE(latch.HasChanged());
    // 0 counts as zero: a change that is a falling edge, not a rising one.
    latch.SetValue(0);
    EXPECT_FALSE(latch.CheckRisingEdge(false));
    EXPECT_TRUE(latch.IsFallingEdge());
    latch.SetValue(3);
    EXPECT_TRUE(latch.IsRisingEdge());
    latch.Increment();
    EXPECT_EQ(latch.GetValue(), 4);
    latch.Add(-4);
    EXPECT_TRUE(latch.IsFallingEdge());
}

TEST(Remember, CheckEdgesAcceptOnlyWhenAsked)
{
    QX_Remember latch;
    latch.SetState(true);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(latch.CheckRisingEdge(false));
    }
    EXPECT_TRUE(latch.CheckRisingEdge(true));
    EXPECT_FALSE(latch.CheckRisingEdge(true));
    latch.SetState(false);
    EXPECT_TRUE(latch.CheckFallingEdge(false));
    EXPECT_TRUE(latch.CheckFallingEdge(true));
    EXPECT_FALSE(latch.CheckFallingEdge(true));
}

TEST(Remember, ChangeIsCurrentMinusPrevious)
{
    QX_Remember latch;
    latch.SetValue(5);
    EXPECT_EQ(latch.GetChange(), 6);
    latch.Accept();
    EXPECT_EQ(latch.GetChange(), 0);
    latch.SetValue(INT32_MIN);
    EXPECT_EQ(latch.GetChange(), static_cast<int32_t>(0x7FFFFFFBu));
    latch.SetValue(INT32_MAX);
    latch.Increment();
    EXPECT_EQ(latch.GetValue(), INT32_MIN);
    latch.SetValue(0xFFFFFFFFu);
    EXPECT_EQ(latch.GetValue(), -1);
    EXPECT_TRUE(latch.IsTrue());
    EXPECT_FALSE(latch.IsFalse());
}

TEST(Remember, EachModeKeepsItsOwnPair)
{
    QX_Remember latch;
    latch.SetState(true);
    latch.SetValue(-1);
    // Integer mode: the pending flag change is not seen.
    EXPECT_FALSE(latch.HasChangedAndAccept());
    latch.SetState(true);
    EXPECT_TRUE(latch.IsRisingEdge());

    // SetStateFrom copies the flag without switching the mode.
    QX_Remember source;
    source.SetState(false);
    latch.SetValue(7);
    EXPECT_FALSE(latch.SetStateFrom(source));
    EXPECT_TRUE(latch.HasChangedAndAccept());
    latch.SetState(false);
    EXPECT_TRUE(latch.IsFallingEdge());
}

TEST(Remember, GetEdges)
{
    QX_Remember latch;
    bool rising = false;
    bool falling = true;
    latch.SetState(true);
    latch.GetEdges(rising, falling);
    EXPECT_TRUE(rising);
    EXPECT_FALSE(falling);
    EXPECT_FALSE(latch.HasChanged());
    latch.SetState(false);
    latch.GetEdges(rising, falling);
    EXPECT_FALSE(rising);
    EXPECT_TRUE(falling);

    // Integer mode: no edges and no accept.
    latch.SetValue(9);
    latch.GetEdges(rising, falling);
    EXPECT_FALSE(rising);
    EXPECT_FALSE(falling);
    EXPECT_TRUE(latch.HasChanged());
}
} // namespace
