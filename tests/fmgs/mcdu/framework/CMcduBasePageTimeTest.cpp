// The time texts, the rounding helpers and the per-side list scrolling.
#include "fmgs/mcdu/McduPageKit.h"

#include <cmath>
#include <limits>

namespace {

// Slew down raises the scroll index and slew up lowers it, as the scroll tests below rely on.
constexpr int32_t kSlewUp = 13;
constexpr int32_t kSlewDown = 14;

using CMcduBasePageTimeTest = McduPageKit;

TEST_F(CMcduBasePageTimeTest, DurationsAndClockTexts)
{
    EXPECT_STREQ(page.FormatHoursMinutes(5400), "0130");
    EXPECT_STREQ(page.FormatMinutesSeconds(95), "01:35");
    EXPECT_STREQ(page.FormatHoursMinutesSeconds(3661), "01:01:01");
    EXPECT_STREQ(page.FormatHoursMinutes(-1), "xxxx");
    EXPECT_STREQ(page.FormatMinutesSeconds(-1), "xx:xx");
    // The negative placeholder here is the five-character one, not an eight-character match for
    // hh:mm:ss.
    EXPECT_STREQ(page.FormatHoursMinutesSeconds(-1), "xx:xx");
    const int64_t noon = 12 * 3600 + 5 * 60;
    EXPECT_STREQ(page.FormatClockTime(&noon), "12:05");
    EXPECT_STREQ(page.FormatClockTime(nullptr), "xx:xx");
    char text[8];
    // Leftover seconds are dropped, not rounded: 23:59:59 stays 23:59 and does not roll over to
    // 00:00.
    page.FormatTime(text, sizeof(text), 23 * 3600 + 59 * 60 + 59);
    EXPECT_STREQ(text, "23:59");
}

TEST_F(CMcduBasePageTimeTest, EtaNeedsTimeBaseAndGroundSpeed)
{
    char text[8];
    // Without a current time there is nothing to add the flying time to, so dashes are given even
    // for a valid distance and speed.
    EXPECT_STREQ(page.FormatEta(text, sizeof(text), 1000.0, 100.0), "---");
    record->HostInputs.CurrentTime = 10 * 3600;
    // 360100 / 100 is 3601 s, and 10:00:00 plus 1:00:01 shows as 11:00. The extra second keeps the
    // result clear of the minute boundary.
    EXPECT_STREQ(page.FormatEta(text, sizeof(text), 360100.0, 100.0), "11:00");
    // A zero speed saturates instead of being undefined, and the sum stays on the u32 clock.
    EXPECT_EQ(std::string(page.FormatEta(text, sizeof(text), 1000.0, 0.0)).size(), 5u);
    // A distance that is not a number adds no time, so the current time comes back.
    EXPECT_EQ(std::string(page.FormatEta(text, sizeof(text), std::nan(""), 100.0)), "10:00");
    // A ground speed of 4.9 is treated as too slow to give an estimate, while FormatEta takes
    // whatever speed it is passed.
    record->HostInputs.GroundSpeed = 4.9F;
    EXPECT_STREQ(page.FormatEtaAtGroundSpeed(text, sizeof(text), 1000.0), "---");
    record->HostInputs.GroundSpeed = 100.0F;
    EXPECT_STREQ(page.FormatEtaAtGroundSpeed(text, sizeof(text), 360100.0), "11:00");
    record->HostInputs.CurrentTime = 0;
    EXPECT_STREQ(page.FormatEtaAtGroundSpeed(text, sizeof(text), 360100.0), "---");
}

TEST_F(CMcduBasePageTimeTest, Rounding)
{
    EXPECT_EQ(CMcduBasePage::RoundTo50(74), 50);
    // 75 lies midway between 50 and 100 and goes down, while 99.6 reaches 100.
    EXPECT_EQ(CMcduBasePage::RoundTo50(75), 50);
    EXPECT_EQ(CMcduBasePage::RoundTo50(99.6), 100);
    EXPECT_EQ(CMcduBasePage::RoundToStep(1049, 100), 1000);
    // A step of 0 gives 0 instead of a division by zero, and so does a step of 0.5.
    EXPECT_EQ(CMcduBasePage::RoundToStep(5, 0), 0);
    EXPECT_EQ(CMcduBasePage::RoundToStep(5, 0.5), 0);
    EXPECT_EQ(CMcduBasePage::RoundTo50(std::nan("")), 0);
    // Saturation wins over the step here: INT32_MAX is not itself a multiple of 50.
    EXPECT_EQ(CMcduBasePage::RoundTo50(1e300), std::numeric_limits<int32_t>::max());
}

TEST_F(CMcduBasePageTimeTest, DistanceAndApproachPhase)
{
    record->HostInputs.AircraftLatitude = 0.0;
    record->HostInputs.AircraftLongitude = 0.0;
    // One degree of latitude on a sphere of radius 6378137 m is about 111319.5 m; the result must
    // agree within 1 m.
    EXPECT_NEAR(page.DistanceFromAircraft(1.0, 0.0), 6378137.0 * M_PI / 180.0, 1.0);
    page.ActivateApproachPhase();
    EXPECT_EQ(record->ApproachPhaseRequest, 1);
}

TEST_F(CMcduBasePageTimeTest, ScrollStopsAtBoundsAndRaisesArrows)
{
    page.ResetScroll();
    EXPECT_EQ(Screen().SlewArrows, 0);
    // Thirty entries in six lines give a last start of 30 - 6 = 24. Forty presses run past that,
    // so the index has to stop there.
    for (int i = 0; i < 40; ++i) {
        page.SetUpScroll(kSlewDown, 0, 30, 6);
    }
    // This is a reference to the shared state of side 0, so the checks further down see each later
    // change without reading it again.
    const McduScrollState& state = McduGlobals().Scroll[0];
    EXPECT_EQ(state.ScrollIndex, 24);
    EXPECT_EQ(state.Window.FirstVisible, 24);
    EXPECT_EQ(state.Window.Positions, 24);
    // The sixth line shows 24 + 5 = 29, the last entry of the list.
    EXPECT_EQ(state.Window.Visible[5], 29);
    EXPECT_NE(Screen().SlewArrows, 0);
    for (int i = 0; i < 40; ++i) {
        page.SetUpScroll(kSlewUp, 0, 30, 6);
    }
    EXPECT_EQ(state.ScrollIndex, 0);
    // A list that fits shows from its first line.
    page.SetUpScroll(kSlewDown, 0, 4, 6);
    EXPECT_EQ(state.Window.FirstVisible, 0);

    page.SetScrollIndex(24);
    // ScrollWithWrap does not stop at the bounds: from 24 slew down gives 0, and from there slew
    // up gives 24.
    EXPECT_EQ(page.ScrollWithWrap(kSlewDown, 0, 24), 0);
    EXPECT_EQ(page.ScrollWithWrap(kSlewUp, 0, 24), 24);

    record->ChooserArrowFlag[0] = 1;
    page.ResetScroll();
    EXPECT_EQ(state.ScrollIndex, 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 0);
    EXPECT_EQ(Screen().SlewArrows, 0);
}

TEST_F(CMcduBasePageTimeTest, SidesScrollApart)
{
    CTestPage right;
    ASSERT_TRUE(right.Initialise(shared.Get(), InitRecord(1)));
    page.SetScrollIndex(3);
    right.SetScrollIndex(7);
    // The indexes 3 and 7 were set one after the other. Stepping to 4 and 6 shows that neither
    // side overwrote the other.
    EXPECT_EQ(page.StepScrollIndex(kSlewDown, 0, 10), 4);
    EXPECT_EQ(right.StepScrollIndex(kSlewUp, 0, 10), 6);

    CTestPage third;
    ASSERT_TRUE(third.Initialise(shared.Get(), InitRecord(2)));
    // This is a copy, taken before the third page acts, so that the whole scroll store can be
    // compared with it afterwards.
    const McduPageGlobals before = McduGlobals();
    // The flags are raised first because ResetScroll clears the flag of its own side; a stray
    // clear would otherwise go unseen.
    record->ChooserArrowFlag[0] = record->ChooserArrowFlag[1] = 1;
    // Side 2 has no scroll state, so its step returns 0, where a step from 0 would give 1.
    EXPECT_EQ(third.StepScrollIndex(kSlewDown, 0, 10), 0);
    third.SetUpScroll(kSlewDown, 0, 30, 6);
    third.SetScrollIndex(9);
    third.ResetScroll();
    EXPECT_EQ(std::memcmp(&before.Scroll, &McduGlobals().Scroll, sizeof(before.Scroll)), 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 1);
    EXPECT_EQ(record->ChooserArrowFlag[1], 1);
}

} // namespace
