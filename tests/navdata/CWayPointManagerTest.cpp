/*
 * Checks the single range of ids that CWayPointManager lays over two databases: navaids count from
 * 0 and fixes from 20000. Each test loads both, then asks by id or by name, and the gap between
 * the last navaid and the first fix must answer as unknown. Both databases live in process-wide
 * tables, which the base fixture empties around each test.
 */
#include "NavDataTest.h"
#include "navdata/CWayPointManager.h"

#include "base/text/TextFunctions.h"

#include <cstring>
#include <string>

namespace {

class WayPointManagerTest : public NavDataTest {
protected:
    void SetUp() override
    {
        NavDataTest::SetUp();
        std::string fixes;
        // FIX00 at latitude 50 down to FIX05 at 45 take ids 20000 to 20005; ABCDE and LONDN follow
        // as 20006 and 20007.
        for (int i = 0; i < 6; ++i) {
            fixes += "FIX0" + std::to_string(i) + "|" + std::to_string(50 - i) + "|1\n";
        }
        fixes += "ABCDE|40|1\nLONDN|39|1\n";
        ASSERT_TRUE(waypoints.ReadFixDataBase(WriteData("fix.dat", fixes).c_str()));
        // The VOR LON becomes id 0 and the NDB LO id 1. The reader is given the folder, not a
        // file.
        ASSERT_TRUE(waypoints.ReadNavAidDataBase(WriteStations("LON 51.4 -0.4 113.6\n", "LO 51 0 300\n").c_str()));
    }

    CWayPointManager waypoints;
};

TEST_F(WayPointManagerTest, FixZeroIsAFix)
{
    EXPECT_EQ(waypoints.GetFirstIdByName("FIX00"), 20000);
    EXPECT_EQ(waypoints.GetTypeById(20000), 20);
    NavAidRecord record{};
    SafeCopy(record.Identifier, "KEEP", sizeof(record.Identifier));
    ASSERT_TRUE(waypoints.GetById(20000, &record));
    EXPECT_STREQ(record.Name, "FIX00");
    EXPECT_DOUBLE_EQ(record.Latitude, 50.0);
}

TEST_F(WayPointManagerTest, FixesKeepTheCallersOtherFields)
{
    NavAidRecord record{};
    SafeCopy(record.Identifier, "KEEP", sizeof(record.Identifier));
    record.Frequency = 12345;
    ASSERT_TRUE(waypoints.GetById(20005, &record));
    EXPECT_STREQ(record.Name, "FIX05");
    EXPECT_EQ(record.Type, 20);
    EXPECT_STREQ(record.Identifier, "KEEP");
    EXPECT_EQ(record.Frequency, 12345);
    // Eight fixes end at 20007, so 20008 is the first id past them.
    EXPECT_FALSE(waypoints.GetById(20008, &record));
    EXPECT_FALSE(waypoints.GetById(-1, &record));
}

TEST_F(WayPointManagerTest, NameLengthChoosesTheDatabase)
{
    int32_t ids[4];
    ASSERT_EQ(waypoints.FindByName("LON", ids, 4), 1);
    EXPECT_LT(ids[0], 20000);
    ASSERT_EQ(waypoints.FindByName("LONDN", ids, 4), 1);
    EXPECT_EQ(ids[0], 20007);
    // When the array has room, -1 follows the last id found.
    EXPECT_EQ(ids[1], -1);
    EXPECT_TRUE(waypoints.IsNameKnown("ABCD")); // a fix that contains it
    // FindByName wants the whole name; IsNameKnown is content with a part of it.
    EXPECT_EQ(waypoints.FindByName("ABCD", ids, 4), 0);
    EXPECT_FALSE(waypoints.IsNameKnown("AB"));
    EXPECT_EQ(waypoints.GetFirstIdByName("ZZZZZ"), -1);
    EXPECT_EQ(waypoints.GetFirstIdByName(""), -1);
}

TEST_F(WayPointManagerTest, TypesById)
{
    EXPECT_EQ(waypoints.GetTypeById(0), CNavAidManager::kVor);
    EXPECT_EQ(waypoints.GetTypeById(1), CNavAidManager::kNdb);
    EXPECT_EQ(waypoints.GetTypeById(2), -1);     // above the last navaid
    EXPECT_EQ(waypoints.GetTypeById(19999), -1);
    EXPECT_EQ(waypoints.GetTypeById(-5), -1);
    EXPECT_EQ(waypoints.GetTypeById(20007), 20);
    EXPECT_EQ(waypoints.GetTypeById(2000000000), -1);
    EXPECT_STREQ(waypoints.GetAiracCycle(), "0010");
}

TEST_F(WayPointManagerTest, LoadFailuresCarryTheMembersText)
{
    // Emptied first, so that nothing loaded by the fixture can answer for the files that fail.
    ClearAll();
    CWayPointManager fresh;
    EXPECT_FALSE(fresh.ReadNavAidDataBase(folder.Path("none").c_str()));
    EXPECT_STREQ(fresh.GetErrorText(), "CNavAidManager::ReadDataBase\nUnable to read VOR file");
    EXPECT_FALSE(fresh.ReadFixDataBase(folder.Path("none.dat").c_str()));
    EXPECT_EQ(fresh.GetFullError().rfind("InputFileClass::OpenInputFile", 0), 0u);
}

} // namespace
