/*
 * Checks the take-off performance page by driving the active and the secondary page object
 * directly with their ids, 18 and 90. Each cycle or key press returns the id of the page to show
 * next, while entries are checked in the active record and drawings on the decoded screen. Both
 * pages draw on the same screen, so the last one cycled determines what a test reads. SetUp starts
 * in phase 1, and tests for other phases set their own.
 */
#include "fmgs/mcdu/PerfPageKit.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kId = 18;
constexpr int32_t kSecId = 90;

class TakeOffPageTest : public PerfPageKit {
protected:
    void SetUp() override
    {
        PerfPageKit::SetUp();
        SetPhase(1);
        shared->aircraftState.AccelAltitudeCap = 410.0;
    }
};

TEST_F(TakeOffPageTest, InTheClimbTheTakeOffIdLeadsToClbWithoutDrawing)
{
    SetPhase(3);
    // The screen is emptied first so that anything drawn by either page on its way out would show.
    ClearScreen();
    EXPECT_EQ(Cycle(takeOff, kId), 19);
    EXPECT_EQ(Cycle(secTakeOff, kSecId), 19);
    EXPECT_TRUE(ScreenIsEmpty());
}

TEST_F(TakeOffPageTest, FlapsThsEntriesKeepTheirTextsAndSetTheFlapsCode)
{
    // Key 9 is the third on the right side, since 1 to 6 run down the left and 7 to 12 down the
    // right. The flaps code is one above the digit entered here: "1" gives 2 and "3" gives 4.
    Press(takeOff, kId, 9, "1/UP1.0");
    EXPECT_EQ(record->TakeOffFlaps, 2);
    EXPECT_STREQ(record->TakeOffFlapsText, "1");
    EXPECT_STREQ(record->TakeOffThsText, "UP1.0");
    EXPECT_EQ(record->TakeOffFlapsEntered, 1);
    EXPECT_EQ(record->TakeOffThsEntered, 1);
    EXPECT_EQ(Data(2, 15, 9), " 1 /UP1.0");

    // A leading slash changes the THS part alone; flaps text and code stay as they were.
    Press(takeOff, kId, 9, "/DN0.5");
    EXPECT_STREQ(record->TakeOffFlapsText, "1");
    EXPECT_STREQ(record->TakeOffThsText, "DN0.5");
    EXPECT_EQ(record->TakeOffFlaps, 2);

    // An entry without a slash changes the flaps part alone and keeps the THS text.
    Press(takeOff, kId, 9, "3");
    EXPECT_EQ(record->TakeOffFlaps, 4);
    EXPECT_STREQ(record->TakeOffFlapsText, "3");
    EXPECT_STREQ(record->TakeOffThsText, "DN0.5");

    takeOff.ResetPage();
    EXPECT_STREQ(record->TakeOffFlapsText, "[ ]/");
    EXPECT_STREQ(record->TakeOffThsText, "[ ]");
    record->TakeOffFlapsEntered = 0;  // the record's flags belong to the entry, not to the reset
    record->TakeOffThsEntered = 0;
    Cycle(takeOff, kId);
    EXPECT_EQ(Data(2, 15, 9), "[ ]/[ ]  ");
}

TEST_F(TakeOffPageTest, TransitionAltitudeAndRunwayNeedTheCityPair)
{
    // The entry is accepted and flagged at once, but the field stays blank until the city pair is
    // entered. It is then drawn to the nearest hundred: 5280 shows as 5300.
    Press(takeOff, kId, 4, "5280");
    EXPECT_EQ(record->TakeOffTransAltEntered, 1);
    EXPECT_EQ(Data(3, 0, 5), "     ");
    CityPairEntered(*record) = 1;
    SafeCopy(TakeOffRunwayIdent(*record), "27L", sizeof(TakeOffRunwayIdent(*record)));
    Cycle(takeOff, kId);
    EXPECT_EQ(Data(3, 0, 5), " 5300");
    EXPECT_TRUE(Screen().Data[3].LargeAt(1));
    EXPECT_EQ(Data(0, 21, 3), "27L");
}

TEST_F(TakeOffPageTest, VSpeedsByPhaseAndPlan)
{
    Cycle(takeOff, kId);
    Cycle(secTakeOff, kSecId);
    EXPECT_EQ(Data(0, 0, 4), "[  ]");  // the secondary page drew last
    // The active page has to be cycled again because the secondary page has overwritten the shared
    // screen. A missing V1 is amber boxes on the active plan and brackets on the secondary.
    Cycle(takeOff, kId);
    EXPECT_EQ(Data(0, 0, 3), "@@@");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Amber);

    Press(takeOff, kId, 1, "140");
    EXPECT_EQ(record->V1, 140);
    EXPECT_EQ(record->V1Entered, 1);
    EXPECT_EQ(Data(0, 0, 3), "140");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);

    // From phase 2 a missing VR is drawn as a cyan 0 instead of boxes.
    SetPhase(2);
    Cycle(takeOff, kId);
    EXPECT_EQ(Data(1, 0, 3), "  0");
    EXPECT_EQ(Screen().Data[1].ColourAt(2), McduColourCode::Cyan);
    Press(takeOff, kId, 2, "150");  // no speed entry in the take-off phase
    EXPECT_EQ(record->VrEntered, 0);
}

TEST_F(TakeOffPageTest, V2EntryAsksForPredictionsAndFieldEntriesReachTheRecord)
{
    EXPECT_FALSE(performance->IsRouteChanged());
    Press(takeOff, kId, 3, "145");
    // Entering V2 is what sets the route-changed flag, which was still clear before the press.
    EXPECT_TRUE(performance->IsRouteChanged());
    EXPECT_EQ(record->V2, 145);

    Press(takeOff, kId, 10, "45");
    EXPECT_EQ(record->FlexTemp, 45);
    EXPECT_EQ(Data(3, 19, 5), " 45 &");

    Press(takeOff, kId, 11, "3000");
    // One entry is kept twice: as the field's value in feet and as the take-off altitude in
    // metres.
    EXPECT_EQ(EngOutAccFieldValue(*record), 3000);
    EXPECT_EQ(EngOutAccFieldEntered(*record), 1);
    EXPECT_EQ(record->TakeOffEngOutAccEntered, 1);
    EXPECT_NEAR(record->TakeOffEngOutAccAltitude, 3000.0 * CMcduBasePage::kFeetToMetres, 1e-6);

    takeOff.ResetPage();
    EXPECT_EQ(record->FlexTempEntered, 0);
    EXPECT_EQ(record->TakeOffEngOutAccEntered, 0);
}

TEST_F(TakeOffPageTest, TitleLabelsAndNextPhase)
{
    SetPhase(2);
    Cycle(takeOff, kId);
    // A copy of the decoded screen, so the later presses do not alter what is compared.
    McduDecodedScreen s = Screen();
    EXPECT_EQ(s.Title.Text(), "        TAKE OFF        ");
    EXPECT_EQ(s.Title.ColourAt(8), McduColourCode::Green);
    EXPECT_EQ(s.Labels[4].Text(), "THR RED/ACC  ENG OUT ACC");
    EXPECT_EQ(s.Data[5].Text(), "<TO DATA          PHASE>");
    EXPECT_EQ(Press(takeOff, kId, 12), 19);
    EXPECT_EQ(Press(secTakeOff, kSecId, 12), 91);
    // L6 carries the "<TO DATA" prompt, yet the press keeps the page's own id.
    EXPECT_EQ(Press(takeOff, kId, 6), kId);
    Cycle(secTakeOff, kSecId);
    EXPECT_EQ(Screen().Title.Text(0, 18), "      SEC TAKE OFF");
}

} // namespace
