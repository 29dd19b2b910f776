/*
 * Looks up sample fixes and navaids by name and has their data written into a waypoint record by
 * id. The tables behind the lookup belong to the whole process, so each case loads them afresh and
 * empties them afterwards. The cases check what is filled in, what is left alone, and that a
 * refused id changes nothing checked here.
 */
#include "fmgs/route/FillWaypointFromDatabase.h"

#include "navdata/CFixManager.h"
#include "navdata/CNavAidManager.h"
#include "navdata/CWayPointManager.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string kFolder = std::string(buildpaths::SourceFolder()) + "/assets/navdata";

// The sample fixes and navaids in the process-wide tables, emptied again after each test.
class FillWaypointFromDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before loading too, in case an earlier test in the same process left entries
        // behind.
        ClearTables();
        // The fix reader takes a full file path, the navaid reader only the folder. A failed
        // ASSERT here keeps the test body from running on empty tables.
        ASSERT_TRUE(database.ReadFixDataBase((kFolder + "/Fixes.dat").c_str())) << database.GetErrorText();
        ASSERT_TRUE(database.ReadNavAidDataBase(kFolder.c_str())) << database.GetErrorText();
    }
    void TearDown() override { ClearTables(); }
    static void ClearTables()
    {
        CFixManager::ClearTable();
        CNavAidManager().ClearTable();
    }

    CWayPointManager database;
};

TEST_F(FillWaypointFromDatabaseTest, NavaidAndFixGiveTheirIdentifiersAndPositions)
{
    struct Case {
        const char* name;
        double lat;
        double lon;
    };
    for (const Case test : {Case{"BNN", 51.7261, -0.55}, Case{"SUGOL", 52.5258, 3.9669}}) {
        const int32_t id = database.GetFirstIdByName(test.name);
        ASSERT_GE(id, 0) << test.name;
        waypoint record{};
        // Preset values that the fill has to leave alone, since it replaces only identity and
        // position.
        record.type = 6;
        record.tgt_alt = 1234.0;
        ASSERT_TRUE(FillWaypointFromDatabase(id, database, record)) << test.name;
        EXPECT_STREQ(record.ident, test.name);
        EXPECT_EQ(record.lat, test.lat);
        EXPECT_EQ(record.lon, test.lon);
        EXPECT_EQ(record.orig_lat, test.lat);
        EXPECT_EQ(record.orig_lon, test.lon);
        EXPECT_EQ(record.database_id, id);
        EXPECT_EQ(record.tgt_alt, 1234.0);
        EXPECT_EQ(record.type, 6);
    }
}

TEST_F(FillWaypointFromDatabaseTest, RefusedIdsLeaveTheRecord)
{
    // The last id comes to 120000. All three have to be refused before anything is written, or
    // KEEP would be lost.
    for (int32_t id : {-1, 19999, 20000 + 100000}) {
        waypoint record{};
        strcpy(record.ident, "KEEP");
        EXPECT_FALSE(FillWaypointFromDatabase(id, database, record)) << id;
        EXPECT_STREQ(record.ident, "KEEP");
        EXPECT_EQ(record.database_id, 0);
    }
}

} // namespace
