#include "panels/CA320_AiPanel.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"
#include "panels/KnobEntry.h"
#include "panels/SwitchEntry.h"

namespace {
const char* const kCA320_AiPanelSourceIdent = "%Z% A330_AirPanel QX-P-0023-01 A330_AirPanel.cpp $Revision: 1.1 $ ";
const char* const kCA320_AiPanelHeaderIdent = "%Z% A320_AntiIcePanel QX-P-0023-01 A320_AntiIcePanel.h $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320_AiPanelButtons[CA320_AiPanel::kButtonCount] = {
    {"Buttons\\FaultOnBlue", 35, 45, 0, 0, 8},  {"Buttons\\FaultOnBlue", 158, 45, 0, 0, 9},
    {"Buttons\\FaultOnBlue", 228, 45, 0, 0, 10}, {"Buttons\\DotsOnBlue", 315, 45, 0, 0, 11},
    {"Buttons\\FaultMan", 466, 45, 0, 0, 12},    {"Buttons\\DotsOn", 596, 45, 0, 0, CA320_AiPanel::kGuardedId},
};
constexpr SwitchEntry kSwitch = {{"RoundSwUp.bmp", "RoundSwMid.bmp", "RoundSwDwn.bmp"}, 406, 45};
constexpr PanelPoint kKnob = {518, 35};
constexpr PanelPoint kCover = {596, 45};
} // namespace

CA320_AiPanel::CA320_AiPanel() : CBasePanel(kCA320_AiPanelSourceIdent, kCA320_AiPanelHeaderIdent), guardedPosition(0), outputs(nullptr), inputs(nullptr)
{
}

bool CA320_AiPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    SetErrorText("Initialising AntiIce Panel Items");
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        SetErrorText("CA320_AiPanel::Initialise --> SharedMemory ptr not set");
        return false;
    }
    outputs = &record->a320Cockpit.AntiIcePanelOutputsA320;
    inputs = &record->a320Cockpit.AntiIcePanelInputsA320;
    if (!InitialiseSwitch(spring, kSwitch, kSwitchSpringVertical, path, x, y, scale)) {
        SetErrorText("CA320_AiPanel::Initialise --> Unable to set up switches");
        return false;
    }
    const PanelPoint origin = {x, y};
    if (!knob.Initialise(MakeKnobDefinition(path, "Knobs\\LndElevKnob", origin, kKnob, scale, {0, 1, 2, 3, 4, 5, 6, 7}))) {
        SetErrorText("CA320_AiPanel::Initialise --> Unable to set up knob");
        return false;
    }
    originX = x;
    originY = y;
    if (!InitialiseButtons(*this, buttons, kCA320_AiPanelButtons, kButtonCount, path, origin, scale)) {
        return false;
    }
    for (int32_t position = 0; position < kButtonCount; ++position) {
        if (buttons[position].GetId() == kGuardedId) {
            guardedPosition = position;
        }
    }
    cover.InitialiseGuard({0, path, "Guards\\StandardBlack", originX, originY, kCover.x, kCover.y, 0, 0, scale});
    initialised = true;
    return true;
}

void CA320_AiPanel::Update(const CockpitMouseEvent* event)
{
    if (locked) {
        RefreshFromSharedMemory();
        return;
    }
    if (!initialised) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    spring.Update(event);
    spring.WriteOutput(&outputs->SwitchUp);
    UpdateLampPairs(buttons, 0, kButtonCount - 1, event, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    cover.UpdateGuard(event);
    buttons[guardedPosition].SetDisabled(cover.IsGuardClosed());
    knob.Update(event);
    outputs->KnobPosition = static_cast<uint32_t>(knob.GetPosition());
}

void CA320_AiPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    spring.Draw(*dc);
    for (CButtonClass& button : buttons) {
        button.Draw(*dc);
    }
    cover.Draw(*dc);
    knob.Draw(*dc);
}

void CA320_AiPanel::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    spring.ReadOutput(&outputs->SwitchUp);
    knob.SetPosition(static_cast<int32_t>(outputs->KnobPosition));
}
