// The VERT REV AT page through the page manager over a small plan of climb, cruise and descent
// waypoints: the lines by phase, the constant-Mach entry, the constraint texts, the target pages
// and a waypoint that goes away.
#include "fmgs/mcdu/McduManagedPageKit.h"

#include "fmgs/mcdu/fplan/CVerticalRevisionPage.h"
#include "fmgs/records/McduPageIds.h"

namespace {

constexpr double kCVerticalRevisionPageTestNm = CMcduBasePage::kNmToMetres;
constexpr double kFt = CMcduBasePage::kFeetToMetres;

// The plan climbs, cruises and descends, so each test can pick a waypoint whose phase and
// constraint decide which lines the page draws. Altitudes are in metres and speeds in m/s.
class CVerticalRevisionPageTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        PlacePlan({{"RW27", RUNWAY_WAYPOINT, 0.0, POF_RUNWAY, NO_CSTR, 0.0, 0.0, 0.0},
                   {"CLB1", STANDARD_WAYPOINT, 20 * kCVerticalRevisionPageTestNm, POF_CLIMB, ABOVE_ALT, 5000 * kFt, 5000 * kFt, 150.0},
                   {"CLB2", STANDARD_WAYPOINT, 20 * kCVerticalRevisionPageTestNm, POF_CLIMB, AT_ALT, 6000 * kFt, 6000 * kFt, 150.0},
                   {"CRZ1", STANDARD_WAYPOINT, 50 * kCVerticalRevisionPageTestNm, POF_CRUISE, NO_CSTR, 0.0, 35000 * kFt, 230.0},
                   {"CRZ2", STANDARD_WAYPOINT, 50 * kCVerticalRevisionPageTestNm, POF_CRUISE, NO_CSTR, 0.0, 35000 * kFt, 230.0},
                   {"DES1", STANDARD_WAYPOINT, 50 * kCVerticalRevisionPageTestNm, POF_DESCENT, BELOW_ALT, 10000 * kFt, 10000 * kFt, 150.0},
                   {"END", END_WAYPOINT, 20 * kCVerticalRevisionPageTestNm, POF_APPROACH, NO_CSTR, 0.0, 100.0, 0.0}});
        // Equal to the constraint of CLB1 and 1000 ft below that of CLB2, so the two waypoints
        // show both sides of the change from feet to flight levels.
        record->TakeOffTransitionAltitude = 5000 * kFt;
        // 250 kt is about 128.6 m/s here; the page turns it back into the 250 of 250/10000.
        record->ClimbSpeedLimitSpeed = 250.0 / 1.94384;
        record->ClimbSpeedLimitAltitude = 10000 * kFt;
    }
    // Opens the page on the named waypoint. The slot is written first because the page reads it,
    // and the detour over TopPage makes the page open anew even if it is already shown.
    void Revise(const char* ident)
    {
        record->VerticalRevisionSlot = manager->FindSlotByName(ident);
        Show(McduPageId::TopPage);
        Show(McduPageId::CVerticalRevisionPage);
    }
};

TEST_F(CVerticalRevisionPageTest, ClimbWaypointLinesAndTheTransitionAltitude)
{
    Revise("CLB1");
    // The ident is written over the end of the centred title.
    EXPECT_EQ(TitleLine().substr(7, 13), "VERT REV CLB1");
    // The ident starts at column 16, which is 7 + 9. Nothing of the centred title may be left
    // behind it.
    EXPECT_EQ(Trimmed(TitleLine().substr(16)), "CLB1");
    EXPECT_EQ(LabelText(0, 0, 6), " EFOB=");
    EXPECT_EQ(LabelText(0, 18, 4), "----");
    EXPECT_EQ(DataText(1, 0, 9), "250/10000");
    EXPECT_EQ(DataText(1, 20, 4), "RTA>");
    EXPECT_EQ(DataText(2, 0, 5), "*[  ]");
    // At the transition altitude in feet, above it as a flight level.
    EXPECT_EQ(DataText(2, 18, 5), " 5000");
    Revise("CLB2");
    EXPECT_EQ(DataText(2, 18, 5), "FL060");
    EXPECT_EQ(LabelText(3, 15, 9), "ALT ERROR");
    EXPECT_EQ(DataText(5, 0, 7), "<RETURN");
    EXPECT_EQ(record->ChooserArrowFlag[0], 1);
}

TEST_F(CVerticalRevisionPageTest, ARunwayWaypointShowsOnlyTheClimbSpeedLimit)
{
    Revise("RW27");
    EXPECT_EQ(LabelText(1, 1, 11), "CLB SPD LIM");
    EXPECT_EQ(Trimmed(LabelLine(2)), "");
    // The last row is empty too: the RETURN prompt that CLB2 gets is not drawn for a runway.
    EXPECT_EQ(Trimmed(DataLine(5)), "");
}

TEST_F(CVerticalRevisionPageTest, WithoutPredictionsOnlyTitleLabelsAndEfob)
{
    // Set before the page opens. DES1 has a constraint, yet its row stays blank, while the RTA,
    // WIND and STEP ALTS prompts remain.
    record->NoPredictions = 1;
    Revise("DES1");
    EXPECT_EQ(Trimmed(LabelLine(1)), "");
    EXPECT_EQ(Trimmed(DataText(1, 0, 20)), "");
    EXPECT_EQ(DataText(1, 20, 4), "RTA>");
    EXPECT_EQ(Trimmed(DataLine(2)), "");
    EXPECT_EQ(DataLine(4), "<WIND         STEP ALTS>");
}

TEST_F(CVerticalRevisionPageTest, ConstantMachLimitsAreExcluded)
{
    Revise("CRZ1");
    EXPECT_EQ(DataText(3, 0, 10), "*[  ]/CRZ1");
    struct Case {
        const char* Text;
        bool Taken;
    };
    const Case cases[] = {{".60", false}, {".86", false}, {".61", true}, {".85", true}};
    for (const Case& c : cases) {
        // With a Mach already stored, an entry without a point names a waypoint, and the old flag
        // would hide a refusal. Clearing both flags gives each case the same start.
        record->CmsMachEntered = 0;
        record->CmsStartEntered = 0;
        ClearMessages();
        Enter(4, c.Text);
        EXPECT_EQ(record->CmsMachEntered == 1, c.Taken) << c.Text;
        EXPECT_EQ(TakeMessage(), c.Taken ? "" : "OUT OF RANGE") << c.Text;
    }
    EXPECT_DOUBLE_EQ(record->CmsMach, 0.85);
    EXPECT_STREQ(record->CmsStartWpt, "CRZ1");
    EXPECT_EQ(DataText(3, 0, 5), "0.850");
    // A later entry without "." names the start waypoint.
    Enter(4, "ABC");
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    EXPECT_EQ(HelpText(), "Waypoint ABC is either not in the flight plan or is not a cruise segment waypoint");
    Enter(4, "CRZ2");
    EXPECT_STREQ(record->CmsStartWpt, "CRZ2");
    // DES1 is in the plan but in descent, so it cannot end the segment. CRZ2 can, though it is
    // also the start: both ends may be the same waypoint.
    Enter(10, "DES1");
    EXPECT_EQ(TakeMessage(), "NOT ALLOWED");
    Enter(10, "CRZ2");
    EXPECT_EQ(record->CmsEndEntered, 1);
    EXPECT_STREQ(record->CmsEndWpt, "CRZ2");
}

TEST_F(CVerticalRevisionPageTest, TargetPagesByKeyAndPhase)
{
    Revise("DES1");
    Press(5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::WindDescentPage);
    struct Case {
        uint32_t Key;
        uint32_t Target;
    };
    const Case cases[] = {{6, McduPageId::FlightPlanPage}, {12, McduPageId::FlightPlanPage},
                          {8, McduPageId::RtaPage}, {11, McduPageId::CStepAltsPage}};
    for (const Case& c : cases) {
        // The key press leaves the page, so it has to be opened again for each case.
        Revise("DES1");
        Press(c.Key);
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), c.Target) << c.Key;
    }
    // 6L and 6R without a pending limit set nothing.
    EXPECT_EQ(record->ClimbSpeedLimitEntry.SpeedEntered, 0);
    EXPECT_EQ(record->DescentSpeedLimitEntry.SpeedEntered, 0);
    // The target of key 5 depends on the phase: descent winds for DES1, cruise winds for CRZ1.
    Revise("CRZ1");
    Press(5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CWindCruisePage);
}

TEST_F(CVerticalRevisionPageTest, TheSecondaryPageLeadsToTheSecondaryPages)
{
    waypoint r = Record("DES9", STANDARD_WAYPOINT, 51.0, 1.0);
    r.pof = POF_DESCENT;
    CWayPoint* const point = secManager->CreateNewWayPoint(r);
    ASSERT_NE(point, nullptr);
    // The secondary plan is filled by hand: the point goes into slot 0 before the count is raised
    // to include it.
    secManager->SetSlot(0, point);
    secManager->IncrementWayPointIndex();
    secRecord->VerticalRevisionSlot = 0;
    Show(McduPageId::SecCVerticalRevisionPage);
    EXPECT_EQ(Screen().Title.ColourAt(16), McduColourCode::White);
    Press(5);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecWindDescentPage);
    Show(McduPageId::SecCVerticalRevisionPage);
    Press(11);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::SecCStepAltsPage);
}

TEST_F(CVerticalRevisionPageTest, AWaypointThatIsGoneLeavesTheScreenUndrawn)
{
    for (int32_t slot : {300, -1}) {
        // One slot lies beyond the plan and one before it. The page stays current but draws no
        // title.
        record->VerticalRevisionSlot = slot;
        Show(McduPageId::TopPage);
        Show(McduPageId::CVerticalRevisionPage);
        EXPECT_EQ(Trimmed(TitleLine()), "") << slot;
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), McduPageId::CVerticalRevisionPage);
    }
    Revise("CRZ2");
    ASSERT_NE(Trimmed(TitleLine()), "");
    // The waypoint goes away while its page is on the screen. The assertion above proves there was
    // a title, so the blank one after the next cycle comes from the deletion.
    manager->DeleteThisWayPoint(manager->GetWayPoint(manager->FindSlotByName("CRZ2"))->GetUniqueId());
    Idle();
    EXPECT_EQ(Trimmed(TitleLine()), "");
}

} // namespace
