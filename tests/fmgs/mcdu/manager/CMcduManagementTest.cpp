// The page manager: set-up failures, the key-press and page-key latches, the power rules, the
// scratchpad message, the slew arrows, the sides without a key record and the take-over of an FCU
// altitude change as the cruise flight level.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <gmock/gmock.h>

#include <vector>

using ::testing::HasSubstr;

namespace {

class CMcduManagementTest : public McduManagementKit {
protected:
    // Cruise at FL350 with the FCU there, far from the destination; the first cruise cycles take
    // the FCU value over once, and the error text is then set to a marker.
    void SettleInCruise()
    {
        record->HostInputs.FlightPhase = 4;
        record->HostInputs.CruiseFlNumber = 350;
        record->CruiseAltitude = 350 * 100 * CMcduBasePage::kFeetToMetres;
        record->DistanceToDestination = 1000000.0;
        Idle(0, 130);
        ClearErrorText();
    }
    void ClearErrorText()
    {
        // A refused secondary-plan link only sets the error text.
        mcdu[0]->InitialiseSecFltPlan(nullptr, nullptr);
        ASSERT_THAT(mcdu[0]->GetErrorText(), HasSubstr("2nd Flt Plan Route Manager pointer is NULL"));
    }
    bool TookOver() { return std::string(mcdu[0]->GetErrorText()).find("Changed PROG FLT LVL to FCU Value") != std::string::npos; }
};

TEST_F(CMcduManagementTest, InitialiseReportsTheFirstBadArgument)
{
    struct Case {
        bool shared, route, performance;
        int32_t side;
        const char* text;
    };
    const Case cases[] = {
        {true, true, true, -1, "Side Less than zero\n>-1<"},
        {false, false, false, -1, "Side Less than zero"},
        {true, true, true, 3, "Side > CENTER\n>3<"},
        {false, true, true, 0, "Shared Memory pointer is NULL"},
        {true, false, false, 0, "Route Manager pointer is NULL"},
        {true, true, false, 1, "Performance Manager pointer is NULL"},
    };
    for (const Case& test : cases) {
        const auto candidate = std::make_unique<CMcduManagement>();
        candidate->SetFmcRecord(record.get());
        EXPECT_FALSE(candidate->InitialiseMcduManager(test.shared ? shared.Get() : nullptr,
                                                     test.route ? manager.get() : nullptr,
                                                     test.performance ? performance.get() : nullptr, test.side));
        EXPECT_THAT(candidate->GetErrorText(), HasSubstr("CMcduManagement::InitialiseMcduManager")) << test.text;
        EXPECT_THAT(candidate->GetErrorText(), HasSubstr(test.text));
    }

    const auto secondary = std::make_unique<CMcduManagement>();
    EXPECT_FALSE(secondary->InitialiseSecFltPlan(nullptr, secPerformance.get()));
    EXPECT_THAT(secondary->GetErrorText(),
                HasSubstr("CMcduManagement::InitialiseSecFltPlan\n2nd Flt Plan Route Manager pointer is NULL"));
    EXPECT_FALSE(secondary->InitialiseSecFltPlan(secManager.get(), nullptr));
    EXPECT_THAT(secondary->GetErrorText(),
                HasSubstr("CMcduManagement::InitialiseMcduManager\n2nd Flt Plan Performance Manager pointer is NULL"));
}

TEST_F(CMcduManagementTest, StartsOnAcStatusAndEachPageKeyOpensItsPage)
{
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
    // The PERF key's page (53) leads at once to the PERF page of the phase: TAKE OFF before flight.
    // DIR TO stays with a valid position; the AIRPORT page (66) leads straight on to F-PLN.
    record->HostInputs.Irs[1].NavValid = 1;
    const uint32_t pages[] = {0, 3, 4, 18, 2, 26, 37, 23, 42, 12, 26, 14};
    for (uint32_t key = 1; key <= 11; ++key) {
        PressPageKey(key);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), pages[key]) << key;
    }
    // Codes outside the table open nothing.
    PressPageKey(12);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 14U);
}

TEST_F(CMcduManagementTest, AHeldPageKeyOpensItsPageOnce)
{
    for (int i = 0; i < 5; ++i) {
        Cycle(0, 0, McduPageKeyCode::FPlan);
    }
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
    // Another page while the key stays down: it is not reopened.
    mcdu[0]->SetCurrentPageId(0);
    for (int i = 0; i < 5; ++i) {
        Cycle(0, 0, McduPageKeyCode::FPlan);
    }
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
    Idle();
    Cycle(0, 0, McduPageKeyCode::FPlan);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
}

TEST_F(CMcduManagementTest, WithoutBothComputersOnlyTheMenuKeyWorks)
{
    record->FmgcAvailable[0] = 0;
    record->FmgcAvailable[1] = 0;
    PressPageKey(McduPageKeyCode::FPlan);
    PressPageKey(McduPageKeyCode::FuelPred);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
    PressPageKey(McduPageKeyCode::McduMenu);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 12U);
}

TEST_F(CMcduManagementTest, LosingTheSidesComputerOpensTheMenuWithoutAKey)
{
    Idle(0, 3);
    record->FmgcAvailable[0] = 0;
    Idle();
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 12U);
    // The other side's computer still works: page keys do too.
    PressPageKey(McduPageKeyCode::FPlan);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 26U);
}

TEST_F(CMcduManagementTest, AQueuedMessageIsShownOnceAndTheAcknowledgeEmptiesIt)
{
    FmgsMessageRecord& message = record->MessageRecord[0];
    message.Colour = 1;
    message.NewMessage = 1;
    HeapSimRecord::SetText(message.Text, "NOT IN DATA BASE");
    Idle();
    EXPECT_EQ(Screen().MessageText, "NOT IN DATA BASE");
    EXPECT_EQ(Screen().MessageColour, 1U);
    EXPECT_EQ(message.NewMessage, 0);
    // Side 1 shows nothing of side 0's message.
    Idle(1);
    EXPECT_EQ(Screen(1).MessageText, "");

    // The panel's clearing is not undone; a full 25-byte text is shown cut to 24 characters.
    shared->cockpit.McduScreen[0].Message[0] = '\0';
    Idle();
    EXPECT_EQ(Screen().MessageText, "");
    std::memset(message.Text, 'M', sizeof(message.Text));
    message.NewMessage = 1;
    Idle();
    EXPECT_EQ(Screen().MessageText, std::string(24, 'M'));
    Keys().MessageAck = 1;
    Idle();
    EXPECT_EQ(Screen().MessageText, "");
}

TEST_F(CMcduManagementTest, TheSlewArrowsFollowTheSidesRequestOfThisCycle)
{
    shared->cockpit.McduScreen[0].ScrollArrows = 1;
    record->ChooserArrowFlag[0] = 1;
    record->ChooserArrowFlag[1] = 1;
    Idle();
    // The request is cleared before the page runs; no page here raises it.
    EXPECT_EQ(Screen().SlewArrows, 0);
    EXPECT_EQ(record->ChooserArrowFlag[0], 0);
    EXPECT_EQ(record->ChooserArrowFlag[1], 1);
}

TEST_F(CMcduManagementTest, TheScratchpadIsCopiedBoundedIntoTheRecord)
{
    std::memset(Keys().ScratchPad, 'A', sizeof(Keys().ScratchPad));
    mcdu[0]->UpdateMcdu();
    EXPECT_EQ(std::string(record->ScratchpadCopy, strnlen(record->ScratchpadCopy, sizeof(record->ScratchpadCopy))),
              std::string(24, 'A'));
}

TEST_F(CMcduManagementTest, AnFcuChangeInCruiseIsTakenOverWhenItStopsMoving)
{
    SettleInCruise();
    // FL350 to FL370 over a few cycles: the count starts again with every movement.
    for (uint16_t level : {355, 360, 365, 370}) {
        record->HostInputs.CruiseFlNumber = level;
        Idle();
    }
    Idle(0, 118);
    EXPECT_FALSE(TookOver());
    Idle();
    EXPECT_TRUE(TookOver());

    // Once taken over, nothing more happens until the next change.
    ClearErrorText();
    Idle(0, 300);
    EXPECT_FALSE(TookOver());
}

TEST_F(CMcduManagementTest, ALowerFcuAltitudeNearTheDestinationIsADescent)
{
    SettleInCruise();
    record->DistanceToDestination = 100 * CMcduBasePage::kNmToMetres;
    record->HostInputs.CruiseFlNumber = 100;
    Idle(0, 300);
    EXPECT_FALSE(TookOver());
    // Far from the destination the same change is a new cruise level.
    record->DistanceToDestination = 300 * CMcduBasePage::kNmToMetres;
    Idle();
    EXPECT_TRUE(TookOver());
}

TEST_F(CMcduManagementTest, TheCruiseCheckWaitsForCruiseAndCanBeSwitchedOff)
{
    SettleInCruise();
    record->HostInputs.FlightPhase = 3;
    record->HostInputs.CruiseFlNumber = 390;
    Idle(0, 300);
    EXPECT_FALSE(TookOver());

    mcdu[0]->InhibitCrzFlCheck();
    record->HostInputs.FlightPhase = 4;
    Idle(0, 300);
    EXPECT_FALSE(TookOver());
}

TEST_F(CMcduManagementTest, ACentreManagerAcceptsItsSideButTouchesNothing)
{
    const auto centre = std::make_unique<CMcduManagement>();
    // The secondary plan's pages need their record, as the computer gives every manager.
    centre->SetSecFmcRecord(secRecord.get());
    centre->SetFmcRecord(record.get());
    ASSERT_TRUE(centre->InitialiseSecFltPlan(secManager.get(), secPerformance.get()));
    ASSERT_TRUE(centre->InitialiseMcduManager(shared.Get(), manager.get(), performance.get(), 2))
        << centre->GetErrorText();
    centre->SetKeyRecord(2, &Keys(0));
    Keys(0).KeyCode = 12;
    Keys(0).PageKeyCode = McduPageKeyCode::FPlan;
    const std::vector<uint8_t> before(shared.Bytes(), shared.Bytes() + sizeof(GenericSimSharedMemory));
    const std::vector<uint8_t> recordBefore(reinterpret_cast<const uint8_t*>(record.get()),
                                            reinterpret_cast<const uint8_t*>(record.get()) + sizeof(*record));
    for (int i = 0; i < 3; ++i) {
        centre->UpdateMcdu();
    }
    EXPECT_EQ(std::memcmp(before.data(), shared.Bytes(), before.size()), 0);
    EXPECT_EQ(std::memcmp(recordBefore.data(), record.get(), recordBefore.size()), 0);
    EXPECT_EQ(centre->GetCurrentPageId(), 0U);
    EXPECT_THAT(centre->GetErrorText(), HasSubstr("CMcduManagement::UpdateMcdu\nInvalid Side\n>2<"));
}

TEST_F(CMcduManagementTest, ResetCruiseFlightLevelTakesFl250NearTheAlternate)
{
    mcdu[0]->ResetCruiseFlightLevel();
    EXPECT_DOUBLE_EQ(record->CruiseAltitude, 7620.00000003048);
    EXPECT_EQ(CruiseFlEntered(*record), 1);
    EXPECT_EQ(std::string(helpText, strnlen(helpText, 20)), "Reset CRZ FL");
}

TEST_F(CMcduManagementTest, SetMessageShowsATypeOneMessageOnItsSide)
{
    mcdu[1]->SetMessage("CLR");
    Idle(0);
    Idle(1);
    EXPECT_EQ(Screen(1).MessageText, "CLR");
    EXPECT_EQ(Screen(0).MessageText, "");
}

} // namespace
