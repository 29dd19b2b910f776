#pragma once
// The radio management panel tests' fixture: one panel on the generated bitmap tree at its
// cockpit place, started on a side and type, powered, and helpers that press, click and turn its
// controls at their centres.
#include "PanelRecordFixture.h"
#include "support/BuildPaths.h"

#include "panels/CA330_Rmp.h"
#include "platform/RecordingDc.h"

#include <cstring>
#include <string>

class RmpFixture : public PanelRecordFixture {
protected:
    // Side 0 and 1 below the MCDUs, side 2 at the top of the picture.
    static constexpr int32_t kOrigins[3][2] = {{765, 3075}, {1533, 3075}, {1564, 0}};
    // Offsets of side 0, type 13.
    static constexpr uint32_t kActive = 129580;
    static constexpr uint32_t kSel = 129636;
    static constexpr uint32_t kPower = 129637;
    static constexpr uint32_t kAck = 129638;
    static constexpr uint32_t kTest = 129639;
    static constexpr uint32_t kOn = 130639;
    static constexpr uint32_t kButtons = 130641;
    static constexpr uint32_t kNavState = 130656;
    static constexpr uint32_t kVorRequest = 130660;
    static constexpr uint32_t kVorCourse = 130664;
    static constexpr uint32_t kAdfRequest = 130668;
    static constexpr uint32_t kIlsRequest = 130672;
    static constexpr uint32_t kIlsCourse = 130676;
    static constexpr uint32_t kNavMode = 130688;
    static constexpr uint32_t kCounter = 130696;
    static constexpr uint32_t kTransfer = 130700;
    static constexpr uint32_t kCommMode = 130704;
    static constexpr uint32_t kFrequency = 130708;
    static constexpr uint32_t kZero = 130712;

    // SetSide, the type, Initialise, power (the side's input +57) and one update without a click.
    void Start(int32_t side = 0, int32_t type = 13)
    {
        panel.SetSide(side);
        panel.SetAircraftType(type);
        ASSERT_TRUE(panel.Initialise(buildpaths::GeneratedBitmaps(), kOrigins[side][1], kOrigins[side][0]))
            << panel.GetErrorText();
        Bytes()[InputsOf(side, type) + 57] = 1;
        UpdateWith(kMouseReleased);
    }
    static uint32_t InputsOf(int32_t side, int32_t type)
    {
        const uint32_t a320[3] = {129580, 129644, 129464};
        const uint32_t a330[3] = {74948, 75012, 74820};
        return type >= 10 ? a320[side] : a330[side];
    }
    static uint32_t OutputsOf(int32_t side, int32_t type)
    {
        const uint32_t a320[3] = {130636, 130716, 130236};
        const uint32_t a330[3] = {76040, 76120, 75612};
        return type >= 10 ? a320[side] : a330[side];
    }

    void UpdateWith(int32_t code)
    {
        mouse.type = static_cast<uint32_t>(code);
        panel.Update(&mouse);
    }
    void PointAtButton(int32_t id) { PointAtCentre(panel.GetButton(id)); }
    void Press(int32_t id)
    {
        PointAtButton(id);
        UpdateWith(kMouseLeftDown);
    }
    void Click(int32_t id)
    {
        Press(id);
        UpdateWith(kMouseReleased);
    }
    // The middle of the knob's right or left half.
    void PointAtKnob(bool right) { PointAtKnobHalf(panel.GetKnob(), right); }
    void KnobClick(bool right = true)
    {
        PointAtKnob(right);
        UpdateWith(kMouseLeftDown);
        UpdateWith(kMouseReleased);
    }
    // A right press on the knob: fine and coarse change places.
    void PushKnob()
    {
        PointAtKnob(true);
        UpdateWith(kMouseReleased);
        UpdateWith(kMouseRightDown);
        UpdateWith(kMouseReleased);
    }
    // A right press on the NAV guard, then a press and release of NAV.
    void EnterNav()
    {
        PointAtCentre(panel.GetNavGuard(0));
        UpdateWith(kMouseReleased);
        UpdateWith(kMouseRightDown);
        UpdateWith(kMouseReleased);
        Click(CA330_Rmp::kNav);
    }

    std::string Standby()
    {
        dc.Clear();
        panel.Draw(&dc);
        return panel.GetStandbyText();
    }
    std::string Active()
    {
        dc.Clear();
        panel.Draw(&dc);
        return panel.GetActiveText();
    }

    CA330_Rmp panel;
    CockpitMouseEvent mouse = {0, 0, 0};
    plat::RecordingDc dc{3000, 4000};
};
