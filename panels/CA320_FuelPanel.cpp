#include "panels/CA320_FuelPanel.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCA320_FuelPanelSourceIdent = "%Z% A320_FuelPanel QX-P-0023-01-2009 A320_FuelPanel.cpp $Revision: 1.2 $ ";
const char* const kCA320_FuelPanelHeaderIdent = "%Z% A320_FuelPanel QX-P-0023-01-2009 A320_FuelPanel.h $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320_FuelPanelButtons[CA320_FuelPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 95, 75},  {"Buttons\\FaultOff", 148, 75}, {"Buttons\\FaultOff", 485, 75},
    {"Buttons\\FaultOff", 545, 75}, {"Buttons\\FaultOff", 260, 75}, {"Buttons\\FaultOff", 375, 75},
    {"Buttons\\OpenOn", 315, 12},   {"Buttons\\FaultMan", 315, 75}};

struct MaskEntry {
    int32_t id;
    const char* imageSet;
    PanelPoint at;
};
constexpr MaskEntry kMasks[2] = {{42, "Lights\\FuelMaskL", {182, 44}}, {43, "Lights\\FuelMaskR", {382, 47}}};
} // namespace

CA320_FuelPanel::CA320_FuelPanel() : CButtonRowPanel(kCA320_FuelPanelSourceIdent, kCA320_FuelPanelHeaderIdent, row, kButtonCount), typeCode(nullptr) {}

bool CA320_FuelPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    // The start text is spelt so; the message names the GPWS panel's class.
    if (BeginInitialise("Initialising FEUL Panel items", "CGpwsPanel::Initialise --> SharedMemory ptr not set", y, x) == nullptr) {
        return false;
    }
    A320CockpitBlock& block = GetSharedRecord()->a320Cockpit;
    FuelPanelInputsBlock& in = block.FuelPanelInputsA320;
    typeCode = &in.AircraftTypeCode;
    // This block's states start at +0.
    if (!FinishInitialise({in.Lamps, &in.LampTest, &in.ResetRequest, block.FuelPanelOutputsA320.ButtonState}, kCA320_FuelPanelButtons, path)) {
        return false;
    }
    for (int32_t index = 0; index < 2; ++index) {
        const MaskEntry& mask = kMasks[index];
        if (!masks[index].Initialise({mask.id, path, mask.imageSet, originX, originY, mask.at.x, mask.at.y, 0, 1, scale})) {
            SetErrorText(masks[index].GetErrorText());
            initialised = false;
            return false;
        }
    }
    return true;
}

void CA320_FuelPanel::Draw(plat::Dc* dc)
{
    if (dc == nullptr || !initialised) {
        return;
    }
    const bool a321 = *typeCode == kA321TypeCode;
    for (LightClass& mask : masks) {
        mask.SetLight(a321, false);
        mask.Draw(*dc);
    }
    CButtonRowPanel::Draw(dc);
}

void CA320_FuelPanel::ResetToDefault()
{
    for (int32_t index = 0; index < 6; ++index) {
        row[index].SetState(true);
    }
}
