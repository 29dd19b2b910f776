// Clicks and host locks on the whole cockpit as the program runs it (the program's cockpit manager
// over every panel on the generated bitmaps): a click between two frames goes to the panel under
// the pointer, two clicks are two, and a lock the host sets through its lock flags holds until the
// host clears it, with clicks on the locked panel ignored.
#include "FullCockpitFixture.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/CPlandorCockpitManager.h"

namespace {

class CPlandorCockpitManagerClicksTest : public FullCockpitFixture<CPlandorCockpitManager> {
protected:
    // What the dialog does for one mouse message: the pointer for the controls, the record's type,
    // then the manager with the picture point.
    void Message(uint32_t type, int32_t x, int32_t y)
    {
        CScreenPosition::SetViewOffset(0, 0, x, y);
        mouse = {type, x, y};
        manager->OnMouseEvent(mouse);
    }
    template <class Control>
    void ClickOn(const Control& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        const int32_t x = (rect.left + rect.right) / 2;
        const int32_t y = (rect.top + rect.bottom) / 2;
        Message(kMouseLeftDown, x, y);
        Message(kMouseReleased, x, y);
    }
    template <class Control>
    void PressOn(const Control& control)
    {
        PanelRect rect;
        control.GetRect(rect);
        Message(kMouseLeftDown, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
    void Release() { Message(kMouseReleased, mouse.x, mouse.y); }

    void SetHostLocks(uint8_t efis, uint8_t glareShield)
    {
        EnvironmentBlock& environment = heap.Get()->environment;
        environment.PanelLockFlagsEfisCapt = efis;
        environment.PanelLockFlagsGlareShieldCapt = glareShield;
        ++environment.PanelLockCounter;
    }
};

} // namespace

TEST_F(CPlandorCockpitManagerClicksTest, TwoClicksBetweenFramesAreTwoClicks)
{
    A320CockpitBlock& block = heap.Get()->a320Cockpit;
    const CButtonClass& fd = manager->GetNavPanel(0).GetButton(CNavPanel::kFd);
    const uint8_t& state = block.NavPanelOutputsA320[0].ButtonState[CNavPanel::kFd];
    ASSERT_EQ(state, 0);
    ClickOn(fd);
    ClickOn(fd);
    // The first press at once and through the next frame, then one change a frame.
    EXPECT_EQ(state, 1);
    EXPECT_EQ(manager->GetPendingCount(), 3);
    Frame();
    EXPECT_EQ(state, 1);
    EXPECT_EQ(manager->GetNavPanel(0).GetButton(CNavPanel::kFd).GetPressedState(), kButtonPressed);
    EXPECT_EQ(manager->GetPendingCount(), 3);
    Frame();
    EXPECT_EQ(state, 1);
    EXPECT_EQ(manager->GetNavPanel(0).GetButton(CNavPanel::kFd).GetPressedState(), kButtonLatched);
    Frame();
    EXPECT_EQ(state, 0);
    Frame();
    EXPECT_EQ(state, 0);
    EXPECT_EQ(manager->GetPendingCount(), 0);
    EXPECT_EQ(manager->GetNavPanel(0).GetButton(CNavPanel::kFd).GetPressedState(), kButtonOut);
}

// A click within one frame on a momentary button (MASTER CAUTION): the button is in through the
// whole next frame, however close to that frame the click came, so the host, reading the record
// once a frame, sees it; then out.
TEST_F(CPlandorCockpitManagerClicksTest, AQuickClickHoldsAMomentaryButtonInForAWholeFrame)
{
    const uint8_t& state = heap.Get()->a320Cockpit.GlareShieldPanelOutputsA320[0].ButtonState[2];
    ClickOn(manager->GetGlareShield(0).GetButton(2));
    EXPECT_EQ(state, 1);
    Frame();
    EXPECT_EQ(state, 1);
    Frame();
    EXPECT_EQ(state, 0);
    Frame();
    EXPECT_EQ(state, 0);
}

// A quick click on one latching button and the pointer straight on to another: the release waits
// for the next frame with the point it was let go at, the moves after it follow it, and a click on
// the second button latches that one.
TEST_F(CPlandorCockpitManagerClicksTest, AWaitingReleaseKeepsItsPointAndTheMovesFollowIt)
{
    const CButtonClass& captain = manager->GetNavPanel(0).GetButton(CNavPanel::kFd);
    const CButtonClass& firstOfficer = manager->GetNavPanel(1).GetButton(CNavPanel::kFd);
    PanelRect rect;
    firstOfficer.GetRect(rect);
    ClickOn(captain);
    Message(kMouseReleased, rect.left + 3, rect.top + 3);
    Message(kMouseReleased, rect.left + 4, rect.top + 4);
    EXPECT_EQ(manager->GetPendingCount(), 1);
    Frames(2);
    EXPECT_EQ(manager->GetPendingCount(), 0);
    EXPECT_EQ(captain.GetPressedState(), kButtonLatched);
    EXPECT_EQ(firstOfficer.GetPressedState(), kButtonOut);
    ClickOn(firstOfficer);
    Frames(3);
    EXPECT_EQ(captain.GetPressedState(), kButtonLatched);
    EXPECT_EQ(firstOfficer.GetPressedState(), kButtonLatched);
}

TEST_F(CPlandorCockpitManagerClicksTest, AHostLockOnTheEfisControlPanelHoldsUntilTheHostClearsIt)
{
    A320CockpitBlock& block = heap.Get()->a320Cockpit;
    const CButtonClass& fd = manager->GetNavPanel(0).GetButton(CNavPanel::kFd);
    const uint8_t& fdState = block.NavPanelOutputsA320[0].ButtonState[CNavPanel::kFd];
    const uint8_t& cautionState = block.GlareShieldPanelOutputsA320[0].ButtonState[2];
    const uint8_t before = fdState;
    SetHostLocks(1, 1);
    for (int32_t frame = 0; frame < 100; ++frame) {
        Frame();
        ASSERT_TRUE(manager->GetNavPanel(0).IsLocked()) << "frame " << frame;
        ASSERT_TRUE(manager->GetGlareShield(0).IsLocked()) << "frame " << frame;
        if (frame % 10 == 5) {
            ClickOn(fd);
        }
        if (frame % 10 == 7) {
            // MASTER CAUTION, held: a locked glareshield writes nothing.
            PressOn(manager->GetGlareShield(0).GetButton(2));
            EXPECT_EQ(cautionState, 0) << "frame " << frame;
            Release();
        }
        ASSERT_EQ(fdState, before) << "frame " << frame;
    }
    SetHostLocks(0, 0);
    Frame();
    Frame();
    EXPECT_FALSE(manager->GetNavPanel(0).IsLocked());
    EXPECT_FALSE(manager->GetGlareShield(0).IsLocked());
    ClickOn(fd);
    Frame();
    EXPECT_NE(fdState, before);
    Frame();
    Frame();
    PressOn(manager->GetGlareShield(0).GetButton(2));
    EXPECT_EQ(cautionState, 1);
    Release();
    Frame();
    EXPECT_EQ(cautionState, 1);
    Frame();
    EXPECT_EQ(cautionState, 0);
}

// The panel's own lock byte locks it beside the host's flags; clearing the byte leaves a lock the
// flags set.
TEST_F(CPlandorCockpitManagerClicksTest, ThePanelsOwnLockByteAddsToTheHostLock)
{
    A320CockpitBlock& block = heap.Get()->a320Cockpit;
    const CButtonClass& fd = manager->GetNavPanel(0).GetButton(CNavPanel::kFd);
    block.NavPanelOutputsA320[0].Lock = 1;
    ClickOn(fd);
    EXPECT_TRUE(manager->GetNavPanel(0).IsLocked());
    SetHostLocks(1, 0);
    Frame();
    Frame();
    block.NavPanelOutputsA320[0].Lock = 0;
    ClickOn(fd);
    EXPECT_TRUE(manager->GetNavPanel(0).IsLocked());
    EXPECT_EQ(block.NavPanelOutputsA320[0].ButtonState[CNavPanel::kFd], 0);
    SetHostLocks(0, 0);
    Frame();
    Frame();
    Frame();
    ClickOn(fd);
    EXPECT_FALSE(manager->GetNavPanel(0).IsLocked());
    EXPECT_EQ(block.NavPanelOutputsA320[0].ButtonState[CNavPanel::kFd], 1);
}

// The wheel is no change of the button: the dialog keeps it in its record, and the knob under the
// pointer takes it in its panel's turn of the round robin (a pull of the FCU speed knob).
TEST_F(CPlandorCockpitManagerClicksTest, TheWheelOverAKnobReachesItInItsPanelsTurn)
{
    CFcuPanel& fcu = manager->GetFcuPanel();
    PanelRect rect;
    fcu.GetKnob(CFcuPanel::kSpeedKnob).GetRect(rect);
    Message(kMouseReleased, rect.right - (rect.right - rect.left) / 4, (rect.top + rect.bottom) / 2);
    mouse.type = kMouseWheelTowards;
    GenericSimSharedMemory& record = *heap.Get();
    const FcuOutputsBlock& out = fcu.IsA320Layout() ? record.a320Cockpit.FcuOutputsA320 : record.cockpit.FcuOutputs;
    bool pulled = false;
    for (int32_t frame = 0; frame <= kPanelCount && !pulled; ++frame) {
        Frame();
        pulled = out.SpdKnobAction == kFcuKnobPulled;
    }
    EXPECT_TRUE(pulled);
}

// Clicking faster than the frames (a slow frame, or ten clicks a second and more): 40 changes of
// the button between two frames, clicks on three latching buttons in turn with the pointer moving
// between them. No press or release is lost or lands on another button: each button ends as its
// own number of clicks leaves it (an odd number latched in, an even one out), and never more than
// the queue's capacity waits.
TEST_F(CPlandorCockpitManagerClicksTest, FortyChangesBetweenTwoFramesAllReachTheirButtonsInOrder)
{
    const CButtonClass* buttons[] = {&manager->GetNavPanel(0).GetButton(CNavPanel::kFd),
                                     &manager->GetNavPanel(1).GetButton(CNavPanel::kFd),
                                     &manager->GetNavPanel(0).GetButton(CNavPanel::kLs)};
    // 20 clicks: 9 on the first button, 7 on the second, 4 on the third.
    const int32_t order[] = {0, 1, 0, 2, 1, 0, 0, 1, 2, 0, 1, 0, 1, 2, 0, 1, 0, 2, 1, 0};
    int32_t clicks[3] = {};
    Frame();
    for (const int32_t target : order) {
        PanelRect rect;
        buttons[target]->GetRect(rect);
        Message(kMouseReleased, rect.left + 2, rect.top + 2);
        ClickOn(*buttons[target]);
        ++clicks[target];
        EXPECT_LE(manager->GetPendingCount(), CPlandorCockpitManager::kPendingCapacity);
    }
    ASSERT_EQ(clicks[0] + clicks[1] + clicks[2], 20);
    for (int32_t frame = 0; frame < 50 && manager->GetPendingCount() > 0; ++frame) {
        Frame();
    }
    Frame();
    EXPECT_EQ(manager->GetPendingCount(), 0);
    for (int32_t button = 0; button < 3; ++button) {
        EXPECT_EQ(buttons[button]->GetPressedState(), clicks[button] % 2 == 1 ? kButtonLatched : kButtonOut)
            << "button " << button << " after " << clicks[button] << " clicks";
    }
}
