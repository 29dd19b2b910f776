// The SEC INDEX page over an active and a secondary flight plan, each with its own route manager
// and data record: what it offers with and without a secondary plan, COPY ACTIVE, DELETE SEC and
// ACTIVATE SEC, the page objects it is given, and the page as the page manager runs it.
#include "fmgs/mcdu/McduManagementKit.h"

#include "fmgs/mcdu/procedures/ArivalPage.h"
#include "fmgs/mcdu/sec/SecondaryTop.h"
#include "navdata/CRunwayManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"
#include "support/McduPageStepper.h"

#include <string>

namespace {

constexpr uint32_t kSecIndex = SecondaryTop::kOwnId;

class SecondaryTopTest : public McduManagementKit {
protected:
    void SetUp() override
    {
        McduManagementKit::SetUp();
        secRecord->DebugFile = debugFileMark;
        ASSERT_TRUE(page.Initialise(shared.Get(), InitRecord(true))) << page.GetErrorText();
        page.SetActivePlan({manager.get(), performance.get(), record.get(), nullptr});
        stepper.ComeFrom(26);
    }
    // An active plan that counts as existing once copied: four waypoints and the four entries.
    void BuildActive()
    {
        for (const char* ident : {"EGLL", "OCK", "DVR", "LFPG"}) {
            Append(ident, STANDARD_WAYPOINT);
        }
        SafeCopy(record->CityPairField.Text, "EGLL/LFPG", sizeof(record->CityPairField.Text));
        CityPairEntered(*record) = 1;
        CruiseFlEntered(*record) = 1;
        CostIndexEntered(*record) = 1;
        WeightsEntered(*record) = 1;
    }
    // A press and two idle cycles, as the crew's next press comes later.
    uint32_t Press(uint32_t key)
    {
        const uint32_t next = stepper.Press(key);
        stepper.Idle();
        return next;
    }
    std::string Row(int row) const { return DataLine(row); }

    // Stands for the plan's debug file: only the pointer is compared.
    SettingsFileClass* const debugFileMark = reinterpret_cast<SettingsFileClass*>(&debugFileMarkTarget);
    int debugFileMarkTarget = 0;
    SecondaryTop page;
    McduPageStepper<SecondaryTop> stepper{page, *record, 0, kSecIndex};
};

TEST_F(SecondaryTopTest, EmptySecondaryOffersCopySecFplnAndInitOnly)
{
    BuildActive();
    secRecord->ActivateAllowed = 1;
    stepper.Step();
    EXPECT_EQ(TitleLine(), "        SEC INDEX       ");
    EXPECT_EQ(Row(0), "<-COPY ACTIVE      INIT>");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(Screen().Data[0].ColourAt(19), McduColourCode::White);
    EXPECT_EQ(Row(1), "<SEC F-PLN              ");
    EXPECT_EQ(Row(2), std::string(24, ' '));
    EXPECT_EQ(Row(3), std::string(24, ' '));

    EXPECT_EQ(Press(3), kSecIndex);
    EXPECT_EQ(Press(4), kSecIndex);
    EXPECT_EQ(PlanNames(*manager), "EGLL OCK DVR LFPG ");
    EXPECT_EQ(Press(8), kSecIndex);  // no SEC PERF without a secondary plan
    EXPECT_EQ(Press(2), 78U);
    // The navigation keys act on every press, also without a secondary plan.
    EXPECT_EQ(Press(7), 76U);
    EXPECT_EQ(Press(7), 76U);
}

TEST_F(SecondaryTopTest, SecondaryWithoutOneOfItsEntriesDoesNotExist)
{
    BuildActive();
    using Entry = uint8_t& (*)(RoutePageInterface&);
    const Entry entries[] = {
        [](RoutePageInterface& r) -> uint8_t& { return CityPairEntered(r); },
        [](RoutePageInterface& r) -> uint8_t& { return CruiseFlEntered(r); },
        [](RoutePageInterface& r) -> uint8_t& { return CostIndexEntered(r); },
        [](RoutePageInterface& r) -> uint8_t& { return WeightsEntered(r); },
    };
    for (int i = 0; i < 4; ++i) {
        page.CopyActive();
        ASSERT_TRUE(page.SecondaryExists()) << i;
        entries[i](*secRecord) = 0;
        stepper.Step();
        EXPECT_FALSE(page.SecondaryExists()) << i;
        EXPECT_EQ(Row(0), "<-COPY ACTIVE      INIT>") << i;
        EXPECT_EQ(Row(2), std::string(24, ' ')) << i;
        EXPECT_EQ(Press(3), kSecIndex);
        EXPECT_EQ(PlanNames(*secManager), "EGLL OCK DVR LFPG ") << i;
    }
}

TEST_F(SecondaryTopTest, CopyActiveTwiceGivesTheSameSecondary)
{
    BuildActive();
    waypoint start{};
    SafeCopy(start.ident, "EGLL27L", sizeof(start.ident));
    start.type = RUNWAY_WAYPOINT;
    manager->ImportStartWayPoint(start);
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(Press(1), kSecIndex);
        EXPECT_EQ(PlanNames(*secManager), "EGLL OCK DVR LFPG ") << copy;
        EXPECT_STREQ(secRecord->CityPairField.Text, "EGLL/LFPG");
        EXPECT_STREQ(secManager->GetStartWayPointName(), "EGLL27L");
        EXPECT_TRUE(secManager->IsOriginEntered());
    }
    EXPECT_EQ(Row(0), "<-COPY ACTIVE           ");
    EXPECT_EQ(Row(1), "<SEC F-PLN         PERF>");
    EXPECT_EQ(Row(2), "<-DELETE SEC            ");
    EXPECT_EQ(Row(3), "*ACTIVATE SEC           ");  // a copy with city pair and cost index can be flown
    EXPECT_EQ(Press(8), 100U);
    // The active plan is read only.
    EXPECT_EQ(PlanNames(*manager), "EGLL OCK DVR LFPG ");
}

TEST_F(SecondaryTopTest, DeleteClearsThePlanAndRecordButKeepsTheRecordPointers)
{
    BuildActive();
    Press(1);
    secRecord->DebugFile = debugFileMark;
    secRecord->HelpTextBuffer = secHelpText;
    secRecord->TakeOffAccAltitude = 900.0;
    EXPECT_EQ(Press(3), kSecIndex);
    EXPECT_EQ(secManager->GetWayPointCount(), 0);
    EXPECT_EQ(CityPairEntered(*secRecord), 0);
    EXPECT_EQ(secRecord->CityPairField.Text[0], '\0');
    EXPECT_EQ(secRecord->DebugFile, debugFileMark);
    EXPECT_EQ(secRecord->HelpTextBuffer, secHelpText);
    EXPECT_DOUBLE_EQ(secRecord->TakeOffAccAltitude, kFmgsDefaultAccelerationAltitude);
    EXPECT_EQ(secRecord->OriginAirportIndex, -1);
    stepper.Step();
    EXPECT_EQ(Row(0), "<-COPY ACTIVE      INIT>");
}

TEST_F(SecondaryTopTest, ActivateMakesTheSecondaryTheActivePlanAndKeepsIt)
{
    BuildActive();
    char* const activeHelp = record->HelpTextBuffer;
    SettingsFileClass* const activeDebug = record->DebugFile;
    Press(1);
    // The secondary plan then changes on its own.
    secManager->CopyWayPoint(secManager->GetWayPoint(2), 2);
    SafeCopy(secRecord->CityPairField.Text, "EGLL/LFPO", sizeof(secRecord->CityPairField.Text));
    secRecord->TakeOffAccAltitude = 610.0;
    waypoint end{};
    SafeCopy(end.ident, "LFPO06", sizeof(end.ident));
    end.type = RUNWAY_WAYPOINT;
    secManager->ImportEndWayPoint(end);
    // Without its cost index the secondary plan cannot be flown: no ACTIVATE SEC, L4 does nothing.
    CostIndexEntered(*secRecord) = 0;
    stepper.Step();
    EXPECT_EQ(secRecord->ActivateAllowed, 0);
    EXPECT_EQ(Row(3), std::string(24, ' '));
    EXPECT_EQ(Press(4), kSecIndex);
    EXPECT_EQ(PlanNames(*manager), "EGLL OCK DVR LFPG ");

    // With it the page offers ACTIVATE SEC by itself.
    CostIndexEntered(*secRecord) = 1;
    stepper.Step();
    EXPECT_EQ(secRecord->ActivateAllowed, 1);
    EXPECT_EQ(Row(3), "*ACTIVATE SEC           ");
    EXPECT_EQ(Screen().Data[3].ColourAt(0), McduColourCode::Amber);
    EXPECT_EQ(Press(4), kSecIndex);

    EXPECT_EQ(PlanNames(*manager), "EGLL OCK DVR DVR LFPG ");
    EXPECT_EQ(PlanNames(*secManager), PlanNames(*manager));
    EXPECT_TRUE(page.SecondaryExists());
    EXPECT_STREQ(record->CityPairField.Text, "EGLL/LFPO");
    EXPECT_STREQ(manager->GetEndWayPointName(), "LFPO06");
    EXPECT_TRUE(manager->IsOriginEntered());
    EXPECT_EQ(record->HelpTextBuffer, activeHelp);
    EXPECT_EQ(record->DebugFile, activeDebug);
    EXPECT_DOUBLE_EQ(record->TakeOffAccAltitude, 610.0);
    EXPECT_DOUBLE_EQ(record->GoAroundAccAltitude, kFmgsDefaultAccelerationAltitude);
    EXPECT_EQ(record->ActivateAllowed, 1);
}

// The approach chosen on the secondary plan is checked against the tuned ILS when it becomes the
// active plan's: with no ILS tuned by hand, the approach's ILS is requested for tuning.
TEST_F(SecondaryTopTest, ActivateChecksTheApproachAgainstTheTunedIls)
{
    CRunwayManager::ClearTable();
    ASSERT_TRUE(runways.ReadDataBase(
        (std::string(buildpaths::SourceFolder()) + "/assets/navdata/Runways.dat").c_str()));
    int32_t lfpg[8];
    ASSERT_GT(runways.GetRunwaysForAirport("LFPG", lfpg, 8), 0);
    ArivalPage arrival;
    ASSERT_TRUE(arrival.Initialise(shared.Get(), InitRecord()));
    page.SetPageObjects({nullptr, nullptr, &arrival}, {});
    BuildActive();
    Press(1);
    secRecord->ArrivalRunwayIndex[0] = lfpg[0];
    secRecord->ChosenApproach = 0;
    secRecord->ActivateAllowed = 1;
    record->ApproachTuningRequest = IlsGroup{};
    stepper.Step();
    Press(4);
    EXPECT_EQ(record->ApproachTuningRequest.IlsTuned, 1);
    EXPECT_EQ(record->ApproachTuningRequest.IlsRunwayId, lfpg[0]);
    CRunwayManager::ClearTable();
}

// Without the page objects, and before the page manager hands over the active plan, every key is
// harmless.
TEST_F(SecondaryTopTest, MissingPagesAndActivePlanAreHarmless)
{
    BuildActive();
    page.SetPageObjects({}, {});
    Press(1);
    secRecord->ActivateAllowed = 1;
    Press(4);
    EXPECT_EQ(PlanNames(*manager), PlanNames(*secManager));

    SecondaryTop unlinked;
    ASSERT_TRUE(unlinked.Initialise(shared.Get(), InitRecord(true)));
    McduPageStepper<SecondaryTop> step(unlinked, *record, 0, kSecIndex);
    step.ComeFrom(26);
    for (const uint32_t key : {1U, 4U, 3U}) {
        step.Press(key);
        step.Idle();
    }
    EXPECT_EQ(secManager->GetWayPointCount(), 0);
    EXPECT_EQ(PlanNames(*manager), "EGLL OCK DVR LFPG ");
}

// The page manager's SEC INDEX has the active plan and the TAKE OFF and STEP ALTS pages of both
// plans: COPY ACTIVE through the SEC key copies the active plan.
TEST_F(SecondaryTopTest, PageManagerLinksTheSecIndexToTheActivePlan)
{
    BuildActive();
    PressPageKey(6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), kSecIndex);
    EXPECT_EQ(TitleLine(), "        SEC INDEX       ");
    McduManagementKit::Press(1);
    Idle();
    EXPECT_EQ(PlanNames(*secManager), "EGLL OCK DVR LFPG ");
    EXPECT_EQ(DataLine(2), "<-DELETE SEC            ");
    McduManagementKit::Press(2);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 78U);
}

// SEC INDEX is a page of the secondary set only; it registers its revision with the active set's.
TEST_F(SecondaryTopTest, PageManagerRegistersTheSecIndexRevision)
{
    const std::string all = PageRevisionReport();
    EXPECT_NE(all.find(" SecondaryTop.cpp "), std::string::npos) << all;
    EXPECT_NE(all.find(" RouteSelectionPage.cpp "), std::string::npos);
}

} // namespace
