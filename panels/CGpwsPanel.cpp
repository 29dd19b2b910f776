#include "panels/CGpwsPanel.h"

#include "base/record/GenericSimSharedMemory.h"

namespace {
const char* const kCGpwsPanelSourceIdent = "%Z% A320_GpwsPanel QX-P-0023-01-2009 A320_GpwsPanel.cpp $Revision: 1.2 $ ";
const char* const kCGpwsPanelHeaderIdent = "%Z% A320_GpwsPanel QX-P-0023-01-2009 A320_GpwsPanel.h $Revision: 1.1 $ ";

constexpr ButtonEntry kCGpwsPanelButtons[CGpwsPanel::kButtonCount] = {
    {"Buttons\\FaultOff", 20, 45}, {"Buttons\\FaultOff", 80, 45}, {"Buttons\\DotsOff", 130, 45},
    {"Buttons\\DotsOff", 180, 45}, {"Buttons\\DotsOn", 230, 45}};
} // namespace

CGpwsPanel::CGpwsPanel() : CButtonRowPanel(kCGpwsPanelSourceIdent, kCGpwsPanelHeaderIdent, row, kButtonCount) {}

bool CGpwsPanel::Initialise(const char* path, int32_t y, int32_t x)
{
    if (BeginInitialise("Initialising GPWS Panel items", "CGpwsPanel::Initialise --> SharedMemory ptr not set", y, x) == nullptr) {
        return false;
    }
    A320CockpitBlock& block = GetSharedRecord()->a320Cockpit;
    GpwsPanelInputsBlock& in = block.GpwsPanelInputsA320;
    return FinishInitialise({in.Lamps, &in.LampTest, &in.ResetRequest, block.GpwsPanelOutputsA320.ButtonState}, kCGpwsPanelButtons, path);
}

void CGpwsPanel::ResetToDefault()
{
    for (int32_t index = 0; index < kButtonCount; ++index) {
        row[index].SetState(index < 2);
    }
}
