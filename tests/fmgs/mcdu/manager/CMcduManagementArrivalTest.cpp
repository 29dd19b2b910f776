// The ARRIVAL pages in the page set: reached from the LAT REV page at the destination, the
// approach read by PERF APPR, and the resets.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "base/text/TextFunctions.h"
#include "fmgs/mcdu/procedures/ArrivalTopPage.h"

namespace {

// Gives both plans the destination EGLL and points the control block at the kit's star.dat, so the
// primary and the secondary ARRIVAL pages have approaches and arrivals to list.
class CMcduManagementArrivalTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        SafeCopy(shared->control.StarFile, (Folder() + "/star.dat").c_str(), sizeof(shared->control.StarFile));
        for (RoutePageInterface* plan : {record.get(), secRecord.get()}) {
            SafeCopy(plan->DestinationIdent, "EGLL", sizeof(plan->DestinationIdent));
        }
    }
};

TEST_F(CMcduManagementArrivalTest, TheArrivalEntryOpensTheApproachesAndPerfApprShowsTheChoice)
{
    Show(34);
    // Id 34 is just an entry point: it hands over at once, and the page that stays is 54.
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 54u);
    Idle();
    EXPECT_EQ(TitleLine().substr(7, 11), "ARRIVAL TO ");
    EXPECT_EQ(DataText(3, 0, 7), "{ILS27R");
    // Data rows count from 0 and line keys from 1, so the approach on row 3 is chosen with key 4.
    Press(4);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 55u);
    EXPECT_EQ(Trimmed(DataText(2, 0, 24)), "{LAM3A");
    Show(22);
    EXPECT_EQ(DataText(0, 18, 6), "ILS27R");
}

TEST_F(CMcduManagementArrivalTest, TheSecondaryEntryOpensTheSecondaryApproaches)
{
    Show(98);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 83u);
    Idle();
    EXPECT_EQ(TitleLine().substr(3, 15), "SEC ARRIVAL TO ");
    Press(3);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 84u);
    EXPECT_STREQ(secRecord->ArrivalSelection[0].Name, "ILS09L");
    // The choice must land in the secondary record alone.
    EXPECT_EQ(record->ArrivalSelection[0].Temporary, 0);
}

TEST_F(CMcduManagementArrivalTest, ResetPagesDropsTheChosenApproach)
{
    Show(54);
    Press(3);
    // Set by hand, so that the reset has an inserted arrival to clear as well as the temporary
    // choice made by the key.
    record->ArrivalInserted.Inserted = 1;
    mcdu[0]->ResetPages();
    EXPECT_EQ(record->ArrivalSelection[0].Temporary, 0);
    EXPECT_EQ(record->ArrivalSelection[0].Name[0], '\0');
    EXPECT_EQ(record->ArrivalInserted.Inserted, 0);
}

} // namespace
