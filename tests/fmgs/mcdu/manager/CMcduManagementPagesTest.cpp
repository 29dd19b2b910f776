// The page table and the dispatcher: ids without a page, the page-entry reset, the screen flag,
// the weight-unit factor, the reset requests and the resets of the page set.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include "base/startup/ViewInitialise.h"

#include <gmock/gmock.h>

#include <vector>

using ::testing::HasSubstr;

namespace {

using CMcduManagementPagesTest = McduManagementKit;

TEST_F(CMcduManagementPagesTest, IdsWithoutAPageShowTheDefaultPatternAndKeepTheirId)
{
    // 4000000000 lies above the range of a signed 32-bit integer, so treating the id as signed, or
    // using it as a table index without a bound, would fail here and not just for the small gaps
    // such as 5 to 8.
    for (uint32_t id : {5U, 6U, 7U, 8U, 68U, 105U, 4000000000U}) {
        // The screen is blanked on each pass; otherwise the pattern left by the previous id would
        // satisfy the checks even if this id drew nothing.
        shared->cockpit.McduScreen[0] = McduScreenBlock{};
        mcdu[0]->SetCurrentPageId(id);
        // The sixth right key is the way out on several other pages. Pressing it here proves that
        // the default pattern answers no key and leaves the id as it was set.
        Press(McduKeyCode::LskR1 + 5);
        const McduDecodedScreen screen = Screen();
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), id);
        EXPECT_EQ(screen.Labels[0].Text(), "0---  above line 1 ----3") << id;
        EXPECT_EQ(screen.Data[0].Text(), "<12345678 LSK 1 6789012>");
        EXPECT_EQ(screen.Labels[1].Text(), "----  abo9012345e 2 ----");
        EXPECT_EQ(screen.Data[5].Text(), "<XXXXXXXX LSK 6 XXXXXXX>");
        EXPECT_EQ(screen.Labels[5].ColourAt(0), McduColourCode::White);
        EXPECT_FALSE(screen.Labels[5].LargeAt(0));
        EXPECT_TRUE(screen.Data[5].LargeAt(0));
        // No title.
        EXPECT_EQ(screen.Title.Text(), std::string(24, ' '));
    }
}

TEST_F(CMcduManagementPagesTest, TheDispatchRecordsTheShownPageAndThePreviousOne)
{
    // The previous id is 0 because the manager starts on page 0. The second Show then moves 26
    // into that place as 27 becomes the displayed page, while side 1, which runs no cycle here,
    // keeps its 0.
    Show(26);
    EXPECT_EQ(record->DisplayedPageId[0], 26);
    EXPECT_EQ(CMcduBasePage::GetPreviousPageId(), 0);
    Show(27);
    EXPECT_EQ(record->DisplayedPageId[0], 27);
    EXPECT_EQ(CMcduBasePage::GetPreviousPageId(), 26);
    EXPECT_EQ(record->DisplayedPageId[1], 0);
}

TEST_F(CMcduManagementPagesTest, EnteringAPageResetsTheSidesScrolling)
{
    // Two ids of the default page, which scrolls nothing itself.
    Show(5);
    McduGlobals().Scroll[0].ScrollIndex = 4;
    shared->cockpit.McduScreen[0].ScrollArrows = 1;
    // A cycle on the same page must keep the index of 4. This separates a reset on entry from one
    // made on every cycle, which would make scrolling impossible.
    Idle();
    EXPECT_EQ(McduGlobals().Scroll[0].ScrollIndex, 4);
    // Id 6 draws the same default page as id 5, so the reset must come from the change of id and
    // not from the page object.
    Show(6);
    EXPECT_EQ(McduGlobals().Scroll[0].ScrollIndex, 0);
}

TEST_F(CMcduManagementPagesTest, TheDataLinkPagesRaiseTheSidesScreenFlag)
{
    struct Case {
        uint32_t id;
        uint32_t flag;
    };
    // The flag goes by the id, not by the page object: id 8 has no page of its own and still gives
    // 2, while 12 and 26 give 0.
    for (const Case& test : {Case{8, 2}, Case{9, 2}, Case{11, 2}, Case{13, 2}, Case{12, 0}, Case{26, 0}}) {
        // Neither expected value is 7, so starting from it proves that the dispatcher writes the 0
        // as well as the 2, rather than leaving the lamp code alone on other pages.
        shared->cockpit.McduScreen[1].RightLampCode = 7;
        Show(test.id, 1);
        EXPECT_EQ(shared->cockpit.McduScreen[1].RightLampCode, test.flag) << test.id;
        EXPECT_EQ(shared->cockpit.McduScreen[1].LeftLampCode, 0U);
    }
    // A host that drives the lamps itself keeps them.
    record->HostInputs.HostModeFlag = 1;
    // Page 9 would turn this 7 into 2, as the table above shows; with the host flag set it must
    // survive the cycle.
    shared->cockpit.McduScreen[1].RightLampCode = 7;
    Show(9, 1);
    EXPECT_EQ(shared->cockpit.McduScreen[1].RightLampCode, 7U);
}

TEST_F(CMcduManagementPagesTest, TheWeightUnitFactorFollowsTheUnitsOption)
{
    // The factor converts kilograms to the displayed unit: with the option at 0, 100 kg become
    // about 220.46 lb. A cycle runs after each change of the option, before the factor is read.
    shared->environment.OptUnitsKg = 0;
    Idle();
    EXPECT_DOUBLE_EQ(CMcduBasePage::WeightUnitFactor(), 2.204622622);
    shared->environment.OptUnitsKg = 1;
    Idle();
    EXPECT_DOUBLE_EQ(CMcduBasePage::WeightUnitFactor(), 1.0);
}

TEST_F(CMcduManagementPagesTest, AResetRequestForBothSidesIsTakenByEachSideInItsOwnDispatch)
{
    // Each flag acts as a request that its own side acknowledges by clearing it. If side 0 cleared
    // both, side 1 would never see the request, so the flags are checked after each side's cycle.
    record->CityPairResetFlags[0] = 1;
    record->CityPairResetFlags[1] = 1;
    Idle(0);
    EXPECT_EQ(record->CityPairResetFlags[0], 0);
    EXPECT_EQ(record->CityPairResetFlags[1], 1);
    Idle(1);
    EXPECT_EQ(record->CityPairResetFlags[1], 0);
}

TEST_F(CMcduManagementPagesTest, ResetPagesClearsTheApproachTuningRequest)
{
    // ResetPages works on the record directly: the request is already cleared when the call
    // returns, with no cycle in between.
    record->ApproachTuningRequest.IlsRunwayId = 5;
    mcdu[0]->ResetPages();
    EXPECT_EQ(record->ApproachTuningRequest.IlsRunwayId, 0);
}

// Works by comparing whole records: a copy is edited by hand to the expected result, and every
// byte of the real record must then match it. A reset that misses a field fails, and so does one
// that touches a field not listed.
TEST_F(CMcduManagementPagesTest, ResetFlightPlanEntriesClearsExactlyItsFields)
{
    RoutePageInterface& r = *record;
    r.CoRouteField.Entered = 1;
    r.CityPairField.Entered = 1;
    r.AltnRouteField.Entered = 1;
    r.AltnField.Entered = 1;
    r.FlightNumberField.Entered = 1;
    CostIndexEntered(r) = 1;
    PositionValid(r) = 1;
    PositionReference(r) = 1;
    TropoEntered(r) = 1;
    CruiseFlEntered(r) = 1;
    r.OriginElevationValid = 1;
    r.ArrivalPageState = 3;
    // Neighbours that stay.
    HeapSimRecord::SetText(r.CityPairField.Text, "EGLL/LFPG");
    // Neighbouring entries hold non-zero values, because clearing a field that is already zero
    // would go unnoticed in the comparison.
    CruiseTempEntered(r) = 1;
    BlockFuelEntered(r) = 1;
    const auto expected = std::make_unique<RoutePageInterface>();
    // The copy is made byte by byte so that padding matches too; a member-wise copy need not carry
    // padding over, and memcmp would then report differences that mean nothing. It must follow the
    // last change to the record's starting state.
    std::memcpy(static_cast<void*>(expected.get()), &r, sizeof(r));
    RoutePageInterface& e = *expected;
    e.CoRouteField.Entered = e.CityPairField.Entered = e.AltnRouteField.Entered = e.AltnField.Entered = 0;
    e.FlightNumberField.Entered = 0;
    CostIndexEntered(e) = PositionValid(e) = PositionReference(e) = TropoEntered(e) = CruiseFlEntered(e) = 0;
    e.OriginElevationValid = 0;
    e.ArrivalPageState = 0;
    // The DEPARTURES page's reset: the departure selection empty, its entries at their levels.
    const int32_t levels[4] = {0, 3, 1, 4};
    // These entries are not simply zeroed: each gets its own level, so entry 1 ends at level 3 and
    // entry 3 at level 4, with the remaining fields empty.
    for (int i = 0; i < 4; ++i) {
        e.DepartureSelection[i] = SelectionEntry{levels[i], 0, 0, {}};
    }

    mcdu[0]->ResetFlightPlanEntries();
    EXPECT_EQ(std::memcmp(&e, &r, sizeof(r)), 0);
}

TEST_F(CMcduManagementPagesTest, APageThatFailsToInitialiseFailsTheManagerWithItsText)
{
    // This manager is never given a record through SetFmcRecord, while all arguments of the call
    // itself are valid. The failure therefore arises in a page, and the manager must pass on that
    // page's text.
    const auto broken = std::make_unique<CMcduManagement>();
    ASSERT_TRUE(broken->InitialiseSecFltPlan(secManager.get(), secPerformance.get()));
    EXPECT_FALSE(broken->InitialiseMcduManager(shared.Get(), manager.get(), performance.get(), 0));
    EXPECT_THAT(broken->GetErrorText(), HasSubstr("CMcduBasePage::Initialise\nFMC Shared pointer NULL"));
    // It stays uninitialised: its cycle does nothing.
    broken->SetKeyRecord(0, &Keys(0));
    broken->UpdateMcdu();
    EXPECT_EQ(record->DisplayedPageId[0], 0);
}

TEST_F(CMcduManagementPagesTest, InitialisingThePagesShowsTwoProgressSteps)
{
    StartUpProgressRecord& progress = shared->startUp.StartUpRecord;
    ViewInitialise::SetPause(0);
    ViewInitialise::SetRecord(&progress);
    // The counter is compared with its value just before the call, so steps counted earlier do not
    // matter.
    const uint32_t before = progress.MessageCounter;
    const bool initialised = mcdu[1]->InitialisePages();
    // The progress record is detached before the checks, so no outcome of theirs leaves the static
    // pointer aimed at this test's shared memory. The result is kept in a variable for that
    // reason.
    ViewInitialise::Reset();
    EXPECT_TRUE(initialised) << mcdu[1]->GetErrorText();
    EXPECT_EQ(progress.MessageCounter, before + 2);
    EXPECT_STREQ(progress.StepText, "  ");
    EXPECT_STREQ(progress.MessageText, "Complete");
}

TEST_F(CMcduManagementPagesTest, ListPageRevisionsRegistersEveryPageOfTheActiveSet)
{
    const std::string all = PageRevisionReport();
    // The spaces around each name are part of the match. Without the leading one, FuelPred.cpp
    // would also be found inside A320FuelPred.cpp, and a missing registration would pass.
    for (const char* file : {" McduPage.cpp ", " TopPage.cpp ", " FuelPred.cpp ", " StatusPage.cpp ", " A320FuelPred.cpp ",
                             " McduManagement.h "}) {
        EXPECT_THAT(all, HasSubstr(file));
    }
}

} // namespace
