#include "ControlFixture.h"

#include "panels/GuardedButton.h"
#include "platform/RecordingDc.h"

namespace {

const char* const kPieces[] = {"top.bmp", "bottom.bmp", "left.bmp", "right.bmp",
                               "vertical.bmp", "horizontal.bmp", "opentop.bmp", "openbot.bmp"};
const char* const kTwoLamp[] = {"TopIn.bmp", "BotIn.bmp", "BothIn.bmp", "NoneIn.bmp",
                                "TopOut.bmp", "BotOut.bmp", "BothOut.bmp", "NoneOut.bmp"};

class GuardedButtonTest : public ControlFixture {
protected:
    GuardedButtonTest()
    {
        WriteSet("Guards/Std", kPieces, 8, 4, 4);
        WriteSet("Buttons/Btn", kTwoLamp, 8, 34, 34);
    }
    const ControlDefinition guardDefinition = {3, Folder(), "Guards\\Std", 100, 100, 0, 0, 0, 0, 1.0};
};

TEST_F(GuardedButtonTest, DefaultGeometryPlacesTheHitArea)
{
    GuardedButton guard;
    ASSERT_TRUE(guard.InitialiseGuard(guardDefinition));
    EXPECT_EQ(guard.GetId(), 3);
    EXPECT_TRUE(guard.IsGuardClosed());
    // Position (point 0 x, point 2 y) = (100, 98); hit area 32 wide, 35 high, edges included.
    PointAt(132, 133);
    Send(guard, kMouseReleased);
    Send(guard, kMouseRightDown);
    EXPECT_EQ(guard.GetGuardState(), kGuardOpen);
    PointAt(133, 120);
    Send(guard, kMouseReleased);
    Send(guard, kMouseRightDown);
    EXPECT_EQ(guard.GetGuardState(), kGuardOpen);
}

TEST_F(GuardedButtonTest, ClosedDrawsSixPiecesThenOpenDrawsOpenbotOnceThenOpentop)
{
    GuardedButton guard;
    ASSERT_TRUE(guard.Initialise(guardDefinition));
    plat::RecordingDc dc;
    guard.Draw(dc);
    ASSERT_EQ(dc.CountOf(plat::DcOp::BitBlt), 6);
    EXPECT_EQ(dc.At(0).bitmap, &guard.GetSlot(2).GetBitmap()); // left at point 0
    EXPECT_EQ(dc.At(0).box.left, 100);
    EXPECT_EQ(dc.At(2).bitmap, &guard.GetSlot(0).GetBitmap()); // top at point 2
    EXPECT_EQ(dc.At(2).box.left, 99);
    EXPECT_EQ(dc.At(2).box.top, 98);
    PointAt(110, 110);
    Send(guard, kMouseReleased);
    Send(guard, kMouseRightDown);
    dc.Clear();
    guard.Draw(dc);
    guard.Draw(dc);
    ASSERT_EQ(dc.Count(), 2);
    EXPECT_EQ(dc.At(0).bitmap, &guard.GetSlot(7).GetBitmap());
    EXPECT_EQ(dc.At(1).bitmap, &guard.GetSlot(6).GetBitmap());
}

TEST_F(GuardedButtonTest, MissingPiecesAreSkipped)
{
    GuardedButton guard;
    EXPECT_TRUE(guard.InitialiseGuard({0, Folder(), "Guards\\Gone", 0, 0, 0, 0, 0, 0, 1.0}));
    EXPECT_NE(guard.GetFullError().find("openbot.bmp"), std::string::npos);
    plat::RecordingDc dc;
    guard.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
}

TEST_F(GuardedButtonTest, GeometryOffsetsTheFifthPointLeft)
{
    GuardGeometry geometry = {{0, 0, 32, 0, -1, -2, 2, 33, 18, 2, 3, 17, 0, 0, 0, 0}, {1, 1}};
    GuardedButton guard;
    guard.SetCoverGeometry(geometry);
    ASSERT_TRUE(guard.InitialiseGuard(guardDefinition));
    plat::RecordingDc dc;
    guard.Draw(dc);
    ASSERT_EQ(dc.Count(), 6);
    EXPECT_EQ(dc.At(5).box.left, 97);
    EXPECT_EQ(dc.At(5).box.top, 117);
    guard.SetDefaultGeometry();
}

TEST_F(GuardedButtonTest, InnerButtonWorksOnlyWhileOpen)
{
    GuardedButton guard;
    const ControlDefinition records[2] = {guardDefinition, {9, Folder(), "Buttons\\Btn", 100, 100, 0, 0, 0, 0, 1.0}};
    ASSERT_TRUE(guard.Initialise(records));
    PointAt(110, 110);
    const CockpitMouseEvent press = Event(kMouseLeftDown);
    const CockpitMouseEvent release = Event(kMouseReleased);
    const CockpitMouseEvent right = Event(kMouseRightDown);
    guard.Update(&press, false, false, false);
    EXPECT_FALSE(guard.GetButton().GetState());
    guard.Update(&release, false, false, false);
    guard.Update(&right, false, false, false);
    EXPECT_FALSE(guard.IsClosed());
    guard.Update(&release, false, false, false);
    guard.Update(&press, false, false, false);
    EXPECT_TRUE(guard.GetButton().GetState());
    guard.SetButtonState(false);
    EXPECT_FALSE(guard.GetButton().GetState());
    guard.Update(nullptr, true, false, false);
}

} // namespace
