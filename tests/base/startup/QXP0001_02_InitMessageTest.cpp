/*
 * Checks how QXP0001_02_InitMessage writes its slot in two arrays of the heap record: long
 * messages with a counter and a flag, and short status texts in three parts. A writer is bound to
 * one slot when it is built, and its posts overwrite that slot's texts while the counter goes up.
 * Only slots 1 to 40 are written, which the tests check by looking for zero bytes around them.
 */
#include "base/startup/QXP0001_02_InitMessage.h"

#include "StartUpTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
// A message takes 624 bytes: 100 for the place, 512 for the text, the counter at 612 and the flag
// at 620. Slot 27 starts at 77904 + 16848 = 94752.
uint32_t MessageAt(int slot)
{
    return 77904 + 624 * static_cast<uint32_t>(slot);
}

// A status entry takes 28 + 24 + 24 = 76 bytes.
uint32_t ShortTextAt(int slot)
{
    return 26967 + 76 * static_cast<uint32_t>(slot);
}

class InitMessageTest : public StartUpTest {
protected:
    bool IsZero(uint32_t offset, size_t size)
    {
        return std::all_of(heap.Bytes() + offset, heap.Bytes() + offset + size, [](uint8_t b) { return b == 0; });
    }
};

TEST_F(InitMessageTest, SlotsOneToFortyFillAndSlotZeroIsNeverWritten)
{
    // The loop goes one slot past each end of the valid range, so that a wrong bound writes into
    // bytes checked below.
    for (int slot = 0; slot <= 41; ++slot) {
        QXP0001_02_InitMessage writer(heap.Get(), slot);
        const std::string place = "place " + std::to_string(slot);
        writer.Post(place.c_str(), "text");
        writer.PostStatus("a", "b", "c");
    }
    EXPECT_TRUE(IsZero(MessageAt(0), 624));
    EXPECT_TRUE(IsZero(ShortTextAt(0), 76));
    for (int slot = 1; slot <= 40; ++slot) {
        EXPECT_EQ(heap.Text(MessageAt(slot), 100), "place " + std::to_string(slot)) << slot;
        EXPECT_EQ(heap.Text(MessageAt(slot) + 100, 512), "text");
        EXPECT_EQ(heap.At<uint32_t>(MessageAt(slot) + 612), 1u);
        EXPECT_EQ(heap.At<uint32_t>(MessageAt(slot) + 620), 1u);
        EXPECT_EQ(heap.Text(ShortTextAt(slot), 28), "a");
        EXPECT_EQ(heap.Text(ShortTextAt(slot) + 28, 24), "b");
        EXPECT_EQ(heap.Text(ShortTextAt(slot) + 52, 24), "c");
    }
    // Slot 41 would lie past the arrays: the bytes after slot 40 stay as they were.
    EXPECT_TRUE(IsZero(MessageAt(41), 624));
    EXPECT_TRUE(IsZero(ShortTextAt(41), 5));
}

TEST_F(InitMessageTest, TwoPostsCountTwoAndKeepTheSecondTexts)
{
    QXP0001_02_InitMessage writer(heap.Get(), 27);
    writer.Post("first", "one");
    // The second post raises the counter to 2 and sets the flag to 0; a plain Post puts it back to
    // 1.
    writer.PostWithFlag("second", "two", 0);
    EXPECT_EQ(heap.At<uint32_t>(MessageAt(27) + 612), 2u);
    EXPECT_EQ(heap.At<uint32_t>(MessageAt(27) + 620), 0u);
    EXPECT_EQ(heap.Text(MessageAt(27), 100), "second");
    EXPECT_EQ(heap.Text(MessageAt(27) + 100, 512), "two");
    writer.Post("third", "three");
    EXPECT_EQ(heap.At<uint32_t>(MessageAt(27) + 620), 1u);
    EXPECT_TRUE(IsZero(MessageAt(27) + 616, 4));
}

TEST_F(InitMessageTest, TextsAreCutAndTerminatedInTheirLastByte)
{
    QXP0001_02_InitMessage writer(heap.Get(), 2);
    writer.Post(std::string(150, 'p').c_str(), std::string(700, 't').c_str());
    writer.PostStatus(std::string(40, 'a').c_str(), std::string(40, 'b').c_str(), std::string(40, 'c').c_str());
    EXPECT_EQ(heap.Text(MessageAt(2), 100), std::string(99, 'p'));
    EXPECT_EQ(heap.Text(MessageAt(2) + 100, 512), std::string(511, 't'));
    EXPECT_EQ(heap.Text(ShortTextAt(2), 28), std::string(27, 'a'));
    EXPECT_EQ(heap.Text(ShortTextAt(2) + 28, 24), std::string(23, 'b'));
    EXPECT_EQ(heap.Text(ShortTextAt(2) + 52, 24), std::string(23, 'c'));
    EXPECT_TRUE(IsZero(ShortTextAt(3), 76));
}

TEST_F(InitMessageTest, ANullRecordOrABadSlotWritesNothing)
{
    QXP0001_02_InitMessage none(nullptr, 5);
    none.Post("p", "t");
    none.PostStatus("a", "b", "c");
    // IsValid judges the slot alone: slot 5 is valid even without a record.
    EXPECT_TRUE(none.IsValid());
    QXP0001_02_InitMessage negative(heap.Get(), -1);
    negative.Post("p", "t");
    EXPECT_FALSE(negative.IsValid());
    // 3116 is 76 * 41, so slots 0 to 40 are covered in both arrays.
    EXPECT_TRUE(IsZero(26967, 3116));
    EXPECT_TRUE(IsZero(77904, 624 * 41));
}
} // namespace
