/*
 * Tests the IRS monitor and the page of a single IRS together, as they work through the shared
 * record: a key on the monitor stores the selection in IrsSelected, and the IRS page reads it to
 * choose what it draws. Both pages are cycled directly with their ids. Further tests cover the
 * placeholders, stepping to the next IRS, and the freeze, which lasts until another page is
 * displayed.
 */
#include "fmgs/mcdu/data/IrsPage.h"

#include "fmgs/mcdu/McduServicePageKit.h"
#include "fmgs/mcdu/data/IrsMonPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int32_t kMonitorId = 30;
constexpr int32_t kId = 31;

class IrsPageTest : public McduServicePageKit {
protected:
    void SetUp() override
    {
        McduServicePageKit::SetUp();
        InitialiseBasic(monitor);
        InitialiseBasic(page);
        HostIn().AircraftLatitude = 51.47;
        HostIn().AircraftLongitude = -0.46;
        HostIn().CurrentTime = 8 * 3600 + 5 * 60;
        // Each IRS gets its own latitude (51, 52, 53) and track (-90, -80, -70), so the screen
        // reveals which one is being shown.
        for (int i = 0; i < 3; ++i) {
            FmgsIrsRecord& irs = HostIn().Irs[i];
            irs.Latitude = 51.0 + i;
            irs.Longitude = -1.0;
            irs.TrueTrack = -90.0f + 10.0f * static_cast<float>(i);
            irs.TrueHeading = 45.0f;
            irs.GroundSpeed = 100.0f;
            irs.PositionValid = irs.NavValid = irs.TrackValid = 1;
        }
        // The page counts as displayed from the start; the freeze depends on this id, and the last
        // test changes it to leave the page.
        record->DisplayedPageId[0] = kId;
    }
    std::string Title() { return Trimmed(Screen().Title.Text()); }
    // Expected positions come from the same formatter that IrsSnapshot offers, so these tests
    // check which position is shown and not how it is written.
    static std::string Position(double latitude, double longitude)
    {
        char text[IrsSnapshot::kPositionTextSize];
        IrsSnapshot::FormatPosition(text, latitude, longitude);
        return text;
    }
    IrsMonPage monitor;
    IrsPage page;
};

TEST_F(IrsPageTest, MonitorSelectsTheIrsAndOpensItsPage)
{
    Cycle(monitor, kMonitorId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Trimmed(s.Title.Text()), "IRS MONITOR");
    EXPECT_EQ(s.Data[1].Text(0, 7), "< IRS 2");
    EXPECT_EQ(s.Data[1].ColourAt(2), McduColourCode::White);
    // Key 2 stores index 1, which is IRS R: the order of the indices is L, R, C.
    EXPECT_EQ(Press(monitor, kMonitorId, 2), kId);
    EXPECT_EQ(record->IrsSelected, 1u);
    Cycle(page, kId);
    EXPECT_EQ(Title(), "IRS R");
    EXPECT_EQ(Screen().Data[0].Text(0, 16), Position(52.0, -1.0));
    EXPECT_EQ(Press(monitor, kMonitorId, 3), kId);
    EXPECT_EQ(record->IrsSelected, 2u);
    // Other keys neither open a page nor touch the selection, which is still 2 after the loop.
    for (const int32_t key : {4, 7, 12, 15, 16}) {
        EXPECT_EQ(Press(monitor, kMonitorId, key), kMonitorId) << key;
    }
    EXPECT_EQ(record->IrsSelected, 2u);
}

TEST_F(IrsPageTest, ShowsTheSelectedIrs)
{
    Cycle(page, kId);
    const McduDecodedScreen s = Screen();
    EXPECT_EQ(Title(), "IRS L");
    EXPECT_EQ(s.Labels[1].Text(), "TTRK                  GS");
    EXPECT_EQ(s.Labels[3].Text(), "WIND         GPIRS ACCUR");
    EXPECT_EQ(s.Data[0].Text(0, 16), Position(51.0, -1.0));
    // The track of -90 is shown as 270, and 100 m/s, or 194.4 kt, as 194.
    EXPECT_EQ(s.Data[1].Text(0, 3), "270");
    EXPECT_EQ(s.Data[1].Text(21, 3), "194");
    EXPECT_EQ(s.Data[2].Text(0, 3), "045");
    EXPECT_EQ(s.Data[2].Text(21, 3), "045");
    EXPECT_EQ(s.Data[2].ColourAt(21), McduColourCode::Green);
    EXPECT_EQ(s.Data[3].Text(), std::string(24, ' '));
    // This line shows the aircraft's own position from the host inputs, not that of the selected
    // IRS.
    EXPECT_EQ(s.Data[4].Text(0, 16), Position(51.47, -0.46));
    EXPECT_EQ(s.Data[5].Text(), "{FREEZE        NEXT IRS>");
}

TEST_F(IrsPageTest, PlaceholdersWhileAligningOrInvalid)
{
    // Aligning outweighs the valid flags, which are all still 1 here: every value becomes dashes,
    // even the aircraft position in row 4.
    HostIn().Irs[0].Aligning = 1;
    Cycle(page, kId);
    McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Data[0].Text(0, 6), "------");
    EXPECT_EQ(s.Data[0].ColourAt(0), McduColourCode::White);
    EXPECT_EQ(s.Data[1].Text(0, 3), "---");
    EXPECT_EQ(s.Data[1].Text(21, 3), "---");
    EXPECT_EQ(s.Data[2].Text(0, 3), "---");
    EXPECT_EQ(s.Data[2].Text(21, 3), "---");
    EXPECT_EQ(s.Data[4].Text(0, 6), "------");

    HostIn().Irs[0].Aligning = 0;
    // With alignment over, the flags act one by one. The track and the IRS position turn to
    // dashes, while the ground speed stays at 194.
    HostIn().Irs[0].TrackValid = 0;
    HostIn().Irs[0].PositionValid = 0;
    HostIn().Irs[0].TrueHeading = 200.0f;  // outside -180..180: the wrap gives -1
    Cycle(page, kId);
    s = Screen();
    EXPECT_EQ(s.Data[0].Text(0, 6), "------");
    EXPECT_EQ(s.Data[1].Text(0, 3), "---");
    EXPECT_EQ(s.Data[1].Text(21, 3), "194");
    EXPECT_EQ(s.Data[2].Text(0, 3), "-01");
    EXPECT_EQ(s.Data[2].Text(21, 3), "-01");
    HostIn().Irs[0].GroundSpeed = std::nanf("");
    Cycle(page, kId);
    EXPECT_EQ(Screen().Data[1].Text(21, 3), "0  ");
}

TEST_F(IrsPageTest, NextIrsStepsRoundAndAStoredValueOutOfRangeIsIrsL)
{
    record->IrsSelected = 2;
    Cycle(page, kId);
    EXPECT_EQ(Title(), "IRS C");
    // From the last index, 2, the step goes round to 0 and not on to 3.
    Press(page, kId, 12);
    EXPECT_EQ(record->IrsSelected, 0u);
    EXPECT_EQ(Title(), "IRS L");
    Press(page, kId, 12);
    EXPECT_EQ(Title(), "IRS R");

    // A stored 7 is drawn as index 0, and the next step counts from there, so it stores 1.
    record->IrsSelected = 7;
    Cycle(page, kId);
    EXPECT_EQ(Title(), "IRS L");
    EXPECT_EQ(Screen().Data[0].Text(0, 16), Position(51.0, -1.0));
    EXPECT_EQ(Press(page, kId, 12), kId);
    EXPECT_EQ(record->IrsSelected, 1u);
}

// The heading and the clock change after the freeze, yet the page keeps 045 and the time of the
// freeze, 0805. The FREEZE prompt is blank meanwhile, and pressing its key again neither releases
// the page nor takes a new time.
TEST_F(IrsPageTest, FreezeHoldsTheValuesAndOnlyLeavingUnfreezes)
{
    Cycle(page, kId);
    Press(page, kId, 6);
    HostIn().Irs[0].TrueHeading = 90.0f;
    HostIn().CurrentTime += 3600;
    Cycle(page, kId);
    McduDecodedScreen s = Screen();
    EXPECT_TRUE(page.IsFrozen());
    EXPECT_EQ(s.Title.Text(6, 5), "IRS L");
    EXPECT_EQ(s.Title.Text(13, 2), "AT");
    EXPECT_EQ(s.Title.Text(16, 4), "0805");
    EXPECT_EQ(s.Data[2].Text(0, 3), "045");
    EXPECT_EQ(s.Data[5].Text(0, 7), "       ");
    Press(page, kId, 6);
    EXPECT_TRUE(page.IsFrozen());
    EXPECT_EQ(Screen().Title.Text(16, 4), "0805");

    // Another displayed page id stands for leaving. The next cycle of this page releases the
    // freeze and draws the live heading, 090.
    record->DisplayedPageId[0] = kMonitorId;
    Cycle(page, kId);
    EXPECT_FALSE(page.IsFrozen());
    EXPECT_EQ(Screen().Data[2].Text(0, 3), "090");
    EXPECT_EQ(Title(), "IRS L");
}

} // namespace
