/*
 * Drives the PERF pages through the page manager, for the active and the secondary plan. Key
 * presses and scratchpad entries go in through the manager's cycle, and the results are read from
 * the current page id, the drawn lines and the two plans' records. A press can change the page id
 * at once, but the new page's text needs a further cycle, so an idle cycle often stands between a
 * press and a check of the screen. The resets and clearing calls act on the records without a
 * cycle.
 */
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/records/McduPageIds.h"

#include <gtest/gtest.h>

namespace {

class CMcduManagementPerfTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        // The base set-up must come first, as the record and managers used below come from it. The
        // resets then run with the flight phase already at 1.
        McduManagementKit::SetUp();
        record->HostInputs.FlightPhase = 1;
        mcdu[0]->ResetPages();
        mcdu[0]->ResetSecPages();
    }
};

TEST_F(CMcduManagementPerfTest, ThePerfKeyOpensThePageOfTheFlightPhase)
{
    struct Case {
        uint32_t Phase;
        uint32_t Page;
        const char* Title;
    };
    // Phases 1 and 8 share page 18. Because 8 follows 7, the key must lead back from page 73 to
    // TAKE OFF and cannot pass by staying where it was.
    for (const Case& c : {Case{1, 18, "TAKE OFF"}, Case{3, 19, "CLB"}, Case{4, 20, "CRZ"}, Case{5, 21, "DES"},
                          Case{6, 22, "APPROACH"}, Case{7, 73, "GO AROUND"}, Case{8, 18, "TAKE OFF"}}) {
        record->HostInputs.FlightPhase = c.Phase;
        PressPageKey(McduPageKeyCode::Perf);
        Idle();
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), c.Page) << c.Phase;
        EXPECT_NE(TitleLine().find(c.Title), std::string::npos) << c.Phase << " " << TitleLine();
    }
}

TEST_F(CMcduManagementPerfTest, SecondaryIdsRunTheSecondaryPlansPages)
{
    Show(McduPageId::SecTakeOffPage);
    EXPECT_EQ(TitleLine().substr(0, 18), "      SEC TAKE OFF");
    // The entry is split at the slash: 2 is the flaps part and UP0.5 the THS part. Only the
    // secondary record may take it, so the active text keeps its empty brackets.
    Press(9, "2/UP0.5");
    EXPECT_STREQ(secRecord->TakeOffThsText, "UP0.5");
    EXPECT_STREQ(record->TakeOffThsText, "[ ]");
    Idle();  // the page's latch and the key table's latch open one cycle apart
    Press(McduKeyCode::LskR6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecClimbPage);
    Idle();
    EXPECT_EQ(TitleLine().substr(0, 16), "         SEC CLB");
}

TEST_F(CMcduManagementPerfTest, ApproachPhaseActivationThroughTheManager)
{
    record->HostInputs.FlightPhase = 3;
    Show(McduPageId::ClimbPage);
    // The first press merely asks for confirmation; the request is raised by the second. The two
    // idle cycles between them let the key latches open again, or the second press would be
    // ignored.
    Press(McduKeyCode::LskL6);
    Idle(0, 2);
    EXPECT_EQ(DataLine(5).substr(0, 19), "*CONFIRM APPR PHASE");
    Press(McduKeyCode::LskL6);
    EXPECT_EQ(record->ApproachPhaseRequest, 1);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::ApproachPage);
}

TEST_F(CMcduManagementPerfTest, ForwardingOperationsClearThePreselections)
{
    record->ClimbPreselEntered = 1;
    record->CruisePreselEntered = 1;
    // The secondary entry is set so that a clearing call reaching the wrong plan would show; both
    // calls must leave it at 1.
    secRecord->ClimbPreselEntered = 1;
    mcdu[0]->ClearClimbPresel();
    EXPECT_EQ(record->ClimbPreselEntered, 0);
    EXPECT_EQ(record->CruisePreselEntered, 1);
    mcdu[0]->ClearCruisePresel();
    EXPECT_EQ(record->CruisePreselEntered, 0);
    EXPECT_EQ(secRecord->ClimbPreselEntered, 1);
}

TEST_F(CMcduManagementPerfTest, ResetsReturnThePerfEntriesToTheirDefaults)
{
    Show(McduPageId::TakeOffPage);
    Press(9, "1/UP1.0");
    record->FlexTempEntered = 1;
    CostIndex(*record) = 80;
    // The default cabin rate is 350, not 0, so the reset has to write a value here rather than
    // just clear the field.
    record->DescentCabinRate = 600;
    secRecord->DescentCabinRate = 600;
    SafeCopy(secRecord->TakeOffFlapsText, "2", sizeof(secRecord->TakeOffFlapsText));
    mcdu[0]->ResetPages();
    EXPECT_STREQ(record->TakeOffFlapsText, "[ ]/");
    EXPECT_STREQ(record->TakeOffThsText, "[ ]");
    EXPECT_EQ(record->FlexTempEntered, 0);
    EXPECT_EQ(CostIndex(*record), 0);
    EXPECT_EQ(record->DescentCabinRate, 350);
    mcdu[0]->ResetSecPages();
    EXPECT_STREQ(secRecord->TakeOffFlapsText, "[ ]/");
    EXPECT_EQ(secRecord->DescentCabinRate, 600);  // the secondary CRZ page is not reset
}

} // namespace
