// The stored approach: what Store and Restore count and copy.
#include "fmgs/route/CStoredApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Builds a waypoint by way of a navigation record, as the tests compare the record's ident
// afterwards. The position is the same for all of them, so ident and unique id are what tells two
// points apart.
std::unique_ptr<CWayPoint> Point(const char* ident, int32_t kind, uint16_t uniqueId)
{
    waypoint record{};
    strcpy(record.ident, ident);
    record.type = kind;
    record.lat = 48.35;
    record.lon = 11.78;
    auto point = std::make_unique<CWayPoint>();
    point->SetFromNavRecord(record);
    point->SetUniqueId(uniqueId);
    return point;
}

// Shows the count behind IsStored: one Store gives 1 and is not enough, the second gives 2.
TEST(CStoredAppTest, AFreshObjectStoringBothWaypointsIsStored)
{
    CStoredApp app;
    EXPECT_FALSE(app.IsStored());
    EXPECT_FALSE(app.IsRestored());
    auto ils = Point("CI26R", 15, 1);
    auto runway = Point("RW26R", 10, 2);
    app.Store(ils.get(), CStoredApp::kIlsInterceptCode);
    EXPECT_FALSE(app.IsStored());  // only the ILS intercept
    app.Store(runway.get(), CStoredApp::kRunwayCode);
    EXPECT_TRUE(app.IsStored());
    EXPECT_FALSE(app.IsRestored());
}

// The count goes up per call and not per code, so IsStored does not prove that both waypoints are
// held.
TEST(CStoredAppTest, TheRunwayStoredTwiceSetsStored)
{
    CStoredApp app;
    auto runway = Point("RW26R", 10, 2);
    app.Store(runway.get(), CStoredApp::kRunwayCode);
    app.Store(runway.get(), CStoredApp::kRunwayCode);
    EXPECT_TRUE(app.IsStored());
}

TEST(CStoredAppTest, OtherCodesAndNullWaypointsChangeNothing)
{
    CStoredApp app;
    auto point = Point("CI26R", 15, 1);
    app.Store(point.get(), 12);
    app.Store(nullptr, CStoredApp::kRunwayCode);
    EXPECT_FALSE(app.IsStored());

    app.Store(point.get(), CStoredApp::kIlsInterceptCode);
    app.Store(point.get(), CStoredApp::kRunwayCode);
    auto target = Point("---", 0, 7);
    // An unknown code and a null target must neither copy nor count down; the count stays at 2, so
    // IsStored still holds.
    app.Restore(target.get(), 12);
    app.Restore(nullptr, CStoredApp::kRunwayCode);
    EXPECT_STREQ(target->Record().ident, "---");
    EXPECT_TRUE(app.IsStored());
    EXPECT_FALSE(app.IsRestored());
}

// Each Restore lowers the count, 2 to 1 to 0, and IsRestored turns true only at 0. The target
// keeps its own unique id, so links to it by id stay valid after the copy.
TEST(CStoredAppTest, RestoreCopiesKeepingTheTargetsUniqueId)
{
    CStoredApp app;
    auto ils = Point("CI26R", 15, 1);
    auto runway = Point("RW26R", 10, 2);
    app.Store(ils.get(), CStoredApp::kIlsInterceptCode);
    app.Store(runway.get(), CStoredApp::kRunwayCode);

    auto first = Point("---", 0, 40);
    auto second = Point("---", 0, 41);
    app.Restore(first.get(), CStoredApp::kIlsInterceptCode);
    EXPECT_FALSE(app.IsRestored());
    app.Restore(second.get(), CStoredApp::kRunwayCode);
    EXPECT_STREQ(first->Record().ident, "CI26R");
    EXPECT_EQ(first->GetUniqueId(), 40);
    EXPECT_STREQ(second->Record().ident, "RW26R");
    EXPECT_EQ(second->GetUniqueId(), 41);
    EXPECT_TRUE(app.IsRestored());
    // The two states exclude each other here: counting down from 2 ends IsStored.
    EXPECT_FALSE(app.IsStored());
}

TEST(CStoredAppTest, RestoringFromAnInvalidCopyLeavesTheTargetButCountsDown)
{
    CStoredApp app;
    auto runway = Point("RW26R", 10, 2);
    app.Store(runway.get(), CStoredApp::kRunwayCode);
    app.Store(runway.get(), CStoredApp::kRunwayCode);
    app.Reset();  // both copies invalid, the count back to 0
    EXPECT_FALSE(app.IsStored());
    app.Store(runway.get(), CStoredApp::kRunwayCode);  // count 1, the ILS copy still invalid

    auto target = Point("---", 0, 9);
    app.Restore(target.get(), CStoredApp::kIlsInterceptCode);
    EXPECT_STREQ(target->Record().ident, "---");
    // IsRestored follows the count alone, so a caller cannot conclude from it that the target was
    // filled.
    EXPECT_TRUE(app.IsRestored());  // counted down to 0
}

// An id of -1 means none is set. GetIds writes kIdCount values in the argument order of SetIds,
// whatever their size.
TEST(CStoredAppTest, IdsComeBackInOrderAndResetClearsThem)
{
    CStoredApp app;
    int32_t ids[CStoredApp::kIdCount]{};
    app.GetIds(ids);
    EXPECT_EQ(ids[0], -1);
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(ids[2], -1);
    app.SetIds(12, 13, 11);
    app.GetIds(ids);
    EXPECT_EQ(ids[0], 12);
    EXPECT_EQ(ids[1], 13);
    EXPECT_EQ(ids[2], 11);
    app.Reset();
    app.GetIds(ids);
    EXPECT_EQ(ids[0], -1);
    EXPECT_EQ(ids[2], -1);
}

} // namespace
