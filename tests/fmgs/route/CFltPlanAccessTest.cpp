/*
 * Exercises the way a flight plan takes to a route file and back. SaveFlightPlan writes the plan's
 * standard waypoints; ReadFlightPlan parses a file into a list held by the reader; LoadFlightPlan
 * does the same and, on success, empties the manager's plan. The caller then lays the city pair
 * again before InsertLoadedRoute or InsertLoadedAlternate puts the list into the route. The
 * remaining tests cover path building, coordinate texts and the wrappers round the procedure
 * readers.
 */
#include "fmgs/route/CFltPlanAccess.h"

#include "RouteEditingKit.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

class CFltPlanAccessTest : public RouteEditingKit {
protected:
    static CRouteManager::ProcedureEntry Procedure(int32_t slot, const char* ident, double lat, double lon)
    {
        CRouteManager::ProcedureEntry entry{};
        entry.Slot = slot;
        SafeCopy(entry.Ident, ident, sizeof(entry.Ident));
        entry.DataBaseId = 30000;
        entry.Latitude = lat;
        entry.Longitude = lon;
        entry.Constraint = NO_CSTR;
        return entry;
    }

    // The ident becomes the waypoint's name, and the label is what a save writes as its airway.
    static CRouteManager::NamedPointEntry Point(const char* label, const char* ident, double lat, double lon)
    {
        CRouteManager::NamedPointEntry entry{};
        SafeCopy(entry.Label, label, sizeof(entry.Label));
        SafeCopy(entry.Ident, ident, sizeof(entry.Ident));
        entry.Latitude = lat;
        entry.Longitude = lon;
        return entry;
    }

    // Origin, a SID point, DVR, a point by position, BIG, a STAR point, destination.
    void SampleRoute()
    {
        // The plans here start, as INIT A keeps them, at a FIRST_WAYPOINT.
        PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
        // An ASSERT in a helper leaves only the helper, so a failed insertion is reported here
        // while the calling test goes on with a shorter plan. The slots rise from 1 to 5, each
        // point going in behind the one before.
        ASSERT_NE(manager->InsertSidWayPoint(Procedure(1, "SIDPT", 51.45, -0.3)), -1);
        ASSERT_NE(manager->InsertWayPoint(2, IdOf("DVR")), -1);
        ASSERT_NE(manager->InsertTempWayPoint(3, Point("V1", "POS01", 51.5, -0.45)), -1);
        ASSERT_NE(manager->InsertWayPoint(4, IdOf("BIG")), -1);
        ASSERT_NE(manager->InsertStarWayPoint(Procedure(5, "STRPT", 49.2, 2.3)), -1);
        manager->InsertTemporaryFlightPlan();
    }

    static std::string Read(const std::string& path)
    {
        // Binary mode keeps the bytes as they were written, so line ends are compared too. A file
        // that cannot be opened reads as empty text.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The names and kinds of the STANDARD waypoints of the plan.
    std::vector<std::string> StandardNames()
    {
        // Airports and procedure points have other types and are left out, which makes this list
        // comparable with what a save writes.
        std::vector<std::string> names;
        for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
            CWayPoint* point = manager->GetWayPoint(slot);
            if (point != nullptr && point->GetType() == STANDARD_WAYPOINT) {
                names.push_back(point->GetName());
            }
        }
        return names;
    }

    TempFolder folder;
    // Tests that load a saved file mostly make a second reader, so that the values they check can
    // come from the file only.
    std::unique_ptr<CFltPlanAccess> access = std::make_unique<CFltPlanAccess>();
};

const char kFormatOne[] = "<Start Of Flight Plan>\nFormat=1\nOrigin=EGLLX\nDestination=LFPG\n"
                          "Name=DVR|Index=%d\nName=POS|Index=130000|Lat=N51 30 00|Long=W000 27 00|Airway=UL9\n"
                          "<End Of Flight Plan>\n";

TEST_F(CFltPlanAccessTest, SaveWritesTheStandardWaypointsOnly)
{
    SampleRoute();
    const std::string path = folder.Path("route.Flp");
    ASSERT_TRUE(access->SaveFlightPlan(path.c_str(), *manager, *record, "ROUTE")) << access->GetErrorText();
    // The company routes' layout; the values the plan has not set are keys without a value.
    const std::string expected = Formatted("<Start Of Flight Plan>\nFormat=2\nSummary=EGLL|LFPG|ROUTE|\nOrigin=EGLL\n"
                                           "Destination=LFPG\nCrzAlt\nFltNumber\nCostIndex\nName=DVR|Index=%d\n"
                                           "Name=POS01|Index=130000|Lat=51.500000|Long=-0.450000|Airway= V1\n"
                                           "Name=BIG|Index=%d\n<End Of Flight Plan>\n",
                                           IdOf("DVR"), IdOf("BIG"));
    // The SID and STAR points are missing from the text on purpose. DVR and BIG are written by
    // database index alone, while the point entered by position also needs its coordinates and
    // label. The label is written behind a blank, which the reader drops again.
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(access->GetSavedCount(), 3);
    struct stat saved {};
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    // The umask can be read only by setting it, so it is set to zero and put back at once. With a
    // mask of 022 the saved file must have mode 0644, the same as a file created in the ordinary
    // way.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(saved.st_mode & 0777, 0666 & ~mask);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), {}), 1);
}

// A save never replaces a file, whatever the case of its name: the file stays as it was and
// nothing is left beside it.
TEST_F(CFltPlanAccessTest, SaveRefusesANameInUseInAnyCase)
{
    SampleRoute();
    // The second path differs from the file on disk in the case of the folder as well as the name.
    // It must be reported as a name in use and not as a folder that does not exist.
    for (const char* asked : {"Routes/MY_ROUTE.flp", "routes/my_route.Flp"}) {
        folder.Write("Routes/MY_ROUTE.flp", "old\n");
        EXPECT_FALSE(access->SaveFlightPlan(folder.Path(asked).c_str(), *manager, *record, "MY")) << asked;
        EXPECT_EQ(access->GetSaveFailure(), CFltPlanAccess::SaveFailure::NameInUse);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("Routes")), {}), 1);
        EXPECT_EQ(Read(folder.Path("Routes/MY_ROUTE.flp")), "old\n");
    }
}

TEST_F(CFltPlanAccessTest, SaveWritesPointsWithADotUnderACommaLocale)
{
    // A locale that is not installed gives a null pointer and changes nothing; the test then runs
    // under the locale in force and checks only the plain layout.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (german == nullptr) {
        german = std::setlocale(LC_NUMERIC, "de_DE");
    }
    SampleRoute();
    const std::string path = folder.Path("route.Flp");
    ASSERT_TRUE(access->SaveFlightPlan(path.c_str(), *manager, *record, "ROUTE"));
    EXPECT_NE(Read(path).find("|Lat=51.500000|Long=-0.450000|"), std::string::npos);
    // Reading is checked under the same locale, since the C library's number parsing also expects
    // the comma there and would stop at the dot, giving 51.
    ASSERT_TRUE(access->ReadFlightPlan(path.c_str()));
    EXPECT_DOUBLE_EQ(access->GetLoadedWaypoint(1)->Latitude, 51.5);
    // The locale belongs to the whole process, so later tests would otherwise run with the comma.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(CFltPlanAccessTest, ASavedRouteLoadsBackWithItsPositionsAndLabels)
{
    SampleRoute();
    // An empty label must come back as an empty airway, and not as the V1 of the point two lines
    // above it.
    ASSERT_NE(manager->InsertTempWayPoint(5, Point("", "POS02", 50.0, 1.5)), -1);
    manager->InsertTemporaryFlightPlan();
    const std::vector<std::string> saved = StandardNames();
    const std::string path = folder.Path("route.Flp");
    // Five bytes take the terminator along with the four letters.
    std::memcpy(record->OriginIdent, "EGLL", 5);
    std::memcpy(record->DestinationIdent, "LFPG", 5);
    std::strcpy(CruiseFlText(*record), "FL350");
    // A value counts as set by its Entered flag as well as its text or number, so both are filled
    // in before the save.
    CruiseFlEntered(*record) = 1;
    std::strcpy(FlightNumber(*record), "QXP1234");
    record->FlightNumberField.Entered = 1;
    CostIndex(*record) = 77;
    CostIndexEntered(*record) = 1;
    ASSERT_TRUE(access->SaveFlightPlan(path.c_str(), *manager, *record, "ROUTE"));
    *record = RoutePageInterface{};

    CFltPlanAccess reader;
    ASSERT_TRUE(reader.LoadFlightPlan(path.c_str(), *manager)) << reader.GetErrorText();
    // A successful load empties the route, so the city pair has to be laid again before the loaded
    // points have anything to go between.
    EXPECT_EQ(manager->GetWayPointCount(), 0);
    EXPECT_STREQ(reader.GetOrigin(), "EGLL");
    EXPECT_STREQ(reader.GetDestination(), "LFPG");
    ASSERT_EQ(reader.GetLoadedCount(), 4);
    EXPECT_STREQ(reader.GetLoadedWaypoint(1)->Airway, "V1");
    EXPECT_STREQ(reader.GetLoadedWaypoint(3)->Airway, "");

    PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
    // A different level is put in first, so that FL350 further down can come only from the file.
    std::strcpy(CruiseFlText(*record), "FL330");
    reader.InsertLoadedRoute(*manager, *record);
    EXPECT_EQ(StandardNames(), saved);
    // Slot 3, because the fresh city pair holds the origin and a "---" entry in slots 0 and 1, and
    // DVR follows in slot 2.
    CWayPoint* point = manager->GetWayPoint(3);
    ASSERT_NE(point, nullptr);
    EXPECT_STREQ(point->GetName(), "POS01");
    waypoint nav{};
    ASSERT_TRUE(point->GetNavRecord(nav));
    EXPECT_EQ(nav.type, STANDARD_WAYPOINT);
    EXPECT_DOUBLE_EQ(nav.lat, 51.5);
    EXPECT_DOUBLE_EQ(nav.lon, -0.45);
    EXPECT_STREQ(nav.airway, "V1");
    // The plan's cruise level, flight number (seven characters) and cost index come back.
    EXPECT_STREQ(CruiseFlText(*record), "FL350");
    EXPECT_STREQ(FlightNumber(*record), "QXP1234");
    EXPECT_EQ(CostIndex(*record), 77);
    EXPECT_EQ(CostIndexEntered(*record), 1);
}

// After a DIR TO the plan starts at the turning point, a plain waypoint made of the origin's slot:
// it carries the airport's own id, which no database index gives back, and a loaded line that
// cannot be inserted must not move the rest of the plan past the destination.
TEST_F(CFltPlanAccessTest, ThePlanSavedAfterADirectToLoadsInFrontOfTheDestination)
{
    SampleRoute();
    CWayPoint* const from = manager->GetWayPoint(0);
    ASSERT_NE(from, nullptr);
    // Gives the origin's slot the state a DIR TO leaves behind, without flying one.
    from->SetName("T.P");
    from->MakePlain();
    const std::string path = folder.Path("direct.Flp");
    ASSERT_TRUE(access->SaveFlightPlan(path.c_str(), *manager, *record, "DIRECT")) << access->GetErrorText();
    // The turning point has no database index that could bring it back, so the save leaves it out
    // and writes the points behind it.
    EXPECT_EQ(Read(path).find("T.P"), std::string::npos) << Read(path);

    // A file that names a point the database cannot give (an older save, a hand-made file).
    const std::string older = folder.Write(
        "older.Flp", Formatted("<Start Of Flight Plan>\nOrigin=EGLL\nDestination=LFPG\nName=T.P|Index=%d\n"
                               "Name=DVR|Index=%d\nName=POS01|Index=130000|Lat=51.500000|Long=-0.450000|Airway=V1\n"
                               "<End Of Flight Plan>\n",
                               CRouteManager::kOriginDataBaseId, IdOf("DVR")));
    // Each file is paired with the standard points expected after loading. The older file still
    // names T.P, which is passed over at insertion while DVR and POS01 keep their order.
    const std::pair<std::string, std::vector<std::string>> files[] = {{path, {"DVR", "POS01", "BIG"}},
                                                                      {older, {"DVR", "POS01"}}};
    for (const auto& [file, standard] : files) {
        CFltPlanAccess reader;
        ASSERT_TRUE(reader.LoadFlightPlan(file.c_str(), *manager)) << reader.GetErrorText();
        PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
        reader.InsertLoadedRoute(*manager, *record);
        const std::vector<std::string> names = Names();
        // The size is unsigned, so taking 2 from a shorter list would wrap round to a huge index.
        // The last entry is the "---" behind the destination, which puts the destination second
        // from the end.
        ASSERT_GE(names.size(), 2u);
        EXPECT_EQ(names[names.size() - 2], "LFPG") << file << ": nothing after the destination";
        EXPECT_EQ(StandardNames(), standard) << file;
    }
}

TEST_F(CFltPlanAccessTest, SaveFailuresLeaveNothingBehind)
{
    // No route has been built yet, so there is no waypoint to write. The refusal must come before
    // a file is created.
    CFltPlanAccess empty;
    EXPECT_FALSE(empty.SaveFlightPlan(folder.Path("none.Flp").c_str(), *manager, *record, "NONE"));
    EXPECT_STREQ(empty.GetErrorText(), "CFltPlanAccess::SaveFlightPlan\nNothing To save");
    EXPECT_EQ(empty.GetSaveFailure(), CFltPlanAccess::SaveFailure::NothingToSave);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("none.Flp")));

    SampleRoute();
    EXPECT_FALSE(access->SaveFlightPlan(folder.Path("missing/route.Flp").c_str(), *manager, *record, "R"));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the system's own wording after it open.
    EXPECT_EQ(std::string(access->GetErrorText()).rfind("CFltPlanAccess::SaveFlightPlan\n", 0), 0u);
    EXPECT_EQ(access->GetSaveFailure(), CFltPlanAccess::SaveFailure::NotWritten);

    // A name in use, by a folder even: it stays, and no temporary file is left.
    std::filesystem::create_directories(folder.Path("busy.Flp/keep"));
    EXPECT_FALSE(access->SaveFlightPlan(folder.Path("busy.Flp").c_str(), *manager, *record, "R"));
    EXPECT_EQ(access->GetSaveFailure(), CFltPlanAccess::SaveFailure::NameInUse);
    EXPECT_TRUE(std::filesystem::exists(folder.Path("busy.Flp/keep")));
    // Only busy.Flp may be there: the two saves refused before it must not have created anything
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), {}), 1);

    std::filesystem::create_directories(folder.Path("ro"));
    // Read and search rights without write, so the folder can be looked into but no file can be
    // created in it.
    chmod(folder.Path("ro").c_str(), 0555);
    if (geteuid() != 0) {  // root writes into any folder
        EXPECT_FALSE(access->SaveFlightPlan(folder.Path("ro/route.Flp").c_str(), *manager, *record, "R"));
        EXPECT_NE(std::string(access->GetErrorText()).find("Permission denied"), std::string::npos);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("ro")), {}), 0);
    }
    chmod(folder.Path("ro").c_str(), 0755);
}

TEST_F(CFltPlanAccessTest, FormatOneSetsItsDefaults)
{
    const std::string path = folder.Write("one.Flp", Formatted(kFormatOne, IdOf("DVR")));
    ASSERT_TRUE(access->ReadFlightPlan(path.c_str()));
    // The fifth character of EGLLX is dropped, as an airport ident has four.
    EXPECT_STREQ(access->GetOrigin(), "EGLL");
    EXPECT_STREQ(access->GetDestination(), "LFPG");
    ASSERT_EQ(access->GetLoadedCount(), 2);
    const LoadedWaypoint* pos = access->GetLoadedWaypoint(1);
    EXPECT_EQ(pos->HasPosition, 1);
    EXPECT_DOUBLE_EQ(pos->Latitude, 51.5);
    EXPECT_DOUBLE_EQ(pos->Longitude, -0.45);

    PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
    access->InsertLoadedRoute(*manager, *record);
    // The file has no keys for level, flight number or cost index. The values checked here come
    // from the reader, which also marks them as entered, as if they had been typed in.
    EXPECT_STREQ(CruiseFlText(*record), "FL290");
    EXPECT_EQ(CruiseFlEntered(*record), 1);
    EXPECT_STREQ(FlightNumber(*record), "QXP1");
    EXPECT_EQ(record->FlightNumberField.Entered, 1);
    EXPECT_EQ(CostIndex(*record), 30);
    EXPECT_EQ(CostIndexEntered(*record), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"EGLL", "---", "DVR", "POS", "LFPG", "---"}));
    // The cruise points take FL290.
    bool cruise = false;
    for (int32_t slot = 0; slot < manager->GetWayPointCount(); ++slot) {
        CWayPoint* point = manager->GetWayPoint(slot);
        if (point->GetPhase() == POF_CRUISE) {
            // FL290 is 29000 ft, and 29000 x 0.3048 = 8839.2 m. The flag set below makes sure that
            // the loop met at least one cruise point, since it would pass without checking
            // anything otherwise.
            EXPECT_NEAR(point->GetTgtAlt(), 8839.2, 0.01) << point->GetName();
            cruise = true;
        }
    }
    EXPECT_TRUE(cruise);
}

TEST_F(CFltPlanAccessTest, FormatTwoKeysAndTheCostIndexLimit)
{
    const std::string path = folder.Write("two.Flp", "<Start Of Flight Plan>\nFormat=2\nSummary=x\nOrigin=EGLL\n"
                                                     "Destination=EHAM\nCrzAlt=FL350\nFltNumber=QXP123456\n"
                                                     "CostIndex=1500\n");
    // The text ends without an end marker and has no waypoint line, and is still a valid file.
    ASSERT_TRUE(access->ReadFlightPlan(path.c_str()));
    EXPECT_STREQ(access->GetDestination(), "EHAM");
    EXPECT_STREQ(access->GetCruiseLevel(), "FL350");
    // Seven characters, the data record's width, so that a saved flight number comes back whole.
    EXPECT_STREQ(access->GetFlightNumber(), "QXP1234");
    PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
    access->InsertLoadedRoute(*manager, *record);
    // The limit is applied when the route goes into the record: 1500 in the file becomes 999.
    EXPECT_EQ(CostIndex(*record), 999);

    // Without CrzAlt a fresh reader leaves the record's cruise level alone.
    const std::string noCruise = folder.Write("nocrz.Flp", "<Start Of Flight Plan>\nFormat=2\nSummary=x\nOrigin=EGLL\n"
                                                           "Destination=EHAM\nAltitude=FL350\nFltNumber=AB1\n");
    // Altitude is not the key for the cruise level, so its FL350 must be ignored. FL210 and a
    // cleared flag show whether the insertion touched either. The reader is a new one because the
    // first still holds a level from the file before.
    std::strcpy(CruiseFlText(*record), "FL210");
    CruiseFlEntered(*record) = 0;
    CFltPlanAccess fresh;
    ASSERT_TRUE(fresh.ReadFlightPlan(noCruise.c_str()));
    fresh.InsertLoadedRoute(*manager, *record);
    EXPECT_STREQ(CruiseFlText(*record), "FL210");
    EXPECT_EQ(CruiseFlEntered(*record), 0);
    EXPECT_STREQ(FlightNumber(*record), "AB1");
}

TEST_F(CFltPlanAccessTest, AtMostTwoHundredFiftyWaypointsAreKept)
{
    std::string text = "<Start Of Flight Plan>\nFormat=1\nOrigin=EGLL\nDestination=LFPG\n";
    for (int n = 0; n < 300; ++n) {
        // Names and latitudes both carry the line's number, so the point at index 249 can be told
        // to be the 250th line and not a later one.
        text += Formatted("Name=P%03d|Index=130000|Lat=50.%03d|Long=1.000|Airway=DCT\n", n, n);
    }
    ASSERT_TRUE(access->ReadFlightPlan(folder.Write("big.Flp", text).c_str()));
    // Lines beyond the limit are dropped without refusing the file; the last valid index is 249,
    // and asking for 250 gives a null pointer.
    ASSERT_EQ(access->GetLoadedCount(), 250);
    EXPECT_STREQ(access->GetLoadedWaypoint(249)->Name, "P249");
    EXPECT_EQ(access->GetLoadedWaypoint(250), nullptr);
    manager->AddOriginWayPoint("EGLL");
    manager->AddDestinationAirport("LFPG");
    access->InsertLoadedRoute(*manager, *record);
    // The manager has its own bound, kLastSlot. Reaching it must stop the insertion without
    // disturbing the order, so P000 still stands directly behind the origin.
    EXPECT_EQ(manager->GetWayPointCount(), CRouteManager::kLastSlot);
    EXPECT_STREQ(manager->GetWayPoint(1)->GetName(), "P000");
}

TEST_F(CFltPlanAccessTest, WaypointLines)
{
    struct Case {
        const char* line;
        bool kept;
        const char* name;
        const char* airway;
    };
    // Names need three characters and are cut to nine. The index must be between 0 and 130000. A
    // second "=" ends the airway, so "UL9=X" gives UL9, and a further field is ignored. Empty
    // latitude and longitude fields do no harm where the point is given by database index.
    const Case cases[] = {
        {"Name=AB|Index=5", false, "", ""},
        {"Name=ABC|Index=5", true, "ABC", ""},
        {"Name=ABCDEFGHIJKL|Index=5", true, "ABCDEFGHI", ""},
        {"Name=ABC|Index=-1", false, "", ""},
        {"Name=ABC|Index=130001", false, "", ""},
        {"Name=ABC|Index5", false, "", ""},
        {"NameABC|Index=5", false, "", ""},
        {"Name=ABC|Index=5|Lat=1|Long=2|Airway=V1", false, "", ""},
        // A short label passes behind a blank, which is no part of it.
        {"Name=ABC|Index=5|Lat=1|Long=2|Airway= V", true, "ABC", "V"},
        {"Name=ABC|Index=5|Lat=1|Long=2|Airway=UL9=X|Extra", true, "ABC", "UL9"},
        {"Name=ABC|Index=5|||Airway=UM605", true, "ABC", "UM605"},
        {"<End Of Flight Plan>", false, "", ""},
    };
    for (const Case& c : cases) {
        // The reader passes over the first line whatever it says, so a plain "x" stands for the
        // usual start marker.
        const std::string text = std::string("x\nFormat=1\nOrigin=A\nDestination=B\n") + c.line + "\n";
        // A line that is no waypoint refuses the file; the end marker is no waypoint line at all.
        const bool refused = !c.kept && c.line[0] != '<';
        // A refused file is reported on standard error; capturing it keeps the test output
        // readable.
        testing::internal::CaptureStderr();
        EXPECT_EQ(access->ReadFlightPlan(folder.Write("line.Flp", text).c_str()), !refused) << c.line;
        testing::internal::GetCapturedStderr();
        // One reader serves all the cases, so a count of 0 also shows that a refused file does not
        // leave the point of the case before in the list.
        ASSERT_EQ(access->GetLoadedCount(), c.kept ? 1 : 0) << c.line;
        if (c.kept) {
            EXPECT_STREQ(access->GetLoadedWaypoint(0)->Name, c.name) << c.line;
            EXPECT_STREQ(access->GetLoadedWaypoint(0)->Airway, c.airway) << c.line;
        }
    }
}

TEST_F(CFltPlanAccessTest, ALineKeepsWhatTheLinesBeforeLeft)
{
    const std::string text = "x\nFormat=1\nOrigin=A\nDestination=B\n"
                             "Name=ONE|Index=130000|Lat=50.000|Long=1.000|Airway=UL9\nName=TWO|Index=12\n";
    ASSERT_TRUE(access->ReadFlightPlan(folder.Write("keep.Flp", text).c_str()));
    ASSERT_EQ(access->GetLoadedCount(), 2);
    // The second line has no airway and takes UL9 from the first, but the position is not carried
    // over: HasPosition is set for each line by itself.
    const LoadedWaypoint* two = access->GetLoadedWaypoint(1);
    EXPECT_EQ(two->HasPosition, 0);
    EXPECT_STREQ(two->Airway, "UL9");
}

// A point given by its position whose latitude or longitude is missing, or out of range, is a
// data error: with the coordinates of the line before it would lie where it does not.
TEST_F(CFltPlanAccessTest, APositionPointWithoutItsOwnPositionIsSkipped)
{
    // Seven waypoint lines, of which only ONE and SIX are good. The others have no position, a
    // latitude far out of range, a longitude out of range, values that are not numbers, and a name
    // of three control characters, long enough but not printable.
    const std::string text = "x\nFormat=1\nOrigin=A\nDestination=B\n"
                             "Name=ONE|Index=130000|Lat=50.000|Long=1.000|Airway=UL9\n"
                             "Name=TWO|Index=130000\n"
                             "Name=THR|Index=130000|Lat=1e308|Long=2.000|Airway=UL9\n"
                             "Name=FOU|Index=130000|Lat=51.000|Long=-2147483649|Airway=UL9\n"
                             "Name=FIV|Index=130000|Lat=nan|Long=nan|Airway=UL9\n"
                             "Name=\x01\x02\x03|Index=130000|Lat=52.000|Long=3.000|Airway=UL9\n"
                             "Name=SIX|Index=130000|Lat=52.000|Long=3.000|Airway=UL9\n<End Of Flight Plan>\n";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(access->ReadFlightPlan(folder.Write("bad.Flp", text).c_str()));
    const std::string said = testing::internal::GetCapturedStderr();
    // The two good points are not taken without the five between them.
    EXPECT_EQ(access->GetLoadedCount(), 0);
    EXPECT_EQ(std::string(access->GetErrorText()),
              "CFltPlanAccess::ReadFlightPlan\nA line of the flight plan is no waypoint\n" + folder.Path("bad.Flp"));
    // Told once on standard error, with the file and its counts; the end marker is no error.
    EXPECT_NE(said.find("bad.Flp: 2 records read, 5 lines skipped: the file is unreadable"), std::string::npos) << said;
    // The same file with the same counts is not reported a second time, though the read still
    // fails.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(access->ReadFlightPlan(folder.Path("bad.Flp").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The route mended and read again (a later CO RTE entry) counts otherwise: told again.
    const std::string mended = "x\nFormat=1\nOrigin=A\nDestination=B\n"
                               "Name=ONE|Index=130000|Lat=50.000|Long=1.000|Airway=UL9\n<End Of Flight Plan>\n";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(access->ReadFlightPlan(folder.Write("bad.Flp", mended).c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), folder.Path("bad.Flp") + ": 1 records read, 0 lines skipped\n");
    EXPECT_EQ(access->GetLoadedCount(), 1);
}

// A route cut short or with one line that is no waypoint is no route: the plan stays as it was
// and nothing of the file can be inserted, in either format and in the saver's layout.
TEST_F(CFltPlanAccessTest, ARouteWithALineThatIsNoWaypointIsRefusedWhole)
{
    SampleRoute();
    const std::vector<std::string> before = Names();
    // One below the smallest 32-bit integer. Cut down to 32 bits it would turn positive, so the
    // index has to be checked before it is narrowed.
    const std::string bad = "Name=OCK|Index=-2147483649\n";
    // The bad line stands behind the end marker, between two good points, and alone in format 2;
    // the marker therefore does not stop the check. The last text has no Format line and breaks
    // off inside a waypoint line, without a line end.
    const std::string texts[] = {
        Formatted(kFormatOne, IdOf("DVR")) + bad,
        "x\nFormat=1\nOrigin=EGLL\nDestination=LFPG\nName=DVR|Index=" + std::to_string(IdOf("DVR")) + "\n" + bad +
            "Name=BIG|Index=" + std::to_string(IdOf("BIG")) + "\n",
        "x\nFormat=2\nSummary=x\nOrigin=EGLL\nDestination=LFPG\nCrzAlt=FL330\nFltNumber=QX1\nCostIndex=30\n" + bad,
        "x\nOrigin=EGLL\nDestination=LFPG\nName=DVR|Index=12\nName=BI",  // a saved route cut at half
    };
    int n = 0;
    for (const std::string& text : texts) {
        const std::string path = folder.Write("cut" + std::to_string(++n) + ".Flp", text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(access->LoadFlightPlan(path.c_str(), *manager)) << text;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("1 lines skipped"), std::string::npos) << said;
        // Emptying the plan is left until the whole file has proved readable, so a refused load
        // keeps the route being flown.
        EXPECT_EQ(Names(), before) << text;
        EXPECT_EQ(access->GetLoadedCount(), 0) << text;
        // The refused read has emptied the list, so inserting it must be harmless and leave the
        // names as they were.
        access->InsertLoadedRoute(*manager, *record);
        EXPECT_EQ(Names(), before) << text;
    }
}

TEST_F(CFltPlanAccessTest, LatitudeAndLongitudeTexts)
{
    struct Case {
        const char* text;
        bool latitude;
        bool parses;
        double value;
    };
    // Degrees, minutes and seconds add up as 51 + 30/60 + 36/3600 = 51.51, and S or W makes the
    // sum negative. Seconds may be missing: "N51 3" is 51 + 3/60 = 51.05. The letter may be in
    // lower case. The limits are outside the range, so 90.000 and -180.0 are refused while -89.99
    // and 179.999 are taken. Overflow and NaN texts are refused too.
    const Case cases[] = {
        {"N51 30 00", true, true, 51.5},
        {"51.500000", true, true, 51.5},
        {"S33 52 00", true, true, -33.866667},
        {"n51 30 36", true, true, 51.51},
        {"51.5", true, false, 0.0},
        {"1e999", true, false, 0.0},
        {"-nan0", true, false, 0.0},
        {"90.000", true, false, 0.0},
        {"-89.99", true, true, -89.99},
        {"N51", true, false, 0.0},
        {"N51 3", true, true, 51.05},
        {"W000 27 00", false, true, -0.45},
        {"e151 12 36", false, true, 151.21},
        {"-180.0", false, false, 0.0},
        {"179.999", false, true, 179.999},
        {"abcde", true, false, 0.0},
    };
    for (const Case& c : cases) {
        // A value that no case gives, so a refused text can be seen to leave the caller's variable
        // alone.
        double value = 7.0;
        const bool parsed = c.latitude ? CFltPlanAccess::ParseLatitude(c.text, value)
                                       : CFltPlanAccess::ParseLongitude(c.text, value);
        EXPECT_EQ(parsed, c.parses) << c.text;
        EXPECT_NEAR(value, c.parses ? c.value : 7.0, 1e-6) << c.text;
    }
}

TEST_F(CFltPlanAccessTest, AnUnknownFormatOrAMissingFileChangesNothing)
{
    // A good file is read first. Its two points and its origin must still be held at the end,
    // because a file of unknown format is turned away before the list is cleared, unlike one with
    // a bad waypoint line.
    ASSERT_TRUE(access->ReadFlightPlan(folder.Write("one.Flp", Formatted(kFormatOne, IdOf("DVR"))).c_str()));
    SampleRoute();
    const std::vector<std::string> before = Names();
    // An unknown number, a key without a value, a value with a second "=", a file that ends too
    // early and an empty file all get the same message.
    const std::string texts[] = {"x\nFormat=3\nName=ABC|Index=1\n", "x\nFormat\nName=ABC|Index=1\n",
                                 "x\nFormat=1=2\nName=ABC|Index=1\n", "only one line\n", ""};
    for (const std::string& text : texts) {
        const std::string path = folder.Write("bad.Flp", text);
        EXPECT_FALSE(access->LoadFlightPlan(path.c_str(), *manager)) << text;
        EXPECT_EQ(std::string(access->GetErrorText()),
                  std::string("CFltPlanAccess::ReadFlightPlan\nUnknown flight plan format\n") + path);
        EXPECT_FALSE(access->ReadFlightPlan(path.c_str()));
    }
    EXPECT_FALSE(access->LoadFlightPlan(folder.Path("missing.Flp").c_str(), *manager));
    // The text for a file that cannot be opened has to name the file, so that the user can tell
    // which route was asked for.
    EXPECT_NE(std::string(access->GetErrorText()).find("missing.Flp"), std::string::npos);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(access->GetLoadedCount(), 2);
    EXPECT_STREQ(access->GetOrigin(), "EGLL");
}

TEST_F(CFltPlanAccessTest, SavePathsStayInsideTheirFolder)
{
    char out[256] = "untouched";
    // Both kinds of separator are refused, as are an empty name, a control character, a name of 26
    // characters and letters outside ASCII. The loop checks that neither path builder touches the
    // output buffer on a refusal.
    const std::string refused[] = {"..\\x", "../x", "a/b", "a\\b", "", "a\tb", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "caf\xc3\xa9"};
    for (const std::string& name : refused) {
        EXPECT_FALSE(access->MakeSavePath("/tmp/save", name.c_str(), out, sizeof(out))) << name;
        EXPECT_STREQ(access->GetErrorText(), "CFltPlanAccess::MakeSavePath\nInvalid route name");
        EXPECT_FALSE(access->MakeCompanyRoutePath("/tmp/routes", name.c_str(), out, sizeof(out))) << name;
        EXPECT_STREQ(out, "untouched");
    }
    EXPECT_FALSE(access->MakeSavePath("/tmp/save", nullptr, out, sizeof(out)));

    // 25 characters is the longest name taken. MakeSavePath adds the Routes folder itself, whereas
    // MakeCompanyRoutePath expects it in the folder it is given. Both join with backslashes, and
    // SaveFlightPlan copes with them on this platform.
    ASSERT_TRUE(access->MakeSavePath("C:\\Sim", "ABCDEFGHIJKLMNOPQRSTUVWXY", out, sizeof(out)));
    EXPECT_STREQ(out, "C:\\Sim\\Routes\\ABCDEFGHIJKLMNOPQRSTUVWXY.Flp");
    ASSERT_TRUE(access->MakeSavePath("", "EGLL LFPG.1", out, sizeof(out)));
    EXPECT_STREQ(out, "\\Routes\\EGLL LFPG.1.Flp");
    ASSERT_TRUE(access->MakeCompanyRoutePath("/data/Routes", "EGLL_LFPG_RTE1", out, sizeof(out)));
    EXPECT_STREQ(out, "/data/Routes\\EGLL_LFPG_RTE1.Flp");

    // The whole path has 26 characters and needs 27 bytes with its terminator. A buffer that is
    // too small must be left alone, since a shortened path would name another file.
    char small[20] = "untouched";
    EXPECT_FALSE(access->MakeSavePath("/tmp/save", "ROUTE", small, sizeof(small)));
    EXPECT_STREQ(small, "untouched");
    // The folder is read within its field.
    const std::string longFolder(80, 'f');
    // A folder name of 80 characters is cut to 51 and the path is still built.
    ASSERT_TRUE(access->MakeSavePath(longFolder.c_str(), "R", out, sizeof(out)));
    EXPECT_EQ(std::string(out), std::string(51, 'f') + "\\Routes\\R.Flp");
}

TEST_F(CFltPlanAccessTest, ASavedNameNeverWritesOutsideTheRoutesFolder)
{
    // The save does not make the Routes folder, so it has to exist beforehand.
    std::filesystem::create_directories(folder.Path("save/Routes"));
    SampleRoute();
    char out[512];
    ASSERT_TRUE(access->MakeSavePath(folder.Path("save").c_str(), "MY ROUTE", out, sizeof(out)));
    ASSERT_TRUE(access->SaveFlightPlan(out, *manager, *record, "MY ROUTE")) << access->GetErrorText();
    // The path handed over contains backslashes, yet the file must land in the real folder. The
    // count at the end would also show a file whose name merely contained those backslashes, lying
    // beside "save".
    EXPECT_TRUE(std::filesystem::exists(folder.Path("save/Routes/MY ROUTE.Flp")));
    EXPECT_FALSE(access->MakeSavePath(folder.Path("save").c_str(), "..\\..\\x", out, sizeof(out)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("")), {}), 1);
}

TEST_F(CFltPlanAccessTest, EverySampleCompanyRouteLoadsBetweenItsCityPair)
{
    const std::filesystem::path routes = std::filesystem::path(buildpaths::SourceFolder()) / "assets/Routes";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(routes)) {
        if (entry.path().extension() != ".Flp") {
            continue;
        }
        ++files;
        // A new manager for each file keeps the route of one file out of the next. Its databases
        // must be loaded before the insertion, because points given by index take their data from
        // there.
        auto route = std::make_unique<CRouteManager>();
        ASSERT_TRUE(route->InitialiseRouteManagement(&pair));
        LoadDatabases(*route);
        CFltPlanAccess loader;
        ASSERT_TRUE(loader.LoadFlightPlan(entry.path().c_str(), *route)) << loader.GetErrorText();
        ASSERT_GT(loader.GetLoadedCount(), 0) << entry.path();
        // The airports are added directly and not through PlanCityPair, so there is no "---"
        // behind the origin and the first loaded point stands in slot 1.
        route->AddOriginWayPoint(loader.GetOrigin());
        route->AddDestinationAirport(loader.GetDestination());
        loader.InsertLoadedRoute(*route, *record);
        const int32_t count = route->GetWayPointCount();
        // The loaded points plus the two airports are the least the route can hold; other entries
        // may stand behind the destination.
        ASSERT_GE(count, loader.GetLoadedCount() + 2) << entry.path();
        EXPECT_STREQ(route->GetWayPoint(0)->GetName(), loader.GetOrigin()) << entry.path();
        EXPECT_STREQ(route->GetWayPoint(1)->GetName(), loader.GetLoadedWaypoint(0)->Name) << entry.path();
        // With the origin in slot 0, n loaded points fill slots 1 to n and the destination stands
        // in slot n + 1. For three points that is slots 1 to 3, and 4.
        const int32_t last = loader.GetLoadedCount();
        EXPECT_STREQ(route->GetWayPoint(last)->GetName(), loader.GetLoadedWaypoint(last - 1)->Name) << entry.path();
        EXPECT_EQ(route->GetDestinationWaypointPlace(), last + 1) << entry.path();
    }
    // Keeps the test from passing on a folder that holds no route files.
    EXPECT_GE(files, 5);
}

TEST_F(CFltPlanAccessTest, ALoadedCompanyRouteGoesIntoTheAlternateRoute)
{
    PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
    // The alternate airport's data must be in the record before the next calls, which build the
    // alternate part of the route from its origin to its end.
    SafeCopy(record->AlternateTemp.Ident, "EDDF", sizeof(record->AlternateTemp.Ident));
    record->AlternateTemp.Latitude = 50.0333;
    record->AlternateTemp.Longitude = 8.5706;
    manager->AddAlternateOrigin();
    manager->AddAltnEndOf(manager->AddAlnernateWayPoint());
    const std::filesystem::path file =
        std::filesystem::path(buildpaths::SourceFolder()) / "assets/Routes/EGLL_EDDF_RTE1.Flp";
    ASSERT_TRUE(access->ReadFlightPlan(file.c_str())) << access->GetErrorText();
    const int32_t n = access->GetLoadedCount();
    ASSERT_GT(n, 0);
    const int32_t origin = manager->FindFirstSlotOfType(ALTN_ORIGIN_WAYPOINT);
    access->InsertLoadedAlternate(*manager);
    // The loaded points push the alternate airport back by n, so it follows them directly.
    ASSERT_EQ(manager->GetAlternateSlot(), origin + n + 1);
    for (int32_t i = 0; i < n; ++i) {
        const waypoint& point = manager->GetWayPoint(origin + 1 + i)->Record();
        EXPECT_STREQ(point.ident, access->GetLoadedWaypoint(i)->Name);
        EXPECT_STREQ(point.airway, access->GetLoadedWaypoint(i)->Airway);
        EXPECT_EQ(point.type, ALTNRTE);
        EXPECT_DOUBLE_EQ(point.lat, access->GetLoadedWaypoint(i)->Latitude);
    }

    // A point by database index, and a plan without an alternate airport.
    ASSERT_TRUE(access->ReadFlightPlan(folder.Write("one.Flp", Formatted(kFormatOne, IdOf("DVR"))).c_str()));
    // A second load goes in front of the alternate airport and behind the points already there.
    // DVR takes the airport's old slot, POS the next, and the airport moves on by two.
    const int32_t slot = manager->GetAlternateSlot();
    access->InsertLoadedAlternate(*manager);
    EXPECT_STREQ(manager->GetWayPoint(slot)->GetName(), "DVR");
    // DVR is given by its database index in the file, but in the alternate route it carries
    // 130000, the index that route files use for points with their own position.
    EXPECT_EQ(manager->GetWayPoint(slot)->GetDataBaseId(), 130000);
    EXPECT_STREQ(manager->GetWayPoint(slot + 1)->GetName(), "POS");
    EXPECT_EQ(manager->GetAlternateSlot(), slot + 2);
    // Without an alternate route there is no place to insert, and the call must leave the route's
    // length unchanged.
    manager->DeleteAlternateRoute();
    const int32_t count = manager->GetWayPointCount();
    access->InsertLoadedAlternate(*manager);
    EXPECT_EQ(manager->GetWayPointCount(), count);
}

TEST_F(CFltPlanAccessTest, ProcedureWrappersLogAndPassTheReadersErrors)
{
    CRunwayManager runways;
    ASSERT_TRUE(runways.ReadDataBase((Folder() + "/Runways.dat").c_str()));
    char names[30][20]{};
    ProcedureRequest request{};
    request.Capacity = 30;
    for (int n = 0; n < 30; ++n) {
        // The request holds pointers only; the text goes into the local array, which has to
        // outlive every call that uses the request.
        request.Names[n] = names[n];
    }
    request.Airport = "EGLL";
    request.Runway = "27L";
    // The capture has to start before the first wrapper call, since the texts checked at the end
    // include the one for the missing file.
    LogCapture log;
    SafeCopy(request.Path, folder.Path("missing.dat").c_str(), sizeof(request.Path));
    EXPECT_FALSE(access->GetSidList(request));
    EXPECT_NE(std::string(access->GetErrorText()).find("missing.dat"), std::string::npos);
    EXPECT_FALSE(access->FindMapp(request));

    SafeCopy(request.Path, (Folder() + "/sid.dat").c_str(), sizeof(request.Path));
    ASSERT_TRUE(access->GetSidList(request)) << access->GetErrorText();
    ProcedureListEntry list[30];
    ASSERT_GE(access->GetProcedureList(list, 30), 2);
    SafeCopy(request.Path, (Folder() + "/star.dat").c_str(), sizeof(request.Path));
    // Only the airport changes; the runway stays 27L for this list, for the missed approach and
    // for the failing search after them.
    request.Airport = "LFPG";
    ASSERT_TRUE(access->GetStarList(request));
    SafeCopy(request.Path, (Folder() + "/mapp.dat").c_str(), sizeof(request.Path));
    EXPECT_TRUE(access->FindMapp(request));
    request.Airport = "KJFK";
    SafeCopy(request.Path, (Folder() + "/star.dat").c_str(), sizeof(request.Path));
    EXPECT_FALSE(access->GetStarList(request));
    // The message says "Sid" for a STAR search too, so its wording does not tell which list was
    // asked for.
    EXPECT_STREQ(access->GetErrorText(), "No Sid Found for KJFK and 27L");

    PlanCityPair("EGLL", "LFPG", FIRST_WAYPOINT);
    // The capacity is 30, so the valid entries end at 29. The missed approach found for LFPG can
    // still be inserted, although the STAR search after it failed.
    EXPECT_FALSE(access->InsertSid(30, *manager));
    EXPECT_TRUE(access->InsertMapp(3, *manager));
    EXPECT_EQ(manager->GetWayPoint(3)->GetName(), std::string("PON"));
    const std::string text = log.Text();
    EXPECT_NE(text.find("CFltPlanAccess::GetSidList --> Reading SID file :" + folder.Path("missing.dat")),
              std::string::npos);
    EXPECT_NE(text.find("CFltPlanAccess::GetStarList --> Reading STAR file :"), std::string::npos);
    // For the missed approach the log names the airport and runway, whereas the line for the SID
    // list names the file.
    EXPECT_NE(text.find("CFltPlanAccess::FindMapp --> Reading Mapp file : for LFPG 27L"), std::string::npos);
    EXPECT_NE(text.find("No Sid Found for KJFK and 27L"), std::string::npos);
}

} // namespace
