// The ALTERNATE page's list operations on one page object over a plan EGLL to LFPG with the
// sample airports: the take-over of the requested alternate, track, distance, extra fuel and time
// to LFPO, the temporary selection and ERASE, NO ALTN, the other alternate's distance, the screen
// parts of the list and the company route for the alternate.
#include "fmgs/mcdu/McduPlanKit.h"

#include "fmgs/mcdu/fplan/CAlternatePage.h"
#include "support/LogCapture.h"

#include <string>

namespace {

// List index of the alternate that the crew enters by ident, called entry 6 in the remarks below.
constexpr int32_t kOther = CAlternatePage::kOtherAlternate;
// The destination waypoint, the end of route record and the GetDestination check share these
// values.
constexpr double kDeGaulleLatitude = 49.0097;
constexpr double kDeGaulleLongitude = 2.5479;

// Fixture that calls the page's operations directly, without the page manager. Tests set fields of
// the shared record by hand, call one operation, then check the record, the route, the log or the
// screen. Since no page cycle runs here, a test has to make the calls in the order it needs: enter
// the ident, copy the entry into AlternateTemp, then insert.
class CAlternatePageListTest : public McduPlanKit {
protected:
    void SetUp() override
    {
        McduPlanKit::SetUp();
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(alternate.Initialise(shared.Get(), InitRecord(0))) << alternate.GetErrorText();
        Add(Record("EGLL", STANDARD_WAYPOINT, 51.4706, -0.4619));
        Add(Record("LFPG", END_WAYPOINT, kDeGaulleLatitude, kDeGaulleLongitude));
        Add(Record("", END_OF_ROUTE_WAYPOINT, kDeGaulleLatitude, kDeGaulleLongitude));
        // The end waypoint is set directly, because this SetUp runs no route update that would
        // take it from the plan.
        manager->SetEndWayPoint(Record("LFPG", END_WAYPOINT, kDeGaulleLatitude, kDeGaulleLongitude));
        for (AlternateEntry& entry : record->AlternateList) {
            // Index 0 is a real airport, EGLL, so an empty entry must hold -1.
            entry.AirportIndex = -1;
        }
        // Comes after the plan is complete; the sample route fixture repeats the call when it has
        // replaced the plan.
        alternate.ReInitialiset();
    }
    // LFPO as the other alternate, entered on 3L.
    void EnterOrly() { alternate.EnterAlternateIdent(3, "LFPO"); }
    // Screen rows count from 0 but line keys from 1, so the entry made on 3L is drawn in Row(2).
    std::string Row(int row) const { return Screen().Data[row].Text(); }
    std::string Label(int row) const { return Screen().Labels[row].Text(); }
    // The length is bounded by the field, so five characters without a terminator can be read as
    // well.
    static std::string Text(const char (&field)[5]) { return std::string(field, strnlen(field, sizeof(field))); }
    // The title, the prompts and the alternate's ident drawn alone.
    void ShowHeading()
    {
        ClearScreen();
        alternate.ShowTitle();
        alternate.ShowPrompts();
        alternate.ShowAlternateIdent();
    }
    // Empties the whole request block, so that a later PendingText check cannot pass on an earlier
    // message.
    void ClearMessages() { record->TypeOneRequests[0] = TypeOneRequestBlock{}; }
    // Counts the waypoints of the alternate part. A plain alternate gives 3: its origin, the
    // alternate and the end marker. Points of an alternate route add to that.
    int32_t AlternateKinds() const
    {
        int32_t n = 0;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            const int32_t kind = manager->GetWayPoint(slot)->GetType();
            n += kind == ALTN_ORIGIN_WAYPOINT || kind == ALTERNATE_WAYPOINT || kind == END_OF_ALTN_RTE_WPT ||
                 kind == ALTNRTE;
        }
        return n;
    }

    CAlternatePage alternate;
};

TEST_F(CAlternatePageListTest, TheIdentStoreCopiesFourCharactersAndTheDestination)
{
    // A wrong value beforehand shows that the call itself writes LFPG.
    HeapSimRecord::SetText(record->AlternateFromIdent, "XXXX");
    // Five characters fill the field and leave no terminator. The store keeps four and ends them
    // with a zero, which is why the check compares all five bytes.
    std::memcpy(record->RequestedAlternate, "ABCDE", 5);
    alternate.StoreAlternateIdent();
    EXPECT_EQ(std::string(record->AlternateIdent, 5), std::string("ABCD\0", 5));
    EXPECT_EQ(Text(record->AlternateFromIdent), "LFPG");
    EXPECT_DOUBLE_EQ(alternate.GetDestination().lat, kDeGaulleLatitude);
}

TEST_F(CAlternatePageListTest, TrackDistanceExtraFuelAndTimeOfASampleAirportFromTheDestination)
{
    EnterOrly();
    // A reference, so the checks below see later changes to the entry, while the copy taken
    // further down keeps the old values.
    const AlternateEntry& other = record->AlternateList[kOther];
    EXPECT_EQ(Text(other.Ident), "LFPO");
    // The airport's position in the sample airports, not its place in the alternate list; both
    // happen to be 6.
    EXPECT_EQ(other.AirportIndex, 6);
    EXPECT_EQ(other.Selectable, 1);
    EXPECT_DOUBLE_EQ(other.Latitude, 48.7233);
    // The database elevation of 291 ft is kept in metres, about 88.7.
    EXPECT_NEAR(other.Elevation, 291 * 0.3048, 1e-6);
    // South-south-west, 18 NM; 35 kg per NM; 18 NM at 180 m/s.
    EXPECT_EQ(other.Track, 201);
    EXPECT_EQ(other.Distance, 18);
    EXPECT_DOUBLE_EQ(other.ExtraFuel, 630.0);
    // 18 NM are 33336 m, and 33336 / 180 gives 185.2, reported as 185 seconds.
    EXPECT_EQ(alternate.GetTime(kOther), 185);

    // Unknown idents and other lengths leave entry 6; other keys do nothing.
    const AlternateEntry before = other;
    ClearMessages();
    alternate.EnterAlternateIdent(3, "ZZZZ");
    EXPECT_EQ(PendingText(), "ZZZZ NOT IN DATA BASE");
    for (const char* ident : {"LFP", "LFPGX", "EGLLLL"}) {
        alternate.EnterAlternateIdent(3, ident);
    }
    // The list count is still 0 here, so 4L is the wrong key; with a count of 2 the next call
    // makes 3L the wrong one.
    alternate.EnterAlternateIdent(4, "EGKK");
    record->AlternateCount = 2;
    alternate.EnterAlternateIdent(3, "EGKK");
    EXPECT_EQ(Text(other.Ident), Text(before.Ident));
    EXPECT_EQ(other.Distance, before.Distance);
    // With 2 to 5 listed alternates the entry is on 4L; a count outside 0..5 counts as none.
    alternate.EnterAlternateIdent(4, "EGKK");
    EXPECT_EQ(Text(other.Ident), "EGKK");
    record->AlternateCount = 7;
    alternate.EnterAlternateIdent(4, "EGLL");
    EXPECT_EQ(Text(other.Ident), "EGKK");
    alternate.EnterAlternateIdent(3, "EGLL");
    EXPECT_EQ(Text(other.Ident), "EGLL");
    // A valid entry can hold index 0, so code that tests for an airport must compare against -1
    // and not against 0.
    EXPECT_EQ(other.AirportIndex, 0);
}

TEST_F(CAlternatePageListTest, BadIndexesAndEmptyEntriesAreLoggedAndChangeNothing)
{
    LogCapture log;
    const AlternateEntry first = record->AlternateList[0];
    // The values just outside the list on either side; the last valid index is 6.
    for (const int32_t i : {-1, 7}) {
        alternate.GetTrack(i);
        alternate.GetDistance(i);
        alternate.GetExtra(i);
        alternate.SetTmpSelected(i);
        EXPECT_EQ(alternate.GetTime(i), 0);
    }
    // Index 0 is within the list but its entry has no airport, which gives a different message
    // from a bad index.
    alternate.GetTrack(0);
    alternate.GetDistance(0);
    alternate.SetTmpSelected(0);
    // Erasing goes back to the entry named in the save block, so that stored index is range
    // checked too.
    record->AlternateSave.Index = 9;
    alternate.PerformErrase();
    const std::string text = log.Text();
    for (const char* line : {"CAlternatePage::GetTrack->BadIndex 7", "CAlternatePage::GetDistance->BadIndex -1",
                             "CAlternatePage::GetExtra->BadIndex 7", "CAlternatePage::SetTmpSelected->BadIndex -1",
                             "CAlternatePage::GetTrack->Cant Find Airport for index 0",
                             "CAlternatePage::GetDistance->Cant Find Airport for index 0",
                             "CAlternatePage::SetTmpSelected->No Altnt Airport for this Index 0",
                             "CAlternatePage::PerformErrase->BadIndex 9"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(record->AlternateList[0].Track, first.Track);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kNoAlternate);
}

TEST_F(CAlternatePageListTest, ATemporarySelectionAndItsEraseRestoreTheBlock)
{
    EnterOrly();
    // AlternateTemp and its index hold the current choice and have to be filled before
    // PerformInsert, which makes LFPO the alternate to fall back to.
    record->AlternateTemp = record->AlternateList[kOther];
    record->AlternateTempIndex = kOther;
    alternate.PerformInsert();
    // EGKK listed as entry 1, selected for a moment.
    AlternateEntry& listed = record->AlternateList[1];
    // Entering an ident only fills entry 6, so a listed entry is written by hand. The ident and a
    // valid airport index are enough to make it selectable.
    SafeCopy(listed.Ident, "EGKK", sizeof(listed.Ident));
    listed.AirportIndex = 1;
    alternate.SetTmpSelected(1);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kTemporary);
    EXPECT_EQ(Text(record->AlternateIdent), "EGKK");
    EXPECT_EQ(record->AlternateTempIndex, 1U);
    // The save block remembers entry 6, the alternate in use before this selection.
    EXPECT_EQ(record->AlternateSave.Index, static_cast<uint32_t>(kOther));
    EXPECT_EQ(record->AlternateSelected, 1);
    // The entry in use cannot be chosen again, while the one it replaced can. ERASE swaps the two
    // flags back.
    EXPECT_EQ(listed.Selectable, 0);
    EXPECT_EQ(record->AlternateList[kOther].Selectable, 1);

    // Spoils the live entry after the save copy was taken. Getting 18 back proves that ERASE
    // restores the contents and does not merely reselect the entry.
    record->AlternateList[kOther].Distance = 999;
    alternate.PerformErrase();
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kInserted);
    EXPECT_EQ(Text(record->AlternateIdent), "LFPO");
    EXPECT_EQ(record->AlternateTempIndex, static_cast<uint32_t>(kOther));
    EXPECT_EQ(Text(record->AlternateTemp.Ident), "LFPO");
    // Entry 6 comes back from the save copy.
    EXPECT_EQ(record->AlternateList[kOther].Distance, 18);
    EXPECT_EQ(record->AlternateList[kOther].Selectable, 0);
    EXPECT_EQ(listed.Selectable, 1);

    // A saved entry without an airport: NONE and no alternate.
    record->AlternateSave.Index = 2;
    alternate.PerformErrase();
    EXPECT_EQ(Text(record->AlternateIdent), "NONE");
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kNoAlternate);
    EXPECT_EQ(record->AlternateList[2].Selectable, 1);
}

TEST_F(CAlternatePageListTest, NoAltnClearsTheListAndDeletesTheAlternateRoute)
{
    EnterOrly();
    record->AlternateTemp = record->AlternateList[kOther];
    alternate.PerformInsert();
    // The alternate's origin, the alternate itself and the end marker.
    ASSERT_EQ(AlternateKinds(), 3);
    // Not selectable before the NO ALTN line offered it.
    alternate.SelectNoAltn(4);
    EXPECT_EQ(AlternateKinds(), 3);
    // Drawing the line also sets the selectable flag, so SelectNoAltn has an effect only after
    // ShowNoAltn has run.
    alternate.ShowNoAltn();
    EXPECT_EQ(Row(3).substr(0, 9), "<-NO ALTN");
    ASSERT_EQ(alternate.IsNoAltnSelectable(), 1);
    // With no listed alternates the line belongs to 4L, so 3L changes nothing.
    alternate.SelectNoAltn(3);
    EXPECT_EQ(AlternateKinds(), 3);
    alternate.SelectNoAltn(4);
    EXPECT_EQ(AlternateKinds(), 0);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kNoAlternate);
    // The whole list is emptied, the other alternate in entry 6 included.
    for (const AlternateEntry& entry : record->AlternateList) {
        EXPECT_EQ(entry.AirportIndex, -1);
        EXPECT_EQ(entry.Ident[0], '\0');
    }
    // No alternate: " NO ALTN", NONE in use, nothing inserted.
    ClearScreen();
    // Drawing with no alternate in use also writes the record: it stores NONE, resets the inserted
    // flag and withdraws the offer.
    alternate.ShowNoAltn();
    EXPECT_EQ(Row(3).substr(0, 8), " NO ALTN");
    EXPECT_EQ(Text(record->AlternateIdent), "NONE");
    EXPECT_EQ(record->AlternateInserted, 0);
    EXPECT_EQ(alternate.IsNoAltnSelectable(), 0);
    // With 2 to 5 listed alternates the line is row 5 and the key 5L.
    record->AlternateCount = 2;
    // NO ALTN has just reset the status; setting it back to inserted is enough for the line to be
    // offered again, without a route.
    record->AlternateStatus = CAlternatePage::kInserted;
    ClearScreen();
    alternate.ShowNoAltn();
    EXPECT_EQ(Row(4).substr(0, 9), "<-NO ALTN");
    alternate.SelectNoAltn(4);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kInserted);
    alternate.SelectNoAltn(5);
    EXPECT_EQ(record->AlternateStatus, CAlternatePage::kNoAlternate);
}

TEST_F(CAlternatePageListTest, TheOtherAlternatesDistanceEntry)
{
    LogCapture log;
    // Without an airport in entry 6 nothing is read.
    alternate.CheckOtherAltnDist(9, "150");
    EXPECT_EQ(record->AlternateList[kOther].Distance, 0);
    EnterOrly();
    struct Case {
        int32_t key;
        const char* entry;
        int16_t distance;
    };
    // The cases run in order on the same entry. 150 is accepted and then survives a distance that
    // is too small, letters and the wrong key. 99999 does not fit the 16-bit field and is limited
    // to 32767.
    for (const Case c : {Case{9, "150", 150}, Case{9, "7", 150}, Case{9, "AB", 150}, Case{10, "200", 150},
                         Case{9, "99999", 32767}}) {
        alternate.CheckOtherAltnDist(c.key, c.entry);
        EXPECT_EQ(record->AlternateList[kOther].Distance, c.distance) << c.entry;
    }
    // The extra fuel follows the limited distance, not the number typed: 35 * 32767 = 1146845 kg.
    EXPECT_DOUBLE_EQ(record->AlternateList[kOther].ExtraFuel, 35.0 * 32767);
    // Three listed alternates move the entry down one row, so key 10, refused in the table above,
    // is now the right one.
    record->AlternateCount = 3;
    alternate.CheckOtherAltnDist(10, "200");
    EXPECT_EQ(record->AlternateList[kOther].Distance, 200);
    const std::string text = log.Text();
    EXPECT_NE(text.find("CAlternatePage::CheckOtherAltnDist->Too small a distance 7"), std::string::npos);
    EXPECT_NE(text.find("CAlternatePage::CheckOtherAltnDist->Did not understand Pilot entry of AB"), std::string::npos);
}

TEST_F(CAlternatePageListTest, TheScreenPartsOfTheList)
{
    // Entry 6 is still empty, so brackets in cyan invite an entry.
    alternate.ShowOtherAltn();
    EXPECT_EQ(Label(2), "        OTHER ALTN      ");
    EXPECT_EQ(Row(2).substr(0, 5), "[   ]");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Cyan);

    EnterOrly();
    ClearScreen();
    alternate.ShowOtherAltn();
    // The arrow marks a selectable entry. The 630 kg of extra fuel appear as 0.6 thousand
    // kilograms, and the distance is padded to three digits.
    EXPECT_EQ(Row(2), "<-LFPO  201^ 0.6   018NM");
    EXPECT_EQ(Screen().Data[2].ColourAt(0), McduColourCode::Green);
    // Without the selectable flag two blanks take the place of the arrow, so the columns do not
    // shift.
    record->AlternateList[kOther].Selectable = 0;
    record->AlternateList[kOther].Distance = 1001;
    // 1001 NM at 35 kg each, shown as 35.0.
    record->AlternateList[kOther].ExtraFuel = 35035.0;
    record->AlternateCount = 4;
    ClearScreen();
    alternate.ShowOtherAltn();
    // One row lower; four digits start at column 18 and leave no room for the unit.
    EXPECT_EQ(Label(3), "        OTHER ALTN      ");
    EXPECT_EQ(Row(3), "  LFPO  201^35.0  1001  ");

    HeapSimRecord::SetText(record->AlternateIdent, "LFPO");
    HeapSimRecord::SetText(record->AlternateFromIdent, "LFPG");
    // A temporary selection is drawn in yellow and offers ERASE and INSERT in the bottom row; an
    // inserted one is green and offers RETURN.
    record->AlternateStatus = CAlternatePage::kTemporary;
    ShowHeading();
    EXPECT_EQ(Screen().Title.Text(), "  ALTERNATES            ");
    EXPECT_EQ(Row(5), "<-ERASE          INSERT*");
    EXPECT_EQ(Row(0).substr(0, 4), "LFPO");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Yellow);
    CityPairEntered(*record) = 1;
    record->AlternateStatus = CAlternatePage::kInserted;
    ShowHeading();
    EXPECT_EQ(Screen().Title.Text(), "  ALTERNATES FOR LFPG   ");
    // Column 17 is the first letter of LFPG and column 13 the first of FOR, so only the ident is
    // coloured.
    EXPECT_EQ(Screen().Title.ColourAt(17), McduColourCode::Green);
    EXPECT_EQ(Screen().Title.ColourAt(13), McduColourCode::White);
    EXPECT_EQ(Row(5), "<RETURN                 ");
    EXPECT_EQ(Screen().Data[0].ColourAt(0), McduColourCode::Green);
}

// Adds a folder of company routes and an inserted LFPO alternate to the list fixture, so that a
// named route has an alternate part to go into.
class CAlternatePageCompanyRouteTest : public CAlternatePageListTest {
protected:
    void SetUp() override
    {
        CAlternatePageListTest::SetUp();
        const std::string route =
            "<Start Of Flight Plan>\nFormat=2\nSummary=LFPG|LFPO|ALT1|\nOrigin=LFPG\nDestination=LFPO\n"
            "CrzAlt=FL100\nFltNumber=QXP22\nCostIndex=30\n"
            "Name=PON|Index=130000|Lat=49.096500|Long=2.032800|Airway=DCT\n"
            "Name=MOPAR|Index=130000|Lat=49.548600|Long=2.615600|Airway=DCT\n<End Of Flight Plan>\n";
        routes.Write("LFPG_LFPO_ALT1.Flp", route);
        // The same readable route under a title with a backslash, so that a refusal can only come
        // from the title and not from the contents.
        routes.Write("LFPG_LFPO_A\\B.Flp", route);
        std::string folder = routes.Path("");
        // The path is stored without a closing separator, in the same form as the sample folder's
        // path below.
        folder.pop_back();
        SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));
        EnterOrly();
        record->AlternateTemp = record->AlternateList[kOther];
        alternate.PerformInsert();
    }
    // Asks for a route by name and hands back the page's verdict. PageUpdate is raised first
    // because InsertCompanyRoute must clear it whether or not the route is read.
    bool Insert(const char* name)
    {
        HeapSimRecord::SetText(record->AlternateRouteName, name);
        shared->cockpit.McduScreen[0].PageUpdate = 1;
        ClearMessages();
        const bool read = alternate.InsertCompanyRoute();
        EXPECT_EQ(shared->cockpit.McduScreen[0].PageUpdate, 0) << name;
        return read;
    }
    std::string AlternateRoute()
    {
        std::string names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            const int32_t kind = manager->GetWayPoint(slot)->GetType();
            // The origin and the end marker are left out, so a plain alternate reads as its ident
            // alone and the points of a route come before it.
            if (kind == ALTNRTE || kind == ALTERNATE_WAYPOINT) {
                names += NameAt(slot) + " ";
            }
        }
        return names;
    }

    TempFolder routes;
};

TEST_F(CAlternatePageCompanyRouteTest, TheNamedRouteIsReadFromTheFolderAndInsertedAsTheAlternateRoute)
{
    ASSERT_EQ(AlternateRoute(), "LFPO ");
    EXPECT_TRUE(Insert("ALT1"));
    // The two points of the file now lie ahead of the alternate, which stays the last name.
    EXPECT_EQ(AlternateRoute(), "PON MOPAR LFPO ");
    EXPECT_EQ(PendingText(), "");
    record->AlternateRouteRequested = 1;
    alternate.ClearRouteRequest();
    EXPECT_EQ(record->AlternateRouteRequested, 0);
}

TEST_F(CAlternatePageCompanyRouteTest, AMissingOrUnsafeRouteIsReportedAndNothingInserted)
{
    LogCapture log;
    // A file that is absent is reported as NOT FOUND, one that is refused as NOT READ.
    EXPECT_FALSE(Insert("NOPE"));
    EXPECT_EQ(PendingText(), "NOPE NOT FOUND");
    // A file title that the path maker refuses is never opened.
    EXPECT_FALSE(Insert("A\\B"));
    EXPECT_EQ(PendingText(), "A\\B NOT READ");
    // A folder that does not exist.
    SafeCopy(shared->control.CompanyRoutesPath, "/nonexistent/plandor", sizeof(shared->control.CompanyRoutesPath));
    EXPECT_FALSE(Insert("ALT1"));
    EXPECT_EQ(PendingText(), "ALT1 NOT FOUND");
    // After three failed requests the plain alternate is still in place.
    EXPECT_EQ(AlternateRoute(), "LFPO ");
    const std::string text = log.Text();
    // The log lines carry the name of the route selection page, although the call goes through
    // CAlternatePage.
    EXPECT_NE(text.find("CAltnRteSelPage::AccessCompanyRoute->NOPE NOT FOUND"), std::string::npos);
    EXPECT_NE(text.find("CAltnRteSelPage::AccessCompanyRoute->A\\B NOT READ"), std::string::npos);
}

// The sample folder names a route RTE1 for EGLL/EDDF, EGLL/EHAM and EGLL/LFPG, and RTE2 only for
// EGLL/LFPG: from the destination EGLL, the route of the alternate's own city pair is inserted.
class CAlternatePageSampleRouteTest : public CAlternatePageCompanyRouteTest {
protected:
    void SetUp() override
    {
        CAlternatePageCompanyRouteTest::SetUp();
        // The inherited SetUp has already built a plan to LFPG with LFPO inserted. It is dropped
        // and rebuilt the other way round, with EGLL as the destination.
        manager->ClearFlightPlan();
        Add(Record("LFPG", STANDARD_WAYPOINT, kDeGaulleLatitude, kDeGaulleLongitude));
        Add(Record("EGLL", END_WAYPOINT, 51.4706, -0.4619));
        Add(Record("", END_OF_ROUTE_WAYPOINT, 51.4706, -0.4619));
        manager->SetEndWayPoint(Record("EGLL", END_WAYPOINT, 51.4706, -0.4619));
        alternate.ReInitialiset();
        const std::string folder = std::string(buildpaths::SourceFolder()) + "/assets/Routes";
        // Replaces the temporary folder set by the inherited SetUp.
        SafeCopy(shared->control.CompanyRoutesPath, folder.c_str(), sizeof(shared->control.CompanyRoutesPath));
    }
    // The alternate airport entered as the other alternate and its plain alternate route inserted.
    void UseAlternate(const char* ident)
    {
        alternate.EnterAlternateIdent(3, ident);
        record->AlternateTemp = record->AlternateList[kOther];
        alternate.PerformInsert();
    }
};

TEST_F(CAlternatePageSampleRouteTest, ARouteNameOfSeveralCityPairsInsertsTheAlternatesOwnRoute)
{
    struct RouteCase {
        const char* alternate;
        const char* name;
        bool read;
        const char* route;  // the alternate part after the insertion
    };
    // The cases share one plan. The last one follows an inserted route of eight points, so its
    // plain "EHAM " also shows that nothing of that route remains.
    for (const RouteCase& c : {
             RouteCase{"EHAM", "RTE1", true, "BPK LAM ABBOT LOGAN SUGOL SPY EHAM "},
             RouteCase{"EDDF", "RTE1", true, "BIG DET DVR KONAN FFM EDDF "},
             RouteCase{"LFPG", "RTE1", true, "LON OCK BIG DET DVR MOPAR PON LFPG "},
             // RTE2 exists only for EGLL/LFPG: never EHAM's alternate route.
             RouteCase{"EHAM", "RTE2", false, "EHAM "},
         }) {
        UseAlternate(c.alternate);
        ASSERT_EQ(Text(record->AlternateFromIdent), "EGLL");
        // The alternate part must be plain before the request; otherwise the points checked
        // afterwards could come from an earlier case.
        ASSERT_EQ(AlternateRoute(), std::string(c.alternate) + " ") << c.alternate;
        EXPECT_EQ(Insert(c.name), c.read) << c.alternate << " " << c.name;
        EXPECT_EQ(AlternateRoute(), c.route) << c.alternate << " " << c.name;
        EXPECT_EQ(PendingText(), c.read ? "" : std::string(c.name) + " NOT FOUND") << c.alternate;
    }
}

} // namespace
