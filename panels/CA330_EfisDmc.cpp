#include "panels/CA330_EfisDmc.h"

#include "base/record/GenericSimSharedMemory.h"
#include "panels/KnobEntry.h"
#include "panels/PanelStartChecks.h"

namespace {
// The source identification is registered under the radio panel's name.
const char* const kCA330_EfisDmcSourceIdent = "%Z% A330_Rmp QX-P-0001-03-2044 A330_Rmp.cpp $Revision: 1.2 $ ";
const char* const kCA330_EfisDmcHeaderIdent = "%Z% A330_EfisDmc QX-P-0001-03-2044 A330_EfisDmc.h $Revision: 1.1 $ ";

constexpr int32_t kControlId = 9;

struct Placement {
    PanelPoint transfer;
    PanelPoint upperKnob;
    PanelPoint lowerKnob;
    PanelPoint selector;
    PanelPoint gsButton;
};

// By layout (A330, A320 family) and side.
constexpr Placement kPlacements[2][2] = {
    {{{35, 140}, {30, 205}, {30, 275}, {10, 30}, {150, 5}}, {{35, 140}, {30, 205}, {30, 275}, {10, 30}, {10, 5}}},
    {{{97, 72}, {25, 60}, {150, 60}, {15, 28}, {150, 5}}, {{90, 85}, {17, 72}, {138, 72}, {10, 30}, {12, 8}}},
};

bool SetUpButton(CButtonClass& button, const char* path, const char* imageSet, PanelPoint origin, PanelPoint at,
                 bool momentary, bool singleLamp, double scale)
{
    const ControlDefinition definition = {kControlId, path, imageSet, origin.x, origin.y, at.x, at.y,
                                          static_cast<uint8_t>(momentary ? 1 : 0), static_cast<uint8_t>(singleLamp ? 1 : 0),
                                          scale};
    return button.Initialise(definition);
}
} // namespace

CA330_EfisDmc::CA330_EfisDmc()
    : CBasePanel(kCA330_EfisDmcSourceIdent, kCA330_EfisDmcHeaderIdent), side(0), a320Layout(false), transferFlag(0), inputs(nullptr), outputs(nullptr)
{
}

void CA330_EfisDmc::SetSide(int32_t newSide)
{
    side = newSide < 0 ? 0 : (newSide > 1 ? 1 : newSide);
}

bool CA330_EfisDmc::CheckAircraftFit()
{
    GenericSimSharedMemory* record = GetSharedRecord();
    if (record == nullptr) {
        return false;
    }
    inputs = BlockForType(aircraftType, record->cockpit.EfisDmcInputs[side], record->a320Cockpit.EfisDmcInputsA320[side]);
    outputs = BlockForType(aircraftType, record->cockpit.EfisDmcOutputs[side], record->a320Cockpit.EfisDmcOutputsA320[side]);
    a320Layout = IsA320Type(aircraftType);
    return inputs != nullptr && outputs != nullptr;
}

bool CA330_EfisDmc::Initialise(const char* path, int32_t y, int32_t x, int32_t newSide)
{
    SetErrorText("Initialising EFIS DMC Items");
    SetSide(newSide);
    originX = x;
    originY = y;
    if (!CheckRecordAndFit(*this, "CA330_EfisDmc")) {
        return false;
    }
    const Placement& place = kPlacements[a320Layout ? 1 : 0][side];
    const PanelPoint origin = GetOrigin();
    CButtonClass* failed = nullptr;
    if (!SetUpButton(transferButton, path, "Buttons\\ResetButton", origin, place.transfer, true, true, scale)) {
        failed = &transferButton;
    } else if (!SetUpButton(upperKnob, path, "Buttons\\DuKnob", origin, place.upperKnob, false, true, scale)) {
        failed = &upperKnob;
    } else if (!SetUpButton(lowerKnob, path, "Buttons\\DuKnob", origin, place.lowerKnob, false, true, scale)) {
        failed = &lowerKnob;
    }
    if (failed != nullptr) {
        SetErrorText(failed->GetErrorText());
        return false;
    }
    const KnobDefinition knob = MakeKnobDefinition(path, side == 0 ? "Knobs\\EfisDmcL" : "Knobs\\EfisDmcR", origin,
                                                   place.selector, scale, {0, 1, 3});
    if (!selector.Initialise(knob)) {
        SetErrorText(selector.GetErrorText());
        return false;
    }
    if (!SetUpButton(gsButton, path, "Buttons\\GpwsGs", origin, place.gsButton, true, false, scale)) {
        SetErrorText(gsButton.GetErrorText());
        return false;
    }
    transferLatch.SetState(false);
    transferLatch.Accept();
    transferFlag = 0;
    initialised = true;
    return true;
}

void CA330_EfisDmc::Update(const CockpitMouseEvent* event)
{
    if (outputs == nullptr) {
        return;
    }
    selector.Update(event);
    outputs->Selector = static_cast<uint8_t>(selector.GetPosition());
    transferButton.UpdateOnOff(event, false, false);
    transferLatch.SetState(transferButton.GetState());
    // Only a press flips the transfer: holding or releasing the button leaves it.
    if (transferLatch.IsRisingEdge()) {
        transferFlag = transferFlag != 0 ? 0 : 1;
    }
    outputs->TransferFlag = transferFlag;
    upperKnob.UpdateOnOff(event, false, false);
    lowerKnob.UpdateOnOff(event, false, false);
    outputs->UpperUnitOn = upperKnob.GetState() ? 0 : 1;
    outputs->LowerUnitOn = lowerKnob.GetState() ? 0 : 1;
    gsButton.Update(event, inputs->GsUpperLamp != 0, inputs->GsLowerLamp != 0, false);
    outputs->GsButton = gsButton.GetState() ? 1 : 0;
}

void CA330_EfisDmc::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    if (!a320Layout) {
        selector.Draw(*dc);
    }
    transferButton.Draw(*dc);
    upperKnob.Draw(*dc);
    lowerKnob.Draw(*dc);
    if (a320Layout) {
        gsButton.Draw(*dc);
    }
}
