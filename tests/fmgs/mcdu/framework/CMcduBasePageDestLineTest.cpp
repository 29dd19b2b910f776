// The destination line of the F-PLN and PROG pages, read back through the screen decoder.
#include "fmgs/mcdu/McduPageKit.h"

#include "fmgs/route/WaypointVocabulary.h"

namespace {

class CMcduBasePageDestLineTest : public McduPageKit {
protected:
    // The stored end waypoint LFPO and, in the plan, its destination waypoint with an ETA.
    CWayPoint* SetDestination(int32_t eta)
    {
        manager->SetEndWayPoint(Record("LFPO", END_WAYPOINT, 48.7, 2.4));
        Append("W0", STANDARD_WAYPOINT);
        CWayPoint* destination = Append("LFPO", END_WAYPOINT);
        destination->SetEta(eta);
        return destination;
    }
    std::string Line() const { return Screen().Data[5].Text(); }
};

TEST_F(CMcduBasePageDestLineTest, IdentTimeDistanceAndFuel)
{
    SetDestination(10 * 3600 + 42 * 60);
    record->DistanceToDestination = 99.95 * CMcduBasePage::kNmToMetres;
    record->DestinationEfob = 5300.0;
    ASSERT_TRUE(page.ShowDestLine());
    const McduDecodedScreen screen = Screen();
    EXPECT_EQ(screen.Labels[5].Text(), "DEST    TIME  DIST  EFOB");
    // 99.95 NM is past 99.9: three digits from column 15.
    EXPECT_EQ(screen.Data[5].Text(), "LFPO    10:42   99NM 5.3");
    EXPECT_EQ(screen.Data[5].ColourAt(0), McduColourCode::White);
    EXPECT_TRUE(screen.Data[5].LargeAt(15));
    EXPECT_EQ(screen.Data[5].ColourAt(18), McduColourCode::Green);
    EXPECT_FALSE(screen.Data[5].LargeAt(18));
    EXPECT_TRUE(screen.Data[5].LargeAt(20));
}

TEST_F(CMcduBasePageDestLineTest, DistanceFormsByRange)
{
    SetDestination(3600);
    record->DestinationEfob = 12345.0;
    const struct {
        double nm;
        const char* text;   // columns 14 to 17
    } cases[] = {{-0.5, "----"}, {0.0, "   0"}, {99.8, "  99"}, {999.8, " 999"}, {999.9, " 999"}, {4321.7, "4321"}};
    for (const auto& c : cases) {
        ClearScreen();
        record->DistanceToDestination = c.nm * CMcduBasePage::kNmToMetres;
        page.ShowDestLine();
        EXPECT_EQ(Screen().Data[5].Text(14, 4), c.text) << c.nm;
        // From 10 t on the fuel shows whole tonnes.
        EXPECT_EQ(Screen().Data[5].Text(20, 4), "  12") << c.nm;
    }
}

TEST_F(CMcduBasePageDestLineTest, NoEtaNoDestinationAndSecondaryPlan)
{
    CWayPoint* destination = SetDestination(0);
    page.ShowDestLine();
    EXPECT_EQ(Screen().Data[5].Text(8, 5), "-----");

    // The stored end waypoint without a destination waypoint in the plan: no time at all.
    ClearScreen();
    destination->SetType(STANDARD_WAYPOINT);
    page.ShowDestLine();
    EXPECT_EQ(Screen().Data[5].Text(0, 13), "LFPO         ");

    // A page of the secondary flight plan shows the unit in white.
    CTestPage secondary;
    ASSERT_TRUE(secondary.Initialise(shared.Get(), InitRecord(0, true)));
    ClearScreen();
    secondary.ShowDestLine();
    EXPECT_EQ(Screen().Data[5].Text(18, 2), "NM");
    EXPECT_EQ(Screen().Data[5].ColourAt(18), McduColourCode::White);
}

TEST_F(CMcduBasePageDestLineTest, WithoutAnEndWaypointOnlyTheHeader)
{
    record->DistanceToDestination = 1000.0;
    page.ShowDestLine();
    EXPECT_EQ(Screen().Labels[5].Text(), "DEST    TIME  DIST  EFOB");
    EXPECT_EQ(Screen().Data[5].Text(), std::string(24, ' '));
}

} // namespace
