#include "banner/StartBannerPoll.h"

#include "base/text/TextFunctions.h"
#include "support/HeapRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class StartBannerPollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state = StartBannerState{};
        OpenStartBanner(state, true);
    }
    bool Poll() { return PollStartBanner(state, record.Get()); }
    void PollTimes(int n)
    {
        for (int i = 0; i < n; ++i) {
            Poll();
        }
    }

    // The done, warning and error flags as the main program writes them.
    void SetFlags(uint8_t done, uint8_t warning, uint8_t error)
    {
        banner.BannerDone = done;
        banner.BannerWarning = warning;
        banner.BannerError = error;
    }

    HeapSimRecord record;
    ControlBlock& banner = record->control;
    StartBannerState state;
};

} // namespace

TEST_F(StartBannerPollTest, PercentIsClampedAndTheBarStaysInItsRange)
{
    struct Case { int32_t percent; int32_t position; };
    for (const Case& c : {Case{150, 100}, Case{-5, 0}, Case{40, 40}, Case{100, 100}, Case{INT32_MIN, 0}}) {
        OpenStartBanner(state, true);
        banner.BannerPercent = c.percent;
        Poll();
        EXPECT_EQ(state.barPosition, c.position) << c.percent;
    }
    // The ramp adds on top of the percent, still within 0..100.
    OpenStartBanner(state, true);
    banner.BannerPercent = 99;
    PollTimes(200);
    EXPECT_EQ(state.barPosition, 100);
    EXPECT_EQ(state.percent, 99);
}

TEST_F(StartBannerPollTest, TheRampMovesTheBarOneStepEveryThirtyFourPollsUntilAWarning)
{
    PollTimes(33);
    EXPECT_EQ(state.barPosition, 0);
    Poll();
    EXPECT_EQ(state.barPosition, 1); // 34 x 0.03 = 1.02
    PollTimes(33);
    EXPECT_EQ(state.barPosition, 2);

    banner.BannerWarning = 1;
    PollTimes(100); // the warning poll still ramps; after it the ramp stops
    EXPECT_EQ(state.barPosition, 2);
    EXPECT_NEAR(state.ramp, 68 * 0.03, 1e-9);
}

TEST_F(StartBannerPollTest, AMessageIsListedWhenItChangesWithBlanksIgnored)
{
    Poll(); // the empty message is not listed
    for (const char* message : {"Loading fixes", "Loading fixes", "Loading  fixes ", "Loading runways", "Loading fixes"}) {
        HeapSimRecord::SetText(banner.BannerMessageText, message);
        Poll();
    }
    EXPECT_STREQ(state.messageText, "Loading fixes\nLoading runways\nLoading fixes\n");
}

TEST_F(StartBannerPollTest, TheItemIsShownFromTheFirstPollOnly)
{
    HeapSimRecord::SetText(banner.BannerItemText, "QX-P-0001-2 1.0");
    Poll();
    EXPECT_STREQ(state.itemText, "Loading --> QX-P-0001-2 1.0");
    HeapSimRecord::SetText(banner.BannerItemText, "later");
    Poll();
    EXPECT_STREQ(state.itemText, "Loading --> QX-P-0001-2 1.0");
}

TEST_F(StartBannerPollTest, TextsFillingTheirWholeFieldsAreReadNoFurther)
{
    HeapSimRecord::FillText(banner.BannerItemText, 'I');
    HeapSimRecord::FillText(banner.BannerMessageText, 'M');
    Poll();
    EXPECT_EQ(std::string(state.itemText), "Loading --> " + std::string(50, 'I'));
    EXPECT_EQ(std::string(state.messageText), std::string(1024, 'M') + "\n");
    Poll(); // the same text: not listed twice
    EXPECT_EQ(strlen(state.messageText), 1025u);
}

TEST_F(StartBannerPollTest, TheMessageListIsCutAtItsSize)
{
    std::string message(900, 'x');
    for (int i = 0; i < 40; ++i) {
        message[0] = static_cast<char>('A' + i % 2);
        HeapSimRecord::SetText(banner.BannerMessageText, message.c_str());
        Poll();
    }
    EXPECT_EQ(strlen(state.messageText), static_cast<size_t>(StartBannerState::kMessageTextSize - 1));
}

TEST_F(StartBannerPollTest, StateColoursFollowRisingEdgesAndAnErrorWins)
{
    struct Step { uint8_t done, warning, error; uint32_t colour; const char* shown; };
    struct Case { const char* name; Step steps[3]; int count; };
    const uint32_t loading = kBannerLoadingColour;
    const Case cases[] = {
        {"error", {{0, 0, 1, kBannerErrorColour, "E"}}, 1},
        {"warning", {{0, 1, 0, kBannerWarningColour, "W"}}, 1},
        {"done", {{1, 0, 0, kBannerDoneColour, "a\n"}}, 1},
        {"error and warning together", {{0, 1, 1, kBannerErrorColour, "E"}}, 1},
        {"warning then error", {{0, 1, 0, kBannerWarningColour, "W"}, {0, 1, 1, kBannerErrorColour, "E"}}, 2},
        {"error then warning", {{0, 0, 1, kBannerErrorColour, "E"}, {0, 1, 1, kBannerErrorColour, "E"}}, 2},
        {"done with a warning", {{1, 1, 0, kBannerWarningColour, "W"}}, 1},
        {"done, then a warning", {{1, 0, 0, kBannerDoneColour, "a\n"}, {1, 1, 0, kBannerWarningColour, "W"}}, 2},
        {"nothing yet", {{0, 0, 0, loading, "a\n"}}, 1},
    };
    for (const Case& c : cases) {
        OpenStartBanner(state, true);
        HeapSimRecord::SetText(banner.BannerMessageText, "a");
        SetFlags(0, 0, 0);
        for (int i = 0; i < c.count; ++i) {
            const Step& s = c.steps[i];
            if (s.error != 0 || s.warning != 0) {
                HeapSimRecord::SetText(banner.BannerMessageText, s.error != 0 ? "E" : "W");
            }
            SetFlags(s.done, s.warning, s.error);
            Poll();
            EXPECT_EQ(state.barColour, s.colour) << c.name << " step " << i;
            EXPECT_STREQ(state.messageText, s.shown) << c.name << " step " << i;
        }
    }
}

TEST_F(StartBannerPollTest, ACleanFinishClosesOnTheFiftyFirstPoll)
{
    SetFlags(1, 0, 0);
    for (int i = 0; i < kBannerFinishedTicks; ++i) {
        EXPECT_FALSE(Poll()) << "poll " << i + 1;
    }
    EXPECT_TRUE(Poll());
}

TEST_F(StartBannerPollTest, AWarningOrAnErrorKeepsTheBannerOpen)
{
    for (const int which : {0, 1}) {
        OpenStartBanner(state, true);
        SetFlags(1, which == 0 ? 1 : 0, which == 1 ? 1 : 0);
        for (int i = 0; i < 500; ++i) {
            ASSERT_FALSE(Poll());
        }
    }
}

TEST_F(StartBannerPollTest, ABannerOpeningLateStillSeesDoneAndTouchesNothing)
{
    HeapSimRecord::SetText(banner.BannerItemText, "item");
    HeapSimRecord::SetText(banner.BannerMessageText, "Loading complete");
    banner.BannerPercent = 100;
    SetFlags(1, 0, 0);
    const std::vector<uint8_t> before = record.Snapshot();
    OpenStartBanner(state, true);
    PollTimes(kBannerFinishedTicks);
    EXPECT_EQ(state.barColour, kBannerDoneColour);
    EXPECT_TRUE(Poll());
    EXPECT_TRUE(record.Snapshot() == before);
}

TEST_F(StartBannerPollTest, WithoutAConnectionEveryPollSaysSo)
{
    SafeCopy(state.connectionText, "Shared Memory Version Mismatch\nPlease rebuild software", sizeof(state.connectionText));
    OpenStartBanner(state, false);
    banner.BannerPercent = 50;
    SetFlags(1, 0, 0);
    const char* expected = "Shared Memory Version Mismatch\nPlease rebuild software"
                           "\nUnable to communicate with simulation\nPlease close"
                           "\n--- Only effects this initialization viewer, the actual program will run as normal ---";
    for (int i = 0; i < 60; ++i) {
        EXPECT_FALSE(Poll());
    }
    EXPECT_STREQ(state.messageText, expected);
    EXPECT_EQ(state.barPosition, 0);
    EXPECT_EQ(state.barColour, kBannerLoadingColour);
    EXPECT_STREQ(state.itemText, "");
    // Without a record at all, the same.
    EXPECT_FALSE(PollStartBanner(state, nullptr));
    EXPECT_STREQ(state.messageText, expected);
}
