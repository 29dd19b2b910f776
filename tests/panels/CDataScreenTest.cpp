#include "PanelRecordFixture.h"

#include "panels/CDataScreen.h"

#include <string>

namespace {

constexpr int32_t kCDataScreenTestOriginX = 756;
constexpr int32_t kCDataScreenTestOriginY = 2190;
constexpr int32_t kUp = 0;
constexpr int32_t kDown = 1;
constexpr int32_t kCDataScreenTestLeft = 2;
constexpr int32_t kCDataScreenTestRight = 3;

class CDataScreenTest : public PanelRecordFixture {
protected:
    void SetUp() override
    {
        WriteMcduBitmaps();
        panel.SetAircraftType(13);
        ASSERT_TRUE(panel.Initialise(Folder(), kCDataScreenTestOriginY, kCDataScreenTestOriginX)) << panel.GetErrorText();
    }
    void Turn(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void PointAtKey(int32_t key)
    {
        PanelRect rect;
        panel.GetKey(key)->GetRect(rect);
        PointAt(rect.left + 3, rect.top + 3);
    }
    uint8_t Byte(int32_t position) const { return record->a320Cockpit.DataScreenKeysA320.Keys[position]; }
    uint8_t A330Byte(int32_t position) const { return record->cockpit.DataScreenKeys.Keys[position]; }

    CockpitMouseEvent mouse{};
    CDataScreen panel;
};

// At type 13 every byte goes into both layouts' blocks, in the same turn: the data screen reads
// the A330-layout block.
TEST_F(CDataScreenTest, PagingKeysPulseForOneTurn)
{
    for (int32_t key : {kUp, kDown}) {
        PointAtKey(key);
        Turn(kMouseLeftDown);
        EXPECT_EQ(Byte(key), 1) << key;
        EXPECT_EQ(A330Byte(key), 1) << key;
        Turn(kMouseLeftDown);
        EXPECT_EQ(Byte(key), 0) << "held";
        EXPECT_EQ(A330Byte(key), 0) << "held";
        Turn(kMouseReleased);
        EXPECT_EQ(Byte(key), 0);
        EXPECT_EQ(A330Byte(key), 0);
    }
    PointAtKey(kCDataScreenTestRight);
    Turn(kMouseLeftDown);
    EXPECT_EQ(A330Byte(CDataScreen::kSubPageStep), 1);
    Turn(kMouseReleased);
    EXPECT_EQ(A330Byte(CDataScreen::kSubPageStep), 0);
}

TEST_F(CDataScreenTest, TheA330LayoutWritesItsOwnBlockOnly)
{
    CDataScreen a330;
    a330.SetAircraftType(9);
    ASSERT_TRUE(a330.Initialise(Folder(), kCDataScreenTestOriginY, kCDataScreenTestOriginX));
    PanelRect rect;
    a330.GetKey(kUp)->GetRect(rect);
    PointAt(rect.left + 3, rect.top + 3);
    mouse.type = static_cast<uint32_t>(kMouseLeftDown);
    a330.Update(&mouse);
    EXPECT_EQ(A330Byte(kUp), 1);
    EXPECT_EQ(Byte(kUp), 0);
}

TEST_F(CDataScreenTest, SubPageStepHeldWhileItsKeyIs)
{
    struct Case {
        int32_t key;
        uint8_t step;
    } const cases[] = {{kCDataScreenTestRight, 1}, {kCDataScreenTestLeft, CDataScreen::kStepBack}};
    for (const Case& c : cases) {
        PointAtKey(c.key);
        for (int32_t i = 0; i < 4; ++i) {
            Turn(kMouseLeftDown);
            EXPECT_EQ(Byte(CDataScreen::kSubPageStep), c.step) << c.key;
        }
        Turn(kMouseReleased);
        EXPECT_EQ(Byte(CDataScreen::kSubPageStep), 0);
    }
}

TEST_F(CDataScreenTest, RightWinsWhenBothGoDownTogether)
{
    // One pointer cannot hold two keys: both are set in and a turn without an event follows.
    CButtonClass& right = const_cast<CButtonClass&>(*panel.GetKey(kCDataScreenTestRight));
    CButtonClass& left = const_cast<CButtonClass&>(*panel.GetKey(kCDataScreenTestLeft));
    right.SetState(true);
    left.SetState(true);
    panel.Update(nullptr);
    EXPECT_EQ(Byte(CDataScreen::kSubPageStep), 1);
    panel.Update(nullptr);
    EXPECT_EQ(Byte(CDataScreen::kSubPageStep), CDataScreen::kStepBack) << "the left edge in the next turn";
}

TEST_F(CDataScreenTest, InitialiseFitsAndErrors)
{
    record->cockpit.DataScreenKeys.Keys[2] = 9;
    record->a320Cockpit.DataScreenKeysA320.Keys[2] = 9;
    CDataScreen a330;
    a330.SetAircraftType(8);
    ASSERT_TRUE(a330.Initialise(Folder(), kCDataScreenTestOriginY, kCDataScreenTestOriginX));
    EXPECT_EQ(record->cockpit.DataScreenKeys.Keys[2], 0);
    EXPECT_EQ(record->a320Cockpit.DataScreenKeysA320.Keys[2], 0);

    CDataScreen wrong;
    wrong.SetAircraftType(14);
    EXPECT_FALSE(wrong.Initialise(Folder(), kCDataScreenTestOriginY, kCDataScreenTestOriginX));
    EXPECT_STREQ(wrong.GetErrorText(), "CDataScreen::Initialise --> Incorrect aircraft fit");
    CBasePanel::SetSharedRecord(nullptr);
    CDataScreen none;
    EXPECT_FALSE(none.Initialise(Folder(), kCDataScreenTestOriginY, kCDataScreenTestOriginX));
    EXPECT_STREQ(none.GetErrorText(), "CDataScreen::Initialise --> SharedMemory ptr not set");
}

} // namespace
