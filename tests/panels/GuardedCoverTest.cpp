#include "ControlFixture.h"

#include "panels/GuardedCover.h"
#include "platform/RecordingDc.h"

namespace {

class GuardedCoverTest : public ControlFixture {
protected:
    GuardedCoverTest()
    {
        const char* const files[] = {"Up.bmp", "Down.bmp"};
        WriteSet("Guards/Plate", files, 2, 40, 50);
    }
    const ControlDefinition definition = {1, Folder(), "Guards\\Plate", 200, 100, 10, 10, 0, 0, 1.0};
};

TEST_F(GuardedCoverTest, RightClickAfterAReleaseToggles)
{
    GuardedCover cover;
    ASSERT_TRUE(cover.Initialise(definition));
    EXPECT_TRUE(cover.IsClosed());
    EXPECT_EQ(cover.GetImageIndex(), 1);
    PointAt(230, 130);
    Send(cover, kMouseRightDown); // not armed yet
    EXPECT_EQ(cover.GetState(), kGuardClosed);
    Send(cover, kMouseReleased);
    Send(cover, kMouseRightDown);
    Send(cover, kMouseRightDown); // no release between: once only
    EXPECT_EQ(cover.GetCoverState(), kGuardOpen);
    EXPECT_EQ(cover.GetImageIndex(), 0);
    Send(cover, kMouseReleased);
    Send(cover, kMouseLeftDown); // a left click never opens or closes
    EXPECT_EQ(cover.GetCoverState(), kGuardOpen);
    cover.Update(nullptr);
}

TEST_F(GuardedCoverTest, EdgeIsOutside)
{
    GuardedCover cover;
    ASSERT_TRUE(cover.Initialise(definition));
    PointAt(250, 140); // right edge
    Send(cover, kMouseReleased);
    Send(cover, kMouseRightDown);
    EXPECT_TRUE(cover.IsClosed());
}

TEST_F(GuardedCoverTest, MissingImageFailsClosed)
{
    GuardedCover cover;
    EXPECT_FALSE(cover.Initialise({1, Folder(), "Guards\\Nothing", 0, 0, 0, 0, 0, 0, 1.0}));
    EXPECT_TRUE(cover.IsClosed());
    WriteBitmap("Guards/Half/Up.bmp", 10, 10);
    GuardedCover half;
    EXPECT_FALSE(half.Initialise({1, Folder(), "Guards\\Half", 0, 0, 0, 0, 0, 0, 1.0}));
    EXPECT_STREQ(half.GetErrorText(), "CBaseCockpitControl::IsCoverValid ... No image was loaded ");
    plat::RecordingDc dc;
    half.Draw(dc);
    EXPECT_EQ(dc.Count(), 0);
}

} // namespace
