// The AIRWAYS page over a plan north along 1E (W0 at 51.0N, W1 revised at 51.2N, ..., EGLL) and a
// small invented airways file: AW1 east from W1 through AAA, BBB, CCC; AW2 south through BBB,
// which the intercept file names as the crossing; AW3 and AW7 that only meet AW1 between BBB and
// CCC (the page computes "PDXn"); AW4 parallel to AW1; AW5 north from W1 and AW6 across it with
// both points on one latitude. One case runs on the sample data of assets/navdata.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/AirwaysPage.h"
#include "fmgs/route/CWayPoint.h"
#include "support/McduPageStepper.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t kOwnId = 43;
constexpr uint32_t kSecId = 104;
constexpr uint32_t kLatRevId = 35;

const char* const kAirways =
    "Airways: region,airway,sequence,point,latitude,longitude,lower,upper,type,level\n"
    "EUR,AW1,10,W1,51.2,1.0,FL245,FL460,FIX,high\n"
    "EUR,AW1,20,AAA,51.2,1.5,FL245,FL460,FIX,high\n"
    "EUR,AW1,30,BBB,51.2,2.0,FL245,FL460,FIX,high\n"
    "EUR,AW1,40,CCC,51.2,2.5,FL245,FL460,FIX,high\n"
    "EUR,AW2,10,NNN,52.0,2.0,FL245,FL460,FIX,high\n"
    "EUR,AW2,20,BBB,51.2,2.0,FL245,FL460,FIX,high\n"
    "EUR,AW2,30,SSS,50.5,2.0,FL245,FL460,FIX,high\n"
    "EUR,AW3,10,TOPAA,52.0,2.1,FL245,FL460,FIX,high\n"
    "EUR,AW3,20,QONE,51.6,2.2,FL245,FL460,FIX,high\n"
    "EUR,AW3,30,QTWO,50.8,2.3,FL245,FL460,FIX,high\n"
    "EUR,AW3,40,QTRE,50.4,2.4,FL245,FL460,FIX,high\n"
    "EUR,AW4,10,PAONE,51.5,1.0,FL245,FL460,FIX,high\n"
    "EUR,AW4,20,PATWO,51.5,3.0,FL245,FL460,FIX,high\n"
    "EUR,AW5,10,W1,51.2,1.0,FL245,FL460,FIX,high\n"
    "EUR,AW5,20,NA,51.6,1.0,FL245,FL460,FIX,high\n"
    "EUR,AW5,30,NB,52.0,1.0,FL245,FL460,FIX,high\n"
    "EUR,AW6,10,EA,51.8,0.5,FL245,FL460,FIX,high\n"
    "EUR,AW6,20,EB,51.8,1.5,FL245,FL460,FIX,high\n"
    "EUR,AW7,10,MA,51.6,2.25,FL245,FL460,FIX,high\n"
    "EUR,AW7,20,MB,50.8,2.25,FL245,FL460,FIX,high\n";

const char* const kIntercepts =
    "Version=2\n"
    "; airway|region|sequence|crossing airway|sequence|point|latitude|longitude\n"
    "AW1|EUR|30|AW2|20|BBB|51.2|2.0\n"
    "AW2|EUR|20|AW1|30|BBB|51.2|2.0\n";

class AirwaysPageTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        CMcduBasePage::ResetEntryCounters();
        AddPlanToEgll();
        record->LateralRevisionSlot = 1;
        record->CityPairDirection = 4;
        navFolder.Write("Airways.dat", kAirways);
        navFolder.Write("AirwaysIntercept.dat", kIntercepts);
        UseFiles(navFolder.Path("Airways.dat"), navFolder.Path("AirwaysIntercept.dat"));
        InitialisePage(airwaysPage);
        stepper.ComeFrom(kLatRevId);
        stepper.Idle();
    }
    void UseFiles(const std::string& airways, const std::string& intercepts)
    {
        SafeCopy(shared->control.AirwaysFile, airways.c_str(), sizeof(shared->control.AirwaysFile));
        SafeCopy(shared->control.AirwaysInterceptFile, intercepts.c_str(), sizeof(shared->control.AirwaysInterceptFile));
    }
    std::string Via(int row) const { return record->AirwayRows[row].ViaText; }
    std::string To(int row) const { return record->AirwayRows[row].ToText; }
    // The plan's idents from the slot, with the airway label of each temporary waypoint.
    std::string Plan(int32_t from = 0)
    {
        std::string names;
        for (int32_t slot = from; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            names += point->GetName();
            if (point->IsTemporary()) {
                names += std::string("(") + point->Record().airway + ")";
            }
            names += " ";
        }
        return names;
    }

    // The key pressed with the scratchpad text, then the screen that the next cycle draws alone.
    McduDecodedScreen ScreenAfter(uint32_t key, const char* text)
    {
        stepper.Press(key, text);
        ClearScreen();
        stepper.Idle();
        return Screen();
    }

    AirwaysPage airwaysPage;
    McduPageStepper<AirwaysPage> stepper{airwaysPage, *record, 0, kOwnId};
};

TEST_F(AirwaysPageTest, TitleLabelsAndTheRowsAsTheyFill)
{
    const McduDecodedScreen empty = Screen();
    EXPECT_EQ(empty.Title.Text(), "    AIRWAYS FROM  W1    ");
    EXPECT_EQ(empty.Title.ColourAt(4), McduColourCode::White);
    EXPECT_EQ(empty.Title.ColourAt(18), McduColourCode::Green);
    EXPECT_EQ(LabelText(0, 0, 3), "VIA");
    EXPECT_EQ(DataText(0, 0, 5), "[   ]");
    EXPECT_EQ(empty.Data[0].ColourAt(0), McduColourCode::Cyan);
    EXPECT_EQ(Trimmed(DataText(5, 0, 25)), "<RETURN");

    const McduDecodedScreen one = ScreenAfter(1, "AW1");
    EXPECT_EQ(DataText(0, 0, 3), "AW1");
    EXPECT_EQ(one.Data[0].ColourAt(0), McduColourCode::Green);
    EXPECT_EQ(LabelText(0, 18, 2), "TO");
    EXPECT_EQ(DataText(0, 17, 5), "[   ]");
    EXPECT_FALSE(one.Data[0].LargeAt(17));
    EXPECT_EQ(DataText(1, 0, 5), "[   ]");

    // The file's crossing is row 0's TO, small: the pilot did not enter it.
    const McduDecodedScreen two = ScreenAfter(2, "AW2");
    EXPECT_EQ(DataText(0, 17, 3), "BBB");
    EXPECT_EQ(two.Data[0].ColourAt(17), McduColourCode::Cyan);
    EXPECT_FALSE(two.Data[0].LargeAt(17));
    EXPECT_EQ(DataText(1, 0, 3), "AW2");
    EXPECT_EQ(DataText(2, 0, 5), "[   ]");

    const McduDecodedScreen inserted = ScreenAfter(8, "SSS");
    EXPECT_EQ(DataText(1, 17, 3), "SSS");
    EXPECT_TRUE(inserted.Data[1].LargeAt(17));
    EXPECT_EQ(DataText(2, 0, 5), "     ");
    EXPECT_EQ(DataText(5, 0, 24), "<-ERASE          INSERT*");
    EXPECT_EQ(inserted.Data[5].ColourAt(0), McduColourCode::Amber);
}

TEST_F(AirwaysPageTest, ANamedCrossingJoinsTheAirwaysWithoutAComputedFix)
{
    stepper.Press(1, "AW1");
    stepper.Press(2, "AW2");
    EXPECT_EQ(Via(0), "AW1");
    EXPECT_EQ(To(0), "BBB");
    EXPECT_EQ(Via(1), "AW2");
    EXPECT_EQ(airwaysPage.GetRow(1).InterceptComputed, 0);
    EXPECT_STREQ(airwaysPage.GetRow(1).StartFix, "BBB");
    EXPECT_EQ(stepper.Press(8, "SSS"), kOwnId);
    EXPECT_EQ(Plan(), "W0 W1 AAA(AW1) BBB(AW1) SSS(AW2) W2 W3 EGLL ");
    EXPECT_EQ(record->TempFlightPlanPending, 1);
    EXPECT_TRUE(airwaysPage.AreAirwaysInserted());
    EXPECT_EQ(airwaysPage.GetLastToRow(), 1);
}

TEST_F(AirwaysPageTest, AirwaysThatOnlyMeetGoInFlyingOrderThroughTheComputedFix)
{
    LogCapture log;
    stepper.Press(1, "AW1");
    stepper.Press(2, "AW3");
    const AirwaysPage::RowRecord& row = airwaysPage.GetRow(1);
    EXPECT_EQ(row.InterceptComputed, 1);
    EXPECT_STREQ(row.ComputedFixName, "PDX1");
    EXPECT_NEAR(row.InterceptLatitude, 51.2, 1e-9);
    EXPECT_NEAR(row.InterceptLongitude, 2.25, 1e-9);
    EXPECT_EQ(To(0), "PDX1");
    EXPECT_STREQ(airwaysPage.GetRow(0).ExitFix, "BBB");
    EXPECT_STREQ(row.StartFix, "QTWO");  // southbound: the point with the smaller latitude
    stepper.Press(8, "QTRE");
    EXPECT_EQ(Plan(), "W0 W1 AAA(AW1) BBB(AW1) PDX1( ) QTWO(AW3) QTRE(AW3) W2 W3 EGLL ");
    const CWayPoint* pdx = manager->GetWayPoint(4);
    EXPECT_NEAR(pdx->GetLat(), 51.2, 1e-9);
    EXPECT_NEAR(pdx->GetLong(), 2.25, 1e-9);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Inserting QTWO into slot 2"), std::string::npos);
    EXPECT_NE(text.find("Inserting PDX1 into slot 2"), std::string::npos);
    EXPECT_NE(text.find("Inserting BBB into slot 3"), std::string::npos);
}

struct StartFixCase {
    const char* crossing;  // the second airway
    uint32_t code;         // city-pair direction
    const char* start;     // its start fix
};

TEST_F(AirwaysPageTest, TheComputedRowStartsAtThePointTowardsTheDestination)
{
    // AW3: QONE 51.6N 2.2E, QTWO 50.8N 2.3E; AW7 on one meridian; AW6 (across AW5) on one latitude.
    const std::vector<StartFixCase> cases = {
        {"AW3", 0, "QONE"}, {"AW3", 1, "QONE"}, {"AW3", 7, "QONE"}, {"AW3", 2, "QTWO"}, {"AW3", 3, "QTWO"},
        {"AW3", 4, "QTWO"}, {"AW3", 5, "QTWO"}, {"AW3", 6, "QONE"}, {"AW3", 8, ""},
        {"AW7", 2, "MB"},   {"AW7", 6, "MA"},   {"AW6", 0, "EB"},   {"AW6", 1, "EB"},   {"AW6", 7, "EB"},
        {"AW6", 3, "EA"},   {"AW6", 4, "EA"},   {"AW6", 5, "EA"},
    };
    for (const StartFixCase& c : cases) {
        AirwaysPage page;
        InitialisePage(page);
        McduPageStepper<AirwaysPage> fresh{page, *record, 0, kOwnId};
        fresh.ComeFrom(kLatRevId);
        record->CityPairDirection = c.code;
        fresh.Press(1, std::string(c.crossing) == "AW6" ? "AW5" : "AW1");
        fresh.Press(2, c.crossing);
        EXPECT_EQ(page.GetRow(1).InterceptComputed, 1) << c.crossing;
        EXPECT_STREQ(page.GetRow(1).StartFix, c.start) << c.crossing << " code " << c.code;
        EXPECT_STREQ(page.GetRow(0).ExitFix, std::string(c.crossing) == "AW6" ? "NA" : "BBB");
    }
}

TEST_F(AirwaysPageTest, RefusedEntries)
{
    // Row 2 needs row 1's VIA: refused without a message.
    stepper.Press(1, "AW1");
    stepper.Press(3, "AW2");
    EXPECT_EQ(record->AirwayRows[2].ViaSet, 0);
    EXPECT_EQ(PendingText(), "");
    // An airway that does not hold the revised waypoint, a TO off the last airway.
    stepper.Press(1, "AW2");
    EXPECT_EQ(record->AirwayRows[0].ViaSet, 0);
    EXPECT_EQ(PendingText(), "AWY/WPT MISMATCH");
    stepper.Press(1, "AW1");
    CMessages::ResetType1Showing();
    record->TypeOneRequests[0] = TypeOneRequestBlock{};
    stepper.Press(7, "SSS");
    EXPECT_EQ(PendingText(), "AWY/WPT MISMATCH");
    EXPECT_EQ(record->AirwayRows[0].ToSet, 0);
    EXPECT_FALSE(airwaysPage.AreAirwaysInserted());
    // A parallel airway and one not in the file have no intercept.
    for (const char* airway : {"AW4", "AW99"}) {
        CMessages::ResetType1Showing();
        record->TypeOneRequests[0] = TypeOneRequestBlock{};
        stepper.Press(2, airway);
        EXPECT_EQ(record->AirwayRows[1].ViaSet, 0) << airway;
        EXPECT_EQ(PendingText(), "NO INTERCEPT FOUND") << airway;
    }
    EXPECT_EQ(Plan(), "W0 W1 W2 W3 EGLL ");
}

TEST_F(AirwaysPageTest, KeysOnceInsertedAndLeavingThePage)
{
    stepper.Press(1, "AW1");
    stepper.Press(2, "AW2");
    stepper.Press(7, "BBB");
    EXPECT_EQ(Plan(), "W0 W1 AAA(AW1) BBB(AW1) W2 W3 EGLL ");
    // L1 and R2 to R5 take nothing now; L2 and R1 still act.
    stepper.Press(1, "AW5");
    EXPECT_EQ(Via(0), "AW1");
    stepper.Press(8, "SSS");
    EXPECT_EQ(record->AirwayRows[1].ToSet, 0);
    stepper.Press(7, "AAA");
    EXPECT_EQ(To(0), "AAA");
    stepper.Press(2, "AW3");
    EXPECT_EQ(Via(1), "AW3");

    // L6 resets the rows and stays; the temporary waypoints stay in the plan.
    const std::string plan = Plan();
    EXPECT_EQ(stepper.Press(6), kOwnId);
    EXPECT_EQ(record->AirwayRows[0].ViaSet, 0);
    EXPECT_FALSE(airwaysPage.AreAirwaysInserted());
    EXPECT_EQ(Plan(), plan);
    // L6 again leaves for the page before; coming back shows empty rows.
    stepper.Press(1, "AW1");
    EXPECT_EQ(stepper.Press(6), 1u);
    stepper.ComeFrom(26);
    ClearScreen();
    stepper.Idle();
    EXPECT_EQ(record->AirwayRows[0].ViaSet, 0);
    EXPECT_EQ(DataText(0, 0, 5), "[   ]");
    EXPECT_EQ(Plan(), plan);
}

TEST_F(AirwaysPageTest, InsertMakesTheLegsPermanent)
{
    stepper.Press(1, "AW1");
    stepper.Press(7, "BBB");
    EXPECT_EQ(stepper.Press(12), 1u);
    EXPECT_EQ(record->TempFlightPlanPending, 0);
    EXPECT_EQ(Plan(), "W0 W1 AAA BBB W2 W3 EGLL ");
}

TEST_F(AirwaysPageTest, TheSecondaryPlanInsertsAtOnce)
{
    AirwaysPage secPage;
    InitialisePage(secPage, true);
    McduPageStepper<AirwaysPage> sec{secPage, *record, 0, kSecId};
    sec.ComeFrom(82);
    sec.Press(1, "AW1");
    sec.Press(7, "BBB");
    EXPECT_EQ(Plan(), "W0 W1 AAA BBB W2 W3 EGLL ");
    EXPECT_EQ(record->TempFlightPlanPending, 0);
    ClearScreen();
    sec.Idle();
    EXPECT_EQ(Trimmed(DataText(5, 0, 25)), "<RETURN");
    EXPECT_EQ(sec.Press(6), 78u);
}

TEST_F(AirwaysPageTest, TheSampleAirwaysFromLondonToFrankfurt)
{
    UseFiles(Folder() + "/Airways.dat", Folder() + "/AirwaysIntercept.dat");
    manager->ClearFlightPlan();
    Add(Record("EGLL", FIRST_WAYPOINT, 51.4706, -0.4619));
    Add(Record("LON", STANDARD_WAYPOINT, 51.4872, -0.4672));
    Add(Record("EDDF", END_WAYPOINT, 50.0333, 8.5706));
    // The crossing nearest the destination of the intercept file's two.
    stepper.ComeFrom(kLatRevId);
    stepper.Press(1, "UL9");
    stepper.Press(2, "UL607");
    EXPECT_EQ(To(0), "KONAN");
    stepper.Press(8, "FFM");
    EXPECT_EQ(Plan(), "EGLL LON OCK(UL9) BIG(UL9) DET(UL9) DVR(UL9) KONAN(UL9) FFM(UL607) EDDF ");
}

} // namespace
