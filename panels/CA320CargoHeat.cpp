#include "panels/CA320CargoHeat.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/ButtonTable.h"
#include "panels/KnobEntry.h"

namespace {
const char* const kCA320CargoHeatSourceIdent = "%Z% A320_CargoHeat QX-P-0001-03-2023 A320_CargoHeat.cpp $Revision: 1.2 $ ";
const char* const kCA320CargoHeatHeaderIdent = "%Z% A320_CargoHeat QX-P-0001-03-2023  A320_CargoHeat $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320CargoHeatButtons[CA320CargoHeat::kButtonCount] = {
    {"Buttons\\FaultOff", 30, 34},
    {"Buttons\\FaultOff", 152, 34},
    {"Buttons\\FaultOff", 225, 34},
    {"Buttons\\FaultOff", 155, 34},
};
constexpr PanelPoint kCA320CargoHeatKnobs[CA320CargoHeat::kKnobCount] = {{39, 90}, {158, 90}};
constexpr int32_t kLightId = 42;
} // namespace

CA320CargoHeat::CA320CargoHeat()
    : CBasePanel(kCA320CargoHeatSourceIdent, kCA320CargoHeatHeaderIdent),
      aftLightAt{152, 22},
      forwardLightAt{20, 22},
      sectionMode(kNeither),
      previousSectionMode(kNoSectionMode),
      inputs(nullptr),
      outputs(nullptr)
{
}

bool CA320CargoHeat::Initialise(const char* path, int32_t y, int32_t x)
{
    GenericSimSharedMemory* record = BeginInitialise("Initialising Cargo Heat panel items", "CA320CargoHeat::Initialise --> SharedMemory ptr not set", y, x);
    if (record == nullptr) {
        return false;
    }
    outputs = &record->a320Cockpit.CargoHeatPanelOutputsA320;
    inputs = &record->a320Cockpit.CargoHeatPanelInputsA320;
    if (!InitialiseButtons(*this, buttons, kCA320CargoHeatButtons, kButtonCount, path, GetOrigin(), scale)) {
        return false;
    }
    for (int32_t index = 0; index < kKnobCount; ++index) {
        const KnobDefinition knob =
            MakeKnobDefinition(path, "Knobs\\ColdHot", GetOrigin(), kCA320CargoHeatKnobs[index], scale, {0, 1, 2, 3, 5, 6, 7});
        if (!knobs[index].Initialise(knob)) {
            SetErrorText(knobs[index].GetErrorText());
            return false;
        }
    }
    LightClass* const lights[2] = {&aftLight, &forwardLight};
    const char* const sets[2] = {"Lights\\CargoHeatAft", "Lights\\CargoHeatFwd"};
    const PanelPoint places[2] = {aftLightAt, forwardLightAt};
    for (int32_t index = 0; index < 2; ++index) {
        const ControlDefinition light = {kLightId, path, sets[index], originX, originY, places[index].x, places[index].y,
                                         0, 1, scale};
        if (!lights[index]->Initialise(light)) {
            SetErrorText(lights[index]->GetErrorText());
            return false;
        }
    }
    initialised = true;
    return true;
}

int32_t CA320CargoHeat::GetSectionMode() const
{
    if (inputs == nullptr) {
        return kNeither;
    }
    const bool forward = inputs->FwdFitted != 0;
    const bool aft = inputs->AftFitted != 0;
    if (forward && aft) {
        return kBoth;
    }
    if (forward) {
        return kForwardOnly;
    }
    return aft ? kAftOnly : kNeither;
}

void CA320CargoHeat::WriteButtonStates()
{
    for (int32_t index = 0; index < kButtonCount; ++index) {
        outputs->ButtonState[index] = StateByte(buttons[index]);
    }
}

void CA320CargoHeat::ResetToDefault()
{
    if (outputs == nullptr) {
        return;
    }
    buttons[0].SetState(true);
    buttons[2].SetState(true);
    buttons[3].SetState(true);
}

void CA320CargoHeat::Update(const CockpitMouseEvent* event)
{
    if (!BeginUpdate(outputs != nullptr)) {
        return;
    }
    if (inputs->ResetRequest != 0) {
        ResetToDefault();
    }
    knobs[0].Update(event);
    outputs->Knob0Position = static_cast<uint32_t>(knobs[0].GetPosition());
    knobs[1].Update(event);
    outputs->Knob1Position = static_cast<uint32_t>(knobs[1].GetPosition());
    for (int32_t index = 0; index < kButtonCount; ++index) {
        buttons[index].Update(event, inputs->Lamps[2 * index] != 0, inputs->Lamps[2 * index + 1] != 0,
                              inputs->LampTest != 0);
    }
    WriteButtonStates();
}

// The plates cover their sections, so a section that is no longer fitted loses its controls'
// picture under its unlit plate. The first draw has no previous mode: the plates are drawn whatever
// the fit, so a panel with neither section fitted shows its two unlit plates from the start, as it
// does after the host has taken the fit away, and not the bare picture.
void CA320CargoHeat::DrawSectionLights(plat::Dc& dc, int32_t mode)
{
    if (mode == previousSectionMode) {
        return;
    }
    aftLight.SetLight(mode == kBoth || mode == kAftOnly, false);
    forwardLight.SetLight(mode == kBoth || mode == kForwardOnly, false);
    forwardLight.Draw(dc);
    aftLight.Draw(dc);
    previousSectionMode = mode;
}

void CA320CargoHeat::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    sectionMode = GetSectionMode();
    DrawSectionLights(*dc, sectionMode);
    switch (sectionMode) {
    case kForwardOnly:
        buttons[0].Draw(*dc);
        knobs[0].Draw(*dc);
        break;
    case kAftOnly:
        buttons[3].Draw(*dc);
        buttons[2].Draw(*dc);
        knobs[1].Draw(*dc);
        break;
    case kBoth:
        buttons[3].Draw(*dc);
        buttons[2].Draw(*dc);
        buttons[0].Draw(*dc);
        knobs[0].Draw(*dc);
        knobs[1].Draw(*dc);
        break;
    default:
        break;
    }
}

void CA320CargoHeat::RefreshFromSharedMemory()
{
    if (outputs == nullptr) {
        return;
    }
    RefreshLampPairs(buttons, kButtonCount, inputs->Lamps, inputs->LampTest, outputs->ButtonState);
    knobs[0].SetPosition(static_cast<int32_t>(outputs->Knob0Position));
    knobs[1].SetPosition(static_cast<int32_t>(outputs->Knob1Position));
}
