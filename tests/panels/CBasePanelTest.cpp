#include "ControlFixture.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/CBasePanel.h"
#include "support/HeapRecord.h"

namespace {

class CBasePanelTest : public ControlFixture {};

TEST_F(CBasePanelTest, DefaultConstructorClearsTheSharedPointer)
{
    HeapSimRecord record;
    CBasePanel::SetSharedRecord(record.Get());
    CBasePanel named("source", "header");
    EXPECT_EQ(CBasePanel::GetSharedRecord(), record.Get());
    EXPECT_STREQ(named.GetSourceIdent(), "source");
    CBasePanel temporary;
    EXPECT_EQ(CBasePanel::GetSharedRecord(), nullptr);
    EXPECT_STREQ(temporary.GetSourceIdent(), "Not Set Up");
}

TEST_F(CBasePanelTest, Defaults)
{
    CBasePanel panel("s", "h");
    EXPECT_EQ(panel.GetAircraftType(), 9);
    EXPECT_DOUBLE_EQ(panel.GetScale(), 1.0);
    EXPECT_FALSE(panel.IsLocked());
    EXPECT_FALSE(panel.IsInitialised());
    panel.SetAircraftType(13);
    EXPECT_EQ(panel.GetAircraftType(), 13);
    EXPECT_FALSE(panel.CheckAircraftFit());
    panel.SetLocked(true);
    EXPECT_TRUE(panel.IsLocked());
    panel.SetLockFlag(false);
    EXPECT_FALSE(panel.IsLocked());
}

TEST_F(CBasePanelTest, ScaleIsLimited)
{
    CBasePanel panel("s", "h");
    panel.SetScale(0);
    EXPECT_DOUBLE_EQ(panel.GetScale(), 0.1);
    panel.SetScale(10);
    EXPECT_DOUBLE_EQ(panel.GetScale(), 5.0);
}

TEST_F(CBasePanelTest, RectangleIncludesItsEdges)
{
    CBasePanel panel("s", "h");
    panel.SetRectangle({10, 20, 30, 40});
    EXPECT_TRUE(panel.IsInRectangle(30, 40));
    EXPECT_TRUE(panel.Contains(10, 20));
    EXPECT_FALSE(panel.IsInRectangle(31, 30));
    EXPECT_FALSE(panel.IsInRectangle(20, 19));
}

TEST(CScreenPositionTest, PointerInPictureAndLocalPixels)
{
    CScreenPosition::ResetShared();
    CScreenPosition position;
    CScreenPosition::SetViewOffset(100, 1600, 15, 25);
    position.SetPosition(110, 1620);
    PanelPoint point;
    position.GetPointer(point);
    EXPECT_EQ(point.x, 115);
    EXPECT_EQ(point.y, 1625);
    position.GetPointerPosition(point);
    EXPECT_EQ(point.x, 115);
    position.GetLocalPointer(point);
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 5);
    position.SetRectangle(1, 2, 3, 4);
    PanelRect rect;
    position.GetRectangle(rect);
    EXPECT_EQ(rect.bottom, 4);
    CScreenPosition::SetViewOffset(INT32_MAX, 0, 10, 0); // held at the end of the range
    position.GetPointer(point);
    EXPECT_EQ(point.x, INT32_MAX);
    CScreenPosition::ResetShared();
    position.GetPointer(point);
    EXPECT_EQ(point.x, 0);
}

} // namespace
