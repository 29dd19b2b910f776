/*
 * Checks how the route manager starts up, loads navigation data, and passes messages, flags and
 * position blocks to its callers. Most tests use the fixture's manager and record; those on
 * construction and initialisation make their own manager to see it before set-up. The fix and
 * navaid tables belong to the process and not to a manager, so the data base tests clear them
 * around every run. Several calls hand over a value once and then report nothing, and the tests
 * make a second call to show it.
 */
#include "fmgs/route/CRouteManager.h"

#include "RouteManagerFixture.h"
#include "base/files/SettingsFileClass.h"
#include "base/text/CRevisionGroup.h"
#include "base/text/ConfigControl.h"
#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const std::string kNavFolder = std::string(buildpaths::SourceFolder()) + "/assets/navdata";

class CRouteManagerTest : public RouteManagerFixture {};

TEST_F(CRouteManagerTest, ConstructedEmptyWithThePresentPositionWaypoint)
{
    // Not initialised, so these are the constructor's own values. The present position waypoint
    // already exists although the plan counts no waypoints.
    CRouteManager fresh;
    EXPECT_EQ(fresh.GetWayPointCount(), 0);
    EXPECT_EQ(fresh.GetToWayPoint(), nullptr);
    EXPECT_EQ(fresh.GetFromWayPoint(), nullptr);
    EXPECT_EQ(fresh.GetDistanceToNextWaypoint(), 100000.0);
    EXPECT_FALSE(fresh.IsSecondaryPlan());
    EXPECT_EQ(fresh.GetSequencingSuppression(), 0);
    CWayPoint* ppos = fresh.GetPresentPositionWayPoint();
    EXPECT_STREQ(ppos->GetName(), "PPOS");
    EXPECT_EQ(ppos->GetType(), PRESENT_POS_WAYPOINT);
    EXPECT_EQ(ppos->GetPhase(), 9);
    EXPECT_EQ(ppos->GetDataBaseId(), -1);
    EXPECT_EQ(ppos->GetLat(), 0.0);
    EXPECT_EQ(ppos->GetLong(), 0.0);
}

TEST_F(CRouteManagerTest, IdsStartAtOneForActAndAt257ForSec)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, STANDARD_WAYPOINT});
    EXPECT_EQ(manager->GetSlotUniqueId(0), 1);
    EXPECT_EQ(manager->GetSlotUniqueId(2), 3);

    auto secondary = std::make_unique<CRouteManager>();
    secondary->MakeSecondary();
    EXPECT_TRUE(secondary->IsSecondaryPlan());
    waypoint r = Record("SEC", STANDARD_WAYPOINT);
    // CreateNewWayPoint puts the waypoint in no slot here, so the test owns it and has to delete
    // it.
    std::unique_ptr<CWayPoint> first(secondary->CreateNewWayPoint(r));
    std::unique_ptr<CWayPoint> second(secondary->CreateNewWayPoint(r));
    EXPECT_EQ(first->GetUniqueId(), 257);
    EXPECT_EQ(second->GetUniqueId(), 258);
    // The new id is also written back into the record passed in, so after two calls it holds the
    // second one, 258.
    EXPECT_EQ(r.unique_id, 258);
}

TEST_F(CRouteManagerTest, InitialisationRefusesMissingRecords)
{
    CRouteManager fresh;
    EXPECT_FALSE(fresh.InitialiseRouteManagement(nullptr));
    // The pair holds the route page record first and the performance record second. Each missing
    // half has its own error text, which names the one that is null.
    CRouteManager::RecordPair noPage{nullptr, perf.get()};
    EXPECT_FALSE(fresh.InitialiseRouteManagement(&noPage));
    EXPECT_STREQ(fresh.GetErrorText(), "CRouteManager::InitialiseRouteManagement\nNULL Ptr for RoutePage Interface");
    CRouteManager::RecordPair noPerf{record.get(), nullptr};
    EXPECT_FALSE(fresh.InitialiseRouteManagement(&noPerf));
    EXPECT_STREQ(fresh.GetErrorText(), "CRouteManager::InitialiseRouteManagement\nNULL Ptr for RoutePerf Interface");
}

TEST_F(CRouteManagerTest, InitialisationClearsTheTablesAndDestroysWaypointsStillInSlots)
{
    BuildPlan({FIRST_WAYPOINT, STANDARD_WAYPOINT, END_WAYPOINT});
    // The count and one table row are spoiled on purpose, so that the checks below show a real
    // clearing and not values that were clean from the start.
    record->ActualWaypointCount = 12;
    record->RoutePageTable[7].UniqueId = 4;
    ASSERT_NE(manager->GetToWayPoint(), nullptr);
    // Initialising again with the same pair has to drop the plan as well: slots, FROM and TO are
    // all null afterwards, so waypoint pointers taken earlier must not be used.
    ASSERT_TRUE(manager->InitialiseRouteManagement(&pair));
    for (const RoutePageEntry& entry : record->RoutePageTable) {
        EXPECT_EQ(entry.UniqueId, -1);
    }
    EXPECT_EQ(record->ActualWaypointCount, 0);
    EXPECT_EQ(manager->GetToWayPoint(), nullptr);
    EXPECT_EQ(manager->GetFromWayPoint(), nullptr);
    EXPECT_EQ(manager->GetWayPoint(0), nullptr);
    EXPECT_EQ(manager->GetWayPoint(2), nullptr);
}

TEST_F(CRouteManagerTest, NullPerformanceManagerIsReportedAndStored)
{
    manager->SetPerformanceManagerPtr(nullptr);
    EXPECT_STREQ(manager->GetErrorText(),
                 "CRouteManager::SetPerformanceManagerPtr\nNULL Ptr given for Performanace Manager Object");
}

// The tables outlive a manager and are read once per process. Without clearing them, a test that
// expects a missing file to fail would succeed on data left by an earlier test.
class CRouteManagerDataBaseTest : public RouteManagerFixture {
protected:
    void SetUp() override
    {
        // Cleared before the base set-up, so the manager starts with empty tables.
        ClearTables();
        RouteManagerFixture::SetUp();
    }
    void TearDown() override { ClearTables(); }
    static void ClearTables()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
    }
};

TEST_F(CRouteManagerDataBaseTest, SampleDataLoadsAndNamesTheDataBase)
{
    ASSERT_TRUE(manager->ReadFixDataBase((kNavFolder + "/Fixes.dat").c_str())) << manager->GetErrorText();
    ASSERT_TRUE(manager->ReadNavDataBase(kNavFolder.c_str())) << manager->GetErrorText();
    CWayPointManager database;
    EXPECT_STREQ(manager->GetNavDataBaseName(), database.GetAiracCycle());

    // The tables load once per process: a second manager reads nothing again.
    CRouteManager second;
    // The paths do not exist, so success proves that no file is opened when the tables are already
    // filled.
    EXPECT_TRUE(second.ReadFixDataBase("/no/such/file"));
    EXPECT_TRUE(second.ReadNavDataBase("/no/such/folder"));

    const int32_t id = database.GetFirstIdByName("SUGOL");
    ASSERT_GE(id, 20000);
    NavAidRecord entry{};
    ASSERT_TRUE(manager->GetNavDataById(id, entry));
    EXPECT_STREQ(entry.Name, "SUGOL");
    EXPECT_EQ(entry.Latitude, 52.5258);
    // A negative id is refused, so a failed search by name can be passed on without a check of its
    // own.
    EXPECT_FALSE(manager->GetNavDataById(-1, entry));
}

TEST_F(CRouteManagerDataBaseTest, MissingFilesAreReportedWithTheReadersText)
{
    EXPECT_FALSE(manager->ReadFixDataBase("/no/such/file"));
    // rfind with position 0 matches only at the start, so this tests that the text begins with the
    // method's name; what the reader adds after it may vary.
    EXPECT_EQ(std::string(manager->GetErrorText()).rfind("CRouteManager::ReadFixDataBase", 0), 0u);
    EXPECT_FALSE(manager->ReadNavDataBase("/no/such/folder"));
    EXPECT_EQ(std::string(manager->GetErrorText()).rfind("CRouteManager::ReadNavDataBase", 0), 0u);
    EXPECT_STREQ(manager->GetNavDataBaseName(), "");
    EXPECT_FALSE(manager->ReadFixDataBase(nullptr));
    EXPECT_FALSE(manager->ReadNavDataBase(nullptr));
}

TEST_F(CRouteManagerTest, RouteMessageKeeps22CharactersAndIsTakenOnce)
{
    char buffer[40];
    EXPECT_FALSE(manager->TakeRouteMessage(buffer, sizeof(buffer)));
    manager->PostRouteMessage("A MESSAGE OF MORE THAN TWENTY-THREE CHARACTERS");
    // Neither a size of 0 nor a null buffer uses up the message: it is still there for the next
    // call.
    EXPECT_FALSE(manager->TakeRouteMessage(buffer, 0));
    EXPECT_FALSE(manager->TakeRouteMessage(nullptr, 10));
    // TakeMessage and TakeRouteMessage share one message, so taking it through the first leaves
    // nothing for the second. The text is cut after 22 characters, at the end of THAN.
    ASSERT_TRUE(manager->TakeMessage(buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "A MESSAGE OF MORE THAN");
    EXPECT_FALSE(manager->TakeRouteMessage(buffer, sizeof(buffer)));

    manager->PostRouteMessage("NAV ACCUR DOWNGRAD");
    char small[4];
    // Four bytes hold three characters and the terminator, so the copy is cut to fit and the call
    // still succeeds.
    ASSERT_TRUE(manager->TakeRouteMessage(small, sizeof(small)));
    EXPECT_STREQ(small, "NAV");
    manager->PostRouteMessage(nullptr);
    EXPECT_FALSE(manager->TakeRouteMessage(buffer, sizeof(buffer)));
}

TEST_F(CRouteManagerTest, HelpTextFillsAtMost499CharactersThenSetsItsFlag)
{
    manager->SetHelpText("no buffer yet");  // nothing to write into
    // Layout of the help buffer: text in bytes 0 to 498, terminator at 499, flag at 500. Byte 501
    // is a guard that must keep its x.
    char buffer[502];
    memset(buffer, 'x', sizeof(buffer));
    record->HelpTextBuffer = buffer;
    const std::string longText(600, 'A');
    manager->ShowRouteEvent(longText.c_str());
    EXPECT_EQ(strlen(buffer), 499u);
    EXPECT_EQ(buffer[500], 1);
    EXPECT_EQ(buffer[501], 'x');
    // Lowered here so that the next text has to raise it again.
    buffer[500] = 0;
    manager->SetHelpText("INSERTED");
    EXPECT_STREQ(buffer, "INSERTED");
    EXPECT_EQ(buffer[500], 1);
    // Null leaves the present text alone and does not clear it.
    manager->SetHelpText(nullptr);
    EXPECT_STREQ(buffer, "INSERTED");
}

TEST_F(CRouteManagerTest, ReportLinesOnlyWhileAReportFileIsAttached)
{
    LogCapture log;
    manager->LogIfReporting("first line");
    // The report file is never opened: a pointer in DebugFile is enough to turn the lines on, and
    // they go to the log.
    SettingsFileClass report;
    record->DebugFile = &report;
    manager->LogIfReporting("second line");
    manager->LogIfReporting(nullptr);
    // Detached because report is a local object and the record would otherwise keep a pointer to
    // it after the test.
    record->DebugFile = nullptr;
    const std::string text = log.Text();
    EXPECT_EQ(text.find("first line"), std::string::npos);
    EXPECT_NE(text.find("second line"), std::string::npos);
}

TEST_F(CRouteManagerTest, FlagsOfTheModeInterfaceAndTheStatusPage)
{
    EXPECT_FALSE(manager->TakeDataBaseSwapped());
    manager->SetDataBaseSwapped();
    // Taking the flag also lowers it, so one swap is reported to one caller only. Ignoring the FCU
    // altitude, in contrast, can be read without being reset.
    EXPECT_TRUE(manager->TakeDataBaseSwapped());
    EXPECT_FALSE(manager->TakeDataBaseSwapped());
    EXPECT_FALSE(manager->IsIgnoringFcuAltitude());
    manager->IgnoreFcuAltitude();
    EXPECT_TRUE(manager->IsIgnoringFcuAltitude());
}

TEST_F(CRouteManagerTest, PositionBlocksKeepTheOriginAndTheDestinationApart)
{
    manager->SetPositionBlock(false, "EGLL", 51.4775, -0.4614, 25.0);
    // Writes the same block as SetPositionBlock with true. Origin and destination are read back
    // separately to show that neither call touches the other block.
    manager->StoreAirportRecord(true, "LFPGXX", 49.0097, 2.5478, 119.0);
    double lat = 0.0;
    double lon = 0.0;
    double elevation = 0.0;
    manager->GetPositionBlock(false, lat, lon, elevation);
    EXPECT_EQ(lat, 51.4775);
    EXPECT_EQ(lon, -0.4614);
    EXPECT_EQ(elevation, 25.0);
    manager->GetPositionBlock(true, lat, lon, elevation);
    EXPECT_EQ(lat, 49.0097);
    EXPECT_EQ(lon, 2.5478);
    EXPECT_EQ(elevation, 119.0);
    // A null name is accepted and the coordinates are still replaced.
    manager->SetPositionBlock(true, nullptr, 1.0, 2.0, 3.0);
    manager->GetPositionBlock(true, lat, lon, elevation);
    EXPECT_EQ(lat, 1.0);
}

TEST(CRouteManagerRevisionTest, RegistersItsUnitsThenTheWaypointAndStoredApproachOnce)
{
    // Registrations are kept for the whole process, so they are cleared first to make this call
    // the first one.
    CRevisionGroup::ResetAll();
    CRouteManager::RegisterRevision();
    EXPECT_STREQ(GetConfigFileName(), "StoredApp.h");
    CRouteManager::RegisterRevision();
    // The second call changes nothing: the last registered file is still that of the stored
    // approach.
    EXPECT_STREQ(GetConfigFileName(), "StoredApp.h");
    ResetRevisionRegistry();
}

} // namespace
