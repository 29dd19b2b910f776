// The STATUS (P/N XLOAD) page through the page manager: the sub-pages and their keys, the part
// numbers and the navigation database ident; the manager's key-press latch seen through it.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/mcdu/menu/StatusPage.h"
#include "fmgs/records/McduPageIds.h"

namespace {

// Starts each test on the STATUS page, opened through the manager, so that keys pass the manager's
// latch before they reach the page.
class StatusPageTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        // The part numbers are static and outlast a page object, so they are reset on both sides
        // of a test. This reset has to come before Show, because the page's first cycle stores the
        // database ident among them.
        StatusPage::ResetPartNumbers();
        McduManagementKit::SetUp();
        Show(McduPageId::StatusPage);
    }
    void TearDown() override
    {
        StatusPage::ResetPartNumbers();
        McduManagementKit::TearDown();
    }
    std::string Indicator() const { return TitleLine().substr(19, 3); }
};

TEST_F(StatusPageTest, TheFirstSubPageShowsTheUpdateAndTheWayBack)
{
    EXPECT_EQ(TitleLine().substr(8, 9), "P/N XLOAD");
    EXPECT_EQ(Indicator(), "1/7");
    EXPECT_FALSE(Screen().Title.LargeAt(19));
    EXPECT_EQ(LabelLine(0).substr(0, 12), "FMS 1 UPDATE");
    EXPECT_EQ(DataLine(4), "<A/C STATUS             ");
    EXPECT_TRUE(Screen().Data[4].LargeAt(0));
    EXPECT_EQ(DataLine(5), "              NEXT PAGE>");
}

TEST_F(StatusPageTest, TheSlewKeysStepOnceAPressAndStopAtBothEnds)
{
    // Key 6 steps back, and on the first sub-page it has nowhere to go.
    Press(6);
    EXPECT_EQ(Indicator(), "1/7");
    for (int i = 0; i < 3; ++i) {
        Press(12);
    }
    Idle();
    EXPECT_EQ(Indicator(), "4/7");
    EXPECT_EQ(DataLine(0).substr(0, 17), "FM AIRLINE CONFIG");
    EXPECT_EQ(LabelLine(0).substr(0, 8), " ELEMENT");
    EXPECT_EQ(LabelLine(1).substr(0, 10), " FMS 1 P/N");
    EXPECT_EQ(LabelLine(2).substr(0, 10), " FMS 2 P/N");
    EXPECT_EQ(DataLine(1).substr(0, 9), "QX_005_03");
    EXPECT_EQ(DataLine(2).substr(0, 9), "QX_005_03");
    EXPECT_EQ(Screen().Data[1].ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(DataLine(5), "<PREV PAGE    NEXT PAGE>");
    // Three of these five presses go from 4 to 7; the other two must neither wrap round nor run
    // past the end.
    for (int i = 0; i < 5; ++i) {
        Press(12);
    }
    Idle();
    EXPECT_EQ(Indicator(), "7/7");
    EXPECT_EQ(DataLine(0).substr(0, 11), "FLT TEST DB");
    EXPECT_EQ(DataLine(5), "<PREV PAGE              ");
}

TEST_F(StatusPageTest, AHeldKeyReachesThePageOnceAndTheNextPressAgain)
{
    for (int i = 0; i < 10; ++i) {
        Cycle(0, 12);
    }
    Idle();
    EXPECT_EQ(Indicator(), "2/7");
    Cycle(0, 12);
    Idle();
    EXPECT_EQ(Indicator(), "3/7");
}

TEST_F(StatusPageTest, AKeyCodeOutsideTheTablesIsNoKeyButHoldsTheLatch)
{
    // Code 17 goes straight over to 12 with no key-free cycle between them, so the latch still
    // sees one long press and 12 does not step.
    Cycle(0, 17);
    Cycle(0, 12);
    Idle();
    EXPECT_EQ(Indicator(), "1/7");
    for (uint32_t code : {17U, 0xFFFFFFFFU}) {
        Press(code);
    }
    EXPECT_EQ(Indicator(), "1/7");
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::StatusPage);
    Press(12);
    Idle();
    EXPECT_EQ(Indicator(), "2/7");
}

TEST_F(StatusPageTest, FiveLeftLeadsToAcStatusAndTheSubPageStaysUntilAReset)
{
    Press(12);
    Press(12);
    Press(5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);
    // Two presses had moved the page from 1 to 3, and leaving it through 5L does not lose that
    // place.
    Show(McduPageId::StatusPage);
    EXPECT_EQ(Indicator(), "3/7");
    Press(5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 0U);

    // INIT A's reset request for both sides resets each side's pages in its own dispatch.
    record->CityPairResetFlags[0] = 1;
    record->CityPairResetFlags[1] = 1;
    Show(McduPageId::StatusPage);
    EXPECT_EQ(Indicator(), "1/7");
    Show(McduPageId::StatusPage, 1);
    // Moves side 1 off its first sub-page, so that the 1/7 below shows the effect of ResetPages.
    Press(12, "", 1);
    mcdu[1]->ResetPages();
    Idle(1);
    EXPECT_EQ(TitleLine(1).substr(19, 3), "1/7");
}

TEST_F(StatusPageTest, TheDatabaseIdentIsTakenOnTheFirstCycleOnly)
{
    // The page keeps no more than nine characters of the name, so the expected text is cut to the
    // same length.
    const std::string name = std::string(manager->GetNavDataBaseName()).substr(0, 9);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(StatusPage::PartNumber(StatusPage::NavDataBase), name);
    Press(12);
    Press(12);
    Idle();
    EXPECT_EQ(DataLine(0).substr(0, 13), "NAV DATA BASE");
    EXPECT_EQ(DataLine(1).substr(0, name.size()), name);
    // A later change of the text is not fetched over again.
    StatusPage::ResetPartNumbers();
    // The reset brings back the default ident. As the page is past its first cycle, that default
    // stays on the screen instead of the manager's name.
    Idle();
    EXPECT_EQ(DataLine(1).substr(0, 9), "QXP140615");
}

TEST_F(StatusPageTest, ShowIdenticalWritesTheComparisonLine)
{
    // This page is built for side 1 without a manager and draws directly, which is why side 1's
    // screen is read.
    StatusPage page;
    ASSERT_TRUE(page.Initialise(shared.Get(), 1, record.get())) << page.GetErrorText();
    page.ShowIdentical();
    EXPECT_EQ(DataLine(3, 1).substr(0, 19), "FMS1/FMS2 IDENTICAL");
    EXPECT_EQ(Screen(1).Data[3].ColourAt(0), McduColourCode::Green);
    EXPECT_TRUE(Screen(1).Data[3].LargeAt(0));
}

} // namespace
