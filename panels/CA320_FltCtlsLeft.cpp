#include "panels/CA320_FltCtlsLeft.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCA320_FltCtlsLeftSourceIdent = "%Z% A320_FltCtlsLeft QX-P-0001-03-2023 A320_FltCtlsLeft.cpp $Revision: 1.2 $ ";
const char* const kCA320_FltCtlsLeftHeaderIdent = "%Z% A320_FltCtlsLeft QX-P-0001-03-2023  A320_FltCtlsLeft $Revision: 1.1 $ ";

constexpr ButtonEntry kCA320_FltCtlsLeftButtons[CA320_FltCtlsLeft::kButtonCount] = {
    {"Buttons\\FaultOff", 94, 36}, {"Buttons\\FaultOff", 148, 36}, {"Buttons\\FaultOff", 203, 36}};
} // namespace

CA320_FltCtlsLeft::CA320_FltCtlsLeft() : CButtonRowPanel(kCA320_FltCtlsLeftSourceIdent, kCA320_FltCtlsLeftHeaderIdent, row, kButtonCount) {}

bool CA320_FltCtlsLeft::Initialise(const char* path, int32_t y, int32_t x)
{
    // The message names the hydraulic panel's class.
    if (BeginInitialise("Initialising Flt Ctl panel items", "CHydPanelPanel::Initialise --> SharedMemory ptr not set", y, x) == nullptr) {
        return false;
    }
    A320CockpitBlock& block = GetSharedRecord()->a320Cockpit;
    FltCtlsLeftInputsBlock& in = block.FltCtlsLeftInputsA320;
    return FinishInitialise({in.Lamps, &in.LampTest, &in.ResetRequest, block.FltCtlsLeftOutputsA320.ButtonState}, kCA320_FltCtlsLeftButtons, path);
}
