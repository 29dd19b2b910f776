// The DEPARTURES page over a plan EGLL - LFPG with real route and performance managers, the sample
// runways (and three invented airports: ZZTH with three runways, ZZSX with six, ZZNO with none),
// the sample SID file and small invented SID files: the runway list with its RNV copies and
// scrolling, SIDs with one and several transitions in the temporary flight plan, ERASE and INSERT,
// INSERT with the V2 point and the take-off ILS, the secondary plan, the inserted block's round
// trip, the page manager's ids and resets, and the failures.
#include "fmgs/mcdu/McduManagedPageKit.h"
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/perf/TakeOffPage.h"
#include "fmgs/mcdu/procedures/CDeparturePage.h"
#include "fmgs/route/CWayPoint.h"
#include "navdata/CRunwayManager.h"
#include "support/LogCapture.h"
#include "support/McduPageStepper.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kL2 = 2;
constexpr uint32_t kL3 = 3;
constexpr uint32_t kL5 = 5;
constexpr uint32_t kL6 = 6;
constexpr uint32_t kR3 = 9;
constexpr uint32_t kR6 = 12;
constexpr uint32_t kDown = 14;

// Sample runways of EGLL in file order: 09L, 27R, 09R, 27L, each with an ILS.
const char* const kInventedRunways =
    "ZZTH,09, ,2000,0.00,90.0,50.00000,1.00000,10,3.0\n"
    "ZZTH,27, ,2000,0.00,270.0,50.00000,1.03000,10,3.0\n"
    "ZZTH,18, ,1500,0.00,180.0,50.01000,1.01000,10,3.0\n"
    "ZZSX,01, ,2100,0.00,10.0,49.00000,2.00000,20,3.0\n"
    "ZZSX,19, ,2100,0.00,190.0,49.02000,2.00500,20,3.0\n"
    "ZZSX,05, ,2200,0.00,50.0,49.00000,2.01000,20,3.0\n"
    "ZZSX,23, ,2200,0.00,230.0,49.01000,2.03000,20,3.0\n"
    "ZZSX,13, ,2300,0.00,130.0,49.01000,2.00000,20,3.0\n"
    "ZZSX,31, ,2300,0.00,310.0,49.00000,2.02000,20,3.0\n";

// A SID from 27L whose first fix lies 22 km west of the threshold (far enough for the V2 point),
// and one whose first fix lies 3.5 km away (too near).
const char* const kV2Sids =
    "Invented SID file\n"
    "[EGLL/FAR1A/RW27L/FAR]\n"
    "SID,EGLL,1,WEST,51.460000,-0.750000,0,IF,R,270,0,0,0,0,0,0,+,3000,0,0\n"
    "SID,EGLL,2,FAR,51.500000,-1.200000,0,TF,R,280,0,0,0,0,0,0,+,6000,0,0\n"
    "\n"
    "[EGLL/NEAR1A/RW27L/LON]\n"
    "SID,EGLL,1,LON,51.487200,-0.467200,0,IF,R,270,0,0,0,0,0,0,+,1500,0,0\n"
    "SID,EGLL,2,CPT,51.492000,-1.219500,0,TF,R,270,0,0,0,0,0,0,+,6000,0,0\n";

class CDeparturePageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        CRunwayManager::ClearTable();
        const std::string runwayFile = navFolder.Write("Runways.dat", Read(Folder() + "/Runways.dat") + kInventedRunways);
        CRunwayManager table;
        ASSERT_TRUE(table.ReadDataBase(runwayFile.c_str())) << table.GetErrorText();
        SetSidFile(Folder() + "/sid.dat");
        PlanFrom("EGLL");
        InitialisePage(departures);
        // As the page manager's reset of every page at initialisation.
        departures.ResetPage();
    }
    void TearDown() override
    {
        CRunwayManager::ClearTable();
        McduPlanKit::TearDown();
    }

    void SetSidFile(const std::string& path)
    {
        SafeCopy(shared->control.SidFile, path.c_str(), sizeof(shared->control.SidFile));
    }
    // The origin and LFPG, the city pair entered.
    void PlanFrom(const char* origin)
    {
        manager->ClearFlightPlan();
        manager->AddOriginWayPoint(origin);
        manager->AddDestinationAirport("LFPG");
        SafeCopy(record->OriginIdent, origin, sizeof(record->OriginIdent));
        SafeCopy(record->DestinationIdent, "LFPG", sizeof(record->DestinationIdent));
        CityPairEntered(*record) = 1;
    }
    // Entered from LAT REV, one cycle drawn.
    uint32_t Enter(McduPageStepper<CDeparturePage>& stepper)
    {
        stepper.ComeFrom(27);
        return stepper.Step();
    }
    std::string Data(int row) const { return Screen().Data[row].Text(); }
    std::string Label(int row) const { return Screen().Labels[row].Text(); }
    uint8_t DataColour(int row, int column) const { return Screen().Data[row].ColourAt(column); }
    std::string Kinds()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            names += std::string(point->GetName()) + ":" + std::to_string(point->GetType()) + " ";
        }
        return names;
    }
    // Runway 27L of EGLL (row 4), then the first SID (BPK7F, one transition).
    void ChooseRunway27LAndFirstSid(McduPageStepper<CDeparturePage>& stepper)
    {
        Enter(stepper);
        stepper.Press(kL5);
        stepper.Press(kL2);
        stepper.Idle();
    }
    std::string InsertedName(int i) const
    {
        return std::string(record->DepartureInserted.Names[i], strnlen(record->DepartureInserted.Names[i], 7));
    }

    CDeparturePage departures;
    McduPageStepper<CDeparturePage> stepper{departures, *record, 0, CDeparturePage::kActiveId};
};

TEST_F(CDeparturePageTest, ScreenOfTheRunwayListWithIlsRunwaysAndTheirRnvCopies)
{
    Enter(stepper);
    EXPECT_EQ(departures.GetState(), CDeparturePage::RunwayList);
    EXPECT_EQ(Screen().Title.Text(), "  DEPARTURES FROM EGLL  ");
    EXPECT_EQ(Screen().Title.ColourAt(18), McduColourCode::Green);
    EXPECT_FALSE(Screen().Title.LargeAt(18));
    EXPECT_EQ(Label(0), "RNY       SID      TRANS");
    EXPECT_EQ(Data(0), "----     ----      ---- ");
    EXPECT_EQ(Label(1).substr(4, 17), "AVAILABLE RUNWAYS");
    // Four runways with an ILS and their four RNV copies.
    ASSERT_EQ(departures.GetRunwayCount(), 8);
    EXPECT_EQ(Data(1), "{ILS09L  3902m          ");
    EXPECT_EQ(Data(4), "{ILS27L  3660m          ");
    EXPECT_EQ(DataColour(4, 1), McduColourCode::Cyan);
    EXPECT_EQ(Label(5).substr(3, 3), "269");  // 269.6 degrees, whole degrees shown
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    // The list moves by one entry per press down to the last four: RNV09L..RNV27L.
    for (int i = 0; i < 6; ++i) {
        stepper.Press(kDown);
    }
    EXPECT_EQ(Data(1), "{RNV09L  3902m          ");
    EXPECT_EQ(Data(4), "{RNV27L  3660m          ");
    // An RNV copy has no ILS: no ident and frequency on its label line.
    EXPECT_EQ(Screen().Labels[2].Text(9, 10), "          ");
    const CDeparturePage::ListedRunway* copy = departures.GetListedRunway(7);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->Runway.IlsIdentifier, "RNV");
    EXPECT_EQ(copy->Runway.IlsFrequency, 0.0);
    EXPECT_EQ(copy->DataBaseIndex, departures.GetListedRunway(3)->DataBaseIndex);
}

TEST_F(CDeparturePageTest, AnRnvRunwaySetsApproachTypeTwoAndTunesNoIls)
{
    Enter(stepper);
    for (int i = 0; i < 4; ++i) {
        stepper.Press(kDown);
    }
    stepper.Press(kL5);  // RNV27L
    EXPECT_EQ(departures.GetState(), CDeparturePage::SidList);
    EXPECT_EQ(record->TakeOffApproachType, CDeparturePage::kRnavRunway);
    EXPECT_STREQ(TakeOffRunwayIdent(*record), "RNV27L");
    stepper.Press(kR6);  // INSERT the runway alone
    EXPECT_EQ(stepper.Step(), 26u);
    EXPECT_EQ(record->Ils.IlsTuned, 0);
    EXPECT_EQ(record->Ils.IlsRunwayId, -1);
    EXPECT_EQ(record->Ils.DepartureIlsRunway, -1);
}

struct ListCase {
    const char* airport;
    int runways;
    int endRow;       // the row of "END", 0 for none
};

TEST_F(CDeparturePageTest, ShortListsEndAndLongListsScrollToTheLastFour)
{
    const auto enterAt = [this](const char* airport) {
        SafeCopy(record->OriginIdent, airport, sizeof(record->OriginIdent));
        departures.ResetPage();
        Enter(stepper);
    };
    for (const ListCase c : {ListCase{"ZZTH", 3, 4}, ListCase{"ZZNO", 0, 1}, ListCase{"ZZSX", 6, 0}}) {
        SCOPED_TRACE(c.airport);
        enterAt(c.airport);
        EXPECT_EQ(departures.GetRunwayCount(), c.runways);
        EXPECT_EQ(departures.HasNoRunways(), c.runways == 0);
        if (c.endRow != 0) {
            EXPECT_EQ(Screen().Data[c.endRow].Text(11, 3), "END");
        }
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(Data(row)[0] == '{', row <= c.runways) << row;
        }
    }
    // ZZSX: each press moves the list by one, down to runways 3 to 6, and no further.
    for (const char* expected : {"{01", "{19", "{05", "{05"}) {
        EXPECT_EQ(Data(1).substr(0, 3), expected);
        stepper.Press(kDown);
    }
    EXPECT_EQ(Data(4).substr(0, 3), "{31");
    // The runway keys of rows without a runway do nothing.
    enterAt("ZZNO");
    stepper.Press(kL2);
    EXPECT_EQ(departures.GetState(), CDeparturePage::RunwayList);
}

TEST_F(CDeparturePageTest, ChoosingARunwaySetsTheStartWaypointAndTheTakeOffRunway)
{
    Enter(stepper);
    stepper.Press(kL5);  // ILS27L
    CWayPoint* start = manager->GetWayPoint(0);
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->GetName(), "EGLL27L");
    EXPECT_EQ(start->GetType(), RUNWAY_WAYPOINT);
    EXPECT_NEAR(start->GetLatitude(true), 51.46491, 1e-9);
    EXPECT_NEAR(start->GetLongitude(true), -0.43181, 1e-9);
    // The leg end is the far end of the runway, 3660 m along 269.6 degrees.
    const waypoint& r = start->Record();
    const GeoPoint threshold{-0.43181, 51.46491};
    const GeoPoint end{r.tail.RunwayValues[0], r.tail.RunwayValues[1]};
    EXPECT_NEAR(GreatCircleDistance(threshold, end), 3660.0 * 6378137.0 / 6365346.136, 5.0);
    // Then the threshold, which the ND draws the runway from.
    EXPECT_DOUBLE_EQ(r.tail.RunwayValues[2], -0.43181);
    EXPECT_DOUBLE_EQ(r.tail.RunwayValues[3], 51.46491);
    // The take-off runway the computer shows, and the runway text PERF TAKE OFF reads.
    EXPECT_STREQ(record->DepartureRunwayIdent, "27L");
    EXPECT_EQ(record->DepartureRunwayLength, 3660.0);
    EXPECT_EQ(record->DepartureRunwayValid, 1);
    EXPECT_STREQ(TakeOffRunwayIdent(*record), "ILS27L");
    EXPECT_EQ(record->TakeOffApproachType, CDeparturePage::kIlsRunway);
    // The runway shows yellow on the selection line; the SID list follows.
    EXPECT_EQ(Data(0).substr(0, 6), "ILS27L");
    EXPECT_EQ(DataColour(0, 0), McduColourCode::Yellow);
    EXPECT_EQ(Label(1), "SIDS   AVAILABLE   TRANS");
    EXPECT_EQ(Data(1).substr(0, 6), "{BPK7F");
    EXPECT_EQ(Data(2).substr(0, 6), "{CPT3G");
    EXPECT_EQ(Label(5).substr(9, 5), "EOSID");
    EXPECT_EQ(Data(5).substr(10, 4), "NONE");
    EXPECT_EQ(DataColour(5, 10), McduColourCode::Yellow);
}

TEST_F(CDeparturePageTest, ASidWithOneTransitionGoesIntoTheTemporaryPlanAtOnce)
{
    ChooseRunway27LAndFirstSid(stepper);
    EXPECT_EQ(departures.GetState(), CDeparturePage::Chosen);
    EXPECT_EQ(Data(0), "ILS27L   BPK7F      NONE");
    EXPECT_EQ(DataColour(0, 20), McduColourCode::Yellow);
    EXPECT_EQ(CountOfKind(TEMP_SID_WAYPOINT), 3) << Kinds();
    // The climb to 1000 ft is a computed point named by its altitude.
    EXPECT_STREQ(manager->GetWayPoint(1)->GetName(), "1000") << Kinds();
    EXPECT_STREQ(record->SidProcedureName, "BPK7F");
    // The chosen SID loses its arrow; nothing is inserted yet, so ERASE and INSERT show.
    EXPECT_EQ(Data(1).substr(0, 6), " BPK7F");
    EXPECT_EQ(Data(5), "{ERASE    NONE   INSERT*");
    EXPECT_EQ(DataColour(5, 0), McduColourCode::Amber);
    EXPECT_EQ(record->DepartureSelection[3].Temporary, 1);
}

TEST_F(CDeparturePageTest, ASidWithSeveralTransitionsListsThemAndTakesTheChosenOne)
{
    Enter(stepper);
    stepper.Press(4);    // ILS09R
    ASSERT_EQ(departures.GetState(), CDeparturePage::SidList);
    EXPECT_EQ(Data(1).substr(0, 6), "{DVR6F");
    stepper.Press(kL2);
    ASSERT_EQ(departures.GetState(), CDeparturePage::TransitionList);
    EXPECT_EQ(CountOfKind(TEMP_SID_WAYPOINT), 0);
    // Right-aligned to end at column 22, the arrow at 23.
    EXPECT_EQ(Data(1).substr(19, 5), " DVR}");
    EXPECT_EQ(Data(2).substr(19, 5), " CLN}");
    EXPECT_EQ(DataColour(2, 20), McduColourCode::Cyan);
    stepper.Press(kR3);  // CLN
    EXPECT_EQ(departures.GetState(), CDeparturePage::Chosen);
    EXPECT_EQ(Data(0), "ILS09R   DVR6F       CLN");
    EXPECT_EQ(Data(2).substr(19, 5), " CLN ");
    EXPECT_NE(Kinds().find("LAM:11"), std::string::npos) << Kinds();
    EXPECT_EQ(Kinds().find("DVR:11"), std::string::npos) << Kinds();
    // A transition key beyond the SID's transitions chooses nothing.
    departures.ResetPage();
    Enter(stepper);
    stepper.Press(4);
    stepper.Press(kL2);
    stepper.Press(11);  // R5: no fourth transition
    EXPECT_EQ(departures.GetState(), CDeparturePage::TransitionList);
}

TEST_F(CDeparturePageTest, AfterAClearedRecordTheFlightPlanResetKeepsTheSidWithItsTransition)
{
    // The computer's clear of the flight plans: the record cleared, then the flight-plan reset.
    ClearFmgsRecord(*record);
    record->HelpTextBuffer = helpText;
    PlanFrom("EGLL");
    departures.ResetDepartures();
    Enter(stepper);
    stepper.Press(4);    // ILS09R
    stepper.Press(kL2);  // DVR6F
    stepper.Press(kR3);  // CLN
    EXPECT_EQ(Data(0), "ILS09R   DVR6F       CLN");
}

TEST_F(CDeparturePageTest, TheInsertedRunwayKeepsReturnAndAnotherShowsEraseAndInsert)
{
    record->DepartureInserted.Inserted = 1;
    std::memcpy(record->DepartureInserted.Names[0], "ILS27L", 6);
    Enter(stepper);
    EXPECT_EQ(DataColour(4, 1), McduColourCode::Green);  // the inserted runway's row
    EXPECT_EQ(DataColour(0, 0), McduColourCode::Green);
    stepper.Press(kL5);
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    // L6 on RETURN goes back to the runway list; another runway shows ERASE and INSERT.
    stepper.Press(kL6);
    EXPECT_EQ(departures.GetState(), CDeparturePage::RunwayList);
    stepper.Press(kL3);
    EXPECT_EQ(Data(5), "{ERASE    NONE   INSERT*");
}

TEST_F(CDeparturePageTest, EraseInStateFiveRemovesTheTemporarySidAndShowsTheRunwayList)
{
    ChooseRunway27LAndFirstSid(stepper);
    ASSERT_EQ(CountOfKind(TEMP_SID_WAYPOINT), 3);
    EXPECT_EQ(stepper.Press(kL6), CDeparturePage::kActiveId);
    EXPECT_EQ(departures.GetState(), CDeparturePage::RunwayList);
    EXPECT_EQ(CountOfKind(TEMP_SID_WAYPOINT), 0) << Kinds();
    EXPECT_EQ(Data(1).substr(0, 7), "{ILS09L");
    // L6 on the runway list leaves for F-PLN.
    EXPECT_EQ(stepper.Press(kL6), 26u);
}

TEST_F(CDeparturePageTest, InsertMakesTheSidPermanentLabelledAndLeavesForFlightPlan)
{
    ChooseRunway27LAndFirstSid(stepper);
    stepper.Press(kR6);
    EXPECT_EQ(departures.GetState(), CDeparturePage::Inserted);
    EXPECT_EQ(stepper.Step(), 26u);
    EXPECT_EQ(CountOfKind(TEMP_SID_WAYPOINT), 0);
    EXPECT_EQ(CountOfKind(SID_WAYPOINT), 3) << Kinds();
    for (int32_t slot = 1; slot <= 3; ++slot) {
        EXPECT_STREQ(manager->GetWayPoint(slot)->Record().airway, "BPK7F") << slot;
    }
    // The SID's first leg ends at an altitude: no V2 point.
    EXPECT_EQ(CountOfKind(V2_WAYPOINT), 0);
    EXPECT_EQ(record->DepartureInserted.Inserted, 1);
    EXPECT_EQ(InsertedName(0), "ILS27L");
    EXPECT_EQ(InsertedName(1), "BPK7F");
    EXPECT_EQ(InsertedName(2), "");
    EXPECT_EQ(InsertedName(3), "NONE");
    // A second INSERT replaces the first SID rather than adding to it.
    Enter(stepper);
    stepper.Press(kL5);
    stepper.Press(3);  // CPT3G
    stepper.Idle();
    stepper.Press(kR6);
    stepper.Step();
    EXPECT_EQ(CountOfKind(SID_WAYPOINT), 3) << Kinds();
    EXPECT_STREQ(manager->GetWayPoint(1)->GetName(), "LON") << Kinds();
}

struct V2Case {
    uint32_t sidKey;
    bool v2;
};

TEST_F(CDeparturePageTest, AV2PointFollowsTheRunwayOnlyWhenTheFirstSidPointIsFarEnough)
{
    TempFolder sids;
    SetSidFile(sids.Write("sid.dat", kV2Sids));
    for (const V2Case c : {V2Case{kL2, true}, V2Case{kL3, false}}) {
        SCOPED_TRACE(c.sidKey);
        PlanFrom("EGLL");
        departures.ResetPage();
        Enter(stepper);
        stepper.Press(kL5);
        stepper.Press(c.sidKey);
        stepper.Idle();
        stepper.Press(kR6);
        stepper.Step();
        ASSERT_EQ(CountOfKind(V2_WAYPOINT), c.v2 ? 1 : 0) << Kinds();
        if (c.v2) {
            // 25 m + 131 m = 511.8 ft, rounded down to tens; 4300 m past the runway's length along
            // the course from 27L to 09R.
            CWayPoint* v2 = manager->GetWayPoint(1);
            EXPECT_STREQ(v2->GetName(), "510");
            const GeoPoint threshold{-0.43181, 51.46491};
            const GeoPoint at{v2->GetLongitude(true), v2->GetLatitude(true)};
            EXPECT_NEAR(GreatCircleDistance(threshold, at), (3660.0 + 4300.0) * 6378137.0 / 6365346.136, 20.0);
            EXPECT_STREQ(manager->GetWayPoint(2)->GetName(), "WEST");
        }
    }
}

TEST_F(CDeparturePageTest, InsertOnAnIlsRunwayTunesTheTakeOffIlsUnlessAnApproachIsSelected)
{
    ChooseRunway27LAndFirstSid(stepper);
    stepper.Press(kR6);
    stepper.Step();
    const IlsGroup& ils = record->Ils;
    const CDeparturePage::ListedRunway* runway = departures.GetListedRunway(3);
    ASSERT_NE(runway, nullptr);
    EXPECT_EQ(ils.IlsTuned, 1);
    EXPECT_EQ(ils.IlsManual, 0);
    EXPECT_EQ(ils.IlsRunwayId, runway->DataBaseIndex);
    EXPECT_EQ(ils.DepartureIlsRunway, runway->DataBaseIndex);
    EXPECT_EQ(ils.ArrivalIlsRunway, -1);
    EXPECT_STREQ(ils.IlsIdent, "ILL");
    EXPECT_EQ(ils.IlsFrequency, 109.50);
    EXPECT_EQ(ils.IlsCourse, static_cast<uint16_t>(std::lround(departures.GetMagneticCourse(runway->Runway))));

    record->Ils = IlsGroup{};
    record->ArrivalSelection[0].Active = 1;
    departures.ResetPage();
    ChooseRunway27LAndFirstSid(stepper);
    stepper.Press(kR6);
    stepper.Step();
    EXPECT_EQ(record->Ils.IlsTuned, 0);
}

TEST_F(CDeparturePageTest, TheSecondaryPlanShowsNoEraseAndInsertsTheCompleteChoice)
{
    CDeparturePage sec;
    InitialisePage(sec, true);
    McduPageStepper<CDeparturePage> secStepper{sec, *record, 0, CDeparturePage::kSecondaryId};
    secStepper.ComeFrom(81);
    secStepper.Step();
    secStepper.Press(kL5);
    EXPECT_EQ(Data(5).substr(0, 7), "<RETURN");
    EXPECT_EQ(Data(5).find("INSERT"), std::string::npos);
    secStepper.Press(kL2);
    // State 3 (one transition), state 5 (inserted at once), state 6 (leaves for SEC F-PLN).
    secStepper.Step();
    secStepper.Step();
    EXPECT_EQ(sec.GetState(), CDeparturePage::Inserted);
    EXPECT_EQ(secStepper.Step(), 78u);
    EXPECT_EQ(CountOfKind(SID_WAYPOINT), 3) << Kinds();
    EXPECT_EQ(record->Ils.IlsTuned, 0);
}

TEST_F(CDeparturePageTest, InsertedChoiceLoadsBackGreenOnAFreshEntry)
{
    ChooseRunway27LAndFirstSid(stepper);
    stepper.Press(kR6);
    stepper.Step();
    // The selection is emptied as a new flight plan would, then the page is entered again.
    departures.InitSelectionLevels(1);
    Enter(stepper);
    EXPECT_EQ(Data(0), "ILS27L   BPK7F      NONE");
    for (int column : {0, 9, 20}) {
        EXPECT_EQ(DataColour(0, column), McduColourCode::Green) << column;
    }
    for (int entry = 0; entry < 4; ++entry) {
        EXPECT_EQ(record->DepartureSelection[entry].Active, 1) << entry;
    }
    EXPECT_EQ(record->TakeOffApproachType, 0);
}

TEST_F(CDeparturePageTest, WithoutCityPairOnlyTitleLabelsAndSelectionLineShow)
{
    CityPairEntered(*record) = 0;
    Enter(stepper);
    EXPECT_EQ(departures.GetState(), CDeparturePage::NoCityPair);
    EXPECT_EQ(Screen().Title.Text(), "  DEPARTURES FROM       ");
    EXPECT_EQ(Label(0), "RNY       SID      TRANS");
    EXPECT_EQ(Data(0), "----     ----      ---- ");
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(Trimmed(Data(row)), "") << row;
        EXPECT_EQ(Trimmed(Label(row)), "") << row;
    }
    EXPECT_EQ(stepper.Press(kL6), CDeparturePage::kActiveId);
}

TEST_F(CDeparturePageTest, OutOfRangeSidAndTransitionNumbersLogAndInsertNothing)
{
    Enter(stepper);
    stepper.Press(kL5);
    const int32_t before = manager->GetWayPointCount();
    LogCapture log;
    EXPECT_FALSE(departures.GetSid(-1, 0));
    EXPECT_FALSE(departures.GetSid(departures.GetProcedureCount(), 0));
    EXPECT_FALSE(departures.GetSid(0, 1));
    EXPECT_FALSE(departures.GetSid(0, -1));
    const std::string text = log.Text();
    EXPECT_NE(text.find("CDeparturePage::GetSid -> Selection negative"), std::string::npos);
    EXPECT_NE(text.find("CDeparturePage::GetSid -> Selection over limits"), std::string::npos);
    EXPECT_NE(text.find("CDeparturePage::GetSid -> Trans selection over limits"), std::string::npos);
    EXPECT_EQ(manager->GetWayPointCount(), before);
    // A SID key below the list's end chooses nothing either.
    stepper.Press(kL5);  // two SIDs only
    EXPECT_EQ(departures.GetState(), CDeparturePage::SidList);
}

TEST_F(CDeparturePageTest, AMissingSidFileShowsNoSidsAndOffersNoneOfAnEarlierRead)
{
    Enter(stepper);
    stepper.Press(kL5);
    ASSERT_EQ(departures.GetProcedureCount(), 2);
    stepper.Press(kL6);
    SetSidFile(navFolder.Path("missing.dat"));
    LogCapture log;
    stepper.Press(kL3);  // ILS27R: another runway, read again
    EXPECT_EQ(Label(2).substr(4, 16), "  NO SID AVAILAB");
    EXPECT_EQ(Label(1).substr(4, 19), "  NO SIDS AVAILABLE");
    EXPECT_EQ(departures.GetProcedureCount(), 0);
    EXPECT_TRUE(departures.HasNoSids());
    EXPECT_NE(log.Text().find("missing.dat"), std::string::npos);
    stepper.Idle();
    EXPECT_EQ(Label(1).substr(0, 4), "NO S");
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(Data(row)[0], ' ') << row;
    }
    stepper.Press(kL2);
    EXPECT_EQ(departures.GetState(), CDeparturePage::SidList);
}

TEST_F(CDeparturePageTest, PerfTakeOffShowsTheDepartureRunway)
{
    Enter(stepper);
    stepper.Press(kL5);
    TakeOffPage takeOff;
    ASSERT_TRUE(takeOff.Initialise(shared.Get(), InitRecord(0))) << takeOff.GetErrorText();
    McduPageStepper<TakeOffPage> perf{takeOff, *record, 0, 18};
    perf.ComeFrom(28);
    perf.Step();
    // The three columns of the RWY field hold the runway name without its kind.
    EXPECT_EQ(Data(0).substr(21, 3), "27L") << Data(0);
}

// ---- Through the page manager ----

class CDeparturePageManagedTest : public McduManagedPageKit {
protected:
    void SetUp() override
    {
        McduManagedPageKit::SetUp();
        for (CRouteManager* plan : {manager.get(), secManager.get()}) {
            plan->ClearFlightPlan();
            plan->AddOriginWayPoint("EGLL");
            plan->AddDestinationAirport("LFPG");
        }
        for (RoutePageInterface* r : {record.get(), secRecord.get()}) {
            SafeCopy(r->OriginIdent, "EGLL", sizeof(r->OriginIdent));
            CityPairEntered(*r) = 1;
        }
    }
};

TEST_F(CDeparturePageManagedTest, IdsTwentyEightAndEightyRunTheDeparturePages)
{
    for (const uint32_t id : {CDeparturePage::kActiveId, CDeparturePage::kSecondaryId}) {
        Show(id);
        EXPECT_EQ(TitleLine(), "  DEPARTURES FROM EGLL  ") << id;
        EXPECT_EQ(mcdu[0]->GetCurrentPageId(), id);
    }
    // L6 on the runway list of SEC DEPARTURES leads to SEC F-PLN.
    Press(kL6);
    EXPECT_EQ(mcdu[0]->GetCurrentPageId(), 78u);
}

TEST_F(CDeparturePageManagedTest, TheFlightPlanResetClearsTheDepartureLists)
{
    Show(CDeparturePage::kActiveId);
    Press(kL5);
    EXPECT_EQ(DataLine(0).substr(0, 6), "ILS27L");
    mcdu[0]->ResetFlightPlanEntries();
    EXPECT_EQ(CityPairEntered(*record), 0);
    // The page starts again from state 0: without the city pair it shows no list.
    Idle();
    EXPECT_EQ(Trimmed(DataLine(1)), "");
    EXPECT_EQ(Trimmed(LabelLine(1)), "");
}

} // namespace
