/*
 * Checks what the start-up writers leave in the zeroed heap record, reading the bytes back by
 * absolute offset instead of through the struct. A writer is bound to the record when it is
 * constructed; its calls then bump a counter, fill fixed-size text fields or set the state.
 * Record, clock and pause are shared by all instances, so a test that needs pauses switches them
 * on itself after the base fixture has set them to zero.
 */
#include "base/startup/ViewInitialise.h"

#include "StartUpTest.h"
#include "platform/FakeClock.h"

#include <gtest/gtest.h>

#include <string>

namespace so = startup_offsets;

namespace {
class ViewInitialiseTest : public StartUpTest {
protected:
    // The base class has already built the heap and run Reset() by now, so the record given here
    // stays set for the test.
    ViewInitialiseTest() : writer(&heap.Get()->startUp.StartUpRecord) {}

    ViewInitialise writer;
};

TEST_F(ViewInitialiseTest, ProgressAndMessagesCountAndLandAtTheirOffsets)
{
    writer.ShowProgress("CIniRead::GetInitData", "Using Data File : a.dat");
    EXPECT_EQ(heap.At<uint32_t>(so::kMessageCounter), 1u);
    EXPECT_EQ(heap.Text(so::kStepText, 50), "CIniRead::GetInitData");
    EXPECT_EQ(heap.Text(so::kMessageText, 512), "Using Data File : a.dat");

    writer.ShowMessage("Reading Ini File ... Plandor.ini");
    EXPECT_EQ(heap.At<uint32_t>(so::kMessageCounter), 2u);
    // A plain message has no step, so the step text of the earlier progress write is emptied
    // instead of being left stale.
    EXPECT_EQ(heap.Text(so::kStepText, 50), "");
    EXPECT_EQ(heap.Text(so::kMessageText, 512), "Reading Ini File ... Plandor.ini");
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 0u);
}

TEST_F(ViewInitialiseTest, MessageBoxStoresTitleRemedyAndDetailWithState2)
{
    // Planted by hand, so that the check further down can show that a message box does not touch
    // the step text.
    heap.PokeText(so::kStepText, "kept");
    writer.ShowMessageBox("title", "detail", "remedy");
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 1u);
    EXPECT_EQ(heap.At<uint32_t>(so::kMessageCounter), 0u);
    EXPECT_EQ(heap.Text(so::kBoxTitle, 512), "title");
    EXPECT_EQ(heap.Text(so::kBoxRemedy, 512), "remedy");
    EXPECT_EQ(heap.Text(so::kBoxDetail, 512), "detail");
    EXPECT_EQ(heap.At<uint32_t>(so::kState), 2u);
    EXPECT_EQ(heap.Text(so::kStepText, 50), "kept");

    // Progress leaves the message box alone.
    writer.ShowProgress("step", "message");
    EXPECT_EQ(heap.Text(so::kBoxTitle, 512), "title");
    EXPECT_EQ(heap.At<uint32_t>(so::kState), 2u);
}

TEST_F(ViewInitialiseTest, ShowTextsStoresAThenCThenBAtTheHostsPositions)
{
    // The third argument lands before the second. The 512-byte slots from kRecord + 576 hold a, c,
    // b and the optional fourth text, and end at 576 + 4 * 512 = 2624, where the box title starts.
    writer.ShowTexts("a", "b", "c");
    EXPECT_EQ(heap.Text(so::kRecord + 576, 512), "a");
    EXPECT_EQ(heap.Text(so::kRecord + 1088, 512), "c");
    EXPECT_EQ(heap.Text(so::kRecord + 1600, 512), "b");
    EXPECT_EQ(heap.Text(so::kRecord + 2112, 512), "");
    EXPECT_EQ(heap.At<uint32_t>(so::kState), 3u);
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 0u);

    writer.ShowTexts(std::string("A"), std::string("B"), std::string("C"), std::string("D"));
    EXPECT_EQ(heap.Text(so::kRecord + 576, 512), "A");
    EXPECT_EQ(heap.Text(so::kRecord + 1088, 512), "C");
    EXPECT_EQ(heap.Text(so::kRecord + 1600, 512), "B");
    EXPECT_EQ(heap.Text(so::kRecord + 2112, 512), "D");
}

TEST_F(ViewInitialiseTest, LongTextsAreCutInsideTheirFields)
{
    // The terminator counts towards the field: 50 bytes keep 49 characters and 512 bytes keep 511.
    writer.ShowProgress(std::string(80, 's').c_str(), std::string(600, 'm').c_str());
    EXPECT_EQ(heap.Text(so::kStepText, 50), std::string(49, 's'));
    EXPECT_EQ(heap.Text(so::kMessageText, 512), std::string(511, 'm'));
    EXPECT_EQ(heap.At<uint8_t>(so::kMessageText + 511), 0);
}

TEST_F(ViewInitialiseTest, EveryInstanceWritesThroughTheOneProcessWideRecord)
{
    ViewInitialise other;
    other.ShowMessage("from another instance");
    EXPECT_EQ(heap.Text(so::kMessageText, 512), "from another instance");

    // Without a record the writes are dropped, whichever instance makes them, so the values read
    // back below are those from before.
    ViewInitialise::SetRecord(nullptr);
    other.ShowMessage("nowhere");
    writer.ShowMessageBox("t", "d", "r");
    writer.ShowTexts("a", "b", "c");
    writer.SetState(7);
    EXPECT_EQ(heap.Text(so::kMessageText, 512), "from another instance");
    EXPECT_EQ(heap.At<uint32_t>(so::kMessageCounter), 1u);
    EXPECT_EQ(heap.At<uint32_t>(so::kBoxCounter), 0u);
    EXPECT_EQ(heap.At<uint32_t>(so::kState), 0u);
}

TEST_F(ViewInitialiseTest, EachWritePausesButSetStateDoesNot)
{
    plat::FakeClock clock;
    ViewInitialise::SetClock(&clock);
    ViewInitialise::SetPause(ViewInitialise::kDefaultPauseMilliseconds);
    // 100 milliseconds, in the nanoseconds that the fake clock counts.
    const int64_t pause = 100 * 1000000LL;

    writer.ShowProgress("s", "m");
    EXPECT_EQ(clock.now, pause);
    writer.ShowMessage("m");
    writer.ShowMessageBox("t", "d", "r");
    writer.ShowTexts("a", "b", "c");
    // The progress write and the three calls above make four pauses.
    EXPECT_EQ(clock.now, 4 * pause);
    writer.SetState(3);
    EXPECT_EQ(clock.now, 4 * pause);
    EXPECT_EQ(heap.At<uint32_t>(so::kState), 3u);

    ViewInitialise::SetPause(0);
    writer.ShowMessage("m");
    EXPECT_EQ(clock.now, 4 * pause);
}
} // namespace
