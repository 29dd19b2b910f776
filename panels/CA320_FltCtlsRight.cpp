#include "panels/CA320_FltCtlsRight.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCA320_FltCtlsRightSourceIdent = "%Z% A320_FltCtlsRight QX-P-0001-03-2023 A320_FltCtlsRight.cpp $Revision: 1.2 $ ";
const char* const kCA320_FltCtlsRightHeaderIdent = "%Z% A320_FltCtlsRight QX-P-0001-03-2023  A320_FltCtlsRight $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320_FltCtlsRightButtons[CA320_FltCtlsRight::kButtonCount] = {
    {"Buttons\\FaultOff", 42, 35}, {"Buttons\\FaultOff", 97, 35}, {"Buttons\\FaultOff", 152, 35}, {"Buttons\\FaultOff", 207, 35}};
} // namespace

CA320_FltCtlsRight::CA320_FltCtlsRight() : CButtonRowPanel(kCA320_FltCtlsRightSourceIdent, kCA320_FltCtlsRightHeaderIdent, row, kButtonCount) {}

bool CA320_FltCtlsRight::Initialise(const char* path, int32_t y, int32_t x)
{
    // The message names the hydraulic panel's class.
    if (BeginInitialise("Initialising Flt Ctl panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x) == nullptr) {
        return false;
    }
    A320CockpitBlock& block = GetSharedRecord()->a320Cockpit;
    FltCtlsRightInputsBlock& in = block.FltCtlsRightInputsA320;
    // This block's states start at +0.
    return FinishInitialise({in.Lamps, &in.LampTest, &in.ResetRequest, block.FltCtlsRightOutputsA320.ButtonState}, kCA320_FltCtlsRightButtons, path);
}
